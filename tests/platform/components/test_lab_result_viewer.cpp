// The laboratory result viewer on the demo suite database: what one request or one charge slip shows, whose
// patient it shows, what it prints, and that a call never inherits an earlier caller's print or panic flag.

#include "platform/components/Labresultviewer.h"
#include "platform/db/Error.h"
#include "platform/reports/ReportError.h"
#include "platform/reports/ReportPages.h"
#include "platform/ui/FlexGrid.h"
#include "platform/ui/Prompts.h"
#include "platform/ui/Units.h"
#include "support/SuiteFixture.h"

#include <gtest/gtest.h>

#include <QDialog>
#include <QLabel>

namespace {

using Viewer = components::Labresultviewer;

// Each test gets its own demo database, scripted prompts and viewer. What the viewer prints goes
// through the default printer sink into printed, one entry for each document, so tests can count
// prints and read the page texts.
class LabResultViewer : public ::testing::Test {
protected:
    LabResultViewer()
    {
        // The sink is set outside this object but captures this, so it must not outlive the
        // fixture.
        reports::SetDefaultPrinterSink([this](const reports::Document& d) { printed.push_back(d.AllTexts()); });
    }
    // A destructor body runs before the members are destroyed, so the sink stops pointing at
    // printed while printed still exists.
    ~LabResultViewer() override { reports::SetDefaultPrinterSink({}); }

    // The demo's admitted patient 00001003 has charge slip CS00000711 with requests LB00000711 (a platelet panic
    // value) and LB00000712.
    Viewer::Properties Call(const QString& request, const QString& slip = QStringLiteral("CS00000711"))
    {
        // AutoPrint, ERPanicValuePrint and ViewMode keep their defaults here; a test sets just the
        // ones it is about.
        Viewer::Properties p;
        p.sqlconnection = &suite.Conn();
        p.RequestNum = request;
        p.CSNumber = slip;
        p.UserID = QStringLiteral("NURSE1");
        p.StationID = QStringLiteral("ER");
        return p;
    }
    QString PanicSeenBy(const QString& request)
    {
        db::Recordset rs = suite.Conn().OpenRecordset(
            "SELECT PanicSeenBy FROM LABORATORY..tbLBResultDetail WHERE RequestNum = ? AND IsPanic = 1", {request});
        return rs.IsEOF() ? QStringLiteral("<none>") : rs.Text("PanicSeenBy");
    }

