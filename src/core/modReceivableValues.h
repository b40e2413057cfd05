#pragma once

// Program-wide values of the receivable update: the patient the receivable patient search picked, read by the
// receivable window when the search closes. The window keeps its patient kind to itself: the search writes its
// own kind here, never the patient list's selection or InOutPatient.

#include <QString>

namespace core {

inline QString RecvHospNum;     // the picked patient's hospital number; emptied when a pick is refused
inline QString RecvIdNum;       // the picked visit; emptied when a pick is refused
inline QString RecvGuarantor;   // "PERSONAL" or the visit account's company
inline QString RecvADMType;     // emptied by a pick; the receivable window's header load fills it
inline QString RecvMembership;  // emptied by a pick; the receivable window's header load fills it
inline QString RecvInOutPatient; // "I" in-patient, "O" out-patient: the search's patient type at the pick

// Puts the values above back to their program-start values (empty).
inline void ResetReceivableValues()
{
    RecvHospNum.clear();
    RecvIdNum.clear();
    RecvGuarantor.clear();
    RecvADMType.clear();
    RecvMembership.clear();
    RecvInOutPatient.clear();
}

} // namespace core
