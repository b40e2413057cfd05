// The station report list of the request status tab: what a double-click on each report code runs at each site,
// the census and discharged-list procedures and their per-connection rows, and the report definitions on the demo
// database.

#include "ChartFixture.h"

#include "chart/ChartData.h"
#include "chart/StationReportList.h"
#include "core/frmReportViewer.h"
#include "core/modGlobals.h"
#include "core/modReportPickerValues.h"
#include "core/modReports.h"
#include "platform/login/ProgramFiles.h"
#include "platform/reports/ReportPages.h"
#include "platform/ui/FlexGrid.h"
#include "support/TestHelpers.h"

#include <QApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QKeyEvent>
#include <QLineEdit>
#include <QTemporaryDir>

#include <map>
#include <optional>

namespace {

using chart::frmFinal;

// A visit of the demo's station report rows: seen 12 days ago, with requests and posted medicines and supplies.
const QString kHospNum = QStringLiteral("00098001");
const QString kIdNum = QStringLiteral("000098001B");
const QString kIncomeCaption = QStringLiteral("Enter Report Date for Income Report");

// Counts back from the current date at each call and gives the text form the report code uses, so
// the result can serve as a picker answer and be compared with prepared parameters as plain text.
// Day(0) would be today, Day(1) is yesterday.
QString Day(int daysAgo) { return core::ReportDateText(QDate::currentDate().addDays(-daysAgo)); }

// A definition with `parameters` text fields for a file the program does not ship (yet), written into a private
// folder the program searches first; a shipped definition is used as it is.
class ReportFile {
public:
    // `parameters` matters only when the definition has to be written here. If the reports folder
    // already holds `name`, the shipped file's own parameters apply, and a caller must not assume
    // the two counts agree.
    explicit ReportFile(const QString& name, int parameters)
    {
        // Static, so every object in the process writes into one folder that lasts until the
        // program ends. Leaving a block therefore doesn't remove a written file; the destructor
        // has to do it.
        static QTemporaryDir overlay;
        // Set before the existence test, so the overlay is in force even when nothing gets
        // written. The destructor doesn't undo this; the fixture's TearDown sets the folder back
        // to empty.
        login::SetReportsOverlayFolder(overlay.path());
        if (QFile::exists(QDir(login::ReportsFolder()).filePath(name)))
            return;
        // The fields are named from 1: a count of 2 gives P1 and P2, both of type text. Being
        // text, they hold a Boolean as a word, which PreparedParameters allows for.
        QJsonArray fields;
        for (int i = 0; i < parameters; ++i)
            fields.append(QJsonObject{{"name", QStringLiteral("P%1").arg(i + 1)}, {"type", "text"}});
        QFile file(QDir(overlay.path()).filePath(name));
        if (file.open(QIODevice::WriteOnly)) {
            file.write(QJsonDocument(QJsonObject{{"title", name}, {"texts", QJsonArray{"", ""}}, {"parameters", fields}})
                           .toJson());
            // Remembered only once the file could be opened for writing, so the name is set
            // exactly when there is a file of this object's own to remove.
            created_ = file.fileName();
        }
    }
    ~ReportFile()
    {
        // Empty when a shipped definition was found or the write didn't open, and then nothing may
        // be deleted.
        if (!created_.isEmpty())
            QFile::remove(created_);
    }
    // A copy would hold the same file name, and the first of the two to be destroyed would delete
    // the definition the other still stands for.
    ReportFile(const ReportFile&) = delete;
    ReportFile& operator=(const ReportFile&) = delete;

private:
    // Full path of the definition this object wrote; empty while it owns no file.
    QString created_;
};

// Runs the station report list against a scripted date picker. A test sets pickFrom and pickTo,
// fires a row with DoubleClick, then reads the outcome from captions, core::CurrentReport, the
// open viewers and the rows the procedures left for the connection. Those outcomes pile up within
// a test, so a loop over cases clears them between rounds.
class StationReports : public testsupport::ChartTest {
protected:
    StationReports() : ChartTest(true) {}

