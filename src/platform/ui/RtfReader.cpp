/*
 * Turns RTF text into plain text or into a formatted QTextDocument; text that does not start as
 * RTF is taken as plain text. The parser walks the characters once, keeps the current state and a
 * stack of the enclosing groups' states, and collects characters with equal properties into runs.
 * Runs and breaks go to a sink, one for plain text and one that writes through a text cursor. Both
 * sinks hold breaks back until more text comes, so their order relative to the runs matters. The
 * document sink asks the parser for colours and fonts by number, so it must be given the parser
 * before the run starts.
 */
#include "platform/ui/RtfReader.h"

#include <QColor>
#include <QTextBlockFormat>
#include <QTextCharFormat>
#include <QTextCursor>
#include <QTextDocument>

#include <algorithm>
#include <map>
#include <vector>

namespace ui {

namespace {

// The characters of code page 1252 from 0x80 to 0x9F (the rest of the page is Latin-1); 0 where the page has none.
constexpr char16_t kCp1252High[32] = {
    0x20AC, 0,      0x201A, 0x0192, 0x201E, 0x2026, 0x2020, 0x2021, 0x02C6, 0x2030, 0x0160, 0x2039, 0x0152, 0,      0x017D, 0,
    0,      0x2018, 0x2019, 0x201C, 0x201D, 0x2022, 0x2013, 0x2014, 0x02DC, 0x2122, 0x0161, 0x203A, 0x0153, 0,      0x017E, 0x0178};

// Bytes outside 0x80 to 0x9F are their own code point. 0x93 takes entry 19 of the table, U+201C;
// 0x81 has no character and becomes U+FFFD.
QChar FromCp1252(int byte)
{
    if (byte >= 0x80 && byte < 0xA0) {
        const char16_t c = kCp1252High[byte - 0x80];
        return c ? QChar(c) : QChar(0xFFFD);
    }
    return QChar(char16_t(byte));
}

// The value 0 to 15, or -1 for anything else, which is how the \'hh loop knows where to stop.
int HexDigit(QChar c)
{
    const char16_t u = c.unicode();
    if (u >= '0' && u <= '9')
        return u - '0';
    if (u >= 'a' && u <= 'f')
        return u - 'a' + 10;
    if (u >= 'A' && u <= 'F')
        return u - 'A' + 10;
    return -1;
}

// ASCII only, unlike QChar::isLetter(): an accented letter right after a control word ends the
// word and stays text.
bool IsAsciiLetter(QChar c)
{
    const char16_t u = c.unicode();
    return (u >= 'a' && u <= 'z') || (u >= 'A' && u <= 'Z');
}

bool IsAsciiDigit(QChar c) { return c.unicode() >= '0' && c.unicode() <= '9'; }

// Decides what Character() does with each character. It is part of State, so the closing brace of
// a group brings the outer destination back.
enum class Destination { Text, Skip, FontTable, ColorTable };

enum class Alignment { Left, Center, Right, Justify };

// What a group carries: the character and paragraph properties in force and where its text goes.
struct State {
    Destination destination = Destination::Text;
    bool bold = false;
    bool italic = false;
    bool underline = false;
    int halfPoints = 0; // 0: the document's own size
    int color = 0;      // index into the colour table; 0: the document's own colour
    int font = -1;      // number in the font table; -1: the document's own font
    int unicodeSkip = 1;
    Alignment alignment = Alignment::Left;

    // Alignment, destination and unicodeSkip are left out because they do not change how a
    // character looks, so a change in them alone does not split a run.
    bool SameCharacters(const State& o) const
    {
        return bold == o.bold && italic == o.italic && underline == o.underline && halfPoints == o.halfPoints &&
               color == o.color && font == o.font;
    }
};

// Where the text goes: a run of characters with one set of properties, or a break.
class Sink {
public:
    virtual ~Sink() = default;
    // Gets a run that is never empty, with the state in force at its first character.
    virtual void Text(const QString& text, const State& state) = 0;
    // `paragraph` is true for the end of a paragraph and false for a line break within one.
    virtual void Break(bool paragraph, const State& state) = 0;
};

// Destinations that hold no text of the document.
bool IsSkippedDestination(const QString& word)
{
    static const char* const kSkipped[] = {
        "stylesheet", "info",      "pict",         "object",  "header",      "headerl",     "headerr",
        "headerf",    "footer",    "footerl",      "footerr", "footerf",     "footnote",    "fldinst",
        "listtable",  "listoverridetable", "revtbl", "rsidtbl", "generator", "xmlnstbl",    "themedata",
        "colorschememapping", "latentstyles", "datastore", "filetbl", "falt", "author", "title", "subject",
        "operator",   "company",   "comment",      "keywords", "doccomm",    "bkmkstart",   "bkmkend",
        "shppict",    "nonshppict", "template",    "panose",  "fontemb",     "fontfile",    "atnid",
        "annotation", "pgdsctbl",  "mmathPr",      "wgrffmtfilter", "userprops", "docvar",
    };
    // The whole word must match, case included.
    for (const char* s : kSkipped)
        if (word == QLatin1String(s))
            return true;
    return false;
}

// Holds references to the text and the sink, so both must outlive it. Meant for one Run(), since
// nothing resets the state, tables or position.
class Parser {
public:
    Parser(const QString& text, Sink& sink) : in_(text), sink_(sink) {}

