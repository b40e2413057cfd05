#pragma once

// The charge entry grid on a window of its own against a fresh suite database: the departments of an ER slip, a
// few services, heart-station exams and doctors with their rates, an out-patient visit and an admission, an item
// library double, and stand-ins for the dialogs the grid opens (they set the program-wide results as the dialogs
// do). Tests type into the editor and press keys as the nurse does.

#include "charging/ChargeEntryGrid.h"

#include "core/Names.h"
#include "core/ProgramState.h"
#include "core/SuiteComponents.h"
#include "core/WindowHooks.h"
#include "core/modChargeValues.h"
#include "core/modCharging.h"
#include "platform/components/ComponentObjects.h"
#include "platform/components/clsCodeSearch.h"
#include "platform/ui/EntryGrid.h"
#include "platform/ui/FlexGrid.h"
#include "platform/ui/Prompts.h"
#include "platform/ui/Units.h"
#include "support/CoreSession.h"

#include <gtest/gtest.h>

#include <QApplication>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QScrollBar>
#include <QTreeWidget>
#include <QVBoxLayout>
#include <QWidget>

#include <deque>
#include <map>
#include <memory>

namespace testsupport {

namespace cg = charging::cg;

// The item library as the grid sees it: items by code, a pick list that answers what the test queues.
class ItemLibraryDouble : public charging::ChargeItemLibrary {
public:
    // Every search is recorded with the code exactly as received, found or not, while the lookup
    // uses the trimmed code. A miss leaves the current item as it was, so Drug then still returns
    // the item of the last hit.
    bool SearchDrug(const QString& code, const QString& location, const QString& idNum) override
    {
        searches.push_back({code, location, idNum});
        const auto it = items.find(code.trimmed());
        if (it == items.end())
            return false;
        current = it->second;
        return true;
    }
    // Notes the text the list was opened from, then hands out the queued picks in order. With none
    // left it returns an empty string, which means that nothing was picked.
    QString ShowList(QLineEdit* editor, const QString&) override
    {
        listedFrom.push_back(editor->text());
        if (picks.empty())
            return {};
        const QString pick = picks.front();
        picks.pop_front();
        return pick;
    }
    // Returns a reference to the current item, so the next successful search changes what an
    // earlier caller still holds.
    const components::DrugItem& Drug() const override { return current; }

    // A second call with the same code replaces the item. The code is stored as given but looked
    // up trimmed, so one with blanks at either end would never be found.
    void Add(const QString& code, const QString& name, double in, double out, double onHand = 100,
             bool inactive = false)
    {
        components::DrugItem item;
        item.DrugCode = code;
        item.DrugName = name;
        item.Description = QStringLiteral("TAB");
        item.Status = inactive;
        item.Invent.SellingPriceIn = in;
        item.Invent.SellingPriceOut = out;
        item.Invent.StockOnHand = onHand;
        items[code] = item;
    }

