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

// The admission's diet (tbPatient2 with BUILD_FILE..tbCoDiet): its name, "" for a NULL; nullopt without a row.
std::optional<QString> AdmissionDiet(db::Connection& c, const QString& idNum);

// A visit's history row (PATIENT_DATA..tbpatienthistory for an admission, tboutpatienthistory for an out-patient
// visit, where the chief complaints and their codes are read too). NULL columns read as "".
struct HeaderHistoryRow {
    QString AdmDiagnosis;
    QString ChiefComplaint; // the admission's
    QString AdmImpression;
    QString Height;
    QString Weight;
    QString ChiefComplaints; // the out-patient visit's text and codes
    QString ChiefComplaintID1;
    QString ChiefComplaintID2;
    QString ChiefComplaintID3;
};
std::optional<HeaderHistoryRow> InPatientHistory(db::Connection& c, const QString& idNum);
std::optional<HeaderHistoryRow> OutPatientHistory(db::Connection& c, const QString& idNum);

// STATION..sp_Get_Patient_ADMTypeMembership of the trimmed visit number: the first row's values; nullopt without one.
struct MembershipRow {
    QString Membership;
    QString ADMType;
};
std::optional<MembershipRow> PatientMembership(db::Connection& c, const QString& idNum);

// The patient's PhilHealth flag of PATIENT_DATA..tbMaster2 ("0" for a NULL); nullopt without a row.
std::optional<QString> PhilhealthFlag(db::Connection& c, const QString& hospNum);

// STATION..sp_Nurse_Clinical_AssessmentStatus: the assessment lines of the visit, as the procedure gives them.
db::Recordset AssessmentStatus(db::Connection& c, const QString& idNum);

// ---- The doors (ChartData_Doors.cpp)

// A department a charge or assessment window offers: its code and its name.
struct Department {
    QString RevenueID;
    QString ItemName;
};
// The ER's charging departments (PATIENT_DATA..sp_ER_ChargingCodes), in the order the procedure gives them.
std::vector<Department> ChargingDepartments(db::Connection& connection);
// The departments of the clinical-department assessment (STATION..sp_Nurse_Get_Assess_ClinicalDeparment) of the
// visit (trimmed); cashIfPostCharge: the hospital setting that lets every patient be assessed in cash.
std::vector<Department> ClinicalAssessmentDepartments(db::Connection& connection, const QString& idNum,
                                                      bool cashIfPostCharge);
// The diet name of the visit (PATIENT_DATA..tbpatient2 with BUILD_FILE..tbCoDiet); empty when the visit has no row,
// no diet or an unknown one.
QString VisitDiet(db::Connection& connection, const QString& idNum);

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

// One reading as STATION..Nurse_UpdateVitalSigns stores it for the visit.
struct VitalSignReading {
    QString IdNum;         // the chart's visit number, as the header holds it
    QDateTime TransDate;   // the server's date and time of the reading
    QString BloodPressure; // "systolic/diastolic"
    QString Temperature;
    QString PulseRate;
    QString RespiratoryRate;
    QString UserID;        // the user who signed in for the save
};
void UpdateVitalSigns(db::Connection& connection, const VitalSignReading& reading);

// ---- Nurse notes (ChartData_Notes.cpp)

// A new note as STATION..Nurse_SaveNursingNotes stores it; the procedure draws its TransNum.
struct NurseNote {
    QString IdNum;       // the chart's visit number, as the header holds it
    QDateTime Transdate; // the date and time the nurse gave the note
    QString Notes;
    QString Dayshift;
    QString UserID;      // the author: the user who signed in for the save
    QString StationID;
};
void SaveNursingNotes(db::Connection& connection, const NurseNote& note);

// The visit's notes as the list shows them (STATION..Nurse_GetNotes): one row per note with its date and time, shift,
// author's name, author's user ID and TransNum, in the procedure's order.
std::vector<QStringList> GetNotes(db::Connection& connection, const QString& idNum);

// One stored note of STATION..tbNurseNotes by its TransNum; nothing when no note has that number.
struct StoredNote {
    QDateTime Transdate;
    QString Dayshift;
    QString Notes;
};
std::optional<StoredNote> ReadNote(db::Connection& connection, const QString& transNum);

