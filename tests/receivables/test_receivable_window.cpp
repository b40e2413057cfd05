// The receivable window: one instance, the header of an admission or an ER visit through the patient look-up, the
// patient kind kept to the window, rows never carried to another patient, the buttons without a patient, the
// delete, and the unload that points the look-up back at the patient list's patient.

#include "ReceivableWindowFixture.h"

#include "mainwindow/WindowMenus.h"
#include "mainwindow/mdiERMenu.h"
#include "platform/components/clsPatientSearch.h"
#include "support/SmallScreen.h"

#include <QApplication>
#include <QCoreApplication>
#include <QGuiApplication>
#include <QMdiSubWindow>
#include <QScreen>
#include <QEvent>
#include <QLineEdit>
#include <QPushButton>
#include <QTreeWidget>

namespace {

using receivables::frmRecievable;
using testsupport::GridLine;
using namespace testsupport;

class ReceivableWindow : public ReceivableWindowTest {};

TEST_F(ReceivableWindow, OpensOnceWithoutPatientAndKeepsRowsWhenOpenedAgain)
{
    frmRecievable& w = OpenReceivable();
    EXPECT_EQ(w.windowTitle(), "Receivable Update");
    EXPECT_FALSE(w.Command1[0]->isEnabled());
    EXPECT_FALSE(w.mshflexList->isEnabled());
    EXPECT_GT(w.lvwDepartments->topLevelItemCount(), 0);
    EXPECT_EQ(w.mshflexEntry->Rows(), 2);
    // Without a patient the packages and the refresh refuse.
    for (int button : {1, 5}) {
        prompts_.Clear();
        w.Command1[std::size_t(button)]->click();
        EXPECT_EQ(prompts_.LastText(), "Please select patient first.") << button;
    }
    Line(w, 1, {"LB", "LB001", "COMPLETE BLOOD COUNT", "1", "350", "350"});
    core::ShowWindow(core::windows::frmRecievable);
    EXPECT_EQ(receivables::OpenReceivableWindow(), &w);
    EXPECT_EQ(w.mshflexEntry->TextMatrix(1, cg::ItemCode), "LB001");
}

TEST_F(ReceivableWindow, HeaderOfAnAdmissionOrAVisitLeavesTheProgramsPatientKindAndSelectionAlone)
{
    struct Case {
        const char* name;
        QString hosp, id;
        QString room, roomClass, diet, diagnosis;
        bool bloodTypeShown;
    };
    const Case cases[] = {
        {"admission", kLateAdmissionHosp, kLateAdmission, "201", "", "", "COMMUNITY ACQUIRED PNEUMONIA", true},
        {"ER visit", kOutHosp, kOutVisit, "ER/OPD", "A", "", "", false},
    };
    for (const Case& k : cases) {
        SCOPED_TRACE(k.name);
        core::InOutPatient = QStringLiteral("O");
        core::SelectedIdNum = QStringLiteral("000090001B");
        core::SelectedHospNum = QStringLiteral("00001001");
        frmRecievable& w = OpenReceivable();
        // An admission's header first, so that the ER visit's shows its boxes emptied.
        Search(w, Pick{kLateAdmissionHosp, kLateAdmission});
        Search(w, Pick{k.hosp, k.id});
        EXPECT_EQ(w.txtId->text(), k.id);
        EXPECT_EQ(w.txtPno->text(), k.hosp);
        EXPECT_EQ(w.txtRoom->text(), k.room);
        EXPECT_FALSE(w.txtPatient->text().trimmed().isEmpty());
        EXPECT_FALSE(w.txtDateAdmitted->text().isEmpty());
        EXPECT_FALSE(w.txtDateDischarged->text().isEmpty());
        EXPECT_EQ(w.txtDiagnosis->text(), k.diagnosis);
        if (k.roomClass == "A") {
            EXPECT_EQ(core::PatientRoomClass, "A");
            EXPECT_EQ(core::PatientRoomID, "OPD");
            EXPECT_EQ(core::PatientStation, "ER/OP Department");
            EXPECT_TRUE(w.txtAdiet->text().isEmpty());
            EXPECT_TRUE(w.txtBloodType->text().isEmpty());
        } else {
            EXPECT_FALSE(w.txtAdiet->text().isEmpty());
        }
        EXPECT_GT(core::DaysAdmitted, 0);
        EXPECT_EQ(w.Visit().PatientKind, components::IsOutPatientVisit(k.id) ? "O" : "I");
        EXPECT_EQ(w.Visit().Guarantor, "PERSONAL");
        EXPECT_TRUE(w.Command1[0]->isEnabled());
        // The window's own patient: the program's kind and the patient list's selection stay.
        EXPECT_EQ(core::InOutPatient, "O");
        EXPECT_EQ(core::SelectedIdNum, "000090001B");
        EXPECT_EQ(core::SelectedHospNum, "00001001");
        delete &w;
    }
}

TEST_F(ReceivableWindow, RowsTypedForOnePatientAreNeverCarriedToTheNextPick)
{
    frmRecievable& w = OpenFor(kLateAdmissionHosp, kLateAdmission);
    Line(w, 1, {"LB", "LB001", "COMPLETE BLOOD COUNT", "1", "350", "350"});

    // No: the window keeps its patient and the rows.
    prompts_.Answer(ui::Answer::No);
    Search(w, Pick{kOutHosp, kOutVisit});
    EXPECT_TRUE(prompts_.LastText().startsWith("Receivable Update still holds charges not saved for"));
    EXPECT_EQ(w.txtId->text(), kLateAdmission);
    EXPECT_EQ(w.Visit().IdNum, kLateAdmission);
    EXPECT_EQ(w.mshflexEntry->TextMatrix(1, cg::ItemCode), "LB001");

    // A refused pick (the search hands nothing back) changes nothing and asks nothing.
    prompts_.Clear();
    Search(w, std::nullopt);
    EXPECT_TRUE(prompts_.Texts().isEmpty());
    EXPECT_EQ(w.txtId->text(), kLateAdmission);
    EXPECT_EQ(w.mshflexEntry->TextMatrix(1, cg::ItemCode), "LB001");

    // Yes: the rows go, the new patient comes.
    prompts_.Answer(ui::Answer::Yes);
    Search(w, Pick{kOutHosp, kOutVisit});
    EXPECT_EQ(w.txtId->text(), kOutVisit);
    EXPECT_EQ(w.Visit().IdNum, kOutVisit);
    EXPECT_EQ(w.mshflexEntry->Rows(), 2);
    EXPECT_TRUE(w.mshflexEntry->TextMatrix(1, cg::ItemCode).isEmpty());
}

TEST_F(ReceivableWindow, DeleteBlanksTheOnlyRowOrRemovesOneAndRenumbers)
{
    frmRecievable& w = OpenFor(kLateAdmissionHosp, kLateAdmission);
    // No entries yet.
    w.mshflexEntry->setRow(1);
    w.Command1[4]->click();
    EXPECT_EQ(prompts_.LastText(), "Row cannot be deleted because there are no entries yet.");

    Line(w, 1, {"LB", "LB001", "COMPLETE BLOOD COUNT", "1", "350", "350"});
    w.mshflexEntry->setRows(2);
    w.mshflexEntry->setRow(1);
    prompts_.Answer(ui::Answer::Yes);
    w.Command1[4]->click();
    EXPECT_EQ(prompts_.LastText(), "Are you sure to delete the request?");
    EXPECT_EQ(w.mshflexEntry->Rows(), 2);
    EXPECT_EQ(w.mshflexEntry->TextMatrix(1, cg::Number), "1");
    EXPECT_TRUE(w.mshflexEntry->TextMatrix(1, cg::ItemCode).isEmpty());

    Line(w, 1, {"LB", "LB001", "COMPLETE BLOOD COUNT", "1", "350", "350"});
    Line(w, 2, {"ER", "5914", "ER FEE", "1", "500", "500"});
    Line(w, 3, {"LB", "LB002", "URINALYSIS", "1", "150", "150"});
    w.Entry().Entry().NextRowNo = 4;
    w.mshflexEntry->setRow(2);
    prompts_.Answer(ui::Answer::Yes);
    w.Command1[4]->click();
    ASSERT_EQ(w.mshflexEntry->Rows(), 4);
    EXPECT_EQ(w.mshflexEntry->TextMatrix(2, cg::ItemCode), "LB002");
    EXPECT_EQ(w.mshflexEntry->TextMatrix(3, cg::Number), "3");
    EXPECT_EQ(w.Entry().Entry().NextRowNo, 3);
}

TEST_F(ReceivableWindow, UnloadPointsTheLookUpBackAtTheListsPatientAndUnloadsTheSearch)
{
    core::SelectedIdNum = QStringLiteral("000090001B");
    core::SelectedHospNum = QStringLiteral("00001001");
    frmRecievable& w = OpenFor(kLateAdmissionHosp, kLateAdmission);
    // The header load made the receivable patient the look-up's.
    EXPECT_EQ(core::PatientSearch->Admission.IDNumber.trimmed(), kLateAdmission);
    core::PatientSearch->PatientClass.clsOutPatient.Clear();
    w.Command1[2]->click();
    QCoreApplication::processEvents();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_EQ(receivables::OpenReceivableWindow(), nullptr);
    EXPECT_EQ(core::PatientSearch->PatientClass.clsOutPatient.IDNumber.trimmed(), "000090001B");
    EXPECT_EQ(searchUnloads, 1);
}

// Opened from the main window's menu on a 1366 x 768 screen at 150 %: a maximised child of the work area with its
// grids, lists and buttons at a usable size, each in view.
TEST(ReceivableWindowScreenFit, TheMenuOpensItMaximisedOnASmallScreenWithEveryControlReachable)
{
    if (testsupport::RanOnSmallScreen("ReceivableWindowScreenFit.*"))
        return;
    testsupport::CoreSession session(true);
    ui::ScriptedPrompts prompts;
    ui::ScopedPrompts scope(prompts);
    mainwindow::mdiERMenu main;
    main.show();
    // The main window as the program's start-up makes it the work area's owner.
    core::MainForm = &main;
    receivables::RegisterWindows();
    mainwindow::mnuRecvbles_Click(main);
    frmRecievable* w = receivables::OpenReceivableWindow();
    ASSERT_TRUE(w) << prompts.Texts().join(" | ").toStdString();
    QApplication::processEvents();
    auto* sub = qobject_cast<QMdiSubWindow*>(w->parentWidget());
    ASSERT_TRUE(sub);
    EXPECT_TRUE(sub->isMaximized());
    const QRect area = QGuiApplication::primaryScreen()->availableGeometry();
    QWidget* top = w->window();
    EXPECT_TRUE(area.contains(QRect(top->mapToGlobal(QPoint(0, 0)), top->size())));
    QWidget* controls[] = {w->mshflexEntry, w->mshflexList, w->lvwDepartments, w->Command1[0], w->Command1[2],
                           w->Command1[3], w->Command1[5], w->cmdOption[1], w->txtPatient, w->txtDiagnosis};
    for (QWidget* control : controls) {
        EXPECT_GE(control->width(), 40) << control->objectName().toStdString();
        EXPECT_GE(control->height(), 15) << control->objectName().toStdString();
        const QRect shownAt(control->mapTo(w, QPoint(0, 0)), control->size());
        EXPECT_TRUE(w->rect().contains(shownAt)) << control->objectName().toStdString();
    }
    for (QPushButton* button : w->Command1)
        EXPECT_GE(button->width(), button->fontMetrics().horizontalAdvance(QString(button->text()).remove('&')))
            << button->text().toStdString();
    delete w;
    core::MainForm = nullptr;
    core::UnregisterWindow(core::windows::frmRecievable);
}

} // namespace
