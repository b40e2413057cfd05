#pragma once

// The suite's statement-of-account library: the statement of one visit (its charges with the patient's name,
// numbers, admission date and totals) in the library's own modal window.
//
//   components::clsOpenConnection connection;
//   components::clsSOA viewer;
//   if (connection.EstablishedConnection(user.ServerName(), user.Database())) {
//       viewer.setAdmissionNumber(idnum); ...
//       viewer.ShowSOA(idnum);
//   }
//
// The library reads through the program's own connection, found among the registered connections
// (ConnectionRegistry.h) by server and database name; it is never handed a password. The connection that
// EstablishedConnection found is the library's connection until the object that found it goes or finds another.

#include <QDialog>
#include <QString>

namespace db {
class Connection;
}

namespace reports {
class ReportViewer;
}

class QPushButton;

namespace components {

class clsOpenConnection {
public:
    static constexpr const char* ProgID = "Tarpex.clsOpenConnection";
    clsOpenConnection() = default;
    virtual ~clsOpenConnection();
    clsOpenConnection(const clsOpenConnection&) = delete;
    clsOpenConnection& operator=(const clsOpenConnection&) = delete;

    // True when a registered open connection has that server name and database name; it becomes the library's
    // connection. False otherwise: the library is then without a connection from this object.
    virtual bool EstablishedConnection(const QString& serverName, const QString& databaseName);
};

// The library's connection: the one the last successful EstablishedConnection found, while its object lives and
// the connection is still registered and open; nullptr otherwise.
db::Connection* StatementConnection();

class clsSOA {
public:
    static constexpr const char* ProgID = "Tarpex.clsSOA";
    // The report definition the statement is drawn with, in the program's Reports folder.
    static constexpr const char* ReportFile = "SOA_PatientStatement.rpt";

    clsSOA() = default;
    virtual ~clsSOA();
    clsSOA(const clsSOA&) = delete;
    clsSOA& operator=(const clsSOA&) = delete;

    QString AdmissionNumber() const { return admissionNumber_; }
    void setAdmissionNumber(const QString& number) { admissionNumber_ = number; }
    QString HospitalNumber() const { return hospitalNumber_; }
    void setHospitalNumber(const QString& number) { hospitalNumber_ = number; }
    QString UserID() const { return userId_; }
    void setUserID(const QString& id) { userId_ = id; }
    QString UserName() const { return userName_; }
    void setUserName(const QString& name) { userName_ = name; }

    // Shows the statement of the visit (its number trimmed of blanks) in frmSOA through ui::ShowModal and returns
    // when the window closes. The patient's numbers, name and dates come from the visit's record; for a visit
    // the database does not know, the hospital number set above is shown with an empty list. Throws db::Error
    // when no connection was established, and a db::Error (reports::Error) when the report cannot be opened or
    // its query fails.
    virtual void ShowSOA(const QString& visitNumber);

private:
    QString admissionNumber_;
    QString hospitalNumber_;
    QString userId_;
    QString userName_;
};

// The library's window: the statement in a report viewer, and a Close button.
class frmSOA : public QDialog {
    Q_OBJECT
public:
    explicit frmSOA(QWidget* parent = nullptr);

    reports::ReportViewer* crvSOA;
    QPushButton* cmdClose;

protected:
    void resizeEvent(QResizeEvent* event) override;
};

} // namespace components
