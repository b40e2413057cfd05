// Enter in the receivable grid's department, code, quantity, unit-price and amount cells: the department is
// checked, the code found in the item library (a stock department), the doctor list ("MD") or the department's
// services, priced for the window's patient, and the quantity, price and amount checked against what was found.

#include "receivables/ReceivableEntryGrid.h"

#include "core/Handlers.h"
#include "core/Names.h"
#include "core/ProgramState.h"
#include "core/modQuantityRules.h"
#include "core/SuiteComponents.h"
#include "core/WindowHooks.h"
#include "core/modChargeValues.h"
#include "core/modCharging.h"
#include "core/modGlobals.h"
#include "core/modPatientLookups.h"
#include "platform/components/ComponentObjects.h"
#include "platform/components/clsCodeSearch.h"
#include "platform/components/clsPatientSearch.h"
#include "platform/db/Error.h"
#include "platform/ui/EntryGrid.h"
#include "platform/ui/FlexGrid.h"
#include "platform/ui/Prompts.h"
#include "platform/vb/Conversion.h"

#include <QLineEdit>

namespace receivables {

namespace cg = charging::cg;
using charging::CellNumber;

namespace {

components::clsCodeSearch& CodeSearch()
{
    if (!core::CodeSearch)
        throw db::Error(QStringLiteral("The code look-up has not been created."));
    return *core::CodeSearch;
}

bool AskNo(const QString& question)
{
    return ui::MsgBox(question, ui::Buttons::YesNo, ui::Icon::Question, QStringLiteral("Confirmation"),
                      ui::Answer::No) == ui::Answer::Yes;
}

const QString kZeroPrice = QStringLiteral("Record(s) indicate that the amount of the item is zero! \r\n"
                                          "Please contact EDP for further assistance.");

} // namespace

// ---- Dept.Code ----

bool ReceivableEntryGrid::DepartmentRule()
{
    QLineEdit* editor = entry_->txtEntry();
    const QString old = Cell(cg::DeptCode);
    const QString typed = editor->text();
    SetCell(cg::DeptCode, typed);
    if (!Check_DeptCode(typed.trimmed())) {
        core::Notify(QStringLiteral("Department code does not exist."));
        return false;
    }
    if (!old.isEmpty() && old != typed && !Cell(cg::Description).trimmed().isEmpty()) {
        if (!core::Confirm(QStringLiteral("This will remove ") + Cell(cg::Description) +
                           QStringLiteral(".\r\n\r\nAre you sure you want to continue?"))) {
            SetCell(cg::DeptCode, old);
            editor->hide();
            return false;
        }
        for (int c = cg::ItemCode; c < cg::Count && c < Grid()->Cols(); ++c)
            SetCell(c, QString());
    }
    return true;
}

// ---- Item Code ----

bool ReceivableEntryGrid::ItemRule()
{
    if (!Check_DeptCode(Cell(cg::DeptCode)))
        return ZeroPriceTest();
    const QString department = Cell(cg::DeptCode).trimmed();
    bool found = false;
    if (Check_LocationID(department))
        found = StockItem(department);
    else if (department == QLatin1String("MD"))
        found = DoctorItem();
    else
        found = ServiceItem(department, false);
    return found && ZeroPriceTest();
}

// What the row's previous item left in the hidden columns goes with it (its reading, its mark-up).
static void ForgetPreviousItem(ui::FlexGrid& grid, int row)
{
    for (int c : {int(cg::PSIFlag), int(cg::PSIInitialReading), int(cg::PSILastReading), int(cg::PSITankNo),
                  int(cg::MarkUpText)})
        grid.setTextMatrix(row, c, QString());
}

bool ReceivableEntryGrid::StockItem(const QString& department)
{
    QLineEdit* editor = entry_->txtEntry();
    const QString location = core::ItemLocationID;
    if (!(vb::Val(editor->text()) > 0))
        editor->setText(Items().ShowList(editor, location));
    const bool found = core::AppParams.InventoryRoomClassRate() ? Items().SearchDrug(editor->text(), location, IdNum())
                                                                : Items().SearchDrug(editor->text(), location, QString());
    if (!found) {
        core::Notify(QStringLiteral("Code does not exist."));
        return false;
    }
    const components::DrugItem& item = Items().Drug();
    if (item.Inactive()) {
        core::Notify(QStringLiteral("Record is inactive. Please check build file of items."), ui::Icon::Exclamation);
        return false;
    }
    if (core::StockOnHandCheck && item.Invent.StockOnHand <= 0) {
        core::Notify(item.DrugName + QStringLiteral(" has no stocks left. The system can't process the specified item."),
                     ui::Icon::Critical);
        Grid()->update();
        return false;
    }
    editor->setText(item.DrugCode);
    if (Check_Code(editor->text())) {
        core::Notify(QStringLiteral("Can't charge the same Medicine/Supply."));
        SetCell(cg::Description, QString());
        return false;
    }
    ForgetPreviousItem(*Grid(), Grid()->Row());
    SetCell(cg::ItemCode, item.DrugCode);
    SetCell(cg::Description, core::NurseAppendDrugDescCharge ? item.DrugName + QLatin1Char(' ') + item.Description
                                                             : item.DrugName);
    SetCell(cg::UnitPrice, CellNumber(StockUnitPrice(item.DrugCode)));
    SetCell(cg::Quantity, QStringLiteral("1"));
    SetCell(cg::Amount, CellNumber(vb::Val(Cell(cg::Quantity)) * vb::Val(Cell(cg::UnitPrice))));
    SetCell(cg::InvLocationID, core::ItemLocationID);
    SetCell(cg::ARCode, core::GetARCode(department, QStringLiteral("ERM"), QStringLiteral("3")));
    SetCell(cg::LookupUnitPrice, Cell(cg::UnitPrice));
    return true;
}

// The out-patient price for an out-patient visit of class "A" (or whatever its class, with the supply rate by
// patient type), unless the ER sells supplies at the in-patient price; the in-patient price otherwise.
double ReceivableEntryGrid::StockUnitPrice(const QString&) const
{
    const components::DrugStock& stock = context_.items->Drug().Invent;
    if (OutPatient() && !core::NurseERSuppliesSellingPriceIn &&
        (core::GetOPDClassification(IdNum().trimmed()) == QLatin1String("A") || core::AppParams.SupplyRateBasePType()))
        return stock.SellingPriceOut;
    return stock.SellingPriceIn;
}

bool ReceivableEntryGrid::DoctorItem()
{
    QLineEdit* editor = entry_->txtEntry();
    if (!CodeSearch().SearchListing(editor->text(), components::clsCodeSearch::DoctorKind))
        return false;
    const components::DoctorEntry& doctor = CodeSearch().DoctorRecord();
    ForgetPreviousItem(*Grid(), Grid()->Row());
    editor->setText(doctor.ResultCode);
    SetCell(cg::ItemCode, doctor.ResultCode);
    SetCell(cg::Description, doctor.LastName.trimmed() + QStringLiteral(", ") + doctor.FirstName.trimmed());
    SetCell(cg::Quantity, QStringLiteral("1"));
    const QString code = Cell(cg::ItemCode).trimmed();
    if (!core::HasDoctorBillRates(code) && core::HospShowAmount) {
        const QString rateClass = OutPatient() ? core::GetOPDClassification(IdNum().trimmed()) : core::GetRoomClassification(Room());
        SetCell(cg::UnitPrice, CellNumber(core::GetDoctorRate(code, rateClass)));
    } else if (!core::HasDoctorBillRates(code)) {
        core::Notify(QStringLiteral("No Record(s) found in the Doctor's Fee table! \r\n"
                                    "Please contact EDP for further assistance."),
                     ui::Icon::Critical);
        BlankRow();
        return false;
    } else {
        // A fee is written only when one is picked: leaving the list leaves none.
        core::SelectedDoctorFee = 0;
        core::ShowWindow(core::windows::frmDoctorsFee,
                         {{core::keys::DoctorCode, editor->text()}, {core::keys::DoctorName, Cell(cg::Description)}});
        SetCell(cg::UnitPrice, CellNumber(core::SelectedDoctorFee));
    }
    SetCell(cg::Amount, Cell(cg::UnitPrice));
    SetCell(cg::LookupUnitPrice, Cell(cg::UnitPrice));
    return true;
}

bool ReceivableEntryGrid::ServiceItem(const QString& department, bool)
{
    QLineEdit* editor = entry_->txtEntry();
    components::clsCodeSearch& search = CodeSearch();
    search.setOtherSectionID(department);
    if (!search.SearchListing(editor->text().trimmed(), components::clsCodeSearch::OtherRevenueKind))
        return false;
    const components::OtherRevenueEntry& service = search.OtherRevenueRecord();
    editor->setText(service.ResultCode);
    if (Check_Code(editor->text())) {
        core::Notify(QStringLiteral("Can't charge the same Service."));
        return false;
    }
    ForgetPreviousItem(*Grid(), Grid()->Row());
    SetCell(cg::ItemCode, service.ResultCode);
    SetCell(cg::Description, service.OtherRevenue);

    // The rate letter is read from the visit as it stands now.
    if (components::clsPatientSearch* patients = core::PatientSearch) {
        if (OutPatient())
            patients->PatientClass.clsOutPatient.Refresh();
        else
            patients->Admission.Refresh();
    }
    const QString letter = RateLetter(false);
    // A letter without a rate column leaves no price: never the price of the row's previous item.
    QString price;
    if (letter == QLatin1String("H") && core::AppParams.ERHMORateByRoomClass())
        price = CellNumber(core::GetHMORate(IdNum(), Room(), Cell(cg::DeptCode), Cell(cg::ItemCode)));
    else if (letter.size() == 1 && letter >= QLatin1String("A") && letter <= QLatin1String("I"))
        price = CellNumber(service.Rate(letter).value_or(0));
    SetCell(cg::UnitPrice, price);
    SetCell(cg::ARCode, core::GetARCode(department, QStringLiteral("ERM"), QStringLiteral("3")));
    SetCell(cg::Quantity, QStringLiteral("1"));
    SetCell(cg::LookupUnitPrice, Cell(cg::UnitPrice));
    const double quantity = vb::Val(Cell(cg::Quantity));
    SetCell(cg::Amount, CellNumber(quantity * vb::Val(Cell(cg::UnitPrice))));

    if (core::AppParams.UseNewERMarkUp() && department == QLatin1String("ER")) {
        // Nothing is marked up unless the picker leaves a mark-up.
        core::MarkUpValue = 0;
        core::MarkUpOperation = 0;
        core::ShowWindow(core::windows::frmMarkUp);
        const double value = core::MarkUpValue;
        const double unit = vb::Val(Cell(cg::UnitPrice));
        if (value > 0 && core::MarkUpOperation == 2) {
            SetCell(cg::UnitPrice, CellNumber(unit + value));
            SetCell(cg::MarkUpText, vb::Str(value).trimmed());
        } else if (value > 0 && core::MarkUpOperation == 1) {
            SetCell(cg::UnitPrice, CellNumber(unit * (1 + value)));
            SetCell(cg::MarkUpText, vb::Str(value * 100) + QLatin1Char('%'));
        }
        SetCell(cg::Amount, CellNumber(quantity * vb::Val(Cell(cg::UnitPrice))));
    }
    return true;
}

bool ReceivableEntryGrid::ZeroPriceTest()
{
    if (vb::Val(Cell(cg::UnitPrice)) > 0 || core::HospShowAmount)
        return true;
    core::Notify(kZeroPrice, ui::Icon::Critical);
    BlankRow();
    return false;
}

void ReceivableEntryGrid::BlankRow()
{
    for (int c = 0; c < Grid()->Cols(); ++c)
        SetCell(c, QString());
    entry_->txtEntry()->clear();
    RestartRow();
}

// ---- Quantity ----

void ReceivableEntryGrid::HideEditor()
{
    entry_->txtEntry()->hide();
    if (Grid()->isVisible())
        Grid()->setFocus();
}

bool ReceivableEntryGrid::QuantityRule()
{
    if (Cell(cg::DeptCode).trimmed() == QLatin1String("OX"))
        return OxygenQuantity();
    const QString typed = entry_->txtEntry()->text();
    const double q = vb::Val(typed);
    if (!(q > 0)) {
        core::Notify(QStringLiteral("Quantity should be greater than zero(0)."));
        HideEditor();
        return false;
    }
    const bool stock = Check_LocationID(Cell(cg::DeptCode).trimmed());
    // A refused quantity hides the editor here (the grid keeps the keys), as every refusal of this column does.
    QString refusal = core::QuantityRefusal(typed, stock ? core::QuantityKind::Stock : core::QuantityKind::Service);
    if (refusal.isEmpty())
        refusal = core::AmountRefusal(q * vb::Val(Cell(cg::UnitPrice)));
    if (!refusal.isEmpty()) {
        core::Notify(refusal);
        HideEditor();
        return false;
    }
    // The stock of the row's own item, not of whatever item was looked up last.
    if (stock && core::StockOnHandCheck && RefuseShortStock(q))
        return false;
    if (!core::ConfirmLargeQuantity(q)) {
        HideEditor();
        return false;
    }
    SetCell(cg::Amount, CellNumber(q * vb::Val(Cell(cg::UnitPrice))));
    SetCell(cg::Quantity, typed);
    return true;
}

bool ReceivableEntryGrid::OxygenQuantity()
{
    ui::FlexGrid* grid = Grid();
    const int row = grid->Row();
    auto clearReading = [&] {
        for (int c = cg::PSIInitialReading; c <= cg::PSITankNo; ++c)
            SetCell(c, QString());
    };
    const double unit = vb::Val(Cell(cg::UnitPrice));
    if (AskNo(QStringLiteral("Is this a PSI Oxygen?"))) {
        isPSIOxygen_ = true;
        core::PsiConsumedQty = 0;
        SetCell(cg::PSIFlag, QStringLiteral("1"));
        clearReading();
        core::ShowWindow(core::windows::frmPSIReading,
                         {{core::keys::Code, Cell(cg::ItemCode)},
                          {core::keys::Description, Cell(cg::Description)},
                          {core::keys::Grid, QVariant::fromValue<QObject*>(grid)},
                          {core::keys::SelectedRow, row}});
        const int consumed = core::PsiConsumedQty;
        SetCell(cg::Quantity, consumed > 0 ? vb::Str(consumed) : QStringLiteral("1"));
        double amount = 0;
        if (core::HospPSIOxygenComputation == 1) {
            amount = vb::Val(Cell(cg::Quantity)) * unit;
        } else if (consumed < 1) {
            SetCell(cg::PSIFlag, QStringLiteral("0"));
            clearReading();
            amount = vb::Val(Cell(cg::Quantity)) * unit;
        } else if (consumed < 100) {
            amount = unit;
        } else {
            amount = unit * consumed / 100;
        }
        SetCell(cg::Amount, CellNumber(amount));
    } else {
        isPSIOxygen_ = false;
        SetCell(cg::PSIFlag, QStringLiteral("0"));
        clearReading();
        const QString typed = entry_->txtEntry()->text();
        QString refusal = core::QuantityRefusal(typed, core::QuantityKind::Oxygen);
        if (refusal.isEmpty())
            refusal = core::AmountRefusal(vb::Val(typed) * unit);
        if (!refusal.isEmpty()) {
            core::Notify(refusal);
            HideEditor();
            return false;
        }
        if (!core::ConfirmLargeQuantity(vb::Val(typed))) {
            HideEditor();
            return false;
        }
        SetCell(cg::Amount, CellNumber(vb::Val(typed) * unit));
        SetCell(cg::Quantity, typed);
    }
    return true;
}

// ---- Unit Price and Amount ----

bool ReceivableEntryGrid::UnitPriceRule()
{
    if (Cell(cg::DeptCode).trimmed() == QLatin1String("OX") || IsPSIRow(Grid()->Row()))
        return true; // the tank reading priced the row
    QLineEdit* editor = entry_->txtEntry();
    const QString lookup = Cell(cg::LookupUnitPrice);
    if (vb::Val(editor->text()) < vb::Val(lookup)) {
        core::Notify(QStringLiteral("Unit Price should be greater or equal to ") + lookup);
        SetCell(cg::UnitPrice, lookup);
        editor->setText(lookup);
        return false;
    }
    if (const QString refusal = core::AmountRefusal(vb::Val(Cell(cg::Quantity)) * vb::Val(editor->text()));
        !refusal.isEmpty()) {
        core::Notify(refusal);
        return false;
    }
    SetCell(cg::UnitPrice, editor->text());
    SetCell(cg::Amount, CellNumber(vb::Val(Cell(cg::Quantity)) * vb::Val(Cell(cg::UnitPrice))));
    return true;
}

bool ReceivableEntryGrid::AmountRule()
{
    if (Cell(cg::DeptCode).trimmed() == QLatin1String("OX") || IsPSIRow(Grid()->Row()))
        return true;
    QLineEdit* editor = entry_->txtEntry();
    const double typed = vb::Val(editor->text());
    if (!(typed > 0)) {
        core::Notify(QStringLiteral("Amount should be greater than zero(0)."));
        return false;
    }
    const double quantity = vb::Val(Cell(cg::Quantity));
    const double unit = vb::Val(Cell(cg::UnitPrice));
    const double rounded = vb::RoundHalfAwayFromZero(typed, 2);
    const double lower = unit == 0 ? rounded : vb::RoundHalfAwayFromZero(quantity * unit, 2);
    if (const QString refusal = core::AmountRefusal(typed); !refusal.isEmpty()) {
        core::Notify(refusal);
        return false;
    }
    if (rounded > 0 && rounded >= lower) {
        SetCell(cg::Amount, CellNumber(typed));
        if (quantity > 0) // a row without a quantity keeps its unit price
            SetCell(cg::UnitPrice, CellNumber(typed / quantity));
        return true;
    }
    core::Notify(QStringLiteral("Total Amount should be greater than or equal to QTY * Unit Price."));
    const QString amount = CellNumber(quantity * unit);
    editor->setText(amount);
    SetCell(cg::Amount, amount);
    return false;
}

} // namespace receivables
