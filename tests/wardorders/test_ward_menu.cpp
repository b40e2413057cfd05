// The pharmacy and supplies menu: its layout by mode and by the request-form setting, the returns button's state,
// the pharmacy checks before the request window, the chart's central-supply gate, and the windows its other buttons
// open with their values.

#include "WardRequestFixture.h"

#include "wardorders/frmPharmacyRequest.h"

#include "platform/ui/Window.h"
#include "support/SmallScreen.h"

#include <QLabel>

namespace {

using testsupport::kWardHosp;
using testsupport::kWardVisit;
using testsupport::WardRequestTest;
using wardorders::frmPharmacyRequest;

class WardMenu : public WardRequestTest {
protected:
    // The menu is shown before it is handed over because a button of a hidden window reports
    // itself as not visible, which would spoil the layout checks. The caller owns the menu, so
    // each pass of a loop gets a fresh one.
    std::unique_ptr<frmPharmacyRequest> Menu(const char* revenue, const QString& idNum = kWardVisit,
                                             const QString& hospNum = kWardHosp)
    {
        auto menu = std::make_unique<frmPharmacyRequest>(QString::fromLatin1(revenue), idNum, hospNum);
        menu->show();
        return menu;
    }
};

TEST_F(WardMenu, LayoutFollowsTheModeAndTheRequestFormSetting)
{
    struct Case {
        const char* revenue;
        bool printForm;
        const char* title;
        const char* returns;
    };
    // The caption of the returns button depends on the mode alone, so each mode appears with the
    // form setting off and on and must give the same text both times.
    const Case cases[] = {{"PH", false, "Pharmacy Menu", "Post Returned Medicines"},
                          {"PH", true, "Pharmacy Menu", "Post Returned Medicines"},
                          {"CS", false, "Supplies Menu", "Post Returned Supplies"},
                          {"CS", true, "Supplies Menu", "Post Returned Supplies"}};
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.revenue) + (c.printForm ? " form" : ""));
        // The setting is written before the menu is built, so that the layout is made with this
        // case's value.
        Nursing({{"PrintPHCSRequest", c.printForm ? 1 : 0}});
        auto menu = Menu(c.revenue);
        EXPECT_EQ(menu->lblPharmacy->text(), c.title);
        EXPECT_EQ(menu->cmdRequest[3]->text(), c.returns);
        // The reprint is offered only with the form, above Close, which stays the last button.
        EXPECT_EQ(menu->cmdRequest[4]->isVisible(), c.printForm);
        // The indexes do not follow the order on the screen. Button 2 is Close and must lie lower
        // than button 3, and lower than button 4 when that one is shown.
        EXPECT_GT(menu->cmdRequest[2]->y(), menu->cmdRequest[3]->y());
        if (c.printForm)
            EXPECT_GT(menu->cmdRequest[2]->y(), menu->cmdRequest[4]->y());
        // The window has to reach the lower edge of Close, or the layout with the extra button
        // would cut it off.
        EXPECT_GE(menu->height(), menu->cmdRequest[2]->geometry().bottom());
    }
}

TEST_F(WardMenu, ReturnsButtonFollowsTheSettingTheModeAndTheSite)
{
    struct Case {
        int allowed;
        const char* site;
        const char* revenue;
        bool enabled;
    };
    // The site matters only for supplies: with the setting at 1, CS is enabled for the empty name
    // and disabled for BALQ, while PH is enabled for both. With the setting at 0 neither mode is
    // enabled.
    const Case cases[] = {{0, "", "PH", false},     {0, "", "CS", false},    {1, "", "PH", true},
                          {1, "", "CS", true},      {1, "BALQ", "PH", true}, {1, "BALQ", "CS", false}};
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.site) + " " + c.revenue + " " + std::to_string(c.allowed));
        Hospital({{"clientname", QString::fromLatin1(c.site)}, {"IsAllowPostReturnMedicinesInER", c.allowed}});
        auto menu = Menu(c.revenue);
        EXPECT_EQ(menu->cmdRequest[3]->isEnabled(), c.enabled);
        // Decided again whenever the menu is active again.
        Hospital({{"clientname", QString::fromLatin1(c.site)}, {"IsAllowPostReturnMedicinesInER", 0}});
        // The stored setting and the value held in memory are both switched off, so the activation
        // comes to the same answer whichever of them it reads.
        core::HospAllowPostReturnMedicinesInER = false;
        menu->Form_Activate();
        // The three cases that began enabled show the change here; the others were disabled from
        // the start.
        EXPECT_FALSE(menu->cmdRequest[3]->isEnabled());
    }
}

