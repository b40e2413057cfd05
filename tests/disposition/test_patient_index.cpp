// The ER patient index on the demo database: finding a patient, the visit list and the update history, the record
// update it opens on a double-click and the medical certificate of its pop-up menu.

#include "core/CurrentPatient.h"
#include "core/Names.h"
#include "core/ProgramState.h"
#include "core/WindowHooks.h"
#include "disposition/DispositionState.h"
#include "disposition/frmMedCert.h"
#include "disposition/PatientIndexData.h"
#include "disposition/frmPatientIndex.h"
#include "platform/ui/FlexGrid.h"
#include "support/MainWindowTest.h"
#include "support/SmallScreen.h"
#include "support/TestHelpers.h"

#include "Input.h"

#include <QAction>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QMenuBar>
#include <QPushButton>
#include <QScreen>
#include <QTabWidget>

namespace {

using disposition::frmPatientIndex;

// Searches for patients in the index window and checks what its boxes, its visit list and its
// update history then show. Find stands for typing a hospital number or name and leaving the box;
// a successful search fills the window, and a click on the visit list then chooses the visit that
// the pop-up menu's certificate is made for. A double-click instead puts the patient and visit
// into the program-wide selection and opens the record update. Dialogs and messages are caught by
// prompts_, whose handlers must be queued before the action that opens a dialog.
class PatientIndex : public testsupport::MainWindowTest {
protected:
    PatientIndex() : MainWindowTest(true) {}

    void SetUp() override
    {
        MainWindowTest::SetUp();
        disposition::RegisterWindows();
        window_ = std::make_unique<frmPatientIndex>();
        window_->show();
    }
    void TearDown() override
    {
        // The window is destroyed while the session still stands, before the base class ends it.
        window_.reset();
        core::UnregisterWindow(core::windows::frmPatientIndex);
        core::UnregisterWindow(core::windows::frmMedCert);
        // One test registers its own record update, whose function refers to that test's local
        // variables. It must not stay registered once the test is over.
        core::UnregisterWindow(core::windows::frmUpdateERRecord);
        MainWindowTest::TearDown();
    }

    // Setting the text does not by itself start a search, so the validation is called directly.
    // Its result is passed on: true when a patient was found, false when the text was refused.
    bool Find(const QString& text)
    {
        window_->txtHospNum->setText(text);
        return window_->txtHospNum_Validate();
    }
    // The old row is deleted first, so repeated calls leave one row at most; switching off means
    // having no row.
    void SetParameter(const char* field, bool on)
    {
        Exec(QStringLiteral("DELETE FROM STATION..tbNurseSetup WHERE Field = ?"), {QString::fromLatin1(field)});
        if (on)
            Exec(QStringLiteral("INSERT INTO STATION..tbNurseSetup (Field, value, status) VALUES (?, '1', '1')"),
                 {QString::fromLatin1(field)});
        // The parameters are held in memory, so a change in the table counts only after they are
        // loaded again.
        core::AppParams.LoadParameters();
    }
    // Row 0 holds the headings, so the first visit or update is row 1.
    static QStringList Row(const ui::FlexGrid& grid, int row)
    {
        QStringList cells;
        for (int c = 0; c < grid.Cols(); ++c)
            cells << grid.TextMatrix(row, c);
        return cells;
    }
    // Clicks the first visit. The pop-up is hidden at once, as the tests start its entry through
    // the action and an open menu would only stay in the way.
    void RightClickVisitList()
    {
        disposition_tests::ClickCell(*window_->grdAdmissionList, 1, 0, Qt::RightButton);
        window_->mnuPop->hide();
    }
    // How many certificates were opened.
    int CertificatesOpened() const
    {
        int opened = 0;
        // Messages and other dialogs are recorded in the same list, so both the kind and the name
        // must match before a prompt counts.
        for (const ui::Prompt& p : prompts_.Shown())
            opened += p.kind == ui::Prompt::Kind::Modal && p.text == "frmMedCert";
        return opened;
    }
    // The title of the next certificate opened, as it shows once loaded.
    void ExpectCertificate(QString& title)
    {
        // The title is taken while the dialog is open and stays empty if no certificate opens, so
        // the comparison then fails. The string must outlive the click or trigger that follows.
        prompts_.OnModal([&title](QDialog& dialog) { title = dialog.windowTitle(); });
    }

