/*
 * Supplies lookups for entering requests: the active reports, a catalogue's rows and the price of
 * an examination.
 */
#include "chart/ChartData.h"

#include "platform/db/Recordset.h"

namespace chart::data {

std::vector<QStringList> ActiveReports(db::Connection& c)
{
    db::Recordset rs = c.OpenRecordset(QStringLiteral("SELECT ReportType, '' AS Blank, ReportName "
                                                      "FROM STATION..tbNurse_ReportList WHERE RecordStatus = 1 "
                                                      "ORDER BY ReportName"));
    std::vector<QStringList> rows;
    // The middle cell is always empty but has to stay, since it keeps the report's name at index
    // 2.
    for (; !rs.IsEOF(); rs.MoveNext())
        rows.push_back({rs.Text(0), QString(), rs.Text(2)});
    return rows;
}

std::vector<CatalogueRow> ReadCatalogue(db::Connection& c, const QString& catalogue)
{
    db::Recordset rs = c.OpenTable(catalogue);
    // A catalogue that lacks one of the columns gives an invalid QVariant for it, so tables of
    // different shapes can share one row type. The lambda holds rs by reference and therefore
    // reads whichever row the loop is on.
    const auto field = [&rs](const char* name) {
        const QString column = QString::fromLatin1(name);
        return rs.HasField(column) ? rs.Value(column) : QVariant();
    };
    std::vector<CatalogueRow> rows;
    rows.reserve(std::size_t(rs.RecordCount()));
    for (; !rs.IsEOF(); rs.MoveNext())
        rows.push_back({field("Status"), field("Description"), field("Code"), field("sectioncode"), field("Common"),
                        field("RevenueID"), field("ItemName")});
    return rows;
}

std::optional<QVariant> ExamAmount(db::Connection& c, const QString& dept, const QString& priceClass,
                                   const QString& examCode)
{
    db::Recordset rs = c.OpenProcedure(QStringLiteral("STATION..Nurse_GetExamAmount"), {dept, priceClass, examCode});
    if (rs.IsEOF())
        return std::nullopt;
    // nullopt means that no price row came back; a row with a null amount still returns a value,
    // so the caller has to check both.
    return rs.Value(QStringLiteral("Amount"));
}

} // namespace chart::data
