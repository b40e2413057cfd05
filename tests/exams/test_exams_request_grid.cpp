// The coded request grid against a fresh suite database: exams typed by code, priced, checked and given their
// request details (a stand-in for the details dialog), then handed over into a chart's basket, or not.

#include "exams/RequestGridData.h"
#include "exams/frmRequest.h"

#include "core/Names.h"
#include "core/OrderBasket.h"
#include "core/ProgramState.h"
#include "core/SuiteComponents.h"
#include "core/WindowHooks.h"
#include "core/modPatientLookups.h"
#include "core/modProfiles.h"
#include "core/modQuantityRules.h"
#include "core/modRequestChecks.h"
#include "core/modRequestValues.h"
#include "platform/components/clsCodeSearch.h"
#include "platform/ui/EntryGrid.h"
#include "platform/ui/FlexGrid.h"
#include "platform/ui/Prompts.h"
#include "platform/ui/SortedCheckList.h"
#include "support/CoreSession.h"
#include "support/SmallScreen.h"
#include "platform/ui/Window.h"

#include <gtest/gtest.h>

#include <QtTest/QTest>
#include <QApplication>
#include <QDateTime>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

#include <deque>
#include <memory>

namespace {

using namespace exams::requestgrid;

// Sends the key pair straight to the widget, whether or not it has the focus. sendEvent returns
// after the handlers have run, so a test can check the grid on the next line. The text is passed
// separately because a line edit inserts the event's text, not its key code.
void Press(QWidget* widget, int key, const QString& text = {})
{
    QKeyEvent press(QEvent::KeyPress, key, Qt::NoModifier, text);
    QApplication::sendEvent(widget, &press);
    QKeyEvent release(QEvent::KeyRelease, key, Qt::NoModifier, text);
    QApplication::sendEvent(widget, &release);
}

// What the request-details stand-in leaves for the window.
struct Details {
    // These defaults also serve when a test queues nothing: the exam is accepted as routine, with
    // no remarks, no specimen and no AM pick-up.
    bool cancel = false;
    QString stat = QStringLiteral("N");
    QString remarks;
    QString specimen;
    bool amPickUp = false;
};

const QString kIdNum = QStringLiteral("000090001B");

// Gives each test a small catalogue, an empty basket and profile grid, and a registered answer for
// the details dialog. A test opens the window with Open, types through Enter and Press, and reads
// the result with Cell or, after Accept, with BasketCodes. The basket and the chart's profile grid
// belong to the fixture and outlive a window, so a test can open several windows in turn on the
// same chart.
class RequestGrid : public ::testing::Test {
protected:
    void SetUp() override
    {
        db::Connection& c = session.Conn();
        // The rates differ so that an amount tells which column it came from: LB001 costs 350 at
        // RateA, 300 at RateF and 399 at RateI. LB004 has a largest quantity of 3; the rows with
        // NULL there are treated as 1, which decides whether the editor stops on QTY.
        c.Execute("INSERT INTO BUILD_FILE..tbCoLabExam (LabExamID, LabExam, LabSectionID, RateA, RateB, RateC, RateD, "
                  "RateE, RateF, RateG, RateH, RateI, Isprocedure, Openquantity, MaxQty) VALUES "
                  "('LB001', 'COMPLETE BLOOD COUNT', 'HEMA', 350, 360, 370, 380, 390, 300, 395, 398, 399, 0, 0, NULL), "
                  "('LB002', 'URINALYSIS', 'CLIN', 150, 150, 150, 150, 150, 120, 150, 150, 155, 0, 0, NULL), "
                  "('LB004', 'ARTERIAL BLOOD GAS', 'CHEM', 1200, 1200, 1200, 1200, 1200, 1000, 1200, 1200, 1300, 1, 1, 3), "
                  "('LB010', 'CHEMISTRY PROFILE 3', 'CHEM', 900, 900, 900, 900, 900, 800, 900, 900, 950, 0, 0, NULL), "
                  "('LB011', 'FASTING BLOOD SUGAR', 'CHEM', 180, 180, 180, 180, 180, 150, 180, 180, 185, 0, 0, NULL), "
                  "('LB012', 'BLOOD UREA NITROGEN', 'CHEM', 200, 200, 200, 200, 200, 170, 200, 200, 205, 0, 0, NULL)");
        // LB010 is the profile, and LB011 and LB012 are its members. All three are also exams of
        // their own above, so each can be typed by itself and clash with the others.
        c.Execute("INSERT INTO BUILD_FILE..tbCoLabProfile (ProfileID, ExamID, SortOrder) VALUES "
                  "('LB010', 'LB011', 1), ('LB010', 'LB012', 2)");
        c.Execute("INSERT INTO BUILD_FILE..tbCoXrayExam (XrayExamID, XrayExam, RateA, Isprocedure, Openquantity, MaxQty) "
                  "VALUES ('XR001', 'CHEST PA', 450, 0, 0, NULL)");
        // The code M01 stands in two sections on purpose: a look-up that left out the section
        // could return the wrong exam and price.
        c.Execute("INSERT INTO BUILD_FILE..tbCoOtherRevenue (OtherSectionID, OtherRevenueID, OtherRevenue, RateA) VALUES "
                  "('MI', 'M01', 'MRI BRAIN', 9000), ('WC', 'M01', 'MAMMOGRAPHY', 2500)");

        core::CodeSearch = std::make_shared<components::clsCodeSearch>(session.Conn());
        // Two rows are the heading and one blank row, which is how an empty basket looks. The
        // first exam handed over fills the blank row, so the basket still has two rows afterwards.
        basket.setCols(core::basket::ColumnCount);
        basket.setRows(2);
        basket.setFormatString(core::basket::FormatString);
        profiles.setCols(5);
        profiles.setRows(2);
        profiles.setFormatString(core::ProfileGridFormatString);
        chart.mshflexOrders = &basket;
        chart.mshflexProfileList = &profiles;
        chart.lstListLaboratory = &labList;
        // Answers for the patient number and the room; any other box reads as empty. The room ER
        // matters to the pricing test, which gives that room a rate class.
        chart.HeaderText = [](const QString& box) {
            if (box == core::keys::txtId)
                return kIdNum;
            return box == core::keys::txtRoom ? QStringLiteral("ER") : QString();
        };
        core::SetChartRequestEntry(&chart);
        core::InOutPatient = QStringLiteral("O");
        // Stands in for the details dialog. It records what it was asked, takes the next queued
        // answer or the defaults, and leaves the result in the core request variables, where the
        // window picks it up. The returned values stay empty. Since answers are taken from the
        // front, they must be queued in the order the exams will be typed.
        core::RegisterWindow(core::windows::frmRemarks, {[this](const core::WindowValues& values) {
                                                             detailsAsked.push_back(values);
                                                             const Details d = details.empty() ? Details{} : details.front();
                                                             if (!details.empty())
                                                                 details.pop_front();
                                                             core::RequestCancelled = d.cancel;
                                                             core::RequestStat = d.stat;
                                                             core::RequestRemarks = d.remarks;
                                                             core::RequestSpecimen = d.specimen;
                                                             core::RequestAMPickUp = d.amPickUp;
                                                             core::RequestReason = QStringLiteral("reason");
                                                             return core::WindowValues{};
                                                         },
                                                         {}});
    }
    void TearDown() override
    {
        // The window goes first, while the chart, the dialog registration and the code search it
        // was opened with are still in place.
        window.reset();
        core::SetChartRequestEntry(nullptr);
        core::UnregisterWindow(core::windows::frmRemarks);
        core::CodeSearch.reset();
    }