    struct Search {
        QString code, location, idNum;
    };
    std::map<QString, components::DrugItem> items;
    components::DrugItem current;
    std::deque<QString> picks;
    std::vector<Search> searches;
    QStringList listedFrom;
};

// Press and release both go directly to the given widget, even if the press moves the focus
// elsewhere, and both are handled before the call returns.
inline void PressKey(QWidget* widget, int key, const QString& text = {})
{
    QKeyEvent press(QEvent::KeyPress, key, Qt::NoModifier, text);
    QApplication::sendEvent(widget, &press);
    QKeyEvent release(QEvent::KeyRelease, key, Qt::NoModifier, text);
    QApplication::sendEvent(widget, &release);
}

// These must match the visit rows that the constructor inserts.
inline const QString kOutPatient = QStringLiteral("000090001B");
inline const QString kAdmission = QStringLiteral("000080001");

// Members that the grid object points to live here, so they stay valid for the whole test; a test
// sets the queues and counters below before the key that uses them.
class ChargeGridHarness : public ::testing::Test {
protected:
    ChargeGridHarness()
    {
        Exec("INSERT INTO BUILD_FILE..tbCoRevenueCode (RevenueID, Revenue, LocationID) VALUES "
             "('ER', 'EMERGENCY ROOM', NULL), ('PH', 'PHARMACY', '20'), ('CS', 'CENTRAL SUPPLY', '21'), "
             "('MD', 'DOCTORS FEE', NULL), ('SN', 'SPECIAL NURSE', NULL), ('HS', 'HEART STATION', NULL), "
             "('OX', 'OXYGEN', NULL)");
        // The rates differ from class to class so that a price tells which column was read: for
        // 5940, 100 is class A, 102 is B and 103 is C. Item 5960 costs nothing in every class, and
        // OX01 costs 40 in every class, so it cannot tell classes apart.
        Exec("INSERT INTO BUILD_FILE..tbCoOtherRevenue (OtherSectionID, OtherRevenueID, OtherRevenue, RateA, RateB, "
             "RateC, RateD, RateE, RateF, RateG, RateH, RateI) VALUES "
             "('ER', '5940', 'NEBULIZATION', 100, 102, 103, 104, 105, 106, 107, 108, 109), "
             "('ER', '5950', 'WOUND DRESSING', 200, 202, 203, 204, 205, 206, 207, 208, 209), "
             "('ER', '5960', 'FREE SERVICE', 0, 0, 0, 0, 0, 0, 0, 0, 0), "
             "('OX', 'OX01', 'OXYGEN', 40, 40, 40, 40, 40, 40, 40, 40, 40)");
        // Class A is 100 while B starts at 302, so a price taken from the wrong class stands out.
        Exec("INSERT INTO BUILD_FILE..tbCoHSExam (HSExamID, HSExam, RateA, RateB, RateC, RateD, RateE, RateF, RateG, "
             "RateH, RateI) VALUES ('901', 'ELECTROCARDIOGRAM', 100, 302, 303, 304, 305, 306, 307, 308, 309)");
        // The blanks after SANTOS and JOSE are deliberate data: a name put together without
        // trimming would show them.
        Exec("INSERT INTO BUILD_FILE..tbCoDoctor (DoctorID, LastName, FirstName) VALUES "
             "('1001', 'SANTOS ', 'JOSE '), ('1002', 'REYES', 'ANA')");
        // Doctor 1001 has a bill entry of 800 and no class rate; doctor 1002 has only a class A
        // rate of 700. Between them they cover both sources of a fee.
        Exec("INSERT INTO BUILD_FILE..tbCoDoctorBill (DoctorID, Description, Amount, Status) VALUES "
             "('1001', 'ER CONSULTATION', 800, 1)");
        Exec("INSERT INTO BUILD_FILE..tbCoDoctorRate (DoctorID, RateClass, Amount) VALUES ('1002', 'A', 700)");
        // Room 201 has class C, which the default admission uses; ERX has no class, for the case
        // where the room gives none.
        Exec("INSERT INTO BUILD_FILE..tbCoRoom (RoomID, RoomClassID) VALUES ('201', 'C'), ('ERX', NULL)");
        Exec("INSERT INTO PATIENT_DATA..tbOutPatient (IdNum, HospNum) VALUES ('000090001B', '00001001')");
        Exec("INSERT INTO PATIENT_DATA..tbPatient (IDNum, HospNum, RoomID) VALUES ('000080001', '00001003', '201')");

        // The code search is program-wide and works on this session's connection, so the
        // destructor has to release it before the session closes.
        core::CodeSearch = std::make_shared<components::clsCodeSearch>(session.Conn());
        auto* layout = new QVBoxLayout(&window);
        // The widgets are children of the window, which deletes them; the pointers kept here do
        // not own them.
        grid = new ui::FlexGrid(&window);
        prompt = new QLabel(&window);
        departments = new QTreeWidget(&window);
        layout->addWidget(grid);
        layout->addWidget(prompt);
        layout->addWidget(departments);
        for (const char* code : {"ER", "PH", "CS", "MD", "SN", "HS", "OX"})
            departments->addTopLevelItem(new QTreeWidgetItem(QStringList{QString::fromLatin1(code), QString()}));
        // The two prices differ, 5 for an in-patient and 6 for an out-patient, so a charge shows
        // which one was used.
        items.Add(QStringLiteral("0012"), QStringLiteral("BIOGESIC"), 5, 6);
        OutPatientVisit();

        // Keeps the values it was called with and hands out the next queued fee. With the queue
        // empty the program-wide fee stays as it was. The handler captures this fixture, so it
        // must be unregistered before the fixture is gone.
        core::RegisterWindow(core::windows::frmDoctorsFee, {[this](const core::WindowValues& v) {
                                                                 feeAsked.push_back(v);
                                                                 if (!fees.empty()) {
                                                                     core::SelectedDoctorFee = fees.front();
                                                                     fees.pop_front();
                                                                 }
                                                                 return core::WindowValues{};
                                                             },
                                                             {}});
        core::RegisterWindow(core::windows::frmMarkUp, {[this](const core::WindowValues&) {
                                                             core::MarkUpValue = markUpValue;
                                                             core::MarkUpOperation = markUpOperation;
                                                             return core::WindowValues{};
                                                         },
                                                         {}});
        // The counter lets a test check whether the amount was asked for at all, not only which
        // amount was used.
        core::RegisterWindow(core::windows::frmInputMarkUp, {[this](const core::WindowValues&) {
                                                                  ++markUpAsked;
                                                                  core::InputMarkUpAmount = typedMarkUp;
                                                                  return core::WindowValues{};
                                                              },
                                                              {}});
        core::RegisterWindow(core::windows::frmPSIReading, {[this](const core::WindowValues& v) {
                                                                 auto* g = qobject_cast<ui::FlexGrid*>(
                                                                     v.value(core::keys::Grid).value<QObject*>());
                                                                 const int row = v.value(core::keys::SelectedRow).toInt();
                                                                 // A positive reading plays a saved dialog: 300 gives
                                                                 // an initial reading of 2000, a last reading of 1700
                                                                 // and a consumed quantity of 300. Zero or less plays
                                                                 // the exit and sets the flag to 0. The quantity is
                                                                 // held in 16 bits, so a reading has to stay within
                                                                 // 32767.
                                                                 if (psiReading > 0 && g) { // Save
                                                                     g->setTextMatrix(row, cg::PSIInitialReading, "2000");
                                                                     g->setTextMatrix(row, cg::PSILastReading,
                                                                                      QString::number(2000 - psiReading));
                                                                     g->setTextMatrix(row, cg::PSITankNo, "T1");
                                                                     core::PsiConsumedQty = qint16(psiReading);
                                                                 } else if (g) { // Exit
                                                                     g->setTextMatrix(row, cg::PSIFlag, "0");
                                                                 }
                                                                 return core::WindowValues{};
                                                             },
                                                             {}});
    }
    ~ChargeGridHarness() override
    {
        entry.reset();
        for (const QString& name : {core::windows::frmDoctorsFee, core::windows::frmMarkUp,
                                    core::windows::frmInputMarkUp, core::windows::frmPSIReading})
            core::UnregisterWindow(name);
        core::CodeSearch.reset();
    }

