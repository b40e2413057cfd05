#pragma once

// The walk-in assessment window's tests: the demo database (its walk-ins C90T pending, C91T processed, C92T
// revoked) with the charge counter at 100, the window opened as the main menu opens it, and helpers that fill grid
// lines and save them.

#include "../charging/ChargeWindowFixture.h"

#include "assessments/AssessmentsState.h"
#include "assessments/frmAssessmentEntry.h"
#include "core/modReports.h"
#include "platform/ui/FlexGrid.h"

#include <QPushButton>

namespace testsupport {

namespace wg = assessments::wg;
namespace wl = assessments::wl;

struct WalkInLine {
    QString dept, item, description, quantity, unitPrice, amount;
};

class WalkInTest : public ChargeWindowTest {
protected:
    void SetUp() override
    {
        ChargeWindowTest::SetUp();
        assessments::RegisterWindows();
        core::CurrentReport.reset();
    }
    void TearDown() override
    {
        delete assessments::OpenAssessmentEntry();
        core::UnregisterWindow(core::windows::frmAssessmentEntry);
        core::UnregisterWindow(core::windows::frmCashCM);
        core::CurrentReport.reset();
        ChargeWindowTest::TearDown();
    }

    assessments::frmAssessmentEntry& OpenWalkIn()
    {
        QVariantList departments;
        for (const char* d : {"ER", "PH", "MD"})
            departments.append(QStringList{QString::fromLatin1(d), QString::fromLatin1(d) + QStringLiteral(" DEPT")});
        core::ShowWindow(core::windows::frmAssessmentEntry,
                         {{core::keys::Departments, departments},
                          {core::keys::lblDeptCode, QStringLiteral("ER")},
                          {core::keys::Caption, QStringLiteral("CASH ASSESSMENT ENTRY")}});
        assessments::frmAssessmentEntry* w = assessments::OpenAssessmentEntry();
        EXPECT_NE(w, nullptr);
        return *w;
    }

    // The lines written into rows 1 on; `openRow` keeps an empty numbered row below them, as the grid does.
    static void Lines(assessments::frmAssessmentEntry& w, const std::vector<WalkInLine>& lines, bool openRow = true)
    {
        ui::FlexGrid* g = w.mshflexEntry;
        g->setRows(int(lines.size()) + (openRow ? 2 : 1));
        for (int i = 0; i < int(lines.size()); ++i) {
            const WalkInLine& l = lines[std::size_t(i)];
            const int row = i + 1;
            g->setTextMatrix(row, wg::Number, QString::number(row));
            const std::pair<int, QString> cells[] = {{wg::DeptCode, l.dept},       {wg::ItemCode, l.item},
                                                     {wg::Description, l.description}, {wg::Quantity, l.quantity},
                                                     {wg::UnitPrice, l.unitPrice}, {wg::Amount, l.amount}};
            for (const auto& [col, text] : cells)
                g->setTextMatrix(row, col, text);
        }
        if (openRow)
            g->setTextMatrix(g->Rows() - 1, wg::Number, QString::number(g->Rows() - 1));
    }
    static QStringList EntryCells(const assessments::frmAssessmentEntry& w)
    {
        QStringList cells;
        for (int r = 0; r < w.mshflexEntry->Rows(); ++r)
            for (int c = 0; c < w.mshflexEntry->Cols(); ++c)
                cells << w.mshflexEntry->TextMatrix(r, c);
        return cells;
    }
    void SaveWithSignIn(assessments::frmAssessmentEntry& w)
    {
        QueueSignIn();
        w.Command1[0]->click();
    }
    // The status list's row of an assessment number; -1 when it is not listed.
    static int ListRow(const assessments::frmAssessmentEntry& w, const QString& number)
    {
        for (int r = 1; r < w.mshflexList->Rows(); ++r)
            if (w.mshflexList->TextMatrix(r, wl::AssessNum).trimmed() == number)
                return r;
        return -1;
    }
    static QStringList SlipParameters()
    {
        QStringList p;
        if (!core::CurrentReport)
            return p;
        for (int i = 0; i < core::CurrentReport->ParameterCount(); ++i)
            p << core::CurrentReport->ParameterValue(i).value_or(QVariant()).toString();
        return p;
    }
    int WalkInLines() { return Count(QStringLiteral("SELECT COUNT(*) FROM BILLING..tbCashAssessment WHERE IdNum = 'CASH'")); }
    int PrintLines() { return Count(QStringLiteral("SELECT COUNT(*) FROM PATIENT_DATA..tbERAssessPrint")); }
};

} // namespace testsupport
