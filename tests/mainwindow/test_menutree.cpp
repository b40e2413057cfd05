/*
 * Checks the main menu tree, the menu bar built from it, and the switches that later adapt that
 * bar to a site code and to program settings. The first group of tests builds a bar and compares
 * it with the tree or with written-out expectations, before any switch has run. The second group
 * uses a fixture with a database session: a test writes parameters, sets core globals, builds a
 * new bar, runs the switch groups A, B and C, and reads the item states back. Parameters, globals
 * and site code must be in place before the switches run. The globals outlive a bar, so they are
 * reset between tests.
 */
#include "mainwindow/MenuTree.h"

#include "core/ProgramState.h"
#include "core/ProgramValues.h"
#include "support/CoreSession.h"
#include "platform/ui/Prompts.h"

#include <gtest/gtest.h>

#include <QAction>
#include <QMenu>
#include <QMenuBar>
#include <QSet>
#include <QWidget>

#include <functional>
#include <map>
#include <optional>
#include <stdexcept>
#include <vector>

using namespace Qt::StringLiterals;
using mainwindow::MenuItems;
using mainwindow::MenuNode;

namespace {

// Visits a node before its children, depth first, so the visiting order is the order in which the
// names read from top to bottom. The name test compares this order directly with
// MenuItems::Names(). A node with no children ends the recursion.
void Walk(const std::vector<MenuNode>& nodes, const std::function<void(const MenuNode&)>& visit)
{
    for (const MenuNode& n : nodes) {
        visit(n);
        Walk(n.children, visit);
    }
}

// A menu bar built from the tree, with an owner for the context menu.
struct Bar {
    // Members are built in this order and destroyed in reverse. The owner must come first because
    // the bar takes it as its parent, and the bar is gone again before the owner would delete its
    // children.
    QWidget owner;
    QMenuBar bar{&owner};
    MenuItems items;
    // The build runs in the constructor body, when all three members exist. It applies no
    // switches, so a new Bar shows the design states.
    Bar() { mainwindow::BuildMenuBar(bar, items, &owner); }
};

// A hidden action reports itself disabled; its own enabled state shows once it is visible again.
bool EnabledWhenShown(QAction* a)
{
    if (a->isVisible())
        return a->isEnabled();
    // Show the action just long enough to read its own flag. Its visibility is put back below, so
    // a helper that only reads leaves the item as it was found.
    a->setVisible(true);
    const bool enabled = a->isEnabled();
    a->setVisible(false);
    return enabled;
}

// The defaulted comparison covers the caption too, so comparing two whole snapshots also catches a
// changed text. Tables that care only about the two flags leave the caption empty and compare
// field by field.
struct MenuState {
    bool visible;
    bool enabled;
    QString caption;
    bool operator==(const MenuState&) const = default;
};

// Copies the state of each named item into a map keyed by name. The result holds no pointers into
// the bar, so it stays valid after the bar is destroyed.
std::map<QString, MenuState> Snapshot(const MenuItems& items)
{
    std::map<QString, MenuState> states;
    for (const QString& name : items.Names()) {
        QAction* a = items.Item(name);
        states[name] = {a->isVisible(), EnabledWhenShown(a), a->text()};
    }
    return states;
}

} // namespace

// ---- The tree and the bar built from it

