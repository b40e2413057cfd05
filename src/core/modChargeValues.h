#pragma once

// Program-wide values that the charge slip's dialogs hand back to the grid that opened them, read right after the
// dialog closes, and the ones the charge and assessment grids share while a line is priced.

#include <QString>
#include <QtGlobal>

namespace core {

// The oxygen consumed that the tank-reading dialog computed for the row (rounded to a whole number).
inline qint16 PsiConsumedQty = 0;
// The mark-up picked in the mark-up entry dialog: its value and its operation (1 multiply, 2 add); the holiday
// flag the dialog keeps.
inline double MarkUpValue = 0;
inline int MarkUpOperation = 0;
inline bool MarkUpHolidayFlag = false;
// The amount typed into the mark-up amount dialog.
inline double InputMarkUpAmount = 0;
// The fee picked in the doctor's-fee picker; 0 when the picker was left without a pick.
inline double SelectedDoctorFee = 0;

// Puts the values above back to their program-start values.
inline void ResetChargeValues()
{
    PsiConsumedQty = 0;
    MarkUpValue = 0;
    MarkUpOperation = 0;
    MarkUpHolidayFlag = false;
    InputMarkUpAmount = 0;
    SelectedDoctorFee = 0;
}

} // namespace core
