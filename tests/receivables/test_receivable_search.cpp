// The receivable patient search on the demo database: what a search lists and how it colours it, the record
// label, the search boxes' keys, the pick and what it leaves for the receivable window, the refused picks, and the
// window by name.

#include "../support/MainWindowTest.h"
#include "../support/SmallScreen.h"
#include "support/CoreSession.h"

#include "receivables/ReceivablesState.h"
#include "receivables/frmSearchRecievable.h"

#include "core/CurrentPatient.h"
#include "core/Names.h"
#include "core/WindowHooks.h"
#include "core/modPatientLookups.h"
#include "core/modReceivableValues.h"
#include "platform/ui/FlexGrid.h"
#include "platform/ui/Units.h"

#include <QApplication>
#include <QFocusEvent>
#include <QGuiApplication>
#include <QScreen>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QProgressBar>
#include <QPushButton>
#include <QRadioButton>

namespace {

using receivables::frmSearchRecievable;

// The tests drive a real search window: the fixture seeds the patient list's selection and shows
// the window, Search fills the grid, and a test then reads the grid or selects a row and picks it.
// A pick answers through shared values in core, so tests put known values there beforehand and
// look at what was written, emptied or left alone. Two tests leave this path: one replaces the
// fixture's window with the registered one, and the screen-fit test has a session of its own.
constexpr quint32 Blue = 0xFF0000;
// The lowest byte is red and the third is blue, the reverse of the usual RRGGBB order.
constexpr quint32 Red = 0x0000FF;

// setFocus delivers a focus event only when the window is active, which a test run does not
// ensure, so the event is also sent by hand.
void Focus(QWidget* widget)
{
    widget->setFocus();
    QFocusEvent in(QEvent::FocusIn, Qt::TabFocusReason);
    QApplication::sendEvent(widget, &in);
}

// Goes through key presses so that the box's own key handling runs, which setText would bypass. Qt
// names letter keys by their capitals: "b" is sent as key B with the text "b", which leaves the
// capitalising to the box.
void Type(QWidget* widget, const QString& text)
{
    for (QChar c : text) {
        const int key = c.isLetter() ? int(c.toUpper().unicode()) : int(c.unicode());
        QKeyEvent press(QEvent::KeyPress, key, Qt::NoModifier, QString(c));
        QApplication::sendEvent(widget, &press);
    }
}

class ReceivableSearch : public testsupport::MainWindowTest {
protected:
    ReceivableSearch() : MainWindowTest(true) {}

    void SetUp() override
    {
        MainWindowTest::SetUp();
        // The patient list's selection, which the search must leave alone.
        core::SelectedHospNum = QStringLiteral("00001003");
        // The tests pick none of these numbers, so a pick that wrote into the patient list's
        // selection would show.
        core::SelectedIdNum = QStringLiteral("000080001");
        core::InOutPatient = QStringLiteral("I");
        core::PatientListRow = 4;
        window = std::make_unique<frmSearchRecievable>();
        window->show();
    }
    void TearDown() override
    {
        // The window has to go before the base class takes down what it works on; left to the
        // member's destructor it would outlive that.
        window.reset();
        MainWindowTest::TearDown();
    }

    // Type 0 lists in-patients and 1 out-patients. The type is clicked first because changing it
    // empties the list. setText sends no key presses, so characters the box would refuse when
    // typed still reach the search.
    void Search(int type, const QString& lastName)
    {
        window->optPatientType[std::size_t(type)]->click();
        window->txtSearch[0]->setText(lastName);
        window->Search();
    }
    QString Cell(int row, int col) const { return window->mshflexList->TextMatrix(row, col); }
    // Looks the visit up in column 2, below the header row. It gives -1 when the visit is not
    // listed, which must be checked before the result is used as a row.
    int RowOf(const QString& idNum) const
    {
        for (int r = 1; r < window->mshflexList->Rows(); ++r)
            if (Cell(r, 2) == idNum)
                return r;
        return -1;
    }
    quint32 Fore(int row) const { return window->mshflexList->CellForeColor(row, 3); }
    void ExpectListSelectionKept() const
    {
        EXPECT_EQ(core::SelectedHospNum, "00001003");
        EXPECT_EQ(core::SelectedIdNum, "000080001");
        EXPECT_EQ(core::InOutPatient, "I");
        EXPECT_EQ(core::PatientListRow, 4);
    }

