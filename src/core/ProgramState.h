#pragma once

// The program-wide values: the hospital information and nursing settings that LoadHospitalSettings fills, the
// program parameters, the signed-in user and the values the sign-in dialogs leave behind. They are read directly
// by name; only their loaders write them.

#include "core/clsParameters.h"
#include "platform/db/Connection.h"
#include "platform/login/clsCurrentuser.h"

#include <QDateTime>
#include <QPointer>
#include <QWidget>
#include <QString>

namespace core {

// ---- Hospital information (PATIENT_DATA..tbHospitalInfo) and nursing settings (STATION..tbNursing_Settings)
inline QString HospitalName;
inline QString HospitalAddress;
inline bool HospByGeneric = false;
inline QString AppServerName;
inline bool HospNursePrint = false;
inline QString HospitalPhone;
inline QString SiteCode;
inline bool HospLBDirectCharging = false;
inline bool HospXRDirectCharging = false;
inline bool HospUSDirectCharging = false;
inline bool HospCTDirectCharging = false;
inline bool HospHSDirectCharging = false;
inline bool HospShowAmount = false;
inline bool HospPrintChargeSlip = false;
inline bool HospShowERDischargeNotice = false;
inline bool HospSupervisorForCancel = false;
inline bool HospReasonForCancel = false;
inline qint16 HospPSIOxygenComputation = 0;
inline bool HospPastHistoryFreeText = false;
inline bool HospStat = false;
inline double HospCashStatRate = 0;
inline bool StockOnHandCheck = false;
inline bool HospShowSOP = false;
inline bool HospListCost = false;
inline bool HospMarkUp = false;
inline bool HospAllowERRevoke = false;
inline bool HospPostChargesIfCashBasis = false;
inline bool HospCashIfPostCharge = false;
inline bool HospCompanyPrice = false;
inline bool HospAllowEditAmount = false;
inline bool HospMervale = false;
inline bool HospRequireRadioReason = false;
inline bool HospERRevokeOtherStation = false;
inline bool HospAllowPostReturnMedicinesInER = false;
inline bool HospAllowZeroMD = false;
inline bool NurseClinicalDFSTAT = false;
inline QString NurseAutoRemarks;
inline bool NurseHideERPatientType = false;
inline bool NurseHideERAssessmentEntry = false;
inline bool NurseHideERPackage = false;
inline bool NurseHideERPreprinted = false;
inline bool NurseHideERBuildFile = false;
inline bool NurseDisableERRegistrationIfOPD = false;
inline bool NurseShowERCensusByShift = false;
inline bool NurseERRateI = false;
inline QString NurseShowPrecautions;
inline bool NurseDisableERCash = false;
inline bool NurseEREnableEditOldPxName = false;
inline bool NurseERDisableSOAOnPending = false;
inline bool NurseERAllowEditAdmTime = false;
inline bool NurseERMustDiagnosis = false;
inline bool NurseERMustComplaints = false;
inline bool NurseERMustVSRegistration = false;
inline bool NurseERHideClearanceIn = false;
inline bool NurseNoRequestingAfterFinalNotice = false;
inline bool NurseTagforOR = false;
inline bool NurseERPersonalAsCharge = false;
inline bool NurseShowLBAbnormal = false;
inline bool NurseERSuppliesSellingPriceIn = false;
inline bool NurseAppendDrugDescCharge = false;
inline bool NursePrintPHCSRequest = false;
inline qint16 NurseAssessmentMaxItems = 0;
inline bool NurseUseMasterSearchPx = false;
inline bool NurseDisableERClassificationTag = false;

// ---- Program parameters (STATION..tbNurseSetup)
inline clsParameters AppParams;

// ---- The signed-in user and the program's one connection. CurrentUser is owned by the main program (or a
// test); Conn() is its connection and throws db::Error when nobody is signed in.
inline login::clsCurrentuser* CurrentUser = nullptr;
db::Connection& Conn();

// The server's date and time as last read by RefreshServerDate.
inline QDateTime ServerNow;

inline QString StationCode = QStringLiteral("ER");
inline QString StationName = QStringLiteral("Emergency Room");

// The main window (mdiERMenu) once it is shown; windows of the program are its children.
inline QPointer<QWidget> MainForm;

// ---- What the sign-in dialogs leave behind for the action they confirmed.
inline QString ValidatedUserID;
inline QString ValidatedUserName;
inline QString SupervisorID;
inline QString ValidationRemarks;

// Puts every value above back to its program-start value: empty text, False, 0, the parameters at their defaults,
// the station "ER". CurrentUser and MainForm are left to their owners (the main program, a test), which set them
// and clear them. A value added above gets its line here.
inline void ResetProgramState()
{
    HospitalName.clear();
    HospitalAddress.clear();
    HospByGeneric = false;
    AppServerName.clear();
    HospNursePrint = false;
    HospitalPhone.clear();
    SiteCode.clear();
    HospLBDirectCharging = false;
    HospXRDirectCharging = false;
    HospUSDirectCharging = false;
    HospCTDirectCharging = false;
    HospHSDirectCharging = false;
    HospShowAmount = false;
    HospPrintChargeSlip = false;
    HospShowERDischargeNotice = false;
    HospSupervisorForCancel = false;
    HospReasonForCancel = false;
    HospPSIOxygenComputation = 0;
    HospPastHistoryFreeText = false;
    HospStat = false;
    HospCashStatRate = 0;
    StockOnHandCheck = false;
    HospShowSOP = false;
    HospListCost = false;
    HospMarkUp = false;
    HospAllowERRevoke = false;
    HospPostChargesIfCashBasis = false;
    HospCashIfPostCharge = false;
    HospCompanyPrice = false;
    HospAllowEditAmount = false;
    HospMervale = false;
    HospRequireRadioReason = false;
    HospERRevokeOtherStation = false;
    HospAllowPostReturnMedicinesInER = false;
    HospAllowZeroMD = false;
    NurseClinicalDFSTAT = false;
    NurseAutoRemarks.clear();
    NurseHideERPatientType = false;
    NurseHideERAssessmentEntry = false;
    NurseHideERPackage = false;
    NurseHideERPreprinted = false;
    NurseHideERBuildFile = false;
    NurseDisableERRegistrationIfOPD = false;
    NurseShowERCensusByShift = false;
    NurseERRateI = false;
    NurseShowPrecautions.clear();
    NurseDisableERCash = false;
    NurseEREnableEditOldPxName = false;
    NurseERDisableSOAOnPending = false;
    NurseERAllowEditAdmTime = false;
    NurseERMustDiagnosis = false;
    NurseERMustComplaints = false;
    NurseERMustVSRegistration = false;
    NurseERHideClearanceIn = false;
    NurseNoRequestingAfterFinalNotice = false;
    NurseTagforOR = false;
    NurseERPersonalAsCharge = false;
    NurseShowLBAbnormal = false;
    NurseERSuppliesSellingPriceIn = false;
    NurseAppendDrugDescCharge = false;
    NursePrintPHCSRequest = false;
    NurseAssessmentMaxItems = 0;
    NurseUseMasterSearchPx = false;
    NurseDisableERClassificationTag = false;
    AppParams = clsParameters{};
    ServerNow = QDateTime();
    StationCode = QStringLiteral("ER");
    StationName = QStringLiteral("Emergency Room");
    ValidatedUserID.clear();
    ValidatedUserName.clear();
    SupervisorID.clear();
    ValidationRemarks.clear();
}

} // namespace core
