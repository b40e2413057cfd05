#pragma once

// The charge window's tests: the demo suite database with NURSE1 signed in, the charging and chart windows
// registered, and helpers that open the window for a visit, fill grid rows cell by cell and post them.

#include "../chart/ChartFixture.h"

#include "charging/ChargingState.h"
#include "charging/frmCharge.h"
#include "chart/ChartState.h"
#include "core/Names.h"
#include "core/ProgramState.h"
#include "core/ProgramValues.h"
#include "core/SuiteComponents.h"
#include "core/frmTransaction_UserValidation.h"
#include "core/modRequestValues.h"
#include "platform/components/ComponentObjects.h"
#include "platform/suitedb/SuiteDb.h"
#include "platform/ui/FlexGrid.h"

#include <QDialog>
#include <QLineEdit>
#include <QPushButton>
#include <QTreeWidget>

namespace testsupport {

namespace cg = charging::cg;

inline const QString kVisit = QStringLiteral("000090001B");
inline const QString kHosp = QStringLiteral("00001001");

// One line of the entry grid as the item entry leaves it.
struct GridLine {
    QString dept, item, description, quantity, unitPrice, amount;
    QString location;  // not empty: a stock line
    QString arCode;
    QString psiFlag, initialReading, lastReading, tankNo;
    QString package;
    QString markUp;
};

class ChargeWindowTest : public ChartTest {
protected:
    ChargeWindowTest() : ChartTest(true) {}

    void SetUp() override
    {
        ChartTest::SetUp();
        charging::RegisterWindows();
        // The item library on the program's connection, as the main window connects it at start-up.
        core::DrugInventory = std::make_shared<components::clsDrug>();
        ASSERT_TRUE(core::DrugInventory->InitConnect(core::Conn().ConnectionString()));
        Hospital({{"clientname", ""}, {"IsPrintChargeSlip", 0}, {"isMarkUp", 0}, {"IsShowAmount", 1}});
        Nursing({{"HideERPreprinted", 1}});
        Rights(QStringLiteral("|1|3|22|26"));
        Exec(QStringLiteral("UPDATE PATIENT_DATA..tbERChargeSlip SET Chargeslip = '100'"));
        // The requesting doctor of slips with an ER line.
        core::RegisterWindow(core::windows::frmRequestingDoctor, {[this](const core::WindowValues&) {
                                                                      ++doctorAsked;
                                                                      core::RequestingDoctorCode = QStringLiteral("D001");
                                                                      core::RequestingDoctorName = QStringLiteral("DR. SANTOS");
                                                                      return core::WindowValues{};
                                                                  },
                                                                  {}});
    }
    int doctorAsked = 0;
    void TearDown() override
    {
        other_.reset();
        delete charging::OpenChargeWindow();
        core::DrugInventory.reset();
        core::UnregisterWindow(core::windows::frmCharge);
        core::UnregisterWindow(core::windows::frmChargeSlipVerification);
        core::UnregisterWindow(core::windows::frmRequestingDoctor);
        ChartTest::TearDown();
    }

public:
    // The chart's values for a visit, as its "Post Charges" door hands them over.
    static core::WindowValues ChartValues(const QString& idNum = kVisit, const QString& hospNum = kHosp,
                                          const QString& name = QStringLiteral("DELA CRUZ, JUAN"))
    {
        QVariantList departments;
        for (const char* d : {"ER", "OX", "PH", "CS", "MD", "LB"})
            departments.append(QStringList{QString::fromLatin1(d), QString::fromLatin1(d) + QStringLiteral(" DEPT")});
        return {{QStringLiteral("txtId"), idNum},
                {QStringLiteral("txtPno"), hospNum},
                {QStringLiteral("txtPatient"), name},
                {QStringLiteral("txtRoom"), QStringLiteral("ER-3")},
                {QStringLiteral("txtAge"), QStringLiteral(" 34 ")},
                {QStringLiteral("txtSex"), QStringLiteral("M")},
                {QStringLiteral("txtDoctor2"), QStringLiteral("DR. REYES")},
                {core::keys::Departments, departments},
                {core::keys::lblDeptCode, QStringLiteral("ER")},
                {core::keys::Caption, QStringLiteral("POST CHARGES")}};
    }

protected:
    charging::frmCharge& OpenWindow(const core::WindowValues& values = ChartValues())
    {
        core::ShowWindow(core::windows::frmCharge, values);
        charging::frmCharge* w = charging::OpenChargeWindow();
        EXPECT_NE(w, nullptr);
        return *w;
    }

