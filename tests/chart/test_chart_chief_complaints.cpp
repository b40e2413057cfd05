// The coded chief complaints of the profile tab as a nurse types them into an out-patient's chart, and the code
// look-up's lists behind them (the chief complaints and the diets).

#include "ChartFixture.h"

#include "chart/ChiefComplaintEntry.h"
#include "core/SuiteComponents.h"
#include "platform/components/clsCodeSearch.h"
#include "platform/ui/FlexGrid.h"
#include "support/TestHelpers.h"

#include <QApplication>
#include <QGroupBox>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTabWidget>

#include <memory>

using chart::ChiefComplaintEntry;
using components::clsCodeSearch;

namespace {

void Press(QWidget* widget, int key, const QString& text = {})
{
    QKeyEvent press(QEvent::KeyPress, key, Qt::NoModifier, text);
    QApplication::sendEvent(widget, &press);
    QKeyEvent release(QEvent::KeyRelease, key, Qt::NoModifier, text);
    QApplication::sendEvent(widget, &release);
}
void Enter(QWidget* widget) { Press(widget, Qt::Key_Return, QStringLiteral("\r")); }
void Backspace(QWidget* widget) { Press(widget, Qt::Key_Backspace, QStringLiteral("\b")); }
void Type(QWidget* widget, const QString& text)
{
    for (const QChar c : text)
        Press(widget, c.isLetter() ? int(c.toUpper().unicode()) : int(c.unicode()), QString(c));
}
QString Focused() { return QApplication::focusWidget() ? QApplication::focusWidget()->objectName() : "-"; }

// A few chief complaints of section "AA" (one of them no longer offered) and an item of another section with a code
// that is also a complaint's code.
class ChiefComplaints : public testsupport::ChartTest {
protected:
    void SetUp() override
    {
        ChartTest::SetUp();
        Exec("INSERT INTO BUILD_FILE..tbCoOtherRevenue (OtherSectionID, OtherRevenueID, OtherRevenue, Status) VALUES "
             "('AA', '101', 'CHEST PAIN', 'A'), ('AA', '102', 'CHILLS', 'A'), ('AA', '201', 'FEVER', 'A'), "
             "('AA', '301', 'COUGH', 'I'), ('ER', '401', 'EMERGENCY ROOM FEE', 'A'), "
             "('AA', '50%', 'BURN 50% OF BODY', 'A'), ('AA', '501', 'BURN OF HAND', 'A')");
        Rights(QStringLiteral("|11"));
        search_ = std::make_shared<clsCodeSearch>(session_.Conn());
        core::CodeSearch = search_;
    }
    void TearDown() override
    {
        core::CodeSearch.reset();
        ChartTest::TearDown();
    }

    // The chart of an out-patient from the out-patient list, on the profile tab, after "Edit" enabled the frame.
    ChiefComplaintEntry& OpenOutPatient()
    {
        chart::frmFinal& w = Open(QStringLiteral("00001001"), QStringLiteral("000090001B"), 0, false);
        Settle();
        w_ = &w;
        w.tabSSTab1->setEnabled(true);
        w.tabSSTab1->setCurrentIndex(chart::frmFinal::TabProfile);
        w.fraChiefComplaints->setEnabled(true);
        QApplication::setActiveWindow(&w);
        ChiefComplaintEntry* part = w.Part<ChiefComplaintEntry>();
        EXPECT_NE(part, nullptr);
        prompts_.Clear();
        return *part;
    }
    void Focus(QWidget* box)
    {
        box->setFocus();
        ASSERT_EQ(QApplication::focusWidget(), box) << box->objectName().toStdString();
    }

