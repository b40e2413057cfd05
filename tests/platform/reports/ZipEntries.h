/*
 * Unpacks a whole workbook into memory as a map from entry name to content. ReadZip searches for
 * the end record from the tail, follows it to the central directory and cuts out the bytes of each
 * entry; those that are not stored go through an Inflater of their own. The Inflater reads bits
 * through one shared buffer and builds code tables per block, while its output carries over from
 * block to block. Failed checks on the input throw std::runtime_error, so a caller gets the full
 * map or none.
 */
#pragma once

// Reads the entries of a zip file (an .xlsx workbook) for the tests: the central directory, then each entry stored
// or deflated. The inflater is a plain decoder of the DEFLATE format (RFC 1951), small and slow, for files of a
// few kilobytes.

#include <QByteArray>
#include <QFile>
#include <QMap>
#include <QString>

#include <cstdint>
#include <stdexcept>
#include <vector>

namespace testzip {

// One object decodes one stream, since the input position, bit buffer and output are not reset
// between calls of Run.
class Inflater {
public:
    explicit Inflater(const QByteArray& in) : in_(in) {}

    QByteArray Run()
    {
        int last = 0;
        do {
            // Bits come from the low end of each byte. A first byte of 0x05, binary 101, gives
            // last = 1 and then type = 2: a final block with its own code tables.
            last = Bits(1);
            const int type = Bits(2);
            if (type == 0)
                Stored();
            else if (type == 1)
                Fixed();
            else if (type == 2)
                Dynamic();
            else
                throw std::runtime_error("bad block type");
        } while (!last);
        return out_;
    }

private:
    // A canonical code: count[len] is the number of codes of that length, and symbol lists the
    // symbols by code length and, within a length, by value. That is enough to decode without
    // storing the codes themselves.
    struct Huffman {
        std::vector<int> count = std::vector<int>(16, 0);
        std::vector<int> symbol;
    };

    // Takes whole bytes until enough bits are there and keeps the rest, at most 7, for the next
    // call. The largest request here is 13 bits, so the 32-bit buffer cannot overflow. Asking for
    // 0 bits reads nothing and gives 0, which the entries without extra bits rely on.
    int Bits(int need)
    {
        std::uint32_t val = bitbuf_;
        while (bitcnt_ < need) {
            if (pos_ >= in_.size())
                throw std::runtime_error("out of input");
            val |= std::uint32_t(std::uint8_t(in_[pos_++])) << bitcnt_;
            bitcnt_ += 8;
        }
        bitbuf_ = val >> need;
        bitcnt_ -= need;
        return int(val & ((1u << need) - 1));
    }

    void Stored()
    {
        // Stored data starts at a byte boundary. Fewer than 8 bits are left over, all from the
        // byte already taken, so dropping them is enough to align.
        bitbuf_ = 0;
        bitcnt_ = 0;
        if (pos_ + 4 > in_.size())
            throw std::runtime_error("out of input");
        const int len = std::uint8_t(in_[pos_]) | (std::uint8_t(in_[pos_ + 1]) << 8);
        // Passes the two length bytes and the two bytes of its complement.
        pos_ += 4;
        if (pos_ + len > in_.size())
            throw std::runtime_error("out of input");
        out_.append(in_.constData() + pos_, len);
        pos_ += len;
    }

    static Huffman Build(const int* length, int n)
    {
        Huffman h;
        h.symbol.assign(std::size_t(n), 0);
        for (int s = 0; s < n; ++s)
            h.count[std::size_t(length[s])]++;
        // offs[len] is where the symbols of that length begin in h.symbol; the loop below moves it
        // on as it places them, which keeps equal lengths in symbol order.
        std::vector<int> offs(16, 0);
        for (int len = 1; len < 15; ++len)
            offs[std::size_t(len + 1)] = offs[std::size_t(len)] + h.count[std::size_t(len)];
        for (int s = 0; s < n; ++s)
            if (length[s] != 0)
                h.symbol[std::size_t(offs[std::size_t(length[s])]++)] = s;
        h.count[0] = 0;
        return h;
    }

