/*
 * Checks how core::LoadHospitalSettings fills the program-wide values from the hospital row, the
 * nursing row and the parameter table. The fixture tests write rows, run the load and compare the
 * globals in core. Those globals outlive a load, so a result can depend on what stood there
 * before, and many tests plant values first. The cases tell apart a value that is kept when
 * nothing usable is read, one that goes back to a reset, and a guarding switch that survives a
 * failed query. Dropping a table makes a query fail, and scripted prompts record any box that was
 * shown.
 */
#include "core/ProgramState.h"
#include "core/ProgramValues.h"
#include "core/modGlobals.h"
#include "core/modSettings.h"
#include "platform/db/SqliteFunctions.h"
#include "platform/login/ProgramFiles.h"
#include "support/CoreSession.h"
#include "platform/ui/Prompts.h"

#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QMap>
#include <QTemporaryDir>
#include <QVariant>

#include <vector>

namespace {

using Values = QMap<QString, QVariant>;

// Ties a settings column to the global it fills, so one loop can write the column and look at the
// result.
struct BooleanSetting {
    const char* table; // "H" hospital, "N" nursing
    const char* column;
    // Address of the global. The tests compare these addresses to see whether two columns feed the
    // same value.
    bool* value;
};

// StockOnHandCheck stands here twice, under AllowZeroOnHand and ERShowZeroOnHand, because either
// row can set it. A Boolean column that is not listed here is not covered by the test that walks
// this table.
const BooleanSetting Booleans[] = {
    {"H", "Bygeneric", &core::HospByGeneric},
    {"H", "IsNursePrint", &core::HospNursePrint},
    {"H", "IsLBDirectCharging", &core::HospLBDirectCharging},
    {"H", "IsXRDirectCharging", &core::HospXRDirectCharging},
    {"H", "IsUSDirectCharging", &core::HospUSDirectCharging},
    {"H", "IsCTDirectCharging", &core::HospCTDirectCharging},
    {"H", "IsHSDirectCharging", &core::HospHSDirectCharging},
    {"H", "IsShowAmount", &core::HospShowAmount},
    {"H", "IsPrintChargeSlip", &core::HospPrintChargeSlip},
    {"H", "IsShowERDischargeNotice", &core::HospShowERDischargeNotice},
    {"H", "IsAllowSupervisorCodeForCancellationOfCharges", &core::HospSupervisorForCancel},
    {"H", "IsAllowEntryOfReasonForCancellation", &core::HospReasonForCancel},
    {"H", "IsAllowERPastHistoryFreeTextTyping", &core::HospPastHistoryFreeText},
    {"H", "isstat", &core::HospStat},
    {"H", "AllowZeroOnHand", &core::StockOnHandCheck},
    {"H", "IsShowSOP", &core::HospShowSOP},
    {"H", "IsListCost", &core::HospListCost},
    {"H", "isMarkUp", &core::HospMarkUp},
    {"H", "ISALLOWERREVOKE", &core::HospAllowERRevoke},
    {"H", "isAllowERPostChargesIfCashBasis", &core::HospPostChargesIfCashBasis},
    {"H", "isAllowERCashIfPostCharge", &core::HospCashIfPostCharge},
    {"H", "isCompanyPrice", &core::HospCompanyPrice},
    {"H", "isAllowEditAmount", &core::HospAllowEditAmount},
    {"H", "IsMervale", &core::HospMervale},
    {"H", "blnRequireRadioReason", &core::HospRequireRadioReason},
    {"H", "ERRevokeOtherStation", &core::HospERRevokeOtherStation},
    {"H", "IsAllowPostReturnMedicinesInER", &core::HospAllowPostReturnMedicinesInER},
    {"H", "AllowZeroMD", &core::HospAllowZeroMD},
    {"N", "ERClinicalDFSTAT", &core::NurseClinicalDFSTAT},
    {"N", "HideERPatientType", &core::NurseHideERPatientType},
    {"N", "HideERAssessmentEntry", &core::NurseHideERAssessmentEntry},
    {"N", "HideERPackage", &core::NurseHideERPackage},
    {"N", "HideERPreprinted", &core::NurseHideERPreprinted},
    {"N", "HideERBuildFile", &core::NurseHideERBuildFile},
    {"N", "DisableERRegistrationIfOPD", &core::NurseDisableERRegistrationIfOPD},
    {"N", "ShowERCensusByShift", &core::NurseShowERCensusByShift},
    {"N", "ERRateI", &core::NurseERRateI},
    {"N", "DisableERCash", &core::NurseDisableERCash},
    {"N", "EREnableEditOldPxName", &core::NurseEREnableEditOldPxName},
    {"N", "ERDisableSOAOnPending", &core::NurseERDisableSOAOnPending},
    {"N", "ERAllowEditAdmTime", &core::NurseERAllowEditAdmTime},
    {"N", "ERMustDiagnosis", &core::NurseERMustDiagnosis},
    {"N", "ERMustComplaints", &core::NurseERMustComplaints},
    {"N", "ERMustVSRegistration", &core::NurseERMustVSRegistration},
    {"N", "ERHideClearanceIn", &core::NurseERHideClearanceIn},
    {"N", "NoRequestingAfterFinalNotice", &core::NurseNoRequestingAfterFinalNotice},
    {"N", "TagforOR", &core::NurseTagforOR},
    {"N", "ERPersonalAsCharge", &core::NurseERPersonalAsCharge},
    {"N", "ShowLBAbnormal", &core::NurseShowLBAbnormal},
    {"N", "ERSuppliesSellingPriceIn", &core::NurseERSuppliesSellingPriceIn},
    {"N", "ERShowZeroOnHand", &core::StockOnHandCheck},
    {"N", "AppendDrugDescCharge", &core::NurseAppendDrugDescCharge},
    {"N", "PrintPHCSRequest", &core::NursePrintPHCSRequest},
    {"N", "UseMasterSearchPx", &core::NurseUseMasterSearchPx},
    {"N", "DisableERClassificationTag", &core::NurseDisableERClassificationTag},
};

// Gives each test its own session, data folder, fixed clock and scripted prompts. The members are
// built before the constructor body runs, so the session already exists when the folder and the
// clock are switched.
class Settings : public ::testing::Test {
protected:
    Settings()
    {
        // Sends the local log into the temporary folder, where LogFile looks for it and where it
        // disappears with the test.
        login::SetDataFolder(dataDir.path());
        // The fixed time makes the log's file name and time stamps predictable. The call hands
        // back the clock it replaces, which must be kept for the destructor.
        previousClock = db::sqlitefn::SetServerClock([] { return QDateTime(QDate(2018, 3, 7), QTime(14, 5, 9)); });
    }
    ~Settings() override
    {
        // The clock and the data folder are set for the whole process, so both are put back before
        // the next test.
        db::sqlitefn::SetServerClock(previousClock);
        login::SetDataFolder(QString());
    }

