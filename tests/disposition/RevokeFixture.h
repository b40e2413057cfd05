#pragma once

// The fixture of the revoke windows' tests: a fresh suite database with NURSE1 signed in, the program's patient
// look-up on it, the scripted prompts, and a few ER visits with their requests for admission.

#include "core/Names.h"
#include "core/ProgramState.h"
#include "disposition/DispositionState.h"
#include "core/WindowHooks.h"
#include "core/frmTransaction_UserValidation.h"
#include "platform/db/Connection.h"
#include "platform/db/Recordset.h"
#include "platform/suitedb/SuiteDb.h"
#include "support/MainWindowTest.h"
#include "support/TestHelpers.h"

#include <QApplication>
#include <QKeyEvent>
#include <QLineEdit>
#include <QPushButton>

#include <functional>
#include <vector>

namespace testsupport {

class RevokeTest : public MainWindowTest {
protected:
    void SetUp() override
    {
        MainWindowTest::SetUp();
        core::SetCloseChartAndRefreshList([this] { ++chartClosings_; });
        // A patient whose ER visit was discharged an hour ago, and a second one still in the ER.
        Exec("INSERT INTO PATIENT_DATA..tbMaster (HospNum, LastName, FirstName, MiddleName, Sex) VALUES "
             "('00005001', 'SANTOS', 'MARIA', 'CRUZ', 'F'), ('00005002', 'REYES', 'JOSE', 'LIM', 'M')");
        Exec("INSERT INTO PATIENT_DATA..tbOutPatient (IdNum, HospNum, AdmDate, DcrDate, OPDType) VALUES "
             "('000095001B', '00005001', '2026-03-07 14:05:09', '2026-03-07 18:30:00', 'O'), "
             "('000095002B', '00005002', '2026-03-07 15:00:00', NULL, 'O')");
        Exec("INSERT INTO PATIENT_DATA..tbERMaster (IdNum, HospNum, ERNum, PatientClassification, ERDate, Dcrdate) "
             "VALUES ('000095001B', '00005001', '00095001', 'P', '2026-03-07 14:05:09', '2026-03-07 18:30:00'), "
             "('000095002B', '00005002', '00095002', 'P', '2026-03-07 15:00:00', NULL)");
    }
    void TearDown() override
    {
        for (const QString& name : triggers_)
            session_.Conn().ExecuteNative(QStringLiteral("DROP TRIGGER IF EXISTS ") + name);
        core::SetCloseChartAndRefreshList({});
        MainWindowTest::TearDown();
    }

    QString Scalar(const QString& sql, const db::Args& args = {})
    {
        const db::Recordset rs = session_.Conn().OpenRecordset(sql, args);
        return rs.IsEOF() ? QString() : rs.Text(0);
    }
    int Count(const QString& sql, const db::Args& args = {}) { return Scalar(sql, args).toInt(); }

    // The update-history lines of a visit: "user|remark" each.
    QStringList AuditLines(const QString& idNum)
    {
        QStringList lines;
        for (db::Recordset rs = session_.Conn().OpenRecordset(
                 "SELECT UserID, Remarks, TransDate FROM PATIENT_DATA..tbERRecordUpdate WHERE IDNum = ? "
                 "ORDER BY UpdateID",
                 {idNum});
             !rs.IsEOF(); rs.MoveNext()) {
            EXPECT_FALSE(rs.Text(2).isEmpty()) << "an update-history line carries its time";
            lines << rs.Text(0) + u'|' + rs.Text(1);
        }
        return lines;
    }

    // Another station's write on a connection of its own to the same database.
    void OtherStation(const QString& sql, const db::Args& args = {})
    {
        db::Connection other(suitedb::EmbeddedSettings(session_.Suite().Folder()));
        other.Open();
        other.Execute(sql, args);
    }

    // Every insert into the update history fails, as a full disk or a lost connection would make it.
    void RefuseAuditLines()
    {
        const QString schema = session_.Conn().SchemaName(QStringLiteral("PATIENT_DATA"));
        session_.Conn().ExecuteNative(QStringLiteral("CREATE TRIGGER \"%1\".refuse_audit BEFORE INSERT ON "
                                                     "tbERRecordUpdate BEGIN SELECT RAISE(ABORT, 'disk full'); END")
                                          .arg(schema));
        triggers_ << QStringLiteral("\"%1\".refuse_audit").arg(schema);
    }

    // Signs the next user-validation dialog in (an empty user: the dialog is cancelled); `during` runs first, as
    // another station would act while the nurse types.
    void QueueSignIn(const QString& user, std::function<void()> during = {})
    {
        prompts_.OnModal([user, during](QDialog& d) {
            if (during)
                during();
            auto& f = dynamic_cast<core::frmTransaction_UserValidation&>(d);
            if (user.isEmpty()) {
                f.reject();
                return;
            }
            f.txtUserID->setText(user);
            f.txtAccessCode->setText(QStringLiteral("nurse"));
            f.cmdOK->click();
        });
    }

    std::vector<ui::Prompt> Messages() const { return testsupport::Messages(prompts_); }
    QStringList MessageTexts() const
    {
        QStringList texts;
        for (const ui::Prompt& p : Messages())
            texts << p.text;
        return texts;
    }

    static void Press(QWidget* widget, int key, const QString& text = {})
    {
        QKeyEvent press(QEvent::KeyPress, key, Qt::NoModifier, text);
        QApplication::sendEvent(widget, &press);
        QKeyEvent release(QEvent::KeyRelease, key, Qt::NoModifier, text);
        QApplication::sendEvent(widget, &release);
    }
    static void Enter(QWidget* widget) { Press(widget, Qt::Key_Return, QStringLiteral("\r")); }
    static void Type(QWidget* widget, const QString& text)
    {
        for (const QChar c : text)
            Press(widget, c.isLetter() ? int(c.toUpper().unicode()) : int(c.unicode()), QString(c));
    }

    int chartClosings_ = 0;
    QStringList triggers_;
};

} // namespace testsupport