TEST(MenuTree, TopLevelMenusInDisplayOrderWithTheirCaptions)
{
    // The ampersand in a caption marks the keyboard mnemonic and is part of the compared text, so
    // moving it to another letter fails the test.
    const std::vector<std::pair<QString, QString>> expected = {
        {u"mnuOpen"_s, u"&File"_s},
        {u"mnuResult"_s, u"Re&sult Entry"_s},
        {u"mnuRevoke"_s, u"Revoke &Discharge"_s},
        {u"mnuRegister"_s, u"Re&gister Patient"_s},
        {u"mnuReports"_s, u"R&eports"_s},
        {u"mnuInquiry"_s, u"&Inquiry"_s},
        {u"mnuRecvbles"_s, u"&Receivable Update"_s},
        {u"mnuListDischargeNotice"_s, u"&List Discharge Notices"_s},
        {u"mnuAssess"_s, u"&Assessment Entry"_s},
    };
    const auto& tree = mainwindow::MainMenuTree();
    // This must be an ASSERT: the loop indexes expected by the tree's size, and a longer tree
    // would read past its end.
    ASSERT_EQ(tree.size(), expected.size());
    for (size_t i = 0; i < tree.size(); ++i) {
        EXPECT_EQ(tree[i].name, expected[i].first) << i;
        EXPECT_EQ(tree[i].caption, expected[i].second) << i;
    }
}

// Relies on Walk and Names() both listing a parent before its children. A set drops duplicates, so
// with one repeated name the set would be one smaller than the list.
TEST(MenuTree, EveryNameIsUniqueAndTheBarHoldsTheWholeTreeInOrder)
{
    QStringList treeOrder;
    Walk(mainwindow::MainMenuTree(), [&](const MenuNode& n) { treeOrder << n.name; });
    EXPECT_EQ(QSet<QString>(treeOrder.begin(), treeOrder.end()).size(), treeOrder.size());
    // The index in parentheses is part of the item's name, so such items are looked up with the
    // full string.
    EXPECT_TRUE(treeOrder.contains(u"mnuSubAbsconded(0)"_s));
    EXPECT_TRUE(treeOrder.contains(u"mnuSubEmployee(3)"_s));

    Bar b;
    EXPECT_EQ(b.items.Names(), treeOrder);
    for (const QString& name : treeOrder)
        EXPECT_EQ(b.items.Item(name)->objectName(), name);
    // Has() is the way to ask about a name that may not exist, because Item() throws for an
    // unknown one.
    EXPECT_FALSE(b.items.Has(u"mnuNoSuchMenu"_s));
    EXPECT_THROW(b.items.Item(u"mnuNoSuchMenu"_s), std::out_of_range);
}

TEST(MenuTree, EachMenuHoldsItsChildrenInOrderAndLeavesAreNoMenus)
{
    Bar b;
    // The ASSERT inside this lambda returns from the lambda only. A failing menu is reported and
    // the walk goes on with the next node.
    Walk(mainwindow::MainMenuTree(), [&](const MenuNode& n) {
        QMenu* menu = b.items.SubMenu(n.name);
        if (n.children.empty()) {
            EXPECT_EQ(menu, nullptr) << n.name.toStdString();
            return;
        }
        ASSERT_NE(menu, nullptr) << n.name.toStdString();
        // A menu's entry in its parent is the menu's own action, so switching the item by name
        // shows, hides or renames the whole submenu.
        EXPECT_EQ(menu->menuAction(), b.items.Item(n.name));
        QList<QAction*> children;
        for (const MenuNode& c : n.children)
            children << b.items.Item(c.name);
        // The lists must match exactly, so an extra action such as a separator would fail here as
        // well as a missing or misplaced child.
        EXPECT_EQ(menu->actions(), children) << n.name.toStdString();
    });
}

