// The department and item columns of the charge entry grid: Enter in Dept.Code checks the department, Enter in
// Item Code finds the item the nurse means (a stock item through the item library, a doctor, a heart-station exam
// or another service through the code look-up), refuses it where the charging rules say so, prices it for the
// window's patient and fills the row.

#include "charging/ChargeEntryGrid.h"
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

namespace {

components::clsCodeSearch& CodeSearch()
{
    if (!core::CodeSearch)
        throw db::Error(QStringLiteral("The code look-up has not been created."));
    return *core::CodeSearch;
}

const QString kZeroPrice = QStringLiteral("Record(s) indicate that the amount of the item is zero(0)! \r\n"
                                          "Please contact EDP for further assistance.");

} // namespace

// ---- Dept.Code ----

bool ChargeEntryGrid::DepartmentRule()
{
    QLineEdit* editor = entry_->txtEntry();
    const QString old = Cell(cg::DeptCode);
    const QString typed = editor->text();
    SetCell(cg::DeptCode, typed);
    if (!Check_DeptCode(typed.trimmed())) {
        core::Notify(UnknownDepartmentMessage());
        SetCell(cg::DeptCode, old);
        return false;
    }
    if (!old.isEmpty() && old != typed && !Cell(cg::Description).trimmed().isEmpty()) {
        if (!core::Confirm(QStringLiteral("This will remove ") + Cell(cg::Description) +
                           QStringLiteral(".\r\n\r\nAre you sure you want to continue?"))) {
            SetCell(cg::DeptCode, old);
            editor->hide();
            return false;
        }
        for (int c = cg::ItemCode; c < Grid()->Cols(); ++c)
            SetCell(c, QString());
    }
    return true;
}

QString ChargeEntryGrid::UnknownDepartmentMessage() const
{
    return QStringLiteral("Department code does not exist. Please refer to the list of department codes.");
}

// ---- Item Code ----

bool ChargeEntryGrid::ItemRule()
{
    if (!Check_DeptCode(Cell(cg::DeptCode)))
        return true;
    const QString department = Cell(cg::DeptCode).trimmed();
    if (Check_LocationID(department))
        return StockItem(department);
    if (department == QLatin1String("HS"))
        return ServiceItem(department, true);
    if (Cell(cg::DeptCode) == QLatin1String("SN") || Cell(cg::DeptCode) == QLatin1String("MD"))
        return DoctorItem();
    return ServiceItem(department, false);
}

// A new item on the row: what the row's previous item left in the hidden columns goes (its oxygen reading, its
// mark-ups), so that nothing of it is posted with the new one.
static void ForgetPreviousItem(ui::FlexGrid& grid, int row)
{
    for (int c : {int(cg::TypedMarkUp), int(cg::PSIFlag), int(cg::PSIInitialReading), int(cg::PSILastReading),
                  int(cg::PSITankNo), int(cg::MarkUpText)})
        grid.setTextMatrix(row, c, QString());
}

bool ChargeEntryGrid::StockItem(const QString& department)
{
    QLineEdit* editor = entry_->txtEntry();
    const QString location = core::ItemLocationID;
    auto search = [&](const QString& code) {
        return core::AppParams.InventoryRoomClassRate() ? Items().SearchDrug(code, location, IdNum())
                                                        : Items().SearchDrug(code, location, QString());
    };
    if (vb::Val(editor->text()) > 0) {
        if (!search(editor->text())) {
            core::Notify(QStringLiteral("Code does not exist."));
            return false;
        }
        if (Items().Drug().Inactive()) {
            core::Notify(QStringLiteral("Record is inactive. Please check build file of items."),
                         ui::Icon::Exclamation);
            return false;
        }
    } else {
        editor->setText(Items().ShowList(editor, location));
        if (editor->text().isEmpty())
            return false;
        if (!search(editor->text())) {
            core::Notify(QStringLiteral("Code does not exist."));
            return false;
        }
    }
    const components::DrugItem& item = Items().Drug();
    if (core::StockOnHandCheck && item.Invent.StockOnHand <= 0) {
        core::Notify(item.DrugName + QStringLiteral(" has no stocks left. The system can't process the specified item."),
                     ui::Icon::Critical);
        Grid()->update();
        return false;
    }
    editor->setText(item.DrugCode);
    if (core::CheckItemPostedToday(IdNum(), editor->text(), department))
        return false;
    if (Check_Code(editor->text())) {
        core::Notify(QStringLiteral("Can't charge the same medicine or supply."));
        SetCell(cg::Description, QString());
        return false;
    }
    const int row = Grid()->Row();
    ForgetPreviousItem(*Grid(), row);
    SetCell(cg::ItemCode, item.DrugCode);
    SetCell(cg::Description, core::NurseAppendDrugDescCharge ? item.DrugName + QLatin1Char(' ') + item.Description
                                                             : item.DrugName);
    SetCell(cg::Quantity, QStringLiteral("1"));
    SetCell(cg::UnitPrice, CellNumber(StockUnitPrice(editor->text().trimmed())));
    SetCell(cg::Amount, CellNumber(vb::Val(Cell(cg::Quantity)) * vb::Val(Cell(cg::UnitPrice))));
    SetCell(cg::InvLocationID, core::ItemLocationID);
    SetCell(cg::ARCode, core::GetARCode(department, QStringLiteral("ERM"), QStringLiteral("1")));
    SetCell(cg::LookupUnitPrice, Cell(cg::UnitPrice));
    return true;
}

