// The receivable patient search's procedures.

#include "receivables/ReceivablesData.h"

#include "platform/db/Recordset.h"
#include "platform/db/Value.h"
#include "platform/vb/Conversion.h"
#include "platform/vb/DateTime.h"

namespace receivables::data {

namespace {

// A date column's value in the general date form (the database may hand a date back as its text).
QString DateText(const QVariant& value)
{
    // Null is tested before any conversion, so a patient not yet discharged or billed shows an
    // empty cell.
    if (db::IsNull(value))
        return QString();
    // A real date or date-time goes through CDate and then CStr, which gives both types the same
    // text form.
    if (value.typeId() == QMetaType::QDateTime || value.typeId() == QMetaType::QDate)
        return vb::CStr(QVariant(vb::CDate(value)));
    const QString text = vb::CStr(value);
    // Text that reads as a date is rewritten in that same form; text that does not is returned
    // unchanged, so nothing the database sent is lost.
    if (const auto date = vb::TryCDate(text))
        return vb::CStr(QVariant(*date));
    return text;
}

QString Text(const QVariant& value) { return db::IsNull(value) ? QString() : vb::CStr(value); }

} // namespace

std::vector<ReceivablePatientRow> ReceivablePatients(db::Connection& c, const QString& kind, const QString& lastName,
                                                     const QString& hospNum, const QString& idNum)
{
    const db::Recordset rs =
        c.OpenProcedure(QStringLiteral("PATIENT_DATA..sp_Get_Recievable_ERPatient"), {kind, lastName, hospNum, idNum});
    // The positions are looked up once by column name, so the loop can index each row directly and
    // the procedure may return its columns in another order.
    const int hosp = rs.FieldIndex(QStringLiteral("Hospital #"));
    const int adm = rs.FieldIndex(QStringLiteral("Admission #"));
    const int name = rs.FieldIndex(QStringLiteral("Patient Name"));
    const int admitted = rs.FieldIndex(QStringLiteral("Admission Date"));
    const int discharged = rs.FieldIndex(QStringLiteral("Discharged Date"));
    const int billed = rs.FieldIndex(QStringLiteral("Billing Date"));
    std::vector<ReceivablePatientRow> rows;
    rows.reserve(rs.Rows().size());
    for (const std::vector<QVariant>& v : rs.Rows()) {
        // The values fill the struct by position, in the order its members are declared. All six
        // are QString, so a swapped pair would still compile and show under the wrong heading.
        rows.push_back({Text(v[std::size_t(hosp)]), Text(v[std::size_t(adm)]), Text(v[std::size_t(name)]),
                        DateText(v[std::size_t(admitted)]), DateText(v[std::size_t(discharged)]),
                        DateText(v[std::size_t(billed)])});
    }
    return rows;
}

bool IsCashBasis(db::Connection& c, const QString& idNum, const QString& inOutPatient)
{
    // The answer is whether a row came back at all; its columns are not read.
    return !c.OpenProcedure(QStringLiteral("Station..sp_Nurse_Check_Patient_If_CashBasis"),
                            {idNum.trimmed(), inOutPatient.trimmed()})
                .IsEOF();
}

} // namespace receivables::data