    void Exec(const QString& sql, const db::Args& args = {}) { session.Conn().Execute(sql, args); }
    // The parameters are loaded again after the insert, so the new row counts for everything the
    // test does next.
    void Parameter(const QString& field, const QString& value = QStringLiteral("1"))
    {
        Exec(QStringLiteral("INSERT INTO STATION..tbNurseSetup (Field, value, status) VALUES (?, ?, '1')"),
             {field, value});
        core::AppParams.LoadParameters();
    }

    void OutPatientVisit()
    {
        // The visit is emptied first, so a room or number from an earlier AdmissionVisit does not
        // remain. It is changed in place, which keeps the pointer given to the grid valid.
        visit = {};
        visit.IdNum = kOutPatient;
        visit.HospNum = QStringLiteral("00001001");
        visit.PatientKind = QStringLiteral("O");
    }
    // The room decides the rate class: 201 leads to class C, while passing ERX gives an admission
    // whose room has no class.
    void AdmissionVisit(const QString& room = QStringLiteral("201"))
    {
        visit = {};
        visit.IdNum = kAdmission;
        visit.HospNum = QStringLiteral("00001003");
        visit.PatientKind = QStringLiteral("I");
        visit.Room = room;
    }

    // The grid as the window makes it: laid out, the editor on row 1's department.
    charging::ChargeEntryGrid& Open()
    {
        entry = std::make_unique<charging::ChargeEntryGrid>(
            charging::ChargeEntryContext{grid, prompt, departments, nullptr, &visit, &items, &window});
        // The window is shown before the grid is reset, so the editor is placed on a grid that is
        // on the screen.
        window.show();
        entry->Reset_EntryGrid();
        return *entry;
    }
    QLineEdit* Editor() const { return entry->Entry().txtEntry(); }
    // Types into the editor and presses Enter.
    void Enter(const QString& text)
    {
        // The text is set in one go and passes no key handler; only the Enter is a real key event.
        // A test of the filtering of single characters has to use PressKey instead.
        Editor()->setText(text);
        PressKey(Editor(), Qt::Key_Return, QStringLiteral("\r"));
    }
    // Department and item on the current row.
    void Item(const QString& dept, const QString& code)
    {
        // Relies on Enter in the department cell moving the editor to the item cell; if the
        // department is refused, the code is typed into the wrong cell.
        Enter(dept);
        Enter(code);
    }
    QString Cell(int row, int col) const { return grid->TextMatrix(row, col); }

