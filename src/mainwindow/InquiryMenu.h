#pragma once

// The patient inquiry menu: the pop-up menu of the patient list (mnuInquiry) and the entries of the main window
// that act on one patient the same way (Reports: Anatomical/Trauma Sheet, Patient's Ledger, Reprint Laboratory
// Request Form; the top-level Revoke Discharge).
//
// Every entry works on the current patient: the program-wide values of core/CurrentPatient.h and the patient
// list's grid. "The list row" is the grid's current row (the row the right click made current): column 1 the
// hospital number, column 2 the visit number, column 3 the name. "The remembered row" is row
// core::PatientListRow of the same grid. Windows of other subsystems open through core::ShowWindow; an entry
// whose window is not built does nothing. Errors end the entry with core::ShowErrorBox unless an entry says
// otherwise.

namespace mainwindow {

class mdiERMenu;

// ---- Form prints: the visit number of the list row, untrimmed, as the one parameter of the entry's report,
// shown in a modeless report window (group tree hidden, zoom 125).
void mnuBurnAdult_Click(mdiERMenu& main);
void mnuBurnPedia_Click(mdiERMenu& main);
void mnuBurnChart_Click(mdiERMenu& main);
void mnuClinicalHistory_Click(mdiERMenu& main);
void mnuConsultationSheet_Click(mdiERMenu& main);
void mnuLabChemistry_Click(mdiERMenu& main);
void mnuLabHematology_Click(mdiERMenu& main);
void mnuLabImmunoSerology_Click(mdiERMenu& main);
void mnuLabMicrobiology_Click(mdiERMenu& main);
void mnuLabMicroscopic_Click(mdiERMenu& main);

// Makes the list row the current patient and opens its registration to edit or revoke it (frmRegister, modeless,
// with "Check_OPDExist"). With DisableERRegistrationIfOPD on, only a visit registered through the ER.
void mnuEdit_Click(mdiERMenu& main);

// frmMedCert, modal, with "IdNum" = SelectedIdNum and "PName" = PatientFullName.
void mnuMedCertificate_Click(mdiERMenu& main);
// frmScheduler, modeless, with "txtPno" and "txtId" of the list row; nothing without a current patient.
void mnuORSchedule_Click(mdiERMenu& main);
// The discharge-notice status report, one empty parameter, modeless at zoom 100.
void mnuDischargeNoticeStatus_Click(mdiERMenu& main);
// The personal information box, modal.
void mnuInfo_Click(mdiERMenu& main);
// The data sheet of the list row's visit (trimmed), in a modal report window.
void mnuReprintDsheet_Click(mdiERMenu& main);
// frmReprintLabForm, modal, with "SetIDNum" and "PxName"; "Please select patient." without a current patient.
void mnuReprintLab2_Click(mdiERMenu& main);
void mnuReprintLab_Click(mdiERMenu& main);
// The request status of SelectedIdNum (trimmed) with the list row's name.
void mnuRS_Click(mdiERMenu& main);
// "Tag for Operation": frmORTag, modal, with "AdmNum" and "lblPxName". Any other caption untags: a user signs in
// (frmTransaction_UserValidation), the visit's rows of PATIENT_DATA..TBERFOROR go, and the station log records
// the untag under that user.
void mnuTagOR_Click(mdiERMenu& main);
// At site FYLOR the anatomical diagram report of the list row; elsewhere frmAnatomicalDiagram, modal, for the
// list row's patient ("Please set patient's sex." when the patient has none).
void mnuTrauma_Click(mdiERMenu& main);
// The ledger of the remembered row's visit and patient.
void mnuPatientLedger_Click(mdiERMenu& main);
// The statement of account through the suite's statement library (user right "19").
void mnuSOA_Click(mdiERMenu& main);

// ---- The other entries about one patient.
// Picks a registered ER patient (frmRegisteredERPatient, which sets SelectedHospNum and SelectedIdNum), opens the
// trauma diagram for it, and leaves no patient current.
void mnuAnatomical_Click(mdiERMenu& main);
// The ledger of SelectedIdNum and SelectedHospNum; an error shows its description alone.
void mnuLedger_Click(mdiERMenu& main);
// A supervisor signs in, frmRevokeDischarge opens (modal), then the current patient is read again.
void mnuRevoke_Click(mdiERMenu& main);

} // namespace mainwindow
