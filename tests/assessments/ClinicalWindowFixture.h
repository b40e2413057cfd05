#pragma once

// The clinical departments' assessment window's tests: the charge window's fixture (the demo suite database with
// NURSE1 signed in, the item library connected, the requesting-doctor stand-in) with the assessment windows
// registered, a window opened as the chart's door opens it (without the modal showing), and helpers that write
// grid rows and read what a save left.

#include "../charging/ChargeWindowFixture.h"

#include "assessments/AssessmentsState.h"
#include "assessments/frmAssessmentClinical.h"
#include "core/modClinicalAssessValues.h"
#include "core/modReports.h"
#include "core/modServices.h"
#include "platform/reports/Report.h"

#include <memory>

namespace testsupport {

namespace ca = assessments::ca;
namespace cl = assessments::cl;

struct AssessLine {
    QString dept, item, description, quantity, unitPrice, amount;
    QString specimen, remarks;
    QString psiFlag, initialReading, lastReading, tankNo;
};

class ClinicalWindowTest : public ChargeWindowTest {
protected:
    void SetUp() override
    {
        ChargeWindowTest::SetUp();
        assessments::RegisterWindows();
        Hospital({{"clientname", ""}, {"IsPrintChargeSlip", 1}, {"isMarkUp", 0}, {"IsShowAmount", 1}});
        Exec(QStringLiteral("UPDATE PATIENT_DATA..tbERChargeSlip SET AssessNum = '500'"));
        // The tests' own lines only.
        Exec(QStringLiteral("DELETE FROM BILLING..tbCashAssessment"));
    }
    void TearDown() override
    {
        window_.reset();
        core::UnregisterWindow(core::windows::frmAssessmentClinical);
        core::UnregisterWindow(core::windows::frmClinicalAssessmentRemarks);
        ChargeWindowTest::TearDown();
    }

    // The window as the chart's door fills it, before its modal showing: loaded, the chart's values, the list.
    assessments::frmAssessmentClinical& OpenClinical(const core::WindowValues& values = ChartValues())
    {
        window_ = std::make_unique<assessments::frmAssessmentClinical>();
        window_->Form_Load();
        window_->TakeValues(values);
        window_->Get_Assessments();
        window_->show();
        return *window_;
    }

    // Writes the line into a row, keeping one open row below the last line.
    static void Line(assessments::frmAssessmentClinical& w, int row, const AssessLine& l)
    {
        ui::FlexGrid* g = w.mshflexEntry;
        if (g->Rows() < row + 2)
            g->setRows(row + 2);
        const std::pair<int, QString> cells[] = {
            {cg::Number, QString::number(row)}, {cg::DeptCode, l.dept},         {cg::ItemCode, l.item},
            {cg::Description, l.description},   {cg::Quantity, l.quantity},     {cg::UnitPrice, l.unitPrice},
            {cg::Amount, l.amount},             {ca::LabSpecimenID, l.specimen}, {ca::LabRemarks, l.remarks},
            {cg::PSIFlag, l.psiFlag},           {cg::PSIInitialReading, l.initialReading},
            {cg::PSILastReading, l.lastReading}, {cg::PSITankNo, l.tankNo}};
        for (const auto& [col, text] : cells)
            g->setTextMatrix(row, col, text);
        g->setTextMatrix(g->Rows() - 1, cg::Number, QString::number(g->Rows() - 1));
    }
    // A laboratory exam with its specimen and remarks, an X-ray without remarks, an oxygen tank reading.
    static void TypeAssessment(assessments::frmAssessmentClinical& w)
    {
        Line(w, 1, {"LB", "L01", "CBC", "1", "200", "200", "S2", "FASTING"});
        Line(w, 2, {"XR", "X01", "CHEST PA", "1", "300", "300"});
        Line(w, 3, {"OX", "OX01", "OXYGEN", "250", "10", "25", "", "", "1", "2000", "1750", "7"});
    }
    static QStringList Cells(const assessments::frmAssessmentClinical& w)
    {
        QStringList cells;
        for (int r = 0; r < w.mshflexEntry->Rows(); ++r)
            for (int c = 0; c < w.mshflexEntry->Cols(); ++c)
                cells << w.mshflexEntry->TextMatrix(r, c);
        return cells;
    }
    void Save(assessments::frmAssessmentClinical& w)
    {
        QueueSignIn();
        w.Command1[0]->click();
    }
    // One saved assessment line of the demo out-patient visit, written as the save writes it.
    void SavedLine(const QString& number, const QString& dept, const QString& item, const QString& status = {},
                   const QString& remarks = {})
    {
        Exec(QStringLiteral("INSERT INTO BILLING..tbCashAssessment (AssessLineID, AssessNum, IdNum, HospNum, "
                            "PatientName, TransDate, RevenueID, ItemID, Quantity, Amount, StationID, UserID, "
                            "RecordStatus, LabRemarks) SELECT ISNULL(MAX(AssessLineID), 0) + 1, ?, ?, ?, 'DELA CRUZ, "
                            "JUAN', '2026-03-07 09:15:00', ?, ?, 1, 150, 'ER', 'NURSE1', ?, ? FROM "
                            "BILLING..tbCashAssessment"),
             {number, kVisit, kHosp, dept, item, status.isEmpty() ? db::Arg() : db::Arg(status), remarks});
    }
    int Lines(const QString& where = QStringLiteral("1 = 1"))
    {
        return Count(QStringLiteral("SELECT COUNT(*) FROM BILLING..tbCashAssessment WHERE ") + where);
    }
    QString AssessCounter() { return Scalar(QStringLiteral("SELECT AssessNum FROM PATIENT_DATA..tbERChargeSlip")); }
    static QString Param(int i)
    {
        return core::CurrentReport ? core::CurrentReport->ParameterValue(i).value_or(QVariant()).toString() : QString();
    }

    std::unique_ptr<assessments::frmAssessmentClinical> window_;
};

} // namespace testsupport
