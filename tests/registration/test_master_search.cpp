// The master patient search on the demo patients: what the search sends and lists, the pick with its
// already-registered refusal, the card number, Previous Records, New Registration and the gender options.

#include "RegisterFixture.h"

#include "core/modPatientLookups.h"
#include "registration/RegistrationState.h"
#include "registration/frmMasterSearch.h"
#include "platform/ui/FlexGrid.h"

#include <QAbstractItemModel>
#include <QApplication>
#include <QComboBox>
#include <QDate>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QTabBar>
#include <QToolButton>

#include <functional>
#include <utility>

namespace {

using registration::frmMasterSearch;
using registration::MasterPickDone;
using registration::MasterPickHospNum;
using testsupport::RegisterTest;

using testsupport::Press;
using testsupport::Type;

// Counts completed years: the difference of the calendar years, less one while this year's
// birthday is still ahead. For a birth on 9 March 1975, 8 March 2025 gives 50 - 1 = 49 and 9 March
// 2025 gives 50. The demo birth dates are fixed, so an expected age written as a number would go
// stale at the next birthday.
int AgeToday(const QDate& birth)
{
    const QDate today = QDate::currentDate();
    int years = today.year() - birth.year();
    if (today < birth.addYears(years))
        --years;
    return years;
}

// Reduces the window's state to plain strings, so that one comparison covers both the content and
// the order of a list or of an argument set. The helpers rely on the grid's layout: last name in
// column 0, first name in column 1, hospital number in column 3.
class MasterSearch : public RegisterTest {
protected:
    // The list's data rows: "LAST FIRST HOSPNUM" each, joined by "|".
    static std::string Listed(const frmMasterSearch& w)
    {
        QStringList rows;
        const ui::FlexGrid& g = *w.grdPatient;
        // Row 0 holds the headings. A row without a hospital number is skipped, so a list with
        // nothing but a blank row reads as "", the same as one with no data rows.
        for (int r = 1; r < g.Rows(); ++r)
            if (!g.TextMatrix(r, 3).isEmpty())
                rows << g.TextMatrix(r, 0) + ' ' + g.TextMatrix(r, 1) + ' ' + g.TextMatrix(r, 3);
        return rows.join('|').toStdString();
    }
    // The arguments of the last search, joined by "|".
    static std::string Args(const frmMasterSearch& w)
    {
        QStringList args;
        // The text has a fixed place for each criterion: last name first, first name second, sex
        // fourth, hospital number fifth, birth date sixth and the two ages last. An unused text
        // criterion leaves an empty place between two bars, so the bars must be counted when an
        // expectation is changed.
        for (const QVariant& v : w.LastSearchArgs())
            args << v.toString();
        return args.join('|').toStdString();
    }
    // Returns the grid row, counted with the heading row, or -1 when the number is not listed. The
    // search starts at 1 so that the heading can't match.
    static int RowOf(const frmMasterSearch& w, const QString& hospNum)
    {
        for (int r = 1; r < w.grdPatient->Rows(); ++r)
            if (w.grdPatient->TextMatrix(r, 3) == hospNum)
                return r;
        return -1;
    }
    // Opens the window on a last name, as the registration search does.
    std::unique_ptr<frmMasterSearch> Open(const QString& lastName)
    {
        // The text is set before the window is shown, and the list is ready for checking when this
        // returns, without a call of Search(). An empty name opens the window with no search made.
        auto w = std::make_unique<frmMasterSearch>();
        w->setSearchText(lastName);
        w->show();
        return w;
    }
};

TEST_F(MasterSearch, OpeningWithALastNameListsTheMatchesWithTheFirstRowCurrent)
{
    auto w = Open("SANTOS");
    EXPECT_EQ(Listed(*w), "SANTOS JUAN 00001001|SANTOS MARIA 00001002");
    const ui::FlexGrid& g = *w->grdPatient;
    EXPECT_EQ(g.TextMatrix(0, 3), "Hosp. No. ");
    EXPECT_EQ(g.ColWidth(6), 6400);
    // The birth date is listed month first: 9 March 1975 reads 03/09/1975.
    EXPECT_EQ(g.TextMatrix(1, 4), "03/09/1975");
    EXPECT_EQ(g.TextMatrix(1, 5), QString::number(AgeToday(QDate(1975, 3, 9))));
    EXPECT_EQ(g.Row(), 1);
    EXPECT_TRUE(g.isEnabled());
    // The list has the focus after a successful search, so the keyboard acts on the current row at
    // once.
    EXPECT_EQ(w->focusWidget(), w->grdPatient);
    EXPECT_TRUE(w->MatchesFound());
    EXPECT_TRUE(w->vkCommand1[0]->isEnabled());
    EXPECT_TRUE(w->vkCommand1[3]->isEnabled());
    EXPECT_TRUE(w->cmdConsultation->isEnabled());
    EXPECT_EQ(w->lblGuide->text(), frmMasterSearch::GuideText);
    EXPECT_EQ(Args(*w), "SANTOS||||||0|0");
    // Args() turns each argument into text, where the number 0 and the string "0" look alike. The
    // type is therefore checked on the argument itself.
    EXPECT_EQ(w->LastSearchArgs().at(6).typeId(), QMetaType::Int);
}

// The list is filled in one pass: what its view hears of a search does not grow with the rows listed, and a search
// that lists fewer patients than the last leaves no rows of the last one behind.
TEST_F(MasterSearch, TheListIsFilledInOnePassAndHoldsOnlyTheLastSearchsRows)
{
    auto w = Open("SANTOS");
    int cellNews = 0;
    // The window is the connection's context object, so the connection ends with the window.
    QObject::connect(w->grdPatient->model(), &QAbstractItemModel::dataChanged, w.get(), [&] { ++cellNews; });
    w->vkCommand1[0]->click();
    EXPECT_EQ(Listed(*w), "SANTOS JUAN 00001001|SANTOS MARIA 00001002");
    // Keeps the count for two listed patients and starts again from zero for the narrower search.
    const int forTwo = std::exchange(cellNews, 0);
    w->txtName[1]->setText("MARIA");
    w->vkCommand1[0]->click();
    EXPECT_EQ(Listed(*w), "SANTOS MARIA 00001002");
    // The heading and one match. A row left over from the search before would make it three, even
    // if its cells were blank and Listed() passed over it.
    EXPECT_EQ(w->grdPatient->Rows(), 2);
    // Filling cell by cell would send more notices for two patients than for one, so equal counts
    // show that the number does not depend on the rows.
    EXPECT_EQ(cellNews, forTwo) << "each cell was told apart";
}

TEST_F(MasterSearch, WithoutALastNameNothingIsSearchedUntilANameOrAGenderIsGiven)
{
    auto w = Open("");
    EXPECT_TRUE(w->LastSearchArgs().isEmpty());
    EXPECT_FALSE(w->vkCommand1[0]->isEnabled());
    EXPECT_FALSE(w->vkCommand1[3]->isEnabled());
    EXPECT_FALSE(w->cmdConsultation->isEnabled());

    // A name typed enables Search only.
    w->txtName[0]->setText("CRUZ");
    EXPECT_TRUE(w->vkCommand1[0]->isEnabled());
    EXPECT_FALSE(w->vkCommand1[3]->isEnabled());
    EXPECT_TRUE(w->LastSearchArgs().isEmpty());

    // A gender chosen searches at once.
    w->Option1[1]->click();
    // The click searches with the name typed above as well as the gender, which is why one patient
    // is listed. New Registration becomes available only after this first search.
    EXPECT_EQ(w->SexFilter(), "F");
    EXPECT_EQ(Listed(*w), "CRUZ ANA 00001004");
    EXPECT_TRUE(w->vkCommand1[3]->isEnabled());
}

TEST_F(MasterSearch, TheCriteriaReachTheProcedureAsTypedArguments)
{
    struct Case {
        const char* name;
        std::function<void(frmMasterSearch&)> set;
        std::string args;
    };
    // Each case changes a window already opened on SANTOS, so the last name stands in front of
    // every expected text. The tabs are chosen by index: 1 is the hospital number and 2 the age.
    const Case cases[] = {
        {"full birth date",
         [](frmMasterSearch& w) {
             w.txtBirthYear->setText("1975");
             w.cboBirthMonth->setEditText("3");
             w.cboBirthDay->setEditText("9");
         },
         {"SANTOS|||||1975.03.09|0|0"}},
        {"month out of range stops the key",
         [](frmMasterSearch& w) {
             // The date key is built from year to day and ends at the first part out of range.
             // Month 13 leaves "1975", and the valid day 9 is dropped with it.
             w.txtBirthYear->setText("1975");
             w.cboBirthMonth->setEditText("13");
             w.cboBirthDay->setEditText("9");
         },
         {"SANTOS|||||1975|0|0"}},
        {"month without a year", [](frmMasterSearch& w) { w.cboBirthMonth->setEditText("3"); },
         {"SANTOS|||||.03|0|0"}},
        {"ages between, rounded",
         [](frmMasterSearch& w) {
             // The two ages go out in the order of their boxes, not sorted: 60 stays first, and
             // 40.6 is rounded to 41 and stays second.
             w.tabSearch->setCurrentIndex(2);
             w.optAge[1]->click();
             w.txtAge[1]->setText("60");
             w.txtAge[2]->setText("40.6");
         },
         {"SANTOS||||||60|41"}},
        {"age equal to, absolute",
         [](frmMasterSearch& w) {
             // An exact age is sent as a range with equal ends. The sign is dropped, so -5 becomes
             // 5 and 5.
             w.tabSearch->setCurrentIndex(2);
             w.optAge[0]->click();
             w.txtAge[0]->setText("-5");
         },
         {"SANTOS||||||5|5"}},
        {"age box without a number", [](frmMasterSearch& w) {
             // Text that is no number counts as 0, which gives the same arguments as a search
             // without an age.
             w.tabSearch->setCurrentIndex(2);
             w.optAge[0]->click();
             w.txtAge[0]->setText("abc");
         },
         {"SANTOS||||||0|0"}},
        {"names trimmed, sex filter",
         [](frmMasterSearch& w) {
             w.txtName[1]->setText(" JUAN ");
             w.setSex("M");
         },
         {"SANTOS|JUAN||M|||0|0"}},
        {"card number only on the hospital-number tab",
         [](frmMasterSearch& w) { w.txthospNum->setText(" 00001002 "); },
         {"SANTOS||||||0|0"}},
        {"hospital-number tab",
         [](frmMasterSearch& w) {
             // The number is typed while another tab is current and is sent once its own tab is
             // chosen, without the spaces around it.
             w.txthospNum->setText(" 00001002 ");
             w.tabSearch->setCurrentIndex(1);
         },
         {"SANTOS||||00001002||0|0"}},
    };
    for (const Case& c : cases) {
        auto w = Open("SANTOS");
        c.set(*w);
        // Opening the window has already searched, so this call is needed to make the last
        // arguments those of the changed criteria.
        w->Search();
        EXPECT_EQ(Args(*w), c.args) << c.name;
    }
}

TEST_F(MasterSearch, SexAndAgeNarrowTheList)
{
    auto w = Open("SANTOS");
    w->Option1[1]->click();
    EXPECT_EQ(Listed(*w), "SANTOS MARIA 00001002");
    // Takes the gender filter off again, so that the age alone decides the next list.
    w->OptNone->click();
    w->tabSearch->setCurrentIndex(2);
    w->optAge[0]->click();
    w->txtAge[0]->setText(QString::number(AgeToday(QDate(1975, 3, 9))));
    w->Search();
    EXPECT_EQ(Listed(*w), "SANTOS JUAN 00001001");

    // Nobody matches: the list is disabled and New Registration closes without a question.
    w->txtName[0]->setText("NOSUCHNAME");
    w->Search();
    EXPECT_EQ(Listed(*w), "");
    EXPECT_FALSE(w->grdPatient->isEnabled());
    EXPECT_FALSE(w->MatchesFound());
    // With no match there is no existing record to offer, so the window closes at once and hands
    // back no number.
    w->vkCommand1[3]->click();
    EXPECT_FALSE(w->isVisible());
    EXPECT_TRUE(prompts_.Texts().isEmpty());
    EXPECT_TRUE(MasterPickHospNum.isEmpty());
}

TEST_F(MasterSearch, ChoosingTheSameGenderAgainDoesNotSearchButBothAlwaysDoes)
{
    auto w = Open("SANTOS");
    ui::FlexGrid& g = *w->grdPatient;
    w->Option1[0]->click();
    // The changed cell serves as a marker: a new search would fill the list again and put SANTOS
    // back, so MARK remains as long as no search runs.
    g.setTextMatrix(1, 0, "MARK");
    w->Option1[0]->click();
    EXPECT_EQ(g.TextMatrix(1, 0), "MARK");
    w->OptNone->click();
    EXPECT_EQ(g.TextMatrix(1, 0), "SANTOS");
    g.setTextMatrix(1, 0, "MARK");
    // The option is already chosen here, yet the click searches again, unlike a second click on a
    // gender.
    w->OptNone->click();
    EXPECT_EQ(g.TextMatrix(1, 0), "SANTOS");
}

TEST_F(MasterSearch, APickOfARegisteredPatientIsRefusedAndTheNumberStillHandedBack)
{
    auto reg = OpenWindow();
    auto w = Open("SANTOS");
    w->setRegisterWindow(reg.get());
    // SANTOS JUAN is in the ER now.
    w->grdPatient->setRow(RowOf(*w, "00001001"));
    // Sends the grid's own signal, so the pick runs through the window's connection as it does for
    // a double-click.
    emit w->grdPatient->DblClick();
    EXPECT_EQ(prompts_.LastText(), "Patient is already registered.");
    EXPECT_EQ(prompts_.Shown().back().icon, ui::Icon::Exclamation);
    EXPECT_EQ(prompts_.Shown().back().title, "Notification");
    EXPECT_TRUE(w->isVisible());
    // The number and the done flag are separate results. A refused pick sets the number and leaves
    // the flag false, so a caller must test the flag to know whether the registration was filled.
    EXPECT_EQ(MasterPickHospNum, "00001001");
    EXPECT_FALSE(MasterPickDone);
    EXPECT_TRUE(reg->txtHospital[0]->text().isEmpty());

    // Closing the window does not clear the number of the refused pick.
    w->cmdClose->click();
    EXPECT_FALSE(w->isVisible());
    EXPECT_EQ(MasterPickHospNum, "00001001");
    EXPECT_FALSE(MasterPickDone);
}

TEST_F(MasterSearch, APickOfAPatientNotInTheERFillsTheRegistrationAndCloses)
{
    auto reg = OpenWindow();
    // The registration window is given to the constructor here instead of through
    // setRegisterWindow(). It is declared first and so outlives the search window that fills it.
    auto w = std::make_unique<frmMasterSearch>(reg.get());
    w->setSearchText("LIM");
    w->show();
    ASSERT_EQ(Listed(*w), "LIM ROBERTO 00001013");
    // 13 is the carriage return, so Enter on the list picks the current row as a double-click
    // does.
    int enter = 13;
    w->grdPatient_KeyPress(enter);
    EXPECT_FALSE(w->isVisible());
    EXPECT_EQ(MasterPickHospNum, "00001013");
    EXPECT_TRUE(MasterPickDone);
    EXPECT_EQ(reg->txtHospital[0]->text(), "00001013");
    EXPECT_TRUE(prompts_.Texts().isEmpty());
}

TEST_F(MasterSearch, APickOnARowWhoseTestedColumnIsEmptyAsksForAName)
{
    // FLORES SOFIA has no middle name.
    auto w = Open("FLORES");
    // The pick looks at this column to decide whether the row holds a name. With column 2, the
    // empty middle name makes a listed patient count as no choice.
    w->setReturnColumn(2);
    emit w->grdPatient->DblClick();
    EXPECT_EQ(prompts_.LastText(), "You must choose a name from the list.");
    EXPECT_EQ(prompts_.Shown().back().icon, ui::Icon::None);
    EXPECT_TRUE(w->isVisible());
    EXPECT_TRUE(MasterPickHospNum.isEmpty());
}

TEST_F(MasterSearch, PreviousRecordsHandsBackTheHospitalNumber)
{
    auto w = Open("SANTOS");
    w->grdPatient->setRow(2);
    w->cmdConsultation->click();
    EXPECT_FALSE(w->isVisible());
    EXPECT_EQ(MasterPickHospNum, "00001002");
    // The number comes back with the done flag false, since no registration was filled by this way
    // out.
    EXPECT_FALSE(MasterPickDone);
}

TEST_F(MasterSearch, NewRegistrationWithMatchesAsksAndOnlyYesCloses)
{
    auto w = Open("SANTOS");
    // The answers are used up in this order, one for each click below.
    prompts_.Answer(ui::Answer::No).Answer(ui::Answer::Cancel).Answer(ui::Answer::Yes);
    w->vkCommand1[3]->click();
    EXPECT_TRUE(w->isVisible());
    EXPECT_EQ(Listed(*w), "SANTOS JUAN 00001001|SANTOS MARIA 00001002");
    // Refers to an element of the list of shown prompts, so it is read before the next click adds
    // another.
    const ui::Prompt& asked = prompts_.Shown().back();
    EXPECT_EQ(asked.title, "Verification");
    EXPECT_EQ(asked.buttons, ui::Buttons::YesNoCancel);
    EXPECT_EQ(asked.defaultButton, ui::Answer::Cancel) << "Enter must not create a second hospital number";
    EXPECT_EQ(asked.icon, ui::Icon::Exclamation);
    EXPECT_EQ(asked.text, "There is at least one record that matches your search criteria.\n"
                          "You may choose to use that registration by double-clicking on the person's name on the "
                          "list.\nAre you sure you want to create a new hospital no. instead?");
    w->vkCommand1[3]->click();
    EXPECT_TRUE(w->isVisible());
    w->vkCommand1[3]->click();
    EXPECT_FALSE(w->isVisible());
    EXPECT_TRUE(MasterPickHospNum.isEmpty());
    EXPECT_FALSE(MasterPickDone);
}

TEST_F(MasterSearch, TheCardNumberTakesOnlyAPatientWithACardOnFile)
{
    session_.Conn().Execute("UPDATE PATIENT_DATA..tbMaster SET CardNumber = 'CARD-1013' WHERE HospNum = '00001013'");
    struct Case {
        const char* typed;
        QString handedBack;
    };
    const Case cases[] = {{" 00001013 ", "00001013"}, {"00001014", ""}, {"99999999", ""}};
    for (const Case& c : cases) {
        // Forgets the prompts of the case before, so that the exact list compared below belongs to
        // this case alone.
        prompts_.Clear();
        auto w = Open("");
        w->txthospNum->setText(c.typed);
        Press(w->txthospNum, Qt::Key_Return, "\r");
        EXPECT_FALSE(w->isVisible()) << c.typed;
        // The first case leaves 00001013 behind, so the empty value expected from the next one
        // also shows that an old number does not survive a refused card.
        EXPECT_EQ(MasterPickHospNum, c.handedBack) << c.typed;
        EXPECT_FALSE(MasterPickDone);
        if (c.handedBack.isEmpty()) {
            ASSERT_EQ(prompts_.Texts(), QStringList{"Patient dard does not exist."}) << c.typed;
            EXPECT_EQ(prompts_.Shown().back().title, "MESSAGE");
            EXPECT_EQ(prompts_.Shown().back().icon, ui::Icon::Critical);
        } else {
            EXPECT_TRUE(prompts_.Texts().isEmpty());
        }
    }
}

TEST_F(MasterSearch, KeysOfTheNameBoxesAndTheBirthYear)
{
    auto w = Open("");
    w->txtName[0]->setFocus();
    // The last name box drops the digit, the apostrophe and the period, keeps the space and turns
    // letters into capitals.
    Type(w->txtName[0], "de1 la'cruz.");
    EXPECT_EQ(w->txtName[0]->text(), "DE LACRUZ");
    // The card number box keeps digits and drops the apostrophe.
    Type(w->txthospNum, "ab'1");
    EXPECT_EQ(w->txthospNum->text(), "AB1");

    w->txtBirthYear->setText(QString::number(QDate::currentDate().year() + 1));
    bool cancel = false;
    w->txtBirthYear_Validate(cancel);
    EXPECT_TRUE(cancel);
    EXPECT_EQ(prompts_.LastText(), "Invalid year of birth.");
    w->txtBirthYear->setText(QString::number(QDate::currentDate().year()));
    // The handler reports through this argument, so it is set back to false before the current
    // year, the latest one accepted, is tried.
    cancel = false;
    w->txtBirthYear_Validate(cancel);
    EXPECT_FALSE(cancel);
}

TEST_F(MasterSearch, ASearchThatFailsShowsTheErrorAndKeepsTheCriteria)
{
    auto w = Open("");
    w->txtName[0]->setText("SANTOS");
    // Without the search object Search() can't do its work and must end in one message, with the
    // window still open.
    core::PatientSearch = nullptr;
    w->Search();
    ASSERT_EQ(prompts_.Texts().size(), 1);
    EXPECT_TRUE(prompts_.LastText().endsWith("Please notify your IT department."));
    EXPECT_TRUE(w->isVisible());
    EXPECT_EQ(w->txtName[0]->text(), "SANTOS");
}

TEST_F(MasterSearch, TypedNamesAreMatchedAsTheyStand)
{
    // A patient whose name holds what a LIKE pattern or a statement would read as syntax.
    session_.Conn().Execute("INSERT INTO PATIENT_DATA..tbMaster (HospNum, LastName, FirstName, MiddleName, Sex) "
                            "VALUES ('00007301', 'D''ANGELO_%', 'MARIA', 'CRUZ', 'F')");
    struct Case {
        const char* lastName;
        std::string listed;
    };
    // The first two rows show a full name and its beginning being matched. As a pattern, "%" would
    // list everybody and "_'" would find D'ANGELO by its second letter; as literal text they match
    // nobody. The last two would change the condition if they were joined into the statement.
    const Case cases[] = {
        {"D'ANGELO_%", "D'ANGELO_% MARIA 00007301"},
        {"D'ANGELO", "D'ANGELO_% MARIA 00007301"},
        {"%", ""},
        {"_'", ""},
        {"D'ANGELO' OR '1'='1", ""},
        {"SANTOS' --", ""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.lastName);
        prompts_.Clear();
        auto w = Open(QString::fromUtf8(c.lastName));
        w->Search();
        EXPECT_EQ(Listed(*w), c.listed);
        // A statement broken by a quote would end in an error message and an empty list, so the
        // empty list alone would not prove that the text was matched as it stands.
        EXPECT_TRUE(prompts_.Texts().isEmpty()) << prompts_.LastText().toStdString();
    }
}

} // namespace
