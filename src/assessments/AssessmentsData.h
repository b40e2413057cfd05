#pragma once

// The reads and writes of assessments: one function per statement or procedure, taking the connection and typed rows whose
// members carry the columns' names. The statement texts and the argument orders live in the AssessmentsData_*.cpp
// files, one per concern; the handlers fill the rows, call, and show the outcome.

#include "charging/ChargeKit_Post.h"
#include "platform/db/Connection.h"

#include <QDateTime>
#include <QString>
#include <QVariant>

#include <optional>
#include <vector>

namespace ui {
class FlexGrid;
}

namespace assessments::data {

// ---- The cash assessment: frmCashAssessment. (AssessmentsData_Cash.cpp)

// ORQ's company mark-up of the visit: the Markup of STATION..tbCoMarkUp's first row when the visit is an admission
// of type "9" (PATIENT_DATA..tbPatient2), nullopt for any other visit. A type "9" admission while the mark-up table
// has no row is a db::Error.
std::optional<QString> CashCompanyMarkUp(db::Connection& c, const QString& idNum);

// Draws the next cash assessment number, "ER" + PATIENT_DATA..tbERChargeSlip.AssessNum, raising the counter; run it
// inside the save's transaction (it is an atomic step of its own). A missing or unreadable counter row is a
// db::Error and draws nothing.
QString DrawAssessmentNumber(db::Connection& c);
// The same draw, giving nullopt (and drawing nothing) when the counter has no row.
std::optional<QString> TryDrawAssessmentNumber(db::Connection& c);
// The next number of a one-row counter: the value of `column` in `table`, written back plus one, answered as "ER" and
// the value read; read again (up to five times) when another station raised it between the read and the update.
// Nothing when the table has no row; a value that is no number throws `notANumber`.
std::optional<QString> DrawCounter(db::Connection& c, const QString& table, const QString& column,
                                   const QString& notANumber);

// PATIENT_DATA..sp_ER_AssessmentEntry with the 12 values of a cash or walk-in line: texts as the grid holds them.
struct AssessmentLine {
    QString HospNum, IdNum, PatientName, TransDate, ItemID, Quantity, AssessNum, Amount, UserID, RevenueID,
        DoctorCode, DoctorName;
};
void SaveAssessmentLine(db::Connection& c, const AssessmentLine& line);

// PATIENT_DATA..sp_ER_PrintAssessment: the print buffer's lines of that assessment (and of no other) filled again.
void PrintAssessment(db::Connection& c, const QString& assessNum);

// PATIENT_DATA..sp_ER_AssessmentStatus: the visit's assessment lines, the status list's 11 fields in order.
db::Recordset AssessmentStatus(db::Connection& c, const QString& idNum);

// STATION..sp_Nurse_Revoke_Assessment for one line of the visit; true when the line is revoked afterwards (false when
// the cashier processed it, or it was revoked, before the call reached it).
bool RevokeAssessmentLine(db::Connection& c, const QString& idNum, const QString& lineKey, const QString& userId,
                          const QString& remarks);

// What an assessment line is now, read inside the revoke's transaction with the line's row held until the
// transaction ends, so that the cashier cannot process it (nor another station revoke it) between this read and
// the revoke. Missing: the visit has no such line.
using LineState = charging::kit::LineState;
LineState HeldAssessmentLineState(db::Connection& c, const QString& idNum, const QString& lineKey);

// The patient an assessment was saved for, from its own lines.
struct AssessedPatient {
    QString IdNum, HospNum, PatientName;
    bool AllRevoked = false; // every line of the assessment is revoked
};
std::optional<AssessedPatient> AssessmentPatient(db::Connection& c, const QString& assessNum);

// The official receipt number the cashier gave the assessment line; empty while it is not paid.
QString AssessmentORNumber(db::Connection& c, const QString& idNum, const QString& lineKey);


// ---- The walk-in assessment and the cash credit memo: frmAssessmentEntry, frmCashCM. (AssessmentsData_<area>.cpp)

// One line of a walk-in assessment as PATIENT_DATA..sp_ER_AssessmentEntry takes it (twelve values, in this order).
// The cell values travel as the cells' texts.
struct WalkInAssessmentLine {
    QString HospNum;     // "CASH"
    QString IdNum;       // "CASH"
    QString PatientName; // the name as typed
    QString TransDate;   // "mm/dd/yyyy hh:mm:ss AM/PM"
    QString ItemID;
    QString Quantity;
    QString AssessNum;
    QString Amount;
    QString UserID;
    QString RevenueID;
    QString RequestDocCode;
    QString RequestDocName;
};
// (AssessmentsData_WalkIn.cpp)
void SaveWalkInAssessmentLine(db::Connection& c, const WalkInAssessmentLine& line);
// PATIENT_DATA..sp_ER_Revoke_Assessment (identifier, line key as listed, user, reason). The number of lines the
// procedure reports revoked; nullopt when it reports nothing.
std::optional<int> RevokeWalkInAssessment(db::Connection& c, const QString& idNum, const QString& lineKey,
                                          const QString& userId, const QString& remarks);
// What a walk-in slip prints of its own assessment: the name and the station it was saved under, and whether any
// of its lines is still valid (neither revoked nor missing).
struct WalkInSlip {
    bool found = false;
    QString PatientName;
    QString StationID;
    bool hasValidLines = false;
};
WalkInSlip ReadWalkInSlip(db::Connection& c, const QString& assessNum);

// ---- The cash credit memo. (AssessmentsData_CashCM.cpp)
// PATIENT_DATA..sp_Get_Patient_CashCM (visit, "ER", official receipt): the paid items with their credit-memo state.
db::Recordset CashCMItems(db::Connection& c, const QString& idNum, const QString& station, const QString& orNumber);
// The next advise number, "ER" + counter, from BILLING..tbAssessmentNum's counter row, raised in the same atomic
// step (a savepoint of the caller's transaction). db::Error, with nothing drawn, when there is no counter row or its
// value is no number.
QString DrawCMAdviseNumber(db::Connection& c);
// One credited item as BILLING..spCash_SaveCMAdvise takes it (nine values, in this order).
struct CashCMAdviseLine {
    QString ItemID;
    QString AdviseNum;
    QString ORNumber;
    QString PatientName;
    QString RevenueID;
    double UnitPrice = 0;
    double Quantity = 0;
    double Amount = 0;
    QString UserID;
};
void SaveCMAdvise(db::Connection& c, const CashCMAdviseLine& line);
// Inside the credit memo's transaction: whether the item of the receipt already has an advise line (pending or
// processed), with the receipt's advise rows of the item held until the transaction ends, so that no other station
// writes a second advise for it between this read and the save.
bool HeldCMAdviseExists(db::Connection& c, const QString& orNumber, const QString& revenueId, const QString& itemId);

// ---- The clinical departments' assessment: frmAssessmentClinical, frmClinicalAssessmentRemarks. (AssessmentsData_Clinical.cpp)

// STATION..sp_Nurse_Clinical_AssessmentStatus (visit, "ER"): the visit's assessment lines of the ER, oldest first.
db::Recordset ClinicalAssessmentStatus(db::Connection& c, const QString& idNum);
// The status the line has now ("Given", "REVOKED", or empty while it waits); nullopt when there is no such line.
std::optional<QString> ClinicalAssessmentLineStatus(db::Connection& c, const QString& lineKey);
// One assessed item (PATIENT_DATA..sp_ER_AssessmentEntry, the 14 values); the grid's cells as they stand.
struct ClinicalAssessmentLine {
    QString HospNum, IdNum, PatientName, TransDate, ItemID, Quantity, AssessNum, Amount, UserID, RevenueID,
        DoctorCode, DoctorName, LabRemarks, LabSpecimenID;
};
void SaveClinicalAssessmentLine(db::Connection& c, const ClinicalAssessmentLine& line);
// STATION..sp_Nurse_GetLabExam_Specimen: the specimens of a laboratory exam, code and description, in order.
struct LabSpecimen {
    QString Code, Description;
};
std::vector<LabSpecimen> LabExamSpecimenList(db::Connection& c, const QString& labExamId);

} // namespace assessments::data
