#pragma once

// The cash assessment window's tests: the charge window's fixture (the demo database, NURSE1 signed in, the item
// library connected, the requesting doctor's stand-in) with the assessment windows registered, and helpers that open
// the window as the chart's door does, write grid rows and save them.

#include "../charging/ChargeWindowFixture.h"

#include "assessments/AssessmentsState.h"
#include "assessments/frmCashAssessment.h"
#include "core/frmTransaction_UserValidation.h"

#include <QPlainTextEdit>

namespace testsupport {

class CashWindowTest : public ChargeWindowTest {
protected:
    void SetUp() override
    {
        ChargeWindowTest::SetUp();
        assessments::RegisterWindows();
        Exec(QStringLiteral("UPDATE PATIENT_DATA..tbERChargeSlip SET AssessNum = '50'"));
    }
    void TearDown() override
    {
        delete assessments::OpenCashAssessment();
        core::UnregisterWindow(core::windows::frmCashAssessment);
        ChargeWindowTest::TearDown();
    }

    static core::WindowValues CashValues(const QString& idNum = kVisit, const QString& hospNum = kHosp,
                                         const QString& name = QStringLiteral("SANTOS, JUAN REYES"))
    {
        core::WindowValues values = ChartValues(idNum, hospNum, name);
        values.insert(core::keys::Caption, QStringLiteral("Cash Assessment Entry"));
        return values;
    }

    assessments::frmCashAssessment& OpenCash(const core::WindowValues& values = CashValues())
    {
        core::ShowWindow(core::windows::frmCashAssessment, values);
        assessments::frmCashAssessment* w = assessments::OpenCashAssessment();
        EXPECT_NE(w, nullptr);
        return *w;
    }

    // Writes the line into a row, keeping one open row below the last line.
    static void CashLine(assessments::frmCashAssessment& w, int row, const GridLine& l)
    {
        ui::FlexGrid* g = w.mshflexEntry;
        if (g->Rows() < row + 2)
            g->setRows(row + 2);
        const std::pair<int, QString> cells[] = {
            {cg::Number, QString::number(row)}, {cg::DeptCode, l.dept},        {cg::ItemCode, l.item},
            {cg::Description, l.description},   {cg::Quantity, l.quantity},    {cg::UnitPrice, l.unitPrice},
            {cg::Amount, l.amount},             {cg::InvLocationID, l.location}, {cg::ARCode, l.arCode},
            {cg::PSIFlag, l.psiFlag},           {cg::PSIInitialReading, l.initialReading},
            {cg::PSILastReading, l.lastReading}, {cg::PSITankNo, l.tankNo}};
        for (const auto& [col, text] : cells)
            g->setTextMatrix(row, col, text);
        g->setTextMatrix(g->Rows() - 1, cg::Number, QString::number(g->Rows() - 1));
    }

    static QStringList CashCells(const assessments::frmCashAssessment& w)
    {
        QStringList cells;
        for (int r = 0; r < w.mshflexEntry->Rows(); ++r)
            for (int c = 0; c < w.mshflexEntry->Cols(); ++c)
                cells << w.mshflexEntry->TextMatrix(r, c);
        return cells;
    }

    // Save: the verification question answered Yes, then the sign-in.
    void SaveCash(assessments::frmCashAssessment& w)
    {
        prompts_.Answer(ui::Answer::Yes);
        QueueSignIn();
        w.Command1[0]->click();
    }

    // The sign-in of a cancellation, with its reason.
    void QueueCancelSignIn(const QString& reason = QStringLiteral("WRONG PATIENT"))
    {
        prompts_.OnModal([reason](QDialog& d) {
            auto& f = dynamic_cast<core::frmTransaction_UserValidation&>(d);
            f.txtUserID->setText(QStringLiteral("NURSE1"));
            f.txtAccessCode->setText(QStringLiteral("nurse"));
            f.txtRemarks->setPlainText(reason);
            f.cmdOK->click();
        });
    }

    QString AssessCounter() { return Scalar(QStringLiteral("SELECT AssessNum FROM PATIENT_DATA..tbERChargeSlip")); }
    int AssessLines(const QString& number)
    {
        return Count(QStringLiteral("SELECT COUNT(*) FROM BILLING..tbCashAssessment WHERE AssessNum = ?"), {number});
    }
    // The list row whose column holds the text, or -1.
    static int ListRow(const assessments::frmCashAssessment& w, int col, const QString& text)
    {
        for (int r = 1; r < w.mshflexList->Rows(); ++r)
            if (w.mshflexList->TextMatrix(r, col).trimmed() == text)
                return r;
        return -1;
    }
};

} // namespace testsupport
