#pragma once

// What the ER record update reads and writes: the visit's ER record, its clinical history row, the patient's death
// details, a diet's standing remark, the checks that must still hold when the record is written, and the save of the
// whole record in one transaction.

#include <QDateTime>
#include <QString>

#include <array>
#include <optional>

namespace db {
class Connection;
}

namespace disposition {

// The text form of every date-time the record update hands the database.
inline const QString kERRecordDateTimeFormat = QStringLiteral("mm/dd/yyyy hh:mm:ss AM/PM");
// The remark of the update-history line of a save.
inline const QString kERRecordUpdateRemark = QStringLiteral("ER Record Update");

// The visit's PATIENT_DATA..tbERMaster row (found by hospital number and visit number together); NULL reads as
// the empty text.
struct ERMasterRecord {
    QString ERNum;
    QString ERClassification;
    std::array<QString, 5> ERClassID;
    QString ReasonofReferral;
    QString ReferredFrom;
    QString DischargeRemarks;
    QDateTime DateTimeTransferred; // the server's current date-time when the row holds none
    QString DischargeCondition;
};
std::optional<ERMasterRecord> ReadERMaster(db::Connection& c, const QString& hospNum, const QString& idNum);

// The visit's PATIENT_DATA..tbOutPatientHistory row (found by visit number).
struct ERHistoryRecord {
    QString BriefHistory;
    QString ChiefComplaints;
    std::array<QString, 3> ChiefComplaintID;
};
std::optional<ERHistoryRecord> ReadERHistory(db::Connection& c, const QString& idNum);

// The patient's STATION..tbERDeathMaster row (found by hospital number).
struct DeathRecord {
    QString DeathType; // "D" dead on arrival, "N" natural death
    QDateTime DateTimeExpired;
    QDateTime DateTimeReleased;
    QString FuneralParlor;
};
std::optional<DeathRecord> ReadDeathRecord(db::Connection& c, const QString& hospNum);

// The Remark of the BUILD_FILE..tbCoDiet row of that diet (trimmed code); nothing when there is no row.
std::optional<QString> DietRemark(db::Connection& c, const QString& dietId);

// The patient has a pending request for admission (PATIENT_DATA..tbER_Admitting_Communication, status empty or
// NULL) dated on the server's current day.
bool HasSameDayAdmissionRequest(db::Connection& c, const QString& hospNum);

// The visit has pending requests (the request list's mode "2").
bool HasPendingRequests(db::Connection& c, const QString& idNum);

// Everything one save writes. Texts go as typed; the hospital and visit numbers as the window shows them.
struct ERRecordSave {
    QString HospNum;
    QString IdNum;
    QString Status; // the visit's status letter
    std::array<QString, 5> Service;
    std::array<QString, 5> Doctor;
    std::array<QString, 5> ICDCode;
    QString Findings;
    QString Medications;
    QString ChiefComplaints;
    QDateTime AdmissionDateTime;
    std::optional<QDateTime> DischargeDateTime; // nothing: NULL
    QString ERClassification;
    QString ReasonofReferral;
    QString ReferredTo;
    QString UserID;

    QString DischargeRemarks;
    std::optional<std::array<QString, 5>> ERClassID; // written only when given (the ER procedures of one site)
    std::optional<DeathRecord> Death;                // replaces the patient's death row when given
    std::optional<QDateTime> DateTimeTransferred;    // nothing: NULL
    std::array<QString, 3> ChiefComplaintID;
    QString BriefHistory;
    std::optional<int> DischargeCondition; // written only when given

    // The request for admission sent with the record, when asked for.
    bool SendAdmittingNotice = false;
    QString DietID;
    QString DietName;
    QString DietRemarks;

    // The checks that must still hold when the record is written.
    bool RefuseSameDayAdmissionRequest = false;
    bool RefusePendingRequests = false;
};

enum class ERRecordSaveOutcome {
    Saved,
    SameDayAdmissionRequest, // refused: a pending request for admission of today (nothing written)
    PendingRequests,         // refused: the visit has pending requests (nothing written)
};

// Writes the record in one transaction: sp_ER_UpdateOPDHistory, the ER-record fields, the death row, the
// transfer date-time, the history row's complaint codes and brief history, the discharge condition, the
// update-history line (sp_ER_UpdateProfile) and the request for admission. The two checks run first inside the
// same transaction; a refusal rolls back and is answered, a database error rolls back and reaches the caller as
// db::Error.
ERRecordSaveOutcome SaveERRecord(db::Connection& c, const ERRecordSave& row);

} // namespace disposition
