// A signed-in session with a main window (no start-up), the patient look-up on the session's connection, scripted
// prompts, and helpers that write patients and visits into the embedded database and drive the patient list.

#include "platform/components/ComponentObjects.h"
#include "platform/components/clsPatientSearch.h"
#include "core/CurrentPatient.h"
#include "core/ProgramState.h"
#include "core/ProgramValues.h"
#include "core/SuiteComponents.h"
#include "core/WindowHooks.h"
#include "core/modPatientLookups.h"
#include "platform/login/ProgramFiles.h"
#include "mainwindow/frmSearch.h"
#include "mainwindow/mdiERMenu.h"
#include "support/CoreSession.h"
#include "support/MainWindowTest.h"
#include "support/TestHelpers.h"
#include "platform/ui/FlexGrid.h"
#include "platform/ui/Prompts.h"

#include <QAction>
#include <QApplication>
#include <QDir>
#include <QFile>
#include <QFocusEvent>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QMouseEvent>
#include <QPushButton>
#include <QRadioButton>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <memory>
#include <vector>

namespace {

// Tests fill this by position and leave trailing fields at their defaults, so the order of the
// members matters. A visit given three values is unbilled, not on cash basis, uncleared, without
// an account number and registered by NURSE1.
struct ErVisit {
    QString idNum;
    QString hospNum;
    QString admDate;                // "yyyy-MM-dd HH:mm:ss"
    QString billingDate;            // empty: not billed
    QString cashRemark;             // not empty: on cash basis for ER charges, with that remark
    bool cleared = false;           // a department has cleared the visit
    QString accountNum;             // empty: none recorded
    QString registeredBy = QStringLiteral("NURSE1");
};

class PatientListTest : public testsupport::MainWindowTest {
protected:
    void SetUp() override
    {
        // These values belong to the whole program and outlive a test. Left over from an earlier
        // one, they could satisfy a check that the list itself should have met.
        core::SelectedHospNum.clear();
        core::SelectedIdNum.clear();
        core::InOutPatient.clear();
        core::PatientFullName.clear();
        core::PatientAddress.clear();
        core::PatientRoomClass.clear();
        core::PatientRoomID.clear();
        core::PatientRoomRate.clear();
        core::PatientAdmissionDate.clear();
        core::PatientDischargeDate.clear();
        core::PatientAccountNo.clear();
        core::PatientGuarantor.clear();
        // No list row is -1, so a later value of 1 or 2 shows that the list has set it.
        core::PatientListRow = core::ClickedListRow = -1;
        core::ReloadResultsTab = core::ReloadVitalSignsTab = core::ReloadLabTab = core::ReloadNeuroTab = false;
        MainWindowTest::SetUp();
        // The windows the list's menus and links open, standing in for the later subsystems.
        for (const char* name : {"frmUpdateERRecord", "frmRegister", "frmAnatomicalDiagram"})
            core::RegisterWindow(QString::fromLatin1(name), {[](const core::WindowValues&) { return core::WindowValues{}; }, {}});
        // The data sheet the registration menus print, in a report folder of the test's own.
        QFile dataSheet(QDir(reports_.path()).filePath(QStringLiteral("DataSheet.RPT")));
        if (dataSheet.open(QIODevice::WriteOnly))
            dataSheet.write("{}");
        // The overlay folder is program-wide and points into this fixture's temporary directory,
        // so TearDown clears it before the directory is removed.
        login::SetReportsOverlayFolder(reports_.path());
        RegisterChart();
    }

    // Undoes the program-wide registrations. The chart's callback captures this fixture and would
    // dangle if it stayed registered. The list of names is longer than the one in SetUp because
    // some tests register further windows; clearing them here covers a test that stops early.
    void TearDown() override
    {
        login::SetReportsOverlayFolder({});
        MainWindowTest::TearDown();
        core::KeyFilter.reset();
        for (const char* name : {"frmUpdateERRecord", "frmRegister", "frmAnatomicalDiagram", "frmFinal", "frmCharge",
                                 "frmCashAssessment", "frmRecievable"})
            core::UnregisterWindow(QString::fromLatin1(name));
    }

    // Replaces the chart with a recorder: each opening appends the values it was given to
    // chartOpens_, so tests can check which patient and tab were asked for. The second, empty
    // member is the close action, which another test fills in.
    void RegisterChart()
    {
        core::RegisterWindow(QStringLiteral("frmFinal"), {[this](const core::WindowValues& values) {
                                                              chartOpens_.push_back(values);
                                                              return core::WindowValues{};
                                                          },
                                                          {}});
    }

    // Every patient gets the same street, which is the address the selection test expects to find
    // as PatientAddress.
    void AddPatient(const QString& hospNum, const QString& last, const QString& first, const QString& middle)
    {
        Exec(QStringLiteral("INSERT INTO PATIENT_DATA..tbMaster (HospNum, LastName, FirstName, MiddleName, HouseStreet) "
                            "VALUES (?, ?, ?, ?, ?)"),
             {hospNum, last, first, middle, QStringLiteral("12 MABINI ST.")});
    }

    // Writes one visit as the list reads it. The out-patient and ER rows are written for each
    // visit; the cash-basis and clearance rows are added when the struct asks for them. The
    // patient must be added separately with the same hospital number.
    void AddErVisit(const ErVisit& v)
    {
        // An empty billing date or account number is passed as a default Arg instead of an empty
        // string, so that it stands for a missing value.
        Exec(QStringLiteral("INSERT INTO PATIENT_DATA..tbOutPatient (IdNum, HospNum, AdmDate, BillingDate, AccountNum, "
                            "UserID, OPDType) VALUES (?, ?, ?, ?, ?, ?, 'O')"),
             {v.idNum, v.hospNum, v.admDate, v.billingDate.isEmpty() ? db::Arg() : db::Arg(v.billingDate),
              v.accountNum.isEmpty() ? db::Arg() : db::Arg(v.accountNum), v.registeredBy});
        Exec(QStringLiteral("INSERT INTO PATIENT_DATA..tbERMaster (IdNum, HospNum, ERNum, ERDate, UserID) "
                            "VALUES (?, ?, ?, ?, ?)"),
             {v.idNum, v.hospNum, v.idNum.left(8), v.admDate, v.registeredBy});
        // Cash basis is expressed as a row with OkeyER 0 and a remark. Without a remark no row is
        // written, which makes the visit an ordinary one.
        if (!v.cashRemark.isEmpty())
            Exec(QStringLiteral("INSERT INTO PATIENT_DATA..tbPatient2 (IDNum, OkeyER, CashBasisRemarks) VALUES (?, 0, ?)"),
                 {v.idNum, v.cashRemark});
        // One department's clearance is enough for the list to treat the visit as cleared when the
        // clearance colours are switched on.
        if (v.cleared)
            Exec(QStringLiteral("INSERT INTO STATION..tbNurseDepartmentClearance (IDNum, DepartmentID, ClearDate) "
                                "VALUES (?, 'LB', '2024-03-07 10:00:00')"),
                 {v.idNum});
    }