    std::unique_ptr<frmSearchRecievable> window;
};

TEST_F(ReceivableSearch, ASearchListsTheDischargedVisitsOfTheKindBilledBlueAndCashBasisRed)
{
    struct Case {
        int type;
        const char* name;
        std::vector<std::pair<const char*, quint32>> rows; // visit, colour
    };
    // Blue alone does not make a visit unpickable: 000070902B is blue and is picked in a later
    // test, while 000070905 is blue and refused as invoiced.
    const Case cases[] = {
        {1, "MAGBANUA", {{"000070901B", ui::vbWindowText}, {"000070902B", Blue}}},
        {1, "LACSON", {{"000070903B", Red}}},
        {0, "MAGBANUA", {{"000070904", ui::vbWindowText}}},
        {0, "LACSON", {{"000070905", Blue}}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.type << " " << c.name);
        Search(c.type, QString::fromLatin1(c.name));
        // An empty list keeps one blank row under the header, so this count cannot tell a single
        // hit from none; the look-up by visit number below does.
        ASSERT_EQ(window->mshflexList->Rows() - 1, int(c.rows.size()));
        EXPECT_TRUE(window->mshflexList->isEnabled());
        for (const auto& [idNum, colour] : c.rows) {
            const int r = RowOf(QString::fromLatin1(idNum));
            ASSERT_GE(r, 1) << idNum;
            for (int col = 1; col <= 6; ++col)
                EXPECT_EQ(window->mshflexList->CellForeColor(r, col), colour) << idNum << " " << col;
            EXPECT_FALSE(Cell(r, 4).isEmpty());
            EXPECT_FALSE(Cell(r, 5).isEmpty()) << "every visit listed is discharged";
        }
        // The label starts at the first row: two visits give "1  out of  2", with double spaces.
        EXPECT_EQ(window->lblRecNum->text(), QString("1  out of  %1").arg(c.rows.size()));
        EXPECT_EQ(window->lblMessage->text(), "");
    }
    Search(0, "MAGBANUA");
    EXPECT_EQ(Cell(RowOf("000070904"), 3), "MAGBANUA, TERESA GOMEZ");
    EXPECT_EQ(Cell(0, 5).trimmed(), "Discharged Date");
    EXPECT_TRUE(prompts_.Shown().empty());
    ExpectListSelectionKept();
}

TEST_F(ReceivableSearch, TypedWildcardsAreLettersAndANameWithoutPatientsLeavesAnEmptyDisabledList)
{
    std::vector<bool> shownWhileFilling;
    // The bar is hidden again by the time Search returns, so its visibility can only be caught
    // while its value changes.
    QObject::connect(window->ProgressBar1, &QProgressBar::valueChanged,
                     [&](int) { shownWhileFilling.push_back(window->ProgressBar1->isVisible()); });
    Search(1, "MAGBANUA");
    ASSERT_FALSE(shownWhileFilling.empty());
    EXPECT_TRUE(shownWhileFilling.back()) << "the progress shows while the grid fills";
    EXPECT_EQ(window->ProgressBar1->maximum(), 2);
    EXPECT_FALSE(window->ProgressBar1->isVisible());

    // Used as a LIKE pattern, each of the first three would match MAGBANUA: % stands for any run
    // of letters, _ for one, [M] for a set. Finding nothing shows they are searched as plain
    // characters. The last entry is an ordinary miss, with the same outcome.
    for (const char* typed : {"MAGB%", "_AGBANUA", "[M]AGBANUA", "NOSUCHNAME"}) {
        SCOPED_TRACE(typed);
        shownWhileFilling.clear();
        Search(1, QString::fromLatin1(typed));
        EXPECT_EQ(window->mshflexList->Rows(), 2);
        EXPECT_EQ(Cell(1, 1), "");
        EXPECT_FALSE(window->mshflexList->isEnabled());
        EXPECT_EQ(window->lblRecNum->text(), "");
        // With nothing to fill in, the bar must not move at all.
        EXPECT_TRUE(shownWhileFilling.empty());
    }
    // The search itself matches on the beginning of the name, so MAGB finds both out-patient
    // visits without a typed wildcard.
    Search(1, "MAGB");
    EXPECT_EQ(window->mshflexList->Rows() - 1, 2) << "a prefix finds the name";
}

TEST_F(ReceivableSearch, TheBoxesTakeOneCriterionTheLastNameInCapitalsWithoutDigitsOrApostrophes)
{
    Focus(window->txtSearch[0]);
    Type(window->txtSearch[0], "o'b1rien");
    EXPECT_EQ(window->txtSearch[0]->text(), "OBRIEN");
    EXPECT_TRUE(window->Command1->isEnabled());

    Focus(window->txtSearch[1]);
    EXPECT_EQ(window->txtSearch[0]->text(), "") << "another box's focus empties the last name";
    EXPECT_FALSE(window->Command1->isEnabled());
    // This box drops the apostrophe but, unlike the last name's, keeps digits and leaves the
    // letter in lower case.
    Type(window->txtSearch[1], "00'0012a01");
    EXPECT_EQ(window->txtSearch[1]->text(), "000012a01");
    EXPECT_TRUE(window->Command1->isEnabled());

    window->txtSearch[1]->setText("00000903");
    QKeyEvent enter(QEvent::KeyPress, Qt::Key_Return, Qt::NoModifier, "\r");
    QApplication::sendEvent(window->txtSearch[1], &enter);
    window->optPatientType[1]->click();
    EXPECT_FALSE(window->mshflexList->isEnabled()) << "a new patient type empties the list";
    EXPECT_EQ(window->txtSearch[1]->text(), "00000903") << "and keeps the criterion";
    // Enter searches again with the kept criterion, now among out-patients, so the one row found
    // must be the out-patient visit.
    QApplication::sendEvent(window->txtSearch[1], &enter);
    ASSERT_EQ(window->mshflexList->Rows(), 2);
    EXPECT_EQ(Cell(1, 2), "000070903B");
    EXPECT_EQ(window->ListKind(), "O");
    ExpectListSelectionKept();
}

struct PickCase {
    int type;
    const char* name;
    const char* idNum;
    const char* hospNum;
    const char* guarantor;
    const char* roomClass;
    const char* roomId;
};

TEST_F(ReceivableSearch, APickLeavesThePatientForTheReceivableWindowAndHides)
{
    const PickCase cases[] = {
        {1, "MAGBANUA", "000070901B", "00000901", "PERSONAL", "A", "OPD"},
        {1, "MAGBANUA", "000070902B", "00000902", "MAXICARE HEALTHCARE CORP.", "A", "OPD"},
        {0, "MAGBANUA", "000070904", "00000904", "PERSONAL", "S", "202"},
    };
    for (const PickCase& c : cases) {
        SCOPED_TRACE(c.idNum);
        window->show();
        // Old values are planted in each round, because an empty result proves that the pick
        // clears them only if they were filled before.
        core::RecvADMType = QStringLiteral("old");
        core::RecvMembership = QStringLiteral("old");
        Search(c.type, QString::fromLatin1(c.name));
        window->mshflexList->setRow(RowOf(QString::fromLatin1(c.idNum)));
        // Goes in through the grid's signal, so its connection to the pick is tested too; the
        // tests below call Pick directly.
        emit window->mshflexList->DblClick();
        EXPECT_FALSE(window->isVisible());
        EXPECT_EQ(core::RecvHospNum, c.hospNum);
        EXPECT_EQ(core::RecvIdNum, c.idNum);
        EXPECT_EQ(core::RecvGuarantor, c.guarantor);
        EXPECT_EQ(core::RecvADMType, "");
        EXPECT_EQ(core::RecvMembership, "");
        // The picked patient's kind has its own value. After an out-patient pick this one is O
        // while core::InOutPatient must still be I, which the check at the end of the round
        // confirms.
        EXPECT_EQ(core::RecvInOutPatient, c.type == 0 ? "I" : "O");
        EXPECT_EQ(core::PatientRoomClass, c.roomClass);
        EXPECT_EQ(core::PatientRoomID, c.roomId);
        EXPECT_FALSE(core::PatientDischargeDate.isEmpty());
        ExpectListSelectionKept();
    }
    EXPECT_EQ(core::PatientFullName, "MAGBANUA, TERESA GOMEZ");
    EXPECT_TRUE(prompts_.Shown().empty());
}

TEST_F(ReceivableSearch, AnInvoicedAccountIsRefusedAndHandsNothingBack)
{
    Search(1, "MAGBANUA");
    window->mshflexList->setRow(RowOf("000070901B"));
    // This successful pick fills the handed-back values, so the refusal that follows has to empty
    // them rather than find them empty.
    ASSERT_TRUE(window->Pick());
    const QString name = core::PatientFullName;

    window->show();
    Search(0, "LACSON");
    window->mshflexList->setRow(RowOf("000070905"));
    EXPECT_FALSE(window->Pick());
    EXPECT_EQ(prompts_.LastText(), "Record indicates that the Patient's Account was already been invoiced ! \r\n"
                                   " Please contact Accounts Receivable Section.");
    EXPECT_TRUE(window->isVisible());
    EXPECT_EQ(core::RecvHospNum, "");
    EXPECT_EQ(core::RecvIdNum, "");
    EXPECT_EQ(core::RecvGuarantor, "");
    EXPECT_EQ(core::RecvInOutPatient, "");
    EXPECT_EQ(core::PatientFullName, name) << "the current patient's values stay";

    // A visit the look-up does not find for the patient: refused the same way.
    Search(1, "LACSON");
    // Column 1 holds the hospital number. Overwriting it leaves a visit paired with a number it
    // does not belong to, so the look-up comes back empty.
    window->mshflexList->setTextMatrix(1, 1, "00009999");
    window->mshflexList->setRow(1);
    EXPECT_FALSE(window->Pick());
    EXPECT_EQ(prompts_.LastText(), "No Records Found.");
    EXPECT_EQ(core::RecvHospNum, "");
    EXPECT_EQ(core::RecvIdNum, "");
}

TEST_F(ReceivableSearch, TheWindowByNameKeepsItsStateBetweenShowingsUntilItIsUnloaded)
{
    // The fixture's own window goes first, so that the one under test is the one the registry
    // creates.
    window.reset();
    receivables::RegisterWindows();
    // A QPointer turns null when its object is destroyed, which is how the unloading is seen at
    // the end.
    QPointer<frmSearchRecievable> shown;
    // ShowWindow does not return while the dialog is open, so the steps to take inside it are
    // queued beforehand. Pick hides the dialog, and that ends the showing.
    prompts_.OnModal([&](QDialog& dialog) {
        shown = dynamic_cast<frmSearchRecievable*>(&dialog);
        ASSERT_TRUE(shown);
        shown->optPatientType[1]->click();
        shown->txtSearch[0]->setText("LACSON");
        shown->Search();
        shown->mshflexList->setRow(1);
        shown->Pick();
    });
    core::ShowWindow(core::windows::frmSearchRecievable);
    EXPECT_EQ(core::RecvIdNum, "000070903B");
    EXPECT_EQ(core::RecvInOutPatient, "O");

    prompts_.OnModal([&](QDialog& dialog) {
        EXPECT_EQ(&dialog, shown.data()) << "the same window";
        EXPECT_EQ(shown->txtSearch[0]->text(), "LACSON");
        EXPECT_EQ(shown->mshflexList->Rows(), 2);
        dialog.findChild<QPushButton*>("Command2")->click();
    });
    core::ShowWindow(core::windows::frmSearchRecievable);
    EXPECT_EQ(core::RecvIdNum, "000070903B") << "Close hands back the last pick";

    // Hiding, by a pick or by Close, keeps the window and its contents; only this call destroys
    // it.
    core::CloseWindow(core::windows::frmSearchRecievable);
    EXPECT_TRUE(shown.isNull());
    core::UnregisterWindow(core::windows::frmSearchRecievable);
    core::UnregisterWindow(core::windows::frmRecievable); // registered with it
}

} // namespace

