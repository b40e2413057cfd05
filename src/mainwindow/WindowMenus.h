#pragma once

// The main window's entries that open a window of another subsystem after at most one gate (a right of
// the signed-in user, a right of a user who signs in for the purpose, or the log-in library's confirmation), the
// toolbar's registration and result buttons, and the wiring of every menu handler of the main window.

#include <QHash>
#include <QString>
#include <QStringList>

namespace mainwindow {

class mdiERMenu;

// File menu.
void mnuUpdatePatient_Click(mdiERMenu& main);      // frmPatientIndex, modal
void mnuERPatientAdmission_Click(mdiERMenu& main); // frmListERAdmission, modal
void mnuUser_Click(mdiERMenu& main);               // checkusersettings, then frmUserRights
void mnuLogs_Click(mdiERMenu& main);               // right "32", then frmUserLogs
void mnuBuild_Click(mdiERMenu& main);              // sign-in and right "26" of that user, then frmBuildFile
void mnuMarkUp_Click(mdiERMenu& main);             // frmMarkupSettings, modal
// Top level and Reports.
void mnuResult_Click(mdiERMenu& main);     // right "15", then frmUpdateERRecord, modal
void mnuPHCSonHand_Click(mdiERMenu& main); // frmStockMonitoring, modal
// Right "13"; disables Personal Info, Patient's Ledger and Request Status and hides the Reports entry Reprint
// Laboratory Request Form (the receivable window's own search gives them back), then frmRecievable, modeless.
void mnuRecvbles_Click(mdiERMenu& main);
// Right "9"; frmAssessmentEntry, modeless, with "Departments" (the ER's charging departments as
// {RevenueID, ItemName} pairs in the order PATIENT_DATA..sp_ER_ChargingCodes gives them), "lblDeptCode" (the
// station code) and "Caption" ("CASH ASSESSMENT ENTRY").
void mnuAssess_Click(mdiERMenu& main);

// The toolbar's "Register" (right "14"; the registration window opened afresh) and "Result" (right "15", then
// a selected visit).
void ToolbarRegister_Click(mdiERMenu& main);
void ToolbarResult_Click(mdiERMenu& main);

// For every menu these handlers serve (and the toolbar keys "Register" and "Result"), the windows it opens by
// their core::ShowWindow names, or the report file it prints ("DataSheet.RPT"); the main window keeps a menu
// disabled while one of them is not built (a report file: not in the report folder). A menu
// that needs nothing unbuilt maps to an empty list. The trauma diagram entry needs its window except at site
// FYLOR, where it prints a report: the table follows core::SiteCode.
const QHash<QString, QStringList>& MenuWindowNeeds();

// Connects each served menu's triggered() to its handler.
void WireMenuHandlers(mdiERMenu& main);

} // namespace mainwindow
