// Stations saving walk-in assessments and cash credit memos at the same moment on one embedded database: no two
// walk-in saves share an assessment number and no two credit-memo saves share an advise number, and each counter
// ends exactly past the numbers handed out. The stations are processes: this test binary started again with the
// child test below, which does nothing unless the environment names the shared database folder.

#include "assessments/AssessmentsState.h"
#include "assessments/frmAssessmentEntry.h"
#include "assessments/frmCashCM.h"
#include "core/Names.h"
#include "core/WindowHooks.h"
#include "core/frmTransaction_UserValidation.h"
#include "platform/ui/FlexGrid.h"
#include "support/Stations.h"
#include "support/SuiteFixture.h"

#include <gtest/gtest.h>

#include <QLineEdit>
#include <QPushButton>

namespace {

// NumbersAreNeverShared prepares the database, reads both counters, launches the stations and
// counts what they left behind. Each station runs StationSavesWalkInsOrCreditMemos, which drives
// the real entry windows through their buttons while scripted prompts answer the dialogs. The two
// sides share no memory, so the codes built by Item and Receipt are how the parent recognises the
// stations' rows afterwards. With 4 stations of 5 saves, the two even stations make 10 walk-in
// saves and stations 1 and 3 make 10 credit memos.
constexpr int kStations = 4; // even stations save walk-in assessments, odd ones credit memos
// Sets both the saves a station makes and the paid items seeded for each credit-memo station, so
// the two stay in step.
constexpr int kEach = 5;
const QString kVisit = QStringLiteral("000090001B");

// Station 3 gives ORS3. One receipt per station keeps the memo stations off each other's paid
// lines, and the final counts find the memos by the ORS prefix.
QString Receipt(int station) { return QStringLiteral("ORS%1").arg(station); }
// Station 1 on save 4 gives S1-4. The parent seeds paid items under the same codes that the
// credit-memo station later looks up in its grid.
QString Item(int station, int i) { return QStringLiteral("S%1-%2").arg(station).arg(i); }

// The handler runs while the sign-in dialog is open, inside the click that starts the save, so it
// must be queued before that click.
void QueueSignIn(ui::ScriptedPrompts& prompts)
{
    prompts.OnModal([](QDialog& d) {
        auto& f = dynamic_cast<core::frmTransaction_UserValidation&>(d);
        f.txtUserID->setText(QStringLiteral("NURSE1"));
        f.txtAccessCode->setText(QStringLiteral("nurse"));
        f.cmdOK->click();
    });
}

// The ASSERT in this helper returns from the helper alone; the calling test goes on with its next
// save.
void SaveOneWalkIn(ui::ScriptedPrompts& prompts, int station, int i)
{
    namespace wg = assessments::wg;
    core::ShowWindow(core::windows::frmAssessmentEntry,
                     {{core::keys::Departments, QVariantList{QStringList{"PH", "PHARMACY"}}}});
    assessments::frmAssessmentEntry* w = assessments::OpenAssessmentEntry();
    ASSERT_NE(w, nullptr);
    w->txtName->setText(QStringLiteral("RACE, WALKIN"));
    ui::FlexGrid* g = w->mshflexEntry;
    g->setRows(2);
    // The cells are written straight into the grid instead of being typed, so the amount has to be
    // supplied to match: 1 x 10 = 10.
    const std::pair<int, QString> cells[] = {{wg::DeptCode, "PH"}, {wg::ItemCode, Item(station, i)},
                                             {wg::Description, "ITEM"}, {wg::Quantity, "1"},
                                             {wg::UnitPrice, "10"}, {wg::Amount, "10"}};
    for (const auto& [col, text] : cells)
        g->setTextMatrix(1, col, text);
    QueueSignIn(prompts);
    w->Command1[0]->click();
    EXPECT_FALSE(w->LastAssessNum().isEmpty()) << prompts.Texts().join(" | ").toStdString();
}

// The credit memo window is modal, so the whole save happens in a handler queued before
// ShowWindow. If the handler did not run, neither would its EXPECT, and the parent's row count
// would show the gap.
void SaveOneCreditMemo(ui::ScriptedPrompts& prompts, int station, int i)
{
    namespace cm = assessments::cm;
    prompts.OnModal([&](QDialog& d) {
        auto& w = dynamic_cast<assessments::frmCashCM&>(d);
        for (int r = 1; r < w.mshFlexCashCM->Rows(); ++r)
            if (w.mshFlexCashCM->TextMatrix(r, cm::ItemID) == Item(station, i)) {
                // The click handler takes no row argument, so the item's row is made current
                // first.
                w.mshFlexCashCM->setRow(r);
                w.mshFlexCashCM_Click();
            }
        QueueSignIn(prompts);
        w.lblExit[1]->click();
        EXPECT_FALSE(w.LastAdviseNum().isEmpty()) << prompts.Texts().join(" | ").toStdString();
    });
    core::ShowWindow(core::windows::frmCashCM, {{core::keys::IdNum, kVisit},
                                                {core::keys::Patient, QStringLiteral("RACE, PATIENT")},
                                                {core::keys::ORNumber, Receipt(station)}});
}

TEST(AssessmentConcurrency, StationSavesWalkInsOrCreditMemos)
{
    const QString folder = testsupport::StationFolder();
    if (folder.isEmpty())
        GTEST_SKIP() << "a station of NumbersAreNeverShared";
    const int station = testsupport::StationNumber();
    testsupport::StationSession session(folder);
    ASSERT_TRUE(session.SignedIn());
    ui::ScriptedPrompts& prompts = session.Prompts();
    assessments::RegisterWindows();
    // Sign-in and window registration come before the wait, so that the time after the go is spent
    // on competing saves.
    ASSERT_TRUE(testsupport::ReadyAndWaitForGo());

    for (int i = 0; i < kEach; ++i) {
        prompts.Clear();
        // This parity must agree with the parent's seeding loop, which gives receipts to the odd
        // stations.
        if (station % 2 == 0)
            SaveOneWalkIn(prompts, station, i);
        else
            SaveOneCreditMemo(prompts, station, i);
    }
    delete assessments::OpenAssessmentEntry();
    core::UnregisterWindow(core::windows::frmAssessmentEntry);
    core::UnregisterWindow(core::windows::frmCashCM);
}

TEST(AssessmentConcurrency, NumbersAreNeverShared)
{
    // A station process has the folder set and stops here, so it cannot launch stations of its
    // own.
    if (!testsupport::StationFolder().isEmpty())
        GTEST_SKIP();
    testsupport::SuiteDb suite(true);
    suite.AddUser(QStringLiteral("NURSE1"), QStringLiteral("nurse"));
    db::Connection& c = suite.Conn();
    // Each credit-memo station's own receipt with one paid item per save.
    for (int station = 1; station < kStations; station += 2)
        for (int i = 0; i < kEach; ++i)
            c.Execute(QStringLiteral("INSERT INTO BILLING..tbCashAssessment (AssessNum, IdNum, RevenueID, ItemID, "
                                     "Quantity, Amount, StationID, RecordStatus, ORNumber) "
                                     "VALUES ('ER900', ?, 'ER', ?, 2, 30, 'ER', 'P', ?)"),
                      {kVisit, Item(station, i), Receipt(station)});
    const auto number = [&](const QString& sql) { return c.OpenRecordset(sql).Text(0).trimmed().toLongLong(); };
    const qint64 slips = number(QStringLiteral("SELECT Chargeslip FROM PATIENT_DATA..tbERChargeSlip"));
    const qint64 advises = number(QStringLiteral("SELECT CMAdvisenum FROM BILLING..tbAssessmentNum"));

    // The second argument is the child test's suite and name, so renaming that test means changing
    // this string too.
    testsupport::Stations stations(suite.Folder(), QStringLiteral("AssessmentConcurrency.StationSavesWalkInsOrCreditMemos"),
                                   kStations);
    ASSERT_TRUE(stations.StartTogether());
    stations.WaitForAll();

    // 4 / 2 x 5 = 10 saves of each kind; the split is equal because kStations is even.
    const int each = (kStations / 2) * kEach;
    const auto count = [&](const QString& sql) { return c.OpenRecordset(sql).Value(0).toInt(); };
    // The seeded receipt lines also have items starting with S, but they carry kVisit, so the CASH
    // condition leaves them out.
    EXPECT_EQ(count("SELECT COUNT(*) FROM BILLING..tbCashAssessment WHERE IdNum = 'CASH' AND ItemID LIKE 'S%'"), each);
    EXPECT_EQ(count("SELECT COUNT(DISTINCT AssessNum) FROM BILLING..tbCashAssessment WHERE IdNum = 'CASH' AND "
                    "ItemID LIKE 'S%'"),
              each);
    EXPECT_EQ(count("SELECT COUNT(*) FROM BILLING..tbCashCMAdvise WHERE ORNumber LIKE 'ORS%'"), each);
    EXPECT_EQ(count("SELECT COUNT(DISTINCT AdviseNum) FROM BILLING..tbCashCMAdvise WHERE ORNumber LIKE 'ORS%'"), each);
    // A lost update would leave the counter below start + 10, and a number drawn without a saved
    // slip would leave it above.
    EXPECT_EQ(number(QStringLiteral("SELECT Chargeslip FROM PATIENT_DATA..tbERChargeSlip")), slips + each);
    EXPECT_EQ(number(QStringLiteral("SELECT CMAdvisenum FROM BILLING..tbAssessmentNum")), advises + each);
}

} // namespace
