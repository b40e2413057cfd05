#pragma once

// The chart's reads and writes: one function per statement or procedure, taking the connection and typed rows whose
// members carry the columns' names. The statement texts and the argument orders live in the ChartData_*.cpp files,
// one per concern; the handlers fill the rows, call, and show the outcome.

#include "platform/db/Connection.h"

#include <QDateTime>
#include <QString>
#include <QVariant>

#include <optional>
#include <vector>

namespace chart::data {

// ---- The header and the request status lists (ChartData_Header.cpp)

// ---- The doors (ChartData_Doors.cpp)

// ---- The patient profile and its history (ChartData_Profile.cpp)

// ---- Vital signs (ChartData_Vitals.cpp)

// ---- Nurse notes (ChartData_Notes.cpp)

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

} // namespace chart::data
