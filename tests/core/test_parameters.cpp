/*
 * Checks how the rows of tbNurseSetup become the program's parameters. A test passes its rows to
 * Load, which rewrites the table, runs LoadParameters on the shared core::AppParams and returns a
 * reference to that same object, so a later Load also changes what an earlier reference shows. The
 * Booleans table pairs each key with its getter, which lets loops check all the switches against
 * their defaults. Scripted prompts record the error boxes, so a test can also tell whether a load
 * was silent.
 */
#include "core/ProgramState.h"
#include "core/clsParameters.h"
#include "support/CoreSession.h"
#include "platform/ui/Prompts.h"

#include <gtest/gtest.h>

#include <QList>
#include <QVariant>

#include <vector>

namespace {

using core::clsParameters;

// The getter is a pointer to member, so one loop can read any property from any clsParameters
// object with (p.*b.get)().
struct BooleanProperty {
    const char* key;
    bool (clsParameters::*get)() const;
};

// Every Boolean property with its key.
const BooleanProperty Booleans[] = {
    {"ERShowRegisteredBy", &clsParameters::ShowRegisteredBy},
    {"ERCheckAssessResultEntry", &clsParameters::ChkUnpaidAssessResultEntry},
    {"ERAddlRegConfirm", &clsParameters::AddlRegConfirm},
    {"ERRequireChiefComplaint", &clsParameters::RequireChiefComplaint},
    {"ERRequireHowAdmitted", &clsParameters::RequireHowAdmitted},
    {"ERRequireBroughtBy", &clsParameters::RequireBroughtBy},
    {"ERRequireServices", &clsParameters::RequireServices},
    {"ERRequireDoctors", &clsParameters::RequireDoctors},
    {"ERNotifyAbsconded", &clsParameters::ERNotifyAbsconded},
    {"ERShowConditionDischarge", &clsParameters::ShowConditionDischarge},
    {"ERShowK4VZNewERClass", &clsParameters::ShowK4VZNewERClass},
    {"ERShowAddlInfo", &clsParameters::ShowAddlInfo},
    {"NurseCheckZPDFirstPackage", &clsParameters::CheckZPDFirstPackage},
    {"ERShowMedicalCert", &clsParameters::ShowMedicalCert},
    {"ERHideStockMonitoring", &clsParameters::HideStockMonitor},
    {"DontPrintToInclude", &clsParameters::DontPrintToInclude},
    {"ERRequireAdmDiagIfForAdm", &clsParameters::RequireAdmDiagIfForAdm},
    {"ERDontAllowINCPackage", &clsParameters::DontAllowINCPackage},
    {"ERShowReferredACC", &clsParameters::ShowReferredACC},
    {"ERCheckSameDayForAdmission", &clsParameters::CheckSameDayForAdmission},
    {"UseNewERMarkUp", &clsParameters::UseNewERMarkUp},
    {"ERRequiredAdmDiagnosisRegistration", &clsParameters::RequiredAdmDiagnosisRegistration},
    {"ERMultiCancelChargeAssess", &clsParameters::MultiCancelChargeAssess},
    {"ERDisableSunday5PMStatLB", &clsParameters::DisableSunday5PMStatLB},
    {"ERMultiRevokePending", &clsParameters::MultiRevokePending},
    {"ERHidePHCSSTATCol", &clsParameters::HidePHCSSTATCol},
    {"ERHMORateByRoomClass", &clsParameters::ERHMORateByRoomClass},
    {"EnableERHMORate", &clsParameters::EnableERHMORate},
    {"ERAutoDischargeOPD", &clsParameters::AutoDischargeOPD},
    {"HideCSPHRequestAmt", &clsParameters::HideCSPHRequestAmt},
    {"ERShowTotalCurrent", &clsParameters::ERShowTotalCurrent},
    {"ERNoDcrDateForAdm", &clsParameters::ERNoDcrDateForAdm},
    {"ERAllowDecimalQty", &clsParameters::ERAllowDecimalQty},
    {"ERHideCashLegend", &clsParameters::ERHideCashLegend},
    {"ERAutoPrintLabRequest", &clsParameters::AutoPrintLabRequest},
    {"ERShowWithClearance", &clsParameters::ERShowWithClearance},
    {"DisableDataSheet", &clsParameters::DisableDataSheet},
    {"ShowUpdateERRecord", &clsParameters::ShowUpdateERRecord},
    {"EnableDischargeOrderOPD", &clsParameters::EnableDischargeOrderOPD},
    {"ShowERNoDays", &clsParameters::ShowERNoDays},
    {"DisableERDcrNotice", &clsParameters::DisableERDcrNotice},
    {"ClinAssessRequireDx", &clsParameters::ClinAssessRequireDx},
    {"ERDontRegisterWBalance", &clsParameters::DontRegisterWBalance},
    {"AutoRoomCharge", &clsParameters::AutoRoomCharge},
    {"ShowApprovalNo", &clsParameters::ShowApprovalNo},
    {"EnableCytologyButton", &clsParameters::EnableCytologyButton},
    {"HidePackageItemPrice", &clsParameters::HidePackageItemPrice},
    {"DontMixPackages", &clsParameters::DontMixPackages},
    {"OnlyShowPackageCSlip", &clsParameters::OnlyShowPackageCSlip},
    {"NoDirectReturnSupplies", &clsParameters::NoDirectReturnSupplies},
    {"ERDisableRevokeAdm", &clsParameters::DisableRevokeAdm},
    {"ERSupplyRateBasePType", &clsParameters::SupplyRateBasePType},
    {"NoPackageItemExclude", &clsParameters::NoPackageItemExclude},
    {"SearchAffiliatedOnly", &clsParameters::SearchAffiliatedOnly},
    {"EnableHemoNotification", &clsParameters::EnableHemoNotification},
    {"InventoryRoomClassRate", &clsParameters::InventoryRoomClassRate},
    {"ERActivateWriteToLog", &clsParameters::ActivateWriteToLog},
    {"ERNoDefaultPatientCategory", &clsParameters::NoDefaultPatientCategory},
    {"DisablePackageIfNotTagged", &clsParameters::DisablePackageIfNotTagged},
    {"ShowNewFormatIncomeReport", &clsParameters::ShowNewFormatIncomeReport},
    {"ERAllowPrintUnpaidBalance", &clsParameters::AllowPrintUnpaidBalance},
    {"ERCarryParentsInfo", &clsParameters::CarryParentsInfo},
    {"ERRequireSC", &clsParameters::RequireSC},
    {"ERRequireHMO", &clsParameters::RequireHMO},
    {"ERRequirePHIC", &clsParameters::RequirePHIC},
    {"EnablePulmoResultPrint", &clsParameters::EnablePulmoResultPrint},
    {"ERInputMarkUpPostCharge", &clsParameters::ERInputMarkUpPostCharge},
    {"ShowReprintLab", &clsParameters::ShowReprintLab},
    {"DisableLBCancellation", &clsParameters::DisableLBCancellation},
    {"ORScheduleProcedureFreeTyping", &clsParameters::ORScheduleProcedureFreeTyping},
    {"ERShowInformant", &clsParameters::ShowInformant},
    {"ERShowDeathInfo", &clsParameters::ShowDeathInfo},
    {"ER24HrCensus", &clsParameters::ER24HrCensus},
    {"ERDeadOnArrivalCensus", &clsParameters::ERDOA},
    {"ERTransferredCensus", &clsParameters::ERTransferred},
    {"ERMedicoLegalCensus", &clsParameters::ERMedicoLegal},
    {"ERCensusPerAdmissionType", &clsParameters::CensusPerAdmissionType},
    {"ERCensusByHMO", &clsParameters::CensusByHMO},
    {"ERCensusDOHMonthly", &clsParameters::CensusDOHMonthly},
    {"ERSummaryAdmission", &clsParameters::SummaryERAdmission},
    {"SummaryEROPD", &clsParameters::SummaryEROPD},
    {"ERMonthlyIPD", &clsParameters::IPDMonthly},
    {"SummaryERDiagnosis", &clsParameters::SummaryERDiagnosis},
    {"ReplenishmentReport", &clsParameters::ReplenishmentReport},
    {"ERLOATxn", &clsParameters::ERLOATxn},
    {"PxDiagnosisPerService", &clsParameters::PxDiagnosisPerService},
    {"ERAdmissionRec", &clsParameters::ERAdmissionRec},
    {"ERExcludeCashInRateI", &clsParameters::ERExcludeCashInRateI},
};

// One setup row. Field and value are QVariant so that a test can store NULL with QVariant().
// Status defaults to "1", the only one tested here that puts a row in force, so most tests leave
// it out.
struct Row {
    QVariant field;
    QVariant value;
    QString status = QStringLiteral("1");
};

// The members are built in order: the session first, then the prompts, then the scope that takes
// them. The scope is destroyed before the prompts it refers to, so keep it declared after them.
class Parameters : public ::testing::Test {
protected:
    // The old rows go first because one test may load several times; a leftover row would take
    // part in the next load. The rows are inserted in the order given, which the tests with
    // repeated keys and the test of a failing row depend on.
    void SetRows(const std::vector<Row>& rows)
    {
        session.Conn().Execute(QStringLiteral("DELETE FROM STATION..tbNurseSetup"));
        for (const Row& r : rows)
            session.Conn().Execute(QStringLiteral("INSERT INTO STATION..tbNurseSetup (Field, value, status) VALUES (?, ?, ?)"),
                                   {r.field, r.value, r.status});
    }
    // Gives back the shared object and not a copy. Read what you need from one load before
    // starting the next, or take a separate clsParameters for comparison.
    const clsParameters& Load(const std::vector<Row>& rows)
    {
        SetRows(rows);
        core::AppParams.LoadParameters();
        return core::AppParams;
    }

