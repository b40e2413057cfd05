#pragma once

// The visits of the patient look-up library: an in-patient admission (PATIENT_DATA..tbPatient, tbPatient2,
// tbpatientHistory) and an out-patient or ER visit (PATIENT_DATA..tbOutPatient, tbERMaster, tboutpatienthistory),
// and the library's PatientClass that holds the current ones.

#include "platform/components/PatientMaster.h"
#include "platform/db/Recordset.h"
#include "platform/db/Value.h"

#include <QDateTime>
#include <QString>

namespace db {
class Connection;
}

namespace components {

// True for the number of an out-patient or ER visit (its last character, after trimming, is "B" in either case).
bool IsOutPatientVisit(const QString& idNumber);

// The room of an admission (BUILD_FILE..tbCoRoom with its class, station and accommodation).
struct RoomRecord {
    QString RoomID;
    QString RoomClassID;
    double RoomRate = 0;
    CodeRecord Station;      // BUILD_FILE..tbCoStation
    CodeRecord Accomodation; // BUILD_FILE..tbCoRoomClass: the room class and its description
    // The room as text: the room code.
    QString Text() const { return RoomID; }
};

// The clinical history of an admission (PATIENT_DATA..tbpatientHistory).
struct AdmissionHistory {
    QString AdmittingDiagnosis;
    QString AdmittingImpression;
    QString ChiefComplaint;
    QString FinalDiagnosis;
    QString Height;
    QString Weight;
};

// The clinical history of an out-patient visit (PATIENT_DATA..tboutpatienthistory).
struct OPDHistoryRecord {
    QString Weight;
    QString Height;
    QString BloodPressure;
    QString Temperature;
    QString pulserate;
    QString RespiratoryRate;
    QString ChiefComplaint;
    QString Findings;
    QString Medications;
    CodeRecord BroughtBy;   // "1" self ... "6" ambulance (uncoordinated)
    CodeRecord HowAdmitted; // "A" ambulatory, "B" armborne, "C" wheelchair, "D" stretcher
    CodeRecord Diagnosis1;
    CodeRecord Diagnosis2;
    CodeRecord Diagnosis3;
    CodeRecord Diagnosis4;
    CodeRecord Diagnosis5;
};

// An in-patient admission. Absent dates are null QDateTime values (the zero date); a BillingDate means the
// account is closed.
class clsAdmission {
public:
    void SetConnection(db::Connection* connection);

    // Reads the admission of that visit number (trimmed) and makes it this record. False when there is none; the
    // record then keeps what it held. Throws db::Error when the database fails.
    bool Open(const QString& idNumber);
    // Reads the current admission again. False when it has none or the row is gone.
    bool Refresh();
    void Clear();

    QString HospitalNumber;
    QString IDNumber;
    QDateTime AdmissionDate;
    QDateTime DischargeDate;
    QDateTime BillingDate;
    AccountRecord Account;
    QString AccountNumII;
    RoomRecord Room;
    DoctorRecord AdmittingDoctor;
    DoctorRecord AttendingDoctor1;
    DoctorRecord AttendingDoctor2;
    AdmissionHistory History;
    CodeRecord HowAdmitted;
    QString Age; // the patient's age at admission, as text
    components::PatientMaster Patient;
    // False: that department has put the admission on cash basis and refuses its requests on credit.
    bool OkeyLab = true;
    bool OkeyXray = true;
    bool OkeyUltra = true;
    bool OkeyCT = true;
    bool OkeyHS = true;
    bool OkeyNU = true;
    bool OkeyAU = true;
    bool OkeyRTS = true;
    bool OkeyPT = true;
    bool OkeyPH = true;
    bool OkeyCS = true;

private:
    bool Read(const QString& idNumber);
    db::Connection* connection_ = nullptr;
};

// An out-patient or ER visit (a visit number ending in "B").
class clsOutPatient {
public:
    void SetConnection(db::Connection* connection);

    // Reads the visit of that number (trimmed) and makes it current; with a hospital number (trimmed, not empty)
    // the visit must be that patient's. False when there is none; the record then keeps what it held. The visit's
    // Patient is loaded with it. Throws db::Error when the database fails.
    bool OpenOutPatient(const QString& idNumber, const QString& hospitalNumber = {});
    // Reads the current visit again. False when it has none or the row is gone.
    bool Refresh();
    void Clear();

    QString HospitalNumber;
    QString IDNumber;
    QString ERNumber;
    QDateTime AdmissionDate;
    QDateTime DischargeDate;
    QDateTime BillingDate;
    AccountRecord Account;
    QString OPDStatus;
    QString OPDType; // "N" new, "O" old
    QString HospPlan; // "P" personal, "C" company
    QString PackageID;
    QString HMOApprovalNum;
    DoctorRecord Doctor1;
    DoctorRecord Doctor2;
    DoctorRecord Doctor3;
    DoctorRecord Doctor4;
    DoctorRecord Doctor5;
    CodeRecord Service1; // BUILD_FILE..tbcoservice
    CodeRecord Service2;
    CodeRecord Service3;
    CodeRecord Service4;
    CodeRecord Service5;
    OPDHistoryRecord OPDHistory;
    components::PatientMaster Patient;

private:
    bool Read(const QString& idNumber, const QString& hospitalNumber);
    db::Connection* connection_ = nullptr;
    QString openedWithHospNum_;
};

// The library's current visits. clsAdmission is the library's current admission (the same record as the search's
// Admission).
class PatientClass {
public:
    explicit PatientClass(components::clsAdmission& admission) : clsAdmission(admission) {}
    PatientClass(const PatientClass&) = delete;
    PatientClass& operator=(const PatientClass&) = delete;

    void SetConnection(db::Connection* connection);

    // Runs one stored procedure of the suite with positional, typed arguments and returns its rows. Statement text
    // is never accepted: every value travels as a bound parameter. Throws db::Error.
    db::Recordset ExecuteProcedure(const QString& procedure, const db::Args& args);

    components::clsOutPatient clsOutPatient;
    components::clsAdmission& clsAdmission;

private:
    db::Connection* connection_ = nullptr;
};

} // namespace components
