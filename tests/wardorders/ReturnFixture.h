#pragma once

// The returns tests: the demo suite database with NURSE1 signed in, the ward-order windows registered, and the
// item library, the issued-items library and the patient summary on the program's connection as the main window
// connects them. The demo visit 000090001B was issued BIOGESIC (PH0001) 10 and NORVASC (PH0004) 5 on C9001T,
// BIOGESIC 4 on C9002T, and the supplies CS0002 6 and CS0003 10 on C9003T.

#include "../chart/ChartFixture.h"
#include "OtherStation.h"

#include "core/Names.h"
#include "core/ProgramState.h"
#include "core/SuiteComponents.h"
#include "core/WindowHooks.h"
#include "core/frmTransaction_UserValidation.h"
#include "core/modPatientLookups.h"
#include "platform/components/ComponentObjects.h"
#include "platform/ui/FlexGrid.h"
#include "wardorders/ReturnGrid.h"
#include "wardorders/WardOrdersState.h"
#include "wardorders/frmReturn.h"

#include <QApplication>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>

namespace testsupport {

namespace rg = wardorders::rg;

inline const QString kReturnVisit = QStringLiteral("000090001B");
inline const QString kReturnHosp = QStringLiteral("00001001");

inline void PressKey(QWidget* widget, int key, const QString& text = {})
{
    QKeyEvent press(QEvent::KeyPress, key, Qt::NoModifier, text);
    QApplication::sendEvent(widget, &press);
    QKeyEvent release(QEvent::KeyRelease, key, Qt::NoModifier, text);
    QApplication::sendEvent(widget, &release);
}

class ReturnTest : public ChartTest {
protected:
    ReturnTest() : ChartTest(true) {}

    void SetUp() override
    {
        ChartTest::SetUp();
        wardorders::RegisterWindows();
        const QString cs = core::Conn().ConnectionString();
        core::DrugInventory = std::make_shared<components::clsDrug>();
        ASSERT_TRUE(core::DrugInventory->InitConnect(cs));
        core::IssuedMedicines = std::make_shared<components::clsIssuedMedicines>();
        ASSERT_TRUE(core::IssuedMedicines->InitConnection(cs));
        core::PatientLookup = std::make_shared<components::PatientSummary>();
        ASSERT_TRUE(core::PatientLookup->InitConnect(cs));
        // The chart's patient, current in the patient look-up as the chart leaves it.
        core::InOutPatient = QStringLiteral("O");
        core::PatientSearch->PatientClass.clsOutPatient.OpenOutPatient(kReturnVisit, kReturnHosp);
    }
    void TearDown() override
    {
        window_.reset();
        core::DrugInventory.reset();
        core::IssuedMedicines.reset();
        core::PatientLookup.reset();
        for (const QString& name : {core::windows::frmReturn, core::windows::frmListPosted})
            core::UnregisterWindow(name);
        ChartTest::TearDown();
    }

    // The window as the menu opens it, shown (not modally) so that keys and focus reach it.
    wardorders::frmReturn& OpenReturns(bool csr = false, const QString& visit = kReturnVisit)
    {
        window_ = std::make_unique<wardorders::frmReturn>();
        window_->isCSRMode = csr;
        window_->PatientID = visit;
        window_->ReturnOrAdjustment = 1;
        window_->Form_Load();
        window_->show();
        window_->activateWindow();
        QCoreApplication::processEvents();
        return *window_;
    }

    // The next issued-items list: picks the issue of that charge slip and code (records the list's title and
    // codes); a slip left empty closes the list without a choice.
    void QueuePick(const QString& slip, const QString& code)
    {
        prompts_.OnModal([this, slip, code](QDialog& d) {
            auto& list = dynamic_cast<components::frmIssuedMedicines&>(d);
            listTitles << list.windowTitle();
            QStringList listed;
            for (int r = 1; r < list.grdIssued->Rows(); ++r)
                listed << list.grdIssued->TextMatrix(r, 0) + u'/' + list.grdIssued->TextMatrix(r, 1);
            listedIssues << listed.join(u',');
            for (int r = 1; r < list.grdIssued->Rows(); ++r)
                if (!slip.isEmpty() && list.grdIssued->TextMatrix(r, 0) == slip && list.grdIssued->TextMatrix(r, 1) == code) {
                    list.PickRow(r);
                    list.accept();
                    return;
                }
        });
    }

    // Picks an issue on the current line (Enter in an empty Code cell) and, when given, confirms a quantity.
    void EnterLine(wardorders::frmReturn& w, const QString& slip, const QString& code, const QString& quantity = {})
    {
        QueuePick(slip, code);
        PressKey(w.txtEntry, Qt::Key_Return, QStringLiteral("\r"));
        if (quantity.isEmpty())
            return;
        w.txtEntry->setText(quantity);
        PressKey(w.txtEntry, Qt::Key_Return, QStringLiteral("\r"));
    }

    void QueueSignIn(const QString& user = QStringLiteral("NURSE1"), const QString& password = QStringLiteral("nurse"),
                     const QString& reason = QStringLiteral("NOT USED"))
    {
        prompts_.OnModal([user, password, reason](QDialog& d) {
            auto& f = dynamic_cast<core::frmTransaction_UserValidation&>(d);
            f.txtUserID->setText(user);
            f.txtAccessCode->setText(password);
            if (!reason.isEmpty() && f.txtRemarks)
                f.txtRemarks->setPlainText(reason);
            f.cmdOK->click();
        });
    }

    void OtherStation(const QString& sql, const db::Args& args = {})
    {
        OtherStationExecutes(session_.Suite().Folder(), sql, args);
    }

    QString Scalar(const QString& sql, const db::Args& args = {})
    {
        const db::Recordset rs = session_.Conn().OpenRecordset(sql, args);
        return rs.IsEOF() ? QString() : rs.Text(0).trimmed();
    }
    int Count(const QString& sql, const db::Args& args = {}) { return Scalar(sql, args).toInt(); }
    QString Counter() { return Scalar(QStringLiteral("SELECT LastNumber FROM INVENTORY..tbInvCreditMemoCounter")); }

    // A trigger that refuses every write of that kind to the table, until the test drops it.
    void Refuse(const QString& database, const QString& table, const QString& event)
    {
        const QString name = QStringLiteral("\"%1\".refuse_%2_%3").arg(session_.Conn().SchemaName(database), table, event);
        session_.Conn().ExecuteNative(QStringLiteral("CREATE TRIGGER %1 BEFORE %2 ON %3 BEGIN SELECT RAISE(ABORT, "
                                                     "'%3 refused'); END")
                                          .arg(name, event, table));
        triggers_ << name;
    }
    void DropTriggers()
    {
        for (const QString& name : triggers_)
            session_.Conn().ExecuteNative(QStringLiteral("DROP TRIGGER IF EXISTS ") + name);
        triggers_.clear();
    }

    std::unique_ptr<wardorders::frmReturn> window_;
    QStringList listTitles;
    QStringList listedIssues;

private:
    QStringList triggers_;
};

} // namespace testsupport

// Texts in the test output.
QT_BEGIN_NAMESPACE
inline void PrintTo(const QString& s, std::ostream* os)
{
    *os << '"' << s.toStdString() << '"';
}
QT_END_NAMESPACE
