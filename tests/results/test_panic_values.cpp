// The panic values list on the demo suite database: its rows and colours, which rows open, what opening a row hands
// the laboratory result viewer and what it prints, and the panic-value print flag the list leaves behind.

#include "core/Names.h"
#include "core/SuiteComponents.h"
#include "core/WindowHooks.h"
#include "core/modLabResults.h"
#include "platform/components/Labresultviewer.h"
#include "platform/reports/ReportPages.h"
#include "platform/ui/FlexGrid.h"
#include "platform/ui/Units.h"
#include "results/ResultsState.h"
#include "results/frmPanicValues.h"
#include "support/MainWindowTest.h"

#include <QPushButton>

namespace {

using results::frmPanicValues;

// Runs on the demo rows, with one laboratory result viewer shared through core::LabResultBrowser
// and a printer sink that keeps each document as text. The tests call the window's handlers
// directly, so their effects can be checked as soon as they return.
class PanicValues : public testsupport::MainWindowTest {
protected:
    PanicValues() : MainWindowTest(true) {}
    void SetUp() override
    {
        MainWindowTest::SetUp();
        core::LabResultBrowser = std::make_shared<components::Labresultviewer>();
        core::ConnectLabResultViewer(*core::LabResultBrowser);
        reports::SetDefaultPrinterSink([this](const reports::Document& d) { printed.push_back(d.AllTexts().join('\n')); });
    }
    void TearDown() override
    {
        // The sink holds this fixture's address, so it is taken out before the fixture goes. The
        // viewer is released while the session it was used with is still there.
        reports::SetDefaultPrinterSink({});
        core::LabResultBrowser.reset();
        MainWindowTest::TearDown();
    }
    static QString Cells(const ui::FlexGrid& g, int row, std::initializer_list<int> cols)
    {
        QStringList texts;
        for (int c : cols)
            texts << g.TextMatrix(row, c);
        return texts.join('|');
    }
    void Click(frmPanicValues& w, int row)
    {
        w.mshPx->setRow(row);
        w.mshPx_Click();
    }
    // Reads the first panic detail of the request. The tests take an empty text to mean that
    // nobody has acknowledged the value yet.
    QString PanicSeenBy(const QString& request)
    {
        return session_.Conn()
            .OpenRecordset("SELECT PanicSeenBy FROM LABORATORY..tbLBResultDetail WHERE RequestNum = ? AND IsPanic = 1",
                           {request})
            .Text("PanicSeenBy");
    }
    std::vector<QString> printed;
};

TEST_F(PanicValues, ListsThePanicValuesInTheProceduresOrderStripedWithTheResultBoldRed)
{
    frmPanicValues w;
    EXPECT_EQ(w.windowTitle(), "Laboratory Results with Panic Values");
    const ui::FlexGrid& g = *w.mshPx;
    ASSERT_EQ(g.Rows(), 4);
    EXPECT_EQ(g.Cols(), 13);
    EXPECT_EQ(Cells(g, 0, {1, 2, 6, 9, 11}), "Hospital No. |Adm. No. |Ref. No.|Result |Result Date");
    // Newest result first; hospital, visit, reference and request numbers where opening a row reads them.
    EXPECT_EQ(Cells(g, 1, {1, 2, 6, 9, 12}), "00001006|000090003B|CS00000102|62|LB00000102");
    EXPECT_EQ(Cells(g, 2, {1, 2, 3, 6, 7, 8, 9, 10, 12}),
              "00001003|000080001|REYES|CS00000711|COMPLETE BLOOD COUNT - PLATELET COUNT|< 20|18|x10^9/L|LB00000711");
    EXPECT_EQ(Cells(g, 3, {1, 2, 6, 9, 12}), "00001001|000090001B|CS00000101|2.0|LB00000101");
    // Columns 0 and 12 exist but have no width: column 12 carries the request number that opening
    // a row needs, without showing it.
    EXPECT_EQ(g.ColWidth(0), 0);
    EXPECT_EQ(g.ColWidth(12), 0);

    const quint32 white = ui::RGB(255, 255, 255), blue = ui::RGB(197, 226, 254);
    for (int r = 1; r <= 3; ++r) {
        SCOPED_TRACE(r);
        // Columns 1, 5 and 12 stand for the striped ones. Odd rows are white and even rows blue,
        // so rows 1 and 3 are white and row 2 is blue.
        for (int c : {1, 5, 12})
            EXPECT_EQ(g.CellBackColor(r, c), r % 2 ? white : blue);
        EXPECT_NE(g.CellBackColor(r, 0), blue);
        EXPECT_TRUE(g.CellFontBold(r, 9));
        EXPECT_EQ(g.CellForeColor(r, 9), ui::RGB(255, 0, 0));
        EXPECT_FALSE(g.CellFontBold(r, 8));
    }
    EXPECT_FALSE(w.cmdViewResult->isEnabled());
}

TEST_F(PanicValues, WithoutPanicValuesTheListHasOneEmptyRowThatOpensNothing)
{
    // Dating every detail as seen leaves nothing to list. This must come before the window is
    // made, because the window fills its list as it is constructed.
    Exec("UPDATE LABORATORY..tbLBResultDetail SET PanicSeenDate = GETDATE()");
    frmPanicValues w;
    ASSERT_EQ(w.mshPx->Rows(), 2);
    EXPECT_EQ(w.mshPx->TextMatrix(1, 0), " 1");
    Click(w, 1);
    w.mshPx_DblClick();
    w.cmdViewResult_Click();
    EXPECT_FALSE(w.cmdViewResult->isEnabled());
    EXPECT_TRUE(printed.empty());
    EXPECT_TRUE(prompts_.Shown().empty());
}

TEST_F(PanicValues, OpeningARowPrintsItAsAPanicValueWithEveryViewerPropertySet)
{
    // What an earlier caller (the chart's laboratory tab) left on the viewer.
    components::Labresultviewer::Properties earlier;
    earlier.sqlconnection = &session_.Conn();
    earlier.RoomNumber = "ER";
    earlier.PatientName = "DELA CRUZ, JUAN";
    earlier.Status = "OLD";
    earlier.RequestNum = "LB00000101";
    core::LabResultBrowser->Show_Results(earlier);
    prompts_.Clear();

    frmPanicValues w;
    // Padded as a server's fixed-width columns give them: the reference and request numbers go to the viewer as
    // they are, the hospital and visit numbers trimmed.
    w.mshPx->setTextMatrix(2, 1, " 00001003 ");
    w.mshPx->setTextMatrix(2, 2, "000080001  ");
    w.mshPx->setTextMatrix(2, 6, " CS00000711 ");
    w.mshPx->setTextMatrix(2, 12, "LB00000711  ");
    Click(w, 2);
    ASSERT_TRUE(w.cmdViewResult->isEnabled());
    QString viewerWindow;
    // Set before the click, because the handler shows the viewer modally and the title has to be
    // read while that window is up.
    prompts_.OnModal([&](QDialog& d) { viewerWindow = d.windowTitle(); });
    w.cmdViewResult_Click();

    EXPECT_FALSE(w.cmdViewResult->isEnabled());
    EXPECT_EQ(viewerWindow, "Laboratory Result") << "the viewer shows its window as well";
    const auto& p = core::LabResultBrowser->LastProperties();
    EXPECT_EQ(p.CSNumber, " CS00000711 ");
    EXPECT_EQ(p.RequestNum, "LB00000711  ");
    EXPECT_EQ(p.HospitalNumber, "00001003");
    EXPECT_EQ(p.IDNumber, "000080001");
    EXPECT_TRUE(p.AutoPrint);
    EXPECT_EQ(p.ViewMode, 0);
    EXPECT_EQ(p.sqlconnection, &session_.Conn());
    EXPECT_EQ(p.UserID, "NURSE1");
    EXPECT_EQ(p.StationID, "ER");
    EXPECT_TRUE(p.ERPanicValuePrint);
    // The joined text is empty only when all five properties are, so a leftover "ER" or "OLD"
    // would fail here.
    EXPECT_EQ(p.RoomNumber + p.PatientName + p.Age + p.Sex + p.Status, "") << "nothing of the earlier caller applies";

    // The request number is trimmed for printing: the property keeps its two trailing spaces, the
    // parameter has none.
    EXPECT_EQ(core::LabResultBrowser->PrintParameters(),
              (QList<QVariant>{"LB00000711", "", "000080001", "PANIC VALUE", "", "NURSE1"}));
    ASSERT_EQ(printed.size(), 1u);
    EXPECT_TRUE(printed[0].contains("PANIC VALUE") && printed[0].contains("REYES, JOSE LIM") &&
                printed[0].contains("PLATELET COUNT"))
        << printed[0].toStdString();
    EXPECT_EQ(PanicSeenBy("LB00000711"), "NURSE1");

    // The list stays as it was opened; a refresh drops the acknowledged value.
    EXPECT_EQ(w.mshPx->Rows(), 4);
    w.cmdRefresh_Click();
    EXPECT_EQ(w.mshPx->Rows(), 3);
    EXPECT_EQ(w.mshPx->TextMatrix(1, 12), "LB00000102");
    EXPECT_FALSE(w.cmdViewResult->isEnabled());
    EXPECT_TRUE(w.cmdRefresh->isEnabled());

    // The flag stays set until the chart's laboratory tab clears it.
    EXPECT_TRUE(core::LabResultBrowser->ERPanicValuePrint());
    core::SetPanicValuePrint(false);
    EXPECT_FALSE(core::LabResultBrowser->ERPanicValuePrint());
}

TEST_F(PanicValues, ARowWithoutRequestOrReferenceNumberCannotBeOpened)
{
    // Three spaces are not an empty string, so this shows that a reference number of blanks counts
    // as missing. LB00000102 is the newest result and therefore row 1.
    Exec("UPDATE LABORATORY..tbLBResultMaster SET RefNum = '   ' WHERE RequestNum = 'LB00000102'");
    frmPanicValues w;
    Click(w, 1);
    EXPECT_FALSE(w.cmdViewResult->isEnabled());
    w.mshPx_DblClick();
    EXPECT_TRUE(printed.empty());

    // Picked an openable row, then the blank one: the button stays on but opens nothing.
    Click(w, 2);
    Click(w, 1);
    // Clicking a blank row does not switch the button off again, so the button's own handler has
    // to refuse the row.
    EXPECT_TRUE(w.cmdViewResult->isEnabled());
    w.cmdViewResult_Click();
    EXPECT_FALSE(w.cmdViewResult->isEnabled());
    EXPECT_TRUE(printed.empty());
    // Row 2 stays unacknowledged, so the button did not fall back on the row picked before.
    EXPECT_EQ(PanicSeenBy("LB00000711"), "");
}

TEST_F(PanicValues, AFailedPrintShowsTheErrorBoxAndKeepsTheListAndTheValueUnacknowledged)
{
    // Takes the place of the sink from SetUp, so the failure arises inside the print itself.
    // TearDown removes it like the other one.
    reports::SetDefaultPrinterSink([](const reports::Document&) { throw reports::Error("The printer is offline."); });
    frmPanicValues w;
    Click(w, 2);
    w.mshPx_DblClick();
    ASSERT_EQ(prompts_.Texts().size(), 1);
    EXPECT_TRUE(prompts_.LastText().startsWith("The printer is offline.")) << prompts_.LastText().toStdString();
    EXPECT_EQ(w.mshPx->Rows(), 4);
    // The acknowledgement depends on the print succeeding: a value that never reached paper must
    // stay open for another try.
    EXPECT_EQ(PanicSeenBy("LB00000711"), "");

    // Without a viewer the flag is left alone and no failure escapes.
    core::LabResultBrowser.reset();
    // No check follows this call, because an exception escaping from it would itself fail the
    // test.
    core::SetPanicValuePrint(true);
}

TEST_F(PanicValues, TheMainWindowsPanicAlertOpensTheListModally)
{
    results::RegisterWindows();
    ASSERT_TRUE(core::IsWindowBuilt(core::windows::frmPanicValues));
    // Stays 0 when no window opens or a different one does, so the check below proves both the
    // window and its three values.
    int rows = 0;
    prompts_.OnModal([&](QDialog& d) {
        if (auto* list = qobject_cast<frmPanicValues*>(&d))
            rows = list->mshPx->Rows() - 1;
    });
    core::ShowWindow(core::windows::frmPanicValues);
    EXPECT_EQ(rows, 3);
    // The registration is program-wide, so it is undone for the tests that follow in the same
    // process.
    core::UnregisterWindow(core::windows::frmPanicValues);
}

} // namespace
