/*
 * Keeps entered text within the declared width of its database column. ColumnWidth does the
 * look-up for all the other functions here, and its 0 means no limit. One-line boxes get Qt's own
 * maximum length; several-line boxes have none, so a textChanged handler cuts them back. Their
 * limit lives in a property of the box, where the handler and MaxLength read it.
 */
#include "core/ColumnWidths.h"

#include "core/Handlers.h"
#include "platform/suitedb/SuiteDb.h"

#include <QApplication>
#include <QLineEdit>
#include <QLoggingCategory>
#include <QPlainTextEdit>
#include <QSet>
#include <QTextCursor>
#include <QTextEdit>

#include <algorithm>

namespace core {

namespace {

Q_LOGGING_CATEGORY(WidthLog, "er.widths", QtWarningMsg)

constexpr const char* kColumnProperty = "savedColumn";
// Holds the limit in force and also marks that the textChanged handler is connected.
constexpr const char* kWidthProperty = "savedColumnWidth";

// Cuts what an edit put beyond `width` characters: the characters just before the cursor (what was typed or
// pasted there), or the end of the text when the text was set as a whole.
template <class Box>
void CutToWidth(Box* box, int width)
{
    const QString text = box->toPlainText();
    if (text.size() <= width)
        return;
    const int excess = int(text.size()) - width;
    QTextCursor cursor = box->textCursor();
    const int end = cursor.position();
    // With width 10, a text of 12 and the cursor at 5, the excess is 2 and characters 3 to 5 go,
    // leaving the earlier text whole. With the cursor at 1 there are too few characters before it,
    // so the text is cut from position 10 to its end.
    if (end - excess >= 0) {
        cursor.setPosition(end - excess);
        cursor.setPosition(end, QTextCursor::KeepAnchor);
    } else {
        cursor.setPosition(width);
        cursor.movePosition(QTextCursor::End, QTextCursor::KeepAnchor);
    }
    // This fires textChanged again; the nested call finds the text within the width and returns,
    // so the recursion ends there.
    cursor.removeSelectedText();
    box->setTextCursor(cursor);
    QApplication::beep();
}

template <class Box>
void LimitSeveralLines(Box* box, QStringView column)
{
    const int width = ColumnWidth(column);
    if (!box)
        return;
    box->setProperty(kColumnProperty, column.toString());
    if (width <= 0)
        return;
    // An unset property reads as 0, which marks the first call. Later calls can only narrow the
    // limit: 50 then 30 gives 30, 30 then 50 stays 30. They add no second handler.
    const int before = box->property(kWidthProperty).toInt();
    const bool first = before == 0;
    box->setProperty(kWidthProperty, first ? width : std::min(before, width));
    if (first)
        QObject::connect(box, &Box::textChanged, box, [box] { CutToWidth(box, box->property(kWidthProperty).toInt()); });
    // Text already in the box is cut now, without waiting for an edit.
    CutToWidth(box, box->property(kWidthProperty).toInt());
}

} // namespace

int ColumnWidth(QStringView column)
{
    // "Db.DBO.Table.Col" becomes "db..table.col". Lower case comes first, so that ".DBO." is found
    // too.
    const QString key = column.toString().toLower().replace(QStringLiteral(".dbo."), QStringLiteral(".."));
    const auto& widths = suitedb::DeclaredWidths();
    if (const auto it = widths.constFind(key); it != widths.constEnd())
        return it.value();
    static QSet<QString> reported;
    if (!reported.contains(key)) {
        reported.insert(key);
        qCWarning(WidthLog).noquote() << "No declared width for the saved column" << column.toString();
    }
    return 0;
}

void LimitToColumn(QLineEdit* box, QStringView column)
{
    const int width = ColumnWidth(column);
    if (!box)
        return;
    box->setProperty(kColumnProperty, column.toString());
    // Taking the smaller value keeps a tighter limit set earlier.
    if (width > 0)
        box->setMaxLength(std::min(box->maxLength(), width));
}

void LimitToColumn(QPlainTextEdit* box, QStringView column) { LimitSeveralLines(box, column); }
void LimitToColumn(QTextEdit* box, QStringView column) { LimitSeveralLines(box, column); }

bool FitsColumn(const QString& text, QStringView column, const QString& caption)
{
    const int width = ColumnWidth(column);
    // An unknown or unlimited column accepts every text. With width 50, 50 characters pass and 51
    // are refused.
    if (width <= 0 || text.size() <= width)
        return true;
    Notify(QStringLiteral("The %1 takes at most %2 characters; %3 were entered. Please enter it again.")
               .arg(caption)
               .arg(width)
               .arg(text.size()),
           ui::Icon::Exclamation);
    return false;
}

int MaxLength(const QPlainTextEdit* box) { return box ? box->property(kWidthProperty).toInt() : 0; }
int MaxLength(const QTextEdit* box) { return box ? box->property(kWidthProperty).toInt() : 0; }

} // namespace core
