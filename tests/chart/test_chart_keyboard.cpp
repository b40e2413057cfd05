// The chart from the keyboard alone, inside the main window as the nurse meets it: its keys work as soon as it
// opens, its own mnemonics come before the main menu's, and a reading of vital signs and a request are typed and
// saved with keys only, the focus after every step where the next keystroke belongs.

#include "ChartEntryFixture.h"

#include "chart/VitalSignsTab.h"
#include "core/OrderBasket.h"
#include "core/SuiteComponents.h"
#include "core/frmTransaction_UserValidation.h"
#include "exams/ExamsState.h"
#include "mainwindow/mdiERMenu.h"
#include "platform/components/clsCodeSearch.h"
#include "platform/reports/ReportPages.h"
#include "platform/ui/SortedCheckList.h"

#include <QAction>
#include <QDialog>
#include <QLineEdit>
#include <QMdiArea>
#include <QPushButton>
#include <QScopeGuard>
#include <QTabWidget>
#include <QtTest/QTest>

namespace {

using chart::frmFinal;

class ChartKeyboard : public testsupport::ChartEntryTest {
protected:
    void SetUp() override
    {
        ChartEntryTest::SetUp();
        StandInDoorWindows();
        main_ = std::make_unique<mainwindow::mdiERMenu>();
        core::MainForm = main_.get();
        main_->show();
        QApplication::setActiveWindow(main_.get());
    }
    void TearDown() override
    {
        core::MainForm = nullptr;
        ChartEntryTest::TearDown();
    }

    // Opens the chart as the patient list does and lets its loader run; no click on it.
    frmFinal& OpenChart(int tab = frmFinal::TabRequests)
    {
        frmFinal& w = Open(kHospNum, kIdNum, tab, true);
        for (int i = 0; i < 50 && w.Timer1->isActive(); ++i)
            QTest::qWait(5);
        Settle();
        return w;
    }

    // The control the main window gives the keys to.
    QWidget* Focus() const { return main_->focusWidget(); }
    // Keys as typed on the keyboard, to the control with the focus of the main window or of a dialog.
    static void Key(QWidget* window, Qt::Key key, Qt::KeyboardModifiers modifiers = Qt::NoModifier)
    {
        QWidget* target = window->focusWidget() ? window->focusWidget() : window;
        QTest::keyClick(target, key, modifiers);
    }
    static void Keys(QWidget* window, const QString& text)
    {
        for (const QChar c : text) {
            QWidget* target = window->focusWidget() ? window->focusWidget() : window;
            QTest::keyClicks(target, QString(c));
        }
    }
    static std::string Name(const QWidget* w) { return w ? w->objectName().toStdString() : "(none)"; }