    // Writes the admission row alone. For the room class, rate and guarantor to be found, the test
    // must also add a room and a company with the same roomId and accountNum.
    void AddAdmission(const QString& idNum, const QString& hospNum, const QString& admDate, const QString& accountNum,
                      const QString& roomId)
    {
        Exec(QStringLiteral("INSERT INTO PATIENT_DATA..tbPatient (IDNum, HospNum, AccountNum, AdmDate, RoomID, UserID) "
                            "VALUES (?, ?, ?, ?, ?, 'NURSE1')"),
             {idNum, hospNum, accountNum, admDate, roomId});
    }

    void AddRoom(const QString& roomId, const QString& roomClass, double rate)
    {
        Exec(QStringLiteral("INSERT INTO BUILD_FILE..tbCoRoom (RoomID, RoomClassID, StationID, RoomRate) VALUES (?, ?, '2F', ?)"),
             {roomId, roomClass, rate});
    }

    void AddCompany(const QString& accountNum, const QString& company)
    {
        Exec(QStringLiteral("INSERT INTO BUILD_FILE..TBCOCOMPANY (ACCOUNTNUM, COMPANY, Class) VALUES (?, ?, 'C')"),
             {accountNum, company});
    }

    // Stores the setting and reloads the parameters at once. Tests call it before opening the
    // list, so the list is built with the new value. It inserts without replacing, so a test that
    // varies a setting has to empty the table between cases.
    void SetParameter(const QString& field, const QString& value = QStringLiteral("1"))
    {
        Exec(QStringLiteral("INSERT INTO STATION..tbNurseSetup (Field, value, status) VALUES (?, ?, '1')"), {field, value});
        core::AppParams.LoadParameters();
    }

    // Builds the main window on first use, and again after a test resets main_, as the looping
    // tests do. The look-up pointer is set anew with each window because the destruction of the
    // previous one released it.
    mainwindow::mdiERMenu& Main()
    {
        if (!main_) {
            main_ = std::make_unique<mainwindow::mdiERMenu>();
            main_->show();
            core::PatientSearch = &search_; // a main window that goes releases the program's look-up
        }
        return *main_;
    }

    // Opens the list as the main window does (its load searches).
    mainwindow::frmSearch& OpenList()
    {
        // The events processed after this call let the window finish showing before tests send
        // input to cells that must have a position.
        mainwindow::frmSearch& list = Main().ShowPatientList();
        QApplication::processEvents();
        return list;
    }

    bool MenuEnabled(const char* name) { return Main().Menu(QString::fromLatin1(name))->isEnabled(); }
    bool MenuVisible(const char* name) { return Main().Menu(QString::fromLatin1(name))->isVisible(); }
    bool ResultButtonVisible() { return Main().ToolbarButton(QStringLiteral("Result"))->isVisible(); }

    // ---- Input on the real controls.

    static void Mouse(ui::FlexGrid& grid, QEvent::Type type, int row, Qt::MouseButton button)
    {
        QWidget* viewport = grid.viewport();
        const QPoint at = viewport->mapFrom(&grid, grid.CellRect(row, 1).center());
        // Follows Qt's convention: button() names the button that caused the event, buttons()
        // those still down afterwards. A release therefore names its button but holds none, and a
        // plain move has neither.
        const Qt::MouseButtons held =
            type == QEvent::MouseButtonRelease || type == QEvent::MouseMove ? Qt::NoButton : Qt::MouseButtons(button);
        QMouseEvent event(type, QPointF(at), viewport->mapToGlobal(QPointF(at)),
                          type == QEvent::MouseMove ? Qt::NoButton : button, held, Qt::NoModifier);
        QApplication::sendEvent(viewport, &event);
    }
    static void ClickRow(ui::FlexGrid& grid, int row, Qt::MouseButton button = Qt::LeftButton)
    {
        Mouse(grid, QEvent::MouseButtonPress, row, button);
        Mouse(grid, QEvent::MouseButtonRelease, row, button);
    }
    // Reproduces the sequence Qt delivers for a double-click: press, release, double-click,
    // release. The first click matters, since it selects the row before the double-click opens it.
    static void DoubleClickRow(ui::FlexGrid& grid, int row)
    {
        ClickRow(grid, row);
        Mouse(grid, QEvent::MouseButtonDblClick, row, Qt::LeftButton);
        Mouse(grid, QEvent::MouseButtonRelease, row, Qt::LeftButton);
    }
    static void HoverRow(ui::FlexGrid& grid, int row) { Mouse(grid, QEvent::MouseMove, row, Qt::NoButton); }

    static void PressKey(QWidget* widget, int key, const QString& text)
    {
        QKeyEvent press(QEvent::KeyPress, key, Qt::NoModifier, text);
        QApplication::sendEvent(widget, &press);
        QKeyEvent release(QEvent::KeyRelease, key, Qt::NoModifier, text);
        QApplication::sendEvent(widget, &release);
    }
    // Sends one key press and release per character. A letter's key code is counted from Key_A, so
    // 'd' becomes Key_D (A + 3), while digits, space and quote use their character code, which
    // equals the Qt key. The event's text keeps the original case, so any upper-casing seen in a
    // box is the box's own work.
    static void Type(QWidget* widget, const QString& text)
    {
        for (const QChar c : text)
            PressKey(widget, c.isLetter() ? Qt::Key(Qt::Key_A + (c.toUpper().unicode() - 'A')) : Qt::Key(c.unicode()),
                     QString(c));
    }
    static void PressEnter(QWidget* widget) { PressKey(widget, Qt::Key_Return, QStringLiteral("\r")); }
    static void ClickLabel(QWidget* label)
    {
        const QPointF at(label->rect().center());
        // The press reports the left button as held and the release reports none, as for a real
        // click at the label's centre.
        QMouseEvent press(QEvent::MouseButtonPress, at, label->mapToGlobal(at), Qt::LeftButton, Qt::LeftButton,
                          Qt::NoModifier);
        QApplication::sendEvent(label, &press);
        QMouseEvent release(QEvent::MouseButtonRelease, at, label->mapToGlobal(at), Qt::LeftButton, Qt::NoButton,
                            Qt::NoModifier);
        QApplication::sendEvent(label, &release);
    }

