#pragma once

// The fixture of the chart's small dialogs: the chart fixture with an ER visit and an admission whose clinical
// history rows the dialogs read and write, the sign-in answered through the scripted prompts, reads of what the
// database holds, and refusing triggers that make one statement of a save fail.

#include "ChartFixture.h"

#include "core/frmTransaction_UserValidation.h"
#include "platform/db/Recordset.h"
#include "support/TestHelpers.h"

#include <QDialog>
#include <QLineEdit>
#include <QPushButton>

namespace testsupport {

class ChartDialogsTest : public ChartTest {
protected:
    static inline const QString VisitHospNum = QStringLiteral("00007001");
    static inline const QString Visit = QStringLiteral("000070001B");
    static inline const QString AdmissionHospNum = QStringLiteral("00007002");
    static inline const QString Admission = QStringLiteral("000070002");

    void SetUp() override
    {
        ChartTest::SetUp();
        Exec(QStringLiteral("INSERT INTO PATIENT_DATA..tbOutPatient (IdNum, HospNum) VALUES (?, ?)"),
             {Visit, VisitHospNum});
        Exec(QStringLiteral("INSERT INTO PATIENT_DATA..tbOutPatientHistory (IDNum, HospNum, Height, Weight) "
                            "VALUES (?, ?, '160', '55')"),
             {Visit, VisitHospNum});
        Exec(QStringLiteral("INSERT INTO PATIENT_DATA..tbPatient (IDNum, HospNum) VALUES (?, ?)"),
             {Admission, AdmissionHospNum});
        Exec(QStringLiteral("INSERT INTO PATIENT_DATA..tbPatientHistory (IDNum, Height, Weight) "
                            "VALUES (?, '170', '80')"),
             {Admission});
    }
    void TearDown() override
    {
        for (const QString& name : triggers_)
            session_.Conn().ExecuteNative(QStringLiteral("DROP TRIGGER IF EXISTS ") + name);
        ChartTest::TearDown();
    }

    // Signs the next user-validation dialog in (an empty user: the dialog is cancelled).
    void QueueSignIn(const QString& user = QStringLiteral("NURSE1"), const QString& password = QStringLiteral("nurse"))
    {
        prompts_.OnModal([user, password](QDialog& d) {
            auto& f = dynamic_cast<core::frmTransaction_UserValidation&>(d);
            if (user.isEmpty()) {
                f.reject();
                return;
            }
            f.txtUserID->setText(user);
            f.txtAccessCode->setText(password);
            f.cmdOK->click();
        });
    }

    QString Scalar(const QString& sql, const db::Args& args = {})
    {
        const db::Recordset rs = session_.Conn().OpenRecordset(sql, args);
        return rs.IsEOF() ? QString() : rs.Text(0);
    }
    int Count(const QString& sql, const db::Args& args = {}) { return Scalar(sql, args).toInt(); }
    int StationLogs() { return Count(QStringLiteral("SELECT COUNT(*) FROM STATION..tbStationLogs")); }
    QString LastLogRemarks()
    {
        return Scalar(QStringLiteral("SELECT TOP 1 Remarks FROM STATION..tbStationLogs ORDER BY LogID DESC"));
    }

    // A trigger that refuses every row of one kind of statement on the table (that statement fails, nothing else).
    void Refuse(const QString& database, const QString& table, const QString& event)
    {
        const QString name = QStringLiteral("\"%1\".refuse_%2_%3")
                                 .arg(session_.Conn().SchemaName(database), table, QString(event).remove(u' '));
        session_.Conn().ExecuteNative(QStringLiteral("CREATE TRIGGER %1 BEFORE %2 ON %3 BEGIN "
                                                     "SELECT RAISE(ABORT, 'refused by the test'); END")
                                          .arg(name, event, table));
        triggers_ << name;
    }

    // The texts of the message boxes shown.
    QStringList Texts() const { return prompts_.Texts(); }

private:
    QStringList triggers_;
};

} // namespace testsupport
