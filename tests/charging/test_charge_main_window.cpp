// What the charge window does to and through the main window: the mark-up settings it opens only for a user who
// signs in with the build-file right, the charge-slip counter it shows after a post, and the patient list moving
// while the window stays open on its own visit.

#include "ChargeWindowFixture.h"

#include "charging/frmMarkupSettings.h"
#include "core/CurrentPatient.h"
#include "core/clsParameters.h"
#include "core/modPatientLookups.h"
#include "mainwindow/mdiERMenu.h"

#include <QAction>
#include <QLabel>

namespace {

using charging::frmCharge;
using testsupport::GridLine;
using testsupport::kHosp;
using testsupport::kVisit;

const GridLine kFee{"ER", "5914", "ER FEE", "1", "500", "500"};

class ChargeMainWindow : public testsupport::ChargeWindowTest {
protected:
    mainwindow::mdiERMenu& Main()
    {
        if (!main_) {
            main_ = std::make_unique<mainwindow::mdiERMenu>();
            core::MainForm = main_.get();
        }
        return *main_;
    }
};

// "Mark Up Settings" changes what every charge costs: the window opens only after a sign-in by a user with right
// "26"; a cancelled sign-in or a user without the right is refused.
TEST_F(ChargeMainWindow, MarkUpSettingsOpenOnlyForASignedInUserWithTheBuildFileRight)
{
    Parameter(QStringLiteral("UseNewERMarkUp"), QStringLiteral("1"));
    struct Case {
        const char* name;
        const char* rights;
        bool signIn;
        bool opens;
    };
    const Case cases[] = {
        {"right 26", "|1|3|26", true, true},
        {"without right 26", "|1|3|22", true, false},
        {"sign-in cancelled", "|1|3|26", false, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Rights(QString::fromLatin1(c.rights));
        prompts_.Clear();
        bool opened = false;
        if (c.signIn)
            QueueSignIn();
        else
            prompts_.OnModal([](QDialog& d) { d.reject(); });
        prompts_.OnModal([&](QDialog& d) {
            opened = dynamic_cast<charging::frmMarkupSettings*>(&d) != nullptr;
            d.reject();
        });
        QAction* menu = Main().Menu(QStringLiteral("mnuMarkUp"));
        ASSERT_NE(menu, nullptr);
        menu->trigger();
        EXPECT_EQ(opened, c.opens);
        if (!c.opens)
            EXPECT_EQ(prompts_.LastText(), "Sorry, you don't have access right for Mark Up Settings.");
    }
}

// A saved mark-up is logged in the station log with the user who signed in.
TEST_F(ChargeMainWindow, ASavedMarkUpIsLoggedWithTheUserWhoSignedIn)
{
    core::ValidatedUserID = QStringLiteral("NURSE1");
    charging::frmMarkupSettings w;
    w.cmdAdd_Click();
    w.txtMarkup->setText(QStringLiteral("75"));
    w.txtDesc->setText(QStringLiteral("NIGHT FEE"));
    prompts_.Answer(ui::Answer::Yes);
    w.cmdSave_Click();
    ASSERT_EQ(prompts_.LastText(), "Mark up successfully saved.");
    EXPECT_EQ(Scalar(QStringLiteral("SELECT TOP 1 UserID FROM STATION..tbStationLogs WHERE Remarks LIKE ? "
                                    "ORDER BY LogID DESC"),
                     {QStringLiteral("%NIGHT FEE%75%")}),
              "NURSE1");
}

TEST_F(ChargeMainWindow, APostShowsTheNextChargeSlipNumberInTheMainWindow)
{
    QLabel* counter = Main().findChild<QLabel*>(QStringLiteral("lblCS(1)"));
    ASSERT_NE(counter, nullptr);
    counter->setText(QStringLiteral("12"));
    frmCharge& w = OpenWindow();
    Line(w, 1, kFee);
    Post(w);
    ASSERT_EQ(w.LastSlipNumber(), "C100T") << prompts_.Texts().join(" | ").toStdString();
    EXPECT_EQ(counter->text(), "101");
}

// The patient list moves to another patient (closed account, in-patient) while the charge window stays open: the
// window still posts and revokes for its own visit and judges its own account.
TEST_F(ChargeMainWindow, TheListMovingMeanwhileChangesNothingTheWindowDoes)
{
    const QString otherVisit = QStringLiteral("000090002B");
    const QString otherHosp = QStringLiteral("00001002");
    frmCharge& w = OpenWindow();
    Line(w, 1, kFee);
    // The list moves: another patient is current, with its account closed.
    Exec(QStringLiteral("UPDATE PATIENT_DATA..tbOutPatient SET BillingDate = GETDATE() WHERE IdNum = ?"), {otherVisit});
    core::SelectedIdNum = otherVisit;
    core::SelectedHospNum = otherHosp;
    core::InOutPatient = QStringLiteral("I");
    search_.ValidatePatient(otherHosp);
    search_.PatientClass.clsOutPatient.OpenOutPatient(otherVisit, otherHosp);

    Post(w);
    ASSERT_EQ(w.LastSlipNumber(), "C100T") << prompts_.Texts().join(" | ").toStdString();
    const auto slipLines = [&](const QString& idNum) {
        return Count(QStringLiteral("SELECT COUNT(*) FROM BILLING..tbBillOPDailyOut WHERE IdNum = ? AND RefNum = 'C100T'"),
                     {idNum});
    };
    EXPECT_EQ(slipLines(kVisit), 1);
    EXPECT_EQ(slipLines(otherVisit), 0);
    EXPECT_EQ(Count(QStringLiteral("SELECT COUNT(*) FROM BILLING..tbBillDailyBill WHERE RefNum = 'C100T'")), 0)
        << "posted to the window's out-patient visit, not as the list's in-patient";
    EXPECT_EQ(Scalar(QStringLiteral("SELECT HospNum FROM BILLING..tbBillOPDailyOut WHERE RefNum = 'C100T'")), kHosp);

    // The revoke credits the window's own line.
    int row = -1;
    for (int r = 1; r < w.mshflexList->Rows(); ++r)
        if (w.mshflexList->TextMatrix(r, charging::pl::ItemCode) == "5914")
            row = r;
    ASSERT_GT(row, 0);
    w.mshflexList->setRow(row);
    prompts_.Clear();
    prompts_.Answer(ui::Answer::Yes);
    QueueSignIn();
    w.cmdOption[1]->setEnabled(true);
    w.cmdOption[1]->click();
    EXPECT_EQ(Count(QStringLiteral("SELECT COUNT(*) FROM BILLING..tbBillOPDailyOut WHERE IdNum = ? AND RefNum = 'C100T' "
                                   "AND Quantity < 0"),
                    {kVisit}),
              1)
        << prompts_.Texts().join(" | ").toStdString();
}

} // namespace
