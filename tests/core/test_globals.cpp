/*
 * Exercises the helpers shared across the program, from plain text functions to window handling.
 * The text, key and date helpers run through small case tables. The log and server date tests
 * share a fixture that replaces the server's clock and the data folder, so file names and time
 * stamps are predictable. The last tests work on real widgets. Several helpers read global state
 * such as AppParams, CurrentUser, MainForm and ServerNow, so a test that swaps one of those
 * pointers sets it again before it ends.
 */
#include "core/ProgramState.h"
#include "core/modGlobals.h"
#include "platform/db/SqliteFunctions.h"
#include "platform/login/ProgramFiles.h"
#include "support/CoreSession.h"
#include "platform/ui/Keys.h"
#include "platform/ui/Prompts.h"
#include "platform/ui/Units.h"

#include <gtest/gtest.h>

#include <QApplication>
#include <QCloseEvent>
#include <QDialog>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QLineEdit>
#include <QMainWindow>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QProgressBar>
#include <QTemporaryDir>
#include <QTextBlock>
#include <QTextCursor>
#include <QTextEdit>
#include <QVBoxLayout>

#include <memory>
#include <vector>

namespace {

// ---- Text procedures and key filters ----

TEST(Globals, NullToText)
{
    // The argument is taken by reference and rewritten as text: Null becomes one blank, 12.5
    // becomes "12.5". An empty string is not Null and stays empty, so the two cases remain
    // distinguishable.
    QVariant null;
    EXPECT_EQ(core::NullToText(null), " ");
    EXPECT_EQ(null.toString(), " ") << "the caller's variable holds the blank too";
    QVariant empty = QString();
    EXPECT_EQ(core::NullToText(empty), "");
    QVariant number = 12.5;
    EXPECT_EQ(core::NullToText(number), "12.5");
    EXPECT_EQ(number.typeId(), QMetaType::QString);
    QVariant yes = true;
    EXPECT_EQ(core::NullToText(yes), "True");
}

// With mode 1 the text is trimmed and filled with blanks on the right: " AB" at width 5 gives "AB"
// and three blanks. Text whose trimmed length already reaches the width comes back untouched, so "
// ABCDE " keeps its outer blanks and nothing is cut. The other modes tried, 0 and 2, give an empty
// text.
TEST(Globals, PadTextAndTrimmedLength)
{
    struct Case {
        const char* text;
        int width, mode;
        const char* expected;
    } cases[] = {
        {"AB ", 5, 1, "AB   "}, {" AB", 5, 1, "AB   "},    {"ABCDEF", 5, 1, "ABCDEF"}, {" ABCDE ", 5, 1, " ABCDE "},
        {"AB", 5, 2, ""},       {"AB", 5, 0, ""},          {"", 3, 1, "   "},        {"ABC", 3, 1, "ABC"},
    };
    for (const Case& c : cases)
        EXPECT_EQ(core::PadText(c.text, c.width, c.mode), c.expected) << c.text << " / " << c.width << " / " << c.mode;
    EXPECT_EQ(core::TrimmedLength("  AB C  "), 4);
    EXPECT_EQ(core::TrimmedLength("   "), 0);
    EXPECT_EQ(core::TrimmedLength("\tA"), 2) << "only blanks are trimmed";
}

// By default a quantity may hold nothing but the digits 0 to 9, and an empty one passes. A sign, a
// trailing blank, an exponent or a digit of another script fails, so a check that accepts any
// Unicode digit would be too wide.
TEST(Globals, IsWholeQuantity)
{
    testsupport::CoreSession session;
    struct Case {
        const char* quantity;
        bool whole;
    } cases[] = {{"12", true}, {"", true}, {"1.5", false}, {"1 ", false}, {"-1", false}, {"1e2", false}, {"٣", false}};
    for (const Case& c : cases)
        EXPECT_EQ(core::IsWholeQuantity(QString::fromUtf8(c.quantity)), c.whole) << c.quantity;

    // The row has to be written before LoadParameters, which brings the setting into AppParams.
    // With the switch on, even the trailing blank refused above is accepted.
    session.Conn().Execute("INSERT INTO STATION..tbNurseSetup (Field, value, status) VALUES ('ERAllowDecimalQty', '1', '1')");
    core::AppParams.LoadParameters();
    EXPECT_TRUE(core::IsWholeQuantity("1.5"));
    EXPECT_TRUE(core::IsWholeQuantity("1 "));
}

// Both filters change the key code in place, and 0 means the key is dropped. The name filter turns
// letters into capitals, ñ included, and lets comma, hyphen, blank and the control codes 8, 9, 13
// and 27 through. The digit filter keeps the digits and, of the control codes, just 8, so Enter
// and Tab are dropped there.
TEST(Globals, KeyFilters)
{
    struct Case {
        int key, name, digit;
    } cases[] = {
        {'a', 'A', 0},   {'Z', 'Z', 0}, {0xF1 /* ñ */, 0xD1 /* Ñ */, 0}, {'1', 0, '1'}, {'.', 0, 0},
        {',', ',', 0},   {'-', '-', 0}, {' ', ' ', 0},                 {8, 8, 8},     {13, 13, 0},
        {9, 9, 0},       {27, 27, 0},   {0, 0, 0},                     {'\'', 0, 0},  {'0', 0, '0'},
    };
    for (const Case& c : cases) {
        int name = c.key;
        core::FilterNameKey(name);
        EXPECT_EQ(name, c.name) << "name key " << c.key;
        int digit = c.key;
        core::FilterDigitKey(digit);
        EXPECT_EQ(digit, c.digit) << "digit key " << c.key;
    }
}

// A month outside 1 to 12 ends the key after the year and discards the day as well; a day outside
// 1 to 31 leaves year and month. Fractions round half to even: month "2.5" gives 02 and "3.5"
// gives 04, while day "0.5" becomes 0 and is left out. A month too large for a number counts as
// invalid, and an empty year still leaves its dot.
TEST(Globals, BuildDateKey)
{
    struct Case {
        const char *year, *month, *day, *expected;
    } cases[] = {
        {"1980", "2", "5", "1980.02.05"},  {"1980", "13", "5", "1980"},    {"1980", "2", "32", "1980.02"},
        {"1980", "02", "5", "1980.02.05"}, {" 1980 ", "12", "31", "1980.12.31"}, {"1980", "0", "5", "1980"},
        {"1980", "", "", "1980"},          {"1980", "2", "", "1980.02"},   {"1980", "2.5", "1", "1980.02.01"},
        {"1980", "3.5", "0.5", "1980.04"}, {"1980", "abc", "5", "1980"},   {"1980", "11", "1.5", "1980.11.02"},
        {"1980", "1e400", "5", "1980"},    {"", "2", "5", ".02.05"},
    };
    for (const Case& c : cases)
        EXPECT_EQ(core::BuildDateKey(c.year, c.month, c.day), c.expected) << c.year << "/" << c.month << "/" << c.day;
}

// The first two commas divide the name and each part is trimmed. Later commas belong to the middle
// name, so "SANTOS, JR" stays together. Without a comma the whole text is the last name.
TEST(Globals, SplitPatientName)
{
    struct Case {
        const char *full, *last, *first, *middle;
    } cases[] = {
        {"LAST, FIRST, MIDDLE", "LAST", "FIRST", "MIDDLE"},
        {"LAST, FIRST", "LAST", "FIRST", ""},
        {"  DELA CRUZ  ", "DELA CRUZ", "", ""},
        {"DELA CRUZ,MARIA , SANTOS, JR", "DELA CRUZ", "MARIA", "SANTOS, JR"},
        {",FIRST", "", "FIRST", ""},
        {"", "", "", ""},
    };
    for (const Case& c : cases) {
        // Starting from "x" shows that a missing part is actively cleared and does not keep the
        // caller's old value.
        QString last = "x", first = "x", middle = "x";
        core::SplitPatientName(c.full, last, first, middle);
        EXPECT_EQ(last, c.last) << c.full;
        EXPECT_EQ(first, c.first) << c.full;
        EXPECT_EQ(middle, c.middle) << c.full;
    }
}

TEST(Globals, SetProgressRange)
{
    QProgressBar bar;
    // A minimum other than 0 makes it visible that the call resets it.
    bar.setRange(5, 7);
    core::SetProgressRange(&bar, 1, 10);
    EXPECT_EQ(bar.minimum(), 0);
    EXPECT_EQ(bar.maximum(), 10);
    core::SetProgressRange(&bar, 3, 0);
    EXPECT_EQ(bar.maximum(), 10) << "last 0 leaves the bar as it was";
    // The maximum is the number of items from first to last, both included: 4 to 5 gives 2, as 1
    // to 10 gave 10 above.
    core::SetProgressRange(&bar, 4, 5);
    EXPECT_EQ(bar.maximum(), 2);
}

TEST(Globals, ReplaceApostrophesInTextBoxes)
{
    QWidget window;
    auto* txtName = new QLineEdit("O'Neil", &window);
    txtName->setObjectName("txtName");
    auto* other = new QLineEdit("O'Neil", &window);
    // The boxes are chosen by object name and the letter case counts: with a capital T the text
    // keeps its apostrophe.
    other->setObjectName("TxtOther");
    core::ReplaceApostrophes(&window);
    EXPECT_EQ(txtName->text(), "O`Neil");
    EXPECT_EQ(other->text(), "O'Neil");
}

// ---- The error box and the server date ----

TEST(Globals, ShowErrorBox)
{
    ui::ScriptedPrompts prompts;
    ui::ScopedPrompts scoped(prompts);
    core::ShowErrorBox(db::Error("Invalid object name 'tbX'."));
    ASSERT_EQ(prompts.Shown().size(), 1u);
    const ui::Prompt& box = prompts.Shown()[0];
    EXPECT_EQ(box.text, "Invalid object name 'tbX'.\n\nPlease notify your IT department.");
    EXPECT_EQ(box.title, "Notification");
    EXPECT_EQ(box.icon, ui::Icon::Information);
    EXPECT_EQ(box.buttons, ui::Buttons::Ok);
}

// Gives a test its own data folder, a settable server time, a session and recorded prompts. The
// constructor's body runs after all members exist, so the session is set up before the clock is
// replaced.
class ServerDay : public ::testing::Test {
protected:
    ServerDay()
    {
        login::SetDataFolder(dataDir.path());
        // The clock reads the member at each call, so a test moves the server's time simply by
        // assigning to it.
        previousClock = db::sqlitefn::SetServerClock([this] { return now; });
    }
    ~ServerDay() override
    {
        // The replacement clock holds a pointer to this fixture, so the previous one must be back
        // before the members are destroyed.
        db::sqlitefn::SetServerClock(previousClock);
        login::SetDataFolder(QString());
    }
    // Clears the settings first, so repeated calls leave at most one row; "off" is the absence of
    // the row. The reload makes the change count.
    void SetLogSwitch(bool on)
    {
        session.Conn().Execute("DELETE FROM STATION..tbNurseSetup");
        if (on)
            session.Conn().Execute(
                "INSERT INTO STATION..tbNurseSetup (Field, value, status) VALUES ('ERActivateWriteToLog', '1', '1')");
        core::AppParams.LoadParameters();
    }
    QString TempFolder() const { return QDir(dataDir.path()).filePath("temp"); }
    QString LogFile(const char* date) const { return QDir(TempFolder()).filePath(QStringLiteral("ERLogs %1.txt").arg(date)); }
    // A file that cannot be opened gives an empty list, the same as an empty file. Skipping empty
    // parts keeps the final line break from counting as a line.
    QStringList Lines(const char* date) const
    {
        QFile f(LogFile(date));
        if (!f.open(QIODevice::ReadOnly))
            return {};
        return QString::fromUtf8(f.readAll()).split('\n', Qt::SkipEmptyParts);
    }

