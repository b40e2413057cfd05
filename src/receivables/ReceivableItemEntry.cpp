// Enter in the receivable grid's department, code, quantity, unit-price and amount cells: the department is
// checked, the code found in the item library (a stock department), the doctor list ("MD") or the department's
// services, priced for the window's patient, and the quantity, price and amount checked against what was found.

#include "receivables/ReceivableEntryGrid.h"

#include "charging/ChargeKit_Grid.h"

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

using charging::kit::AskNo;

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
void ReceivableEntryGrid::ForgetPreviousItem()
{
    for (int c : {int(cg::PSIFlag), int(cg::PSIInitialReading), int(cg::PSILastReading), int(cg::PSITankNo),
                  int(cg::MarkUpText)})
        SetCell(c, QString());
}

bool ReceivableEntryGrid::StockItem(const QString& department)
{
    QLineEdit* editor = entry_->txtEntry();
    const QString location = core::ItemLocationID;
    if (!(vb::Val(editor->text()) > 0))
        editor->setText(Items().ShowList(editor, location));
    if (!FindStockItem(location, true) || NoStockLeft())
        return false;
    editor->setText(Items().Drug().DrugCode);
    if (SameStockOnAnotherRow())
        return false;
    FillStockRow(department, CellNumber(StockUnitPrice(Items().Drug().DrugCode)));
    return true;
}

// The out-patient price for an out-patient visit of class "A" (or whatever its class, with the supply rate by
// patient type), unless the ER sells supplies at the in-patient price; the in-patient price otherwise.
double ReceivableEntryGrid::StockUnitPrice(const QString&) const { return VisitSellingPrice(); }

// A doctor without a fee or a rate leaves the whole row empty, its number included.
bool ReceivableEntryGrid::DoctorItem()
{
    if (!FindDoctor())
        return false;
    const QString rateClass =
        OutPatient() ? core::GetOPDClassification(IdNum().trimmed()) : core::GetRoomClassification(Room());
    return PriceDoctorFee(rateClass, 0);
}

bool ReceivableEntryGrid::ServiceItem(const QString& department, bool)
{
    const std::optional<FoundService> service = FindService(department, false);
    if (!service || SameServiceOnAnotherRow(false))
        return false;
    ForgetPreviousItem();
    SetCell(cg::ItemCode, service->code);
    SetCell(cg::Description, service->name);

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
        price = CellNumber(service->rates->Rate(letter).value_or(0));
    SetCell(cg::UnitPrice, price);
    SetCell(cg::ARCode, core::GetARCode(department, QStringLiteral("ERM"), QStringLiteral("3")));
    SetCell(cg::Quantity, QStringLiteral("1"));
    SetCell(cg::LookupUnitPrice, Cell(cg::UnitPrice));
    const double quantity = vb::Val(Cell(cg::Quantity));
    SetCell(cg::Amount, CellNumber(quantity * vb::Val(Cell(cg::UnitPrice))));

    AskERMarkUp(department, quantity);
    return true;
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
    const double unit = vb::Val(Cell(cg::UnitPrice));
    if (AskNo(QStringLiteral("Is this a PSI Oxygen?"))) {
        const int consumed = ReadOxygenTank();
        SetCell(cg::Quantity, consumed > 0 ? vb::Str(consumed) : QStringLiteral("1"));
        double amount = 0;
        if (core::HospPSIOxygenComputation == 1) {
            amount = vb::Val(Cell(cg::Quantity)) * unit;
        } else if (consumed < 1) {
            SetCell(cg::PSIFlag, QStringLiteral("0"));
            ClearReading();
            amount = vb::Val(Cell(cg::Quantity)) * unit;
        } else if (consumed < 100) {
            amount = unit;
        } else {
            amount = unit * consumed / 100;
        }
        SetCell(cg::Amount, CellNumber(amount));
    } else {
        NoTankRow();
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
    return TakeTypedUnitPrice(editor->text());
}

bool ReceivableEntryGrid::AmountRule()
{
    if (Cell(cg::DeptCode).trimmed() == QLatin1String("OX") || IsPSIRow(Grid()->Row()))
        return true;
    const std::optional<TypedLine> line = TypedAmount();
    if (!line)
        return false;
    // The amount column's bound is tested before the line's lower bound.
    if (const QString refusal = core::AmountRefusal(line->amount); !refusal.isEmpty()) {
        core::Notify(refusal);
        return false;
    }
    return TakeAmountNotBelowLine(*line);
}

} // namespace receivables
