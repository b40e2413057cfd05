// The laboratory request form after a request save: the buffer rows it writes, the nineteen values of the form, the
// print at once or in a report window, the print groups, and the print confirmation at site BALQ.

#include "ChartEntryFixture.h"

#include "chart/ChartHeader.h"
#include "core/frmReportViewer.h"
#include "core/modPatientLookups.h"
#include "core/modReports.h"
#include "core/modRequestValues.h"
#include "platform/reports/ReportPages.h"
#include "platform/vb/Conversion.h"
#include "support/TestHelpers.h"

#include <QApplication>

namespace {

using testsupport::ChartEntryTest;

// One request line as a test spells it. Saved writes it to two tables: exam, specimen and priority
// go to both, the section goes just to the work table and the request number just to the
// communication file. The initialisers are string literals, so the bare pointers stay valid.
struct WorkRow {
    const char* section;
    const char* stat;
    const char* exam;
    const char* specimen;
    const char* requestNum;
};

// Stands in for the save that precedes the form. SetUp leaves the global values, Saved leaves the
// rows, a test calls BuildLabRequestForm, and the outcome is read back through Buffer, Viewers
// with Parameters, PrintGroups or a printer sink.
class ChartLabForm : public ChartEntryTest {
protected:
    void SetUp() override
    {
        // The base comes first, so that nothing it sets can overwrite the values below.
        ChartEntryTest::SetUp();
        // Work rows carry no visit number, so any row already here would count for the form as
        // well. NoRecordedRowWritesAndPrintsNothing relies on the table being empty.
        Exec(QStringLiteral("DELETE FROM STATION..tbNurse_StatRequest"));
        // The values the save leaves for the form.
        core::ValidatedUserID = QStringLiteral("NURSE2");
        // Code and name go separate ways: the code lands in the buffer's DoctorCode, the name in
        // the form's parameter 14.
        core::RequestingDoctorCode = QStringLiteral("1003");
        core::RequestingDoctorName = QStringLiteral("SANTOS, EDUARDO LIM");
        // The same moment as the literal RequestDate in Saved. Month, day and twelve-hour time
        // have one digit each, which tells the two text forms apart: "03/07/2026 02:05:09 PM" in
        // the buffer, "3/7/2026 2:05:09 PM" in the print group.
        core::ServerNow = QDateTime(QDate(2026, 3, 7), QTime(14, 5, 9));
        core::LabReferenceNum = QStringLiteral("LC0000900");
        core::PatientTransplantFlag = QStringLiteral("0");
        core::PatientDialysisFlag = QStringLiteral("0");
    }
    void TearDown() override
    {
        // The sink of the automatic print test captures a local list by reference, so it must be
        // gone before another test can print.
        reports::SetDefaultPrinterSink({});
        // Viewers searches the whole application. A window left open here would break the next
        // test that expects exactly one.
        testsupport::DeleteWindowsOf<core::frmReportViewer>();
        ChartEntryTest::TearDown();
    }

