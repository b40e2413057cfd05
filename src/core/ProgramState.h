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

} // namespace core
