#pragma once

// Boxes whose text is saved take at most their column's width on the server: the widths come from the schema's
// declared widths (suitedb::DeclaredWidths), looked up here by "DATABASE..table.column" in any letter case.

#include <QString>
#include <QStringView>

class QLineEdit;
class QPlainTextEdit;
class QTextEdit;

namespace core {

// The column's declared width; 0 for a column without one (a text of any length) and for a column the schema does
// not know (reported once to the log: a fault of the program's set-up).
int ColumnWidth(QStringView column);

// Limits the box to the column's width; a box designed to take fewer characters keeps its own limit. A one-line
// box cuts a longer typed or pasted text itself; a several-line box cuts what went beyond the width and beeps.
// The box remembers the column in its property "savedColumn".
void LimitToColumn(QLineEdit* box, QStringView column);
void LimitToColumn(QPlainTextEdit* box, QStringView column);
void LimitToColumn(QTextEdit* box, QStringView column);

// For a text asked in an input box, which has no limit of its own: true when it fits the column; otherwise tells
// the nurse how many characters `caption` takes and returns false (the caller asks again or stops, losing nothing).
bool FitsColumn(const QString& text, QStringView column, const QString& caption);

// The width a several-line box was limited to (0: none).
int MaxLength(const QPlainTextEdit* box);
int MaxLength(const QTextEdit* box);

} // namespace core
