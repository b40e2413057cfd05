// The clinical departments' assessment grid: the cell procedures of the window (complete rows, duplicates, the row
// cap, the prompts and the exempt columns), and the Enter rules of the item, quantity and unit-price cells.

#include "assessments/ClinicalAssessmentGrid.h"
#include "charging/ChargeKit_Grid.h"

#include "core/CurrentPatient.h"
#include "core/Handlers.h"
#include "core/Names.h"
#include "core/ProgramState.h"
#include "core/modQuantityRules.h"
#include "core/SuiteComponents.h"
#include "core/WindowHooks.h"
#include "core/clsParameters.h"
#include "core/modChargeValues.h"
#include "core/modCharging.h"
#include "core/modClinicalAssessValues.h"
#include "core/modGlobals.h"
#include "core/modPatientLookups.h"
#include "core/modRequestChecks.h"
#include "core/modServices.h"
#include "platform/components/ComponentObjects.h"
#include "platform/components/clsCodeSearch.h"
#include "platform/db/Error.h"
#include "platform/ui/FlexGrid.h"
#include "platform/ui/Prompts.h"
#include "platform/vb/Conversion.h"

#include <QLineEdit>

namespace assessments {

namespace cg = charging::cg;
using charging::CellNumber;

namespace {

// HospCashStatRate is held as a percentage, so 20 becomes 0.2 and callers can multiply a line's
// amount by the result directly.
double StatRate() { return core::HospCashStatRate / 100.0; }

// An exam catalogue of an examining department: its kind of look-up and what the look-up found.
struct ExamFound {
    QString code;
    QString name;
    const components::RateEntry* rates = nullptr;
};

// Reads back the record that the last SearchListing of the same kind filled. The code and name are
// copied, but rates only points into the search object's own record, so it has to be read before
// another search is made.
ExamFound Found(const components::clsCodeSearch& s, int kind)
{
    using K = components::clsCodeSearch;
    switch (kind) {
    case K::LabExamKind: return {s.LabExamRecord().ResultCode, s.LabExamRecord().LabExam, &s.LabExamRecord()};
    case K::XrayExamKind: return {s.xrayexamrecord().ResultCode, s.xrayexamrecord().XrayExam, &s.xrayexamrecord()};
    case K::UltrasoundKind:
        return {s.UltrasoundRecord().ResultCode, s.UltrasoundRecord().UltraExam, &s.UltrasoundRecord()};
    case K::CTExamKind: return {s.CTExamRecord().ResultCode, s.CTExamRecord().CTExam, &s.CTExamRecord()};
    case K::HSExamKind: return {s.HSExamRecord().ResultCode, s.HSExamRecord().HSExam, &s.HSExamRecord()};
    case K::NuclearExamKind:
        return {s.NuclearExamRecord().ResultCode, s.NuclearExamRecord().NuclearExam, &s.NuclearExamRecord()};
    case K::PTExamKind: return {s.PTExamRecord().ResultCode, s.PTExamRecord().PTExam, &s.PTExamRecord()};
    // Every kind without a case of its own is read from the RTS record. A new kind of exam needs
    // its own case here, or its rows would take the code, name and rates of that record.
    default: return {s.RTSExamRecord().ResultCode, s.RTSExamRecord().RTSExam, &s.RTSExamRecord()};
    }
}

} // namespace

ClinicalAssessmentGrid::ClinicalAssessmentGrid(charging::ChargeEntryContext context)
    : ChargeEntryGrid(context, charging::kit::ChargeWindow::ClinicalAssessment)
{
}

// ---- Rows

int ClinicalAssessmentGrid::FirstIncompleteRow() const
{
    // Rows are counted from 1, which leaves 0 free to mean that no row is incomplete. A row that
    // does not qualify is passed over and does not stop the search.
    for (int row = 1; row < Grid()->Rows(); ++row)
        if (QualifiedRow(row) && !CompleteRow(row))
            return row;
    return 0;
}

void ClinicalAssessmentGrid::IgnoreAll()
{
    ui::FlexGrid* grid = Grid();
    // Rows go from the bottom until only row 0 and row 1 are left, and NextRowNo falls with each
    // so that the next number still follows the last row. With Rows() at 5, rows 4, 3 and 2 are
    // removed and NextRowNo drops by 3.
    while (grid->Rows() > 2) {
        grid->RemoveItem(grid->Rows() - 1);
        --entry_->NextRowNo;
    }
    for (int c = 0; c < grid->Cols(); ++c)
        grid->setTextMatrix(1, c, QString());
    // A move is made only when the cursor stands elsewhere. If it is already on row 1's
    // department, the steps of entering a cell are run directly, because the row was emptied under
    // the cursor.
    if (grid->Row() != 1 || grid->Col() != cg::DeptCode)
        entry_->MoveTo(1, cg::DeptCode);
    else
        entry_->EnterCellSteps();
    QLineEdit* editor = entry_->txtEntry();
    if (!editor->isHidden())
        editor->setFocus();
}

// ---- The policy

bool ClinicalAssessmentGrid::RowFinished(const ui::EntryGrid&, int col) const
{
    // A doctor's fee is typed in the unit price, so an "MD" row ends there, as does every row when
    // amounts may be edited. An "LB" row with HospAllowEditAmount off ends at the quantity.
    const bool priceLast = Cell(cg::DeptCode) == QLatin1String("MD") || core::HospAllowEditAmount;
    return col == (priceLast ? cg::UnitPrice : cg::Quantity);
}

// ---- Item Code

void ClinicalAssessmentGrid::ForgetPreviousItem()
{
    // The item handlers call this only after their duplicate and stock tests, so that a refused
    // item leaves the row's earlier values in place. The unit price is not cleared here, which
    // ServiceItem and ExamItem count on when no rate applies.
    for (int c = cg::InvLocationID; c < cg::Count; ++c)
        SetCell(c, QString());
}

QString ClinicalAssessmentGrid::RoomClass() const
{
    // The window's own visit's class, never the patient list's current patient's.
    return context_.visit ? context_.visit->RoomClass : core::PatientRoomClass;
}

// The code argument plays no part: the price is whatever VisitSellingPrice() gives for the visit.
// StockItem and LibraryItem both price through here, so a change reaches both.
double ClinicalAssessmentGrid::StockUnitPrice(const QString&) const { return VisitSellingPrice(); }

bool ClinicalAssessmentGrid::StockItem(const QString& department)
{
    QLineEdit* editor = entry_->txtEntry();
    const QString location = core::ItemLocationID;
    // A text that Val reads as zero or less, such as a name or an empty cell, opens the list. Val
    // reads leading digits, so "123P" counts as 123 and goes straight to the search.
    if (vb::Val(editor->text()) <= 0)
        editor->setText(Items().ShowList(editor, location));
    if (!FindStockItem(location, false))
        return false;
    const components::DrugItem& item = Items().Drug();
    // The library's own code replaces what was typed before the duplicate and stock tests run.
    // Those tests take no arguments, so keep this order. No cell of the row is written by this
    // method until both have passed.
    editor->setText(item.DrugCode);
    if (SameStockOnAnotherRow() || NoStockLeft())
        return false;
    ForgetPreviousItem();
    SetCell(cg::ItemCode, item.DrugCode);
    SetCell(cg::Description, core::NurseAppendDrugDescCharge ? item.DrugName + QLatin1Char(' ') + item.Description
                                                             : item.DrugName);
    QString price;
    if (item.DrugCode.trimmed().endsWith(QLatin1Char('P'))) {
        // A package: the package table's rate of the window's patient's room class (none outside "A" to "E").
        price = core::GetPackageRate(item.DrugCode.trimmed(), RoomClass());
        // An empty package rate stays an empty text. Passed through Val it would become the number
        // 0 and look like a price that had been found.
        if (!price.trimmed().isEmpty())
            price = CellNumber(vb::Val(price));
    } else {
        price = CellNumber(StockUnitPrice(item.DrugCode));
    }
    // This comes after both ways of pricing and replaces their result, so at this site a "PH" row
    // takes SellingPriceOut even for a package code.
    if (department == QLatin1String("PH") && core::AtSite(u"NIXOL"))
        price = CellNumber(item.Invent.SellingPriceOut);
    SetCell(cg::UnitPrice, price);
    SetCell(cg::Quantity, QStringLiteral("1"));
    SetCell(cg::Amount, CellNumber(vb::Val(Cell(cg::Quantity)) * vb::Val(Cell(cg::UnitPrice))));
    SetCell(cg::InvLocationID, core::ItemLocationID);
    return ZeroPriceTest();
}

// The row starts at a price of 0 because a doctor has no rate to look up. RowFinished keeps an
// "MD" row open until the unit price cell, where UnitPriceRule demands a fee above 0.
bool ClinicalAssessmentGrid::DoctorItem()
{
    if (!FindDoctor())
        return false;
    SetCell(cg::UnitPrice, QStringLiteral("0"));
    return ZeroPriceTest();
}

QString ClinicalAssessmentGrid::RateLetter(bool) const
{
    // The setting's letter wins over everything else. Without it an out-patient is rated at A, and
    // an in-patient at the letter that the room's classification gives.
    const QString own = core::AppParams.ERClinAssessRate().trimmed();
    if (!own.isEmpty())
        return own;
    return OutPatient() ? QStringLiteral("A") : core::GetRoomClassification(Room());
}

std::optional<double> ClinicalAssessmentGrid::RatePrice(const components::RateEntry& rates) const
{
    // Only a single letter from A to H selects a rate: " c " becomes "C" and is looked up, while
    // "K" or "AB" yields no price.
    const QString letter = RateLetter(false).trimmed().toUpper();
    std::optional<double> price;
    if (letter.size() == 1 && letter >= QLatin1String("A") && letter <= QLatin1String("H"))
        price = rates.Rate(letter);
    // Tested last, so RateI replaces a price found by letter and also supplies one where the
    // letter gave none. It needs both settings: NurseERRateI on and ERExcludeCashInRateI off.
    if (core::NurseERRateI && !core::AppParams.ERExcludeCashInRateI())
        price = rates.RateI;
    return price;
}

bool ClinicalAssessmentGrid::ServiceItem(const QString& department, bool)
{
    // The department's services are tried first, then the exam catalogues, then the library. A
    // service that is found but already stands on another row ends the attempt here; the later
    // sources are not searched for it.
    if (const std::optional<FoundService> service = FindService(department, false)) {
        if (SameServiceOnAnotherRow(false))
            return false;
        ForgetPreviousItem();
        SetCell(cg::ItemCode, service->code);
        SetCell(cg::Description, service->name);
        // Without a rate the cell is left alone and not set to 0, and CommonTail then computes the
        // amount from whatever the cell holds.
        if (const std::optional<double> price = RatePrice(*service->rates))
            SetCell(cg::UnitPrice, CellNumber(*price));
        return CommonTail();
    }
    if (charging::kit::ExamKind(department))
        return ExamItem(department);
    if (department == QLatin1String("PH") || department == QLatin1String("CS"))
        return LibraryItem(department);
    return CommonTail();
}

bool ClinicalAssessmentGrid::ExamItem(const QString& department)
{
    QLineEdit* editor = entry_->txtEntry();
    components::clsCodeSearch& search = charging::kit::CodeSearch();
    // The optional is read without a test, so callers must first make sure that ExamKind knows the
    // department, as ServiceItem does.
    const int kind = *charging::kit::ExamKind(department);
    if (!search.SearchListing(editor->text().trimmed(), kind))
        return false;
    const ExamFound exam = Found(search, kind);
    editor->setText(exam.code);
    if (SameServiceOnAnotherRow(true))
        return false;
    ForgetPreviousItem();
    SetCell(cg::Description, exam.name);
    SetCell(cg::ItemCode, exam.code);
    const std::optional<double> atLetter = RatePrice(*exam.rates);
    // priced tells whether the cell is to be written at all. Without a rate, price starts from
    // what the cell holds, so that a portable charge has a base: a cell of 300 becomes 400 for a
    // portable ultrasound, and stays untouched if no portable machine is used.
    bool priced = atLetter.has_value();
    double price = atLetter.value_or(vb::Val(Cell(cg::UnitPrice)));
    const bool siteRule = department == QLatin1String("LB") || department == QLatin1String("XR") ||
                          department == QLatin1String("US");
    // For in-patients at this site RateB replaces the price found by letter or by RateI in these
    // three departments. It has to precede the portable charge, which is added on top.
    if (siteRule && core::AtSite(u"GADEN") && !OutPatient()) {
        price = exam.rates->RateB;
        priced = true;
    }
    // Only "XR" and "US" rows are asked. The X-ray addition comes from the PortableAmount setting,
    // while the ultrasound addition is a fixed 100.
    if (department == QLatin1String("XR") && charging::kit::AskNo(QStringLiteral("Use Portable Machine?"))) {
        price += core::AppParams.PortableAmount();
        priced = true;
    } else if (department == QLatin1String("US") &&
               charging::kit::AskNo(QStringLiteral("Use Portable Machine?"), true)) {
        price += 100;
        priced = true;
    }
    if (priced)
        SetCell(cg::UnitPrice, CellNumber(price));
    return CommonTail();
}

bool ClinicalAssessmentGrid::LibraryItem(const QString& department)
{
    QLineEdit* editor = entry_->txtEntry();
    bool found = false;
    // Central-supply items are always picked from the list of location 21 and searched there.
    // Pharmacy items are searched by the typed text with no location.
    if (department == QLatin1String("CS")) {
        editor->setText(Items().ShowList(editor, QStringLiteral("21")));
        found = Items().SearchDrug(editor->text(), QStringLiteral("21"), QString());
    } else {
        found = Items().SearchDrug(editor->text(), QString(), QString());
    }
    if (!StockItemFound(found, true))
        return false;
    const components::DrugItem& item = Items().Drug();
    editor->setText(item.DrugCode);
    // The duplicate test uses the library's code, already put in the editor, so an item typed in
    // another form is still recognised. It comes before the row is changed.
    if (Check_Code(editor->text())) {
        core::Notify(QStringLiteral("Can't charge the same item."));
        return false;
    }
    ForgetPreviousItem();
    SetCell(cg::Description, item.DrugName);
    SetCell(cg::ItemCode, item.DrugCode);
    SetCell(cg::UnitPrice, CellNumber(StockUnitPrice(item.DrugCode)));
    return CommonTail();
}

// Services, exams and library items: one of each, the flat mark-up on the line, then the remarks and specimen.
bool ClinicalAssessmentGrid::CommonTail()
{
    SetCell(cg::ARCode, QString());
    SetCell(cg::Quantity, QStringLiteral("1"));
    const double line = vb::Val(Cell(cg::Quantity)) * vb::Val(Cell(cg::UnitPrice));
    // The 50 is added to the amount only; the unit price cell stays unmarked. With a quantity of 1
    // a price of 300 gives 350, the same as QuantityRule's q * (unit + 50).
    SetCell(cg::Amount, CellNumber(core::HospMarkUp ? line + 50 : line));
    // The dialog hands its answers back through these two globals. They are emptied first so that
    // a dialog closed without an answer cannot leave the previous row's specimen and remarks on
    // this one.
    core::ClinAssessSpecimen.clear();
    core::ClinAssessRemarks.clear();
    core::ShowWindow(core::windows::frmClinicalAssessmentRemarks,
                     {{core::keys::ExamID, Cell(cg::ItemCode).trimmed()},
                      {core::keys::DeptID, Cell(cg::DeptCode).trimmed()}});
    SetCell(ca::LabSpecimenID, core::ClinAssessSpecimen);
    SetCell(ca::LabRemarks, core::ClinAssessRemarks);
    return ZeroPriceTest();
}

// ---- Quantity and unit price

bool ClinicalAssessmentGrid::QuantityRule()
{
    const QString department = Cell(cg::DeptCode).trimmed();
    QLineEdit* editor = entry_->txtEntry();
    const QString typed = editor->text();
    // A text without a leading number reads as 0, so an empty or mistyped quantity falls under the
    // same refusals as zero.
    const double q = vb::Val(typed);
    if (department == QLatin1String("LB")) {
        // The laboratory's upper limit belongs to the exam in the row, so the item code must
        // already be in its cell.
        const double most = core::GetLabExamMaxQty(Cell(cg::ItemCode));
        if (q > most || q <= 0) {
            core::Notify(QStringLiteral("Quantity should be > 0 and <= ") + CellNumber(most) + QStringLiteral("."));
            editor->hide();
            return false;
        }
    } else if (q <= 0) {
        core::Notify(QStringLiteral("Quantity should be greater than zero(0)."));
        editor->hide();
        return false;
    }
    // Medicines and supplies (with or without a stock location) may take parts of a unit; nothing else does.
    const bool stockLine = Check_LocationID(department) || department == QLatin1String("PH") ||
                           department == QLatin1String("CS");
    if (const QString refusal =
            core::QuantityRefusal(typed, stockLine ? core::QuantityKind::Stock : core::QuantityKind::Service);
        !refusal.isEmpty()) {
        core::Notify(refusal);
        editor->hide();
        return false;
    }
    // Stock is compared only for departments with a stock location and only when the hospital
    // checks stock on hand. "PH" and "CS" rows without a location may take parts of a unit but
    // skip this test.
    if (Check_LocationID(department) && core::StockOnHandCheck && RefuseShortStock(q))
        return false;
    const double unit = vb::Val(Cell(cg::UnitPrice));
    // The mark-up counts once per unit: 3 units at 100 come to 450 with it and 300 without.
    const double amount = core::HospMarkUp ? q * (unit + 50) : q * unit;
    // The amount is tested before the question about a large quantity, so nobody is asked to
    // confirm a line that would be refused anyway.
    if (RefuseAmount(amount) || !core::ConfirmLargeQuantity(q)) {
        editor->hide();
        return false;
    }
    SetCell(cg::Amount, CellNumber(amount));
    // The quantity must be in its cell before StatHoliday runs, since that method reads the
    // quantity and price back from the row. Nothing is written until every test has passed.
    SetCell(cg::Quantity, typed);
    StatHoliday(false, 0);
    return true;
}

bool ClinicalAssessmentGrid::OxygenQuantity()
{
    // An earlier tank reading is dropped before the question, so that a row entered again does not
    // keep the reading of its former quantity.
    ClearReading();
    if (charging::kit::AskNo(QStringLiteral("Is this a PSI Oxygen?"))) {
        const int consumed = ReadOxygenTank();
        SetCell(cg::Quantity, consumed > 0 ? QString::number(consumed) : QString());
        // The unit price is the price of 100 PSI; one unit at the least.
        const double unit = vb::Val(Cell(cg::UnitPrice));
        // Below 100 PSI the full unit price is charged, above it a proportional part: at a price
        // of 80, a reading of 60 costs 80 and one of 250 costs 200. The product is taken in
        // double, so no part of a hundred is lost.
        const double amount = consumed < 100 ? unit : unit * consumed / 100;
        SetCell(cg::Amount, CellNumber(amount));
        StatHoliday(true, amount);
    } else {
        NoTankRow();
        const QString typed = entry_->txtEntry()->text();
        // The quantity rules come first, and a refusal stops before TakeQuantity is called.
        return !RefuseQuantityRules(typed, core::QuantityKind::Oxygen) &&
               TakeQuantity(typed, vb::Val(typed) * vb::Val(Cell(cg::UnitPrice)));
    }
    return true;
}

// The surcharge on the whole line: quantity x unit price x (1 + rate). A tank-read oxygen row takes it on the
// amount its reading gave, so that the consumed PSI is never priced as units.
void ClinicalAssessmentGrid::StatHoliday(bool psiRow, double psiAmount)
{
    if (!core::HospStat)
        return;
    const bool stat = AskStatHoliday();
    const double line = psiRow ? psiAmount : vb::Val(Cell(cg::Quantity)) * vb::Val(Cell(cg::UnitPrice));
    // The amount is written for either answer and is computed afresh from the line, so a surcharge
    // never piles up on an earlier one. Two units at 100 with a rate of 20 percent give 240, or
    // 200 when the answer is no.
    SetCell(cg::Amount, CellNumber(stat ? line + line * StatRate() : line));
}

// A typed unit price (doctors' rows, or every row where the hospital allows it). A tank-read oxygen row keeps the
// price its reading was charged at; the flag is the row's own, so other rows take their prices as usual.
bool ClinicalAssessmentGrid::UnitPriceRule()
{
    if (Cell(cg::DeptCode).trimmed() == QLatin1String("OX") || Cell(cg::PSIFlag).trimmed() == QLatin1String("1"))
        return true;
    QLineEdit* editor = entry_->txtEntry();
    const QString typed = editor->text();
    if (vb::Val(typed) <= 0) {
        core::Notify(QStringLiteral("Unit price should be greater than zero(0)."));
        return false;
    }
    // The limit is tested on the quantity times the typed price before any cell changes, so a
    // refused price leaves the old price and amount standing.
    if (const QString refusal = core::AmountRefusal(vb::Val(Cell(cg::Quantity)) * vb::Val(typed)); !refusal.isEmpty()) {
        core::Notify(refusal);
        return false;
    }
    SetCell(cg::UnitPrice, typed);
    const double line = vb::Val(Cell(cg::Quantity)) * vb::Val(Cell(cg::UnitPrice));
    // The surcharge question is not asked again; the answer kept in StatHolidayAnswer decides. Two
    // units at 150 with a rate of 10 percent come to 330 on "Y" and 300 otherwise.
    SetCell(cg::Amount, CellNumber(core::StatHolidayAnswer == QLatin1String("Y") ? line + line * StatRate() : line));
    return true;
}

} // namespace assessments
