/*
 * Gives each test a database with known rows and puts the look-ups that the window under test
 * reads from core globals onto the same connection. A test scripts the sign-in with QueueSignIn,
 * opens the window with Open, acts on it and then reads the database back as text through Scalar,
 * Count or Snapshot. Refuse makes a chosen write fail through a trigger and notes its name, so
 * that TearDown can drop it. The core globals outlive a test, so what SetUp puts into the look-ups
 * and the chart callback is taken out again before the base class tears down.
 */
#pragma once

// The fixture of the ER record update's tests: a fresh suite database with NURSE1 signed in, the program's patient,
// code and ICD-10 look-ups and its request list on it, the scripted prompts, one patient with an ER visit three hours
// old and the codes the look-ups offer.

#include "core/CurrentPatient.h"
#include "core/ProgramState.h"
#include "core/SuiteComponents.h"
#include "core/WindowHooks.h"
#include "core/frmTransaction_UserValidation.h"
#include "disposition/frmUpdateERRecord.h"
#include "platform/components/ComponentObjects.h"
#include "platform/components/ConnectionRegistry.h"
#include "platform/components/clsCodeSearch.h"
#include "platform/db/Recordset.h"
#include "support/MainWindowTest.h"
#include "support/TestHelpers.h"

#include <QLineEdit>
#include <QPushButton>

#include <functional>
#include <memory>

namespace testsupport {

class ERRecordTest : public MainWindowTest {
protected:
    void SetUp() override
    {
        MainWindowTest::SetUp();
        // Held by pointer so that TearDown can end the registration at a chosen moment instead of
        // leaving it to the fixture's destructor.
        registration_ = std::make_unique<components::ScopedConnectionRegistration>(session_.Conn());
        core::NurseRequests = std::make_shared<components::clsRequest>();
        core::CodeSearch = std::make_shared<components::clsCodeSearch>(session_.Conn());
        core::IcdSearch = std::make_shared<components::ICDCodeSearch>();
        core::IcdSearch->setActiveConnection(&session_.Conn());
        // The callback captures this fixture, so it must be replaced before the fixture goes; a
        // later call would otherwise reach a destroyed object.
        core::SetCloseChartAndRefreshList([this] { ++chartClosings_; });

        // 7305 days are 20 times 365.25, so the patient is about 20 years old on whatever day the
        // test runs.
        Exec("INSERT INTO PATIENT_DATA..tbMaster (HospNum, LastName, FirstName, MiddleName, Sex, BirthDate) VALUES "
             "('00005001', 'SANTOS', 'MARIA', 'CRUZ', 'F', DATEADD(dd, -7305, GETDATE()))");
        // The visit has no discharge date and no status. Its doctor 1001 and service MED refer to
        // code rows inserted further down.
        Exec("INSERT INTO PATIENT_DATA..tbOutPatient (IdNum, HospNum, AdmDate, DcrDate, OPDType, OPDStatus, Doctor1, "
             "Service1) VALUES ('000095001B', '00005001', DATEADD(hh, -3, GETDATE()), NULL, 'O', NULL, '1001', 'MED')");
        // The ER date is worked out by a second GETDATE, so it can differ slightly from the
        // admission date above.
        Exec("INSERT INTO PATIENT_DATA..tbERMaster (IdNum, HospNum, ERNum, PatientClassification, ERDate) VALUES "
             "('000095001B', '00005001', '00095001', 'P', DATEADD(hh, -3, GETDATE()))");
        Exec("INSERT INTO PATIENT_DATA..tboutpatienthistory (IDNum, HospNum, ChiefComplaint, ChiefComplaints) VALUES "
             "('000095001B', '00005001', 'FEVER', 'FEVER FOR 3 DAYS')");
        // The first doctor's last name ends with a blank and his first name begins with one, so a
        // name built from them shows whether the parts were trimmed.
        Exec("INSERT INTO BUILD_FILE..tbCoDoctor (DoctorID, LastName, FirstName, MiddleName) VALUES "
             "('1001', 'DELA CRUZ ', ' JUAN', 'P'), ('1002', 'REYES', 'ANA', 'M')");
        Exec("INSERT INTO BUILD_FILE..tbcoservice (ServiceID, Service) VALUES ('MED', 'MEDICINE'), "
             "('SUR', 'SURGERY')");
        Exec("INSERT INTO BUILD_FILE..tbCoICD10 (ICDCode, Description) VALUES ('A09', 'DIARRHOEA AND "
             "GASTROENTERITIS'), ('R50.9', 'FEVER, UNSPECIFIED')");
        Exec("INSERT INTO BUILD_FILE..tbcoChiefComplaint (ChiefComplaintID, ChiefComplaint) VALUES ('001', 'FEVER'), "
             "('002', 'ABDOMINAL PAIN')");
        // The same two complaints stand here under the same codes 001 and 002 as in
        // tbcoChiefComplaint, so both tables give the same answer.
        Exec("INSERT INTO BUILD_FILE..tbCoOtherRevenue (OtherSectionID, OtherRevenueID, OtherRevenue, SectionID, "
             "IsOpenCLose, Status) VALUES ('AA', '001', 'FEVER', 'AA', '0', 'A'), "
             "('AA', '002', 'ABDOMINAL PAIN', 'AA', '0', 'A')");
        Exec("INSERT INTO BUILD_FILE..tbCoDiet (DietID, Diet, Remark) VALUES ('05', 'LOW SALT, LOW FAT DIET', "
             "'NO ADDED SALT')");
        // Open passes no visit to the window, so these two globals are what selects it.
        core::SelectedHospNum = QStringLiteral("00005001");
        core::SelectedIdNum = QStringLiteral("000095001B");
    }
    void TearDown() override
    {
        // The triggers go first, while the connection is still in use by the fixture.
        for (const QString& name : triggers_)
            session_.Conn().ExecuteNative(QStringLiteral("DROP TRIGGER IF EXISTS ") + name);
        core::SetCloseChartAndRefreshList({});
        core::NurseRequests.reset();
        core::CodeSearch.reset();
        core::IcdSearch.reset();
        MainWindowTest::TearDown();
        // Ended after the base class has torn down, so the registration still stands while that
        // runs.
        registration_.reset();
    }