    void SetUp() override
    {
        ChartTest::SetUp();
        // The FROM-TO picker stands in for the real one: it records its caption and leaves the scripted dates.
        core::RegisterWindow(core::windows::frmReport, {[this](const core::WindowValues& values) {
                                                            captions << (values.contains(core::keys::Caption)
                                                                             ? values.value(core::keys::Caption).toString()
                                                                             : QStringLiteral("<none>"));
                                                            // The answer travels through these two globals; the
                                                            // returned values are empty. An empty text in either
                                                            // one plays a picker closed without that date.
                                                            core::ReportDateFrom = pickFrom;
                                                            core::ReportDateTo = pickTo;
                                                            return core::WindowValues{};
                                                        },
                                                        {}});
    }
    void TearDown() override
    {
        // The teardown runs against the order of SetUp: viewers go while the report values still
        // exist, and the base class comes last. The picker must be unregistered here because its
        // handler captured `this`, which is about to be destroyed.
        CloseViewers();
        core::UnregisterWindow(core::windows::frmReport);
        login::SetReportsOverlayFolder(QString());
        core::ResetReportValues();
        core::ResetReportPickerValues();
        ChartTest::TearDown();
    }

    frmFinal& OpenVisit()
    {
        frmFinal& w = Open(kHospNum, kIdNum, frmFinal::TabRequestStatus, false);
        Settle();
        return w;
    }

    // Double-clicks the list's row whose code (column 1) is `code`, or, with `text`, the first row with its code
    // replaced by that text.
    void DoubleClick(frmFinal& w, const QString& code, const std::optional<QString>& text = std::nullopt)
    {
        // Searching starts at row 1, below the heading, and stops at the first match. With `text`
        // given, the changed code stays in the grid afterwards, so a caller that wants to find the
        // row again must put the code back.
        ui::FlexGrid& grid = *w.mshflexReports;
        int row = -1;
        for (int r = 1; r < grid.Rows() && row < 0; ++r)
            if (grid.TextMatrix(r, 1) == code)
                row = r;
        // A failed ASSERT returns from this helper only, not from the calling test, which goes on
        // and then fails on its own checks.
        ASSERT_GT(row, 0) << "the demo lists code " << code.toStdString();
        if (text)
            grid.setTextMatrix(row, 1, *text);
        // The signal carries no row, so the wanted one has to be current before it is emitted.
        grid.setRow(row);
        emit grid.DblClick();
    }

    static std::vector<core::frmReportViewer*> Viewers()
    {
        // Looks through all widgets of the application, not just top-level ones, so a viewer is
        // found whatever its parent is and whether or not it is visible.
        std::vector<core::frmReportViewer*> found;
        for (QWidget* w : QApplication::allWidgets())
            if (auto* v = qobject_cast<core::frmReportViewer*>(w))
                found.push_back(v);
        return found;
    }
    static void CloseViewers()
    {
        testsupport::DeleteEach(Viewers());
    }
    // The prepared report's parameter values as texts: dates in the report date form, Booleans "true"/"false".
    static QStringList PreparedParameters()
    {
        // Keeps one entry for each parameter in the definition's order, so positions can be
        // compared. With no current report the list is empty.
        QStringList values;
        if (const auto& report = core::CurrentReport)
            for (int i = 0; i < report->ParameterCount(); ++i) {
                // An unset parameter becomes an invalid QVariant and ends as an empty text. This
                // list can't tell it from a parameter set to "", so a test that cares asks
                // ParameterValue itself.
                const QVariant v = report->ParameterValue(i).value_or(QVariant());
                if (v.typeId() == QMetaType::QDateTime || v.typeId() == QMetaType::QDate)
                    values << core::ReportDateText(v.toDate());
                else if (v.typeId() == QMetaType::Bool)
                    values << (v.toBool() ? QStringLiteral("true") : QStringLiteral("false"));
                else if (v.toString() == QLatin1String("True") || v.toString() == QLatin1String("False"))
                    values << v.toString().toLower(); // a Boolean in a text field of a stand-in definition
                else
                    values << v.toString();
            }
        return values;
    }
    // One text per line: a search finds words inside a single rendered text, but not a phrase that
    // the report splits over two fields.
    static QString RenderedText(const reports::Report& report) { return report.Render().AllTexts().join(u'\n'); }