    // Opens a fresh window and drops the one before it, so references to the old window or its
    // grid are no longer valid. The department is set before show, so the window is complete when
    // it appears. Nothing is accepted on the way: rows typed in the earlier window are lost unless
    // the test clicked Accept.
    exams::frmRequest& Open(const QString& dept)
    {
        window = std::make_unique<exams::frmRequest>();
        window->txtDept->setText(dept);
        window->setDepartment(dept);
        window->show();
        return *window;
    }
    ui::FlexGrid& Grid() const { return *window->mshflexEntry; }
    QString Cell(int row, int col) const { return Grid().TextMatrix(row, col); }
    // Types into the editor and presses Enter.
    void Enter(const QString& text)
    {
        // setText replaces whatever the editor held and does not go through the key filter, so
        // Enter("") submits an empty cell. To test which characters are let through, send them one
        // by one with Press.
        window->txtEntry->setText(text);
        Press(window->txtEntry, Qt::Key_Return, QStringLiteral("\r"));
    }
    // Fills three columns and leaves the others empty, which is enough for the checks that compare
    // department, code and description.
    void AddToBasket(const QString& dept, const QString& code, const QString& description)
    {
        core::basket::Row row{};
        row[core::basket::Dept] = dept;
        row[core::basket::Code] = code;
        row[core::basket::Description] = description;
        core::basket::Add(basket, row);
    }
    // Lists the filled rows as department:code in basket order, for example XR:XR001, so one
    // comparison covers content, order and leftovers.
    QStringList BasketCodes() const
    {
        QStringList codes;
        for (const core::basket::Row& r : core::basket::FilledRows(basket))
            codes << r[core::basket::Dept] + ':' + r[core::basket::Code];
        return codes;
    }