TEST_F(WardMenu, PharmacyRequestEntryChecksThePatientBeforeTheWindow)
{
    StandIn(core::windows::frmPHEntry);
    // An out-patient visit passes without the cash-basis flag.
    auto menu = Menu("PH");
    menu->cmdRequest_Click(1);
    ASSERT_EQ(shown.size(), 1);
    EXPECT_EQ(shown[0].first, core::windows::frmPHEntry);
    EXPECT_EQ(shown[0].second.value(core::keys::IdNum).toString(), kWardVisit);
    EXPECT_EQ(shown[0].second.value(core::keys::HospNum).toString(), kWardHosp);
    EXPECT_TRUE(menu->isVisible());

    // A clearance that came while the menu was open.
    Exec(QStringLiteral("INSERT INTO STATION..tbNurseDepartmentClearance (IDNum, DepartmentID, ClearDate) "
                        "VALUES (?, 'PH', GETDATE())"),
         {kWardVisit});
    shown.clear();
    // The same open menu is clicked again, so a refusal here proves that the clearance is looked
    // up at the click and not remembered from the time the menu opened.
    menu->cmdRequest_Click(1);
    EXPECT_TRUE(shown.isEmpty());
    EXPECT_EQ(prompts_.LastText(), "Patient is already cleared by (Pharmacy Department). If you have requests to "
                                   "make, notify the Billing staff immediately for further instructions.");
}

TEST_F(WardMenu, AdmissionOnCashBasisForPharmacyOffersOnlyStatRequests)
{
    // An attempt to open the request window is recorded, so both answers can be told apart without
    // a real window.
    StandIn(core::windows::frmPHEntry);
    Exec(QStringLiteral("UPDATE PATIENT_DATA..tbPatient2 SET OkeyPH = 0 WHERE IDNum = '000080001'"));
    // The patient list has moved on to the ER visit: the menu judges its own admission.
    core::InOutPatient = QStringLiteral("O");
    auto menu = Menu("PH", QStringLiteral("000080001"), QStringLiteral("00001003"));
    const QString message = QStringLiteral(
        "The patient's account has been placed under cash basis for ( Pharmacy Charges ) by the Billing Officer. "
        "Please advise the patient/watcher to see the Billing staff immediately for further instructions.\r\n\r\n"
        "Only STAT requests can be sent, with a supervisor's approval. Do you want to enter STAT requests?");
    // No (the default) keeps the window closed; Yes opens it, whose save then takes STAT requests only.
    for (const ui::Answer answer : {ui::Answer::No, ui::Answer::Yes}) {
        prompts_.Clear();
        shown.clear();
        // The answer is queued before the click, because the click does not return until the
        // question has been answered.
        prompts_.Answer(answer);
        menu->cmdRequest_Click(1);
        EXPECT_EQ(prompts_.LastText(), message);
        // A fatal check, since back() on an empty list is undefined.
        ASSERT_FALSE(prompts_.Shown().empty());
        EXPECT_EQ(prompts_.Shown().back().icon, ui::Icon::Exclamation);
        // One comparison covers both answers: No expects an empty list, so true equals true, and
        // Yes expects an opened window, so false equals false.
        EXPECT_EQ(shown.isEmpty(), answer == ui::Answer::No);
    }
}

TEST_F(WardMenu, SuppliesRequestEntryGoesThroughTheChartsGate)
{
    StandIn(core::windows::frmCSREntry);
    auto menu = Menu("CS");
    // The first click, with no clearance on file, must get through. Without it the refusal further
    // down could have any other cause.
    menu->cmdRequest_Click(1);
    ASSERT_EQ(shown.size(), 1);
    EXPECT_EQ(shown[0].first, core::windows::frmCSREntry);

    // The clearance names the department CS, the counterpart of the PH clearance in the pharmacy
    // test.
    Exec(QStringLiteral("INSERT INTO STATION..tbNurseDepartmentClearance (IDNum, DepartmentID, ClearDate) "
                        "VALUES (?, 'CS', GETDATE())"),
         {kWardVisit});
    shown.clear();
    menu->cmdRequest_Click(1);
    EXPECT_TRUE(shown.isEmpty());
    EXPECT_TRUE(prompts_.LastText().startsWith("Patient is already cleared by (Central Supply Department)."));
}

