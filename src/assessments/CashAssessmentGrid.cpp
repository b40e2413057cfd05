// The cash assessment's entry grid: its layout and cell rules, and the Enter rules of the department and item
// columns where the cash rules differ from the charge slip's.

#include "assessments/CashAssessmentGrid.h"

#include "assessments/AssessmentsData.h"
#include "core/Handlers.h"
#include "core/Names.h"
#include "core/ProgramState.h"
#include "core/SuiteComponents.h"
#include "core/WindowHooks.h"
#include "core/clsParameters.h"
#include "core/modChargeValues.h"
#include "core/modCharging.h"
#include "core/modPatientLookups.h"
#include "platform/components/ComponentObjects.h"
#include "platform/components/clsCodeSearch.h"
#include "platform/db/Error.h"
#include "platform/ui/EntryGrid.h"
#include "platform/ui/FlexGrid.h"
#include "platform/vb/Conversion.h"

#include <QLineEdit>

namespace assessments {

namespace cg = charging::cg;
using charging::CellNumber;

namespace {

const QString kEntryFormat =
    QStringLiteral("<# |<Dept.Code|<Item Code|< Item   Description    |<Quantity |<Unit Price|<Amount ");

constexpr int KeyF3 = 114;

components::clsCodeSearch& CodeSearch()
{
    if (!core::CodeSearch)
        throw db::Error(QStringLiteral("The code look-up has not been created."));
    return *core::CodeSearch;
}

const QString kZeroPrice = QStringLiteral("Record(s) indicate that the amount of the item is zero! \r\n"
                                          "Please contact EDP for further assistance.");

} // namespace

CashAssessmentGrid::CashAssessmentGrid(charging::ChargeEntryContext context)
    : ChargeEntryGrid(context)
{
}

void CashAssessmentGrid::Reset_EntryGrid()
{
    ui::FlexGrid* grid = Grid();
    entry_->NextRowNo = 1;
    entry_->SetExemptSlots(6);
    grid->setRedraw(false);
    grid->Clear();
    grid->setRows(2);
    grid->setCols(ca::Count);
    grid->setFormatString(kEntryFormat);
    grid->setTextMatrix(1, cg::Number, QStringLiteral("1"));
    grid->setRowHeightMin(grid->RowHeight(1));
    const int zero = grid->ColWidth(cg::Description) / 3 + 50;
    grid->setColWidth(cg::Quantity, 1000);
    grid->setColWidth(cg::Number, zero);
    grid->setColWidth(cg::DeptCode, zero * 2 - 300);
    grid->setColWidth(cg::ItemCode, zero * 2 - 300);
    grid->setColWidth(cg::Description, 4 * 1000);
    grid->setColWidth(cg::UnitPrice, core::HospShowAmount ? 1000 : 0);
    grid->setColWidth(cg::Amount, core::HospShowAmount ? 1000 : 0);
    for (int c = cg::InvLocationID; c <= cg::LookupUnitPrice; ++c)
        grid->setColWidth(c, 1);
    for (int c = cg::PSIFlag; c < ca::Count; ++c)
        grid->setColWidth(c, 0);
    grid->setRedraw(true);
    entry_->Start();
    if (context_.mshflexList)
        context_.mshflexList->setEnabled(false);
}

std::optional<QString> CashAssessmentGrid::Prompt(int col) const
{
    switch (col) {
    case cg::DeptCode: return QStringLiteral("Type the Department Code.(See Department Codes for the list)");
    case cg::ItemCode:
        return QStringLiteral("Type the Service Code or First letters of Service Name then Press the <Enter> Key.");
    case cg::Quantity: return QStringLiteral("Type quantity to charge.");
    case cg::Amount: return QStringLiteral("Type the total amount to charge.");
    default: return std::nullopt; // the unit price keeps the last prompt
    }
}

// The description and the amount are never typed; the unit price only on a doctor's row or with
// HospAllowEditAmount. No package rule applies here.
bool CashAssessmentGrid::BeforeEnterCell(ui::EntryGrid& grid)
{
    const int row = Grid()->Row();
    grid.SetExempt(0, 0);
    grid.SetExempt(1, cg::Description);
    grid.SetExempt(2, cg::Amount);
    const bool priceEditable = Grid()->TextMatrix(row, cg::DeptCode) == QLatin1String("MD") || core::HospAllowEditAmount;
    grid.SetExempt(3, priceEditable ? 0 : cg::UnitPrice);
    grid.SetExempt(4, 0);
    grid.SetExempt(5, 0);
    return true;
}

// The grid holds at most NurseAssessmentMaxItems data rows (0: no cap).
bool CashAssessmentGrid::CanAddRow(const ui::EntryGrid&) const
{
    return core::NurseAssessmentMaxItems == 0 || core::NurseAssessmentMaxItems >= Grid()->Rows();
}

// F3 deletes the current row anywhere in the window; nothing is asked.
bool CashAssessmentGrid::WindowKeyDown(ui::EntryGrid& grid, int keyCode, int)
{
    if (keyCode != KeyF3)
        return false;
    DeleteRow(Grid()->Row());
    (void)grid;
    return true;
}

// ---- Dept.Code ----

QString CashAssessmentGrid::UnknownDepartmentMessage() const
{
    return QStringLiteral("Department code does not exist! Please refer to the list of department codes.");
}

// ---- Item Code ----

void CashAssessmentGrid::ReadCoMarkUp()
{
    // A failed read (no mark-up row for a type "9" admission) keeps the values the last item entry left.
    const std::optional<QString> rate = data::CashCompanyMarkUp(core::Conn(), IdNum());
    useCoMarkUp_ = rate.has_value();
    if (rate)
        coMarkUpRate_ = *rate;
}

bool CashAssessmentGrid::ItemRule()
{
    if (core::AtSite(u"ORQ"))
        ReadCoMarkUp();
    if (!Check_DeptCode(Cell(cg::DeptCode)))
        return true;
    const QString department = Cell(cg::DeptCode).trimmed();
    if (Check_LocationID(department))
        return StockItem(department);
    if (department == QLatin1String("HS"))
        return ServiceItem(department, true);
    if (Cell(cg::DeptCode) == QLatin1String("MD"))
        return DoctorItem();
    return ServiceItem(department, false);
}

void CashAssessmentGrid::ForgetPreviousItem()
{
    for (int c : {int(cg::PSIFlag), int(cg::PSIInitialReading), int(cg::PSILastReading), int(cg::PSITankNo)})
        SetCell(c, QString());
}

bool CashAssessmentGrid::StockItem(const QString& department)
{
    QLineEdit* editor = entry_->txtEntry();
    const QString location = core::ItemLocationID;
    auto search = [&](const QString& code) {
        return core::AppParams.InventoryRoomClassRate() ? Items().SearchDrug(code, location, IdNum())
                                                        : Items().SearchDrug(code, location, QString());
    };
    auto stockLeft = [&] {
        const components::DrugItem& item = Items().Drug();
        if (core::StockOnHandCheck && item.Invent.StockOnHand <= 0) {
            core::Notify(item.DrugName +
                             QStringLiteral(" has no stocks left. The system can't process the specified item."),
                         ui::Icon::Critical);
            Grid()->update();
            return false;
        }
        return true;
    };
    auto duplicate = [&] {
        if (!Check_Code(editor->text()))
            return false;
        core::Notify(QStringLiteral("Can't charge the same Medicine/Supply."));
        SetCell(cg::Description, QString());
        return true;
    };
    const bool typedCode = vb::Val(editor->text()) > 0;
    if (!typedCode)
        editor->setText(Items().ShowList(editor, location));
    if (!search(editor->text())) {
        core::Notify(QStringLiteral("Code does not exist."));
        return false;
    }
    if (Items().Drug().Inactive()) {
        core::Notify(QStringLiteral("Record is inactive. Please check build file of items."), ui::Icon::Exclamation);
        return false;
    }
    if (typedCode) {
        if (!stockLeft())
            return false;
        editor->setText(Items().Drug().DrugCode);
        if (duplicate())
            return false;
    } else {
        editor->setText(Items().Drug().DrugCode);
        if (duplicate() || !stockLeft())
            return false;
    }
    const components::DrugItem& item = Items().Drug();
    ForgetPreviousItem();
    SetCell(cg::ItemCode, item.DrugCode);
    SetCell(cg::Description, core::NurseAppendDrugDescCharge ? item.DrugName + QLatin1Char(' ') + item.Description
                                                             : item.DrugName);
    SetCell(cg::UnitPrice, CellNumber(StockUnitPrice(item.DrugCode)));
    SetCell(cg::Quantity, QStringLiteral("1"));
    SetCell(cg::Amount, CellNumber(vb::Val(Cell(cg::Quantity)) * vb::Val(Cell(cg::UnitPrice))));
    SetCell(cg::InvLocationID, core::ItemLocationID);
    SetCell(cg::ARCode, core::GetARCode(department, QStringLiteral("ERM"), QStringLiteral("1")));
    SetCell(cg::LookupUnitPrice, Cell(cg::UnitPrice));
    return true;
}

// The selling price by the visit; no company price. Pharmacy items at NIXOL take the out-patient price for every
// patient.
double CashAssessmentGrid::StockUnitPrice(const QString&) const
{
    const components::DrugStock& stock = context_.items->Drug().Invent;
    double price = stock.SellingPriceIn;
    if (OutPatient() && !core::NurseERSuppliesSellingPriceIn &&
        (core::GetOPDClassification(IdNum().trimmed()) == QLatin1String("A") || core::AppParams.SupplyRateBasePType()))
        price = stock.SellingPriceOut;
    if (Cell(cg::DeptCode) == QLatin1String("PH") && core::AtSite(u"NIXOL"))
        price = stock.SellingPriceOut;
    return price;
}

bool CashAssessmentGrid::DoctorItem()
{
    QLineEdit* editor = entry_->txtEntry();
    if (!CodeSearch().SearchListing(editor->text(), components::clsCodeSearch::DoctorKind))
        return false;
    const components::DoctorEntry& doctor = CodeSearch().DoctorRecord();
    ForgetPreviousItem();
    editor->setText(doctor.ResultCode);
    SetCell(cg::ItemCode, doctor.ResultCode);
    SetCell(cg::Description, doctor.LastName.trimmed() + QStringLiteral(", ") + doctor.FirstName.trimmed());
    SetCell(cg::Quantity, QStringLiteral("1"));
    const bool activeFees = core::HasDoctorBillRates(Cell(cg::ItemCode).trimmed());
    if (!activeFees && core::HospShowAmount) {
        SetCell(cg::UnitPrice, CellNumber(core::GetDoctorRate(Cell(cg::ItemCode), RateLetter(false))));
    } else if (!activeFees) {
        core::Notify(QStringLiteral("No Record(s) found in the Doctor's Fee table! \r\n"
                                    "Please contact EDP for further assistance."),
                     ui::Icon::Critical);
        for (int c = 0; c < Grid()->Cols(); ++c)
            SetCell(c, QString());
        editor->clear();
        RestartRow();
        return false;
    } else {
        // A fee is written only when one is picked: leaving the picker leaves none.
        core::SelectedDoctorFee = 0;
        core::ShowWindow(core::windows::frmDoctorsFee,
                         {{core::keys::DoctorCode, editor->text()}, {core::keys::DoctorName, Cell(cg::Description)}});
        SetCell(cg::UnitPrice, CellNumber(core::SelectedDoctorFee));
    }
    SetCell(cg::Amount, Cell(cg::UnitPrice));
    SetCell(cg::LookupUnitPrice, Cell(cg::UnitPrice));
    return ZeroPriceTest();
}

// The patient's own rate class: the out-patient visit's OPD classification, the admission's room class. No setting
// forces a letter here.
QString CashAssessmentGrid::RateLetter(bool) const
{
    return OutPatient() ? core::GetOPDClassification(IdNum()) : core::GetRoomClassification(Room());
}

bool CashAssessmentGrid::ServiceItem(const QString& department, bool heartStation)
{
    QLineEdit* editor = entry_->txtEntry();
    components::clsCodeSearch& search = CodeSearch();
    if (!heartStation)
        search.setOtherSectionID(department);
    if (!search.SearchListing(editor->text().trimmed(), heartStation ? components::clsCodeSearch::HSExamKind
                                                                    : components::clsCodeSearch::OtherRevenueKind))
        return false;
    const QString code = heartStation ? search.HSExamRecord().ResultCode : search.OtherRevenueRecord().ResultCode;
    const QString name = heartStation ? search.HSExamRecord().HSExam : search.OtherRevenueRecord().OtherRevenue;
    const components::RateEntry rates = heartStation ? static_cast<const components::RateEntry&>(search.HSExamRecord())
                                                     : static_cast<const components::RateEntry&>(search.OtherRevenueRecord());
    editor->setText(code);
    if (heartStation && core::CheckItemPostedToday(IdNum(), editor->text(), department))
        return false;
    if (Check_Code(editor->text())) {
        core::Notify(QStringLiteral("Can't charge the same service."));
        return false;
    }
    ForgetPreviousItem();
    SetCell(cg::ItemCode, code);
    SetCell(cg::Description, name);

    // The price at the patient's rate letter; other services have no rate-I price of their own. A letter without
    // a price leaves the unit price empty, never the previous item's.
    const QString letter = RateLetter(heartStation);
    std::optional<double> price;
    const bool known = letter.size() == 1 && letter >= QLatin1String("A") && letter <= QLatin1String("I");
    if (known && (heartStation || letter != QLatin1String("I")))
        price = rates.Rate(letter);
    if (!core::AppParams.ERExcludeCashInRateI() && core::NurseERRateI)
        price = rates.Rate(QStringLiteral("I"));
    SetCell(cg::UnitPrice, price ? CellNumber(*price) : QString());
    SetCell(cg::ARCode, core::GetARCode(department, QStringLiteral("ERM"), QStringLiteral("1")));
    SetCell(cg::Quantity, QStringLiteral("1"));
    SetCell(cg::LookupUnitPrice, Cell(cg::UnitPrice));

    const double quantity = vb::Val(Cell(cg::Quantity));
    if (!heartStation && core::HospMarkUp)
        SetCell(cg::Amount, CellNumber(quantity * vb::Val(CellNumber(vb::CDbl(QVariant(Cell(cg::UnitPrice))) + 50))));
    else
        SetCell(cg::Amount, CellNumber(quantity * vb::Val(Cell(cg::UnitPrice))));
    return ZeroPriceTest();
}

bool CashAssessmentGrid::ZeroPriceTest()
{
    if (vb::Val(Cell(cg::UnitPrice)) > 0 || core::HospShowAmount)
        return true;
    core::Notify(kZeroPrice, ui::Icon::Critical);
    for (int c = 0; c < Grid()->Cols(); ++c)
        SetCell(c, QString());
    entry_->txtEntry()->clear();
    RestartRow();
    return false;
}

} // namespace assessments
