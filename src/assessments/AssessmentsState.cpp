#include "assessments/AssessmentsState.h"

#include "core/Names.h"
#include "core/WindowHooks.h"

namespace assessments {

// ---- The cash assessment: frmCashAssessment.

// ---- The walk-in assessment and the cash credit memo: frmAssessmentEntry, frmCashCM.

// ---- The clinical departments' assessment: frmAssessmentClinical, frmClinicalAssessmentRemarks.
core::WindowValues ShowAssessmentClinical(const core::WindowValues& values);
core::WindowValues ShowClinicalAssessmentRemarks(const core::WindowValues& values);

void RegisterWindows()
{
    // ---- The cash assessment: frmCashAssessment.

    // ---- The walk-in assessment and the cash credit memo: frmAssessmentEntry, frmCashCM.

    // ---- The clinical departments' assessment: frmAssessmentClinical, frmClinicalAssessmentRemarks.
    core::RegisterWindow(core::windows::frmAssessmentClinical, {ShowAssessmentClinical, {}});
    core::RegisterWindow(core::windows::frmClinicalAssessmentRemarks, {ShowClinicalAssessmentRemarks, {}});
}

} // namespace assessments
