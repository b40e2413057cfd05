// The incident details of an ER visit on the demo database: the boxes it loads, the four texts a save stores as
// typed with its message after the commit, and the failures that keep the typed texts or close the dialog.

#include "platform/db/Connection.h"
#include "platform/db/Recordset.h"
#include "support/MainWindowTest.h"
#include "support/SmallScreen.h"
#include "support/TestHelpers.h"
#include "trauma/frmIncident.h"

#include <QApplication>
#include <QGroupBox>
#include <QLineEdit>
#include <QPushButton>
#include <QScreen>

#include <memory>

namespace {

using trauma::frmIncident;

constexpr const char* kVisit = "000090003B"; // its demo row holds incident details
constexpr const char* kSaved = "Successfully updated incident details of patient.";

class IncidentDetails : public testsupport::MainWindowTest {
protected:
    IncidentDetails() : MainWindowTest(true) {}

    void TearDown() override
    {
        window_.reset();
        MainWindowTest::TearDown();
    }

    frmIncident& Open(const QString& idNum)
    {
        window_ = std::make_unique<frmIncident>();
        window_->SetIDNum(idNum);
        window_->show();
        QApplication::processEvents();
        return *window_;
    }
    static QStringList Boxes(const frmIncident& w)
    {
        return {w.txtNOI->text(), w.txtDOI->text(), w.txtTOI->text(), w.txtPOI->text()};
    }
    static void Type(frmIncident& w, const QStringList& texts)
    {
        w.txtNOI->setText(texts[0]);
        w.txtDOI->setText(texts[1]);
        w.txtTOI->setText(texts[2]);
        w.txtPOI->setText(texts[3]);
    }
    // NOI, DOI, TOI, POI of the visit, a Null as "<null>"; empty when the visit has no row.
    QStringList Stored(const QString& idNum)
    {
        const db::Recordset rs = session_.Conn().OpenRecordset(
            QStringLiteral("SELECT NOI, DOI, TOI, POI FROM PATIENT_DATA..tbOutPatientHistory WHERE IDNum = ?"), {idNum});
        if (rs.IsEOF())
            return {};
        QStringList values;
        for (const char* column : {"NOI", "DOI", "TOI", "POI"})
            values << (rs.IsNull(QString::fromLatin1(column)) ? QStringLiteral("<null>")
                                                              : rs.Text(QString::fromLatin1(column)));
        return values;
    }
    void RefuseUpdates()
    {
        session_.Conn().ExecuteNative(
            QStringLiteral("CREATE TRIGGER \"%1\".refuse_incident BEFORE UPDATE ON tboutpatienthistory BEGIN "
                           "SELECT RAISE(ABORT, 'incident refused'); END")
                .arg(session_.Conn().SchemaName("PATIENT_DATA")));
    }

    std::unique_ptr<frmIncident> window_;
};

TEST_F(IncidentDetails, OpensWithTheVisitsDetailsANullAsEmptyAndTheBoxesInTabOrder)
{
    Exec(QStringLiteral("UPDATE PATIENT_DATA..tboutpatienthistory SET TOI = NULL WHERE IDNum = ?"), {kVisit});
    frmIncident& w = Open(kVisit);
    EXPECT_EQ(Boxes(w), (QStringList{"FELL FROM A LADDER", "12/24/2026", "", "BACKYARD, HOME"}));
    EXPECT_TRUE(prompts_.Shown().empty());

    // Tab walks the boxes top to bottom, then Save, Clear and Close.
    const std::vector<QWidget*> order{w.txtNOI, w.txtDOI, w.txtTOI, w.txtPOI, w.cmdSave, w.cmdClear, w.cmdClose};
    auto nextTabStop = [](QWidget* from) {
        QWidget* next = from->nextInFocusChain();
        while (next != from && !(next->focusPolicy() & Qt::TabFocus))
            next = next->nextInFocusChain();
        return next;
    };
    for (std::size_t i = 0; i + 1 < order.size(); ++i)
        EXPECT_EQ(nextTabStop(order[i]), order[i + 1]) << order[i]->objectName().toStdString();
}

// The date and time are free text: whatever was typed, however odd, is what the row holds afterwards.
TEST_F(IncidentDetails, SaveStoresTheFourTextsAsTypedThenReportsAndCloses)
{
    const QStringList cases[] = {
        {"VEHICULAR ACCIDENT", "12-25-26", "9:30pm", "EDSA cor. O'Brien's St."},
        {"DOG BITE", "last Christmas", "early morning", "  NEIGHBOUR'S YARD  "},
        {"", "", "", ""}, // after Clear: empty texts, not Nulls
    };
    for (const QStringList& typed : cases) {
        prompts_.Clear();
        frmIncident& w = Open(kVisit);
        if (typed.join("").isEmpty())
            w.cmdClear->click();
        else
            Type(w, typed);
        EXPECT_EQ(Boxes(w), typed);
        w.cmdSave->click();
        EXPECT_EQ(Stored(kVisit), typed);
        const auto shown = testsupport::Messages(prompts_);
        ASSERT_EQ(shown.size(), 1u);
        EXPECT_EQ(shown[0].text, kSaved);
        EXPECT_EQ(shown[0].title, "Notification");
        EXPECT_EQ(shown[0].icon, ui::Icon::Information);
        EXPECT_FALSE(shown[0].refused); // shown after the commit
        EXPECT_FALSE(w.isVisible());
        EXPECT_EQ(w.result(), QDialog::Accepted);
    }
}

TEST_F(IncidentDetails, ClearAndCloseWriteNothing)
{
    frmIncident& w = Open(kVisit);
    w.cmdClear->click();
    EXPECT_EQ(Boxes(w), (QStringList{"", "", "", ""}));
    w.cmdClose->click();
    EXPECT_FALSE(w.isVisible());
    EXPECT_EQ(Stored(kVisit), (QStringList{"FELL FROM A LADDER", "12/24/2026", "about 4 pm", "BACKYARD, HOME"}));
    EXPECT_TRUE(prompts_.Shown().empty());
}

// A refused update and a name longer than its column both reach the user as a warning after the rollback; the
// row keeps its old texts and the dialog stays open with what was typed.
TEST_F(IncidentDetails, AFailedSaveWarnsAndKeepsTheOldRowAndTheTypedTexts)
{
    const QStringList old{"FELL FROM A LADDER", "12/24/2026", "about 4 pm", "BACKYARD, HOME"};
    struct Case {
        const char* name;
        bool refuse;
        QStringList typed;
        const char* error;
    };
    const Case cases[] = {
        {"refused by the server", true, {"STAB WOUND", "today", "now", "MARKET"}, "incident refused"},
    };
    {
        // A text longer than its column never reaches the save: the box takes at most the column's width.
        frmIncident& w = Open(kVisit);
        Type(w, {QString(151, QLatin1Char('N')), "today", QString(300, QLatin1Char('T')), "MARKET"});
        EXPECT_EQ(w.txtNOI->text().size(), 150);
        EXPECT_EQ(w.txtTOI->text().size(), 50);
        w.close();
    }
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        prompts_.Clear();
        if (c.refuse)
            RefuseUpdates();
        frmIncident& w = Open(kVisit);
        Type(w, c.typed);
        w.cmdSave->click();
        const auto shown = testsupport::Messages(prompts_);
        ASSERT_EQ(shown.size(), 1u);
        EXPECT_TRUE(shown[0].text.contains(QLatin1String(c.error))) << shown[0].text.toStdString();
        EXPECT_NE(shown[0].text, kSaved);
        EXPECT_EQ(shown[0].title, "Warning");
        EXPECT_EQ(shown[0].icon, ui::Icon::Critical);
        EXPECT_FALSE(shown[0].refused);
        EXPECT_EQ(Stored(kVisit), old);
        EXPECT_TRUE(w.isVisible());
        EXPECT_EQ(Boxes(w), c.typed);
        if (c.refuse)
            session_.Conn().ExecuteNative(QStringLiteral("DROP TRIGGER \"%1\".refuse_incident")
                                              .arg(session_.Conn().SchemaName("PATIENT_DATA")));
    }
}

