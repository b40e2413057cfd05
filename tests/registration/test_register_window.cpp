/*
 * Opens the registration window on the test database and checks what its widgets show after
 * opening, after a reset, and after one option is changed. The tests write the site code or
 * settings first and open the window afterwards, because the choice of tabs, captions and colours
 * is made at opening; a second site therefore gets a second window. Option rules are driven
 * through the groups' setValue, so the rule runs inside the window and the test reads the
 * resulting boxes, labels and enabled states. The session, the recorded prompts and the search
 * object are shared through the fixture, and RegLoadedFromMaster is a global outside the window,
 * so a value set for one step is still there for the next.
 */
#include "RegisterFixture.h"

#include "core/ProgramState.h"
#include "core/modGlobals.h"
#include "registration/RegistrationState.h"
#include "platform/ui/FlexGrid.h"
#include "platform/ui/MaskedEdit.h"
#include "platform/ui/OptionGroup.h"

#include <QAction>
#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QDateEdit>
#include <QDateTimeEdit>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QMessageBox>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QTabWidget>
#include <QToolBar>

namespace {

using registration::frmRegister;

// These numbers hold red in the lowest byte and blue in the third, so 0x0000FF is red and 0x800000
// is a dark blue. That is the reverse of the RRGGBB order of QRgb; a colour copied from there
// needs its first and last bytes swapped.
constexpr quint32 kRed = 0x0000FF;
constexpr quint32 kNavy = 0x800000;
constexpr quint32 kBlack = 0x000000;
// Red and blue are equal here, so this value reads the same in either byte order.
constexpr quint32 kPurple = 0xC000C0;

// The helpers that write settings touch the tables alone, not a window that is already open. Call
// them before OpenWindow, or the window under test shows the earlier set-up.
class RegisterWindow : public testsupport::RegisterTest {
protected:
    // The UPDATE has no WHERE clause, so it replaces the client name in whatever rows the table
    // holds; it adds no row to an empty table.
    void Site(const QString& code)
    {
        session_.Conn().Execute(QStringLiteral("UPDATE PATIENT_DATA..tbHospitalInfo SET clientname = ?"), {code});
    }
    // Leaves one row for the field however often it is called: ERRequiredAdmDiagnosisRegistration
    // is set to 1 and then to 0 in the same test, and the second call replaces the first.
    void Parameter(const QString& field, const QString& value = QStringLiteral("1"))
    {
        // Deleting before inserting covers both a field that exists and one that does not; an
        // UPDATE would silently change nothing for a missing field.
        session_.Conn().Execute(QStringLiteral("DELETE FROM STATION..tbNurseSetup WHERE Field = ?"), {field});
        session_.Conn().Execute(QStringLiteral("INSERT INTO STATION..tbNurseSetup (Field, value, status) VALUES (?, ?, '1')"),
                                {field, value});
    }
    // column: a nursing setting's column name of this test.
    void Nursing(const char* column, bool on = true)
    {
        // A column name cannot be bound as a query parameter, so it is put into the SQL text,
        // while the value is bound as 1 or 0. Pass literal column names here, as the tests do.
        session_.Conn().Execute(QStringLiteral("UPDATE STATION..tbNursing_Settings SET %1 = ?").arg(QLatin1String(column)),
                                {on ? 1 : 0});
    }
    static quint32 Caption(const QWidget* control) { return frmRegister::CaptionColor(control); }
    // An empty result means that no option is chosen. Index 0 is a real choice, so test for "none"
    // with has_value and not by comparing with 0.
    static std::optional<int> Selected(const ui::OptionGroup* group) { return group->Selected(); }
    // Disabled itself, not only through a disabled frame or page.
    static bool Disabled(const QWidget* control) { return control->testAttribute(Qt::WA_ForceDisabled); }
};

// Pins the window as it stands before any input and with no setting changed by the test. The other
// tests change one thing against this baseline, so a new default usually has to be entered here
// first.
TEST_F(RegisterWindow, DesignedStateOfAFreshWindow)
{
    auto w = OpenWindow();
    // A problem during set-up would show up as a recorded message, and its text is printed with
    // the failure.
    EXPECT_TRUE(prompts_.Shown().empty()) << prompts_.LastText().toStdString();
    EXPECT_EQ(w->windowTitle(), "EMERGENCY ROOM - Patient Registration");
    EXPECT_EQ(w->minimumSize(), w->maximumSize()) << "a fixed window";
    EXPECT_LE(w->width(), 1024);
    // height() leaves out the window frame, so a limit of 720 keeps 768 - 720 = 48 pixels for the
    // title bar and whatever else the desktop shows.
    EXPECT_LE(w->height(), 720) << "usable on a 1024x768 screen";
    EXPECT_FALSE(w->windowFlags() & Qt::WindowMaximizeButtonHint);

    // Selected options and the groups with none.
    EXPECT_EQ(Selected(w->grpBrought), 0);
    EXPECT_EQ(Selected(w->grpHowADM), 0);
    // Account type 1 is Personal and class 0 is Walk-In/Cash. The two belong together, because
    // choosing Personal selects that class unless ERPersonalAsCharge is on.
    EXPECT_EQ(Selected(w->grpAccountType), 1);
    EXPECT_EQ(Selected(w->grpClass), 0);
    // These groups start unanswered, so a question nobody has touched can be told from one
    // answered with the first option. A failing group is named through its first button.
    for (const ui::OptionGroup* none : {w->grpType, w->grpSex, w->grpEmployed, w->grpLocation, w->grpEmployeeType,
                                        w->grpHMO, w->grpPhilhealth, w->grpSenior, w->grpSCcard, w->grpCondition,
                                        w->grpAddMedLegal, w->grpCase, w->grpArrivalCondition, w->grpPWD,
                                        w->grpPWDCard, w->grpMedicoLegal})
        EXPECT_FALSE(Selected(none).has_value()) << none->Index(0)->objectName().toStdString();

    // isHidden reports whether the widget itself was hidden. isVisible would also be false for a
    // control that merely sits on a tab page not in front, and would make this list pass for the
    // wrong reason.
    for (const QWidget* hidden : std::initializer_list<const QWidget*>{
             w->optBrought[5], w->optClass[1], w->pctClass, w->lblMSSNum[0], w->lblMSSNum[1], w->frAdmDiagnosis,
             w->lblConsultation[11], w->txtApprovalNo, w->lblActionSlip, w->txtActionSlipNo, w->chkHouseCase,
             w->chkMervale, w->lblValidity, w->dtpBirth, w->cmdRegistered, w->cmdSearch, w->cmdSave, w->cmdIgnore,
             w->cmdOptions, w->lblRegistered, w->lblExit})
        EXPECT_TRUE(hidden->isHidden()) << hidden->objectName().toStdString();
    // Patient entry is still closed here, so isEnabled would be false for anything inside the
    // closed tabs and frames. Disabled looks at the control's own flag and shows which ones stay
    // shut once entry opens.
    for (const QWidget* disabled : std::initializer_list<const QWidget*>{
             w->optClass[1], w->txtAccount, w->txtLOANum, w->txtApprovalNo, w->txtHMOInsurance, w->txtPHIC,
             w->txtSCcard, w->txtPWDCard, w->fraSCcard, w->fraPWDCard, w->optSenior[0], w->optSenior[1],
             w->cmdRegistered, w->cmdOptions})
        EXPECT_TRUE(Disabled(disabled)) << disabled->objectName().toStdString();
    // Read-only boxes refuse typing but still take setText, which is how numbers and names reach
    // them.
    for (const QLineEdit* display : {w->txtHospital[0], w->txtHospital[2], w->txtHospital[3], w->txtBirth,
                                     w->txtDoctor[5], w->txtDoctor[9]})
        EXPECT_TRUE(display->isReadOnly()) << display->objectName().toStdString();
    // Designed to take 50 and 100 characters; their columns (tbMaster2.PHICNum, tboutpatient.HMOApprovalNum) hold
    // 30, and a box takes no more than its column.
    EXPECT_EQ(w->txtPHIC->maxLength(), 30);
    EXPECT_EQ(w->txtApprovalNo->maxLength(), 30);

    // Patient entry is closed: only the last name can be typed.
    for (const QWidget* closed : std::initializer_list<const QWidget*>{w->tabRegistration, w->fraSex, w->fraBirth,
                                                                       w->fraHospital, w->txtName[1], w->txtName[2]})
        EXPECT_TRUE(Disabled(closed)) << closed->objectName().toStdString();
    EXPECT_TRUE(w->txtName[0]->isEnabled());
    // Search armed and nothing loaded from the master file is the starting pair. Form_Initialize
    // has to restore it, and FillWindow sets both flags the other way round to prove that.
    EXPECT_TRUE(w->RegSearchPending);
    EXPECT_FALSE(registration::RegLoadedFromMaster);

    // Set-up of every site: date, mask, tab, captions.
    EXPECT_EQ(w->dtpDateRegister[0]->date(), core::ServerNow.date());
    EXPECT_EQ(w->dtpDateRegister[0]->maximumDate(), core::ServerNow.date());
    EXPECT_TRUE(Disabled(w->dtpDateRegister[0])) << "ERAllowEditAdmTime is off";
    // An empty mask still holds its separators: two blanks, a slash, two blanks, a slash and four
    // blanks make ten characters. Checking such a box with isEmpty would therefore report an entry
    // where there is none.
    EXPECT_EQ(testsupport::Slashed(w->mskBirthDate->Mask()), "##/##/####");
    EXPECT_EQ(testsupport::Slashed(w->mskBirthDate->Text()), "  /  /    ");
    EXPECT_EQ(w->tabRegistration->currentIndex(), 0);
    // A doubled ampersand is displayed as one; a single one would turn the next character into a
    // keyboard shortcut.
    EXPECT_EQ(w->tabRegistration->tabText(2), "Employment && Dependent");
    EXPECT_EQ(w->lblConsultation[2]->text(), "Height                 cm.");
    EXPECT_EQ(w->lblMsg->text(), "Before registering a Patient, check  first if it has records on the Hospital Master "
                                 "File by Clicking the Search Patient Button..");
    // Red marks what must be filled in. The last five frames of this list turn navy in
    // SettingSwitches, where their ERRequire parameters are set to 0.
    for (const QWidget* red : std::initializer_list<const QWidget*>{
             w->lblpersonal[24], w->lblpersonal[25], w->lblpersonal[26], w->lblpersonal[22], w->lblpersonal[1],
             w->lblpersonal[2], w->lblpersonal[3], w->lblpersonal[11], w->fraHospPlan, w->fraPxCategory,
             w->frAdmDiagnosis, w->fraService[0], w->fraDoctors, w->fraBroughtBy, w->fraHowADM, w->fraChiefComplaints})
        EXPECT_EQ(Caption(red), kRed) << red->objectName().toStdString();
    // Navy is the colour of an optional frame. Philhealth, HMO, SC and the vital signs turn red in
    // SettingSwitches when their settings require them.
    for (const QWidget* navy : std::initializer_list<const QWidget*>{w->fraHospital, w->fraVital, w->fraPhilhealth,
                                                                     w->fraHMO, w->fraSC, w->fraTypeAdmission})
        EXPECT_EQ(Caption(navy), kNavy) << navy->objectName().toStdString();

    // The dependents grid: a header row and one empty row.
    const ui::FlexGrid& grid = *w->mshflexDependents;
    // The empty row counts, so two rows mean no dependents. One dependent fills that row, and two
    // dependents give three rows.
    EXPECT_EQ(grid.Rows(), 2);
    EXPECT_EQ(grid.Cols(), 3);
    EXPECT_EQ(grid.TextMatrix(0, 1), "NAME");
    EXPECT_EQ(grid.TextMatrix(0, 2), "BIRTH DATE");
    // Column 0 exists but has no width, so the visible data begin in column 1.
    EXPECT_EQ(grid.ColWidth(0), 0);
    EXPECT_EQ(grid.ColWidth(1), 8000);
    EXPECT_EQ(grid.ColWidth(2), 2000);
    EXPECT_EQ(w->dtpBirthDependent->maximumDate(), core::ServerNow.date());

    // The toolbar's four buttons.
    QStringList keys, captions;
    // An action carries its key in data() and its caption in text(), and the two differ for three
    // of the buttons. The loop takes in separators as well, so one added to the toolbar would
    // appear as an extra empty entry and fail the comparison.
    for (const QAction* action : w->Toolbar1->actions()) {
        keys << action->data().toString();
        captions << action->text();
    }
    EXPECT_EQ(keys, QStringList({"Registered", "Search", "Save", "Ignore"}));
    EXPECT_EQ(captions, QStringList({"Registered ER Patient", "Search Patient", "Save", "Ignore Entries"}));
}

// Runs one set of checks over a table of sites, so a switch that leaks from one site to another
// shows up in that site's row.
TEST_F(RegisterWindow, SiteSwitches)
{
    // The rows are filled by position. A flag inserted in the middle moves the ten booleans of a
    // row against their names without a compiler error, so change the struct and the rows
    // together.
    struct Case {
        const char* site;
        bool tab2, tab3;
        bool erClassification, pxCategory, patientClass, typeAdmission, loa, actionSlip, ambulUncoord, doctor3;
        const char* company;
        const char* personal;
        const char* sex;
        const char* broughtBy;
        const char* tab1;
        const char* tab2Caption;
        quint32 religion; // the colour of the "Religion" label
    };
    // The visible flags are: tabs 2 and 3, then the frames and boxes in the order of the struct.
    const Case cases[] = {
        {"", true, false, true, false, false, true, true, false, false, true, "Company", "Personal", "Sex", "Brought By",
         "Consultation Information", "Employment && Dependent", kRed},
        {"ZQ", false, true, false, true, false, false, false, true, false, true, "COA", "Pay", "Sex", "Brought By",
         "Consultation Information", "Employment && Dependent", kRed},
        {"BALQ", true, false, false, false, true, false, true, false, true, true, "Company", "Personal", "Born as/Sex",
         "Brought By", "Consultation Information", "Employment && Dependent", kBlack},
        {"ZELK", true, false, true, false, false, true, true, false, false, false, "Company", "Personal", "Sex",
         "Brought By", "Consultation Information", "Employment && Dependent", kRed},
        {"TIPVE", true, false, true, false, false, true, true, false, false, true, "Company", "Personal", "Sex",
         "Mode of Arrival", "Admission Information", "Account Information", kRed},
        {"FYLOR", true, false, true, false, false, true, true, false, false, true, "Company", "Personal", "Sex",
         "Brought By", "Consultation Information", "Employment && Dependent", kBlack},
    };
    // Row ZQ, for example, expects tab 3 instead of tab 2, the patient category frame instead of
    // the ER classification, the action slip instead of the LOA number, and the account captions
    // COA and Pay.
    for (const Case& c : cases) {
        SCOPED_TRACE(c.site);
        Site(QString::fromLatin1(c.site));
        // The window lives for one pass of the loop, so widgets hidden or renamed for one site
        // cannot carry over to the next.
        auto w = OpenWindow();
        // ASSERT ends the whole test, including the sites still to come: after a failed set-up the
        // checks below would just repeat the same failure many times.
        ASSERT_TRUE(prompts_.Shown().empty()) << prompts_.LastText().toStdString();
        QTabWidget* tabs = w->tabRegistration;
        EXPECT_TRUE(tabs->isTabVisible(0));
        EXPECT_TRUE(tabs->isTabVisible(1));
        // Hiding a tab keeps the numbers of the others, so index 3 means the same page whether tab
        // 2 is shown or not. Removing the page instead would shift every later index.
        EXPECT_EQ(tabs->isTabVisible(2), c.tab2);
        EXPECT_EQ(tabs->isTabVisible(3), c.tab3);
        EXPECT_FALSE(tabs->isTabVisible(4)) << "ShowAddlInfo is off";
        EXPECT_EQ(!w->fraERClassification->isHidden(), c.erClassification);
        EXPECT_EQ(!w->fraPxCategory->isHidden(), c.pxCategory);
        EXPECT_EQ(!w->pctClass->isHidden(), c.patientClass);
        EXPECT_EQ(!w->frAdmDiagnosis->isHidden(), c.patientClass) << "shown with the patient classification";
        EXPECT_EQ(!w->lblMSSNum[1]->isHidden(), c.patientClass);
        EXPECT_EQ(!w->fraTypeAdmission->isHidden(), c.typeAdmission);
        // A box and its label are separate widgets, so both are checked; hiding one alone would
        // leave a caption without a box or a box without a caption.
        EXPECT_EQ(!w->txtLOANum->isHidden(), c.loa);
        EXPECT_EQ(!w->lblConsultation[8]->isHidden(), c.loa);
        EXPECT_EQ(!w->txtActionSlipNo->isHidden(), c.actionSlip);
        EXPECT_EQ(!w->lblActionSlip->isHidden(), c.actionSlip);
        EXPECT_EQ(!w->optBrought[5]->isHidden(), c.ambulUncoord);
        // ZELK is the one row without this group of doctor boxes. txtDoctor[1], checked below,
        // stays visible there, so the array cannot be hidden as a whole.
        for (QWidget* doctor : std::initializer_list<QWidget*>{w->txtDoctor[2], w->txtDoctor[4], w->txtDoctor[7],
                                                                w->txtDoctor[9], w->cmdSearchDoctor[2], w->lblDoctor[3]})
            EXPECT_EQ(!doctor->isHidden(), c.doctor3) << doctor->objectName().toStdString();
        EXPECT_FALSE(w->txtDoctor[1]->isHidden());
        EXPECT_EQ(w->fraInformant->isHidden(), QString::fromLatin1(c.site) != u"ZQ")
            << "outside ZQ the informant frame needs ShowInformant";
        EXPECT_EQ(w->optAccountType[0]->text(), c.company);
        EXPECT_EQ(w->optAccountType[1]->text(), c.personal);
        EXPECT_EQ(w->fraSex->title(), c.sex);
        EXPECT_EQ(w->fraBroughtBy->title(), c.broughtBy);
        EXPECT_EQ(tabs->tabText(1), c.tab1);
        EXPECT_EQ(tabs->tabText(2), c.tab2Caption);
        EXPECT_EQ(w->optBrought[3]->text(), QString::fromLatin1(c.site) == u"BALQ" ? "Ambul. (Coord)" : "Ambulance");
        EXPECT_EQ(Caption(w->lblpersonal[3]), c.religion);
        EXPECT_EQ(tabs->currentIndex(), 0);
    }
}

// The inner blocks close one site's window before the next site is written. The last part stays at
// ZQ, because that is where the two category lists are checked.
TEST_F(RegisterWindow, SiteColoursAndTheCategoryListsOfZQ)
{
    Site("FYLOR");
    {
        auto w = OpenWindow();
        // Label 2 is red in the default set-up; FYLOR takes the mark off it and expects red on 9
        // and 10.
        EXPECT_EQ(Caption(w->lblpersonal[2]), kBlack);
        EXPECT_EQ(Caption(w->lblpersonal[9]), kRed);
        EXPECT_EQ(Caption(w->lblpersonal[10]), kRed);
    }
    Site("ORQ");
    {
        auto w = OpenWindow();
        EXPECT_EQ(Caption(w->lblpersonal[4]), kRed);
        // This frame is navy in a fresh window of the default site, so red here comes from ORQ.
        EXPECT_EQ(Caption(w->fraTypeAdmission), kRed);
    }
    Site("GADEN");
    {
        auto w = OpenWindow();
        for (int index : {0, 5, 7, 12, 13, 14, 37, 30})
            EXPECT_EQ(Caption(w->lblpersonal[index]), kRed) << index;
        // Label 9 is red at FYLOR. Checking that it is not red here shows that the two sites keep
        // separate lists.
        EXPECT_NE(Caption(w->lblpersonal[9]), kRed);
    }
    Site("ZQ");
    {
        auto w = OpenWindow();
        EXPECT_EQ(w->cboClass->count(), 5) << "the active classes only";
        EXPECT_EQ(w->cboClass->itemText(1), "SENIOR CITIZEN");
        // The code array runs parallel to the list: row 1, SENIOR CITIZEN, has code 02 at index 1.
        // Sorting or filtering one without the other would store the wrong code for a choice.
        EXPECT_EQ(w->PatientClassCodes[1], "02");
        EXPECT_EQ(w->cboType->count(), 5);
        EXPECT_EQ(w->AdmissionTypeIDs[4], "05");
        // The five types use indexes 0 to 4, and the slot after them stays empty.
        EXPECT_EQ(w->AdmissionTypeIDs[5], "");
        // Qt normally makes the first item added to an empty combo box the current one, so -1 has
        // to be set after the filling.
        EXPECT_EQ(w->cboClass->currentIndex(), -1) << "neither list is selected";
        EXPECT_EQ(w->cboType->currentIndex(), -1);
        EXPECT_EQ(w->dtpExpiration->date(), core::ServerNow.date());
        EXPECT_EQ(w->dtpExpiration->minimumDate(), core::ServerNow.date());
    }
    // More active classes than the window keeps codes for: the set-up lists the first 21 and does not fail.
    for (int i = 0; i < 25; ++i)
        session_.Conn().Execute(
            QStringLiteral("INSERT INTO BUILD_FILE..tbcoPatientClass (ClassCode, Classification, STATUS) VALUES (?, ?, 1)"),
            {QStringLiteral("X%1").arg(i, 2, 10, QLatin1Char('0')), QStringLiteral("EXTRA %1").arg(i)});
    prompts_.Clear();
    auto w = OpenWindow();
    EXPECT_TRUE(prompts_.Shown().empty()) << prompts_.LastText().toStdString();
    EXPECT_EQ(w->cboClass->count(), 21);
    // The original classes take indexes 0 to 4 and X00 starts at 5, so index 20 holds number 20 -
    // 5 = 15. X16 to X24 are left out.
    EXPECT_EQ(w->PatientClassCodes[20], "X15");
    EXPECT_EQ(w->cboType->count(), 5) << "the admission types are still read";
}

// Turns settings away from the values behind the fresh window and checks the visible effect. They
// are written together before one opening, so the checks also show that the switches do not
// disturb one another.
TEST_F(RegisterWindow, SettingSwitches)
{
    for (const char* field : {"ERShowAddlInfo", "ERShowInformant", "ShowApprovalNo", "ERRequirePHIC", "ERRequireHMO",
                              "ERRequireSC"})
        Parameter(QString::fromLatin1(field));
    Parameter("ERHeightUnit", "in.");
    // These frames are red in the fresh window, so it takes an explicit 0 to show that the
    // requirement can be switched off.
    for (const char* field : {"ERRequireServices", "ERRequireDoctors", "ERRequireBroughtBy", "ERRequireHowAdmitted",
                              "ERRequireChiefComplaint"})
        Parameter(QString::fromLatin1(field), "0");
    for (const char* column : {"ERAllowEditAdmTime", "ERPersonalAsCharge", "DisableERClassificationTag",
                               "ERMustVSRegistration"})
        Nursing(column);
    auto w = OpenWindow();
    EXPECT_TRUE(w->tabRegistration->isTabVisible(4));
    EXPECT_FALSE(w->fraInformant->isHidden());
    EXPECT_FALSE(w->txtApprovalNo->isHidden());
    EXPECT_FALSE(w->lblConsultation[11]->isHidden());
    EXPECT_TRUE(Disabled(w->txtApprovalNo)) << "shown, still disabled while the account is personal";
    for (const QWidget* red : std::initializer_list<const QWidget*>{w->fraPhilhealth, w->fraHMO, w->fraSC, w->fraSCcard,
                                                                    w->fraVital})
        EXPECT_EQ(Caption(red), kRed) << red->objectName().toStdString();
    for (const QWidget* navy : std::initializer_list<const QWidget*>{w->fraService[0], w->fraDoctors, w->fraBroughtBy,
                                                                     w->fraHowADM, w->fraChiefComplaints})
        EXPECT_EQ(Caption(navy), kNavy) << navy->objectName().toStdString();
    EXPECT_EQ(w->lblConsultation[2]->text(), "Height                 in.");
    EXPECT_FALSE(Disabled(w->dtpDateRegister[0]));
    EXPECT_FALSE(Disabled(w->dtpDateRegister[1]));
    // The account is still Personal, as in the fresh window, where the class is 0; the setting
    // changes what the Personal rule selects. The frame is disabled as well, so the user cannot
    // move the choice.
    EXPECT_EQ(Selected(w->grpClass), 2) << "personal registrations are charged";
    EXPECT_TRUE(Disabled(w->fraERClassification));

    // The admitting diagnosis of BALQ: red when it is required, black otherwise.
    Site("BALQ");
    Parameter("ERRequiredAdmDiagnosisRegistration");
    // The temporary window lives until the end of this statement, long enough to read the colour.
    // The window w from above stays open with the earlier set-up and plays no part here.
    EXPECT_EQ(Caption(OpenWindow()->frAdmDiagnosis), kRed);
    Parameter("ERRequiredAdmDiagnosisRegistration", "0");
    EXPECT_EQ(Caption(OpenWindow()->frAdmDiagnosis), kBlack);
}

// Fills what the reset empties and what it keeps.
void FillWindow(frmRegister& w)
{
    // Opened first so that the reset has something to close. The setText calls below would also
    // work on disabled boxes.
    w.EnablePatientEntry(true);
    w.txtHospital[0]->setText("00001001");
    w.txtHospital[2]->setText("000090001B");
    w.txtHospital[3]->setText("ER0001");
    for (QLineEdit* box : {w.txtName[0], w.txtName[1], w.txtName[2], w.txtMobile, w.txtSpousename, w.txtFather,
                           w.txtMother, w.txtEmergencyName, w.txtDoctor[0], w.txtDoctor[5], w.txtReligion, w.txtTown,
                           w.txtCivil, w.txtService[0], w.txtChiefID[0], w.txtWeight, w.txtBP, w.txtHeight,
                           w.txtLOANum, w.txtAdmissionType[0], w.txtReferred, w.txtSCcard, w.txtDependent,
                           w.txtInformantName, w.txtTrauma[0], w.txtBedNumber})
        box->setText("X");
    w.lblTown->setText("QUEZON CITY");
    w.lblServiceDesc[0]->setText("MEDICINE");
    w.txtChief->setPlainText("FEVER");
    w.txtAdmDiagnosis->setPlainText("R/O DENGUE");
    w.mskBirthDate->SetText("01/02/1990");
    w.grpSex->setValue(1, true);
    w.grpEmployed->setValue(0, true);
    w.grpHMO->setValue(0, true);
    // Both groups already start on 0. Moving to 2 and 3 first makes the return to 0 a real change,
    // and it leaves them on the option that BALQ keeps through a reset.
    w.grpBrought->setValue(2, true);
    w.grpHowADM->setValue(3, true);
    w.grpBrought->setValue(0, true);
    w.grpHowADM->setValue(0, true);
    w.grpAccountType->setValue(0, true);
    w.grpPWD->setValue(0, true);
    w.grpArrivalCondition->setValue(3, true);
    w.chkRepat->setChecked(true);
    w.chkHemo->setChecked(true);
    w.chkHouseCase->setChecked(true);
    w.mshflexDependents->setTextMatrix(1, 1, "DEPENDENT");
    w.tabRegistration->setCurrentIndex(1);
    w.RegSearchPending = false;
    // Set last on purpose: with this flag on, choosing Company above would take the account from
    // the current out-patient visit instead of leaving the box empty.
    registration::RegLoadedFromMaster = true;
}

// Closing a message box must leave RegSearchPending as it was, while coming back from another
// dialog sets it. The two cases go through identical steps and differ in the second window alone.
TEST_F(RegisterWindow, OnlyAReturnFromAnotherWindowArmsTheSearch)
{
    auto w = OpenWindow();
    // The window must be active before it can lose activation, and without that loss there is no
    // return to observe.
    QApplication::setActiveWindow(w.get());
    ASSERT_TRUE(w->isActiveWindow());
    struct Case {
        const char* other;
        bool arms;
    };
    for (const Case c : {Case{"message box", false}, Case{"window", true}}) {
        // Opening arms the search, and so may an earlier pass, so the flag is cleared before each
        // case.
        w->RegSearchPending = false;
        // The pointer owns the other window even though the message box also has a parent.
        // Deleting a child removes it from its parent, and this happens at the end of the pass,
        // while w still exists.
        std::unique_ptr<QWidget> other;
        if (c.arms)
            other = std::make_unique<QDialog>();
        else
            other = std::make_unique<QMessageBox>(QMessageBox::Information, "Notification", "Code does not exist.",
                                                  QMessageBox::Ok, w.get());
        // show() returns at once; exec() would wait in its own event loop for an answer that
        // nobody gives.
        other->show();
        QApplication::setActiveWindow(other.get());
        ASSERT_FALSE(w->isActiveWindow()) << c.other;
        other->close();
        QApplication::setActiveWindow(w.get());
        ASSERT_TRUE(w->isActiveWindow()) << c.other;
        EXPECT_EQ(w->RegSearchPending, c.arms) << c.other;
    }
}

// Fills the window, resets it in place and checks three groups: what must be empty, what goes back
// to a default, and what must survive. It runs for two sites because BALQ keeps two selections
// that the default site drops.
TEST_F(RegisterWindow, ResetEmptiesTheRegistrationAndKeepsWhatItMust)
{
    struct Case {
        const char* site;
        bool keepsSelfAndAmbulatory;
    };
    for (const Case c : {Case{"", false}, Case{"BALQ", true}}) {
        SCOPED_TRACE(c.site);
        Site(QString::fromLatin1(c.site));
        auto w = OpenWindow();
        FillWindow(*w);
        w->Form_Initialize();

        // txtAccount is on this list although FillWindow does not write it: the reset selects
        // Personal, which copies the hospital number into it. It ends up empty only if that number
        // is gone by then or the box is emptied afterwards.
        for (const QLineEdit* empty : {w->txtName[0], w->txtName[1], w->txtMobile, w->txtSpousename, w->txtFather,
                                       w->txtMother, w->txtEmergencyName, w->txtDoctor[0], w->txtDoctor[5],
                                       w->txtReligion, w->txtTown, w->txtCivil, w->txtService[0], w->txtChiefID[0],
                                       w->txtWeight, w->txtBP, w->txtHeight, w->txtLOANum, w->txtAdmissionType[0],
                                       w->txtHospital[0], w->txtHospital[2], w->txtHospital[3], w->txtAccount})
            EXPECT_TRUE(empty->text().isEmpty()) << empty->objectName().toStdString();
        EXPECT_TRUE(w->lblTown->text().isEmpty());
        EXPECT_TRUE(w->lblServiceDesc[0]->text().isEmpty());
        EXPECT_TRUE(w->txtChief->toPlainText().isEmpty());
        EXPECT_EQ(testsupport::Slashed(w->mskBirthDate->Text()), "  /  /    ");
        EXPECT_EQ(w->mshflexDependents->Rows(), 2);
        EXPECT_TRUE(w->mshflexDependents->TextMatrix(1, 1).isEmpty());
        EXPECT_EQ(w->tabRegistration->currentIndex(), 0);
        EXPECT_FALSE(Selected(w->grpSex).has_value());
        EXPECT_FALSE(Selected(w->grpEmployed).has_value());
        EXPECT_FALSE(Selected(w->grpHMO).has_value());
        // A fresh window has no type selected, so this is one point where a reset does not lead
        // back to the opening state.
        EXPECT_EQ(Selected(w->grpType), 1) << "New";
        EXPECT_EQ(Selected(w->grpAccountType), 1) << "Personal";
        // FillWindow chose Company, which moves the class to 2, so 0 shows that the Personal rule
        // really ran during the reset.
        EXPECT_EQ(Selected(w->grpClass), 0) << "the Personal rule selects Walk-In/Cash";
        EXPECT_TRUE(Disabled(w->txtAccount));
        EXPECT_FALSE(w->chkHouseCase->isChecked());
        // Option 0 was selected before the reset. At BALQ it stays; at the default site neither
        // group is left on it.
        EXPECT_EQ(w->grpBrought->Value(0), c.keepsSelfAndAmbulatory);
        EXPECT_EQ(w->grpHowADM->Value(0), c.keepsSelfAndAmbulatory);
        EXPECT_FALSE(w->grpBrought->Value(2));
        EXPECT_FALSE(w->grpHowADM->Value(3));
        EXPECT_FALSE(w->tabRegistration->isEnabled()) << "patient entry closed";
        EXPECT_TRUE(w->txtName[0]->isEnabled());
        EXPECT_TRUE(w->RegSearchPending);
        EXPECT_FALSE(registration::RegLoadedFromMaster);

        // What the reset leaves: these boxes, the programme flags, and (without tab 3) the informant and
        // (without ShowAddlInfo) the PWD and arrival options.
        EXPECT_EQ(w->txtReferred->text(), "X");
        EXPECT_EQ(w->txtSCcard->text(), "X");
        EXPECT_EQ(w->txtDependent->text(), "X");
        EXPECT_EQ(w->txtAdmDiagnosis->toPlainText(), "R/O DENGUE");
        EXPECT_TRUE(w->chkRepat->isChecked());
        EXPECT_TRUE(w->chkHemo->isChecked());
        // These belong to sections that are not in use in this set-up. The next test turns the
        // sections on and expects the same boxes to be emptied.
        EXPECT_EQ(w->txtInformantName->text(), "X");
        EXPECT_EQ(w->txtTrauma[0]->text(), "X");
        EXPECT_EQ(Selected(w->grpPWD), 0);
        EXPECT_EQ(Selected(w->grpArrivalCondition), 3);
        // FillWindow answered Yes to employment, which opened this frame. Clearing the group is
        // not the same as answering No, so the frame is not closed again.
        EXPECT_FALSE(Disabled(w->fraEmployer)) << "enabled states of the option rules stay";
    }
}

TEST_F(RegisterWindow, ResetOfTheAdditionalInformationTabs)
{
    // The parameter stays on for both halves: the first checks the additional information tab
    // alone, the second adds the sections of ZQ.
    Parameter("ERShowAddlInfo");
    {
        auto w = OpenWindow();
        FillWindow(*w);
        w->txtPWDCard->setText("PWD-1");
        w->Form_Initialize();
        EXPECT_FALSE(Selected(w->grpPWD).has_value());
        EXPECT_FALSE(Selected(w->grpArrivalCondition).has_value());
        EXPECT_TRUE(w->txtPWDCard->text().isEmpty());
    }
    Site("ZQ");
    auto w = OpenWindow();
    FillWindow(*w);
    // A check box signals a change only when its state really changes, so it has to be ticked here
    // for the reset's unticking to run the informant rule.
    w->chkSamePatient->setChecked(true);
    w->grpMedicoLegal->setValue(0, true);
    w->dtpdisEmbarkment->SetText("01/15/2020");
    w->Form_Initialize();
    for (const QLineEdit* empty : {w->txtInformantName, w->txtInformantRelation, w->txtTrauma[0], w->txtBedNumber})
        EXPECT_TRUE(empty->text().isEmpty()) << empty->objectName().toStdString();
    EXPECT_FALSE(w->chkSamePatient->isChecked());
    EXPECT_FALSE(w->txtInformantName->isReadOnly()) << "unticking ran the informant rule";
    EXPECT_FALSE(Selected(w->grpMedicoLegal).has_value());
    // The same flag survives a reset at the sites of the previous test; at ZQ it is cleared
    // together with the other entries of tab 3.
    EXPECT_FALSE(w->chkHemo->isChecked());
    EXPECT_TRUE(w->chkRepat->isChecked()) << "Repatriated is kept";
    EXPECT_TRUE(w->dtpdisEmbarkment->IsEmptyMask());
}

// Switches between Company and Personal and follows the account box, the LOA number and the class.
// The hospital number is set beforehand, because the Personal rule copies whatever it holds at
// that moment.
TEST_F(RegisterWindow, AccountTypeRules)
{
    auto w = OpenWindow();
    // The checks below use isEnabled, which is false inside a disabled parent, so patient entry
    // has to be open first.
    w->EnablePatientEntry(true);
    w->txtHospital[0]->setText("00001002");
    w->txtLOANum->setText("LOA-1");

    // Company for a patient not taken from the master file: enabled and empty.
    w->grpAccountType->setValue(0, true);
    EXPECT_TRUE(w->txtAccount->isEnabled());
    EXPECT_TRUE(w->txtLOANum->isEnabled());
    EXPECT_TRUE(w->txtApprovalNo->isEnabled());
    EXPECT_TRUE(w->txtAccount->text().isEmpty());
    EXPECT_TRUE(w->lblAccount->text().isEmpty());
    // Walk-In/Cash is barred for a company account: option 0 is disabled and the selection moves
    // to 2. Going back to Personal undoes both.
    EXPECT_FALSE(w->optClass[0]->isEnabled());
    EXPECT_EQ(Selected(w->grpClass), 2);

    // Personal copies the hospital number and empties the LOA number.
    w->grpAccountType->setValue(1, true);
    EXPECT_EQ(w->txtAccount->text(), "00001002");
    EXPECT_FALSE(w->txtAccount->isEnabled());
    EXPECT_TRUE(w->txtLOANum->text().isEmpty());
    EXPECT_FALSE(w->txtLOANum->isEnabled());
    EXPECT_FALSE(w->lblAccount->isEnabled());
    EXPECT_TRUE(w->optClass[0]->isEnabled());
    EXPECT_EQ(Selected(w->grpClass), 0);

    // Company for a master-file patient takes the account of the current out-patient visit, unless it is the
    // patient's own number.
    registration::RegLoadedFromMaster = true;
    struct Case {
        const char* visit;
        const char* hosp;
        const char* account;
        bool company;
    };
    for (const Case c : {Case{"000090002B", "00001002", "C001", true}, Case{"000090001B", "00001001", "", false}}) {
        // The Company rule reads the account from this shared out-patient record, so the visit
        // must be loaded before the option is chosen.
        ASSERT_TRUE(search_.PatientClass.clsOutPatient.OpenOutPatient(c.visit));
        w->txtHospital[0]->setText(c.hosp);
        // After the first pass the group already stands on Company, and choosing it again would be
        // no change. Going through Personal makes the rule run for every visit.
        w->grpAccountType->setValue(1, true);
        w->grpAccountType->setValue(0, true);
        // Visit 000090002B belongs to patient 00001002 and has account C001, which is taken over.
        // For 000090001B the account is the patient's own number, so box and label stay empty.
        EXPECT_EQ(w->txtAccount->text(), c.account) << c.visit;
        const QString company = search_.PatientClass.clsOutPatient.Account.Company;
        EXPECT_EQ(w->lblAccount->text(), c.company ? company : QString()) << c.visit;
        // Guards the label check above, which would otherwise also pass by comparing one empty
        // text with another.
        EXPECT_EQ(company.isEmpty(), !c.company) << "the demo company has a name";
    }
}

TEST_F(RegisterWindow, YesNoRulesOfInsuranceSeniorPWDAndEmployment)
{
    Parameter("ERShowAddlInfo");
    auto w = OpenWindow();
    w->EnablePatientEntry(true);
    struct Case {
        ui::OptionGroup* group;
        QLineEdit* box;
    };
    for (const Case c : {Case{w->grpHMO, w->txtHMOInsurance}, Case{w->grpPhilhealth, w->txtPHIC},
                         Case{w->grpSCcard, w->txtSCcard}, Case{w->grpPWDCard, w->txtPWDCard}}) {
        SCOPED_TRACE(c.box->objectName().toStdString());
        c.group->setValue(0, true);
        // Disabled is used and not isEnabled, because the senior and PWD card boxes lie in frames
        // that are still closed here; the card question governs the box, the question before it
        // governs the frame.
        EXPECT_FALSE(Disabled(c.box));
        // The text gives the following "No" something to empty.
        c.box->setText("123");
        c.group->setValue(1, true);
        EXPECT_TRUE(Disabled(c.box));
        EXPECT_TRUE(c.box->text().isEmpty());
    }

    // Senior citizen: the card frame follows "Yes"; nothing is emptied.
    w->txtSCcard->setText("SC-1");
    w->grpSenior->setValue(0, true);
    EXPECT_TRUE(w->fraSCcard->isEnabled());
    // Unlike "No" to the card question above, "No" here leaves the number in place, so a later
    // "Yes" brings it back into reach.
    w->grpSenior->setValue(1, true);
    EXPECT_FALSE(w->fraSCcard->isEnabled());
    EXPECT_EQ(w->txtSCcard->text(), "SC-1");

    // PWD: "No" closes the card frame, clears its options and the card number.
    w->grpPWD->setValue(0, true);
    EXPECT_TRUE(w->fraPWDCard->isEnabled());
    w->grpPWDCard->setValue(0, true);
    w->txtPWDCard->setText("PWD-9");
    w->grpPWD->setValue(1, true);
    EXPECT_FALSE(w->fraPWDCard->isEnabled());
    // Cleared means unanswered, not "No": the card question has to be asked afresh if PWD goes
    // back to "Yes".
    EXPECT_FALSE(Selected(w->grpPWDCard).has_value());
    EXPECT_TRUE(w->txtPWDCard->text().isEmpty());

    // Employment: "No" locks the position and empties the employer.
    w->grpEmployed->setValue(0, true);
    EXPECT_FALSE(w->txtPosition->isReadOnly());
    w->txtPosition->setText("CLERK");
    w->txtEmployer->setText("ACME");
    w->grpLocation->setValue(1, true);
    w->grpEmployeeType->setValue(2, true);
    w->grpEmployed->setValue(1, true);
    // The position is locked by read-only and the employer by disabling its frame, so the two need
    // different checks.
    EXPECT_TRUE(w->txtPosition->isReadOnly());
    EXPECT_TRUE(w->txtPosition->text().isEmpty());
    EXPECT_TRUE(w->txtEmployer->text().isEmpty());
    EXPECT_FALSE(w->fraEmployer->isEnabled());
    EXPECT_FALSE(w->fraLocation->isEnabled());
    EXPECT_FALSE(Selected(w->grpLocation).has_value());
    EXPECT_FALSE(Selected(w->grpEmployeeType).has_value());
    w->grpEmployed->setValue(0, true);
    // Answering "Yes" again must reopen what "No" closed, or a mistaken click could not be taken
    // back.
    EXPECT_TRUE(w->fraType->isEnabled());
}

TEST_F(RegisterWindow, LoadDependents)
{
    auto w = OpenWindow();
    // The spaces are deliberate: the lookup has to find the patient although the box holds more
    // than the bare number.
    w->txtHospital[0]->setText(" 00001018 ");
    w->LoadDependents();
    const ui::FlexGrid& grid = *w->mshflexDependents;
    // Header plus two dependents make three rows, so the empty row of the layout is reused and not
    // left over. ASSERT stops here if it fails, because the cells read below would not exist.
    ASSERT_EQ(grid.Rows(), 3);
    EXPECT_EQ(grid.TextMatrix(1, 1), "AGUILAR, MIGUEL SANTOS");
    EXPECT_EQ(grid.TextMatrix(1, 2), "06/15/2012");
    // MIGUEL comes before ANNA, so the expected order is not alphabetical.
    EXPECT_EQ(grid.TextMatrix(2, 1), "AGUILAR, ANNA SANTOS");
    EXPECT_EQ(grid.TextMatrix(0, 1), "NAME");

    // A patient without dependents keeps the empty layout.
    w->txtHospital[0]->setText("00001001");
    // The second call runs on the same grid, so it also shows that the rows of the previous
    // patient are removed before loading.
    w->LoadDependents();
    EXPECT_EQ(grid.Rows(), 2);
    EXPECT_TRUE(grid.TextMatrix(1, 1).isEmpty());
    EXPECT_EQ(grid.TextMatrix(0, 2), "BIRTH DATE");
    EXPECT_EQ(grid.ColWidth(1), 8000);
}

// The default site decides by the visit number in txtHospital[2], BALQ by the hospital number in
// txtHospital[0], so each half fills a different box.
TEST_F(RegisterWindow, NewOrOldPatient)
{
    auto w = OpenWindow();
    // Takes a QVariant so that a null can be stored as well as a text; it changes the type of one
    // visit.
    auto opdType = [&](const QVariant& type) {
        session_.Conn().Execute(QStringLiteral("UPDATE PATIENT_DATA..tbOutPatient SET OPDType = ? WHERE IdNum = '000090001B'"),
                                {type});
    };
    w->txtHospital[2]->setText("000099999B");
    EXPECT_TRUE(w->IsNewPatient()) << "no out-patient visit";
    w->txtHospital[2]->setText("000090001B");
    // With a visit on file, N alone means a new patient; O, an empty text and null all count as
    // old. A missing visit, checked above, counts as new.
    const std::pair<QVariant, bool> cases[] = {
        {QStringLiteral("N"), true}, {QStringLiteral("O"), false}, {QStringLiteral(""), false}, {QVariant(), false}};
    for (const auto& [type, isNew] : cases) {
        opdType(type);
        EXPECT_EQ(w->IsNewPatient(), isNew) << type.toString().toStdString();
    }

    // BALQ asks the station's function about the patient.
    Site("BALQ");
    auto balq = OpenWindow();
    balq->txtHospital[0]->setText("00001008"); // a visit of an earlier day
    EXPECT_FALSE(balq->IsNewPatient());
    balq->txtHospital[0]->setText("99999999");
    EXPECT_TRUE(balq->IsNewPatient());
}

// The steps build on one another: the labels keep the text and colour of the previous call, and
// the later checks rely on that.
TEST_F(RegisterWindow, MSSInformationAtBALQ)
{
    Site("BALQ");
    auto w = OpenWindow();
    const QDate today = core::ServerNow.date();
    // Writes the same MSS number each time, so the expiry is the one thing that varies; an empty
    // QVariant stores null.
    auto expiry = [&](const QVariant& date) {
        session_.Conn().Execute(
            QStringLiteral("UPDATE PATIENT_DATA..tbMaster SET MSSNum = 'MSS-77', MSSDiscountExpiry = ? WHERE HospNum = '00001003'"),
            {date});
    };
    w->txtHospital[0]->setText("00001003");
    // The stored expiry is midnight at the start of today. A comparison that included the time of
    // day would call it expired from the first second on, so the rule has to compare dates.
    expiry(today.toString(QStringLiteral("yyyy-MM-dd 00:00:00")));
    w->ShowMSSInformation();
    EXPECT_EQ(w->lblMSSNum[0]->text(), "MSS No.: MSS-77");
    EXPECT_EQ(w->lblMSSNum[1]->text(), "MSS Expiry: " + today.toString(QStringLiteral("MM/dd/yyyy")));
    EXPECT_EQ(Caption(w->lblMSSNum[1]), kBlack) << "expiring today is not expired";

    expiry(today.addDays(-1).toString(QStringLiteral("yyyy-MM-dd 00:00:00")));
    w->ShowMSSInformation();
    EXPECT_EQ(Caption(w->lblMSSNum[1]), kPurple);

    // Without an expiry the colour stays; an unknown patient leaves the labels as they were.
    expiry(QVariant());
    w->ShowMSSInformation();
    EXPECT_EQ(w->lblMSSNum[1]->text(), "MSS Expiry: ");
    // Purple is left over from yesterday's expiry above. If that step were removed, this check
    // would expect the wrong colour.
    EXPECT_EQ(Caption(w->lblMSSNum[1]), kPurple);
    w->txtHospital[0]->setText("99999999");
    w->ShowMSSInformation();
    EXPECT_EQ(w->lblMSSNum[0]->text(), "MSS No.: MSS-77");

    // Other sites show nothing.
    Site("");
    auto plain = OpenWindow();
    plain->txtHospital[0]->setText("00001003");
    plain->ShowMSSInformation();
    // The patient has a number on file from the steps above, so the bare caption shows that the
    // site, and not missing data, keeps the label unchanged.
    EXPECT_EQ(plain->lblMSSNum[0]->text(), "MSS No.:");
    // Covers both windows of this test, so the unknown patient must not have raised a message
    // either.
    EXPECT_TRUE(prompts_.Shown().empty());
}

} // namespace