    // The order of these members matters, because they are destroyed from the bottom up. The
    // session outlasts what uses its connection, prompts outlasts the scope that refers to it, and
    // the grids outlast the chart entry that points to them.
    testsupport::CoreSession session;
    ui::ScriptedPrompts prompts;
    ui::ScopedPrompts scope{prompts};
    ui::FlexGrid basket;
    ui::FlexGrid profiles;
    ui::SortedCheckList labList;
    core::ChartRequestEntry chart;
    std::deque<Details> details;
    std::vector<core::WindowValues> detailsAsked;
    std::unique_ptr<exams::frmRequest> window;
};

TEST_F(RequestGrid, ACodeFillsTheRowPricedAtTheRateClassWithItsDetailsAndTheEditorMovesOn)
{
    exams::frmRequest& w = Open("LB");
    EXPECT_EQ(w.lblMessage->text(),
              "Type the Examination Code or first few letter(s) of the Examination name then press the <Enter>.");
    EXPECT_EQ(Grid().Col(), Code);
    // Queued before the code is typed, because the details are asked for while Enter is still
    // being handled.
    details.push_back({false, "Y", "first line\r\nsecond", "BL", true});
    Enter("lb001");
    EXPECT_EQ(Cell(1, Code), "LB001");
    EXPECT_EQ(Cell(1, Description), "COMPLETE BLOOD COUNT");
    EXPECT_EQ(Cell(1, Qty), "1");
    EXPECT_EQ(Cell(1, Amount), "350") << "class A: no patient type row";
    EXPECT_EQ(Cell(1, Section), "HEMA");
    EXPECT_EQ(Cell(1, Stat), "Y");
    // The carriage return and the line feed each become a space, hence the two spaces between the
    // words.
    EXPECT_EQ(Cell(1, Remarks), "first line  second") << "the remarks as one line";
    EXPECT_EQ(Cell(1, Specimen), "BL");
    EXPECT_EQ(Cell(1, AMPickUp), "1");
    EXPECT_EQ(Cell(1, Portable), "0");
    EXPECT_EQ(Cell(1, Reason), "reason");
    EXPECT_EQ(Cell(1, IncludePrevSample), "0");
    ASSERT_EQ(detailsAsked.size(), 1u);
    EXPECT_EQ(detailsAsked[0].value(core::keys::ExamID).toString(), "LB001");
    EXPECT_EQ(detailsAsked[0].value(core::keys::DeptID).toString(), "LB");
    EXPECT_TRUE(detailsAsked[0].value(core::keys::SpecimenEnabled).toBool());
    ASSERT_EQ(Grid().Rows(), 3) << "a complete row gets the next row";
    EXPECT_EQ(Cell(2, Number), "2");
    // The exam's largest quantity is 1: QTY is passed over, the editor is on STAT.
    EXPECT_EQ(Grid().Col(), Stat);
    EXPECT_EQ(w.lblMessage->text(), "Type [Y]-YES if the Examination is STAT and [N]-NO if it is ROUTINE.");

    // STAT takes Y or N only.
    w.txtEntry->clear();
    // Of the three keys, x and 1 are dropped and n is taken as a capital, so the editor ends with
    // N alone.
    for (QChar c : QStringLiteral("x1n"))
        Press(w.txtEntry, int(c.toUpper().unicode()), QString(c));
    EXPECT_EQ(w.txtEntry->text(), "N");
    Press(w.txtEntry, Qt::Key_Return, QStringLiteral("\r"));
    EXPECT_EQ(Cell(1, Stat), "N");
    EXPECT_EQ(Grid().Col(), Remarks);
    Enter("stat please");
    EXPECT_EQ(Cell(1, Remarks), "stat please");
    EXPECT_EQ(Grid().Row(), 2);
    EXPECT_EQ(Grid().Col(), Code);

    // Every patient priced from RateI with the setting on.
    core::NurseERRateI = true;
    // LB002 costs 150 at RateA and 155 at RateI, so 155 shows that the setting took effect. Row 1
    // was priced before the change.
    Enter("LB002");
    EXPECT_EQ(Cell(2, Amount), "155");
}

// Runs the same steps for three departments. A new window per case means the exam lands in row 1
// each time, and the recorded questions are cleared so that the count of one belongs to the
// current case.
TEST_F(RequestGrid, EachDepartmentLooksUpItsOwnCatalogueAndGivesTheDetailsItsDepartment)
{
    struct Case {
        const char* dept;
        const char* code;
        const char* description;
        const char* amount;
        const char* deptId; // "" none
        int afterCode;      // the column the editor goes to
    } cases[] = {
        {"XR", "XR001", "CHEST PA", "450", "XR", Stat},
        {"MI", "M01", "MRI BRAIN", "9000", "MI", Stat},
        {"WC", "M01", "MAMMOGRAPHY", "2500", "", Stat},
    };
    for (const Case& c : cases) {
        detailsAsked.clear();
        Open(c.dept);
        Enter(c.code);
        EXPECT_EQ(Cell(1, Description), c.description) << c.dept;
        EXPECT_EQ(Cell(1, Amount), c.amount) << c.dept;
        EXPECT_EQ(Cell(1, Section), "") << c.dept;
        ASSERT_EQ(detailsAsked.size(), 1u) << c.dept;
        EXPECT_EQ(detailsAsked[0].value(core::keys::DeptID).toString(), c.deptId) << c.dept;
        // Unlike the laboratory, these departments pass no exam code and leave the specimen
        // disabled.
        EXPECT_FALSE(detailsAsked[0].contains(core::keys::ExamID)) << c.dept;
        EXPECT_FALSE(detailsAsked[0].value(core::keys::SpecimenEnabled).toBool()) << c.dept;
        EXPECT_EQ(Grid().Col(), c.afterCode) << c.dept;
    }
    // A code the look-up does not find changes nothing and shows nothing.
    Enter("NOPE");
    EXPECT_EQ(Cell(2, Code), "");
    EXPECT_EQ(prompts.Shown().size(), 0u);
}

// Sets up one exam for each kind of clash, then types them one after another into row 2. A refusal
// must leave that row empty and the cursor on CODE, which is also what lets the next case start
// from the same place.
TEST_F(RequestGrid, TheChecksRefuseAnExamAndEmptyItsRow)
{
    db::Connection& c = session.Conn();
    core::DupRequestMsgHead = QStringLiteral("Pending since ");
    core::DupRequestMsgTail = QStringLiteral(".");
    // An empty record status makes this a pending request, which is refused outright with the
    // configured text and no question.
    c.Execute("INSERT INTO STATION..TBNURSECOMMUNICATIONFILE (IDNUM, ItemID, RevenueID, RECORDSTATUS, RequestDate, "
              "RequestNum) VALUES (?, 'LB002', 'LB', '', '2024-05-01 10:30:00', 'R1')",
              {kIdNum});
    // Status X with today's process date makes this an exam already processed today. It is not
    // refused outright: the user is asked and may repeat it. The current time is used so that the
    // test holds on whatever day it runs.
    c.Execute("INSERT INTO STATION..TBNURSECOMMUNICATIONFILE (IDNUM, ItemID, RevenueID, RECORDSTATUS, RequestDate, "
              "ProcessDate, RequestNum) VALUES (?, 'LB004', 'LB', 'X', ?, ?, 'R2')",
              {kIdNum, QDateTime::currentDateTime().toString("yyyy-MM-dd hh:mm:ss"),
               QDateTime::currentDateTime().toString("yyyy-MM-dd hh:mm:ss")});
    AddToBasket("LB", "LB011", "FASTING BLOOD SUGAR");
    AddToBasket("XR", "LB012", "SAME CODE, OTHER DEPARTMENT");

    Open("LB");
    // Completes row 1: the code, then N for STAT, then empty remarks. QTY is skipped because the
    // largest quantity is 1, so the third Enter moves to row 2.
    Enter("LB001");
    Enter("N");
    Enter("");
    ASSERT_EQ(Grid().Row(), 2);
    struct Case {
        const char* code;
        std::optional<ui::Answer> answer; // to the repeat question
        const char* message;              // "" none
        const char* editor;               // the editor afterwards
    } cases[] = {
        {"LB001", {}, "Can't request the same examination.", ""},
        {"LB011", {}, "Examination is already in the Orders List.", ""},
        {"LB002", {}, "Pending since ", "LB002"},
        {"LB004", ui::Answer::No, "", "LB004"},
    };
    for (const Case& k : cases) {
        prompts.Clear();
        // Only the repeat question needs a scripted answer, and it must be waiting before the code
        // is entered.
        if (k.answer)
            prompts.Answer(*k.answer);
        const std::size_t asked = detailsAsked.size();
        Enter(k.code);
        // Walks the columns from CODE to AM pick-up, so a description or price left behind by a
        // refused exam would show up as well.
        for (int col = Code; col <= AMPickUp; ++col)
            EXPECT_EQ(Cell(2, col), "") << k.code << " column " << col;
        // The editor differs by kind of refusal. A code already in the grid or the basket is
        // cleared from it, while a pending or already processed exam stays there to be seen or
        // changed.
        EXPECT_EQ(window->txtEntry->text(), k.editor) << k.code;
        EXPECT_EQ(Grid().Col(), Code) << k.code;
        EXPECT_EQ(detailsAsked.size(), asked) << k.code << ": no details asked";
        if (*k.message)
            EXPECT_TRUE(prompts.LastText().startsWith(k.message)) << k.code << ": " << prompts.LastText().toStdString();
    }
    // The same code under another department in the basket passes; so does an exam processed today on Yes.
    Enter("LB012");
    // LB012 is in the basket under XR, and this window is for LB. The check compares department
    // and code together, so the exam is accepted.
    EXPECT_EQ(Cell(2, Code), "LB012");
    Enter("N");
    Enter("");
    prompts.Answer(ui::Answer::Yes);
    Enter("LB004");
    EXPECT_EQ(Cell(3, Code), "LB004");
}

TEST_F(RequestGrid, TheSameCodeIsRefusedAlsoWhenItStandsInTheLastRow)
{
    Open("LB");
    Enter("LB001");
    Enter("N");
    Enter("");
    Enter("LB002");
    Enter("N");
    Enter("");
    // The heading, two exams and the open row make four.
    ASSERT_EQ(Grid().Rows(), 4);
    // F3 on the open row: the last row is now an exam.
    Press(window->txtEntry, Qt::Key_F3);
    ASSERT_EQ(Grid().Rows(), 3);
    Press(window->txtEntry, Qt::Key_Up);
    ASSERT_EQ(Grid().Row(), 1);
    // Retypes the code of row 1 while LB002 stands in row 2, now the last. The search for
    // duplicates has to include the last row even though that is normally the open one. The
    // refusal also empties row 1, so its former exam LB001 is gone.
    Enter("LB002");
    EXPECT_EQ(prompts.LastText(), "Can't request the same examination.");
    EXPECT_EQ(Cell(1, Code), "");
}

TEST_F(RequestGrid, TheChartsVisitIsPricedAsItsOwnKindWhereverThePatientListMoved)
{
    // A room whose class prices at rate F: an admission in it would pay 300 for the blood count.
    session.Conn().Execute("INSERT INTO BUILD_FILE..tbCoRoom (RoomID, RoomClassID) VALUES ('ER', 'F')");
    // The same number is on file both as O and as I, so a patient type row is found whichever kind
    // is looked up, and the price alone shows which one was used.
    session.Conn().Execute("INSERT INTO STATION..tbNursePatientType (IdNum, PatientKind, isSpecial) VALUES "
                           "('000090001B', 'O', '0'), ('000090001B', 'I', '0')");
    for (const char* listKind : {"O", "I"}) {
        SCOPED_TRACE(listKind);
        // The patient list has moved on (to an admission for "I"); the chart is still on the ER visit.
        core::InOutPatient = QString::fromLatin1(listKind);
        // Opened after the list has changed kind, so a window that read the list's kind instead of
        // the chart's would price the second pass as an admission.
        Open("LB");
        Enter("LB001");
        EXPECT_EQ(Cell(1, Amount), "350") << "the ER visit's own rate";
    }
}

TEST_F(RequestGrid, QuantityWithinTheExamsLargestPricesTheRowFromTheUnitRate)
{
    Open("LB");
    Enter("LB004");
    ASSERT_EQ(Grid().Col(), Qty) << "largest quantity 3: QTY is edited";
    // One value above the range and one below it. A refused quantity leaves the cell at 1, puts
    // the editor back to 1 and keeps the cursor on QTY.
    for (const char* bad : {"4", "0"}) {
        Enter(bad);
        EXPECT_EQ(prompts.LastText(), "Quantity should be > 0 and <= 3.") << bad;
        EXPECT_EQ(Cell(1, Qty), "1") << bad;
        EXPECT_EQ(window->txtEntry->text(), "1") << bad;
        EXPECT_EQ(Grid().Col(), Qty) << bad;
    }
    // Half an exam is refused, also where the hospital allows parts of a unit for medicines and supplies.
    for (const char* decimals : {"0", "1"}) {
        // The old setting is deleted first so that one row per field remains on each pass.
        session.Conn().Execute(QStringLiteral("DELETE FROM STATION..tbNurseSetup WHERE Field = 'ERAllowDecimalQty'"));
        session.Conn().Execute(QStringLiteral("INSERT INTO STATION..tbNurseSetup (Field, value, status) "
                                              "VALUES ('ERAllowDecimalQty', ?, '1')"),
                               {QString::fromLatin1(decimals)});
        // The parameters are held in memory, so the changed row counts only after this reload.
        core::AppParams.LoadParameters();
        for (const char* bad : {".5", "1.5"}) {
            Enter(bad);
            // The refusal is the same under both settings, but its wording is not: with decimals
            // allowed the message speaks of whole units, otherwise of a whole number.
            EXPECT_EQ(prompts.LastText(),
                      *decimals == '1' ? core::WholeUnitsMessage() : core::WholeNumberMessage())
                << bad << " decimals " << decimals;
            EXPECT_EQ(Cell(1, Qty), "1") << bad;
            EXPECT_EQ(Cell(1, Amount), "1200") << bad;
            EXPECT_EQ(Grid().Col(), Qty) << bad;
        }
    }
    // Repeats the upper limit now that decimals are allowed, to show that the setting does not
    // loosen the range.
    for (const char* bad : {"4"}) {
        Enter(bad);
        EXPECT_EQ(prompts.LastText(), "Quantity should be > 0 and <= 3.") << bad;
        EXPECT_EQ(Cell(1, Qty), "1") << bad;
        EXPECT_EQ(window->txtEntry->text(), "1") << bad;
        EXPECT_EQ(Grid().Col(), Qty) << bad;
    }
    Enter("2");
    // Two times the unit rate of 1200.
    EXPECT_EQ(Cell(1, Amount), "2400");
    EXPECT_EQ(Grid().Col(), Stat);
    // Home goes back from STAT to QTY, so the quantity of a priced row can be changed again.
    Press(window->txtEntry, Qt::Key_Home);
    ASSERT_EQ(Grid().Col(), Qty);
    Enter("3");
    // 3 x 1200 = 3600. Multiplying the amount already in the cell would give 3 x 2400 = 7200.
    EXPECT_EQ(Cell(1, Amount), "3600") << "three times the unit rate, not the last amount";

    // The next exam's largest quantity (1) makes QTY exempt again, for the whole grid.
    Enter("N");
    Enter("");
    Enter("LB001");
    EXPECT_EQ(Grid().Col(), Stat);
    EXPECT_TRUE(window->ExcemptCol(Qty));
}

// Covers both orders of typing. A profile entered after its member replaces the member, while a
// member entered after its profile is refused. Either way an exam is not requested twice.
TEST_F(RequestGrid, ProfileRulesTakeMembersOutOrRefuseAMember)
{
    Open("LB");
    Enter("LB011");
    Enter("N");
    Enter("");
    ASSERT_EQ(Grid().Row(), 2);
    // The profile typed after one of its members takes the member's row out and waits for a second Enter.
    const std::size_t asked = detailsAsked.size();
    Enter("LB010");
    EXPECT_EQ(prompts.LastText(),
              "The Exam FASTING BLOOD SUGAR in the ORDER LIST is included in this Profile(CHEMISTRY PROFILE 3)");
    // The profile was typed in row 2. Taking out the member's row 1 moves it up, and the cursor
    // follows.
    EXPECT_EQ(Cell(1, Code), "LB010");
    EXPECT_EQ(Grid().Row(), 1);
    EXPECT_EQ(detailsAsked.size(), asked);
    Press(window->txtEntry, Qt::Key_Return, QStringLiteral("\r"));
    EXPECT_EQ(detailsAsked.size(), asked + 1) << "the second Enter asks the details";
    // A member typed after its profile is refused.
    Enter("N");
    Enter("");
    // LB012 was never typed itself; it is refused because the accepted profile LB010 contains it.
    Enter("LB012");
    EXPECT_EQ(prompts.LastText(), "This Exam BLOOD UREA NITROGEN is included in this Profile(CHEMISTRY PROFILE 3)");
    EXPECT_EQ(Cell(Grid().Row(), Code), "");

    // A member in the chart's profile grid refuses the exam too.
    profiles.setTextMatrix(1, 1, QStringLiteral("LB002"));
    profiles.setTextMatrix(1, 2, QStringLiteral("URINALYSIS"));
    profiles.setTextMatrix(1, 4, QStringLiteral("OTHER PROFILE"));
    Enter("LB002");
    EXPECT_EQ(prompts.LastText(), "This Exam URINALYSIS is included in this Profile(OTHER PROFILE)");
}

// Shows that the window works on its own copy until Accept. Taking a member out of the order list,
// or adding a profile's members, must not reach the chart's basket or profile grid before then.
TEST_F(RequestGrid, ExitLeavesTheBasketAsItWasAndAcceptTakesOutTheMembersOfTheProfileHandedOver)
{
    AddToBasket("LB", "LB011", "FASTING BLOOD SUGAR");
    AddToBasket("XR", "XR001", "CHEST PA");
    const QStringList before = BasketCodes();

    // Exit after the profile took the basket's member out: the basket is as it was.
    Open("LB");
    Enter("LB010");
    EXPECT_EQ(prompts.LastText(),
              "The Exam FASTING BLOOD SUGAR in the ORDER LIST is included in this Profile(CHEMISTRY PROFILE 3)");
    Press(window->txtEntry, Qt::Key_Return, QStringLiteral("\r"));
    window->cmdOption[1]->click();
    EXPECT_EQ(BasketCodes(), before);
    // The chart's profile grid is untouched too; members of an accepted profile are first kept in
    // the window's own list.
    EXPECT_EQ(profiles.TextMatrix(1, 1), "");

    // Accept of a profile still waiting for its details hands nothing over and takes nothing out.
    Open("LB");
    Enter("LB010");
    // The second Enter that would ask for the details is left out, so the row is not complete and
    // Accept skips it. The member in the basket must stay, because its replacement never arrives.
    window->cmdOption[0]->click();
    EXPECT_EQ(BasketCodes(), before);

    // Accept of the profile with its details: the member goes, the profile comes, and its members join the chart's
    // profile grid.
    Open("LB");
    // This answer is for the profile; the one for LB001 is queued further down, just before that
    // code is typed.
    details.push_back({false, "Y", "fasting"});
    Enter("LB010");
    Press(window->txtEntry, Qt::Key_Return, QStringLiteral("\r"));
    Enter("Y");
    Enter("");
    details.push_back({false, "N", ""});
    Enter("LB001");
    // LB001 has its details but its STAT was not confirmed with Enter. The row still counts as
    // complete, since the details filled it.
    window->cmdOption[0]->click();
    // LB011 is taken out, XR001 moves up to first place, and the two new exams follow in the order
    // typed.
    EXPECT_EQ(BasketCodes(), (QStringList{"XR:XR001", "LB:LB010", "LB:LB001"}));
    EXPECT_EQ(profiles.TextMatrix(1, 1), "LB011");
    EXPECT_EQ(profiles.TextMatrix(2, 1), "LB012");
    // Column 3 holds the code of the profile that brought the member in, by which its members can
    // be found again.
    EXPECT_EQ(profiles.TextMatrix(2, 3), "LB010");
}

TEST_F(RequestGrid, AcceptWritesEachRowsCellsIntoTheBasketColumns)
{
    Open("LB");
    details.push_back({false, "Y", "rush", "SE", true});
    Enter("LB001");
    Enter("Y");
    Enter("rush");
    // A row given up in the details dialog (Esc) is emptied and reaches nothing.
    details.push_back({true});
    Enter("LB002");
    EXPECT_EQ(Cell(2, Code), "");
    // If the flag stayed set, the next exam could be taken for cancelled as well.
    EXPECT_FALSE(core::RequestCancelled) << "set back after the refusal";
    window->cmdOption[0]->click();
    // The heading and one exam: the blank row was filled and the cancelled LB002 added none.
    ASSERT_EQ(basket.Rows(), 2);
    const core::basket::Row row = core::basket::RowAt(basket, 1);
    namespace b = core::basket;
    // Lists the basket columns that must stay empty too, so a value written one column off is
    // caught on both sides.
    const std::pair<int, const char*> cells[] = {
        {b::Dept, "LB"},      {b::Code, "LB001"},      {b::Description, "COMPLETE BLOOD COUNT"},
        {b::Qty, "1"},        {b::Amount, "350"},      {b::Section, "HEMA"},
        {b::Stat, "Y"},       {b::Remarks, "rush"},    {b::List, ""},
        {b::String, ""},      {b::Index, ""},          {b::Specimen, "SE"},
        {b::AMPickUp, "1"},   {b::Portable, "0"},      {b::Reason, "reason"},
        {b::Extra, ""},       {b::IncludePrevSample, "0"},
    };
    for (const auto& [col, text] : cells)
        EXPECT_EQ(row[std::size_t(col)], text) << "basket column " << col;

    // Into a basket with rows Accept appends.
    Open("XR");
    Enter("XR001");
    window->cmdOption[0]->click();
    EXPECT_EQ(BasketCodes(), (QStringList{"LB:LB001", "XR:XR001"}));
}

// From the keyboard: Tab from the editor reaches the buttons, and Enter on one presses it.
TEST_F(RequestGrid, EnterOnAButtonReachedWithTheKeyboardPressesIt)
{
    Open("XR");
    Enter("XR001");
    window->cmdOption[0]->setFocus();
    // The key goes to the button itself, not to the editor, so the button's own handling of Enter
    // is tested.
    QTest::keyClick(window->cmdOption[0], Qt::Key_Return);
    EXPECT_EQ(BasketCodes(), QStringList{"XR:XR001"});
    // Accept hides the window without destroying it; the fixture still owns it and may ask about
    // it.
    EXPECT_FALSE(window->isVisible());

    Open("XR");
    Enter("XR002");
    window->cmdOption[1]->setFocus();
    QTest::keyClick(window->cmdOption[1], Qt::Key_Return);
    EXPECT_EQ(BasketCodes(), QStringList{"XR:XR001"}) << "Exit hands nothing over";
    EXPECT_FALSE(window->isVisible());
}

// A profile's members are kept in a list beside the grid. Removing the profile's row without
// clearing them would leave its members refused although the profile is gone.
TEST_F(RequestGrid, F3AndDeleteTakeTheProfilesMembersOutOfTheProfileList)
{
    Open("LB");
    Enter("LB010");
    Enter("N");
    Enter("");
    ASSERT_EQ(window->mshflexProfileList->TextMatrix(1, 1), "LB011");
    Press(window->txtEntry, Qt::Key_Up);
    // F3 empties the profile's row without a question, whereas the Delete button asks first.
    Press(window->txtEntry, Qt::Key_F3);
    EXPECT_EQ(window->mshflexProfileList->TextMatrix(1, 1), "") << "F3 as Delete does";
    EXPECT_EQ(Cell(1, Code), "");
    // The member is no longer refused.
    const int row = Grid().Row();
    // Typed in whichever row the cursor stands on after F3. Acceptance here shows that the member
    // list really was cleared.
    Enter("LB011");
    EXPECT_EQ(Cell(row, Code), "LB011");
    EXPECT_EQ(Grid().Col(), Stat);

    // Delete asks; on Yes the profile's members go as well, and the rows are numbered again.
    Open("LB");
    Enter("LB010");
    Enter("N");
    Enter("");
    ASSERT_EQ(window->mshflexProfileList->TextMatrix(1, 3), "LB010");
    Press(window->txtEntry, Qt::Key_Up);
    ASSERT_EQ(Cell(Grid().Row(), Code), "LB010");
    // The question is answered during the click, so the reply must be in place beforehand.
    prompts.Answer(ui::Answer::Yes);
    window->cmdOption[2]->click();
    EXPECT_EQ(prompts.LastText(), "Are you sure to delete the request?");
    EXPECT_EQ(window->mshflexProfileList->TextMatrix(1, 1), "");
    // The profile's row is gone and the open row that was number 2 has become number 1.
    ASSERT_EQ(Grid().Rows(), 2);
    EXPECT_EQ(Cell(1, Code), "");
    EXPECT_EQ(Cell(1, Number), "1");
    // On a row without entries it says why not.
    window->cmdOption[2]->click();
    EXPECT_EQ(prompts.LastText(), "Row cannot be deleted because there are no entries yet.");
}

// Goes through the window registry, as the chart does, instead of through Open, so it also covers
// how the passed values reach the window.
TEST_F(RequestGrid, TheChartOpensTheWindowByNameWithItsCaptionAndDepartment)
{
    core::RegisterWindow(core::windows::frmRequest, {exams::ShowRequest, {}});
    QString caption;
    QString dept;
    // Installed before the window is shown, because ShowWindow does not return until the dialog
    // closes. The handler copies what it needs into local variables and then clicks Exit, which
    // lets the call come back.
    prompts.OnModal([&](QDialog& dialog) {
        auto& w = dynamic_cast<exams::frmRequest&>(dialog);
        caption = w.windowTitle();
        dept = w.txtDept->text() + '/' + w.Department();
        w.cmdOption[1]->click();
    });
    core::ShowWindow(core::windows::frmRequest, {{core::keys::Caption, QStringLiteral("Laboratory Request Entry")},
                                                 {core::keys::txtDept, QStringLiteral("LB")},
                                                 {core::keys::Department, QStringLiteral("LB")}});
    EXPECT_EQ(caption, "Laboratory Request Entry");
    EXPECT_EQ(dept, "LB/LB");

    // Without an open chart the window does not open.
    core::SetChartRequestEntry(nullptr);
    core::ShowWindow(core::windows::frmRequest, {{core::keys::txtDept, QStringLiteral("LB")}});
    EXPECT_EQ(prompts.Unscripted().size(), 0u);
    // TearDown withdraws just the details dialog, so this registration has to be removed here.
    core::UnregisterWindow(core::windows::frmRequest);
}

} // namespace

