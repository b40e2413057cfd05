/*
 * Checks how laboratory results are laid out as a grid: section rows, exam rows below them and one
 * column per day. Most tests pass two reads, the day columns and the results, to the static layout
 * function, so that odd data and failing reads can be staged without a database. The last test
 * runs the whole class against the database. Grids are compared as joined text and column widths,
 * where a width of 0 means a hidden column.
 */
#include "core/clsLaboratoryTabularFormat.h"
#include "support/CoreSession.h"

#include "platform/db/Error.h"
#include "platform/ui/FlexGrid.h"
#include "platform/ui/Prompts.h"
#include "platform/ui/Units.h"

#include <gtest/gtest.h>

#include <optional>

namespace {

using core::clsLaboratoryTabularFormat;

// The bar matches the one Cells puts between cells, so this stands for the first two header cells.
const QString Exams = QStringLiteral("             EXAMINATION|NORMAL VALUES");

// One record of the results, as the server gives it; a default QVariant is Null.
struct Rec {
    // The order matters: the cases fill these fields by position and Results copies them to its
    // columns in the same order.
    QVariant section, exam, normal, date, result, id;
};

struct Days {
    int count;
    QString start;
};

// Without days the recordset has its columns but no row, which is an empty answer and not a failed
// read.
db::Recordset DayColumns(const std::optional<Days>& days)
{
    std::vector<std::vector<QVariant>> rows;
    if (days)
        rows.push_back({days->count, days->start});
    return db::Recordset({"maxcol", "StartDate"}, rows);
}

db::Recordset Results(const std::vector<Rec>& recs)
{
    std::vector<std::vector<QVariant>> rows;
    for (const Rec& r : recs)
        rows.push_back({r.section, r.exam, r.normal, r.date, r.result, r.id});
    return db::Recordset({"Section", "Exam", "NormalValue", "Resultdate", "result", "LabExamID"}, rows);
}

// Every row of the grid, its cells joined by "|".
QStringList Cells(const ui::FlexGrid& grid)
{
    // Empty cells still add their bar, so "CHEM|||||" is a row of six columns with just the first
    // one filled, and a wrong number of columns shows up as a difference.
    QStringList out;
    for (int r = 0; r < grid.Rows(); ++r) {
        QStringList row;
        for (int c = 0; c < grid.Cols(); ++c)
            row << grid.TextMatrix(r, c);
        out << row.join('|');
    }
    return out;
}

QString Widths(const ui::FlexGrid& grid)
{
    QStringList out;
    for (int c = 0; c < grid.Cols(); ++c)
        out << QString::number(grid.ColWidth(c));
    return out.join(' ');
}

// The prompts are declared before the scope that installs them, so they are built first and
// destroyed last.
class LabTabularFormat : public ::testing::Test {
protected:
    LabTabularFormat() : scope_(prompts_) {}

    // The reads are handed over as functions, so they happen inside LayOut and an error in one of
    // them falls under its own handling.
    void LayOut(const std::optional<Days>& days, const std::vector<Rec>& recs)
    {
        clsLaboratoryTabularFormat::LayOut(
            grid_, [&] { return DayColumns(days); }, [&] { return Results(recs); });
    }

