#pragma once

// The registration window "EMERGENCY ROOM - Patient Registration": the nurse searches the patient, completes the
// personal, consultation and employment data and the vital signs at arrival, and saves an ER visit; a registered
// visit can be loaded for editing or revoked.
//
// The window's procedures live in several files, one per concern:
//   frmRegister.cpp          controls, set-up (Form_Load), reset (Form_Initialize), toolbar, option rules,
//                            dependents grid, New/Old test, MSS information, patient category lists
//   frmRegister_Handlers.cpp the small command handlers (Ignore, Exit, Registered Patient, dependents, informant)
//   frmRegister_Entry.cpp    key handling of every box, Enter along the tab order, birth date, temperature
//   frmRegister_Lookups.cpp  the code look-ups of the code boxes and their "..." buttons
//   frmRegister_Checks.cpp   the checks before a save and the screening tests
//   frmRegister_Search.cpp   the patient search and its screening
//   frmRegister_Save.cpp     the save, the new numbers, the supplementary records and the automatic ER fee
//   frmRegister_Edit.cpp     loading a registered visit and its patient for editing
//   frmRegister_Revoke.cpp   revoking a registration
//   frmRegister_Keyboard.cpp the tab order and the keys of the options, check boxes and pickers
//   frmRegister_Widths.cpp   the most each box takes: the width of the column it is saved to
//
// Controls are public members named as the window names them (objectName set to the same name, with the index in
// brackets for control arrays: "txtName(0)"). An index that a control array does not use is nullptr.

#include <QDateTime>
#include <QDialog>
#include <QString>

#include <array>
#include <vector>

class QCheckBox;
class QComboBox;
class QDateEdit;
class QDateTimeEdit;
class QFrame;
class QGroupBox;
class QLabel;
class QLineEdit;
class QPlainTextEdit;
class QPushButton;
class QRadioButton;
class QTabWidget;
class QTimeEdit;
class QToolBar;

namespace ui {
class FlexGrid;
class MaskedEdit;
class OptionGroup;
} // namespace ui

namespace registration {

class frmRegister : public QDialog {
    Q_OBJECT
public:
    explicit frmRegister(QWidget* parent = nullptr);
    ~frmRegister() override;

    // ---------------------------------------------------------------------------------------------------------
    // Controls outside the tabs
    QToolBar* Toolbar1 = nullptr;
    QGroupBox* fraHospital = nullptr;
    std::array<QLineEdit*, 4> txtHospital{};       // 0 "Hospital No.", 2 "Admission No.", 3 "ER No." (1 unused)
    std::array<QLabel*, 4> lblHospital{};          // their labels
    std::array<QDateTimeEdit*, 2> dtpDateRegister{}; // 0 "Date Registered" (a date), 1 "Time Registered" (a time)
    std::array<QRadioButton*, 2> optType{};        // 0 "Old", 1 "New"
    QGroupBox* fraName = nullptr;
    std::array<QLineEdit*, 3> txtName{};           // last, first, middle name
    QGroupBox* fraSex = nullptr;
    std::array<QRadioButton*, 2> optSex{};         // 0 "Male", 1 "Female"
    QGroupBox* fraBirth = nullptr;
    ui::MaskedEdit* mskBirthDate = nullptr;
    QLineEdit* txtBirth = nullptr;                 // age
    QGroupBox* fraMessage = nullptr;
    QLabel* lblMsg = nullptr;
    QTabWidget* tabRegistration = nullptr;

    // Hidden, disabled command buttons and their caption labels.
    QPushButton* cmdRegistered = nullptr;
    QPushButton* cmdSearch = nullptr;
    QPushButton* cmdSave = nullptr;
    QPushButton* cmdIgnore = nullptr;
    QPushButton* cmdOptions = nullptr;
    QLabel* lblRegistered = nullptr;
    QLabel* lblSearchPatient = nullptr;
    QLabel* lblSave = nullptr;
    QLabel* lblIgnore = nullptr;
    QLabel* lblExit = nullptr;