    testsupport::CoreSession session;
    ui::ScriptedPrompts prompts;
    ui::ScopedPrompts scoped{prompts};
};

// Checks the state without any row in force: six switches are on, the others off, and the valued
// settings have their own defaults. A switch whose default changes must be moved in or out of
// onByDefault here and in the reload test further down, which keeps its own list.
void ExpectDefaults(const clsParameters& p)
{
    static const QList<QByteArray> onByDefault = {"ERRequireChiefComplaint", "ERRequireHowAdmitted",
                                                  "ERRequireBroughtBy",      "ERRequireServices",
                                                  "ERRequireDoctors",        "ERCarryParentsInfo"};
    for (const BooleanProperty& b : Booleans)
        EXPECT_EQ((p.*b.get)(), onByDefault.contains(b.key)) << b.key;
    EXPECT_EQ(p.PortableAmount(), 100);
    EXPECT_EQ(p.DefaultDosage(), "PRN");
    EXPECT_EQ(p.ERHeightUnit(), "cm.");
    EXPECT_EQ(p.ERClinAssessRate(), "");
}

TEST_F(Parameters, OnlyRowsInForceCount)
{
    ExpectDefaults(Load({}));
    // Statuses "0", empty and "2" are all ignored. The values differ from the defaults on purpose
    // (a switch that is off gets "1", one that is on gets "0"), so a row wrongly applied would
    // show.
    ExpectDefaults(Load({{"ERShowRegisteredBy", "1", "0"}, {"ERRequireDoctors", "0", ""}, {"DefaultDosage", "OD", "2"}}));
    EXPECT_TRUE(Load({{"ERShowRegisteredBy", "1", "1"}}).ShowRegisteredBy());
    EXPECT_TRUE(prompts.Shown().empty());
}

// Loads one row for each key, with the value opposite to the default, and then reads every
// property. A key wired to the wrong property fails twice: its own property did not move and
// another one did.
TEST_F(Parameters, EveryKeySwitchesItsOwnPropertyOnly)
{
    // Ties the test to the size of the table: adding or dropping a switch means changing this
    // number too.
    ASSERT_EQ(std::size(Booleans), 88u);
    // A separate object that no load touches, so it still holds the starting values while
    // AppParams changes on each pass.
    const clsParameters defaults;
    for (const BooleanProperty& target : Booleans) {
        const bool before = (defaults.*target.get)();
        const clsParameters& p = Load({{target.key, before ? "0" : "1"}});
        for (const BooleanProperty& b : Booleans) {
            // The address tells whether b is the very entry being switched. That entry must show
            // the opposite of its default and the rest their defaults, which makes 88 loads with
            // 88 checks each.
            const bool expected = &b == &target ? !before : (defaults.*b.get)();
            EXPECT_EQ((p.*b.get)(), expected) << "key " << target.key << ", property of key " << b.key;
        }
    }
}

// Neither key nor value is trimmed or compared without regard to case, and the value must be
// exactly "1": "01", "1 " and "True" all leave this switch off. NULL and empty values do the same,
// without an error box.
TEST_F(Parameters, KeysMatchExactlyAndOnlyOneSwitchesOn)
{
    struct Case {
        QVariant field, value;
        bool on;
    } cases[] = {
        {"ERShowRegisteredBy", "1", true},  {"ershowregisteredby", "1", false}, {"ERSHOWREGISTEREDBY", "1", false},
        {" ERShowRegisteredBy", "1", false}, {"ERShowRegisteredBy", "1 ", false}, {"ERShowRegisteredBy", " 1", false},
        {"ERShowRegisteredBy", "Y", false},  {"ERShowRegisteredBy", "True", false}, {"ERShowRegisteredBy", "", false},
        {"ERShowRegisteredBy", QVariant(), false}, {"ERShowRegisteredBy", "01", false},
    };
    for (const Case& c : cases)
        EXPECT_EQ(Load({{c.field, c.value}}).ShowRegisteredBy(), c.on) << c.field.toString().toStdString() << " = "
                                                                       << c.value.toString().toStdString();
    EXPECT_TRUE(prompts.Shown().empty());
}

TEST_F(Parameters, FirstChangeOfABooleanHoldsWithinALoad)
{
    // This switch starts on. The "0" turns it off, and the "1" in the second row does not turn it
    // back on.
    EXPECT_FALSE(Load({{"ERRequireChiefComplaint", "0"}, {"ERRequireChiefComplaint", "1"}}).RequireChiefComplaint());
    EXPECT_TRUE(Load({{"ERRequireChiefComplaint", "1"}, {"ERRequireChiefComplaint", "no"}}).RequireChiefComplaint());
    // The same the other way round: the switch starts off, "1" turns it on and the later "0" no
    // longer counts.
    EXPECT_TRUE(Load({{"ERShowTotalCurrent", "1"}, {"ERShowTotalCurrent", "0"}}).ERShowTotalCurrent());
    // The keys that replace their value take the last row.
    EXPECT_EQ(Load({{"DefaultDosage", "OD"}, {"DefaultDosage", "BID"}}).DefaultDosage(), "BID");
    // The later "0" decides here, after a "1" that agreed with the default.
    EXPECT_FALSE(Load({{"ERCarryParentsInfo", "1"}, {"ERCarryParentsInfo", "0"}}).CarryParentsInfo());
}

TEST_F(Parameters, ValuedKeys)
{
    EXPECT_EQ(Load({{"RadioPortableAmount", "150"}}).PortableAmount(), 150);
    // Halves go to the even neighbour, so 12.5 becomes 12 while 13.5 becomes 14. Ordinary rounding
    // up would give 13 for the first.
    EXPECT_EQ(Load({{"RadioPortableAmount", "12.5"}}).PortableAmount(), 12);
    EXPECT_EQ(Load({{"RadioPortableAmount", "13.5"}}).PortableAmount(), 14);
    // An empty amount keeps the default of 100 and raises no error, unlike text that is not a
    // number.
    EXPECT_EQ(Load({{"RadioPortableAmount", ""}}).PortableAmount(), 100);
    EXPECT_EQ(Load({{"RadioPortableAmount", "-20"}}).PortableAmount(), -20);
    // An empty unit keeps the default, whereas an empty dosage two lines below replaces "PRN" with
    // an empty text. The two keys must not share one rule for empty values.
    EXPECT_EQ(Load({{"ERHeightUnit", ""}}).ERHeightUnit(), "cm.");
    EXPECT_EQ(Load({{"ERHeightUnit", "in."}}).ERHeightUnit(), "in.");
    EXPECT_EQ(Load({{"DefaultDosage", ""}}).DefaultDosage(), "");
    EXPECT_EQ(Load({{"DefaultDosage", QVariant()}}).DefaultDosage(), "") << "a Null value is the empty text";
    EXPECT_EQ(Load({{"DefaultDosage", " od "}}).DefaultDosage(), " od ") << "not trimmed";
    // The rate is stored in upper case, so a row with "b" reads back as "B".
    EXPECT_EQ(Load({{"ERClinAssessRate", "b"}}).ERClinAssessRate(), "B");
    // An empty second row still replaces the value, so the result is empty and not the "B" of the
    // first row.
    EXPECT_EQ(Load({{"ERClinAssessRate", "b"}, {"ERClinAssessRate", ""}}).ERClinAssessRate(), "");
    EXPECT_TRUE(Load({{"ERCarryParentsInfo", "1"}}).CarryParentsInfo());
    EXPECT_FALSE(Load({{"ERCarryParentsInfo", "0"}}).CarryParentsInfo());
    // This switch starts on, yet a value other than "1" turns it off: "yes" and the empty text end
    // the same way as "0".
    EXPECT_FALSE(Load({{"ERCarryParentsInfo", "yes"}}).CarryParentsInfo());
    EXPECT_FALSE(Load({{"ERCarryParentsInfo", ""}}).CarryParentsInfo());
    EXPECT_TRUE(prompts.Shown().empty());
}

// The bad amount sits in the second of four rows, so the load must keep what came before it and
// skip what follows. The first text is no number at all; 3000000000 is one, but lies above
// 2147483647, the largest signed 32-bit integer, and is refused in the same way.
TEST_F(Parameters, AmountThatIsNoNumberStopsTheLoadWithTheErrorBox)
{
    for (const char* bad : {"abc", "3000000000"}) {
        // The recorder keeps its prompts between passes; without this the second bad value would
        // find two boxes where one is expected.
        prompts.Clear();
        const clsParameters& p = Load({{"ERShowRegisteredBy", "1"},
                                       {"RadioPortableAmount", bad},
                                       {"ERShowTotalCurrent", "1"},
                                       {"DefaultDosage", "OD"}});
        // An assertion that ends the test, because front() below needs at least one recorded
        // prompt.
        ASSERT_EQ(prompts.Shown().size(), 1u) << bad;
        const ui::Prompt& box = prompts.Shown().front();
        EXPECT_TRUE(box.text.endsWith("\n\nPlease notify your IT department.")) << box.text.toStdString();
        EXPECT_EQ(box.title, "Notification");
        EXPECT_EQ(box.icon, ui::Icon::Information);
        EXPECT_TRUE(p.ShowRegisteredBy()) << "rows before the error stay applied";
        EXPECT_FALSE(p.ERShowTotalCurrent()) << "rows after the error are not applied";
        EXPECT_EQ(p.DefaultDosage(), "PRN");
        EXPECT_EQ(p.PortableAmount(), 100);
    }
}

// The second load has the switch only in a row that is not in force and has no amount row at all.
// Both settings must return to their defaults and not keep what the first load gave them.
TEST_F(Parameters, ReloadFallsBackToDefaults)
{
    EXPECT_TRUE(Load({{"ERActivateWriteToLog", "1"}, {"RadioPortableAmount", "75"}}).ActivateWriteToLog());
    const clsParameters& p = Load({{"ERActivateWriteToLog", "1", "0"}});
    EXPECT_FALSE(p.ActivateWriteToLog());
    EXPECT_EQ(p.PortableAmount(), 100);
}

// The setting lives in a global outside clsParameters. SetHospitalRadioReason supplies the
// hospital's own value, and a row in force replaces it for that load: "1" gives true, "0" and
// "yes" give false. The last key is in the wrong case and so does not match, which brings back the
// hospital's true.
TEST_F(Parameters, RadioReasonKeyReplacesTheHospitalSetting)
{
    core::AppParams.SetHospitalRadioReason(true);
    Load({{"ERRequireRadioReason", "0"}});
    EXPECT_FALSE(core::HospRequireRadioReason);
    Load({{"ERRequireRadioReason", "1"}});
    EXPECT_TRUE(core::HospRequireRadioReason);
    Load({{"ERRequireRadioReason", "yes"}});
    EXPECT_FALSE(core::HospRequireRadioReason);
    Load({{"errequireradioreason", "0"}});
    EXPECT_TRUE(core::HospRequireRadioReason) << "without its key the hospital setting stays";
}

// A reload derives every value again: whatever the last load set, a table without the rows gives the defaults and
// the hospital's own radiology-reason setting, both ways round.
TEST_F(Parameters, AReloadWithoutTheRowsSetsEveryDerivedValueAgain)
{
    static const QList<QByteArray> onByDefault = {"ERRequireChiefComplaint", "ERRequireHowAdmitted",
                                                  "ERRequireBroughtBy",      "ERRequireServices",
                                                  "ERRequireDoctors",        "ERCarryParentsInfo"};
    // Both hospital values are tried, and the key always gets the opposite one ("0" when the
    // hospital says true). With equal values the test could not tell the row from the hospital
    // setting.
    for (const bool hospital : {false, true}) {
        SCOPED_TRACE(hospital ? "hospital setting on" : "hospital setting off");
        core::AppParams.SetHospitalRadioReason(hospital);
        std::vector<Row> everyKey = {{"RadioPortableAmount", "150"}, {"DefaultDosage", "OD"}, {"ERClinAssessRate", "b"},
                                     {"ERHeightUnit", "in."}, {"ERRequireRadioReason", hospital ? "0" : "1"}};
        // Every switch gets the value opposite to its default, so that one load moves them all.
        for (const BooleanProperty& b : Booleans)
            everyKey.push_back({b.key, onByDefault.contains(b.key) ? "0" : "1"});
        const clsParameters& moved = Load(everyKey);
        // Proves that the first load really moved each switch. Otherwise the check of the defaults
        // after the second load could pass for a property that no reload sets again.
        for (const BooleanProperty& b : Booleans)
            EXPECT_NE((moved.*b.get)(), onByDefault.contains(b.key)) << b.key << " was not moved off its default";
        EXPECT_EQ(moved.PortableAmount(), 150);
        EXPECT_EQ(moved.DefaultDosage(), "OD");
        EXPECT_EQ(moved.ERClinAssessRate(), "B");
        EXPECT_EQ(moved.ERHeightUnit(), "in.");
        EXPECT_EQ(core::HospRequireRadioReason, !hospital);

        // moved refers to the same object that this load resets, so its values had to be checked
        // before this point.
        ExpectDefaults(Load({}));
        EXPECT_EQ(core::HospRequireRadioReason, hospital) << "the key's value outlived its row";
    }
}

// One switch is turned on first, so the final check shows that a failed query still puts the
// earlier values back to the defaults.
TEST_F(Parameters, QueryFailureShowsTheErrorBoxAndLeavesDefaults)
{
    Load({{"ERShowRegisteredBy", "1"}});
    // The table name is built with SchemaName here, where the statements given to Execute use the
    // STATION.. form.
    session.Conn().ExecuteNative(
        QStringLiteral("DROP TABLE %1.tbNurseSetup").arg(session.Conn().SchemaName(QStringLiteral("STATION"))));
    // Called directly and not through Load, whose DELETE would already fail on the dropped table.
    core::AppParams.LoadParameters();
    EXPECT_EQ(prompts.Shown().size(), 1u);
    ExpectDefaults(core::AppParams);
}

} // namespace
