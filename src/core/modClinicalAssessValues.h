#pragma once

// Program-wide values of the clinical departments' assessment: what the remarks-and-specimen dialog leaves for the
// item editor, which copies them into its row right after the dialog closes. The save reuses the remarks value to
// gather the rows' remarks for the assessment slip.

#include <QString>

namespace core {

inline QString ClinAssessSpecimen; // the chosen specimen's code; "0": the exam has none; empty: none chosen
inline QString ClinAssessRemarks;  // the remarks, at most 100 characters, on one line

// Puts the values above back to their program-start values (empty).
inline void ResetClinicalAssessValues()
{
    ClinAssessSpecimen.clear();
    ClinAssessRemarks.clear();
}

} // namespace core
