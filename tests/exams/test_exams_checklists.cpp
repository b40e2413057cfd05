// The department checklists against an order basket of their own: the row each of the seven writes, the checks
// and the request details of a tick, the untick, and the close button.

#include "core/CurrentPatient.h"
#include "core/Names.h"
#include "core/OrderBasket.h"
#include "core/WindowHooks.h"
#include "core/modPatientLookups.h"
#include "core/modRequestChecks.h"
#include "core/modRequestValues.h"
#include "exams/ChecklistData.h"
#include "exams/Checklists.h"
#include "exams/ExamsState.h"
#include "platform/db/Connection.h"
#include "platform/db/Recordset.h"
#include "platform/suitedb/Procedures.h"
#include "platform/ui/FlexGrid.h"
#include "platform/ui/Prompts.h"
#include "platform/ui/SortedCheckList.h"
#include "support/CoreSession.h"
#include "support/SmallScreen.h"
#include "support/TestHelpers.h"

#include <QApplication>
#include <QGuiApplication>
#include <QKeyEvent>
#include <QLineEdit>
#include <QPushButton>
#include <QScreen>

#include <gtest/gtest.h>

#include <memory>

namespace {

using exams::ChecklistSetup;
using exams::ChecklistSetups;
namespace basket = core::basket;

// Drives the real checklist windows with key presses and reads the outcome from a basket grid, the
// prompts recorded and the tick of the line. A click on a line runs the program's own path:
// database checks, then the request details, then the price and the basket row. The fixture
// answers for the surroundings: a chart entry pointing at its own grids and lists, a lambda in
// place of the details dialog, and a price procedure where the catalogue has none. These reach the
// program through global registries and variables, so SetUp fills the registries and TearDown
// empties them. A list has to be fetched before its window is used, because fetching it is what
// loads the window.
const QString kVisit = QStringLiteral("000090001B");

// A catalogue line as the chart lays it out: description to 50, the department code, a blank, the code in four.
QString Line(const QString& description, const char* dept, const QString& code)
{
    // The columns are fixed: with "Hot pack", "PT" and "7" the line is 8 letters, 42 blanks, "PT",
    // one blank and "   7", 57 characters in all. Padding never cuts, so a description over 50 or
    // a code over 4 characters would push the line out of its columns.
    return description.leftJustified(50, QLatin1Char(' ')) + QString::fromLatin1(dept) + QLatin1Char(' ') +
           code.rightJustified(4, QLatin1Char(' '));
}

// Sends the press alone, with no release and no text. sendEvent delivers it before returning, so
// whatever the key sets off, a whole modal dialog included, is over when the caller checks the
// result.
void Press(QWidget* widget, int key)
{
    QKeyEvent press(QEvent::KeyPress, key, Qt::NoModifier);
    QApplication::sendEvent(widget, &press);
}

// What the request details leave behind when they close (a stand-in of the dialog).
struct RequestDetails {
    bool cancelled = false;
    QString stat = QStringLiteral("Y");
};

// Holds everything a pick touches, so a test needs only to add lines to a list, click them and
// look at the basket. The members are linked by address, which makes their order and the clean-up
// in TearDown matter.
class ChecklistTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        basket_.setCols(basket::ColumnCount);
        // Two rows is the empty basket: row 0 is not used for orders and row 1 is the first order
        // row, blank until a pick fills it.
        basket_.setRows(2);
        basket_.setFormatString(basket::FormatString);
        entry_.mshflexOrders = &basket_;
        entry_.mshflexProfileList = &profiles_;
        entry_.lstListOthers = &others_;
        // Answers the visit number for txtId alone and an empty string for any other box. The
        // visit is the same one the request rows below are inserted under, so the checks find
        // them.
        entry_.HeaderText = [](const QString& box) {
            return box == QLatin1String("txtId") ? kVisit : QString();
        };
        core::SetChartRequestEntry(&entry_);
        core::InOutPatient = QStringLiteral("O");
        // The room class is the price class of an ordinary patient: the first test expects prices
        // asked for class "A".
        core::PatientRoomClass = QStringLiteral("A");
        core::DupRequestMsgHead = QStringLiteral("The same exam had been requested at ");
        core::DupRequestMsgTail = QStringLiteral("   and it is Pending.");

