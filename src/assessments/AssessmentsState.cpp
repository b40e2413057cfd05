#include "assessments/AssessmentsState.h"

#include "core/Names.h"
#include "core/WindowHooks.h"

namespace assessments {

// ---- The cash assessment: frmCashAssessment.

// ---- The walk-in assessment and the cash credit memo: frmAssessmentEntry, frmCashCM.

// ---- The clinical departments' assessment: frmAssessmentClinical, frmClinicalAssessmentRemarks.

void RegisterWindows()
{
    // ---- The cash assessment: frmCashAssessment.

    // ---- The walk-in assessment and the cash credit memo: frmAssessmentEntry, frmCashCM.

    // ---- The clinical departments' assessment: frmAssessmentClinical, frmClinicalAssessmentRemarks.
}

} // namespace assessments
