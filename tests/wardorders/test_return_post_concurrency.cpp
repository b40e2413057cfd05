// Stations posting returns at once on one embedded database: every post gets a credit memo of its own, and the
// counter ends exactly past the numbers handed out. The stations are processes: this test binary started again
// with the child test below, which does nothing unless the environment names the shared database folder.

#include "core/Names.h"
#include "core/ProgramState.h"
#include "core/SuiteComponents.h"
#include "core/frmTransaction_UserValidation.h"
#include "core/modPatientLookups.h"
#include "platform/components/ComponentObjects.h"
#include "platform/components/ConnectionRegistry.h"
#include "platform/ui/FlexGrid.h"
#include "support/Stations.h"
#include "support/SuiteFixture.h"
#include "wardorders/ReturnGrid.h"
#include "wardorders/frmReturn.h"

#include <QApplication>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

#include <gtest/gtest.h>

namespace {

// Three stations posting three returns of one piece each make nine, and that product has to stay
// within the quantity issued on the charge. Raising either constant needs the issued quantity
// looked at too.
constexpr int kStations = 3;
constexpr int kEach = 3; // 9 of the 10 BIOGESIC issued on C9001T
const QString kVisit = QStringLiteral("000090001B");

// sendEvent delivers the key before it returns, so whatever the editor does on Enter, a modal list
// included, is over when the next line runs.
void Enter(QWidget* editor)
{
    QKeyEvent press(QEvent::KeyPress, Qt::Key_Return, Qt::NoModifier, QStringLiteral("\r"));
    QApplication::sendEvent(editor, &press);
}

// A fatal assertion in here leaves only this function, so the caller's loop still goes on to its
// next post.
void PostOneReturn(ui::ScriptedPrompts& prompts)
{
    wardorders::frmReturn w;
    w.PatientID = kVisit;
    w.Form_Load();
    w.show();
    // The handler is queued before the key press because the issued list opens modally from it,
    // and nothing after that call runs until the list is closed.
    prompts.OnModal([](QDialog& d) {
        auto& list = dynamic_cast<components::frmIssuedMedicines&>(d);
        // Row 0 is the heading. Charge and item must both match, so the same item on another
        // charge is not picked.
        for (int r = 1; r < list.grdIssued->Rows(); ++r)
            if (list.grdIssued->TextMatrix(r, 0) == "C9001T" && list.grdIssued->TextMatrix(r, 1) == "PH0001") {
                list.PickRow(r);
                list.accept();
            }
    });
    // The first Enter, on the empty entry, brings up the list. The second one, after the 1 is
    // typed, enters the quantity.
    Enter(w.txtEntry);
    w.txtEntry->setText(QStringLiteral("1"));
    Enter(w.txtEntry);
    ASSERT_TRUE(w.cmdPrintSave->isEnabled()) << prompts.Texts().join(" | ").toStdString();
    prompts.OnModal([](QDialog& d) {
        auto& f = dynamic_cast<core::frmTransaction_UserValidation&>(d);
        f.txtUserID->setText(QStringLiteral("NURSE1"));
        f.txtAccessCode->setText(QStringLiteral("nurse"));
        f.cmdOK->click();
    });
    w.cmdPrintSave_Click();
    // An emptied first row is the sign that the post went through. A refused one would leave the
    // medicine standing there.
    EXPECT_TRUE(w.flexMSEntry->TextMatrix(1, wardorders::rg::Code).isEmpty()) << prompts.Texts().join(" | ").toStdString();
}

TEST(ReturnConcurrency, StationPostsReturns)
{
    const QString folder = testsupport::StationFolder();
    if (folder.isEmpty())
        GTEST_SKIP() << "a station of StationsPostingAtOnceGetDistinctCreditMemos";
    testsupport::StationSession session(folder);
    ASSERT_TRUE(session.SignedIn());
    // Registered before the components connect, since they are handed only the connection string.
    // As a later local than the session it also goes away before it.
    components::ScopedConnectionRegistration registration(core::Conn());
    const QString cs = core::Conn().ConnectionString();
    core::DrugInventory = std::make_shared<components::clsDrug>();
    ASSERT_TRUE(core::DrugInventory->InitConnect(cs));
    core::IssuedMedicines = std::make_shared<components::clsIssuedMedicines>();
    ASSERT_TRUE(core::IssuedMedicines->InitConnection(cs));
    core::PatientLookup = std::make_shared<components::PatientSummary>();
    ASSERT_TRUE(core::PatientLookup->InitConnect(cs));
    core::InOutPatient = QStringLiteral("O");
    core::PatientSearch->PatientClass.clsOutPatient.OpenOutPatient(kVisit, QStringLiteral("00001001"));
    // All the set-up lies before this wait, so that the posts of the stations overlap and not
    // merely their start-up.
    ASSERT_TRUE(testsupport::ReadyAndWaitForGo());
    for (int i = 0; i < kEach; ++i) {
        session.Prompts().Clear();
        PostOneReturn(session.Prompts());
    }
    // These pointers are global and outlive the test body, so they are released while the session
    // and the registration still exist.
    core::DrugInventory.reset();
    core::IssuedMedicines.reset();
    core::PatientLookup.reset();
}

TEST(ReturnConcurrency, StationsPostingAtOnceGetDistinctCreditMemos)
{
    // A child process has the folder set and stops here, otherwise each station could start
    // stations of its own.
    if (!testsupport::StationFolder().isEmpty())
        GTEST_SKIP();
    testsupport::SuiteDb suite(true);
    suite.AddUser(QStringLiteral("NURSE1"), QStringLiteral("nurse"));
    db::Connection& c = suite.Conn();
    // Read before any station starts. If the counter stood at 100, nine posts would have to leave
    // it at 109.
    const qint64 first =
        c.OpenRecordset(QStringLiteral("SELECT LastNumber FROM INVENTORY..tbInvCreditMemoCounter")).Value(0).toLongLong();

    testsupport::Stations stations(suite.Folder(), QStringLiteral("ReturnConcurrency.StationPostsReturns"), kStations);
    ASSERT_TRUE(stations.StartTogether());
    stations.WaitForAll();

    const int all = kStations * kEach;
    const auto scalar = [&](const QString& sql) { return c.OpenRecordset(sql, {kVisit}).Value(0).toInt(); };
    // The row count and the distinct count are needed together: nine rows sharing one number would
    // pass the first with 9 and fail the second with 1.
    EXPECT_EQ(scalar(QStringLiteral("SELECT COUNT(*) FROM INVENTORY..tbInvStockcard WHERE IDNum = ? AND CreditMemoNum IS NOT NULL")),
              all);
    EXPECT_EQ(scalar(QStringLiteral("SELECT COUNT(DISTINCT CreditMemoNum) FROM INVENTORY..tbInvStockcard WHERE IDNum = ?")),
              all);
    EXPECT_EQ(scalar(QStringLiteral("SELECT COUNT(DISTINCT CreditMemoNum) FROM STATION..tbNurseCommunicationFile "
                                    "WHERE IDNUM = ? AND RevenueID = 'PC'")),
              all);
    EXPECT_EQ(c.OpenRecordset(QStringLiteral("SELECT LastNumber FROM INVENTORY..tbInvCreditMemoCounter")).Value(0).toLongLong(),
              first + all);
}

} // namespace
