#include "mainwindow/InquiryMenu.h"

#include "platform/components/StatementOfAccount.h"
#include "platform/components/clsPatientSearch.h"
#include "core/CurrentPatient.h"
#include "core/Handlers.h"
#include "core/Names.h"
#include "core/ProgramState.h"
#include "core/WindowHooks.h"
#include "core/modGlobals.h"
#include "core/modPatientLookups.h"
#include "core/modReports.h"
#include "core/modRights.h"
#include "core/modValidation.h"
#include "platform/login/ProgramFiles.h"
#include "platform/login/clsCurrentuser.h"
#include "mainwindow/ComponentTable.h"
#include "mainwindow/frmInfo.h"
#include "mainwindow/frmSearch.h"
#include "mainwindow/mdiERMenu.h"
#include "platform/ui/FlexGrid.h"
#include "platform/ui/Prompts.h"

#include <QAction>

#include <exception>
#include <functional>

namespace mainwindow {

namespace {

// The path the report engine is given: the program folder, "\Reports\" and the file name.
QString ReportPath(const QString& fileName)
{
    return login::ProgramFolder() + QStringLiteral("\\Reports\\") + fileName;
}

// The ledger's sixteen parameters for that visit and hospital number (both trimmed here).
QList<QVariant> LedgerParameters(const QString& idNum, const QString& hospNum)
{
    const QString visit = idNum.trimmed();
    const QString hosp = hospNum.trimmed();
    return {core::HospitalName,
            core::HospitalAddress,
            QString(),
            QStringLiteral("PATIENT'S ER LEDGER"),
            core::PatientFullName,
            core::PatientAddress,
            core::PatientAccountNo,
            core::PatientGuarantor,
            visit,
            hosp,
            core::PatientAdmissionDate,
            core::PatientDischargeDate,
            core::PatientRoomID,
            hosp,
            visit,
            QStringLiteral("ER")};
}

struct ListRow {
    QString hospNum; // column 1
    QString idNum;   // column 2
    QString name;    // column 3
};

// The patient list's grid; nullptr while the list is not open.
const ui::FlexGrid* ListGrid(const mdiERMenu& main)
{
    const frmSearch* list = main.PatientList();
    return list ? list->mshflexList : nullptr;
}

// Row `row` of the patient list's grid; empty texts when the list is not open or the row is not there.
ListRow ListRowAt(const mdiERMenu& main, int row)
{
    const ui::FlexGrid* grid = ListGrid(main);
    if (!grid || row < 0 || row >= grid->Rows() || grid->Cols() < 4)
        return {};
    return {grid->TextMatrix(row, 1), grid->TextMatrix(row, 2), grid->TextMatrix(row, 3)};
}

// The grid's current row: the row the right click made the current patient.
ListRow CurrentListRow(const mdiERMenu& main)
{
    const ui::FlexGrid* grid = ListGrid(main);
    return grid ? ListRowAt(main, grid->Row()) : ListRow{};
}

using core::Guarded;
using core::Notify;

// One of the patient's printed forms: the list row's visit number, as the grid holds it.
void FormPrint(mdiERMenu& main, const QString& reportFile, const QString& title)
{
    Guarded([&] {
        core::PrepareReport(ReportPath(reportFile), {CurrentListRow(main).idNum});
        core::ShowReport(false, title, false, false, 125);
    });
}

void PrintLedger(const QString& idNum, const QString& hospNum)
{
    core::PrepareReport(ReportPath(QStringLiteral("Patient_Ledger.RPT")), LedgerParameters(idNum, hospNum));
    core::ShowReport(false, QStringLiteral("Patient Ledger"), false, false, 125);
}

void ReprintLaboratoryRequest()
{
    if (!core::IsWindowBuilt(core::windows::frmReprintLabForm))
        return;
    if (core::SelectedIdNum.isEmpty() || core::SelectedHospNum.isEmpty()) {
        Notify(QStringLiteral("Please select patient."));
        return;
    }
    Guarded([] {
        core::ShowWindow(core::windows::frmReprintLabForm,
                         {{core::keys::SetIDNum, core::SelectedIdNum},
                          {core::keys::PxName, core::PatientFullName}});
    });
}

// Deletes the visit's operation tag after a user signed in for it, and logs who did it.
void UntagForOperation(mdiERMenu& main)
{
    Guarded([&] {
        if (!core::ShowUserValidation(core::SignInFor::Confirmation, &main))
            return;
        const QString idNum = core::SelectedIdNum;
        const QString user = core::ValidatedUserID;
        core::Conn().Execute(QStringLiteral("DELETE FROM PATIENT_DATA..TBERFOROR WHERE IDNUM = ?"), {idNum});
        // The untag is a clinical change made under another user's sign-in: record who made it. The log never
        // stops the entry (WriteStationLog reports nothing).
        core::WriteStationLog(idNum, QStringLiteral("Untagged for operation"), user, core::StationCode);
        Notify(QStringLiteral("Patient was successfully untagged for operation."));
    });
}

// Makes the current patient current again in the patient look-up and reloads its record.
void RereadCurrentPatient()
{
    const QString idNum = core::SelectedIdNum;
    if (idNum.trimmed().isEmpty() || !core::PatientSearch)
        return;
    components::clsPatientSearch& search = *core::PatientSearch;
    if (!idNum.trimmed().endsWith(u'B')) {
        if (search.ValidateAdmission(idNum))
            search.PatientClass.clsAdmission.Refresh();
    } else {
        if (search.PatientClass.clsOutPatient.OpenOutPatient(idNum))
            search.PatientClass.clsOutPatient.Refresh();
    }
}

} // namespace

// ---- Form prints

void mnuBurnAdult_Click(mdiERMenu& main)
{
    FormPrint(main, QStringLiteral("BurnAssessmentAdult.rpt"), QStringLiteral("Burn Assessment - Adult"));
}

void mnuBurnPedia_Click(mdiERMenu& main)
{
    FormPrint(main, QStringLiteral("BurnAssessmentPedia.rpt"), QStringLiteral("Burn Assessment - Pedia"));
}

void mnuBurnChart_Click(mdiERMenu& main)
{
    FormPrint(main, QStringLiteral("BurnChart.rpt"), QStringLiteral("Burn Chart"));
}

void mnuClinicalHistory_Click(mdiERMenu& main)
{
    FormPrint(main, QStringLiteral("ClinicalHistory.RPT"), QStringLiteral("Clinical History"));
}

void mnuConsultationSheet_Click(mdiERMenu& main)
{
    FormPrint(main, QStringLiteral("ConsultationSheet.rpt"), QStringLiteral("ER Consultation Sheet"));
}

void mnuLabChemistry_Click(mdiERMenu& main)
{
    FormPrint(main, QStringLiteral("LabChemistry.rpt"), QStringLiteral("LABORATORY RESULT CHEMISTRY"));
}

void mnuLabHematology_Click(mdiERMenu& main)
{
    FormPrint(main, QStringLiteral("LabHematology.rpt"), QStringLiteral("LABORATORY RESULT HEMATOLOGY"));
}

void mnuLabImmunoSerology_Click(mdiERMenu& main)
{
    FormPrint(main, QStringLiteral("LabImmunoSerology.rpt"), QStringLiteral("LABORATORY RESULT IMMUNOSEROLOGY"));
}

void mnuLabMicrobiology_Click(mdiERMenu& main)
{
    FormPrint(main, QStringLiteral("LabMicrobiology.rpt"), QStringLiteral("LABORATORY RESULT MICROBIOLOGY"));
}

void mnuLabMicroscopic_Click(mdiERMenu& main)
{
    FormPrint(main, QStringLiteral("LabMicroscopic.rpt"), QStringLiteral("LABORATORY RESULT MICROSCOPIC"));
}

// ---- Windows and prints for the current patient

void mnuEdit_Click(mdiERMenu& main)
{
    if (!core::IsWindowBuilt(core::windows::frmRegister))
        return;
    Guarded([&] {
        const ListRow row = CurrentListRow(main);
        core::SelectedHospNum = row.hospNum;
        core::SelectedIdNum = row.idNum;
        if (core::NurseDisableERRegistrationIfOPD && !core::IsERRegistered(core::SelectedIdNum, core::SelectedHospNum)) {
            Notify(QStringLiteral(
                "Can't edit patient's information. The patient was not registered using the ER module."));
            return;
        }
        core::RegOpenedFromMenu = true;
        core::CloseWindow(core::windows::frmRegister);
        core::ShowWindow(core::windows::frmRegister, {{core::keys::Check_OPDExist, true}});
    });
}

void mnuMedCertificate_Click(mdiERMenu&)
{
    if (!core::IsWindowBuilt(core::windows::frmMedCert))
        return;
    Guarded([] {
        core::ShowWindow(core::windows::frmMedCert, {{core::keys::IdNum, core::SelectedIdNum},
                                                        {core::keys::PName, core::PatientFullName}});
    });
}

void mnuORSchedule_Click(mdiERMenu& main)
{
    if (!core::IsWindowBuilt(core::windows::frmScheduler))
        return;
    if (core::SelectedIdNum.isEmpty() || core::SelectedHospNum.isEmpty())
        return;
    Guarded([&] {
        const ListRow row = CurrentListRow(main);
        core::ShowWindow(core::windows::frmScheduler,
                         {{core::keys::txtPno, row.hospNum}, {core::keys::txtId, row.idNum}});
    });
}

void mnuDischargeNoticeStatus_Click(mdiERMenu&)
{
    Guarded([] {
        core::PrepareReport(ReportPath(QStringLiteral("PatientDischargeNoticeStatus.RPT")), {QString()});
        core::ShowReport(false, QStringLiteral("Patient Discharge Notice Status"), false, false, 100);
    });
}

void mnuInfo_Click(mdiERMenu& main)
{
    Guarded([&] { ShowPersonalInfo(main); });
}

void mnuReprintDsheet_Click(mdiERMenu& main)
{
    Guarded([&] {
        core::PrepareReport(ReportPath(QStringLiteral("DataSheet.RPT")), {CurrentListRow(main).idNum.trimmed()});
        core::ShowReport(false, QStringLiteral("ER DATA SHEET"), false, true, 125);
    });
}

void mnuReprintLab2_Click(mdiERMenu&) { ReprintLaboratoryRequest(); }

void mnuReprintLab_Click(mdiERMenu&) { ReprintLaboratoryRequest(); }

void mnuRS_Click(mdiERMenu& main)
{
    Guarded([&] {
        core::PrepareReport(ReportPath(QStringLiteral("List_of_RequestOrders.Rpt")),
                            {core::SelectedIdNum.trimmed(), CurrentListRow(main).name});
        core::ShowReport(true, QString(), false, false, 125);
    });
}

void mnuTagOR_Click(mdiERMenu& main)
{
    if (main.Menu(QStringLiteral("mnuTagOR"))->text() == QLatin1String("Tag for Operation")) {
        if (!core::IsWindowBuilt(core::windows::frmORTag))
            return;
        Guarded([] {
            core::ShowWindow(core::windows::frmORTag, {{core::keys::AdmNum, core::SelectedIdNum},
                                                          {core::keys::lblPxName, core::PatientFullName}});
        });
        return;
    }
    UntagForOperation(main);
}

void mnuTrauma_Click(mdiERMenu& main)
{
    if (core::AtSite("FYLOR")) {
        FormPrint(main, QStringLiteral("AnatomicalDiagram.RPT"), QStringLiteral("Anatomical Diagram"));
        return;
    }
    if (!core::IsWindowBuilt(core::windows::frmAnatomicalDiagram))
        return;
    Guarded([&] {
        const ListRow row = CurrentListRow(main);
        const QString sex = core::GetPatientSex(row.hospNum);
        if (sex.trimmed().isEmpty()) {
            Notify(QStringLiteral("Please set patient's sex."), ui::Icon::Information, QStringLiteral("Warning"));
            return;
        }
        core::ShowWindow(core::windows::frmAnatomicalDiagram,
                         {{core::keys::SetSex, sex},
                          {core::keys::SetIDNum, row.idNum},
                          {core::keys::SetHospNum, row.hospNum},
                          {core::keys::Caption, QStringLiteral("Trauma Diagram - ") + row.name.toUpper()}});
    });
}

void mnuPatientLedger_Click(mdiERMenu& main)
{
    Guarded([&] {
        const ListRow row = ListRowAt(main, core::PatientListRow);
        PrintLedger(row.idNum, row.hospNum);
    });
}

void mnuSOA_Click(mdiERMenu&)
{
    try {
        if (!core::CheckUserRight(core::rights::StatementOfAccount))
            return;
        // Both objects live for this one use only.
        const auto connection = CreateComponent<components::clsOpenConnection>(QStringLiteral("Tarpex.clsOpenConnection"));
        const auto viewer = CreateComponent<components::clsSOA>(QStringLiteral("Tarpex.clsSOA"));
        // The library reads through the program's own connection, found by server and database name; it is never
        // handed a password. When it cannot connect the entry ends and the program goes on.
        const QString server = core::CurrentUser ? core::CurrentUser->ServerName() : QString();
        const QString database = core::CurrentUser ? core::CurrentUser->Database() : QString();
        if (!connection->EstablishedConnection(server, database)) {
            Notify(QStringLiteral("Unable to initialize Pelquin.Dll"), ui::Icon::Critical);
            return;
        }
        viewer->setAdmissionNumber(core::SelectedIdNum.trimmed());
        viewer->setHospitalNumber(core::SelectedHospNum.trimmed());
        viewer->setUserID(core::CurrentUser ? core::CurrentUser->EmployeeCode() : QString());
        viewer->setUserName(core::CurrentUser ? core::CurrentUser->EmployeeName() : QString());
        viewer->ShowSOA(core::SelectedIdNum.trimmed());
    } catch (const ComponentUnavailable& e) {
        // The program is not ended in the middle of work: the entry reports the missing library and ends.
        Notify(e.Message());
    } catch (const std::exception& e) {
        core::ShowErrorBox(e);
    }
}

// ---- The other entries about one patient

void mnuAnatomical_Click(mdiERMenu&)
{
    if (!core::IsWindowBuilt(core::windows::frmRegisteredERPatient) ||
        !core::IsWindowBuilt(core::windows::frmAnatomicalDiagram))
        return;
    core::SelectedHospNum.clear();
    core::SelectedIdNum.clear();
    Guarded([] {
        // The picker sets SelectedHospNum and SelectedIdNum when a patient is picked.
        core::ShowWindow(core::windows::frmRegisteredERPatient);
        if (core::SelectedHospNum.isEmpty() && core::SelectedIdNum.isEmpty())
            return;
        const QString hospNum = core::SelectedHospNum;
        core::ShowWindow(core::windows::frmAnatomicalDiagram,
                         {{core::keys::SetSex, core::GetPatientSex(hospNum)},
                          {core::keys::SetIDNum, core::SelectedIdNum},
                          {core::keys::SetHospNum, hospNum},
                          {core::keys::Caption, QStringLiteral("Trauma Diagram - ") + core::GetPatientName(hospNum)}});
    });
    // No patient is current after this entry until the list selects one again.
    core::SelectedHospNum.clear();
    core::SelectedIdNum.clear();
}

void mnuLedger_Click(mdiERMenu&)
{
    try {
        PrintLedger(core::SelectedIdNum, core::SelectedHospNum);
    } catch (const std::exception& e) {
        Notify(core::ErrorDescription(e));
    }
}

void mnuRevoke_Click(mdiERMenu& main)
{
    if (!core::IsWindowBuilt(core::windows::frmRevokeDischarge))
        return;
    Guarded([&] {
        if (core::ShowSupervisorAccessCode(QStringLiteral("Please sign-in to revoke discharge record."), &main))
            core::ShowWindow(core::windows::frmRevokeDischarge);
        // Whether or not a discharge was revoked, the current patient's record is read again.
        RereadCurrentPatient();
    });
}

} // namespace mainwindow
