#pragma once

// The suite's patient look-up library. One object, created at start-up, holds the current patient master, the
// current admission and the current out-patient visit that every window reads:
//
//   search.InitConnection(conn, appServerName);
//   if (search.ValidatePatient(hosp)) name = search.PatientMaster.FullName();
//   if (search.ValidateAdmission(idnum)) closed = !search.Admission.BillingDate.isNull();
//   if (search.PatientClass.clsOutPatient.OpenOutPatient(idnum, hosp)) ...;
//   search.PatientClass.clsOutPatient.Refresh();
//   search.PatientClass.ExecuteProcedure("PATIENT_DATA..sp_Adm_MasterPatientSearch", {last, first, ...});
//
// Every read and write runs on the connection given to InitConnection, inside the caller's transaction when one
// is open. Look-ups answer False for "not found" and throw db::Error when the database fails.

#include "platform/components/PatientClass.h"
#include "platform/components/PatientMaster.h"

#include <QString>

class QWidget;

namespace db {
class Connection;
}

namespace components {

class clsPatientSearch {
public:
    clsPatientSearch();
    virtual ~clsPatientSearch() = default;
    clsPatientSearch(const clsPatientSearch&) = delete;
    clsPatientSearch& operator=(const clsPatientSearch&) = delete;

    // Takes the program's connection. False when it is not open. The application server name is kept (the
    // embedded database has none; it is left as given).
    virtual bool InitConnection(db::Connection& connection, QString& appServerName);
    bool IsInitialized() const { return connection_ != nullptr; }
    db::Connection* Connection() const { return connection_; }
    const QString& AppServerName() const { return appServerName_; }

    // Makes the patient of that hospital number (trimmed) the current PatientMaster. False when there is none; the
    // PatientMaster is then emptied (no current patient), so that a new patient's record starts empty.
    bool ValidatePatient(const QString& hospitalNumber);
    // Finds patients by name: each part given (trimmed, not empty) must begin the stored name, in any letter case.
    // One match becomes the current PatientMaster; several are offered in the library's pick list
    // (frmPatientPick, shown through ui::ShowModal) and the one picked becomes current. False when none matches or
    // the pick list was closed without a pick; the PatientMaster is then emptied. No part given: False.
    bool ValidatePatient(const QString& lastName, const QString& firstName, const QString& middleName);
    // Makes the admission of that visit number current (Admission, also PatientClass.clsAdmission), with its
    // Patient loaded. False when there is none.
    bool ValidateAdmission(const QString& idNumber);

    // The most rows a name search offers.
    static constexpr int kMaxPickRows = 500;

    // Parent of the pick list (the active window when not set).
    void SetPickParent(QWidget* parent) { pickParent_ = parent; }

    components::PatientMaster PatientMaster;
    components::clsAdmission Admission;
    components::PatientClass PatientClass;

private:
    db::Connection* connection_ = nullptr;
    QString appServerName_;
    QWidget* pickParent_ = nullptr;
};

} // namespace components