    int Decode(const Huffman& h)
    {
        // Reads one bit at a time; first is the lowest code of the current length and index the
        // position of its symbol. With lengths 1, 2, 2 for symbols 0, 1, 2, the bits 1 and 0 go
        // like this: after one bit code 1 is past the single code, so index becomes 1 and first
        // becomes 2; after two bits code 2 equals first, which gives symbol[1], that is symbol 1.
        int code = 0, first = 0, index = 0;
        for (int len = 1; len <= 15; ++len) {
            code |= Bits(1);
            const int count = h.count[std::size_t(len)];
            if (code - count < first)
                return h.symbol[std::size_t(index + (code - first))];
            index += count;
            first += count;
            first <<= 1;
            code <<= 1;
        }
        throw std::runtime_error("bad code");
    }

    void Codes(const Huffman& lencode, const Huffman& distcode)
    {
        static const int lbase[29] = {3, 4, 5, 6, 7, 8, 9, 10, 11, 13, 15, 17, 19, 23, 27, 31, 35, 43, 51, 59,
                                      67, 83, 99, 115, 131, 163, 195, 227, 258};
        static const int lext[29] = {0, 0, 0, 0, 0, 0, 0, 0, 1, 1, 1, 1, 2, 2, 2, 2, 3, 3, 3, 3, 4, 4, 4, 4, 5, 5, 5, 5, 0};
        static const int dbase[30] = {1, 2, 3, 4, 5, 7, 9, 13, 17, 25, 33, 49, 65, 97, 129, 193, 257, 385, 513, 769,
                                      1025, 1537, 2049, 3073, 4097, 6145, 8193, 12289, 16385, 24577};
        static const int dext[30] = {0, 0, 0, 0, 1, 1, 2, 2, 3, 3, 4, 4, 5, 5, 6, 6, 7, 7, 8, 8, 9, 9, 10, 10, 11, 11, 12, 12, 13, 13};
        for (;;) {
            int symbol = Decode(lencode);
            if (symbol < 256) {
                out_.append(char(symbol));
            } else if (symbol == 256) {
                return;
            } else {
                // Symbol 257 is entry 0 of the length tables. Symbol 265, for example, is entry 8:
                // base 11 plus one extra bit, so a length of 11 or 12.
                symbol -= 257;
                // The fixed table also has codes for 286 and 287, which would index past the 29
                // entries.
                if (symbol >= 29)
                    throw std::runtime_error("bad length");
                const int len = lbase[symbol] + Bits(lext[symbol]);
                const int ds = Decode(distcode);
                if (ds >= 30)
                    throw std::runtime_error("bad distance");
                const int dist = dbase[ds] + Bits(dext[ds]);
                if (dist > out_.size())
                    throw std::runtime_error("distance too far");
                // Copied byte by byte because source and target may overlap: distance 1 with
                // length 5 repeats the last byte five times. As the output grows with each step,
                // the same distance moves the source along.
                for (int i = 0; i < len; ++i) {
                    const char c = out_.at(out_.size() - dist);
                    out_.append(c);
                }
            }
        }
    }

    void Fixed()
    {
        int lengths[288 + 30];
        int s = 0;
        for (; s < 144; ++s)
            lengths[s] = 8;
        for (; s < 256; ++s)
            lengths[s] = 9;
        for (; s < 280; ++s)
            lengths[s] = 7;
        for (; s < 288; ++s)
            lengths[s] = 8;
        const Huffman lencode = Build(lengths, 288);
        // The array can be reused because Build has already copied what it needs for the literal
        // codes.
        for (s = 0; s < 30; ++s)
            lengths[s] = 5;
        const Huffman distcode = Build(lengths, 30);
        Codes(lencode, distcode);
    }

