#include "chart/frmFinal.h"

namespace chart {

// Each part's maker, declared here beside its place in the list (defined in the part's own file).

// The header loader and the request status lists.
std::unique_ptr<ChartPart> MakeChartHeader(frmFinal& chart);
std::unique_ptr<ChartPart> MakeRequestStatusTab(frmFinal& chart);

// The doors and the tab switch.

// The patient profile.

// Vital signs and nurse notes.

// The clinical summary.

// The precautions.

// Request entry.

// The results.

// The chart's parts in the order they are made and loaded. A part that needs another one finds it with Part<T>().
std::vector<ChartPartFactory> ChartParts()
{
    std::vector<ChartPartFactory> parts;

    // The header loader and the request status lists.
    parts.push_back(MakeChartHeader);
    parts.push_back(MakeRequestStatusTab);

    // The doors and the tab switch.

    // The patient profile.

    // Vital signs and nurse notes.

    // The clinical summary.

    // The precautions.

    // Request entry.

    // The results.

    return parts;
}

} // namespace chart
