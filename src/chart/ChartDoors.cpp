/*
 * Opens the windows and reports that a patient chart leads to, from its action buttons, function
 * keys and main tabs. The constructor hangs the handlers on the chart's procs, and a click or key
 * then passes through a right test, the gates on the visit's account and finally core::ShowWindow
 * with values copied from the chart's header. Gates tell the user why they refuse and return
 * false, so the window call is not reached. After some windows the chart reads its data again,
 * because the window may have changed it. The patient record comes from the chart's ChartHeader
 * part, which must exist before a gate needs it.
 */
#include "chart/ChartDoors.h"

#include "chart/ChartData.h"
#include "chart/ChartHeader.h"
#include "core/CurrentPatient.h"
#include "core/Handlers.h"
#include "core/Names.h"
#include "core/ProgramState.h"
#include "core/SuiteComponents.h"
#include "core/modPatientLookups.h"
#include "core/modReports.h"
#include "core/modRights.h"
#include "core/modSettings.h"
#include "platform/components/ComponentObjects.h"
#include "platform/components/StatementOfAccount.h"
#include "platform/components/clsPatientSearch.h"
#include "platform/db/Error.h"
#include "platform/login/ProgramFiles.h"
#include "platform/login/clsCurrentuser.h"
#include "platform/vb/DateTime.h"
#include "platform/vb/Format.h"

#include <QLineEdit>
#include <QPushButton>
#include <QTabWidget>
#include <QTimer>

