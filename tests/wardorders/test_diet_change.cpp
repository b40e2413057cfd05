// The diet change: the chart's "Change Diet" opens it for the admission, the post writes the diet order, the
// admission's current diet and the station log in one transaction, and the chart then shows the diet posted.

#include "WardWindowsFixture.h"

#include "platform/components/clsCodeSearch.h"
#include "platform/ui/Keys.h"
#include "wardorders/frmPostDiet.h"

#include <QCheckBox>
#include <QPlainTextEdit>
#include <QToolButton>

namespace {

using wardorders::frmPostDiet;

// The second demo admission: DIABETIC DIET ("06") with the remark NO SWEETS.
const QString kVisit = QStringLiteral("000080002");
const QString kHosp = QStringLiteral("00001007");

class DietChange : public testsupport::WardWindowTest {
protected:
    chart::frmFinal& OpenChart() { return Open(kHosp, kVisit); }

    // Clicks the chart's "Change Diet"; the handler works in the window while it is up.
    void ChangeDiet(chart::frmFinal& chart, std::function<void(frmPostDiet&)> handler)
    {
        prompts_.OnModal([handler](QDialog& d) { handler(dynamic_cast<frmPostDiet&>(d)); });
        chart.cmdNextPatient[chart::frmFinal::DoorChangeDiet]->click();
    }
    QString Diet() { return Scalar("SELECT CONCAT(DietID, '|', DietRemarks) FROM PATIENT_DATA..tbPatient2 WHERE IDNum = ?", {kVisit}); }
    QString Orders() { return Scalar("SELECT COUNT(*) FROM STATION..tbNurseDietOrder WHERE IdNum = ?", {kVisit}); }
    QString LastLog()
    {
        return Scalar("SELECT TOP 1 CONCAT(Remarks, '|', UserID, '|', StationID) FROM STATION..tbStationLogs "
                      "WHERE Idnum = ? ORDER BY LogID DESC",
                      {kVisit});
    }
};

TEST_F(DietChange, APickedDietIsPostedAndTheChartShowsIt)
{
    chart::frmFinal& chart = OpenChart();
    Settle();
    ASSERT_EQ(chart.txtAdiet->text(), "DIABETIC DIET");
    ChangeDiet(chart, [&](frmPostDiet& w) {
        EXPECT_EQ(w.txtOldDiet->text(), "DIABETIC DIET");
        EXPECT_EQ(w.txtDietCode->text(), "06");
        EXPECT_EQ(w.txtRemarks->toPlainText(), "NO SWEETS");
        EXPECT_FALSE(w.chkExtraMeal->isChecked());
        // Typed in lower case, the apostrophe dropped; Enter finds the one diet the text begins.
        w.txtNewDiet->setFocus();
        Type(w.txtNewDiet, "so'ft");
        EXPECT_EQ(w.txtNewDiet->text(), "SOFT");
        Enter(w.txtNewDiet);
        EXPECT_EQ(w.txtNewDiet->text(), "SOFT DIET");
        EXPECT_EQ(w.txtDietCode->text(), "SD");
        // The look-up's standard remarks replace the old ones.
        EXPECT_EQ(w.txtRemarks->toPlainText(), "MINCED OR MASHED; NO RAW VEGETABLES.");
        w.chkExtraMeal->setChecked(true);
        QueueSignIn();
        w.Command1[0]->click();
    });
    EXPECT_EQ(prompts_.LastText(), "Successfully updated patient's diet.");
    EXPECT_EQ(chart.txtAdiet->text(), "SOFT DIET");
    EXPECT_EQ(Diet(), "SD|MINCED OR MASHED; NO RAW VEGETABLES.");
    EXPECT_EQ(Scalar("SELECT CONCAT(DietID, '|', ExtraMeal, '|', OrderedBy) FROM STATION..tbNurseDietOrder WHERE IdNum = ?",
                     {kVisit}),
              QStringLiteral("SD|Y|") + core::ValidatedUserName);
    EXPECT_TRUE(core::ValidatedUserName.startsWith("DELA CRUZ, MARIA"));
    EXPECT_EQ(LastLog(), "OLDDIET:DIABETIC DIET OLDREMARKS:NO SWEETS NEWDIET:SOFT DIET "
                         "NEWREMARKS:MINCED OR MASHED; NO RAW VEGETABLES.|NURSE1|ER");
}

TEST_F(DietChange, ThePostWritesForTheVisitTheWindowWasOpenedFor)
{
    chart::frmFinal& chart = OpenChart();
    Settle();
    ChangeDiet(chart, [&](frmPostDiet& w) {
        // While the window is up the chart's header comes to show another admission.
        chart.txtId->setText(QStringLiteral("000080001"));
        chart.txtPno->setText(QStringLiteral("00001003"));
        w.txtNewDiet->setFocus();
        Type(w.txtNewDiet, "soft");
        Enter(w.txtNewDiet);
        QueueSignIn();
        w.Command1[0]->click();
    });
    EXPECT_EQ(prompts_.LastText(), "Successfully updated patient's diet.");
    EXPECT_EQ(Orders(), "1");
    EXPECT_EQ(Scalar("SELECT COUNT(*) FROM STATION..tbNurseDietOrder WHERE IdNum = '000080001'"), "0");
    EXPECT_EQ(Scalar("SELECT HospNum FROM STATION..tbNurseDietOrder WHERE IdNum = ?", {kVisit}), kHosp);
}

TEST_F(DietChange, ATypedNameIsLookedUpAtSaveSoTheLogAndTheOrderNameOneDiet)
{
    struct Case {
        const char* label;
        const char* typed;  // into the new-diet box, without Enter
        const char* posted; // the code posted
        const char* logged; // NEWDIET: of the station log
    };
    const Case cases[] = {
        // Nothing typed: the current diet is posted again, and the log names it.
        {"nothing typed", "", "06", "DIABETIC DIET"},
        // A name typed and not confirmed: the diet it names is posted, not the one loaded.
        {"name typed", "NOTH", "NPO", "NOTHING PER ORAL"},
    };
    chart::frmFinal& chart = OpenChart();
    Settle();
    for (const Case& c : cases) {
        SCOPED_TRACE(c.label);
        Exec("UPDATE PATIENT_DATA..tbPatient2 SET DietID = '06', DietRemarks = 'NO SWEETS' WHERE IDNum = ?", {kVisit});
        prompts_.Clear();
        ChangeDiet(chart, [&](frmPostDiet& w) {
            w.txtNewDiet->setText(QString::fromLatin1(c.typed));
            // The nurse's own remarks stay through the look-up at save.
            w.txtRemarks->setPlainText(QStringLiteral("HALF RICE"));
            QueueSignIn();
            w.Command1[0]->click();
        });
        EXPECT_EQ(prompts_.LastText(), "Successfully updated patient's diet.");
        EXPECT_EQ(Diet(), QStringLiteral("%1|HALF RICE").arg(QString::fromLatin1(c.posted)));
        EXPECT_TRUE(LastLog().contains(QStringLiteral(" NEWDIET:%1 NEWREMARKS:HALF RICE|").arg(QString::fromLatin1(c.logged))))
            << LastLog().toStdString();
        EXPECT_EQ(chart.txtAdiet->text(), QString::fromLatin1(c.logged));
    }
}

TEST_F(DietChange, ApostrophesArePostedAsBackquotesButLoggedAsLoaded)
{
    Exec("UPDATE PATIENT_DATA..tbPatient2 SET DietRemarks = 'NO SWEETS, PATIENT''S OWN FRUIT' WHERE IDNum = ?", {kVisit});
    chart::frmFinal& chart = OpenChart();
    Settle();
    ChangeDiet(chart, [&](frmPostDiet& w) {
        QueueSignIn();
        w.Command1[0]->click();
    });
    EXPECT_EQ(Diet(), "06|NO SWEETS, PATIENT`S OWN FRUIT");
    EXPECT_TRUE(LastLog().startsWith("OLDDIET:DIABETIC DIET OLDREMARKS:NO SWEETS, PATIENT'S OWN FRUIT NEWDIET:"));
}

TEST_F(DietChange, NothingIsPostedWithoutACodeASignInOrAFoundDiet)
{
    // A visit without a diet: Save opens the diet list, and closing it leaves everything as it was.
    Exec("UPDATE PATIENT_DATA..tbPatient2 SET DietID = NULL, DietRemarks = NULL WHERE IDNum = ?", {kVisit});
    chart::frmFinal& chart = OpenChart();
    Settle();
    ChangeDiet(chart, [&](frmPostDiet& w) {
        EXPECT_TRUE(w.txtDietCode->text().isEmpty());
        prompts_.OnModal([](QDialog& list) { list.reject(); });
        w.Command1[0]->click();
        EXPECT_TRUE(w.isVisible());
        EXPECT_TRUE(w.txtNewDiet->text().isEmpty());
        // A name that finds nothing is not posted either.
        w.txtNewDiet->setText(QStringLiteral("ZZZ"));
        w.Command1[0]->click();
        EXPECT_TRUE(w.txtDietCode->text().isEmpty());
        // A diet found, then the sign-in given up: the window keeps its entries.
        w.txtNewDiet->setText(QStringLiteral("REG"));
        Enter(w.txtNewDiet);
        EXPECT_EQ(w.txtDietCode->text(), "01");
        QueueSignIn(QString(), QString());
        w.Command1[0]->click();
        EXPECT_TRUE(w.isVisible());
        EXPECT_EQ(w.txtNewDiet->text(), "REGULAR DIET");
    });
    EXPECT_EQ(Orders(), "0");
    EXPECT_EQ(Diet(), "|");
    for (const QString& text : prompts_.Texts())
        EXPECT_NE(text, "Successfully updated patient's diet.");
}

TEST_F(DietChange, FitsASmallScreenAndGoesByTheKeyboard)
{
    if (testsupport::RanOnSmallScreen("DietChange.FitsASmallScreen*"))
        return;
    chart::frmFinal& chart = OpenChart();
    Settle();
    ChangeDiet(chart, [&](frmPostDiet& w) {
        testsupport::ExpectFitsTheScreen(&w, {w.txtOldDiet, w.txtNewDiet, w.cmdSearchDiet, w.txtRemarks,
                                              w.chkExtraMeal, w.Command1[0], w.Command1[1]});
        // Tab goes down the window; the old diet is passed by.
        QWidget* order[] = {w.txtNewDiet, w.cmdSearchDiet, w.txtRemarks, w.chkExtraMeal, w.Command1[0], w.Command1[1]};
        for (std::size_t i = 1; i < std::size(order); ++i)
            EXPECT_EQ(ui::NextInTabOrder(order[i - 1], &w), order[i]) << order[i - 1]->objectName().toStdString();
    });
}

TEST_F(DietChange, AFailedStepLeavesNeitherTheOrderNorTheLogAndKeepsTheWindow)
{
    struct Case {
        const char* label;
        const char* database;
        const char* table;
        const char* what;
    };
    const Case cases[] = {
        {"the diet order", "STATION", "tbNurseDietOrder", "INSERT"},
        {"the admission's diet", "PATIENT_DATA", "tbPatient2", "UPDATE"},
        {"the station log", "STATION", "tbStationLogs", "INSERT"},
    };
    chart::frmFinal& chart = OpenChart();
    Settle();
    const QString logs = Scalar("SELECT COUNT(*) FROM STATION..tbStationLogs");
    for (const Case& c : cases) {
        SCOPED_TRACE(c.label);
        Refuse(c.database, c.table, c.what);
        prompts_.Clear();
        ChangeDiet(chart, [&](frmPostDiet& w) {
            w.txtNewDiet->setText(QStringLiteral("LOW"));
            Enter(w.txtNewDiet);
            QueueSignIn();
            w.Command1[0]->click();
            EXPECT_TRUE(w.isVisible());
            EXPECT_EQ(w.txtNewDiet->text(), "LOW SALT, LOW FAT DIET");
        });
        ASSERT_FALSE(prompts_.Texts().isEmpty());
        EXPECT_TRUE(prompts_.LastText().startsWith("Error While Saving New Diet  ")) << prompts_.LastText().toStdString();
        EXPECT_EQ(prompts_.Shown().back().icon, ui::Icon::None);
        EXPECT_FALSE(session_.Conn().InTransaction());
        EXPECT_EQ(Orders(), "0");
        EXPECT_EQ(Diet(), "06|NO SWEETS");
        EXPECT_EQ(Scalar("SELECT COUNT(*) FROM STATION..tbStationLogs"), logs);
        // The chart reads the diet again: still the old one.
        EXPECT_EQ(chart.txtAdiet->text(), "DIABETIC DIET");
        session_.Conn().ExecuteNative(QStringLiteral("DROP TRIGGER %1.refuse_%2")
                                          .arg(session_.Conn().SchemaName(QString::fromLatin1(c.database)),
                                               QString::fromLatin1(c.table)));
    }
}

} // namespace
