#include "assessments/AssessmentsState.h"

#include "core/Names.h"
#include "core/WindowHooks.h"

namespace assessments {

// ---- The cash assessment: frmCashAssessment.
core::WindowValues ShowCashAssessment(const core::WindowValues& values);
void CloseCashAssessment();

// ---- The walk-in assessment and the cash credit memo: frmAssessmentEntry, frmCashCM.

// ---- The clinical departments' assessment: frmAssessmentClinical, frmClinicalAssessmentRemarks.

void RegisterWindows()
{
    // ---- The cash assessment: frmCashAssessment.
    core::RegisterWindow(core::windows::frmCashAssessment, {ShowCashAssessment, CloseCashAssessment});

    // ---- The walk-in assessment and the cash credit memo: frmAssessmentEntry, frmCashCM.

    // ---- The clinical departments' assessment: frmAssessmentClinical, frmClinicalAssessmentRemarks.
}

} // namespace assessments