double ChargeEntryGrid::StockUnitPrice(const QString& code) const
{
    const components::DrugStock& stock = context_.items->Drug().Invent;
    double price = stock.SellingPriceIn;
    if (OutPatient() && !core::NurseERSuppliesSellingPriceIn &&
        (core::GetOPDClassification(IdNum().trimmed()) == QLatin1String("A") || core::AppParams.SupplyRateBasePType()))
        price = stock.SellingPriceOut;
    if (core::HospCompanyPrice && data::TakesCompanyPrice(core::Conn(), IdNum())) {
        if (const std::optional<double> company = data::CompanyPrice(core::Conn(), code, core::ItemLocationID))
            price = *company;
    }
    return price;
}

bool ChargeEntryGrid::DoctorItem()
{
    QLineEdit* editor = entry_->txtEntry();
    if (!CodeSearch().SearchListing(editor->text(), components::clsCodeSearch::DoctorKind))
        return false;
    const components::DoctorEntry& doctor = CodeSearch().DoctorRecord();
    const int row = Grid()->Row();
    ForgetPreviousItem(*Grid(), row);
    editor->setText(doctor.ResultCode);
    SetCell(cg::ItemCode, doctor.ResultCode);
    SetCell(cg::Description, doctor.LastName.trimmed() + QStringLiteral(", ") + doctor.FirstName.trimmed());
    SetCell(cg::Quantity, QStringLiteral("1"));
    if (!core::HasDoctorBillRates(Cell(cg::ItemCode).trimmed())) {
        if (core::HospShowAmount) {
            const QString letter = OutPatient() ? core::GetOPDClassification(IdNum()) : core::GetRoomClassification(Room());
            SetCell(cg::UnitPrice, CellNumber(core::GetDoctorRate(Cell(cg::ItemCode), letter)));
        } else {
            core::Notify(QStringLiteral("No Record(s) found in the Doctor's Fee table! \r\n"
                                        "Please contact EDP for further assistance."),
                         ui::Icon::Critical);
            for (int c = cg::DeptCode; c < Grid()->Cols(); ++c)
                SetCell(c, QString());
            editor->clear();
            RestartRow();
            return false;
        }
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

QString ChargeEntryGrid::RateLetter(bool heartStation) const
{
    QString letter = OutPatient() ? core::GetOPDClassification(IdNum()) : core::GetRoomClassification(Room());
    if (core::HospMervale && !heartStation)
        letter = OutPatient() ? QStringLiteral("B") : QStringLiteral("F");
    if (core::NurseERRateI)
        letter = QStringLiteral("I");
    if (core::AppParams.EnableERHMORate() && core::IsHMOPatient(IdNum()))
        letter = QStringLiteral("H");
    return letter;
}

bool ChargeEntryGrid::ServiceItem(const QString& department, bool heartStation)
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
    if (core::CheckItemPostedToday(IdNum(), editor->text(), department))
        return false;
    if (Check_Code(editor->text())) {
        core::Notify(heartStation ? QStringLiteral("Can't charge the same service.")
                                  : QStringLiteral("Can't charge the same Service."));
        return false;
    }
    const int row = Grid()->Row();
    ForgetPreviousItem(*Grid(), row);
    SetCell(cg::ItemCode, code);
    SetCell(cg::Description, name);

    // The price at the patient's rate letter; a letter without a rate gives no price, never the previous item's.
    const QString letter = RateLetter(heartStation);
    double price = 0;
    if (letter == QLatin1String("H") && core::AppParams.ERHMORateByRoomClass())
        price = core::GetHMORate(IdNum(), Room(), Cell(cg::DeptCode), Cell(cg::ItemCode));
    else if (letter.size() == 1 && letter >= QLatin1String("A") && letter <= QLatin1String("I"))
        price = rates.Rate(letter).value_or(0);
    SetCell(cg::UnitPrice, CellNumber(price));
    SetCell(cg::ARCode, core::GetARCode(department, QStringLiteral("ERM"), QStringLiteral("1")));
    SetCell(cg::Quantity, QStringLiteral("1"));
    SetCell(cg::LookupUnitPrice, Cell(cg::UnitPrice));

    const double quantity = vb::Val(Cell(cg::Quantity));
    const double unit = vb::Val(Cell(cg::UnitPrice));
    if (heartStation) {
        SetCell(cg::Amount, CellNumber(quantity * unit));
    } else {
        SetCell(cg::Amount, CellNumber(core::HospMarkUp ? quantity * unit + 50 : quantity * unit));
        if (core::AppParams.UseNewERMarkUp() && Cell(cg::DeptCode) == QLatin1String("ER")) {
            // Nothing is marked up unless the picker leaves a mark-up.
            core::MarkUpValue = 0;
            core::MarkUpOperation = 0;
            core::ShowWindow(core::windows::frmMarkUp);
            if (core::MarkUpValue > 0) {
                const double value = core::MarkUpValue;
                bool changed = true;
                if (core::MarkUpOperation == 1) {
                    SetCell(cg::UnitPrice, CellNumber(unit * (1 + value)));
                    SetCell(cg::MarkUpText, vb::Str(value * 100) + QLatin1Char('%'));
                } else if (core::MarkUpOperation == 2) {
                    SetCell(cg::UnitPrice, CellNumber(unit + value));
                    SetCell(cg::MarkUpText, vb::Str(value).trimmed());
                } else {
                    changed = false;
                }
                if (changed)
                    SetCell(cg::Amount, CellNumber(quantity * vb::Val(Cell(cg::UnitPrice))));
            }
        }
    }
    return ZeroPriceTest();
}

bool ChargeEntryGrid::ZeroPriceTest()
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

// The editor goes back over the row's department cell.
void ChargeEntryGrid::RestartRow()
{
    ui::FlexGrid* grid = Grid();
    const int row = grid->Row();
    if (grid->Col() != cg::DeptCode)
        entry_->MoveTo(row, cg::DeptCode);
    else
        entry_->EnterCellSteps();
}

} // namespace charging
