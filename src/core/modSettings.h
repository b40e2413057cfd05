#pragma once

// The settings loader: the hospital information (first row of PATIENT_DATA..tbHospitalInfo), the nursing settings
// (first row of STATION..tbNursing_Settings) and then the program parameters, into the program-wide values of
// ProgramState.h.

namespace core {

// Refreshes every hospital and nursing setting and then the program parameters (AppParams.LoadParameters).
// Reports nothing and never fails: a value that cannot be read (missing column, Null, no conversion) keeps the
// value it was reset to, or, for the values the loader does not reset, the value of the last load that read it.
// When a table cannot be queried at all, the switches that guard cancellations, requests after a final notice and
// edits of non-ER visits keep their last values, the stock check stays on when it was on (or when the hospital row
// read in this load switches it on), and the failure goes to the local log.
void LoadHospitalSettings();

} // namespace core
