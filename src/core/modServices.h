#pragma once

// Program-wide values that windows of several areas share and that no settings loader fills. They live beside the
// other program-wide values (ProgramState.h) and are read and written directly by name.

#include <QString>

namespace core {

// The third header line of the laboratory request forms. Nothing assigns it, so it is printed empty.
inline QString ReportHeaderLine3;

// On while the save of a charge, receivable or assessment grid has already drawn its slip or assessment number,
// so that the later rows of the same save take the same number. Each of those windows turns it off when it loads.
inline bool SlipNumberDrawn = false;

// "Y" or "N": the answer to the last "Is it Stat/Holiday?" question of any charge or assessment grid; empty until
// the first answer.
inline QString StatHolidayAnswer;

// Puts the values above back to their program-start values (empty, False).
inline void ResetServiceValues()
{
    ReportHeaderLine3.clear();
    SlipNumberDrawn = false;
    StatHolidayAnswer.clear();
}

} // namespace core
