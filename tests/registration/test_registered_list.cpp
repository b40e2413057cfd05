// The list of registered ER patients (criteria one at a time, current and previous registrations, the counter, the
// pick) and the list of past consultations (Select against Cancel), on the demo visits.

#include "RegisterFixture.h"

#include "core/CurrentPatient.h"
#include "registration/RegistrationState.h"
#include "registration/frmPastConsultation.h"
#include "registration/frmRegisteredERPatient.h"
#include "platform/ui/FlexGrid.h"

#include <QApplication>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>

namespace {

using registration::PastConsultationERNum;
using registration::frmPastConsultation;
using registration::frmRegisteredERPatient;
using testsupport::RegisterTest;

using testsupport::Enter;
using testsupport::Press;
using testsupport::Type;

// The visit numbers of the list's data rows, joined by "|".
std::string Visits(const ui::FlexGrid& g, int column)
{
    // Row 0 holds the headings, so reading starts at 1. Blank cells are skipped: a list left with
    // one empty row gives "", not a stray entry.
    QStringList visits;
    for (int r = 1; r < g.Rows(); ++r)
        if (!g.TextMatrix(r, column).isEmpty())
            visits << g.TextMatrix(r, column);
    return visits.join('|').toStdString();
}

// The current-patient values are program-wide: each test leaves them empty.
class CurrentPatientTest : public RegisterTest {
protected:
    // The reset sits in the destructor rather than at the end of a test body, so it still runs
    // when an ASSERT leaves the test early.
    ~CurrentPatientTest() override
    {
        core::SelectedHospNum.clear();
        core::SelectedIdNum.clear();
        core::PatientListRow = 0;
    }
};

class RegisteredList : public CurrentPatientTest {
protected:
    // The ER visits the list should show, newest first, as the database holds them.
    std::string ExpectedVisits(bool discharged, const QString& where = {}, const db::Args& args = {})
    {
        // The where text goes straight after the discharge condition, so it must begin with " AND
        // ". The join drops out-patients without an ER record, and IdNum breaks ties between
        // visits admitted at the same moment, which keeps the order fixed.
        db::Recordset rs = session_.Conn().OpenRecordset(
            QStringLiteral("SELECT o.IdNum FROM PATIENT_DATA..tbOutPatient o JOIN PATIENT_DATA..tbERMaster e ON "
                           "e.IdNum = o.IdNum WHERE o.DcrDate IS ") +
                (discharged ? "NOT NULL" : "NULL") + where + " ORDER BY o.AdmDate DESC, o.IdNum DESC",
            args);
        QStringList visits;
        for (; !rs.IsEOF(); rs.MoveNext())
            visits << rs.Text(0);
        return visits.join('|').toStdString();
    }
};

TEST_F(RegisteredList, OpeningListsTheCurrentRegistrationsWithTheCounterOnTheFirstRow)
{
    // Leftovers of an earlier pick are planted before the form is built; the checks further down
    // show that opening replaces them with empty values and row 0.
    core::SelectedHospNum = "STALE";
    core::SelectedIdNum = "STALE";
    core::PatientListRow = 5;
    frmRegisteredERPatient w;
    w.show();
    const ui::FlexGrid& g = *w.mshflexList;
    const std::string expected = ExpectedVisits(false);
    // Two empty strings would compare equal, so the test stops here if the demo data has no
    // current registration.
    ASSERT_FALSE(expected.empty());
    EXPECT_EQ(Visits(g, 2), expected);
    EXPECT_EQ(g.TextMatrix(0, 1), "Hospital #");
    EXPECT_EQ(g.ColWidth(0), 1);
    EXPECT_EQ(g.ColWidth(3), 3840);
    EXPECT_EQ(g.Row(), 1);
    EXPECT_EQ(w.focusWidget(), w.mshflexList);
    // The heading row is not counted: a grid of 5 rows reads "1  out of  4", with two spaces on
    // each side of the words.
    EXPECT_EQ(w.lblRecNum->text(), QString("1  out of  %1").arg(g.Rows() - 1));
    // Opening leaves the remembered row at 0 although the grid stands on row 1; a search that
    // finds visits leaves it at 1, as the later tests check.
    EXPECT_EQ(core::PatientListRow, 0);
    EXPECT_TRUE(core::SelectedHospNum.isEmpty());
    EXPECT_TRUE(core::SelectedIdNum.isEmpty());

    w.mshflexList->setRow(2);
    EXPECT_EQ(w.lblRecNum->text(), QString("2  out of  %1").arg(g.Rows() - 1));
}

TEST_F(RegisteredList, OneCriterionAtATime)
{
    frmRegisteredERPatient w;
    w.show();
    // The window must be the active one for the boxes to receive the focus.
    QApplication::setActiveWindow(&w);
    EXPECT_FALSE(w.Command1->isEnabled());

    // Last name: digits are dropped and letters upper-cased.
    w.txtSearch[0]->setFocus();
    Type(w.txtSearch[0], "sa1ntos");
    EXPECT_EQ(w.txtSearch[0]->text(), "SANTOS");
    EXPECT_TRUE(w.Command1->isEnabled());
    Enter(w.txtSearch[0]);
    EXPECT_EQ(Visits(*w.mshflexList, 2),
              ExpectedVisits(false, " AND o.HospNum IN ('00001001', '00001002')"));
    EXPECT_EQ(core::PatientListRow, 1);

    // Entering the hospital-number box empties the last name; its keys go as typed, the apostrophe dropped.
    w.txtSearch[1]->setFocus();
    EXPECT_TRUE(w.txtSearch[0]->text().isEmpty());
    Type(w.txtSearch[1], "0000'1006");
    EXPECT_EQ(w.txtSearch[1]->text(), "00001006");
    w.Command1->click();
    EXPECT_EQ(Visits(*w.mshflexList, 2), "000090003B");
    EXPECT_EQ(Visits(*w.mshflexList, 1), "00001006");

    // A visit number that is not registered: an empty, disabled list and no counter.
    w.txtSearch[2]->setFocus();
    EXPECT_TRUE(w.txtSearch[1]->text().isEmpty());
    // Taking the focus emptied the neighbouring box, which leaves no criterion, so the button goes
    // back to disabled.
    EXPECT_FALSE(w.Command1->isEnabled());
    w.txtSearch[2]->setText("NOSUCHVISIT");
    Enter(w.txtSearch[2]);
    EXPECT_EQ(Visits(*w.mshflexList, 2), "");
    // Two rows are the heading and one blank row: the grid keeps a blank data row when nothing is
    // found.
    EXPECT_EQ(w.mshflexList->Rows(), 2);
    EXPECT_FALSE(w.mshflexList->isEnabled());
    EXPECT_TRUE(w.lblRecNum->text().isEmpty());

    // Enter in an emptied box searches with nothing typed, even with Search disabled.
    w.txtSearch[2]->clear();
    EXPECT_FALSE(w.Command1->isEnabled());
    Enter(w.txtSearch[2]);
    EXPECT_EQ(Visits(*w.mshflexList, 2), ExpectedVisits(false));
}

TEST_F(RegisteredList, PreviousRegistrationSearchesAtOnce)
{
    frmRegisteredERPatient w;
    w.show();
    // No Enter and no click on Command1 follow: choosing the option is enough to run the search.
    w.optView[1]->click();
    const std::string previous = ExpectedVisits(true);
    // Guards the comparison below: the demo must hold at least this discharged visit, or two empty
    // lists could match.
    ASSERT_NE(previous.find("000090004B"), std::string::npos);
    EXPECT_EQ(Visits(*w.mshflexList, 2), previous);
    EXPECT_EQ(core::PatientListRow, 1);
    EXPECT_FALSE(w.mshflexList->TextMatrix(1, 5).isEmpty());
}

TEST_F(RegisteredList, APickHandsBackTheRowAndClosingWithoutOneHandsBackNothing)
{
    {
        frmRegisteredERPatient w;
        w.show();
        w.mshflexList->setRow(2);
        const QString hosp = w.mshflexList->TextMatrix(2, 1);
        const QString visit = w.mshflexList->TextMatrix(2, 2);
        // 13 is the character code of Enter. The handler is called directly, so the test does not
        // depend on the focus.
        int enter = 13;
        w.mshflexList_KeyPress(enter);
        EXPECT_FALSE(w.isVisible());
        EXPECT_EQ(core::SelectedHospNum, hosp);
        EXPECT_EQ(core::SelectedIdNum, visit);
    }
    {
        // The answer is registered first because ShowModal returns after the dialog has closed.
        // The block above left its pick in the shared values, so finding them empty shows that
        // they were cleared.
        prompts_.OnModal([](QDialog& d) { d.reject(); });
        frmRegisteredERPatient w;
        ui::ShowModal(w);
        EXPECT_TRUE(core::SelectedHospNum.isEmpty());
        EXPECT_TRUE(core::SelectedIdNum.isEmpty());
    }
}

class PastConsultations : public CurrentPatientTest {};

TEST_F(PastConsultations, SelectHandsBackTheVisitAndTheERNumber)
{
    // No patient is passed to the constructor, so the form takes this shared value, which is
    // therefore set first. The next test passes the number instead.
    core::SelectedHospNum = "00001018";
    frmPastConsultation w;
    w.show();
    const ui::FlexGrid& g = *w.mshflexPast;
    EXPECT_EQ(g.TextMatrix(0, 2), "ER Number");
    const int widths[] = {1, 1355, 1255, 2555, 2555, 4065};
    for (int c = 0; c < 6; ++c)
        EXPECT_EQ(g.ColWidth(c), widths[c]) << c;
    ASSERT_EQ(Visits(g, 1), "000090012B");
    EXPECT_EQ(g.TextMatrix(1, 2), "00009012");
    EXPECT_EQ(g.TextMatrix(1, 4), "PEDIATRICS");
    EXPECT_TRUE(g.TextMatrix(1, 3).startsWith("08/08/2023"));

    // cmdOption[0] is Select and cmdOption[1] is Cancel.
    w.cmdOption[0]->click();
    EXPECT_FALSE(w.isVisible());
    EXPECT_EQ(core::SelectedIdNum, "000090012B");
    EXPECT_EQ(PastConsultationERNum, "00009012");
}

TEST_F(PastConsultations, CancelPicksAsSelectDoesAndAnEmptyListHandsBackNothing)
{
    struct Case {
        const char* hospNum;
        int button;
        const char* idNum; // handed back
        const char* erNum;
    };
    // Patient 00001018 has one past visit, so Cancel (1) replaces the planted values by 000090012B
    // and 00009012. The list of 00001012 is empty, so with either button the planted 000090999B
    // and 00009999 are still there.
    for (const Case c : {Case{"00001018", 1, "000090012B", "00009012"}, Case{"00001012", 0, "000090999B", "00009999"},
                         Case{"00001012", 1, "000090999B", "00009999"}}) {
        core::SelectedIdNum = "000090999B";
        PastConsultationERNum = "00009999";
        frmPastConsultation w(nullptr, c.hospNum);
        w.show();
        w.cmdOption[std::size_t(c.button)]->click();
        EXPECT_FALSE(w.isVisible()) << c.hospNum << ' ' << c.button;
        EXPECT_EQ(core::SelectedIdNum, c.idNum) << c.hospNum << ' ' << c.button;
        EXPECT_EQ(PastConsultationERNum, c.erNum) << c.hospNum << ' ' << c.button;
    }
}

} // namespace
