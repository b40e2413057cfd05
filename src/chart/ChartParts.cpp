#include "chart/frmFinal.h"

namespace chart {

// Each part's maker, declared here beside its place in the list (defined in the part's own file).

// The header loader and the request status lists.
std::unique_ptr<ChartPart> MakeChartHeader(frmFinal& chart);
std::unique_ptr<ChartPart> MakeRequestStatusTab(frmFinal& chart);

// The doors and the tab switch.
std::unique_ptr<ChartPart> MakeChartDoors(frmFinal& chart);

// The patient profile.
std::unique_ptr<ChartPart> MakeProfileTab(frmFinal& chart);
std::unique_ptr<ChartPart> MakeChiefComplaintEntry(frmFinal& chart);

// Vital signs and nurse notes.
std::unique_ptr<ChartPart> MakeVitalSignsTab(frmFinal& chart);
std::unique_ptr<ChartPart> MakeNurseNotesTab(frmFinal& chart);

// The clinical summary.
std::unique_ptr<ChartPart> MakeClinicalSummaryTab(frmFinal& chart);

// The precautions.
std::unique_ptr<ChartPart> MakePrecautions(frmFinal& chart);
std::unique_ptr<ChartPart> MakeSopButton(frmFinal& chart);

// Request entry: the catalogues, the basket, the gate and the picks.
std::unique_ptr<ChartPart> MakeRequestEntry(frmFinal& chart);

// Request entry: the save, the revoke and cancel.
std::unique_ptr<ChartPart> MakeRequestSave(frmFinal& chart);
std::unique_ptr<ChartPart> MakeRequestRevoke(frmFinal& chart);

// Request entry: the laboratory request form.
std::unique_ptr<ChartPart> MakeLabRequestForm(frmFinal& chart);

// The results: the strip's tab rule and the department result tabs.
std::unique_ptr<ChartPart> MakeResultTabRule(frmFinal& chart);
std::unique_ptr<ChartPart> MakeDepartmentResultTabs(frmFinal& chart);

// The results: the X-ray, ultrasound and CT tabs and their printing.
std::unique_ptr<ChartPart> MakeRadiologyResultTabs(frmFinal& chart);

// The results: the laboratory tab.
std::unique_ptr<ChartPart> MakeLabResultTab(frmFinal& chart);

// The results: the heart station tab and the ECG and pulmonary staging.
std::unique_ptr<ChartPart> MakeHeartResultTab(frmFinal& chart);

// The chart's parts in the order they are made and loaded. A part that needs another one finds it with Part<T>().
std::vector<ChartPartFactory> ChartParts()
{
    std::vector<ChartPartFactory> parts;

    // The header loader and the request status lists.
    parts.push_back(MakeChartHeader);
    parts.push_back(MakeRequestStatusTab);

    // The doors and the tab switch.
    parts.push_back(MakeChartDoors);

    // The patient profile.
    parts.push_back(MakeProfileTab);
    parts.push_back(MakeChiefComplaintEntry);

    // Vital signs and nurse notes.
    parts.push_back(MakeVitalSignsTab);
    parts.push_back(MakeNurseNotesTab);

    // The clinical summary.
    parts.push_back(MakeClinicalSummaryTab);

    // The precautions.
    parts.push_back(MakePrecautions);
    parts.push_back(MakeSopButton);

    // Request entry: the catalogues, the basket, the gate and the picks.
    parts.push_back(MakeRequestEntry);

    // Request entry: the save, the revoke and cancel.
    parts.push_back(MakeRequestSave);
    parts.push_back(MakeRequestRevoke);

    // Request entry: the laboratory request form.
    parts.push_back(MakeLabRequestForm);

    // The results: the strip's tab rule and the department result tabs.
    parts.push_back(MakeResultTabRule);
    parts.push_back(MakeDepartmentResultTabs);

    // The results: the X-ray, ultrasound and CT tabs and their printing.
    parts.push_back(MakeRadiologyResultTabs);

    // The results: the laboratory tab.
    parts.push_back(MakeLabResultTab);

    // The results: the heart station tab and the ECG and pulmonary staging.
    parts.push_back(MakeHeartResultTab);

    return parts;
}

} // namespace chart
