// A request from the pick to the printed laboratory form, through the real chart parts: the catalogue list, the
// basket, the save with its sign-in and the laboratory request form that reads what the save recorded on this
// connection. Only the two dialogs a nurse answers are stand-ins.

#include "ChartEntryFixture.h"

#include "core/OrderBasket.h"
#include "core/ProgramState.h"
#include "core/modRequestChecks.h"
#include "core/modRequestValues.h"
#include "platform/reports/ReportPages.h"
#include "platform/ui/SortedCheckList.h"

#include <QKeyEvent>

namespace {

using F = chart::frmFinal;
namespace basket = core::basket;

// Drives one laboratory pick through the chart window and checks it at both ends: the row in the
// request table and the text sent to the printer. SetUp registers callbacks that answer the
// remarks and doctor windows by writing core's global request values, and a printer sink that
// collects each document as text. The test ticks an exam by keyboard, saves, then compares the
// stored request number and STAT mark with the printed form. A second save proves that the emptied
// basket adds no further row.
class RequestFlowTest : public testsupport::ChartEntryTest {
protected:
    void SetUp() override
    {
        ChartEntryTest::SetUp();
        Rights(QStringLiteral("|1|2"));
        core::RegisterWindow(core::windows::frmRemarks, {[](const core::WindowValues&) {
                                                             core::RequestCancelled = false;
                                                             // This answer is followed to the end of the test: it
                                                             // must come back as Stat 'Y' in the saved row and as
                                                             // the word STAT on the form.
                                                             core::RequestStat = QStringLiteral("Y");
                                                             core::RequestRemarks = QStringLiteral("FOR WORK-UP");
                                                             core::RequestSpecimen = QStringLiteral("BL");
                                                             return core::WindowValues();
                                                         },
                                                         {}});
        core::RegisterWindow(core::windows::frmRequestingDoctor, {[](const core::WindowValues&) {
                                                                      core::RequestingDoctorCode = QStringLiteral("1001");
                                                                      core::RequestingDoctorName = QStringLiteral("DR. ONE");
                                                                      return core::WindowValues();
                                                                  },
                                                                  {}});
        // One document becomes one entry, its texts joined by line breaks, so the size of the list
        // counts documents and a search covers a whole form.
        reports::SetDefaultPrinterSink([this](const reports::Document& d) { printed << d.AllTexts().join(u'\n'); });
    }
    void TearDown() override
    {
        // The sink holds a pointer to this test object, so it is replaced before the object is
        // destroyed; a later print would otherwise write into a dead list.
        reports::SetDefaultPrinterSink({});
        core::UnregisterWindow(core::windows::frmRemarks);
        core::UnregisterWindow(core::windows::frmRequestingDoctor);
        ChartEntryTest::TearDown();
    }

    static int Item(const ui::SortedCheckList& list, const QString& start)
    {
        // The first row with the prefix wins, and the match is case-sensitive; -1 tells the caller
        // that no row matched.
        for (int i = 0; i < list.ListCount(); ++i)
            if (list.List(i).startsWith(start))
                return i;
        return -1;
    }

    QStringList printed;
};

TEST_F(RequestFlowTest, AnHmoVisitsPickIsSavedOnceAndItsLaboratoryFormPrintsTheSavedRequest)
{
    Parameter(QStringLiteral("ERAutoPrintLabRequest"), QStringLiteral("1"));
    ServerTime(QTime(10, 30));
    // The demo's HMO visit: its catalogue lists are open to requests.
    F& w = OpenOn(F::TabRequests, QStringLiteral("00001002"), QStringLiteral("000090002B"), false);
    core::NurseNoRequestingAfterFinalNotice = false;
    prompts_.Clear();
    ASSERT_TRUE(w.lstListLaboratory->isEnabled());

    const int item = Item(*w.lstListLaboratory, QStringLiteral("Hemoglobin"));
    ASSERT_GE(item, 0);
    w.lstListLaboratory->setCurrentRow(item);
    QKeyEvent space(QEvent::KeyPress, Qt::Key_Space, Qt::NoModifier, QStringLiteral(" "));
    // sendEvent delivers the key before it returns, so the basket can be checked on the next line
    // without settling first.
    QApplication::sendEvent(w.lstListLaboratory, &space);
    ASSERT_FALSE(basket::IsEmpty(*w.mshflexOrders));

    // The sign-in answer has to be queued before the click, because the save asks for it while it
    // runs.
    QueueSignIn();
    w.cmdSave->click();
    Settle();

    const db::Recordset saved = session_.Conn().OpenRecordset(
        QStringLiteral("SELECT RequestNum, Stat, UserID FROM STATION..tbNurseCommunicationFile "
                       "WHERE IDNUM = '000090002B' AND RevenueID = 'LB' AND ItemID = '101'"));
    // Exactly one row shows the pick was not saved twice, and stopping here keeps the field checks
    // below from reading an empty result.
    ASSERT_EQ(saved.RecordCount(), 1);
    const QString requestNum = saved.Text(QStringLiteral("RequestNum")).trimmed();
    EXPECT_FALSE(requestNum.isEmpty());
    EXPECT_EQ(saved.Text(QStringLiteral("Stat")), QStringLiteral("Y"));
    EXPECT_EQ(saved.Text(QStringLiteral("UserID")), QStringLiteral("NURSE1"));

    // A failed count ends the test here, before printed[0] could index an empty list.
    ASSERT_EQ(printed.size(), 1) << "the laboratory form of the save";
    EXPECT_TRUE(printed[0].contains(requestNum)) << printed[0].toStdString();
    EXPECT_TRUE(printed[0].contains(QStringLiteral("STAT")));
    // Sent once: the basket is empty and the list unticked, so a second Save has nothing to send.
    EXPECT_TRUE(basket::IsEmpty(*w.mshflexOrders));
    EXPECT_TRUE(w.lstListLaboratory->TickedIndexes().isEmpty());
    prompts_.Clear();
    // No sign-in is queued this time. The count below must still be 1, taken over the visit and
    // item alone.
    w.cmdSave->click();
    Settle();
    EXPECT_EQ(session_.Conn()
                  .OpenRecordset(QStringLiteral("SELECT COUNT(*) FROM STATION..tbNurseCommunicationFile "
                                                "WHERE IDNUM = '000090002B' AND ItemID = '101'"))
                  .Value(0)
                  .toInt(),
              1);
}

} // namespace
