#pragma once

// The chart's result tabs of the departments that write into the station's database: "Rehabilitation Medicine",
// "Nuclear", "Pulmonary" and "Neurology". Each tab lists the visit's results in a grid; a click on a row shows the
// row's texts below or beside the list (rehabilitation: the result, the initial evaluation and the endorsement;
// nuclear and pulmonary: the detail line and the interpretation; neurology selects the row for "View"). The nuclear,
// pulmonary and neurology tabs have a "Refresh" that reads the list again.
//
// A tab's list is read by the result strip's tab rule (ResultTabRule.cpp) the first time the tab is shown after the
// chart opened, and again at each Refresh. A read afresh leaves the "View" buttons off until a row is picked. It
// provides Get_PTResults, Get_NuclearResults, Get_PulmoResults and Get_NeuroResults.

#include "chart/frmFinal.h"

#include <array>

class QGroupBox;
class QLabel;
class QPlainTextEdit;
class QPushButton;

namespace chart {

class DepartmentResultTabs : public ChartPart {
public:
    explicit DepartmentResultTabs(frmFinal& chart);

    void Form_Activate() override;

    // Each lays its grid out afresh, empties the tab's detail controls and lists the visit's results (the grid is
    // disabled when there is none). A failed read reaches the caller.
    void Get_PTResults();
    void Get_NuclearResults();
    void Get_PulmoResults();
    void Get_NeuroResults();

    // Row clicks.
    void mshflexPT_Click();
    void mshflexNuclear_Click();
    void mshflexPulmo_Click();
    void mshflexNeuro_Click();

    // Button arrays: cmdNuclear 0 and cmdPulmo 0 "Refresh"; cmdNeuro 0 "Refresh", 1 "View".
    void cmdNuclear_Click(int index);
    void cmdPulmo_Click(int index);
    void cmdNeuro_Click(int index);
    // "View": the result of the row shown (pulmonary) or picked (neurology) as a report in a report window. The
    // pulmonary report follows the site and the result print: at BALQ the blood-gas result with normal values;
    // elsewhere, with the result print on, the blood-gas report for a result of form type "A" only (any other
    // prints nothing); otherwise the pulmonary result, after which View waits for the next pick. The neurology
    // report is the EEG report for section "A", else the EMG and nerve-conduction report with its two data
    // subreports. A failure shows the error box and opens no window.
    void cmdPulmoView_Click();

    // Rehabilitation Medicine.
    QLabel* lblFinal20 = nullptr; // "List of Examinations"
    ui::FlexGrid* mshflexPT = nullptr;
    std::array<QGroupBox*, 3> fraPT{};      // "Result", "Initial Evaluation", "Endorsement"
    std::array<QPlainTextEdit*, 3> txtPT{};

    // Nuclear (its headings are the chart's lblHead 7 "List of Examinations" and 6 "Interpretation").
    ui::FlexGrid* mshflexNuclear = nullptr;
    QGroupBox* fraInterpretation = nullptr;
    std::array<QLabel*, 10> lblNuclearInfo{}; // 0 to 4 captions, 5 to 9 the clicked row's values
    QPlainTextEdit* txtNucInterp = nullptr;
    std::array<QPushButton*, 1> cmdNuclear{};

    // Pulmonary (the grid, the frame and the headings 10 and 11 are the chart's).
    std::array<QLabel*, 10> lblPulmoInfo{};
    QPlainTextEdit* txtPulmoInterpretation = nullptr;
    std::array<QPushButton*, 1> cmdPulmo{};
    QPushButton* cmdPulmoView = nullptr;

    // Neurology.
    ui::FlexGrid* mshflexNeuro = nullptr;
    std::array<QPushButton*, 2> cmdNeuro{};

private:
    void BuildControls() override;
    void LayOutRehabilitation();
    void LayOutNuclear();
    void LayOutPulmonary();
    void LayOutNeurology();
    void PrintPulmonaryResult();
    void PrintNeurologyResult();
    // Shows the clicked row of a nuclear or pulmonary grid in the value labels 5 to 9 and the interpretation box;
    // false when the grid has no data row.
    bool ShowDetail(const ui::FlexGrid* grid, const std::array<QLabel*, 10>& info, QPlainTextEdit* interpretation);
};

} // namespace chart
