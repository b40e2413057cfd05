/*
 * Turns clicks on the exam lists and buttons into basket rows or request windows. A catalogue
 * click passes the gate, then either removes the exam's row or goes through PickExam, which checks
 * for duplicates, asks for the details and adds the row; ShowBasketState then sets the tick from
 * the basket. PickedExamCode and PickedExamDept carry the clicked exam between these steps and
 * must be set before PickExam or RemoveOrderItem runs. "Other Departments" items and the three
 * buttons add no row here: they open a checklist or the coded request grid.
 */
#include "chart/RequestEntry.h"

#include "chart/ChartData.h"
#include "chart/ChartHeader.h"
#include "core/CurrentPatient.h"
#include "core/Handlers.h"
#include "core/Names.h"
#include "core/ProgramState.h"
#include "core/WindowHooks.h"
#include "core/modPatientLookups.h"
#include "core/modProfiles.h"
#include "core/modRequestChecks.h"
#include "core/modRequestValues.h"
#include "platform/db/Error.h"
#include "platform/ui/FlexGrid.h"
#include "platform/ui/SortedCheckList.h"
#include "platform/vb/Conversion.h"

namespace chart {

namespace {

namespace basket = core::basket;
namespace keys = core::keys;
namespace windows = core::windows;

// What differs between the three catalogue lists: the list's name, its gate, its department, where the exam code
// stands in the item text (from character 56 for the laboratory, 54 for the others), and whether the basket row
// keeps the item's blanks (the X-ray list).
struct ListSetup {
    QString name;
    RequestEntry::EntryPoint gate;
    QString dept;
    // The department text begins at character 51, after 45 of description and 5 blanks. It takes 5
    // characters for the laboratory (51 + 5 = 56) and 3 for the others (51 + 3 = 54).
    int codeStart; // 1-based
    bool trimmed;
};

ListSetup SetupOf(RequestEntry::Catalogue list)
{
    using C = RequestEntry::Catalogue;
    using EP = RequestEntry::EntryPoint;
    switch (list) {
    case C::Laboratory: return {QStringLiteral("lstListLaboratory"), EP::LabList, QStringLiteral("LB"), 56, true};
    case C::Xray: return {QStringLiteral("lstListXray"), EP::XrayList, QStringLiteral("XR"), 54, false};
    case C::Ultrasound: return {QStringLiteral("lstListUltra"), EP::UltraList, QStringLiteral("US"), 54, true};
    }
    return {};
}

// Characters from..to (1-based) of the item text.
QString Chars(const QString& text, int from, int to) { return text.mid(from - 1, to - from + 1); }

// The checklist of an "Other Departments" code and its department box.
struct ChecklistRoute {
    const char* code;
    const QString* window;
    const QString* box;
};
// Null sends the item to the coded request grid instead: "MI", "MR" and "WC" go that way, as does
// an unknown code.
const ChecklistRoute* ChecklistOf(const QString& code)
{
    static const ChecklistRoute routes[] = {
        {"PT", &windows::frmPTFile, &keys::txtPtDept},     {"CT", &windows::frmCTfile, &keys::txtCtdept},
        {"PA", &windows::frmRTfile, &keys::txtRTdept},     {"AU", &windows::frmAudio, &keys::txtAUDept},
        {"NU", &windows::frmNuclear, &keys::txtNUDept},    {"NE", &windows::frmNeuRoExams, &keys::txtNEDept},
        {"HS", &windows::frmHeart, &keys::txtHSDept},
    };
    for (const ChecklistRoute& route : routes)
        if (code == QLatin1String(route.code))
            return &route;
    return nullptr;
}

// The index of the item with the text: the given one while it still carries it, else the first with that text.
int IndexOf(const ui::SortedCheckList& list, int index, const QString& text)
{
    // The given index is only a hint; where two items have equal texts, it wins over the first
    // match.
    return list.List(index) == text ? index : list.FindExact(text);
}

} // namespace

// ---- The catalogue lists

void RequestEntry::CatalogueClick(Catalogue which, int index)
{
    const ListSetup setup = SetupOf(which);
    ui::SortedCheckList* list = which == Catalogue::Laboratory ? chart.lstListLaboratory
                                : which == Catalogue::Xray     ? chart.lstListXray
                                                               : chart.lstListUltra;
    const QString text = list->List(index);
    if (text.isEmpty())
        return;
    const bool ticked = list->Selected(index);
    core::Guarded([&] {
        // The code stays empty until the gate passes, so a refused click does not leave an earlier
        // exam's code behind.
        PickedExamCode.clear();
        PickedExamDept = setup.dept;
        // An untick has to pass as well: when it is refused, the row stays in the basket and
        // ShowBasketState ticks the item again.
        if (Check_CanRequest(setup.gate) != Gate::Passed)
            return;
        PickedExamCode = text.right(4).trimmed();
        if (!ticked) {
            // A profile's members must go with it, or IsExamInProfile could go on refusing them
            // for a profile that has left the basket.
            if (which == Catalogue::Laboratory)
                core::RemoveProfileMembers(PickedExamCode, *chart.mshflexProfileList);
            RemoveOrderItem();
            return;
        }
        PickExam(which, index);
    });
    // Whatever stopped the click (a refusal, the closed account, the request details left with Esc, an error),
    // the item shows what the basket will send.
    ShowBasketState(*list, setup.name, text);
}

void RequestEntry::PickExam(Catalogue which, int index)
{
    const ListSetup setup = SetupOf(which);
    ui::SortedCheckList* list = which == Catalogue::Laboratory ? chart.lstListLaboratory
                                : which == Catalogue::Xray     ? chart.lstListXray
                                                               : chart.lstListUltra;
    const QString text = list->List(index);
    const QString visit = VisitNumber();

    IsOrderListed();
    if (core::IsRequestPending(visit, PickedExamCode, setup.dept))
        return;
    if (core::CheckRequestProcessedToday(visit, PickedExamCode, setup.dept))
        return;
    if (ExamAlreadyListed) {
        core::Notify(QStringLiteral("Examination is already in the Orders List."), ui::Icon::Exclamation);
        return;
    }

    const QString itemCode = Chars(text, setup.codeStart, setup.codeStart + 3).trimmed();
    // Laboratory profiles: a profile takes its members already in the basket out (once its pick goes through); a
    // member of a profile in the basket is refused.
    bool profile = false;
    // Only noted at this point: the members leave the basket after the details and the amount are
    // settled, so a cancelled pick leaves the basket as it was.
    bool membersInBasket = false;
    if (which == Catalogue::Laboratory) {
        profile = core::LoadProfileList(PickedExamCode, *chart.mshflexProfileList);
        if (profile)
            membersInBasket = core::IsOrderInProfile(*chart.mshflexProfileList, *chart.mshflexOrders,
                                                     core::ChartBasketCodeColumn);
        else if (core::IsExamInProfile(PickedExamCode, *chart.mshflexProfileList))
            return;
    }
    // A pick that stops from here on adds nothing and forgets the members it loaded.
    struct ForgetMembers {
        RequestEntry& entry;
        // True for a loaded profile until its row is in the basket. While it is set, leaving
        // PickExam by return or by exception drops the members, so a new early return below needs
        // no clean-up of its own.
        bool active;
        ~ForgetMembers()
        {
            if (active)
                core::RemoveProfileMembers(entry.PickedExamCode, *entry.chart.mshflexProfileList);
        }
    } forget{*this, profile};

    core::WindowValues details{{keys::DeptID, setup.dept}};
    if (which == Catalogue::Laboratory)
        details.insert(keys::ExamID, itemCode);
    else
        details.insert(keys::SpecimenEnabled, false);
    core::ShowWindow(windows::frmRemarks, details);
    // Cleared as soon as it is read, so that it cannot cancel the next pick too.
    if (core::RequestCancelled) {
        core::RequestCancelled = false;
        return;
    }

    // When no amount is found the block below is skipped, and the row would otherwise get the
    // amount of an earlier pick.
    core::ExamAmount.clear();
    const QString dept = Chars(text, 51, 52).trimmed();
    if (const std::optional<QVariant> amount = data::ExamAmount(core::Conn(), dept, ChartRoomClass(chart), itemCode)) {
        bool number = false;
        const double value = amount->toDouble(&number);
        // A null value is an error with its own message, so it is tested before the number;
        // finding no amount at all is allowed and leaves it empty. Both throws come before the
        // basket is changed.
        if (amount->isNull())
            throw db::Error(QStringLiteral("Invalid use of Null"));
        if (!number)
            throw db::Error(QStringLiteral("Type mismatch"));
        core::ExamAmount = vb::Str(value);
    }

    if (membersInBasket)
        core::RemoveProfileExamsFromOrders(*chart.mshflexProfileList, *chart.mshflexOrders,
                                           core::ChartBasketCodeColumn, chart.lstListLaboratory);

    basket::Row row{};
    // For the X-ray list the blanks stay: the description keeps its full 45 characters, and a code
    // "  12" keeps its two leading blanks.
    const auto cell = [&setup](const QString& s) { return setup.trimmed ? s.trimmed() : s; };
    row[basket::Dept] = cell(Chars(text, 51, 52));
    row[basket::Code] = setup.trimmed ? itemCode : Chars(text, setup.codeStart, setup.codeStart + 3);
    row[basket::Description] = cell(Chars(text, 1, 45));
    row[basket::Qty] = QStringLiteral("1");
    row[basket::Amount] = core::ExamAmount;
    row[basket::Section] = which == Catalogue::Laboratory ? Chars(text, 53, 55).trimmed() : QString();
    row[basket::Stat] = core::RequestStat;
    row[basket::Remarks] = core::RequestRemarks;
    row[basket::List] = setup.name;
    // Stored untrimmed for all three lists, because ShowBasketState finds the row by an exact
    // match of this text and the list name.
    row[basket::String] = text;
    // Looked up again because the details window and the removal of members came in between.
    row[basket::Index] = QString::number(IndexOf(*list, index, text));
    row[basket::Specimen] = core::RequestSpecimen;
    row[basket::Transplant] = core::PatientTransplantFlag;
    row[basket::Dialysis] = core::PatientDialysisFlag;
    row[basket::AMPickUp] = core::RequestAMPickUp ? QStringLiteral("1") : QStringLiteral("0");
    if (which != Catalogue::Laboratory)
        row[basket::Portable] = core::RequestPortable ? QStringLiteral("1") : QStringLiteral("0");
    row[basket::Reason] = core::RequestReason;
    if (which == Catalogue::Laboratory)
        row[basket::IncludePrevSample] = core::RequestIncludePrevSample ? QStringLiteral("1") : QStringLiteral("0");
    basket::Add(*chart.mshflexOrders, row);
    // Must follow the adding of the row: from here the members belong to a profile in the basket
    // and have to stay, so that a member picked later is refused.
    forget.active = false;
}

void RequestEntry::ShowBasketState(ui::SortedCheckList& list, const QString& listName, const QString& itemText)
{
    const ui::FlexGrid& orders = *chart.mshflexOrders;
    bool inBasket = false;
    // Row 0 is not searched. The list name is compared along with the text, so an equal text from
    // another list does not count.
    for (int r = 1; r < orders.Rows() && !inBasket; ++r)
        inBasket = orders.TextMatrix(r, basket::List) == listName && orders.TextMatrix(r, basket::String) == itemText;
    const int index = IndexOf(list, list.ListIndex(), itemText);
    if (index < 0 || list.Selected(index) == inBasket)
        return;
    if (inBasket)
        list.SetSelected(index, true);
    else
        list.Untick(index);
    list.viewport()->update();
}

// ---- The coded request grid

void RequestEntry::OpenCodedRequest(const QString& caption, const QString& department)
{
    // The department goes in under two keys with one value: the laboratory button passes "LB" as
    // both txtDept and Department.
    core::ShowWindow(windows::frmRequest,
                     {{keys::Caption, caption}, {keys::txtDept, department}, {keys::Department, department}});
}

void RequestEntry::cmdLabMore_Click()
{
    core::Guarded([this] {
        if (Check_CanRequest(EntryPoint::LabButton) == Gate::Passed)
            OpenCodedRequest(QStringLiteral("Laboratory Request Entry"), QStringLiteral("LB"));
    });
}

void RequestEntry::cmdUltraMore_Click()
{
    core::Guarded([this] {
        if (Check_CanRequest(EntryPoint::UltraButton) == Gate::Passed)
            OpenCodedRequest(QStringLiteral("Ultrasound Request Entry"), QStringLiteral("US"));
    });
}

void RequestEntry::cmdXrayMore_Click()
{
    core::Guarded([this] {
        if (Check_CanRequest(EntryPoint::XrayButton) == Gate::Passed)
            OpenCodedRequest(QStringLiteral("Xray Request Entry"), QStringLiteral("XR"));
    });
}

// ---- "Other Departments"

void RequestEntry::lstListOthers_Click(int index)
{
    ui::SortedCheckList& list = *chart.lstListOthers;
    const QString text = list.List(index);
    if (text.isEmpty())
        return;
    const bool ticked = list.Selected(index);
    // Set only after the checklist call has returned, so an error on the way leaves it false and
    // the item is unticked.
    bool keepTick = false;
    core::Guarded([&] {
        // The gate runs for an untick too and can show its other refusals; once passed, an untick
        // has nothing to open.
        if (Check_CanRequest(EntryPoint::OtherList, text, ticked) != Gate::Passed || !ticked)
            return;
        const QString code = text.right(2);
        if (const ChecklistRoute* route = ChecklistOf(code)) {
            // The step that the gate leaves out for this list. An in-patient's "HS" item with
            // OkeyHS false stops here, while "NE" goes on to its checklist.
            if (!CheckCashBasis(text))
                return;
            core::ShowWindow(*route->window, {{*route->box, text}});
            // The checklist gives the item back (unticked) when it is closed.
            keepTick = true;
            return;
        }
        // Cutting off the code leaves the name with its padding. "MI" and "MR" share one caption
        // below but are still passed on as separate department codes.
        QString caption = text.left(text.size() - 2);
        if (code == QLatin1String("MI") || code == QLatin1String("MR"))
            caption = QStringLiteral("MRI Request Entry");
        else if (code == QLatin1String("WC"))
            caption = QStringLiteral("Centre for Women Request Entry");
        OpenCodedRequest(caption, code);
    });
    // Refused, closed account, the coded request grid closed, or an error: the item is given back unticked.
    if (!keepTick)
        UncheckOtherItem();
}

void RequestEntry::UncheckOtherItem()
{
    ui::SortedCheckList& list = *chart.lstListOthers;
    // Goes by the list's current item, not the clicked index, and does nothing when that item is
    // already unticked.
    const int index = list.ListIndex();
    if (index >= 0 && list.Selected(index)) {
        list.Untick(index);
        list.viewport()->update();
    }
}

} // namespace chart