    // Writes the line into a row, keeping one open row below the last line.
    static void Line(charging::frmCharge& w, int row, const GridLine& l)
    {
        ui::FlexGrid* g = w.mshflexEntry;
        if (g->Rows() < row + 2)
            g->setRows(row + 2);
        const std::pair<int, QString> cells[] = {
            {cg::Number, QString::number(row)}, {cg::DeptCode, l.dept},      {cg::ItemCode, l.item},
            {cg::Description, l.description},   {cg::Quantity, l.quantity},  {cg::UnitPrice, l.unitPrice},
            {cg::Amount, l.amount},             {cg::InvLocationID, l.location}, {cg::ARCode, l.arCode},
            {cg::PSIFlag, l.psiFlag},           {cg::PSIInitialReading, l.initialReading},
            {cg::PSILastReading, l.lastReading}, {cg::PSITankNo, l.tankNo}, {cg::ItemPackageID, l.package},
            {cg::MarkUpText, l.markUp}};
        for (const auto& [col, text] : cells)
            g->setTextMatrix(row, col, text);
        g->setTextMatrix(g->Rows() - 1, cg::Number, QString::number(g->Rows() - 1));
    }

    // Every cell of the grid, row by row.
    static QStringList Cells(const charging::frmCharge& w)
    {
        QStringList cells;
        for (int r = 0; r < w.mshflexEntry->Rows(); ++r)
            for (int c = 0; c < w.mshflexEntry->Cols(); ++c)
                cells << w.mshflexEntry->TextMatrix(r, c);
        return cells;
    }

    // The sign-in of the next modal window.
    void QueueSignIn(const QString& user = QStringLiteral("NURSE1"), const QString& password = QStringLiteral("nurse"))
    {
        prompts_.OnModal([user, password](QDialog& d) {
            auto& f = dynamic_cast<core::frmTransaction_UserValidation&>(d);
            f.txtUserID->setText(user);
            f.txtAccessCode->setText(password);
            f.cmdOK->click();
        });
    }

    // The sign-in of the next modal window, after another station did `meanwhile` while the dialog was open.
    void QueueSignInAfter(std::function<void(db::Connection&)> meanwhile)
    {
        prompts_.OnModal([this, meanwhile](QDialog& d) {
            meanwhile(OtherStation());
            auto& f = dynamic_cast<core::frmTransaction_UserValidation&>(d);
            f.txtUserID->setText(QStringLiteral("NURSE1"));
            f.txtAccessCode->setText(QStringLiteral("nurse"));
            f.cmdOK->click();
        });
    }
    // A second station's own connection to the same database.
    db::Connection& OtherStation()
    {
        if (!other_)
            other_ = suitedb::Open(session_.Suite().Folder());
        return *other_;
    }

    // Save: the verification question answered Yes, then the sign-in.
    void Post(charging::frmCharge& w)
    {
        prompts_.Answer(ui::Answer::Yes);
        QueueSignIn();
        w.Command1[0]->click();
    }

    QString Scalar(const QString& sql, const db::Args& args = {})
    {
        const db::Recordset rs = session_.Conn().OpenRecordset(sql, args);
        return rs.IsEOF() ? QString() : rs.Text(0).trimmed();
    }
    int Count(const QString& sql, const db::Args& args = {}) { return Scalar(sql, args).toInt(); }
    QString Counter() { return Scalar(QStringLiteral("SELECT Chargeslip FROM PATIENT_DATA..tbERChargeSlip")); }
    int BillLines(const QString& idNum = kVisit)
    {
        return Count(QStringLiteral("SELECT COUNT(*) FROM BILLING..tbBillOPDailyOut WHERE IdNum = ? AND RefNum LIKE 'C%T'"),
                     {idNum});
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

private:
    QStringList triggers_;
    std::unique_ptr<db::Connection> other_;
};

} // namespace testsupport
