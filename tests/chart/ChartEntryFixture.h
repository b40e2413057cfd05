#pragma once

// The fixture of the chart's entry tabs (vital signs, nurse notes): the demo suite database without its readings and
// notes, the server's clock fixed by the test, the program's connection offered to the components, and the chart of
// the first demo admission opened from the in-patient list on the tab asked, as a nurse finds it: header filled,
// tabs enabled, window active. Header only.

#include "ChartFixture.h"

#include "core/frmTransaction_UserValidation.h"
#include "platform/components/ConnectionRegistry.h"
#include "platform/db/SqliteFunctions.h"
#include "platform/vb/DateTime.h"
#include "platform/ui/FlexGrid.h"
#include "support/TestHelpers.h"

#include <QApplication>
#include <QKeyEvent>
#include <QLineEdit>
#include <QPushButton>
#include <QTabWidget>

#include <memory>
#include <optional>

namespace testsupport {

class ChartEntryTest : public ChartTest {
protected:
    // The first demo admission (in-patient) and an ER visit of the demo.
    static inline const QString kHospNum = QStringLiteral("00001003");
    static inline const QString kIdNum = QStringLiteral("000080001");
    static inline const QString kErHospNum = QStringLiteral("00001001");
    static inline const QString kErIdNum = QStringLiteral("000090001B");

    ChartEntryTest() : ChartTest(true) {}

    void SetUp() override
    {
        ChartTest::SetUp();
        previousClock_ = db::sqlitefn::SetServerClock([this] { return now_; });
        registration_ = std::make_unique<components::ScopedConnectionRegistration>(session_.Conn());
        Exec(QStringLiteral("DELETE FROM STATION..tbNurseVitalSigns"));
        Exec(QStringLiteral("DELETE FROM STATION..tbNurseNotes"));
    }
    void TearDown() override
    {
        ChartTest::TearDown();
        registration_.reset();
        db::sqlitefn::SetServerClock(previousClock_);
    }

    // The server's clock from now on: today at that time (the demo visits are of the last days).
    void ServerTime(const QTime& time) { now_ = QDateTime(QDate::currentDate(), time); }
    QDateTime ServerClock() const { return now_; }

    // Opens the chart of a visit on a tab, from the in-patient or the out-patient list.
    chart::frmFinal& OpenOn(chart::frmFinal::MainTab tab, const QString& hospNum = kHospNum,
                            const QString& idNum = kIdNum, bool inPatientList = true)
    {
        chart::frmFinal& w = Open(hospNum, idNum, 0, inPatientList);
        Settle();
        // The header as the loader leaves it, where no loader is part of the chart.
        if (w.txtDateAdmitted->text().isEmpty())
            w.txtDateAdmitted->setText(vb::DateTimeText(AdmissionOf(idNum)));
        w.tabSSTab1->setEnabled(true);
        QApplication::setActiveWindow(&w);
        w.activateWindow();
        w.tabSSTab1->setCurrentIndex(tab);
        Settle();
        return w;
    }

    QDateTime AdmissionOf(const QString& idNum)
    {
        const QString sql = idNum.endsWith(QLatin1Char('B'))
                                ? QStringLiteral("SELECT AdmDate FROM PATIENT_DATA..tbOutPatient WHERE IdNum = ?")
                                : QStringLiteral("SELECT AdmDate FROM PATIENT_DATA..tbPatient WHERE IDNum = ?");
        return db::ParseDateText(session_.Conn().OpenRecordset(sql, {idNum}).Text(0));
    }

    // The next user-validation dialog signs in as that user.
    void QueueSignIn(const QString& user = QStringLiteral("NURSE1"), const QString& password = QStringLiteral("nurse"))
    {
        prompts_.OnModal([user, password](QDialog& d) {
            auto& f = dynamic_cast<core::frmTransaction_UserValidation&>(d);
            f.txtUserID->setText(user);
            f.txtAccessCode->setText(password);
            f.cmdOK->click();
        });
    }

    // The first message box shown since the last Clear whose text is this one; nullptr when none.
    const ui::Prompt* Message(const QString& text) const
    {
        for (const ui::Prompt& p : prompts_.Shown())
            if (p.kind == ui::Prompt::Kind::Message && p.text == text)
                return &p;
        return nullptr;
    }
    QStringList MessageTexts() const
    {
        QStringList texts;
        for (const ui::Prompt& p : Messages(prompts_))
            texts << p.text;
        return texts;
    }

    int Count(const QString& sql, const db::Args& args = {})
    {
        return session_.Conn().OpenRecordset(sql, args).Value(0).toInt();
    }

    // A trigger that refuses every insert into a table of the STATION database.
    void RefuseInserts(const QString& table)
    {
        session_.Conn().ExecuteNative(QStringLiteral("CREATE TRIGGER \"%1\".refuse_%2 BEFORE INSERT ON %2 BEGIN "
                                                     "SELECT RAISE(ABORT, 'refused by the test'); END")
                                          .arg(session_.Conn().SchemaName(QStringLiteral("STATION")), table));
    }

    // Keys as the nurse types them into a control.
    static void Press(QWidget* widget, int key, const QString& text)
    {
        QKeyEvent press(QEvent::KeyPress, key, Qt::NoModifier, text);
        QApplication::sendEvent(widget, &press);
        QKeyEvent release(QEvent::KeyRelease, key, Qt::NoModifier, text);
        QApplication::sendEvent(widget, &release);
    }
    static void Type(QWidget* widget, const QString& text)
    {
        for (const QChar c : text)
            Press(widget, c.isLetter() ? int(c.toUpper().unicode()) : int(c.unicode()), QString(c));
    }
    static void Enter(QWidget* widget) { Press(widget, Qt::Key_Return, QStringLiteral("\r")); }
    static QWidget* Focused() { return QApplication::focusWidget(); }

private:
    QDateTime now_{QDate::currentDate(), QTime(9, 30, 0)};
    db::sqlitefn::Clock previousClock_;
    std::unique_ptr<components::ScopedConnectionRegistration> registration_;
};

} // namespace testsupport
