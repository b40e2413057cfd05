// Stations saving clinical departments' assessments at once on one embedded database: no two saves ever share an
// assessment number, every save's lines carry its own number, and the counter ends exactly past the numbers handed
// out. The stations are processes: this test binary started again with the child test below, which does nothing
// unless the environment names the shared database folder.

#include "assessments/AssessmentsState.h"
#include "assessments/frmAssessmentClinical.h"
#include "core/Names.h"
#include "core/frmTransaction_UserValidation.h"
#include "core/modSettings.h"
#include "platform/db/Recordset.h"
#include "platform/ui/FlexGrid.h"
#include "support/Stations.h"
#include "support/SuiteFixture.h"

#include <gtest/gtest.h>

#include <QLineEdit>
#include <QSet>

#include <map>
#include <QPushButton>

namespace {

// Three stations with five saves each make 15 saves. At two lines a save, the parent test expects
// 30 lines, 15 distinct numbers and a counter that moves from 7000 to 7015.
constexpr int kStations = 3;
constexpr int kEach = 5;
const QString kVisit = QStringLiteral("000090001B");

// Makes one save without showing the window. The cells are written straight into the grid, so none
// of the item lookups or quantity questions of keyed entry take part, and the run is about the
// save itself.
void SaveOne(ui::ScriptedPrompts& prompts, int station, int save)
{
    namespace cg = charging::cg;
    assessments::frmAssessmentClinical w;
    w.Form_Load();
    w.TakeValues({{QStringLiteral("txtId"), kVisit},
                  {QStringLiteral("txtPno"), QStringLiteral("00001001")},
                  {QStringLiteral("txtPatient"), QStringLiteral("RACE, PATIENT")},
                  {core::keys::Departments, QVariantList{QStringList{"LB", "LABORATORY"}, QStringList{"XR", "X-RAY"}}},
                  {core::keys::lblDeptCode, QStringLiteral("ER")}});
    ui::FlexGrid* g = w.mshflexEntry;
    g->setRows(4);
    for (int row = 1; row <= 2; ++row) {
        // The code tells where a line came from: station 2, save 4, row 1 gives "S2-4-1". The
        // parent test finds the lines by the leading S and recognises a save by the part before
        // the last dash.
        const QString item = QStringLiteral("S%1-%2-%3").arg(station).arg(save).arg(row);
        const std::pair<int, QString> cells[] = {{cg::DeptCode, row == 1 ? "LB" : "XR"}, {cg::ItemCode, item},
                                                 {cg::Description, item}, {cg::Quantity, "1"},
                                                 {cg::UnitPrice, "350"}, {cg::Amount, "350"}};
        for (const auto& [col, text] : cells)
            g->setTextMatrix(row, col, text);
    }
    // Queued before the click, because the sign-in runs modally inside it and the click does not
    // return until the dialog is closed.
    prompts.OnModal([](QDialog& d) {
        auto& f = dynamic_cast<core::frmTransaction_UserValidation&>(d);
        f.txtUserID->setText(QStringLiteral("NURSE1"));
        f.txtAccessCode->setText(QStringLiteral("nurse"));
        f.cmdOK->click();
    });
    w.Command1[0]->click();
    EXPECT_FALSE(w.LastAssessmentNumber().isEmpty()) << prompts.Texts().join(" | ").toStdString();
}

TEST(ClinicalConcurrency, StationSavesAssessments)
{
    const QString folder = testsupport::StationFolder();
    if (folder.isEmpty())
        GTEST_SKIP() << "a station of StationsNeverShareAnAssessmentNumber";
    const int station = testsupport::StationNumber();
    testsupport::StationSession session(folder);
    ASSERT_TRUE(session.SignedIn());
    ui::ScriptedPrompts& prompts = session.Prompts();
    // The session is opened and signed in before the station reports ready, so start-up time does
    // not spread the stations' first saves apart.
    ASSERT_TRUE(testsupport::ReadyAndWaitForGo());
    for (int i = 0; i < kEach; ++i) {
        prompts.Clear();
        SaveOne(prompts, station, i);
    }
}

TEST(ClinicalConcurrency, StationsNeverShareAnAssessmentNumber)
{
    // In a station process the folder is set. Without this skip a station that ran this test would
    // start stations of its own.
    if (!testsupport::StationFolder().isEmpty())
        GTEST_SKIP();
    testsupport::SuiteDb suite(true);
    suite.AddUser(QStringLiteral("NURSE1"), QStringLiteral("nurse"));
    db::Connection& c = suite.Conn();
    c.Execute(QStringLiteral("UPDATE PATIENT_DATA..tbHospitalInfo SET IsPrintChargeSlip = 0"));
    c.Execute(QStringLiteral("UPDATE PATIENT_DATA..tbERChargeSlip SET AssessNum = '7000'"));

    testsupport::Stations stations(suite.Folder(), QStringLiteral("ClinicalConcurrency.StationSavesAssessments"),
                                   kStations);
    ASSERT_TRUE(stations.StartTogether());
    stations.WaitForAll();
    for (int k = 0; k < kStations; ++k)
        EXPECT_NE(stations.Output(k).find("[  PASSED  ]"), std::string::npos) << stations.Output(k);

    const int saves = kStations * kEach;
    // The expression is pasted into the SQL text and only the visit is bound, so pass fixed text
    // such as COUNT(*) here.
    const auto scalar = [&](const QString& what) {
        return c.OpenRecordset(QStringLiteral("SELECT ") + what +
                                   QStringLiteral(" FROM BILLING..tbCashAssessment WHERE IdNum = ? AND ItemID LIKE 'S%'"),
                               {kVisit})
            .Value(0)
            .toInt();
    };
    EXPECT_EQ(scalar(QStringLiteral("COUNT(*)")), saves * 2);
    EXPECT_EQ(scalar(QStringLiteral("COUNT(DISTINCT AssessNum)")), saves);
    // The two lines of a save share its number: each number's items come from one station's one save.
    std::map<QString, QSet<QString>> saveOf;
    // Taking the sections before the last dash turns "S2-4-1" and "S2-4-2" both into "S2-4". The
    // set therefore holds one entry for a save's two lines and gains a second one when another
    // save used the same number.
    for (db::Recordset rs = c.OpenRecordset(QStringLiteral("SELECT AssessNum, ItemID FROM BILLING..tbCashAssessment "
                                                           "WHERE IdNum = ? AND ItemID LIKE 'S%'"),
                                            {kVisit});
         !rs.IsEOF(); rs.MoveNext())
        saveOf[rs.Text(0)].insert(rs.Text(1).section(QLatin1Char('-'), 0, 1));
    EXPECT_EQ(int(saveOf.size()), saves);
    for (const auto& [number, origin] : saveOf)
        EXPECT_EQ(origin.size(), 1) << number.toStdString();
    // Ending at 7015 shows that 15 saves moved the counter 15 steps, with no draw lost and none
    // made twice.
    EXPECT_EQ(c.OpenRecordset(QStringLiteral("SELECT AssessNum FROM PATIENT_DATA..tbERChargeSlip")).Text(0).trimmed(),
              QString::number(7000 + saves));
}

} // namespace