    // The census or discharged-list rows of one connection.
    std::map<QString, int> CensusRows(db::Connection& c)
    {
        // @@SPID is resolved on the connection passed in, so the same call on two connections
        // reads two separate sets of rows. The map keeps one entry per visit; a second row for the
        // same IdNum would overwrite the first.
        std::map<QString, int> rows;
        db::Recordset rs = c.OpenRecordset(QStringLiteral(
            "SELECT IdNum, CensusGroup FROM PATIENT_DATA..tbCensusByStation WHERE SessionID = @@SPID"));
        for (; !rs.IsEOF(); rs.MoveNext())
            rows[rs.Text(0)] = rs.Value(1).toInt();
        return rows;
    }
    std::map<QString, QString> DischargeRows(db::Connection& c)
    {
        std::map<QString, QString> rows;
        db::Recordset rs = c.OpenRecordset(QStringLiteral(
            "SELECT IdNum, Disposition FROM STATION..tbNurseDischargeList WHERE SessionID = @@SPID"));
        for (; !rs.IsEOF(); rs.MoveNext())
            rows[rs.Text(0)] = rs.Text(1);
        return rows;
    }
    // A row of this connection left from an earlier preparation in each table: a call that prepares replaces it.
    void StaleRows()
    {
        // These deletes have no session condition and empty both tables for every connection. The
        // rows then inserted carry this connection's @@SPID, which is what lets a later
        // preparation replace them.
        Exec(QStringLiteral("DELETE FROM PATIENT_DATA..tbCensusByStation"));
        Exec(QStringLiteral("DELETE FROM STATION..tbNurseDischargeList"));
        Exec(QStringLiteral("INSERT INTO PATIENT_DATA..tbCensusByStation (SessionID, ReportDate, CensusGroup, IdNum) "
                            "VALUES (@@SPID, GETDATE(), 9, 'STALE')"));
        Exec(QStringLiteral("INSERT INTO STATION..tbNurseDischargeList (SessionID, ReportDate, IdNum) "
                            "VALUES (@@SPID, GETDATE(), 'STALE')"));
    }

