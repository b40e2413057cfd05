/*
 * Reads heart-station results through stored procedures and hands report values to staging
 * procedures. The result list comes back as text rows in a fixed column order, a package as one
 * entry per exam, and a single request's measurements as the texts of whichever columns the caller
 * names. The two staging functions share one helper that passes values by position, so the
 * caller's list must already be in the order of the procedure's parameters.
 */
#include "chart/ChartData.h"

#include "platform/db/Recordset.h"

namespace chart::data {

std::vector<QStringList> HeartResults(db::Connection& c, const QString& idNum)
{
    // These are the procedure's result column names, and their order is the cell order of each
    // returned row: index 0 is the request number, index 6 the cardiologist.
    static const char* const fields[] = {"Request No.", "EXAMINATION NAME", "TRANS. DATE", "RESULT DATE",
                                         "Form",        "ATTN. DOCTOR",     "CARDIOLOGIST"};
    db::Recordset rs = c.OpenProcedure(QStringLiteral("STATION..Nurse_GetHrt"), {idNum});
    std::vector<QStringList> rows;
    // A negative count cast to size_t would ask for an enormous block, so -1 is raised to 0; the
    // loop goes by IsEOF and does not depend on the count.
    rows.reserve(std::size_t(std::max(0, rs.RecordCount())));
    for (; !rs.IsEOF(); rs.MoveNext()) {
        QStringList row;
        row.reserve(std::size(fields));
        for (const char* field : fields)
            row << rs.Text(QString::fromLatin1(field));
        rows.push_back(std::move(row));
    }
    return rows;
}

std::vector<HeartPackageExam> HeartPackageExams(db::Connection& c, const QString& idNum, const QString& requestNum)
{
    db::Recordset rs = c.OpenProcedure(QStringLiteral("STATION..sp_Nurse_HS_Result_PackageExams"),
                                       {idNum.trimmed(), requestNum.trimmed()});
    std::vector<HeartPackageExam> exams;
    for (; !rs.IsEOF(); rs.MoveNext())
        exams.push_back({rs.Text(QStringLiteral("FormType")), rs.Text(QStringLiteral("RequestNum"))});
    return exams;
}

std::optional<QStringList> HeartMeasurements(db::Connection& c, const QString& kind, const QString& requestNum,
                                             const QStringList& fields)
{
    // The heart station's staging procedures go by their bare names, in the one database that holds them.
    const db::Recordset rs =
        c.OpenProcedure(QStringLiteral("sp_hrtsearchresult"), {kind.trimmed(), requestNum.trimmed()});
    if (rs.IsEOF())
        return std::nullopt;
    QStringList values;
    // Each value gets one trailing space: "72" becomes "72 " and an empty column becomes " ", so a
    // caller can't test for an empty string.
    for (const QString& field : fields)
        values << rs.Text(field) + QLatin1Char(' ');
    return values;
}

namespace {

void Stage(db::Connection& c, const QString& procedure, const QStringList& values)
{
    db::Args args;
    for (const QString& value : values)
        args.emplace_back(value);
    c.ExecuteProcedure(procedure, args);
}

} // namespace

void StageEcgReport(db::Connection& c, const QStringList& values)
{
    Stage(c, QStringLiteral("Nurse_addecg_rep"), values);
}

void StagePulmonaryReport(db::Connection& c, const QStringList& values)
{
    Stage(c, QStringLiteral("Nurse_addpulmo_rep"), values);
}

} // namespace chart::data