namespace {

// With the preset on, STAT is exempt and Enter skips it. The two exams reach the remarks by
// different ways: LB004 stops on QTY first, while LB001 has a largest quantity of 1 and jumps
// there straight from CODE.
TEST_F(RequestGrid, WithStatPresetEnterPassesOverStatToTheRemarks)
{
    core::NurseClinicalDFSTAT = true;
    Open("LB");
    EXPECT_TRUE(window->ExcemptCol(Stat));
    Enter("LB004");
    ASSERT_EQ(Grid().Col(), Qty);
    Enter("1");
    EXPECT_EQ(Grid().Col(), Remarks) << "from QTY";
    Enter("");
    Enter("LB001");
    EXPECT_EQ(Grid().Col(), Remarks) << "from CODE";

    // For an in-patient at FYLOR the preset is not allowed.
    core::SiteCode = QStringLiteral("FYLOR");
    // Site and patient kind are both set before a new window is opened, and the exemption is then
    // read from that window.
    core::InOutPatient = QStringLiteral("I");
    Open("LB");
    EXPECT_FALSE(window->ExcemptCol(Stat));
}

TEST_F(RequestGrid, ADatabaseErrorInTheChecksShowsTheErrorBoxAndLeavesNoHalfRow)
{
    Open("LB");
    // Removes the table that the pending and repeat checks read, so the failure comes after the
    // exam was found but before its row is complete. The name is built from the connection's own
    // schema name because the statement is run natively.
    session.Conn().ExecuteNative(QStringLiteral("DROP TABLE %1.TBNURSECOMMUNICATIONFILE")
                                     .arg(session.Conn().SchemaName(QStringLiteral("STATION"))));
    Enter("LB001");
    ASSERT_FALSE(prompts.Shown().empty());
    EXPECT_TRUE(prompts.LastText().endsWith("Please notify your IT department."));
    EXPECT_TRUE(window->isVisible()) << "the window stays open";
    // The code was already known when the check failed, so the row has to be emptied again, or
    // Accept could hand over an exam without its checks.
    for (int col = Code; col <= AMPickUp; ++col)
        EXPECT_EQ(Cell(1, col), "") << col;
    // Accept after the error finds no complete row and leaves the basket empty.
    window->cmdOption[0]->click();
    EXPECT_TRUE(core::basket::IsEmpty(basket));
}

// The editor is hidden on a cell that may not be edited yet. The focus must then pass to the grid,
// or the arrow keys would have no receiver and the user would be stuck on that cell.
TEST_F(RequestGrid, ACellTheEditorDoesNotWorkOnLeavesTheArrowKeysToTheGrid)
{
    Open("LB");
    window->activateWindow();
    // Qt reports a focus widget just for the active window, so the focus checks below depend on
    // this.
    QApplication::setActiveWindow(window.get());
    Enter("LB001");
    Enter("N");
    Enter("");
    ASSERT_EQ(Grid().Row(), 2);
    window->txtEntry->setFocus();
    // STAT of the open row: no exam yet, so no editor; the grid takes the keys.
    Press(window->txtEntry, Qt::Key_Up);
    window->Entry().MoveTo(1, Stat);
    window->Entry().MoveTo(2, Stat);
    EXPECT_TRUE(window->txtEntry->isHidden());
    EXPECT_EQ(QApplication::focusWidget(), window->mshflexEntry);
    // Sent to the grid, which now has the focus. Row 1 has an exam, so its STAT can be edited and
    // the editor comes back with the focus.
    Press(window->mshflexEntry, Qt::Key_Up);
    EXPECT_EQ(Grid().Row(), 1);
    EXPECT_FALSE(window->txtEntry->isHidden()) << "back on a row with an exam";
    EXPECT_EQ(QApplication::focusWidget(), window->txtEntry);
}

} // namespace