    db::Connection& Conn() { return session.Conn(); }

    // Writes one row; a column that is not named takes the table's default. QMap walks its entries
    // in key order and keys() uses the same order, so names and values stay paired: Company and
    // Address1 become (Address1, Company) with the address first.
    void Insert(const QString& table, const Values& values)
    {
        // An INSERT with empty brackets is not valid SQL. An empty map still adds a row, which is
        // a different case from a table without rows.
        if (values.isEmpty()) {
            Conn().Execute(QStringLiteral("INSERT INTO %1 DEFAULT VALUES").arg(table));
            return;
        }
        QStringList marks;
        db::Args args;
        for (const QVariant& v : values) {
            marks << QStringLiteral("?");
            args.emplace_back(v);
        }
        // The column names are this test's own; the values travel as parameters.
        Conn().Execute(QStringLiteral("INSERT INTO %1 (%2) VALUES (%3)")
                           .arg(table, values.keys().join(QStringLiteral(", ")), marks.join(QStringLiteral(", "))),
                       args);
    }
    // Replaces the rows of a settings table; no argument leaves it empty.
    void Rows(const QString& table, const std::vector<Values>& rows)
    {
        // Without this, rows from an earlier call would stay in front of the new ones, and the
        // load takes the first row only.
        Conn().Execute(QStringLiteral("DELETE FROM %1").arg(table));
        for (const Values& row : rows)
            Insert(table, row);
    }
    // Hospital({}) leaves no row at all, while a list holding one empty map leaves a row of
    // defaults. The load treats the two alike for kept values, but the stock check tests need the
    // difference on the nursing side.
    void Hospital(std::vector<Values> rows) { Rows(QStringLiteral("PATIENT_DATA..tbHospitalInfo"), rows); }
    void Nursing(std::vector<Values> rows) { Rows(QStringLiteral("STATION..tbNursing_Settings"), rows); }
    // Adds to the table without clearing it, unlike Rows, so parameters of earlier calls in the
    // same test stay.
    void Parameters(const QString& field, const QString& value)
    {
        Conn().Execute(QStringLiteral("INSERT INTO STATION..tbNurseSetup (Field, value, status) VALUES (?, ?, '1')"),
                       {field, value});
    }
    // Makes the next query of the table fail. The table stays gone for the rest of the test, so
    // Hospital or Nursing can no longer be called for it.
    void Drop(const char* database, const char* table)
    {
        Conn().ExecuteNative(QStringLiteral("DROP TABLE %1.%2")
                                 .arg(Conn().SchemaName(QString::fromLatin1(database)), QString::fromLatin1(table)));
    }
    QString LogFile() const
    {
        // The date in the name is that of the fixed clock, as month.day.year: 7 March 2018 gives
        // 03.07.2018.
        return QDir(QDir(dataDir.path()).filePath(QStringLiteral("temp"))).filePath(QStringLiteral("ERLogs 03.07.2018.txt"));
    }
    QStringList LogLines() const
    {
        QFile f(LogFile());
        // A log that was not written reads as an empty list, so a size check reports it.
        if (!f.open(QIODevice::ReadOnly))
            return {};
        // The last line ends in a line break, which would otherwise count as one more, empty line.
        return QString::fromUtf8(f.readAll()).split(QLatin1Char('\n'), Qt::SkipEmptyParts);
    }