        exams::RegisterWindows();
        // Runs in place of the dialog: it notes the values it was opened with, then leaves its
        // results in the same globals the pick reads afterwards. Several results differ from one
        // another ("FASTING", "CHEST PAIN", specimen "0", dialysis "2"), so one written to the
        // wrong column shows up. The lambda holds this fixture's address and must be unregistered
        // before the fixture goes.
        core::RegisterWindow(core::windows::frmRemarks, {[this](const core::WindowValues& values) {
                                                             remarksShown.append(values);
                                                             core::RequestCancelled = details.cancelled;
                                                             core::RequestStat = details.stat;
                                                             core::RequestRemarks = QStringLiteral("FASTING");
                                                             core::RequestReason = QStringLiteral("CHEST PAIN");
                                                             core::RequestSpecimen = QStringLiteral("0");
                                                             core::PatientTransplantFlag = QStringLiteral("1");
                                                             core::PatientDialysisFlag = QStringLiteral("2");
                                                             core::RequestAMPickUp = true;
                                                             return core::WindowValues{};
                                                         },
                                                         {}});
        StandInPriceProcedure();
    }
    // The registries are global and outlive the test, so all that points into this fixture or its
    // windows is withdrawn here, while the members still exist. The empty functions replace the
    // two list look-ups of each checklist, and the null entry ends the chart's hold on the member
    // grids.
    void TearDown() override
    {
        for (const ChecklistSetup& setup : ChecklistSetups) {
            core::CloseWindow(QString::fromLatin1(setup.window));
            core::UnregisterWindow(QString::fromLatin1(setup.window));
            core::RegisterExamList(QString::fromLatin1(setup.list), {});
            core::RegisterLoadedExamList(QString::fromLatin1(setup.list), {});
        }
        core::UnregisterWindow(core::windows::frmRemarks);
        core::SetChartRequestEntry(nullptr);
    }

    // Until the station's price procedure is in the suite database, one that answers "dept/class/code", so that a
    // row shows which arguments priced it.
    void StandInPriceProcedure()
    {
        // The cast gives null when the connection's catalogue is of another kind, and then nothing
        // is added. A procedure already present is kept too, which is why the tests compare with
        // StationPrice and not with a fixed amount.
        auto* catalog = dynamic_cast<suitedb::Catalog*>(session_.Conn().Catalog());
        if (!catalog || catalog->Has(QStringLiteral("STATION"), QStringLiteral("Nurse_GetExamAmount")))
            return;
        catalog->AddNative(QStringLiteral("STATION"), QStringLiteral("Nurse_GetExamAmount"),
                           [](db::Connection&, std::vector<QVariant>& args) {
                               // For department CT, class A and code 125 the amount reads
                               // "CT/A/125", so a wrong class or code is visible in the failed
                               // comparison.
                               const QString amount = args.at(0).toString() + u'/' + args.at(1).toString() + u'/' +
                                                      args.at(2).toString();
                               return db::Recordset({QStringLiteral("Amount")}, {{amount}});
                           });
    }
    // The price the station's procedure gives, as the row should carry it.
    QString StationPrice(const char* dept, const QString& priceClass, const QString& code)
    {
        // Asks through the same call whichever procedure is in place. No price becomes an empty
        // string, which is equal to an empty Amount cell.
        return exams::data::GetExamAmount(session_.Conn(), QString::fromLatin1(dept), priceClass, code)
            .value_or(QString());
    }

    // The checklist's list through the exam-list registry, as the chart's catalogue load reaches it.
    ui::SortedCheckList& List(const ChecklistSetup& setup)
    {
        // The first call for a setup loads its window, hidden; later calls give the list of that
        // same window. Once CloseWindow has unloaded it, the list has to be fetched again.
        ui::SortedCheckList* list = core::ExamList(QString::fromLatin1(setup.list));
        EXPECT_NE(list, nullptr);
        return *list;
    }
    exams::frmChecklist& Window(const ChecklistSetup& setup)
    {
        // LoadedChecklist gives null for a window that is not loaded, and the result is
        // dereferenced here, so call List for the same setup first.
        return *exams::LoadedChecklist(QString::fromLatin1(setup.window));
    }
    // Ticks or unticks the line as the user does, with Space on it.
    void Click(ui::SortedCheckList& list, const QString& line)
    {
        // The line must be current before the key goes out, since Space acts on the current line.
        // The same call ticks or unticks depending on the state it finds, and unlike SetSelected
        // it runs the checks and the basket work.
        list.setListIndex(list.FindExact(line));
        Press(&list, Qt::Key_Space);
    }
    bool Ticked(ui::SortedCheckList& list, const QString& line) { return list.Selected(list.FindExact(line)); }
    int FilledRows() { return int(basket::FilledRows(basket_).size()); }

    void Exec(const QString& sql, const db::Args& args = {}) { session_.Conn().Execute(sql, args); }
    void PendingRequest(const QString& code, const QString& dept)
    {
        // Leaves RecordStatus and ProcessDate unset, which makes the request a pending one. The
        // date can be fixed because the pending check is expected to refuse whatever day the test
        // runs.
        Exec(QStringLiteral("INSERT INTO STATION..tbNurseCommunicationFile (IDNum, RevenueID, ItemID, RequestDate) "
                            "VALUES (?, ?, ?, '2026-01-05 09:30:00')"),
             {kVisit, dept, code});
    }
    void ProcessedToday(const QString& code, const QString& dept)
    {
        // GETDATE() keeps the row on the current day at each run; a fixed date would stop counting
        // as today.
        Exec(QStringLiteral("INSERT INTO STATION..tbNurseCommunicationFile (IDNum, RevenueID, ItemID, RecordStatus, "
                            "ProcessDate) VALUES (?, ?, ?, 'X', GETDATE())"),
             {kVisit, dept, code});
    }

    testsupport::CoreSession session_;
    ui::ScriptedPrompts prompts_;
    // Takes a reference to prompts_, so it has to be declared after it: members are built in this
    // order and destroyed in reverse, and the scope must end while the prompts still exist.
    ui::ScopedPrompts scopedPrompts_{prompts_};
    ui::FlexGrid basket_;
    ui::FlexGrid profiles_;
    ui::SortedCheckList others_;
    // Registered by its address and itself holding the addresses of the grids and the list above,
    // so it may be used only between SetUp and TearDown.
    core::ChartRequestEntry entry_;
    RequestDetails details;
    // Gains one entry per opening of the request details, so its size tells whether, and how
    // often, a pick got past the checks.
    QList<core::WindowValues> remarksShown;
};

