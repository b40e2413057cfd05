#pragma once

// The discharge notices the ER answers and the ER's clearance of a visit: the statements and their arguments, in
// one place for the notice list and the clearance window. A database error reaches the caller as db::Error.

#include <QString>
#include <QVariant>

#include <optional>
#include <vector>

namespace db {
class Connection;
}

namespace disposition {

// One notice of the list. Dates are the database's values (Null while unset).
struct DischargeNotice {
    QString PatientName;
    QString RoomID;
    QString IdNum;
    QString DischargeNurse;
    QVariant Noticedate;
    QVariant ClearDate; // Null while the ER has not cleared the visit
};

// The notice of one visit as the clearance window shows it. Texts read Null as empty; dates stay as the database
// gives them.
struct DischargeNoticePatient {
    QString LastName, FirstName, MiddleName;
    QString HospNum, IdNum;
    QVariant AdmDate;
    QString Doctor, RoomID;
    QVariant Noticedate, OrderedDate;
    QString DischargeNurse, Remarks;
    QVariant UserID;    // who cleared the visit; Null while not cleared
    QVariant ClearDate; // Null while not cleared
    QString ClearRemarks;
};

// Every notice, in the order the database gives them.
std::vector<DischargeNotice> LoadDischargeNotices(db::Connection& connection);

// The notice of the visit; nothing when the visit has none.
std::optional<DischargeNoticePatient> LoadDischargeNoticePatient(db::Connection& connection, const QString& idNum);

// Clears the visit for discharge in the ER, by the user who signed in for it, with the remarks as given (the
// caller has replaced their apostrophes). Runs on the caller's transaction.
void ClearPatientForDischarge(db::Connection& connection, const QString& idNum, const QString& validatedUserId,
                              const QString& remarks);

} // namespace disposition
