#pragma once

// The small procedures every window uses: the error box, the server date, the station log and the local log,
// unloading windows, key moves, apostrophes, key filters and text procedures.

#include <QString>
#include <QVariant>

#include <exception>

class QProgressBar;
class QTextEdit;
class QWidget;

namespace core {

// "<description>\n\nPlease notify your IT department.", information icon, title "Notification".
void ShowErrorBox(const QString& description);
void ShowErrorBox(const std::exception& error);

// The text an error box shows for an error: a database error's description, otherwise the error's message.
QString ErrorDescription(const std::exception& error);

// Runs "select GETDATE() AS Tdate" and keeps the answer in ServerNow. Errors reach the caller.
void RefreshServerDate();

// One row of STATION..tbStationLogs, time-stamped and with the workstation's name by the server. A failure is not
// passed on and shows nothing; it is written to the local log (when ActivateWriteToLog is on).
void WriteStationLog(const QString& idNum, const QString& remarks, const QString& userId, const QString& stationId);

// When the parameter ActivateWriteToLog is on: refreshes ServerNow and appends the line
// text + "(" + the server's date and time + ")" to "ERLogs mm.dd.yyyy.txt" (the server's date) in the folder
// "temp" of the user's data folder, a folder only the user can read; the file is made readable by the user only.
// An error reading the server date reaches the caller as db::Error; a file that cannot be written is only warned
// of (a log that cannot be written never fails what is logged).
void WriteToLog(const QString& text);

// As WriteToLog, for procedures that report nothing: never throws. When the server's date cannot be read it takes
// ServerNow as last read (the workstation clock when it was never read).
void WriteToLogSafely(const QString& text) noexcept;

// The local log folder of WriteToLog.
QString LocalLogFolder();

// Creates the folder and its parents; any error is ignored.
void EnsureFolder(const QString& path);

// Closes every window of the program except MainForm, the most recently opened first: the top-level windows, then
// the sub-windows of the main window's workspace. Errors are ignored.
void UnloadAllForms();

// "{TAB}" (any letter case) moves the focus to the next field of the active window, "{PgUp}"/"{PgDn}" go as key
// events to the focused widget; "~" (a blind Enter) is dropped. Nothing is sent outside the program. With wait the
// keys have been handled when it returns.
void ShellSendKeys(const QString& keys, bool wait = false);

// In every text box of the window whose name begins with "txt", each apostrophe becomes a backquote.
void ReplaceApostrophes(QWidget* window);

// Key-press filters for name boxes (letters upper-cased; A-Z, comma, hyphen, Ñ and space kept; control keys pass)
// and for digit boxes (0, Backspace and 0-9 kept). A dropped key becomes 0.
void FilterNameKey(int& keyCode);
void FilterDigitKey(int& keyCode);

// "yyyy.mm.dd" from the parts: the trimmed year, then ".mm" when the month is 1 to 12, then ".dd" when the day
// is 1 to 31 (month and day as numbers, rounded half to even).
QString BuildDateKey(const QString& year, const QString& month, const QString& day);

// A Null becomes a single blank, anything else its text; the caller's variable takes the new text too.
QString NullToText(QVariant& value);

// Mode 1: the trimmed text padded with blanks to width when it is shorter, else the text as it is; other modes: "".
QString PadText(const QString& text, int width, int mode);
int TrimmedLength(const QString& text);

// True when ERAllowDecimalQty is on, otherwise when every character is a digit (the empty text too).
bool IsWholeQuantity(const QString& quantity);

// "LAST, FIRST, MIDDLE": the parts trimmed; without a comma the whole (trimmed) text is the last name.
void SplitPatientName(const QString& fullName, QString& lastName, QString& firstName, QString& middleName);

// When last is not 0: minimum 0 and maximum last - first + 1.
void SetProgressRange(QProgressBar* bar, int first, int last);

// Sets the selection's font name, colour (a Windows colour value), font size and italic flag, then replaces the
// selection by its text followed by the new text (before: the new text followed by the selection's text). With no
// selection the text goes in at the caret.
void AppendClinicalText(QTextEdit* box, const QString& text, int fontSize, const QString& fontName, quint32 color,
                        bool italic, bool before);

} // namespace core
