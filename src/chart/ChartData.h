#pragma once

// The chart's reads and writes: one function per statement or procedure, taking the connection and typed rows whose
// members carry the columns' names. The statement texts and the argument orders live in the ChartData_*.cpp files,
// one per concern; the handlers fill the rows, call, and show the outcome.

#include "platform/db/Connection.h"

#include <QDateTime>
#include <QString>
#include <QVariant>

#include <array>

#include <optional>
#include <vector>

namespace chart::data {

// ---- The header and the request status lists (ChartData_Header.cpp)

// ---- The doors (ChartData_Doors.cpp)

// ---- The patient profile and its history (ChartData_Profile.cpp)

// The patient's allergies (PATIENT_DATA..tbMasterAllergies): twelve codes and the "others" text.
struct MasterAllergies {
    std::array<QString, 12> AllergyID{};
    QString Others;
};
// The patient's row, read back in the column order the save writes it; nothing when the patient has none.
std::optional<MasterAllergies> ReadMasterAllergies(db::Connection& c, const QString& hospNum);
// Deletes the patient's rows, then writes the row again through STATION..Nurse_Save_Allergy (hospital number,
// codes 1 to 5, the others text, codes 6 to 12).
void DeleteMasterAllergies(db::Connection& c, const QString& hospNum);
void Nurse_Save_Allergy(db::Connection& c, const QString& hospNum, const MasterAllergies& row);

// The visit's nursing profile (STATION..tbNurseProfile) as the profile tab reads it back.
struct NurseProfile {
    std::array<QVariant, 4> PH{};
    std::array<QVariant, 4> FH{};
    std::array<QVariant, 3> PSH{};
    QString BriefHistory, PEskin, PEheadneck, PEthorax, PEabdomen, PEextremeties, PElympnodes, PEgenitalia, PErectal,
        PEneurological, PEOthers, Pasthistory, Others, PshOthers, Feeding, CurrentMedication, AdmImpression, CourseWard,
        GrowthDevHistory, ImmunizationStatus, PhysicalExamination;
    QVariant Smoker, Alcoholic, DrugUser;
    QString SmokePackYears, General, PEHEEnt, Chest, Heart, internal, Speculum;
};
std::optional<NurseProfile> ReadNurseProfile(db::Connection& c, const QString& hospNum, const QString& idNum);

// The texts carried from the patient's most recently saved profile of any visit to every later visit: read with
// the patient's admissions (or out-patient visits) that have an admission date.
struct CarriedProfileTexts {
    QString Others, Pasthistory, PshOthers;
};
std::optional<CarriedProfileTexts> ReadLatestProfileTexts(db::Connection& c, const QString& hospNum,
                                                          bool outPatient);

// The vital signs the profile shows: for an admission its newest reading with the admission's height and weight
// (nothing without a reading), for an out-patient visit its history row.
struct ProfileVitals {
    QString Height, Weight, BP, Temperature, PulseRate, RespRate, OxygenSaturation, GCS;
    QVariant Pain, PainScale;
};
std::optional<ProfileVitals> ReadAdmissionVitals(db::Connection& c, const QString& idNum);
std::optional<ProfileVitals> ReadOutPatientVitals(db::Connection& c, const QString& idNum);

// The six history texts of the visit's history row (tbPatientHistory or tbOutPatientHistory), Null as empty.
struct VisitHistoryTexts {
    QString BriefHistory, PhysicalExamination, AdmImpression, GrowthDevHistory, CourseWard, ImmunizationStatus;
};
std::optional<VisitHistoryTexts> ReadVisitHistoryTexts(db::Connection& c, const QString& idNum, bool outPatient);

// The patient's earlier admissions: AdmDate, Others, Pasthistory, PshOthers, FinalDiagnosis.
db::Recordset PreviousAdmissionRetrieve(db::Connection& c, const QString& hospNum);

// The arguments of STATION..Nurse_Save_Profile: 1 to 29 at every site, 30 to 46 only at site "ZQ".
struct NurseProfileArgs {
    QString Hospnum, IDNum;
    QVariant BriefHistory, PEskin, PEheadneck, PEthorax, PEabdomen, PEextremeties, PElympnodes, PEgenitalia, PErectal,
        PEneurological;
    std::array<QVariant, 4> PH{};
    std::array<QVariant, 3> PSH{};
    std::array<QVariant, 4> FH{};
    QDateTime Transdate; // travels as "mm/dd/yyyy hh:mm:ss AM/PM"
    QString UserID;
    QVariant Others, PEOthers, Pasthistory, PshOthers;
    // Site "ZQ"
    QVariant Feeding, CurrentMedication, CourseWard, AdmImpression, GrowthDevHistory, ImmunizationStatus,
        PhysicalExamination, Smoker, Alcoholic, DrugUser, SmokePackYears, General, Chest, Heart, internal, Speculum,
        PEHEEnt;
};
void Nurse_Save_Profile(db::Connection& c, const NurseProfileArgs& row, bool siteZQ);

// The admitting data of an admission's history row (PATIENT_DATA..tbPatientHistory), each trimmed.
struct PatientHistoryProfile {
    QString ADMDiagnosis, ChiefComplaint, BriefHistory, PhysicalExamination, CourseWard, ImmunizationStatus,
        GrowthDevHistory, AdmImpression;
};
void UpdatePatientHistoryProfile(db::Connection& c, const QString& idNum, const PatientHistoryProfile& row);

// The profile columns of an out-patient visit's history row. The coded chief complaint is written only when the
// chart carries its boxes (nullopt leaves the stored one).
struct OutPatientHistoryProfile {
    QString AdmDiagnosis;
    std::optional<QString> ChiefComplaints;
    std::optional<std::array<QString, 3>> ChiefComplaintID;
    QString BriefHistory, PhysicalExamination, CourseWard, ImmunizationStatus, GrowthDevHistory, AdmImpression;
};
void UpdateOutPatientHistoryProfile(db::Connection& c, const QString& idNum, const OutPatientHistoryProfile& row);

// The vital signs of an out-patient visit's history row (site "ZQ"), each trimmed.
struct OutPatientHistoryVitals {
    QString BloodPressure, PulseRate, RespiratoryRate, Temperature, OxygenSaturation, Weight, Height, Pain, PainScale,
        GCS;
};
void UpdateOutPatientHistoryVitals(db::Connection& c, const QString& idNum, const OutPatientHistoryVitals& row);

// ---- Vital signs (ChartData_Vitals.cpp)

// ---- Nurse notes (ChartData_Notes.cpp)

// ---- The clinical summary (ChartData_Summary.cpp)

// ---- Precautions, height and weight, SOP, tag for operation (ChartData_Small.cpp)

} // namespace chart::data
