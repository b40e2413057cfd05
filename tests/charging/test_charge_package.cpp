// ER packages on the charge slip: the picker's list and items, the Accept rules, the package rows it writes into the
// entry grid, their colours, and the tag test before the picker opens.

#include "ChargeGridHarness.h"

#include "charging/frmListPackage.h"
#include "core/modPatientLookups.h"
#include "platform/ui/CellPicture.h"

#include <QPushButton>

namespace {

using namespace testsupport;

// The back colour expected on package rows. With hidden prices it is also the expected text colour
// of the price cells, which makes them unreadable on screen.
constexpr quint32 PackageColor = 0xC0C0FF;

class ChargePackage : public ChargeGridHarness {
protected:
    // Seeds the packages before a test opens its grid. Row numbers in the tests follow this data:
    // ERP01 is picker row 1 and ERP02 row 2, while ERP09 has another status and must not be
    // listed.
    ChargePackage()
    {
        Exec("INSERT INTO BUILD_FILE..tbCoADmPackage (PackageID, Package, Amount, Status) VALUES "
             "('ERP01', 'ER SUTURE PACKAGE', 1250, 'A'), ('ERP02', 'ER NEBULIZATION PACKAGE', 560, 'A'), "
             "('ERP09', 'RETIRED', 10, 'I')");
        // State is 1 for a selected item, 2 for a crossed one and 3 for neither. Amount is the
        // total of the line: the cannula's 90 for 2 pieces gives a unit price of 45. The
        // nebulization's quantity of 0 is there for the division test.
        Exec("INSERT INTO BUILD_FILE..tbCoADmPackageItem (PackageID, ItemID, RevenueID, Description, Quantity, Amount, "
             "LocationID, State, SortOrder) VALUES "
             "('ERP01', '5920', 'ER', 'SUTURING', 1, 800, NULL, '1', 1), "
             "('ERP01', 'CS0001', 'CS', 'IV CANNULA G18', 2, 90, '21', '1', 2), "
             "('ERP01', 'PH0009', 'PH', 'LIDOCAINE', 1, 60, '20', '2', 3), "
             "('ERP01', 'PH0010', 'PH', 'SPARE', 1, 10, '20', '3', 4), "
             "('ERP02', '5940', 'ER', 'NEBULIZATION', 0, 600, NULL, '1', 1)");
        // ViewERPackage reaches the picker by this registration, so it must exist before the first
        // View; the destructor takes it away again.
        core::RegisterWindow(core::windows::frmListPackage, {charging::ShowListPackage, {}});
    }
    ~ChargePackage() override { core::UnregisterWindow(core::windows::frmListPackage); }