// ---- The clinical summary (ChartData_Summary.cpp)

// One confinement of the patient as the confinement library lists it (its fields, as texts; Null as "").
struct ConfinementRow {
    QString AdmisionNo;
    QString AdmisionDateTime;
    QString DischargedDateTime;
    QString Room;
};
// The patient's confinements up to that admission date (all of them for a null date), newest first.
std::vector<ConfinementRow> GetConfinementPeriod(db::Connection& connection, const QString& hospNum,
                                                 const QDateTime& admissionDate);

// A medicine given during a confinement. Transdate Null: a line the summary leaves out.
struct ConfinementMedicine {
    QVariant Transdate;
    QString DrugName;
    QString Dosage;
    QString Quantity;
};
// A radiology result of a confinement.
struct ConfinementExam {
    QString Examination;
    QString ExamDate;
    QString Interpretation;
};
enum class ExamSection { Xray, Ultrasound, CTScan };
// What the confinement results library gives for the visit number (handed over as it is).
std::vector<ConfinementMedicine> GetConfinementMedicines(db::Connection& connection, const QString& idNum);
std::vector<ConfinementExam> GetConfinementExams(db::Connection& connection, const QString& idNum,
                                                 ExamSection section);

// ---- Precautions, height and weight, SOP, tag for operation (ChartData_Small.cpp)

// The visit's precautions text from its clinical history (the out-patient visit's for a visit number ending in "B",
// the admission's otherwise); empty for NULL or when the visit has no history row. Errors reach the caller.
QString ReadPrecautions(db::Connection& c, const QString& idNum);
// Stores the precautions text, as given, in the same history row. False when the visit has no history row (nothing
// stored).
bool UpdatePrecautions(db::Connection& c, const QString& idNum, const QString& text);

// STATION..sp_Nurse_Save_Patient_HTWT: the visit number as the chart's header holds it, the height and the weight
// as typed.
void SavePatientHeightWeight(db::Connection& c, const QString& idNum, const QString& height, const QString& weight);
// STATION..sp_Save_Station_Logs: one row of the station log.
void SaveStationLog(db::Connection& c, const QString& idNum, const QString& remarks, const QString& userId,
                    const QString& stationId);

// A standard operating procedure as station..sp_LoadSOP gives it; NULL reads as empty.
struct SopRow {
    QString SOPTitle;
    QString SOPCode;
    QString QPNumber;
    QString SOPDescription;
    QString Department;
};
// station..sp_LoadSOP with the search text as shown in the search box.
std::vector<SopRow> LoadSOP(db::Connection& c, const QString& search);

// The visit's tag for operation (PATIENT_DATA..TBERFOROR): every row of the visit goes, then the new row, stamped
// with the server's time. The caller holds the transaction.
void DeleteORTag(db::Connection& c, const QString& idNum);
void InsertORTag(db::Connection& c, const QString& idNum, const QString& remarks, const QString& userId);

// ---- Request entry: the catalogues, the basket, the gate and the picks (ChartData_RequestEntry.cpp).

// The station's active reports (STATION..tbNurse_ReportList, RecordStatus 1) by report name: the report type, an
// empty text and the name, as the report list shows them.
std::vector<QStringList> ActiveReports(db::Connection& c);

// One row of an exam catalogue, as read whole by the catalogue's name; a missing column or a NULL reads as a null
// QVariant.
struct CatalogueRow {
    QVariant Status, Description, Code, sectioncode, Common; // the exam catalogues
    QVariant RevenueID, ItemName;                            // "Other Departments"
};
// Every row of the catalogue object (STATION..LaboratoryExams ...), in the order the server gives.
std::vector<CatalogueRow> ReadCatalogue(db::Connection& c, const QString& catalogue);

// STATION..Nurse_GetExamAmount (department, price class, exam code): the first row's Amount, as stored (a NULL as
// a null QVariant); nullopt when no row comes back.
std::optional<QVariant> ExamAmount(db::Connection& c, const QString& dept, const QString& priceClass,
                                   const QString& examCode);