    // One entry for each opening of the picker, in order; tests clear it between cases.
    QStringList captions;
    // The default period runs from 30 days ago to yesterday, which takes in the demo visit of 12
    // days ago.
    QString pickFrom = Day(30);
    QString pickTo = Day(1);
};

// ---- The double-click

TEST_F(StationReports, EachCodeRunsItsReportWithTheSitesPickerProcedureParametersTitleAndGroupTree)
{
    // Which of the two procedures a case is expected to run; None means that both STALE rows must
    // survive the double-click.
    enum Prepared { None, Census, Discharge };
    struct Case {
        const char* code;
        const char* site;
        const char* caption; // nullptr: no picker
        Prepared prepared;
        const char* file;
        QStringList parameters;
        const char* title;
        bool groupTree;
    };
    frmFinal& w = OpenVisit();
    // Blanks the parameter lists keep or lose: the station code and the header boxes go untrimmed, the station
    // name and the hospital's name and address trimmed (but for code 3 at most sites).
    w.txtId->setText(kIdNum + QStringLiteral(" "));
    const QString patient = w.txtPatient->text();
    // The padded values make trimming visible: "ER  " must reach the report with both blanks,
    // while "Emergency Room" in the diet list's title shows that the name was trimmed there.
    core::StationCode = QStringLiteral("ER  ");
    core::StationName = QStringLiteral(" Emergency Room ");
    core::HospitalName = QStringLiteral(" DEMO HOSPITAL ");
    core::HospitalAddress = QStringLiteral(" 1 MAIN ST. ");
    core::HospShowAmount = true;
    // Both income reports need their right to get through: code 8 is refused without 18 and code 9
    // without 21, as the refusal test below shows.
    Rights(QStringLiteral("|18|21"));
    const QString id = kIdNum + QStringLiteral(" ");
    const QString today = core::ReportDateText(QDate::currentDate());
    const QString from = pickFrom, to = pickTo;
    const QStringList diet{"ER  ", "DEMO HOSPITAL", "1 MAIN ST.", "Emergency Room - Diet List"};
    const QStringList discharged{"Emergency Room", "DEMO HOSPITAL", "1 MAIN ST."};
    const QStringList requests{from, to, "ER  ", " Emergency Room "};
    // The same station code appears twice in different forms: untrimmed as the third parameter,
    // trimmed inside "STATION ( ER )".
    const QStringList processed{from, to, "ER  ", "STATION ( ER )", "AS OF " + from + " - " + to};
    const QStringList income{from, to, "ER  ", "true"};
    const char* notice = "PatientDischargeNoticeStatus.RPT";
    const char* detailed = "Nurse_Station_Income_Detailed.rpt";
    const char* summary = "Nurse_Station_Income_Summary.rpt";
    std::vector<Case> cases;
    // Ten codes at three sites make 30 cases. BALQ differs at codes 3 and 6, ZELK at code 7, and
    // NIXOL follows the common branch throughout.
    for (const char* site : {"BALQ", "ZELK", "NIXOL"}) {
        // Wrapped in QLatin1String to compare the characters; a bare == on two const char* would
        // compare addresses.
        const bool balq = QLatin1String(site) == QLatin1String("BALQ");
        const bool zelk = QLatin1String(site) == QLatin1String("ZELK");
        cases.push_back({"0", site, nullptr, None, "Diet_List.Rpt", diet, "Diet List", false});
        cases.push_back({"1", site, nullptr, Census, "CensusByStation_HYT.rpt", {today}, "Census Report by Station", false});
        cases.push_back({"2", site, nullptr, Discharge, "NurseDischargeReport.rpt", discharged, "Discharged List", false});
        if (balq)
            cases.push_back({"3", site, nullptr, None, "List_of_RequestOrders.Rpt", {id, patient},
                             "List of Request and Orders", true});
        else
            cases.push_back({"3", site, "<none>", None, "List_Of_Proccess_Request_AllPatient.rpt", requests,
                             "List of Request and Orders", true});
        cases.push_back({"4", site, nullptr, None, "Posted Medicines.rpt", {id, "true"}, "Posted Medicines", false});
        cases.push_back({"5", site, nullptr, None, "Posted Supplies.rpt", {id, "true"}, "Posted Supplies", false});
        if (balq)
            cases.push_back({"6", site, "<none>", None, "List_Of_Proccess_Request.rpt", processed,
                             "List of Processed Requests", false});
        else
            cases.push_back({"6", site, nullptr, None, "List_Of_Proccess_Request_New.rpt", {id, "ER  "},
                             "List of Processed Requests", false});
        cases.push_back({"7", site, nullptr, None, notice, zelk ? QStringList{"ER  ", id} : QStringList{"ER  "},
                         "Patient Discharge Notice Status", false});
        cases.push_back({"8", site, "Enter Report Date for Income Report", None, detailed, income,
                         "Income Report (Detailed)", false});
        cases.push_back({"9", site, "Enter Report Date for Income Report", None, summary, income,
                         "Income Report (Summary)", false});
    }
    // Declared outside the loop because the files must stay in place for all 30 cases; they are
    // removed when the test ends. The counts are the largest number of parameters any site passes.
    ReportFile noticeFile(notice, 2), detailedFile(detailed, 4), summaryFile(summary, 4);
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.code) + " at " + c.site);
        core::SiteCode = QString::fromLatin1(c.site);
        // Codes 1 and 2 report the server's today even when the date was last read days ago.
        core::ServerNow = QDateTime::currentDateTime().addDays(-3);
        captions.clear();
        // Fresh STALE rows and no current report before each click, so what is checked afterwards
        // can only come from this case.
        StaleRows();
        core::CurrentReport.reset();

        DoubleClick(w, QString::fromLatin1(c.code));

        EXPECT_EQ(captions, c.caption ? QStringList{QString::fromLatin1(c.caption)} : QStringList{});
        // A preparation deletes this connection's old rows first, so STALE is gone after the
        // expected procedure. A count of 1 in the other table shows that its procedure was not run
        // by mistake.
        EXPECT_EQ(CensusRows(session_.Conn()).count(QStringLiteral("STALE")), c.prepared == Census ? 0u : 1u);
        EXPECT_EQ(DischargeRows(session_.Conn()).count(QStringLiteral("STALE")), c.prepared == Discharge ? 0u : 1u);
        ASSERT_TRUE(core::CurrentReport);
        // Compared in lower case because the extensions are spelled both .rpt and .Rpt, and the
        // case of a file name is not what this test is about.
        EXPECT_EQ(QFileInfo(core::CurrentReport->File()).fileName().toLower(), QString::fromUtf8(c.file).toLower());
        // A file that serves another list too may take more parameters: those stay unset.
        const QStringList prepared = PreparedParameters();
        // Compares just the leading values. If the definition had fewer parameters than expected,
        // mid would return a shorter list and the comparison would fail.
        EXPECT_EQ(prepared.mid(0, c.parameters.size()), c.parameters);
        for (int i = int(c.parameters.size()); i < core::CurrentReport->ParameterCount(); ++i)
            EXPECT_FALSE(core::CurrentReport->ParameterValue(i)) << "parameter " << i;
        const std::vector<core::frmReportViewer*> viewers = Viewers();
        ASSERT_EQ(viewers.size(), 1u);
        EXPECT_EQ(viewers[0]->windowTitle(), QString::fromLatin1(c.title));
        EXPECT_EQ(viewers[0]->ShowGroupTree, c.groupTree);
        EXPECT_EQ(viewers[0]->Zoom, 125);
        EXPECT_FALSE(viewers[0]->isModal());
        // Without this the next case would count two viewers.
        CloseViewers();
    }
    EXPECT_TRUE(testsupport::Messages(prompts_).empty()) << prompts_.LastText().toStdString();
}

