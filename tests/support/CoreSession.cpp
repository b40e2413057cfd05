#include "support/CoreSession.h"

#include "core/CurrentPatient.h"
#include "core/ProgramState.h"
#include "core/modPatientLookups.h"

#include <stdexcept>

namespace testsupport {

void ResetProgramWideValues()
{
    core::HospitalName = QString();
    core::HospitalAddress = QString();
    core::HospByGeneric = false;
    core::AppServerName = QString();
    core::HospNursePrint = false;
    core::HospitalPhone = QString();
    core::SiteCode = QString();
    core::HospLBDirectCharging = false;
    core::HospXRDirectCharging = false;
    core::HospUSDirectCharging = false;
    core::HospCTDirectCharging = false;
    core::HospHSDirectCharging = false;
    core::HospShowAmount = false;
    core::HospPrintChargeSlip = false;
    core::HospShowERDischargeNotice = false;
    core::HospSupervisorForCancel = false;
    core::HospReasonForCancel = false;
    core::HospPSIOxygenComputation = 0;
    core::HospPastHistoryFreeText = false;
    core::HospStat = false;
    core::HospCashStatRate = 0;
    core::StockOnHandCheck = false;
    core::HospShowSOP = false;
    core::HospListCost = false;
    core::HospMarkUp = false;
    core::HospAllowERRevoke = false;
    core::HospPostChargesIfCashBasis = false;
    core::HospCashIfPostCharge = false;
    core::HospCompanyPrice = false;
    core::HospAllowEditAmount = false;
    core::HospMervale = false;
    core::HospRequireRadioReason = false;
    core::HospERRevokeOtherStation = false;
    core::HospAllowPostReturnMedicinesInER = false;
    core::HospAllowZeroMD = false;
    core::NurseClinicalDFSTAT = false;
    core::NurseAutoRemarks = QString();
    core::NurseHideERPatientType = false;
    core::NurseHideERAssessmentEntry = false;
    core::NurseHideERPackage = false;
    core::NurseHideERPreprinted = false;
    core::NurseHideERBuildFile = false;
    core::NurseDisableERRegistrationIfOPD = false;
    core::NurseShowERCensusByShift = false;
    core::NurseERRateI = false;
    core::NurseShowPrecautions = QString();
    core::NurseDisableERCash = false;
    core::NurseEREnableEditOldPxName = false;
    core::NurseERDisableSOAOnPending = false;
    core::NurseERAllowEditAdmTime = false;
    core::NurseERMustDiagnosis = false;
    core::NurseERMustComplaints = false;
    core::NurseERMustVSRegistration = false;
    core::NurseERHideClearanceIn = false;
    core::NurseNoRequestingAfterFinalNotice = false;
    core::NurseTagforOR = false;
    core::NurseERPersonalAsCharge = false;
    core::NurseShowLBAbnormal = false;
    core::NurseERSuppliesSellingPriceIn = false;
    core::NurseAppendDrugDescCharge = false;
    core::NursePrintPHCSRequest = false;
    core::NurseAssessmentMaxItems = 0;
    core::NurseUseMasterSearchPx = false;
    core::NurseDisableERClassificationTag = false;
    core::AppParams = core::clsParameters{};
    core::ServerNow = QDateTime();
    core::SiteCode = QString();
    core::StationCode = QStringLiteral("ER");
    // The current patient.
    core::SelectedHospNum = core::SelectedIdNum = core::InOutPatient = QString();
    core::PatientFullName = core::PatientAddress = core::PatientRoomClass = core::PatientRoomID = QString();
    core::PatientRoomRate = core::PatientAdmissionDate = core::PatientDischargeDate = QString();
    core::PatientAccountNo = core::PatientGuarantor = QString();
    core::ClickedListRow = core::PatientListRow = 0;
    core::RegOpenedFromMenu = false;
}

CoreSession::CoreSession(bool demo) : suite_(demo)
{
    ResetProgramWideValues();
    suite_.AddUser(QStringLiteral("NURSE1"), QStringLiteral("nurse"), QStringLiteral("33"), QStringLiteral("DELA CRUZ"),
                   QStringLiteral("MARIA"));
    login::ProgramSettings s;
    s.backend = db::Backend::Embedded;
    s.embeddedFolder = suite_.Folder();
    s.defaultDatabase = QStringLiteral("PATIENT_DATA");
    s.cipher = TestCipher();
    user_ = std::make_unique<login::clsCurrentuser>(s);
    user_->setPasswordDeptCode(QStringLiteral("33"));
    const QString refusal = user_->SignIn(QStringLiteral("NURSE1"), QStringLiteral("nurse"));
    if (!refusal.isEmpty())
        throw std::runtime_error(refusal.toStdString());
    core::CurrentUser = user_.get();
}

CoreSession::~CoreSession()
{
    if (core::CurrentUser == user_.get())
        core::CurrentUser = nullptr;
}

db::Connection& CoreSession::Conn() { return user_->sqlconnection(); }

} // namespace testsupport