// Dereferences the look-up without a test, so the name must be one of the windows in
// ChecklistSetups, spelt as it is there.
const ChecklistSetup& SetupOf(const char* window) { return *exams::FindChecklistSetup(QString::fromLatin1(window)); }

// What one checklist should show, written out here and not read from ChecklistSetups, so that a
// changed entry in that table fails the test.
struct Expected {
    const char* window;
    const char* caption;
    const char* dept;
    const char* list;
    const char* deptBox;
    const char* closeButton;
    const char* closeCaption;
};

// Runs the same pick through all seven checklists in one fixture, so what a pass leaves behind
// (basket row, noted details, last price) is cleared before the next click.
TEST_F(ChecklistTest, EachChecklistWritesItsOwnBasketRow)
{
    const Expected cases[] = {
        {"frmPTFile", "PTExaminations", "PT", "lstListPT", "txtPtDept", "cmdPTExit", "&Close"},
        {"frmCTfile", "CT Scan Examinations", "CT", "lstListCT", "txtCtdept", "cmdCTExit", "&Close"},
        {"frmRTfile", "Pulmonary Examinations", "PA", "lstListRTS", "txtRTdept", "cmdRTExit", "&Close"},
        {"frmAudio", "Audiometry Examinations", "AU", "lstListAudio", "txtAUDept", "cmdAUexit", "&Close"},
        {"frmHeart", "Heart Station Examinations", "HS", "lstListHS", "txtHSDept", "cmdHSexit", "&Close"},
        {"frmNuclear", "Nuclear Medicine Examinations", "NU", "lstListNuclear", "txtNUDept", "cmdNUexit", "&Close"},
        {"frmNeuRoExams", "Neurology Examinations", "NE", "lstListNeuro", "txtNEDept", "cmdNEexit", "&Exit"},
    };
    for (const Expected& c : cases) {
        SCOPED_TRACE(c.window);
        const ChecklistSetup* setup = exams::FindChecklistSetup(QString::fromLatin1(c.window));
        ASSERT_NE(setup, nullptr);
        // Audiometry is the exception in the expected row: its price and its "Y" column stay
        // empty.
        const bool audiometry = QLatin1String(c.dept) == QLatin1String("AU");

        // Reaching the list loads the window without showing it.
        EXPECT_EQ(core::LoadedExamList(QString::fromLatin1(c.list)), nullptr);
        // The order of these steps counts: LoadedExamList must be asked before List, which loads
        // the window, and Window only works after it.
        ui::SortedCheckList& list = List(*setup);
        EXPECT_EQ(core::LoadedExamList(QString::fromLatin1(c.list)), &list);
        exams::frmChecklist& window = Window(*setup);
        EXPECT_FALSE(window.isVisible());
        EXPECT_EQ(window.windowTitle(), QLatin1String(c.caption));
        // The box and the button carry a different object name in each department, while the code
        // reaches them by the common members; both ways must lead to the same widget.
        EXPECT_EQ(window.findChild<QLineEdit*>(QLatin1String(c.deptBox)), window.txtDept);
        EXPECT_EQ(window.findChild<QPushButton*>(QLatin1String(c.closeButton)), window.cmdExit);
        EXPECT_EQ(window.cmdExit->text(), QLatin1String(c.closeCaption));
        // The lines are columns made with blanks, which line up only when all characters are
        // equally wide.
        EXPECT_TRUE(list.font().fixedPitch());

        // A second line, so that the row has to come from the line clicked and not from the only
        // one there is.
        const QString first = Line(QStringLiteral("Abdomen"), c.dept, QStringLiteral("3"));
        const QString picked = Line(QStringLiteral("Study of the chest"), c.dept, QStringLiteral("125"));
        list.AddItem(picked);
        list.AddItem(first);
        // A marker no price could equal: it shows whether the pick wrote ExamAmount or left it as
        // it was.
        core::ExamAmount = QStringLiteral("left by an earlier pick");
        remarksShown.clear();
        // Cutting the grid to two rows and blanking row 1 gives each pass an empty basket, so that
        // its pick lands in row 1.
        basket_.setRows(2);
        for (int col = 0; col < basket::ColumnCount; ++col)
            basket_.setTextMatrix(1, col, QString());

        Click(list, picked);

        ASSERT_EQ(remarksShown.size(), 1);
        EXPECT_EQ(remarksShown[0].value(core::keys::DeptID).toString(), QLatin1String(c.dept));
        // The default is true, so the check also fails when the key is not passed at all: the
        // caller has to switch the specimen off explicitly.
        EXPECT_FALSE(remarksShown[0].value(core::keys::SpecimenEnabled, true).toBool());
        ASSERT_EQ(FilledRows(), 1);
        const basket::Row row = basket::RowAt(basket_, 1);
        const QString price = audiometry ? QString() : StationPrice(c.dept, QStringLiteral("A"), QStringLiteral("125"));
        // The whole row in column order. For CT it holds "CT", "125", the description without its
        // padding, the price for class A, "Y" and the remarks, then the list's name and the
        // complete 57-character line, by which an untick later finds the row.
        const basket::Row want{QString(), QString::fromLatin1(c.dept), QStringLiteral("125"),
                               QStringLiteral("Study of the chest"), QStringLiteral("1"), price, QString(),
                               audiometry ? QString() : QStringLiteral("Y"), QStringLiteral("FASTING"),
                               QString::fromLatin1(c.list), picked, QStringLiteral("1"), QStringLiteral("0"),
                               QStringLiteral("1"), QStringLiteral("2"), QStringLiteral("1"), QString(),
                               QStringLiteral("CHEST PAIN"), QString(), QString(), QString()};
        for (int col = 0; col < basket::ColumnCount; ++col)
            EXPECT_EQ(row[std::size_t(col)], want[std::size_t(col)]) << "column " << col;
        // Audiometry prices nothing and leaves the price of the last pick alone.
        EXPECT_EQ(core::ExamAmount, audiometry ? QStringLiteral("left by an earlier pick") : price);
        EXPECT_TRUE(Ticked(list, picked));
        EXPECT_TRUE(prompts_.Shown().empty());
    }
}

