#pragma once

// The current patient as the patient list (or another window that picks a patient: the receivable search, the ER
// patient index, the record update) made it current. Every subsystem reads these values; the windows named with
// each value are the ones that set it. The kind of the patient (InOutPatient, "I" or "O") and the patient look-up
// object are in modPatientLookups.h.

#include <QString>

namespace core {

// Set by the list's cell entry and selection; emptied by every search.
inline QString SelectedHospNum;
inline QString SelectedIdNum;

// Set by a validated selection.
inline QString PatientFullName;     // "LAST, FIRST MIDDLE"
inline QString PatientAddress;
inline QString PatientRoomClass;    // the room's class; "A" for an out-patient
inline QString PatientRoomID;       // "OPD" for an out-patient
inline QString PatientRoomRate;     // empty for an out-patient
inline QString PatientAdmissionDate;
inline QString PatientDischargeDate; // empty while not discharged
inline QString PatientAccountNo;
inline QString PatientGuarantor;    // "PERSONAL" or the company that pays

// Rows of the list: the row a double-click opens, and the row the inquiry menu and the information box read
// (0 after a reset, 1 after a search).
inline int ClickedListRow = 0;
inline int PatientListRow = 0;

// Filled by the chart's header load (and the receivable and OR schedule header loads) for their patient.
inline QString PatientStation;
inline QString PatientCompleteAddress;
inline short DaysAdmitted = 0;
inline QString PatientMembership;
inline QString PatientADMType;
inline QString PatientPhilhealth;
inline QString PatientDoctorCode1;
inline QString PatientDoctorCode2;
inline QString PatientDoctorCode3;

// The chart's tabs reload their data when their flag is set; opening the chart from the list sets them all.
inline bool ReloadResultsTab = false;
inline bool ReloadVitalSignsTab = false;
inline bool ReloadUltrasoundTab = false;
inline bool ReloadCTTab = false;
inline bool ReloadLabTab = false;
inline bool ReloadHeartTab = false;
inline bool ReloadPTTab = false;
inline bool ReloadNuclearTab = false;
inline bool ReloadPulmoTab = false;
inline bool ReloadNeuroTab = false;

inline void SetAllTabReloadFlags()
{
    ReloadResultsTab = ReloadVitalSignsTab = ReloadUltrasoundTab = ReloadCTTab = ReloadLabTab = true;
    ReloadHeartTab = ReloadPTTab = ReloadNuclearTab = ReloadPulmoTab = ReloadNeuroTab = true;
}

// True while the registration window was opened from "Edit/Revoke Registration".
inline bool RegOpenedFromMenu = false;

// Puts every value above back to its program-start value (no current patient). A value added above gets its line
// here.
inline void ResetCurrentPatient()
{
    SelectedHospNum.clear();
    SelectedIdNum.clear();
    PatientFullName.clear();
    PatientAddress.clear();
    PatientRoomClass.clear();
    PatientRoomID.clear();
    PatientRoomRate.clear();
    PatientAdmissionDate.clear();
    PatientDischargeDate.clear();
    PatientAccountNo.clear();
    PatientGuarantor.clear();
    ClickedListRow = 0;
    PatientListRow = 0;
    PatientStation.clear();
    PatientCompleteAddress.clear();
    DaysAdmitted = 0;
    PatientMembership.clear();
    PatientADMType.clear();
    PatientPhilhealth.clear();
    PatientDoctorCode1.clear();
    PatientDoctorCode2.clear();
    PatientDoctorCode3.clear();
    ReloadResultsTab = false;
    ReloadVitalSignsTab = false;
    ReloadUltrasoundTab = false;
    ReloadCTTab = false;
    ReloadLabTab = false;
    ReloadHeartTab = false;
    ReloadPTTab = false;
    ReloadNuclearTab = false;
    ReloadPulmoTab = false;
    ReloadNeuroTab = false;
    RegOpenedFromMenu = false;
}

} // namespace core
