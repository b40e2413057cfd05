/*
 * Works out a visit's hospital bill and sets it against the patient's CDF credits and what was
 * used of them. LoadCDFBalance fetches the bill rows, has Classify pick one total for each, and
 * adds the row's amount there. The totals are then folded into charges and deductions, the credits
 * and the utilized amount are read, and the five results are stored together in CdfViewing. The
 * helpers hold no state, so CdfViewing is the one shared value written here, and it changes only
 * at the end of a run without an error.
 */
#include "core/modCDF.h"

#include "core/ProgramState.h"
#include "platform/db/Connection.h"
#include "platform/db/Error.h"
#include "platform/db/Value.h"

#include <array>
#include <cmath>

namespace core {

// Bill fields pass through here before they are compared, so " ph" from the database matches the
// rule for "PH".
QString NormalizeCode(const QString& text) { return text.trimmed().toUpper(); }

namespace {

// The totals a bill row may add to: 17 charge totals, then 9 deductions.
enum Total : int {
    // The order carries meaning: the final sum splits the totals by position. A new charge total
    // belongs before SS1 and a new deduction between SS1 and TotalCount, which sizes the array.
    X1, X2, X3, X4, X5, X6, X7, X8, X9, Y1, Y2, Y3, Y4, Y5, Y6, MD, Other, // charges
    SS1, SS2, SS3, SS4, PY, CD, PP, QF, CP,                               // deductions
    TotalCount,
    Skip = -1
};
// Its value is 17, so indexes 0 to 16 are charges and 17 to 25 are deductions.
constexpr int FirstDeduction = SS1;

// The comparison is exact and case-sensitive; it relies on the caller having normalized the code,
// and on the listed codes being upper case.
bool In(const QString& code, std::initializer_list<const char*> codes)
{
    for (const char* c : codes)
        if (code == QLatin1String(c))
            return true;
    return false;
}

// Skip means that the item names none of the four totals. Classify uses this in two ways: under
// department "SS" the row is then left out, while further down the search simply goes on to the
// next rule.
int SsTotal(const QString& item)
{
    if (item == QLatin1String("SS1"))
        return SS1;
    if (item == QLatin1String("SS2"))
        return SS2;
    if (item == QLatin1String("SS3"))
        return SS3;
    if (item == QLatin1String("SS4"))
        return SS4;
    return Skip;
}

// The total one bill row adds to, by the first rule its department matches.
int Classify(const QString& revenue, const QString& location, const QString& item, const QString& drCr,
             const QString& lgrp, int hemoRequest)
{
    // The order of the rules decides the result, because the first match returns. The department
    // is tested before the item, so a row of department "LB" with item "SS1" goes to Y1 and not to
    // SS1.
    if (revenue == QLatin1String("CP"))
        return CP;
    if (In(revenue, {"X1", "RA"}))
        return X1;
    if (In(revenue, {"X2", "PH", "PC"})) {
        // Within this group the location can move the row to another total: "PH" at location "103"
        // counts as X4, and at a location not listed here as X2.
        if (location == QLatin1String("114"))
            return Other;
        if (In(location, {"93", "109", "110"}))
            return X8;
        if (location == QLatin1String("113"))
            return Y5;
        if (location == QLatin1String("103"))
            return X4;
        return X2;
    }
    if (In(revenue, {"X3", "CS", "CC", "NS"})) {
        // The hemo request outranks the location: a "CS" row at location "30" goes to X7 when the
        // request is 1, and to X8 otherwise.
        if (hemoRequest == 1)
            return X7;
        if (location == QLatin1String("22"))
            return Other;
        if (location == QLatin1String("100"))
            return X4;
        if (In(location, {"30", "26", "43"}))
            return X8;
        if (location == QLatin1String("41"))
            return X7;
        if (location == QLatin1String("31"))
            return Y5;
        if (location == QLatin1String("36"))
            return X4;
        return X3;
    }
    if (In(revenue, {"X4", "OR", "OS", "RM"}))
        return X4;
    if (revenue == QLatin1String("X5"))
        return X5;
    if (revenue == QLatin1String("X6"))
        return X6;
    if (In(revenue, {"X7", "DI", "KS"}))
        return X7;
    if (In(revenue, {"X8", "XR", "US", "CT"}))
        return X8;
    if (In(revenue, {"X9", "NU"}))
        return X9;
    if (In(revenue, {"Y1", "LB"}))
        return Y1;
    if (In(revenue, {"Y2", "PT"}))
        return Y2;
    if (In(revenue, {"Y3", "NE"}))
        return Y3;
    if (In(revenue, {"Y4", "EL", "HS"}))
        return Y4;
    if (In(revenue, {"Y5", "PA"}))
        return Y5;
    if (In(revenue, {"Y6", "PN"}))
        return Y6;
    if (revenue == QLatin1String("SS"))
        return SsTotal(item);
    if (revenue == QLatin1String("Z1"))
        return SS1;
    if (revenue == QLatin1String("Z2"))
        return SS2;
    if (revenue == QLatin1String("Z3"))
        return SS3;
    if (revenue == QLatin1String("Z4"))
        return SS4;
    if (In(revenue, {"Z5", "PY"}))
        return PY;
    if (In(revenue, {"Z6", "CD"}))
        return CD;
    if (In(revenue, {"Z7", "PP"}))
        return PP;
    if (In(revenue, {"Z8", "QF"}))
        return QF;
    if (revenue == QLatin1String("MD"))
        return MD;
    // Reached only when no department rule matched. The item, then the debit/credit mark, then
    // LGRP get their say, so a row with both "P" and "D" goes to MD.
    if (const int ss = SsTotal(item); ss != Skip)
        return ss;
    if (drCr == QLatin1String("P"))
        return MD;
    if (lgrp == QLatin1String("D"))
        return CD;
    // Unmatched rows still count as charges; only an "SS" row with an unknown item is left out of
    // the bill.
    return Other;
}

// The columns of a list of bill rows, found once for all its rows (-1 for a column the list lacks).
struct BillColumns {
    explicit BillColumns(const db::Recordset& rs)
        : revenue(rs.FieldIndex(QStringLiteral("RevenueID"))),
          location(rs.FieldIndex(QStringLiteral("LocationID"))),
          item(rs.FieldIndex(QStringLiteral("ItemID"))),
          drCr(rs.FieldIndex(QStringLiteral("DrCr"))),
          lgrp(rs.FieldIndex(QStringLiteral("LGRP"))),
          hemoRequest(rs.FieldIndex(QStringLiteral("hemorequest"))),
          amount(rs.FieldIndex(QStringLiteral("Amount")))
    {
    }
    int revenue, location, item, drCr, lgrp, hemoRequest, amount;
};

// A missing column reads as an empty code, which matches no rule, so the row is classified by its
// remaining fields.
QString Field(const db::Recordset& rs, int column) { return column >= 0 ? NormalizeCode(rs.Text(column)) : QString(); }

// The row's amount; a list without the column fails as the field's read does.
double Amount(const db::Recordset& rs, int column, const char* what)
{
    const QVariant& amount = column >= 0 ? rs.Value(column) : rs.Value(QStringLiteral("Amount"));
    // A Null stops the whole calculation instead of counting as 0, which would give a bill that is
    // too low without notice.
    if (db::IsNull(amount))
        throw db::Error(QStringLiteral("The %1 has no amount (Null).").arg(QLatin1String(what)));
    return amount.toDouble();
}

double Amount(const db::Recordset& rs, const char* what)
{
    return Amount(rs, rs.FieldIndex(QStringLiteral("Amount")), what);
}

} // namespace

bool LoadCDFBalance(const QString& idNum, const QString& hospNum)
{
    db::Connection& c = Conn();
    // Trimming serves this test alone. The two procedures take the visit number in different
    // positions: second for an out-patient visit, first for the other.
    const bool outPatient = idNum.trimmed().endsWith(QLatin1Char('B'));
    db::Recordset bill =
            outPatient
                    ? c.OpenProcedure(QStringLiteral("BILLING..sp_billing_search_for_patient_transactions_Kidney_Consolidated"),
                                      {QString(), idNum})
                    : c.OpenProcedure(QStringLiteral("BILLING..sp_billing_search_for_patient_transactions_Kidney"),
                                      {idNum, QString()});

    std::array<double, TotalCount> totals{};
    const BillColumns col(bill);
    for (; !bill.IsEOF(); bill.MoveNext()) {
        const int total = Classify(Field(bill, col.revenue), Field(bill, col.location), Field(bill, col.item),
                                   Field(bill, col.drCr), Field(bill, col.lgrp),
                                   col.hemoRequest >= 0 ? bill.Value(col.hemoRequest).toInt() : 0);
        // This comes before the amount is read, so a Null amount in a skipped row raises no error.
        if (total == Skip)
            continue;
        totals[std::size_t(total)] += Amount(bill, col.amount, "bill row");
    }
    double charges = 0;
    double deductions = 0;
    // The sign is dropped from the sum, not from each total: charges of 1000 with deductions of
    // -300 and 50 give 1000 - 250 = 750.
    for (int t = 0; t < TotalCount; ++t)
        (t < FirstDeduction ? charges : deductions) += totals[std::size_t(t)];
    // Deductions lower the bill whichever sign the billing rows carry them with.
    const double hospBill = charges - std::abs(deductions);
    const double cpTotal = totals[CP];

    const db::Recordset credits = c.OpenRecordset(
            QStringLiteral("SELECT Amount FROM BILLING..tbParsCDFTransaction WHERE hospnum = ?"), {hospNum});
    // Taken from the presence of rows, so a credit of 0 still counts as having one.
    const bool hasCdf = !credits.IsEOF();
    double totalCdf = 0;
    if (credits.RecordCount() == 1) {
        totalCdf = Amount(credits, "CDF credit");
    } else if (credits.RecordCount() > 1) {
        const db::Recordset sum = c.OpenRecordset(
                QStringLiteral("SELECT SUM(Amount) AS Amount FROM BILLING..tbParsCDFTransaction WHERE hospnum = ?"),
                {hospNum});
        // SUM passes over Null amounts and is Null itself when all of them are, which counts as 0
        // here. The single-row branch above throws on a Null instead.
        totalCdf = sum.IsNull(QStringLiteral("Amount")) ? 0 : sum.Value(QStringLiteral("Amount")).toDouble();
    }

    const db::Recordset utilized = c.OpenProcedure(QStringLiteral("BILLING..sp_Pars_Get_UtilizedCDF"), {hospNum});
    if (utilized.IsEOF())
        throw db::Error(QStringLiteral("The utilized CDF of the patient could not be read."));
    double paidCdf = cpTotal;
    if (!utilized.IsNull(QStringLiteral("Amount"))) {
        const double used = utilized.Value(QStringLiteral("Amount")).toDouble();
        // The used amount moves the CP total away from 0: 200 with 50 used gives 250, and -200
        // gives -250. A Null, zero or negative used amount leaves the CP total as it is.
        if (used > 0)
            paidCdf = cpTotal >= 0 ? cpTotal + used : cpTotal - used;
    }

    // Filled locally and assigned in one go, so that a reader of CdfViewing does not meet amounts
    // from two different visits.
    CdfAmounts amounts;
    amounts.HospBill = hospBill;
    amounts.TotalCDF = totalCdf;
    amounts.PaidCDF = paidCdf;
    amounts.CDFBalance = totalCdf - paidCdf;
    amounts.NetHospBill = hospBill - totalCdf - paidCdf;
    CdfViewing = amounts;
    // False does not mean that nothing was stored: CdfViewing already holds the new amounts, even
    // for a patient without a credit row.
    return hasCdf && amounts.CDFBalance != 0;
}

} // namespace core
