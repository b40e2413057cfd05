/*
 * Keeps the whole menu as data, turns it into Qt actions and menus, and then fits those actions to
 * the site and its settings. BuildTree() makes the tree, MainMenuTree() hands it out, and
 * BuildMenuBar() walks it and files each action by name in a MenuItems. The three ApplySwitches
 * functions find entries by those names, so they need a MenuItems that BuildMenuBar() has already
 * filled; on an empty one Item() throws. The design states are set first and each later switch
 * overwrites what was set before on the same entry, so the order of the statements decides the
 * result.
 */
#include "mainwindow/MenuTree.h"

#include "core/Handlers.h"
#include "core/ProgramState.h"

#include <QAction>
#include <QMenu>
#include <QMenuBar>
#include <QWidget>

#include <initializer_list>
#include <stdexcept>

using namespace Qt::StringLiterals;

namespace mainwindow {

namespace {

// Design marks of a menu.
constexpr int Shown = 0;
// The marks are single bits so that they combine with |: Hidden | Disabled is 3, and N() finds
// both bits in it. A further mark would have to be 4.
constexpr int Hidden = 1;
constexpr int Disabled = 2;

// The defaults let a visible, enabled entry without children be written with its name and caption
// alone.
MenuNode N(const QString& name, const QString& caption, int marks = Shown, std::vector<MenuNode> children = {})
{
    MenuNode node;
    node.name = name;
    node.caption = caption;
    // With marks 3, 3 & 1 and 3 & 2 are both non-zero, so both flags are set; with marks 2 only
    // `disabled` is.
    node.hidden = (marks & Hidden) != 0;
    node.disabled = (marks & Disabled) != 0;
    // `children` is this function's own copy, so moving it spares a second copy of the whole
    // subtree.
    node.children = std::move(children);
    return node;
}

// The usual "By Day / By Month / By Year / By Period" sub-items of a report.
std::vector<MenuNode> ByPeriod(const QString& day, const QString& month, const QString& year, const QString& period)
{
    // All four sub-items are visible by design. A hidden parent is enough to keep them out of
    // reach, and a switch that shows the parent brings them all back.
    return {N(day, u"By Day"_s), N(month, u"By Month"_s), N(year, u"By Year"_s), N(period, u"By Period"_s)};
}

// For reports whose sub-items form an array: "mnuSubAbsconded" gives "mnuSubAbsconded(0)" for the
// day up to "mnuSubAbsconded(3)" for the period. Look-ups need the name with its index; the bare
// array name is not an entry.
std::vector<MenuNode> ByPeriod(const QString& arrayName)
{
    return ByPeriod(arrayName + u"(0)"_s, arrayName + u"(1)"_s, arrayName + u"(2)"_s, arrayName + u"(3)"_s);
}

// The order written here is both the display order and the order of Names(). Each name has to be
// unique, because MenuItems keeps one action per name and a second entry would push the first out
// of the look-up. Captions may repeat: "Audit Report" belongs to both mnuAudit and
// mnuBALQAuditReport.
std::vector<MenuNode> BuildTree()
{
    std::vector<MenuNode> tree;

    // The hidden entries here follow settings in group A, which also decides again about mnuBuild
    // although it is visible by design.
    tree.push_back(N(u"mnuOpen"_s, u"&File"_s, Shown,
                     {
                         N(u"mnuPatientList"_s, u"Patient List"_s),
                         N(u"mnuUpdatePatient"_s, u"Update ER Patient's Record"_s, Hidden),
                         N(u"mnuERPatientAdmission"_s, u"List of ER Patients For Admission"_s),
                         N(u"mnuUser"_s, u"User Settings"_s),
                         N(u"mnuLogs"_s, u"User Logs"_s),
                         N(u"mnuBuild"_s, u"Build File"_s),
                         N(u"mnuMarkUp"_s, u"Mark Up Settings"_s, Hidden),
                         N(u"mnuExitNa"_s, u"E&xit"_s),
                     }));
    // Without children these two become plain actions on the bar: a click triggers them at once
    // instead of opening a menu.
    tree.push_back(N(u"mnuResult"_s, u"Re&sult Entry"_s));
    tree.push_back(N(u"mnuRevoke"_s, u"Revoke &Discharge"_s));
    // Registration is opened from the toolbar; this menu stays hidden.
    tree.push_back(N(u"mnuRegister"_s, u"Re&gister Patient"_s, Hidden));

    // Many reports are hidden by design and appear only through a switch. Some come in pairs with
    // one caption and two names, such as mnuDetailed and mnuDetailedPOLV, and the switches choose
    // between them. An entry hidden inside a hidden parent, such as mnuCensusBySpecialization
    // under mnuDaily, needs both to be shown before a user can reach it.
    tree.push_back(N(
        u"mnuReports"_s, u"R&eports"_s, Shown,
        {
            N(u"mnu24HourCensus"_s, u"24-Hour Census"_s, Hidden),
            N(u"mnuAbsconded"_s, u"Absconded Report"_s, Hidden, ByPeriod(u"mnuSubAbsconded"_s)),
            N(u"mnuAgeOfPatient"_s, u"Age of Patient Report"_s, Hidden,
              ByPeriod(u"mnuAOPDay"_s, u"mnuAOPMonth"_s, u"mnuAOPYear"_s, u"mnuAOPPeriod"_s)),
            N(u"mnuAudit"_s, u"Audit Report"_s, Hidden),
            N(u"mnuBALQAuditReport"_s, u"Audit Report"_s, Hidden,
              {
                  N(u"mnuBALQAuditDetailed"_s, u"&Detailed"_s, Shown,
                    ByPeriod(u"mnuBALQAuditDetailedDay"_s, u"mnuBALQAuditDetailedMonth"_s,
                             u"mnuBALQAuditDetailedYear"_s, u"mnuBALQAuditDetailedPeriod"_s)),
                  N(u"mnuBALQAuditSummary"_s, u"&Summary"_s, Shown,
                    ByPeriod(u"mnuBALQAuditSummaryDay"_s, u"mnuBALQAuditSummaryMonth"_s,
                             u"mnuBALQAuditSummaryYear"_s, u"mnuBALQAuditSummaryPeriod"_s)),
              }),
            N(u"mnuAdmCensus"_s, u"Admission Census"_s, Hidden),
            N(u"mnuAnatomical"_s, u"Anatomical/Trauma Sheet"_s),
            N(u"mnuDaily"_s, u"Census"_s, Hidden,
              {
                  N(u"mnuDailyAdmission"_s, u"Daily Admission Census"_s),
                  N(u"mnuDailyConsultation"_s, u"Daily Out Patient Consultation/Discharge"_s),
                  N(u"mnuDailyWalkin"_s, u"Daily Walk In Census"_s),
                  N(u"mnuCensusStat"_s, u"Census Statistics"_s),
                  N(u"mnuCensusBySpecialization"_s, u"Monthly Census By Specialization"_s, Hidden),
                  N(u"mnuCensusPatientType"_s, u"Census by Patient Type"_s, Hidden,
                    {
                        N(u"mnuInpatient"_s, u"Inpatient"_s),
                        N(u"mnuOutpatient"_s, u"Outpatient"_s),
                        N(u"mnuWalkin"_s, u"Walk-in"_s),
                        N(u"mnuPrivate"_s, u"Private"_s),
                        N(u"mnuCompany"_s, u"Company"_s),
                        N(u"mnuHMO"_s, u"HMO"_s),
                        N(u"mnuHMOAR"_s, u"HMO for AR"_s, Shown,
                          {
                              N(u"mnuHMOARDetailed"_s, u"Detailed"_s),
                              N(u"mnuHMOARSummary"_s, u"Summary"_s),
                          }),
                    }),
              }),
            N(u"mnuCensusBALQ"_s, u"Census Report"_s, Hidden),
            N(u"mnuComparativeStats"_s, u"Comparative Statistical Report"_s, Hidden,
              {
                  N(u"mnuComparativeMonth"_s, u"By Month"_s),
                  N(u"mnuComparativeYear"_s, u"By Year"_s),
              }),
            N(u"mnuConfinedER"_s, u"Confined Patients"_s, Hidden,
              {
                  N(u"mnuCurrentlyConfined"_s, u"Currently Confined"_s),
                  N(u"mnuConfinementDate"_s, u"By Confinement Date"_s),
              }),
            N(u"mnuConsultation"_s, u"Consultation Report"_s, Hidden | Disabled),
            N(u"mnuERLOATxn"_s, u"Daily Monitoring of ER/LOA Transactions"_s, Hidden),
            N(u"mnuDOA"_s, u"Dead on Arrival"_s),
            N(u"mnuDOABALQ"_s, u"Dead-On-Arrival Report"_s, Hidden,
              ByPeriod(u"mnuDOADay"_s, u"mnuDOAMonth"_s, u"mnuDOAYear"_s, u"mnuDOAPeriod"_s)),
            N(u"mnuEmployees"_s, u"Employees Who Sought Consultation At ER"_s, Hidden,
              ByPeriod(u"mnuSubEmployee"_s)),
            N(u"mnuEquipment"_s, u"Equipment Charges (EQ)"_s),
            N(u"mnuBALQERAdmission"_s, u"ER Admissions"_s, Hidden,
              ByPeriod(u"mnuERAdmDay"_s, u"mnuERAdmMonth"_s, u"mnuERAdmYear"_s, u"mnuERAdmPeriod"_s)),
            N(u"mnuERAdmissionRec"_s, u"ER Admission Record"_s, Hidden),
            N(u"mnuERCensusGroup"_s, u"ER Census"_s, Shown,
              {
                  N(u"mnuAge"_s, u"By Age"_s),
                  N(u"mnuERAdmType"_s, u"By Admission Type"_s, Hidden),
                  N(u"mnuERByHMO"_s, u"By HMO/Company"_s, Hidden),
                  N(u"mnuSummary"_s, u"By Service"_s),
              }),
            N(u"mnuCensusByShift"_s, u"ER Census Report (by shift)"_s, Hidden),
            N(u"mnuBALQDischarges"_s, u"ER Discharges"_s, Hidden,
              ByPeriod(u"mnuERDischargesDay"_s, u"mnuERDischargesMonth"_s, u"mnuERDischargesYear"_s,
                       u"mnuERDischargesPeriod"_s)),
            N(u"mnuDischargereport"_s, u"ER Discharge Report"_s),
            N(u"mnuDOHMonthly"_s, u"ER DOH Monthly Census"_s, Hidden),
            N(u"mnuLogbook"_s, u"ER Logbook"_s),
            N(u"mnuIPDMonthly"_s, u"ER Monthly Census (IPD)"_s, Hidden),
            N(u"mnuExpired"_s, u"Expired Patient Report"_s, Hidden,
              ByPeriod(u"mnuExpiredDay"_s, u"mnuExpiredMonth"_s, u"mnuExpiredYear"_s, u"mnuExpiredPeriod"_s)),
            N(u"mnuIncomeBALQ"_s, u"Income Report"_s, Hidden,
              ByPeriod(u"mnuIncomeDay"_s, u"mnuIncomeMonth"_s, u"mnuIncomeYear"_s, u"mnuIncomePeriod"_s)),
            N(u"mnuDetailed"_s, u"Income Report (Detailed)"_s),
            N(u"mnuSummaryI"_s, u"Income Report (Summary)"_s),
            N(u"mnuDetailedPOLV"_s, u"Income Report (Detailed)"_s, Hidden,
              {
                  N(u"mnuNewIncomeDetailed"_s, u"New Format"_s),
                  N(u"mnuOldIncomeDetailed"_s, u"Old Format"_s),
              }),
            N(u"mnuSummaryPOLV"_s, u"Income Report (Summary)"_s, Hidden,
              {
                  N(u"mnuNewIncomeSummary"_s, u"New Format"_s),
                  N(u"mnuOldIncomeSummary"_s, u"Old Format"_s),
              }),
            N(u"mnuDoctors"_s, u"List of Doctors"_s, Hidden,
              {
                  N(u"mnuActiveDR"_s, u"Active Doctors"_s),
                  N(u"mnuInactiveDR"_s, u"Inactive Doctors"_s),
              }),
            N(u"mnuProcMeds"_s, u"List of Clinical Procedures and Pharmacy"_s, Hidden),
            N(u"mnuProcedures"_s, u"List of Procedures and Supplies"_s),
            N(u"mnuMedicolegal"_s, u"Medico-Legal Cases"_s, Hidden),
            N(u"mnuMonthly"_s, u"Monthly Report"_s, Hidden),
            N(u"mnuWaitingTime"_s, u"Patient Waiting Time"_s),
            N(u"mnuLedger"_s, u"Patient's Ledger"_s, Disabled),
            N(u"mnuPatientRegistry"_s, u"Patient's Registry Report"_s, Hidden,
              ByPeriod(u"mnuPxRegDay"_s, u"mnuPxRegMonth"_s, u"mnuPxRegYear"_s, u"mnuPxRegPeriod"_s)),
            N(u"mnuRepTagOR"_s, u"Patients tagged for operation"_s, Hidden),
            N(u"mnuPendingAll"_s, u"Pending Requests (All Stations)"_s),
            N(u"mnuPendingStation"_s, u"Pending Requests (Current Station)"_s),
            N(u"mnuProfService"_s, u"Professional Services Report"_s, Hidden,
              {
                  N(u"mnuProfServMonth"_s, u"By Month"_s),
                  N(u"mnuProfServYear"_s, u"By Year"_s),
                  N(u"mnuProfServPeriod"_s, u"By Period"_s),
              }),
            N(u"mnuRegional"_s, u"Regional Consultation Report"_s, Hidden,
              ByPeriod(u"mnuRegionalDay"_s, u"mnuRegionalMonth"_s, u"mnuRegionalYear"_s, u"mnuRegionalPeriod"_s)),
            N(u"mnuReplenishReport"_s, u"Replenishment Report (Medicines & Supplies)"_s, Hidden),
            N(u"mnuReprintLab"_s, u"Reprint Laboratory Request Form"_s, Hidden),
            N(u"mnuPHCSonHand"_s, u"Stocks Monitoring"_s),
            N(u"mnuSumService"_s, u"Summary by Service Report"_s, Hidden,
              ByPeriod(u"mnuSumServiceDay"_s, u"mnuSumServiceMonth"_s, u"mnuSumServiceYear"_s,
                       u"mnuSumServicePeriod"_s)),
            N(u"mnuSummaryERAdmission"_s, u"Summary of ER Admission"_s, Shown,
              {
                  N(u"mnuShiftERAdm"_s, u"By Shift"_s),
                  N(u"mnuDailyAdm"_s, u"Daily"_s),
                  N(u"mnuMonthlyAdm"_s, u"Monthly"_s),
                  N(u"mnuYearlyAdm"_s, u"Yearly"_s),
              }),
            N(u"mnuEROPDPx"_s, u"Summary of ER OPD Patients"_s, Hidden,
              {
                  N(u"mnuEROPDDaily"_s, u"Daily"_s),
                  N(u"mnuEROPDMonthly"_s, u"Monthly"_s),
                  N(u"mnuEROPDYearly"_s, u"Yearly"_s),
              }),
            N(u"mnuSummaryERDiagnosis"_s, u"Summary of ER Patient's Diagnosis"_s, Hidden,
              {
                  N(u"mnuERDiagnosisDaily"_s, u"Daily"_s),
                  N(u"mnuERDiagnosisMonthly"_s, u"Monthly"_s),
                  N(u"mnuERDiagnosisYearly"_s, u"Yearly"_s),
              }),
            N(u"mnuPxDiagnosisPerService"_s, u"Summary of ER OPD Patient's Diagnosis (per Service)"_s, Hidden),
            N(u"mnuTop10"_s, u"Top 10 Leading Causes of ER Cases"_s),
            N(u"mnuBALQTotalStay"_s, u"Total Length of Stay Report"_s, Hidden,
              ByPeriod(u"mnuTotalLengthDay"_s, u"mnuTotalLengthMonth"_s, u"mnuTotalLengthYear"_s,
                       u"mnuTotalLengthPeriod"_s)),
            N(u"mnuTransferred"_s, u"Transferred Patients"_s, Hidden),
        }));

    // The switch groups change only visibility and captions in this menu. An entry marked Disabled
    // here, such as mnuRS or mnuTrauma, is therefore still disabled after all three groups have
    // run, even when one of them has shown it.
    tree.push_back(N(u"mnuInquiry"_s, u"&Inquiry"_s, Hidden,
                     {
                         N(u"mnuBurnAdult"_s, u"Burn Assessment (Adult)"_s, Hidden),
                         N(u"mnuBurnPedia"_s, u"Burn Assessment (Pedia)"_s, Hidden),
                         N(u"mnuBurnChart"_s, u"Burn Chart"_s, Hidden),
                         N(u"mnuClinicalHistory"_s, u"Clinical History"_s, Hidden),
                         N(u"mnuEdit"_s, u"Edit/Revoke Registration"_s, Disabled),
                         N(u"mnuConsultationSheet"_s, u"ER Consultation Sheet"_s, Hidden),
                         N(u"mnuLabChemistry"_s, u"Laboratory Chemistry Result"_s, Hidden),
                         N(u"mnuLabHematology"_s, u"Laboratory Hematology Result"_s, Hidden),
                         N(u"mnuLabImmunoSerology"_s, u"Laboratory Immuno/Serology Result"_s, Hidden),
                         N(u"mnuLabMicrobiology"_s, u"Laboratory Microbiology Result"_s, Hidden),
                         N(u"mnuLabMicroscopic"_s, u"Laboratory Microscopic Result"_s, Hidden),
                         N(u"mnuMedCertificate"_s, u"Medical Certificate"_s),
                         N(u"mnuORSchedule"_s, u"OR Schedule Request Entry"_s),
                         N(u"mnuDischargeNoticeStatus"_s, u"Patient Discharge Notice Status"_s),
                         N(u"mnuInfo"_s, u"Personal Info"_s, Disabled),
                         N(u"mnuReprintDsheet"_s, u"Print Data Sheet"_s, Disabled),
                         N(u"mnuReprintLab2"_s, u"Reprint Laboratory Request Form"_s, Hidden),
                         N(u"mnuRS"_s, u"Request Status"_s, Disabled),
                         N(u"mnuTagOR"_s, u"Tag for OR"_s, Hidden),
                         N(u"mnuTrauma"_s, u"Trauma Diagram"_s, Hidden | Disabled),
                         N(u"mnuPatientLedger"_s, u"View Patient's Ledger"_s),
                         N(u"mnuSOA"_s, u"View Patient's Statement of Accounts"_s, Hidden),
                     }));

    // Another action without a menu; no switch group touches it, so its design state stands after
    // start-up.
    tree.push_back(N(u"mnuRecvbles"_s, u"&Receivable Update"_s));
    // Group A hides this entry when DisableERDcrNotice() is on.
    tree.push_back(N(u"mnuListDischargeNotice"_s, u"&List Discharge Notices"_s));
    tree.push_back(N(u"mnuAssess"_s, u"&Assessment Entry"_s));
    return tree;
}

// Gives a menu its name and design states and records it.
void Register(QHash<QString, QAction*>& actions, QHash<QString, QMenu*>& menus, QStringList& order,
              const MenuNode& node, QAction* action, QMenu* menu)
{
    action->setObjectName(node.name);
    // Both states are written for every entry, negated because the node records the exceptions:
    // marks 0 gives a visible, enabled action.
    action->setVisible(!node.hidden);
    action->setEnabled(!node.disabled);
    actions.insert(node.name, action);
    // Only entries with children reach the menu table, which is why SubMenu() returns nullptr for
    // the others, while Item() finds both kinds.
    if (menu) {
        menu->setObjectName(node.name);
        menus.insert(node.name, menu);
    }
    // The hashes have no order of their own, so this list is what keeps the tree order for
    // Names().
    order.append(node.name);
}

} // namespace

// The tree is built on the first call and then kept for the life of the program, so references to
// its nodes stay valid and every caller sees the same tree.
const std::vector<MenuNode>& MainMenuTree()
{
    static const std::vector<MenuNode> tree = BuildTree();
    return tree;
}

// Throws instead of returning a null pointer, so a mistyped name in a switch list shows up at the
// first run and not as a switch without effect. The action stays owned by its bar or menu; callers
// must not delete it.
QAction* MenuItems::Item(const QString& name) const
{
    const auto it = actions_.constFind(name);
    if (it == actions_.constEnd())
        throw std::out_of_range("no menu named " + name.toStdString());
    return it.value();
}

// An unknown name gives nullptr just as an entry without children does; ask Has() to tell the two
// apart.
QMenu* MenuItems::SubMenu(const QString& name) const
{
    return menus_.value(name, nullptr);
}

QStringList MenuItems::Names() const
{
    return order_;
}

// Builds into whatever bar it is given: entries already on the bar stay, and the new ones follow
// them.
void BuildMenuBar(QMenuBar& bar, MenuItems& items, QWidget* owner)
{
    // Clearing only forgets the recorded pointers. The actions and menus behind them belong to
    // their Qt parents and are not deleted here.
    items.actions_.clear();
    items.menus_.clear();
    items.order_.clear();

    // Adds the children of a node to its menu, depth first so that Names() follows the tree.
    std::function<void(QMenu&, const MenuNode&)> addChildren = [&](QMenu& parent, const MenuNode& node) {
        // The walk is held in a std::function because it calls itself by name. It captures by
        // reference, itself included, so it must not outlive this call.
        for (const MenuNode& child : node.children) {
            if (child.children.empty()) {
                Register(items.actions_, items.menus_, items.order_, child, parent.addAction(child.caption),
                         nullptr);
            } else {
                // The parent menu owns the new submenu, so a pointer from SubMenu() is good only
                // as long as the parent lives.
                QMenu* sub = parent.addMenu(child.caption);
                // menuAction() is the line that stands for the submenu in its parent, so hiding it
                // takes the whole subtree away. Registering before the descent puts a parent ahead
                // of its children in Names(): mnuAbsconded, then mnuSubAbsconded(0).
                Register(items.actions_, items.menus_, items.order_, child, sub->menuAction(), sub);
                addChildren(*sub, child);
            }
        }
    };

    for (const MenuNode& top : MainMenuTree()) {
        if (top.children.empty()) {
            Register(items.actions_, items.menus_, items.order_, top, bar.addAction(top.caption), nullptr);
            continue;
        }
        QMenu* menu = nullptr;
        // The name is compared literally, so it has to match the one in BuildTree(); under another
        // name the menu would be added to the bar. When `owner` is null the bar becomes the
        // parent, so the menu is still deleted with a widget.
        if (top.name == u"mnuInquiry") {
            // A context menu of the patient list: created here, never placed on the bar.
            menu = new QMenu(top.caption, owner ? owner : static_cast<QWidget*>(&bar));
        } else {
            menu = bar.addMenu(top.caption);
        }
        // The pop-up menu is recorded like the others, so Item() and SubMenu() find it although
        // its action is on no bar.
        Register(items.actions_, items.menus_, items.order_, top, menu->menuAction(), menu);
        addChildren(*menu, top);
    }
}

namespace {

// Sets each named entry's own state and leaves its children's as they are. An unknown name throws
// from Item(), and the names after it in the list are then not reached.
void SetVisible(MenuItems& items, std::initializer_list<const char16_t*> names, bool visible)
{
    for (const char16_t* name : names)
        items.Item(QString::fromUtf16(name))->setVisible(visible);
}

// Shows the named entries only, not their parents; an entry inside a hidden menu needs the
// parent's name in the list too.
void Show(MenuItems& items, std::initializer_list<const char16_t*> names)
{
    SetVisible(items, names, true);
}

void Hide(MenuItems& items, std::initializer_list<const char16_t*> names)
{
    SetVisible(items, names, false);
}

using core::AtSite;

} // namespace

// Site rows come first and setting rows after them, with one more site row at the end. A setting
// row writes visible or hidden either way, so it overrules both the design state and any site row
// above it for the same entry.
void ApplySwitchesGroupA(MenuItems& items, const SwitchTargets& targets)
{
    const core::clsParameters& p = core::AppParams;

    // Each target may be left empty by the caller; calling an empty std::function would throw, so
    // it is tested first.
    if (AtSite(u"YAV") && targets.enableCommTimers)
        targets.enableCommTimers();
    if (AtSite(u"ZQ"))
        Show(items, {u"mnuTrauma", u"mnuLogbook"});

    // Applies at every site: the entry becomes visible and takes the caption that mnuAnatomical
    // has in the Reports menu.
    Show(items, {u"mnuTrauma"});
    items.Item(u"mnuTrauma"_s)->setText(u"Anatomical/Trauma Sheet"_s);

    // Has to come after the general caption above, which would otherwise overwrite "Anatomical
    // Diagram".
    if (AtSite(u"FYLOR")) {
        Show(items, {u"mnuConsultationSheet", u"mnuClinicalHistory", u"mnuBurnAdult", u"mnuBurnPedia", u"mnuTrauma"});
        items.Item(u"mnuTrauma"_s)->setText(u"Anatomical Diagram"_s);
        Show(items, {u"mnuLabChemistry", u"mnuLabHematology", u"mnuLabMicrobiology", u"mnuLabMicroscopic",
                     u"mnuLabImmunoSerology", u"mnuLogbook"});
    }
    // The menu and the toolbar button get the same string, so the two cannot differ. The census
    // menu is shown without its walk-in entry, and mnuProcMeds takes the place of mnuProcedures.
    if (AtSite(u"TIPVE")) {
        const QString caption = u"Discharge Status"_s;
        items.Item(u"mnuResult"_s)->setText(caption);
        if (targets.setResultCaption)
            targets.setResultCaption(caption);
        Show(items, {u"mnuProcMeds", u"mnuDaily"});
        Hide(items, {u"mnuDailyWalkin", u"mnuProcedures"});
    }
    if (AtSite(u"MIVA"))
        Hide(items, {u"mnuProcedures"});
    if (AtSite(u"JUB"))
        Show(items, {u"mnuBurnChart"});
    // mnuDaily has to be in the list because the last two entries lie inside it and are hidden in
    // their own right.
    if (AtSite(u"HOLSY"))
        Show(items, {u"mnuAudit", u"mnuMonthly", u"mnuDaily", u"mnuCensusBySpecialization", u"mnuCensusPatientType"});
    if (AtSite(u"HYT"))
        Show(items, {u"mnuAudit", u"mnuMonthly", u"mnuAdmCensus"});
    if (AtSite(u"KEWBAR"))
        Show(items, {u"mnuSummary", u"mnuConsultation", u"mnuAge"}); // the consultation report stays disabled

    SetVisible(items, {u"mnuCensusByShift"}, core::NurseShowERCensusByShift);
    // Only the enabled state follows the setting: without the permission the entry stays on the
    // bar, greyed.
    items.Item(u"mnuRevoke"_s)->setEnabled(core::HospAllowERRevoke);
    // This setting and the next say "hide", so they are negated: true takes the entry away.
    SetVisible(items, {u"mnuAssess"}, !core::NurseHideERAssessmentEntry);
    SetVisible(items, {u"mnuBuild"}, !core::NurseHideERBuildFile);
    // The tagging entry of the inquiry menu and its report under Reports appear and vanish
    // together.
    SetVisible(items, {u"mnuTagOR", u"mnuRepTagOR"}, core::NurseTagforOR);
    // Called for both values, so that a setting that is off also reaches the timer.
    if (targets.setLBAbnormalTimer)
        targets.setLBAbnormalTimer(core::NurseShowLBAbnormal);
    SetVisible(items, {u"mnuReprintLab", u"mnuReprintLab2"}, p.ShowReprintLab());

    // mnuDOA is visible by design, so here the setting can take an entry away; for
    // mnu24HourCensus, hidden by design, it can only add one.
    SetVisible(items, {u"mnuDOA"}, p.ERDOA());
    SetVisible(items, {u"mnu24HourCensus"}, p.ER24HrCensus());
    SetVisible(items, {u"mnuTransferred"}, p.ERTransferred());
    SetVisible(items, {u"mnuMedicolegal"}, p.ERMedicoLegal());
    // This entry and the next lie in mnuERCensusGroup, which is visible by design, so no parent
    // has to be shown with them.
    SetVisible(items, {u"mnuERAdmType"}, p.CensusPerAdmissionType());
    SetVisible(items, {u"mnuERByHMO"}, p.CensusByHMO());
    SetVisible(items, {u"mnuDOHMonthly"}, p.CensusDOHMonthly());
    SetVisible(items, {u"mnuSummaryERAdmission"}, p.SummaryERAdmission());
    SetVisible(items, {u"mnuEROPDPx"}, p.SummaryEROPD());
    SetVisible(items, {u"mnuIPDMonthly"}, p.IPDMonthly());
    SetVisible(items, {u"mnuSummaryERDiagnosis"}, p.SummaryERDiagnosis());
    SetVisible(items, {u"mnuReplenishReport"}, p.ReplenishmentReport());
    SetVisible(items, {u"mnuERLOATxn"}, p.ERLOATxn());
    SetVisible(items, {u"mnuPxDiagnosisPerService"}, p.PxDiagnosisPerService());
    SetVisible(items, {u"mnuERAdmissionRec"}, p.ERAdmissionRec());

    // The two rows use opposite values of one setting, so after them either the plain income
    // reports or the submenus with the new and old formats are visible, not both.
    SetVisible(items, {u"mnuDetailed", u"mnuSummaryI"}, !p.ShowNewFormatIncomeReport());
    SetVisible(items, {u"mnuDetailedPOLV", u"mnuSummaryPOLV"}, p.ShowNewFormatIncomeReport());
    SetVisible(items, {u"mnuListDischargeNotice"}, !p.DisableERDcrNotice());
    SetVisible(items, {u"mnuUpdatePatient"}, p.ShowUpdateERRecord());
    // Visibility only: the data sheet entry is disabled by design and stays so here.
    SetVisible(items, {u"mnuReprintDsheet"}, !p.DisableDataSheet());
    SetVisible(items, {u"mnuMarkUp"}, p.UseNewERMarkUp());
    SetVisible(items, {u"mnuPHCSonHand"}, !p.HideStockMonitor());
    SetVisible(items, {u"mnuMedCertificate"}, p.ShowMedicalCert());

    if (AtSite(u"ORQ"))
        Show(items, {u"mnuDoctors", u"mnuAudit"});
}

// Has to run after group A, whose setting rows would otherwise undo the hiding below. At sites
// other than BALQ it changes no menu.
void ApplySwitchesGroupB(MenuItems& items, const SwitchTargets& targets)
{
    if (AtSite(u"BALQ")) {
        // Where these entries have sub-items, the sub-items are visible by design, so showing the
        // parent is enough.
        Show(items, {u"mnuAbsconded", u"mnuAgeOfPatient", u"mnuBALQAuditReport", u"mnuComparativeStats",
                     u"mnuEmployees", u"mnuBALQERAdmission", u"mnuBALQDischarges", u"mnuExpired", u"mnuIncomeBALQ",
                     u"mnuProfService", u"mnuRegional", u"mnuSumService", u"mnuBALQTotalStay"});
        // Group A shows the two income reports when the new format is off; here they give way to
        // mnuIncomeBALQ, as mnuDischargereport does to mnuBALQDischarges.
        Hide(items, {u"mnuDischargereport", u"mnuDetailed", u"mnuSummaryI"});
        Show(items, {u"mnuSOA", u"mnuConfinedER", u"mnuDOABALQ", u"mnuPatientRegistry", u"mnuCensusBALQ"});
    }
    // Not tied to the site: the setting alone decides, provided the caller supplied the target.
    if (core::AppParams.ERShowTotalCurrent() && targets.showCensusLabels)
        targets.showCensusLabels();
}

// Changes the caption only; whether the entry shows was settled by ShowUpdateERRecord() in group
// A.
void ApplySwitchesGroupC(MenuItems& items)
{
    if (AtSite(u"ZELK"))
        items.Item(u"mnuUpdatePatient"_s)->setText(u"Viewing of Previous Records"_s);
}

} // namespace mainwindow