    // The editor lies on the current cell as the grid lays it, and the cell is in the grid's view.
    void ExpectTheEditorOnTheCurrentCellInView(const char* how) const
    {
        const QRect cell = grid->CellRect(Row(), Col());
        EXPECT_TRUE(grid->viewport()->geometry().contains(cell)) << how << ": row " << Row() << " is out of view";
        // The editor lies on the window and not inside the grid, so the cell's corner is mapped to
        // the window before the two are compared.
        const QPoint at = grid->mapTo(&window, cell.topLeft());
        EXPECT_FALSE(Editor()->isHidden()) << how;
        // The editor sits 25 twips in from the cell's corner and is 20 twips narrower than the
        // cell. Its height is compared with itself, so only the place and the width are checked.
        EXPECT_EQ(Editor()->geometry(), QRect(at.x() + ui::TwipsToPixelsX(25), at.y() + ui::TwipsToPixelsY(25),
                                              cell.width() - ui::TwipsToPixelsX(20), Editor()->height()))
            << how << ": row " << Row();
        EXPECT_TRUE(Editor()->mask().isEmpty()) << how << ": the whole editor shows";
    }
    // More complete rows than the grid shows, walked by the arrow keys on a small window: each current row is
    // scrolled into view with the editor on its cell; scrolled away by the bar, the editor goes with its cell.
    void ExpectEveryCurrentRowInViewWithItsEditor(int rows = 14)
    {
        window.resize(ui::TwipsToPixelsX(9000), ui::TwipsToPixelsY(4200));
        // The layout must take up the new window size before the grid's height is measured.
        QApplication::processEvents();
        // One row more than asked for, because row 0 is the heading: 14 lines make 15 rows.
        grid->setRows(rows + 1);
        for (int r = 1; r <= rows; ++r) {
            const QStringList cells{QString::number(r), QStringLiteral("ER"), QStringLiteral("59%1").arg(r),
                                    QStringLiteral("SERVICE %1").arg(r), QStringLiteral("1"), QStringLiteral("100"),
                                    QStringLiteral("100")};
            for (int c = 0; c < cells.size(); ++c)
                grid->setTextMatrix(r, c, cells[c]);
        }
        // The cells were written directly and not typed, so NextRowNo is set by hand to the last
        // row, as it stands after real entry.
        entry->Entry().NextRowNo = rows;
        // If all rows fitted, nothing would have to scroll and the checks below would pass without
        // proving anything.
        ASSERT_LT(grid->viewport()->height(), grid->CellRect(1, 1).height() * rows) << "more rows than the grid shows";
        // Starts at 2 because the editor is on row 1 after Open. The assertion on the row stops
        // the walk at the first key that did not move.
        for (int r = 2; r <= rows; ++r) {
            PressKey(Editor(), Qt::Key_Down);
            ASSERT_EQ(Row(), r);
            ExpectTheEditorOnTheCurrentCellInView("Down");
        }
        // Moving the bar scrolls the view but not the current cell, so the last row is now out of
        // sight while it is still the current one.
        grid->verticalScrollBar()->setValue(0);
        const QRect cell = grid->CellRect(Row(), Col());
        EXPECT_EQ(Editor()->geometry().topLeft(),
                  grid->mapTo(&window, cell.topLeft()) + QPoint(ui::TwipsToPixelsX(25), ui::TwipsToPixelsY(25)))
            << "the editor follows its cell";
        // A mask is what clips the editor once its cell has left the view; an empty mask would
        // mean that it is drawn in full over whatever lies beside the grid.
        EXPECT_FALSE(Editor()->mask().isEmpty()) << "nothing of it shows outside the grid's view";
        // From the hidden last row, 14 by default, Up goes to 13, which must come back into view
        // with the editor unclipped.
        PressKey(Editor(), Qt::Key_Up);
        ASSERT_EQ(Row(), rows - 1);
        ExpectTheEditorOnTheCurrentCellInView("Up after scrolling away");
    }
    int Row() const { return grid->Row(); }
    int Col() const { return grid->Col(); }
    // Asks whether the editor itself was hidden, so the answer does not depend on the window being
    // on the screen.
    bool EditorShown() const { return !Editor()->isHidden(); }

    // Declared first and so destroyed last: the other members may use the connection until they
    // are gone.
    CoreSession session;
    ui::ScriptedPrompts prompts;
    ui::ScopedPrompts scope{prompts};
    QWidget window;
    ui::FlexGrid* grid = nullptr;
    QLabel* prompt = nullptr;
    QTreeWidget* departments = nullptr;
    charging::ChargeVisit visit;
    ItemLibraryDouble items;
    std::unique_ptr<charging::ChargeEntryGrid> entry;

    std::deque<double> fees;
    std::vector<core::WindowValues> feeAsked;
    double markUpValue = 0;
    int markUpOperation = 0;
    double typedMarkUp = 0;
    int markUpAsked = 0;
    int psiReading = 0;
};

} // namespace testsupport
