/*
 * Checks that core::ResetProgramWideValues returns the program's global variables to their start
 * values, and that a new global can't be left out of that check unnoticed. A table gives each
 * variable a way to change it and a test for its start value; the first test changes them all,
 * resets once and looks at each again. The second test reads the program's headers as text,
 * collects the names of their non-constant inline variables and looks for them in the table or in
 * the list of owned objects. A new global therefore needs a line in the reset and an entry here.
 */
#include "core/CurrentPatient.h"
#include "core/ProgramState.h"
#include "core/ProgramValues.h"
#include "core/modCDF.h"
#include "core/modChargeValues.h"
#include "core/modReceivableValues.h"
#include "core/modReportPickerValues.h"
#include "core/modCharging.h"
#include "core/modClinicalAssessValues.h"
#include "core/modPatientLookups.h"
#include "core/modReports.h"
#include "core/modRequestChecks.h"
#include "core/modRequestValues.h"
#include "core/modServices.h"
#include "core/modValidation.h"
#include "registration/RegistrationState.h"
#include "registration/frmMasterSearch.h"
#include "support/CoreSession.h"

#include <gtest/gtest.h>

#include <QDirIterator>
#include <QFile>
#include <QRegularExpression>
#include <QSet>

#include <functional>
#include <memory>
#include <vector>