TEST_F(StationReports, OnlyATrimmedSingleDigitCodeRuns)
{
    frmFinal& w = OpenVisit();
    // Blanks around the digit are dropped, so " 4 " runs. "04" and "10" are numbers too but have
    // two characters, and "4A" shows that a leading digit isn't enough.
    struct Case {
        const char* text;
        bool runs;
    } cases[] = {{" 4 ", true}, {"4", true}, {"04", false}, {"10", false}, {"", false}, {"A", false}, {"4A", false}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.text);
        core::CurrentReport.reset();
        DoubleClick(w, QStringLiteral("4"), QString::fromLatin1(c.text));
        EXPECT_EQ(bool(core::CurrentReport), c.runs);
        EXPECT_EQ(Viewers().size(), c.runs ? 1u : 0u);
        CloseViewers();
        // DoubleClick left this row current with the replaced text. The code has to return to "4",
        // or the next round's search would not find the row.
        w.mshflexReports->setTextMatrix(w.mshflexReports->Row(), 1, QStringLiteral("4"));
    }
    EXPECT_TRUE(prompts_.Shown().empty());
}

TEST_F(StationReports, EnterOnARowRunsItsReportAsTheDoubleClickDoes)
{
    frmFinal& w = OpenVisit();
    ui::FlexGrid& grid = *w.mshflexReports;
    for (int r = 1; r < grid.Rows(); ++r)
        if (grid.TextMatrix(r, 1) == QLatin1String("5"))
            grid.setRow(r);
    // The event goes straight to the grid and is handled before sendEvent returns, so the test
    // needs neither keyboard focus nor a wait.
    QKeyEvent enter(QEvent::KeyPress, Qt::Key_Return, Qt::NoModifier, QStringLiteral("\r"));
    QApplication::sendEvent(&grid, &enter);
    ASSERT_TRUE(core::CurrentReport);
    EXPECT_EQ(QFileInfo(core::CurrentReport->File()).fileName(), QStringLiteral("Posted Supplies.rpt"));
    EXPECT_EQ(Viewers().size(), 1u);
}

TEST_F(StationReports, AnIncomeReportWithoutItsRightShowsTheRefusalAndAsksNothing)
{
    frmFinal& w = OpenVisit();
    // Each case holds the other report's right, which shows that one right does not open both
    // reports.
    struct Case {
        const char* code;
        const char* rights;
        const char* refusal;
    } cases[] = {
        {"8", "|21", "Sorry, you don't have access right to view Detailed Income Report."},
        {"9", "|18", "Sorry, you don't have access right to view Summary Income Report."},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.code);
        Rights(QString::fromLatin1(c.rights));
        // Drops the refusal of the previous case, so exactly one message is counted each time.
        prompts_.Clear();
        DoubleClick(w, QString::fromLatin1(c.code));
        const std::vector<ui::Prompt> messages = testsupport::Messages(prompts_);
        ASSERT_EQ(messages.size(), 1u);
        EXPECT_EQ(messages[0].text, QString::fromLatin1(c.refusal));
        EXPECT_EQ(messages[0].title, QStringLiteral("Notification"));
        EXPECT_EQ(messages[0].icon, ui::Icon::Information);
        // No caption recorded means the right is checked before the dates are asked for.
        EXPECT_TRUE(captions.isEmpty());
        EXPECT_FALSE(core::CurrentReport);
        EXPECT_TRUE(Viewers().empty());
    }
}

TEST_F(StationReports, APickerClosedWithoutDatesPrintsNothingAndSaysNothing)
{
    frmFinal& w = OpenVisit();
    Rights(QStringLiteral("|18|21"));
    // At BALQ code 3 opens no picker, so a site is needed where all three codes ask for dates.
    core::SiteCode = QStringLiteral("NIXOL");
    for (const char* code : {"3", "8", "9"}) {
        SCOPED_TRACE(code);
        // One date is missing at a time: first the start, then the end. Either gap alone must stop
        // the report.
        for (const auto& [from, to] : {std::pair{QString(), Day(1)}, std::pair{Day(1), QString()}}) {
            pickFrom = from;
            pickTo = to;
            captions.clear();
            DoubleClick(w, QString::fromLatin1(code));
            EXPECT_EQ(captions.size(), 1);
            EXPECT_FALSE(core::CurrentReport);
            EXPECT_TRUE(Viewers().empty());
        }
    }
    EXPECT_TRUE(prompts_.Shown().empty());
}

