// The heart-station result report: which report a log-book row opens, under which title, with which parameter, and
// the rows that open nothing.

#include "core/ProgramState.h"
#include "core/clsHeartViewer.h"
#include "core/frmReportViewer.h"
#include "core/modReports.h"
#include "platform/db/Connection.h"
#include "platform/reports/Report.h"
#include "platform/reports/ReportPages.h"
#include "support/MainWindowTest.h"
#include "support/TestHelpers.h"

#include <QApplication>
#include <QFileInfo>

namespace {

using core::clsHeartViewer;

// Calls the lookup directly, with no window or database row involved. The rows pin that the form
// type must match exactly: "A" finds the echo report, while "a", "A " and " A" find nothing. The
// treadmill type matters for "E", where 1 to 4 each lead to their own file and 0, 5 or a null
// value to none.
TEST(HeartViewerForms, FormTypeAndTreadmillProtocolChooseTheReport)
{
    const char* treadmill = "Treadmill Exercise Test Provisional Report Form";
    // The treadmill value is a QVariant so that a row can hold a number, a null or a string: {"E",
    // "3"} must choose the same report that the number 3 would.
    struct Case {
        const char* formType;
        QVariant treadmill;
        const char* file; // nullptr: no report
        const char* title;
    } cases[] = {
        {"A", QVariant(), "ResultECHO.rpt", "ECHOCARDIOGRAM"},
        {"D", 3, "ResultECG.rpt", "ELECTROCARDIOGRAM"},
        {"E", 1, "ResultTreadMill_Bruce.rpt", treadmill},
        {"E", 2, "ResultTreadMill_ModBruce.rpt", treadmill},
        {"E", "3", "ResultTreadMill_LowPerf.rpt", treadmill},
        {"E", 4, "ResultTreadMill_Elderly.rpt", treadmill},
        {"E", 5, nullptr, nullptr},
        {"E", 0, nullptr, nullptr},
        {"E", QVariant(), nullptr, nullptr},
        {"F", QVariant(), "ResultDobutamine.rpt", "DOBUTAMINE ECHOCARDIOGRAPHY"},
        {"G", QVariant(), "ResultHOLTER.rpt", "Holter Report"},
        {"H", QVariant(), "ResultVenousLower.rpt", "Lower Extremity Venous Duplex Scan Report"},
        {"I", QVariant(), "ResultArterialLower.rpt", "Lower Extremity Arterial Duplex Scan Report"},
        {"K", QVariant(), "ResultCarotid.rpt", "Carotid Artery Duplex Scan Report"},
        {"L", 1, "ResultStressEcho.rpt", "Stress Echocardiography Report"},
        {"a", QVariant(), nullptr, nullptr},
        {"A ", QVariant(), nullptr, nullptr},
        {" A", QVariant(), nullptr, nullptr},
        {"e", 1, nullptr, nullptr},
        {"B", QVariant(), nullptr, nullptr},
        {"J", QVariant(), nullptr, nullptr},
        {"", QVariant(), nullptr, nullptr},
    };
    for (const Case& c : cases) {
        // Failures from all rows are reported at the same few lines below, so the trace names the
        // row, for example 'E' 5; a null treadmill value prints as nothing after the quotes.
        SCOPED_TRACE(std::string("'") + c.formType + "' " + c.treadmill.toString().toStdString());
        const clsHeartViewer::Form* form = clsHeartViewer::FormOf(c.formType, c.treadmill);
        if (!c.file) {
            EXPECT_EQ(form, nullptr);
            continue;
        }
        // A fatal check, because the next lines dereference the pointer; a missing form ends the
        // test here, and the rows after it are not tried.
        ASSERT_NE(form, nullptr);
        EXPECT_STREQ(form->file, c.file);
        EXPECT_STREQ(form->title, c.title);
    }
}

class HeartViewer : public testsupport::MainWindowTest {
protected:
    HeartViewer() : MainWindowTest(true) {}
    void TearDown() override
    {
        // Viewers are top-level windows that outlive the call that opened them. Any left over
        // would be counted by the next test, since Viewers() searches the whole application.
        testsupport::DeleteEach(Viewers());
        core::CurrentReport.reset();
        MainWindowTest::TearDown();
    }
    // Finds the windows through QApplication, as the tests get no pointer back from
    // ViewHeartResult. The list is built afresh on each call, so it reflects the windows that
    // exist at that moment.
    static QList<core::frmReportViewer*> Viewers()
    {
        QList<core::frmReportViewer*> list;
        for (QWidget* w : QApplication::topLevelWidgets())
            if (auto* v = qobject_cast<core::frmReportViewer*>(w))
                list << v;
        return list;
    }
    // Adds one log-book row in which only the request, form type and treadmill type vary. The
    // impression and cardiologist are fixed texts that a test can look for in the rendered report;
    // a null QVariant leaves the treadmill type NULL.
    void LogBook(const QString& request, const QString& formType, const QVariant& treadmill)
    {
        Exec("INSERT INTO Cardio..tbHrtLogBook (RequestNum, IdNum, HospNum, Examination, FormType, TreadmillType, "
             "Findings, Impression, Cardiologist, Status) VALUES (?, '000090002B', '00001002', 'HEART EXAM', ?, ?, "
             "'SOME FINDINGS', 'SOME IMPRESSION', 'DR. HEART', 'V')",
             {request, formType, treadmill});
    }
};

TEST_F(HeartViewer, AResultOpensItsFormsReportInANewWindowWithTheRequestNumber)
{
    core::HeartViewer().ViewHeartResult("HS8000103");
    ASSERT_EQ(Viewers().size(), 1);
    core::frmReportViewer* v = Viewers()[0];
    EXPECT_EQ(v->windowTitle(), "Treadmill Exercise Test Provisional Report Form");
    EXPECT_EQ(v->Zoom, 125);
    EXPECT_FALSE(v->ShowGroupTree);
    ASSERT_TRUE(v->GetReport());
    EXPECT_EQ(QFileInfo(v->GetReport()->File()).fileName(), "ResultTreadMill_ModBruce.rpt");
    // A parameter that was never set becomes an empty string here, so the comparison fails instead
    // of the test reading an empty optional.
    EXPECT_EQ(v->GetReport()->ParameterValue(0).value_or(QVariant()).toString(), "HS8000103");

    // Each call opens a further window; the earlier one stays.
    core::HeartViewer().ViewHeartResult("HS8000101");
    ASSERT_EQ(Viewers().size(), 2);
    EXPECT_TRUE(testsupport::Messages(prompts_).empty()) << prompts_.LastText().toStdString();
}

TEST_F(HeartViewer, EveryFormsReportOpensOnTheResult)
{
    const struct {
        const char* formType;
        int treadmill;
    } forms[] = {{"A", 0}, {"D", 0}, {"E", 1}, {"E", 2}, {"E", 3}, {"E", 4}, {"F", 0}, {"G", 0}, {"H", 0}, {"I", 0},
                 {"K", 0}, {"L", 0}};
    // Counts the requests and also the windows expected: every report stays open, so after the
    // third form there must be three. Padded to three digits, the requests run from HS77001 to
    // HS77012.
    int n = 0;
    for (const auto& f : forms) {
        const QString request = QString("HS77%1").arg(++n, 3, 10, QChar('0'));
        LogBook(request, f.formType, f.treadmill);
        core::HeartViewer().ViewHeartResult(request);
        ASSERT_EQ(Viewers().size(), n) << f.formType << f.treadmill;
        // The report's own query runs: the result shows with its patient.
        const QString texts = Viewers().last()->GetReport()->Render().AllTexts().join('\n');
        // The patient's name is not part of the row LogBook inserts, so finding it shows that the
        // report also reached the patient's data; the other two texts come from the row itself.
        EXPECT_TRUE(texts.contains("SANTOS, MARIA CRUZ") && texts.contains("SOME IMPRESSION") &&
                    texts.contains("DR. HEART"))
            << texts.toStdString();
    }
    EXPECT_TRUE(testsupport::Messages(prompts_).empty()) << prompts_.LastText().toStdString();
}

TEST_F(HeartViewer, NoRowAnUnknownFormOrAnotherProtocolShowsNothingAndNoMessage)
{
    LogBook("HS7700001", "a", QVariant());
    LogBook("HS7700002", "E", 7);
    LogBook("HS7700003", "X", QVariant());
    // Besides the three rows above, this tries a number for which the test adds no row, and
    // HS8000101 with a leading space, which must not be trimmed into a match. One check after the
    // loop is enough, because a window opened by any of the calls would still be there.
    for (const char* request : {"HS0000000", "HS7700001", "HS7700002", "HS7700003", " HS8000101"})
        core::HeartViewer().ViewHeartResult(request);
    EXPECT_TRUE(Viewers().isEmpty());
    EXPECT_TRUE(prompts_.Shown().empty());
}

// With two rows for one request, "G" inserted before "A", just one window opens and it is the
// Holter report; the second row neither replaces it nor adds another.
TEST_F(HeartViewer, TheFirstLogBookRowOfARequestDecides)
{
    LogBook("HS7700010", "G", QVariant());
    LogBook("HS7700010", "A", QVariant());
    core::HeartViewer().ViewHeartResult("HS7700010");
    ASSERT_EQ(Viewers().size(), 1);
    EXPECT_EQ(Viewers()[0]->windowTitle(), "Holter Report");
}

TEST_F(HeartViewer, ADatabaseErrorShowsTheErrorBox)
{
    // Dropping the table makes the log-book query itself fail, unlike a request with no row, which
    // stays silent. The native statement needs the real schema name, so it is asked of the
    // connection.
    session_.Conn().ExecuteNative(QString("DROP TABLE \"%1\".tbHrtLogBook").arg(session_.Conn().SchemaName("Cardio")));
    core::HeartViewer().ViewHeartResult("HS8000101");
    EXPECT_TRUE(Viewers().isEmpty());
    ASSERT_EQ(testsupport::Messages(prompts_).size(), 1u);
    // Only the closing sentence is compared, which leaves the text before it free to vary with the
    // database error.
    EXPECT_TRUE(prompts_.LastText().endsWith("Please notify your IT department."));
}

} // namespace