TEST(MenuTree, DesignStatesAndCaptionsOfASample)
{
    struct Case {
        QString name;
        QString caption;
        bool visible;
        bool enabled;
    };
    // Visible and enabled are independent flags. mnuUpdatePatient is hidden but enabled, so
    // showing it is enough to make it usable, while mnuConsultation is hidden and disabled and
    // would still be grey once shown.
    const std::vector<Case> cases = {
        {u"mnuPatientList"_s, u"Patient List"_s, true, true},
        {u"mnuUpdatePatient"_s, u"Update ER Patient's Record"_s, false, true},
        {u"mnuMarkUp"_s, u"Mark Up Settings"_s, false, true},
        {u"mnuExitNa"_s, u"E&xit"_s, true, true},
        {u"mnuRegister"_s, u"Re&gister Patient"_s, false, true},
        {u"mnuAbsconded"_s, u"Absconded Report"_s, false, true},
        {u"mnuSubAbsconded(3)"_s, u"By Period"_s, true, true},
        {u"mnuSubEmployee(0)"_s, u"By Day"_s, true, true},
        {u"mnuBALQAuditDetailed"_s, u"&Detailed"_s, true, true},
        {u"mnuHMOARSummary"_s, u"Summary"_s, true, true},
        {u"mnuConsultation"_s, u"Consultation Report"_s, false, false},
        {u"mnuLedger"_s, u"Patient's Ledger"_s, true, false},
        {u"mnuReplenishReport"_s, u"Replenishment Report (Medicines & Supplies)"_s, false, true},
        {u"mnuDOA"_s, u"Dead on Arrival"_s, true, true},
        {u"mnuEdit"_s, u"Edit/Revoke Registration"_s, true, false},
        {u"mnuTrauma"_s, u"Trauma Diagram"_s, false, false},
        {u"mnuSOA"_s, u"View Patient's Statement of Accounts"_s, false, true},
        {u"mnuAssess"_s, u"&Assessment Entry"_s, true, true},
    };
    Bar b;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name.toStdString());
        QAction* a = b.items.Item(c.name);
        EXPECT_EQ(a->text(), c.caption);
        EXPECT_EQ(a->isVisible(), c.visible);
        // Calling isEnabled() directly would report false for each hidden item and make the
        // enabled column meaningless for those rows.
        EXPECT_EQ(EnabledWhenShown(a), c.enabled);
    }
}

TEST(MenuTree, InquiryIsAContextMenuOfTheOwnerAndNotOnTheBar)
{
    Bar b;
    QMenu* inquiry = b.items.Popup(u"mnuInquiry"_s);
    ASSERT_NE(inquiry, nullptr);
    // The owner is the parent rather than the bar, which ties the popup's lifetime to the owner
    // widget.
    EXPECT_EQ(inquiry->parent(), &b.owner);
    EXPECT_FALSE(b.bar.actions().contains(inquiry->menuAction()));
    EXPECT_TRUE(inquiry->actions().contains(b.items.Item(u"mnuMedCertificate"_s)));

    // Every other top-level menu sits on the bar, in order (the hidden registration menu included).
    QList<QAction*> onBar;
    for (const MenuNode& top : mainwindow::MainMenuTree())
        if (top.name != u"mnuInquiry")
            onBar << b.items.Item(top.name);
    EXPECT_EQ(b.bar.actions(), onBar);
    // Popup() also finds a menu that sits on the bar, so it isn't limited to the context menu.
    EXPECT_NE(b.items.Popup(u"mnuReports"_s), nullptr);
}

// ---- The switches

namespace {

// Gives each test a session, scripted prompts and recorders for the four switch targets. The
// recorders keep adding up over several Apply calls, so a test that checks them per case must
// clear them itself.
class MenuSwitches : public ::testing::Test {
protected:
    // Settings and site code are globals that the tests write to. Without this reset, one test's
    // values would carry over into the next. It runs before the members are destroyed, while the
    // session still exists.
    void TearDown() override { core::ResetProgramWideValues(); }

    // Turns the named program parameters on (all others off).
    void SetParameters(const QStringList& keys)
    {
        // Empty the table first, so that a second call within one test doesn't keep the keys of
        // the first.
        session.Conn().Execute(u"DELETE FROM STATION..tbNurseSetup"_s);
        for (const QString& key : keys)
            session.Conn().Execute(u"INSERT INTO STATION..tbNurseSetup (Field, value, status) VALUES (?, '1', '1')"_s,
                                   {key});
        // Load only after the rows are written; otherwise the parameters in memory would still be
        // those of the previous call.
        core::AppParams.LoadParameters();
    }