    QTemporaryDir reports_;
    std::vector<core::WindowValues> chartOpens_;
};


using mainwindow::frmSearch;

// Colour values hold blue in the high byte and red in the low one, the reverse of the usual RGB
// order: 0xFF0000 is blue and 0x0000FF is red. EvenRow is thus red C5, green E2, blue FE, a pale
// blue. The high bit in WindowText marks a system colour index instead of a colour value.
constexpr quint32 White = 0xFFFFFF;
constexpr quint32 EvenRow = 0xFEE2C5;
constexpr quint32 Blue = 0xFF0000;
constexpr quint32 Red = 0x0000FF;
constexpr quint32 Green = 0x008000;
constexpr quint32 WindowText = 0x80000008;

// Three current ER visits, newest first: an ordinary one, one on cash basis, one billed while on cash basis.
class ErListTest : public PatientListTest {
protected:
    void SetUp() override
    {
        PatientListTest::SetUp();
        // The trailing space in the last name is deliberate test data: the list and the selection
        // must still give "DELA CRUZ, JUAN SANTOS", with no space before the comma.
        AddPatient(QStringLiteral("00002001"), QStringLiteral("DELA CRUZ "), QStringLiteral("JUAN"), QStringLiteral("SANTOS"));
        AddPatient(QStringLiteral("00002002"), QStringLiteral("REYES"), QStringLiteral("MARIA"), QStringLiteral("LOPEZ"));
        AddPatient(QStringLiteral("00002003"), QStringLiteral("SANTOS"), QStringLiteral("PEDRO"), QString());
        AddCompany(QStringLiteral("C010"), QStringLiteral("ACME SHIPPING"));
        AddErVisit({QStringLiteral("000095001B"), QStringLiteral("00002001"), QStringLiteral("2024-03-07 14:05:09")});
        AddErVisit({QStringLiteral("000095002B"), QStringLiteral("00002002"), QStringLiteral("2024-03-07 11:00:00"), {},
                    QStringLiteral("UNPAID BALANCE OF AN EARLIER VISIT"), false, QStringLiteral("C010")});
        // This visit meets three conditions at once: billed, with a cash remark, and cleared. It
        // lets the tests see which one decides the row's colour under each setting.
        AddErVisit({QStringLiteral("000095003B"), QStringLiteral("00002003"), QStringLiteral("2024-03-07 09:30:00"),
                    QStringLiteral("2024-03-07 13:00:00"), QStringLiteral("OLD REMARK"), true});
    }
};

// With no visits the grid keeps its heading and one blank row, hence two rows. Row 1 still counts
// as the current row, but the hospital and visit numbers stay empty, so nothing can be opened from
// it.
TEST_F(PatientListTest, EmptyListShowsOneEmptyRowWithoutCounterOrLinks)
{
    frmSearch& list = OpenList();
    ui::FlexGrid& grid = *list.mshflexList;
    EXPECT_EQ(grid.Rows(), 2);
    EXPECT_EQ(grid.Cols(), 12);
    EXPECT_EQ(grid.TextMatrix(1, 1), QString());
    EXPECT_TRUE(list.lblRecNum->isHidden());
    for (QLabel* link : list.lblProcedures)
        EXPECT_FALSE(link->isEnabled());
    EXPECT_TRUE(core::SelectedHospNum.isEmpty());
    EXPECT_TRUE(core::SelectedIdNum.isEmpty());
    EXPECT_EQ(core::InOutPatient, QStringLiteral("O"));
    EXPECT_EQ(core::PatientListRow, 1);

    // A double-click on the empty row marks the chart's tabs for reloading but opens nothing.
    DoubleClickRow(grid, 1);
    EXPECT_TRUE(core::ReloadResultsTab);
    EXPECT_TRUE(core::ReloadNeuroTab);
    EXPECT_TRUE(chartOpens_.empty());
    EXPECT_TRUE(prompts_.Shown().empty());
}

// Opening the list makes row 1 current, which copies its two numbers to the program-wide values.
// The name, the look-up's record and the links wait until the row is actually selected.
TEST_F(PatientListTest, OnePatientIsCurrentButNotYetValidated)
{
    AddPatient(QStringLiteral("00002001"), QStringLiteral("DELA CRUZ"), QStringLiteral("JUAN"), QStringLiteral("SANTOS"));
    AddErVisit({QStringLiteral("000095001B"), QStringLiteral("00002001"), QStringLiteral("2024-03-07 14:05:09")});
    frmSearch& list = OpenList();
    ui::FlexGrid& grid = *list.mshflexList;

    ASSERT_EQ(grid.Rows(), 2);
    EXPECT_TRUE(grid.isEnabled());
    EXPECT_EQ(grid.Row(), 1);
    EXPECT_EQ(grid.TextMatrix(0, 1), QStringLiteral("Hospital #"));
    EXPECT_EQ(grid.TextMatrix(0, 2), QStringLiteral("ADM. Num."));
    EXPECT_EQ(grid.TextMatrix(1, 1), QStringLiteral("00002001"));
    EXPECT_EQ(grid.TextMatrix(1, 2), QStringLiteral("000095001B"));
    EXPECT_EQ(grid.TextMatrix(1, 3), QStringLiteral("DELA CRUZ, JUAN SANTOS"));
    EXPECT_EQ(grid.TextMatrix(1, 4), QStringLiteral("3/7/2024 2:05:09 PM"));
    EXPECT_EQ(grid.TextMatrix(1, 11), QStringLiteral("NURSE1"));
    // The counter gives the current row and the number of visits, not counting the heading, so a
    // grid of two rows reads 1 out of 1.
    EXPECT_EQ(list.lblRecNum->text(), QStringLiteral("1  out of  1"));
    EXPECT_FALSE(list.lblRecNum->isHidden());
    EXPECT_EQ(core::SelectedHospNum, QStringLiteral("00002001"));
    EXPECT_EQ(core::SelectedIdNum, QStringLiteral("000095001B"));
    EXPECT_EQ(core::InOutPatient, QStringLiteral("O"));
    EXPECT_EQ(core::PatientListRow, 1);
    // Only a selection validates the row.
    EXPECT_TRUE(search_.PatientClass.clsOutPatient.IDNumber.isEmpty());
    EXPECT_TRUE(core::PatientFullName.isEmpty());
    for (QLabel* link : list.lblProcedures)
        EXPECT_FALSE(link->isEnabled());
}

// Walks through three combinations of patient kind and settings. Columns 0 to 8 are the same in
// each; column 9 (days) and column 11 (registered by) depend on the case, and column 10 stays
// hidden.
TEST_F(PatientListTest, HiddenColumnsAndShownCountsByKindAndParameters)
{
    struct Case {
        const char* name;
        bool inPatient;
        bool noOfDays;
        bool registeredBy;
        int daysWidth;
        int registeredByWidth; // -1: the grid's default width
    };
    const Case cases[] = {
        {"out-patients, plain", false, false, false, 0, 0},
        {"out-patients, days and registered by", false, true, true, 1000, 3840},
        {"in-patients", true, true, true, 960, -1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Clears both the loaded values and the stored settings, since those of the second case
        // would otherwise carry over and the insert would add second rows for the same fields.
        core::ResetProgramWideValues();
        Exec(QStringLiteral("DELETE FROM STATION..tbNurseSetup"));
        if (c.noOfDays)
            SetParameter(QStringLiteral("ShowERNoDays"));
        if (c.registeredBy)
            SetParameter(QStringLiteral("ERShowRegisteredBy"));
        frmSearch& list = OpenList();
        if (c.inPatient)
            list.optPatientType[0]->click();
        ui::FlexGrid& grid = *list.mshflexList;
        ASSERT_EQ(grid.Cols(), 12);
        // Hidden columns stay hidden; a shown one has its designed width, or more where its caption needs it.
        const auto expectWidth = [&](int col, int designed) {
            // Zero must match exactly, because a hidden column that gained even a small width
            // would show. Shown columns are checked as a minimum, since a caption may need more
            // room on some fonts.
            if (designed == 0)
                EXPECT_EQ(grid.ColWidth(col), 0) << "column " << col;
            else
                EXPECT_GE(grid.ColWidth(col), designed) << "column " << col;
        };
        const int fixedWidths[] = {1, 960, 960, 3840, 2160, 2160, 2160, 0, 0};
        for (int col = 0; col < 9; ++col)
            expectWidth(col, fixedWidths[col]);
        EXPECT_EQ(grid.ColWidth(0), 1);
        EXPECT_EQ(grid.ColWidth(3), 3840);
        expectWidth(9, c.daysWidth);
        EXPECT_EQ(grid.ColWidth(10), 0);
        // The default width is read from a fresh grid of the same size instead of being written
        // down, because it has no designed value to compare with.
        if (c.registeredByWidth < 0) {
            ui::FlexGrid fresh;
            fresh.setCols(12);
            EXPECT_GE(grid.ColWidth(11), fresh.ColWidth(11));
        } else {
            EXPECT_EQ(grid.ColWidth(11), c.registeredByWidth);
        }
        // Dropping the main window makes the next OpenList build a new list, which lays out its
        // columns under the next case's settings.
        main_.reset();
    }
}

// Turns the clearance colours on and checks each cell from column 1 on. The background comes from
// the row's position, white for odd and tinted for even, while text colour and weight come from
// the state of the visit.
TEST_F(ErListTest, RowsAreColouredByBillingCashAndClearance)
{
    SetParameter(QStringLiteral("ERShowWithClearance"));
    frmSearch& list = OpenList();
    ui::FlexGrid& grid = *list.mshflexList;
    ASSERT_EQ(grid.Rows(), 4);
    EXPECT_EQ(list.lblRecNum->text(), QStringLiteral("1  out of  3"));

    struct Expect {
        int row;
        quint32 back;
        quint32 fore;
        bool bold;
    };
    const Expect expected[] = {
        {1, White, WindowText, false}, // ordinary
        {2, EvenRow, Red, false},      // cash basis
        {3, White, Green, true},       // billed (blue) and cleared: green wins
    };
    for (const Expect& e : expected) {
        for (int col = 1; col < 12; ++col) {
            SCOPED_TRACE(testing::Message() << "row " << e.row << " column " << col);
            EXPECT_EQ(grid.CellBackColor(e.row, col), e.back);
            EXPECT_EQ(grid.CellForeColor(e.row, col), e.fore);
            EXPECT_EQ(grid.CellFontBold(e.row, col), e.bold);
        }
    }
    // A billed row is no longer on cash basis for the list.
    EXPECT_EQ(grid.TextMatrix(3, 7), QStringLiteral("0"));
    // Column 7 carries the cash-basis flag: 1 for the unpaid visit, but 0 for row 3 although that
    // visit also has a remark, because it has been billed.
    EXPECT_EQ(grid.TextMatrix(2, 7), QStringLiteral("1"));
    EXPECT_TRUE(list.Shape3->isVisibleTo(&list));
    EXPECT_TRUE(list.Shape2->isVisibleTo(&list));
    EXPECT_TRUE(list.Shape1->isVisibleTo(&list));

    // Entering the cash-basis row shows the billing officer's remark; the billed one shows none.
    ClickRow(grid, 2);
    EXPECT_TRUE(list.lblLegend[1]->isVisibleTo(&list));
    EXPECT_EQ(list.lblLegend[1]->text(), QStringLiteral("UNPAID BALANCE OF AN EARLIER VISIT"));
    // The selection takes on the text colour of the row, so red or green stays visible while the
    // row is highlighted.
    EXPECT_EQ(grid.ForeColorSel(), Red);
    EXPECT_EQ(list.lblRecNum->text(), QStringLiteral("2  out of  3"));
    ClickRow(grid, 3);
    EXPECT_FALSE(list.lblLegend[1]->isVisibleTo(&list));
    EXPECT_EQ(grid.ForeColorSel(), Green);
}

// Same rows as the previous test but without the clearance setting: row 3 drops from bold green to
// plain blue, and the legend mark for clearance is hidden.
TEST_F(ErListTest, BilledRowIsBlueWithoutClearanceColours)
{
    frmSearch& list = OpenList();
    ui::FlexGrid& grid = *list.mshflexList;
    EXPECT_EQ(grid.CellForeColor(3, 1), Blue);
    EXPECT_FALSE(grid.CellFontBold(3, 1));
    EXPECT_FALSE(list.Shape3->isVisibleTo(&list));
}

TEST_F(ErListTest, DisableERCashHidesEveryCashMark)
{
    // Set before the list opens, so the rows are coloured with the flag already on. The cash-basis
    // row then looks like an ordinary one, while the billed row keeps its blue.
    core::NurseDisableERCash = true;
    frmSearch& list = OpenList();
    ui::FlexGrid& grid = *list.mshflexList;
    EXPECT_EQ(grid.CellForeColor(2, 1), WindowText);
    EXPECT_EQ(grid.CellForeColor(3, 1), Blue);
    ClickRow(grid, 2);
    EXPECT_FALSE(list.lblLegend[1]->isVisibleTo(&list));
    EXPECT_FALSE(list.Shape2->isVisibleTo(&list));
    EXPECT_FALSE(list.Label1[1]->isVisibleTo(&list));
    EXPECT_TRUE(list.Label1[2]->isVisibleTo(&list)) << "the billed legend always shows";
}

// Contrast with the previous test: this setting removes the legend mark alone. The red text and
// the remark shown on entering the row remain.
TEST_F(ErListTest, HideCashLegendKeepsRedRows)
{
    SetParameter(QStringLiteral("ERHideCashLegend"));
    frmSearch& list = OpenList();
    EXPECT_FALSE(list.Shape2->isVisibleTo(&list));
    EXPECT_EQ(list.mshflexList->CellForeColor(2, 1), Red);
    ClickRow(*list.mshflexList, 2);
    EXPECT_TRUE(list.lblLegend[1]->isVisibleTo(&list));
}

// The name box drops digits and quotes and turns letters to capitals: "de'la1 c2ruz" becomes "DELA
// CRUZ". The two number boxes drop the quote but keep letters as typed, so "0'0a1" becomes "00a1".
// The results must be the same with and without the key filter component.
TEST_F(PatientListTest, KeyRulesOfTheSearchBoxes)
{
    for (const bool withComponent : {false, true}) {
        SCOPED_TRACE(withComponent ? "key filter component" : "no key filter component");
        // The filter is program-wide; TearDown resets it so that later tests start without one.
        if (withComponent)
            core::KeyFilter = std::make_shared<components::KeyPress>();
        frmSearch& list = OpenList();
        Type(list.txtSearch[0], QStringLiteral("de'la1 c2ruz"));
        EXPECT_EQ(list.txtSearch[0]->text(), QStringLiteral("DELA CRUZ"));
        Type(list.txtSearch[1], QStringLiteral("0'0a1"));
        EXPECT_EQ(list.txtSearch[1]->text(), QStringLiteral("00a1"));
        Type(list.txtSearch[2], QStringLiteral("9'5b"));
        EXPECT_EQ(list.txtSearch[2]->text(), QStringLiteral("95b"));
        main_.reset();
    }
}

// Only one search value is meant to apply at a time, so entering a box clears the other two.
// Without that, the name REYES left in the first box would conflict with the hospital number typed
// next.
TEST_F(ErListTest, EnteringASearchBoxEmptiesTheOthersAndEnterSearches)
{
    frmSearch& list = OpenList();
    list.txtSearch[0]->setText(QStringLiteral("REYES"));
    list.txtSearch[2]->setText(QStringLiteral("000095001B"));
    QFocusEvent focusIn(QEvent::FocusIn, Qt::MouseFocusReason);
    // The event is sent directly instead of calling setFocus, so the box's handler runs even where
    // the test window does not get the keyboard focus.
    QApplication::sendEvent(list.txtSearch[1], &focusIn);
    EXPECT_TRUE(list.txtSearch[0]->text().isEmpty());
    EXPECT_TRUE(list.txtSearch[2]->text().isEmpty());

    Type(list.txtSearch[1], QStringLiteral("00002003"));
    PressEnter(list.txtSearch[1]);
    ui::FlexGrid& grid = *list.mshflexList;
    ASSERT_EQ(grid.Rows(), 2);
    EXPECT_EQ(grid.TextMatrix(1, 2), QStringLiteral("000095003B"));
    EXPECT_EQ(list.lblRecNum->text(), QStringLiteral("1  out of  1"));

    // A last name as typed finds by prefix.
    QApplication::sendEvent(list.txtSearch[0], &focusIn);
    EXPECT_TRUE(list.txtSearch[1]->text().isEmpty());
    // The box turns the typed text into DELA, which matches DELA CRUZ and neither of the other two
    // patients.
    Type(list.txtSearch[0], QStringLiteral("dela"));
    PressEnter(list.txtSearch[0]);
    ASSERT_EQ(grid.Rows(), 2);
    EXPECT_EQ(grid.TextMatrix(1, 1), QStringLiteral("00002001"));
}

// A click on an out-patient row must fill the whole set of current-patient values, load the visit
// into the look-up, and enable the menus and links. Row 2 is used because opening the list already
// made row 1 current.
TEST_F(ErListTest, SelectingAnOutPatientMakesItCurrent)
{
    frmSearch& list = OpenList();
    // Puts the menu and button into the opposite state first, so that finding them enabled and
    // visible below proves the click did it.
    Main().SetMenuEnabled(QStringLiteral("mnuResult"), false);
    Main().ToolbarButton(QStringLiteral("Result"))->setVisible(false);
    Main().SetMenuVisible(QStringLiteral("mnuTrauma"), true); // the site's switches show it; a hidden menu is disabled
    ClickRow(*list.mshflexList, 2);

    EXPECT_TRUE(prompts_.Shown().empty());
    EXPECT_EQ(core::SelectedHospNum, QStringLiteral("00002002"));
    EXPECT_EQ(core::SelectedIdNum, QStringLiteral("000095002B"));
    EXPECT_EQ(core::InOutPatient, QStringLiteral("O"));
    EXPECT_EQ(core::ClickedListRow, 2);
    EXPECT_EQ(core::PatientListRow, 2);
    EXPECT_EQ(core::PatientFullName, QStringLiteral("REYES, MARIA LOPEZ"));
    EXPECT_EQ(core::PatientAddress, QStringLiteral("12 MABINI ST."));
    // An out-patient has no room, so the class A and the room OPD stand in for one, and the rate
    // and discharge date stay empty.
    EXPECT_EQ(core::PatientRoomClass, QStringLiteral("A"));
    EXPECT_EQ(core::PatientRoomID, QStringLiteral("OPD"));
    EXPECT_TRUE(core::PatientRoomRate.isEmpty());
    EXPECT_EQ(core::PatientAdmissionDate, QStringLiteral("3/7/2024 11:00:00 AM"));
    EXPECT_TRUE(core::PatientDischargeDate.isEmpty());
    EXPECT_EQ(core::PatientAccountNo, QStringLiteral("C010"));
    EXPECT_EQ(core::PatientGuarantor, QStringLiteral("ACME SHIPPING"));
    EXPECT_EQ(search_.PatientClass.clsOutPatient.IDNumber, QStringLiteral("000095002B"));

    EXPECT_TRUE(ResultButtonVisible());
    for (const char* menu : {"mnuResult", "mnuInfo", "mnuLedger", "mnuRS", "mnuEdit", "mnuReprintDsheet", "mnuTrauma"})
        EXPECT_TRUE(MenuEnabled(menu)) << menu;
    EXPECT_TRUE(MenuVisible("mnuReprintLab"));
    for (QLabel* link : list.lblProcedures)
        EXPECT_TRUE(link->isEnabled());

    // A visit without an account number is the patient's own.
    ClickRow(*list.mshflexList, 1);
    EXPECT_EQ(core::PatientFullName, QStringLiteral("DELA CRUZ, JUAN SANTOS"));
    EXPECT_EQ(core::PatientAccountNo, QStringLiteral("00002001"));
    EXPECT_EQ(core::PatientGuarantor, QStringLiteral("PERSONAL"));
}

// For an admission the room, its class and rate, and the guarantor come from the admission, room
// and company rows added here. The rate 2500.5 is kept as plain text, without padding or
// separators.
TEST_F(PatientListTest, SelectingAnInPatientTakesTheAdmission)
{
    AddPatient(QStringLiteral("00003001"), QStringLiteral("GARCIA"), QStringLiteral("ANA"), QStringLiteral("CRUZ"));
    AddRoom(QStringLiteral("305"), QStringLiteral("PRV"), 2500.5);
    AddCompany(QStringLiteral("C020"), QStringLiteral("NORTH STAR INSURANCE"));
    AddAdmission(QStringLiteral("000083001"), QStringLiteral("00003001"), QStringLiteral("2024-03-05 08:15:00"),
                 QStringLiteral("C020"), QStringLiteral("305"));
    frmSearch& list = OpenList();
    list.optPatientType[0]->click();
    ui::FlexGrid& grid = *list.mshflexList;
    ASSERT_EQ(grid.TextMatrix(1, 2), QStringLiteral("000083001"));
    EXPECT_EQ(core::InOutPatient, QStringLiteral("I"));

    ClickRow(grid, 1);
    EXPECT_TRUE(prompts_.Shown().empty());
    EXPECT_EQ(core::InOutPatient, QStringLiteral("I"));
    EXPECT_EQ(core::PatientFullName, QStringLiteral("GARCIA, ANA CRUZ"));
    EXPECT_EQ(core::PatientRoomClass, QStringLiteral("PRV"));
    EXPECT_EQ(core::PatientRoomID, QStringLiteral("305"));
    EXPECT_EQ(core::PatientRoomRate, QStringLiteral("2500.5"));
    EXPECT_EQ(core::PatientAdmissionDate, QStringLiteral("3/5/2024 8:15:00 AM"));
    EXPECT_EQ(core::PatientAccountNo, QStringLiteral("C020"));
    EXPECT_EQ(core::PatientGuarantor, QStringLiteral("NORTH STAR INSURANCE"));
    EXPECT_EQ(search_.Admission.IDNumber, QStringLiteral("000083001"));
    // Result entry, editing, the data sheet and trauma are closed to in-patients, while
    // information, ledger and the third menu below are open to both kinds.
    EXPECT_FALSE(ResultButtonVisible());
    for (const char* menu : {"mnuEdit", "mnuReprintDsheet", "mnuTrauma", "mnuResult"})
        EXPECT_FALSE(MenuEnabled(menu)) << menu;
    for (const char* menu : {"mnuInfo", "mnuLedger", "mnuRS"})
        EXPECT_TRUE(MenuEnabled(menu)) << menu;
}

// The list holds what was read at the last search, so a row can outlive its visit. Selecting it
// must give one notice and leave the patient kind empty, which marks that no patient was
// validated, even though the row's two numbers have become current.
TEST_F(ErListTest, AVisitGoneSinceTheSearchIsNotSelected)
{
    frmSearch& list = OpenList();
    // Hidden beforehand, so that the check at the end shows the failed selection did not bring it
    // back.
    Main().ToolbarButton(QStringLiteral("Result"))->setVisible(false);
    // Another station removes the visit after the list was read.
    Exec(QStringLiteral("DELETE FROM PATIENT_DATA..tbOutPatient WHERE IdNum = '000095002B'"));
    ClickRow(*list.mshflexList, 2);

    ASSERT_EQ(prompts_.Shown().size(), 1u);
    EXPECT_EQ(prompts_.Shown()[0].text, QStringLiteral("No records found."));
    EXPECT_EQ(prompts_.Shown()[0].title, QStringLiteral("Notification"));
    EXPECT_EQ(prompts_.Shown()[0].icon, ui::Icon::Information);
    EXPECT_TRUE(core::InOutPatient.isEmpty());
    EXPECT_EQ(core::SelectedHospNum, QStringLiteral("00002002"));
    EXPECT_EQ(core::SelectedIdNum, QStringLiteral("000095002B"));
    EXPECT_TRUE(MenuEnabled("mnuEdit")) << "the out-patient registration menus were switched before the look-up";
    EXPECT_FALSE(ResultButtonVisible());
}

// Hovering may change a row's background and nothing else: the current row, the counter and the
// current patient must stay with the clicked row. When the pointer moves on, the row gets its own
// background back, tinted for row 2 and white for row 3.
TEST_F(ErListTest, HoveringHighlightsWithoutChangingThePatient)
{
    frmSearch& list = OpenList();
    ui::FlexGrid& grid = *list.mshflexList;
    ClickRow(grid, 1);
    const QString name = core::PatientFullName;

    HoverRow(grid, 2);
    EXPECT_EQ(grid.Row(), 1);
    EXPECT_EQ(core::SelectedHospNum, QStringLiteral("00002001"));
    EXPECT_EQ(core::SelectedIdNum, QStringLiteral("000095001B"));
    EXPECT_EQ(core::ClickedListRow, 1);
    EXPECT_EQ(core::PatientFullName, name);
    EXPECT_EQ(list.lblRecNum->text(), QStringLiteral("1  out of  3"));
    EXPECT_EQ(grid.CellBackColor(2, 1), frmSearch::HoverBackColor);
    EXPECT_EQ(grid.CellForeColor(2, 1), Red) << "the row keeps its text colour";

    HoverRow(grid, 3);
    EXPECT_EQ(grid.CellBackColor(2, 1), EvenRow);
    EXPECT_EQ(grid.CellBackColor(3, 5), frmSearch::HoverBackColor);
    QEvent leave(QEvent::Leave);
    // The leave event goes to the viewport, the same widget that receives the moves, since that is
    // where the grid learns of the pointer.
    QApplication::sendEvent(grid.viewport(), &leave);
    EXPECT_EQ(grid.CellBackColor(3, 5), White);

    // Enter opens the row that was clicked, not the one that was hovered.
    HoverRow(grid, 3);
    PressEnter(&grid);
    ASSERT_EQ(chartOpens_.size(), 1u);
    EXPECT_EQ(chartOpens_[0].value(QStringLiteral("txtId")).toString(), QStringLiteral("000095001B"));
}

// Switches to in-patients and back. Going there disables the out-patient menus, hides the tag menu
// and drops the links; coming back restores the registration menus, but Result Entry stays off
// until a row is selected.
TEST_F(ErListTest, PatientTypeSwitchSetsTheMenus)
{
    core::NurseTagforOR = true;
    frmSearch& list = OpenList();
    Main().SetMenuVisible(QStringLiteral("mnuTrauma"), true);
    ClickRow(*list.mshflexList, 1);
    ASSERT_TRUE(MenuEnabled("mnuResult"));

    list.optPatientType[0]->click();
    EXPECT_FALSE(ResultButtonVisible());
    for (const char* menu : {"mnuResult", "mnuReprintDsheet", "mnuEdit", "mnuTrauma"})
        EXPECT_FALSE(MenuEnabled(menu)) << menu;
    EXPECT_FALSE(MenuVisible("mnuTagOR"));
    EXPECT_EQ(core::PatientListRow, 1);
    for (QLabel* link : list.lblProcedures)
        EXPECT_FALSE(link->isEnabled());

    list.optPatientType[1]->click();
    for (const char* menu : {"mnuReprintDsheet", "mnuEdit", "mnuTrauma"})
        EXPECT_TRUE(MenuEnabled(menu)) << menu;
    EXPECT_FALSE(MenuEnabled("mnuResult")) << "only a selected out-patient enables Result Entry";
    EXPECT_TRUE(MenuVisible("mnuTagOR"));
    EXPECT_EQ(list.mshflexList->Rows(), 4) << "the switch searches the out-patients again";

    // The flag is changed while the list is open and the kind switched back and forth, which shows
    // that the switch reads the flag each time.
    core::NurseTagforOR = false;
    list.optPatientType[0]->click();
    list.optPatientType[1]->click();
    EXPECT_FALSE(MenuVisible("mnuTagOR"));
}

// With the options hidden the user cannot change the kind, so the out-patient option has to be the
// one already checked.
TEST_F(PatientListTest, PatientTypeOptionsHiddenBySetting)
{
    core::NurseHideERPatientType = true;
    frmSearch& list = OpenList();
    EXPECT_FALSE(list.optPatientType[0]->isVisibleTo(&list));
    EXPECT_FALSE(list.optPatientType[1]->isVisibleTo(&list));
    EXPECT_FALSE(list.Label2->isVisibleTo(&list));
    EXPECT_TRUE(list.optPatientType[1]->isChecked());
}

TEST_F(ErListTest, RightClickSelectsTheRowAndCaptionsTheTag)
{
    core::NurseTagforOR = true;
    // Tags the visit of row 2 alone, so the two rows must produce different captions.
    Exec(QStringLiteral("INSERT INTO PATIENT_DATA..TBERFOROR (IDNum, Transdate, UserID) "
                        "VALUES ('000095002B', '2024-03-07 12:00:00', 'NURSE1')"));
    frmSearch& list = OpenList();
    Main().SetMenuVisible(QStringLiteral("mnuTagOR"), true);
    QMenu* popup = Main().Menus().Popup(QStringLiteral("mnuInquiry"));
    ASSERT_NE(popup, nullptr);

    struct Case {
        int row;
        const char* idNum;
        const char* caption;
    };
    // The tagged row comes first and the untagged one second, so the caption has to change between
    // the two clicks and cannot pass on a value set once.
    for (const Case& c : {Case{2, "000095002B", "Untag as for Operation"}, Case{1, "000095001B", "Tag for Operation"}}) {
        SCOPED_TRACE(c.idNum);
        ClickRow(*list.mshflexList, c.row, Qt::RightButton);
        EXPECT_EQ(list.mshflexList->Row(), c.row);
        EXPECT_EQ(core::SelectedIdNum, QString::fromLatin1(c.idNum));
        EXPECT_EQ(core::InOutPatient, QStringLiteral("O"));
        EXPECT_EQ(Main().Menu(QStringLiteral("mnuTagOR"))->text(), QString::fromLatin1(c.caption));
        EXPECT_TRUE(popup->isVisible());
        // Closed after each case, so that the next check sees the popup opened by its own click.
        popup->close();
    }

    // Without the tag menu the caption is left alone.
    Main().SetMenuVisible(QStringLiteral("mnuTagOR"), false);
    // Row 2 is tagged, so an update would give "Untag as for Operation". The caption left by the
    // last case must remain instead.
    ClickRow(*list.mshflexList, 2, Qt::RightButton);
    EXPECT_EQ(Main().Menu(QStringLiteral("mnuTagOR"))->text(), QStringLiteral("Tag for Operation"));
    popup->close();
}

// A failed search must not leave the earlier patient current: the grid falls back to one blank row
// and is disabled, and the counter, both numbers and the links are cleared after a single error
// message.
TEST_F(ErListTest, FailingListQueryIsReportedAndLeavesTheListEmpty)
{
    frmSearch& list = OpenList();
    ClickRow(*list.mshflexList, 1);
    // Renaming the table makes the list query fail while the connection itself stays usable. The
    // name is put back at the end of the test.
    session_.Conn().ExecuteNative(QStringLiteral("ALTER TABLE tbERMaster RENAME TO tbERMaster_away"));

    list.cmdSearch->click();
    ASSERT_EQ(prompts_.Texts().size(), 1);
    EXPECT_TRUE(prompts_.LastText().contains(QStringLiteral("Please notify your IT department."))) << prompts_.LastText().toStdString();
    ui::FlexGrid& grid = *list.mshflexList;
    EXPECT_EQ(grid.Rows(), 2);
    EXPECT_TRUE(grid.TextMatrix(1, 1).isEmpty());
    EXPECT_FALSE(grid.isEnabled());
    EXPECT_TRUE(list.lblRecNum->text().isEmpty());
    EXPECT_TRUE(core::SelectedHospNum.isEmpty());
    EXPECT_TRUE(core::SelectedIdNum.isEmpty());
    for (QLabel* link : list.lblProcedures)
        EXPECT_FALSE(link->isEnabled());
    session_.Conn().ExecuteNative(QStringLiteral("ALTER TABLE tbERMaster_away RENAME TO tbERMaster"));
}

// The three links open the chart for the selected visit on tabs 0, 2 and 6, in the order of the
// labels. A double-click opens it on tab 0, for the row it hits.
TEST_F(ErListTest, LinksDoubleClickAndEnterOpenTheChart)
{
    frmSearch& list = OpenList();
    ui::FlexGrid& grid = *list.mshflexList;
    ClickRow(grid, 2);
    const int tabs[3] = {0, 2, 6};
    for (int i = 0; i < 3; ++i) {
        // Cleared before each click, so that finding it true afterwards is due to this link and
        // not to the one before.
        core::ReloadLabTab = false;
        ClickLabel(list.lblProcedures[std::size_t(i)]);
        ASSERT_EQ(chartOpens_.size(), std::size_t(i + 1));
        const core::WindowValues& v = chartOpens_.back();
        EXPECT_EQ(v.value(QStringLiteral("txtPno")).toString(), QStringLiteral("00002002"));
        EXPECT_EQ(v.value(QStringLiteral("txtId")).toString(), QStringLiteral("000095002B"));
        EXPECT_EQ(v.value(QStringLiteral("Tab")).toInt(), tabs[i]);
        EXPECT_TRUE(core::ReloadLabTab);
    }
    chartOpens_.clear();
    DoubleClickRow(grid, 3);
    ASSERT_EQ(chartOpens_.size(), 1u);
    EXPECT_EQ(chartOpens_[0].value(QStringLiteral("txtId")).toString(), QStringLiteral("000095003B"));
    EXPECT_EQ(chartOpens_[0].value(QStringLiteral("Tab")).toInt(), 0);
    EXPECT_EQ(core::InOutPatient, QStringLiteral("O")) << "the double-click's first click selected the row";
}

TEST_F(ErListTest, WithoutTheChartLinksStayDisabledAndDoubleClickOnlyMarksTabs)
{
    // Removed before the list opens. The selection itself must still work; what goes away is the
    // opening of the chart, without any message to the user.
    core::UnregisterWindow(QStringLiteral("frmFinal"));
    frmSearch& list = OpenList();
    ClickRow(*list.mshflexList, 1);
    EXPECT_EQ(core::InOutPatient, QStringLiteral("O"));
    for (QLabel* link : list.lblProcedures)
        EXPECT_FALSE(link->isEnabled());
    DoubleClickRow(*list.mshflexList, 1);
    EXPECT_TRUE(core::ReloadResultsTab);
    EXPECT_TRUE(prompts_.Shown().empty());
}

// The first call finds no list and opens one; the second must search again in the list that is
// already open.
TEST_F(ErListTest, SearchPatientListOpensOrRefreshesTheList)
{
    Main();
    ASSERT_EQ(Main().PatientList(), nullptr);
    mainwindow::SearchPatientList();
    frmSearch* list = Main().PatientList();
    ASSERT_NE(list, nullptr);
    EXPECT_EQ(list->mshflexList->Rows(), 4);

    AddPatient(QStringLiteral("00002004"), QStringLiteral("TAN"), QStringLiteral("LEE"), QString());
    AddErVisit({QStringLiteral("000095004B"), QStringLiteral("00002004"), QStringLiteral("2024-03-07 15:00:00")});
    // Selecting row 2 first makes the return to row 1 visible. The new visit, admitted at 15:00,
    // is the newest and therefore takes row 1.
    ClickRow(*list->mshflexList, 2);
    mainwindow::SearchPatientList();
    EXPECT_EQ(list->mshflexList->Rows(), 5);
    EXPECT_EQ(list->mshflexList->TextMatrix(1, 2), QStringLiteral("000095004B"));
    EXPECT_EQ(core::SelectedIdNum, QStringLiteral("000095004B")) << "a search makes row 1 current again";
    EXPECT_EQ(core::PatientListRow, 1);
}

// Closing must come before searching. The new visit is added beforehand, so the row count tells
// the two apart: 4 while the windows are being closed, 5 once the search has run.
TEST_F(ErListTest, CloseChartAndRefreshListClosesTheOpenWindowsThenSearches)
{
    frmSearch& list = OpenList();
    ClickRow(*list.mshflexList, 3);
    AddPatient(QStringLiteral("00002004"), QStringLiteral("TAN"), QStringLiteral("LEE"), QString());
    AddErVisit({QStringLiteral("000095004B"), QStringLiteral("00002004"), QStringLiteral("2024-03-07 15:00:00")});

    // Each window records when it is closed and how many rows the list had then.
    const char* const windows[] = {"frmFinal", "frmCharge", "frmCashAssessment", "frmRecievable"};
    // The close actions write to this local vector and read the local list reference, so the
    // registrations are removed again before the test ends.
    std::vector<std::pair<QString, int>> closed;
    for (const char* name : windows)
        core::RegisterWindow(QString::fromLatin1(name),
                             {[](const core::WindowValues&) { return core::WindowValues{}; },
                              [&closed, &list, name] { closed.emplace_back(QString::fromLatin1(name), list.mshflexList->Rows()); }});
    Main().CloseChartAndRefreshList();
    ASSERT_EQ(closed.size(), 4u);
    for (std::size_t i = 0; i < closed.size(); ++i) {
        EXPECT_EQ(closed[i].first, QString::fromLatin1(windows[i]));
        EXPECT_EQ(closed[i].second, 4) << "closed before the search";
    }
    EXPECT_EQ(list.mshflexList->Rows(), 5);
    EXPECT_EQ(core::SelectedIdNum, QStringLiteral("000095004B"));
    EXPECT_EQ(core::PatientListRow, 1);

    // None of them open (none built): only the search runs.
    for (const char* name : windows)
        core::UnregisterWindow(QString::fromLatin1(name));
    // Removing the out-patient row is enough to take the visit off the list, so a count of 4 shows
    // that the second call searched again.
    Exec(QStringLiteral("DELETE FROM PATIENT_DATA..tbOutPatient WHERE IdNum = '000095004B'"));
    Main().CloseChartAndRefreshList();
    EXPECT_EQ(list.mshflexList->Rows(), 4);
    EXPECT_TRUE(prompts_.Shown().empty());
}

// The list was read before the table goes away, so its rows are still there and the failure hits
// the patient look-up during selection. The click and the right-click must each report one error
// and stop there.
TEST_F(ErListTest, ALookUpErrorEndsTheSelectionAndTheRightClick)
{
    frmSearch& list = OpenList();
    // Switched off first, so that finding it off after the error shows that the selection did not
    // get as far as enabling it.
    Main().SetMenuEnabled(QStringLiteral("mnuInfo"), false);
    QMenu* popup = Main().Menus().Popup(QStringLiteral("mnuInquiry"));
    ASSERT_NE(popup, nullptr);
    session_.Conn().ExecuteNative(QStringLiteral("ALTER TABLE tbMaster RENAME TO tbMaster_away"));

    ClickRow(*list.mshflexList, 2);
    ASSERT_EQ(prompts_.Texts().size(), 1);
    EXPECT_TRUE(prompts_.LastText().contains(QStringLiteral("Please notify your IT department.")));
    EXPECT_TRUE(core::InOutPatient.isEmpty());
    EXPECT_TRUE(core::PatientFullName.isEmpty());
    EXPECT_FALSE(MenuEnabled("mnuInfo"));

    ClickRow(*list.mshflexList, 1, Qt::RightButton);
    EXPECT_EQ(prompts_.Texts().size(), 2);
    // The row becomes current before the look-up runs, so its visit number changes even though the
    // selection then fails.
    EXPECT_EQ(core::SelectedIdNum, QStringLiteral("000095001B"));
    EXPECT_FALSE(popup->isVisible()) << "the right-click ends with the error";
    session_.Conn().ExecuteNative(QStringLiteral("ALTER TABLE tbMaster_away RENAME TO tbMaster"));
}

// Closing the list must take back what a selection enabled, so that no menu acts on a patient
// without a list, yet the current visit number is kept.
TEST_F(ErListTest, ClosingTheListResetsThePatientMenus)
{
    frmSearch& list = OpenList();
    ClickRow(*list.mshflexList, 1);
    ASSERT_TRUE(MenuEnabled("mnuInfo"));
    // Closes the window that frames the list and then lets pending events run. The reference to
    // the list is not used after this, since the closing may destroy it.
    list.parentWidget()->close();
    QApplication::processEvents();
    EXPECT_FALSE(ResultButtonVisible());
    for (const char* menu : {"mnuInfo", "mnuLedger", "mnuRS", "mnuResult"})
        EXPECT_FALSE(MenuEnabled(menu)) << menu;
    EXPECT_FALSE(MenuVisible("mnuReprintLab"));
    EXPECT_EQ(core::SelectedIdNum, QStringLiteral("000095001B")) << "the current patient stays";
}

} // namespace
