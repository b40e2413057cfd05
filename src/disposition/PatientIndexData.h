#pragma once

// What the ER patient index reads: a patient's ER visits and the audit trail of the updates made to the patient's
// ER records. Both come back as texts ready for a read-only grid (Null as empty text, dates as
// "mm/dd/yyyy hh:mm AM/PM").

#include <QString>
#include <QStringList>

#include <vector>

namespace db {
class Connection;
}

namespace disposition {

struct IndexRows {
    QStringList headers;
    std::vector<QStringList> rows;
};

// The column of the visit number in the visit list.
inline constexpr int kIndexIdNumColumn = 2;

// PATIENT_DATA..sp_ER_PatientIndex with the hospital number: the columns as the procedure returns them.
IndexRows ReadPatientVisits(db::Connection& connection, const QString& hospNum);

// The patient's rows of PATIENT_DATA..tbERRecordUpdate, newest first: "Date", "Adm.#", "User Name" (the user's
// "Last, First"; a comma and a blank when the user is not in the user master) and "Remarks".
IndexRows ReadRecordUpdates(db::Connection& connection, const QString& hospNum);

} // namespace disposition
