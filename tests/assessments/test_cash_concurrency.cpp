// Stations saving cash assessments at once on one embedded database: no two saves ever share an assessment number,
// every line of a save carries its own save's number, and the counter ends exactly past the numbers handed out. The
// stations are processes: this test binary started again with the child test below, which does nothing unless the
// environment names the shared database folder.

#include "assessments/AssessmentsState.h"
#include "assessments/frmCashAssessment.h"
#include "charging/ChargeEntryGrid.h"
#include "core/Names.h"
#include "core/WindowHooks.h"
#include "core/frmTransaction_UserValidation.h"
#include "platform/ui/FlexGrid.h"
#include "support/Stations.h"
#include "support/SuiteFixture.h"

#include <QDialog>
#include <QLineEdit>
#include <QPushButton>

#include <gtest/gtest.h>

namespace {

// The parent test notes the assessment counter, starts the station processes and checks the saved
// lines once they have all ended. Each station signs in, registers its windows, waits for the
// common go and then calls SaveOneAssessment in a loop. A save writes two laboratory lines, so 4
// stations of 5 saves should leave 20 numbers on 40 lines. The item codes carry station, save and
// row, which lets the parent tell from the database alone which save a line belongs to.
constexpr int kStations = 4;
constexpr int kEach = 5;
// Every station saves for this same visit, and the parent's counts select by it.
const QString kVisit = QStringLiteral("000090001B");

// Both prompts are queued before Command1 is clicked, because they come up during that click.
void SaveOneAssessment(ui::ScriptedPrompts& prompts, int station, int save)
{
    namespace cg = charging::cg;
    core::ShowWindow(core::windows::frmCashAssessment,
                     {{QStringLiteral("txtId"), kVisit},
                      {QStringLiteral("txtPno"), QStringLiteral("00001001")},
                      {QStringLiteral("txtPatient"), QStringLiteral("RACE, PATIENT")},
                      {core::keys::Departments, QVariantList{QStringList{"LB", "LABORATORY"}}},
                      {core::keys::lblDeptCode, QStringLiteral("ER")}});
    assessments::frmCashAssessment* w = assessments::OpenCashAssessment();
    ASSERT_NE(w, nullptr);
    ui::FlexGrid* g = w->mshflexEntry;
    // Row 0 and the last row are left as they are; rows 1 and 2 take the lines.
    g->setRows(4);
    for (int row = 1; row <= 2; ++row) {
        // Station 1, save 4, row 2 gives S1-4-2. The parent compares the first four characters,
        // here S1-4, so station and save must each stay one digit: saves 10 and 11 would both
        // shorten to S1-1.
        const QString item = QStringLiteral("S%1-%2-%3").arg(station).arg(save).arg(row);
        const std::pair<int, QString> cells[] = {{cg::DeptCode, "LB"}, {cg::ItemCode, item}, {cg::Description, item},
                                                 {cg::Quantity, "1"},  {cg::UnitPrice, "350"}, {cg::Amount, "350"}};
        for (const auto& [col, text] : cells)
            g->setTextMatrix(row, col, text);
    }
    prompts.Answer(ui::Answer::Yes);
    prompts.OnModal([](QDialog& d) {
        auto& f = dynamic_cast<core::frmTransaction_UserValidation&>(d);
        f.txtUserID->setText(QStringLiteral("NURSE1"));
        f.txtAccessCode->setText(QStringLiteral("nurse"));
        f.cmdOK->click();
    });
    // The verification question and the sign-in are both answered inside this call, so the number
    // can be read as soon as it returns.
    w->Command1[0]->click();
    EXPECT_FALSE(w->LastAssessmentNumber().isEmpty()) << prompts.Texts().join(" | ").toStdString();
}

TEST(CashAssessmentConcurrency, StationSavesAssessments)
{
    const QString folder = testsupport::StationFolder();
    if (folder.isEmpty())
        GTEST_SKIP() << "a station of StationsSavingAtOnceNeverShareAnAssessmentNumber";
    const int station = testsupport::StationNumber();
    testsupport::StationSession session(folder);
    ASSERT_TRUE(session.SignedIn());
    ui::ScriptedPrompts& prompts = session.Prompts();
    assessments::RegisterWindows();
    // This registration answers the requesting doctor's window at once with no values, so a save
    // that asks for a doctor does not wait for input.
    core::RegisterWindow(core::windows::frmRequestingDoctor, {[](const core::WindowValues&) { return core::WindowValues{}; }, {}});
    // Everything slow is done before this point; the stations then enter the save loop together.
    ASSERT_TRUE(testsupport::ReadyAndWaitForGo());
    for (int i = 0; i < kEach; ++i) {
        prompts.Clear();
        SaveOneAssessment(prompts, station, i);
    }
    delete assessments::OpenCashAssessment();
    core::UnregisterWindow(core::windows::frmCashAssessment);
    core::UnregisterWindow(core::windows::frmRequestingDoctor);
}

TEST(CashAssessmentConcurrency, StationsSavingAtOnceNeverShareAnAssessmentNumber)
{
    // Inside a station process this test must not start more stations.
    if (!testsupport::StationFolder().isEmpty())
        GTEST_SKIP();
    testsupport::SuiteDb suite(true);
    suite.AddUser(QStringLiteral("NURSE1"), QStringLiteral("nurse"));
    db::Connection& c = suite.Conn();
    // Read before any station starts. The closing check is relative to it, so the counter's
    // starting value does not matter.
    const qint64 first =
        c.OpenRecordset(QStringLiteral("SELECT AssessNum FROM PATIENT_DATA..tbERChargeSlip")).Text(0).trimmed().toLongLong();

    testsupport::Stations stations(suite.Folder(), QStringLiteral("CashAssessmentConcurrency.StationSavesAssessments"),
                                   kStations);
    ASSERT_TRUE(stations.StartTogether());
    stations.WaitForAll();

    // 4 x 5 = 20 saves, each of which draws one number and writes two lines.
    const int saves = kStations * kEach;
    // The argument is pasted into the SQL as the select list, so it must be a fixed expression;
    // the visit is bound as a parameter.
    const auto scalar = [&](const QString& what) {
        return c.OpenRecordset(QStringLiteral("SELECT ") + what +
                                   QStringLiteral(" FROM BILLING..tbCashAssessment WHERE IdNum = ? AND ItemID LIKE 'S%'"),
                               {kVisit})
            .Value(0)
            .toInt();
    };
    EXPECT_EQ(scalar(QStringLiteral("COUNT(*)")), 2 * saves);
    // 40 lines on 20 numbers does not yet prove the pairing, since two saves could have swapped a
    // line; the grouped query after these checks covers that.
    EXPECT_EQ(scalar(QStringLiteral("COUNT(DISTINCT AssessNum)")), saves);
    // The line ids are drawn at the same moment too, so each of the 40 lines must have its own.
    EXPECT_EQ(scalar(QStringLiteral("COUNT(DISTINCT AssessLineID)")), 2 * saves);
    // Both lines of one save under one number: the item's station and save are the same on each number's lines.
    EXPECT_EQ(c.OpenRecordset(QStringLiteral("SELECT COUNT(*) FROM (SELECT AssessNum FROM BILLING..tbCashAssessment "
                                             "WHERE IdNum = ? AND ItemID LIKE 'S%' GROUP BY AssessNum "
                                             "HAVING MIN(SUBSTRING(ItemID, 1, 4)) <> MAX(SUBSTRING(ItemID, 1, 4))) x"),
                              {kVisit})
                  .Value(0)
                  .toInt(),
              0);
    // The comparison is of trimmed text: a counter that began at 50 must now read 70.
    EXPECT_EQ(c.OpenRecordset(QStringLiteral("SELECT AssessNum FROM PATIENT_DATA..tbERChargeSlip")).Text(0).trimmed(),
              QString::number(first + saves));
}

} // namespace