// Follows the basket from empty to two rows and back. Row 1 is filled in place when it is blank;
// otherwise a new row is added below.
TEST_F(ChecklistTest, TicksFillRowOneThenAppendAndUntickRemovesTheLinesOwnRow)
{
    const ChecklistSetup& ct = SetupOf("frmCTfile");
    ui::SortedCheckList& list = List(ct);
    const QString brain = Line(QStringLiteral("Brain plain"), "CT", QStringLiteral("12"));
    const QString chest = Line(QStringLiteral("Chest plain"), "CT", QStringLiteral("13"));
    list.AddItem(chest);
    list.AddItem(brain);

    Click(list, brain);
    Click(list, chest);
    ASSERT_EQ(FilledRows(), 2);
    EXPECT_EQ(basket_.TextMatrix(1, basket::String), brain);
    EXPECT_EQ(basket_.TextMatrix(2, basket::String), chest);

    // A second click on a ticked line is an untick. Brain leaves row 1 and chest moves up from row
    // 2, so rows must be found by their line and not by a remembered number.
    Click(list, brain);
    EXPECT_FALSE(Ticked(list, brain));
    ASSERT_EQ(FilledRows(), 1);
    EXPECT_EQ(basket_.TextMatrix(1, basket::String), chest);

    // The basket's only row is emptied, not removed.
    Click(list, chest);
    EXPECT_TRUE(basket::IsEmpty(basket_));
    EXPECT_EQ(basket_.Rows(), 2);
    for (int col = 0; col < basket::ColumnCount; ++col)
        EXPECT_TRUE(basket_.TextMatrix(1, col).isEmpty()) << "column " << col;

    // An untick that finds no row of its line changes nothing.
    basket::Add(basket_, basket::Row{QString(), QStringLiteral("LB"), QStringLiteral("5")});
    // SetSelected sets the tick without a pick, giving a ticked line with no row. The LB row has
    // an empty String column, so the untick must not take it for this line's row.
    list.SetSelected(list.FindExact(brain), true);
    Click(list, brain);
    EXPECT_EQ(FilledRows(), 1);
    EXPECT_EQ(basket_.TextMatrix(1, basket::Code), QLatin1String("5"));
}

