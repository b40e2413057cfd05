/*
 * Small services used all over the program: error boxes, the server clock, two logs, closing
 * windows, passing on keys, and text rules. The logs lean on each other: WriteStationLog writes a
 * database row, and a failure there falls to WriteToLogSafely, which appends to the day's local
 * file. Both local log functions first refresh ServerNow, the state they share, over the same
 * connection. RefreshServerDate and WriteToLog let a date error through to the caller, while
 * WriteStationLog, WriteToLogSafely and UnloadAllForms keep errors in, so that logging and closing
 * can't break off the work around them.
 */
#include "core/modGlobals.h"

#include "core/ProgramState.h"
#include "platform/db/Error.h"
#include "platform/login/ProgramFiles.h"
#include "platform/ui/Keys.h"
#include "platform/ui/Prompts.h"
#include "platform/ui/Units.h"
#include "platform/vb/Conversion.h"
#include "platform/vb/Format.h"
#include "platform/vb/Strings.h"

#include <QApplication>
#include <QDir>
#include <QFile>
#include <QGuiApplication>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QPointer>
#include <QProgressBar>
#include <QTextCursor>
#include <QTextEdit>
#include <QWindow>

#include <algorithm>
#include <cmath>
#include <limits>
#include <optional>
#include <vector>

namespace core {

using namespace Qt::StringLiterals;

// ---- The error box ----

void ShowErrorBox(const QString& description)
{
    ui::MsgBox(description + u"\n\nPlease notify your IT department."_s, ui::Buttons::Ok, ui::Icon::Information,
               u"Notification"_s);
}

void ShowErrorBox(const std::exception& error) { ShowErrorBox(ErrorDescription(error)); }

QString ErrorDescription(const std::exception& error)
{
    // Works only on the caught reference: an error copied into a plain std::exception would lose
    // its db::Error part.
    if (const auto* dbError = dynamic_cast<const db::Error*>(&error))
        return dbError->Description();
    return QString::fromUtf8(error.what());
}

// ---- The server date ----

void RefreshServerDate()
{
    const db::Recordset rs = Conn().OpenRecordset(u"select GETDATE() AS Tdate"_s);
    const QVariant value = rs.Value(u"Tdate"_s);
    QDateTime now;
    if (value.typeId() == QMetaType::QDateTime)
        now = value.toDateTime();
    else
        now = db::ParseDateText(value.toString());
    // ServerNow is set only after this check, so a failed read leaves the last good date for
    // WriteToLogSafely.
    if (!now.isValid())
        throw db::Error(u"The server's date could not be read."_s);
    ServerNow = now;
}

// ---- The station log and the local log ----

void WriteStationLog(const QString& idNum, const QString& remarks, const QString& userId, const QString& stationId)
{
    try {
        // Four bound values fill six columns, because GETDATE() and HOST_NAME() are worked out in
        // the statement. The list must keep the order of the question marks.
        Conn().Execute(u"INSERT INTO STATION..tbStationLogs (Idnum, Transdate, Remarks, UserID, Hostname, StationID) "
                       "VALUES (?, GETDATE(), ?, ?, HOST_NAME(), ?)"_s,
                       {idNum, remarks, userId, stationId});
    } catch (const std::exception& error) {
        // The row's content goes into the line, so it can still be read locally. The arguments are
        // filled in one pass, so a "%1" inside the remarks stays as typed.
        WriteToLogSafely(u"Station log row not written (%1; visit %2, user %3, station %4, remarks %5)"_s.arg(
            ErrorDescription(error), idNum, userId, stationId, remarks));
    } catch (...) {
        WriteToLogSafely(u"Station log row not written (visit %1, user %2, station %3, remarks %4)"_s.arg(
            idNum, userId, stationId, remarks));
    }
}

QString LocalLogFolder() { return QDir(login::DataFolder()).filePath(u"temp"_s); }

namespace {

// Appends one line to the day's file of `when`; false when the file cannot be written.
bool AppendLocalLogLine(const QString& text, const QDateTime& when)
{
    const QString folder = LocalLogFolder();
    login::EnsurePrivateFolder(folder);
    // One file for each day: 5 March 2024 gives "ERLogs 03.05.2024.txt".
    const QString path = QDir(folder).filePath(u"ERLogs "_s + vb::Format(when, u"mm.dd.yyyy"_s) + u".txt"_s);
    constexpr QFileDevice::Permissions ownerOnly = QFileDevice::ReadOwner | QFileDevice::WriteOwner;
    QFile file(path);
    if (!file.open(QIODevice::WriteOnly | QIODevice::Append | QIODevice::Text, ownerOnly))
        return false;
    file.setPermissions(ownerOnly); // also when the file was there already
    const QByteArray line = (text + u"("_s + vb::CStr(QVariant(when)) + u")\n"_s).toUtf8();
    // Without the flush a full disk could show only when the file closes, after the result was
    // returned.
    return file.write(line) == line.size() && file.flush();
}

} // namespace

void WriteToLog(const QString& text)
{
    // With the parameter off, neither the date query nor the file is touched.
    if (!AppParams.ActivateWriteToLog())
        return;
    RefreshServerDate();
    // The log is for support: a folder or disk it cannot be written to never stops what the nurse is doing.
    if (!AppendLocalLogLine(text, ServerNow))
        qWarning("The local log file cannot be written in %s.", qPrintable(LocalLogFolder()));
}

void WriteToLogSafely(const QString& text) noexcept
{
    // The outer try covers the parameter and the file too: an exception leaving a noexcept
    // function ends the program.
    try {
        if (!AppParams.ActivateWriteToLog())
            return;
        try {
            RefreshServerDate();
        } catch (...) {
            // The last date read stands in; the workstation clock only when the server was never asked.
        }
        // The result is dropped, so unlike in WriteToLog a failed write gives no warning either.
        AppendLocalLogLine(text, ServerNow.isValid() ? ServerNow : QDateTime::currentDateTime());
    } catch (...) {
    }
}

void EnsureFolder(const QString& path)
{
    if (path.isEmpty())
        return;
    // mkpath tells of a failure only by its return value, which is dropped; a folder that is
    // already there is no failure.
    QDir().mkpath(path);
}

// ---- Closing the windows at exit ----

void UnloadAllForms()
{
    try {
        QWidget* const main = MainForm.data();
        // Top-level windows, newest first: the application lists its native windows (made when a window is first
        // shown) newest first. Windows never shown come after them.
        const QWindowList native = QGuiApplication::allWindows();
        // Closing one window may delete another in the list; its guard then turns null and the
        // loop passes over it.
        std::vector<std::pair<qsizetype, QPointer<QWidget>>> windows;
        for (QWidget* w : QApplication::topLevelWidgets()) {
            if (w == main || !w->isWindow())
                continue;
            const Qt::WindowType type = w->windowType();
            if (type == Qt::Popup || type == Qt::ToolTip || type == Qt::Desktop)
                continue;
            // The place in the native list is the sort key, lower meaning newer. A window without
            // a native handle gets the largest key: places 2, none and 0 are closed as 0, 2, none.
            const qsizetype shown = w->windowHandle() ? native.indexOf(w->windowHandle()) : -1;
            windows.emplace_back(shown < 0 ? std::numeric_limits<qsizetype>::max() : shown, w);
        }
        std::stable_sort(windows.begin(), windows.end(),
                         [](const auto& a, const auto& b) { return a.first < b.first; });
        for (auto& [order, w] : windows) {
            // Trapped one by one, so that an error from one window doesn't keep the next from
            // closing.
            try {
                if (w)
                    w->close();
            } catch (...) {
            }
        }
        // The forms inside the main window's workspace, newest first.
        if (main) {
            for (QMdiArea* area : main->findChildren<QMdiArea*>()) {
                // CreationOrder gives the oldest first, hence the reversal. The guards are made
                // before the first close, as a close may delete sub-windows.
                QList<QMdiSubWindow*> subs = area->subWindowList(QMdiArea::CreationOrder);
                std::reverse(subs.begin(), subs.end());
                std::vector<QPointer<QMdiSubWindow>> guarded(subs.begin(), subs.end());
                for (auto& sub : guarded) {
                    try {
                        if (sub)
                            sub->close();
                    } catch (...) {
                    }
                }
            }
        }
    } catch (...) {
    }
}

// ---- Keys ----

void ShellSendKeys(const QString& keys, bool wait)
{
    // The blind Enter ("~", "{ENTER}") is not passed on: it would press the default button of whatever dialog has
    // the focus.
    QString kept;
    // A brace group is taken as one token, the rest character by character. "{ENTER}{TAB}~" leaves
    // "{TAB}".
    for (qsizetype i = 0; i < keys.size(); ++i) {
        const QChar c = keys.at(i);
        if (c == u'~')
            continue;
        if (c == u'{') {
            // The search starts two places on so that "{}}", a literal closing brace, stays whole.
            // With no closing brace the rest of the text is the token.
            qsizetype close = keys.indexOf(u'}', i + 2);
            if (close < 0)
                close = keys.size() - 1;
            const QString token = keys.mid(i, close - i + 1);
            // The name ends at the first blank, so "{Enter 3}" with its repeat count is dropped as
            // well.
            const QString name = token.mid(1, token.size() - 2).section(u' ', 0, 0).toUpper();
            if (name != u"ENTER")
                kept += token;
            i = close;
            continue;
        }
        kept += c;
    }
    // Without a focused widget, the active window's last focus widget takes the keys, then the
    // window itself.
    QWidget* from = QApplication::focusWidget();
    if (!from) {
        QWidget* active = QApplication::activeWindow();
        from = active && active->focusWidget() ? active->focusWidget() : active;
    }
    if (!from || kept.isEmpty())
        return;
    ui::SendKeys(from, kept);
    if (wait) {
        // The null receiver means the waiting key events of all objects are delivered, the presses
        // before the releases.
        QCoreApplication::sendPostedEvents(nullptr, QEvent::KeyPress);
        QCoreApplication::sendPostedEvents(nullptr, QEvent::KeyRelease);
    }
}

void ReplaceApostrophes(QWidget* window) { ui::ReplaceApostrophes(window); }

void FilterNameKey(int& keyCode) { keyCode = ui::FilterNameKey(keyCode); }

void FilterDigitKey(int& keyCode) { keyCode = ui::FilterDigitKey(keyCode); }

// ---- Text procedures ----

namespace {

// The number in a text rounded half to even; nullopt when it is too large to matter.
std::optional<double> WholeNumberOf(const QString& text)
{
    try {
        const double rounded = vb::Round(vb::Val(text));
        if (!std::isfinite(rounded))
            return std::nullopt;
        return rounded;
    } catch (const vb::Error&) {
        return std::nullopt;
    }
}

// BuildDateKey passes whole numbers from 1 to 31, so the cast loses nothing: 3 gives "03".
QString TwoDigits(double value) { return u"%1"_s.arg(qint64(value), 2, 10, QLatin1Char('0')); }

} // namespace

QString BuildDateKey(const QString& year, const QString& month, const QString& day)
{
    // The key stops at the first unusable part: "2024", "3", "7" give "2024.03.07", but month "13"
    // gives "2024" and the day is not looked at.
    QString result = vb::Trim(year);
    const std::optional<double> m = WholeNumberOf(month);
    if (!m || *m <= 0 || *m > 12)
        return result;
    result += u"."_s + TwoDigits(*m);
    const std::optional<double> d = WholeNumberOf(day);
    if (!d || *d <= 0 || *d >= 32)
        return result;
    return result + u"."_s + TwoDigits(*d);
}

QString NullToText(QVariant& value)
{
    const QString text = vb::IsNull(value) ? u" "_s : vb::CStr(value);
    value = text;
    return text;
}

QString PadText(const QString& text, int width, int mode)
{
    if (mode != 1)
        return {};
    const QString trimmed = vb::Trim(text);
    // With width 5, " ab " becomes "ab" and three blanks. " abcde " comes back with its outer
    // blanks, and a longer text is not cut.
    if (trimmed.size() < width)
        return trimmed + QString(width - trimmed.size(), u' ');
    return text;
}

int TrimmedLength(const QString& text) { return int(vb::Trim(text).size()); }

bool IsWholeQuantity(const QString& quantity)
{
    if (AppParams.ERAllowDecimalQty())
        return true;
    // A sign, a point or a blank fails: "10" passes, "1.5" and " 1" do not.
    return std::all_of(quantity.begin(), quantity.end(), [](QChar c) { return c >= u'0' && c <= u'9'; });
}

void SplitPatientName(const QString& fullName, QString& lastName, QString& firstName, QString& middleName)
{
    // Only the first two commas split: "A, B, C, D" gives "A", "B" and "C, D". The full name is
    // read again after lastName is set, so the two must not be the same variable.
    const qsizetype comma = fullName.indexOf(u',');
    if (comma < 0) {
        lastName = vb::Trim(fullName);
        firstName.clear();
        middleName.clear();
        return;
    }
    lastName = vb::Trim(fullName.left(comma));
    const QString rest = vb::Trim(fullName.mid(comma + 1));
    const qsizetype second = rest.indexOf(u',');
    if (second < 0) {
        firstName = rest;
        middleName.clear();
        return;
    }
    firstName = vb::Trim(rest.left(second));
    middleName = vb::Trim(rest.mid(second + 1));
}

void SetProgressRange(QProgressBar* bar, int first, int last)
{
    // With first 1 and last 0 the range would be 0 to 0, which Qt shows as a busy bar.
    if (!bar || last == 0)
        return;
    bar->setRange(0, last - first + 1);
}

void AppendClinicalText(QTextEdit* box, const QString& text, int fontSize, const QString& fontName, quint32 color,
                        bool italic, bool before)
{
    if (!box)
        return;
    QTextCursor cursor = box->textCursor();
    // Starting from the caret's format keeps what is not set below, such as bold; a size of 0 or
    // less keeps the present size.
    QTextCharFormat format = cursor.charFormat();
    format.setFontFamilies({fontName});
    format.setForeground(ui::FromWinColor(color));
    if (fontSize > 0)
        format.setFontPointSize(fontSize);
    format.setFontItalic(italic);
    // Read before the insert, which replaces the selection. Qt returns line ends as Unicode
    // separators, so they are turned back into newlines.
    QString selected = cursor.selectedText();
    selected.replace(QChar::ParagraphSeparator, u'\n').replace(QChar::LineSeparator, u'\n');
    cursor.insertText(before ? text + selected : selected + text, format);
    // The cursor is a copy; setting it moves the box's caret behind the inserted text.
    box->setTextCursor(cursor);
}

} // namespace core
