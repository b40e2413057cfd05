#include "charging/ChargeKit_Grid.h"

#include "core/SuiteComponents.h"
#include "platform/components/clsCodeSearch.h"
#include "platform/db/Error.h"
#include "platform/ui/Prompts.h"
#include "platform/vb/Conversion.h"

#include <QVariant>

#include <utility>

namespace charging::kit {

namespace {

// One row per window, in the order of ChargeWindow; every row gives its values in the same order and names
// them, so that one rule reads down the five rows.
const std::array<GridRules, kChargeWindows> kRules = {{
    // ---- Charge window
    {ChargeWindow::Charge,
     /*columns*/ 17, /*packages*/ true, /*scrollToNewRow*/ true, /*deleteEmptiesNumber*/ false, /*rowCap*/ false,
     /*homeEnd*/ false, /*reloadOnLeftRight*/ false, /*reenterAfterEveryKey*/ false, /*freeRowMoves*/ false,
     /*apostropheToBackquote*/ true, /*dropApostrophe*/ true, /*heartStation*/ true, /*nurseIsDoctor*/ true,
     /*oxygenReading*/ true, CompleteWhen::PricedRow, DuplicateTest::JoinedKeys, /*keepUnknownDepartment*/ false,
     /*zeroPriceBlankFrom*/ 0, /*arCodeType*/ "1",
     {"Enter Department Code.",
      "Enter the Service Code or First letters of Service Name then Press the <Enter> Key",
      "Enter quantity to charge.", "Enter unit price.", "Enter total amount to charge."},
     /*promptOnEveryMove*/ false,
     "Department code does not exist. Please refer to the list of department codes.",
     "Record(s) indicate that the amount of the item is zero(0)! \r\nPlease contact EDP for further assistance.",
     "Can't charge the same medicine or supply.", "Can't charge the same Service.",
     "Can't charge the same service."},
    // ---- Cash assessment
    {ChargeWindow::CashAssessment,
     /*columns*/ 15, /*packages*/ false, /*scrollToNewRow*/ false, /*deleteEmptiesNumber*/ true, /*rowCap*/ true,
     /*homeEnd*/ false, /*reloadOnLeftRight*/ false, /*reenterAfterEveryKey*/ false, /*freeRowMoves*/ false,
     /*apostropheToBackquote*/ false, /*dropApostrophe*/ true, /*heartStation*/ true, /*nurseIsDoctor*/ false,
     /*oxygenReading*/ true, CompleteWhen::PricedRow, DuplicateTest::JoinedKeys, /*keepUnknownDepartment*/ false,
     /*zeroPriceBlankFrom*/ 0, /*arCodeType*/ "1",
     {"Type the Department Code.(See Department Codes for the list)",
      "Type the Service Code or First letters of Service Name then Press the <Enter> Key.",
      "Type quantity to charge.", nullptr, "Type the total amount to charge."},
     /*promptOnEveryMove*/ false,
     "Department code does not exist! Please refer to the list of department codes.",
     "Record(s) indicate that the amount of the item is zero! \r\nPlease contact EDP for further assistance.",
     "Can't charge the same Medicine/Supply.", "Can't charge the same service.",
     "Can't charge the same service."},
    // ---- Clinical assessment
    {ChargeWindow::ClinicalAssessment,
     /*columns*/ 17, /*packages*/ false, /*scrollToNewRow*/ false, /*deleteEmptiesNumber*/ true, /*rowCap*/ true,
     /*homeEnd*/ false, /*reloadOnLeftRight*/ false, /*reenterAfterEveryKey*/ false, /*freeRowMoves*/ false,
     /*apostropheToBackquote*/ false, /*dropApostrophe*/ true, /*heartStation*/ false, /*nurseIsDoctor*/ false,
     /*oxygenReading*/ true, CompleteWhen::FilledRow, DuplicateTest::WholeKeys, /*keepUnknownDepartment*/ false,
     /*zeroPriceBlankFrom*/ 1, /*arCodeType*/ "",
     {"Type the Department Code.(See Department Codes for the list)",
      "Type the Service Code or First letters of Service Name then Press the <Enter> Key.",
      "Type quantity to charge.", nullptr, "Type the total amount to charge."},
     /*promptOnEveryMove*/ false,
     "Department code does not exist. Please refer to the list of department codes.",
     "Records indicate that the amount of the item is zero(0)! \r\nPlease contact EDP for further assistance.",
     "Can't charge the same Medicine/Supply.", "Can't charge the same service.",
     "Can't charge the same exam."},
    // ---- Walk-in assessment
    {ChargeWindow::WalkInAssessment,
     /*columns*/ 11, /*packages*/ false, /*scrollToNewRow*/ false, /*deleteEmptiesNumber*/ true, /*rowCap*/ true,
     /*homeEnd*/ true, /*reloadOnLeftRight*/ true, /*reenterAfterEveryKey*/ true, /*freeRowMoves*/ true,
     /*apostropheToBackquote*/ false, /*dropApostrophe*/ false, /*heartStation*/ false, /*nurseIsDoctor*/ false,
     /*oxygenReading*/ false, CompleteWhen::FilledRow, DuplicateTest::None, /*keepUnknownDepartment*/ true,
     /*zeroPriceBlankFrom*/ 0, /*arCodeType*/ "",
     {"Type the Department Code.(See Department Codes for the list)",
      "Type the Service Code or First letters of Service Name then Press the <Enter> Key.",
      "Type quantity to charge.", nullptr, "Type the total amount to charge."},
     /*promptOnEveryMove*/ false,
     "Department code does not exist.",
     "" /* no zero-price test */,
     "Can't charge the same Medicine/Supply.", "Can't charge the same service.",
     "Can't charge the same service."},
    // ---- Receivable update
    {ChargeWindow::Receivable,
     /*columns*/ 17, /*packages*/ false, /*scrollToNewRow*/ false, /*deleteEmptiesNumber*/ false, /*rowCap*/ false,
     /*homeEnd*/ true, /*reloadOnLeftRight*/ false, /*reenterAfterEveryKey*/ false, /*freeRowMoves*/ true,
     /*apostropheToBackquote*/ false, /*dropApostrophe*/ true, /*heartStation*/ false, /*nurseIsDoctor*/ false,
     /*oxygenReading*/ true, CompleteWhen::PricedRow, DuplicateTest::JoinedKeys, /*keepUnknownDepartment*/ true,
     /*zeroPriceBlankFrom*/ 0, /*arCodeType*/ "3",
     {"Type the Charging Code..(See Department Codes for the list)",
      "Type the Service Code or First letters of Service Name then Press the <Enter> Key",
      "Type how many quantity to charge...", nullptr, "Type the total amount to charge."},
     /*promptOnEveryMove*/ true,
     "Department code does not exist.",
     "Record(s) indicate that the amount of the item is zero! \r\nPlease contact EDP for further assistance.",
     "Can't charge the same Medicine/Supply.", "Can't charge the same Service.",
     "Can't charge the same Service."},
}};

} // namespace

const GridRules& GridRulesOf(ChargeWindow window) { return kRules[std::size_t(Index(window))]; }

components::clsCodeSearch& CodeSearch()
{
    if (!core::CodeSearch)
        throw db::Error(QStringLiteral("The code look-up has not been created."));
    return *core::CodeSearch;
}

bool AskNo(const QString& question, bool informationIcon)
{
    return ui::MsgBox(question, ui::Buttons::YesNo, informationIcon ? ui::Icon::Information : ui::Icon::Question,
                      QStringLiteral("Confirmation"), ui::Answer::No) == ui::Answer::Yes;
}

double Converted(const QString& text) { return vb::CDbl(QVariant(text)); }

std::optional<int> ExamKind(const QString& department)
{
    using K = components::clsCodeSearch;
    static const std::pair<const char*, int> kinds[] = {
        {"LB", K::LabExamKind},  {"XR", K::XrayExamKind},    {"US", K::UltrasoundKind}, {"CT", K::CTExamKind},
        {"HS", K::HSExamKind},   {"NU", K::NuclearExamKind}, {"PT", K::PTExamKind},     {"PA", K::RTSExamKind}};
    for (const auto& [name, kind] : kinds)
        if (department == QLatin1String(name))
            return kind;
    return std::nullopt;
}

} // namespace charging::kit
