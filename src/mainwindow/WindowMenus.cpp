#include "mainwindow/WindowMenus.h"

#include "components/clsCodeSearch.h"
#include "core/CurrentPatient.h"
#include "core/ProgramState.h"
#include "core/SuiteComponents.h"
#include "core/WindowHooks.h"
#include "core/frmBuildFile.h"
#include "core/frmUserLogs.h"
#include "core/frmUserRights.h"
#include "core/modGlobals.h"
#include "core/modRights.h"
#include "core/modValidation.h"
#include "login/clsCurrentuser.h"
#include "mainwindow/InquiryMenu.h"
#include "mainwindow/frmSearch.h"
#include "mainwindow/mdiERMenu.h"
#include "ui/Prompts.h"

#include <QAction>
#include <QVariantList>

#include <exception>
#include <functional>
#include <optional>

namespace mainwindow {

namespace {

// Shows a window of another subsystem with the values given; nothing when it is not built.
void Open(const QString& window, const core::WindowValues& values = {})
{
    if (!core::IsWindowBuilt(window))
        return;
    try {
        core::ShowWindow(window, values);
    } catch (const std::exception& e) {
        core::ShowErrorBox(e);
    }
}

// The signed-in user's right; shows the place's refusal when it is missing. A read error shows the error box and
// counts as a refusal.
bool HasRight(const core::UserRightTest& test)
{
    try {
        return core::CheckUserRight(test);
    } catch (const std::exception& e) {
        core::ShowErrorBox(e);
        return false;
    }
}

// The departments the ER may charge, in the order the procedure gives them.
QVariantList ChargingDepartments()
{
    QVariantList departments;
    db::Recordset rs = core::Conn().OpenProcedure(QStringLiteral("PATIENT_DATA..sp_ER_ChargingCodes"));
    for (; !rs.IsEOF(); rs.MoveNext())
        departments.append(QStringList{rs.Text(QStringLiteral("RevenueID")), rs.Text(QStringLiteral("ItemName"))});
    return departments;
}

} // namespace

void mnuUpdatePatient_Click(mdiERMenu&) { Open(QStringLiteral("frmPatientIndex")); }

void mnuERPatientAdmission_Click(mdiERMenu&) { Open(QStringLiteral("frmListERAdmission")); }

void mnuUser_Click(mdiERMenu& main)
{
    if (!core::CurrentUser || !core::CurrentUser->checkusersettings()) {
        ui::MsgBox(QStringLiteral("Invalid password."), ui::Buttons::Ok, ui::Icon::Critical, QStringLiteral("Warning"));
        return;
    }
    core::frmUserRights window(&main);
    ui::ShowModal(window);
}

void mnuLogs_Click(mdiERMenu& main)
{
    if (!HasRight(core::rights::UserLogs))
        return;
    core::frmUserLogs window(&main);
    ui::ShowModal(window);
}

void mnuBuild_Click(mdiERMenu& main)
{
    try {
        core::ShowUserValidation(core::SignInFor::Confirmation, &main);
        // Right "26" is tested on the user who just signed in; an empty ID (a cancelled sign-in) holds none.
        if (!core::CheckUserRight(core::rights::BuildFile, core::ValidatedUserID))
            return;
        // The code look-up of the start-up; a look-up on the program's connection when there is none.
        std::optional<components::clsCodeSearch> own;
        components::clsCodeSearch* codeSearch = core::CodeSearch.get();
        if (!codeSearch)
            codeSearch = &own.emplace(core::Conn());
        core::frmBuildFile window(*codeSearch, &main);
        ui::ShowModal(window);
    } catch (const std::exception& e) {
        core::ShowErrorBox(e);
    }
}

void mnuMarkUp_Click(mdiERMenu&) { Open(QStringLiteral("frmMarkupSettings")); }

void mnuResult_Click(mdiERMenu&)
{
    if (!core::IsWindowBuilt(QStringLiteral("frmUpdateERRecord")) || !HasRight(core::rights::ERResultEntry))
        return;
    Open(QStringLiteral("frmUpdateERRecord"));
}

void mnuPHCSonHand_Click(mdiERMenu&) { Open(QStringLiteral("frmStockMonitoring")); }

void mnuRecvbles_Click(mdiERMenu& main)
{
    if (!core::IsWindowBuilt(QStringLiteral("frmRecievable")) || !HasRight(core::rights::ReceivableEntry))
        return;
    // The receivable window's own patient search gives these back for the patient it finds.
    main.SetMenuEnabled(QStringLiteral("mnuInfo"), false);
    main.SetMenuEnabled(QStringLiteral("mnuLedger"), false);
    main.SetMenuEnabled(QStringLiteral("mnuRS"), false);
    main.SetMenuVisible(QStringLiteral("mnuReprintLab"), false);
    Open(QStringLiteral("frmRecievable"));
}

void mnuAssess_Click(mdiERMenu&)
{
    if (!core::IsWindowBuilt(QStringLiteral("frmAssessmentEntry")) || !HasRight(core::rights::AssessmentEntry))
        return;
    QVariantList departments;
    try {
        departments = ChargingDepartments();
    } catch (const std::exception& e) {
        core::ShowErrorBox(e);
        return;
    }
    Open(QStringLiteral("frmAssessmentEntry"), {{QStringLiteral("Departments"), departments},
                                                {QStringLiteral("lblDeptCode"), core::StationCode},
                                                {QStringLiteral("Caption"), QStringLiteral("CASH ASSESSMENT ENTRY")}});
}

void ToolbarRegister_Click(mdiERMenu&)
{
    if (!core::IsWindowBuilt(QStringLiteral("frmRegister")) || !HasRight(core::rights::ERRegistration))
        return;
    try {
        core::CloseWindow(QStringLiteral("frmRegister"));
        core::ShowWindow(QStringLiteral("frmRegister"));
    } catch (const std::exception& e) {
        core::ShowErrorBox(e);
    }
}

void ToolbarResult_Click(mdiERMenu&)
{
    if (!core::IsWindowBuilt(QStringLiteral("frmUpdateERRecord")) || !HasRight(core::rights::ERResultEntry))
        return;
    if (core::SelectedIdNum.isEmpty()) {
        ui::MsgBox(QStringLiteral("Please select patient to update record."), ui::Buttons::Ok, ui::Icon::Information,
                   QStringLiteral("Notification"));
        return;
    }
    Open(QStringLiteral("frmUpdateERRecord"));
}

const QHash<QString, QStringList>& MenuWindowNeeds()
{
    static QHash<QString, QStringList> needs;
    static std::optional<QString> builtForSite;
    if (builtForSite == core::SiteCode)
        return needs;
    builtForSite = core::SiteCode;
    needs = {
        // The inquiry pop-up menu.
        {QStringLiteral("mnuBurnAdult"), {}},
        {QStringLiteral("mnuBurnPedia"), {}},
        {QStringLiteral("mnuBurnChart"), {}},
        {QStringLiteral("mnuClinicalHistory"), {}},
        {QStringLiteral("mnuEdit"), {QStringLiteral("frmRegister")}},
        {QStringLiteral("mnuConsultationSheet"), {}},
        {QStringLiteral("mnuLabChemistry"), {}},
        {QStringLiteral("mnuLabHematology"), {}},
        {QStringLiteral("mnuLabImmunoSerology"), {}},
        {QStringLiteral("mnuLabMicrobiology"), {}},
        {QStringLiteral("mnuLabMicroscopic"), {}},
        {QStringLiteral("mnuMedCertificate"), {QStringLiteral("frmMedCert")}},
        {QStringLiteral("mnuORSchedule"), {QStringLiteral("frmScheduler")}},
        {QStringLiteral("mnuDischargeNoticeStatus"), {}},
        {QStringLiteral("mnuInfo"), {}},
        {QStringLiteral("mnuReprintDsheet"), {}},
        {QStringLiteral("mnuReprintLab2"), {QStringLiteral("frmReprintLabForm")}},
        {QStringLiteral("mnuRS"), {}},
        {QStringLiteral("mnuTagOR"), {QStringLiteral("frmORTag")}},
        {QStringLiteral("mnuTrauma"),
         core::SiteCode == QLatin1String("FYLOR") ? QStringList{} : QStringList{QStringLiteral("frmAnatomicalDiagram")}},
        {QStringLiteral("mnuPatientLedger"), {}},
        {QStringLiteral("mnuSOA"), {}},
        // The other entries about one patient.
        {QStringLiteral("mnuAnatomical"),
         {QStringLiteral("frmRegisteredERPatient"), QStringLiteral("frmAnatomicalDiagram")}},
        {QStringLiteral("mnuLedger"), {}},
        {QStringLiteral("mnuReprintLab"), {QStringLiteral("frmReprintLabForm")}},
        {QStringLiteral("mnuRevoke"), {QStringLiteral("frmRevokeDischarge")}},
        // The menus that open windows.
        {QStringLiteral("mnuUpdatePatient"), {QStringLiteral("frmPatientIndex")}},
        {QStringLiteral("mnuERPatientAdmission"), {QStringLiteral("frmListERAdmission")}},
        {QStringLiteral("mnuUser"), {}},
        {QStringLiteral("mnuLogs"), {}},
        {QStringLiteral("mnuBuild"), {}},
        {QStringLiteral("mnuMarkUp"), {QStringLiteral("frmMarkupSettings")}},
        {QStringLiteral("mnuResult"), {QStringLiteral("frmUpdateERRecord")}},
        {QStringLiteral("mnuPHCSonHand"), {QStringLiteral("frmStockMonitoring")}},
        {QStringLiteral("mnuRecvbles"), {QStringLiteral("frmRecievable")}},
        {QStringLiteral("mnuAssess"), {QStringLiteral("frmAssessmentEntry")}},
        // The toolbar's buttons, by key.
        {QStringLiteral("Register"), {QStringLiteral("frmRegister")}},
        {QStringLiteral("Result"), {QStringLiteral("frmUpdateERRecord")}},
    };
    return needs;
}

void WireMenuHandlers(mdiERMenu& main)
{
    using Handler = void (*)(mdiERMenu&);
    static const std::pair<const char*, Handler> handlers[] = {
        {"mnuBurnAdult", mnuBurnAdult_Click},
        {"mnuBurnPedia", mnuBurnPedia_Click},
        {"mnuBurnChart", mnuBurnChart_Click},
        {"mnuClinicalHistory", mnuClinicalHistory_Click},
        {"mnuEdit", mnuEdit_Click},
        {"mnuConsultationSheet", mnuConsultationSheet_Click},
        {"mnuLabChemistry", mnuLabChemistry_Click},
        {"mnuLabHematology", mnuLabHematology_Click},
        {"mnuLabImmunoSerology", mnuLabImmunoSerology_Click},
        {"mnuLabMicrobiology", mnuLabMicrobiology_Click},
        {"mnuLabMicroscopic", mnuLabMicroscopic_Click},
        {"mnuMedCertificate", mnuMedCertificate_Click},
        {"mnuORSchedule", mnuORSchedule_Click},
        {"mnuDischargeNoticeStatus", mnuDischargeNoticeStatus_Click},
        {"mnuInfo", mnuInfo_Click},
        {"mnuReprintDsheet", mnuReprintDsheet_Click},
        {"mnuReprintLab2", mnuReprintLab2_Click},
        {"mnuRS", mnuRS_Click},
        {"mnuTagOR", mnuTagOR_Click},
        {"mnuTrauma", mnuTrauma_Click},
        {"mnuPatientLedger", mnuPatientLedger_Click},
        {"mnuSOA", mnuSOA_Click},
        {"mnuAnatomical", mnuAnatomical_Click},
        {"mnuLedger", mnuLedger_Click},
        {"mnuReprintLab", mnuReprintLab_Click},
        {"mnuRevoke", mnuRevoke_Click},
        {"mnuUpdatePatient", mnuUpdatePatient_Click},
        {"mnuERPatientAdmission", mnuERPatientAdmission_Click},
        {"mnuUser", mnuUser_Click},
        {"mnuLogs", mnuLogs_Click},
        {"mnuBuild", mnuBuild_Click},
        {"mnuMarkUp", mnuMarkUp_Click},
        {"mnuResult", mnuResult_Click},
        {"mnuPHCSonHand", mnuPHCSonHand_Click},
        {"mnuRecvbles", mnuRecvbles_Click},
        {"mnuAssess", mnuAssess_Click},
    };
    for (const auto& [name, handler] : handlers) {
        const QString menu = QString::fromLatin1(name);
        if (!main.Menus().Has(menu))
            continue;
        QObject::connect(main.Menu(menu), &QAction::triggered, &main, [&main, handler] { handler(main); });
    }
}

} // namespace mainwindow