// A cancelled dialog must leave no trace: no row, no tick and no flag.
TEST_F(ChecklistTest, EscapeInTheRequestDetailsWritesNothingAndUnticksTheLine)
{
    ui::SortedCheckList& list = List(SetupOf("frmHeart"));
    const QString ecg = Line(QStringLiteral("Ecg"), "HS", QStringLiteral("40"));
    list.AddItem(ecg);
    details.cancelled = true;

    Click(list, ecg);

    EXPECT_EQ(remarksShown.size(), 1);
    EXPECT_TRUE(basket::IsEmpty(basket_));
    EXPECT_FALSE(Ticked(list, ecg));
    // The pick itself puts the flag back to false after reading it, so one cancel does not carry
    // over into a later request.
    EXPECT_FALSE(core::RequestCancelled);

    // Ticking it again asks again.
    details.cancelled = false;
    Click(list, ecg);
    EXPECT_EQ(remarksShown.size(), 2);
    EXPECT_EQ(FilledRows(), 1);
}

// The checks come before the request details: the details open only when the exam is not pending
// and, if it was processed today, the user agrees to repeat it.
TEST_F(ChecklistTest, PendingAndProcessedTodayChecksDecideWhetherTheExamIsAsked)
{
    struct Case {
        // One outcome of the checks. An unset repeat queues no answer, as no question is expected,
        // and a null message means that no prompt may appear.
        const char* name;
        bool pending;
        bool processedToday;
        std::optional<ui::Answer> repeat; // the answer to the processed-today question
        bool added;
        const char* message;
    };
    const Case cases[] = {
        {"pending", true, false, std::nullopt, false, "The same exam had been requested at "},
        {"processed today, not repeated", false, true, ui::Answer::No, false, "This request has been PROCESSED TODAY AT "},
        {"processed today, repeated", false, true, ui::Answer::Yes, true, "This request has been PROCESSED TODAY AT "},
        {"neither", false, false, std::nullopt, true, nullptr},
    };
    int code = 100;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        ui::SortedCheckList& list = List(SetupOf("frmNuclear"));
        // Codes run from 101 to 104, one for each case, so the request rows of earlier cases,
        // which stay in the table, do not affect later ones.
        const QString exam = QString::number(++code);
        const QString line = Line(QStringLiteral("Bone scan ") + exam, "NU", exam);
        list.AddItem(line);
        if (c.pending)
            PendingRequest(exam, QStringLiteral("NU"));
        if (c.processedToday)
            ProcessedToday(exam, QStringLiteral("NU"));
        // Empties the record first, so the single text expected below is from this case, and only
        // then queues the answer.
        prompts_.Clear();
        if (c.repeat)
            prompts_.Answer(*c.repeat);
        // The basket is not emptied between cases: the third brings it from 0 to 1 row and the
        // fourth from 1 to 2, so the rows are compared with the count before the click.
        const int rowsBefore = FilledRows();
        remarksShown.clear();

        Click(list, line);

        EXPECT_EQ(remarksShown.size(), c.added ? 1 : 0);
        EXPECT_EQ(FilledRows(), rowsBefore + (c.added ? 1 : 0));
        EXPECT_EQ(Ticked(list, line), c.added);
        if (c.message) {
            ASSERT_EQ(prompts_.Texts().size(), 1);
            // Only the start is compared, because the text goes on with details of the request,
            // such as a processing time that changes with each run.
            EXPECT_TRUE(prompts_.LastText().startsWith(QLatin1String(c.message))) << prompts_.LastText().toStdString();
        } else {
            EXPECT_TRUE(prompts_.Texts().isEmpty());
        }
    }
}

