#pragma once

// The ward-order request tests: the demo suite database with NURSE1 signed in, the chart open on the demo ER visit
// (as the menu's windows find it), the item library, the drug pick list and the code look-up on the program's
// connection, the ward-order windows registered, a requesting-doctor stand-in, and helpers that type into a request
// window's editor as the nurse does.

#include "../chart/ChartFixture.h"
#include "OtherStation.h"

#include "wardorders/WardOrdersState.h"
#include "wardorders/frmCSREntry.h"
#include "wardorders/frmPHEntry.h"

#include "core/Names.h"
#include "core/ProgramState.h"
#include "core/SuiteComponents.h"
#include "core/WindowHooks.h"
#include "core/frmSupervisorAccessCode.h"
#include "core/frmTransaction_UserValidation.h"
#include "core/modRequestValues.h"
#include "platform/components/ComponentObjects.h"
#include "platform/components/clsCodeSearch.h"
#include "platform/ui/FlexGrid.h"

#include <QApplication>
#include <QDialog>
#include <QKeyEvent>
#include <QLineEdit>
#include <QPushButton>

#include <functional>
#include <memory>

namespace testsupport {

inline const QString kWardVisit = QStringLiteral("000090001B");
inline const QString kWardHosp = QStringLiteral("00001001");
inline const QString kCashBasisVisit = QStringLiteral("000080001");

inline void SendKey(QWidget* widget, int key, const QString& text = {})
{
    QKeyEvent press(QEvent::KeyPress, key, Qt::NoModifier, text);
    QApplication::sendEvent(widget, &press);
    QKeyEvent release(QEvent::KeyRelease, key, Qt::NoModifier, text);
    QApplication::sendEvent(widget, &release);
}

class WardRequestTest : public ChartTest {
protected:
    WardRequestTest() : ChartTest(true) {}

    void SetUp() override
    {
        ChartTest::SetUp();
        wardorders::RegisterWindows();
        const QString connection = session_.Conn().ConnectionString();
        core::DrugInventory = std::make_shared<components::clsDrug>();
        ASSERT_TRUE(core::DrugInventory->InitConnect(connection));
        auto picker = std::make_shared<components::clsListDrugs>();
        ASSERT_TRUE(picker->InitConnection(connection));
        core::DrugPicker = picker;
        core::CodeSearch = std::make_shared<components::clsCodeSearch>(session_.Conn());
        Hospital({{"clientname", ""}, {"IsShowAmount", 1}});
        Nursing({{"PrintPHCSRequest", 0}});
        // The requesting doctor: the dialog cannot be cancelled.
        core::RegisterWindow(core::windows::frmRequestingDoctor, {[this](const core::WindowValues&) {
                                                                      ++doctorAsked;
                                                                      core::RequestingDoctorCode = QStringLiteral("D001");
                                                                      core::RequestingDoctorName = QStringLiteral("DR. SANTOS");
                                                                      return core::WindowValues{};
                                                                  },
                                                                  {}});
        StandIn(core::windows::frmMessageAlert);
        // The visit's demo requests are not this test's.
        Exec(QStringLiteral("DELETE FROM STATION..tbNurseCommunicationFile WHERE IDNUM IN (?, ?)"),
             {kWardVisit, kCashBasisVisit});
        core::InOutPatient = QStringLiteral("O");
        Open(kWardHosp, kWardVisit, 0, false);
        Settle();
    }
    void TearDown() override
    {
        window_.reset();
        core::DrugInventory.reset();
        core::DrugPicker.reset();
        core::CodeSearch.reset();
        for (const QString& name : {core::windows::frmPharmacyRequest, core::windows::frmPHEntry,
                                    core::windows::frmCSREntry, core::windows::frmRequestingDoctor})
            core::UnregisterWindow(name);
        DropTriggers();
        ChartTest::TearDown();
    }

    static wardorders::WardRequestPatient Patient()
    {
        return {kWardVisit, kWardHosp, QStringLiteral("DELA CRUZ, JUAN"), QStringLiteral("34"), QStringLiteral("M"),
                QStringLiteral("ACCT-1"), QStringLiteral("ER-3")};
    }
    // The demo admission whose pharmacy and central-supply charges the billing office has put on cash basis.
    static wardorders::WardRequestPatient CashBasisAdmission()
    {
        return {kCashBasisVisit, QStringLiteral("00001003"), QStringLiteral("GARCIA, ANA"), QStringLiteral("40"),
                QStringLiteral("F"), QStringLiteral("ACCT-3"), QStringLiteral("201")};
    }
    void PutOnCashBasis() { Exec(QStringLiteral("UPDATE PATIENT_DATA..tbPatient2 SET OkeyPH = 0, OkeyCS = 0 WHERE IDNum = ?"), {kCashBasisVisit}); }
    // The supervisor dialog of the next modal window: SUPER1 approves (an empty user: nobody does).
    void QueueSupervisor(const QString& user = QStringLiteral("SUPER1"))
    {
        if (!supervisorAdded_) {
            session_.AddUser("SUPER1", "boss", "33", "REYES", "JOSE");
            supervisorAdded_ = true;
        }
        prompts_.OnModal([user](QDialog& d) {
            auto& f = dynamic_cast<core::frmSupervisorAccessCode&>(d);
            if (user.isEmpty()) {
                f.reject();
                return;
            }
            f.txtUserID->setText(user);
            f.txtAccessCode->setText(QStringLiteral("boss"));
            f.cmdOption[0]->click();
        });
    }