    // The colour of a colour-table index and the name of a font number; invalid / empty for the document's own.
    QColor ColorOf(int index) const
    {
        // A table usually opens with a bare ";", which fills index 0 with an invalid colour. In
        // "{\colortbl;\red255\green0\blue0;}" red is therefore index 1, the one \cf1 asks for. An
        // index beyond the table also gives the document's own colour.
        return index > 0 && index < int(colors_.size()) ? colors_[std::size_t(index)] : QColor();
    }
    QString FontOf(int number) const
    {
        const auto it = fonts_.find(number);
        return it == fonts_.end() ? QString() : it->second;
    }

    void Run()
    {
        // The outer group is the document's; it is entered here so that a missing closing brace loses nothing.
        qsizetype i = in_.indexOf(QLatin1Char('{'));
        // The outer brace is stepped over without a push, so an empty stack means the outer group.
        pos_ = i + 1;
        groupStart_ = true;
        const qsizetype n = in_.size();
        while (pos_ < n) {
            const QChar c = in_[pos_];
            switch (c.unicode()) {
            case '{':
                ++pos_;
                Flush();
                skipChars_ = 0;
                // Beyond the depth limit groups are only counted, so that their closing braces can
                // be matched without popping a state that belongs to an outer group.
                if (stack_.size() < kMaxDepth)
                    stack_.push_back(state_);
                else
                    ++overflow_;
                groupStart_ = true;
                continue;
            case '}':
                ++pos_;
                Flush();
                skipChars_ = 0;
                EndGroup();
                continue;
            case '\\':
                ControlWord();
                // Cleared only after the call, because \* needs to know whether it stands first in
                // its group.
                groupStart_ = false;
                continue;
            // Raw line ends and NULs are no text in RTF. They neither count as replacement
            // characters nor end the start of a group, so \* may follow on the next line.
            case '\r':
            case '\n':
            case 0:
                ++pos_;
                continue;
            case '\t':
                ++pos_;
                groupStart_ = false;
                if (!Skipping())
                    Character(QChar(u'\t'));
                continue;
            default:
                ++pos_;
                groupStart_ = false;
                if (!Skipping())
                    Character(c);
                continue;
            }
        }
        Flush();
        EndGroup(); // a table left open at the end still counts
    }

private:
    static constexpr std::size_t kMaxDepth = 256;

    // One character of a replacement text after \uN counts against the skip; true when it was dropped.
    bool Skipping()
    {
        if (skipChars_ > 0) {
            --skipChars_;
            return true;
        }
        return false;
    }

    void EndGroup()
    {
        // Catches a last font entry that has no closing ";". This must happen before the state is
        // restored, while the destination still says font table.
        if (state_.destination == Destination::FontTable)
            EndFontEntry();
        // The uncounted-for deep groups are the innermost ones, so they close first. Changes made
        // inside them stay in force, as no state was saved.
        if (overflow_ > 0) {
            --overflow_;
            return;
        }
        if (stack_.empty())
            return; // a closing brace too many: the text goes on in the outer group
        const State inner = state_;
        state_ = stack_.back();
        stack_.pop_back();
        if (inner.destination == Destination::FontTable && state_.destination != Destination::FontTable)
            fontName_.clear();
    }

