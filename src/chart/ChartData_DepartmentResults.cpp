/*
 * Runs one stored procedure per department for a visit and turns its records into text rows for
 * the result grids. Three of the lists hand their procedure name and field names to ResultRows,
 * which does the reading; the pulmonary list has its own loop because its last column depends on a
 * flag. The order of the field names is the column order of the grid, so moving a name moves a
 * column.
 */
#include "chart/ChartData.h"

#include "platform/db/Recordset.h"

#include <initializer_list>

namespace chart::data {

namespace {

// The records of a department's result procedure for the visit, each the named fields in order.
std::vector<QStringList> ResultRows(db::Connection& c, const QString& procedure, const QString& idNum,
                                    std::initializer_list<const char*> fields)
{
    db::Recordset rs = c.OpenProcedure(procedure, {idNum});
    std::vector<QStringList> rows;
    // The count is only a hint for the reservation, as the loop runs to the end of the records. A
    // negative count is raised to 0 first, because cast to std::size_t it would become a huge
    // size.
    rows.reserve(std::size_t(std::max(0, rs.RecordCount())));
    for (; !rs.IsEOF(); rs.MoveNext()) {
        QStringList row;
        row.reserve(qsizetype(fields.size()));
        for (const char* field : fields)
            row << rs.Text(QString::fromLatin1(field));
        rows.push_back(std::move(row));
    }
    return rows;
}

} // namespace

std::vector<QStringList> RehabilitationResults(db::Connection& c, const QString& idNum)
{
    return ResultRows(c, QStringLiteral("STATION..Nurse_GetPT"), idNum,
                      {"REF. NO", "REQ. NO", "EXAM. NAME", "RESULT DATE", "result", "INITIALEVALUATION",
                       "Endorsement"});
}

std::vector<QStringList> NuclearResults(db::Connection& c, const QString& idNum)
{
    return ResultRows(c, QStringLiteral("STATION..Nurse_GetNuclear"), idNum,
                      {"TRANS. NO.", "EXAM. NAME", "TRANS. DATE", "RESULT DATE", "DR. LASTNAME", "DR. FIRSTNAME",
                       "Dr. MiddleName", "Interpretation"});
}

// Each row has nine texts with or without the form type, for example eight fields plus an empty
// ninth when withFormType is false, so column positions stay the same.
std::vector<QStringList> PulmonaryResults(db::Connection& c, const QString& idNum, bool withFormType)
{
    db::Recordset rs = c.OpenProcedure(QStringLiteral("STATION..Nurse_GetPulmo"), {idNum});
    static const char* const fields[] = {"TRANS. NO.", "EXAM. NAME", "TRANS. DATE", "RESULT DATE", "DR. LASTNAME",
                                         "DR. FIRSTNAME", "Dr. MiddleName", "Interpretation"};
    std::vector<QStringList> rows;
    for (; !rs.IsEOF(); rs.MoveNext()) {
        QStringList row;
        for (const char* field : fields)
            row << rs.Text(QString::fromLatin1(field));
        // The form type is read only while the result print is in use: without it the column stays empty.
        row << (withFormType ? rs.Text(QStringLiteral("FormType")) : QString());
        rows.push_back(std::move(row));
    }
    return rows;
}

std::vector<QStringList> NeurologyResults(db::Connection& c, const QString& idNum)
{
    return ResultRows(c, QStringLiteral("STATION..Nurse_GetNeuro"), idNum,
                      {"Code", "Description", "Request Date/Time", "Charge Slip", "Request No.", "Section",
                       "File Number"});
}

} // namespace chart::data
