#pragma once

// Look-ups about one patient, visit or admission that the request, charge, ward-order, assessment, registration
// and disposition windows ask before they act, and the texts their headers and slips show. Each runs its read on
// the signed-in user's connection (Conn()). Unless a function says otherwise it traps nothing: a database error
// reaches the caller as db::Error, and the caller's handler shows the error box.
//
// A visit number whose last character is "B" is an out-patient (ER or OPD) visit; any other is an in-patient
// admission.

#include <QString>
#include <QVariant>

namespace components {
class clsPatientSearch;
}

namespace core {

// ---- The chart patient's transplant and dialysis flags, and the words the request forms print for them.
// Transplant "0" non-transplant, "1" transplant; dialysis "0" none, "1" pre-dialysis, "2" post-dialysis.
// LoadPatientOtherInfo reads them from the admission; the request-details dialog sets them from its choices and
// SavePatientOtherInfo stores them.
inline QString PatientTransplantFlag;
inline QString PatientDialysisFlag;
inline QString TransplantText; // "Non_Transplant" or "Transplant"
inline QString DialysisText;   // "None", "Pre-Dialysis" or "Post-Dialysis"

// ---- The current patient as the patient list chose it: its kind ("I" in-patient, "O" out-patient) and the
// program's patient look-up object (owned by the main window; null until start-up has created it).
inline QString InOutPatient;
inline components::clsPatientSearch* PatientSearch = nullptr;

// Puts the values above back to their program-start values (empty); PatientSearch is left to the main window, which
// owns the object.
inline void ResetPatientLookupValues()
{
    PatientTransplantFlag.clear();
    PatientDialysisFlag.clear();
    TransplantText.clear();
    DialysisText.clear();
    InOutPatient.clear();
}

// ---- Gates before a request, charge, return or post.

// True when the department has cleared the patient (STATION..sp_Nurse_Check_ClearedDepartment gives a ClearDate).
bool IsDepartmentCleared(const QString& idNum, const QString& departmentCode);

// True when the admission is on cash basis for ER charges (OkeyER 0) and the hospital does not allow posting
// charges of cash-basis accounts. Reloads the settings first, but only when the admission has a tbPatient2 row.
bool IsERCashBasis(const QString& idNum);

// True when the admission's medicines are under the patient's medicine.
bool IsPatientsMed(const QString& idNum);

// True when the company account is an employee's-medicine account (TBCOCOMPANY Class "S").
bool IsEmployeeMedicineAccount(const QString& accountNumber);

// True when late charges may still be posted to the discharged patient's account.
bool IsReceivableUpdateAllowed(const QString& idNum);

bool IsSeniorCitizen(const QString& idNum);

// True when the visit has a request that is still pending (status blank or NULL). The visit number is used as given.
bool HasPendingRequests(const QString& idNum);

// Refreshes the current record of the patient look-up (the admission when inOutPatient is "I", else the out-patient
// visit); when its billing date is set shows "The patient's account has already been closed. ..." (exclamation,
// "Notification") and returns True. Without a message otherwise.
bool IsAccountClosed(components::clsPatientSearch& search, const QString& inOutPatient);
// The same on the program's patient look-up object and the patient kind of the patient list. Throws db::Error when
// the program has no patient look-up object.
bool IsAccountClosed();

// True when PATIENT_DATA..tbERMaster has the visit of that patient. Both values are used as given.
bool IsERRegistered(const QString& idNum, const QString& hospNum);

// True when billing holds a discharge order of the visit with status "F" or "P".
bool HasDischargeNotice(const QString& idNum);

// True when the visit has a cash assessment still pending (status blank or NULL). The visit number is used as given.
bool HasPendingCashAssessment(const QString& idNum);

// True when STATION..Check_UnpaidAssessments gives at least one row for the visit and department (both as given).
// A database error shows the error box and gives False.
bool HasUnpaidAssessments(const QString& idNum, const QString& departmentCode);

// ---- Texts for headers and printed slips.

// Package name of the visit: through tbPatient2 when the kind (trimmed) is "I", else through tbOutPatient.
// Returned untrimmed; empty when the visit has none.
QString GetAdmissionPackage(const QString& idNum, const QString& patientKind);

// RateType of the out-patient visit ("A" cash ...); empty when none.
QString GetOPDClassification(const QString& idNum);

// Precautions of the visit's history. A database error shows its description with "Please notify the EDP
// department." (critical, "Warning") and gives an empty text.
QString GetPrecautions(const QString& idNum);

// True when the visit is tagged for operation. A database error shows its description with "Please notify the EDP
// department." (critical, "Warning") and gives False.
bool IsTaggedForOR(const QString& idNum);

// Guarantor text of an in-patient admission: the first account's company or "PERSONAL", then "/" and the second
// account's company or "PERSONAL" when it has one. A step that fails is skipped; never throws.
QString GetGuarantorText(const QString& idNum);

QString GetPatientSex(const QString& hospNum);
// "LAST, FIRST MIDDLE"; empty when the patient is not in the master file.
QString GetPatientName(const QString& hospNum);

// "PAY PATIENT", "SERVICE PATIENT" or empty (also on any error).
QString GetPatientClassText(const QString& idNum);

// The patient's old hospital number; empty when none or on any error.
QString GetOldHospitalNumber(const QString& hospNum);

// ChiefComplaint of the code; empty for a blank code (without reading) or an unknown one.
QString GetChiefComplaint(const QString& code);

// ---- Codes typed at registration.
bool DoctorExists(const QString& doctorCode);
bool ServiceExists(const QString& serviceCode);
// False also on any error, without a message.
bool ChiefComplaintExists(const QString& code);

// True when the admission carries a package (tbPatient2 PackageId not empty). Takes any value; False on any error.
bool HasPackageTag(const QVariant& idNum);

// True when the patient is an HMO patient (RADIOLOGY..Radiology_CheckIfHMO Class "P"). A database error shows the
// error box and gives False.
bool IsHMOPatient(const QString& idNum);

// True when the visit's RateType is "H". A database error shows the error box and gives False.
bool IsOPDRateTypeH(const QString& idNum);

// ---- The chart's other information.

// Stores PatientTransplantFlag and PatientDialysisFlag for the chart's visit number (its header box, as typed).
void SavePatientOtherInfo(const QString& chartIdNum);

// Reads the chart visit's flags, executive package, VIP, senior-citizen state and admission package; sets the four
// program-wide values above and rebuilds the chart's caption in place. Without a tbPatient2 row nothing changes.
void LoadPatientOtherInfo(const QString& chartIdNum, QString& chartCaption);

} // namespace core