    // Runs the three groups in start-up order on a fresh bar, recording what reached the targets.
    void Apply(Bar& b)
    {
        // The callbacks capture the fixture, not the bar, and live only as long as this call. What
        // they record remains after the bar is gone.
        mainwindow::SwitchTargets targets;
        targets.enableCommTimers = [this] { ++commTimers; };
        targets.setResultCaption = [this](const QString& c) { resultCaptions << c; };
        targets.setLBAbnormalTimer = [this](bool on) { lbAbnormal.push_back(on); };
        targets.showCensusLabels = [this] { ++censusLabels; };
        mainwindow::ApplySwitchesGroupA(b.items, targets);
        mainwindow::ApplySwitchesGroupB(b.items, targets);
        // Group C takes no targets; it works on the menu items alone.
        mainwindow::ApplySwitchesGroupC(b.items);
    }

    // Sets the global site code and leaves it set, so a later Apply in the same test uses it
    // unless it is assigned again. The new bar matters because switches change items in place, and
    // a reused one would carry the previous site's changes.
    std::map<QString, MenuState> StatesAfter(const QString& site)
    {
        core::SiteCode = site;
        Bar b;
        Apply(b);
        return Snapshot(b.items);
    }

    testsupport::CoreSession session;
    // Declared before scoped, which is given a reference to it, so that it is built first and
    // destroyed last.
    ui::ScriptedPrompts prompts;
    ui::ScopedPrompts scoped{prompts};
    int commTimers = 0;
    QStringList resultCaptions;
    std::vector<bool> lbAbnormal;
    int censusLabels = 0;
};

} // namespace

// The visible, enabled and captions lists name only the items to check, so an empty list checks
// nothing. The last two fields are compared in each case: an empty resultCaptions or a zero
// commTimers means the target must not have been called.
struct SiteCase {
    const char* label;
    QString site;
    QStringList parameters; // keys switched on
    std::vector<std::pair<QString, bool>> visible;
    std::vector<std::pair<QString, bool>> enabled;
    std::vector<std::pair<QString, QString>> captions;
    QStringList resultCaptions;
    int commTimers = 0;
};

