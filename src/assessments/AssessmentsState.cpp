#include "assessments/AssessmentsState.h"

#include "core/Names.h"
#include "core/WindowHooks.h"

namespace assessments {

// ---- The cash assessment: frmCashAssessment.
core::WindowValues ShowCashAssessment(const core::WindowValues& values);
void CloseCashAssessment();

// ---- The walk-in assessment and the cash credit memo: frmAssessmentEntry, frmCashCM.
core::WindowValues ShowAssessmentEntry(const core::WindowValues& values);
void CloseAssessmentEntry();
core::WindowValues ShowCashCM(const core::WindowValues& values);

// ---- The clinical departments' assessment: frmAssessmentClinical, frmClinicalAssessmentRemarks.
core::WindowValues ShowAssessmentClinical(const core::WindowValues& values);
core::WindowValues ShowClinicalAssessmentRemarks(const core::WindowValues& values);

void RegisterWindows()
{
    // ---- The cash assessment: frmCashAssessment.
    core::RegisterWindow(core::windows::frmCashAssessment, {ShowCashAssessment, CloseCashAssessment});

    // ---- The walk-in assessment and the cash credit memo: frmAssessmentEntry, frmCashCM.
    core::RegisterWindow(core::windows::frmAssessmentEntry, {ShowAssessmentEntry, CloseAssessmentEntry});
    core::RegisterWindow(core::windows::frmCashCM, {ShowCashCM, {}});

    // ---- The clinical departments' assessment: frmAssessmentClinical, frmClinicalAssessmentRemarks.
    core::RegisterWindow(core::windows::frmAssessmentClinical, {ShowAssessmentClinical, {}});
    core::RegisterWindow(core::windows::frmClinicalAssessmentRemarks, {ShowClinicalAssessmentRemarks, {}});
}

} // namespace assessments