// ---- Request entry: the save, the revoke and cancel (ChartData_RequestSave.cpp).

// STATION..Nurse_CheckPatientRoom of the visit, the hospital number and the room the chart shows: the admission's
// room and station when the patient was moved (NULL read as ""); nullopt while the patient is still there.
struct PatientRoomRow {
    QString RoomID;
    QString StationID;
};
std::optional<PatientRoomRow> CheckPatientRoom(db::Connection& c, const QString& idNum, const QString& hospNum,
                                               const QString& room);
// ADMDiagnosis of the admission's PATIENT_DATA..tbPatientHistory row ("" for a NULL or no row).
QString AdmittingDiagnosis(db::Connection& c, const QString& idNum);
// HMOApprovalNum of the out-patient visit (read as ApprovalNo, "" for a NULL); nullopt without a row.
std::optional<QString> HMOApprovalNo(db::Connection& c, const QString& idNum);
void UpdateHMOApprovalNo(db::Connection& c, const QString& idNum, const QString& approvalNo);

// Empties the user's rows of this connection in the two work tables of the request save (laboratory rows,
// direct charging). Another station's rows, also of the same user, stay.
void DeleteRequestWorkRows(db::Connection& c, const QString& userId);

// One request for STATION..Nurse_AppendNurseLogBook, the members in the procedure's order.
struct LogBookRow {
    QString HospNum, IdNum, PatientKind, ItemID, Amount, Quantity, Dosage, Section, RequestDate, RevenueID,
        DoctorID, Fixed12, UserID, Remarks, Description, StationID, Stat, Fixed18, Specimen, TransplantFlag,
        DialysisFlag;
    int AMPickUp = 0;
    QString DoctorName;
    int Portable = 0;
    QString Reason, Extra;
    QString IncludePrevSample; // sent only with the five arguments of the long form
};
// Writes the request (26 arguments; 31 with the long form) and returns the request number the procedure drew.
QString AppendNurseLogBook(db::Connection& c, const LogBookRow& row, bool longForm);

// STATION..sp_Nurse_SaveStatRequest: one laboratory row of the save into the user's work table.
struct StatRequestRow {
    QString ItemID, SpecimenID, SectionID, UserID, Stat, StationID, RequestDate;
};
void SaveStatRequest(db::Connection& c, const StatRequestRow& row);
// The request is flagged "To Include (Previous Sample)". Errors reach the caller.
bool RequestIsToInclude(db::Connection& c, const QString& requestNum);

// STATION..sp_Nurse_Append_tbBillAdjustInfo: one bill adjustment a supervisor allowed.
struct BillAdjustRow {
    QString IdNum, RevenueID, ItemID;
    double Amount = 0;
    QString SupervisorID;
    double Quantity = 1;
    QString RefNum, Remarks;
};
void AppendBillAdjustInfo(db::Connection& c, const BillAdjustRow& row);

// STATION..sp_Nurse_Get_RequestNum_ReferenceNum: the laboratory request number of the user's save (empty request
// number and flag) and the reference it was charged under (flag "X"); nullopt without a row.
std::optional<QString> LabSaveRequestNum(db::Connection& c, const QString& idNum, const QString& userId);
std::optional<QString> LabSaveReferenceNum(db::Connection& c, const QString& idNum, const QString& userId,
                                           const QString& requestNum);
// The direct charging: LABORATORY..Lab_NurseCharging2 of the visit, and the procedure of another department ("XR",
// "US", "CT", "HS") with the visit and the user.
void LabNurseCharging(db::Connection& c, const QString& idNum);
void DepartmentCharging(db::Connection& c, const QString& department, const QString& idNum, const QString& userId);
// The user has laboratory rows of this connection's latest save in the work table.
bool HasLabStatRequests(db::Connection& c, const QString& userId);

// STATION..sp_Nurse_Revoke_Request: the pending request revoked by the user, with the reason.
void RevokeRequest(db::Connection& c, const QString& requestNum, const QString& userId, const QString& reason);
// The request is still pending (neither processed nor revoked). Inside a transaction its row stays locked until the
// end, so that the revoke that follows acts on what was read.
bool IsRequestStillPending(db::Connection& c, const QString& requestNum);

