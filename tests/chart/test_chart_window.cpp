// The chart window as the patient list opens it: the switches of its load by site, settings and list kind, the
// apostrophe dropped window-wide, the way back to the list and what goes with the chart.

#include "ChartFixture.h"

#include "chart/ZQHistoryControls.h"
#include "core/ProgramState.h"
#include "support/SmallScreen.h"
#include "support/TestHelpers.h"

#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTabWidget>
#include <QApplication>
#include <QGuiApplication>
#include <QScreen>
#include <QKeyEvent>

using testsupport::ChartTest;

namespace {
// Opens the chart for a patient and a visit number and checks what its load made of the site, the
// settings and the list kind. A test first writes its settings and rows and then calls Open,
// because the load acts on them. One chart is open at a time and opening the same visit again
// returns it unchanged, so a test that changes settings deletes the chart before the next Open. On
// and Shown read a widget's own flags, since its parents may be disabled or off screen.
bool On(const QWidget* w);
}

namespace {

class ChartWindow : public ChartTest {
protected:
    void SetUp() override
    {
        ChartTest::SetUp();
        StandInDoorWindows();
    }
};

// Reads the widget's own hidden flag: isVisible would answer false for a child whose parent or tab
// page is not on screen. A null widget counts as not shown.
bool Shown(const QWidget* w) { return w && !w->isHidden(); }
// A control's own state: the tab frame stays disabled until the loader has run.
bool On(const QWidget* w) { return !w->testAttribute(Qt::WA_ForceDisabled); }

// Sends one key press per character through sendEvent, so event filters see it before the widget
// does. Nothing is queued: each key has been handled when the call returns.
void Type(QWidget* widget, const QString& text)
{
    for (const QChar c : text) {
        // Only the apostrophe needs its true key code. A line edit inserts the event's text and
        // not the key, so the N of "O'Neil" can arrive as Key_A with the text "N".
        QKeyEvent press(QEvent::KeyPress, c == QLatin1Char('\'') ? Qt::Key_Apostrophe : Qt::Key_A, Qt::NoModifier,
                        QString(c));
        QApplication::sendEvent(widget, &press);
    }
}

TEST_F(ChartWindow, InPatientListEnablesTheSavesAndTheDietAndHidesTheChiefComplaints)
{
    chart::frmFinal& w = Open(QStringLiteral("0000001"), QStringLiteral("0000100"));
    EXPECT_TRUE(On(w.cmdSaveNotes[0]));
    EXPECT_TRUE(On(w.cmdSaveVitalSign));
    EXPECT_TRUE(On(w.cmdNextPatient[chart::frmFinal::DoorChangeDiet]));
    EXPECT_FALSE(Shown(w.fraChiefComplaints));
    // isEnabled also asks the parents, so the button itself and all that holds it must be enabled.
    // On looks at the control alone.
    EXPECT_TRUE(w.cmdNextPatient[chart::frmFinal::DoorDischargeOrder]->isEnabled());
    EXPECT_FALSE(w.tabSSTab1->isEnabled()) << "enabled by the loader, not the load";
    EXPECT_FALSE(w.tabSSTab1->isTabVisible(chart::frmFinal::TabScheduleOperation));
    EXPECT_EQ(w.windowTitle(), "Clinical Procedures");
    EXPECT_EQ(w.lblFinal[14]->text(), "Ht.           cm.");
}

TEST_F(ChartWindow, OutPatientListDisablesTheSavesAndDischargeOrderNeedsItsParameter)
{
    struct Case {
        bool parameter;
        bool hideClearanceIn;
        bool inPatientList;
        bool expectDischarge;
    };
    // For out-patients the parameter decides. For in-patients the button is on unless
    // ERHideClearanceIn is set, so {true, true, true} still expects it off and {false, false,
    // true} expects it on.
    const Case cases[] = {
        {false, false, false, false},
        {true, false, false, true},
        {false, true, true, false},
        {true, true, true, false},
        {false, false, true, true},
    };
    for (const Case& c : cases) {
        // Emptied in each round so that no setup row of the round before can answer for this one.
        Exec(QStringLiteral("DELETE FROM STATION..tbNurseSetup"));
        Parameter(QStringLiteral("EnableDischargeOrderOPD"), c.parameter ? QStringLiteral("1") : QStringLiteral("0"));
        Nursing({{QStringLiteral("ERHideClearanceIn"), c.hideClearanceIn ? 1 : 0}});
        chart::frmFinal& w = Open(QStringLiteral("0000001"),
                                  c.inPatientList ? QStringLiteral("0000100") : QStringLiteral("000010B"), 0,
                                  c.inPatientList);
        const QString what = QStringLiteral("parameter %1, hide %2, in-patients %3")
                                 .arg(c.parameter).arg(c.hideClearanceIn).arg(c.inPatientList);
        EXPECT_EQ(w.cmdNextPatient[chart::frmFinal::DoorDischargeOrder]->isEnabled(), c.expectDischarge)
            << what.toStdString();
        EXPECT_EQ(On(w.cmdSaveNotes[0]), c.inPatientList) << what.toStdString();
        EXPECT_EQ(On(w.cmdSaveVitalSign), c.inPatientList) << what.toStdString();
        EXPECT_EQ(On(w.cmdNextPatient[chart::frmFinal::DoorChangeDiet]), c.inPatientList);
        EXPECT_EQ(Shown(w.fraChiefComplaints), !c.inPatientList) << what.toStdString();
        // Neighbouring cases use the same visit. Opening it again while its chart is open would
        // only bring that chart forward, with the switches of the case before.
        delete &w;
    }
}

TEST_F(ChartWindow, SiteSwitches)
{
    using F = chart::frmFinal;
    Hospital({{QStringLiteral("clientname"), QStringLiteral("TIPVE")}});
    {
        F& w = Open(QStringLiteral("0000001"), QStringLiteral("0000100"));
        EXPECT_EQ(w.tabSSTab1->tabText(F::TabRequestStatus), "Request Status");
        EXPECT_FALSE(w.tabSSTab1->isTabVisible(F::TabVitalSigns));
        EXPECT_FALSE(w.tabSSTab1->isTabVisible(F::TabNurseNotes));
        for (int tab : {1, 2, 4})
            EXPECT_FALSE(w.tabPatientProfile->isTabVisible(tab)) << tab;
        EXPECT_TRUE(w.tabPatientProfile->isTabVisible(3));
        for (QWidget* hidden : std::initializer_list<QWidget*>{w.frame8, w.frame9, w.frame10, w.frame11, w.fraHistory,
                                                               w.txtChiefComplaints, w.txtMannerOfAdmission})
            EXPECT_FALSE(Shown(hidden)) << hidden->objectName().toStdString();
        EXPECT_FALSE(w.tabSSTab2->isTabVisible(F::ResultNuclear));
        EXPECT_EQ(w.lblFinal[9]->text(), "Sex");
        EXPECT_FALSE(Shown(w.ZQPastMedicalHistory));
        // Looked up by object name, so a control that exists but is hidden would fail here.
        EXPECT_EQ(w.findChild<QWidget*>(QStringLiteral("ZQPhysicalExam")), nullptr) << "made only where they show";
        delete &w;
    }
    Hospital({{QStringLiteral("clientname"), QStringLiteral("ZQ")}});
    {
        F& w = Open(QStringLiteral("0000001"), QStringLiteral("0000100"));
        EXPECT_TRUE(Shown(w.ZQPersonalSocialHistory));
        EXPECT_TRUE(Shown(w.ZQPhysicalExam));
        delete &w;
    }
    Hospital({{QStringLiteral("clientname"), QStringLiteral("BALQ")}});
    {
        F& w = Open(QStringLiteral("0000001"), QStringLiteral("0000100"));
        for (F::ResultTab tab : {F::ResultRehabilitation, F::ResultNuclear, F::ResultNeurology})
            EXPECT_TRUE(w.tabSSTab2->isTabVisible(tab)) << tab;
        EXPECT_EQ(w.lblFinal[9]->text(), "Born as/Sex");
        EXPECT_TRUE(Shown(w.cmdNextPatient[F::DoorReprintLabRequests]));
        EXPECT_TRUE(w.tabSSTab1->isTabVisible(F::TabVitalSigns));
        delete &w;
    }
}

TEST_F(ChartWindow, SettingsAndParametersOfTheLoad)
{
    using F = chart::frmFinal;
    // Hospital setup, nurse setup and parameters are all filled before Open, and one chart then
    // shows the effect of each.
    Hospital({{QStringLiteral("IsShowSOP"), 1}, {QStringLiteral("IsNursePrint"), 1}});
    Nursing({{QStringLiteral("DisableERCash"), 1}});
    Parameter(QStringLiteral("EnableHemoNotification"), QStringLiteral("1"));
    Parameter(QStringLiteral("EnableCytologyButton"), QStringLiteral("1"));
    Parameter(QStringLiteral("ERHeightUnit"), QStringLiteral("in."));
    F& w = Open(QStringLiteral("0000001"), QStringLiteral("0000100"));
    EXPECT_TRUE(Shown(w.cmdViewSOP));
    EXPECT_TRUE(Shown(w.cmdResultX[2]));
    EXPECT_TRUE(Shown(w.cmdCTExit[2]));
    EXPECT_FALSE(w.cmdNextPatient[F::DoorCashAssessment]->isEnabled());
    EXPECT_TRUE(Shown(w.cmdNextPatient[F::DoorHemodialysis]));
    EXPECT_TRUE(Shown(w.cmdNextPatient[F::DoorCytology]));
    EXPECT_EQ(w.lblFinal[14]->text(), "Ht.           in.");
    EXPECT_EQ(w.Label12->text(), "in.");
    EXPECT_FALSE(Shown(w.cmdNextPatient[F::DoorPrecautions]));
}

TEST_F(ChartTest, ADoorWhoseWindowIsNotBuiltStaysDisabledWhateverItsRules)
{
    using F = chart::frmFinal;
    StandIn(core::windows::frmCharge);
    F& w = Open(QStringLiteral("0000001"), QStringLiteral("0000100"));
    EXPECT_FALSE(On(w.cmdNextPatient[F::DoorChangeDiet])) << "the in-patient list enables it, but frmPostDiet is not built";
    EXPECT_FALSE(On(w.cmdNextPatient[F::DoorDischargeOrder]));
    EXPECT_FALSE(On(w.cmdNextPatient[F::DoorPharmacy]));
    EXPECT_TRUE(On(w.cmdNextPatient[F::DoorPostCharges]));
}

TEST_F(ChartWindow, PackageCaptionKeepsTheSpacesAroundThePackage)
{
    // The stored name keeps its own blanks: "Package Type : " plus " Gold " gives two spaces after
    // the colon and one at the end. A name of blanks only counts as no package and leaves the
    // usual title.
    Exec(QStringLiteral("INSERT INTO BUILD_FILE..tbCoADmPackage (PackageID, Package) VALUES ('P1', ' Gold ')"));
    Exec(QStringLiteral("INSERT INTO BUILD_FILE..tbCoADmPackage (PackageID, Package) VALUES ('P2', '   ')"));
    Exec(QStringLiteral("INSERT INTO PATIENT_DATA..tbPatient2 (IDNum, PackageId) VALUES ('0000100', 'P1')"));
    Exec(QStringLiteral("INSERT INTO PATIENT_DATA..tbPatient2 (IDNum, PackageId) VALUES ('0000101', 'P2')"));
    chart::frmFinal& w = Open(QStringLiteral("0000001"), QStringLiteral("0000100"));
    EXPECT_EQ(w.windowTitle(), "Package Type :  Gold ");
    chart::frmFinal& other = Open(QStringLiteral("0000002"), QStringLiteral("0000101"));
    EXPECT_EQ(other.windowTitle(), "Clinical Procedures");
}

TEST_F(ChartWindow, TheApostropheNeverReachesABox)
{
    chart::frmFinal& w = Open(QStringLiteral("0000001"), QStringLiteral("0000100"));
    // Does by hand what the loader would do. A disabled or read-only box drops every key, and the
    // letters could not be told from the apostrophe.
    w.tabSSTab1->setEnabled(true);
    w.txtMannerOfAdmission->setReadOnly(false);
    w.txtMannerOfAdmission->setFocus();
    Type(w.txtMannerOfAdmission, QStringLiteral("O'Neil"));
    EXPECT_EQ(w.txtMannerOfAdmission->text(), "ONeil");
}

TEST_F(ChartWindow, BackToThePatientListAsksAndNoKeepsTheChart)
{
    chart::frmFinal& w = Open(QStringLiteral("0000001"), QStringLiteral("0000100"));
    // The answer has to be waiting before the click, because the question is asked and answered
    // inside it.
    prompts_.Answer(ui::Answer::No);
    w.cmdExit->click();
    ASSERT_EQ(chart::OpenChart(), &w);
    ASSERT_EQ(prompts_.Shown().size(), 1u);
    EXPECT_EQ(prompts_.Shown()[0].text, "Do you want to exit?");
    EXPECT_EQ(prompts_.Shown()[0].title, "Confirmation");

    // Every checklist goes with the chart.
    QStringList closed;
    // Each checklist gets an empty opener and a closer that notes its name. The closers hold a
    // reference to the local list, so they must not outlive this test.
    for (const char* name : chart::ChecklistWindows)
        core::RegisterWindow(QString::fromLatin1(name),
                             {[](const core::WindowValues&) { return core::WindowValues{}; },
                              [&closed, name] { closed << QString::fromLatin1(name); }});
    prompts_.Answer(ui::Answer::Yes);
    w.cmdExit->click();
    // Lets the closing run to its end before the chart and the checklists are looked at.
    Settle();
    EXPECT_EQ(chart::OpenChart(), nullptr);
    EXPECT_EQ(closed.size(), 7) << closed.join(QLatin1Char(' ')).toStdString();
    EXPECT_TRUE(closed.contains(QStringLiteral("frmNeuRoExams")));
    // Takes the closers out of the registry before the list they refer to goes out of scope. Only
    // EXPECT checks stand in between, so a failed one does not skip this.
    for (const char* name : chart::ChecklistWindows)
        core::UnregisterWindow(QString::fromLatin1(name));
}

TEST_F(ChartWindow, OpeningAnotherPatientNeverLeavesTheFirstPatientsChartUnderTheNewNumbers)
{
    chart::frmFinal& first = Open(QStringLiteral("0000001"), QStringLiteral("0000100"));
    // A QPointer turns null when the chart is destroyed, while the reference would dangle.
    QPointer<chart::frmFinal> firstChart(&first);
    chart::frmFinal& second = Open(QStringLiteral("0000002"), QStringLiteral("0000200"));
    Settle();
    EXPECT_TRUE(firstChart.isNull());
    EXPECT_EQ(second.txtPno->text(), "0000002");
    EXPECT_EQ(second.txtId->text(), "0000200");
    // The same visit again: the chart that is open comes forward on the tab asked.
    chart::frmFinal& again = Open(QStringLiteral("0000002"), QStringLiteral("0000200"), 1);
    // Compares addresses: Open must hand back the same object and not a fresh chart with equal
    // numbers.
    EXPECT_EQ(&again, &second);
    EXPECT_EQ(again.tabSSTab1->currentIndex(), 1);
}

} // namespace

