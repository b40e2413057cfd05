#pragma once

// The program-wide values of a request being entered: what the request-details dialog (frmRemarks) leaves for the
// window that asked it, the price of the exam just picked, the requesting doctor, and the numbers the last request
// save drew for the laboratory forms. The specimen of the request (RequestSpecimen) is with the request checks
// (core/modRequestChecks.h); the patient's transplant and dialysis flags are with the patient look-ups
// (core/modPatientLookups.h).

#include "core/ProgramState.h"
#include "core/ProgramValues.h"
#include "core/modPatientLookups.h"

#include <QString>

namespace core {

// ---- Left by the request-details dialog when it closes.
inline bool RequestCancelled = false;     // true when the dialog was left with Esc: the caller adds nothing
inline QString RequestStat;               // "Y" or "N"
inline QString RequestRemarks;
inline QString RequestReason;             // reason of the procedure
inline bool RequestAMPickUp = false;      // "In AM Pick UP"
inline bool RequestPortable = false;      // "Use Portable Machine"
inline bool RequestIncludePrevSample = false; // "To Include (Previous Sample)"

// ---- The price of the exam just picked, as text; empty when none was found. Set right before a basket row is
// filled.
inline QString ExamAmount;

// ---- The requesting doctor the requesting-doctor dialog left (code "0": a typed name).
inline QString RequestingDoctorCode;
inline QString RequestingDoctorName;

// ---- The unsent-requests alert's answer: True when "YES" was pressed (send the basket now), False for "NO", the
// notice's "OK" and the close box.
inline bool SendPendingRequests = false;

// ---- The laboratory request and reference numbers of the last request save (cleared when a save starts).
inline QString LabRequestNum;
inline QString LabReferenceNum;

inline void ResetRequestValues()
{
    RequestCancelled = false;
    RequestStat.clear();
    RequestRemarks.clear();
    RequestReason.clear();
    RequestAMPickUp = false;
    RequestPortable = false;
    RequestIncludePrevSample = false;
    ExamAmount.clear();
    RequestingDoctorCode.clear();
    RequestingDoctorName.clear();
    LabRequestNum.clear();
    LabReferenceNum.clear();
    SendPendingRequests = false;
}

// Whether STAT may be preset for the current patient (with the nursing setting ERClinicalDFSTAT): not at site FYLOR
// for a patient chosen from a list other than the out-patients'.
inline bool IsStatDefaultAllowed()
{
    return !(SiteCode == QLatin1String("FYLOR") && InOutPatient != QLatin1String("O"));
}

inline const bool requestValuesResetAdded = AddProgramWideReset(&ResetRequestValues);

} // namespace core
