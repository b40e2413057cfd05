#pragma once

// The suite's component objects, created once by the main window's start-up and held for the whole run. Each is
// empty (null) before the start-up has created it; the main window's exit releases them.

#include <memory>

namespace components {
class DrugList;
class Informant;
class clsDrug;
class Labresultviewer;
class KeyPress;
class clsCodeSearch;
class ICDCodeSearch;
class clsRequest;
class clsResults;
class clsConfinementResults;
class clsConfinement;
class clsChargeSlip;
class clsIssuedMedicines;
class clsHistopathRequest;
class clsPatientSearch;
class PatientSummary;
} // namespace components

namespace core {

inline std::shared_ptr<components::DrugList> DrugPicker;
// PatientSearch (the patient look-up) is declared with the patient look-ups (modPatientLookups.h): a plain
// pointer to the object the main window owns.
inline std::shared_ptr<components::Informant> PatientInformant;
inline std::shared_ptr<components::clsDrug> DrugInventory;
inline std::shared_ptr<components::DrugList> InventoryItemPicker;
inline std::shared_ptr<components::Labresultviewer> LabResultBrowser;
inline std::shared_ptr<components::KeyPress> KeyFilter;
inline std::shared_ptr<components::clsCodeSearch> CodeSearch;
inline std::shared_ptr<components::KeyPress> KeyFilter2;
inline std::shared_ptr<components::ICDCodeSearch> IcdSearch;
inline std::shared_ptr<components::clsRequest> NurseRequests;
inline std::shared_ptr<components::clsResults> NurseResults;
inline std::shared_ptr<components::clsConfinementResults> NurseConfinementResults;
inline std::shared_ptr<components::clsConfinement> NurseConfinement;
inline std::shared_ptr<components::clsChargeSlip> ChargeSlipList;
inline std::shared_ptr<components::clsIssuedMedicines> IssuedMedicines;
inline std::shared_ptr<components::clsHistopathRequest> CytologyRequester;
// The patient summary library: the visit headers of the returns and the posted-items windows.
inline std::shared_ptr<components::PatientSummary> PatientLookup;

} // namespace core