TEST_F(WardMenu, ReturnsAndReprintOpenTheirWindowsWithTheMode)
{
    Nursing({{"PrintPHCSRequest", 1}});
    // A click on a disabled button does nothing, so returns must be allowed before the menu is
    // built or the first window would never be recorded.
    Hospital({{"clientname", ""}, {"IsAllowPostReturnMedicinesInER", 1}});
    StandIn(core::windows::frmReturn);
    StandIn(core::windows::frmRequestReprint);
    for (const char* revenue : {"PH", "CS"}) {
        SCOPED_TRACE(revenue);
        shown.clear();
        const bool supplies = QLatin1String(revenue) == QLatin1String("CS");
        auto menu = Menu(revenue);
        // The order of these two clicks fixes the order of the entries: index 0 is the return
        // window and index 1 the reprint.
        menu->cmdRequest[3]->click();
        menu->cmdRequest[4]->click();
        ASSERT_EQ(shown.size(), 2);
        EXPECT_EQ(shown[0].first, core::windows::frmReturn);
        EXPECT_EQ(shown[0].second.value(core::keys::isCSRMode).toBool(), supplies);
        EXPECT_EQ(shown[0].second.value(core::keys::PatientID).toString(), kWardVisit);
        // The value is 1 in both modes; only the CSR flag tells supplies from pharmacy.
        EXPECT_EQ(shown[0].second.value(core::keys::ReturnOrAdjustment).toInt(), 1);
        EXPECT_EQ(shown[1].first, core::windows::frmRequestReprint);
        EXPECT_EQ(shown[1].second.value(core::keys::RevenueID).toString(), QString::fromLatin1(revenue));
        menu->cmdRequest[2]->click();
        EXPECT_FALSE(menu->isVisible());
    }
}

TEST_F(WardMenu, ChartsPharmacyDoorOpensTheMenuAndItsRequestWindowFitsASmallScreen)
{
    // The string repeats this test's full name, so a rename has to change both. When the helper
    // returns true, nothing is left to do here.
    if (testsupport::RanOnSmallScreen("WardMenu.ChartsPharmacyDoorOpensTheMenuAndItsRequestWindowFitsASmallScreen"))
        return;
    Rights(QStringLiteral("|1"));
    // Both flags start as false and are set only inside the handlers, so a window that never opens
    // fails the test instead of passing unnoticed.
    bool menuShown = false;
    bool entryFits = false;
    // The outer handler receives the menu. It queues the inner one before clicking button 1,
    // because the request window opens during that click. Button 2 then closes the menu, which
    // lets the chart's call return.
    prompts_.OnModal([&](QDialog& d) {
        auto& menu = dynamic_cast<frmPharmacyRequest&>(d);
        menuShown = menu.PharmacyMode();
        prompts_.OnModal([&](QDialog& entry) {
            const QRect area = ui::AvailableArea(&entry);
            // The window counts as fitting with or without its frame, so a frame that alone
            // reaches past the edge does not fail the test.
            entryFits = area.contains(entry.frameGeometry()) || area.contains(entry.geometry());
            auto& w = dynamic_cast<wardorders::WardRequestWindow&>(entry);
            // Nothing has been entered, so Close asks no question and needs no queued answer.
            w.cmdMedOption[1]->click();
        });
        menu.cmdRequest_Click(1);
        menu.cmdRequest_Click(2);
    });
    // This call lasts until the menu is closed, so both flags have their final values on the next
    // line.
    chart::OpenChart()->procs.cmdNextPatient_Click(chart::frmFinal::DoorPharmacy);
    EXPECT_TRUE(menuShown) << prompts_.Texts().join(" | ").toStdString();
    EXPECT_TRUE(entryFits);
}

} // namespace