    // Field labels named by the set-up's switches (other indexes nullptr): lblpersonal 0 "Birthplace",
    // 2 "Nationality", 3 "Religion", 4 "Tel. No.", 5 "Mobile No.", 7 "Occupation", 9 "St./House #", 10 "Barangay",
    // 12 "Educational Attainment", 13/14/37 the emergency contact's "Name"/"Address"/"Tel. No.", 19/20 the
    // spouse's "Name"/"Address", 30 the mother's "Name"; 24-26 "Last Name", "First Name", "Middle Name", 22 "Birth
    // Date", 23 "Age", and the others the layout gives.
    std::array<QLabel*, 40> lblpersonal{};
    // lblConsultation 2 the height label, 8 "LOA Number", 11 "Approval No.".
    std::array<QLabel*, 12> lblConsultation{};
    std::array<QLabel*, 4> lblDoctor{};            // 1 "3.", 2 "4.", 3 "5."
    QLabel* lblActionSlip = nullptr;               // "Action Slip Number:"

    // ---------------------------------------------------------------------------------------------------------
    // Tab 0 "Personal Information"
    QGroupBox* fraPersonal = nullptr;
    QLineEdit* txtBirthPlace = nullptr;
    QLineEdit* txtCivil = nullptr;
    QLabel* lblCivil = nullptr;
    QLineEdit* txtNationality = nullptr;
    QLabel* lblNationality = nullptr;
    QLineEdit* txtReligion = nullptr;
    QLabel* lblReligion = nullptr;
    QLineEdit* txtTelNo = nullptr;
    QLineEdit* txtMobile = nullptr;
    QLineEdit* txtEmail = nullptr;
    QLineEdit* txtOccupation = nullptr;
    QLineEdit* txtHousehold = nullptr;
    QLineEdit* txtStreet = nullptr;
    QLineEdit* txtBarangay = nullptr;
    QLineEdit* txtTown = nullptr;
    QLabel* lblTown = nullptr;
    QLineEdit* txtEducAttainment = nullptr;
    QGroupBox* fraNotify = nullptr;
    QLineEdit* txtEmergencyName = nullptr;
    QLineEdit* txtEmergencyAddress = nullptr;
    QLineEdit* txtEmergencyTelNo = nullptr;
    QLineEdit* txtEmergencyReltoPx = nullptr;
    QGroupBox* fraInformant = nullptr;
    QCheckBox* chkSamePatient = nullptr;
    QLineEdit* txtInformantName = nullptr;
    QLineEdit* txtInformantAddress = nullptr;
    QLineEdit* txtInformantContact = nullptr;
    QLineEdit* txtInformantRelation = nullptr;
    QGroupBox* fraSpouse = nullptr;
    QLineEdit* txtSpousename = nullptr;
    QLineEdit* txtSpouseAddress = nullptr;
    QLineEdit* txtSpouseTelNo = nullptr;
    QLineEdit* txtSpouseEmail = nullptr;
    QLineEdit* txtSpouseEmployer = nullptr;
    QLineEdit* txtSpouseEmployerAddress = nullptr;
    QLineEdit* txtSpouseEmployerTelNo = nullptr;
    QLineEdit* txtSpouseEmployerFax = nullptr;
    QGroupBox* fraFather = nullptr;
    QLineEdit* txtFather = nullptr;
    QLineEdit* txtFatherAddress = nullptr;
    QLineEdit* txtFatherTelNo = nullptr;
    QGroupBox* fraMother = nullptr;
    QLineEdit* txtMother = nullptr;
    QLineEdit* txtMotherAddress = nullptr;
    QLineEdit* txtMotherTelNo = nullptr;

