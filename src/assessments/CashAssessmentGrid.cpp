// The cash assessment's entry grid: its layout and cell rules, and the Enter rules of the department and item
// columns where the cash rules differ from the charge slip's.

#include "assessments/CashAssessmentGrid.h"

#include "assessments/AssessmentsData.h"
#include "charging/ChargeKit_Grid.h"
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

CashAssessmentGrid::CashAssessmentGrid(charging::ChargeEntryContext context)
    : ChargeEntryGrid(context, charging::kit::ChargeWindow::CashAssessment)
{
}

// ---- Item Code ----

// At ORQ the company mark-up is read again for the window's patient before every item. A failed read (no mark-up
// row for a type "9" admission) keeps the values the last item entry left.
void CashAssessmentGrid::BeforeItemLookUp()
{
    if (!core::AtSite(u"ORQ"))
        return;
    const std::optional<QString> rate = data::CashCompanyMarkUp(core::Conn(), IdNum());
    useCoMarkUp_ = rate.has_value();
    if (rate)
        coMarkUpRate_ = *rate;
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
    const bool typedCode = vb::Val(editor->text()) > 0;
    if (!typedCode)
        editor->setText(Items().ShowList(editor, location));
    if (!FindStockItem(location, true))
        return false;
    // A typed code is tested for its stock before the duplicate test, a picked one after it.
    if (typedCode && NoStockLeft())
        return false;
    editor->setText(Items().Drug().DrugCode);
    if (SameStockOnAnotherRow() || (!typedCode && NoStockLeft()))
        return false;
    FillStockRow(department, CellNumber(StockUnitPrice(Items().Drug().DrugCode)));
    return true;
}

// The selling price by the visit; no company price. Pharmacy items at NIXOL take the out-patient price for every
// patient.
double CashAssessmentGrid::StockUnitPrice(const QString&) const
{
    if (Cell(cg::DeptCode) == QLatin1String("PH") && core::AtSite(u"NIXOL"))
        return context_.items->Drug().Invent.SellingPriceOut;
    return VisitSellingPrice();
}

// A refused doctor's fee empties the whole row, its number included.
bool CashAssessmentGrid::DoctorItem()
{
    return FindDoctor() && PriceDoctorFee(RateLetter(false), 0) && ZeroPriceTest();
}

// The patient's own rate class: the out-patient visit's OPD classification, the admission's room class. No setting
// forces a letter here.
QString CashAssessmentGrid::RateLetter(bool) const
{
    return OutPatient() ? core::GetOPDClassification(IdNum()) : core::GetRoomClassification(Room());
}

bool CashAssessmentGrid::ServiceItem(const QString& department, bool heartStation)
{
    const std::optional<FoundService> service = FindService(department, heartStation);
    if (!service) {
        // The examining departments' exams are requested from the chart; only their services are charged here.
        if (!heartStation && charging::kit::ExamKind(department))
            core::Notify(QStringLiteral("The cash assessment charges no exams of department ") + department +
                         QStringLiteral(". Request the exam from the patient's chart."));
        return false;
    }
    if (heartStation && core::CheckItemPostedToday(IdNum(), entry_->txtEntry()->text(), department))
        return false;
    if (SameServiceOnAnotherRow(heartStation))
        return false;
    ForgetPreviousItem();
    SetCell(cg::ItemCode, service->code);
    SetCell(cg::Description, service->name);

    // The price at the patient's rate letter; other services have no rate-I price of their own. A letter without
    // a price leaves the unit price empty, never the previous item's.
    const QString letter = RateLetter(heartStation);
    std::optional<double> price;
    const bool known = letter.size() == 1 && letter >= QLatin1String("A") && letter <= QLatin1String("I");
    if (known && (heartStation || letter != QLatin1String("I")))
        price = service->rates->Rate(letter);
    if (!core::AppParams.ERExcludeCashInRateI() && core::NurseERRateI)
        price = service->rates->Rate(QStringLiteral("I"));
    SetCell(cg::UnitPrice, price ? CellNumber(*price) : QString());
    SetCell(cg::ARCode, core::GetARCode(department, QStringLiteral("ERM"), QStringLiteral("1")));
    SetCell(cg::Quantity, QStringLiteral("1"));
    SetCell(cg::LookupUnitPrice, Cell(cg::UnitPrice));

    const double quantity = vb::Val(Cell(cg::Quantity));
    if (!heartStation && core::HospMarkUp)
        SetCell(cg::Amount,
                CellNumber(quantity * vb::Val(CellNumber(charging::kit::Converted(Cell(cg::UnitPrice)) + 50))));
    else
        SetCell(cg::Amount, CellNumber(quantity * vb::Val(Cell(cg::UnitPrice))));
    return ZeroPriceTest();
}

} // namespace assessments
