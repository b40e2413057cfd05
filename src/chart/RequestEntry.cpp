/*
 * Prepares the chart's request entry and takes orders out of its basket again. Form_Initialize
 * makes the chart's lists findable by name, lays out the report list, the basket and the profile
 * grid, empties the exam lists and fills them from the catalogues; most steps may fail without
 * stopping the next. An exam's item text ties a list to the basket: a basket row stores the text,
 * and removing the row uses it to find the item to untick. The entry and the lists are registered
 * program-wide, so they are withdrawn when the chart unloads or is destroyed, unless another chart
 * has taken their place.
 */
#include "chart/RequestEntry.h"

#include "chart/ChartData.h"
#include "chart/ChartHeader.h"
#include "core/Handlers.h"
#include "core/ProgramState.h"
#include "core/modPatientLookups.h"
#include "core/modProfiles.h"
#include "core/modRequestChecks.h"
#include "platform/components/clsPatientSearch.h"
#include "platform/db/Error.h"
#include "platform/ui/FlexGrid.h"
#include "platform/ui/SortedCheckList.h"
#include "platform/ui/Units.h"

#include <QApplication>
#include <QLineEdit>
#include <QHash>
#include <QPainter>
#include <QPointer>
#include <QPixmap>
#include <QPushButton>
#include <QStyle>

#include <cmath>
#include <exception>