    // ---------------------------------------------------------------------------------------------------------
    // Tab 1 "Consultation Information"
    QGroupBox* fraReferred = nullptr;
    QLineEdit* txtReferred = nullptr;
    QGroupBox* fraTypeAdmission = nullptr;
    std::array<QLineEdit*, 2> txtAdmissionType{}; // 0 code, 1 description
    QPushButton* cmdSearchAdmissionType = nullptr;
    QGroupBox* fraDoctors = nullptr;
    std::array<QLineEdit*, 10> txtDoctor{};        // 0-4 codes, 5-9 names (display only)
    std::array<QPushButton*, 5> cmdSearchDoctor{};
    std::array<QGroupBox*, 1> fraService{};
    std::array<QLineEdit*, 5> txtService{};
    std::array<QLabel*, 5> lblServiceDesc{};
    std::array<QPushButton*, 5> cmdSearchService{};
    QGroupBox* fraHospPlan = nullptr;
    std::array<QRadioButton*, 2> optAccountType{}; // 0 "Company", 1 "Personal"
    QLineEdit* txtAccount = nullptr;
    QLabel* lblAccount = nullptr;
    QLineEdit* txtLOANum = nullptr;
    QLineEdit* txtApprovalNo = nullptr;
    QLineEdit* txtActionSlipNo = nullptr;
    QCheckBox* chkHouseCase = nullptr;
    QCheckBox* chkMervale = nullptr;
    QGroupBox* fraVital = nullptr;
    QLineEdit* txtWeight = nullptr;
    QLineEdit* txtBP = nullptr;
    QLineEdit* txtTemperature = nullptr;
    QLineEdit* txtPulse = nullptr;
    QLineEdit* txtRespiratory = nullptr;
    QLineEdit* txtHeight = nullptr;
    QLineEdit* txtOxygenSat = nullptr;
    QLineEdit* txtWaist = nullptr;
    QGroupBox* fraHowADM = nullptr;
    std::array<QRadioButton*, 4> optHowADM{};      // "Ambulatory", "Armborne", "Wheelchair", "Stretcher"
    QGroupBox* fraBroughtBy = nullptr;
    std::array<QRadioButton*, 6> optBrought{};     // "Self", "Relatives", "Police", "Ambulance", "Others", "Ambul. (Uncoord)"
    QGroupBox* fraChiefComplaints = nullptr;
    std::array<QLineEdit*, 3> txtChiefID{};
    std::array<QLabel*, 3> lblChiefID{};
    std::array<QPushButton*, 3> cmdChiefIDSearch{};
    QPlainTextEdit* txtChief = nullptr;
    QGroupBox* pctClass = nullptr;                 // "Patient Classification" (site BALQ)
    std::array<QRadioButton*, 5> optClass{};       // 0 "Walk-In/Cash", 1 "Private", 2 "Company/...", 3 "Service", 4 "Pay"
    std::array<QLabel*, 2> lblMSSNum{};            // "MSS No.:", "MSS Expiry:"
    QGroupBox* frAdmDiagnosis = nullptr;
    QPlainTextEdit* txtAdmDiagnosis = nullptr;
    QGroupBox* fraPxCategory = nullptr;
    QComboBox* cboClass = nullptr;
    QComboBox* cboType = nullptr;
    QGroupBox* fraERClassification = nullptr;

    // ---------------------------------------------------------------------------------------------------------
    // Tab 2 "Employment && Dependent"
    QGroupBox* fraEmployment = nullptr;
    QGroupBox* fraEmployed = nullptr;
    std::array<QRadioButton*, 2> optEmployed{};    // "Yes", "No"
    QGroupBox* fraLocation = nullptr;
    std::array<QRadioButton*, 2> optLocation{};    // "Local", "Abroad"
    QGroupBox* fraType = nullptr;
    std::array<QRadioButton*, 3> optEmployeeType{}; // "Self Employed", "Private", "Government"
    QLineEdit* txtPosition = nullptr;
    QGroupBox* fraEmployer = nullptr;
    QLineEdit* txtEmployer = nullptr;
    QLineEdit* txtEmployerAddress = nullptr;
    QLineEdit* txtEmployerTelNo = nullptr;
    QLineEdit* txtEmployerFax = nullptr;
    QLineEdit* txtEmployerEmail = nullptr;
    QGroupBox* fraDependents = nullptr;
    QLineEdit* txtDependent = nullptr;
    QDateEdit* dtpBirthDependent = nullptr;
    QPushButton* cmdAddDependents = nullptr;
    QPushButton* cmdDeleteDep = nullptr;
    ui::FlexGrid* mshflexDependents = nullptr;
    QGroupBox* fraInsurance = nullptr;
    QGroupBox* fraHMO = nullptr;
    std::array<QRadioButton*, 2> optHMO{};
    QLineEdit* txtHMOInsurance = nullptr;
    QGroupBox* fraPhilhealth = nullptr;
    std::array<QRadioButton*, 2> optPhilhealth{};
    QLineEdit* txtPHIC = nullptr;
    QGroupBox* fraSC = nullptr;
    std::array<QRadioButton*, 2> optSenior{};
    QGroupBox* fraSCcard = nullptr;
    std::array<QRadioButton*, 2> optSCcard{};
    QLineEdit* txtSCcard = nullptr;