// ---- Request entry: the laboratory request form (ChartData_LabForm.cpp).

// One laboratory row of the user's latest save as STATION..sp_Nurse__GetLabStatRequest_RequestNumber gives it (Null
// as "").
struct LabStatRequestRow {
    QString SectionID;
    QString Stat;
    QString ExamID;
    QString SpecimenID;
    QString RequestNum;
};
// The rows for the visit (trimmed), the user (trimmed) and the laboratory reference number (trimmed), in the order the
// procedure gives them.
std::vector<LabStatRequestRow> LabStatRequests(db::Connection& c, const QString& idNum, const QString& userId,
                                               const QString& referenceNum);
// Stamps the print group on the laboratory request of that number (STATION..tbNurseCommunicationFile, department
// "LB").
void SetLabPrintGroup(db::Connection& c, const QString& requestNum, const QString& printGroup);

// ---- Results: the rehabilitation, nuclear, pulmonary and neurology lists (ChartData_DepartmentResults.cpp).

// A visit's results as the department's procedure lists them, one row per record in the procedure's order, each row
// the fields in the order of the tab's grid columns from column 1 on (Null as ""). The visit number goes to the
// procedure as the chart shows it. Errors reach the caller.
// STATION..Nurse_GetPT: reference, request, exam, result date, result, initial evaluation, endorsement.
std::vector<QStringList> RehabilitationResults(db::Connection& c, const QString& idNum);
// STATION..Nurse_GetNuclear: transaction, exam, transaction date, result date, the doctor's last, first and middle
// names, interpretation.
std::vector<QStringList> NuclearResults(db::Connection& c, const QString& idNum);
// STATION..Nurse_GetPulmo: as the nuclear list, then the form type when withFormType (else an empty text).
std::vector<QStringList> PulmonaryResults(db::Connection& c, const QString& idNum, bool withFormType);
// STATION..Nurse_GetNeuro: exam code, exam name, request date, charge slip, request, section, file number.
std::vector<QStringList> NeurologyResults(db::Connection& c, const QString& idNum);

// ---- Results: the X-ray, ultrasound and CT lists and their printing (ChartData_RadiologyResults.cpp).

// The visit's results of one radiology section through the result library (kind "1" X-ray, "2" ultrasound, "3" CT):
// one row per record in the library's order, each the eight fields of the grid's columns 1 to 8 (transaction
// number, exam, transaction date, result date, the reading doctor's last, first and middle names, interpretation),
// Null as "". The visit number goes to the library as the chart shows it. Errors reach the caller.
std::vector<QStringList> RadiologyResults(db::Connection& c, const QString& idNum, const QString& kind);

// The stored interpretation (rich text) of one result by its request number: RADIOLOGY..tbXRResult (kind "1"),
// tbUlResult joined with the ultrasound catalogue BUILD_FILE..tbcoUltraExam (kind "2"), tbCTResult (kind "3").
// Null as ""; nullopt without a row.
std::optional<QString> RadiologyInterpretation(db::Connection& c, const QString& kind, const QString& requestNum);

// STATION..sp_Nurse_Get_RadiologyResults (type 1 X-ray, 2 CT, 3 ultrasound): the first record's print values,
// Null as ""; nullopt without a record.
struct RadiologyPrintRecord {
    QString XrayNum;
    QString Interpretation;
    QString TelNum;
    QString ControlNum;
    QString Radiologist2;
    QString Radiologist3;
    QString Radiologist4;
    QString Remarks;
    QString RadCode;
};
std::optional<RadiologyPrintRecord> RadiologyPrintResult(db::Connection& c, const QString& requestNum, int type);

