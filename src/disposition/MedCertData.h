#pragma once

// The three texts a medical certificate prints for one ER visit: the findings and medications of the visit's
// clinical record (PATIENT_DATA..tbOutPatientHistory) and the discharge remarks of its ER registration
// (PATIENT_DATA..tbERMaster). Every read and write is keyed by the visit number.

#include <QString>

#include <optional>

namespace db {
class Connection;
}

namespace disposition {

struct CertificateTexts {
    QString Findings;
    QString Medications;
    QString DischargeRemarks;
};

// The visit's discharge remarks (Null as empty text); nothing when the visit has no ER registration.
std::optional<QString> ReadDischargeRemarks(db::Connection& connection, const QString& idNum);

// The visit's findings and medications (Null as empty text) in a CertificateTexts without remarks; nothing when the
// visit has no clinical record.
std::optional<CertificateTexts> ReadFindingsAndMedications(db::Connection& connection, const QString& idNum);

// Whether the visit has a clinical record to hold its findings and medications.
bool HasClinicalRecord(db::Connection& connection, const QString& idNum);

// Writes the three texts as they stand, inside the caller's transaction. False, with nothing written, when the
// visit has no clinical record: the findings are written first and the other two only after they found the row.
bool WriteCertificateTexts(db::Connection& connection, const QString& idNum, const CertificateTexts& texts);

} // namespace disposition