    void Character(QChar c)
    {
        switch (state_.destination) {
        case Destination::Text:
            // Property words do not end a run themselves; the next character does, if it differs.
            // In "a\b c" the "a" is sent when "c" arrives, while \b\b0 with no text between splits
            // nothing.
            if (!run_.isEmpty() && !runState_.SameCharacters(state_))
                Flush();
            if (run_.isEmpty())
                runState_ = state_;
            run_ += c;
            break;
        case Destination::FontTable:
            if (c == QLatin1Char(';'))
                EndFontEntry();
            else
                fontName_ += c;
            break;
        case Destination::ColorTable:
            if (c == QLatin1Char(';')) {
                // An entry without any colour component is stored as invalid, which later means
                // the document's own colour. It still has to be stored, or the indexes after it
                // would shift.
                colors_.push_back(colorSet_ ? QColor(red_, green_, blue_) : QColor());
                red_ = green_ = blue_ = 0;
                colorSet_ = false;
            }
            break;
        case Destination::Skip:
            break;
        }
    }

    void EndFontEntry()
    {
        const QString name = fontName_.trimmed();
        // An empty name is ignored, so the second call when the group closes after "Arial;" does
        // not wipe the name just stored. A repeated number replaces the earlier name.
        if (!name.isEmpty() && fontNumber_ >= 0)
            fonts_[fontNumber_] = name;
        fontName_.clear();
    }

    void Flush()
    {
        if (run_.isEmpty())
            return;
        sink_.Text(run_, runState_); // the run keeps the properties it started with
        run_.clear();
    }

    // Reads one control word with its number and delimiter. From "\fs24 Hi" it takes the word
    // "fs", the number 24 and the space, and leaves the position at "H". A backslash that ends the
    // text is dropped.
    void ControlWord()
    {
        const qsizetype n = in_.size();
        ++pos_; // the backslash
        if (pos_ >= n)
            return;
        const QChar c = in_[pos_];
        if (!IsAsciiLetter(c)) {
            ++pos_;
            ControlSymbol(c);
            return;
        }
        const qsizetype start = pos_;
        while (pos_ < n && IsAsciiLetter(in_[pos_]))
            ++pos_;
        const QString word = in_.mid(start, std::min<qsizetype>(pos_ - start, 32)); // longer: no word of ours
        bool hasParam = false;
        long long param = 0;
        bool negative = false;
        // A minus belongs to the word only when a digit follows; in "\b-x" it remains text.
        if (pos_ < n && in_[pos_] == QLatin1Char('-') && pos_ + 1 < n && IsAsciiDigit(in_[pos_ + 1])) {
            negative = true;
            ++pos_;
        }
        while (pos_ < n && IsAsciiDigit(in_[pos_])) {
            hasParam = true;
            // Further digits are consumed but no longer added. The largest value is 999999999, so
            // the later cast to int cannot overflow.
            if (param < 100000000)
                param = param * 10 + (in_[pos_].unicode() - '0');
            ++pos_;
        }
        if (negative)
            param = -param;
        if (pos_ < n && in_[pos_] == QLatin1Char(' '))
            ++pos_; // the delimiter belongs to the word
        if (skipChars_ > 0 && word != QLatin1String("u")) {
            --skipChars_;
            return;
        }
        Word(word, hasParam, int(param));
    }

    void ControlSymbol(QChar c)
    {
        switch (c.unicode()) {
        case '\\':
        case '{':
        case '}':
            if (!Skipping())
                Character(c);
            return;
        case '\'': {
            const qsizetype n = in_.size();
            int value = 0;
            int digits = 0;
            // "\'e9" gives 14 * 16 + 9 = 233, an e with an acute accent.
            while (digits < 2 && pos_ < n && HexDigit(in_[pos_]) >= 0) {
                value = value * 16 + HexDigit(in_[pos_]);
                ++pos_;
                ++digits;
            }
            if (digits < 2)
                return; // cut short: no character
            // Asked only after both digits are consumed, so the whole escape counts as one
            // replacement character.
            if (!Skipping())
                Character(FromCp1252(value));
            return;
        }
        case '~':
            if (!Skipping())
                Character(QChar(0x00A0));
            return;
        // RTF's non-breaking hyphen is written as an ordinary one.
        case '_':
            if (!Skipping())
                Character(QChar(u'-'));
            return;
        case '*':
            // Marks the group as one to ignore if its word is unknown. The word that follows can
            // still choose another destination: "\*\fonttbl" is read as a font table.
            if (groupStart_) {
                Flush();
                state_.destination = Destination::Skip;
            }
            return;
        // A backslash before a raw line end means the same as \par.
        case '\r':
        case '\n':
            Break(true);
            return;
        default: // \- (optional hyphen), \: and the like
            // Called for its count alone: the symbol yields no character but uses up one
            // replacement character.
            Skipping();
            return;
        }
    }

    void Break(bool paragraph)
    {
        // Breaks inside tables and skipped groups are not the document's.
        if (state_.destination != Destination::Text)
            return;
        // The text before the break must reach the sink first.
        Flush();
        sink_.Break(paragraph, state_);
    }