TEST_F(StationReports, AFailingProcedureShowsTheErrorBoxAndOpensNoReport)
{
    frmFinal& w = OpenVisit();
    // The trigger makes the procedure's insert into the census table fail with a text the test can
    // recognise. It is sent as native SQL, under the schema name this connection uses for
    // PATIENT_DATA.
    session_.Conn().ExecuteNative(QStringLiteral("CREATE TRIGGER \"%1\".refuse_census BEFORE INSERT ON tbCensusByStation "
                                                 "BEGIN SELECT RAISE(ABORT, 'refused by the test'); END")
                                      .arg(session_.Conn().SchemaName(QStringLiteral("PATIENT_DATA"))));
    DoubleClick(w, QStringLiteral("1"));
    EXPECT_FALSE(core::CurrentReport);
    EXPECT_TRUE(Viewers().empty());
    const std::vector<ui::Prompt> messages = testsupport::Messages(prompts_);
    ASSERT_EQ(messages.size(), 1u);
    EXPECT_TRUE(messages[0].text.contains(QStringLiteral("refused by the test"))) << messages[0].text.toStdString();
    // The error ends the report only; the chart stays open.
    EXPECT_FALSE(w.Unloaded());
}

// ---- The procedures

TEST_F(StationReports, TheCensusGroupsTheDaysPatientsAndTheDischargeListTakesTheDaysDischarges)
{
    // A visit over three days: in the station all of the middle day.
    Exec(QStringLiteral("INSERT INTO PATIENT_DATA..tbMaster (HospNum, LastName, FirstName) VALUES ('00095099', 'TAN', 'ROSARIO')"));
    Exec(QStringLiteral("INSERT INTO PATIENT_DATA..tbOutPatient (IdNum, HospNum, AdmDate, DcrDate, OPDStatus) VALUES "
                        "('000095099B', '00095099', DATEADD(day, -9, GETDATE()), DATEADD(day, -7, GETDATE()), 'R')"));
    Exec(QStringLiteral("INSERT INTO PATIENT_DATA..tbERMaster (IdNum, HospNum, ERNum) VALUES ('000095099B', '00095099', '00095099')"));
    db::Connection& c = session_.Conn();
    // Midnight at the start of the day, so the added 15 hours below stay within the same date.
    const auto dayAgo = [](int days) { return QDateTime(QDate::currentDate().addDays(-days), QTime(0, 0)); };
    // The expected groups follow a visit's days: 1 when it came that day and stayed, 2 when it was
    // there throughout, 3 when it left that day. The visit inserted above came 9 days ago and left
    // 7 days ago, so day 8 gives group 2 and day 7 gives group 3 plus a discharge. A day later it
    // is in neither list.
    struct Case {
        int daysAgo;
        std::map<QString, int> census;        // of the visits below
        std::map<QString, QString> discharges; // of the visits below
    } cases[] = {
        {12, {{"000098001B", 3}}, {{"000098001B", "SENT HOME"}}},
        {11, {}, {}},
        {6, {{"000098002B", 1}}, {}},
        {5, {{"000098002B", 3}}, {{"000098002B", "ADMITTED"}}},
        {8, {{"000095099B", 2}}, {}},
        {7, {{"000095099B", 3}}, {{"000095099B", "REFERRED / TRANSFERRED"}}},
        {3, {{"000098003B", 3}}, {{"000098003B", "DAMA / HAMA"}}},
    };
    // Keeps just the visits this test knows, by number prefix, so other demo patients don't
    // disturb the comparison. It works on a copy, and erase returns the next iterator, so the loop
    // header must not advance it again.
    const auto mine = [](auto rows) {
        for (auto it = rows.begin(); it != rows.end();)
            it = it->first.startsWith(QStringLiteral("0000950")) || it->first.startsWith(QStringLiteral("0000980"))
                     ? std::next(it)
                     : rows.erase(it);
        return rows;
    };
    for (const Case& k : cases) {
        SCOPED_TRACE(k.daysAgo);
        // A time of day in the date does not move the day.
        chart::data::PrepareCensusByStation(c, dayAgo(k.daysAgo).addSecs(15 * 3600), QStringLiteral(" ER "));
        // The two procedures take their arguments in opposite order: the census wants the date
        // first, the discharge list the station.
        chart::data::PrepareDischargeList(c, QStringLiteral(" ER "), dayAgo(k.daysAgo));
        EXPECT_EQ(mine(CensusRows(c)), k.census);
        EXPECT_EQ(mine(DischargeRows(c)), k.discharges);
    }
    // The rows read here are those of the last case, day 3, which has a discharge. The station was
    // passed as " ER " and must have been stored without its blanks.
    EXPECT_EQ(c.OpenRecordset(QStringLiteral("SELECT DISTINCT StationID FROM STATION..tbNurseDischargeList")).Text(0),
              QStringLiteral("ER"));
}

