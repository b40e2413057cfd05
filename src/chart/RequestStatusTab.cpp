/*
 * Builds the request status page and loads its lists: processed, pending and resulted requests,
 * and the assessments. The constructor places and wires the controls, and Get_CanPenProc is the
 * one reload path, used by the Refresh button and, through chart.procs, by the parts that save and
 * revoke requests. A reload lays out the three request grids before it reads anything, because
 * ShowRequests expects a fresh grid with a blank first row. The pending grid is filled differently
 * from the other two, in the column order of its query, and that order is what RequestRevoke reads
 * by position.
 */
#include "chart/RequestStatusTab.h"

#include "chart/ChartData.h"
#include "chart/StationReportList.h"
#include "core/Handlers.h"
#include "core/ProgramState.h"
#include "core/SuiteComponents.h"
#include "core/modPatientLookups.h"
#include "platform/components/ComponentObjects.h"
#include "platform/login/clsCurrentuser.h"
#include "platform/ui/Controls.h"
#include "platform/ui/FlexGrid.h"
#include "platform/ui/TickCell.h"

#include <QGridLayout>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QProgressBar>
#include <QPushButton>
#include <QVBoxLayout>

#include <cmath>

namespace chart {

namespace {

// The grids' widths as the tab is designed, in twips: the column widths that are a share of the grid follow them.
constexpr int kProcessedWidth = 5955;
constexpr int kPendingWidth = 6645;

// Indexes into chart.mshflexProcessed. The request mode passed to Requests is one higher: "1"
// processed, "2" pending, "3" with results.
enum Grid { Processed = 0, Pending = 1, WithResults = 2 };

// The request lists' columns 1 to 11: the header text and the field read for the processed and results lists.
struct RequestColumn {
    const char* header;
    // Looked up by name in the recordset, so it must match the query's field and may differ from
    // the header shown.
    const char* field;
};
// Entry i belongs to grid column i + 1, since column 0 is the fixed one: DEPT is entry 2 and
// stands in column 3. The pending grid takes only the headers from here.
constexpr RequestColumn kColumns[11] = {
    {"ITEM DESCRIPTION", "ITEM DESCRIPTION"},   {"QTY", "QTY"},
    {"DEPT", "DEPT"},                           {"REQUEST DATE/TIME", "Request Date/Time"},
    {"Code", "Code"},                           {"REQUESTED BY", "REQUESTED BY"},
    {"PROCESS DATE/TIME", "PROCESS DATE/TIME"}, {"PROCESSED BY", "PROCESSED BY"},
    {"RESULT DATE/TIME", "RESULT DATE/TIME"},   {"RESULT BY", "RESULT BY"},
    {"REMARKS", "Remarks"},
};

// The layout an empty processed or results list shows.
QString EmptyListLayout()
{
    // In a FlexGrid format string the bars separate columns, "<" aligns left and the padding
    // spaces widen a column. The text describes six columns, the first one blank, which is why
    // ShowRequests sets six.
    return QStringLiteral(" |<ITEM DESCRIPTION") + QString(37, u' ') + QStringLiteral("|QTY|DEPT|<DATE/TIME") +
           QString(21, u' ') + QStringLiteral("|<Code");
}

QLabel* Title(QWidget* page, const QString& text, int index)
{
    QLabel* title = ui::NewLabel(page, text, ui::Indexed("imgRequest", index));
    QFont font = title->font();
    font.setBold(true);
    title->setFont(font);
    return title;
}

// One of the request lists of the visit, through the program's request component when start-up made one.
db::Recordset Requests(const QString& idNum, const QString& mode)
{
    // The component is used only when a current user exists too, as it needs that user's
    // connection string. Otherwise the list is read over the program's own connection, with the
    // mode turned into a number.
    if (core::NurseRequests && core::CurrentUser)
        return core::NurseRequests->GetRequests(core::CurrentUser->ConnectionString(), idNum, mode);
    return components::RequestList(core::Conn(), idNum, mode.toInt());
}

} // namespace

// Arranges controls that mostly belong to the chart already; only the titles and the message box
// are created here. No list is read yet: that waits for the first call of Get_CanPenProc.
RequestStatusTab::RequestStatusTab(frmFinal& chart) : ChartPart(chart)
{
    QWidget* page = chart.Page(frmFinal::TabRequestStatus);
    imgRequest[0] = Title(page, QStringLiteral("Reports"), 0);
    imgRequest[1] = Title(page, QStringLiteral("List of Processed Requests"), 1);
    imgRequest[2] = Title(page, QStringLiteral("List of Pending Requests"), 2);
    imgRequest[3] = Title(page, QStringLiteral("List of Exams with Results"), 3);
    txtMessage = ui::NewBox(chart.fraList, QStringLiteral("txtMessage"));
    txtMessage->setReadOnly(true);
    txtMessage->setText(QStringLiteral("No Assessment Entered"));
    txtMessage->setVisible(false);
    // The box goes above the assessment list, and only when the frame has a vertical layout; for
    // another kind the cast gives null and the box is not placed.
    if (auto* frame = qobject_cast<QVBoxLayout*>(chart.fraList->layout()))
        frame->insertWidget(0, txtMessage);

    chart.cmdView[0]->setText(QStringLiteral("Refresh"));
    // Revoke shows with multi-revoke on (the revoke of the ticked rows: RequestRevoke).
    chart.cmdRevoke->setVisible(false);

    auto* layout = ui::Grid(page);
    layout->addWidget(imgRequest[1], 0, 0);
    layout->addWidget(chart.mshflexProcessed[Processed], 1, 0, 3, 1);
    layout->addWidget(imgRequest[3], 4, 0);
    layout->addWidget(chart.mshflexProcessed[WithResults], 5, 0, 2, 1);
    layout->addWidget(chart.fraList, 7, 0, 3, 1);
    layout->addWidget(imgRequest[2], 0, 1);
    layout->addWidget(chart.mshflexProcessed[Pending], 1, 1, 2, 1);
    layout->addLayout(ui::Cell({chart.cmdRevoke}), 3, 1, Qt::AlignRight);
    layout->addWidget(imgRequest[0], 4, 1);
    layout->addWidget(chart.mshflexReports, 5, 1, 4, 1);
    layout->addLayout(ui::Cell({chart.cmdViewSOP, chart.cmdView[0]}), 9, 1, Qt::AlignRight);
    // The design widths serve as stretch factors, so the two columns share spare width at about 47
    // to 53 percent.
    layout->setColumnStretch(0, kProcessedWidth);
    layout->setColumnStretch(1, kPendingWidth);
    // Only rows that hold lists grow; the rows with titles and buttons keep their natural height.
    for (int row : {1, 2, 5, 6, 7, 8})
        layout->setRowStretch(row, 1);

    // Row 0 is the header and column 0 the fixed column, so data starts at row 1, column 1.
    // RequestRevoke depends on this when it takes a click in column 0 as a tick.
    for (int i = 0; i < 3; ++i) {
        chart.mshflexProcessed[std::size_t(i)]->setFixedRows(1);
        chart.mshflexProcessed[std::size_t(i)]->setFixedCols(1);
    }
    ui::TickCellDelegate::Install(*chart.mshflexProcessed[Pending], 0);
    chart.mshflexProcessed[Pending]->setColAlignment(0, ui::FlexGrid::AlignCenterCenter);

    QObject::connect(chart.cmdView[0], &QPushButton::clicked, &chart, [this] { cmdView_Click(0); });
    // A StationReportList is made for each event and dropped afterwards, so it can carry no state
    // from one double-click to the next.
    QObject::connect(chart.mshflexReports, &ui::FlexGrid::DblClick, &chart,
                     [&chart] { StationReportList(chart).mshflexReports_DblClick(); });
    // Enter on a row runs it as the double-click does, so that the list works from the keyboard alone.
    QObject::connect(chart.mshflexReports, &ui::FlexGrid::KeyPress, &chart, [&chart](int& keyAscii) {
        if (keyAscii == 13)
            StationReportList(chart).mshflexReports_DblClick();
    });
    // RequestSave and RequestRevoke reload the lists through this entry after their work, without
    // knowing this class.
    chart.procs.Get_CanPenProc = [this] { Get_CanPenProc(); };
}

void RequestStatusTab::cmdView_Click(int index)
{
    if (index == 0)
        core::Guarded([this] { Get_CanPenProc(); });
}

// Asks the database and not the pending grid, so the answer does not depend on when the lists were
// last loaded. Without an id it is false and no query is made.
bool RequestStatusTab::HasPendingRequests() const
{
    const QString idNum = chart.txtId->text().trimmed();
    return !idNum.isEmpty() && core::HasPendingRequests(idNum);
}

// Clears a grid to its header and one blank row and sets the column widths. The number of columns
// also selects the kind of list: 13 means pending, 12 one of the other two.
void RequestStatusTab::LayOutRequestGrid(ui::FlexGrid& grid, int designWidth, int col0, int cols)
{
    grid.setRedraw(false);
    grid.Clear();
    grid.setRows(2);
    grid.setCols(cols);
    // For the processed width of 5955 this gives 458 and a fifth of 1191; for the pending width of
    // 6645 it gives 511 and 1329.
    const int thirteenth = int(std::lround(designWidth / 13.0));
    const int fifth = int(std::lround(designWidth / 5.0));
    const bool pending = cols == 13;
    // In the pending list columns 7 to 10, the process and result times and users, get width 0:
    // they stay in the grid, so the column numbers agree across the lists, but are not seen.
    const int widths[12] = {col0,          col0 + 3000,             thirteenth,          thirteenth,
                            col0 + 2000,   thirteenth,              fifth,               pending ? 0 : col0 + 2000,
                            pending ? 0 : fifth, pending ? 0 : col0 + 2000, pending ? 0 : fifth, col0 + 3000};
    for (int c = 0; c < 12; ++c)
        grid.setColWidth(c, widths[c]);
    // Column 12 exists only in the pending layout; RequestRevoke takes the request number from
    // that grid's last column.
    if (pending)
        grid.setColWidth(12, 1000);
    for (int c = 1; c <= 11; ++c)
        grid.setTextMatrix(0, c, QString::fromLatin1(kColumns[c - 1].header));
    grid.setRedraw(true);
}

// Fills the processed or the results grid, matching fields to columns by name. The grid must come
// straight from LayOutRequestGrid, as rows already present would be kept and added to.
void RequestStatusTab::ShowRequests(ui::FlexGrid& grid, const QString& mode)
{
    const db::Recordset rs = Requests(chart.txtId->text(), mode);
    if (rs.RecordCount() == 0) {
        // An empty list gets the short layout and is disabled; the next reload restores the full
        // columns through LayOutRequestGrid.
        grid.setCols(6);
        grid.setFormatString(EmptyListLayout());
        grid.setRows(2);
        grid.setEnabled(false);
        return;
    }
    // Undoes the disabling that an earlier empty load may have left.
    grid.setEnabled(true);
    grid.setRedraw(false);
    // The cells are set in one pass: the views hear of the whole list once, when it is filled.
    const ui::FlexGrid::FillHold hold(grid);
    int at[11];
    // The positions are looked up once instead of for each record. A negative one marks a field
    // the query did not return, and its column stays blank below.
    for (int i = 0; i < 11; ++i)
        at[i] = rs.FieldIndex(QString::fromLatin1(kColumns[i].field));
    const int count = rs.RecordCount();
    const std::vector<std::vector<QVariant>>& rows = rs.Rows();
    // Row 1 takes the first record, each further one a new row at the bottom: the rows are added at once.
    const int first = grid.TextMatrix(1, 1).isEmpty() ? 1 : grid.Rows();
    // After a fresh layout first is 1, so three records give four rows with the header.
    grid.setRows(first + count);
    // The meter moves in quarters. A bar left to itself draws at once at every new value, and with it everything
    // of the window waiting to be drawn (the lists half filled): it takes its value here and shows it with the
    // window's next paint.
    QProgressBar& meter = *chart.ProgressBarMeter;
    int shown = -1;
    for (int r = 0; r < count; ++r) {
        const int percent = int((r + 1) * 100.0 / count);
        // With 8 records the percentages run 12, 25, 37, 50 and so on, and the meter is set at 25,
        // 50, 75 and 100. The first record is skipped because -1 / 25 is 0 in whole numbers, the
        // same quarter as 12.
        if (percent / 25 != shown / 25 || r + 1 == count) {
            meter.setUpdatesEnabled(false);
            meter.setValue(percent);
            meter.setUpdatesEnabled(true);
            shown = percent;
        }
        const int row = first + r;
        const std::vector<QVariant>& values = rows[std::size_t(r)];
        for (int i = 0; i < 11; ++i) {
            // The conditional yields a temporary QVariant, which the const reference keeps alive
            // to the end of this pass.
            const QVariant& v = at[i] < 0 ? QVariant() : values[std::size_t(at[i])];
            grid.setTextMatrix(row, i + 1, db::IsNull(v) ? QString() : v.toString());
        }
    }
    grid.setRedraw(true);
}

// Reloads everything on the tab for the id now in the chart. It catches nothing itself: an error
// in one query skips the lists after it and reaches the caller.
void RequestStatusTab::Get_CanPenProc()
{
    const bool multiRevoke = core::AppParams.MultiRevokePending();
    ui::FlexGrid& processed = *chart.mshflexProcessed[Processed];
    ui::FlexGrid& pending = *chart.mshflexProcessed[Pending];
    ui::FlexGrid& results = *chart.mshflexProcessed[WithResults];

    // All three grids are cleared before the first query, so a failing read does not leave the
    // previous visit's requests on view.
    LayOutRequestGrid(processed, kProcessedWidth, 1, 12);
    // The tick column gets a visible width only with multi-revoke; otherwise it is 1 twip wide.
    LayOutRequestGrid(pending, kPendingWidth, multiRevoke ? 300 : 1, 13);
    if (multiRevoke)
        chart.cmdRevoke->setVisible(true);
    LayOutRequestGrid(results, kProcessedWidth, 1, 12);

    // The pending requests as they come, from column 1 on.
    {
        const db::Recordset rs = Requests(chart.txtId->text(), QStringLiteral("2"));
        if (rs.RecordCount() == 0) {
            pending.setEnabled(false);
        } else {
            std::vector<QStringList> rows;
            rows.reserve(std::size_t(rs.RecordCount()));
            for (const std::vector<QVariant>& values : rs.Rows()) {
                QStringList cells;
                cells.reserve(int(values.size()));
                for (const QVariant& v : values)
                    cells << (db::IsNull(v) ? QString() : v.toString());
                rows.push_back(std::move(cells));
            }
            // The cells keep the order of the query's fields. RequestRevoke expects the
            // description in column 1, the department in column 3 and the request number last, so
            // a change of that query must keep those places.
            pending.Fill(rs.FieldNames(), rows);
            pending.setEnabled(true);
        }
    }
    // Each reload starts with no row ticked. An empty list still has its blank row 1, which gets
    // the empty box and so does not count as selected in RequestRevoke.
    if (multiRevoke) {
        for (int row = 1; row < pending.Rows(); ++row)
            pending.setTextMatrix(row, 0, QString(ui::kTickEmpty));
        // The Space key ticks the current row, so the keyboard starts at the first request.
        pending.setRow(1);
        pending.setCol(1);
    }

    ShowRequests(processed, QStringLiteral("1"));
    ShowRequests(results, QStringLiteral("3"));
    LoadAssessments();
}

void RequestStatusTab::LoadAssessments()
{
    ui::FlexGrid& list = *chart.mshflexList;
    list.setRedraw(false);
    list.Clear();
    list.setRows(2);
    list.setCols(12);
    // A width of 0 hides a column while its data stays in the grid; column 5 is shown only when
    // HospShowAmount is on.
    const int widths[12] = {1, 0, 0, 1000, 0, core::HospShowAmount ? 3000 : 0, 0, 0, 2500, 1000, 0, 1000};
    for (int c = 0; c < 12; ++c)
        list.setColWidth(c, widths[c]);
    list.setRedraw(true);

    const db::Recordset rs = data::AssessmentStatus(core::Conn(), chart.txtId->text());
    std::vector<QStringList> rows;
    for (const std::vector<QVariant>& values : rs.Rows()) {
        QStringList cells;
        for (const QVariant& v : values)
            cells << (db::IsNull(v) ? QString() : v.toString());
        rows.push_back(std::move(cells));
    }
    list.Fill(rs.FieldNames(), rows);
    // The message box stands in for the missing rows, and is hidden again as soon as a visit has
    // assessments. The first row is made current only when there is one.
    if (rows.empty()) {
        txtMessage->setVisible(true);
    } else {
        txtMessage->setVisible(false);
        list.setRow(1);
    }
}

std::unique_ptr<ChartPart> MakeRequestStatusTab(frmFinal& chart) { return std::make_unique<RequestStatusTab>(chart); }

} // namespace chart