TEST_F(MenuSwitches, SiteCodesAndParametersFitTheMenus)
{
    // Site and parameter rows combine. With neither, as for XYZ, mnuDetailed shows and
    // mnuDetailedPOLV is hidden. BALQ alone hides both, and BALQ with ShowNewFormatIncomeReport
    // shows mnuDetailedPOLV only. For ZELK the parameter shows mnuUpdatePatient while the site
    // changes its caption.
    const std::vector<SiteCase> cases = {
        {"BALQ with the new-format income report",
         u"BALQ"_s,
         {u"ShowNewFormatIncomeReport"_s},
         {{u"mnuDetailed"_s, false},
          {u"mnuSummaryI"_s, false},
          {u"mnuDetailedPOLV"_s, true},
          {u"mnuSummaryPOLV"_s, true},
          {u"mnuDischargereport"_s, false},
          {u"mnuSOA"_s, true},
          {u"mnuAbsconded"_s, true},
          {u"mnuIncomeBALQ"_s, true},
          {u"mnuBALQTotalStay"_s, true},
          {u"mnuCensusBALQ"_s, true},
          {u"mnuPatientRegistry"_s, true}},
         {},
         {},
         {}},
        {"BALQ with the old income report",
         u"BALQ"_s,
         {},
         {{u"mnuDetailed"_s, false},
          {u"mnuSummaryI"_s, false},
          {u"mnuDetailedPOLV"_s, false},
          {u"mnuSummaryPOLV"_s, false},
          {u"mnuDischargereport"_s, false},
          {u"mnuSOA"_s, true}},
         {},
         {},
         {}},
        {"every parameter off",
         u"XYZ"_s,
         {},
         {{u"mnuDOA"_s, false},
          {u"mnuSummaryERAdmission"_s, false},
          {u"mnuMedCertificate"_s, false},
          {u"mnuPHCSonHand"_s, true},
          {u"mnuReprintDsheet"_s, true},
          {u"mnuListDischargeNotice"_s, true},
          {u"mnuDetailed"_s, true},
          {u"mnuDetailedPOLV"_s, false},
          {u"mnuDischargereport"_s, true},
          {u"mnuSOA"_s, false},
          {u"mnuTrauma"_s, true},
          {u"mnuLogbook"_s, true},
          {u"mnuProcedures"_s, true},
          {u"mnuConsultation"_s, false}},
         {{u"mnuTrauma"_s, false}, {u"mnuReprintDsheet"_s, false}, {u"mnuRevoke"_s, false}},
         {{u"mnuTrauma"_s, u"Anatomical/Trauma Sheet"_s},
          {u"mnuResult"_s, u"Re&sult Entry"_s},
          {u"mnuUpdatePatient"_s, u"Update ER Patient's Record"_s}},
         {}},
        {"FYLOR",
         u"FYLOR"_s,
         {},
         {{u"mnuTrauma"_s, true},
          {u"mnuConsultationSheet"_s, true},
          {u"mnuClinicalHistory"_s, true},
          {u"mnuBurnAdult"_s, true},
          {u"mnuBurnPedia"_s, true},
          {u"mnuLabChemistry"_s, true},
          {u"mnuLabHematology"_s, true},
          {u"mnuLabMicrobiology"_s, true},
          {u"mnuLabMicroscopic"_s, true},
          {u"mnuLabImmunoSerology"_s, true},
          {u"mnuBurnChart"_s, false}},
         {},
         {{u"mnuTrauma"_s, u"Anatomical Diagram"_s}},
         {}},
        {"ZQ", u"ZQ"_s, {}, {{u"mnuTrauma"_s, true}, {u"mnuLogbook"_s, true}}, {},
         {{u"mnuTrauma"_s, u"Anatomical/Trauma Sheet"_s}}, {}},
        {"TIPVE",
         u"TIPVE"_s,
         {},
         {{u"mnuProcMeds"_s, true}, {u"mnuDaily"_s, true}, {u"mnuDailyWalkin"_s, false}, {u"mnuProcedures"_s, false}},
         {},
         {{u"mnuResult"_s, u"Discharge Status"_s}},
         {u"Discharge Status"_s}},
        {"MIVA", u"MIVA"_s, {}, {{u"mnuProcedures"_s, false}, {u"mnuProcMeds"_s, false}}, {}, {}, {}},
        {"JUB", u"JUB"_s, {}, {{u"mnuBurnChart"_s, true}}, {}, {}, {}},
        {"HOLSY",
         u"HOLSY"_s,
         {},
         {{u"mnuAudit"_s, true},
          {u"mnuMonthly"_s, true},
          {u"mnuDaily"_s, true},
          {u"mnuDailyWalkin"_s, true},
          {u"mnuCensusBySpecialization"_s, true},
          {u"mnuCensusPatientType"_s, true}},
         {},
         {},
         {}},
        {"HYT", u"HYT"_s, {}, {{u"mnuAudit"_s, true}, {u"mnuMonthly"_s, true}, {u"mnuAdmCensus"_s, true}}, {}, {}, {}},
        {"KEWBAR",
         u"KEWBAR"_s,
         {},
         {{u"mnuSummary"_s, true}, {u"mnuConsultation"_s, true}, {u"mnuAge"_s, true}},
         {{u"mnuConsultation"_s, false}},
         {},
         {}},
        {"ORQ", u"ORQ"_s, {}, {{u"mnuDoctors"_s, true}, {u"mnuAudit"_s, true}}, {}, {}, {}},
        {"ZELK", u"ZELK"_s, {u"ShowUpdateERRecord"_s}, {{u"mnuUpdatePatient"_s, true}}, {},
         {{u"mnuUpdatePatient"_s, u"Viewing of Previous Records"_s}}, {}},
        {"YAV", u"YAV"_s, {}, {}, {}, {}, {}, 1},
    };

    for (const SiteCase& c : cases) {
        SCOPED_TRACE(c.label);
        SetParameters(c.parameters);
        core::SiteCode = c.site;
        // The fixture lives through the whole loop, so the counts of the previous case must go
        // before the switches run again.
        commTimers = 0;
        resultCaptions.clear();
        Bar b;
        Apply(b);
        for (const auto& [name, visible] : c.visible)
            EXPECT_EQ(b.items.Item(name)->isVisible(), visible) << name.toStdString();
        // Some of these items may be hidden at this point, hence the helper instead of a plain
        // isEnabled().
        for (const auto& [name, enabled] : c.enabled)
            EXPECT_EQ(EnabledWhenShown(b.items.Item(name)), enabled) << name.toStdString();
        for (const auto& [name, caption] : c.captions)
            EXPECT_EQ(b.items.Item(name)->text(), caption) << name.toStdString();
        // For TIPVE the new caption must arrive in two places, on the menu item and once through
        // the target. For the other sites the list must stay empty.
        EXPECT_EQ(resultCaptions, c.resultCaptions);
        EXPECT_EQ(commTimers, c.commTimers);
    }
}