    // Opens the package picker from the grid; the handler works the picker as the nurse does.
    void View(std::function<void(charging::frmListPackage&)> work)
    {
        // The handler is queued before the call because the picker is modal and the call returns
        // only once it is closed. If no picker opens, work is not run, which the tagging test
        // relies on. The cast to a reference throws if another dialog comes up.
        prompts.OnModal([work](QDialog& d) { work(dynamic_cast<charging::frmListPackage&>(d)); });
        entry->ViewERPackage();
    }
    static void Choose(charging::frmListPackage& w, int row)
    {
        // The click handler takes no row, so the current row has to be set before it is called.
        w.mshflexPackage->setRow(row);
        w.mshflexPackage_Click();
    }
    static void AcceptPackage(charging::frmListPackage& w, int row)
    {
        Choose(w, row);
        // Index 1 is Accept. Calling the handler directly does not go through the button, so its
        // enabled state plays no part here.
        w.cmdOption_Click(1);
    }
};

TEST_F(ChargePackage, TheSelectedItemsFillAnEmptyGridFromRowOneAsPaintedPackageRows)
{
    Open();
    QStringList listed;
    View([&](charging::frmListPackage& w) {
        // No package has been chosen yet, so there is nothing to accept.
        EXPECT_FALSE(w.cmdOption[1]->isEnabled());
        for (int r = 1; r < w.mshflexPackage->Rows(); ++r)
            listed << w.mshflexPackage->TextMatrix(r, 1);
        Choose(w, 1);
        // The gross is the package's own amount. The items add up to 960 (800 + 90 + 60 + 10), so
        // a sum over them would not give 1250.
        EXPECT_EQ(w.lblGross->text(), "Gross: 1250");
        EXPECT_EQ(ui::CellPicture(*w.mshflexPackageItems, 3, 1), QStringLiteral("Crossed")) << "crossed by the server";
        EXPECT_EQ(w.mshflexPackageItems->TextMatrix(4, 1), "") << "neither selected nor unused";
        w.cmdOption_Click(1);
    });
    EXPECT_EQ(listed, QStringList({"ERP01", "ERP02"}));
    // Heading, two items and the open row make 4. A wrong count stops the test here, before the
    // cells of those rows are read.
    ASSERT_EQ(grid->Rows(), 4) << "the two selected items and the open row after them";
    EXPECT_EQ(Cell(3, cg::DeptCode), "");
    EXPECT_EQ(Cell(1, cg::Number), " 1");
    EXPECT_EQ(Cell(1, cg::ItemCode), "5920");
    EXPECT_EQ(Cell(2, cg::Number), " 2");
    EXPECT_EQ(Cell(2, cg::DeptCode), "CS");
    EXPECT_EQ(Cell(2, cg::Quantity), "2");
    // The package stores only the line total, so the unit price is worked out as 90 / 2 = 45. The
    // lookup price gets the same value.
    EXPECT_EQ(Cell(2, cg::UnitPrice), "45");
    EXPECT_EQ(Cell(2, cg::Amount), "90");
    EXPECT_EQ(Cell(2, cg::LookupUnitPrice), "45");
    EXPECT_EQ(Cell(2, cg::InvLocationID), "21");
    EXPECT_EQ(Cell(2, cg::ItemPackageID), "ERP01");
    EXPECT_TRUE(entry->CompleteRow(2));
    EXPECT_EQ(grid->CellBackColor(2, cg::Description), PackageColor);
    EXPECT_NE(grid->CellForeColor(2, cg::Amount), PackageColor) << "prices shown unless hidden";
    // The grid comes to rest on the last package row with the editor hidden, not on the open row
    // below it.
    EXPECT_EQ(Row(), 2);
    EXPECT_EQ(Col(), cg::DeptCode);
    EXPECT_FALSE(EditorShown());
    // The item left out is kept for the record of unused package items.
    ui::FlexGrid* unused = entry->PackageItemsGrid();
    // Column 3 holds the item and column 7 its package. The crossed lidocaine is the item recorded
    // in row 1.
    EXPECT_EQ(unused->TextMatrix(1, 3), "PH0009");
    EXPECT_EQ(unused->TextMatrix(1, 7), "ERP01");
}

// The typed charge is row 1 and its open row is 2, so the package takes rows 3 and 4. With the
// heading that makes 5 rows: unlike on an empty grid, no further open row is added below.
TEST_F(ChargePackage, AfterTypedChargesThePackageRowsGoBelowTheOpenRow)
{
    Open();
    Item("ER", "5940");
    Enter("1");
    View([](charging::frmListPackage& w) { AcceptPackage(w, 1); });
    ASSERT_EQ(grid->Rows(), 5);
    EXPECT_EQ(Cell(2, cg::DeptCode), "") << "the open row stays in its place";
    EXPECT_EQ(Cell(3, cg::ItemCode), "5920");
    EXPECT_EQ(Cell(3, cg::Number), " 3");
    EXPECT_EQ(Cell(4, cg::ItemCode), "CS0001");
    // The typed row and the open row keep one common colour, so the package paint has not spread
    // to the rows above.
    EXPECT_EQ(grid->CellBackColor(1, cg::Description), grid->CellBackColor(2, cg::Description));
}

// Each case brings the slip to a certain state, then tries one more Accept, which must leave the
// picker unaccepted and the grid at its size. The first case runs with mixing allowed, so the same
// package twice is refused whatever that setting says.
TEST_F(ChargePackage, AcceptRefusesWhatTheSlipCannotTake)
{
    struct Case {
        const char* name;
        bool dontMix;
        bool typedFirst;   // row 1 is a typed charge
        int firstPackage;  // 0: none accepted before
        int secondPackage;
        const char* message;
    } const cases[] = {
        {"the same package twice", false, false, 1, 1, "Package was previously added to the list of charges."},
        {"a package after a typed charge", true, true, 0, 1, "Please don't mix non-package and package items."},
        {"a second package", true, false, 1, 2, "Please don't mix two or more packages in a single chargeslip."},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Removes the value an earlier case stored, so that each case is judged by its own
        // setting.
        Exec("DELETE FROM STATION..tbNurseSetup WHERE Field = 'DontMixPackages'");
        Parameter("DontMixPackages", c.dontMix ? "1" : "0");
        Open();
        if (c.typedFirst) {
            Item("ER", "5940");
            Enter("1");
        }
        if (c.firstPackage)
            View([&](charging::frmListPackage& w) { AcceptPackage(w, c.firstPackage); });
        // Counted after the typed charge and the first package are in, so a later difference can
        // come only from the Accept under test.
        const int rows = grid->Rows();
        bool stayedOpen = false;
        View([&](charging::frmListPackage& w) {
            AcceptPackage(w, c.secondPackage);
            stayedOpen = w.result() != QDialog::Accepted;
        });
        EXPECT_TRUE(stayedOpen);
        EXPECT_EQ(grid->Rows(), rows);
        EXPECT_TRUE(prompts.Texts().contains(QString::fromLatin1(c.message)));
    }
}

// All four items must end up crossed. Item 3 is crossed from the start, items 1 and 2 need one
// click from selected, and item 4 needs two because it starts as neither.
TEST_F(ChargePackage, APackageWithEveryItemCrossedIsNotAccepted)
{
    Open();
    View([](charging::frmListPackage& w) {
        Choose(w, 1);
        for (int r : {1, 2}) {
            w.mshflexPackageItems->setRow(r);
            w.mshflexPackageItems_Click();
        }
        w.mshflexPackageItems->setRow(4);
        w.mshflexPackageItems_Click();
        w.mshflexPackageItems_Click(); // selected, then crossed
        w.cmdOption_Click(1);
    });
    EXPECT_EQ(prompts.LastText(), "Please select package items.");
    EXPECT_EQ(Cell(1, cg::DeptCode), "");
}

// Differs from the case above in item 4, which is left as neither selected nor crossed. Not every
// item is crossed, so another message is due, and the marks and the unused record must stay as
// they were.
TEST_F(ChargePackage, AcceptWithNoItemSelectedSaysNothingWasAddedAndKeepsThePickerAsMarked)
{
    Open();
    int unusedRowsBefore = 0;
    bool stayedOpen = false;
    QString spareState;
    View([&](charging::frmListPackage& w) {
        Choose(w, 1);
        for (int r : {1, 2}) { // the two selected items crossed; item 3 is unused, item 4 neither
            w.mshflexPackageItems->setRow(r);
            w.mshflexPackageItems_Click();
        }
        // Read after the crossing and before Accept, to show that a refused Accept adds no unused
        // items.
        unusedRowsBefore = entry->PackageItemsGrid()->Rows();
        w.cmdOption_Click(1);
        stayedOpen = w.result() != QDialog::Accepted;
        // Column 8 of the items grid holds the state, here still the 3 that item 4 was seeded
        // with.
        spareState = w.mshflexPackageItems->TextMatrix(4, 8);
    });
    EXPECT_TRUE(stayedOpen);
    EXPECT_EQ(prompts.LastText(), "No item of this package is selected, so nothing was added to the charge slip. "
                                  "Select the items to charge, or choose Exit.");
    EXPECT_EQ(spareState, "3") << "the picker keeps the nurse's marks";
    EXPECT_EQ(Cell(1, cg::DeptCode), "");
    EXPECT_EQ(entry->PackageItemsGrid()->Rows(), unusedRowsBefore);
    EXPECT_EQ(entry->PackageItemsGrid()->TextMatrix(1, 1), "") << "no item is recorded as unused";
}

// Package 2 has one item with quantity 0 and amount 600. The price falls back to 0 while the
// amount is carried over as it is, and the row counts as incomplete.
TEST_F(ChargePackage, AnItemWithoutAQuantityGetsNoUnitPriceInsteadOfADivisionByZero)
{
    Open();
    View([](charging::frmListPackage& w) { AcceptPackage(w, 2); });
    EXPECT_EQ(Cell(1, cg::ItemCode), "5940");
    EXPECT_EQ(Cell(1, cg::UnitPrice), "0");
    EXPECT_EQ(Cell(1, cg::Amount), "600");
    EXPECT_FALSE(entry->CompleteRow(1)) << "the post names the row";
}

// Hiding affects only what is seen: the picker's amount column shrinks to width 0, and in the
// entry grid the price text takes the back colour, while the 800 stays in the cell. The
// description keeps a readable colour.
TEST_F(ChargePackage, HiddenPackagePricesStayInTheGridInTheBackColour)
{
    Parameter("HidePackageItemPrice");
    Open();
    int amountWidth = -1;
    View([&](charging::frmListPackage& w) {
        Choose(w, 1);
        amountWidth = w.mshflexPackageItems->ColWidth(6);
        w.cmdOption_Click(1);
    });
    EXPECT_EQ(amountWidth, 0);
    EXPECT_EQ(Cell(1, cg::Amount), "800");
    EXPECT_EQ(grid->CellForeColor(1, cg::UnitPrice), PackageColor);
    EXPECT_EQ(grid->CellForeColor(1, cg::Amount), PackageColor);
    EXPECT_NE(grid->CellForeColor(1, cg::Description), PackageColor);
}

// Three tries under the same setting: an admission without a tag is refused, the same admission
// with a tag gets the picker, and an out-patient visit gets it without one.
TEST_F(ChargePackage, AnAdmissionWithoutATaggedPackageGetsNoPickerWhileTaggingIsRequired)
{
    Parameter("DisablePackageIfNotTagged");
    AdmissionVisit();
    core::InOutPatient = QStringLiteral("O"); // the patient list's row is another patient's: the window's own counts
    Open();
    bool opened = false;
    View([&](charging::frmListPackage& w) {
        opened = true;
        w.reject();
    });
    EXPECT_FALSE(opened);
    EXPECT_EQ(prompts.LastText(), "Sorry, no package was tagged for this patient.\r\n\r\n"
                                  "Please call the Admitting Department.");
    EXPECT_FALSE(EditorShown());

    // The first handler was not run, since no picker opened; the prompts are cleared before the
    // next one is queued.
    prompts.Clear();
    // The window is not opened again after this insert, so the tag has to be looked up at each
    // request for the picker and not once at opening.
    Exec("INSERT INTO PATIENT_DATA..tbPatient2 (IDNum, PackageId) VALUES ('000080001', 'ERP01')");
    View([&](charging::frmListPackage& w) {
        opened = true;
        w.reject();
    });
    EXPECT_TRUE(opened);

    // Set back to false, or the true left by the tagged admission would let the last check pass
    // without a picker.
    opened = false;
    OutPatientVisit();
    Open();
    View([&](charging::frmListPackage& w) {
        opened = true;
        w.reject();
    });
    EXPECT_TRUE(opened) << "an out-patient visit is not tested";
}

// The cannula has 0 on hand at location 21, the location its package line names. Choosing the
// package is enough to raise the message and cross the item; no Accept is tried.
TEST_F(ChargePackage, AnItemOutOfStockIsLeftOutAndAnIncompletePackageCannotBeAccepted)
{
    core::StockOnHandCheck = true;
    Parameter("ERDontAllowINCPackage");
    Exec("INSERT INTO INVENTORY..tbInvOnHand (LocationID, ItemID, OnHand) VALUES ('21', 'CS0001', 0)");
    Open();
    bool acceptEnabled = true;
    QString state;
    View([&](charging::frmListPackage& w) {
        Choose(w, 1);
        // Item 2 was seeded as selected (1), so the 2 read here was set by the stock check when
        // the package was chosen.
        state = w.mshflexPackageItems->TextMatrix(2, 8);
        acceptEnabled = w.cmdOption[1]->isEnabled();
    });
    EXPECT_TRUE(prompts.Texts().contains(
        "There is no stock left for IV CANNULA G18. The item will not be included in the request."));
    EXPECT_EQ(state, "2");
    EXPECT_FALSE(acceptEnabled);
}

// Enter on the package list does the work of a click, and Space on an item toggles it from 1 to 2
// and back to 1, so the item is selected again when Accept is pressed.
TEST_F(ChargePackage, ThePickerWorksFromTheKeyboard)
{
    Open();
    View([](charging::frmListPackage& w) {
        w.mshflexPackage->setFocus();
        w.mshflexPackage->setRow(2);
        PressKey(w.mshflexPackage, Qt::Key_Return, QStringLiteral("\r"));
        EXPECT_EQ(w.lblPackage->text(), "ER NEBULIZATION PACKAGE");
        w.mshflexPackageItems->setRow(1);
        PressKey(w.mshflexPackageItems, Qt::Key_Space, QStringLiteral(" "));
        EXPECT_EQ(w.mshflexPackageItems->TextMatrix(1, 8), "2");
        PressKey(w.mshflexPackageItems, Qt::Key_Space, QStringLiteral(" "));
        EXPECT_EQ(w.mshflexPackageItems->TextMatrix(1, 8), "1");
        // Qt ignores click() on a disabled button, so the item reaching the grid also shows that
        // Accept was enabled.
        w.cmdOption[1]->click();
    });
    EXPECT_EQ(Cell(1, cg::ItemCode), "5940");
}

// The seeded packages are deleted before the grid opens. The picker still opens, but empty, and
// leaving it by button 0 keeps the slip at its heading and one open row.
TEST_F(ChargePackage, WithoutPackagesTheListAndAcceptAreDisabled)
{
    Exec("DELETE FROM BUILD_FILE..tbCoADmPackage");
    Open();
    View([](charging::frmListPackage& w) {
        EXPECT_FALSE(w.mshflexPackage->isEnabled());
        EXPECT_FALSE(w.cmdOption[1]->isEnabled());
        w.cmdOption_Click(0);
    });
    EXPECT_EQ(grid->Rows(), 2);
}

} // namespace
