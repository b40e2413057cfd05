#include "chart/frmFinal.h"

namespace chart {

// Each part's maker, declared here beside its place in the list (defined in the part's own file).

// The header loader and the request status lists.

// The doors and the tab switch.

// The patient profile.
std::unique_ptr<ChartPart> MakeProfileTab(frmFinal& chart);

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

    // The doors and the tab switch.

    // The patient profile.
    parts.push_back(MakeProfileTab);

    // Vital signs and nurse notes.

    // The clinical summary.

    // The precautions.

    // Request entry.

    // The results.

    return parts;
}

} // namespace chart
