#include "results/ResultsState.h"

#include "core/Names.h"
#include "core/WindowHooks.h"

namespace results {

// Each window's registration, declared here beside its place in the list (defined in the window's own file).

// The panic values.
void ShowPanicValues(); // frmPanicValues.cpp

// The verified results to print.
void ShowAutoPrint(); // frmAutoPrint.cpp

void RegisterWindows()
{
    // The panic values.
    core::RegisterWindow(core::windows::frmPanicValues, {[](const core::WindowValues&) {
                                                             ShowPanicValues();
                                                             return core::WindowValues();
                                                         },
                                                         {}});

    // The verified results to print.
    core::RegisterWindow(core::windows::frmAutoPrint, {[](const core::WindowValues&) {
                                                           ShowAutoPrint();
                                                           return core::WindowValues();
                                                       },
                                                       {}});
}

} // namespace results