    wardorders::frmPHEntry& PH(const wardorders::WardRequestPatient& patient = Patient())
    {
        window_ = std::make_unique<wardorders::frmPHEntry>(patient);
        window_->show();
        return static_cast<wardorders::frmPHEntry&>(*window_);
    }
    wardorders::frmCSREntry& CS(const wardorders::WardRequestPatient& patient = Patient())
    {
        window_ = std::make_unique<wardorders::frmCSREntry>(patient);
        window_->show();
        return static_cast<wardorders::frmCSREntry&>(*window_);
    }

    QLineEdit* Editor() const { return window_->EntryGrid().Entry().txtEntry(); }
    ui::FlexGrid* Grid() const { return window_->mshflexEntry; }
    QString Cell(int row, int col) const { return Grid()->TextMatrix(row, col); }
    int Row() const { return Grid()->Row(); }
    int Col() const { return Grid()->Col(); }
    // Types into the editor and presses Enter.
    void Enter(const QString& text)
    {
        Editor()->setText(text);
        SendKey(Editor(), Qt::Key_Return, QStringLiteral("\r"));
    }
    void Key(int key) { SendKey(Editor(), key); }
    // Enter on each text in turn.
    void Type(std::initializer_list<QString> texts)
    {
        for (const QString& t : texts)
            Enter(t);
    }

    // The sign-in of the next modal window.
    void QueueSignIn(const QString& user = QStringLiteral("NURSE1"), const QString& password = QStringLiteral("nurse"))
    {
        prompts_.OnModal([this, user, password](QDialog& d) {
            auto& f = dynamic_cast<core::frmTransaction_UserValidation&>(d);
            f.txtUserID->setText(user);
            f.txtAccessCode->setText(password);
            f.cmdOK->click();
            if (duringSave)
                duringSave();
        });
    }
    void Save()
    {
        QueueSignIn();
        window_->cmdMedOption[0]->click();
    }

    QString Scalar(const QString& sql, const db::Args& args = {})
    {
        const db::Recordset rs = session_.Conn().OpenRecordset(sql, args);
        return rs.IsEOF() ? QString() : rs.Text(0).trimmed();
    }
    int Count(const QString& sql, const db::Args& args = {}) { return Scalar(sql, args).toInt(); }
    int Requests(const QString& dept)
    {
        return Count(QStringLiteral("SELECT COUNT(*) FROM STATION..tbNurseCommunicationFile WHERE IDNUM = ? AND "
                                    "RevenueID = ?"),
                     {kWardVisit, dept});
    }
    int Notes(const QString& visit = kWardVisit)
    {
        return Count(QStringLiteral("SELECT COUNT(*) FROM BILLING..tbBillAdjustInfo WHERE IdNum = ?"), {visit});
    }
    int Requests(const QString& dept, const QString& visit)
    {
        return Count(QStringLiteral("SELECT COUNT(*) FROM STATION..tbNurseCommunicationFile WHERE IDNUM = ? AND "
                                    "RevenueID = ?"),
                     {visit, dept});
    }
    // Another station's write on a connection of its own to the same database.
    void OtherStation(const QString& sql, const db::Args& args = {})
    {
        OtherStationExecutes(session_.Suite().Folder(), sql, args);
    }
    // The grid's cells of a row, columns 1 to `last`.
    QStringList RowCells(int row, int last) const
    {
        QStringList cells;
        for (int c = 1; c <= last; ++c)
            cells << Cell(row, c);
        return cells;
    }

    // A trigger that refuses every write of that kind to the table, until the test drops it.
    void Refuse(const QString& database, const QString& table, const QString& event)
    {
        const QString name = QStringLiteral("\"%1\".refuse_%2").arg(session_.Conn().SchemaName(database), table);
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

    int doctorAsked = 0;
    // What else happens right after the sign-in of a save (a supervisor signing in).
    std::function<void()> duringSave;
    std::unique_ptr<wardorders::WardRequestWindow> window_;

private:
    QStringList triggers_;
    bool supervisorAdded_ = false;
};

} // namespace testsupport