namespace chart {

namespace {

namespace basket = core::basket;

// Runs one step of the catalogue load; a step that fails is passed over.
template <class Step>
void Quietly(Step&& step)
{
    // Only the failing step is cut short: what it did before the exception stays, and the caller
    // goes on with the next step. Exceptions not derived from std::exception still pass through.
    try {
        step();
    } catch (const std::exception&) {
    }
}

// A null field becomes empty text, so a row with a null Status or Common fails the comparisons in
// FillCatalogues and is left out.
QString TextOf(const QVariant& value) { return value.isNull() ? QString() : value.toString(); }

// The pictures of the report list: one per row, from the style's standard pictures.
QIcon ReportPicture(int n)
{
    static const QStyle::StandardPixmap pictures[] = {
        QStyle::SP_FileIcon,          QStyle::SP_FileDialogDetailedView, QStyle::SP_DirIcon,
        QStyle::SP_FileDialogInfoView, QStyle::SP_DialogApplyButton,     QStyle::SP_FileDialogContentsView,
        QStyle::SP_MessageBoxInformation, QStyle::SP_DriveHDIcon,        QStyle::SP_ComputerIcon,
        QStyle::SP_DesktopIcon};
    // Rows count from 1 and the ten pictures repeat: row 10 takes the last one, row 11 gives 10 %
    // 10 = 0 and starts again at the first. n must be at least 1, since 0 would give a negative
    // index. The cast to int keeps the arithmetic signed.
    const auto index = std::size_t((n - 1) % int(std::size(pictures)));
    return QApplication::style()->standardIcon(pictures[index]);
}

// One picture laid over another (the report list's rows 3 and 4).
QIcon Overlaid(const QIcon& under, const QIcon& over)
{
    // The upper picture is 10 pixels wide and high and starts at 6, 6, so it ends exactly at the
    // lower right corner of the 16-pixel one.
    QPixmap picture = under.pixmap(16, 16);
    QPainter painter(&picture);
    painter.drawPixmap(6, 6, over.pixmap(10, 10));
    // Painting must be finished before the pixmap is handed to the icon.
    painter.end();
    return QIcon(picture);
}

// The picture of row n of the report list, made once while the program runs: the same for every chart.
class ReportRowPictures : public QObject {
public:
    QHash<int, QIcon> pictures;
};

QIcon ReportRowPicture(int n)
{
    // The guarded pointer turns null when the application deletes the object, so a later call
    // makes a new one instead of using a dangling pointer.
    static QPointer<ReportRowPictures> made;
    if (!made) {
        made = new ReportRowPictures;
        made->setParent(qApp); // goes with the application, before the pictures could outlive it
    }
    auto it = made->pictures.constFind(n);
    if (it != made->pictures.constEnd())
        return *it;
    QIcon picture;
    // Rows 3 and 4 are put together from two pictures, and row 6 borrows picture 7, so rows 6 and
    // 7 look alike. Only these exact row numbers are special: row 13 gets the plain third picture
    // without an overlay.
    if (n == 3)
        picture = Overlaid(ReportPicture(3), ReportPicture(4));
    else if (n == 4)
        picture = Overlaid(ReportPicture(6), ReportPicture(5));
    else if (n == 6)
        picture = ReportPicture(7);
    else
        picture = ReportPicture(n);
    made->pictures.insert(n, picture);
    return picture;
}

// The catalogues in the order they are read: the object, the list, the department text, whether the Common flag
// filters it.
struct CatalogueSource {
    const char* object;
    const char* list;
    const char* dept; // nullptr: the laboratory (department and section)
    bool common;
};
// Laboratory, X-ray and ultrasound list just the exams flagged as common; the other seven list
// each active exam. The null department makes the text come from each row's section code.
constexpr CatalogueSource Catalogues[] = {
    {"STATION..LaboratoryExams", "lstListLaboratory", nullptr, true},
    {"STATION..XrayExams", "lstListXray", "XR", true},
    {"STATION..UltraExams", "lstListUltra", "US", true},
    {"STATION..PTExams", "lstListPT", "PT", false},
    {"STATION..CTExams", "lstListCT", "CT", false},
    {"STATION..RTSExams", "lstListRTS", "PA", false},
    {"STATION..AudioExams", "lstListAudio", "AU", false},
    {"STATION..HSExams", "lstListHS", "HS", false},
    {"STATION..NeuroExams", "lstListNeuro", "NE", false},
    {"STATION..NuclearExams", "lstListNuclear", "NU", false},
};

// The checklists' lists in the order they are emptied.
constexpr const char* ChecklistLists[] = {"lstListAudio", "lstListHS", "lstListNuclear", "lstListPT",
                                          "lstListRTS", "lstListCT", "lstListNeuro"};

// The lists a basket row can name (LIST cell), in the order the removal tests them.
constexpr const char* BasketLists[] = {"lstListUltra", "lstListXray", "lstListLaboratory", "lstListAudio",
                                       "lstListCT",    "lstListHS",   "lstListNuclear",    "lstListPT",
                                       "lstListRTS",   "lstListNeuro"};

} // namespace

// ---- Item texts

QString ExamItemText(const QString& description, const QString& departmentText, const QString& code)
{
    // Only the first letter stays a capital: "CHEST PA" becomes "Chest pa".
    const QString d = description.left(1).toUpper() + description.mid(1).toLower();
    const QString trimmed = d.trimmed();
    // The department starts at position 50 for descriptions of up to 45 characters: "Chest pa" has
    // 8, so 37 + 5 = 42 blanks follow. A longer description keeps five blanks and pushes the
    // department to the right. Codes are filled up on the left to four characters, so "12" gets
    // two blanks in front. Basket rows are matched to list items by exact text, so a change of
    // this layout has to reach both.
    const qsizetype padding = trimmed.size() < 45 ? 45 - trimmed.size() : 0;
    const qsizetype codePadding = code.size() < 4 ? 4 - code.size() : 0;
    return trimmed + QString(padding + 5, u' ') + departmentText + QString(codePadding, u' ') + code;
}

QString LaboratoryDepartmentText(const QString& section)
{
    // A short section is filled up to three characters, so "H" gives "LBH" and two blanks, five
    // characters in all. A section with three or more characters after trimming goes in as it was
    // read.
    const QString trimmed = section.trimmed();
    return QStringLiteral("LB") + (trimmed.size() < 3 ? trimmed.leftJustified(3, u' ') : section);
}

QString OtherItemText(const QString& itemName, const QString& revenueId)
{
    // The id follows a fixed run of 100 blanks, so its position moves with the length of the name,
    // unlike the columns of ExamItemText.
    return itemName.trimmed() + QString(100, u' ') + revenueId.trimmed();
}

// ---- The part

RequestEntry::RequestEntry(frmFinal& chart) : ChartPart(chart)
{
    chart.procs.Form_Initialize = [this] { Form_Initialize(); };

    // entry_ gathers the chart's controls and callbacks for the request code in core, which gets
    // its address in RegisterLists.
    entry_.mshflexOrders = chart.mshflexOrders;
    entry_.mshflexProfileList = chart.mshflexProfileList;
    entry_.lstListLaboratory = chart.lstListLaboratory;
    entry_.lstListOthers = chart.lstListOthers;
    // The box is looked up by object name at each call, so it need not exist yet when this is set;
    // a name without a box gives empty text.
    entry_.HeaderText = [&chart](const QString& boxName) {
        const auto* box = chart.findChild<QLineEdit*>(boxName);
        return box ? box->text() : QString();
    };
    // Tested at each call, because the chart's CSR may be set later or not at all.
    entry_.CSR = [&chart] {
        if (chart.procs.CSR)
            chart.procs.CSR();
    };

    // A double click on a basket row and the Delete button do the same: both remove the grid's
    // current row.
    QObject::connect(chart.mshflexOrders, &ui::FlexGrid::DblClick, chart.mshflexOrders,
                     [this] { core::Guarded([this] { RemoveCurrentOrder(); }); });
    QObject::connect(chart.cmdDelete, &QPushButton::clicked, chart.cmdDelete,
                     [this] { core::Guarded([this] { RemoveCurrentOrder(); }); });
    // These three lists share one handler, which is told by the Catalogue value which list was
    // ticked. lstListOthers has a handler of its own below.
    const std::pair<ui::SortedCheckList*, Catalogue> lists[] = {{chart.lstListLaboratory, Catalogue::Laboratory},
                                                                {chart.lstListXray, Catalogue::Xray},
                                                                {chart.lstListUltra, Catalogue::Ultrasound}};
    for (const auto& [list, which] : lists)
        QObject::connect(list, &ui::SortedCheckList::ItemCheck, list,
                         [this, which](int index) { CatalogueClick(which, index); });
    QObject::connect(chart.lstListOthers, &ui::SortedCheckList::ItemCheck, chart.lstListOthers,
                     [this](int index) { lstListOthers_Click(index); });
    QObject::connect(chart.cmdLabMore, &QPushButton::clicked, chart.cmdLabMore, [this] { cmdLabMore_Click(); });
    QObject::connect(chart.cmdXrayMore, &QPushButton::clicked, chart.cmdXrayMore, [this] { cmdXrayMore_Click(); });
    QObject::connect(chart.cmdUltraMore, &QPushButton::clicked, chart.cmdUltraMore,
                     [this] { cmdUltraMore_Click(); });

    // The window's initialisation, when it is made; its load runs it again. A spare, made ahead of its opening,
    // leaves it to its load: it reads no catalogue and does not stand for the open chart's request entry meanwhile.
    if (!chart.IsSpare())
        Form_Initialize();
}

// Also covers a chart destroyed without an unload. After Form_Unload it does nothing, since
// registered_ is already false.
RequestEntry::~RequestEntry() { Unregister(); }

void RequestEntry::Form_Unload() { Unregister(); }

void RequestEntry::RegisterLists()
{
    // Hands out the address of a member, so it must be withdrawn before this object goes;
    // Unregister does that.
    core::SetChartRequestEntry(&entry_);
    const std::pair<const char*, ui::SortedCheckList*> lists[] = {{"lstListLaboratory", chart.lstListLaboratory},
                                                                  {"lstListXray", chart.lstListXray},
                                                                  {"lstListUltra", chart.lstListUltra},
                                                                  {"lstListOthers", chart.lstListOthers}};
    for (const auto& [name, list] : lists)
        core::RegisterExamList(QString::fromLatin1(name), [list] { return list; });
    registered_ = true;
}

// The entry and the lists go with the chart, unless a later chart has set its own since.
void RequestEntry::Unregister()
{
    if (!registered_)
        return;
    registered_ = false;
    // With several charts open, the names belong to the one registered last. If that is another
    // chart, its entry and lists are left in place.
    if (core::OpenChartRequestEntry() != &entry_)
        return;
    core::SetChartRequestEntry(nullptr);
    // An empty function takes the place of the getter, so the name no longer leads to a list of
    // the closing chart.
    for (const char* name : {"lstListLaboratory", "lstListXray", "lstListUltra", "lstListOthers"})
        core::RegisterExamList(QString::fromLatin1(name), {});
}

// Prefers the patient of the chart's own header and falls back on the program-wide look-up. With
// neither it throws, so the caller can use the reference without a test.
components::clsPatientSearch& RequestEntry::Patient()
{
    if (auto* header = chart.Part<ChartHeader>())
        return header->Patient();
    if (!core::PatientSearch)
        throw db::Error(QStringLiteral("The patient look-up is not available."));
    return *core::PatientSearch;
}

QString RequestEntry::VisitNumber() const { return chart.txtId->text(); }

// ---- Form_Initialize

void RequestEntry::Form_Initialize()
{
    // The chart's lists are found by name from here on (the catalogues below fill them so).
    if (!registered_ && !chart.Unloaded())
        RegisterLists();
    // Each layout step is guarded by itself: a failure in the report list must not keep the basket
    // or the catalogues from being set up.
    Quietly([this] { LayOutReportList(); });
    // These three flags are program-wide, so the values left by an earlier chart are put back to
    // "0" here.
    core::RequestSpecimen = QStringLiteral("0");
    core::PatientTransplantFlag = QStringLiteral("0");
    core::PatientDialysisFlag = QStringLiteral("0");
    Quietly([this] { LayOutBasket(); });
    Quietly([this] { LayOutProfileGrid(); });
    // These lists are found by name and may not be there, in which case the name is passed over.
    for (const char* name : ChecklistLists)
        Quietly([name] {
            if (ui::SortedCheckList* list = core::ExamList(QString::fromLatin1(name)))
                list->Clear();
        });
    // Emptying has to come before FillCatalogues, which only appends. This method runs again when
    // the window loads, and without the clearing each exam would then be listed twice.
    for (ui::SortedCheckList* list : {chart.lstListLaboratory, chart.lstListXray, chart.lstListUltra,
                                      chart.lstListOthers})
        list->Clear();
    // Two halves of one message; the blanks at their inner ends leave room for what goes between
    // them.
    core::DupRequestMsgHead = QStringLiteral("The same exam had been requested at ");
    core::DupRequestMsgTail = QStringLiteral("   and it is Pending.");
    FillCatalogues();
}

void RequestEntry::LayOutReportList()
{
    ui::FlexGrid& grid = *chart.mshflexReports;
    grid.Clear();
    grid.setCols(4);
    grid.setRows(2);
    grid.setFixedRows(1);
    grid.setFixedCols(1);
    grid.setTextMatrix(0, 1, QString());
    grid.setTextMatrix(0, 2, QStringLiteral("Report Name"));
    // Columns 0 and 1 have no width, so the report type is held in the grid but not seen. Column 2
    // is just wide enough for the picture, and column 3 holds the name.
    const int widths[] = {0, 0, 350, 5500};
    for (int col = 0; col < 4; ++col)
        grid.setColWidth(col, widths[col]);
    std::vector<QStringList> rows;
    // Caught here and not left to Quietly, so that after a failed read the method still goes on to
    // disable the grid and set its pictures.
    try {
        rows = data::ActiveReports(core::Conn());
    } catch (const std::exception&) {
        rows.clear();
    }
    if (!rows.empty()) {
        grid.Fill({QStringLiteral("ReportType"), QString(), QStringLiteral("Report Name")}, rows);
        grid.setEnabled(true);
    } else {
        // Without reports the grid keeps one blank row, and disabling it keeps that row from being
        // picked.
        grid.setEnabled(false);
    }
    for (int n = 1; n < grid.Rows(); ++n) {
        grid.setRowHeightTwips(n, 280);
        const QIcon picture = ReportRowPicture(n);
        // A cell that has never been given an item returns null, so one is made for it; the grid
        // then owns the new item.
        if (QTableWidgetItem* cell = grid.item(n, 2))
            cell->setIcon(picture);
        else {
            auto* item = new QTableWidgetItem();
            item->setIcon(picture);
            grid.setItem(n, 2, item);
        }
    }
}

void RequestEntry::LayOutBasket()
{
    ui::FlexGrid& grid = *chart.mshflexOrders;
    grid.Clear();
    grid.setRedraw(false);
    grid.setRows(2);
    grid.setCols(basket::ColumnCount);
    grid.setFixedRows(1);
    grid.setFixedCols(1);
    grid.setFormatString(basket::FormatString);
    const double width = ui::PixelsToTwipsX(grid.width());
    // A thirteenth of the grid's width plus a fixed part, in twips. A grid 13000 twips wide gives
    // 1500 for w and 4000 for w3.
    const int w = int(std::lround(width / 13.0 + 500.0));
    const int w3 = int(std::lround(width / 13.0 + 3000.0));
    grid.setColWidth(basket::Blank, 1);
    grid.setColWidth(basket::Description, grid.ColWidth(basket::Blank) + 4000);
    for (int col : {basket::Dept, basket::Code, basket::Qty, basket::Amount, basket::Section, basket::Stat})
        grid.setColWidth(col, w);
    grid.setColWidth(basket::Remarks, w3);
    // The columns from List to Reason are hidden but still hold data: RemoveCurrentOrder reads the
    // list's name from one of them. The loop relies on their numbers being consecutive.
    for (int col = basket::List; col <= basket::Reason; ++col)
        grid.setColWidth(col, 0);
    grid.setColWidth(basket::IncludePrevSample, 1000);
    grid.setRedraw(true);
}

void RequestEntry::LayOutProfileGrid()
{
    ui::FlexGrid& grid = *chart.mshflexProfileList;
    grid.Clear();
    grid.setRows(2);
    grid.setCols(5);
    grid.setFormatString(core::ProfileGridFormatString);
    // Two pairs of a narrow and a wide column stand side by side after the fixed one.
    const int widths[] = {1, 700, 2000, 700, 2000};
    for (int col = 0; col < 5; ++col)
        grid.setColWidth(col, widths[col]);
}

void RequestEntry::FillCatalogues()
{
    for (const CatalogueSource& source : Catalogues) {
        Quietly([&] {
            db::Connection& c = core::Conn();
            // The return below leaves only this step, so a catalogue without a list is skipped and
            // the loop goes on with the next.
            ui::SortedCheckList* list = core::ExamList(QString::fromLatin1(source.list));
            if (!list)
                return;
            for (const data::CatalogueRow& row : data::ReadCatalogue(c, QString::fromLatin1(source.object))) {
                if (TextOf(row.Status) != QLatin1String("A"))
                    continue;
                if (source.common && TextOf(row.Common) != QLatin1String("Y"))
                    continue;
                // Other catalogues give their two letters and a blank, such as "XR "; the
                // laboratory text is built from the row's section code.
                const QString dept = source.dept ? QString::fromLatin1(source.dept) + u' '
                                                 : LaboratoryDepartmentText(TextOf(row.sectioncode));
                list->AddItem(ExamItemText(TextOf(row.Description), dept, TextOf(row.Code)));
            }
        });
        // "Other Departments" comes after the ultrasound catalogue.
        if (QLatin1String(source.list) == QLatin1String("lstListUltra"))
            Quietly([&] {
                // A step of its own, so it runs even if the ultrasound catalogue failed. These
                // rows go in without a test of Status or Common.
                db::Connection& c = core::Conn();
                for (const data::CatalogueRow& row : data::ReadCatalogue(c, QStringLiteral("STATION..OtherExams")))
                    chart.lstListOthers->AddItem(OtherItemText(TextOf(row.ItemName), TextOf(row.RevenueID)));
            });
    }
}

// ---- The basket

void RequestEntry::RemoveCurrentOrder()
{
    ui::FlexGrid& orders = *chart.mshflexOrders;
    const int r = orders.Row();
    // Row 0 is the heading, and a row outside the grid means that nothing is selected.
    if (r < 1 || r >= orders.Rows())
        return;
    // The steps below work from this copy, and the row itself is removed last.
    const basket::Row row = basket::RowAt(orders, r);
    const QString listName = row[basket::List];
    // A name that isn't in the table unticks nothing, but the row is still removed.
    for (const char* name : BasketLists) {
        if (listName != QLatin1String(name))
            continue;
        if (ui::SortedCheckList* list = core::ExamList(listName)) {
            // The item at the row's index while it still carries the row's text, else the item with that text.
            const QString text = row[basket::String];
            bool ok = false;
            // The stored index may be out of date because the lists are sorted and items can move.
            // If the row says 4 but its text now stands at 6, the comparison fails and the search
            // finds 6. An empty or unreadable index goes straight to the search.
            int index = row[basket::Index].trimmed().toInt(&ok);
            if (!ok || list->List(index) != text)
                index = list->FindExact(text);
            // A negative index means that no item carries the text any more, so there is nothing
            // to untick.
            if (index >= 0)
                list->Untick(index);
            list->viewport()->update();
        }
        break;
    }
    // Only a laboratory row can be a profile.
    if (row[basket::Dept].trimmed() == core::ProfileDepartment)
        core::RemoveProfileMembers(row[basket::Code].trimmed(), *chart.mshflexProfileList);
    basket::RemoveRow(orders, r);
}

void RequestEntry::IsOrderListed()
{
    // FindExam returns the row number, and 0 stands for not found, since row 0 is the heading.
    // PickedExamCode and PickedExamDept must be set before the call; the answer is left in
    // ExamAlreadyListed.
    ExamAlreadyListed = basket::FindExam(*chart.mshflexOrders, PickedExamCode, PickedExamDept) != 0;
}

void RequestEntry::RemoveOrderItem()
{
    // Removes just the basket row of the picked exam. Unlike RemoveCurrentOrder it neither unticks
    // the item in its list nor removes profile members.
    if (const int row = basket::FindExam(*chart.mshflexOrders, PickedExamCode, PickedExamDept))
        basket::RemoveRow(*chart.mshflexOrders, row);
}

std::unique_ptr<ChartPart> MakeRequestEntry(frmFinal& chart) { return std::make_unique<RequestEntry>(chart); }

} // namespace chart
