// The unpaid-bill dialog (release after a sign-in and its log, refusal, the balance report) and the registration
// confirmation.

#include "RegisterFixture.h"

#include "core/CurrentPatient.h"
#include "core/ProgramState.h"
#include "core/frmReportMedicationsheet.h"
#include "core/modReports.h"
#include "registration/RegistrationState.h"
#include "registration/frmBalanceCheck.h"
#include "registration/frmRegConfirm.h"
#include "platform/reports/ReportPages.h"

#include <QLabel>
#include <QPushButton>

#include <functional>

namespace {

using registration::RegAllowWithBalance;
using registration::RegConfirmAnswer;
using registration::frmBalanceCheck;
using registration::frmRegConfirm;
using testsupport::RegisterTest;

// NAVARRO, JOSEFINA owes 2,500.00 of an earlier ER visit.
constexpr const char* kOwing = "00001014";

// Selects the owing patient before the test body runs, because the dialog reads its patient while
// it is being constructed. The destructor runs ahead of RegisterTest's, so the report is dropped
// while the database session is still there.
class BalanceCheck : public RegisterTest {
protected:
    BalanceCheck() { core::SelectedHospNum = kOwing; }
    ~BalanceCheck() override
    {
        core::SelectedHospNum.clear();
        core::CurrentReport.reset();
    }
    int Logs()
    {
        // Counts this patient's rows only. The tests compare the count with 0 and 1 directly, so
        // the demo data must hold no such log for the patient.
        return Count("SELECT COUNT(*) FROM PATIENT_DATA..tbAdmitWithBalanceLogs WHERE HospNum = ?", {kOwing});
    }
};

TEST_F(BalanceCheck, LoadShowsThePatientAndKeepsTheAddressForTheReport)
{
    // Construction alone loads the patient, so the texts can be checked without showing the
    // dialog.
    frmBalanceCheck w;
    EXPECT_EQ(w.lblPatientname->text(), "NAVARRO, JOSEFINA DIAZ");
    EXPECT_EQ(w.PxAddress(), "30 HIDALGO ST., QUIAPO, QUEZON CITY, METRO MANILA");
    EXPECT_FALSE(w.LoadFailed());
    EXPECT_EQ(w.Label1->text(), "Computer record shows that the patient has an unpaid bill. Do you wish to continue "
                                "registration?");
}

TEST_F(BalanceCheck, YesReleasesOnlyAfterTheConfirmationAndASignInAndLogsTheUserWhoSignedIn)
{
    frmBalanceCheck w;
    w.show();

    // No to the confirmation: nothing happens.
    prompts_.Answer(ui::Answer::No);
    // click() returns only after the whole handler has run, prompts included, so each answer has
    // to be queued before it.
    w.Command1->click();
    EXPECT_EQ(prompts_.LastText(), "Are you sure you want to allow registration for this patient?");
    EXPECT_EQ(prompts_.Shown().back().icon, ui::Icon::Question);
    EXPECT_TRUE(w.isVisible());

    // The sign-in cancelled: nothing logged, the dialog stays.
    prompts_.Answer(ui::Answer::Yes);
    prompts_.OnModal([](QDialog& d) { d.reject(); });
    w.Command1->click();
    EXPECT_TRUE(w.isVisible());
    EXPECT_EQ(Logs(), 0);
    EXPECT_FALSE(RegAllowWithBalance);

    // Signed in: logged with that user, released.
    session_.AddUser("NURSE7", "seven");
    prompts_.Answer(ui::Answer::Yes);
    // NURSE7 is not the session's own user, NURSE1, so the check of the logged UserID can tell who
    // signed in from who was already working.
    QueueSignIn("NURSE7", "seven");
    w.Command1->click();
    EXPECT_FALSE(w.isVisible());
    EXPECT_TRUE(RegAllowWithBalance);
    // One row in all: the two attempts before this one must have left none.
    EXPECT_EQ(Logs(), 1);
    EXPECT_EQ(Scalar("SELECT UserID FROM PATIENT_DATA..tbAdmitWithBalanceLogs WHERE HospNum = ?", {kOwing}), "NURSE7");
}

TEST_F(BalanceCheck, NoRefusesWithoutALog)
{
    // Starts as true so that the false below can come only from the dialog, not from a value that
    // was never touched.
    RegAllowWithBalance = true;
    frmBalanceCheck w;
    w.show();
    w.Command2->click();
    EXPECT_FALSE(w.isVisible());
    EXPECT_FALSE(RegAllowWithBalance);
    EXPECT_EQ(Logs(), 0);
    // Unlike the release, the refusal asks for no confirmation.
    EXPECT_TRUE(prompts_.Texts().isEmpty());
}

TEST_F(BalanceCheck, PrintBalanceShowsTheReportAndTheDialogStaysForTheAnswer)
{
    core::HospitalAddress = "12 RIZAL AVENUE, MANILA";
    frmBalanceCheck w;
    w.show();
    QStringList texts;
    // One handler per click below. Each reads the report's texts while the sheet is open, and the
    // second click shows that the button works again after the first sheet has closed.
    for (int i = 0; i < 2; ++i)
        prompts_.OnModal([&](QDialog& d) {
            auto& sheet = dynamic_cast<core::frmReportMedicationsheet&>(d);
            EXPECT_EQ(sheet.windowTitle(), "Balance Check Report");
            texts = core::CurrentReport->Render().AllTexts();
        });
    w.Command3->click();
    w.Command3->click();
    EXPECT_TRUE(w.isVisible());
    EXPECT_EQ(prompts_.Unscripted().size(), 0u);
    ASSERT_TRUE(core::CurrentReport);
    const reports::Report& r = *core::CurrentReport;
    EXPECT_EQ(r.ParameterValue(0)->toString(), kOwing);
    EXPECT_EQ(r.ParameterValue(3)->toString(), "false");
    EXPECT_EQ(r.ParameterValue(4)->toString(), "");
    // The amounts belong together: 3,500.00 less 1,000.00 leaves the 2,500.00 the patient owes.
    for (const char* s : {"Patient: NAVARRO, JOSEFINA DIAZ", "12 RIZAL AVENUE, MANILA", "000090009B", "3,500.00",
                          "1,000.00", "2,500.00", "TOTAL UNPAID BALANCE"})
        EXPECT_TRUE(texts.contains(s)) << s << "\n" << texts.join('|').toStdString();
    // Neither fixture destructor resets the address, so it is emptied here for the tests that
    // follow.
    core::HospitalAddress.clear();
}

TEST_F(BalanceCheck, AFailedLoadIsReportedAndRefusesTheRegistration)
{
    // The user is missing only while the dialog is constructed. The pointer is put back at once,
    // so the failure stays limited to that load.
    login::clsCurrentuser* user = core::CurrentUser;
    core::CurrentUser = nullptr; // no connection: the read fails
    frmBalanceCheck w;
    core::CurrentUser = user;
    EXPECT_TRUE(w.LoadFailed());
    ASSERT_EQ(prompts_.Texts().size(), 1);
    // Only the fixed ending is compared, as the text before it depends on the error.
    EXPECT_TRUE(prompts_.LastText().endsWith("\n\nPlease notify the IT department."));
    EXPECT_EQ(prompts_.Shown().back().title, "Notification");
    // Set after the construction, so the false below must come from showing the dialog. No handler
    // is queued for it: a dialog whose load failed has to reject by itself.
    RegAllowWithBalance = true;
    EXPECT_EQ(ui::ShowModal(w), int(QDialog::Rejected));
    EXPECT_FALSE(RegAllowWithBalance);
}

class RegConfirm : public RegisterTest {};

TEST_F(RegConfirm, ContinueIsTheOnlyYes)
{
    struct Case {
        const char* name;
        std::function<void(frmRegConfirm&)> act;
        bool answer;
    };
    // Closing by the title bar has to count as a refusal, just like the cancel button.
    const Case cases[] = {
        {"continue", [](frmRegConfirm& w) { w.cmdContinue->click(); }, true},
        {"cancel", [](frmRegConfirm& w) { w.cmdIgnore->click(); }, false},
        {"title-bar close", [](frmRegConfirm& w) { w.close(); }, false},
    };
    for (const Case& c : cases) {
        // Left true as if from an earlier confirmation; the check after the construction proves
        // that a new dialog resets it, so an old yes cannot carry over.
        RegConfirmAnswer = true;
        frmRegConfirm w;
        EXPECT_FALSE(RegConfirmAnswer) << c.name;
        EXPECT_EQ(w.windowTitle(), "Confirm Registration");
        w.lblName->setText("SANTOS, JUAN REYES");
        w.show();
        c.act(w);
        EXPECT_FALSE(w.isVisible()) << c.name;
        EXPECT_EQ(RegConfirmAnswer, c.answer) << c.name;
    }
}

} // namespace
