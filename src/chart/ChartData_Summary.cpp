/*
 * Lists a patient's confinements and, for one of them, the medicines and the exam results. The
 * queries belong to the confinement libraries, which are given the connection string rather than
 * the open connection; the functions here copy the returned recordset into plain rows. Medicines
 * and exams come from the same library call and differ by the kind code passed to it.
 */
#include "chart/ChartData.h"

#include "core/SuiteComponents.h"
#include "platform/components/ComponentObjects.h"
#include "platform/vb/Conversion.h"

namespace chart::data {

namespace {

// The program's confinement libraries; before the start-up has created them (or after the exit released them), a
// library of our own (they keep no state).
const components::clsConfinement& Confinements()
{
    // Built on the first call that reaches this function and kept until the program ends, so the
    // returned reference stays valid whichever object is chosen.
    static const components::clsConfinement own;
    return core::NurseConfinement ? *core::NurseConfinement : own;
}

const components::clsConfinementResults& ConfinementResults()
{
    static const components::clsConfinementResults own;
    return core::NurseConfinementResults ? *core::NurseConfinementResults : own;
}

// Turns a database Null into an empty text before CStr is reached, so a confinement without a
// discharge date simply gives an empty column.
QString TextOf(const db::Recordset& rs, const QString& field)
{
    const QVariant& v = rs.Value(field);
    return db::IsNull(v) ? QString() : vb::CStr(v);
}

} // namespace

std::vector<ConfinementRow> GetConfinementPeriod(db::Connection& connection, const QString& hospNum,
                                                 const QDateTime& admissionDate)
{
    db::Recordset rs = Confinements().GetConfinementPeriod(connection.ConnectionString(), hospNum, admissionDate);
    std::vector<ConfinementRow> rows;
    rows.reserve(std::size_t(rs.RecordCount()));
    // The column names, "Admision" included, must match the recordset's own spelling.
    for (; !rs.IsEOF(); rs.MoveNext())
        rows.push_back({TextOf(rs, QStringLiteral("Admision No.")), TextOf(rs, QStringLiteral("Admision Date/Time")),
                        TextOf(rs, QStringLiteral("Discharged Date/Time")), TextOf(rs, QStringLiteral("Room"))});
    return rows;
}

// Kind "1" asks the library for medicines. Transdate stays a QVariant, so a Null or a real date
// reaches the caller unconverted, while the other columns become text.
std::vector<ConfinementMedicine> GetConfinementMedicines(db::Connection& connection, const QString& idNum)
{
    db::Recordset rs = ConfinementResults().GetConfinementResults(connection.ConnectionString(), idNum,
                                                                  QStringLiteral("1"));
    std::vector<ConfinementMedicine> rows;
    rows.reserve(std::size_t(rs.RecordCount()));
    for (; !rs.IsEOF(); rs.MoveNext())
        rows.push_back({rs.Value(QStringLiteral("Transdate")), TextOf(rs, QStringLiteral("Drug Name")),
                        TextOf(rs, QStringLiteral("Dosage")), TextOf(rs, QStringLiteral("Quantity"))});
    return rows;
}

std::vector<ConfinementExam> GetConfinementExams(db::Connection& connection, const QString& idNum,
                                                 ExamSection section)
{
    // Xray gives "2" and Ultrasound "3"; any other section falls through to the CT scan kind, so a
    // new ExamSection value needs its own branch here.
    const QString kind = section == ExamSection::Xray         ? QStringLiteral("2")
                         : section == ExamSection::Ultrasound ? QStringLiteral("3")
                                                              : QString::fromLatin1(
                                                                    components::clsConfinementResults::CTScanKind);
    db::Recordset rs = ConfinementResults().GetConfinementResults(connection.ConnectionString(), idNum, kind);
    std::vector<ConfinementExam> rows;
    rows.reserve(std::size_t(rs.RecordCount()));
    for (; !rs.IsEOF(); rs.MoveNext())
        rows.push_back({TextOf(rs, QStringLiteral("Examination")), TextOf(rs, QStringLiteral("Exam. Date")),
                        TextOf(rs, QStringLiteral("Interpretation"))});
    return rows;
}

} // namespace chart::data