TEST_F(MenuSwitches, ASiteMatchingNoRowAppliesOnlyTheRowsForEverySite)
{
    SetParameters({});
    // An empty site code serves as the reference. It still gets the rows that apply to every site,
    // so this isn't the design state.
    const auto noSite = StatesAfter(QString());
    // Site codes compare exactly: another letter case or a space is another site.
    for (const QString& site : {u"XYZ"_s, u"balq"_s, u"BALQ "_s, u"Tipve"_s, u"FYLOR2"_s}) {
        SCOPED_TRACE(site.toStdString());
        EXPECT_EQ(StatesAfter(site), noSite);
    }
    // Nothing was cleared in between, so this covers the reference run and the five sites
    // together. A single call in any of the six would show.
    EXPECT_EQ(commTimers, 0);
    EXPECT_TRUE(resultCaptions.isEmpty());
}

// Each setting alone changes exactly its own menus, in the direction its row says.
TEST_F(MenuSwitches, EachSettingChangesOnlyItsOwnMenus)
{
    // A case fills either parameter, which goes through the database table, or setting, which
    // assigns a core global directly.
    struct Case {
        const char* label;
        QString parameter;            // or
        std::function<void()> setting; // a hospital or nursing setting
        std::vector<std::pair<QString, MenuState>> changed; // the menus' states when it is on
    };
    // Shorthand for a state that is enabled. Items that end up disabled, such as mnuReprintDsheet,
    // need a written-out MenuState.
    auto visible = [](bool v) { return MenuState{v, true, {}}; };
    const std::vector<Case> cases = {
        {"ShowReprintLab", u"ShowReprintLab"_s, {},
         {{u"mnuReprintLab"_s, visible(true)}, {u"mnuReprintLab2"_s, visible(true)}}},
        {"ERDOA", u"ERDeadOnArrivalCensus"_s, {}, {{u"mnuDOA"_s, visible(true)}}},
        {"ER24HrCensus", u"ER24HrCensus"_s, {}, {{u"mnu24HourCensus"_s, visible(true)}}},
        {"ERTransferred", u"ERTransferredCensus"_s, {}, {{u"mnuTransferred"_s, visible(true)}}},
        {"ERMedicoLegal", u"ERMedicoLegalCensus"_s, {}, {{u"mnuMedicolegal"_s, visible(true)}}},
        {"CensusPerAdmissionType", u"ERCensusPerAdmissionType"_s, {}, {{u"mnuERAdmType"_s, visible(true)}}},
        {"CensusByHMO", u"ERCensusByHMO"_s, {}, {{u"mnuERByHMO"_s, visible(true)}}},
        {"CensusDOHMonthly", u"ERCensusDOHMonthly"_s, {}, {{u"mnuDOHMonthly"_s, visible(true)}}},
        {"SummaryERAdmission", u"ERSummaryAdmission"_s, {}, {{u"mnuSummaryERAdmission"_s, visible(true)}}},
        {"SummaryEROPD", u"SummaryEROPD"_s, {}, {{u"mnuEROPDPx"_s, visible(true)}}},
        {"IPDMonthly", u"ERMonthlyIPD"_s, {}, {{u"mnuIPDMonthly"_s, visible(true)}}},
        {"SummaryERDiagnosis", u"SummaryERDiagnosis"_s, {}, {{u"mnuSummaryERDiagnosis"_s, visible(true)}}},
        {"ReplenishmentReport", u"ReplenishmentReport"_s, {}, {{u"mnuReplenishReport"_s, visible(true)}}},
        {"ERLOATxn", u"ERLOATxn"_s, {}, {{u"mnuERLOATxn"_s, visible(true)}}},
        {"PxDiagnosisPerService", u"PxDiagnosisPerService"_s, {}, {{u"mnuPxDiagnosisPerService"_s, visible(true)}}},
        {"ERAdmissionRec", u"ERAdmissionRec"_s, {}, {{u"mnuERAdmissionRec"_s, visible(true)}}},
        {"ShowNewFormatIncomeReport",
         u"ShowNewFormatIncomeReport"_s,
         {},
         {{u"mnuDetailed"_s, visible(false)},
          {u"mnuSummaryI"_s, visible(false)},
          {u"mnuDetailedPOLV"_s, visible(true)},
          {u"mnuSummaryPOLV"_s, visible(true)}}},
        {"DisableERDcrNotice", u"DisableERDcrNotice"_s, {}, {{u"mnuListDischargeNotice"_s, visible(false)}}},
        {"ShowUpdateERRecord", u"ShowUpdateERRecord"_s, {}, {{u"mnuUpdatePatient"_s, visible(true)}}},
        {"DisableDataSheet", u"DisableDataSheet"_s, {}, {{u"mnuReprintDsheet"_s, MenuState{false, false, {}}}}},
        {"UseNewERMarkUp", u"UseNewERMarkUp"_s, {}, {{u"mnuMarkUp"_s, visible(true)}}},
        {"HideStockMonitor", u"ERHideStockMonitoring"_s, {}, {{u"mnuPHCSonHand"_s, visible(false)}}},
        {"ShowMedicalCert", u"ERShowMedicalCert"_s, {}, {{u"mnuMedCertificate"_s, visible(true)}}},
        {"ShowERCensusByShift", {}, [] { core::NurseShowERCensusByShift = true; },
         {{u"mnuCensusByShift"_s, visible(true)}}},
        {"ISALLOWERREVOKE", {}, [] { core::HospAllowERRevoke = true; }, {{u"mnuRevoke"_s, MenuState{true, true, {}}}}},
        {"HideERAssessmentEntry", {}, [] { core::NurseHideERAssessmentEntry = true; },
         {{u"mnuAssess"_s, visible(false)}}},
        {"HideERBuildFile", {}, [] { core::NurseHideERBuildFile = true; }, {{u"mnuBuild"_s, visible(false)}}},
        {"TagforOR", {}, [] { core::NurseTagforOR = true; },
         {{u"mnuTagOR"_s, visible(true)}, {u"mnuRepTagOR"_s, visible(true)}}},
    };

    SetParameters({});
    // The baseline is taken after the switches, not from the design. mnuDOA, for example, is
    // visible by design but hidden by the switches while its parameter is off.
    const auto baseline = StatesAfter(QString());
    for (const Case& c : cases) {
        SCOPED_TRACE(c.label);
        // The order matters: reset first, so the previous case's global is off again, and apply
        // this case's setting afterwards, or the reset would wipe it.
        core::ResetProgramWideValues();
        SetParameters(c.parameter.isEmpty() ? QStringList{} : QStringList{c.parameter});
        if (c.setting)
            c.setting();
        const auto after = StatesAfter(QString());

        // Start from the baseline and overwrite only the listed menus. Any other menu that moves
        // then differs from its baseline state and fails below.
        std::map<QString, MenuState> expected = baseline;
        for (const auto& [name, state] : c.changed) {
            MenuState& e = expected[name];
            // Guards the table itself. A row whose listed state equals the baseline would pass
            // even if the setting did nothing, so at least one of the two flags must differ.
            EXPECT_FALSE(e.visible == state.visible && e.enabled == state.enabled)
                << name.toStdString() << " is already in that state without the setting";
            e.visible = state.visible;
            e.enabled = state.enabled;
        }
        // Only the two flags are compared, since the rows carry no captions. If a row names an
        // item the bar doesn't have, the indexing above adds it to expected and at() throws here,
        // so a mistyped name can't slip through.
        for (const auto& [name, state] : expected) {
            const MenuState& got = after.at(name);
            EXPECT_EQ(got.visible, state.visible) << name.toStdString();
            EXPECT_EQ(got.enabled, state.enabled) << name.toStdString();
        }
    }
}

