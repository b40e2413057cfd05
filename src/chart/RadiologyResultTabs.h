#pragma once

// The chart's X-ray, ultrasound and CT-scan result tabs. Each lists the visit's released results of its section
// (through the result library), shows the clicked result's detail line and its interpretation with its formatting,
// and offers "Refresh" (reads the list again) and "View" (stages the result shown for the radiology result report
// and opens the report in a report window).
//
// The X-ray list is read when the main strip's "&View  Results" tab is first shown after the chart opened, the
// other two by the result strip's tab rule (ResultTabRule.cpp); a read afresh leaves "View" off until a row is
// picked, so that View never prints another row than the one shown. It provides Get_XrayResults,
// Get_UltrasoundResults and Get_CTResults.

#include "chart/frmFinal.h"

#include <array>

class QGroupBox;
class QLabel;
class QPushButton;
class QTextEdit;

namespace chart {

class RadiologyResultTabs : public ChartPart {
public:
    enum Section { Xray, Ultrasound, CT, SectionCount };

    explicit RadiologyResultTabs(frmFinal& chart);

    // Each lays its grid out afresh, empties what it empties (X-ray: the detail values of all three tabs and its
    // interpretation; ultrasound and CT: their own interpretation) and lists the visit's results. A failed read
    // reaches the caller; the rows read before it stay.
    void Get_XrayResults();
    void Get_UltrasoundResults();
    void Get_CTResults();

    // A click on a row of a section's grid (the keyboard moving the current row does the same): the detail line
    // and interpretation of that row, View on; the empty row of a list without results turns View off.
    void ShowResult(Section section);

    // The button arrays: index 0 "Refresh", 2 "View". Errors show the error box.
    void cmdResultX_Click(int index);
    void cmdResultU_Click(int index);
    void cmdCTexit_Click(int index);

    ui::FlexGrid* Grid(Section section) const { return grids_[section]; }
    QTextEdit* Interpretation(Section section) const { return boxes_[section]; }
    QPushButton* ViewButton(Section section) const;

    // The controls (the View buttons cmdResultX[2], cmdResultU[2], cmdCTExit[2] and the headings lblHead 0 to 5
    // are the chart's; the Refresh buttons go into index 0 of the chart's arrays).
    ui::FlexGrid* mshflexXray = nullptr;
    ui::FlexGrid* mshflexUltra = nullptr;
    ui::FlexGrid* mshflexCT = nullptr;
    // The detail lines of the three tabs: captions and values (see the table in the source).
    std::array<QLabel*, 36> lblXrayInfo{};
    QGroupBox* fraXray = nullptr;
    QGroupBox* fraUltra = nullptr;
    QGroupBox* fraCT = nullptr;
    QTextEdit* txtXrayInterp = nullptr;
    QTextEdit* txtUltraInterp = nullptr;
    QTextEdit* txtCTInterp = nullptr;

private:
    void BuildControls() override;
    void LayOut(Section section);
    void Load(Section section);
    void ButtonClick(Section section, int index);
    void PrintResult(Section section);
    void PrintInquiryResult(Section section);

    std::array<ui::FlexGrid*, SectionCount> grids_{};
    std::array<QTextEdit*, SectionCount> boxes_{};
    // The results the last read listed (0: the grid shows its one empty row) and the grid row whose detail and
    // interpretation are shown (0: none).
    std::array<int, SectionCount> listed_{};
    std::array<int, SectionCount> shownRow_{};
};

} // namespace chart
