#include "platform/vb/Strings.h"
#include "support/TestHelpers.h"

#include <gtest/gtest.h>

#include <functional>

namespace {

using namespace vb;

struct Case {
    const char* what;
    std::function<QString()> call;
    QString expected;
};

using testsupport::ErrorOf;

TEST(VbStrings, TextFunctions)
{
    const QString abc = QStringLiteral("abc");
    const Case cases[] = {
        {"Trim blanks", [] { return Trim(QStringLiteral("  a b  ")); }, QStringLiteral("a b")},
        {"Trim keeps tabs", [] { return Trim(QStringLiteral("\t a \t")); }, QStringLiteral("\t a \t")},
        {"Trim keeps line feeds", [] { return Trim(QStringLiteral(" a\r\n")); }, QStringLiteral("a\r\n")},
        {"LTrim", [] { return LTrim(QStringLiteral("  a  ")); }, QStringLiteral("a  ")},
        {"RTrim", [] { return RTrim(QStringLiteral("  a  ")); }, QStringLiteral("  a")},
        {"Trim all blanks", [] { return Trim(QStringLiteral("    ")); }, QString()},
        {"Left", [&] { return Left(abc, 2); }, QStringLiteral("ab")},
        {"Left beyond", [&] { return Left(abc, 10); }, abc},
        {"Left 0", [&] { return Left(abc, 0); }, QString()},
        {"Right", [&] { return Right(abc, 2); }, QStringLiteral("bc")},
        {"Right beyond", [&] { return Right(abc, 10); }, abc},
        {"Mid", [&] { return Mid(abc, 2); }, QStringLiteral("bc")},
        {"Mid with length", [&] { return Mid(abc, 2, 1); }, QStringLiteral("b")},
        {"Mid length beyond", [&] { return Mid(abc, 2, 10); }, QStringLiteral("bc")},
        {"Mid start beyond", [&] { return Mid(abc, 5); }, QString()},
        {"Mid start at end plus one", [&] { return Mid(abc, 4, 2); }, QString()},
        {"Mid length 0", [&] { return Mid(abc, 1, 0); }, QString()},
        {"UCase", [] { return UCase(QStringLiteral("dela cruz, ñ")); }, QStringLiteral("DELA CRUZ, Ñ")},
        {"LCase", [] { return LCase(QStringLiteral("ABC")); }, QStringLiteral("abc")},
        {"Space", [] { return Space(3); }, QStringLiteral("   ")},
        {"String of a character", [] { return String(3, QChar(u'*')); }, QStringLiteral("***")},
        {"String of a text", [] { return String(2, QStringLiteral("xy")); }, QStringLiteral("xx")},
        {"String 0", [] { return String(0, QChar(u'*')); }, QString()},
        {"Replace", [] { return Replace(QStringLiteral("a'b'c"), QStringLiteral("'"), QStringLiteral("`")); },
         QStringLiteral("a`b`c")},
        {"Replace count",
         [] { return Replace(QStringLiteral("aaaa"), QStringLiteral("a"), QStringLiteral("b"), 1, 2); },
         QStringLiteral("bbaa")},
        {"Replace from start",
         [] { return Replace(QStringLiteral("abcabc"), QStringLiteral("a"), QStringLiteral("x"), 3); },
         QStringLiteral("cxbc")},
        {"Replace text compare",
         [] {
             return Replace(QStringLiteral("Abc"), QStringLiteral("a"), QStringLiteral("x"), 1, -1,
                            CompareMethod::Text);
         },
         QStringLiteral("xbc")},
        {"Replace empty find", [] { return Replace(QStringLiteral("abc"), QString(), QStringLiteral("x")); },
         QStringLiteral("abc")},
        {"Replace longer", [] { return Replace(QStringLiteral("a-b"), QStringLiteral("-"), QStringLiteral("--")); },
         QStringLiteral("a--b")},
        {"Chr 65", [] { return Chr(65); }, QStringLiteral("A")},
        {"Chr 13", [] { return Chr(13); }, QStringLiteral("\r")},
        {"Chr 209", [] { return Chr(209); }, QStringLiteral("Ñ")},
        {"Chr 128", [] { return Chr(128); }, QStringLiteral("€")},
        {"Chr 146", [] { return Chr(146); }, QString(QChar(0x2019))},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        EXPECT_EQ(c.call(), c.expected);
    }
}

TEST(VbStrings, InStrLenAsc)
{
    const QString s = QStringLiteral("DELA CRUZ, JUAN, P");
    EXPECT_EQ(InStr(s, QStringLiteral(",")), 10);
    EXPECT_EQ(InStr(11, s, QStringLiteral(",")), 16);
    EXPECT_EQ(InStr(17, s, QStringLiteral(",")), 0);
    EXPECT_EQ(InStr(s, QStringLiteral("juan")), 0);
    EXPECT_EQ(InStr(1, s, QStringLiteral("juan"), CompareMethod::Text), 12);
    EXPECT_EQ(InStr(QStringLiteral("abc"), QString()), 1);
    EXPECT_EQ(InStr(3, QStringLiteral("abc"), QString()), 3);
    EXPECT_EQ(InStr(5, QStringLiteral("abc"), QString()), 0);
    EXPECT_EQ(InStr(QString(), QStringLiteral("a")), 0);
    EXPECT_EQ(InStr(9, QStringLiteral("abc"), QStringLiteral("a")), 0);
    EXPECT_EQ(Len(QStringLiteral("abc")), 3);
    EXPECT_EQ(Len(QString()), 0);
    EXPECT_EQ(Asc(QStringLiteral("A")), 65);
    EXPECT_EQ(Asc(QStringLiteral("Ñ")), 209);
    EXPECT_EQ(Asc(QStringLiteral("€")), 128);
    EXPECT_EQ(Asc(QString(QChar(0x0416))), 63); // not in the code page
    for (int code = 0; code < 256; ++code)
        ASSERT_EQ(Asc(Chr(code)), code) << code;
}

TEST(VbStrings, InvalidArguments)
{
    EXPECT_EQ(ErrorOf([] { Mid(QStringLiteral("abc"), 0); }), 5);
    EXPECT_EQ(ErrorOf([] { Mid(QStringLiteral("abc"), 1, -1); }), 5);
    EXPECT_EQ(ErrorOf([] { Left(QStringLiteral("abc"), -1); }), 5);
    EXPECT_EQ(ErrorOf([] { Right(QStringLiteral("abc"), -1); }), 5);
    EXPECT_EQ(ErrorOf([] { InStr(0, QStringLiteral("abc"), QStringLiteral("a")); }), 5);
    EXPECT_EQ(ErrorOf([] { Space(-1); }), 5);
    EXPECT_EQ(ErrorOf([] { String(2, QString()); }), 5);
    EXPECT_EQ(ErrorOf([] { Asc(QString()); }), 5);
    EXPECT_EQ(ErrorOf([] { Chr(256); }), 5);
    EXPECT_EQ(ErrorOf([] { Replace(QStringLiteral("abc"), QStringLiteral("a"), QStringLiteral("b"), 0); }), 5);
}

} // namespace
