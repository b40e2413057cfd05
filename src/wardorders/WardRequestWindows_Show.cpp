// How the menu and the request windows are shown by name: each showing is a modal window of its own.

#include "wardorders/frmCSREntry.h"
#include "wardorders/frmPHEntry.h"
#include "wardorders/frmPharmacyRequest.h"

#include "core/Names.h"
#include "core/OrderBasket.h"
#include "core/ProgramState.h"
#include "core/WindowHooks.h"
#include "platform/ui/Prompts.h"

namespace wardorders {

namespace {

namespace keys = core::keys;

// A header box of the open chart, unless the caller handed the value itself.
QString Header(const core::WindowValues& values, const QString& box)
{
    if (values.contains(box))
        return values.value(box).toString();
    const core::ChartRequestEntry* chart = core::OpenChartRequestEntry();
    return chart && chart->HeaderText ? chart->HeaderText(box) : QString();
}

WardRequestPatient ChartPatient(const core::WindowValues& values)
{
    WardRequestPatient p;
    p.IdNum = Header(values, keys::txtId);
    p.HospNum = Header(values, keys::txtPno);
    p.PatientName = Header(values, keys::txtPatient);
    p.Age = Header(values, keys::txtAge);
    p.Sex = Header(values, keys::txtSex);
    p.Account = Header(values, QStringLiteral("txtAccount"));
    p.Room = Header(values, keys::txtRoom);
    return p;
}

} // namespace

core::WindowValues ShowPharmacyRequest(const core::WindowValues& values)
{
    frmPharmacyRequest menu(values.value(keys::SetRevenue).toString(), values.value(keys::IdNum).toString(),
                            values.value(keys::HospNum).toString(), core::MainForm.data());
    ui::ShowModal(menu);
    return {};
}

core::WindowValues ShowPHEntry(const core::WindowValues& values)
{
    // The visit and hospital numbers are the opener's; the rest of the form's header is the chart's.
    WardRequestPatient patient = ChartPatient(values);
    patient.IdNum = values.value(keys::IdNum).toString();
    patient.HospNum = values.value(keys::HospNum).toString();
    frmPHEntry window(patient, core::MainForm.data());
    ui::ShowModal(window);
    return {{QStringLiteral("Saved"), window.Saved()}};
}

core::WindowValues ShowCSREntry(const core::WindowValues& values)
{
    frmCSREntry window(ChartPatient(values), core::MainForm.data());
    ui::ShowModal(window);
    return {{QStringLiteral("Saved"), window.Saved()}};
}

} // namespace wardorders
