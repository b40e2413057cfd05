#include "registration/frmRegister.h"

#include "core/modGlobals.h"
#include "ui/FlexGrid.h"
#include "ui/MaskedEdit.h"
#include "ui/OptionGroup.h"

#include <QCheckBox>
#include <QComboBox>
#include <QDateEdit>
#include <QDateTimeEdit>
#include <QEvent>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPointer>
#include <QPushButton>
#include <QRadioButton>
#include <QTabWidget>
#include <QTimeEdit>
#include <QToolBar>

namespace registration {

namespace {
QPointer<frmRegister> g_open;
}

frmRegister* OpenRegisterWindow() { return g_open.data(); }

frmRegister::frmRegister(QWidget* parent) : QDialog(parent)
{
    g_open = this;
    setObjectName(QStringLiteral("frmRegister"));
    setWindowTitle(QStringLiteral("EMERGENCY ROOM - Patient Registration"));
    BuildControls();
    InstallFieldEntry();
    InstallCodeLookups();
    try {
        Form_Load();
    } catch (const std::exception& e) {
        core::ShowErrorBox(e);
    }
}

frmRegister::~frmRegister()
{
    if (g_open == this)
        g_open = nullptr;
}

// A first skeleton: every control exists, without layout.
void frmRegister::BuildControls()
{
    Toolbar1 = new QToolBar(this);
    Toolbar1->setObjectName(QStringLiteral("Toolbar1"));
    fraHospital = new QGroupBox(this);
    fraHospital->setObjectName(QStringLiteral("fraHospital"));
    for (int i : {0, 2, 3}) {
        txtHospital[i] = new QLineEdit(this);
        txtHospital[i]->setObjectName(QStringLiteral("txtHospital(%1)").arg(i));
    }
    for (int i : {0, 2, 3}) {
        lblHospital[i] = new QLabel(this);
        lblHospital[i]->setObjectName(QStringLiteral("lblHospital(%1)").arg(i));
    }
    for (int i : {0, 1}) {
        dtpDateRegister[i] = new QDateTimeEdit(this);
        dtpDateRegister[i]->setObjectName(QStringLiteral("dtpDateRegister(%1)").arg(i));
    }
    for (int i : {0, 1}) {
        optType[i] = new QRadioButton(this);
        optType[i]->setObjectName(QStringLiteral("optType(%1)").arg(i));
    }
    fraName = new QGroupBox(this);
    fraName->setObjectName(QStringLiteral("fraName"));
    for (int i : {0, 1, 2}) {
        txtName[i] = new QLineEdit(this);
        txtName[i]->setObjectName(QStringLiteral("txtName(%1)").arg(i));
    }
    fraSex = new QGroupBox(this);
    fraSex->setObjectName(QStringLiteral("fraSex"));
    for (int i : {0, 1}) {
        optSex[i] = new QRadioButton(this);
        optSex[i]->setObjectName(QStringLiteral("optSex(%1)").arg(i));
    }
    fraBirth = new QGroupBox(this);
    fraBirth->setObjectName(QStringLiteral("fraBirth"));
    mskBirthDate = new ui::MaskedEdit(this);
    mskBirthDate->setObjectName(QStringLiteral("mskBirthDate"));
    txtBirth = new QLineEdit(this);
    txtBirth->setObjectName(QStringLiteral("txtBirth"));
    fraMessage = new QGroupBox(this);
    fraMessage->setObjectName(QStringLiteral("fraMessage"));
    lblMsg = new QLabel(this);
    lblMsg->setObjectName(QStringLiteral("lblMsg"));
    tabRegistration = new QTabWidget(this);
    tabRegistration->setObjectName(QStringLiteral("tabRegistration"));
    cmdRegistered = new QPushButton(this);
    cmdRegistered->setObjectName(QStringLiteral("cmdRegistered"));
    cmdSearch = new QPushButton(this);
    cmdSearch->setObjectName(QStringLiteral("cmdSearch"));
    cmdSave = new QPushButton(this);
    cmdSave->setObjectName(QStringLiteral("cmdSave"));
    cmdIgnore = new QPushButton(this);
    cmdIgnore->setObjectName(QStringLiteral("cmdIgnore"));
    cmdOptions = new QPushButton(this);
    cmdOptions->setObjectName(QStringLiteral("cmdOptions"));
    lblRegistered = new QLabel(this);
    lblRegistered->setObjectName(QStringLiteral("lblRegistered"));
    lblSearchPatient = new QLabel(this);
    lblSearchPatient->setObjectName(QStringLiteral("lblSearchPatient"));
    lblSave = new QLabel(this);
    lblSave->setObjectName(QStringLiteral("lblSave"));
    lblIgnore = new QLabel(this);
    lblIgnore->setObjectName(QStringLiteral("lblIgnore"));
    lblExit = new QLabel(this);
    lblExit->setObjectName(QStringLiteral("lblExit"));
    for (int i : {0, 2, 3, 4, 5, 7, 9, 10, 12, 13, 14, 19, 20, 30, 37}) {
        lblpersonal[i] = new QLabel(this);
        lblpersonal[i]->setObjectName(QStringLiteral("lblpersonal(%1)").arg(i));
    }
    for (int i : {2, 8, 11}) {
        lblConsultation[i] = new QLabel(this);
        lblConsultation[i]->setObjectName(QStringLiteral("lblConsultation(%1)").arg(i));
    }
    for (int i : {1, 2, 3}) {
        lblDoctor[i] = new QLabel(this);
        lblDoctor[i]->setObjectName(QStringLiteral("lblDoctor(%1)").arg(i));
    }
    lblActionSlip = new QLabel(this);
    lblActionSlip->setObjectName(QStringLiteral("lblActionSlip"));
    fraPersonal = new QGroupBox(this);
    fraPersonal->setObjectName(QStringLiteral("fraPersonal"));
    txtBirthPlace = new QLineEdit(this);
    txtBirthPlace->setObjectName(QStringLiteral("txtBirthPlace"));
    txtCivil = new QLineEdit(this);
    txtCivil->setObjectName(QStringLiteral("txtCivil"));
    lblCivil = new QLabel(this);
    lblCivil->setObjectName(QStringLiteral("lblCivil"));
    txtNationality = new QLineEdit(this);
    txtNationality->setObjectName(QStringLiteral("txtNationality"));
    lblNationality = new QLabel(this);
    lblNationality->setObjectName(QStringLiteral("lblNationality"));
    txtReligion = new QLineEdit(this);
    txtReligion->setObjectName(QStringLiteral("txtReligion"));
    lblReligion = new QLabel(this);
    lblReligion->setObjectName(QStringLiteral("lblReligion"));
    txtTelNo = new QLineEdit(this);
    txtTelNo->setObjectName(QStringLiteral("txtTelNo"));
    txtMobile = new QLineEdit(this);
    txtMobile->setObjectName(QStringLiteral("txtMobile"));
    txtEmail = new QLineEdit(this);
    txtEmail->setObjectName(QStringLiteral("txtEmail"));
    txtOccupation = new QLineEdit(this);
    txtOccupation->setObjectName(QStringLiteral("txtOccupation"));
    txtHousehold = new QLineEdit(this);
    txtHousehold->setObjectName(QStringLiteral("txtHousehold"));
    txtStreet = new QLineEdit(this);
    txtStreet->setObjectName(QStringLiteral("txtStreet"));
    txtBarangay = new QLineEdit(this);
    txtBarangay->setObjectName(QStringLiteral("txtBarangay"));
    txtTown = new QLineEdit(this);
    txtTown->setObjectName(QStringLiteral("txtTown"));
    lblTown = new QLabel(this);
    lblTown->setObjectName(QStringLiteral("lblTown"));
    txtEducAttainment = new QLineEdit(this);
    txtEducAttainment->setObjectName(QStringLiteral("txtEducAttainment"));
    fraNotify = new QGroupBox(this);
    fraNotify->setObjectName(QStringLiteral("fraNotify"));
    txtEmergencyName = new QLineEdit(this);
    txtEmergencyName->setObjectName(QStringLiteral("txtEmergencyName"));
    txtEmergencyAddress = new QLineEdit(this);
    txtEmergencyAddress->setObjectName(QStringLiteral("txtEmergencyAddress"));
    txtEmergencyTelNo = new QLineEdit(this);
    txtEmergencyTelNo->setObjectName(QStringLiteral("txtEmergencyTelNo"));
    txtEmergencyReltoPx = new QLineEdit(this);
    txtEmergencyReltoPx->setObjectName(QStringLiteral("txtEmergencyReltoPx"));
    fraInformant = new QGroupBox(this);
    fraInformant->setObjectName(QStringLiteral("fraInformant"));
    chkSamePatient = new QCheckBox(this);
    chkSamePatient->setObjectName(QStringLiteral("chkSamePatient"));
    txtInformantName = new QLineEdit(this);
    txtInformantName->setObjectName(QStringLiteral("txtInformantName"));
    txtInformantAddress = new QLineEdit(this);
    txtInformantAddress->setObjectName(QStringLiteral("txtInformantAddress"));
    txtInformantContact = new QLineEdit(this);
    txtInformantContact->setObjectName(QStringLiteral("txtInformantContact"));
    txtInformantRelation = new QLineEdit(this);
    txtInformantRelation->setObjectName(QStringLiteral("txtInformantRelation"));
    fraSpouse = new QGroupBox(this);
    fraSpouse->setObjectName(QStringLiteral("fraSpouse"));
    txtSpousename = new QLineEdit(this);
    txtSpousename->setObjectName(QStringLiteral("txtSpousename"));
    txtSpouseAddress = new QLineEdit(this);
    txtSpouseAddress->setObjectName(QStringLiteral("txtSpouseAddress"));
    txtSpouseTelNo = new QLineEdit(this);
    txtSpouseTelNo->setObjectName(QStringLiteral("txtSpouseTelNo"));
    txtSpouseEmail = new QLineEdit(this);
    txtSpouseEmail->setObjectName(QStringLiteral("txtSpouseEmail"));
    txtSpouseEmployer = new QLineEdit(this);
    txtSpouseEmployer->setObjectName(QStringLiteral("txtSpouseEmployer"));
    txtSpouseEmployerAddress = new QLineEdit(this);
    txtSpouseEmployerAddress->setObjectName(QStringLiteral("txtSpouseEmployerAddress"));
    txtSpouseEmployerTelNo = new QLineEdit(this);
    txtSpouseEmployerTelNo->setObjectName(QStringLiteral("txtSpouseEmployerTelNo"));
    txtSpouseEmployerFax = new QLineEdit(this);
    txtSpouseEmployerFax->setObjectName(QStringLiteral("txtSpouseEmployerFax"));
    fraFather = new QGroupBox(this);
    fraFather->setObjectName(QStringLiteral("fraFather"));
    txtFather = new QLineEdit(this);
    txtFather->setObjectName(QStringLiteral("txtFather"));
    txtFatherAddress = new QLineEdit(this);
    txtFatherAddress->setObjectName(QStringLiteral("txtFatherAddress"));
    txtFatherTelNo = new QLineEdit(this);
    txtFatherTelNo->setObjectName(QStringLiteral("txtFatherTelNo"));
    fraMother = new QGroupBox(this);
    fraMother->setObjectName(QStringLiteral("fraMother"));
    txtMother = new QLineEdit(this);
    txtMother->setObjectName(QStringLiteral("txtMother"));
    txtMotherAddress = new QLineEdit(this);
    txtMotherAddress->setObjectName(QStringLiteral("txtMotherAddress"));
    txtMotherTelNo = new QLineEdit(this);
    txtMotherTelNo->setObjectName(QStringLiteral("txtMotherTelNo"));
    fraReferred = new QGroupBox(this);
    fraReferred->setObjectName(QStringLiteral("fraReferred"));
    txtReferred = new QLineEdit(this);
    txtReferred->setObjectName(QStringLiteral("txtReferred"));
    fraTypeAdmission = new QGroupBox(this);
    fraTypeAdmission->setObjectName(QStringLiteral("fraTypeAdmission"));
    for (int i : {0, 1}) {
        txtAdmissionType[i] = new QLineEdit(this);
        txtAdmissionType[i]->setObjectName(QStringLiteral("txtAdmissionType(%1)").arg(i));
    }
    cmdSearchAdmissionType = new QPushButton(this);
    cmdSearchAdmissionType->setObjectName(QStringLiteral("cmdSearchAdmissionType"));
    fraDoctors = new QGroupBox(this);
    fraDoctors->setObjectName(QStringLiteral("fraDoctors"));
    for (int i : {0, 1, 2, 3, 4, 5, 6, 7, 8, 9}) {
        txtDoctor[i] = new QLineEdit(this);
        txtDoctor[i]->setObjectName(QStringLiteral("txtDoctor(%1)").arg(i));
    }
    for (int i : {0, 1, 2, 3, 4}) {
        cmdSearchDoctor[i] = new QPushButton(this);
        cmdSearchDoctor[i]->setObjectName(QStringLiteral("cmdSearchDoctor(%1)").arg(i));
    }
    for (int i : {0}) {
        fraService[i] = new QGroupBox(this);
        fraService[i]->setObjectName(QStringLiteral("fraService(%1)").arg(i));
    }
    for (int i : {0, 1, 2, 3, 4}) {
        txtService[i] = new QLineEdit(this);
        txtService[i]->setObjectName(QStringLiteral("txtService(%1)").arg(i));
    }
    for (int i : {0, 1, 2, 3, 4}) {
        lblServiceDesc[i] = new QLabel(this);
        lblServiceDesc[i]->setObjectName(QStringLiteral("lblServiceDesc(%1)").arg(i));
    }
    for (int i : {0, 1, 2, 3, 4}) {
        cmdSearchService[i] = new QPushButton(this);
        cmdSearchService[i]->setObjectName(QStringLiteral("cmdSearchService(%1)").arg(i));
    }
    fraHospPlan = new QGroupBox(this);
    fraHospPlan->setObjectName(QStringLiteral("fraHospPlan"));
    for (int i : {0, 1}) {
        optAccountType[i] = new QRadioButton(this);
        optAccountType[i]->setObjectName(QStringLiteral("optAccountType(%1)").arg(i));
    }
    txtAccount = new QLineEdit(this);
    txtAccount->setObjectName(QStringLiteral("txtAccount"));
    lblAccount = new QLabel(this);
    lblAccount->setObjectName(QStringLiteral("lblAccount"));
    txtLOANum = new QLineEdit(this);
    txtLOANum->setObjectName(QStringLiteral("txtLOANum"));
    txtApprovalNo = new QLineEdit(this);
    txtApprovalNo->setObjectName(QStringLiteral("txtApprovalNo"));
    txtActionSlipNo = new QLineEdit(this);
    txtActionSlipNo->setObjectName(QStringLiteral("txtActionSlipNo"));
    chkHouseCase = new QCheckBox(this);
    chkHouseCase->setObjectName(QStringLiteral("chkHouseCase"));
    chkMervale = new QCheckBox(this);
    chkMervale->setObjectName(QStringLiteral("chkMervale"));
    fraVital = new QGroupBox(this);
    fraVital->setObjectName(QStringLiteral("fraVital"));
    txtWeight = new QLineEdit(this);
    txtWeight->setObjectName(QStringLiteral("txtWeight"));
    txtBP = new QLineEdit(this);
    txtBP->setObjectName(QStringLiteral("txtBP"));
    txtTemperature = new QLineEdit(this);
    txtTemperature->setObjectName(QStringLiteral("txtTemperature"));
    txtPulse = new QLineEdit(this);
    txtPulse->setObjectName(QStringLiteral("txtPulse"));
    txtRespiratory = new QLineEdit(this);
    txtRespiratory->setObjectName(QStringLiteral("txtRespiratory"));
    txtHeight = new QLineEdit(this);
    txtHeight->setObjectName(QStringLiteral("txtHeight"));
    txtOxygenSat = new QLineEdit(this);
    txtOxygenSat->setObjectName(QStringLiteral("txtOxygenSat"));
    txtWaist = new QLineEdit(this);
    txtWaist->setObjectName(QStringLiteral("txtWaist"));
    fraHowADM = new QGroupBox(this);
    fraHowADM->setObjectName(QStringLiteral("fraHowADM"));
    for (int i : {0, 1, 2, 3}) {
        optHowADM[i] = new QRadioButton(this);
        optHowADM[i]->setObjectName(QStringLiteral("optHowADM(%1)").arg(i));
    }
    fraBroughtBy = new QGroupBox(this);
    fraBroughtBy->setObjectName(QStringLiteral("fraBroughtBy"));
    for (int i : {0, 1, 2, 3, 4, 5}) {
        optBrought[i] = new QRadioButton(this);
        optBrought[i]->setObjectName(QStringLiteral("optBrought(%1)").arg(i));
    }
    fraChiefComplaints = new QGroupBox(this);
    fraChiefComplaints->setObjectName(QStringLiteral("fraChiefComplaints"));
    for (int i : {0, 1, 2}) {
        txtChiefID[i] = new QLineEdit(this);
        txtChiefID[i]->setObjectName(QStringLiteral("txtChiefID(%1)").arg(i));
    }
    for (int i : {0, 1, 2}) {
        lblChiefID[i] = new QLabel(this);
        lblChiefID[i]->setObjectName(QStringLiteral("lblChiefID(%1)").arg(i));
    }
    for (int i : {0, 1, 2}) {
        cmdChiefIDSearch[i] = new QPushButton(this);
        cmdChiefIDSearch[i]->setObjectName(QStringLiteral("cmdChiefIDSearch(%1)").arg(i));
    }
    txtChief = new QPlainTextEdit(this);
    txtChief->setObjectName(QStringLiteral("txtChief"));
    pctClass = new QGroupBox(this);
    pctClass->setObjectName(QStringLiteral("pctClass"));
    for (int i : {0, 1, 2, 3, 4}) {
        optClass[i] = new QRadioButton(this);
        optClass[i]->setObjectName(QStringLiteral("optClass(%1)").arg(i));
    }
    for (int i : {0, 1}) {
        lblMSSNum[i] = new QLabel(this);
        lblMSSNum[i]->setObjectName(QStringLiteral("lblMSSNum(%1)").arg(i));
    }
    frAdmDiagnosis = new QGroupBox(this);
    frAdmDiagnosis->setObjectName(QStringLiteral("frAdmDiagnosis"));
    txtAdmDiagnosis = new QPlainTextEdit(this);
    txtAdmDiagnosis->setObjectName(QStringLiteral("txtAdmDiagnosis"));
    fraPxCategory = new QGroupBox(this);
    fraPxCategory->setObjectName(QStringLiteral("fraPxCategory"));
    cboClass = new QComboBox(this);
    cboClass->setObjectName(QStringLiteral("cboClass"));
    cboType = new QComboBox(this);
    cboType->setObjectName(QStringLiteral("cboType"));
    fraERClassification = new QGroupBox(this);
    fraERClassification->setObjectName(QStringLiteral("fraERClassification"));
    fraEmployment = new QGroupBox(this);
    fraEmployment->setObjectName(QStringLiteral("fraEmployment"));
    fraEmployed = new QGroupBox(this);
    fraEmployed->setObjectName(QStringLiteral("fraEmployed"));
    for (int i : {0, 1}) {
        optEmployed[i] = new QRadioButton(this);
        optEmployed[i]->setObjectName(QStringLiteral("optEmployed(%1)").arg(i));
    }
    fraLocation = new QGroupBox(this);
    fraLocation->setObjectName(QStringLiteral("fraLocation"));
    for (int i : {0, 1}) {
        optLocation[i] = new QRadioButton(this);
        optLocation[i]->setObjectName(QStringLiteral("optLocation(%1)").arg(i));
    }
    fraType = new QGroupBox(this);
    fraType->setObjectName(QStringLiteral("fraType"));
    for (int i : {0, 1, 2}) {
        optEmployeeType[i] = new QRadioButton(this);
        optEmployeeType[i]->setObjectName(QStringLiteral("optEmployeeType(%1)").arg(i));
    }
    txtPosition = new QLineEdit(this);
    txtPosition->setObjectName(QStringLiteral("txtPosition"));
    fraEmployer = new QGroupBox(this);
    fraEmployer->setObjectName(QStringLiteral("fraEmployer"));
    txtEmployer = new QLineEdit(this);
    txtEmployer->setObjectName(QStringLiteral("txtEmployer"));
    txtEmployerAddress = new QLineEdit(this);
    txtEmployerAddress->setObjectName(QStringLiteral("txtEmployerAddress"));
    txtEmployerTelNo = new QLineEdit(this);
    txtEmployerTelNo->setObjectName(QStringLiteral("txtEmployerTelNo"));
    txtEmployerFax = new QLineEdit(this);
    txtEmployerFax->setObjectName(QStringLiteral("txtEmployerFax"));
    txtEmployerEmail = new QLineEdit(this);
    txtEmployerEmail->setObjectName(QStringLiteral("txtEmployerEmail"));
    fraDependents = new QGroupBox(this);
    fraDependents->setObjectName(QStringLiteral("fraDependents"));
    txtDependent = new QLineEdit(this);
    txtDependent->setObjectName(QStringLiteral("txtDependent"));
    dtpBirthDependent = new QDateEdit(this);
    dtpBirthDependent->setObjectName(QStringLiteral("dtpBirthDependent"));
    cmdAddDependents = new QPushButton(this);
    cmdAddDependents->setObjectName(QStringLiteral("cmdAddDependents"));
    cmdDeleteDep = new QPushButton(this);
    cmdDeleteDep->setObjectName(QStringLiteral("cmdDeleteDep"));
    mshflexDependents = new ui::FlexGrid(this);
    mshflexDependents->setObjectName(QStringLiteral("mshflexDependents"));
    fraInsurance = new QGroupBox(this);
    fraInsurance->setObjectName(QStringLiteral("fraInsurance"));
    fraHMO = new QGroupBox(this);
    fraHMO->setObjectName(QStringLiteral("fraHMO"));
    for (int i : {0, 1}) {
        optHMO[i] = new QRadioButton(this);
        optHMO[i]->setObjectName(QStringLiteral("optHMO(%1)").arg(i));
    }
    txtHMOInsurance = new QLineEdit(this);
    txtHMOInsurance->setObjectName(QStringLiteral("txtHMOInsurance"));
    fraPhilhealth = new QGroupBox(this);
    fraPhilhealth->setObjectName(QStringLiteral("fraPhilhealth"));
    for (int i : {0, 1}) {
        optPhilhealth[i] = new QRadioButton(this);
        optPhilhealth[i]->setObjectName(QStringLiteral("optPhilhealth(%1)").arg(i));
    }
    txtPHIC = new QLineEdit(this);
    txtPHIC->setObjectName(QStringLiteral("txtPHIC"));
    fraSC = new QGroupBox(this);
    fraSC->setObjectName(QStringLiteral("fraSC"));
    for (int i : {0, 1}) {
        optSenior[i] = new QRadioButton(this);
        optSenior[i]->setObjectName(QStringLiteral("optSenior(%1)").arg(i));
    }
    fraSCcard = new QGroupBox(this);
    fraSCcard->setObjectName(QStringLiteral("fraSCcard"));
    for (int i : {0, 1}) {
        optSCcard[i] = new QRadioButton(this);
        optSCcard[i]->setObjectName(QStringLiteral("optSCcard(%1)").arg(i));
    }
    txtSCcard = new QLineEdit(this);
    txtSCcard->setObjectName(QStringLiteral("txtSCcard"));
    chkRepat = new QCheckBox(this);
    chkRepat->setObjectName(QStringLiteral("chkRepat"));
    chkPEME = new QCheckBox(this);
    chkPEME->setObjectName(QStringLiteral("chkPEME"));
    chkDOTS = new QCheckBox(this);
    chkDOTS->setObjectName(QStringLiteral("chkDOTS"));
    chkChemo = new QCheckBox(this);
    chkChemo->setObjectName(QStringLiteral("chkChemo"));
    chkRTherapy = new QCheckBox(this);
    chkRTherapy->setObjectName(QStringLiteral("chkRTherapy"));
    chkHemo = new QCheckBox(this);
    chkHemo->setObjectName(QStringLiteral("chkHemo"));
    chkDiabet = new QCheckBox(this);
    chkDiabet->setObjectName(QStringLiteral("chkDiabet"));
    chkHomeCare = new QCheckBox(this);
    chkHomeCare->setObjectName(QStringLiteral("chkHomeCare"));
    chkRehab = new QCheckBox(this);
    chkRehab->setObjectName(QStringLiteral("chkRehab"));
    chkOMP = new QCheckBox(this);
    chkOMP->setObjectName(QStringLiteral("chkOMP"));
    chkCPClearance = new QCheckBox(this);
    chkCPClearance->setObjectName(QStringLiteral("chkCPClearance"));
    txtBedNumber = new QLineEdit(this);
    txtBedNumber->setObjectName(QStringLiteral("txtBedNumber"));
    for (int i : {0, 1, 2, 3, 4, 5, 6}) {
        frmMember[i] = new QGroupBox(this);
        frmMember[i]->setObjectName(QStringLiteral("frmMember(%1)").arg(i));
    }
    for (int i : {0, 1}) {
        optCondition[i] = new QRadioButton(this);
        optCondition[i]->setObjectName(QStringLiteral("optCondition(%1)").arg(i));
    }
    for (int i : {0, 1}) {
        chkResponse[i] = new QCheckBox(this);
        chkResponse[i]->setObjectName(QStringLiteral("chkResponse(%1)").arg(i));
    }
    txtSeafarer = new QLineEdit(this);
    txtSeafarer->setObjectName(QStringLiteral("txtSeafarer"));
    txtVesselName = new QLineEdit(this);
    txtVesselName->setObjectName(QStringLiteral("txtVesselName"));
    cmdVessel = new QPushButton(this);
    cmdVessel->setObjectName(QStringLiteral("cmdVessel"));
    dtpEmbarkment = new ui::MaskedEdit(this);
    dtpEmbarkment->setObjectName(QStringLiteral("dtpEmbarkment"));
    dtpdisEmbarkment = new ui::MaskedEdit(this);
    dtpdisEmbarkment->setObjectName(QStringLiteral("dtpdisEmbarkment"));
    lblValidity = new QLabel(this);
    lblValidity->setObjectName(QStringLiteral("lblValidity"));
    optMedicoLegalYes = new QRadioButton(this);
    optMedicoLegalYes->setObjectName(QStringLiteral("optMedicoLegalYes"));
    optMedicoLegalNo = new QRadioButton(this);
    optMedicoLegalNo->setObjectName(QStringLiteral("optMedicoLegalNo"));
    for (int i : {0, 1, 2, 3}) {
        txtTrauma[i] = new QLineEdit(this);
        txtTrauma[i]->setObjectName(QStringLiteral("txtTrauma(%1)").arg(i));
    }
    dtpExpiration = new QDateEdit(this);
    dtpExpiration->setObjectName(QStringLiteral("dtpExpiration"));
    dtpBirth = new QDateEdit(this);
    dtpBirth->setObjectName(QStringLiteral("dtpBirth"));
    for (int i : {0, 1}) {
        optAddMedLegal[i] = new QRadioButton(this);
        optAddMedLegal[i]->setObjectName(QStringLiteral("optAddMedLegal(%1)").arg(i));
    }
    for (int i : {0, 1}) {
        optCase[i] = new QRadioButton(this);
        optCase[i]->setObjectName(QStringLiteral("optCase(%1)").arg(i));
    }
    for (int i : {0, 1, 2, 3, 4, 5}) {
        optArrivalCondition[i] = new QRadioButton(this);
        optArrivalCondition[i]->setObjectName(QStringLiteral("optArrivalCondition(%1)").arg(i));
    }
    fraPWD = new QGroupBox(this);
    fraPWD->setObjectName(QStringLiteral("fraPWD"));
    for (int i : {0, 1}) {
        optPWD[i] = new QRadioButton(this);
        optPWD[i]->setObjectName(QStringLiteral("optPWD(%1)").arg(i));
    }
    fraPWDCard = new QGroupBox(this);
    fraPWDCard->setObjectName(QStringLiteral("fraPWDCard"));
    for (int i : {0, 1}) {
        optPWDCard[i] = new QRadioButton(this);
        optPWDCard[i]->setObjectName(QStringLiteral("optPWDCard(%1)").arg(i));
    }
    txtPWDCard = new QLineEdit(this);
    txtPWDCard->setObjectName(QStringLiteral("txtPWDCard"));
    grpType = new ui::OptionGroup(this);
    for (int i = 0; i < int(optType.size()); ++i)
        if (optType[i])
            grpType->Add(i, optType[i]);
    grpSex = new ui::OptionGroup(this);
    for (int i = 0; i < int(optSex.size()); ++i)
        if (optSex[i])
            grpSex->Add(i, optSex[i]);
    grpAccountType = new ui::OptionGroup(this);
    for (int i = 0; i < int(optAccountType.size()); ++i)
        if (optAccountType[i])
            grpAccountType->Add(i, optAccountType[i]);
    grpHowADM = new ui::OptionGroup(this);
    for (int i = 0; i < int(optHowADM.size()); ++i)
        if (optHowADM[i])
            grpHowADM->Add(i, optHowADM[i]);
    grpBrought = new ui::OptionGroup(this);
    for (int i = 0; i < int(optBrought.size()); ++i)
        if (optBrought[i])
            grpBrought->Add(i, optBrought[i]);
    grpClass = new ui::OptionGroup(this);
    for (int i = 0; i < int(optClass.size()); ++i)
        if (optClass[i])
            grpClass->Add(i, optClass[i]);
    grpEmployed = new ui::OptionGroup(this);
    for (int i = 0; i < int(optEmployed.size()); ++i)
        if (optEmployed[i])
            grpEmployed->Add(i, optEmployed[i]);
    grpLocation = new ui::OptionGroup(this);
    for (int i = 0; i < int(optLocation.size()); ++i)
        if (optLocation[i])
            grpLocation->Add(i, optLocation[i]);
    grpEmployeeType = new ui::OptionGroup(this);
    for (int i = 0; i < int(optEmployeeType.size()); ++i)
        if (optEmployeeType[i])
            grpEmployeeType->Add(i, optEmployeeType[i]);
    grpHMO = new ui::OptionGroup(this);
    for (int i = 0; i < int(optHMO.size()); ++i)
        if (optHMO[i])
            grpHMO->Add(i, optHMO[i]);
    grpPhilhealth = new ui::OptionGroup(this);
    for (int i = 0; i < int(optPhilhealth.size()); ++i)
        if (optPhilhealth[i])
            grpPhilhealth->Add(i, optPhilhealth[i]);
    grpSenior = new ui::OptionGroup(this);
    for (int i = 0; i < int(optSenior.size()); ++i)
        if (optSenior[i])
            grpSenior->Add(i, optSenior[i]);
    grpSCcard = new ui::OptionGroup(this);
    for (int i = 0; i < int(optSCcard.size()); ++i)
        if (optSCcard[i])
            grpSCcard->Add(i, optSCcard[i]);
    grpCondition = new ui::OptionGroup(this);
    for (int i = 0; i < int(optCondition.size()); ++i)
        if (optCondition[i])
            grpCondition->Add(i, optCondition[i]);
    grpAddMedLegal = new ui::OptionGroup(this);
    for (int i = 0; i < int(optAddMedLegal.size()); ++i)
        if (optAddMedLegal[i])
            grpAddMedLegal->Add(i, optAddMedLegal[i]);
    grpCase = new ui::OptionGroup(this);
    for (int i = 0; i < int(optCase.size()); ++i)
        if (optCase[i])
            grpCase->Add(i, optCase[i]);
    grpArrivalCondition = new ui::OptionGroup(this);
    for (int i = 0; i < int(optArrivalCondition.size()); ++i)
        if (optArrivalCondition[i])
            grpArrivalCondition->Add(i, optArrivalCondition[i]);
    grpPWD = new ui::OptionGroup(this);
    for (int i = 0; i < int(optPWD.size()); ++i)
        if (optPWD[i])
            grpPWD->Add(i, optPWD[i]);
    grpPWDCard = new ui::OptionGroup(this);
    for (int i = 0; i < int(optPWDCard.size()); ++i)
        if (optPWDCard[i])
            grpPWDCard->Add(i, optPWDCard[i]);
    grpMedicoLegal = new ui::OptionGroup(this);
    grpMedicoLegal->Add(0, optMedicoLegalYes);
    grpMedicoLegal->Add(1, optMedicoLegalNo);
}

void frmRegister::changeEvent(QEvent* event)
{
    QDialog::changeEvent(event);
    if (event->type() == QEvent::ActivationChange && isActiveWindow())
        Form_Activate();
}

void frmRegister::showEvent(QShowEvent* event) { QDialog::showEvent(event); }

void frmRegister::closeEvent(QCloseEvent* event) { QDialog::closeEvent(event); }

void frmRegister::Form_Load() {}
void frmRegister::Form_Initialize() {}
void frmRegister::Form_Activate() { RegSearchPending = true; }
void frmRegister::Form_KeyPress(int& keyAscii)
{
    if (keyAscii == 39)
        keyAscii = 0;
}
void frmRegister::Toolbar1_ButtonClick(const QString&) {}
void frmRegister::optAccountType_Click(int) {}
void frmRegister::optEmployed_Click(int) {}
void frmRegister::optHMO_Click(int) {}
void frmRegister::optPhilhealth_Click(int) {}
void frmRegister::optPWD_Click(int) {}
void frmRegister::optPWDCard_Click(int) {}
void frmRegister::optSCcard_Click(int) {}
void frmRegister::optSenior_Click(int) {}
void frmRegister::optSex_Click(int) {}
void frmRegister::ResetDependentsGrid() {}
void frmRegister::LoadDependents() {}
void frmRegister::EnablePatientEntry(bool) {}
bool frmRegister::IsNewPatient() { return true; }
void frmRegister::ShowMSSInformation() {}
void frmRegister::LoadPatientCategoryLists() {}

} // namespace registration