    void Dynamic()
    {
        // The code lengths arrive in this order; those not sent stay 0 from the initializer,
        // meaning an unused symbol.
        static const int order[19] = {16, 17, 18, 0, 8, 7, 9, 6, 10, 5, 11, 4, 12, 3, 13, 2, 14, 1, 15};
        const int nlen = Bits(5) + 257, ndist = Bits(5) + 1, ncode = Bits(4) + 4;
        // The largest counts are 31 + 257 = 288 and 31 + 1 = 32, together exactly 320.
        int lengths[320] = {};
        for (int i = 0; i < ncode; ++i)
            lengths[order[i]] = Bits(3);
        const Huffman lencode0 = Build(lengths, 19);
        int index = 0;
        // Both tables are read as one run of lengths, so a repeat may cross from the literal codes
        // into the distance codes. The first 19 entries are overwritten here, after lencode0 was
        // built from them.
        while (index < nlen + ndist) {
            int symbol = Decode(lencode0);
            if (symbol < 16) {
                lengths[index++] = symbol;
            } else {
                int len = 0, repeat = 0;
                if (symbol == 16) {
                    if (index == 0)
                        throw std::runtime_error("repeat without length");
                    len = lengths[index - 1];
                    repeat = 3 + Bits(2);
                } else if (symbol == 17) {
                    repeat = 3 + Bits(3);
                } else {
                    repeat = 11 + Bits(7);
                }
                if (index + repeat > nlen + ndist)
                    throw std::runtime_error("too many lengths");
                while (repeat--)
                    lengths[index++] = len;
            }
        }
        const Huffman lencode = Build(lengths, nlen);
        const Huffman distcode = Build(lengths + nlen, ndist);
        Codes(lencode, distcode);
    }

    // A reference, so the caller's array must outlive the Inflater.
    const QByteArray& in_;
    qsizetype pos_ = 0;
    std::uint32_t bitbuf_ = 0;
    int bitcnt_ = 0;
    // Also the window for back references, which may reach into earlier blocks.
    QByteArray out_;
};

// Low byte first, whatever the machine's own order; at and at + 1 must lie inside b.
inline std::uint32_t U16(const QByteArray& b, qsizetype at)
{
    return std::uint32_t(std::uint8_t(b[at])) | (std::uint32_t(std::uint8_t(b[at + 1])) << 8);
}
inline std::uint32_t U32(const QByteArray& b, qsizetype at) { return U16(b, at) | (U16(b, at + 2) << 16); }

// Entry name -> uncompressed content. Throws std::runtime_error for a file that is no zip.
inline QMap<QString, QByteArray> ReadZip(const QString& path)
{
    QFile f(path);
    if (!f.open(QIODevice::ReadOnly))
        throw std::runtime_error("cannot open");
    const QByteArray zip = f.readAll();
    // The end record takes 22 bytes, more if a comment follows, so the search starts at the last
    // possible place and goes backwards. A file shorter than that starts below 0 and is refused.
    qsizetype eocd = zip.size() - 22;
    while (eocd >= 0 && U32(zip, eocd) != 0x06054b50)
        --eocd;
    if (eocd < 0)
        throw std::runtime_error("no end of central directory");
    const std::uint32_t entries = U16(zip, eocd + 10);
    qsizetype at = U32(zip, eocd + 16);
    QMap<QString, QByteArray> files;
    for (std::uint32_t i = 0; i < entries; ++i) {
        if (U32(zip, at) != 0x02014b50)
            throw std::runtime_error("bad central directory");
        const std::uint32_t method = U16(zip, at + 10);
        const std::uint32_t csize = U32(zip, at + 20);
        const std::uint32_t nlen = U16(zip, at + 28), xlen = U16(zip, at + 30), clen = U16(zip, at + 32);
        const std::uint32_t local = U32(zip, at + 42);
        const QString name = QString::fromUtf8(zip.mid(at + 46, nlen));
        at += 46 + nlen + xlen + clen;
        // The local header has its own name and extra lengths, and the extra field may differ from
        // the central one, so the start of the data is worked out from the local values.
        const qsizetype data = local + 30 + U16(zip, local + 26) + U16(zip, local + 28);
        const QByteArray raw = zip.mid(data, csize);
        // A name that occurs twice keeps the later entry.
        files.insert(name, method == 0 ? raw : Inflater(raw).Run());
    }
    return files;
}

} // namespace testzip