// One staged result of RADIOLOGY..tbRadioResult, the 24 arguments of RADIOLOGY..SPRADIO_ResultPrint in order.
struct RadioResultPrintRow {
    QString PatientName, HospNum, AttendingDoctor, Examination, CivilStatus, Age, Sex, AdmNum, XrayNum, RoomID,
        ResultDate, Interpretation, DoctorName, Address, TelNum, FileNum, ControlNum, UserID, Radiologist2, Remarks,
        Note, RadCode, Radiologist3, Radiologist4;
};
// Replaces the user's staged rows of the visit (UserID, AdmNum trimmed) with this result, in one transaction: a
// failed staging leaves the rows staged before.
void StageRadioResult(db::Connection& c, const RadioResultPrintRow& row);

// STATION..spNurse_Get_RadioResultInquiry (type "1" CT, "2" X-ray, "3" ultrasound; the request number as given):
// the first record, Null as "" (the section stays nullopt for a Null); nullopt without a record.
struct RadioResultInquiryRow {
    QString Examination, RoomID, Transdate, Radiologist, Filenum, Radiologist2, Remarks, TranscribedBy, VerifiedBy;
    std::optional<QString> XraySectionID;
};
std::optional<RadioResultInquiryRow> RadioResultInquiry(db::Connection& c, const QString& type,
                                                        const QString& requestNum);

// The 20 arguments of RADIOLOGY..spRadio_ResultPrint in order. Replaces the user's staged rows of the visit with
// this result, in one transaction, as StageRadioResult does.
struct RadioResultInquiryPrintRow {
    QString PatientName, HospNum, AttendingDoctor, Examination, CivilStatus, Age, Sex, AdmNum, Blank9, RoomID,
        Transdate, Interpretation, Radiologist, Blank14, Blank15, Filenum, Blank17, UserID, Radiologist2, Remarks;
};
void StageRadioResultInquiry(db::Connection& c, const RadioResultInquiryPrintRow& row);

// ---- Results: the laboratory list (ChartData_LabResults.cpp).

// The visit's laboratory results as the result library lists them (kind "4"), one row per record in its order:
// request number, result date and time, exam code, exam name, section name, charge slip (a null as empty text).
std::vector<QStringList> LabResults(db::Connection& c, const QString& idNum);

// ---- Results: the heart station list and the ECG and pulmonary staging (ChartData_HeartResults.cpp).

// STATION..Nurse_GetHrt for the visit number as the chart shows it: one row per result in the procedure's order,
// the request number, exam name, request date, result date, form type, attending doctor and cardiologist (Null as
// ""). Errors reach the caller.
std::vector<QStringList> HeartResults(db::Connection& c, const QString& idNum);
// One exam of a heart-station package: its report form and its own request number, as listed.
struct HeartPackageExam {
    QString formType;
    QString requestNum;
};
// STATION..sp_Nurse_HS_Result_PackageExams: the exams of the visit's package, in the procedure's order.
std::vector<HeartPackageExam> HeartPackageExams(db::Connection& c, const QString& idNum, const QString& requestNum);
// sp_hrtsearchresult for an ECG ("E") or pulmonary ("R") result: the named fields of its first record, each as
// its text followed by one blank (Null: a single blank); nothing when it lists no record.
std::optional<QStringList> HeartMeasurements(db::Connection& c, const QString& kind, const QString& requestNum,
                                             const QStringList& fields);
// Nurse_addecg_rep (21 values) and Nurse_addpulmo_rep (12 values): one report row staged, each call on its own.
void StageEcgReport(db::Connection& c, const QStringList& values);
void StagePulmonaryReport(db::Connection& c, const QStringList& values);

// ---- The station report list: the procedures that prepare a report's rows (ChartData_StationReports.cpp).

// PATIENT_DATA..sp_Adm_CensusByStation: the census of the station (trimmed code) on the report date, sent as
// "yyyy/mm/dd". The rows are kept for this connection only, replacing its earlier ones. Nothing is read back.
void PrepareCensusByStation(db::Connection& c, const QDateTime& reportDate, const QString& stationCode);
// STATION..Nurse_dischargeList: the station's (trimmed code) discharges of the report date, sent as "mm/dd/yyyy".
// Kept for this connection only, as above. Nothing is read back.
void PrepareDischargeList(db::Connection& c, const QString& stationCode, const QDateTime& reportDate);

} // namespace chart::data