    // ---------------------------------------------------------------------------------------------------------
    // Tab 3 "Additional Information" (site ZQ)
    QCheckBox* chkRepat = nullptr;
    QCheckBox* chkPEME = nullptr;
    QCheckBox* chkDOTS = nullptr;
    QCheckBox* chkChemo = nullptr;
    QCheckBox* chkRTherapy = nullptr;
    QCheckBox* chkHemo = nullptr;
    QCheckBox* chkDiabet = nullptr;
    QCheckBox* chkHomeCare = nullptr;
    QCheckBox* chkRehab = nullptr;
    QCheckBox* chkOMP = nullptr;
    QCheckBox* chkCPClearance = nullptr;
    QLineEdit* txtBedNumber = nullptr;
    std::array<QGroupBox*, 7> frmMember{};         // 0 "Condition on Arrival", 1 "Trauma", 2 "Member Information",
                                                   // 3 "Medico Legal" (tab 3); 4 "Medico Legal", 5 "Case",
                                                   // 6 "Condition on Arrival" (tab 4)
    std::array<QRadioButton*, 2> optCondition{};   // "Alert", "Unsconscious"
    std::array<QCheckBox*, 2> chkResponse{};       // "Verbal Stimuli", "Painful Stimuli"
    QLineEdit* txtSeafarer = nullptr;
    QLineEdit* txtVesselName = nullptr;
    QPushButton* cmdVessel = nullptr;
    ui::MaskedEdit* dtpEmbarkment = nullptr;
    ui::MaskedEdit* dtpdisEmbarkment = nullptr;
    QLabel* lblValidity = nullptr;
    QRadioButton* optMedicoLegalYes = nullptr;
    QRadioButton* optMedicoLegalNo = nullptr;
    std::array<QLineEdit*, 4> txtTrauma{};         // "NOI", "TOI", "POI", "DOI"
    QDateEdit* dtpExpiration = nullptr;
    QDateEdit* dtpBirth = nullptr;                 // spare, hidden, unused

    // ---------------------------------------------------------------------------------------------------------
    // Tab 4 "Additional Information" (other sites, parameter ShowAddlInfo)
    std::array<QRadioButton*, 2> optAddMedLegal{};
    std::array<QRadioButton*, 2> optCase{};        // "Emergency", "Non-emergency"
    std::array<QRadioButton*, 6> optArrivalCondition{}; // "Good", "Fair", "Poor", "Shock", "Hemorrhagic", "DOA"
    QGroupBox* fraPWD = nullptr;
    std::array<QRadioButton*, 2> optPWD{};
    QGroupBox* fraPWDCard = nullptr;
    std::array<QRadioButton*, 2> optPWDCard{};
    QLineEdit* txtPWDCard = nullptr;

    // Option groups (selection by code runs the same reaction as a click).
    ui::OptionGroup* grpType = nullptr;
    ui::OptionGroup* grpSex = nullptr;
    ui::OptionGroup* grpAccountType = nullptr;
    ui::OptionGroup* grpHowADM = nullptr;
    ui::OptionGroup* grpBrought = nullptr;
    ui::OptionGroup* grpClass = nullptr;       // 0-2 in fraERClassification, 3-4 in pctClass (two frames)
    ui::OptionGroup* grpEmployed = nullptr;
    ui::OptionGroup* grpLocation = nullptr;
    ui::OptionGroup* grpEmployeeType = nullptr;
    ui::OptionGroup* grpHMO = nullptr;
    ui::OptionGroup* grpPhilhealth = nullptr;
    ui::OptionGroup* grpSenior = nullptr;
    ui::OptionGroup* grpSCcard = nullptr;
    ui::OptionGroup* grpCondition = nullptr;
    ui::OptionGroup* grpAddMedLegal = nullptr;
    ui::OptionGroup* grpCase = nullptr;
    ui::OptionGroup* grpArrivalCondition = nullptr;
    ui::OptionGroup* grpPWD = nullptr;
    ui::OptionGroup* grpPWDCard = nullptr;
    ui::OptionGroup* grpMedicoLegal = nullptr; // 0 optMedicoLegalYes, 1 optMedicoLegalNo