namespace {

// At 150 percent a 1366x768 screen offers about 910 by 512 of Qt's units, and less where a task
// bar takes its share. The sizes compared below are all in these units.
TEST(ReceivableSearchScreenFit, TheWindowFitsA1366x768ScreenAt150Percent)
{
    if (testsupport::RanOnSmallScreen("ReceivableSearchScreenFit.*"))
        return;
    testsupport::CoreSession session(true);
    receivables::frmSearchRecievable window;
    window.show();
    // Lets the pending show and layout events run, so that the sizes read next are the final ones.
    QApplication::processEvents();
    const QRect area = QGuiApplication::primaryScreen()->availableGeometry();
    EXPECT_LE(window.frameGeometry().width(), area.width());
    EXPECT_LE(window.frameGeometry().height(), area.height());
    // The layout's own minimum must fit too, or the window could be held to the screen's height
    // only by squeezing its contents.
    EXPECT_LE(window.minimumSizeHint().height(), area.height());
    // Maps each widget's bottom edge into window coordinates, so that one pushed below the
    // window's lower border is noticed even when the window itself fits.
    for (QWidget* w : {static_cast<QWidget*>(window.txtSearch[2]), static_cast<QWidget*>(window.Command2),
                       static_cast<QWidget*>(window.lblRecNum)})
        EXPECT_LE(w->mapTo(&window, QPoint(0, w->height())).y(), window.height()) << w->objectName().toStdString();
}

} // namespace
