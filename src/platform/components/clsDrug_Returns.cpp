// The item library's members for the returns of issued medicines and supplies: the credit-memo counter, the
// quantity issued to a visit and the lists of what was posted to it.
//
// The issues are the pharmacy's and the central supply's rows of the nurse log book (STATION..tbNurseLogBook, "PH"
// and "CS"); a return posted directly is a credit row of the stock card that carries its credit memo
// (INVENTORY..tbInvStockcard.CreditMemoNum, department "PC" or "CC").

#include "platform/components/ComponentObjects.h"

#include "platform/db/Connection.h"
#include "platform/db/Error.h"
#include "platform/db/Value.h"
#include "platform/vb/Format.h"

#include <algorithm>
#include <cmath>

namespace components {

namespace {

// Turns the library's connection pointer into a reference, so that a missing connection ends in a
// db::Error before any query is built.
db::Connection& Require(db::Connection* connection)
{
    if (!connection)
        throw db::Error(QStringLiteral("The item library has no connection."));
    return *connection;
}

// CurrentCreditMemo and UpdateCreditMemo both work on the row with CounterID 1 of this table.
const QString kCounter = QStringLiteral("INVENTORY..tbInvCreditMemoCounter");

// The posted list of one kind of item: the issues of `issuing` and the returns of `returning`.
db::Recordset ListPosted(db::Connection& c, const QString& idNum, const QString& issuing, const QString& returning)
{
    // The parsed time is there only for sorting; the row itself keeps the date as the query gave
    // it.
    struct Line {
        QDateTime when;
        std::vector<QVariant> fields;
    };
    std::vector<Line> lines;
    const auto amountText = [](double amount) { return vb::Format(amount, QStringLiteral("#,##0.00")); };

    // The columns are read by position below, so the order of the SELECT list matters. The left
    // join keeps an issue whose item has no master row, with its name and description empty.
    const db::Recordset issues = c.OpenRecordset(
        QStringLiteral("SELECT b.TransDate, b.ReferenceNum, b.IssuedBy, m.DrugName, b.ItemID, b.Quantity, b.Amount, "
                       "m.Dosage, b.StationID FROM STATION..tbNurseLogBook b "
                       "LEFT JOIN INVENTORY..tbInvMaster m ON m.ItemID = b.ItemID "
                       "WHERE b.IDNum = ? AND b.RevenueID = ? ORDER BY b.LogID"),
        {idNum, issuing});
    // The log book's Amount is multiplied by the quantity, so it counts as a price per unit: 3 at
    // 12.50 reads "37.50". The fourteen fields must stay in the order of the headings at the end
    // of this function; an issue leaves Location empty.
    for (const std::vector<QVariant>& r : issues.Rows()) {
        const double quantity = r[5].toDouble();
        const QString slip = r[1].toString();
        lines.push_back({db::ParseDateText(r[0].toString()),
                         {r[0], slip, r[2], r[3], r[4], QStringLiteral("ISSUED"), quantity,
                          amountText(quantity * r[6].toDouble()), r[2], r[7], slip, QVariant(), r[8],
                          QStringLiteral("Issued on charge slip ") + slip}});
    }
    // Only rows with a credit-memo number count as returns here. AppendStockCard passes that
    // number only for the credit flag "C", so other credits it posts are not listed.
    const db::Recordset returns = c.OpenRecordset(
        QStringLiteral("SELECT s.TransDate, s.CreditMemoNum, s.UserID, m.DrugName, s.ItemID, s.Quantity, s.Amount, "
                       "m.Dosage, s.RefNum, s.LocationID, s.Remarks FROM INVENTORY..tbInvStockcard s "
                       "LEFT JOIN INVENTORY..tbInvMaster m ON m.ItemID = s.ItemID "
                       "WHERE s.IDNum = ? AND s.RevenueID = ? AND s.CreditMemoNum IS NOT NULL "
                       "ORDER BY s.SequenceNumber"),
        {idNum, returning});
    // Credit rows are stored with negative figures, so the sign is dropped for display. Amount is
    // already the total of the row and is not multiplied: a quantity of -2 with an amount of -25
    // reads 2 and "25.00". The reference is the credit memo, while RefNum gives the charge slip;
    // Station stays empty.
    for (const std::vector<QVariant>& r : returns.Rows()) {
        const QString remarks = r[10].toString().trimmed();
        lines.push_back({db::ParseDateText(r[0].toString()),
                         {r[0], r[1], r[2], r[3], r[4], QStringLiteral("Returned"), std::abs(r[5].toDouble()),
                          amountText(std::abs(r[6].toDouble())), r[2], r[7], r[8], r[9], QVariant(),
                          QStringLiteral("Returned from charge slip ") + r[8].toString() +
                              (remarks.isEmpty() ? QString() : QStringLiteral(": ") + remarks)}});
    }
    // The sort must be stable: lines of the same time keep the order they were added in, issues
    // before returns, and each kind in its own query's order.
    std::stable_sort(lines.begin(), lines.end(), [](const Line& a, const Line& b) { return a.when < b.when; });
    std::vector<std::vector<QVariant>> rows;
    rows.reserve(lines.size());
    for (Line& line : lines)
        rows.push_back(std::move(line.fields));
    return db::Recordset({QStringLiteral("Trans. Date"), QStringLiteral("Ref. #"), QStringLiteral("Issued by"),
                          QStringLiteral("Item Name"), QStringLiteral("Item Code"), QStringLiteral("Transaction"),
                          QStringLiteral("Quantity"), QStringLiteral("Amount"), QStringLiteral("Encoder"),
                          QStringLiteral("Description"), QStringLiteral("Charge Slip"), QStringLiteral("Location"),
                          QStringLiteral("Station"), QStringLiteral("Note")},
                         std::move(rows));
}

} // namespace

// Reads the last number without advancing it; UpdateCreditMemo does that as a separate step. A
// missing counter row is an error, so it cannot pass for memo number 0.
QString clsDrug::CreditMemoCounter::CurrentCreditMemo() const
{
    const db::Recordset rs = Require(library_.Connection())
                                 .OpenRecordset(QStringLiteral("SELECT LastNumber FROM %1 WHERE CounterID = 1").arg(kCounter));
    if (rs.IsEOF())
        throw db::Error(QStringLiteral("There is no credit-memo counter."));
    return QString::number(rs.Value(0).toLongLong());
}

// The addition happens inside the UPDATE, so no number read earlier is written back: 47 becomes
// 48. A row count other than 1 is reported as a missing counter.
void clsDrug::CreditMemoCounter::UpdateCreditMemo()
{
    if (Require(library_.Connection())
            .Execute(QStringLiteral("UPDATE %1 SET LastNumber = LastNumber + 1 WHERE CounterID = 1").arg(kCounter)) != 1)
        throw db::Error(QStringLiteral("There is no credit-memo counter."));
}

// Adds up the visit's issues of the item over all charge slips. Return rows carry other department
// codes and are not subtracted, so 10 issued and 4 returned still gives 10. With no issue the sum
// is NULL, which ISNULL turns into 0.
double clsDrug::QuantityIssued(const QString& idNum, const QString& itemCode)
{
    const db::Recordset rs = Require(Connection()).OpenRecordset(
        QStringLiteral("SELECT ISNULL(SUM(Quantity), 0) FROM STATION..tbNurseLogBook "
                       "WHERE IDNum = ? AND ItemID = ? AND RevenueID IN ('PH', 'CS')"),
        {idNum.trimmed(), itemCode.trimmed()});
    return rs.IsEOF() ? 0 : rs.Value(0).toDouble();
}

// Medicines pair the issuing department "PH" with the returning department "PC"; ListPostedCSR
// does the same for supplies with "CS" and "CC".
db::Recordset clsDrug::ListPostedDrugs(const QString& idNum, qint16 kind)
{
    Q_UNUSED(kind);
    return ListPosted(Require(Connection()), idNum.trimmed(), QStringLiteral("PH"), QStringLiteral("PC"));
}

db::Recordset clsDrug::ListPostedCSR(const QString& idNum, qint16 kind)
{
    Q_UNUSED(kind);
    return ListPosted(Require(Connection()), idNum.trimmed(), QStringLiteral("CS"), QStringLiteral("CC"));
}

} // namespace components