    std::unique_ptr<frmPatientIndex> window_;
};

TEST_F(PatientIndex, FindsThePatientByHospitalNumberOrNameAndFillsTheBoxes)
{
    // Makes one patient's sex unknown, to show that a NULL takes the same path as any value other
    // than "M".
    Exec(QStringLiteral("UPDATE PATIENT_DATA..tbMaster SET Sex = NULL WHERE HospNum = '00001011'"));
    struct Case {
        const char* typed;
        QStringList boxes; // hospital no., name, birth date, sex, blood type, street, barangay, town/province
    } cases[] = {
        {"00001001",
         {"00001001", "SANTOS, JUAN, REYES", "03/09/1975", "M", "O+", "12 RIZAL ST.", "SAN ROQUE",
          "QUEZON CITY, METRO MANILA"}},
        {" SANTOS , JUAN ", {"00001001", "SANTOS, JUAN, REYES", "03/09/1975", "M"}},
        // No middle name: no trailing comma; no birth date: an empty box.
        {"FLORES, SOFIA", {"00001012", "FLORES, SOFIA", "", "F"}},
        // Any sex other than "M" shows "F".
        {"00001011", {"00001011", "CASTILLO, RAMON, VILLANUEVA", "06/12/1945", "F"}},
    };
    for (const Case& c : cases) {
        ASSERT_TRUE(Find(c.typed)) << c.typed;
        const QStringList shown = {window_->txtHospNum->text(),  window_->txtPatientName->text(),
                                   window_->txtBirthDate->text(), window_->txtSex->text(),
                                   window_->txtBloodType->text(), window_->txtAddress[0]->text(),
                                   window_->txtAddress[1]->text(), window_->txtAddress[2]->text()};
        // A case may list just its leading boxes: with four given, mid(0, 4) compares the first
        // four of the eight and leaves the address alone.
        EXPECT_EQ(shown.mid(0, c.boxes.size()), c.boxes) << c.typed;
    }
}

TEST_F(PatientIndex, ListsTheVisitsAndTheUpdatesNewestFirstWithTheUsersName)
{
    // This patient has one visit and three updates, enough to check the order of the history.
    ASSERT_TRUE(Find("00001008"));
    const ui::FlexGrid& visits = *window_->grdAdmissionList;
    EXPECT_TRUE(visits.isEnabled());
    // Only the first four columns are compared; the grid may have more.
    EXPECT_EQ(Row(visits, 0).mid(0, 4), (QStringList{"ER No.", "Date Admitted", "Adm.#", "Date Discharged"}));
    EXPECT_EQ(Row(visits, 1).mid(0, 4), (QStringList{"00009004", "02/10/2024 09:15 AM", "000090004B",
                                                     "02/10/2024 01:40 PM"}));
    EXPECT_EQ(visits.Rows(), 2);

    const ui::FlexGrid& updates = *window_->grdUpdates;
    EXPECT_TRUE(updates.isEnabled());
    EXPECT_EQ(Row(updates, 0), (QStringList{"Date", "Adm.#", "User Name", "Remarks"}));
    // The headings and three updates make four rows. The latest, of 04:05 PM, must be in row 1 and
    // the earliest, of 01:45 PM, in row 3.
    ASSERT_EQ(updates.Rows(), 4);
    EXPECT_EQ(Row(updates, 1),
              (QStringList{"02/10/2024 04:05 PM", "000090004B", "DELA CRUZ, MARIA", "ER Record Update"}));
    EXPECT_EQ(Row(updates, 2).at(3), "Revoke Discharge");
    EXPECT_EQ(Row(updates, 3).at(0), "02/10/2024 01:45 PM");
    EXPECT_EQ(updates.ColWidth(0), 2000);
    EXPECT_EQ(updates.ColWidth(3), 4000);
    EXPECT_TRUE(testsupport::Messages(prompts_).empty());

    // A user no longer in the user master is still listed, as a comma and a blank.
    ASSERT_TRUE(Find("00001001"));
    EXPECT_EQ(updates.TextMatrix(1, 2), ", ");
    // The next row has a known user, so the blank name above it comes from that one update and
    // does not spoil the rest of the list.
    EXPECT_EQ(updates.TextMatrix(2, 2), "DELA CRUZ, MARIA");
}

TEST_F(PatientIndex, APatientWithoutVisitsIsToldAndHisEmptyHistoryStaysDisabled)
{
    // A patient with visits is shown first, so that rows left over from him would be noticed after
    // the second search.
    ASSERT_TRUE(Find("00001008"));
    const int widthBefore = window_->grdUpdates->ColWidth(2);
    // The search itself succeeds: having no visits is not the same as not being found.
    ASSERT_TRUE(Find("00001012"));
    EXPECT_FALSE(window_->grdAdmissionList->isEnabled());
    EXPECT_FALSE(window_->grdUpdates->isEnabled());
    EXPECT_EQ(window_->grdUpdates->TextMatrix(1, 3), "");
    // The width set for the earlier patient's history must survive an empty one.
    EXPECT_EQ(window_->grdUpdates->ColWidth(2), widthBefore);
    const auto shown = testsupport::Messages(prompts_);
    ASSERT_EQ(shown.size(), 1u);
    EXPECT_EQ(shown[0].text, frmPatientIndex::NoConsultationText);
    EXPECT_EQ(shown[0].icon, ui::Icon::Critical);
    EXPECT_EQ(shown[0].title, "Notification");
}

TEST_F(PatientIndex, ARefusedFindingKeepsWhatWasShownAndSaysNothing)
{
    ASSERT_TRUE(Find("00001008"));
    // An empty text, an unknown number and an unknown name must be refused alike. The loop goes on
    // with the same window, so a later refusal would also show damage done by an earlier one.
    for (const char* typed : {"", "99999999", "NOSUCHNAME, NOBODY"}) {
        EXPECT_FALSE(Find(typed)) << typed;
        EXPECT_EQ(window_->txtPatientName->text(), "TORRES, CARMEN, ANDRES") << typed;
        EXPECT_EQ(window_->grdAdmissionList->TextMatrix(1, 2), "000090004B") << typed;
    }
    EXPECT_TRUE(prompts_.Shown().empty());
}

TEST_F(PatientIndex, EnterInAnEmptyBoxKeepsTheFocusThereAndEnterOnAFoundPatientGoesToTheList)
{
    // A widget has the focus only within the active window, so without these two lines the
    // hasFocus checks could fail for no fault of the index.
    QApplication::setActiveWindow(window_.get());
    window_->activateWindow();
    window_->txtHospNum->setFocus();
    // The hint belongs to the search box: it is there while the box has the focus and is gone at
    // the end, when the list has taken over.
    EXPECT_EQ(window_->Label3->text(), frmPatientIndex::HospNumGuideline);
    disposition_tests::Enter(window_->txtHospNum);
    EXPECT_TRUE(window_->txtHospNum->hasFocus());

    // Typed letters turn into capitals and the apostrophe is dropped, so "torres, c'" becomes
    // "TORRES, C". The beginning of the first name is then enough to find CARMEN.
    disposition_tests::Type(window_->txtHospNum, "torres, c'");
    EXPECT_EQ(window_->txtHospNum->text(), "TORRES, C");
    disposition_tests::Enter(window_->txtHospNum);
    EXPECT_EQ(window_->txtPatientName->text(), "TORRES, CARMEN, ANDRES");
    EXPECT_TRUE(window_->grdAdmissionList->hasFocus());
    EXPECT_EQ(window_->Label3->text(), "");
}

// The record update is opened on the visit double-clicked, with the index's patient, and both lists are read again
// when it closes; at ZELK, and while the record update is not part of the program, nothing opens.
TEST_F(PatientIndex, DoubleClickOpensTheRecordUpdateOnThatVisitThenReadsBothListsAgain)
{
    // The selection starts on a different patient, so the values seen later can only match if the
    // double-click has replaced them.
    core::SelectedHospNum = "00001002";
    core::SelectedIdNum = "000090002B";
    ASSERT_TRUE(Find("00001001"));
    ui::FlexGrid& grid = *window_->grdAdmissionList;
    core::UnregisterWindow(core::windows::frmUpdateERRecord); // the record update stands in below
    window_->grdAdmissionList_DblClick(); // not registered: nothing happens
    // With nothing to open, the selection too must be left as it was.
    EXPECT_EQ(core::SelectedIdNum, "000090002B");

    QStringList opened;
    core::RegisterWindow(core::windows::frmUpdateERRecord, {[&](const core::WindowValues&) {
                             opened << core::SelectedHospNum + "/" + core::SelectedIdNum;
                             Exec(QStringLiteral("INSERT INTO PATIENT_DATA..tbERRecordUpdate (HospNum, IDNum, "
                                                 "TransDate, UserID, Remarks) VALUES ('00001001', '000090001B', "
                                                 "GETDATE(), 'NURSE1', 'Record update')"));
                             return core::WindowValues{};
                         },
                                                            {}});
    disposition_tests::ClickCell(grid, 1, 0, Qt::LeftButton, true);
    EXPECT_EQ(opened, QStringList{"00001001/000090001B"});
    // The headings, the two updates already there and the one just added make four rows, with the
    // new one on top because its date is the latest.
    EXPECT_EQ(window_->grdUpdates->Rows(), 4);
    EXPECT_EQ(window_->grdUpdates->TextMatrix(1, 3), "Record update");

    core::SiteCode = "ZELK";
    window_->grdAdmissionList_DblClick();
    EXPECT_EQ(opened.size(), 1);
}

TEST_F(PatientIndex, RightClickOpensTheCertificateOfTheIndexVisitNotTheListSelection)
{
    // Another patient's visit is selected in the program at large. Were the certificate to follow
    // that selection, the title below would carry the wrong number.
    core::SelectedHospNum = "00001002";
    core::SelectedIdNum = "000090002B";
    // With the parameter off, a right-click must neither store the visit nor bring up the menu
    // bar.
    SetParameter("ERShowMedicalCert", false);
    ASSERT_TRUE(Find("00001001"));
    RightClickVisitList();
    EXPECT_TRUE(window_->StoredIdNum().isEmpty());
    EXPECT_FALSE(window_->menuBar->isVisible());

    // The window stays open while the parameter changes, so the setting has to be looked up at the
    // click and not once when the window is made.
    SetParameter("ERShowMedicalCert", true);
    RightClickVisitList(); // no row was clicked before
    EXPECT_TRUE(window_->menuBar->isVisible());
    EXPECT_TRUE(window_->mnuPop->menuAction()->isVisible());
    QString title;
    ExpectCertificate(title);
    // Starts the menu entry directly, since the pop-up has already been hidden; the handler for
    // the certificate is queued just before.
    window_->mnuMedCert->trigger();
    EXPECT_EQ(title, "Medical Certificate - SANTOS, JUAN, REYES (000090001B)");
    EXPECT_TRUE(window_->menuBar->isVisible());
}

// Once a new patient is found, the visit chosen for the earlier one is gone: the menu bar's "Medical Certificate"
// does not certify the earlier patient's visit under the new patient's name.
TEST_F(PatientIndex, ANewSearchForgetsTheVisitChosenForTheEarlierPatient)
{
    // Without this parameter the right-click would store no visit, and there would be nothing to
    // forget.
    SetParameter("ERShowMedicalCert", true);
    ASSERT_TRUE(Find("00001008"));
    RightClickVisitList();
    EXPECT_EQ(window_->StoredIdNum(), "000090004B");

    // This patient has no visits, so nothing in the new list could replace the old choice; it has
    // to be cleared by the search.
    ASSERT_TRUE(Find("00001012"));
    EXPECT_TRUE(window_->StoredIdNum().isEmpty());
    window_->mnuMedCert->trigger();
    EXPECT_EQ(CertificatesOpened(), 0);

    // Here the new patient does have a visit, yet it is not taken by itself: the certificate stays
    // closed until the user clicks the list.
    ASSERT_TRUE(Find("00001001"));
    window_->mnuMedCert->trigger();
    EXPECT_EQ(CertificatesOpened(), 0);
    QString title;
    ExpectCertificate(title);
    // An ordinary click is enough to choose the visit; the right-click is not needed for it.
    window_->grdAdmissionList_Click();
    window_->mnuMedCert->trigger();
    EXPECT_EQ(title, "Medical Certificate - SANTOS, JUAN, REYES (000090001B)");
}

TEST_F(PatientIndex, TheMainWindowsMenuOpensTheIndex)
{
    bool shown = false;
    prompts_.OnModal([&](QDialog& dialog) { shown = dialog.objectName() == "frmPatientIndex"; });
    // Goes through the registered hook, as the menu does, so it opens a second index beside the
    // fixture's own. The name is compared to be sure which dialog came up.
    core::ShowWindow(core::windows::frmPatientIndex);
    EXPECT_TRUE(shown);
}

// A plain test without the fixture: the session and the window are made here, after the
// small-screen check has decided whether the body runs.
TEST(PatientIndexScreenFit, TheIndexFitsA1366By768ScreenAt150PercentWithItsListsAndButtonsShown)
{
    if (testsupport::RanOnSmallScreen("PatientIndexScreenFit.*"))
        return;
    testsupport::CoreSession session(true);
    const QRect area = QGuiApplication::primaryScreen()->availableGeometry();
    frmPatientIndex window;
    window.show();
    // The window has to be laid out before its frame and controls are measured.
    QApplication::processEvents();
    EXPECT_TRUE(area.contains(window.frameGeometry()))
        << window.frameGeometry().width() << "x" << window.frameGeometry().height();
    for (QWidget* control : std::initializer_list<QWidget*>{window.txtHospNum, window.txtAddress[2], window.cmdRefresh,
                                                            window.cmdClose, window.tabAdmissions, window.Label3}) {
        // The boxes and lists sit inside other containers, so their corners are translated into
        // the window's coordinates first.
        const QRect shown(control->mapTo(&window, QPoint(0, 0)), control->size());
        EXPECT_TRUE(window.rect().contains(shown)) << control->objectName().toStdString();
        // Being inside the window is not enough: a control pressed below its least useful height
        // fails as well.
        EXPECT_GE(control->height(), control->minimumSizeHint().height()) << control->objectName().toStdString();
    }
}

} // namespace
