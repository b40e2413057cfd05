#pragma once

// The chart's precautions: the check that runs every minute while the feature is on (tmrPrecautions) and the blink
// of the "Precautions" button (cmdNextPatient(4)) while the open visit has a precautions text. The header loader
// shows the button, starts the check's timer and runs the check once; the button's door runs it again after the
// precautions window (frmPrecautions) closes.

#include "chart/frmFinal.h"

#include <QtGlobal>

#include <array>

namespace chart {

class Precautions : public ChartPart {
public:
    // The button's back colours (Windows colour values) by blink step: pale yellow through yellow to dark olive and
    // back, twelve steps of 50 ms.
    static constexpr std::array<quint32, 12> BlinkColors{0xC0FFFF, 0x80FFFF, 0xFFFF, 0xC0C0, 0x8080, 0x4040,
                                                         0x4040,   0x8080,   0xC0C0, 0xFFFF, 0x80FFFF, 0xC0FFFF};

    explicit Precautions(frmFinal& chart);

    // The check: reads the visit's precautions text. A text with more than blanks (a line break counts as text)
    // starts the blink, or keeps it going; any other stops it and gives the button its face colour again. A read
    // that fails shows the error (once: while its box is open, a later check that fails shows none) and counts as
    // no precautions.
    void tmrPrecautions_Timer();
    // One blink step: the colour of the current step, then the next step (11 goes back to 0).
    void tmrBlinkPrecautions_Timer();

    int PrecautionsBlinkStep() const { return blinkStep_; }

private:
    int blinkStep_ = 0;
    bool errorShowing_ = false;
};

std::unique_ptr<ChartPart> MakePrecautions(frmFinal& chart);

} // namespace chart