TEST_F(StationReports, TwoSessionsPreparingAtOnceEachPrintOnlyTheirOwnRows)
{
    frmFinal& w = OpenVisit();
    // A second connection has its own @@SPID, and so its own rows in the shared tables. It must
    // stay open until the last check reads them.
    const std::unique_ptr<db::Connection> other = session_.Suite().OpenAnother();
    // The other station prepares today's census and discharges; then a patient comes and goes, and this station
    // prepares and prints the same reports: each prints the rows it prepared.
    chart::data::PrepareCensusByStation(*other, QDateTime::currentDateTime(), QStringLiteral("ER"));
    chart::data::PrepareDischargeList(*other, QStringLiteral("ER"), QDateTime::currentDateTime());
    Exec(QStringLiteral("INSERT INTO PATIENT_DATA..tbMaster (HospNum, LastName, FirstName) VALUES ('00095098', 'TAN', 'ROSARIO')"));
    // Admitted and discharged today, so the visit belongs in both of today's reports. It is
    // inserted after the other connection prepared its rows, which therefore cannot contain it.
    Exec(QStringLiteral("INSERT INTO PATIENT_DATA..tbOutPatient (IdNum, HospNum, AdmDate, DcrDate, OPDStatus) VALUES "
                        "('000095098B', '00095098', GETDATE(), GETDATE(), 'E')"));
    Exec(QStringLiteral("INSERT INTO PATIENT_DATA..tbERMaster (IdNum, HospNum, ERNum) VALUES ('000095098B', '00095098', '00095098')"));

    for (const char* code : {"1", "2"}) {
        SCOPED_TRACE(code);
        core::CurrentReport.reset();
        DoubleClick(w, QString::fromLatin1(code));
        ASSERT_TRUE(core::CurrentReport);
        const QString mine = RenderedText(*core::CurrentReport);
        EXPECT_EQ(mine.count(QStringLiteral("TAN, ROSARIO")), 1) << mine.toStdString();

        // The same report on the other station's connection prints its own rows, without the new patient.
        std::unique_ptr<reports::Report> theirs = reports::Report::Open(core::CurrentReport->File());
        // The connection decides whose rows the report selects, so it is set before the report is
        // rendered.
        theirs->SetConnection(other.get());
        // The census takes a single date; the discharge list takes the station name and the
        // hospital's name and address, for which short fillers do.
        theirs->SetParameterValues(code == QLatin1String("1")
                                       ? QList<QVariant>{core::ReportDateText(QDate::currentDate())}
                                       : QList<QVariant>{"Emergency Room", "H", "A"});
        const QString text = RenderedText(*theirs);
        EXPECT_FALSE(text.contains(QStringLiteral("TAN, ROSARIO"))) << text.toStdString();
        CloseViewers();
    }
    // This station's calls replaced only its own rows.
    EXPECT_EQ(CensusRows(*other).count(QStringLiteral("000095098B")), 0u);
    // Guards the check before it: the new patient would also be missing if this station's calls
    // had wiped the other's rows.
    EXPECT_FALSE(CensusRows(*other).empty());
    EXPECT_EQ(CensusRows(session_.Conn()).count(QStringLiteral("000095098B")), 1u);
    EXPECT_EQ(DischargeRows(session_.Conn()).count(QStringLiteral("000095098B")), 1u);
}

// ---- The definitions on the demo database

