// The suite's component libraries, written for this station: the patient look-up library (clsPatientSearch,
// PatientMaster, PatientClass and its pick list frmPatientPick).
