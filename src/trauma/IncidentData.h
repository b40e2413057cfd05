#pragma once

// How a trauma patient was injured, kept with the ER visit's clinical record (PATIENT_DATA..tbOutPatientHistory):
// the name, date, time and place of the incident, four free texts read and written as the nurse typed them.

#include <QString>

#include <optional>

namespace db {
class Connection;
}

namespace trauma {

struct IncidentDetails {
    QString Name;  // NOI
    QString Date;  // DOI, not a date: kept as typed
    QString Time;  // TOI, not a time: kept as typed
    QString Place; // POI
};

// The visit's incident details (Null as empty text); nothing when the visit has no clinical record.
std::optional<IncidentDetails> ReadIncidentDetails(db::Connection& connection, const QString& idNum);

// Writes the four texts over the visit's clinical record in one statement, inside the caller's transaction when
// there is one. A visit without a clinical record is left as it is; the answer is the number of rows written.
int WriteIncidentDetails(db::Connection& connection, const QString& idNum, const IncidentDetails& details);

} // namespace trauma