// A visit without a clinical record opens empty; its save has no row to write, so it says nothing was saved (never
// that the details were) and keeps what was typed.
TEST_F(IncidentDetails, AVisitWithoutAClinicalRecordOpensEmptyAndItsSaveIsRefusedNotReportedAsSaved)
{
    constexpr const char* noRecord = "000099901B";
    frmIncident& w = Open(noRecord);
    EXPECT_EQ(Boxes(w), (QStringList{"", "", "", ""}));
    Type(w, {"FALL", "today", "now", "HOME"});
    w.cmdSave->click();
    EXPECT_TRUE(Stored(noRecord).isEmpty());
    EXPECT_EQ(Stored(kVisit), (QStringList{"FELL FROM A LADDER", "12/24/2026", "about 4 pm", "BACKYARD, HOME"}));
    const auto shown = testsupport::Messages(prompts_);
    ASSERT_EQ(shown.size(), 1u);
    EXPECT_NE(shown[0].text, kSaved);
    EXPECT_TRUE(shown[0].text.contains(QStringLiteral("Nothing was saved")));
    EXPECT_EQ(shown[0].title, "Warning");
    EXPECT_TRUE(w.isVisible());
    EXPECT_EQ(Boxes(w), (QStringList{"FALL", "today", "now", "HOME"}));
}

TEST_F(IncidentDetails, ALoadErrorWarnsAndClosesTheDialog)
{
    session_.Conn().ExecuteNative(QStringLiteral("ALTER TABLE \"%1\".tboutpatienthistory RENAME COLUMN NOI TO NOI_GONE")
                                      .arg(session_.Conn().SchemaName("PATIENT_DATA")));
    frmIncident& w = Open(kVisit);
    QApplication::processEvents();
    const auto shown = testsupport::Messages(prompts_);
    ASSERT_EQ(shown.size(), 1u);
    EXPECT_EQ(shown[0].title, "Warning");
    EXPECT_EQ(shown[0].icon, ui::Icon::Critical);
    EXPECT_FALSE(w.isVisible());
}

TEST(IncidentDetailsScreenFit, TheDialogFitsA1366By768ScreenAt150PercentWithItsBoxesAndButtonsShown)
{
    if (testsupport::RanOnSmallScreen("IncidentDetailsScreenFit.*"))
        return;
    testsupport::CoreSession session(true);
    const QRect area = QGuiApplication::primaryScreen()->availableGeometry();
    frmIncident window;
    window.SetIDNum(kVisit);
    window.show();
    QApplication::processEvents();
    EXPECT_TRUE(area.contains(window.frameGeometry()))
        << window.frameGeometry().width() << "x" << window.frameGeometry().height();
    for (QWidget* control : std::initializer_list<QWidget*>{window.txtNOI, window.txtDOI, window.txtTOI,
                                                            window.txtPOI, window.cmdSave, window.cmdClear,
                                                            window.cmdClose}) {
        const QRect shown(control->mapTo(&window, QPoint(0, 0)), control->size());
        EXPECT_TRUE(window.rect().contains(shown)) << control->objectName().toStdString();
        EXPECT_GE(control->height(), control->minimumSizeHint().height()) << control->objectName().toStdString();
    }
}

} // namespace
