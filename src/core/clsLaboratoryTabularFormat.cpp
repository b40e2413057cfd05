/*
 * Lays a visit's laboratory results out in a grid: exams down the side under section rows, days
 * across the top, the exam ID in a hidden last column. Load_Results hands LayOut two queries, one
 * for the day count and start date, one for the results. LayOut resets the grid, has PlanDays
 * assign a column to each day and FillRows place the records by that plan. An error keeps the rows
 * already placed and adds a notice row; its message is shown last.
 */
#include "core/clsLaboratoryTabularFormat.h"

#include "core/ProgramState.h"
#include "core/modGlobals.h"
#include "platform/db/Connection.h"
#include "platform/db/Error.h"
#include "platform/ui/FlexGrid.h"
#include "platform/ui/Units.h"

#include <QDate>
#include <QHash>
#include <QSet>

#include <algorithm>
#include <exception>
#include <limits>
#include <optional>
#include <vector>

namespace core {

using namespace Qt::StringLiterals;

namespace {

constexpr quint32 LightRed = ui::RGB(255, 192, 192);
constexpr quint32 NoticeRed = ui::RGB(192, 0, 0);

// Day headers and the result dates compared with them.
QString DayText(const QDate& day) { return day.toString(u"MM/dd/yy"_s); }

// A date field; nullopt for Null. A value that is no date is an error.
std::optional<QDate> DateOf(const QVariant& value, const QString& what)
{
    if (db::IsNull(value))
        return std::nullopt;
    QDateTime when;
    if (value.typeId() == QMetaType::QDateTime)
        when = value.toDateTime();
    else if (value.typeId() == QMetaType::QDate)
        when = value.toDate().startOfDay();
    else
        when = db::ParseDateText(value.toString().trimmed());
    if (!when.isValid())
        throw db::Error(u"The %1 \"%2\" of a laboratory result is not a date."_s.arg(what, value.toString()));
    // Drops the time of day, so results of 08:00 and 17:00 on one date share a column.
    return when.date();
}

QString Required(const db::Recordset& rs, const QString& field, const QString& what)
{
    const QVariant& value = rs.Value(field);
    // Only Null is refused; an empty text passes and is placed like any other value.
    if (db::IsNull(value))
        throw db::Error(u"A laboratory result of the visit has no %1."_s.arg(what));
    return value.toString();
}

// The grid as every load starts it: cells empty, `cols` columns, the header row alone, two fixed columns, the
// widths of the exam, normal-values and hidden ID columns set and the day columns in between hidden.
void Reset(ui::FlexGrid& grid, int cols, int rows)
{
    grid.Clear();
    grid.setCols(cols);
    grid.setRows(rows);
    grid.setFixedRows(1);
    grid.setFixedCols(2);
    for (int c = 0; c < cols; ++c)
        grid.setColWidth(c, 0);
    grid.setColWidth(0, clsLaboratoryTabularFormat::ExamWidth);
    grid.setColWidth(1, clsLaboratoryTabularFormat::NormalValuesWidth);
}

int AppendRow(ui::FlexGrid& grid)
{
    grid.setRows(grid.Rows() + 1);
    return grid.Rows() - 1;
}

// The table's day columns: the server's consecutive days from the start date (columns without a header when the
// start date reads "01/01/00") and every other day a result was resulted on, all in date order.
struct DayColumns {
    int blank = 0;            // columns with an empty header, first
    std::vector<QDate> days;  // then one column per day, in date order
    QHash<QDate, int> column; // day -> grid column
};

DayColumns PlanDays(int serverDays, const std::optional<QDate>& start, db::Recordset& results)
{
    DayColumns plan;
    // The comparison is on the two-digit year, so 1 January 1900 and 1 January 2000 both count as
    // unusable.
    const bool startUsable = start && DayText(*start) != u"01/01/00"_s;
    if (startUsable) {
        for (int i = 0; i < serverDays; ++i)
            plan.days.push_back(start->addDays(i));
    } else {
        // These columns get no entry in plan.column, so no result lands in them. With three of
        // them the first dated column is 5.
        plan.blank = serverDays;
    }
    QSet<QDate> known(plan.days.begin(), plan.days.end());
    for (results.MoveFirst(); !results.IsEOF(); results.MoveNext()) {
        // A record whose date cannot be read stops the layout when it comes to that record.
        std::optional<QDate> day;
        try {
            day = DateOf(results.Value(u"Resultdate"_s), u"result date"_s);
        } catch (const std::exception&) {
            continue;
        }
        if (day && !known.contains(*day)) {
            known.insert(*day);
            plan.days.push_back(*day);
        }
    }
    std::sort(plan.days.begin(), plan.days.end());
    // Done after the sort, since the position decides the column. Columns 0 and 1 hold exam and
    // normal values, so without blank columns the third day (i = 2) goes to column 4.
    for (std::size_t i = 0; i < plan.days.size(); ++i)
        plan.column.insert(plan.days[i], 2 + plan.blank + int(i));
    // The loop above ran to the end; LayOut's IsEOF test and FillRows both start from the current
    // record.
    results.MoveFirst();
    return plan;
}

void PlaceResult(ui::FlexGrid& grid, int row, int col, const QString& result)
{
    // A second result for the same exam and day joins the first: "5.1" and then "5.4" read "5.1,
    // 5.4".
    const QString held = grid.TextMatrix(row, col).trimmed();
    grid.setTextMatrix(row, col, held.isEmpty() ? result.trimmed() : held + u", "_s + result.trimmed());
}

void FillRows(ui::FlexGrid& grid, db::Recordset& results, const DayColumns& plan)
{
    const int idCol = grid.Cols() - 1;
    bool first = true;
    QString section;  // trimmed, of the record before
    QString exam;     // of the last exam row, as it came
    int examRow = -1;
    for (; !results.IsEOF(); results.MoveNext()) {
        // The required values are read before a cell is written, so a record that throws leaves no
        // half-filled row behind.
        const QString thisSection = Required(results, u"Section"_s, u"laboratory section"_s).trimmed();
        const QString thisExam = results.Text(u"Exam"_s);
        const QString result = Required(results, u"result"_s, u"result"_s);
        const std::optional<QDate> day = DateOf(results.Value(u"Resultdate"_s), u"result date"_s);
        if (!day)
            throw db::Error(u"A laboratory result of the visit has no result date."_s);
        grid.setBackColor(LightRed);

        // Compares with the record just before only, so a section that comes back after another
        // one gets a second heading row.
        const bool opensSection = first || thisSection != section;
        first = false;
        section = thisSection;
        if (opensSection) {
            grid.setTextMatrix(AppendRow(grid), 0, thisSection);
        } else if (examRow > 0 && thisExam == exam) {
            grid.setTextMatrix(examRow, 0, u" "_s + thisExam);
            grid.setTextMatrix(examRow, 1, results.Text(u"NormalValue"_s).trimmed());
            PlaceResult(grid, examRow, plan.column.value(*day), result);
            continue;
        }
        examRow = AppendRow(grid);
        exam = thisExam;
        grid.setTextMatrix(examRow, 0, u" "_s + thisExam);
        grid.setTextMatrix(examRow, 1, results.Text(u"NormalValue"_s));
        grid.setTextMatrix(examRow, idCol, results.Text(u"LabExamID"_s));
        // PlanDays has entered every date that can be read, so the day is found. A missing day
        // would give 0 and write over the exam name.
        PlaceResult(grid, examRow, plan.column.value(*day), result);
    }
}

void HideEmptyColumns(ui::FlexGrid& grid)
{
    // The header row is not counted, so a day with a date but no result disappears: five planned
    // days with results on two leave two visible. Columns 0 and 1 are never hidden here.
    for (int c = 2; c < grid.Cols(); ++c) {
        bool empty = true;
        for (int r = 1; r < grid.Rows() && empty; ++r)
            empty = grid.TextMatrix(r, c).trimmed().isEmpty();
        if (empty)
            grid.setColWidth(c, 0);
    }
}

void MarkIncomplete(ui::FlexGrid& grid)
{
    // Gives the notice a cell to stand in if the grid has no columns at the time of the failure.
    if (grid.Cols() < 1)
        grid.setCols(1);
    const int row = AppendRow(grid);
    grid.setTextMatrix(row, 0, QString::fromLatin1(clsLaboratoryTabularFormat::IncompleteNotice));
    grid.setCellForeColor(row, 0, NoticeRed);
    grid.setCellFontBold(row, 0, true);
}

} // namespace

void clsLaboratoryTabularFormat::Load_Results(ui::FlexGrid& grid)
{
    const QString idNum = admissionNumber_.trimmed();
    // The queries are only wrapped here and run inside LayOut's try, so an error in either ends in
    // the notice row. They refer to the local idNum, which is sound because LayOut runs them
    // before it returns and does not keep them.
    LayOut(
        grid,
        [&] { return Conn().OpenProcedure(u"STATION..sp_Nurse_GetPatient_LabResult_MaxCol"_s, {idNum}); },
        [&] { return Conn().OpenProcedure(u"STATION..sp_Nurse_GetPatient_LabResult_NormalValues"_s, {idNum}); });
}

void clsLaboratoryTabularFormat::LayOut(ui::FlexGrid& grid, const Source& dayColumns, const Source& results)
{
    // Remembered so that a caller who had already switched redrawing off finds it still off
    // afterwards.
    const bool redraw = grid.Redraw();
    grid.setRedraw(false);
    QString failure;
    try {
        // Nothing of the visit shown before stays, even when the first read fails.
        Reset(grid, 3, 1);

        int serverDays = 0;
        std::optional<QDate> start;
        {
            const db::Recordset rs = dayColumns();
            if (!rs.IsEOF()) {
                const QVariant n = rs.Value(u"maxcol"_s);
                // Null counts as 0 days, while -1, 40000 or a text that is no number throws. No
                // row at all leaves 0 days and no start date, and the columns then come from the
                // result dates alone.
                bool ok = db::IsNull(n);
                const qlonglong count = ok ? 0 : n.toLongLong(&ok);
                if (!ok || count < 0 || count > std::numeric_limits<qint16>::max())
                    throw db::Error(u"The number of result days \"%1\" is out of range."_s.arg(n.toString()));
                serverDays = int(count);
                start = DateOf(rs.Value(u"StartDate"_s), u"start date"_s);
                if (!start)
                    throw db::Error(u"The laboratory results of the visit have no start date."_s);
            }
        }

        db::Recordset rows = results();
        const DayColumns plan = PlanDays(serverDays, start, rows);
        // The last 1 is the ID column: five server days and one other day give 2 + 0 + 6 + 1 = 9
        // columns, with the ID in column 8.
        const int cols = 2 + plan.blank + int(plan.days.size()) + 1;
        if (rows.IsEOF()) {
            // Without results the grid keeps two empty rows under an empty header, and its day
            // columns stay at width 0.
            Reset(grid, cols, 3);
        } else {
            Reset(grid, cols, 1);
            for (int c = 2; c < cols - 1; ++c)
                grid.setColWidth(c, DayWidth);
            for (std::size_t i = 0; i < plan.days.size(); ++i)
                grid.setTextMatrix(0, 2 + plan.blank + int(i), DayText(plan.days[i]));
            grid.setTextMatrix(0, 0, QString::fromLatin1(ExamHeader));
            grid.setTextMatrix(0, 1, QString::fromLatin1(NormalValuesHeader));
            FillRows(grid, rows, plan);
        }
    } catch (const std::exception& e) {
        // Only stored here, because redrawing is still off; the box opens once the partial table
        // and its notice can be seen.
        failure = ErrorDescription(e);
        MarkIncomplete(grid);
    }
    HideEmptyColumns(grid);
    grid.setColWidth(grid.Cols() - 1, 0);
    grid.setRedraw(redraw);
    // Null means that nothing failed; a description that is empty but not null still opens the
    // box.
    if (!failure.isNull())
        ShowErrorBox(failure);
}

} // namespace core
