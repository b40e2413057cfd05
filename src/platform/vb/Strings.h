#pragma once

#include "platform/vb/Errors.h"

#include <QChar>
#include <QString>

// Text functions of the Basic runtime. Positions are 1-based. Lengths and positions count UTF-16 code units, as
// QString does.
namespace vb {

// How InStr and Replace compare: Binary is exact, Text ignores the letter case.
enum class CompareMethod { Binary = 0, Text = 1 };

// Trim, LTrim, RTrim remove blanks (character 32) only: tabs, line feeds and other white space stay.
QString Trim(const QString& s);
QString LTrim(const QString& s);
QString RTrim(const QString& s);

// Left / Right: the first / last `length` characters, the whole text when it is shorter.
// Throws InvalidProcedureCall for a negative length.
QString Left(const QString& s, int length);
QString Right(const QString& s, int length);

// Mid: the characters from position `start` (1-based) to the end, or at most `length` of them. A start beyond the
// end gives the empty text (Mid("abc", 5) = ""); a length beyond the end stops at the end.
// Throws InvalidProcedureCall for a start below 1 or a negative length.
QString Mid(const QString& s, int start);
QString Mid(const QString& s, int start, int length);

// InStr: the 1-based position of the first `find` in `s` at or after `start`, 0 when there is none.
// An empty `s` gives 0; an empty `find` gives `start` (0 when start is beyond the end plus one).
// Throws InvalidProcedureCall for a start below 1.
int InStr(const QString& s, const QString& find);
int InStr(int start, const QString& s, const QString& find, CompareMethod compare = CompareMethod::Binary);

QString UCase(const QString& s);
QString LCase(const QString& s);
int Len(const QString& s);

// Space: n blanks. String: n times the character (of a text, its first character).
// Throw InvalidProcedureCall for a negative n or an empty text.
QString Space(int n);
QString String(int n, QChar ch);
QString String(int n, const QString& ch);

// Replace: `s` with `count` occurrences (all when -1) of `find` replaced, searching from `start`. As in Basic, the
// result begins at `start`: the characters before it are not part of it. An empty `find` returns the text from
// `start` unchanged. Throws InvalidProcedureCall for a start below 1 or a count below -1.
QString Replace(const QString& s, const QString& find, const QString& replaceWith, int start = 1, int count = -1,
                CompareMethod compare = CompareMethod::Binary);

// Asc: the Windows-1252 code (0 .. 255) of the first character; a character that code page lacks gives 63 ("?").
// Throws InvalidProcedureCall for an empty text.
int Asc(const QString& s);

// Chr: the character of a Windows-1252 code 0 .. 255 (Chr(13) carriage return, Chr(209) "Ñ", Chr(128) "€").
// Throws InvalidProcedureCall outside 0 .. 255.
QString Chr(int code);

} // namespace vb
