#pragma once

// The chart's laboratory result tab: the visit's exam results one row each, every row coloured by its laboratory
// section; in its place, on "View Tabular Format", the same results as a table (exams down, days across). From the
// list the nurse opens the laboratory result viewer for the picked exam or for its whole charge slip; from the table
// a graph of one exam's results of the visit.
//
// The tab is read by the result strip's tab rule (ResultTabRule.cpp) the first time it is shown after the chart
// opened, and again at each "Refresh". It provides Get_LabResults.

#include "chart/frmFinal.h"
#include "core/clsLaboratoryTabularFormat.h"

#include <array>

class QLabel;
class QPushButton;

namespace chart {

class LabResultTab : public ChartPart {
public:
    explicit LabResultTab(frmFinal& chart);

    // Lays the list out afresh and fills it with the visit's results (disabled when there is none), colours it, then
    // lays out the table. The viewer buttons stay off until a row is picked. A failed read of the list reaches the
    // caller (the list is left empty); the table reports its own failure and says that it is incomplete.
    void Get_LabResults();

    // A row of the list picked by a click (or by moving to it with the keyboard): the viewer buttons act on it.
    void mshflexLab_Click();
    // 0 "View Result Per Exam" (the picked request, printed), 1 "View Result Per ChargeSlip" (every result of the
    // picked row's charge slip). Every property of the viewer is set on each call.
    void cmdLabView_Click(int index);
    // Switches between the list and the table.
    void cmdTabular_Click();
    // 1 "Refresh".
    void cmdExitResultL_Click(int index);
    // A table row with normal values: asks "View Graph?" and opens the exam's graph of the visit.
    void mshflexLabTabular_Click();

    // The charge slip of the row picked last (blanks trimmed); kept across a Refresh.
    QString SelectedLabChargeSlip;

    // The report of the graph, in the program's Reports folder.
    static constexpr const char* GraphReport = "LaboratoryResult_InTabularFormat_Graph.rpt";

    QLabel* lblHead = nullptr; // "List of Examinations"
    ui::FlexGrid* mshflexLab = nullptr;
    ui::FlexGrid* mshflexLabTabular = nullptr;
    std::array<QPushButton*, 2> cmdLabView{};
    QPushButton* cmdTabular = nullptr;
    std::array<QPushButton*, 2> cmdExitResultL{}; // 1 "Refresh"; 0 is none

private:
    void BuildControls() override;
    void LayOutList();
    void ColourRows();
    void ShowViewer(int index);
    bool TabularShown() const;

    core::clsLaboratoryTabularFormat tabular_;
    // The request number of the picked row; empty while no row of the list shown is picked.
    QString pickedRequest_;
    bool picked_ = false;
    bool loading_ = false;
};

} // namespace chart
