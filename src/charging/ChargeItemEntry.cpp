// The department and item columns of the charge entry grid: Enter in Dept.Code checks the department, Enter in
// Item Code finds the item the nurse means (a stock item through the item library, a doctor, a heart-station exam
// or another service through the code look-up), refuses it where the charging rules say so, prices it for the
// window's patient and fills the row.

#include "charging/ChargeEntryGrid.h"
#include "charging/ChargeKit_Grid.h"
#include "charging/ChargingData.h"

#include "core/Handlers.h"
#include "core/Names.h"
#include "core/ProgramState.h"
#include "core/SuiteComponents.h"
#include "core/WindowHooks.h"
#include "core/modChargeValues.h"
#include "core/modCharging.h"
#include "core/modPatientLookups.h"
#include "platform/components/ComponentObjects.h"
#include "platform/components/clsCodeSearch.h"
#include "platform/db/Error.h"
#include "platform/ui/FlexGrid.h"
#include "platform/vb/Conversion.h"

#include <QLineEdit>

namespace charging {

// ---- Dept.Code ----

bool ChargeEntryGrid::DepartmentRule()
{
    QLineEdit* editor = entry_->txtEntry();
    // The old code is kept because the cell is overwritten before the check; both a refusal and a
    // "No" below put it back from here.
    const QString old = Cell(cg::DeptCode);
    const QString typed = editor->text();
    SetCell(cg::DeptCode, typed);
    if (!Check_DeptCode(typed.trimmed())) {
        core::Notify(QString::fromUtf8(rules_->unknownDepartment));
        if (!rules_->keepUnknownDepartment)
            SetCell(cg::DeptCode, old);
        return false;
    }
    // The question comes only when a filled code changes on a row that has a description. Going
    // from "MD" to "ER" with a doctor on the row asks; going from an empty cell to "ER" does not.
    if (!old.isEmpty() && old != typed && !Cell(cg::Description).trimmed().isEmpty()) {
        if (!core::Confirm(QStringLiteral("This will remove ") + Cell(cg::Description) +
                           QStringLiteral(".\r\n\r\nAre you sure you want to continue?"))) {
            SetCell(cg::DeptCode, old);
            editor->hide();
            return false;
        }
        // The loop runs over the hidden columns too, so no location, look-up price, tank reading
        // or package code of the removed item stays behind.
        for (int c = cg::ItemCode; c < Grid()->Cols(); ++c)
            SetCell(c, QString());
    }
    return true;
}

// ---- Item Code ----

bool ChargeEntryGrid::ItemRule()
{
    BeforeItemLookUp();
    // Without a listed department nothing is looked up and the key goes on.
    if (!Check_DeptCode(Cell(cg::DeptCode)))
        return true;
    const QString department = Cell(cg::DeptCode).trimmed();
    // This test comes first for two reasons: a stock department is handled as stock whatever its
    // code, and the test leaves the location in core::ItemLocationID, which StockItem,
    // StockUnitPrice and FillStockRow read afterwards.
    if (Check_LocationID(department))
        return StockItem(department);
    if (rules_->heartStation && department == QLatin1String("HS"))
        return ServiceItem(department, true);
    const bool doctor = Cell(cg::DeptCode) == QLatin1String("MD") ||
                        (rules_->nurseIsDoctor && Cell(cg::DeptCode) == QLatin1String("SN"));
    if (doctor)
        return DoctorItem();
    return ServiceItem(department, false);
}

void ChargeEntryGrid::ForgetPreviousItem()
{
    // ItemPackageID is not in this list, so a package row stays a package row when its item
    // changes.
    for (int c : {int(cg::TypedMarkUp), int(cg::PSIFlag), int(cg::PSIInitialReading), int(cg::PSILastReading),
                  int(cg::PSITankNo), int(cg::MarkUpText)})
        SetCell(c, QString());
}

bool ChargeEntryGrid::FindStockItem(const QString& location, bool inactiveTest)
{
    const QString code = entry_->txtEntry()->text();
    // A successful search sets the library's current item. NoStockLeft, VisitSellingPrice and
    // FillStockRow all read that item, so no search for another item may come between them.
    return StockItemFound(core::AppParams.InventoryRoomClassRate() ? Items().SearchDrug(code, location, IdNum())
                                                                   : Items().SearchDrug(code, location, QString()),
                          inactiveTest);
}

bool ChargeEntryGrid::StockItemFound(bool found, bool inactiveTest)
{
    if (!found) {
        core::Notify(QStringLiteral("Code does not exist."));
        return false;
    }
    // Drug() is read only after a successful search, since otherwise it need not be the item that
    // was asked for.
    if (inactiveTest && Items().Drug().Inactive()) {
        core::Notify(QStringLiteral("Record is inactive. Please check build file of items."), ui::Icon::Exclamation);
        return false;
    }
    return true;
}

bool ChargeEntryGrid::NoStockLeft()
{
    const components::DrugItem& item = Items().Drug();
    // Zero and negative stock both count as none; with the stock check off the item passes
    // whatever its stock.
    if (!core::StockOnHandCheck || item.Invent.StockOnHand > 0)
        return false;
    core::Notify(item.DrugName + QStringLiteral(" has no stocks left. The system can't process the specified item."),
                 ui::Icon::Critical);
    Grid()->update();
    return true;
}

bool ChargeEntryGrid::SameStockOnAnotherRow()
{
    if (!Check_Code(entry_->txtEntry()->text()))
        return false;
    core::Notify(QString::fromUtf8(rules_->sameStock));
    // True means refused here, so the caller stops the key; of the row's cells only the
    // description is emptied.
    SetCell(cg::Description, QString());
    return true;
}

void ChargeEntryGrid::FillStockRow(const QString& department, const QString& price)
{
    const components::DrugItem& item = Items().Drug();
    // Has to run before the cells are filled, so that the row starts without the previous item's
    // mark-ups and readings.
    ForgetPreviousItem();
    SetCell(cg::ItemCode, item.DrugCode);
    SetCell(cg::Description, core::NurseAppendDrugDescCharge ? item.DrugName + QLatin1Char(' ') + item.Description
                                                             : item.DrugName);
    SetCell(cg::Quantity, QStringLiteral("1"));
    SetCell(cg::UnitPrice, price);
    SetCell(cg::Amount, CellNumber(vb::Val(Cell(cg::Quantity)) * vb::Val(Cell(cg::UnitPrice))));
    SetCell(cg::InvLocationID, core::ItemLocationID);
    // An empty type in the window's rules leaves the AR code cell as it is.
    if (*rules_->arCodeType)
        SetCell(cg::ARCode,
                core::GetARCode(department, QStringLiteral("ERM"), QString::fromLatin1(rules_->arCodeType)));
    // Keeps the found price apart from the editable one; PriceBelowLookup and RestoreLookupPrice
    // work from this copy.
    SetCell(cg::LookupUnitPrice, Cell(cg::UnitPrice));
}

bool ChargeEntryGrid::StockItem(const QString& department)
{
    QLineEdit* editor = entry_->txtEntry();
    const QString location = core::ItemLocationID;
    // Val reads the leading number, so "1024" is searched directly, while "GAUZE" or "0" gives 0
    // and opens the pick list.
    const bool typedCode = vb::Val(editor->text()) > 0;
    if (!typedCode) {
        editor->setText(Items().ShowList(editor, location));
        if (editor->text().isEmpty())
            return false;
    }
    // Only a typed code is tested for an inactive record.
    if (!FindStockItem(location, typedCode) || NoStockLeft())
        return false;
    // The library's own code replaces the typed text, so the two duplicate tests below and the
    // price look-up use the code as the library holds it.
    editor->setText(Items().Drug().DrugCode);
    if (core::CheckItemPostedToday(IdNum(), editor->text(), department) || SameStockOnAnotherRow())
        return false;
    // The price is worked out only after every refusal has been passed, and FillStockRow then
    // writes the row in one go.
    FillStockRow(department, CellNumber(StockUnitPrice(editor->text().trimmed())));
    return true;
}

double ChargeEntryGrid::VisitSellingPrice() const
{
    // Read through context_.items because Items() is not const; the pointer must be set by the
    // time a price is asked for.
    const components::DrugStock& stock = context_.items->Drug().Invent;
    if (OutPatient() && !core::NurseERSuppliesSellingPriceIn &&
        (core::GetOPDClassification(IdNum().trimmed()) == QLatin1String("A") || core::AppParams.SupplyRateBasePType()))
        return stock.SellingPriceOut;
    return stock.SellingPriceIn;
}

double ChargeEntryGrid::StockUnitPrice(const QString& code) const
{
    double price = VisitSellingPrice();
    if (core::HospCompanyPrice && data::TakesCompanyPrice(core::Conn(), IdNum())) {
        // A company price replaces the selling price even when it is higher or 0. With a selling
        // price of 100, a company price of 80 gives 80, and no company price leaves 100.
        if (const std::optional<double> company = data::CompanyPrice(core::Conn(), code, core::ItemLocationID))
            price = *company;
    }
    return price;
}

bool ChargeEntryGrid::FindDoctor()
{
    QLineEdit* editor = entry_->txtEntry();
    // When no doctor is found the row is still untouched, because the cells are written only
    // below.
    if (!kit::CodeSearch().SearchListing(editor->text(), components::clsCodeSearch::DoctorKind))
        return false;
    const components::DoctorEntry& doctor = kit::CodeSearch().DoctorRecord();
    ForgetPreviousItem();
    editor->setText(doctor.ResultCode);
    SetCell(cg::ItemCode, doctor.ResultCode);
    SetCell(cg::Description, doctor.LastName.trimmed() + QStringLiteral(", ") + doctor.FirstName.trimmed());
    return true;
}

bool ChargeEntryGrid::PriceDoctorFee(const QString& letter, int blankFrom)
{
    SetCell(cg::Quantity, QStringLiteral("1"));
    const QString code = Cell(cg::ItemCode).trimmed();
    // Three cases: a doctor without bill rates takes the rate at the letter if the hospital shows
    // amounts, and is refused if it does not; a doctor with bill rates goes to the fee picker in
    // either case.
    if (!core::HasDoctorBillRates(code) && core::HospShowAmount) {
        SetCell(cg::UnitPrice, CellNumber(core::GetDoctorRate(Cell(cg::ItemCode), letter)));
    } else if (!core::HasDoctorBillRates(code)) {
        core::Notify(QStringLiteral("No Record(s) found in the Doctor's Fee table! \r\n"
                                    "Please contact EDP for further assistance."),
                     ui::Icon::Critical);
        BlankRow(blankFrom);
        return false;
    } else {
        // A fee is written only when one is picked: leaving the picker leaves none.
        core::SelectedDoctorFee = 0;
        core::ShowWindow(core::windows::frmDoctorsFee, {{core::keys::DoctorCode, entry_->txtEntry()->text()},
                                                        {core::keys::DoctorName, Cell(cg::Description)}});
        SetCell(cg::UnitPrice, CellNumber(core::SelectedDoctorFee));
    }
    // The quantity is 1, so the fee is also the amount.
    SetCell(cg::Amount, Cell(cg::UnitPrice));
    SetCell(cg::LookupUnitPrice, Cell(cg::UnitPrice));
    return true;
}

bool ChargeEntryGrid::DoctorItem()
{
    if (!FindDoctor())
        return false;
    const QString letter = OutPatient() ? core::GetOPDClassification(IdNum()) : core::GetRoomClassification(Room());
    // The zero price test is skipped when pricing failed, since the row is then already blank and
    // would bring up a second message.
    return PriceDoctorFee(letter, cg::DeptCode) && ZeroPriceTest();
}

QString ChargeEntryGrid::RateLetter(bool heartStation) const
{
    // The tests run from weakest to strongest and the last match wins. An out-patient of class "A"
    // becomes "I" under NurseERRateI, and an HMO patient ends with "H" when that rate is enabled,
    // whatever was set before.
    QString letter = OutPatient() ? core::GetOPDClassification(IdNum()) : core::GetRoomClassification(Room());
    if (core::HospMervale && !heartStation)
        letter = OutPatient() ? QStringLiteral("B") : QStringLiteral("F");
    if (core::NurseERRateI)
        letter = QStringLiteral("I");
    if (core::AppParams.EnableERHMORate() && core::IsHMOPatient(IdNum()))
        letter = QStringLiteral("H");
    return letter;
}

std::optional<ChargeEntryGrid::FoundService> ChargeEntryGrid::FindService(const QString& department, bool heartStation)
{
    components::clsCodeSearch& search = kit::CodeSearch();
    // The section must be set before the search, as it ties the look-up to this department; the
    // heart-station search does without it.
    if (!heartStation)
        search.setOtherSectionID(department);
    if (!search.SearchListing(entry_->txtEntry()->text().trimmed(), heartStation
                                                                       ? components::clsCodeSearch::HSExamKind
                                                                       : components::clsCodeSearch::OtherRevenueKind))
        return std::nullopt;
    FoundService found;
    // The rates pointer refers to the search object's own record and is no copy, so it has to be
    // used before the next search.
    if (heartStation)
        found = {search.HSExamRecord().ResultCode, search.HSExamRecord().HSExam, &search.HSExamRecord()};
    else
        found = {search.OtherRevenueRecord().ResultCode, search.OtherRevenueRecord().OtherRevenue,
                 &search.OtherRevenueRecord()};
    entry_->txtEntry()->setText(found.code);
    return found;
}

bool ChargeEntryGrid::SameServiceOnAnotherRow(bool heartStation)
{
    if (!Check_Code(entry_->txtEntry()->text()))
        return false;
    core::Notify(QString::fromUtf8(heartStation ? rules_->sameExam : rules_->sameService));
    return true;
}

void ChargeEntryGrid::AskERMarkUp(const QString& department, double quantity)
{
    if (!core::AppParams.UseNewERMarkUp() || department != QLatin1String("ER"))
        return;
    // Nothing is marked up unless the picker leaves a mark-up.
    core::MarkUpValue = 0;
    core::MarkUpOperation = 0;
    core::ShowWindow(core::windows::frmMarkUp);
    const double value = core::MarkUpValue;
    const double unit = vb::Val(Cell(cg::UnitPrice));
    // Leaving the picker keeps the zeros set above and ends here with the price unchanged.
    // Operation 1 is a fraction of the price, operation 2 a flat amount.
    if (!(value > 0) || (core::MarkUpOperation != 1 && core::MarkUpOperation != 2))
        return;
    if (core::MarkUpOperation == 1) {
        // With a unit price of 200, a value of 0.25 gives 250 and a text of 25%; in the other
        // branch a value of 15 gives 215.
        SetCell(cg::UnitPrice, CellNumber(unit * (1 + value)));
        SetCell(cg::MarkUpText, vb::Str(value * 100) + QLatin1Char('%'));
    } else {
        SetCell(cg::UnitPrice, CellNumber(unit + value));
        SetCell(cg::MarkUpText, vb::Str(value).trimmed());
    }
    SetCell(cg::Amount, CellNumber(quantity * vb::Val(Cell(cg::UnitPrice))));
}

bool ChargeEntryGrid::ServiceItem(const QString& department, bool heartStation)
{
    const std::optional<FoundService> service = FindService(department, heartStation);
    if (!service)
        return false;
    // The posted-today test runs first, and when it refuses, the other rows are not searched.
    if (core::CheckItemPostedToday(IdNum(), entry_->txtEntry()->text(), department) ||
        SameServiceOnAnotherRow(heartStation))
        return false;
    ForgetPreviousItem();
    // Written before pricing because GetHMORate below reads the item code from the cell.
    SetCell(cg::ItemCode, service->code);
    SetCell(cg::Description, service->name);

    // The price at the patient's rate letter; a letter without a rate gives no price, never the previous item's.
    const QString letter = RateLetter(heartStation);
    double price = 0;
    if (letter == QLatin1String("H") && core::AppParams.ERHMORateByRoomClass())
        price = core::GetHMORate(IdNum(), Room(), Cell(cg::DeptCode), Cell(cg::ItemCode));
    else if (letter.size() == 1 && letter >= QLatin1String("A") && letter <= QLatin1String("I"))
        price = service->rates->Rate(letter).value_or(0);
    SetCell(cg::UnitPrice, CellNumber(price));
    SetCell(cg::ARCode, core::GetARCode(department, QStringLiteral("ERM"), QStringLiteral("1")));
    SetCell(cg::Quantity, QStringLiteral("1"));
    // Stored before AskERMarkUp, so it stays the price without the mark-up: 200 marked up to 250
    // still has 200 here.
    SetCell(cg::LookupUnitPrice, Cell(cg::UnitPrice));

    const double quantity = vb::Val(Cell(cg::Quantity));
    const double unit = vb::Val(Cell(cg::UnitPrice));
    if (heartStation) {
        SetCell(cg::Amount, CellNumber(quantity * unit));
    } else {
        // The 50 is added once to the line and not to the unit price: at a price of 200 the amount
        // becomes 250 and the unit price stays 200.
        SetCell(cg::Amount, CellNumber(core::HospMarkUp ? quantity * unit + 50 : quantity * unit));
        AskERMarkUp(Cell(cg::DeptCode), quantity);
    }
    // Tested after the mark-up, so a price of 0 raised by a flat 15 passes.
    return ZeroPriceTest();
}

bool ChargeEntryGrid::ZeroPriceTest()
{
    // A hospital that shows amounts accepts a row without a price; elsewhere the row is refused
    // and blanked.
    if (vb::Val(Cell(cg::UnitPrice)) > 0 || core::HospShowAmount)
        return true;
    core::Notify(QString::fromUtf8(rules_->zeroPrice), ui::Icon::Critical);
    BlankRow(rules_->zeroPriceBlankFrom);
    return false;
}

void ChargeEntryGrid::BlankRow(int fromCol)
{
    // Columns before fromCol keep their text, so the caller decides whether the department
    // survives; DoctorItem passes DeptCode and loses it.
    for (int c = fromCol; c < Grid()->Cols(); ++c)
        SetCell(c, QString());
    entry_->txtEntry()->clear();
    // RestartRow is virtual, so a derived grid can choose another place for the editor after a
    // refusal.
    RestartRow();
}

// The editor goes back over the row's department cell.
void ChargeEntryGrid::RestartRow()
{
    ui::FlexGrid* grid = Grid();
    const int row = grid->Row();
    // The column decides the call: from another column the grid moves to the department cell, and
    // when it is already there only the entry steps are repeated.
    if (grid->Col() != cg::DeptCode)
        entry_->MoveTo(row, cg::DeptCode);
    else
        entry_->EnterCellSteps();
}

} // namespace charging