namespace {

TEST_F(RequestGrid, TheWindowFitsASmallScreenWithEveryControlInSight)
{
    // The filter names this one test, so the other tests of the fixture are not part of the
    // small-screen run.
    if (testsupport::RanOnSmallScreen("RequestGrid.TheWindowFitsASmallScreenWithEveryControlInSight"))
        return;
    Open("LB");
    QApplication::processEvents();
    const QRect area = ui::AvailableArea(window.get());
    EXPECT_TRUE(area.contains(window->frameGeometry())) << "window " << window->frameGeometry().width() << "x"
                                                        << window->frameGeometry().height();
    // The editor is checked along with the grid and the buttons: it is placed over the current
    // cell, so a cell out of sight would take it along.
    for (QWidget* control : std::initializer_list<QWidget*>{window->mshflexEntry, window->lblMessage,
                                                            window->cmdOption[0], window->cmdOption[1],
                                                            window->cmdOption[2], window->txtEntry}) {
        // Mapped to the window because a control may sit inside another widget. The whole
        // rectangle must be inside, so a button cut off at the edge fails.
        const QRect inWindow(control->mapTo(window.get(), QPoint(0, 0)), control->size());
        EXPECT_TRUE(window->rect().contains(inWindow)) << control->objectName().toStdString();
    }
}

} // namespace
