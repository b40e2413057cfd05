// The result strip's tab rule: each result tab is read once per opening of the chart, the first time it is shown
// (its reload flag set by the patient list), and again only by its Refresh button. The X-ray tab is read by the
// main strip's "&View  Results" tab, never by its own click.

#include "chart/frmFinal.h"

#include "core/CurrentPatient.h"
#include "core/Handlers.h"

#include <memory>

namespace chart {

namespace {

class ResultTabRule : public ChartPart {
public:
    explicit ResultTabRule(frmFinal& chart)
        : ChartPart(chart)
    {
        chart.procs.tabSSTab2_Click = [this](int tab) { tabSSTab2_Click(tab); };
    }

    void tabSSTab2_Click(int tab)
    {
        const ChartProcedures& p = chart.procs;
        struct Loader {
            const std::function<void()>* load;
            bool* reload;
        };
        const Loader loaders[frmFinal::ResultTabCount] = {
            {nullptr, nullptr},
            {&p.Get_UltrasoundResults, &core::ReloadUltrasoundTab},
            {&p.Get_CTResults, &core::ReloadCTTab},
            {&p.Get_LabResults, &core::ReloadLabTab},
            {&p.Get_HeartResults, &core::ReloadHeartTab},
            {&p.Get_PTResults, &core::ReloadPTTab},
            {&p.Get_NuclearResults, &core::ReloadNuclearTab},
            {&p.Get_PulmoResults, &core::ReloadPulmoTab},
            {&p.Get_NeuroResults, &core::ReloadNeuroTab}};
        if (tab < 1 || tab >= frmFinal::ResultTabCount)
            return;
        const Loader& loader = loaders[tab];
        if (!*loader.reload)
            return;
        // A read that fails shows the error box and leaves the flag set, so that the next showing tries again.
        core::Guarded([&] {
            Call(*loader.load);
            *loader.reload = false;
        });
    }
};

} // namespace

std::unique_ptr<ChartPart> MakeResultTabRule(frmFinal& chart) { return std::make_unique<ResultTabRule>(chart); }

} // namespace chart