namespace {

// One variable as the tests see it. The two functions work on the global itself when they are
// called, so building a list of these neither changes nor reads any variable. The name serves two
// purposes: it tells which variable failed, and it is what the header scan compares with the
// declarations it finds.
struct Value {
    QString name; // as declared, without its namespace
    std::function<void()> change;
    std::function<bool()> atStart;
};

// Builds an entry from the variable's own name, so the text and the variable can't drift apart:
// core::SiteCode becomes the text "core::SiteCode", and the part after the last "::" is SiteCode.
// The lambdas capture nothing because the variables have namespace scope. The preprocessor splits
// arguments at commas that are not inside round brackets, and braces don't protect them, so a
// value such as CdfAmounts{1, 2, 3, 4, 5} must be put in brackets by the caller.
#define VALUE(variable, changed, start)                                                                      \
    Value{QString::fromLatin1(#variable).section(QStringLiteral("::"), -1), [] { variable = changed; },      \
          [] { return variable == (start); }}

// Every program-wide value with a value other than its program-start one, and that start value.
std::vector<Value> ProgramWideValues()
{
    // What an entry changes its variable to has no meaning; it only has to differ from the start
    // value, as 7 differs from 0. The start value is the one the reset must restore, and it is not
    // empty for each variable: StationCode goes back to "ER" and StationName to "Emergency Room".
    // A null QString equals an empty one, so a reset may leave either. The last two entries are
    // written out because one is a pointer compared with null and the other is an object filled
    // from the database.
    return {
        VALUE(core::HospitalName, QStringLiteral("changed"), QString()),
        VALUE(core::HospitalAddress, QStringLiteral("changed"), QString()),
        VALUE(core::HospByGeneric, true, false),
        VALUE(core::AppServerName, QStringLiteral("changed"), QString()),
        VALUE(core::HospNursePrint, true, false),
        VALUE(core::HospitalPhone, QStringLiteral("changed"), QString()),
        VALUE(core::SiteCode, QStringLiteral("changed"), QString()),
        VALUE(core::HospLBDirectCharging, true, false),
        VALUE(core::HospXRDirectCharging, true, false),
        VALUE(core::HospUSDirectCharging, true, false),
        VALUE(core::HospCTDirectCharging, true, false),
        VALUE(core::HospHSDirectCharging, true, false),
        VALUE(core::HospShowAmount, true, false),
        VALUE(core::HospPrintChargeSlip, true, false),
        VALUE(core::HospShowERDischargeNotice, true, false),
        VALUE(core::HospSupervisorForCancel, true, false),
        VALUE(core::HospReasonForCancel, true, false),
        VALUE(core::HospPSIOxygenComputation, 7, 0),
        VALUE(core::HospPastHistoryFreeText, true, false),
        VALUE(core::HospStat, true, false),
        VALUE(core::HospCashStatRate, 7, 0),
        VALUE(core::StockOnHandCheck, true, false),
        VALUE(core::HospShowSOP, true, false),
        VALUE(core::HospListCost, true, false),
        VALUE(core::HospMarkUp, true, false),
        VALUE(core::HospAllowERRevoke, true, false),
        VALUE(core::HospPostChargesIfCashBasis, true, false),
        VALUE(core::HospCashIfPostCharge, true, false),
        VALUE(core::HospCompanyPrice, true, false),
        VALUE(core::HospAllowEditAmount, true, false),
        VALUE(core::HospMervale, true, false),
        VALUE(core::HospRequireRadioReason, true, false),
        VALUE(core::HospERRevokeOtherStation, true, false),
        VALUE(core::HospAllowPostReturnMedicinesInER, true, false),
        VALUE(core::HospAllowZeroMD, true, false),
        VALUE(core::NurseClinicalDFSTAT, true, false),
        VALUE(core::NurseAutoRemarks, QStringLiteral("changed"), QString()),
        VALUE(core::NurseHideERPatientType, true, false),
        VALUE(core::NurseHideERAssessmentEntry, true, false),
        VALUE(core::NurseHideERPackage, true, false),
        VALUE(core::NurseHideERPreprinted, true, false),
        VALUE(core::NurseHideERBuildFile, true, false),
        VALUE(core::NurseDisableERRegistrationIfOPD, true, false),
        VALUE(core::NurseShowERCensusByShift, true, false),
        VALUE(core::NurseERRateI, true, false),
        VALUE(core::NurseShowPrecautions, QStringLiteral("changed"), QString()),
        VALUE(core::NurseDisableERCash, true, false),
        VALUE(core::NurseEREnableEditOldPxName, true, false),
        VALUE(core::NurseERDisableSOAOnPending, true, false),
        VALUE(core::NurseERAllowEditAdmTime, true, false),
        VALUE(core::NurseERMustDiagnosis, true, false),
        VALUE(core::NurseERMustComplaints, true, false),
        VALUE(core::NurseERMustVSRegistration, true, false),
        VALUE(core::NurseERHideClearanceIn, true, false),
        VALUE(core::NurseNoRequestingAfterFinalNotice, true, false),
        VALUE(core::NurseTagforOR, true, false),
        VALUE(core::NurseERPersonalAsCharge, true, false),
        VALUE(core::NurseShowLBAbnormal, true, false),
        VALUE(core::NurseERSuppliesSellingPriceIn, true, false),
        VALUE(core::NurseAppendDrugDescCharge, true, false),
        VALUE(core::NursePrintPHCSRequest, true, false),
        VALUE(core::NurseAssessmentMaxItems, 7, 0),
        VALUE(core::NurseUseMasterSearchPx, true, false),
        VALUE(core::NurseDisableERClassificationTag, true, false),
        VALUE(core::ServerNow, QDateTime(QDate(2020, 1, 2), QTime(3, 4)), QDateTime()),
        VALUE(core::StationCode, QStringLiteral("changed"), QStringLiteral("ER")),
        VALUE(core::StationName, QStringLiteral("changed"), QStringLiteral("Emergency Room")),
        VALUE(core::ValidatedUserID, QStringLiteral("changed"), QString()),
        VALUE(core::ValidatedUserName, QStringLiteral("changed"), QString()),
        VALUE(core::SupervisorID, QStringLiteral("changed"), QString()),
        VALUE(core::ValidationRemarks, QStringLiteral("changed"), QString()),
        VALUE(core::SelectedHospNum, QStringLiteral("changed"), QString()),
        VALUE(core::SelectedIdNum, QStringLiteral("changed"), QString()),
        VALUE(core::PatientFullName, QStringLiteral("changed"), QString()),
        VALUE(core::PatientAddress, QStringLiteral("changed"), QString()),
        VALUE(core::PatientRoomClass, QStringLiteral("changed"), QString()),
        VALUE(core::PatientRoomID, QStringLiteral("changed"), QString()),
        VALUE(core::PatientRoomRate, QStringLiteral("changed"), QString()),
        VALUE(core::PatientAdmissionDate, QStringLiteral("changed"), QString()),
        VALUE(core::PatientDischargeDate, QStringLiteral("changed"), QString()),
        VALUE(core::PatientAccountNo, QStringLiteral("changed"), QString()),
        VALUE(core::PatientGuarantor, QStringLiteral("changed"), QString()),
        VALUE(core::ClickedListRow, 7, 0),
        VALUE(core::PatientListRow, 7, 0),
        VALUE(core::PatientStation, QStringLiteral("changed"), QString()),
        VALUE(core::PatientCompleteAddress, QStringLiteral("changed"), QString()),
        VALUE(core::DaysAdmitted, 7, 0),
        VALUE(core::PatientMembership, QStringLiteral("changed"), QString()),
        VALUE(core::PatientADMType, QStringLiteral("changed"), QString()),
        VALUE(core::PatientPhilhealth, QStringLiteral("changed"), QString()),
        VALUE(core::PatientDoctorCode1, QStringLiteral("changed"), QString()),
        VALUE(core::PatientDoctorCode2, QStringLiteral("changed"), QString()),
        VALUE(core::PatientDoctorCode3, QStringLiteral("changed"), QString()),
        VALUE(core::ReloadResultsTab, true, false),
        VALUE(core::ReloadVitalSignsTab, true, false),
        VALUE(core::ReloadUltrasoundTab, true, false),
        VALUE(core::ReloadCTTab, true, false),
        VALUE(core::ReloadLabTab, true, false),
        VALUE(core::ReloadHeartTab, true, false),
        VALUE(core::ReloadPTTab, true, false),
        VALUE(core::ReloadNuclearTab, true, false),
        VALUE(core::ReloadPulmoTab, true, false),
        VALUE(core::ReloadNeuroTab, true, false),
        VALUE(core::RegOpenedFromMenu, true, false),
        VALUE(core::PatientTransplantFlag, QStringLiteral("changed"), QString()),
        VALUE(core::PatientDialysisFlag, QStringLiteral("changed"), QString()),
        VALUE(core::TransplantText, QStringLiteral("changed"), QString()),
        VALUE(core::DialysisText, QStringLiteral("changed"), QString()),
        VALUE(core::InOutPatient, QStringLiteral("changed"), QString()),
        VALUE(core::ItemLocationID, QStringLiteral("changed"), QString()),
        VALUE(core::PsiConsumedQty, qint16(7), qint16(0)),
        VALUE(core::MarkUpValue, 1.5, 0.0),
        VALUE(core::MarkUpOperation, 2, 0),
        VALUE(core::MarkUpHolidayFlag, true, false),
        VALUE(core::InputMarkUpAmount, 12.0, 0.0),
        VALUE(core::SelectedDoctorFee, 500.0, 0.0),
        VALUE(core::RecvHospNum, QStringLiteral("changed"), QString()),
        VALUE(core::ReportDateFrom, QStringLiteral("changed"), QString()),
        VALUE(core::ReportDateTo, QStringLiteral("changed"), QString()),
        VALUE(core::ReportShift, QStringLiteral("changed"), QString()),
        VALUE(core::RecvIdNum, QStringLiteral("changed"), QString()),
        VALUE(core::RecvGuarantor, QStringLiteral("changed"), QString()),
        VALUE(core::RecvADMType, QStringLiteral("changed"), QString()),
        VALUE(core::RecvMembership, QStringLiteral("changed"), QString()),
        VALUE(core::RecvInOutPatient, QStringLiteral("changed"), QString()),
        VALUE(core::CdfViewing, (core::CdfAmounts{1, 2, 3, 4, 5}), core::CdfAmounts()),
        VALUE(core::ZPackageLastTransaction, QStringLiteral("changed"), QString()),
        VALUE(core::PrintTraumaPicture, true, false),
        VALUE(core::TraumaPictureFile, QStringLiteral("changed"), QString()),
        VALUE(core::RequestSpecimen, QStringLiteral("changed"), QString()),
        VALUE(core::MultiSpecimen, true, false),
        VALUE(core::DupRequestMsgHead, QStringLiteral("changed"), QString()),
        VALUE(core::DupRequestMsgTail, QStringLiteral("changed"), QString()),
        VALUE(core::RequestCancelled, true, false),
        VALUE(core::RequestStat, QStringLiteral("changed"), QString()),
        VALUE(core::RequestRemarks, QStringLiteral("changed"), QString()),
        VALUE(core::RequestReason, QStringLiteral("changed"), QString()),
        VALUE(core::RequestAMPickUp, true, false),
        VALUE(core::RequestPortable, true, false),
        VALUE(core::RequestIncludePrevSample, true, false),
        VALUE(core::ExamAmount, QStringLiteral("changed"), QString()),
        VALUE(core::SendPendingRequests, true, false),
        VALUE(core::RequestingDoctorCode, QStringLiteral("changed"), QString()),
        VALUE(core::RequestingDoctorName, QStringLiteral("changed"), QString()),
        VALUE(core::LabRequestNum, QStringLiteral("changed"), QString()),
        VALUE(core::LabReferenceNum, QStringLiteral("changed"), QString()),
        VALUE(core::ReportHeaderLine3, QStringLiteral("changed"), QString()),
        VALUE(core::SlipNumberDrawn, true, false),
        VALUE(core::ClinAssessSpecimen, QStringLiteral("changed"), QString()),
        VALUE(core::ClinAssessRemarks, QStringLiteral("changed"), QString()),
        VALUE(core::StatHolidayAnswer, QStringLiteral("changed"), QString()),
        VALUE(core::SupervisorName, QStringLiteral("changed"), QString()),
        VALUE(core::ValidationReasonPending, true, false),
        VALUE(registration::RegLoadedFromMaster, true, false),
        VALUE(registration::RegMessageAnswer, QStringLiteral("changed"), QString()),
        VALUE(registration::MasterPickHospNum, QStringLiteral("changed"), QString()),
        VALUE(registration::RegAllowWithBalance, true, false),
        VALUE(registration::RegConfirmAnswer, true, false),
        VALUE(registration::PastConsultationERNum, QStringLiteral("changed"), QString()),
        VALUE(registration::MasterPickDone, true, false),
        Value{QStringLiteral("CurrentReport"),
              [] { core::CurrentReport = std::make_shared<reports::Report>(reports::Definition{}); },
              [] { return core::CurrentReport == nullptr; }},
        Value{QStringLiteral("AppParams"),
              [] {
                  // The parameters can't be assigned like the plain variables, so the change goes
                  // the way the program does: a row in the setup table, then a load. This needs an
                  // open connection, so a CoreSession must exist when the change is called.
                  core::Conn().Execute(QStringLiteral("INSERT INTO STATION..tbNurseSetup (Field, value, status) "
                                                      "VALUES ('ERShowRegisteredBy', '1', '1')"));
                  // Reads the row just added and so turns ShowRegisteredBy on. That one flag
                  // stands for the whole object: it is off at program start and must be off again
                  // after the reset.
                  core::AppParams.LoadParameters();
              },
              [] { return !core::AppParams.ShowRegisteredBy(); }},
    };
}

// Objects their owners create and release (the main window's start-up and exit, the program's sign-in, a test):
// pointers to them are no values to reset.
const QSet<QString> kOwnedObjects = {
    QStringLiteral("CurrentUser"), QStringLiteral("MainForm"), QStringLiteral("PatientSearch"),
    QStringLiteral("DrugPicker"), QStringLiteral("PatientInformant"), QStringLiteral("DrugInventory"),
    QStringLiteral("InventoryItemPicker"), QStringLiteral("LabResultBrowser"), QStringLiteral("KeyFilter"),
    QStringLiteral("CodeSearch"), QStringLiteral("KeyFilter2"), QStringLiteral("IcdSearch"),
    QStringLiteral("NurseRequests"), QStringLiteral("NurseResults"), QStringLiteral("NurseConfinementResults"),
    QStringLiteral("NurseConfinement"), QStringLiteral("ChargeSlipList"), QStringLiteral("IssuedMedicines"),
    QStringLiteral("CytologyRequester"), QStringLiteral("PatientLookup")};

// Works in three steps that must stay in this order: change everything, reset once, look at
// everything. Resetting after each change would not show whether a single call restores the whole
// set.
TEST(ProgramWideValues, ResetPutsEveryValueBackToItsProgramStartValue)
{
    // Comes before the changes because the entry for AppParams writes to the database through
    // core::Conn().
    testsupport::CoreSession session;
    const std::vector<Value> values = ProgramWideValues();
    for (const Value& v : values) {
        v.change();
        // Guards the test against itself. If a change left a variable at its start value, the
        // check after the reset would pass even with no reset of that variable. It stops the test
        // at once, since the later result would prove nothing.
        ASSERT_FALSE(v.atStart()) << qPrintable(v.name) << ": the change must change it";
    }
    // The only call under test. The variables are global and live on between tests, so it also
    // leaves them at their start values for whatever runs next in the same process.
    core::ResetProgramWideValues();
    // Goes on after a failure, so one run names all the variables that the reset leaves out.
    for (const Value& v : values)
        EXPECT_TRUE(v.atStart()) << qPrintable(v.name) << " keeps its value after ResetProgramWideValues";
}

// A value declared in a header of the program (a namespace-scope inline variable that is not constant) is in the
// list above, so that the test above shows whether its reset was added with it.
TEST(ProgramWideValues, EveryDeclaredValueIsCheckedByTheResetTest)
{
    // The owned objects count as known from the start, so a declaration of one of them is not
    // reported although no entry resets it.
    QSet<QString> known = kOwnedObjects;
    // Only the names are used here; no change is called, so this test needs no session.
    for (const Value& v : ProgramWideValues())
        known.insert(v.name);
    // Finds a line that begins with "inline", has a type made of word characters, colons, angle
    // brackets, stars, commas and spaces, and ends in a name followed by ";" or by "=" and a
    // value. From "inline int DaysAdmitted = 0;" it captures DaysAdmitted. The lookahead turns
    // away const and constexpr, and a function does not match because its round bracket fits
    // neither the type nor what may follow the name. The multiline option lets "^" match at each
    // line start; without it only the first line of a header could match.
    static const QRegularExpression declaration(
        QStringLiteral(R"(^inline\s+(?!const\b|constexpr\b)[\w:<>*, ]+?\s*\b(\w+)\s*(?:=[^;]*)?;)"),
        QRegularExpression::MultilineOption);
    QStringList missing;
    // Counted so that a scan which found no header can be told from one which found nothing
    // missing.
    int headers = 0;
    // Takes the headers of the subdirectories too, so a header in a new folder is scanned without
    // a change here.
    QDirIterator it(QStringLiteral(ER_SOURCE_DIR), {QStringLiteral("*.h")}, QDir::Files, QDirIterator::Subdirectories);
    while (it.hasNext()) {
        QFile file(it.next());
        // Ends the test on a header that can't be opened; skipping it would hide the variables
        // declared there.
        ASSERT_TRUE(file.open(QIODevice::ReadOnly)) << qPrintable(file.fileName());
        ++headers;
        const QString text = QString::fromUtf8(file.readAll());
        // Goes through all the matches of one header. The loop has no step of its own because
        // m.next() in the body moves it on.
        for (auto m = declaration.globalMatch(text); m.hasNext();) {
            // The captured name has no namespace, like the names in the table, so the two can be
            // compared directly. The file name is added to the report because the bare name does
            // not tell where the variable is declared.
            const QString name = m.next().captured(1);
            if (!known.contains(name))
                missing << QStringLiteral("%1 (%2)").arg(name, file.fileName());
        }
    }
    // With a wrong or empty directory the loop would not run, the list of missing names would stay
    // empty and the check below would pass without having read anything.
    ASSERT_GT(headers, 0) << "the program's headers are read from " ER_SOURCE_DIR;
    // Reports all the missing names together, each with its header. Such a name needs an entry in
    // ProgramWideValues(), or a place in kOwnedObjects if it is a pointer to an object that its
    // owner creates and releases.
    EXPECT_TRUE(missing.isEmpty()) << "values without a check of their reset: " << qPrintable(missing.join(u", "));
}

} // namespace
