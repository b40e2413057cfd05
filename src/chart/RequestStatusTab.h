#pragma once

// The chart's tab "Nurses Activity Request": what became of the visit's requests (processed, pending, exams with
// results) and the assessments entered for it, rebuilt from the database by Get_CanPenProc; the station's report
// list sits on the same page.
//
// The pending grid's rows: column 1 the item description, column 3 the department code, the last column the
// request number; with multi-revoke on, column 0 holds the row's tick ("q" empty, "þ" ticked), drawn as a check box.

#include "chart/frmFinal.h"

class QLabel;
class QLineEdit;

namespace chart {

class RequestStatusTab : public ChartPart {
public:
    explicit RequestStatusTab(frmFinal& chart);

    // Rebuilds the four lists of the chart's visit. A database error stops it at the step where it happens and
    // reaches the caller.
    void Get_CanPenProc();
    // The visit of the chart's header has a request that no department has processed or revoked yet. Read from
    // the database, not from the pending grid.
    bool HasPendingRequests() const;

    // The titles above the lists: 0 "Reports", 1 processed, 2 pending, 3 exams with results.
    std::array<QLabel*, 4> imgRequest{};
    // "No Assessment Entered", shown in place of an empty assessment list.
    QLineEdit* txtMessage = nullptr;

private:
    void cmdView_Click(int index);
    void LayOutRequestGrid(ui::FlexGrid& grid, int designWidth, int col0, int cols);
    void ShowRequests(ui::FlexGrid& grid, const QString& mode);
    void LoadAssessments();
};

} // namespace chart