    // The next sign-in dialog, answered from the keyboard: the user ID, Enter, the password, Enter.
    void SignInByKeys(const QString& user = QStringLiteral("NURSE1"), const QString& password = QStringLiteral("nurse"))
    {
        prompts_.OnModal([user, password](QDialog& d) {
            EXPECT_EQ(d.focusWidget(), dynamic_cast<core::frmTransaction_UserValidation&>(d).txtUserID);
            Keys(&d, user);
            Key(&d, Qt::Key_Return);
            Keys(&d, password);
            Key(&d, Qt::Key_Return);
        });
    }
};

TEST_F(ChartKeyboard, TheChartsFunctionKeysWorkAsSoonAsItOpens)
{
    Rights(QStringLiteral("|1"));
    StandIn(core::windows::frmCSREntry);
    StandIn(core::windows::frmPHEntry);
    frmFinal& w = OpenChart();
    // The demo admission has its discharge order sent; the setting that refuses requests after it is off here.
    core::NurseNoRequestingAfterFinalNotice = false;
    ASSERT_TRUE(Focus() && w.isAncestorOf(Focus())) << "the focus is in the chart, not " << Name(Focus());
    Key(main_.get(), Qt::Key_F7);
    Key(main_.get(), Qt::Key_F6);
    QStringList opened;
    for (const auto& [name, values] : shown)
        opened << name;
    EXPECT_EQ(opened, (QStringList{core::windows::frmCSREntry, core::windows::frmPHEntry}))
        << prompts_.LastText().toStdString();
}

TEST_F(ChartKeyboard, TheChartsOwnMnemonicsComeBeforeTheMainMenus)
{
    QAction* notices = main_->Menu(QStringLiteral("mnuListDischargeNotice"));
    notices->setVisible(true);
    notices->setEnabled(true);
    int listed = 0;
    QObject::connect(notices, &QAction::triggered, [&listed] { ++listed; });
    frmFinal& w = OpenChart();

    // "Vita&L Signs" of the chart, not "&List Discharge Notices".
    Key(main_.get(), Qt::Key_L, Qt::AltModifier);
    EXPECT_EQ(w.tabSSTab1->currentIndex(), frmFinal::TabVitalSigns);
    EXPECT_EQ(listed, 0);
    EXPECT_EQ(Focus(), w.Part<chart::VitalSignsTab>()->txtBloodPressure[0]) << Name(Focus());

    // A key the chart does not use still opens the main menu's entry.
    w.cmdExit->setFocus();
    w.tabSSTab1->setTabVisible(frmFinal::TabVitalSigns, false);
    Key(main_.get(), Qt::Key_L, Qt::AltModifier);
    EXPECT_EQ(listed, 1);
}

TEST_F(ChartKeyboard, AReadingOfVitalSignsIsTypedAndSavedWithKeysAlone)
{
    frmFinal& w = OpenChart();
    auto& tab = *w.Part<chart::VitalSignsTab>();
    Key(main_.get(), Qt::Key_L, Qt::AltModifier);
    ASSERT_EQ(Focus(), tab.txtBloodPressure[0]) << Name(Focus());

    // Systolic, diastolic, temperature, respiratory rate, pulse rate: each Enter moves on.
    const struct {
        const char* value;
        QLineEdit* box;
        QWidget* next;
    } steps[] = {{"120", tab.txtBloodPressure[0], tab.txtBloodPressure[1]},
                 {"80", tab.txtBloodPressure[1], tab.txtTemperature},
                 {"37.5", tab.txtTemperature, tab.txtRespiratoryrate},
                 {"20", tab.txtRespiratoryrate, tab.txtPulserate},
                 {"88", tab.txtPulserate, w.cmdSaveVitalSign}};
    for (const auto& step : steps) {
        ASSERT_EQ(Focus(), step.box) << Name(Focus());
        Keys(main_.get(), QString::fromLatin1(step.value));
        Key(main_.get(), Qt::Key_Return);
        EXPECT_EQ(step.box->text(), QString::fromLatin1(step.value));
        ASSERT_EQ(Focus(), step.next) << "after " << Name(step.box) << ": " << Name(Focus());
    }
    SignInByKeys();
    Key(main_.get(), Qt::Key_Return);

    EXPECT_TRUE(prompts_.Unscripted().empty()) << prompts_.LastText().toStdString();
    EXPECT_EQ(Count(QStringLiteral("SELECT COUNT(*) FROM STATION..tbNurseVitalSigns WHERE IDNum = ? AND BP = '120/80' "
                                   "AND Temperature = '37.5' AND PulseRate = '88' AND RespRate = '20'"),
                    {kIdNum}),
              1);
    EXPECT_EQ(w.mshflexProcessed[3]->TextMatrix(1, 2), "120/80");
    EXPECT_EQ(Focus(), tab.txtBloodPressure[0]) << "ready for the next reading: " << Name(Focus());
}

// The request's road by keys: the laboratory list has the focus as the chart opens; typing picks the exam, the
// space bar ticks it and Enter answers its request details; Alt+S saves, the sign-in and the requesting doctor are
// answered with keys; the request is stored and the list is ready for the next one.
TEST_F(ChartKeyboard, ARequestIsPickedAndSavedWithKeysAlone)
{
    exams::RegisterWindows();
    core::CodeSearch = std::make_shared<components::clsCodeSearch>(session_.Conn());
    const auto noLookUp = qScopeGuard([] { core::CodeSearch.reset(); });
    Rights(QStringLiteral("|1|2"));
    // The laboratory form prints at once (to the test's printer), so that no report window comes in between.
    Parameter(QStringLiteral("ERAutoPrintLabRequest"), QStringLiteral("1"));
    QStringList printed;
    reports::SetDefaultPrinterSink([&printed](const reports::Document& d) { printed << d.AllTexts().join(u'\n'); });
    const auto noPrinter = qScopeGuard([] { reports::SetDefaultPrinterSink({}); });
    frmFinal& w = OpenChart();
    core::NurseNoRequestingAfterFinalNotice = false;
    ASSERT_EQ(Focus(), w.lstListLaboratory) << Name(Focus());

    Keys(main_.get(), QStringLiteral("Hem"));
    ASSERT_TRUE(w.lstListLaboratory->List(w.lstListLaboratory->ListIndex()).startsWith("Hemoglobin"))
        << w.lstListLaboratory->List(w.lstListLaboratory->ListIndex()).toStdString();
    QStringList dialogs;
    prompts_.OnModal([&dialogs](QDialog& d) {
        dialogs << d.objectName();
        QApplication::setActiveWindow(&d);
        Key(&d, Qt::Key_Return);
    });
    Key(main_.get(), Qt::Key_Space);
    EXPECT_EQ(dialogs, QStringList{"frmRemarks"});
    ASSERT_FALSE(core::basket::IsEmpty(*w.mshflexOrders)) << prompts_.LastText().toStdString();
    QApplication::setActiveWindow(main_.get());
    EXPECT_EQ(Focus(), w.lstListLaboratory) << "back in the list: " << Name(Focus());

    SignInByKeys();
    core::PatientDoctorCode1 = QStringLiteral("1002");
    prompts_.OnModal([&dialogs](QDialog& d) {
        dialogs << d.objectName();
        QApplication::setActiveWindow(&d);
        Key(&d, Qt::Key_Return);
    });
    Key(main_.get(), Qt::Key_S, Qt::AltModifier);
    Settle();
    EXPECT_EQ(dialogs, (QStringList{"frmRemarks", "frmRequestingDoctor"}));
    EXPECT_EQ(Count(QStringLiteral("SELECT COUNT(*) FROM STATION..tbNurseCommunicationFile WHERE IDNUM = ? AND "
                                   "RevenueID = 'LB' AND ItemID = '101' AND DoctorID = '1002'"),
                    {kIdNum}),
              1)
        << prompts_.Texts().join(" | ").toStdString();
    EXPECT_TRUE(core::basket::IsEmpty(*w.mshflexOrders));
    EXPECT_EQ(printed.size(), 1) << "the laboratory request form";
    QApplication::setActiveWindow(main_.get());
    EXPECT_TRUE(Focus() && w.isAncestorOf(Focus())) << Name(Focus());
}

} // namespace