// The tick has to agree with the basket: while a row holds the line it is shown ticked, even when
// the click itself added nothing.
TEST_F(ChecklistTest, ALineTheBasketHoldsIsNotAddedTwiceAndStaysTickedWhenACheckRefuses)
{
    ui::SortedCheckList& list = List(SetupOf("frmPTFile"));
    const QString therapy = Line(QStringLiteral("Hot pack"), "PT", QStringLiteral("7"));
    list.AddItem(therapy);
    // The basket already holds the line (an earlier pick whose tick was lost), the line shows no tick.
    basket::Row held{};
    held[basket::Dept] = QStringLiteral("PT");
    held[basket::Code] = QStringLiteral("7");
    // The full line is what ties the row to the list entry. Adding the row straight to the basket
    // leaves the list without a tick.
    held[basket::String] = therapy;
    basket::Add(basket_, held);

    Click(list, therapy);
    EXPECT_TRUE(remarksShown.isEmpty());
    EXPECT_EQ(FilledRows(), 1);
    EXPECT_TRUE(Ticked(list, therapy));

    // Refused by the pending check: the basket still sends the exam, so the line keeps its tick.
    list.SetSelected(list.FindExact(therapy), false);
    PendingRequest(QStringLiteral("7"), QStringLiteral("PT"));
    Click(list, therapy);
    // The count covers both clicks, so the first one, on a line already held, showed no prompt.
    EXPECT_EQ(prompts_.Texts().size(), 1);
    EXPECT_EQ(FilledRows(), 1);
    EXPECT_TRUE(Ticked(list, therapy));
}

// An error in the checks has to count as a refusal: the pick stops before the request details are
// opened.
TEST_F(ChecklistTest, DatabaseErrorInTheChecksShowsTheErrorBoxAndLeavesTheLineUnticked)
{
    ui::SortedCheckList& list = List(SetupOf("frmRTfile"));
    const QString spirometry = Line(QStringLiteral("Spirometry"), "PA", QStringLiteral("21"));
    list.AddItem(spirometry);
    const QString station = session_.Conn().SchemaName(QStringLiteral("STATION"));
    // Renaming the request table makes the queries on it fail while the connection and the other
    // tables go on working. The statement is native, so the schema's actual name has to be put in.
    session_.Conn().ExecuteNative(
        QStringLiteral("ALTER TABLE \"%1\".TBNURSECOMMUNICATIONFILE RENAME TO gone_requests").arg(station));

    Click(list, spirometry);

    EXPECT_EQ(prompts_.Texts().size(), 1);
    EXPECT_TRUE(remarksShown.isEmpty());
    EXPECT_TRUE(basket::IsEmpty(basket_));
    EXPECT_FALSE(Ticked(list, spirometry));
}