TEST_F(StationReports, EveryDefinitionShowsItsParametersAndTheDemoRows)
{
    db::Connection& c = session_.Conn();
    const QString from = Day(30), to = Day(1);
    // `shown` proves that parameters and demo rows reach the page; `notShown` proves that the
    // filters work. SISON's visit was 12 days ago, so a census of day 6 or a period starting on
    // day 11 must leave it out.
    struct Case {
        const char* file;
        QList<QVariant> parameters;
        QStringList shown;
        QStringList notShown;
        int prepareDaysAgo = -1; // the census and the discharges of that day first
    } cases[] = {
        {"Diet_List.Rpt", {"ER ", "DEMO HOSPITAL", "1 MAIN ST.", "Emergency Room - Diet List"},
         {"DEMO HOSPITAL", "1 MAIN ST.", "Emergency Room - Diet List", "Station: ER", "SOFT DIET", "DIABETIC DIET",
          "REYES, JOSE LIM", "Total patients"},
         {"SISON"}},
        {"CensusByStation_HYT.rpt", {Day(6)},
         {"Census of " + Day(6), "Station: ER", "NEW PATIENTS", "TUAZON, LIGAYA PERALTA", "ABDOMINAL PAIN",
          "Patients in the station that day"},
         {"SISON"}, 6},
        {"NurseDischargeReport.rpt", {"Emergency Room", "DEMO HOSPITAL", "1 MAIN ST."},
         {"DEMO HOSPITAL", "Emergency Room (ER)", "Discharges of " + Day(5), "ADMITTED", "TUAZON, LIGAYA PERALTA",
          "Patients discharged"},
         {"SISON"}, 5},
        {"List_Of_Proccess_Request_AllPatient.rpt", {from, to, "ER  ", " Emergency Room "},
         {"From " + from + " to " + to, "Station: ER", "Emergency Room", "000098001B - SISON, ROGELIO DIAZ",
          "CHEST PA", "REVOKED", "Total requests"},
         {"000090001B"}},
        // A period that starts the day after a visit leaves its requests out.
        {"List_Of_Proccess_Request_AllPatient.rpt", {Day(11), to, "ER", "Emergency Room"},
         {"000098002B - TUAZON, LIGAYA PERALTA"}, {"SISON"}},
        {"List_Of_Proccess_Request.rpt", {from, to, "ER  ", "STATION ( ER )", "AS OF " + from + " - " + to},
         {"STATION ( ER )", "AS OF " + from + " - " + to, "FASTING BLOOD SUGAR", "000098003B - SARMIENTO, ERNESTO VALDEZ",
          "Total processed requests"},
         {"WHOLE ABDOMEN", "000090001B"}},
        {"List_Of_Proccess_Request_New.rpt", {"000098001B ", "ER  "},
         {"Visit No.: 000098001B", "Station: ER", "SISON, ROGELIO DIAZ", "COMPLETE BLOOD COUNT", "CHEST PA"},
         {"URINALYSIS"}},
        {"Posted Medicines.rpt", {"000098001B ", true},
         {"Visit No.: 000098001B", "SISON, ROGELIO DIAZ", "Charge slip H9500101", "BIOGESIC 500 MG TABLET", "RETURN",
          "H9500901", "38.50", "Total amount", "163.50"},
         {"SYRINGE"}},
        // Without prices no amount shows, totals included.
        {"Posted Medicines.rpt", {"000098001B", false}, {"BIOGESIC 500 MG TABLET"}, {"38.50", "163.50", "Total amount"}},
        {"Posted Supplies.rpt", {"000098001B", true},
         {"SYRINGE 5 CC", "GAUZE PAD 4X4", "Charge slip H9500102", "106.00"}, {"BIOGESIC"}},
    };
    QTemporaryDir pdfs;
    for (const Case& k : cases) {
        SCOPED_TRACE(k.file);
        // Day 0 would be a valid day to prepare, so -1 marks the cases that need no prepared rows.
        if (k.prepareDaysAgo >= 0) {
            const QDateTime day(QDate::currentDate().addDays(-k.prepareDaysAgo), QTime(0, 0));
            chart::data::PrepareCensusByStation(c, day, QStringLiteral("ER"));
            chart::data::PrepareDischargeList(c, QStringLiteral("ER"), day);
        }
        core::PrepareReport(login::ProgramFolder() + QStringLiteral("\\Reports\\") + QString::fromUtf8(k.file),
                            k.parameters);
        ASSERT_TRUE(core::CurrentReport);
        // Here the count must match exactly, unlike in the double-click test, where a definition
        // may have parameters that stay unset.
        EXPECT_EQ(core::CurrentReport->ParameterCount(), k.parameters.size());
        const QString text = RenderedText(*core::CurrentReport);
        for (const QString& s : k.shown)
            EXPECT_TRUE(text.contains(s)) << s.toStdString() << "\n" << text.toStdString();
        for (const QString& s : k.notShown)
            EXPECT_FALSE(text.contains(s)) << s.toStdString() << "\n" << text.toStdString();
        const QString pdf = pdfs.filePath(QFileInfo(QString::fromUtf8(k.file)).baseName() + QStringLiteral(".pdf"));
        core::CurrentReport->PrintToPdf(pdf);
        // QFileInfo reports size 0 for a file that doesn't exist, so this catches a missing PDF as
        // well as an empty one.
        EXPECT_GT(QFileInfo(pdf).size(), 0);
    }
}

} // namespace