    void Word(const QString& w, bool hasParam, int param)
    {
        // For toggles: \b and \b1 switch on, \b0 switches off.
        const bool on = !hasParam || param != 0;
        const auto is = [&w](const char* s) { return w == QLatin1String(s); };
        if (is("u")) {
            if (skipChars_ > 0) { // a \u inside another's replacement: counts as one replacement character
                --skipChars_;
                return;
            }
            int code = param;
            if (code < 0)
                code += 65536;
            if (code >= 0 && code <= 0xFFFF && code != 0)
                Character(QChar(char16_t(code)));
            skipChars_ = std::max(0, state_.unicodeSkip);
            return;
        }
        if (is("uc")) {
            // The upper limit bounds how much text a wild number can make disappear.
            state_.unicodeSkip = hasParam ? std::clamp(param, 0, 16) : 1;
            return;
        }
        if (is("fonttbl")) {
            Flush();
            // Lasts until the closing brace of this group restores the outer state.
            state_.destination = Destination::FontTable;
            fontNumber_ = -1;
            fontName_.clear();
            return;
        }
        if (is("colortbl")) {
            Flush();
            state_.destination = Destination::ColorTable;
            red_ = green_ = blue_ = 0;
            colorSet_ = false;
            return;
        }
        if (IsSkippedDestination(w)) {
            Flush();
            // Everything up to the end of the enclosing group is dropped, nested groups included,
            // because they inherit this destination unless a table word changes it.
            state_.destination = Destination::Skip;
            return;
        }
        switch (state_.destination) {
        case Destination::Skip:
            return;
        case Destination::FontTable:
            if (is("f") && hasParam) {
                // The next \f also ends an entry that had no ";".
                EndFontEntry();
                fontNumber_ = param;
            }
            return;
        case Destination::ColorTable:
            if (is("red"))
                red_ = std::clamp(param, 0, 255), colorSet_ = true;
            else if (is("green"))
                green_ = std::clamp(param, 0, 255), colorSet_ = true;
            else if (is("blue"))
                blue_ = std::clamp(param, 0, 255), colorSet_ = true;
            return;
        case Destination::Text:
            break;
        }
        if (is("par")) {
            Break(true);
        } else if (is("line")) {
            Break(false);
        } else if (is("tab")) {
            Character(QChar(u'\t'));
        } else if (is("b")) {
            state_.bold = on;
        } else if (is("i")) {
            state_.italic = on;
        } else if (is("ul")) {
            state_.underline = on;
        } else if (is("ulnone")) {
            state_.underline = false;
        } else if (is("fs")) {
            // Without a number the size goes back to the document's own.
            state_.halfPoints = hasParam ? std::clamp(param, 0, 3276) : 0;
        } else if (is("cf")) {
            state_.color = hasParam ? std::max(0, param) : 0;
        } else if (is("f")) {
            // Only the number is kept; the name is looked up when the run reaches the document
            // sink.
            state_.font = hasParam ? param : -1;
        } else if (is("deff")) {
            defaultFont_ = hasParam ? param : -1;
            // Takes effect at once as well as for a later \plain.
            state_.font = defaultFont_;
        } else if (is("plain")) {
            // Resets the characters only; the paragraph's alignment stays. \pard does the reverse.
            state_.bold = state_.italic = state_.underline = false;
            state_.halfPoints = 0;
            state_.color = 0;
            state_.font = defaultFont_;
        } else if (is("pard")) {
            state_.alignment = Alignment::Left;
        } else if (is("ql")) {
            state_.alignment = Alignment::Left;
        } else if (is("qc")) {
            state_.alignment = Alignment::Center;
        } else if (is("qr")) {
            state_.alignment = Alignment::Right;
        } else if (is("qj")) {
            state_.alignment = Alignment::Justify;
        } else if (is("bullet")) {
            Character(QChar(0x2022));
        } else if (is("endash")) {
            Character(QChar(0x2013));
        } else if (is("emdash")) {
            Character(QChar(0x2014));
        } else if (is("lquote")) {
            Character(QChar(0x2018));
        } else if (is("rquote")) {
            Character(QChar(0x2019));
        } else if (is("ldblquote")) {
            Character(QChar(0x201C));
        } else if (is("rdblquote")) {
            Character(QChar(0x201D));
        }
        // any other word: ignored
    }

