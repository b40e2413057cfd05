#pragma once

// One visit's laboratory results as a table: the exams down the side under their laboratory sections, each exam's
// normal values beside it, one column per calendar day across, each result in the column of the day it was
// resulted. The chart's laboratory tab shows this table in place of its plain result list.

#include "platform/db/Recordset.h"

#include <QString>

#include <functional>

namespace ui {
class FlexGrid;
}

namespace core {

class clsLaboratoryTabularFormat {
public:
    // Texts of the header row.
    static constexpr const char* ExamHeader = "             EXAMINATION"; // 13 blanks first
    static constexpr const char* NormalValuesHeader = "NORMAL VALUES";
    // Written into column 0 of a last row when a load stopped on an error: the table is not the whole visit.
    static constexpr const char* IncompleteNotice = "*** RESULTS INCOMPLETE ***";
    // Widths in twips.
    static constexpr int ExamWidth = 3500;
    static constexpr int NormalValuesWidth = 2000;
    static constexpr int DayWidth = 800;

    // Held for the caller; the load does not read it.
    const QString& LabExamID() const { return labExamId_; }
    void setLabExamID(const QString& id) { labExamId_ = id; }
    // The visit (IdNum) whose results a load lays out; trimmed when used.
    const QString& AdmissionNumber() const { return admissionNumber_; }
    void setAdmissionNumber(const QString& idNum) { admissionNumber_ = idNum; }

    // Fills the grid with the visit's results, read on the program's connection:
    //  - row 0 the fixed header row: "EXAMINATION", "NORMAL VALUES", then one column per day ("mm/dd/yy"), the
    //    days the server names (a start date and a number of consecutive days) and, in date order among them, every
    //    other day a result was resulted on; a last column, hidden, holds each exam row's exam ID;
    //  - columns 0 and 1 fixed; section by section, a header row with the section's name, then one row per exam
    //    (the records of one exam that follow one another share a row; two results of one day read "a, b");
    //  - day columns without any result are hidden (width 0); the scrolling cells are light red.
    // A visit without results leaves 3 empty rows. A load starts from an empty grid, so nothing of an earlier
    // visit stays. Any error shows the common error box and ends the table with the incomplete notice; the rows laid
    // out before it stay.
    void Load_Results(ui::FlexGrid& grid);

    // The layout itself, from the two results a load reads: the day columns (first record: maxcol, the number of
    // consecutive days, and StartDate, the first of them; no record: none) and the results in the server's order
    // (Section, Exam, NormalValue, Resultdate, result, LabExamID), each asked for in turn. Errors, a source's
    // included, are handled as Load_Results says.
    using Source = std::function<db::Recordset()>;
    static void LayOut(ui::FlexGrid& grid, const Source& dayColumns, const Source& results);

private:
    QString labExamId_;
    QString admissionNumber_;
};

} // namespace core
