/*
 * Blinks a button of the chart while the open visit has a precautions text. One timer's check
 * reads the text and starts or stops the second timer, whose ticks step the button through a table
 * of colours. The step counter survives a stop, so the next blink goes on from the step where the
 * last one ended.
 */
#include "chart/Precautions.h"

#include "chart/ChartData.h"
#include "core/ProgramState.h"
#include "core/modGlobals.h"
#include "platform/ui/Prompts.h"
#include "platform/ui/Units.h"
#include "platform/vb/Strings.h"

#include <QLineEdit>
#include <QPointer>
#include <QPushButton>
#include <QTimer>

namespace chart {

Precautions::Precautions(frmFinal& chart) : ChartPart(chart)
{
    chart.procs.tmrPrecautions_Timer = [this] { tmrPrecautions_Timer(); };
    QObject::connect(chart.tmrBlinkPrecautions, &QTimer::timeout, &chart, [this] { tmrBlinkPrecautions_Timer(); });
}

void Precautions::tmrPrecautions_Timer()
{
    QString text;
    try {
        text = data::ReadPrecautions(core::Conn(), chart.txtId->text());
    } catch (const std::exception& e) {
        // The check goes on every minute whatever happens; while the nurse has not closed the box of one failure,
        // the next failures add no box of their own.
        if (!errorShowing_) {
            errorShowing_ = true;
            // The chart can be closed while the message box waits, and this object may go with it;
            // errorShowing_ is therefore touched only if the chart is still there.
            const QPointer<frmFinal> alive(&chart);
            ui::MsgBox(core::ErrorDescription(e) + QStringLiteral("\n\nPlease notify the EDP department."),
                       ui::Buttons::Ok, ui::Icon::Critical, QStringLiteral("Warning"));
            if (!alive)
                return;
            errorShowing_ = false;
        }
        text.clear();
    }

    QPushButton* button = chart.cmdNextPatient[frmFinal::DoorPrecautions];
    if (!vb::Trim(text).isEmpty()) {
        // Starting a running QTimer would restart its interval, so a blink in progress is left
        // alone.
        if (!chart.tmrBlinkPrecautions->isActive())
            chart.tmrBlinkPrecautions->start();
        return;
    }
    chart.tmrBlinkPrecautions->stop();
    ui::SetBackColor(button, ui::vbButtonFace);
}

void Precautions::tmrBlinkPrecautions_Timer()
{
    ui::SetBackColor(chart.cmdNextPatient[frmFinal::DoorPrecautions], BlinkColors[std::size_t(blinkStep_)]);
    blinkStep_ = blinkStep_ == 11 ? 0 : blinkStep_ + 1;
}

std::unique_ptr<ChartPart> MakePrecautions(frmFinal& chart) { return std::make_unique<Precautions>(chart); }

} // namespace chart