    const QString& in_;
    Sink& sink_;
    qsizetype pos_ = 0;
    State state_;
    // States of the enclosing groups, innermost last, at most kMaxDepth of them.
    std::vector<State> stack_;
    std::size_t overflow_ = 0; // groups deeper than kMaxDepth, which share their parent's state
    bool groupStart_ = false;
    int skipChars_ = 0;
    QString run_;
    State runState_;
    std::map<int, QString> fonts_;
    int fontNumber_ = -1;
    QString fontName_;
    int defaultFont_ = -1;
    std::vector<QColor> colors_;
    // The colour entry being read; stored and reset at its ";".
    int red_ = 0, green_ = 0, blue_ = 0;
    bool colorSet_ = false;
};

// The plain text: breaks held back until more text follows, so that a closing paragraph mark adds nothing.
class PlainSink : public Sink {
public:
    void Text(const QString& text, const State&) override
    {
        // Breaks before the first text do come out: "\par Hi" gives a line feed and "Hi". Only
        // those with no text after them are lost.
        out += pending;
        pending.clear();
        out += text;
    }
    // Paragraph and line breaks both become a line feed.
    void Break(bool, const State&) override { pending += QLatin1Char('\n'); }

    QString out;
    QString pending;
};

Qt::Alignment AlignmentOf(Alignment a)
{
    switch (a) {
    case Alignment::Center: return Qt::AlignHCenter;
    case Alignment::Right: return Qt::AlignRight;
    case Alignment::Justify: return Qt::AlignJustify;
    case Alignment::Left: break;
    }
    return Qt::AlignLeft;
}

// Builds the document run by run at the cursor. Paragraphs are created only when text follows, so
// a closing \par leaves no empty paragraph at the end.
class DocumentSink : public Sink {
public:
    explicit DocumentSink(QTextDocument& document) : cursor_(&document) {}

    // Not owned. Text() uses it without a check, so it must be set before the parser runs; it
    // cannot be passed to the constructor because the parser itself needs the sink first.
    Parser* parser = nullptr;

    void Text(const QString& text, const State& state) override
    {
        for (bool paragraph : pending_) {
            if (paragraph) {
                cursor_.insertBlock();
                blockFormatted_ = false;
            } else {
                // A line separator keeps the text in the same paragraph, so its block format still
                // applies.
                cursor_.insertText(QString(QChar::LineSeparator));
            }
        }
        pending_.clear();
        // The paragraph is aligned by the state of its first run; a later change of alignment
        // waits for the next paragraph.
        if (!blockFormatted_) {
            QTextBlockFormat block;
            block.setAlignment(AlignmentOf(state.alignment));
            cursor_.setBlockFormat(block);
            blockFormatted_ = true;
        }
        // Built afresh for each run, so a size, colour or font not set here falls back to the
        // document's own instead of carrying over from the run before.
        QTextCharFormat format;
        format.setFontWeight(state.bold ? QFont::Bold : QFont::Normal);
        format.setFontItalic(state.italic);
        format.setFontUnderline(state.underline);
        // Half-points keep half sizes: \fs25 is 12.5 points.
        if (state.halfPoints > 0)
            format.setFontPointSize(state.halfPoints / 2.0);
        const QColor color = parser->ColorOf(state.color);
        if (color.isValid())
            format.setForeground(color);
        const QString font = parser->FontOf(state.font);
        if (!font.isEmpty())
            format.setFontFamilies({font});
        cursor_.insertText(text, format);
    }
    void Break(bool paragraph, const State&) override { pending_.push_back(paragraph); }

private:
    QTextCursor cursor_;
    std::vector<bool> pending_;
    bool blockFormatted_ = false;
};

} // namespace

// Leading white space is allowed. For an empty or blank text the slice is empty and the answer is
// false.
bool IsRtf(const QString& text)
{
    qsizetype i = 0;
    while (i < text.size() && text[i].isSpace())
        ++i;
    return QStringView(text).sliced(i).startsWith(QLatin1String("{\\rtf"));
}

// Text that is not RTF comes back unchanged, so callers may pass either kind.
QString RtfToPlainText(const QString& text)
{
    if (!IsRtf(text))
        return text;
    PlainSink sink;
    Parser parser(text, sink);
    parser.Run();
    return sink.out;
}

void RtfToDocument(const QString& text, QTextDocument& document)
{
    // Whatever the document held is discarded in both cases, and the sink's cursor starts in an
    // empty document.
    document.clear();
    if (!IsRtf(text)) {
        document.setPlainText(text);
        return;
    }
    DocumentSink sink(document);
    Parser parser(text, sink);
    // Must come before Run(), which calls back into the sink.
    sink.parser = &parser;
    parser.Run();
}

} // namespace ui
