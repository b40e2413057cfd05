/*
 * Prices one item for one visit by querying the patient and radiology databases through a borrowed
 * connection. NetAmount, DiscountAmount and ItemPrice go through Price, which first refreshes the
 * discount type and the classification; both of those begin by looking up the hospital number
 * again. The visit, revenue and item codes therefore have to be set before a result is asked for.
 * Nothing is cached between calls, so asking for all three amounts runs the whole chain three
 * times.
 */
#include "charging/clsComputeDiscount.h"

#include "platform/db/Connection.h"

namespace charging {

QString clsComputeDiscount::HospNum()
{
    const QString visit = idNum_.trimmed();
    // The last character picks the table: "000090002B" is looked up in tbOutPatient, a number
    // ending in 1 in tbPatient. The emptiness test must come first, since back() needs at least
    // one character; an empty number goes to tbOutPatient.
    const bool admission = !visit.isEmpty() && visit.back().isDigit();
    const db::Recordset rs = connection_.OpenRecordset(
            admission ? QStringLiteral("SELECT HospNum FROM PATIENT_DATA..tbPatient WHERE IDNum = ?")
                      : QStringLiteral("SELECT HospNum FROM PATIENT_DATA..tbOutPatient WHERE IdNum = ?"),
            {visit});
    // Unlike the discount type and the classification, the number is cleared when no row is found,
    // so a previous visit's number is not carried into the next query.
    hospNum_ = rs.IsEOF() ? QString() : rs.Text(QStringLiteral("HospNum"));
    return hospNum_;
}

void clsComputeDiscount::getDiscountType()
{
    const QString hospNum = HospNum();
    const db::Recordset rs = connection_.OpenProcedure(QStringLiteral("RADIOLOGY..spRadio_GetDiscountType"),
                                                       {hospNum, idNum_});
    if (!rs.IsEOF())
        discountType_ = rs.Text(QStringLiteral("DiscType"));
}

void clsComputeDiscount::getMSSClassification()
{
    const QString hospNum = HospNum();
    const db::Recordset rs = connection_.OpenRecordset(
            QStringLiteral("SELECT MSSClassification FROM PATIENT_DATA..tbMaster WHERE HospNum = ?"), {hospNum.trimmed()});
    if (!rs.IsEOF())
        mssClassification_ = rs.Text(QStringLiteral("MSSClassification"));
}

clsComputeDiscount::Priced clsComputeDiscount::Price()
{
    getDiscountType();
    getMSSClassification();
    // The arguments go in by position, and the third and fourth are the fields the two calls above
    // have just refreshed.
    const db::Recordset rs = connection_.OpenProcedure(
            QStringLiteral("RADIOLOGY..spRadio_GetDiscount"),
            {revenueId_, itemCode_, discountType_, mssClassification_, QString::number(withMarkUp_)});
    if (rs.IsEOF())
        return {};
    // The found flag lets callers tell a real price of 0 from a missing row.
    return {true, rs.Value(QStringLiteral("Price")).toDouble(), rs.Value(QStringLiteral("Discount")).toDouble(),
            rs.Value(QStringLiteral("NetAmount")).toDouble()};
}

double clsComputeDiscount::NetAmount()
{
    if (const Priced p = Price(); p.found)
        lastNet_ = p.net;
    return lastNet_;
}

double clsComputeDiscount::DiscountAmount()
{
    if (const Priced p = Price(); p.found)
        lastDiscount_ = p.discount;
    return lastDiscount_;
}

double clsComputeDiscount::ItemPrice()
{
    const Priced p = Price();
    return p.found ? p.price : 0;
}

QString clsComputeDiscount::DiscountName()
{
    getDiscountType();
    static const std::pair<const char*, const char*> names[] = {
            {"SM", "Senior Citizen"},
            {"QF", "Med.Social Service Discount"},
            {"GE", "Gov`t Employees Discount"},
            {"GD", "Gov`t Employees Dependent Discount"},
            {"BE", "BALQ Employees Discount"},
            {"BD", "BALQ Employees Dependent Discount"},
    };
    // The comparison is exact and case-sensitive: "SM" gives Senior Citizen, "sm" gives an empty
    // name.
    for (const auto& [code, name] : names)
        if (discountType_ == QLatin1String(code))
            return QString::fromLatin1(name);
    return {};
}

} // namespace charging