// Covers the three outcomes for class F: a rate found, a rate table without the exam, and a
// department with no table.
TEST_F(ChecklistTest, ClassFPatientsArePricedFromTheDepartmentsRateTable)
{
    // The class-"F" rate table of CT exams, made here when the suite database does not hold it yet.
    try {
        // Only a probe: the code matches no row, and what counts is whether the query throws
        // because the table or its column is not there.
        session_.Conn().OpenRecordset(QStringLiteral("SELECT rateF FROM BUILD_FILE..tbCoCTExam WHERE CtExamID = ?"),
                                      {QStringLiteral("none")});
    } catch (const db::Error&) {
        session_.Conn().ExecuteNative(
            QStringLiteral("CREATE TABLE \"%1\".tbCoCTExam (CtExamID VARCHAR(10) PRIMARY KEY, rateF NUMERIC(12, 2))")
                .arg(session_.Conn().SchemaName(QStringLiteral("BUILD_FILE"))));
    }
    Exec(QStringLiteral("INSERT INTO BUILD_FILE..tbCoCTExam (CtExamID, rateF) VALUES ('12', 4500)"));
    // This row makes the visit class F although the room class is still "A" from SetUp.
    Exec(QStringLiteral("INSERT INTO STATION..tbNursePatientType (IdNum, PatientKind, isSpecial) VALUES (?, 'O', '1')"),
         {kVisit});

    ui::SortedCheckList& ct = List(SetupOf("frmCTfile"));
    const QString priced = Line(QStringLiteral("Brain plain"), "CT", QStringLiteral("12"));
    const QString unpriced = Line(QStringLiteral("Chest plain"), "CT", QStringLiteral("13"));
    ct.AddItem(priced);
    ct.AddItem(unpriced);
    Click(ct, priced);
    Click(ct, unpriced);
    ASSERT_EQ(FilledRows(), 2);
    EXPECT_EQ(basket_.TextMatrix(1, basket::Amount), QLatin1String("4500"));
    // Exam 13 has no rate, and the amount stays empty; it does not fall back to the station's
    // price, which Neurology below does use.
    EXPECT_EQ(basket_.TextMatrix(2, basket::Amount), QString());

    // Neurology has no rate table of its own: the station's price of class "F".
    ui::SortedCheckList& neuro = List(SetupOf("frmNeuRoExams"));
    const QString eeg = Line(QStringLiteral("Eeg"), "NE", QStringLiteral("30"));
    neuro.AddItem(eeg);
    Click(neuro, eeg);
    ASSERT_EQ(FilledRows(), 3);
    EXPECT_EQ(basket_.TextMatrix(3, basket::Amount), StationPrice("NE", QStringLiteral("F"), QStringLiteral("30")));
}

// The exit button hides the window and CloseWindow unloads it; the test tells the two apart by
// what is left after each.
TEST_F(ChecklistTest, CloseUnticksTheDepartmentInOtherDepartmentsAndKeepsTheTicks)
{
    // The entry is the name, 100 blanks and the department code as its last two characters. It is
    // passed whole to the window, as the same text must be found again in the other-departments
    // list.
    const QString ctEntry = QStringLiteral("CT SCAN") + QString(100, QLatin1Char(' ')) + QStringLiteral("CT");
    const QString heartEntry = QStringLiteral("HEART STATION") + QString(100, QLatin1Char(' ')) + QStringLiteral("HS");
    others_.AddItem(ctEntry);
    others_.AddItem(heartEntry);
    others_.SetSelected(others_.FindExact(ctEntry), true);
    others_.SetSelected(others_.FindExact(heartEntry), true);

    ui::SortedCheckList& list = List(SetupOf("frmCTfile"));
    const QString brain = Line(QStringLiteral("Brain plain"), "CT", QStringLiteral("12"));
    list.AddItem(brain);

    bool shownModally = false;
    // The handler runs while the dialog is up, so it must be set before ShowWindow; the checks
    // after that call see the state once the dialog has closed.
    prompts_.OnModal([&](QDialog& dialog) {
        auto& window = static_cast<exams::frmChecklist&>(dialog);
        shownModally = window.isVisible();
        // The hidden box carries the entry the window was opened with, which tells the exit which
        // department to untick.
        EXPECT_EQ(window.txtDept->text(), ctEntry);
        EXPECT_FALSE(window.txtDept->isVisible());
        Click(*window.lstList, brain);
        window.cmdExit->click();
    });
    core::ShowWindow(core::windows::frmCTfile, {{core::keys::txtDept, ctEntry}});

    EXPECT_TRUE(shownModally);
    exams::frmChecklist* window = exams::LoadedChecklist(core::windows::frmCTfile);
    ASSERT_NE(window, nullptr);
    EXPECT_FALSE(window->isVisible());
    // The entry loses its tick but stays in the list, the other department is untouched, and the
    // picked exam stays in the basket.
    EXPECT_FALSE(Ticked(others_, ctEntry));
    EXPECT_TRUE(Ticked(others_, heartEntry));
    EXPECT_EQ(others_.ListCount(), 2);
    EXPECT_EQ(FilledRows(), 1);

    // Shown again, the window still has its tick; unloading takes it.
    prompts_.OnModal([&](QDialog& dialog) {
        EXPECT_TRUE(Ticked(*static_cast<exams::frmChecklist&>(dialog).lstList, brain));
    });
    core::ShowWindow(core::windows::frmCTfile, {{core::keys::txtDept, ctEntry}});
    // Unloading also clears the list from the registry, so the reference fetched above must not be
    // used from here on.
    core::CloseWindow(core::windows::frmCTfile);
    EXPECT_EQ(exams::LoadedChecklist(core::windows::frmCTfile), nullptr);
    EXPECT_EQ(core::LoadedExamList(QStringLiteral("lstListCT")), nullptr);
}

