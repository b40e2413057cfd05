/*
 * Looks up what an exam costs, either at a given price class or at the class-"F" rate.
 * ClassFStatement is the single list of departments with a rate table, so HasClassFRateTable and
 * GetClassFRate cannot disagree. PriceExam asks the first before calling the second, since nullopt
 * alone does not tell a missing table from a missing exam.
 */
#include "exams/ChecklistData.h"

#include "platform/db/Connection.h"
#include "platform/db/Recordset.h"

namespace exams::data {

namespace {

// The rate statement of each department with a table of its own, keyed by the exam id column.
QString ClassFStatement(const QString& dept)
{
    if (dept == QLatin1String("CT"))
        return QStringLiteral("SELECT rateF FROM BUILD_FILE..tbCoCTExam WHERE CtExamID = ?");
    if (dept == QLatin1String("HS"))
        return QStringLiteral("SELECT rateF FROM BUILD_FILE..tbCoHSExam WHERE HSExamID = ?");
    if (dept == QLatin1String("NU"))
        return QStringLiteral("SELECT rateF FROM BUILD_FILE..tbCoNucExam WHERE NucExamID = ?");
    if (dept == QLatin1String("PT"))
        return QStringLiteral("SELECT rateF FROM BUILD_FILE..tbCoPTExam WHERE PTExamID = ?");
    // The one code that differs from its table's name: "PA" reads the RTS table.
    if (dept == QLatin1String("PA"))
        return QStringLiteral("SELECT rateF FROM BUILD_FILE..tbCoRTSExam WHERE rtsExamID = ?");
    // Codes are compared exactly, so callers trim first; "NE", for example, ends here with an
    // empty statement.
    return {};
}

} // namespace

std::optional<QString> GetExamAmount(db::Connection& c, const QString& dept, const QString& priceClass,
                                     const QString& code)
{
    const db::Recordset rs = c.OpenProcedure(QStringLiteral("STATION..Nurse_GetExamAmount"), {dept, priceClass, code});
    if (rs.IsEOF())
        return std::nullopt;
    return rs.Text(QStringLiteral("Amount"));
}

bool HasClassFRateTable(const QString& dept) { return !ClassFStatement(dept.trimmed()).isEmpty(); }

std::optional<QString> GetClassFRate(db::Connection& c, const QString& dept, const QString& code)
{
    const QString sql = ClassFStatement(dept.trimmed());
    // Stops before an empty statement reaches the database.
    if (sql.isEmpty())
        return std::nullopt;
    const db::Recordset rs = c.OpenRecordset(sql, {code});
    if (rs.IsEOF())
        return std::nullopt;
    return rs.Text(QStringLiteral("rateF"));
}

} // namespace exams::data