namespace {

// The chart opens maximised in the main window's work area; on a 1366 x 768 screen at 150 % it scrolls, and every
// action button and the way back can be reached and is kept in view when it takes the focus.
TEST(ChartScreenFit, TheChartFitsA1366By768ScreenAt150PercentAndScrollsToItsButtons)
{
    // A true answer ends the test here, and the checks below run only where it is false. The
    // filter names this suite and has to change with it.
    if (testsupport::RanOnSmallScreen("ChartScreenFit.*"))
        return;
    testsupport::ChartOnScreen screen;
    chart::frmFinal* w = screen.Open(QStringLiteral("00001001"), QStringLiteral("000090001B"), false);
    ASSERT_TRUE(w);
    QApplication::processEvents();
    const QRect area = QGuiApplication::primaryScreen()->availableGeometry();
    // Mapped to global coordinates, because the screen's free area is given in them and the chart
    // sits inside another window.
    const QRect chartArea(w->mapToGlobal(QPoint(0, 0)), w->size());
    EXPECT_TRUE(area.contains(chartArea)) << chartArea.width() << "x" << chartArea.height();
    w->tabSSTab1->setEnabled(true);
    w->cmdExit->setFocus();
    QApplication::processEvents();
    // mapTo takes the scrolled position into account, so a button scrolled out of view has a
    // rectangle outside the chart's own.
    const QRect exit(w->cmdExit->mapTo(w, QPoint(0, 0)), w->cmdExit->size());
    EXPECT_TRUE(w->rect().contains(exit)) << "the way back is scrolled into view";
}

} // namespace