TEST_F(ChecklistTest, TheNeurologyCloseBoxIsItsExitButton)
{
    const QString neuroEntry = QStringLiteral("NEUROLOGY") + QString(100, QLatin1Char(' ')) + QStringLiteral("NE");
    others_.AddItem(neuroEntry);
    others_.SetSelected(0, true);
    ui::SortedCheckList& list = List(SetupOf("frmNeuRoExams"));
    const QString eeg = Line(QStringLiteral("Eeg"), "NE", QStringLiteral("30"));
    list.AddItem(eeg);

    prompts_.OnModal([&](QDialog& dialog) {
        EXPECT_TRUE(dialog.windowFlags().testFlag(Qt::WindowCloseButtonHint));
        Click(*static_cast<exams::frmChecklist&>(dialog).lstList, eeg);
        // Closes the dialog as its close box would, without touching the exit button; the
        // department must still be unticked and the window kept loaded.
        dialog.close();
        EXPECT_FALSE(dialog.isVisible());
    });
    core::ShowWindow(core::windows::frmNeuRoExams, {{core::keys::txtDept, neuroEntry}});

    EXPECT_FALSE(Ticked(others_, neuroEntry));
    // Still loaded with its list and tick, so a basket row of this list can still be given back.
    ASSERT_NE(exams::LoadedChecklist(core::windows::frmNeuRoExams), nullptr);
    EXPECT_TRUE(Ticked(list, eeg));
}

TEST_F(ChecklistTest, TheKeyboardTicksWithSpaceAndLeavesOnlyByTheCloseButton)
{
    const ChecklistSetup& audio = SetupOf("frmAudio");
    ui::SortedCheckList& list = List(audio);
    const QString pta = Line(QStringLiteral("Pure tone audiometry"), "AU", QStringLiteral("2"));
    list.AddItem(pta);
    exams::frmChecklist& window = Window(audio);
    // Without a title bar there is no close box either, unlike Neurology, so the button is the way
    // out.
    EXPECT_FALSE(window.windowFlags().testFlag(Qt::WindowTitleHint));

    prompts_.OnModal([&](QDialog& dialog) {
        // Makes the dialog the active window, so that the focus and the Tab key behave as they
        // would for a user.
        QApplication::setActiveWindow(&dialog);
        EXPECT_EQ(dialog.focusWidget(), window.lstList);
        list.setListIndex(0);
        Press(window.lstList, Qt::Key_Space);
        EXPECT_TRUE(list.Selected(0));
        // Neither Enter in the list nor Esc leaves the window.
        Press(window.lstList, Qt::Key_Return);
        Press(window.lstList, Qt::Key_Escape);
        EXPECT_TRUE(dialog.isVisible());
        // One Tab leads from the list to the button. Enter was ignored in the list just before,
        // but on the button it closes the window.
        Press(window.lstList, Qt::Key_Tab);
        EXPECT_EQ(dialog.focusWidget(), window.cmdExit);
        Press(window.cmdExit, Qt::Key_Return);
        EXPECT_FALSE(dialog.isVisible());
    });
    core::ShowWindow(core::windows::frmAudio, {});
    // The pick counts although the window was opened without a department entry.
    EXPECT_EQ(FilledRows(), 1);
}

TEST(ChecklistScreenFit, EveryChecklistFitsASmallScreen)
{
    // When this call returns true there is nothing more to do in this pass; the measurements below
    // are for a pass in which it returns false.
    if (testsupport::RanOnSmallScreen("ChecklistScreenFit.*"))
        return;
    const QRect area = QGuiApplication::primaryScreen()->availableGeometry();
    for (const ChecklistSetup& setup : ChecklistSetups) {
        SCOPED_TRACE(setup.window);
        // Built straight from its setup, without registry, session or chart entry, and destroyed
        // at the end of each pass.
        exams::frmChecklist window(setup);
        window.show();
        // Lets the pending show and layout events run first; the sizes read before that would not
        // be the final ones.
        QApplication::processEvents();
        EXPECT_TRUE(area.contains(window.frameGeometry())) << window.width() << "x" << window.height();
        // 57 is the length of a full line: 50 for the description, 2 for the department, 1 blank
        // and 4 for the code. In a fixed-pitch font 57 letters M are as wide as any such line, so
        // the code at the end is not cut off.
        EXPECT_GE(window.lstList->width(), window.lstList->fontMetrics().horizontalAdvance(QString(57, u'M')));
    }
}

} // namespace