TEST_F(MenuSwitches, TimersAndLabelsFollowTheirSettings)
{
    struct Case {
        bool showLBAbnormal;
        bool showTotalCurrent;
    };
    // Runs all four combinations, which shows that neither setting affects the other's target.
    for (const Case c : {Case{false, false}, Case{true, false}, Case{false, true}, Case{true, true}}) {
        SCOPED_TRACE(testing::Message() << "ShowLBAbnormal " << c.showLBAbnormal << ", ERShowTotalCurrent "
                                        << c.showTotalCurrent);
        SetParameters(c.showTotalCurrent ? QStringList{u"ERShowTotalCurrent"_s} : QStringList{});
        // Both settings are assigned in each round, whether on or off, so no reset is needed
        // between rounds.
        core::NurseShowLBAbnormal = c.showLBAbnormal;
        lbAbnormal.clear();
        censusLabels = 0;
        Bar b;
        Apply(b);
        // The timer target must be called exactly once with the setting's value, also when that is
        // false. The braces make a one-element vector; with parentheses the value would be taken
        // as a size.
        EXPECT_EQ(lbAbnormal, std::vector<bool>{c.showLBAbnormal});
        // Unlike the timer, the label target is called only when its parameter is on; there is no
        // call to turn the labels off.
        EXPECT_EQ(censusLabels, c.showTotalCurrent ? 1 : 0);
    }
}

TEST_F(MenuSwitches, MissingTargetsAreSkipped)
{
    // Switch on both settings that reach a target whatever the site, so the run doesn't pass
    // merely because no target was needed.
    SetParameters({u"ERShowTotalCurrent"_s});
    core::NurseShowLBAbnormal = true;
    // These two sites reach the other two targets: YAV enables the comm timers and TIPVE sends a
    // result caption.
    for (const QString& site : {u"YAV"_s, u"TIPVE"_s}) {
        core::SiteCode = site;
        Bar b;
        const mainwindow::SwitchTargets none;
        EXPECT_NO_THROW({
            mainwindow::ApplySwitchesGroupA(b.items, none);
            mainwindow::ApplySwitchesGroupB(b.items, none);
            mainwindow::ApplySwitchesGroupC(b.items);
        });
        // Skipping the target must not skip the menu change that belongs to the same site.
        if (site == u"TIPVE") {
            EXPECT_EQ(b.items.Item(u"mnuResult"_s)->text(), u"Discharge Status"_s);
        }
    }
}
