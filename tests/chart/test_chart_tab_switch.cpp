// The main tab frame's change: each tab's right tested before anything is read, the loads per tab, the results and
// vital-signs lists read once per opening, and a failed load that is tried again on the next selection. Each tab's
// controls are made the first time it shows.

#include "ChartFixture.h"

#include "chart/HeartResultTab.h"
#include "chart/ProfileTab.h"
#include "chart/ZQHistoryControls.h"
#include "core/CurrentPatient.h"
#include "platform/db/Error.h"
#include "platform/ui/FlexGrid.h"
#include "support/TestHelpers.h"

#include <QGroupBox>
#include <QPlainTextEdit>
#include <QTabWidget>

using chart::frmFinal;
using testsupport::ChartTest;

namespace {

class ChartTabSwitch : public ChartTest {
protected:
    ChartTabSwitch() : ChartTest(true) {}

    void Rights(const QString& rights)
    {
        Exec(QStringLiteral("UPDATE STATION..tbNurseUserRights SET EmployeeRights = ? WHERE EmployeeID = 'NURSE1'"),
             {rights});
    }
    // The chart with the loaders replaced by recorders, its tab frame on as the loader leaves it.
    frmFinal& OpenChart()
    {
        frmFinal& w = Open(QStringLiteral("00001003"), QStringLiteral("000080001"));
        Settle();
        w.procs.Get_XrayResults = [this] { loads << "xray"; };
        w.procs.Get_VitalSigns = [this] { loads << "vitals"; };
        w.procs.LoadNurseNotes = [this] { loads << "notes"; };
        w.procs.LoadPatientProfile = [this] { loads << "profile"; };
        w.tabSSTab1->setEnabled(true);
        return w;
    }
    void Choose(frmFinal& w, int tab)
    {
        // From the first tab, so that every choice is a change.
        w.tabSSTab1->setCurrentIndex(tab == 0 ? 1 : 0);
        loads.clear();
        prompts_.Clear();
        w.tabSSTab1->setCurrentIndex(tab);
    }