    ui::ScriptedPrompts prompts_;
    ui::ScopedPrompts scope_;
    ui::FlexGrid grid_;
};

// Holds one load and the grid expected from it: one text per row, and the widths of all columns
// from left to right.
struct LayoutCase {
    const char* name;
    std::optional<Days> days;
    std::vector<Rec> recs;
    QStringList cells;
    QString widths;
};

// In the first case FBS gets a second row because BUN came between its records, while the two HGB
// results of one day share a cell as "128, 131". No result falls on 03/02/26, so that column is
// there with width 0. The last column carries the exam's ID and is hidden in all cases.
TEST_F(LabTabularFormat, LaysOutSectionsExamsAndOneColumnPerDay)
{
    const QString d1 = "2026-03-01 08:00:00", d2 = "2026-03-02 23:59:00", d3 = "2026-03-03 00:00:00";
    const std::vector<LayoutCase> cases = {
        {"sections, exams, normal values; an exam's records in a row; an exam again after another gets a new row",
         Days{3, "2026-03-01"},
         {{"CHEM", "FBS", "3.9 - 6.1", d1, "5.0", "LB011"},
          {"CHEM", "FBS", " 3.9 - 6.1 ", d3, " 6.5 ", "LB011"},
          {"CHEM", "BUN", "2.5 - 6.4", d1, "4.1", "LB012"},
          {"CHEM", "FBS", "3.9 - 6.1", d3, "7.0", "LB011"},
          {" HEMA ", "HGB", "130 - 170", d1, "128", "LB001"},
          {"HEMA", "HGB", "130 - 170", d1, " 131", "LB001"}},
         {Exams + "|03/01/26|03/02/26|03/03/26|",
          "CHEM|||||",
          " FBS|3.9 - 6.1|5.0||6.5|LB011",
          " BUN|2.5 - 6.4|4.1|||LB012",
          " FBS|3.9 - 6.1|||7.0|LB011",
          "HEMA|||||",
          " HGB|130 - 170|128, 131|||LB001"},
         "3500 2000 800 0 800 0"},
        {"the first exam of a new section never continues the section before's last exam",
         Days{1, "2026-03-01"},
         {{"CHEM", "PH", "7.35 - 7.45", d1, "7.38", "LB004"}, {"CLIN", "PH", "4.5 - 8.0", d1, "6.0", "LB002"}},
         {Exams + "|03/01/26|", "CHEM|||", " PH|7.35 - 7.45|7.38|LB004", "CLIN|||", " PH|4.5 - 8.0|6.0|LB002"},
         "3500 2000 800 0"},
        {"results before the start date and after the last day get their own day, in date order",
         Days{2, "2026-03-02"},
         {{"HEMA", "HGB", "", "2026-02-27 10:00:00", "120", "LB001"},
          {"HEMA", "HGB", "", d2, "125", "LB001"},
          {"HEMA", "HGB", "", "2026-03-05 07:00:00", "130", "LB001"}},
         {Exams + "|02/27/26|03/02/26|03/03/26|03/05/26|", "HEMA||||||", " HGB||120|125||130|LB001"},
         "3500 2000 800 800 0 800 0"},
        {"no day columns from the server: every result day gets one",
         std::nullopt,
         {{"HEMA", "HGB", "", d3, "125", "LB001"}, {"HEMA", "HGB", "", d1, "120", "LB001"}},
         {Exams + "|03/01/26|03/03/26|", "HEMA||||", " HGB||120|125|LB001"},
         "3500 2000 800 800 0"},
        {"a start date reading 01/01/00 leaves its days without header, hidden; the results get their days",
         Days{2, "2000-01-01"},
         {{"HEMA", "HGB", "", d1, "120", "LB001"}},
         {Exams + "|||03/01/26|", "HEMA|||||", " HGB||||120|LB001"},
         "3500 2000 0 0 800 0"},
        {"no results: three empty rows, no headers, every column from 2 on hidden",
         Days{2, "2026-03-01"},
         {},
         {"||||", "||||", "||||"},
         "3500 2000 0 0 0"},
    };
    // All cases use the same grid, so rows, columns or widths left over from a longer case would
    // show up in a shorter one.
    for (const LayoutCase& c : cases) {
        SCOPED_TRACE(c.name);
        LayOut(c.days, c.recs);
        EXPECT_EQ(Cells(grid_).join('\n').toStdString(), c.cells.join('\n').toStdString());
        EXPECT_EQ(Widths(grid_).toStdString(), c.widths.toStdString());
        EXPECT_EQ(grid_.FixedRows(), 1);
        EXPECT_EQ(grid_.FixedCols(), 2);
    }
    EXPECT_TRUE(prompts_.Shown().empty());
    // Once results were laid out the scrolling cells stay light red, also through the load without results.
    EXPECT_EQ(grid_.BackColor(), ui::RGB(255, 192, 192));
}

// The faulty record stands between two good ones. FBS before it stays, CREA after it is not laid
// out, and the notice takes the row where the layout stopped, so a reader cannot take the table
// for complete.
TEST_F(LabTabularFormat, AnErrorKeepsTheRowsLaidOutAndSaysTheTableIsIncomplete)
{
    const QString day = "2026-03-01 08:00:00";
    const Rec fbs{"CHEM", "FBS", "3.9 - 6.1", day, "5.0", "LB011"};
    const QString incomplete = clsLaboratoryTabularFormat::IncompleteNotice;
    struct ErrorCase {
        const char* name;
        Rec bad;
    };
    const std::vector<ErrorCase> cases = {
        {"no section", {QVariant(), "BUN", "", day, "4.1", "LB012"}},
        {"no result", {"CHEM", "BUN", "", day, QVariant(), "LB012"}},
        {"no result date", {"CHEM", "BUN", "", QVariant(), "4.1", "LB012"}},
        {"a result date that is no date", {"CHEM", "BUN", "", "pending", "4.1", "LB012"}},
    };
    for (const ErrorCase& c : cases) {
        SCOPED_TRACE(c.name);
        // The prompts are shared by all cases; without clearing them the count of one box would
        // fail from the second case on.
        prompts_.Clear();
        prompts_.ExpectMessage(ui::Answer::Ok);
        LayOut(Days{1, "2026-03-01"}, {fbs, c.bad, {"CHEM", "CREA", "", day, "96", "LB013"}});
        EXPECT_EQ(Cells(grid_).join('\n').toStdString(),
                  QStringList({Exams + "|03/01/26|", "CHEM|||", " FBS|3.9 - 6.1|5.0|LB011", incomplete + "|||"})
                      .join('\n')
                      .toStdString());
        ASSERT_EQ(prompts_.Shown().size(), 1u);
        EXPECT_TRUE(prompts_.LastText().endsWith("\n\nPlease notify your IT department."));
        EXPECT_EQ(prompts_.Shown().front().title, "Notification");
    }
}

TEST_F(LabTabularFormat, AFailedReadLeavesNothingOfTheVisitBeforeAndTheNextLoadStartsAfresh)
{
    const Rec hgb{"HEMA", "HGB", "130 - 170", "2026-03-01 08:00:00", "128", "LB001"};
    LayOut(Days{1, "2026-03-01"}, {hgb});
    // Makes sure there is a row of an earlier visit that the failed loads below could leave
    // behind.
    ASSERT_EQ(grid_.TextMatrix(2, 0), " HGB");

    for (int failing = 0; failing < 2; ++failing) {
        SCOPED_TRACE(failing == 0 ? "the day columns" : "the results");
        prompts_.Clear();
        prompts_.ExpectMessage(ui::Answer::Ok);
        // The return type is spelled out because a lambda that does nothing but throw would
        // otherwise return void and not fit as a read.
        const auto fail = []() -> db::Recordset { throw db::Error("Timeout expired"); };
        // The first pass fails on the day columns, the second on the results after the days were
        // read. Both must end in the same grid: an empty header row and the notice, three columns
        // wide.
        if (failing == 0)
            clsLaboratoryTabularFormat::LayOut(grid_, fail, [&] { return Results({hgb}); });
        else
            clsLaboratoryTabularFormat::LayOut(grid_, [] { return DayColumns(Days{1, "2026-03-01"}); }, fail);
        EXPECT_EQ(Cells(grid_).join('\n').toStdString(),
                  QStringList({"||", QString(clsLaboratoryTabularFormat::IncompleteNotice) + "||"})
                      .join('\n')
                      .toStdString());
        EXPECT_TRUE(grid_.TextMatrix(2, 0).isEmpty()); // the chart keeps its tabular view closed
        EXPECT_EQ(prompts_.Texts(), QStringList{"Timeout expired\n\nPlease notify your IT department."});
    }

    prompts_.Clear();
    // The same load as at the start must give a full table again, with no notice row and no box
    // left from the failures.
    LayOut(Days{1, "2026-03-01"}, {hgb});
    EXPECT_EQ(Cells(grid_).join('\n').toStdString(),
              QStringList({Exams + "|03/01/26|", "HEMA|||", " HGB|130 - 170|128|LB001"}).join('\n').toStdString());
    EXPECT_TRUE(prompts_.Shown().empty());
}

// The class on the program's connection, with the station's procedures over the laboratory's result tables.
TEST(LabTabularFormatOnTheDatabase, ShowsTheVisitsVerifiedResultsDayByDay)
{
    testsupport::CoreSession session;
    db::Connection& c = session.Conn();
    // Two of these rows must not appear: R4 has status R instead of V, and R5 belongs to another
    // visit. R4 is also the one result of V1 on 2 March, so that day's column stays empty and
    // hidden.
    c.Execute("INSERT INTO LABORATORY..tbLBResultMaster (RequestNum, IdNum, HospNum, LabExamID, SectionID, Status, "
              "ResultDate) VALUES "
              "('R1', 'V1', 'H1', 'LB001', 'HEMA', 'V', '2026-03-01 08:00:00'), "
              "('R2', 'V1', 'H1', 'LB001', 'HEMA', 'V', '2026-03-03 09:00:00'), "
              "('R3', 'V1', 'H1', 'LB004', 'CHEM', 'V', '2026-03-01 06:00:00'), "
              "('R4', 'V1', 'H1', 'LB001', 'HEMA', 'R', '2026-03-02 09:00:00'), "
              "('R5', 'V2', 'H2', 'LB001', 'HEMA', 'V', '2026-03-02 09:00:00')");
    // The details of R3 carry their own item IDs, which end up in the last column in place of
    // LB004; those without one show the exam's LB001. The unit g/L is joined to the normal values,
    // while a Null unit or "n/a" adds nothing.
    c.Execute("INSERT INTO LABORATORY..tbLBResultDetail (RequestNum, LineNum, ItemID, ItemName, Result, Unit, "
              "NormalValue) VALUES "
              "('R1', 1, NULL, 'HEMOGLOBIN', '128', 'g/L', '130 - 170'), "
              "('R1', 2, NULL, 'WHITE BLOOD CELLS', '8.1', NULL, '5.0 - 10.0'), "
              "('R2', 1, NULL, 'HEMOGLOBIN', '131', 'g/L', '130 - 170'), "
              "('R3', 1, 'LB041', 'PH', '7.38', NULL, '7.35 - 7.45'), "
              "('R3', 2, 'LB042', 'COLOR', 'CLEAR', 'n/a', NULL), "
              "('R4', 1, NULL, 'HEMOGLOBIN', '99', 'g/L', '130 - 170'), "
              "('R5', 1, NULL, 'HEMOGLOBIN', '77', 'g/L', '130 - 170')");
    ui::ScriptedPrompts prompts;
    ui::ScopedPrompts scope(prompts);
    ui::FlexGrid grid;
    clsLaboratoryTabularFormat tabular;
    // The blanks around the number must not keep the visit from being found.
    tabular.setAdmissionNumber(" V1 ");

    tabular.Load_Results(grid);

    // Sections and the exams within them come in alphabetical order, not in the order of
    // insertion: COLOR stands before PH although it was stored after it.
    EXPECT_EQ(Cells(grid).join('\n').toStdString(),
              QStringList({Exams + "|03/01/26|03/02/26|03/03/26|",
                           "CLINICAL CHEMISTRY|||||",
                           " COLOR||CLEAR|||LB042",
                           " PH|7.35 - 7.45|7.38|||LB041",
                           "HEMATOLOGY|||||",
                           " HEMOGLOBIN|130 - 170 g/L|128||131|LB001",
                           " WHITE BLOOD CELLS|5.0 - 10.0|8.1|||LB001"})
                  .join('\n')
                  .toStdString());
    EXPECT_EQ(Widths(grid).toStdString(), "3500 2000 800 0 800 0");
    EXPECT_TRUE(prompts.Shown().empty());

    // The same object and grid are used again for a visit without results. The rows of V1 must
    // vanish, and with no day columns three columns remain.
    tabular.setAdmissionNumber("V9");
    tabular.Load_Results(grid);
    EXPECT_EQ(Cells(grid).join('\n').toStdString(), "||\n||\n||");
    EXPECT_TRUE(prompts.Shown().empty());
}

} // namespace
