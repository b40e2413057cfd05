#pragma once

// The patient master record of the patient look-up library: one row of PATIENT_DATA..tbMaster with its coded
// values, address, account and the people around the patient.

#include <QDate>
#include <QDateTime>
#include <QString>

namespace db {
class Connection;
}

namespace components {

// A coded value of a build file: the code and its description (civil status, nationality, religion, station,
// service, how admitted ...).
struct CodeRecord {
    QString Code;
    QString Description;
};

// A doctor of BUILD_FILE..tbCoDoctor. CompleteName is "LAST, FIRST MIDDLE" (empty when the code is unknown).
struct DoctorRecord {
    QString Code;
    QString LastName;
    QString FirstName;
    QString MiddleName;
    QString CompleteName;
};

struct AddressRecord {
    QString HouseStreet;
    QString Barangay;
    QString ZipCode;  // the town's code, key of BUILD_FILE..tbCoAddress
    QString Town;     // read from BUILD_FILE..tbCoAddress by ZipCode
    QString Province; // the same
    // "street, barangay, town, province": the non-empty parts, trimmed, joined by ", ".
    QString CompleteAddress() const;
};

// The account that pays: the patient's own hospital number for a personal account, or a company code of
// BUILD_FILE..TBCOCOMPANY.
struct AccountRecord {
    QString AccountNumber;
    QString Company; // the company's name; empty for a personal account or an unknown code
    QString Class;   // the company's class ("S" employee's medicine)
};

struct ContactRecord {
    QString ContactName;
    QString ContactAddress;
    QString ContactTelNumber;
    QString ContactRelationship;
};

struct SpouseRecord {
    QString SpouseName;
    QString SpouseAddress;
    QString SpouseTelNumber;
};

struct FatherRecord {
    QString FatherName;
    QString FatherAddress;
    QString FatherTelNumber;
};

struct MotherRecord {
    QString MotherName;
    QString MotherAddress;
    QString MotherTelNumber;
};

struct EmployerRecord {
    QString EmployerName;
    QString EmployerAddress;
    QString EmployerTelNumber;
};

// The age in whole years on `today` of someone born on `birth` ("" when the birth date is unknown or later).
QString AgeText(const QDate& birth, const QDate& today);

class PatientMaster {
public:
    PatientMaster() = default;
    explicit PatientMaster(db::Connection* connection) : connection_(connection) {}

    void SetConnection(db::Connection* connection) { connection_ = connection; }
    db::Connection* Connection() const { return connection_; }

    // Reads the patient of that hospital number (trimmed) and makes it this record. False when there is no such
    // patient; the record then keeps what it held. Throws db::Error when the database fails.
    bool LoadPatient(const QString& hospitalNumber);
    // Reads the current patient again (by HospitalNumber). False when it has none or the row is gone.
    bool Refresh();
    // Writes the record to PATIENT_DATA..tbMaster (and its tbMaster2 row) on the library's connection, inside the
    // caller's transaction when one is open. An empty HospitalNumber creates the patient: a new hospital number is
    // drawn from the counter in the same transaction and put into HospitalNumber. A number that no row holds yet
    // creates the patient under that number. Throws db::Error; the record's HospitalNumber is then unchanged.
    void Update();
    // Draws the next free hospital number on the library's connection (inside the caller's transaction, which must
    // be open) and puts it into HospitalNumber, so that a caller who needs the number before the patient is written
    // (a personal account is the hospital number) writes the row once.
    void DrawNewHospitalNumber();
    // Empties every member (the connection stays).
    void Clear();

    // "LAST, FIRST MIDDLE" with each part trimmed of trailing blanks.
    QString FullName() const;

    QString HospitalNumber;
    QString LastName;
    QString FirstName;
    QString MiddleName;
    QString Sex;        // "M", "F" or empty
    QDate BirthDate;    // null: not recorded (the zero date)
    QString Age;        // whole years as text; computed from BirthDate on load when it is known
    QString BirthPlace;
    QString BloodType;
    QString Occupation;
    QString telnumber;
    CodeRecord CivilStatus; // BUILD_FILE..tbCoCivilStatus
    CodeRecord Nationality; // BUILD_FILE..tbCoNationality
    CodeRecord religion;    // BUILD_FILE..tbCoReligion (the tbMaster2 ReligionID when set, else the master's)
    AddressRecord Address;
    AccountRecord Account;
    ContactRecord Contact;
    FatherRecord Father;
    MotherRecord Mother;
    SpouseRecord Spouse;
    EmployerRecord Employer;
    // Read only here (other windows write them by key).
    QString PatientStatus; // "B" blocklisted
    QString PatientType;
    QString MSSNum;
    QString PWDID;
    QString Educational;

    // Sets BirthDate from the registration's birth-date box ("mm/dd/yyyy"; an empty mask or an invalid date gives
    // the zero date).
    void SetBirthDateText(const QString& text);

private:
    bool Read(const QString& hospitalNumber);
    db::Connection* connection_ = nullptr;
};

} // namespace components
