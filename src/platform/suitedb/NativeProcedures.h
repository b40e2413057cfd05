#pragma once

#include "platform/suitedb/Procedures.h"

namespace suitedb {

// Procedures of the embedded database written in C++, where SQL cannot do the job. Each file installs its own.
void InstallNativeSignIn(Catalog& catalog);    // the sign-in check
void InstallNativeStation(Catalog& catalog);   // rights, logs, settings
void InstallNativePatients(Catalog& catalog);  // patient master, admissions and out-patient visits
void InstallNativeLookups(Catalog& catalog);   // patient and admission look-ups
void InstallNativeCharging(Catalog& catalog);  // requests, exams, charging and credit memos
void InstallNativeServices(Catalog& catalog);  // the other shared services
void InstallNativePatientList(Catalog& catalog); // the ER patient list
void InstallNativeRegistration(Catalog& catalog); // the ER registration: numbers, visits, lists, charges
void InstallNativeRevoke(Catalog& catalog);     // the revokes (discharge, admission request, discharge order), history
void InstallNativeRequestSave(Catalog& catalog); // the request save: log book, work rows, direct charging, revoke
void InstallNativeWardMisc(Catalog& catalog);    // the ward-order request list, the hemodialysis revoke
void InstallNativeReceivables(Catalog& catalog); // the receivable patient search

} // namespace suitedb