    QStringList loads;
};

TEST_F(ChartTabSwitch, EachTabLoadsItsDataAndTheResultsAndVitalSignsListsOnlyOncePerOpening)
{
    struct Case {
        int tab;
        QStringList first, second;
    };
    const Case cases[] = {
        {frmFinal::TabRequests, {}, {}},
        {frmFinal::TabRequestStatus, {}, {}},
        {frmFinal::TabResults, {"xray"}, {}},
        {frmFinal::TabVitalSigns, {"vitals", "profile"}, {"profile"}},
        {frmFinal::TabNurseNotes, {"notes"}, {"notes"}},
        {frmFinal::TabProfile, {"profile"}, {"profile"}},
        {frmFinal::TabClinicalSummary, {"profile"}, {"profile"}},
    };
    frmFinal& w = OpenChart();
    for (const Case& c : cases) {
        Choose(w, c.tab);
        EXPECT_EQ(loads, c.first) << c.tab;
        EXPECT_EQ(w.tabSSTab1->currentIndex(), c.tab);
        Choose(w, c.tab);
        EXPECT_EQ(loads, c.second) << c.tab;
        EXPECT_TRUE(prompts_.Shown().empty()) << prompts_.LastText().toStdString();
    }
    // The patient list opening the chart again sets the flags: the lists are read again.
    core::SetAllTabReloadFlags();
    Choose(w, frmFinal::TabResults);
    EXPECT_EQ(loads, QStringList{"xray"});
}

TEST_F(ChartTabSwitch, ATabWithoutItsRightIsRefusedBeforeAnythingIsReadAndLandsOnTheFirstTab)
{
    struct Case {
        int tab;
        const char* rights;
        const char* refusal;
    };
    const Case cases[] = {
        {frmFinal::TabResults, "|11|24", "Sorry, you don't have access right to View Results."},
        {frmFinal::TabVitalSigns, "|10|11", "Sorry you don't have access right to View Vital Signs."},
        {frmFinal::TabProfile, "|10|24", "Sorry, you don't have access right to Update Patient Profile."},
        {frmFinal::TabClinicalSummary, "|10|24", "Sorry, you don't have access right to View Clinical Summary."},
    };
    frmFinal& w = OpenChart();
    for (const Case& c : cases) {
        Rights(c.rights);
        core::SetAllTabReloadFlags();
        Choose(w, c.tab);
        EXPECT_TRUE(loads.isEmpty()) << c.tab << ": " << loads.join(',').toStdString();
        ASSERT_EQ(testsupport::Messages(prompts_).size(), 1u) << c.tab;
        EXPECT_EQ(prompts_.Shown()[0].text, c.refusal);
        EXPECT_EQ(prompts_.Shown()[0].title, "Notification");
        EXPECT_EQ(prompts_.Shown()[0].icon, ui::Icon::Information);
        EXPECT_EQ(w.tabSSTab1->currentIndex(), frmFinal::TabRequests);
    }
    // The refused tabs' lists are still to be read when the right is given.
    EXPECT_TRUE(core::ReloadResultsTab);
    EXPECT_TRUE(core::ReloadVitalSignsTab);
    Rights("|10|11|24");
    Choose(w, frmFinal::TabVitalSigns);
    EXPECT_EQ(loads, (QStringList{"vitals", "profile"}));
}

TEST_F(ChartTabSwitch, AFailedLoadShowsTheErrorBoxKeepsTheTabAndIsTriedAgainNextTime)
{
    frmFinal& w = OpenChart();
    bool fail = true;
    w.procs.Get_XrayResults = [&] {
        loads << "xray";
        if (fail)
            throw db::Error("The X-ray list could not be read.");
    };
    Choose(w, frmFinal::TabResults);
    ASSERT_EQ(testsupport::Messages(prompts_).size(), 1u);
    EXPECT_TRUE(prompts_.LastText().contains("The X-ray list could not be read."));
    EXPECT_EQ(w.tabSSTab1->currentIndex(), frmFinal::TabResults);
    EXPECT_TRUE(core::ReloadResultsTab);

    fail = false;
    Choose(w, frmFinal::TabResults);
    EXPECT_EQ(loads, QStringList{"xray"});
    EXPECT_FALSE(core::ReloadResultsTab);
    Choose(w, frmFinal::TabResults);
    EXPECT_TRUE(loads.isEmpty());
}

// The chart opens with only its first tab made; each other tab, and each result tab, is made when it first shows,
// visible and in its place at once; a look-up of a tab's part makes it without showing it.
TEST_F(ChartTabSwitch, ATabIsMadeWhenItFirstShowsOrIsLookedUp)
{
    struct Case {
        int tab;
        int result; // the result tab shown, -1 for none
        const char* control; // a control the tab makes
    };
    const Case cases[] = {
        {frmFinal::TabVitalSigns, -1, "txtTemperature"},
        {frmFinal::TabNurseNotes, -1, "txtNotesEntry"},
        {frmFinal::TabProfile, -1, "chkAllergy(0)"},
        {frmFinal::TabClinicalSummary, -1, "lblClinHEad(1)"},
        {frmFinal::TabResults, frmFinal::ResultXray, "mshflexXray"},
        {frmFinal::TabResults, frmFinal::ResultLaboratory, "mshflexLab"},
    };
    frmFinal& w = OpenChart();
    ASSERT_TRUE(w.isVisible());
    for (const Case& c : cases)
        EXPECT_EQ(w.findChild<QWidget*>(c.control), nullptr) << c.control << " is made before its tab shows";
    for (const Case& c : cases) {
        Choose(w, c.tab);
        if (c.result >= 0)
            w.tabSSTab2->setCurrentIndex(c.result);
        const auto* control = w.findChild<QWidget*>(c.control);
        ASSERT_NE(control, nullptr) << c.control;
        EXPECT_TRUE(control->isVisible()) << c.control;
        const QWidget* page = w.tabSSTab1->currentWidget();
        ASSERT_TRUE(page->isAncestorOf(control)) << c.control;
        const QRect place(control->mapTo(page, QPoint(0, 0)), control->size());
        EXPECT_TRUE(page->rect().contains(place)) << c.control;
    }

    EXPECT_EQ(w.findChild<QWidget*>("mshflexHeart"), nullptr);
    auto* heart = w.Part<chart::HeartResultTab>();
    ASSERT_NE(heart->mshflexHeart, nullptr);
    EXPECT_EQ(w.findChild<ui::FlexGrid*>("mshflexHeart"), heart->mshflexHeart);
}

// What the load sets on a tab that is not made yet holds when it is made: the ZQ history controls shown and the
// past history typed as free text.
TEST_F(ChartTabSwitch, ATabMadeAfterTheLoadKeepsWhatTheLoadSet)
{
    Hospital({{QStringLiteral("clientname"), QStringLiteral("ZQ")},
              {QStringLiteral("IsAllowERPastHistoryFreeTextTyping"), 1}});
    frmFinal& w = OpenChart();
    ASSERT_EQ(w.findChild<QWidget*>("txtPastHistory"), nullptr);
    Choose(w, frmFinal::TabProfile);
    for (QWidget* zq : std::initializer_list<QWidget*>{w.ZQPastMedicalHistory, w.ZQPersonalSocialHistory,
                                                       w.ZQFamilyMedicalHistory})
        EXPECT_TRUE(zq->isVisible()) << zq->objectName().toStdString();
    EXPECT_FALSE(w.ZQPhysicalExam->isHidden());
    EXPECT_TRUE(w.frame8->isEnabled());
    EXPECT_TRUE(w.Part<chart::ProfileTab>()->txtPastHistory->isVisible());
}

} // namespace
