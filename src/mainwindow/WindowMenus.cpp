#include "mainwindow/WindowMenus.h"

#include "platform/components/clsCodeSearch.h"
#include "core/CurrentPatient.h"
#include "core/Handlers.h"
#include "core/Names.h"
#include "core/ProgramState.h"
#include "core/SuiteComponents.h"
#include "core/WindowHooks.h"
#include "core/frmBuildFile.h"
#include "core/frmUserLogs.h"
#include "core/frmUserRights.h"
#include "core/modGlobals.h"
#include "core/modRights.h"
#include "core/modValidation.h"
#include "platform/login/clsCurrentuser.h"
#include "mainwindow/InquiryMenu.h"
#include "mainwindow/mdiERMenu.h"
#include "platform/ui/Prompts.h"

#include <QAction>
#include <QVariantList>

#include <exception>
#include <optional>
#include <vector>

namespace mainwindow {

namespace {

// Shows a window of another subsystem with the values given; nothing when it is not built.
void Open(const QString& window, const core::WindowValues& values = {})
{
    if (!core::IsWindowBuilt(window))
        return;
    core::Guarded([&] { core::ShowWindow(window, values); });
}

// The signed-in user's right; shows the place's refusal when it is missing. A read error shows the error box and
// counts as a refusal.
bool HasRight(const core::UserRightTest& test)
{
    bool granted = false;
    core::Guarded([&] { granted = core::CheckUserRight(test); });
    return granted;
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

void mnuUpdatePatient_Click(mdiERMenu&) { Open(core::windows::frmPatientIndex); }

void mnuERPatientAdmission_Click(mdiERMenu&) { Open(core::windows::frmListERAdmission); }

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

// The mark-ups price every charge: only a user who signs in and holds the build-file right "26" may change them.
void mnuMarkUp_Click(mdiERMenu& main)
{
    static constexpr core::UserRightTest markUpSettings{u"26", u"main window: \"Mark Up Settings\"",
                                                        u"Sorry, you don't have access right for Mark Up Settings."};
    try {
        core::ShowUserValidation(core::SignInFor::Confirmation, &main);
        if (!core::CheckUserRight(markUpSettings, core::ValidatedUserID))
            return;
    } catch (const std::exception& e) {
        core::ShowErrorBox(e);
        return;
    }
    Open(core::windows::frmMarkupSettings);
}

void mnuResult_Click(mdiERMenu&)
{
    if (!core::IsWindowBuilt(core::windows::frmUpdateERRecord) || !HasRight(core::rights::ERResultEntry))
        return;
    Open(core::windows::frmUpdateERRecord);
}

void mnuPHCSonHand_Click(mdiERMenu&) { Open(core::windows::frmStockMonitoring); }

void mnuRecvbles_Click(mdiERMenu& main)
{
    if (!core::IsWindowBuilt(core::windows::frmRecievable) || !HasRight(core::rights::ReceivableEntry))
        return;
    // The receivable window's own patient search gives these back for the patient it finds.
    main.SetMenuEnabled(QStringLiteral("mnuInfo"), false);
    main.SetMenuEnabled(QStringLiteral("mnuLedger"), false);
    main.SetMenuEnabled(QStringLiteral("mnuRS"), false);
    main.SetMenuVisible(QStringLiteral("mnuReprintLab"), false);
    Open(core::windows::frmRecievable);
}

void mnuAssess_Click(mdiERMenu&)
{
    if (!core::IsWindowBuilt(core::windows::frmAssessmentEntry) || !HasRight(core::rights::AssessmentEntry))
        return;
    QVariantList departments;
    try {
        departments = ChargingDepartments();
    } catch (const std::exception& e) {
        core::ShowErrorBox(e);
        return;
    }
    Open(core::windows::frmAssessmentEntry, {{core::keys::Departments, departments},
                                                {core::keys::lblDeptCode, core::StationCode},
                                                {core::keys::Caption, QStringLiteral("CASH ASSESSMENT ENTRY")}});
}

void ToolbarRegister_Click(mdiERMenu&)
{
    if (!core::IsWindowBuilt(core::windows::frmRegister) || !HasRight(core::rights::ERRegistration))
        return;
    try {
        core::CloseWindow(core::windows::frmRegister);
        core::ShowWindow(core::windows::frmRegister);
    } catch (const std::exception& e) {
        core::ShowErrorBox(e);
    }
}

void ToolbarResult_Click(mdiERMenu&)
{
    if (!core::IsWindowBuilt(core::windows::frmUpdateERRecord) || !HasRight(core::rights::ERResultEntry))
        return;
    if (core::SelectedIdNum.isEmpty()) {
        core::Notify(QStringLiteral("Please select patient to update record."));
        return;
    }
    Open(core::windows::frmUpdateERRecord);
}

namespace {

using Handler = void (*)(mdiERMenu&);

// One menu the handlers here serve: its handler and the windows it opens by their core::ShowWindow names.
struct ServedMenu {
    const char* menu;
    Handler handler;
    QStringList windows;
};

// Every served menu once, so that the wiring and the windows each menu needs cannot disagree. The trauma
// diagram's window is left to MenuWindowNeeds(), which knows the site.
const std::vector<ServedMenu>& ServedMenus()
{
    static const std::vector<ServedMenu> menus = {
        // The inquiry pop-up menu.
        {"mnuBurnAdult", mnuBurnAdult_Click, {}},
        {"mnuBurnPedia", mnuBurnPedia_Click, {}},
        {"mnuBurnChart", mnuBurnChart_Click, {}},
        {"mnuClinicalHistory", mnuClinicalHistory_Click, {}},
        {"mnuEdit", mnuEdit_Click, {core::windows::frmRegister}},
        {"mnuConsultationSheet", mnuConsultationSheet_Click, {}},
        {"mnuLabChemistry", mnuLabChemistry_Click, {}},
        {"mnuLabHematology", mnuLabHematology_Click, {}},
        {"mnuLabImmunoSerology", mnuLabImmunoSerology_Click, {}},
        {"mnuLabMicrobiology", mnuLabMicrobiology_Click, {}},
        {"mnuLabMicroscopic", mnuLabMicroscopic_Click, {}},
        {"mnuMedCertificate", mnuMedCertificate_Click, {core::windows::frmMedCert}},
        {"mnuORSchedule", mnuORSchedule_Click, {core::windows::frmScheduler}},
        {"mnuDischargeNoticeStatus", mnuDischargeNoticeStatus_Click, {QStringLiteral("PatientDischargeNoticeStatus.RPT")}},
        {"mnuInfo", mnuInfo_Click, {}},
        {"mnuReprintDsheet", mnuReprintDsheet_Click, {QStringLiteral("DataSheet.RPT")}},
        {"mnuReprintLab2", mnuReprintLab2_Click, {core::windows::frmReprintLabForm}},
        {"mnuRS", mnuRS_Click, {}},
        {"mnuTagOR", mnuTagOR_Click, {core::windows::frmORTag}},
        {"mnuTrauma", mnuTrauma_Click, {}},
        {"mnuPatientLedger", mnuPatientLedger_Click, {}},
        {"mnuSOA", mnuSOA_Click, {}},
        // The other entries about one patient.
        {"mnuAnatomical", mnuAnatomical_Click,
         {core::windows::frmRegisteredERPatient, core::windows::frmAnatomicalDiagram}},
        {"mnuLedger", mnuLedger_Click, {}},
        {"mnuReprintLab", mnuReprintLab_Click, {core::windows::frmReprintLabForm}},
        {"mnuRevoke", mnuRevoke_Click, {core::windows::frmRevokeDischarge}},
        // The menus that open windows.
        {"mnuUpdatePatient", mnuUpdatePatient_Click, {core::windows::frmPatientIndex}},
        {"mnuERPatientAdmission", mnuERPatientAdmission_Click, {core::windows::frmListERAdmission}},
        {"mnuUser", mnuUser_Click, {}},
        {"mnuLogs", mnuLogs_Click, {}},
        {"mnuBuild", mnuBuild_Click, {}},
        {"mnuMarkUp", mnuMarkUp_Click, {core::windows::frmMarkupSettings}},
        {"mnuResult", mnuResult_Click, {core::windows::frmUpdateERRecord}},
        {"mnuPHCSonHand", mnuPHCSonHand_Click, {core::windows::frmStockMonitoring}},
        {"mnuRecvbles", mnuRecvbles_Click, {core::windows::frmRecievable}},
        {"mnuAssess", mnuAssess_Click, {core::windows::frmAssessmentEntry}},
    };
    return menus;
}

} // namespace

const QHash<QString, QStringList>& MenuWindowNeeds()
{
    static QHash<QString, QStringList> needs;
    static std::optional<QString> builtForSite;
    if (builtForSite == core::SiteCode)
        return needs;
    builtForSite = core::SiteCode;
    needs.clear();
    for (const ServedMenu& served : ServedMenus())
        needs.insert(QString::fromLatin1(served.menu), served.windows);
    // At site FYLOR the trauma diagram entry prints a report instead of opening the diagram.
    if (!core::AtSite("FYLOR"))
        needs.insert(QStringLiteral("mnuTrauma"), {core::windows::frmAnatomicalDiagram});
    // The discharge-notice list (also opened by a double-click on the agent's character).
    needs.insert(QStringLiteral("mnuListDischargeNotice"), {QStringLiteral("frmDischargeNotice")});
    // The toolbar's buttons, by key.
    needs.insert(QStringLiteral("Register"), {core::windows::frmRegister});
    needs.insert(QStringLiteral("Result"), {core::windows::frmUpdateERRecord});
    return needs;
}

void WireMenuHandlers(mdiERMenu& main)
{
    for (const ServedMenu& served : ServedMenus()) {
        const QString menu = QString::fromLatin1(served.menu);
        if (!main.Menus().Has(menu))
            continue;
        const Handler handler = served.handler;
        QObject::connect(main.Menu(menu), &QAction::triggered, &main, [&main, handler] { handler(main); });
    }
}

} // namespace mainwindow