    std::shared_ptr<clsCodeSearch> search_;
    chart::frmFinal* w_ = nullptr;
};

TEST_F(ChiefComplaints, FrameShowsOnlyForTheOutPatientListWithThreeNumberedCodeRows)
{
    ChiefComplaintEntry& part = OpenOutPatient();
    EXPECT_FALSE(w_->fraChiefComplaints->isHidden());
    for (int i = 0; i < 3; ++i) {
        EXPECT_EQ(part.lblNumber[i]->text(), QStringLiteral("%1.").arg(i + 1));
        EXPECT_EQ(part.cmdChiefIDSearch[i]->text(), "...");
        EXPECT_EQ(part.txtChiefID[i]->objectName(), QStringLiteral("txtChiefID(%1)").arg(i));
        EXPECT_TRUE(w_->fraChiefComplaints->isAncestorOf(part.lblChiefID[i]));
    }
    EXPECT_TRUE(w_->fraChiefComplaints->isAncestorOf(part.txtChief));
    EXPECT_TRUE(part.txtChief->tabChangesFocus()) << "Tab leaves the several-line box";
    delete chart::OpenChart();

    chart::frmFinal& inPatients = Open(QStringLiteral("00001003"), QStringLiteral("000080001"), 0, true);
    EXPECT_TRUE(inPatients.fraChiefComplaints->isHidden());
}

// Enter in a code box (or its "...") takes the code the look-up found, shows a blank and the description, and moves
// the focus on: an exact code, a code or name begun (in any letter case), blanks around.
TEST_F(ChiefComplaints, AKnownCodeShowsTheLibrarysCodeAndDescriptionAndMovesOn)
{
    ChiefComplaintEntry& part = OpenOutPatient();
    struct Case {
        const char* typed;
        const char* code;
        const char* label;
    };
    const Case cases[] = {
        {"201", "201", " FEVER"},
        {"  201 ", "201", " FEVER"},
        {"fev", "201", " FEVER"},
        {"CHE", "101", " CHEST PAIN"},
        {"50%", "50%", " BURN 50% OF BODY"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.typed);
        part.txtChiefID[0]->setText(QString::fromLatin1(c.typed));
        part.lblChiefID[0]->clear();
        Focus(part.txtChiefID[0]);
        Enter(part.txtChiefID[0]);
        EXPECT_EQ(part.txtChiefID[0]->text(), c.code);
        EXPECT_EQ(part.lblChiefID[0]->text(), c.label);
        EXPECT_EQ(Focused(), "txtChiefID(1)") << "the focus moves on to the next code";
    }
    EXPECT_TRUE(prompts_.Shown().empty());

    // The button beside box 2 looks up box 2's text, as Enter there does; box 1 stays as it was.
    part.txtChiefID[1]->setText(QStringLiteral("chi"));
    part.cmdChiefIDSearch[1]->click();
    EXPECT_EQ(part.txtChiefID[1]->text(), "102");
    EXPECT_EQ(part.lblChiefID[1]->text(), " CHILLS");
    EXPECT_EQ(part.txtChiefID[0]->text(), "50%");
    EXPECT_EQ(part.Codes(), (ChiefComplaintEntry::Texts{"50%", "102", ""}));
}

// A code the look-up does not offer as a chief complaint: another section's item, an item no longer offered, a code
// that exists nowhere, a "%" that is no wildcard. The message shows and nothing else changes.
TEST_F(ChiefComplaints, AnUnknownCodeShowsTheMessageAndLeavesBoxLabelAndFocus)
{
    ChiefComplaintEntry& part = OpenOutPatient();
    for (const char* typed : {"401", "301", "COUGH", "999", "5%1"}) {
        SCOPED_TRACE(typed);
        prompts_.Clear();
        part.txtChiefID[2]->setText(QString::fromLatin1(typed));
        part.lblChiefID[2]->setText(QStringLiteral(" EARLIER"));
        Focus(part.txtChiefID[2]);
        Enter(part.txtChiefID[2]);
        ASSERT_EQ(prompts_.Shown().size(), 1u);
        const ui::Prompt& shown = prompts_.Shown().front();
        EXPECT_EQ(shown.text, "Chief complaint code does not exist.");
        EXPECT_EQ(shown.title, "Notification");
        EXPECT_EQ(shown.icon, ui::Icon::Information);
        EXPECT_EQ(part.txtChiefID[2]->text(), typed);
        EXPECT_EQ(part.lblChiefID[2]->text(), " EARLIER");
        EXPECT_EQ(Focused(), "txtChiefID(2)");
    }
}

// Text that several complaints begin with opens the look-up's list: the entry picked is taken; a list closed without
// a pick is "not found".
TEST_F(ChiefComplaints, AmbiguousTextTakesThePickedEntryOrReportsNoneWhenTheListIsClosed)
{
    ChiefComplaintEntry& part = OpenOutPatient();
    prompts_.OnModal([](QDialog& d) {
        auto& list = dynamic_cast<components::frmCodeList&>(d);
        list.SetCurrent(1); // CHEST PAIN, CHILLS in name order
        list.cmdOK_Click();
    });
    part.txtChiefID[0]->setText(QStringLiteral("CH"));
    Focus(part.txtChiefID[0]);
    Enter(part.txtChiefID[0]);
    EXPECT_EQ(part.txtChiefID[0]->text(), "102");
    EXPECT_EQ(part.lblChiefID[0]->text(), " CHILLS");
    EXPECT_EQ(Focused(), "txtChiefID(1)");

    prompts_.Clear();
    prompts_.OnModal([](QDialog& d) { d.reject(); });
    part.txtChiefID[1]->setText(QStringLiteral("BURN"));
    Focus(part.txtChiefID[1]);
    Enter(part.txtChiefID[1]);
    EXPECT_EQ(prompts_.LastText(), "Chief complaint code does not exist.");
    EXPECT_EQ(part.txtChiefID[1]->text(), "BURN");
    EXPECT_TRUE(part.lblChiefID[1]->text().isEmpty());
}

TEST_F(ChiefComplaints, BackspaceRemovesTheWholeCodeAndItsDescription)
{
    ChiefComplaintEntry& part = OpenOutPatient();
    part.SetCodes({"201", "102", ""}, {"FEVER", "CHILLS", ""});
    EXPECT_EQ(part.Descriptions(), (ChiefComplaintEntry::Texts{" FEVER", " CHILLS", ""}));
    Focus(part.txtChiefID[0]);
    part.txtChiefID[0]->setCursorPosition(1); // inside the code: still removed whole
    Backspace(part.txtChiefID[0]);
    EXPECT_EQ(part.txtChiefID[0]->text(), "");
    EXPECT_EQ(part.lblChiefID[0]->text(), "");
    EXPECT_EQ(part.txtChiefID[1]->text(), "102") << "the other rows keep theirs";
    EXPECT_EQ(part.lblChiefID[1]->text(), " CHILLS");
    // Other keys type as usual.
    Type(part.txtChiefID[0], QStringLiteral("20"));
    EXPECT_EQ(part.txtChiefID[0]->text(), "20");
    EXPECT_TRUE(prompts_.Shown().empty());
}

// The chart drops a typed apostrophe window-wide before any box sees it; the code box's own rule (a backquote for an
// apostrophe) then never meets one from the keyboard, and a pasted one is only looked up, as a bound value.
TEST_F(ChiefComplaints, ApostropheNeverReachesTheCodeAndAPastedOneIsLookedUpSafely)
{
    ChiefComplaintEntry& part = OpenOutPatient();
    Focus(part.txtChiefID[0]);
    Type(part.txtChiefID[0], QStringLiteral("2'0"));
    EXPECT_EQ(part.txtChiefID[0]->text(), "20");

    int key = 39;
    part.txtChiefID_KeyPress(0, key);
    EXPECT_EQ(key, 96);

    part.txtChiefID[0]->setText(QStringLiteral("' OR '1'='1"));
    Enter(part.txtChiefID[0]);
    EXPECT_EQ(prompts_.LastText(), "Chief complaint code does not exist.");
}

// A failing look-up shows the number, the handler's name and the description under "Warning"; what was typed stays.
TEST_F(ChiefComplaints, AFailingLookUpShowsTheWarningAndKeepsTheBox)
{
    ChiefComplaintEntry& part = OpenOutPatient();
    Exec("DROP TABLE BUILD_FILE..tbCoOtherRevenue");
    part.txtChiefID[1]->setText(QStringLiteral("201"));
    Focus(part.txtChiefID[1]);
    Enter(part.txtChiefID[1]);
    ASSERT_EQ(prompts_.Shown().size(), 1u);
    const ui::Prompt& shown = prompts_.Shown().front();
    EXPECT_EQ(shown.title, "Warning");
    EXPECT_EQ(shown.icon, ui::Icon::Critical);
    EXPECT_TRUE(shown.text.contains(QStringLiteral(" txtChiefID_KeyPress  "))) << shown.text.toStdString();
    EXPECT_TRUE(shown.text.contains(QStringLiteral("tbCoOtherRevenue"), Qt::CaseInsensitive)) << shown.text.toStdString();
    EXPECT_EQ(part.txtChiefID[1]->text(), "201");
    EXPECT_EQ(Focused(), "txtChiefID(1)");

    // Without the look-up object the message has the same form.
    prompts_.Clear();
    core::CodeSearch.reset();
    part.cmdChiefIDSearch[1]->click();
    EXPECT_EQ(prompts_.LastText(), "0 txtChiefID_KeyPress  The code look-up has not been created.");
}

TEST_F(ChiefComplaints, PatientNameTakesCapitalsAndTheProfileAccessorsRoundTrip)
{
    ChiefComplaintEntry& part = OpenOutPatient();
    w_->txtPatient->setReadOnly(false); // read-only in the header: the rule changes no text there
    w_->txtPatient->clear();
    Focus(w_->txtPatient);
    Type(w_->txtPatient, QString::fromUtf8("dela cruz, ñino 2"));
    EXPECT_EQ(w_->txtPatient->text(), QString::fromUtf8("DELA CRUZ, ÑINO 2"));

    part.SetChiefText(QStringLiteral("FEVER FOR 3 DAYS\nWITH CHILLS"));
    part.SetCodes({" 201 ", "", "102"}, {"FEVER", "", "CHILLS"});
    EXPECT_EQ(part.ChiefText(), "FEVER FOR 3 DAYS\nWITH CHILLS");
    EXPECT_EQ(part.Codes(), (ChiefComplaintEntry::Texts{"201", "", "102"}));
    EXPECT_EQ(part.lblChiefID[1]->text(), "");
    part.Clear();
    EXPECT_EQ(part.Codes(), (ChiefComplaintEntry::Texts{}));
    EXPECT_EQ(part.Descriptions(), (ChiefComplaintEntry::Texts{}));
    EXPECT_EQ(part.ChiefText(), "");
}

// ---- The code look-up's diet list

class DietLookUp : public testsupport::ChartTest {
protected:
    DietLookUp() : ChartTest(true) {}
};

TEST_F(DietLookUp, FindsADietByCodeOrNameBegunAndListsWhenTheTextDoesNotDecide)
{
    clsCodeSearch search(session_.Conn());
    struct Case {
        const char* typed;
        bool found;
        const char* code;
        const char* diet;
    };
    const Case cases[] = {
        {"06", true, "06", "DIABETIC DIET"},
        {"diab", true, "06", "DIABETIC DIET"},
        {"NOTHING", true, "NPO", "NOTHING PER ORAL"},
        {"99", false, "", ""},
        {"%", false, "", ""},
        {"_1", false, "", ""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.typed);
        EXPECT_EQ(search.SearchListing(QString::fromLatin1(c.typed), clsCodeSearch::DietKind), c.found);
        EXPECT_EQ(search.DietRecord().ResultCode, c.code);
        EXPECT_EQ(search.DietRecord().Diet, c.diet);
    }
    EXPECT_TRUE(prompts_.Shown().empty());

    // An empty text lists every diet and takes the one picked.
    int listed = 0;
    prompts_.OnModal([&listed](QDialog& d) {
        auto& list = dynamic_cast<components::frmCodeList&>(d);
        listed = list.grdList->Rows() - list.grdList->FixedRows();
        list.SetCurrent(0);
        list.cmdOK_Click();
    });
    EXPECT_TRUE(search.SearchListing(QString(), clsCodeSearch::DietKind));
    EXPECT_EQ(listed, 8);
    EXPECT_EQ(search.DietRecord().Diet, "CLEAR LIQUID DIET") << "the list is in name order";

    // Without the pick list, text that does not decide finds nothing.
    search.setSearchMode(false);
    EXPECT_FALSE(search.SearchListing(QString(), clsCodeSearch::DietKind));
    EXPECT_TRUE(search.DietRecord().ResultCode.isEmpty());
}

// The demo database offers the registration's chief complaints to the chart too, and its admissions carry diets.
TEST_F(DietLookUp, DemoDatabaseOffersChiefComplaintsAndAdmissionDiets)
{
    clsCodeSearch search(session_.Conn());
    search.setOtherSectionID(QStringLiteral("AA"));
    EXPECT_TRUE(search.SearchListing(QStringLiteral("001"), clsCodeSearch::OtherRevenueKind));
    EXPECT_EQ(search.OtherRevenueRecord().OtherRevenue, "FEVER");
    db::Recordset rs = session_.Conn().OpenRecordset(
        "SELECT d.Diet FROM PATIENT_DATA..tbPatient2 p INNER JOIN BUILD_FILE..tbCoDiet d ON d.DietID = p.DietID "
        "WHERE p.IDNum = ?",
        {QStringLiteral("000080002")});
    ASSERT_FALSE(rs.IsEOF());
    EXPECT_EQ(rs.Text(0), "DIABETIC DIET");
}

} // namespace