namespace chart {

namespace {

using core::Notify;
namespace keys = core::keys;
namespace windows = core::windows;

const QString CrLf = QStringLiteral("\r\n");

// The statement of account's report file, in the program's report folder.
const QString StatementReport = QStringLiteral("StatementOfAccountPatientsLedgerByDepartment.RPT");

// A date text of the header ("mm/dd/yyyy hh:mm:ss AM/PM") as its date and as its time; both empty for an empty or
// unreadable text.
QString DatePart(const QString& text)
{
    // "03/05/2024 02:30:00 PM" gives "03/05/2024" here and "02:30:00 PM" in TimePart; the report
    // takes the two as separate parameters.
    const auto date = vb::TryCDate(text.trimmed());
    return date ? vb::Format(*date, QStringLiteral("mm/dd/yyyy")) : QString();
}
QString TimePart(const QString& text)
{
    const auto date = vb::TryCDate(text.trimmed());
    return date ? vb::Format(*date, QStringLiteral("hh:mm:ss AM/PM")) : QString();
}

// The billing date of a record: none when unset or when it is the zero date alone ("12:00:00 AM").
std::optional<QDateTime> BillingDate(const QDateTime& date)
{
    if (!date.isValid())
        return std::nullopt;
    // 30 December 1899 is day zero of the date type, so midnight on it means that no date was
    // stored. The same day with another time is still returned.
    if (date.date() == QDate(1899, 12, 30) && date.time() == QTime(0, 0))
        return std::nullopt;
    return date;
}

// Each row is a two-item list, RevenueID first and ItemName second; the windows receive it under
// keys::Departments and depend on that order.
QVariantList DepartmentRows(const std::vector<data::Department>& departments)
{
    QVariantList rows;
    for (const data::Department& d : departments)
        rows.append(QStringList{d.RevenueID, d.ItemName});
    return rows;
}

const QString FinalNoticeTail = QStringLiteral("You have to revoke the discharge order to send additional requests.");

} // namespace

ChartDoors::ChartDoors(frmFinal& chart) : ChartPart(chart)
{
    // These handlers capture this object, so they may be called only while it lives. Other parts
    // of the chart reach the doors through procs, not through this class.
    chart.procs.cmdNextPatient_Click = [this](int index) { cmdNextPatient_Click(index); };
    chart.procs.Form_KeyDown = [this](int& keyCode, int shift) { Form_KeyDown(keyCode, shift); };
    chart.procs.CSR = [this] { CSR(); };
    chart.procs.tabSSTab1_Click = [this](int tab) { tabSSTab1_Click(tab); };
    // "Change Diet" is for a chart opened from the in-patient list; from the out-patient list its tip says why it
    // is disabled.
    if (!chart.InPatientList())
        chart.cmdNextPatient[frmFinal::DoorChangeDiet]->setToolTip(
                QStringLiteral("The diet is changed only on a chart opened from the In Patient list."));
    // The histopathology request library opens its form, frmCytology, as the program opens its windows.
    components::clsHistopathRequest::SetWindowOpener([](const QString& name, const QVariantMap& values) {
        // False tells the library that no window was opened. The lambda captures nothing, so it
        // does not depend on the chart that installed it.
        if (!core::IsWindowBuilt(name))
            return false;
        core::ShowWindow(name, values);
        return true;
    });
}

// The trimmed number is for look-ups and comparisons; the windows are handed the header's text as
// it stands.
QString ChartDoors::VisitNumber() const { return chart.txtId->text().trimmed(); }

// The chart's own look-up, on the admission or visit of its header: the patient list's look-up follows the list's
// current row and never decides a door of this chart.
QString ChartDoors::RoomRate() const
{
    // Without a header part the rate is an empty text, so the statement prints without it, whereas
    // Patient() throws.
    const ChartHeader* header = chart.Part<ChartHeader>();
    return header ? header->RoomRate() : QString();
}

// Throws rather than returning an empty record, so a gate cannot pass on missing data. The click
// and key handlers reach it inside core::Guarded.
components::clsPatientSearch& ChartDoors::Patient()
{
    if (ChartHeader* header = chart.Part<ChartHeader>())
        return header->Patient();
    throw db::Error(QStringLiteral("The chart's patient is not loaded."));
}

// Adds the visit and hospital numbers under IdNum and HospNum to the header values, which already
// hold them as txtId and txtPno; a window may read either pair.
core::WindowValues ChartDoors::ChartVisit() const
{
    core::WindowValues values = ChargeWindowHeader();
    values.insert(keys::IdNum, chart.txtId->text());
    values.insert(keys::HospNum, chart.txtPno->text());
    return values;
}

// Copies the header's texts at the moment of the call. A window opened with them does not follow
// later changes of the chart, so build the map just before showing the window.
core::WindowValues ChartDoors::ChargeWindowHeader() const
{
    const frmFinal& c = chart;
    return {{keys::txtPatient, c.txtPatient->text()},   {keys::txtDoctor1, c.txtDoctor1->text()},
            {keys::txtDoctor2, c.txtDoctor2->text()},   {keys::txtDoctor3, c.txtDoctor3->text()},
            {keys::txtId, c.txtId->text()},             {keys::txtPno, c.txtPno->text()},
            {keys::txtDateAdmitted, c.txtDateAdmitted->text()},
            {keys::txtDateDischarged, c.txtDateDischarged->text()},
            {keys::txtDob, c.txtDob->text()},           {keys::txtRoom, c.txtRoom->text()},
            {keys::txtAge, c.txtAge->text()},           {keys::txtSex, c.txtSex->text()},
            {keys::txtBloodType, c.txtBloodType->text()}, {keys::txtStatus, c.txtStatus->text()},
            {keys::txtAdiet, c.txtAdiet->text()},       {keys::txtDiagnosis, c.txtDiagnosis->text()}};
}

// ---- The action buttons

void ChartDoors::cmdNextPatient_Click(int index)
{
    // The range is tested before the cast, since the index comes from outside and DoorCount is the
    // enum's end marker, not a door.
    if (index < 0 || index >= frmFinal::DoorCount)
        return;
    const auto door = frmFinal::Door(index);
    // A door whose window is not built does nothing, however it was pressed.
    if (!core::IsWindowBuilt(frmFinal::DoorWindow(door)))
        return;
    using namespace core::rights;
    // A return inside this lambda leaves only the lambda, and an error thrown by a door ends in
    // core::Guarded instead of in the button's event.
    core::Guarded([&] {
        // The short form, for windows that need no more than the two numbers; ChartVisit() carries
        // the whole header.
        const core::WindowValues patient{{keys::IdNum, chart.txtId->text()}, {keys::HospNum, chart.txtPno->text()}};
        switch (door) {
        case frmFinal::DoorHeightWeight:
            core::ShowWindow(windows::frmHtWt, ChartVisit());
            // The admission is read again once the window call returns, so that the chart's record
            // holds what was entered there.
            Patient().Admission.Refresh();
            break;
        case frmFinal::DoorPharmacy: {
            // The right comes first: a user without it gets no notice about the patient's account
            // from PharmacyMenuChecks.
            if (!core::CheckUserRight(PharmacyButton) || !PharmacyMenuChecks())
                return;
            core::WindowValues values = patient;
            // The same request window serves pharmacy and central supply; "PH" here and "CS" in
            // the next case tell it which one is meant.
            values.insert(keys::SetRevenue, QStringLiteral("PH"));
            core::ShowWindow(windows::frmPharmacyRequest, values);
            Call(chart.procs.Get_CanPenProc);
            break;
        }
        case frmFinal::DoorCentralSupply: {
            // The menu's "Request Entry" runs the central-supply gate (CSR).
            if (!core::CheckUserRight(CentralSupplyButton))
                return;
            core::WindowValues values = patient;
            values.insert(keys::SetRevenue, QStringLiteral("CS"));
            core::ShowWindow(windows::frmPharmacyRequest, values);
            Call(chart.procs.Get_CanPenProc);
            break;
        }
        case frmFinal::DoorChangeDiet:
            if (!core::CheckUserRight(ChangeDiet))
                return;
            // The diet is read back from the database after the window, not taken from its values,
            // so a cancelled change leaves the right text on the chart.
            core::ShowWindow(windows::frmPostDiet, ChartVisit());
            RereadDiet();
            break;
        case frmFinal::DoorPrecautions:
            core::ShowWindow(windows::frmPrecautions, ChartVisit());
            Call(chart.procs.tmrPrecautions_Timer);
            break;
        case frmFinal::DoorPostCharges:
            if (core::CheckUserRight(PostCharges))
                Check_CanPostCharges();
            break;
        // SendDischargeOrder tests the right itself, so that this button and F9 share one check.
        case frmFinal::DoorDischargeOrder:
            SendDischargeOrder();
            break;
        case frmFinal::DoorCashAssessment:
            if (core::CheckUserRight(AssessmentEntry))
                Check_CanCashAssess();
            break;
        case frmFinal::DoorHemodialysis:
            core::ShowWindow(windows::frmNotificationforHemodialysis, patient);
            break;
        case frmFinal::DoorCytology: {
            // The program's histopathology request object (made at start-up when the button is in use), or one
            // for this request.
            std::shared_ptr<components::clsHistopathRequest> requester = core::CytologyRequester;
            // The local shared pointer keeps the request object alive during showform even if the
            // program releases its own meanwhile.
            if (!requester)
                requester = std::make_shared<components::clsHistopathRequest>();
            requester->showform(chart.txtId->text(), false,
                                core::CurrentUser ? core::CurrentUser->EmployeeName() : QString());
            break;
        }
        case frmFinal::DoorClinicalAssessment: {
            // The window tests its own rights on the items it is given.
            core::WindowValues values = ChargeWindowHeader();
            // This list depends on the visit and on the cash setting, unlike ChargingDepartments,
            // which the charge and cash windows use for whatever patient is shown.
            values.insert(keys::Departments,
                          DepartmentRows(data::ClinicalAssessmentDepartments(core::Conn(), VisitNumber(),
                                                                             core::HospCashIfPostCharge)));
            values.insert(keys::lblDeptCode, core::StationCode);
            core::ShowWindow(windows::frmAssessmentClinical, values);
            break;
        }
        case frmFinal::DoorReprintLabRequests:
            core::ShowWindow(windows::frmReprintLabFormBALQ, ChartVisit());
            break;
        // Unreachable after the range test; it is listed so that the switch names the end marker
        // too.
        case frmFinal::DoorCount:
            break;
        }
    });
}

// After the height and weight or the discharge order: the chart's record of its visit is read again.
void ChartDoors::RefreshPatientRecord()
{
    components::clsPatientSearch& search = Patient();
    // The choice follows the list the chart was opened from, not PatientKind(), which decides the
    // gates. The other record is left untouched.
    if (chart.InPatientList())
        search.Admission.Refresh();
    else
        search.PatientClass.clsOutPatient.Refresh();
}

// Replaces the header's text with the stored diet; later calls of ChargeWindowHeader() then pass
// the new one on.
void ChartDoors::RereadDiet()
{
    chart.txtAdiet->setText(data::VisitDiet(core::Conn(), VisitNumber()));
}

// ---- The gates

bool ChartDoors::RequestGateChecks(const QString& department, const QString& clearedMessage)
{
    // The tests run in a fixed order and the first refusal ends them, so the user gets one reason
    // at a time: closed account, cleared department, final discharge order. The last counts only
    // while its setting is on. No notice is given here for a closed account.
    if (core::IsAccountClosed(Patient(), chart.PatientKind()))
        return false;
    if (core::IsDepartmentCleared(VisitNumber(), department)) {
        Notify(clearedMessage);
        return false;
    }
    // The setting stands first, so the database is not asked for a discharge notice when the rule
    // is off.
    if (core::NurseNoRequestingAfterFinalNotice && core::HasDischargeNotice(VisitNumber())) {
        Notify(QStringLiteral("Final discharge order was already sent for ") + chart.txtPatient->text() +
                   QStringLiteral(".") + CrLf + CrLf + FinalNoticeTail,
               ui::Icon::Critical);
        return false;
    }
    return true;
}

namespace {
// Shared by the medicine entry and the pharmacy menu, which both test department "PH" and refuse
// with the same words.
const QString PharmacyCleared = QStringLiteral("Patient is already cleared by (Pharmacy Department). ") +
                                QStringLiteral("If you have requests to make, notify the Billing staff") +
                                QStringLiteral(" immediately for further instructions.");
const QString CashBasisTail =
        QStringLiteral("Please advise the patient/watcher to see the Billing staff immediately for further instructions.");
} // namespace

// The central-supply gate, run by F7 and, through procs, by the menu. Because it has several
// callers it brings its own window test and its own core::Guarded.
void ChartDoors::CSR()
{
    if (!core::IsWindowBuilt(windows::frmCSREntry))
        return;
    core::Guarded([this] {
        if (!RequestGateChecks(QStringLiteral("CS"),
                               QStringLiteral("Patient is already cleared by (Central Supply Department). ") +
                                       QStringLiteral("If you have requests to make, please notify the Billing staff") +
                                       QStringLiteral(" immediately for further instructions.")))
            return;
        // Out-patients pass; an admission needs central supply's credit.
        if (chart.PatientKind() == QLatin1String("I") && !Patient().Admission.OkeyCS) {
            Notify(QStringLiteral("The patient's account has been placed under cash basis ") +
                       QStringLiteral("for ( Central Supply Charges ) by the Billing Officer. ") + CashBasisTail,
                   ui::Icon::Exclamation);
            return;
        }
        // Reached only when the gate and the credit test have passed. Get_CanPenProc follows the
        // window, so it runs on the data as the window left it.
        core::ShowWindow(windows::frmCSREntry, ChartVisit());
        Call(chart.procs.Get_CanPenProc);
    });
}

// The pharmacy counterpart of CSR(), with department "PH" and the OkeyPH credit. It has neither a
// window test nor core::Guarded of its own; the F6 handler supplies both, and a new caller must do
// the same.
bool ChartDoors::Check_CanRequestMedicines()
{
    if (!RequestGateChecks(QStringLiteral("PH"), PharmacyCleared))
        return false;
    // Only kind "I" is tested: an admission with OkeyPH false is refused, while an out-patient
    // goes on whatever that flag holds.
    if (chart.PatientKind() == QLatin1String("I") && !Patient().Admission.OkeyPH) {
        Notify(QStringLiteral("The patient's account has been placed under cash basis ") +
                   QStringLiteral("for (Pharmacy Charges) by the Billing Officer. ") + CashBasisTail,
               ui::Icon::Exclamation);
        return false;
    }
    core::ShowWindow(windows::frmPHEntry, ChartVisit());
    Call(chart.procs.Get_CanPenProc);
    return true;
}

// Decides whether the pharmacy menu may open, without opening it. It shares the department gate
// with Check_CanRequestMedicines() but does not look at OkeyPH, so a patient on cash basis still
// gets the menu.
bool ChartDoors::PharmacyMenuChecks()
{
    if (!RequestGateChecks(QStringLiteral("PH"), PharmacyCleared))
        return false;
    // Only a notice: the menu still opens.
    if (core::IsPatientsMed(VisitNumber()))
        Notify(QStringLiteral("Records indicate that this medicine is already under patient's medicine."));
    return true;
}

// Tests, in order, the ER clearance, the closed account and the cash rules, then opens the charge
// window. The result is true only when the window was shown.
bool ChartDoors::Check_CanPostCharges()
{
    const QString visit = VisitNumber();
    if (core::IsDepartmentCleared(visit, QStringLiteral("ER"))) {
        Notify(QStringLiteral("Patient is already cleared by (ER Department). ") +
               QStringLiteral("If you have charges to make, notify the Billing staff") +
               QStringLiteral(" immediately for further instructions."));
        return false;
    }
    if (core::IsAccountClosed(Patient(), chart.PatientKind()))
        return false;
    // With NurseDisableERCash on, both cash tests are skipped and an account under cash basis can
    // be charged.
    if (!core::NurseDisableERCash) {
        // The cash-basis test reloads the settings; the setting below is read after it.
        if (core::IsERCashBasis(visit)) {
            Notify(QStringLiteral("The patient's account has been placed under cash basis ") +
                       QStringLiteral("for ( ER Charges ) by the Billing Officer. ") + CashBasisTail,
                   ui::Icon::Exclamation);
            return false;
        }
        // An out-patient of class "A" is refused while HospPostChargesIfCashBasis is off and
        // passes once it is on; another class, or an admission, passes either way.
        if (chart.PatientKind() == QLatin1String("O") && core::GetOPDClassification(visit) == QLatin1String("A") &&
            !core::HospPostChargesIfCashBasis) {
            Notify(QStringLiteral("The patient's OPD registration is tag as OPD Cash. ") +
                       QStringLiteral("Please use the Cash Assessment Entry option to enter charges."),
                   ui::Icon::Exclamation);
            return false;
        }
    }
    // The header values form the base; the department list, station and caption are added for this
    // window.
    core::WindowValues values = ChargeWindowHeader();
    values.insert(keys::Departments, DepartmentRows(data::ChargingDepartments(core::Conn())));
    values.insert(keys::lblDeptCode, core::StationCode);
    values.insert(keys::Caption, QStringLiteral("POST CHARGES"));
    core::ShowWindow(windows::frmCharge, values);
    return true;
}

// Takes the opposite cases of Check_CanPostCharges(): an admission must be under cash basis and an
// out-patient must be of class "A". HospCashIfPostCharge lifts both conditions, so then a charge
// patient can be assessed too.
bool ChartDoors::Check_CanCashAssess()
{
    const QString visit = VisitNumber();
    if (chart.PatientKind() == QLatin1String("I")) {
        // The cash-basis test reloads the settings; the setting is read after it.
        const bool cashBasis = core::IsERCashBasis(visit);
        // Example: no cash basis and the setting off refuses; cash basis alone, or the setting
        // alone, lets the assessment open.
        if (!cashBasis && !core::HospCashIfPostCharge) {
            Notify(QStringLiteral("The patient's account has not been placed under cash basis ") + CrLf +
                       QStringLiteral(" for ( ER Charges ). Please use the Post Charges Option to enter charges."),
                   ui::Icon::Exclamation);
            return false;
        }
    } else if (core::GetOPDClassification(visit) != QLatin1String("A") && !core::HospCashIfPostCharge) {
        Notify(QStringLiteral("The patient's OPD registration is tag as OPD Charge. ") + CrLf +
                   QStringLiteral(" Please use the Post Charges Option to enter charges."),
               ui::Icon::Exclamation);
        return false;
    }
    core::WindowValues values;
    values.insert(keys::Departments, DepartmentRows(data::ChargingDepartments(core::Conn())));
    values.insert(keys::lblDeptCode, core::StationCode);
    values.insert(keys::Caption, QStringLiteral("Cash Assessment Entry"));
    // Merges the whole header into the map, which so far holds just the window's own settings.
    values.insert(ChargeWindowHeader());

    // Rows entered for another visit and not saved are never carried over to this patient: the user chooses to
    // drop them, or the window keeps its patient and its rows.
    const core::WindowValues unsaved =
            core::ShowWindow(windows::frmCashAssessment, {{keys::Query, keys::UnsavedRows}});
    // A window that reports nothing back gives an empty visit and a count of 0, so no question is
    // asked.
    const QString unsavedVisit = unsaved.value(keys::IdNum).toString().trimmed();
    // The comparison ignores case: rows held for "1234b" belong to visit "1234B" and are kept
    // without a question.
    if (unsaved.value(keys::UnsavedRows).toInt() > 0 && unsavedVisit.compare(visit, Qt::CaseInsensitive) != 0) {
        // Declining returns before the second ShowWindow, so the window keeps the earlier patient
        // and the rows.
        if (!core::Confirm(QStringLiteral("The Cash Assessment Entry still holds entries not saved for visit ") +
                           unsavedVisit + QStringLiteral(".") + CrLf +
                           QStringLiteral("Clear them and start the assessment of ") + chart.txtPatient->text() +
                           QStringLiteral("?")))
            return false;
        // Set only after the user has agreed; without this key the window is not told to drop
        // anything.
        values.insert(keys::ClearUnsavedRows, true);
    }
    core::ShowWindow(windows::frmCashAssessment, values);
    return true;
}

// ---- The discharge order (button 6 and F9)

void ChartDoors::SendDischargeOrder()
{
    // Tested before the pending requests are read, so a user without the right learns nothing
    // about them.
    if (!core::CheckUserRight(core::rights::SendDischargeOrder))
        return;
    // Runs ahead of the pending test, so the chart's own view is brought up before the user is
    // told why the order is refused.
    Call(chart.procs.Get_CanPenProc);
    // A request still pending refuses the order, whatever its row shows.
    if (core::HasPendingRequests(VisitNumber())) {
        Notify(QStringLiteral("You can`t send discharge order at this time. There are still pending requests."));
        return;
    }
    core::ShowWindow(windows::frmHBPS, ChartVisit());
    // The order may change the visit's record, and later gates on this chart read that record
    // through Patient().
    RefreshPatientRecord();
}

// ---- The function keys

void ChartDoors::Form_KeyDown(int& keyCode, int /*shift*/)
{
    // The key codes of the function keys, F5 being 116 and F11 being 122; a key not handled below
    // passes through unchanged.
    constexpr int F5 = 116, F6 = 117, F7 = 118, F9 = 120, F10 = 121, F11 = 122;
    using namespace core::rights;
    switch (keyCode) {
    case F5:
        // Only starts the timer; the work is done when it fires, after the key event has ended.
        chart.Timer1->start();
        break;
    case F6:
        // An absent window ends the key silently, before the right test could raise a notice about
        // something that cannot open. F7 does the same.
        if (!core::IsWindowBuilt(windows::frmPHEntry))
            return;
        core::Guarded([this] {
            if (core::CheckUserRight(MedicinesKeyF6))
                Check_CanRequestMedicines();
        });
        break;
    case F7:
        if (!core::IsWindowBuilt(windows::frmCSREntry))
            return;
        core::Guarded([this] {
            if (core::CheckUserRight(CentralSupplyKeyF7))
                CSR();
        });
        break;
    case F9:
        // The key opens the discharge order only where button 6 is on (its load rules and its window).
        if (!core::AppParams.EnableDischargeOrderOPD() && !chart.InPatientList())
            return;
        // Reading the button's state keeps the rules in one place: whatever disabled the button
        // also stops the key.
        if (!chart.cmdNextPatient[frmFinal::DoorDischargeOrder]->isEnabled())
            return;
        core::Guarded([this] { SendDischargeOrder(); });
        break;
    case F10:
        core::Guarded([] {
            // The program's shared search object is preferred; one made here lives for this key
            // press and needs the connection set before ValidateICDCode() is called.
            std::shared_ptr<components::ICDCodeSearch> search = core::IcdSearch;
            if (!search) {
                search = std::make_shared<components::ICDCodeSearch>();
                search->setActiveConnection(&core::Conn());
            }
            search->ValidateICDCode();
        });
        break;
    case F11:
        // Zero marks the key as used up in the form's key-down convention. It is set before the
        // statement runs, so it holds even when the right is refused or the statement fails.
        keyCode = 0;
        core::Guarded([this] { StatementOfAccount(); });
        break;
    default:
        break;
    }
}

// ---- The statement of account (F11)

void ChartDoors::StatementOfAccount()
{
    // Two paths follow: one site shows the library's own statement and returns, the others fill
    // the report from the chart's header and the visit's record.
    if (!core::CheckUserRight(core::rights::StatementOfAccount))
        return;
    const QString visit = VisitNumber();
    const QString user = core::CurrentUser ? core::CurrentUser->EmployeeName() : QString();

    if (core::AtSite(u"BALQ")) {
        // The library's own statement. It reads through the program's connection, found by server and database
        // name: it is never handed a password. A connection that cannot be found ends this use only.
        components::clsOpenConnection connection;
        // Declared after the connection, so it is destroyed before it.
        components::clsSOA statement;
        const QString server = core::CurrentUser ? core::CurrentUser->ServerName() : QString();
        const QString database = core::CurrentUser ? core::CurrentUser->Database() : QString();
        if (!connection.EstablishedConnection(server, database)) {
            Notify(QStringLiteral("Unable to initialize Pelquin.Dll"), ui::Icon::Critical);
            return;
        }
        // The numbers and the user are set before ShowSOA, which receives just the visit number as
        // an argument.
        statement.setAdmissionNumber(chart.txtId->text());
        statement.setHospitalNumber(chart.txtPno->text());
        statement.setUserID(core::CurrentUser ? core::CurrentUser->EmployeeCode() : QString());
        statement.setUserName(user);
        statement.ShowSOA(chart.txtId->text());
        return;
    }

    const bool outPatient = chart.PatientKind() == QLatin1String("O");
    // Applies to out-patients while the setting is on; an admission's statement is shown even with
    // requests pending.
    if (core::NurseERDisableSOAOnPending && outPatient) {
        Call(chart.procs.Get_CanPenProc);
        if (core::HasPendingRequests(visit)) {
            Notify(QStringLiteral("Sorry, you can't view/print the patient's SOA at this time. There are still "
                                  "pending requests. ") +
                   CrLf + CrLf + QStringLiteral("Please notify concerned departments."));
            return;
        }
    }

    // The look-up's record of the chart's own visit.
    components::clsPatientSearch& search = Patient();
    // Both are copies taken from the record, so the parameters below do not care which kind of
    // visit supplied them.
    components::AccountRecord account;
    std::optional<QDateTime> billing;
    if (outPatient) {
        // A record already on this visit is refreshed, another one is replaced by opening the
        // visit. If either fails the record is cleared, so the two values copied next cannot come
        // from an earlier visit.
        components::clsOutPatient& record = search.PatientClass.clsOutPatient;
        // Another visit's record never lends its dates or account to this statement.
        if (record.IDNumber.trimmed().compare(visit, Qt::CaseInsensitive) != 0
                ? !record.OpenOutPatient(visit, chart.txtPno->text())
                : !record.Refresh())
            record.Clear();
        billing = BillingDate(record.BillingDate);
        account = record.Account;
    } else {
        // The same rule for admissions, except that the look-up object loads the record through
        // ValidateAdmission.
        components::clsAdmission& record = search.Admission;
        if (record.IDNumber.trimmed().compare(visit, Qt::CaseInsensitive) != 0 ? !search.ValidateAdmission(visit)
                                                                               : !record.Refresh())
            record.Clear();
        billing = BillingDate(record.BillingDate);
        account = record.Account;
    }
    // The address below comes from PatientMaster, so the master is loaded again when it belongs to
    // another hospital number.
    if (search.PatientMaster.HospitalNumber.trimmed() != chart.txtPno->text().trimmed())
        search.ValidatePatient(chart.txtPno->text());

    const QString accountNumber = account.AccountNumber.trimmed();
    // An account number equal to the patient's own hospital number means that the patient pays:
    // number "1001" with account "1001" prints "PERSONAL", with account "2002" it prints that
    // account's company.
    const QString company = accountNumber == chart.txtPno->text().trimmed() ? QStringLiteral("PERSONAL")
                                                                            : account.Company.trimmed();
    // The report takes these eighteen values by position. Adding, removing or moving one means
    // changing the report file as well; an unknown date goes in as an empty text so that the later
    // values keep their places.
    const QList<QVariant> parameters{
            chart.txtId->text(),
            core::HospitalAddress,
            chart.txtPatient->text(),
            search.PatientMaster.Address.CompleteAddress().trimmed(),
            accountNumber,
            company,
            chart.txtPno->text(),
            DatePart(chart.txtDateAdmitted->text()),
            DatePart(chart.txtDateDischarged->text()),
            chart.txtRoom->text(),
            RoomRate(),
            TimePart(chart.txtDateAdmitted->text()),
            TimePart(chart.txtDateDischarged->text()),
            billing ? vb::Format(*billing, QStringLiteral("mm/dd/yyyy")) : QString(),
            billing ? vb::Format(*billing, QStringLiteral("hh:mm:ss AM/PM")) : QString(),
            user,
            chart.txtDoctor2->text(),
            chart.txtAge->text(),
    };
    // The main report is prepared first, then its two subreports by name, each with the visit
    // number, and only then is it shown.
    core::PrepareReport(login::ReportsFolder() + QLatin1Char('/') + StatementReport, parameters);
    core::PrepareSubreport(QStringLiteral("HospitalBill"), {chart.txtId->text()});
    core::PrepareSubreport(QStringLiteral("MedicalFee"), {chart.txtId->text()});
    core::ShowReport(false, QStringLiteral("Statement Of Accounts"), false, false, 125);
}

// ---- The main tab frame

void ChartDoors::tabSSTab1_Click(int tab)
{
    using namespace core::rights;
    // A tab's right is tested before anything of it is read; a refusal lands on the first tab.
    const auto refused = [this](const core::UserRightTest& right) {
        // Returns true when the tab must not load. Going back to TabRequests is harmless if it
        // raises another click, as that tab has no case below and loads nothing.
        if (core::CheckUserRight(right))
            return false;
        chart.tabSSTab1->setCurrentIndex(frmFinal::TabRequests);
        return true;
    };
    // A loader that fails shows the error box; the tab stays chosen and its reload flag stays set.
    core::Guarded([&] {
        switch (tab) {
        case frmFinal::TabResults:
            if (refused(ViewResults))
                return;
            // The results are read only when the flag asks for it, so moving back and forth
            // between tabs does not query again. The flag is cleared after the loader has
            // returned.
            if (core::ReloadResultsTab) {
                Call(chart.procs.Get_XrayResults);
                core::ReloadResultsTab = false;
            }
            break;
        case frmFinal::TabVitalSigns:
            if (refused(ViewVitalSigns))
                return;
            // The flag covers the readings alone; the patient profile is loaded on each visit to
            // this tab.
            if (core::ReloadVitalSignsTab) {
                Call(chart.procs.Get_VitalSigns);
                core::ReloadVitalSignsTab = false;
            }
            Call(chart.procs.LoadPatientProfile);
            break;
        case frmFinal::TabNurseNotes:
            Call(chart.procs.LoadNurseNotes);
            break;
        case frmFinal::TabProfile:
            if (refused(UpdatePatientProfile))
                return;
            Call(chart.procs.LoadPatientProfile);
            break;
        case frmFinal::TabClinicalSummary:
            if (refused(ViewClinicalSummary))
                return;
            // This tab shares the profile loader with the vital signs and profile tabs; a change
            // to that loader affects all three.
            Call(chart.procs.LoadPatientProfile);
            break;
        default:
            break;
        }
    });
}

} // namespace chart

namespace chart {
// Hands the part out as a ChartPart, so the caller needs no knowledge of ChartDoors. The caller
// owns it and must keep it as long as the chart's procs can be called.
std::unique_ptr<ChartPart> MakeChartDoors(frmFinal& chart) { return std::make_unique<ChartDoors>(chart); }
} // namespace chart