    // The rows the save recorded for NURSE2, each with its pending request of the visit.
    void Saved(const QString& idNum, const QString& hospNum, const std::vector<WorkRow>& rows)
    {
        for (const WorkRow& r : rows) {
            // RequestNum and IDNUM exist just in this table, so PrintGroups reads its stamps back
            // from here.
            Exec(QStringLiteral("INSERT INTO STATION..tbNurseCommunicationFile (IDNUM, HospNum, RevenueID, ItemID, "
                                "RequestNum, RequestDate, UserID, StationID, Stat, Specimen) "
                                "VALUES (?, ?, 'LB', ?, ?, '2026-03-07 14:05:09', 'NURSE2', 'ER', ?, ?)"),
                 {idNum, hospNum, r.exam, r.requestNum, r.stat, r.specimen});
            // The session number is taken from the connection that runs the statement, so no test
            // has to know it. Exam and specimen come before section and priority here, unlike the
            // order in WorkRow.
            Exec(QStringLiteral("INSERT INTO STATION..tbNurse_StatRequest (UserID, SessionID, ItemID, SpecimenID, "
                                "SectionID, Stat, StationID, RequestDate) VALUES ('NURSE2', @@SPID, ?, ?, ?, ?, 'ER', "
                                "'2026-03-07 14:05:09')"),
                 {r.exam, r.specimen, r.section, r.stat});
        }
    }
    // Returns the form's buffer of one user as text, one list per row in the column order of the
    // SELECT. Ordering by EntryID lets a test compare against the order in which the rows were
    // saved; no rows give an empty vector.
    std::vector<QStringList> Buffer(const QString& user = QStringLiteral("NURSE2"))
    {
        std::vector<QStringList> rows;
        for (db::Recordset rs = session_.Conn().OpenRecordset(
                 QStringLiteral("SELECT FormKind, ExamID, SpecimenID, UserID, SectionID, NurseID, Stat, AccountNum, "
                                "RequestNum, DoctorCode, RequestDate, TransBy FROM LABORATORY..tbLabRequestForm "
                                "WHERE UserID = ? ORDER BY EntryID"),
                 {user});
             !rs.IsEOF(); rs.MoveNext()) {
            QStringList row;
            // The width follows the SELECT, so a column added there also has to be added to the
            // expected rows of the first test.
            for (int i = 0; i < rs.FieldCount(); ++i)
                row << rs.Text(i);
            rows.push_back(row);
        }
        return rows;
    }
    // Finds report windows anywhere in the application, whoever owns them. Their order is not
    // defined, so the tests use the first one after asserting that there is just one.
    static std::vector<core::frmReportViewer*> Viewers()
    {
        std::vector<core::frmReportViewer*> found;
        for (QWidget* w : QApplication::allWidgets())
            if (auto* v = qobject_cast<core::frmReportViewer*>(w))
                found.push_back(v);
        return found;
    }
    // Gives the parameter values as text by position. A parameter without a value reads as an
    // empty string, so an empty entry does not tell "not set" from "set to nothing".
    static QStringList Parameters(const reports::Report& report)
    {
        QStringList values;
        for (int i = 0; i < report.ParameterCount(); ++i)
            values << report.ParameterValue(i).value_or(QVariant()).toString();
        return values;
    }
    // The stamps of the visit's rows in request number order, with an empty text for a row that
    // has none.
    QStringList PrintGroups(const QString& idNum)
    {
        QStringList groups;
        for (db::Recordset rs = session_.Conn().OpenRecordset(
                 QStringLiteral("SELECT PRINTGROUP FROM STATION..tbNurseCommunicationFile WHERE IDNUM = ? AND "
                                "UserID = 'NURSE2' ORDER BY RequestNum"),
                 {idNum});
             !rs.IsEOF(); rs.MoveNext())
            groups << rs.Text(0);
        return groups;
    }
};

// The first row is urgent and the last is not. ROUTINE and CHEM on the form therefore prove that
// the last row decides; if an urgent row took precedence, parameter 11 would read STAT.
TEST_F(ChartLabForm, TwoSectionsFillOneEntryPerRowAndTheFormTakesTheLastRowsPriorityAndSection)
{
    chart::frmFinal& w = OpenOn(chart::frmFinal::TabRequests);
    Saved(kIdNum, kHospNum, {{"HEMA", "Y", "LB001", "BL", "LB00000901"}, {"CHEM", "N", "LB012", "SE", "LB00000902"}});
    // An earlier form of this user is emptied first; another user's stays.
    Exec(QStringLiteral("INSERT INTO LABORATORY..tbLabRequestForm (UserID, SessionID, ExamID) "
                        "VALUES ('NURSE2', @@SPID, 'OLD'), ('NURSE3', @@SPID, 'KEEP')"));

    w.procs.BuildLabRequestForm();

    const QString when = QStringLiteral("03/07/2026 02:05:09 PM");
    // Read from the header and then pinned to a literal, so that an empty account on both sides
    // could not pass as a match.
    const QString account = w.Part<chart::ChartHeader>()->ChartAccountNumber();
    EXPECT_EQ(account, QStringLiteral("00001003"));
    // Same column order as Buffer. NURSE2 stands three times in each row, for UserID, NurseID and
    // TransBy.
    const std::vector<QStringList> expected{
        {"NS", "LB001", "BL", "NURSE2", "HEMA", "NURSE2", "Y", account, "LB00000901", "1003", when, "NURSE2"},
        {"NS", "LB012", "SE", "NURSE2", "CHEM", "NURSE2", "N", account, "LB00000902", "1003", when, "NURSE2"}};
    EXPECT_EQ(Buffer(), expected);
    EXPECT_EQ(Buffer(QStringLiteral("NURSE3")).size(), 1u);

    const std::vector<core::frmReportViewer*> viewers = Viewers();
    // Asserted, not just expected, because the lines below index the first viewer.
    ASSERT_EQ(viewers.size(), 1u);
    EXPECT_EQ(viewers[0]->windowTitle(), QStringLiteral("LABORATORY REQUEST FORM"));
    const QStringList p = Parameters(*viewers[0]->GetReport());
    ASSERT_EQ(p.size(), 19);
    // Parameters 2 to 7 repeat what the chart's header fields show, so they are compared with the
    // fields themselves.
    EXPECT_EQ(p.mid(2, 6), QStringList({w.txtPno->text(), w.txtId->text(), w.txtPatient->text(), w.txtAge->text(),
                                         w.txtSex->text(), w.txtRoom->text()}));
    EXPECT_EQ(p[8], QStringLiteral("PRIVATE"));
    EXPECT_EQ(p[9], QStringLiteral("LC0000900"));
    // Parameters 10 and 18 stay empty. Parameters 12 and 13 are left to the next test, which sets
    // the flags they depend on.
    EXPECT_EQ(p[10], QString());
    EXPECT_EQ(p[11], QStringLiteral("ROUTINE"));
    EXPECT_EQ(p[14], QStringLiteral("SANTOS, EDUARDO LIM"));
    EXPECT_EQ(p[15], QStringLiteral("In-Patient"));
    EXPECT_EQ(p[16], QStringLiteral("NURSE2"));
    EXPECT_EQ(p[17], QStringLiteral("CHEM"));
    EXPECT_EQ(p[18], QString());
    EXPECT_TRUE(prompts_.Shown().empty());
}

// Runs the form once per flag pair, each round with its own chart, row and viewer, which are
// removed at the end of the round.
TEST_F(ChartLabForm, TheFlagsAndThePatientKindGiveTheFormsTexts)
{
    struct Case {
        const char* transplant;
        const char* dialysis;
        bool outPatient;
        const char* transplantText;
        const char* dialysisText;
    };
    // Transplant 1 and 0 give the two transplant texts, dialysis 1 means before and 2 after. The
    // second round is the out-patient one and also changes the patient type and class texts.
    const Case cases[] = {
        {"1", "2", false, "Transplant", "Post-Dialysis"},
        {"0", "1", true, "Non_Transplant", "Pre-Dialysis"},
        // Values outside the table leave the texts as they stood before the form.
        {"7", "9", false, "(transplant before)", "(dialysis before)"},
    };
    for (const Case& c : cases) {
        // Names the failing round in the output, "1/2" for the first. The std::string in the
        // middle is needed, since two char pointers cannot be added.
        SCOPED_TRACE(c.transplant + std::string("/") + c.dialysis);
        const QString idNum = c.outPatient ? kErIdNum : kIdNum;
        // The visit, the hospital number and the last argument must change together; the last is
        // true for the in-patient rounds.
        chart::frmFinal& w = OpenOn(chart::frmFinal::TabRequests, c.outPatient ? kErHospNum : kHospNum, idNum,
                                    !c.outPatient);
        Exec(QStringLiteral("DELETE FROM STATION..tbNurse_StatRequest"));
        Saved(idNum, c.outPatient ? kErHospNum : kHospNum, {{"HEMA", "Y", "LB001", "BL", "LB00000911"}});
        // Set after the chart is open, so that opening it cannot replace them.
        core::PatientTransplantFlag = QString::fromLatin1(c.transplant);
        core::PatientDialysisFlag = QString::fromLatin1(c.dialysis);
        // Marker texts renewed in each round. Without them the third round would find
        // "Non_Transplant" from the second and could not show that the text was left alone.
        core::TransplantText = QStringLiteral("(transplant before)");
        core::DialysisText = QStringLiteral("(dialysis before)");

        w.procs.BuildLabRequestForm();

        const std::vector<core::frmReportViewer*> viewers = Viewers();
        ASSERT_EQ(viewers.size(), 1u);
        const QStringList p = Parameters(*viewers[0]->GetReport());
        EXPECT_EQ(p[11], QStringLiteral("STAT"));
        EXPECT_EQ(p[12], QString::fromLatin1(c.transplantText));
        EXPECT_EQ(p[13], QString::fromLatin1(c.dialysisText));
        EXPECT_EQ(p[8], c.outPatient ? QStringLiteral("OPD/HEMODIALYSIS") : QStringLiteral("PRIVATE"));
        EXPECT_EQ(p[15], c.outPatient ? QStringLiteral("Out-Patient") : QStringLiteral("In-Patient"));
        // Otherwise the next round would count two viewers.
        delete viewers[0];
        // Every round uses the same request number, so the row is taken out before the next one
        // adds it again.
        Exec(QStringLiteral("DELETE FROM STATION..tbNurseCommunicationFile WHERE RequestNum = 'LB00000911'"));
        // Deletes the chart that w refers to; w must not be used after this.
        delete chart::OpenChart();
        Settle();
    }
}

TEST_F(ChartLabForm, AutoPrintSendsTheFormToThePrinterWithoutAWindow)
{
    // Set before the chart opens, so that the form is built with the switch on.
    Parameter(QStringLiteral("ERAutoPrintLabRequest"), QStringLiteral("1"));
    chart::frmFinal& w = OpenOn(chart::frmFinal::TabRequests);
    Saved(kIdNum, kHospNum, {{"HEMA", "N", "LB001", "BL", "LB00000921"}});
    QStringList printed;
    // One string per document, so the size of the list is the number of print jobs.
    reports::SetDefaultPrinterSink([&](const reports::Document& d) { printed << d.AllTexts().join(u'\n'); });

    w.procs.BuildLabRequestForm();

    ASSERT_EQ(printed.size(), 1);
    EXPECT_TRUE(Viewers().empty());
    // The form lays out this user's buffer under the header values.
    EXPECT_TRUE(printed[0].contains(QStringLiteral("COMPLETE BLOOD COUNT")));
    // The request number comes from the buffer row, the doctor and the priority from the form's
    // parameters. Finding them all shows that both sources reach the one page.
    EXPECT_TRUE(printed[0].contains(QStringLiteral("LB00000921")));
    EXPECT_TRUE(printed[0].contains(QStringLiteral("SANTOS, EDUARDO LIM")));
    EXPECT_TRUE(printed[0].contains(QStringLiteral("ROUTINE")));
}

// Nothing calls Saved here, so the work table is as empty as SetUp left it.
TEST_F(ChartLabForm, NoRecordedRowWritesAndPrintsNothing)
{
    chart::frmFinal& w = OpenOn(chart::frmFinal::TabRequests);
    // A marker row: if the buffer were emptied before the work rows are looked for, it would be
    // gone.
    Exec(QStringLiteral("INSERT INTO LABORATORY..tbLabRequestForm (UserID, SessionID, ExamID) "
                        "VALUES ('NURSE2', @@SPID, 'OLD')"));

    w.procs.BuildLabRequestForm();

    EXPECT_EQ(Buffer().size(), 1u); // not emptied
    EXPECT_TRUE(Viewers().empty());
    EXPECT_TRUE(prompts_.Shown().empty());
}

TEST_F(ChartLabForm, PrintGroupsAreStampedOnlyWithTheReprintInUse)
{
    // The demo station offers the reprint; this one does not at first.
    Exec(QStringLiteral("DELETE FROM STATION..tbNurseSetup WHERE Field = 'ShowReprintLab'"));
    // A fresh object before loading, so that no value from an earlier load stands in for the
    // deleted setting.
    core::AppParams = core::clsParameters{};
    core::AppParams.LoadParameters();
    {
        chart::frmFinal& w = OpenOn(chart::frmFinal::TabRequests);
        Saved(kIdNum, kHospNum, {{"HEMA", "Y", "LB001", "BL", "LB00000931"}, {"CHEM", "N", "LB012", "SE", "LB00000932"}});
        w.procs.BuildLabRequestForm();
        // The form was built, yet both rows are unstamped.
        EXPECT_EQ(PrintGroups(kIdNum), QStringList({QString(), QString()}));
        delete chart::OpenChart();
        Settle();
    }
    Parameter(QStringLiteral("ShowReprintLab"), QStringLiteral("1"));
    // The rows saved in the first half are still there, so this build stamps them without another
    // Saved.
    chart::frmFinal& w = OpenOn(chart::frmFinal::TabRequests);
    w.procs.BuildLabRequestForm();
    // The visit number as the header holds it, the user and the save's time in its general text form.
    const QString group = w.txtId->text() + QStringLiteral("NURSE2") + QStringLiteral("3/7/2026 2:05:09 PM");
    // One build gives one group, shared by both rows although their sections differ.
    EXPECT_EQ(PrintGroups(kIdNum), QStringList({group, group}));
    // Only laboratory requests carry it.
    EXPECT_EQ(Count(QStringLiteral("SELECT COUNT(*) FROM STATION..tbNurseCommunicationFile WHERE PRINTGROUP = ?"),
                    {group}),
              2);
}

TEST_F(ChartLabForm, AtBalqTheConfirmationFollowsWithTheSavesValuesUnchanged)
{
    // Registered first and then taken out again, so that the recorder below can take the window's
    // place.
    StandIn(core::windows::frmPrintRequestForm);
    // Stays empty as long as the confirmation has not opened, which is how the test tells whether
    // it did.
    QVariantMap seen;
    core::UnregisterWindow(core::windows::frmPrintRequestForm);
    // Copies the globals at the moment the window opens. A value changed by the form before that
    // point would show as a difference from the expected map.
    core::RegisterWindow(core::windows::frmPrintRequestForm, {[&](const core::WindowValues&) {
                                                                  seen = {{"user", core::ValidatedUserID},
                                                                          {"code", core::RequestingDoctorCode},
                                                                          {"name", core::RequestingDoctorName},
                                                                          {"now", core::ServerNow},
                                                                          {"ref", core::LabReferenceNum},
                                                                          {"transplant", core::PatientTransplantFlag},
                                                                          {"dialysis", core::PatientDialysisFlag}};
                                                                  return core::WindowValues{};
                                                              },
                                                              {}});
    // ServerNow is copied here, before any form is built, so a later change of the global would be
    // noticed.
    const QVariantMap expected{{"user", "NURSE2"},           {"code", "1003"},
                               {"name", "SANTOS, EDUARDO LIM"}, {"now", core::ServerNow},
                               {"ref", "LC0000900"},          {"transplant", "0"},
                               {"dialysis", "0"}};

    // Elsewhere no confirmation.
    chart::frmFinal& w = OpenOn(chart::frmFinal::TabRequests);
    Saved(kIdNum, kHospNum, {{"HEMA", "Y", "LB001", "BL", "LB00000941"}});
    w.procs.BuildLabRequestForm();
    EXPECT_TRUE(seen.isEmpty());
    delete chart::OpenChart();
    Settle();

    // The hospital record and the site code are both switched before the chart is opened again.
    Hospital({{"clientname", "BALQ"}});
    core::SiteCode = QStringLiteral("BALQ");
    chart::frmFinal& balq = OpenOn(chart::frmFinal::TabRequests);
    balq.procs.BuildLabRequestForm();
    EXPECT_EQ(seen, expected);
    // One viewer from the first build, which outlived its chart, and one from this build.
    EXPECT_EQ(Viewers().size(), 2u);

    // Without work rows of the user there is nothing to confirm.
    seen.clear();
    // The communication rows stay, so it is the work table that decides whether a confirmation
    // follows.
    Exec(QStringLiteral("DELETE FROM STATION..tbNurse_StatRequest"));
    balq.procs.BuildLabRequestForm();
    EXPECT_TRUE(seen.isEmpty());
}

TEST_F(ChartLabForm, ADatabaseErrorShowsTheErrorBoxAndPrintsNothing)
{
    chart::frmFinal& w = OpenOn(chart::frmFinal::TabRequests);
    Saved(kIdNum, kHospNum, {{"HEMA", "Y", "LB001", "BL", "LB00000951"}});
    // The trigger makes SQLite refuse each insert into the form's buffer and report the given
    // text. It is created after Saved and touches just this table, so the failure falls inside the
    // build. The schema name is asked for because native SQL gets no translation of the double-dot
    // names.
    session_.Conn().ExecuteNative(QStringLiteral("CREATE TRIGGER \"%1\".refuse_form BEFORE INSERT ON tbLabRequestForm "
                                                 "BEGIN SELECT RAISE(ABORT, 'refused by the test'); END")
                                      .arg(session_.Conn().SchemaName(QStringLiteral("LABORATORY"))));

    w.procs.BuildLabRequestForm();

    EXPECT_TRUE(Viewers().empty());
    // One box for the one failure, and it carries the database's own words.
    ASSERT_EQ(testsupport::Messages(prompts_).size(), 1u);
    EXPECT_TRUE(testsupport::Messages(prompts_)[0].text.contains(QStringLiteral("refused by the test")));
}

} // namespace
