/*
 * Feeds rich text to the reader and compares its two outputs, the plain string from RtfToPlainText
 * and the document filled by RtfToDocument. Tables of small inputs cover the text constructs,
 * character formats and damaged sources, and a longer sample is cut at each length and altered at
 * random. DocumentText brings a document into the same form as the plain string, so one expected
 * text serves for both, and FormatOf finds the run whose format is to be checked.
 */
#include "platform/ui/RtfReader.h"

#include <gtest/gtest.h>

#include <QTextBlock>
#include <QTextDocument>
#include <QTextFragment>

#include <functional>
#include <random>

namespace {

// An interpretation as a word processor saves it: header tables, a generator, a styled first paragraph, an accented
// name, a Unicode bullet with its replacement, a field whose instruction is hidden, and a closing paragraph mark.
const QString kInterpretation = QStringLiteral(
    "{\\rtf1\\ansi\\ansicpg1252\\deff0\\nouicompat\\deflang1033"
    "{\\fonttbl{\\f0\\fnil\\fcharset0 Arial;}{\\f1\\froman\\fprq2\\fcharset0 Times New Roman;}}\r\n"
    "{\\colortbl ;\\red255\\green0\\blue0;\\red0\\green0\\blue128;}\r\n"
    "{\\*\\generator Riched20 10.0.19041}\\viewkind4\\uc1 \r\n"
    "\\pard\\sa200\\sl276\\slmult1\\qc\\b\\f0\\fs28 CHEST PA\\b0\\fs20\\par\r\n"
    "\\pard\\cf1\\i Findings:\\i0\\cf0  Heart is \\ul not\\ulnone  enlarged; Dr. Pe\\'f1a\\tab signed.\\line\r\n"
    "\\u8226?  lungs clear {\\field{\\*\\fldinst HYPERLINK \"x\"}{\\fldrslt see chart}}\\par\r\n"
    "}\r\n");

// The document's text with its paragraph and line separators as "\n", as the plain text gives them.
QString DocumentText(const QTextDocument& d)
{
    // The raw text keeps a no-break space as it is, where toPlainText would turn it into a blank
    // and the row with \~ would fail. In exchange, the separators have to be replaced here.
    QString t = d.toRawText();
    t.replace(QChar::ParagraphSeparator, QLatin1Char('\n'));
    t.replace(QChar::LineSeparator, QLatin1Char('\n'));
    return t;
}

// The format of the first fragment of the document that holds the text.
QTextCharFormat FormatOf(const QTextDocument& d, const QString& text)
{
    // A fragment is a run of characters with one format. The first match wins, so the text looked
    // for must not occur in an earlier run; the format rows use a capital letter for it that
    // stands nowhere else in the body.
    for (QTextBlock b = d.begin(); b.isValid(); b = b.next())
        for (auto it = b.begin(); !it.atEnd(); ++it)
            if (it.fragment().text().contains(text))
                return it.fragment().charFormat();
    // Fails the test without stopping it, so the caller goes on with an empty format.
    ADD_FAILURE() << "no fragment holds " << text.toStdString();
    return {};
}

// One input and the text that both outputs must give for it; the name tells in a failure message
// which row it was.
struct TextCase {
    const char* name;
    QString rtf;
    QString plain;
};

TEST(RtfReader, GivesTheTextOfEachConstruct)
{
    const TextCase cases[] = {
        {"runs across groups", QStringLiteral("{\\rtf1 one {\\b two} three}"), QStringLiteral("one two three")},
        {"escaped braces and backslash", QStringLiteral("{\\rtf1 a\\{b\\}c\\\\d}"), QStringLiteral("a{b}c\\d")},
        {"hex escapes in code page 1252", QStringLiteral("{\\rtf1 caf\\'e9 \\'80 \\'93x\\'94}"),
         QStringLiteral(u"café € “x”")},
        {"unicode with its replacement skipped", QStringLiteral("{\\rtf1 a\\u8364?b}"), QStringLiteral(u"a€b")},
        {"negative unicode", QStringLiteral("{\\rtf1 \\u-3980?}"), QString(QChar(char16_t(65536 - 3980)))},
        {"uc2 skips two replacement characters", QStringLiteral("{\\rtf1\\uc2 \\u233\\'65\\'3fz}"), QStringLiteral(u"éz")},
        {"uc0 skips nothing", QStringLiteral("{\\rtf1\\uc0 \\u233 e}"), QStringLiteral(u"ée")},
        {"uc is kept per group", QStringLiteral("{\\rtf1 {\\uc2 x}\\u233?y}"), QStringLiteral(u"xéy")},
        {"a closing brace ends the replacement", QStringLiteral("{\\rtf1 {\\uc3\\u233}abc}"), QStringLiteral(u"éabc")},
        {"paragraphs, lines and tabs", QStringLiteral("{\\rtf1 a\\par b\\line c\\tab d}"), QStringLiteral("a\nb\nc\td")},
        {"closing paragraph marks add nothing", QStringLiteral("{\\rtf1 a\\par\\par}"), QStringLiteral("a")},
        {"an empty paragraph inside stays", QStringLiteral("{\\rtf1 a\\par\\par b}"), QStringLiteral("a\n\nb")},
        {"a backslash before a line end is a paragraph", QStringLiteral("{\\rtf1 a\\\nb}"), QStringLiteral("a\nb")},
        {"line ends in the source are no text", QStringLiteral("{\\rtf1 a\r\nb}"), QStringLiteral("ab")},
        {"the space after a word is its delimiter", QStringLiteral("{\\rtf1 \\b  x}"), QStringLiteral(" x")},
        {"tables give no text", QStringLiteral("{\\rtf1{\\fonttbl{\\f0 Arial;}}{\\colortbl;\\red1\\green2\\blue3;}x}"),
         QStringLiteral("x")},
        {"starred destinations skipped", QStringLiteral("{\\rtf1 a{\\*\\unknownthing hidden {nested}}b}"),
         QStringLiteral("ab")},
        {"known destinations skipped", QStringLiteral("{\\rtf1{\\stylesheet{\\s0 Normal;}}{\\info{\\title T}}"
                                                      "{\\pict\\pngblip 89504e47}x}"),
         QStringLiteral("x")},
        {"a star not at a group's start hides nothing", QStringLiteral("{\\rtf1 a\\*b}"), QStringLiteral("ab")},
        {"unknown words ignored", QStringLiteral("{\\rtf1 \\foo12 a\\bar-3 b\\sl276\\slmult1 c}"),
         QStringLiteral("abc")},
        {"named characters", QStringLiteral("{\\rtf1 \\bullet\\endash\\emdash\\lquote\\rquote\\ldblquote\\rdblquote\\~}"),
         QStringLiteral(u"•–—‘’“”\u00A0")},
        {"field result shown, instruction hidden",
         QStringLiteral("{\\rtf1 {\\field{\\*\\fldinst HYPERLINK x}{\\fldrslt link}}}"), QStringLiteral("link")},
        {"a word processor's document", kInterpretation,
         QStringLiteral(u"CHEST PA\nFindings: Heart is not enlarged; Dr. Peña\tsigned.\n•  lungs clear see chart")},
    };
    for (const TextCase& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(ui::RtfToPlainText(c.rtf), c.plain);
        // A new document for each row, so nothing is left from the one before.
        QTextDocument d;
        ui::RtfToDocument(c.rtf, d);
        EXPECT_EQ(DocumentText(d), c.plain);
    }
}

struct FormatCase {
    const char* name;
    QString rtf;
    QString text; // a piece of the text whose format is checked
    // Tells whether the format is right; a function, since each row looks at another property.
    std::function<bool(const QTextCharFormat&)> holds;
};

TEST(RtfReader, AppliesTheCharacterFormats)
{
    // The colour table starts with an empty entry, the document's own colour, so \cf1 is red and
    // \cf2 is green. Font 0 is Arial and font 1 Times New Roman.
    const QString tables = QStringLiteral("{\\fonttbl{\\f0\\fswiss Arial;}{\\f1\\froman Times New Roman;}}"
                                          "{\\colortbl ;\\red255\\green0\\blue0;\\red0\\green128\\blue0;}");
    // Puts a body behind the header and tables; \deff0 makes Arial the font of text that names
    // none.
    auto doc = [&](const char* body) { return QStringLiteral("{\\rtf1\\deff0") + tables + QLatin1String(body) + u'}'; };
    // Sizes are in half points, so \fs28 must give 14. Where a colour is ended or never set, the
    // format must hold no brush at all rather than black, so that the document's own colour
    // applies.
    const FormatCase cases[] = {
        {"bold", doc("a\\b B\\b0 c"), QStringLiteral("B"), [](auto& f) { return f.fontWeight() == QFont::Bold; }},
        {"bold off", doc("\\b a\\b0 C"), QStringLiteral("C"), [](auto& f) { return f.fontWeight() == QFont::Normal; }},
        {"italic", doc("\\i I\\i0"), QStringLiteral("I"), [](auto& f) { return f.fontItalic(); }},
        {"underline", doc("\\ul U\\ulnone n"), QStringLiteral("U"), [](auto& f) { return f.fontUnderline(); }},
        {"ulnone ends the underline", doc("\\ul U\\ulnone N"), QStringLiteral("N"),
         [](auto& f) { return !f.fontUnderline(); }},
        {"size in half points", doc("\\fs28 S"), QStringLiteral("S"), [](auto& f) { return f.fontPointSize() == 14; }},
        {"colour from the table", doc("\\cf2 G"), QStringLiteral("G"),
         [](auto& f) { return f.foreground().color() == QColor(0, 128, 0); }},
        {"colour 0 is the document's", doc("\\cf1 r\\cf0 D"), QStringLiteral("D"),
         [](auto& f) { return f.foreground().style() == Qt::NoBrush; }},
        {"font from the table", doc("\\f1 T"), QStringLiteral("T"),
         [](auto& f) { return f.fontFamilies().toStringList() == QStringList{QStringLiteral("Times New Roman")}; }},
        {"default font", doc("A"), QStringLiteral("A"),
         [](auto& f) { return f.fontFamilies().toStringList() == QStringList{QStringLiteral("Arial")}; }},
        {"a group's formats end with it", doc("{\\b\\i\\cf1 x}P"), QStringLiteral("P"),
         [](auto& f) { return f.fontWeight() == QFont::Normal && !f.fontItalic() && f.foreground().style() == Qt::NoBrush; }},
        {"plain resets the characters", doc("\\b\\i\\ul\\fs40\\cf1\\f1 x\\plain P"), QStringLiteral("P"),
         [](auto& f) {
             // A point size of 0 means that the format sets no size: \plain has to remove the 20
             // points of \fs40, not replace them with another figure.
             return f.fontWeight() == QFont::Normal && !f.fontItalic() && !f.fontUnderline() && f.fontPointSize() == 0 &&
                    f.foreground().style() == Qt::NoBrush &&
                    f.fontFamilies().toStringList() == QStringList{QStringLiteral("Arial")};
         }},
    };
    for (const FormatCase& c : cases) {
        SCOPED_TRACE(c.name);
        QTextDocument d;
        ui::RtfToDocument(c.rtf, d);
        EXPECT_TRUE(c.holds(FormatOf(d, c.text)));
    }
}

TEST(RtfReader, ParagraphsKeepTheirAlignmentUntilPard)
{
    QTextDocument d;
    ui::RtfToDocument(QStringLiteral("{\\rtf1\\qc TITLE\\par body\\par\\pard left\\par\\qr right}"), d);
    // Three \par marks divide the text into four paragraphs; the last one has no mark of its own
    // and must still be there.
    ASSERT_EQ(d.blockCount(), 4);
    // The second paragraph stays centred because \par does not end the alignment; only \pard takes
    // it back to the left.
    const Qt::Alignment expected[] = {Qt::AlignHCenter, Qt::AlignHCenter, Qt::AlignLeft, Qt::AlignRight};
    int i = 0;
    for (QTextBlock b = d.begin(); b.isValid(); b = b.next(), ++i)
        EXPECT_EQ(b.blockFormat().alignment() & Qt::AlignHorizontal_Mask, expected[i]) << b.text().toStdString();
}

TEST(RtfReader, TextThatIsNotRtfStaysAsItIs)
{
    // The second text is full of backslashes and braces, and the third even starts with a brace,
    // but without "{\rtf" at the start they must be taken literally. The empty text is a case of
    // its own.
    const QString texts[] = {
        QStringLiteral("NO ACTIVE PULMONARY INFILTRATES.\nHEART IS NOT ENLARGED."),
        QStringLiteral("C:\\temp {draft} \\b not a word"),
        QStringLiteral("{not rtf}"),
        QString(),
    };
    for (const QString& t : texts) {
        EXPECT_FALSE(ui::IsRtf(t));
        EXPECT_EQ(ui::RtfToPlainText(t), t);
        QTextDocument d;
        // The document already holds text, so the check also shows that the new text replaces it,
        // the empty one included.
        d.setPlainText(QStringLiteral("an earlier result"));
        ui::RtfToDocument(t, d);
        EXPECT_EQ(d.toPlainText(), t);
    }
    // White space before the opening brace does not stop a text from being taken as rich text.
    EXPECT_TRUE(ui::IsRtf(QStringLiteral("  \r\n{\\rtf1 x}")));
}

TEST(RtfReader, DamagedRtfGivesTheTextItCouldRead)
{
    const TextCase cases[] = {
        {"no closing brace", QStringLiteral("{\\rtf1\\b bold text"), QStringLiteral("bold text")},
        {"font table left open", QStringLiteral("{\\rtf1{\\fonttbl{\\f0 Arial;}"), QString()},
        {"closing braces too many", QStringLiteral("{\\rtf1 a}}} b}"), QStringLiteral("a b")},
        {"hex escape cut short", QStringLiteral("{\\rtf1 a\\'e"), QStringLiteral("a")},
        {"hex escape with no digits", QStringLiteral("{\\rtf1 a\\'zz}"), QStringLiteral("azz")},
        {"lone backslash at the end", QStringLiteral("{\\rtf1 a\\"), QStringLiteral("a")},
        {"unicode without its replacement", QStringLiteral("{\\rtf1 a\\u233"), QStringLiteral(u"aé")},
        {"unicode out of range", QStringLiteral("{\\rtf1 a\\u99999999999?b}"), QStringLiteral("ab")},
        {"huge parameter", QStringLiteral("{\\rtf1 \\fs999999999999 a\\uc999999999 \\u65 bcd}"), QStringLiteral("aA")},
        {"control word too long", QStringLiteral("{\\rtf1 \\") + QString(100, u'x') + QStringLiteral(" y}"),
         QStringLiteral("y")},
        {"deep nesting", QStringLiteral("{\\rtf1 ") + QString(5000, u'{') + QStringLiteral("deep") +
                             QString(5000, u'}') + QStringLiteral(" end}"),
         QStringLiteral("deep end")},
        {"nul characters", QStringLiteral("{\\rtf1 a") + QChar(0) + QStringLiteral("b}"), QStringLiteral("ab")},
    };
    for (const TextCase& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(ui::RtfToPlainText(c.rtf), c.plain);
        QTextDocument d;
        ui::RtfToDocument(c.rtf, d);
        EXPECT_EQ(DocumentText(d), c.plain);
    }
}

// Every cut of a real document reads without a fault and gives the start of its text (the last character may be
// one a cut escape made, "\u82" for "\u8226"); damaged copies read without a fault and both outputs agree.
TEST(RtfReader, CutsAndDamagedCopiesOfADocumentNeverFail)
{
    const QString full = ui::RtfToPlainText(kInterpretation);
    // Runs up to and including the full length, so both the empty text and the uncut document are
    // covered.
    for (qsizetype cut = 0; cut <= kInterpretation.size(); ++cut) {
        const QString part = kInterpretation.left(cut);
        const QString plain = ui::RtfToPlainText(part);
        if (!ui::IsRtf(part)) { // cut inside "{\rtf": not rich text, as it is
            ASSERT_EQ(plain, part);
            continue;
        }
        ASSERT_TRUE(full.startsWith(plain.chopped(std::min<qsizetype>(1, plain.size())))) << "cut at " << cut;
        QTextDocument d;
        ui::RtfToDocument(part, d);
        ASSERT_EQ(DocumentText(d), plain) << "cut at " << cut;
    }
    // A fixed seed makes the same damage in each run, so a failure can be repeated.
    std::mt19937 random(20261227);
    // Mostly characters that mean something in the format: group braces, backslash, the hex quote,
    // the star, the u of a Unicode escape, a minus and a digit. 0xFFFF is a code that is no
    // character.
    const char16_t noise[] = {u'{', u'}', u'\\', u'\'', u'*', u'u', u'-', u'9', u'f', u';', u' ', 0xFFFF};
    for (int round = 0; round < 2000; ++round) {
        QString damaged = kInterpretation;
        const int changes = 1 + int(random() % 8);
        for (int k = 0; k < changes; ++k) {
            // The size is read anew for each change because inserting and removing alter it. At
            // most 8 changes of at most 12 characters each are taken out, far fewer than the
            // document has, so the size never reaches zero and the position stays inside the text.
            const qsizetype at = qsizetype(random() % std::uint32_t(damaged.size()));
            const QChar c(noise[random() % std::size(noise)]);
            switch (random() % 3) {
            case 0: damaged[at] = c; break;
            case 1: damaged.insert(at, c); break;
            // Takes out 1 to 12 characters; near the end, remove stops at the last one.
            default: damaged.remove(at, 1 + qsizetype(random() % 12)); break;
            }
        }
        const QString plain = ui::RtfToPlainText(damaged);
        // Damage to the opening "{\rtf" makes it ordinary text, which must come back unchanged.
        if (!ui::IsRtf(damaged)) {
            ASSERT_EQ(plain, damaged);
            continue;
        }
        QTextDocument d;
        ui::RtfToDocument(damaged, d);
        // There is no expected text for a random change, so the test asks only that the two
        // outputs agree, and prints the damaged source if they do not.
        ASSERT_EQ(DocumentText(d), plain) << damaged.toStdString();
    }
}

} // namespace