    testsupport::SuiteDb suite{true};
    ui::ScriptedPrompts prompts;
    // Refers to prompts, so it must be declared after it: members are destroyed in reverse order,
    // and the scope ends before the prompts go.
    ui::ScopedPrompts scoped{prompts};
    Viewer viewer;
    std::vector<QStringList> printed;
};

TEST_F(LabResultViewer, ShowsTheRequestsLinesUnderThePatientTheResultNamesNotTheCallersPatient)
{
    // The blanks around the number are deliberate: the viewer has to trim it before looking the
    // request up.
    Viewer::Properties p = Call(QStringLiteral(" LB00000711 "));
    // Another patient's details, as a caller that left them from an earlier visit would pass them.
    p.HospitalNumber = QStringLiteral("00001001");
    p.IDNumber = QStringLiteral("000090001B");
    p.PatientName = QStringLiteral("DELA CRUZ, JUAN");
    p.RoomNumber = QStringLiteral("ER");
    QString heading, grid0, resultColour;
    // Runs while the result window is open. The texts are copied into locals because the checks
    // come after Show_Results has returned.
    prompts.OnModal([&](QDialog& window) {
        heading = window.findChild<QLabel*>(QStringLiteral("lblPatient"))->text();
        auto* g = window.findChild<ui::FlexGrid*>(QStringLiteral("grdResults"));
        // Row 0 is the heading, so row 3 is the third result line, after hemoglobin and white
        // blood cells.
        grid0 = g->TextMatrix(3, 2) + "=" + g->TextMatrix(3, 3) + "/" + g->TextMatrix(3, 7);
        resultColour = QString::number(g->CellForeColor(3, 3)) + (g->CellFontBold(3, 3) ? " bold" : "");
    });

    EXPECT_FALSE(viewer.Show_Results(p)) << "shown only: AutoPrint is off";
    EXPECT_TRUE(printed.empty());

    const Viewer::Patient& patient = viewer.ShownPatient();
    EXPECT_EQ(patient.HospNum, "00001003");
    EXPECT_EQ(patient.IdNum, "000080001");
    EXPECT_EQ(patient.Name, "REYES, JOSE LIM");
    EXPECT_EQ(patient.Room, "201");
    EXPECT_EQ(patient.Sex, "MALE");
    EXPECT_TRUE(heading.contains("REYES, JOSE LIM") && heading.contains("000080001") && !heading.contains("DELA CRUZ"))
        << heading.toStdString();
    ASSERT_EQ(viewer.ShownLines().size(), 3u) << "one request only, though the slip has two";
    EXPECT_EQ(grid0, "PLATELET COUNT=18/< 20");
    EXPECT_EQ(resultColour, QString::number(ui::RGB(255, 0, 0)) + " bold") << "the panic result stands out";
}

TEST_F(LabResultViewer, AChargeSlipWithoutARequestShowsEveryVerifiedRequestOfTheSlipOldestFirst)
{
    // A request of the slip the laboratory has not verified yet is not the station's to see.
    suite.Conn().Execute(
        "INSERT INTO LABORATORY..tbLBResultMaster (RequestNum, IdNum, HospNum, RefNum, LabExamID, StationID, Status, "
        "ResultDate) VALUES ('LB00000713', '000080001', '00001003', 'CS00000711', 'LB002', 'ER', 'R', GETDATE())");
    // With a detail line of its own the unverified request would add COLOR to the shown lines if
    // the viewer let it through.
    suite.Conn().Execute("INSERT INTO LABORATORY..tbLBResultDetail (RequestNum, LineNum, ItemName, Result) "
                         "VALUES ('LB00000713', 1, 'COLOR', 'RED')");
    viewer.Show_Results(Call(QString(), QStringLiteral(" CS00000711 ")));
    QStringList seen;
    for (const Viewer::Line& line : viewer.ShownLines())
        seen << line.RequestNum + ":" + line.Item;
    // Both orders count: request 711 before 712, and within each request its lines in sequence.
    EXPECT_EQ(seen, (QStringList{"LB00000711:HEMOGLOBIN", "LB00000711:WHITE BLOOD CELLS", "LB00000711:PLATELET COUNT",
                                 "LB00000712:PH", "LB00000712:PCO2", "LB00000712:PO2"}));
}

TEST_F(LabResultViewer, AutoPrintPrintsTheResultOnTheReportWithItsParameters)
{
    struct Case {
        const char* name;
        QString request;
        bool panic;
        qint16 viewMode;
        QList<QVariant> parameters;
        bool windowShown;
    };
    // The parameters are request, slip, patient ID, panic heading, status and user. Both cases
    // pass slip CS00000711, but the first also names a request, which wins and leaves the slip
    // parameter empty. View mode 0 opens the window as well as printing; 1 only prints.
    const Case cases[] = {
        {"one request, panic print, view mode 0", " LB00000711 ", true, 0,
         {"LB00000711", "", "000080001", "PANIC VALUE", "ADMITTED", "NURSE1"}, true},
        {"whole slip, plain print, view mode 1", "", false, 1,
         {"", "CS00000711", "000080001", "", "ADMITTED", "NURSE1"}, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Prompts and pages add up over calls, so both are emptied for each case; the viewer
        // itself is reused on purpose.
        prompts.Clear();
        printed.clear();
        Viewer::Properties p = Call(c.request);
        p.AutoPrint = true;
        p.ERPanicValuePrint = c.panic;
        p.ViewMode = c.viewMode;
        p.Status = QStringLiteral("ADMITTED");
        EXPECT_TRUE(viewer.Show_Results(p));
        EXPECT_EQ(viewer.PrintParameters(), c.parameters);
        EXPECT_EQ(!prompts.Shown().empty(), c.windowShown);
        ASSERT_EQ(printed.size(), 1u);
        const QString page = printed[0].join('\n');
        EXPECT_TRUE(page.contains("REYES, JOSE LIM") && page.contains("PLATELET COUNT")) << page.toStdString();
        EXPECT_EQ(page.contains("PANIC VALUE"), c.panic);
        // PCO2 belongs to LB00000712, so it shows whether the page went beyond the one request.
        EXPECT_EQ(page.contains("PCO2"), c.request.isEmpty()) << "a request prints alone, a slip prints whole";
    }
}

TEST_F(LabResultViewer, APanicPrintAcknowledgesThePanicValueAndTheNextCallInheritsNothingOfIt)
{
    Viewer::Properties panic = Call(QStringLiteral("LB00000711"));
    panic.AutoPrint = true;
    panic.ERPanicValuePrint = true;
    viewer.Show_Results(panic);
    EXPECT_EQ(PanicSeenBy("LB00000711"), "NURSE1");
    EXPECT_TRUE(viewer.ERPanicValuePrint());

    // The same result again, from a caller that shows it without the panic flag and without printing.
    suite.Conn().Execute("UPDATE LABORATORY..tbLBResultDetail SET PanicSeenBy = NULL, PanicSeenDate = NULL");
    // With the acknowledgement wiped and the pages cleared, whatever appears now can only come
    // from the calls below.
    printed.clear();
    EXPECT_FALSE(viewer.Show_Results(Call(QStringLiteral("LB00000711"))));
    EXPECT_TRUE(printed.empty()) << "AutoPrint of the panic call does not carry over";
    EXPECT_FALSE(viewer.ERPanicValuePrint());
    EXPECT_EQ(PanicSeenBy("LB00000711"), "");

    // A plain print of it: printed without the panic heading, the panic value still waiting.
    Viewer::Properties plain = Call(QStringLiteral("LB00000711"));
    plain.AutoPrint = true;
    plain.ViewMode = 1;
    viewer.Show_Results(plain);
    ASSERT_EQ(printed.size(), 1u);
    EXPECT_FALSE(printed[0].join('\n').contains("PANIC VALUE"));
    EXPECT_EQ(PanicSeenBy("LB00000711"), "");
}

TEST_F(LabResultViewer, AFailedPrintAcknowledgesNoPanicValue)
{
    // Replaces the report printer with one that fails, which pins the order of steps: the
    // acknowledgement may be written only once the print has succeeded.
    viewer.setReportPrinter([](const QString&, const QList<QVariant>&) { throw reports::Error("The printer is offline."); });
    Viewer::Properties p = Call(QStringLiteral("LB00000711"));
    p.AutoPrint = true;
    p.ERPanicValuePrint = true;
    EXPECT_THROW(viewer.Show_Results(p), reports::Error);
    EXPECT_EQ(PanicSeenBy("LB00000711"), "");
}

TEST_F(LabResultViewer, ARequestWithoutVerifiedResultPrintsNothing)
{
    QString shown;
    prompts.OnModal([&](QDialog& w) { shown = w.findChild<QLabel*>(QStringLiteral("lblPatient"))->text(); });
    // The slip is empty too, so the viewer has no other key under which it could find a result.
    Viewer::Properties p = Call(QStringLiteral("LB99999999"), QString());
    p.AutoPrint = true;
    EXPECT_FALSE(viewer.Show_Results(p));
    EXPECT_TRUE(printed.empty());
    EXPECT_EQ(shown, "No verified result.");
    EXPECT_TRUE(viewer.ShownPatient().IdNum.isEmpty());

    p.sqlconnection = nullptr;
    // A missing connection raises an error, so a caller can tell it from the plain false of a
    // request without results.
    EXPECT_THROW(viewer.Show_Results(p), db::Error);
}

} // namespace
