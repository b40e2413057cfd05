#pragma once

// The charge-entry family: five windows that are one window with different rules. The charge window, the cash
// assessment, the clinical assessment, the walk-in assessment and the receivable update share one patient block,
// one department list, one entry grid controller and one post skeleton (ChargeKit_*.h); each window gives what
// differs as a row of the rule tables there, indexed by its ChargeWindow.

namespace charging::kit {

enum class ChargeWindow { Charge, CashAssessment, ClinicalAssessment, WalkInAssessment, Receivable };

constexpr int kChargeWindows = 5;

constexpr int Index(ChargeWindow window) { return static_cast<int>(window); }

} // namespace charging::kit