    // ---------------------------------------------------------------------------------------------------------
    // Window-level state
    bool RegSearchPending = true;                  // Enter in the last-name box runs the search
    std::array<QString, 21> PatientClassCodes{};   // class code of each entry of cboClass
    std::array<QString, 21> AdmissionTypeIDs{};    // admission-type code of each entry of cboType
    QString OPDVisitToDischarge;                   // the open out-patient visit the save discharges
    bool RegPickerButtonPressed = false;           // the vessel look-up was started by its button

    // ---------------------------------------------------------------------------------------------------------
    // frmRegister.cpp: set-up, reset, activation, keys, toolbar, option rules
    void Form_Load();                              // throws on a database error (source "Form_Load")
    void Form_Initialize();
    void Form_Activate();
    void Form_KeyPress(int& keyAscii);
    void Toolbar1_ButtonClick(const QString& key);
    void optAccountType_Click(int index);
    void optEmployed_Click(int index);
    void optHMO_Click(int index);
    void optPhilhealth_Click(int index);
    void optPWD_Click(int index);
    void optPWDCard_Click(int index);
    void optSCcard_Click(int index);
    void optSenior_Click(int index);
    void optSex_Click(int index);
    void ResetDependentsGrid();
    void LoadDependents();
    void EnablePatientEntry(bool enabled);
    bool IsNewPatient();
    void ShowMSSInformation();
    void LoadPatientCategoryLists();

    // frmRegister_Handlers.cpp
    void cboClass_KeyPress(int& keyAscii);
    void cboType_KeyPress(int& keyAscii);
    void chkSamePatient_Click();
    void cmdAddDependents_Click();
    void cmdDeleteDep_Click();
    void cmdChiefIDSearch_Click(int index);
    void cmdIgnore_Click();
    void cmdOptions_Click();
    void cmdRegistered_Click();

    // frmRegister_Entry.cpp: installed once by the constructor, after the controls exist
    void InstallFieldEntry();
    bool IsValidBirthDate();
    // frmRegister_Keyboard.cpp: the order Tab and Enter follow, and the keys of the options, check boxes and
    // pickers; set by the constructor
    void SetTabOrder();
    void InstallOptionKeys();
    // Enter's move from a box or an option of the entry order: to the next control of that order that can take the
    // focus, showing its page when it lies on another page of the tabs (an option group is one stop: its chosen
    // option, else its first). A control outside that order moves on in the window's tab order.
    void MoveOnFrom(QWidget* from);
    // Enter in a box: the key is dropped and the focus moves on from the box.
    void MoveOn(QWidget* box, int& keyAscii);
    // frmRegister_Widths.cpp: each box saved to a column takes at most that column's width; set by the constructor
    void LimitBoxesToColumnWidths();
    // frmRegister_Lookups.cpp: the code boxes' Enter and their "..." buttons; installed by the constructor
    void InstallCodeLookups();
    void txtChiefID_KeyPress(int index, int& keyAscii);

    // frmRegister_Checks.cpp
    bool ValidateRegistration();
    bool CheckRequiredVitalSigns();
    bool CivilStatusExists();
    bool NationalityExists();
    bool ReligionExists();
    bool ZipCodeExists();
    bool PatientNameBirthExists();
    bool HasRecentAdmissionNotice(const QString& hospNum);
    bool IsAbsconded(const QString& hospNum);

    // frmRegister_Search.cpp
    void cmdSearch_Click();
    void LoadPHICNumber();
    void LoadEducationalAttainment();

    // frmRegister_Save.cpp
    void cmdSave_Click();
    void SaveAdditionalInfo(const QString& hospNum, const QString& idNum);
    void ChargeERFee();
    QString GetNewIdNum();
    QString GetNewERNum();
    void SaveMasterExtras();
    void SaveVisitExtras();
    void SaveAddlInfoExtras();
    double GetOtherRevenueRate(const QString& item, const QString& section);
    void DischargeOpenOPDVisit(const QString& idNum, const QString& userId);
    // The station-log row of a saved registration: a new one, or the edit of one loaded for editing (visit number,
    // the signed-in user, station "ER"). The user-logs window names the patient from the visit.
    void WriteRegistrationLog(const QString& idNum);

