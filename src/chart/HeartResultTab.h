#pragma once

// The chart's "Heart Station" result tab: the visit's cardiology and vascular results in a list, the clicked
// result's details on a line below it, "Refresh" and "View". View opens the result's report in report windows:
// at BALQ through the program's heart-result viewer; elsewhere by the result's form type (one letter), one or two
// reports per form, and for a package (no form type) the reports of each of its exams.
//
// The list is read by the result strip's tab rule (ResultTabRule.cpp) the first time the tab is shown after the
// chart opened, and again at each Refresh. A list read afresh empties the details and leaves View off until a row
// is picked, so that View always prints the result shown. Provides Get_HeartResults.
//
// A double-click on a row stages the ECG ("E") or pulmonary ("R") report rows of the result whose kind letter is in
// the list's unheaded column 8. The list never writes that column, so as the list is loaded the double-click
// stages nothing.

#include "chart/frmFinal.h"

#include <array>

class QGroupBox;
class QLabel;
class QPushButton;

namespace chart {

class HeartResultTab : public ChartPart {
public:
    explicit HeartResultTab(frmFinal& chart);

    // Lays the grid out afresh, empties the detail values, turns View off and lists the visit's results (the grid
    // disabled when there is none). A failed read reaches the caller.
    void Get_HeartResults();

    // A row picked (click or keyboard): its details, and View on.
    void mshflexHeart_Click();
    // The report staging of the current row (see above); a database error shows the error box.
    void mshflexHeart_DblClick();
    // 1 "Refresh", 2 "View".
    void cmdExitResultE_Click(int index);

    // The echocardiogram report's values, in its parameter order: hospital address, request number, patient
    // name, patient's complete address, age, sex, room, attending doctor, cardiologist. View gives the hospital
    // address and no cardiologist; a package's exam gives the cardiologist and no hospital address.
    struct EchoValues {
        QString hospitalAddress, requestNum, patientName, patientAddress, age, sex, room, attendingDoctor,
            cardiologist;
        QList<QVariant> List() const;
    };

    ui::FlexGrid* mshflexHeart = nullptr;
    QGroupBox* fraHeart = nullptr;
    std::array<QLabel*, 12> lblHEart{};           // 0-5 captions, 6-11 the picked row's values
    std::array<QPushButton*, 3> cmdExitResultE{}; // 1 "Refresh", 2 "View"

private:
    enum class Caller { View, Package };
    void BuildControls() override;
    void LayOut();
    void ViewResult();
    void PrintHeartPackageExams(const QString& idNum, const QString& requestNum);
    // Opens the reports of a form type for the request; a form type outside the table opens none.
    void PrintForm(const QString& formType, const QString& requestNum, Caller caller);
    void StageReport();
};

} // namespace chart