    QTemporaryDir dataDir;
    // Month, day, minute and second have one digit, which tells the padded file date 03.07.2018
    // from the unpadded stamp 3/7/2018.
    QDateTime now{QDate(2018, 3, 7), QTime(14, 5, 9)};
    db::sqlitefn::Clock previousClock;
    testsupport::CoreSession session;
    ui::ScriptedPrompts prompts;
    ui::ScopedPrompts scoped{prompts};
};

TEST_F(ServerDay, RefreshServerDateReadsTheServersClock)
{
    core::RefreshServerDate();
    EXPECT_EQ(core::ServerNow, now);
    // The server date is read through the current user, so without one the read fails.
    // EXPECT_THROW does not end the test when it fails, so the pointer is put back either way.
    core::CurrentUser = nullptr;
    EXPECT_THROW(core::RefreshServerDate(), db::Error) << "errors reach the caller";
    core::CurrentUser = &session.User();
}

TEST_F(ServerDay, WriteToLogOnlyWithItsSwitch)
{
    SetLogSwitch(false);
    core::WriteToLog("Clicked Search;");
    EXPECT_FALSE(QFileInfo::exists(TempFolder())) << "no folder and no file while ActivateWriteToLog is off";

    SetLogSwitch(true);
    core::WriteToLog("Clicked Search;");
    now = now.addSecs(60);
    core::WriteToLog("Clicked Save;");
    // The second entry is a minute later on the same day, so it is appended to the same file, each
    // line with its own server time.
    EXPECT_EQ(Lines("03.07.2018"), (QStringList{"Clicked Search;(3/7/2018 2:05:09 PM)", "Clicked Save;(3/7/2018 2:06:09 PM)"}));
    EXPECT_EQ(core::ServerNow, now) << "the server date is refreshed";
    const QFileDevice::Permissions others = QFileDevice::ReadGroup | QFileDevice::WriteGroup | QFileDevice::ExeGroup
                                            | QFileDevice::ReadOther | QFileDevice::WriteOther | QFileDevice::ExeOther;
    // Qt can also report separate bits for the current user, which say nothing about the owner,
    // group or others; the mask below keeps them out of the comparison.
    const QFileDevice::Permissions file = QFileInfo(LogFile("03.07.2018")).permissions();
    EXPECT_EQ(file & (QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ExeOwner | others),
              QFileDevice::ReadOwner | QFileDevice::WriteOwner)
        << "readable by the user only";
    EXPECT_EQ(QFileInfo(TempFolder()).permissions() & others, QFileDevice::Permissions());

    // Passing midnight starts a file under the new date. Hour 0 is written as 12 AM.
    now = QDateTime(QDate(2018, 3, 8), QTime(0, 0, 1));
    core::WriteToLog("Next day");
    EXPECT_EQ(Lines("03.08.2018"), QStringList{"Next day(3/8/2018 12:00:01 AM)"});
}

TEST_F(ServerDay, WriteStationLogWritesOneRow)
{
    core::WriteStationLog("0001234B", "REVOKED REGISTRATION", "NURSE1", "ER");
    db::Recordset rs = session.Conn().OpenRecordset("SELECT * FROM STATION..tbStationLogs");
    ASSERT_EQ(rs.RecordCount(), 1);
    EXPECT_EQ(rs.Text("Idnum"), "0001234B");
    EXPECT_EQ(rs.Text("Remarks"), "REVOKED REGISTRATION");
    EXPECT_EQ(rs.Text("UserID"), "NURSE1");
    EXPECT_EQ(rs.Text("StationID"), "ER");
    EXPECT_EQ(rs.Text("Hostname"), db::sqlitefn::HostName());
    // The stored time matches the fixture's clock, not the time of the machine running the test.
    EXPECT_EQ(db::ParseDateText(rs.Text("Transdate")), now);
    // Values travel as parameters.
    core::WriteStationLog("x');DROP TABLE t--", "it's'); DROP TABLE tbStationLogs; --", "N", "ER");
    // Being able to count two rows shows that the table survived the quoted text and that the text
    // went in as an ordinary row.
    EXPECT_EQ(session.Conn().OpenRecordset("SELECT * FROM STATION..tbStationLogs").RecordCount(), 2);
}

TEST_F(ServerDay, FailedStationLogShowsNothingAndGoesToTheLocalLog)
{
    // With the table gone the insert in WriteStationLog has to fail, which is the case under test.
    session.Conn().ExecuteNative(
        QStringLiteral("DROP TABLE %1.tbStationLogs").arg(session.Conn().SchemaName(QStringLiteral("STATION"))));
    SetLogSwitch(false);
    // With the switch off the failure leaves no trace, neither an exception nor a file.
    EXPECT_NO_THROW(core::WriteStationLog("0001234B", "LOG-IN", "NURSE1", "ER"));
    EXPECT_FALSE(QFileInfo::exists(TempFolder()));

    SetLogSwitch(true);
    EXPECT_NO_THROW(core::WriteStationLog("0001234B", "LOG-IN", "NURSE1", "ER"));
    const QStringList lines = Lines("03.07.2018");
    ASSERT_EQ(lines.size(), 1);
    EXPECT_TRUE(lines[0].startsWith("Station log row not written")) << lines[0].toStdString();
    EXPECT_TRUE(lines[0].contains("visit 0001234B, user NURSE1, station ER, remarks LOG-IN")) << lines[0].toStdString();

    // Without a connection the last server date read names the file.
    core::CurrentUser = nullptr;
    EXPECT_NO_THROW(core::WriteStationLog("0001234B", "LOG-OUT", "NURSE1", "ER"));
    core::CurrentUser = &session.User();
    EXPECT_EQ(Lines("03.07.2018").size(), 2);
    EXPECT_TRUE(prompts.Shown().empty());
}

// ---- Windows ----

// A window that records when it is closed, and may refuse.
class Recorder : public QDialog {
public:
    // The log is held by reference, so the list must be declared before the windows that write to
    // it.
    Recorder(QString name, std::vector<QString>& log, bool refuse = false) : name_(std::move(name)), log_(log), refuse_(refuse)
    {
        setObjectName(name_);
    }

protected:
    void closeEvent(QCloseEvent* event) override
    {
        // The name is noted before the decision, so a window that refuses still appears in the
        // list of those asked to close.
        log_.push_back(name_);
        if (refuse_)
            event->ignore();
        else
            QDialog::closeEvent(event);
    }

private:
    QString name_;
    std::vector<QString>& log_;
    bool refuse_;
};

// The dialogs shown go first, the one shown last leading; then the one never shown, although it
// was created last; then the windows inside the main window's area, newest first.
TEST(Globals, UnloadAllFormsClosesNewestFirstAndKeepsTheMainWindow)
{
    std::vector<QString> closed;
    QMainWindow main;
    auto* area = new QMdiArea;
    main.setCentralWidget(area);
    // Tells UnloadAllForms which window to spare.
    core::MainForm = &main;
    main.show();
    auto* chart = new Recorder("frmFinal", closed);
    auto* charge = new Recorder("frmCharge", closed);
    area->addSubWindow(chart)->show();
    area->addSubWindow(charge)->show();

    Recorder first("frmFirst", closed);
    Recorder refusing("frmRefusing", closed, true);
    Recorder child("frmChild", closed);
    child.setParent(&main, Qt::Dialog);
    Recorder never("frmNeverShown", closed);
    first.show();
    refusing.show();
    child.show();

    core::UnloadAllForms();
    EXPECT_EQ(closed, (std::vector<QString>{"frmChild", "frmRefusing", "frmFirst", "frmNeverShown", "frmCharge", "frmFinal"}));
    EXPECT_TRUE(main.isVisible());
    EXPECT_FALSE(first.isVisible());
    EXPECT_TRUE(refusing.isVisible()) << "a window that refuses stays; the others still close";
    core::MainForm = nullptr;
    // A Qt parent deletes its children, and this dialog lives on the stack, so it is taken out of
    // the main window's ownership before either is destroyed.
    child.setParent(nullptr);
}

TEST(Globals, ShellSendKeysMovesInsideTheActiveWindowOnly)
{
    QWidget window;
    auto* layout = new QVBoxLayout(&window);
    auto* first = new QLineEdit;
    auto* second = new QLineEdit;
    layout->addWidget(first);
    layout->addWidget(second);
    std::vector<int> seen;
    QObject::connect(ui::KeyHook::OnWindow(&window), &ui::KeyHook::KeyDown, [&](int& code, int) { seen.push_back(code); });
    window.show();
    window.activateWindow();
    // The keys go to the active window, so activation and focus must be settled before the first
    // one is sent.
    QApplication::setActiveWindow(&window);
    first->setFocus();
    QApplication::processEvents();
    ASSERT_EQ(QApplication::focusWidget(), first);

    core::ShellSendKeys("{tab}", false);
    EXPECT_EQ(QApplication::focusWidget(), second) << "{TAB} in any letter case moves to the next field";
    core::ShellSendKeys("~", false);
    core::ShellSendKeys("{ENTER}", false);
    core::ShellSendKeys("{PgUp}", false);
    core::ShellSendKeys("{PgDn}", true);
    EXPECT_EQ(seen, (std::vector<int>{33, 34})) << "the blind Enter is dropped; with wait the keys are handled";
    // Running the event loop once more shows that no dropped or repeated key arrives late.
    QApplication::processEvents();
    EXPECT_EQ(seen, (std::vector<int>{33, 34}));
}

TEST(Globals, AppendClinicalTextAfterAndBeforeTheSelection)
{
    QTextEdit box;
    box.setPlainText("Vital signs");
    QTextCursor cursor = box.textCursor();
    cursor.setPosition(0);
    cursor.setPosition(5, QTextCursor::KeepAnchor); // "Vital"
    box.setTextCursor(cursor);
    // With the last argument false the text goes in after the selection, which itself stays:
    // "Vital" is followed by ": BP 120/80" and then " signs".
    core::AppendClinicalText(&box, ": BP 120/80", 12, "Arial", ui::vbRed, true, false);
    EXPECT_EQ(box.toPlainText(), "Vital: BP 120/80 signs");
    // The new text carries the font that was set.
    QTextCursor probe(box.document());
    // A cursor reports the format of the character before it; position 8 follows the B of "BP",
    // which lies in the inserted text.
    probe.setPosition(8);
    const QTextCharFormat format = probe.charFormat();
    EXPECT_TRUE(format.fontItalic());
    EXPECT_EQ(format.foreground().color(), QColor(255, 0, 0));
    EXPECT_EQ(format.fontFamilies().toStringList(), QStringList{"Arial"});
    EXPECT_DOUBLE_EQ(format.fontPointSize(), 12);
    EXPECT_FALSE(box.textCursor().hasSelection());

    // The call above dropped the selection, so "Vital" is selected again. With the last argument
    // true the new text lands in front of it.
    cursor = box.textCursor();
    cursor.setPosition(0);
    cursor.setPosition(5, QTextCursor::KeepAnchor);
    box.setTextCursor(cursor);
    core::AppendClinicalText(&box, "Patient ", 10, "Courier", ui::vbBlack, false, true);
    EXPECT_EQ(box.toPlainText(), "Patient Vital: BP 120/80 signs");

    // No selection: the text goes in at the caret.
    cursor.movePosition(QTextCursor::End);
    box.setTextCursor(cursor);
    core::AppendClinicalText(&box, "\nDone", 10, "Courier", ui::vbBlack, false, false);
    EXPECT_EQ(box.toPlainText(), "Patient Vital: BP 120/80 signs\nDone");
}

} // namespace