    // frmRegister_Edit.cpp
    void Check_OPDExist();
    void LoadPatientForEdit();
    void LoadAdditionalInfo();
    void LoadOxygenSatAndWaist();
    void LoadAdmDiagnosis();

    // frmRegister_Revoke.cpp
    void RevokeRegistration();

    // ---------------------------------------------------------------------------------------------------------
    // Members the procedures above need beyond the window's controls.
    // The caption colour of a frame or a label as a Windows colour value (red marks what a save requires, navy is
    // the normal frame caption).
    static quint32 CaptionColor(const QWidget* control);
    // The window lost the activation to a message box or to a window it opened over itself: its return is no new
    // activation.
    bool activationLostToMessage_ = false;
    // The birth date test on a text (the trimmed text of a birth-date box): True when it is a calendar date after
    // 1800 and not after the server's date, which it refreshes; the text is then rewritten as "yyyy/mm/dd". The
    // no-argument form tests a copy of mskBirthDate's text. A database error reading the date reaches the caller.
    bool IsValidBirthDate(QString& text);
    // The birth date typed into mskBirthDate, as the master file writes dates: "mm/dd/yyyy" whichever separator the
    // workstation's mask shows. A text that is no whole date comes back with its separators made slashes, so that
    // it matches no stored date. Every check of the birth date and the save read it from here.
    QString BirthDateText() const;
    // Key handlers of the boxes with rules of their own (keyAscii/keyCode by reference: 0 drops the key).
    void txtName_KeyPress(int index, int& keyAscii);
    void txtTemperature_KeyPress(int& keyAscii);
    void mskBirthDate_KeyDown(int& keyCode, int shift);
    void dtpdisEmbarkment_Change();
    void txtTown_KeyPress(int& keyAscii);
    void txtReligion_KeyPress(int& keyAscii);
    void txtNationality_KeyPress(int& keyAscii);
    void txtCivil_KeyPress(int& keyAscii);
    void txtAccount_KeyPress(int& keyAscii);
    void txtDoctor_KeyPress(int index, int& keyAscii);
    void txtService_KeyPress(int index, int& keyAscii);
    void txtAdmissionType_KeyPress(int index, int& keyAscii);
    void txtVesselName_KeyPress(int& keyAscii);
    void cmdSearchDoctor_Click(int index);
    void cmdSearchService_Click(int index);
    void cmdSearchAdmissionType_Click();
    void cmdVessel_Click();
    // The leave check of the admission-type pair; False keeps the focus in the box being left.
    bool txtAdmissionType_Validate();
    // True when a service row other than index holds exactly this code (an empty code never counts).
    bool IsServiceAlreadySelected(const QString& code, int index) const;
    // The supervisor who let a blocklisted patient in during the last search; empty when none (the save logs
    // the supervisor's release only then).
    QString BlocklistSupervisorID;
    // Puts the server's date and time into the "Date Registered" and "Time Registered" pickers, as the set-up and
    // the reset do, and notes it: a new visit whose pickers still show what the window put there registers at the
    // save's own server time, not at the time the window was set up.
    void ShowRegistrationTime(const QDateTime& at);
    QDateTime RegistrationTimeShown;
    // The boxes and option groups in the order Enter follows (set by SetTabOrder).
    std::vector<QWidget*> EnterOrder;
    // The sex is being chosen with an arrow key: the choice stays on the sex options instead of going on.
    bool SexChosenByKey = false;
    // Runs between the read of the charge-slip counter and its update (nothing here; a test stands in for another
    // station that raises the counter at that moment).
    virtual void ChargeSlipCounterRead();

protected:
    void changeEvent(QEvent* event) override;
    void showEvent(QShowEvent* event) override;
    void closeEvent(QCloseEvent* event) override;

private:
    void BuildControls();
};

// The registration window that is open, nullptr when none (the main window opens at most one).
frmRegister* OpenRegisterWindow();

} // namespace registration
