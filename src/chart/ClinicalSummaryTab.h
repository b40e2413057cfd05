#pragma once

// The chart's tab "&Clinical Summary": the patient's personal information, the list of the patient's confinements
// (admissions and out-patient visits) and, for the one the nurse picks, the summary composed in rtbClinical: the
// hospital, the patient, the visit's dates, doctors and diagnoses, and the medicines, X-ray, ultrasound and CT-scan
// results of that visit. The summary is read on screen; "Print" (and the profile's "Print Clinical Summary (Current
// Admission)") prints the report "Clinical_Summary.RPT" of the visit number alone.
//
// Provides procs.LoadPersonalInformation: the tab's Refresh (the personal information and the list afresh, "Print"
// disabled until a row is clicked), which the profile's loader runs at its end.

#include "chart/frmFinal.h"

#include <QString>

#include <array>
#include <memory>

namespace components {
class clsPatientSearch;
}

class QGroupBox;
class QLabel;

namespace chart {

class ClinicalSummaryTab : public ChartPart {
public:
    explicit ClinicalSummaryTab(frmFinal& chart);
    ~ClinicalSummaryTab() override;

    // The personal information and the confinement list of the chart's patient; the summary box emptied. Throws
    // db::Error; what was filled before stays.
    void LoadPersonalInformation();

    // The tab's commands.
    void cmdClinical_Click(int index);       // 0 "&View": composes the summary of the list's current row
    void cmdClinicalOption_Click(int index); // 0 "Refresh", 1 "Print"
    void mshflexClin_Click();
    void mshflexClin_DblClick();
    void cmdViewSummary_Click();

    // The visit number of the list row last clicked: what "Print" prints.
    const QString& SummaryIdNum() const { return summaryIdNum_; }

    // The frame "PERSONAL INFORMATION" and its labels: 1 to 8 the captions ("ADDRESS :" ... "MOTHER :"), 9 and 12 to
    // 18 the values (address, birth place, nationality, religion, civil status, spouse, father, mother).
    QGroupBox* Frame1 = nullptr;
    QGroupBox* Frame4 = nullptr; // the confinement list
    std::array<QLabel*, 19> lblClinHEad{};

private:
    void BuildControls() override;
    void ComposeSummary();
    void PrintSummary(const QString& idNum);
    // The tab's own patient look-up: the summary reads the patient's visits through it, so that neither the
    // patient list's current record nor the chart's own is moved to another visit.
    components::clsPatientSearch& Search();

    QString summaryIdNum_;
    std::unique_ptr<components::clsPatientSearch> search_;
};

} // namespace chart