    // Declared first and so destroyed last: the folder outlives the session and everything else
    // that may still use it.
    QTemporaryDir dataDir;
    db::sqlitefn::Clock previousClock;
    testsupport::CoreSession session;
    ui::ScriptedPrompts prompts;
    // Refers to prompts, so it must be declared after it; it is then taken down before the prompts
    // are.
    ui::ScopedPrompts scoped{prompts};
};

TEST_F(Settings, EveryBooleanColumnSwitchesItsOwnValue)
{
    for (const BooleanSetting& target : Booleans) {
        // Kept values survive a load, so without this the switch turned on for the previous column
        // would still be on for this one.
        core::ResetProgramWideValues();
        // Every other column Null: the values reset keep their reset, the others their program-start value.
        const bool value = target.value != &core::NurseDisableERClassificationTag;
        // The other table also gets a row, one of defaults, so the load finds both rows and only
        // the target column holds a chosen value.
        Hospital({QByteArray(target.table) == "H" ? Values{{target.column, value ? 1 : 0}} : Values{}});
        Nursing({QByteArray(target.table) == "N" ? Values{{target.column, value ? 1 : 0}} : Values{}});
        core::LoadHospitalSettings();
        for (const BooleanSetting& b : Booleans) {
            // Addresses are compared, not columns. With TagforOR as target, its value and
            // NurseDisableERClassificationTag are expected True and the rest False. With
            // AllowZeroOnHand, both entries for StockOnHandCheck expect True. With
            // DisableERClassificationTag the stored 0 leaves every value False.
            const bool expected = b.value == target.value ? value : b.value == &core::NurseDisableERClassificationTag;
            EXPECT_EQ(*b.value, expected) << "column " << target.column << ", value of column " << b.column;
        }
    }
    EXPECT_TRUE(prompts.Shown().empty());
}

// The first load gives each value something other than its reset, so the second can show which
// values are kept and which are not.
TEST_F(Settings, TextAndNumberColumns)
{
    Hospital({{{"Company", "Lumira General Hospital"},
               {"Address1", "1200 Harbor View Avenue"},
               {"MTSServerName", "APPSERVER"},
               {"PhoneNum", "555-0142"},
               {"clientname", " zq "},
               {"PSIOxygenComputationType", 1},
               {"CashStatRate", 0.3}}});
    // ShowPrecautions is held as text, not as a Boolean, so its reset further down is the word
    // "False" and not an empty string.
    Nursing({{{"ERAutoRemarks", "Seen at triage"}, {"ShowPrecautions", "True"}, {"AssessmentMaxItems", 25}}});
    core::LoadHospitalSettings();
    EXPECT_EQ(core::HospitalName, "Lumira General Hospital");
    EXPECT_EQ(core::HospitalAddress, "1200 Harbor View Avenue");
    EXPECT_EQ(core::AppServerName, "APPSERVER");
    EXPECT_EQ(core::HospitalPhone, "555-0142");
    EXPECT_EQ(core::SiteCode, "ZQ") << "upper-cased, then trimmed";
    EXPECT_EQ(core::HospPSIOxygenComputation, 1);
    EXPECT_DOUBLE_EQ(core::HospCashStatRate, 0.3);
    EXPECT_EQ(core::NurseAutoRemarks, "Seen at triage");
    EXPECT_EQ(core::NurseShowPrecautions, "True");
    EXPECT_EQ(core::NurseAssessmentMaxItems, 25);

    // A second load with Nulls: the kept values stay, the others go back to their resets.
    Hospital({{{"PSIOxygenComputationType", QVariant()}}});
    // AssessmentMaxItems is left out of this row, and the 25 from the first load must still go
    // back to 0.
    Nursing({{{"ERAutoRemarks", QVariant()}, {"ShowPrecautions", QVariant()}}});
    core::LoadHospitalSettings();
    EXPECT_EQ(core::HospitalName, "Lumira General Hospital");
    EXPECT_EQ(core::HospitalAddress, "1200 Harbor View Avenue");
    EXPECT_EQ(core::AppServerName, "APPSERVER");
    EXPECT_EQ(core::HospitalPhone, "555-0142");
    EXPECT_EQ(core::SiteCode, "ZQ");
    EXPECT_DOUBLE_EQ(core::HospCashStatRate, 0.3);
    EXPECT_EQ(core::HospPSIOxygenComputation, 0);
    EXPECT_EQ(core::NurseAutoRemarks, "");
    EXPECT_EQ(core::NurseShowPrecautions, "False");
    EXPECT_EQ(core::NurseAssessmentMaxItems, 0);
}

TEST_F(Settings, ValuesThatDoNotConvert)
{
    // Whole numbers round a half to the even neighbour: 1.5 and 2.5 both give 2, and "3.5" gives
    // 4. The range is that of 16 bits, so -32768 fits while 40000, above 32767, falls back to 0.
    struct Case {
        const char* column;
        // Text passes as a Boolean when it reads true or false in any letter case, blanks around
        // it allowed, or when it is a number; 0.5 counts as True. "Y" does not convert:
        // IsShowAmount then goes to its reset False, while Bygeneric keeps the True it had.
        QVariant stored;
        QVariant expected; // what the value holds after the load
    };
    // Before each load: HospShowAmount (reset) and HospByGeneric (kept) True, HospCashStatRate 0.5, SiteCode BALQ.
    const Case cases[] = {
        {"IsShowAmount", "Y", false},        {"IsShowAmount", "true", true},     {"IsShowAmount", "FALSE", false},
        {"IsShowAmount", " True ", true},    {"IsShowAmount", "2", true},        {"IsShowAmount", "0", false},
        {"IsShowAmount", 0.5, true},         {"IsShowAmount", "", false},        {"Bygeneric", "Y", true},
        {"Bygeneric", QVariant(), true},     {"Bygeneric", 0, false},            {"Bygeneric", "false", false},
        {"PSIOxygenComputationType", 1.5, 2}, {"PSIOxygenComputationType", 2.5, 2},
        {"PSIOxygenComputationType", "3.5", 4}, {"PSIOxygenComputationType", 40000, 0},
        {"PSIOxygenComputationType", -32768, -32768}, {"PSIOxygenComputationType", "abc", 0},
        {"CashStatRate", "abc", 0.5},        {"CashStatRate", "0.25", 0.25},     {"CashStatRate", QVariant(), 0.5},
        {"clientname", QVariant(), "BALQ"},  {"clientname", "", ""},             {"clientname", 12, "12"},
    };
    for (const Case& c : cases) {
        // Set again for each case, since a load changes them. True and 0.5 differ from what a
        // reset would give, so a kept value can be recognised.
        core::HospShowAmount = true;
        core::HospByGeneric = true;
        core::HospCashStatRate = 0.5;
        // Separates Null from empty text: Null keeps BALQ, while an empty string replaces it.
        core::SiteCode = QStringLiteral("BALQ");
        Hospital({{{c.column, c.stored}}});
        core::LoadHospitalSettings();
        const std::string what = std::string(c.column) + " = " + c.stored.toString().toStdString();
        const QByteArray column(c.column);
        // The column name picks the global to compare. A column without a branch of its own ends
        // in the last one and is compared with SiteCode.
        if (column == "IsShowAmount")
            EXPECT_EQ(core::HospShowAmount, c.expected.toBool()) << what;
        else if (column == "Bygeneric")
            EXPECT_EQ(core::HospByGeneric, c.expected.toBool()) << what;
        else if (column == "PSIOxygenComputationType")
            EXPECT_EQ(core::HospPSIOxygenComputation, c.expected.toInt()) << what;
        else if (column == "CashStatRate")
            EXPECT_DOUBLE_EQ(core::HospCashStatRate, c.expected.toDouble()) << what;
        else
            EXPECT_EQ(core::SiteCode, c.expected.toString()) << what;
    }
    // A nursing Boolean reset to True stays True when its column does not convert.
    Nursing({{{"DisableERClassificationTag", "Y"}}});
    // Starts from False, so a True after the load can only come from the reset.
    core::NurseDisableERClassificationTag = false;
    core::LoadHospitalSettings();
    EXPECT_TRUE(core::NurseDisableERClassificationTag);
    EXPECT_TRUE(prompts.Shown().empty());
}

// A nursing value that can be read decides; otherwise the hospital value does. Hospital 1 with
// nursing 0 gives off, hospital 0 with nursing 1 gives on, and hospital 1 with nursing "Y" stays
// on because "Y" does not convert.
TEST_F(Settings, StockCheckFromBothRows)
{
    struct Case {
        QVariant hospital;             // AllowZeroOnHand
        std::optional<QVariant> nurse; // ERShowZeroOnHand; nullopt: no nursing row
        bool on;
    } cases[] = {
        {1, std::nullopt, true}, {1, QVariant(0), false}, {1, QVariant(), true},
        {0, QVariant(1), true},  {1, QVariant("Y"), true}, {0, std::nullopt, false},
    };
    // Nothing is reset between cases. The last one follows a case that ended on, so its off shows
    // that a hospital 0 replaces the earlier value when no nursing row exists.
    for (const Case& c : cases) {
        Hospital({{{"AllowZeroOnHand", c.hospital}}});
        // A missing optional becomes an empty table, whereas an optional holding an invalid
        // QVariant becomes a row with Null in the column.
        Nursing(c.nurse ? std::vector<Values>{{{"ERShowZeroOnHand", *c.nurse}}} : std::vector<Values>{});
        core::LoadHospitalSettings();
        EXPECT_EQ(core::StockOnHandCheck, c.on) << c.hospital.toString().toStdString() << " / "
                                                << (c.nurse ? c.nurse->toString().toStdString() : "no row");
    }
}

// An empty table is not a failed query: kept values stay, the others are reset, and the later
// steps still run.
TEST_F(Settings, EmptyHospitalTableStillLoadsTheNursingRowAndParameters)
{
    core::HospitalName = QStringLiteral("Previous Hospital");
    // Both switches start True to show the two kinds side by side: HospShowAmount is reset by the
    // load, HospMarkUp is kept.
    core::HospShowAmount = true;
    core::HospMarkUp = true;
    Hospital({});
    Nursing({{{"TagforOR", 1}}});
    Parameters(QStringLiteral("ERShowRegisteredBy"), QStringLiteral("1"));
    core::LoadHospitalSettings();
    EXPECT_EQ(core::HospitalName, "Previous Hospital");
    EXPECT_TRUE(core::HospMarkUp);
    EXPECT_FALSE(core::HospShowAmount);
    EXPECT_TRUE(core::NurseTagforOR);
    EXPECT_TRUE(core::AppParams.ShowRegisteredBy());
    EXPECT_TRUE(core::NurseDisableERClassificationTag) << "no nursing column read: its reset";
    EXPECT_TRUE(prompts.Shown().empty());
}

TEST_F(Settings, OnlyTheFirstRowCounts)
{
    // The second rows hold the opposite values, so reading on past the first row would turn each
    // check around.
    Hospital({{{"Company", "First"}, {"IsShowAmount", 0}}, {{"Company", "Second"}, {"IsShowAmount", 1}}});
    Nursing({{{"TagforOR", 0}}, {{"TagforOR", 1}}});
    core::LoadHospitalSettings();
    EXPECT_EQ(core::HospitalName, "First");
    EXPECT_FALSE(core::HospShowAmount);
    EXPECT_FALSE(core::NurseTagforOR);
}

TEST_F(Settings, MissingColumnIsPassedOver)
{
    // Only the column goes, not the table: the query still yields a row and the loss concerns one
    // value.
    Conn().ExecuteNative(QStringLiteral("ALTER TABLE %1.tbHospitalInfo DROP COLUMN Company")
                             .arg(Conn().SchemaName(QStringLiteral("PATIENT_DATA"))));
    core::HospitalName = QStringLiteral("Kept");
    // Company must not be named here, as the insert would fail on the dropped column.
    Hospital({{{"Address1", "Somewhere"}, {"IsShowAmount", 1}}});
    core::LoadHospitalSettings();
    EXPECT_EQ(core::HospitalName, "Kept");
    EXPECT_EQ(core::HospitalAddress, "Somewhere");
    EXPECT_TRUE(core::HospShowAmount);
}

TEST_F(Settings, RadioReasonParameterReplacesTheHospitalColumn)
{
    Hospital({{{"blnRequireRadioReason", 1}}});
    core::LoadHospitalSettings();
    EXPECT_TRUE(core::HospRequireRadioReason);
    // The hospital row still holds 1 during the second load, so the False can only come from the
    // parameter, which wins over the column.
    Parameters(QStringLiteral("ERRequireRadioReason"), QStringLiteral("0"));
    core::LoadHospitalSettings();
    EXPECT_FALSE(core::HospRequireRadioReason);
}

// A settings table that cannot be queried must not switch off the checks that guard cancellations, requests after
// a final notice, edits of visits not registered at the ER, and the stock check.
TEST_F(Settings, FailedQueryKeepsTheGuardingSwitches)
{
    // The first load turns the guards on. IsShowAmount and TagforOR go on as a contrast, since
    // they must be lost later, and the stock check gets its True from the nursing 1 over the
    // hospital 0.
    Hospital({{{"Company", "Lumira General Hospital"},
               {"IsAllowSupervisorCodeForCancellationOfCharges", 1},
               {"IsAllowEntryOfReasonForCancellation", 1},
               {"IsShowAmount", 1},
               {"AllowZeroOnHand", 0}}});
    Nursing({{{"NoRequestingAfterFinalNotice", 1},
              {"DisableERRegistrationIfOPD", 1},
              {"ERShowZeroOnHand", 1},
              {"TagforOR", 1},
              {"DisableERClassificationTag", 0}}});
    // Turns the local log on; without this parameter the failures would leave no file to look at.
    Parameters(QStringLiteral("ERActivateWriteToLog"), QStringLiteral("1"));
    core::LoadHospitalSettings();
    // If one of these were off already, the checks after the failed load would say nothing about
    // keeping it.
    ASSERT_TRUE(core::HospSupervisorForCancel && core::HospReasonForCancel && core::NurseNoRequestingAfterFinalNotice
                && core::NurseDisableERRegistrationIfOPD && core::StockOnHandCheck);

    Drop("PATIENT_DATA", "tbHospitalInfo");
    Drop("STATION", "tbNursing_Settings");
    core::LoadHospitalSettings();
    EXPECT_TRUE(core::HospSupervisorForCancel);
    EXPECT_TRUE(core::HospReasonForCancel);
    EXPECT_TRUE(core::NurseNoRequestingAfterFinalNotice);
    EXPECT_TRUE(core::NurseDisableERRegistrationIfOPD);
    EXPECT_TRUE(core::StockOnHandCheck);
    // Everything else as for any value that cannot be read.
    EXPECT_EQ(core::HospitalName, "Lumira General Hospital");
    // Unlike the guards, these go to their resets: two switches that were on become False, and the
    // classification tag stored as 0 becomes True.
    EXPECT_FALSE(core::HospShowAmount);
    EXPECT_FALSE(core::NurseTagforOR);
    EXPECT_TRUE(core::NurseDisableERClassificationTag);
    EXPECT_TRUE(core::AppParams.ActivateWriteToLog()) << "the parameters still load";
    EXPECT_TRUE(prompts.Shown().empty()) << "the loader shows nothing";
    const QStringList lines = LogLines();
    // Stops the test here when a line is missing, because the checks below index the list.
    ASSERT_EQ(lines.size(), 2) << LogFile().toStdString();
    EXPECT_TRUE(lines[0].startsWith("Hospital settings not read")) << lines[0].toStdString();
    EXPECT_TRUE(lines[1].startsWith("Nursing settings not read")) << lines[1].toStdString();
    // The stamp is the fixed 14:05:09 on a twelve-hour clock, with no leading zeros, unlike the
    // date in the file's name.
    EXPECT_TRUE(lines[1].endsWith("(3/7/2018 2:05:09 PM)")) << lines[1].toStdString();
}

TEST_F(Settings, FailedHospitalQueryStillTakesTheNursingStockCheck)
{
    Hospital({{{"AllowZeroOnHand", 1}}});
    // No nursing row at all, so the hospital column alone turns the check on in the first load.
    Nursing({});
    core::LoadHospitalSettings();
    ASSERT_TRUE(core::StockOnHandCheck);
    Drop("PATIENT_DATA", "tbHospitalInfo");
    core::LoadHospitalSettings();
    EXPECT_TRUE(core::StockOnHandCheck) << "no nursing row: the last value stands";
    // The hospital table is still missing here, yet the stored 0 must switch off the value that
    // was kept until now.
    Nursing({{{"ERShowZeroOnHand", 0}}});
    core::LoadHospitalSettings();
    EXPECT_FALSE(core::StockOnHandCheck) << "a nursing row that can be read decides";
    EXPECT_FALSE(QFile::exists(LogFile())) << "no local log while ActivateWriteToLog is off";
}

TEST_F(Settings, FailedNursingQueryKeepsItsSwitchesAndTheLastStockCheck)
{
    Hospital({{{"AllowZeroOnHand", 0}, {"IsAllowSupervisorCodeForCancellationOfCharges", 1}}});
    Nursing({{{"ERShowZeroOnHand", 1}, {"NoRequestingAfterFinalNotice", 1}, {"ERRateI", 1}}});
    core::LoadHospitalSettings();
    Drop("STATION", "tbNursing_Settings");
    // The hospital 0 can be read, but the nursing 1 that overrode it cannot be read again. The
    // last value therefore stands, as the 0 alone must not switch the check off.
    Hospital({{{"AllowZeroOnHand", 0}, {"IsAllowSupervisorCodeForCancellationOfCharges", 0}}});
    core::LoadHospitalSettings();
    EXPECT_TRUE(core::StockOnHandCheck);
    EXPECT_TRUE(core::NurseNoRequestingAfterFinalNotice);
    EXPECT_FALSE(core::NurseERRateI);
    EXPECT_FALSE(core::HospSupervisorForCancel) << "the hospital row was read";
}

// The counterpart of the test above. With the nursing query failing, the check ends on if it was
// on before or if the hospital row says 1: on with 0 stays on, and off with 1 goes on.
TEST_F(Settings, FailedNursingQueryStillTakesTheHospitalStockCheck)
{
    Hospital({{{"AllowZeroOnHand", 0}}});
    Nursing({{{"ERShowZeroOnHand", 0}}});
    core::LoadHospitalSettings();
    ASSERT_FALSE(core::StockOnHandCheck);
    Drop("STATION", "tbNursing_Settings");
    Hospital({{{"AllowZeroOnHand", 1}}});
    core::LoadHospitalSettings();
    EXPECT_TRUE(core::StockOnHandCheck) << "the hospital row read in this load switches the check on";
}

TEST_F(Settings, WithoutAConnectionOnlyTheParameterStepReports)
{
    Hospital({{{"Company", "Lumira General Hospital"}, {"IsAllowEntryOfReasonForCancellation", 1}}});
    core::LoadHospitalSettings();
    login::clsCurrentuser* user = core::CurrentUser;
    // Takes the connection away for one load, while the values of the load before are still in
    // place.
    core::CurrentUser = nullptr;
    core::LoadHospitalSettings();
    // Put back before the checks, because a failing ASSERT leaves the test at once and the session
    // would then be taken down with a null user.
    core::CurrentUser = user;
    EXPECT_EQ(core::HospitalName, "Lumira General Hospital");
    EXPECT_TRUE(core::HospReasonForCancel);
    // The hospital and nursing steps fail without a box, so the single entry belongs to the
    // parameters.
    ASSERT_EQ(prompts.Shown().size(), 1u) << "the parameters' own error box";
    EXPECT_EQ(prompts.Shown()[0].title, "Notification");
}

TEST(SettingsDemo, DemoDatabaseHasAHospitalAndSettings)
{
    // Stands outside the fixture because it checks the rows the demo database brings along, not
    // rows written by a test.
    testsupport::CoreSession session(true);
    ui::ScriptedPrompts prompts;
    ui::ScopedPrompts scoped(prompts);
    core::LoadHospitalSettings();
    EXPECT_EQ(core::HospitalName, "Lumira General Hospital");
    EXPECT_FALSE(core::HospitalAddress.isEmpty());
    EXPECT_FALSE(core::HospitalPhone.isEmpty());
    EXPECT_EQ(core::SiteCode, "");
    EXPECT_TRUE(core::StockOnHandCheck);
    EXPECT_FALSE(core::NurseDisableERClassificationTag);
    EXPECT_TRUE(core::AppParams.ShowRegisteredBy());
    EXPECT_FALSE(core::AppParams.ERAllowDecimalQty()) << "its row is not in force";
    EXPECT_TRUE(prompts.Shown().empty());
}

} // namespace
