/*
 * Puts program-wide values back to their start by running core's own resets in a fixed order and
 * then the resets that subsystems have added, in the order they were added. Those sit in one list
 * that AddProgramWideReset fills and ResetProgramWideValues walks.
 */
#include "core/ProgramValues.h"

#include "core/CurrentPatient.h"
#include "core/ProgramState.h"
#include "core/modCDF.h"
#include "core/modChargeValues.h"
#include "core/modCharging.h"
#include "core/modClinicalAssessValues.h"
#include "core/modPatientLookups.h"
#include "core/modReceivableValues.h"
#include "core/modReportPickerValues.h"
#include "core/modReports.h"
#include "core/modRequestChecks.h"
#include "core/modServices.h"
#include "core/modValidation.h"

#include <algorithm>
#include <vector>

namespace core {

namespace {

std::vector<void (*)()>& SubsystemResets()
{
    // Built on the first call, so a reset added while other files' globals are still being
    // initialised finds the list ready.
    static std::vector<void (*)()> resets;
    return resets;
}

} // namespace

bool AddProgramWideReset(void (*reset)())
{
    std::vector<void (*)()>& resets = SubsystemResets();
    if (reset && std::find(resets.cbegin(), resets.cend(), reset) == resets.cend())
        resets.push_back(reset);
    return true;
}

void ResetProgramWideValues()
{
    ResetProgramState();
    ResetCurrentPatient();
    ResetPatientLookupValues();
    ResetChargingValues();
    ResetChargeValues();
    ResetReceivableValues();
    ResetCdfValues();
    ResetReportValues();
    ResetReportPickerValues();
    ResetRequestCheckValues();
    ResetServiceValues();
    ResetValidationValues();
    ResetClinicalAssessValues();
    for (void (*reset)() : SubsystemResets())
        reset();
}

} // namespace core