    void SetParameter(const char* field, bool on)
    {
        // Deleting first leaves at most one row for the field. Off means no row at all, not a row
        // with the value 0.
        Exec(QStringLiteral("DELETE FROM STATION..tbNurseSetup WHERE Field = ?"), {QString::fromLatin1(field)});
        if (on)
            Exec(QStringLiteral("INSERT INTO STATION..tbNurseSetup (Field, value, status) VALUES (?, '1', '1')"),
                 {QString::fromLatin1(field)});
        core::AppParams.LoadParameters();
    }

    // The window on the selected visit, shown (and so loaded).
    std::unique_ptr<disposition::frmUpdateERRecord> Open()
    {
        // The test owns the window, so a local variable holding it destroys the window before
        // TearDown resets the look-ups.
        auto w = std::make_unique<disposition::frmUpdateERRecord>();
        w->show();
        return w;
    }

    QString Scalar(const QString& sql, const db::Args& args = {})
    {
        const db::Recordset rs = session_.Conn().OpenRecordset(sql, args);
        // No row gives an empty string, which Count turns into 0; a count of 0 can therefore also
        // mean that nothing was found.
        return rs.IsEOF() ? QString() : rs.Text(0);
    }
    int Count(const QString& sql, const db::Args& args = {}) { return Scalar(sql, args).toInt(); }

    // Every row of the tables a save writes, as text, to compare before and after.
    QStringList Snapshot()
    {
        QStringList rows;
        for (const char* sql :
             {"SELECT * FROM PATIENT_DATA..tbOutPatient ORDER BY IdNum", "SELECT * FROM PATIENT_DATA..tbERMaster",
              "SELECT * FROM PATIENT_DATA..tboutpatienthistory", "SELECT * FROM STATION..tbERDeathMaster",
              "SELECT * FROM PATIENT_DATA..tbERRecordUpdate",
              "SELECT * FROM PATIENT_DATA..tbER_Admitting_Communication"}) {
            for (db::Recordset rs = session_.Conn().OpenRecordset(QString::fromLatin1(sql)); !rs.IsEOF();
                 rs.MoveNext()) {
                QStringList cells;
                for (int i = 0; i < rs.FieldCount(); ++i)
                    cells << rs.Text(i);
                // The fourth word of the query is the table, so a row reads like
                // "PATIENT_DATA..tbERMaster:000095001B|..." and equal cells in two tables stay
                // distinct.
                rows << QString::fromLatin1(sql).section(u' ', 3, 3) + u':' + cells.join(u'|');
            }
        }
        return rows;
    }

    // Every write of that kind to the table fails, as a full disk or a lost connection would make it.
    void Refuse(const QString& database, const QString& table, const QString& what = QStringLiteral("UPDATE"))
    {
        const QString schema = session_.Conn().SchemaName(database);
        const QString name = QStringLiteral("refuse_%1_%2").arg(table, what.toLower());
        // ABORT undoes the failing statement but leaves the transaction open, so rolling back is
        // up to the code under test. The name holds table and kind, such as
        // refuse_tbERMaster_update, so a second call for the same pair fails.
        session_.Conn().ExecuteNative(QStringLiteral("CREATE TRIGGER \"%1\".%2 BEFORE %3 ON %4 BEGIN SELECT "
                                                     "RAISE(ABORT, 'disk full'); END")
                                          .arg(schema, name, what, table));
        triggers_ << QStringLiteral("\"%1\".%2").arg(schema, name);
    }

    // Signs the next user-validation dialog in (an empty user: the dialog is cancelled); `during` runs first, as
    // another station would act while the nurse signs in.
    void QueueSignIn(const QString& user = QStringLiteral("NURSE1"), std::function<void()> during = {})
    {
        // The handler runs later, when the dialog opens, so user and during are captured by value.
        prompts_.OnModal([user, during](QDialog& d) {
            if (during)
                during();
            // A cast to a reference throws when another kind of dialog opens, so a wrong window
            // cannot pass for the sign-in.
            auto& f = dynamic_cast<core::frmTransaction_UserValidation&>(d);
            if (user.isEmpty()) {
                f.reject();
                return;
            }
            f.txtUserID->setText(user);
            // The access code is fixed, so a sign-in succeeds just for users who have this one.
            f.txtAccessCode->setText(QStringLiteral("nurse"));
            f.cmdOK->click();
        });
    }

    // The qualified name is needed: inside the class, Messages alone would find this member and
    // call itself.
    std::vector<ui::Prompt> Messages() const { return testsupport::Messages(prompts_); }
    QStringList MessageTexts() const
    {
        QStringList texts;
        for (const ui::Prompt& p : Messages())
            texts << p.text;
        return texts;
    }

    int chartClosings_ = 0;
    QStringList triggers_;
    std::unique_ptr<components::ScopedConnectionRegistration> registration_;
};

} // namespace testsupport
