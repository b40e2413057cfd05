#pragma once

// The names that cross folders: the windows one subsystem registers (core/WindowHooks.h) and another opens, and the
// value keys they are shown with or hand back. Spelled once here, so that a misspelt name fails to compile instead
// of leaving a menu disabled or a value unread.

#include <QString>

namespace core {

namespace windows {
inline const QString frmAnatomicalDiagram = QStringLiteral("frmAnatomicalDiagram");
inline const QString frmAssessmentClinical = QStringLiteral("frmAssessmentClinical");
inline const QString frmAssessmentEntry = QStringLiteral("frmAssessmentEntry");
inline const QString frmAutoPrint = QStringLiteral("frmAutoPrint");
inline const QString frmCashAssessment = QStringLiteral("frmCashAssessment");
inline const QString frmCharge = QStringLiteral("frmCharge");
inline const QString frmClearPatient = QStringLiteral("frmClearPatient");
inline const QString frmCSREntry = QStringLiteral("frmCSREntry");
inline const QString frmCytology = QStringLiteral("frmCytology");
inline const QString frmAudio = QStringLiteral("frmAudio");
inline const QString frmCTfile = QStringLiteral("frmCTfile");
inline const QString frmDischargeNotice = QStringLiteral("frmDischargeNotice");
inline const QString frmFinal = QStringLiteral("frmFinal"); // the patient's chart
inline const QString frmHBPS = QStringLiteral("frmHBPS");
inline const QString frmHeart = QStringLiteral("frmHeart");
inline const QString frmHtWt = QStringLiteral("frmHtWt");
inline const QString frmListERAdmission = QStringLiteral("frmListERAdmission");
inline const QString frmMarkupSettings = QStringLiteral("frmMarkupSettings");
inline const QString frmMedCert = QStringLiteral("frmMedCert");
inline const QString frmMessageAlert = QStringLiteral("frmMessageAlert");
inline const QString frmNotificationforHemodialysis = QStringLiteral("frmNotificationforHemodialysis");
inline const QString frmNeuRoExams = QStringLiteral("frmNeuRoExams");
inline const QString frmNuclear = QStringLiteral("frmNuclear");
inline const QString frmORTag = QStringLiteral("frmORTag");
inline const QString frmPanicValues = QStringLiteral("frmPanicValues");
inline const QString frmPastConsultation = QStringLiteral("frmPastConsultation");
inline const QString frmPatientIndex = QStringLiteral("frmPatientIndex");
inline const QString frmPharmacyRequest = QStringLiteral("frmPharmacyRequest");
inline const QString frmPHEntry = QStringLiteral("frmPHEntry");
inline const QString frmPostDiet = QStringLiteral("frmPostDiet");
inline const QString frmPrecautions = QStringLiteral("frmPrecautions");
inline const QString frmPrintRequestForm = QStringLiteral("frmPrintRequestForm");
inline const QString frmPTFile = QStringLiteral("frmPTFile");
inline const QString frmRecievable = QStringLiteral("frmRecievable");
inline const QString frmRegister = QStringLiteral("frmRegister");
inline const QString frmRegisteredERPatient = QStringLiteral("frmRegisteredERPatient");
inline const QString frmRemarks = QStringLiteral("frmRemarks");
inline const QString frmRequest = QStringLiteral("frmRequest");
inline const QString frmRequestingDoctor = QStringLiteral("frmRequestingDoctor");
inline const QString frmReprintLabForm = QStringLiteral("frmReprintLabForm");
inline const QString frmReprintLabFormBALQ = QStringLiteral("frmReprintLabFormBALQ");
inline const QString frmRevokeDischarge = QStringLiteral("frmRevokeDischarge");
inline const QString frmRTfile = QStringLiteral("frmRTfile");
inline const QString frmScheduler = QStringLiteral("frmScheduler");
inline const QString frmScheduleRequestStatus = QStringLiteral("frmScheduleRequestStatus");
inline const QString frmSOP = QStringLiteral("frmSOP");
inline const QString frmSOPDetails = QStringLiteral("frmSOPDetails");
inline const QString frmStockMonitoring = QStringLiteral("frmStockMonitoring");
inline const QString frmUpdateERRecord = QStringLiteral("frmUpdateERRecord");
inline const QString frmCdfViewing = QStringLiteral("frmCdfViewing");
inline const QString frmChargeSlipVerification = QStringLiteral("frmChargeSlipVerification");
inline const QString frmDoctorsFee = QStringLiteral("frmDoctorsFee");
inline const QString frmInputMarkUp = QStringLiteral("frmInputMarkUp");
inline const QString frmListPackage = QStringLiteral("frmListPackage");
inline const QString frmMarkUp = QStringLiteral("frmMarkUp");
inline const QString frmPipe = QStringLiteral("frmPipe");
inline const QString frmPSIReading = QStringLiteral("frmPSIReading");
// Ward orders and returns.
inline const QString frmRequestReprint = QStringLiteral("frmRequestReprint");
inline const QString frmReturn = QStringLiteral("frmReturn");
inline const QString frmListPosted = QStringLiteral("frmListPosted");
// Assessments.
inline const QString frmClinicalAssessmentRemarks = QStringLiteral("frmClinicalAssessmentRemarks");
inline const QString frmCashCM = QStringLiteral("frmCashCM");
// Receivables.
inline const QString frmSearchRecievable = QStringLiteral("frmSearchRecievable");
// Reports: the pickers (shown modally; their choice is in core/modReportPickerValues.h) and the census-by-shift
// launcher. frmReport and frmReportRange take a Caption; frmReportDate takes SetMode when its caller sets it
// (without it the picker keeps the mode of its last caller).
inline const QString frmReport = QStringLiteral("frmReport");
inline const QString frmReportDate = QStringLiteral("frmReportDate");
inline const QString frmReportMonth = QStringLiteral("frmReportMonth");
inline const QString frmReportYear = QStringLiteral("frmReportYear");
inline const QString frmReportRange = QStringLiteral("frmReportRange");
inline const QString frmCensusbyShift = QStringLiteral("frmCensusbyShift");
} // namespace windows

// The keys of core::WindowValues.
namespace keys {
inline const QString AdmNum = QStringLiteral("AdmNum");
inline const QString Caption = QStringLiteral("Caption");
inline const QString SetMode = QStringLiteral("SetMode"); // frmReportDate: 1 month, 2 year, any other day
inline const QString Check_OPDExist = QStringLiteral("Check_OPDExist");
inline const QString Department = QStringLiteral("Department"); // the coded request grid's department
inline const QString Departments = QStringLiteral("Departments");
inline const QString DeptID = QStringLiteral("DeptID"); // frmRemarks: the exam's department code
inline const QString EditMode = QStringLiteral("EditMode"); // frmCytology: the control number may be typed
inline const QString ERNum = QStringLiteral("ERNum");
inline const QString ExamID = QStringLiteral("ExamID"); // frmRemarks: the laboratory exam's code
inline const QString HospNum = QStringLiteral("HospNum");
inline const QString IdNum = QStringLiteral("IdNum");
inline const QString lblDeptCode = QStringLiteral("lblDeptCode");
inline const QString lblPxName = QStringLiteral("lblPxName");
inline const QString Message = QStringLiteral("Message"); // frmMessageAlert: the text of an OK-only notice
inline const QString PName = QStringLiteral("PName");
inline const QString PxName = QStringLiteral("PxName");
inline const QString SendPendingRequests = QStringLiteral("SendPendingRequests"); // frmMessageAlert's answer
inline const QString SetHospNum = QStringLiteral("SetHospNum");
inline const QString SetIDNum = QStringLiteral("SetIDNum");
inline const QString SetSex = QStringLiteral("SetSex");
// The request details' specimen label and button enabled (false: disabled before the dialog shows).
inline const QString SpecimenEnabled = QStringLiteral("SpecimenEnabled");
inline const QString Tab = QStringLiteral("Tab");
// The department boxes of the department checklists, and the coded request grid's.
inline const QString txtAUDept = QStringLiteral("txtAUDept");
inline const QString txtCtdept = QStringLiteral("txtCtdept");
inline const QString txtDept = QStringLiteral("txtDept");
inline const QString txtHSDept = QStringLiteral("txtHSDept");
inline const QString txtId = QStringLiteral("txtId");
inline const QString txtNEDept = QStringLiteral("txtNEDept");
inline const QString txtNUDept = QStringLiteral("txtNUDept");
inline const QString txtPno = QStringLiteral("txtPno");
inline const QString txtPtDept = QStringLiteral("txtPtDept");
inline const QString txtRTdept = QStringLiteral("txtRTdept");
inline const QString Valid = QStringLiteral("Valid");

// ---- The chart's doors (the charge, assessment, ward-order and request windows the chart opens).
// The header a charge or assessment window takes from the chart: the chart's boxes, each under its own name, texts
// as the chart shows them (with txtId and txtPno above).
inline const QString txtPatient = QStringLiteral("txtPatient");
inline const QString txtDoctor1 = QStringLiteral("txtDoctor1");
inline const QString txtDoctor2 = QStringLiteral("txtDoctor2");
inline const QString txtDoctor3 = QStringLiteral("txtDoctor3");
inline const QString txtDateAdmitted = QStringLiteral("txtDateAdmitted");
inline const QString txtDateDischarged = QStringLiteral("txtDateDischarged");
inline const QString txtDob = QStringLiteral("txtDob");
inline const QString txtRoom = QStringLiteral("txtRoom");
inline const QString txtAge = QStringLiteral("txtAge");
inline const QString txtSex = QStringLiteral("txtSex");
inline const QString txtBloodType = QStringLiteral("txtBloodType");
inline const QString txtStatus = QStringLiteral("txtStatus");
inline const QString txtAdiet = QStringLiteral("txtAdiet");
inline const QString txtDiagnosis = QStringLiteral("txtDiagnosis");
// Departments (above) of a charge or assessment window: a list of {RevenueID, ItemName} pairs in the order of the
// department query; lblDeptCode the charging station; Caption the window's caption.
// The request window's revenue ("PH" pharmacy, "CS" central supply).
inline const QString SetRevenue = QStringLiteral("SetRevenue");
// The histopathology request form: the requesting user's name and whether the form is shown modally.
inline const QString EmployeeName = QStringLiteral("EmployeeName");
inline const QString Modal = QStringLiteral("Modal");
// A question to a modeless window instead of a showing: shown with {Query: <what>} the window answers without
// showing itself or changing anything.
inline const QString Query = QStringLiteral("Query");
// The cash assessment window (frmCashAssessment) holds rows not saved yet. Asked with {Query: UnsavedRows}, the
// window answers {UnsavedRows: the number of such rows (0 when none or when it is not open), IdNum: the visit they
// were entered for}. The chart asks before every launch; when the rows belong to another visit it asks the user and,
// with Yes, shows the window with ClearUnsavedRows True besides the new patient's values: the window drops those
// rows before it takes the new header. With No the window is not shown again and keeps its patient and rows.
inline const QString UnsavedRows = QStringLiteral("UnsavedRows");
inline const QString ClearUnsavedRows = QStringLiteral("ClearUnsavedRows");
// ---- The charge slip's dialogs. A grid a dialog writes into goes as a QObject* (the ui::FlexGrid) under Grid,
// SourceGrid or PackageGrid; SelectedRow is the grid row; Code and Description the row's item; DoctorCode and
// DoctorName the doctor whose fees the fee picker lists.
inline const QString Grid = QStringLiteral("Grid");
inline const QString SelectedRow = QStringLiteral("SelectedRow");
inline const QString Code = QStringLiteral("Code");
inline const QString Description = QStringLiteral("Description");
inline const QString DoctorCode = QStringLiteral("DoctorCode");
inline const QString DoctorName = QStringLiteral("DoctorName");
inline const QString SourceGrid = QStringLiteral("SourceGrid");
inline const QString PackageGrid = QStringLiteral("PackageGrid");
// ---- Ward orders and returns.
// The returns window (frmReturn): supplies (True) or medicines, the visit, 1 for a return.
inline const QString isCSRMode = QStringLiteral("isCSRMode");
inline const QString PatientID = QStringLiteral("PatientID");
inline const QString ReturnOrAdjustment = QStringLiteral("ReturnOrAdjustment");
// The request form reprint (frmRequestReprint): "PH" pharmacy or "CS" central-supply requests.
inline const QString RevenueID = QStringLiteral("RevenueID");
// ---- Assessments.
// The cash credit memo (frmCashCM): the visit (IdNum, above), the patient's name and the official receipt whose paid
// items it lists.
inline const QString Patient = QStringLiteral("Patient");
inline const QString ORNumber = QStringLiteral("ORNumber");
// ---- Receivables.
} // namespace keys

} // namespace core
