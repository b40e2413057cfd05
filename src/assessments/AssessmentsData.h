#pragma once

// The reads and writes of assessments: one function per statement or procedure, taking the connection and typed rows whose
// members carry the columns' names. The statement texts and the argument orders live in the AssessmentsData_*.cpp
// files, one per concern; the handlers fill the rows, call, and show the outcome.

#include "platform/db/Connection.h"

#include <QDateTime>
#include <QString>
#include <QVariant>

#include <optional>
#include <vector>

namespace assessments::data {

// ---- The cash assessment: frmCashAssessment. (AssessmentsData_<area>.cpp)

// ---- The walk-in assessment and the cash credit memo: frmAssessmentEntry, frmCashCM. (AssessmentsData_<area>.cpp)

// ---- The clinical departments' assessment: frmAssessmentClinical, frmClinicalAssessmentRemarks. (AssessmentsData_<area>.cpp)

} // namespace assessments::data
