/*
 * Runs the reads and commands behind a charge line: codes, rates, stock, reference numbers and
 * credit-memo print lines. Most functions send one query over Conn() and turn a missing row into
 * an empty text, 0 or false, with FieldText and FieldNumber converting the field values. Drawing a
 * charge-slip number and rebuilding a credit memo take several steps, which db::AtomicStep holds
 * together. Two results also travel through shared variables: CheckRevenueLocationID fills
 * ItemLocationID and CheckZFirstPackage fills ZPackageLastTransaction, so those must run before
 * the variables are read.
 */
#include "core/modCharging.h"

#include "core/ProgramState.h"
#include "core/modGlobals.h"
#include "core/modPatientLookups.h"
#include "core/modRequestChecks.h"

#include "platform/vb/Vb.h"

#include <QLabel>
#include <QRegularExpression>

namespace core {

namespace {

using Type = db::Command::Type;
// Short for the direction that all the command parameters below share.
constexpr auto In = db::Command::Direction::Input;

// "yyyy-mm-dd" or "yyyy-mm-dd hh:mm[:ss[.fff]]" (with "T" too): how the embedded database keeps a date.
bool IsStoredDateText(const QString& text)
{
    // Most texts of a list are no date: the dashes are looked at before the pattern.
    if (text.size() < 10 || text[4] != u'-' || text[7] != u'-')
        return false;
    // Static, so the pattern is compiled once and not for each field. It checks the shape only:
    // "2024-13-45" passes here and is left for IsDate to turn down.
    static const QRegularExpression re(QStringLiteral(R"(^\d{4}-\d{2}-\d{2}([ T]\d{2}:\d{2}(:\d{2}(\.\d+)?)?)?$)"));
    return re.match(text).hasMatch();
}

} // namespace

// The type of the value picks the conversion. Text needs the extra date test because a date may
// arrive as plain text, and it would otherwise be shown in its stored form.
QString FieldText(const QVariant& value)
{
    if (db::IsNull(value))
        return QString();
    switch (value.typeId()) {
    case QMetaType::QDateTime:
    case QMetaType::QDate:
        return vb::CStr(vb::CDate(value));
    case QMetaType::QString: {
        const QString text = value.toString();
        const QString t = text.trimmed();
        // Both tests are needed: the pattern keeps other texts that IsDate might accept from being
        // rewritten, and IsDate rejects impossible dates of the right shape. Any text field
        // holding such a date is reformatted too, whatever its column.
        if (IsStoredDateText(t) && vb::IsDate(t))
            return vb::CStr(vb::CDate(t));
        // The untrimmed text is returned, so callers that compare or show it trim it themselves
        // where blanks matter.
        return text;
    }
    default:
        return vb::CStr(value);
    }
}

// ifNull answers for Null alone; a text without a number does not fall back to it but goes through
// Val.
double FieldNumber(const QVariant& value, double ifNull)
{
    if (db::IsNull(value))
        return ifNull;
    switch (value.typeId()) {
    case QMetaType::Int:
    case QMetaType::UInt:
    case QMetaType::LongLong:
    case QMetaType::ULongLong:
    case QMetaType::Double:
    case QMetaType::Float:
        return value.toDouble();
    case QMetaType::Bool:
        // True is -1, as in Visual Basic, so a test for 1 fails on a boolean field.
        return value.toBool() ? -1 : 0;
    default:
        // Val reads the number at the start of the text and stops at what it can't use: "12 pcs"
        // gives 12, and a text with no leading number gives 0.
        return vb::Val(value.toString());
    }
}

QString GetARCode(const QString& revenueId, const QString& family, const QString& typeDigit)
{
    db::Recordset rs = Conn().OpenProcedure(QStringLiteral("STATION..sp_Get_ARCodes"),
                                            {revenueId.trimmed(), family.trimmed(), typeDigit.trimmed()});
    // No row is an ordinary answer here, not an error; the caller has to handle the empty code.
    return rs.IsEOF() ? QString() : rs.Text(QStringLiteral("ARCode"));
}

QString GetRoomClassification(const QString& roomCode)
{
    db::Recordset rs =
        Conn().OpenProcedure(QStringLiteral("STATION..sp_Nurse_Get_RoomClassification"), {roomCode.trimmed()});
    return rs.IsEOF() ? QString() : rs.Text(QStringLiteral("RoomClassID"));
}

QString GetPackageRate(const QString& packageCode, const QString& rateLetter)
{
    db::Recordset rs = Conn().OpenRecordset(
        QStringLiteral("SELECT RateA, RateB, RateC, RateD, RateE FROM INVENTORY..tbInvPackage WHERE packageid = ?"),
        {packageCode.trimmed()});
    if (rs.IsEOF())
        return QString();
    const QString letter = rateLetter.trimmed();
    static const QStringList letters = {QStringLiteral("A"), QStringLiteral("B"), QStringLiteral("C"),
                                        QStringLiteral("D"), QStringLiteral("E")};
    // A column name can't be sent as a parameter, so the letter is checked against the fixed list
    // before it becomes part of one: "B" reads RateB. The check is case-sensitive, so "b" gives
    // the empty text.
    if (!letters.contains(letter))
        return QString();
    const QVariant rate = rs.Value(QStringLiteral("Rate") + letter);
    // An unset price returns empty and not " 0", which keeps it apart from a price that really is
    // 0.
    if (db::IsNull(rate))
        return QString();
    return vb::Str(FieldNumber(rate, 0));
}

bool CheckItemPostedToday(const QString& idNum, const QString& itemCode, const QString& revenueId)
{
    // The lookup and the question to the user are in DeclinedToRepeatPostedToday; this function
    // supplies the opening of the message.
    return DeclinedToRepeatPostedToday(QStringLiteral("This Item has been POSTED TODAY AT "), idNum, itemCode,
                                       revenueId);
}

QString GetInventoryType(const QString& locationId)
{
    db::Recordset rs = Conn().OpenRecordset(
        QStringLiteral("SELECT InventoryType FROM INVENTORY..tbInvLocation WHERE LocationID = ?"), {locationId.trimmed()});
    return rs.IsEOF() ? QString() : rs.Text(QStringLiteral("InventoryType"));
}

void ShowChargeSlipCounter(QLabel* label)
{
    db::Recordset rs = Conn().OpenRecordset(QStringLiteral("Select ChargeSlip from PATIENT_DATA..tbERChargeSlip"));
    // The query has already run at this point, so a database error is raised even when there is no
    // label.
    if (rs.IsEOF() || !label)
        return;
    label->setText(QString());
    label->setText(FieldText(rs.Value(QStringLiteral("ChargeSlip"))).trimmed());
}

bool IsReferenceUsed(const QString& refNum)
{
    // The same trimmed reference fills all three placeholders, one for each table. The CASE yields
    // 1 or 0, so a single row answers for all of them.
    const QString ref = refNum.trimmed();
    db::Recordset rs = Conn().OpenRecordset(
        QStringLiteral("SELECT CASE WHEN EXISTS (SELECT 1 FROM BILLING..tbBillDailyBill WHERE Refnum = ?) "
                       "OR EXISTS (SELECT 1 FROM BILLING..tbBillOPDailyOut WHERE Refnum = ?) "
                       "OR EXISTS (SELECT 1 FROM INVENTORY..tbInvStockcard WHERE Refnum = ?) "
                       "THEN 1 ELSE 0 END AS Used"),
        {ref, ref, ref});
    return !rs.IsEOF() && FieldNumber(rs.Value(QStringLiteral("Used")), 0) == 1;
}

// Two loops are nested: the inner one repeats an update that lost against another station, and the
// outer one moves on when the drawn number is already in use. Starting from 4711, the counter is
// stored as 4712 and the result is "C4711T"; if that reference exists, the next round tries
// "C4712T".
QString DrawChargeSlipNumber(const std::function<void()>& afterRead)
{
    // How often the counter is read again when another station raised it between the read and the update.
    constexpr int kAttempts = 5;
    const QString table = QStringLiteral("PATIENT_DATA..tbERChargeSlip");
    db::Connection& c = Conn();
    QString slip;
    db::AtomicStep(c, [&] {
        // The result lives outside the step, so it is emptied at the start of each run and set
        // only once a free number is found.
        slip.clear();
        for (int skipped = 0;; ++skipped) {
            // Opened again in each outer round, so that the round starts from the counter the
            // previous one raised.
            db::Recordset counter = c.OpenUpdatable(table);
            if (counter.IsEOF())
                throw db::Error(QStringLiteral("There is no charge-slip counter (PATIENT_DATA..tbERChargeSlip has no "
                                               "row). Nothing was posted."));
            QString drawn;
            for (int attempt = 1;; ++attempt) {
                // The text is kept beside the number because the slip is built from the text: a
                // counter of "0050" gives "C0050T", while 51 is written back.
                const QString value = counter.Text(QStringLiteral("Chargeslip")).trimmed();
                bool number = false;
                const qint64 current = value.toLongLong(&number);
                if (!number)
                    throw db::Error(QStringLiteral("Type mismatch"));
                counter.SetValue(QStringLiteral("Chargeslip"), QString::number(current + 1));
                // Runs while the new value is set but not yet stored, the moment at which another
                // station's change makes the update fail.
                if (afterRead)
                    afterRead();
                try {
                    counter.Update();
                    drawn = u'C' + value + u'T';
                    break;
                } catch (const db::TransactionLost&) {
                    // Handled ahead of the general error: with the transaction gone, another
                    // attempt would no longer be part of the atomic step.
                    throw;
                } catch (const db::Error&) {
                    // The row is read afresh to find out why the update failed. A difference from
                    // the row held here, in the number of fields or in any value, is taken as a
                    // change by another station.
                    db::Recordset again = c.OpenUpdatable(table);
                    bool changed = again.IsEOF() || again.FieldCount() != counter.FieldCount();
                    for (int i = 0; !changed && i < counter.FieldCount(); ++i)
                        changed = again.Value(i) != counter.Value(i);
                    // An unchanged row means the failure had another cause, which a retry would
                    // not cure. The fifth failed attempt and a vanished row also end here, and the
                    // original error is passed on.
                    if (!changed || attempt >= kAttempts || again.IsEOF())
                        throw;
                    // The next attempt works from the row just read, so both the drawn number and
                    // the raised counter follow from the other station's value.
                    counter = std::move(again);
                }
            }
            // Checked after the counter was raised, so a number in use is already behind the
            // counter when the next round begins.
            if (!IsReferenceUsed(drawn)) {
                slip = drawn;
                return;
            }
            // With the limit at 1000, the 1001st used number in a row raises the error. Leaving
            // the step by an exception also undoes the raises made in it.
            if (skipped >= kChargeSlipSkips)
                throw db::Error(QStringLiteral("No free charge-slip number was found after ") +
                                QString::number(kChargeSlipSkips) + QStringLiteral(" numbers already in use."));
        }
    });
    return slip;
}

double GetDoctorRate(const QString& doctorCode, const QString& rateClass)
{
    db::Recordset rs = Conn().OpenProcedure(QStringLiteral("STATION..sp_Nurse_Get_Doctors_Rate"),
                                            {doctorCode.trimmed(), rateClass.trimmed()});
    // A missing row and a Null amount both give 0, so the caller can't tell a doctor without a fee
    // from a fee of 0.
    return rs.IsEOF() ? 0 : FieldNumber(rs.Value(QStringLiteral("Amount")), 0);
}

bool HasDoctorBillRates(const QString& doctorCode)
{
    db::Recordset rs = Conn().OpenRecordset(
        QStringLiteral("SELECT TOP 1 DoctorID FROM BUILD_FILE..tbCoDoctorBill WHERE DoctorID = ? AND Status = 1 AND Amount > 0"),
        {doctorCode.trimmed()});
    // The existence of a row is the whole answer; TOP 1 spares reading the doctor's other fees.
    return !rs.IsEOF();
}

bool CheckRevenueLocationID(const QString& revenueId)
{
    try {
        db::Recordset rs = Conn().OpenRecordset(
            QStringLiteral("SELECT locationid FROM BUILD_FILE..tbCoRevenueCode WHERE revenueid = ?"), {revenueId.trimmed()});
        if (rs.IsEOF())
            return false;
        const QString location = rs.Text(QStringLiteral("locationid"));
        // An empty location marks a department that keeps no stock. Returning before the
        // assignment leaves ItemLocationID with the value of an earlier call, so it should be read
        // only after a true result.
        if (location.isEmpty())
            return false;
        ItemLocationID = location;
        return true;
    } catch (const std::exception& e) {
        ShowErrorBox(e);
        return false;
    }
}

void EraseCreditMemo(const QString& userId, const QString& idNum, const QString& refNum)
{
    db::Command cmd(Conn(), QStringLiteral("Inventory.dbo.Pharma_EraseCM"));
    // The length of 10 is the declared size of each parameter, and the values are not trimmed or
    // cut here.
    cmd.Append(QStringLiteral("@strID"), Type::VarChar, In, 10, userId)
        .Append(QStringLiteral("@strIdNum"), Type::VarChar, In, 10, idNum)
        .Append(QStringLiteral("@strRefNum"), Type::VarChar, In, 10, refNum);
    cmd.Execute();
}

bool IsCreditMemoUsed(const QString& creditMemoNum)
{
    db::Recordset rs = Conn().OpenRecordset(
        QStringLiteral("SELECT TOP 1 CreditMemoNum FROM INVENTORY..tbInvStockcard WHERE CreditMemoNum = ?"),
        {creditMemoNum.trimmed()});
    return !rs.IsEOF();
}

void AppendCreditMemoLine(const QString& userId, const QString& refNum, const QString& description, double quantity,
                          double amount, const QString& chargeSlip, qint16 quantityIssued, const QString& idNum)
{
    db::Command cmd(Conn(), QStringLiteral("Inventory.dbo.Pharma_AppendCM"));
    // Only the description is shortened to fit its parameter. The amount travels in @monQuantity
    // and the quantity in @intQuantity, and the issued quantity is widened to match the Integer
    // type.
    cmd.Append(QStringLiteral("@strUserID"), Type::VarChar, In, 10, userId)
        .Append(QStringLiteral("@strRefNum"), Type::VarChar, In, 10, refNum)
        .Append(QStringLiteral("@strDescription"), Type::VarChar, In, 90, description.left(90))
        .Append(QStringLiteral("@intQuantity"), Type::Double, In, 0, quantity)
        .Append(QStringLiteral("@monQuantity"), Type::Currency, In, 0, amount)
        .Append(QStringLiteral("@strChargeSlip"), Type::VarChar, In, 10, chargeSlip)
        .Append(QStringLiteral("@intQtyIssued"), Type::Integer, In, 0, qint32(quantityIssued))
        .Append(QStringLiteral("@strIdNum"), Type::VarChar, In, 10, idNum);
    cmd.Execute();
}

void RebuildCreditMemo(const QString& userId, const QString& idNum, const QString& refNum,
                       const std::vector<CreditMemoLine>& lines)
{
    db::Connection& conn = Conn();
    // The erase must come first, or it would remove the new lines as well. An empty list therefore
    // leaves the memo without lines. The two calls take the visit and reference numbers in
    // different orders, and since both are QString the compiler would not notice a swap.
    auto rebuild = [&]() {
        EraseCreditMemo(userId, idNum, refNum);
        for (const CreditMemoLine& line : lines)
            AppendCreditMemoLine(userId, refNum, line.description, line.quantity, line.amount, line.chargeSlip,
                                 line.quantityIssued, idNum);
    };
    // Inside the caller's transaction a failure undoes only this rebuild and lets the caller decide on the rest.
    db::AtomicStep(conn, rebuild);
}

qint32 GetDrugOnHand(const QString& locationId, const QString& itemCode)
{
    db::Recordset rs = Conn().OpenProcedure(QStringLiteral("INVENTORY..Drug_Invent"), {locationId, itemCode});
    if (rs.IsEOF())
        return 0;
    // The stock figure becomes a whole number here, and a Null counts as 0.
    return vb::CLng(FieldNumber(rs.Value(QStringLiteral("OnHand")), 0));
}

double GetHMORate(const QString& idNum, const QString& roomCode, const QString& revenueId, const QString& itemCode)
{
    try {
        // Asked first, so that a patient without HMO cover costs no further look-ups.
        if (!IsHMOPatient(idNum))
            return 0;
        QString rateClass;
        if (idNum.endsWith(QLatin1Char('B')))
            rateClass = NurseERRateI ? QStringLiteral("I") : QStringLiteral("A");
        else
            rateClass = GetRoomClassification(roomCode);
        if (rateClass.trimmed().isEmpty())
            return 0;
        db::Recordset rs = Conn().OpenProcedure(QStringLiteral("Station..Nurse_GetHMORateByClass"),
                                                {revenueId, itemCode, rateClass});
        return rs.IsEOF() ? 0 : FieldNumber(rs.Value(QStringLiteral("HMORate")), 0);
    } catch (const std::exception&) {
        // Errors from the patient check and the room look-up end here too. A 0 can thus mean a
        // failed read as well as no HMO price, and the caller gets no sign of which.
        return 0;
    }
}

bool CheckZFirstPackage(const QString& patient)
{
    // Cleared before the read, so that neither a patient without the package nor a failed query
    // leaves the previous patient's transaction behind.
    ZPackageLastTransaction.clear();
    try {
        db::Recordset rs = Conn().OpenProcedure(QStringLiteral("Station..CheckZFirstPackagePx"), {patient});
        if (rs.IsEOF())
            return false;
        // A Null transaction becomes the empty text while the result is still true, so the return
        // value, not this text, tells whether the patient is under the package.
        ZPackageLastTransaction = FieldText(rs.Value(QStringLiteral("LastPDTransaction")));
        return true;
    } catch (const std::exception& e) {
        ShowErrorBox(e);
        return false;
    }
}

bool IsZPackageItem(const QString& itemCode)
{
    try {
        db::Recordset rs = Conn().OpenRecordset(
            QStringLiteral("SELECT TOP 1 ItemID FROM capd..tbcapdware_Invent WHERE ItemID = ? AND TransType = ?"),
            {itemCode, QStringLiteral("ZPACKAGE AND CASERATE")});
        // The item code is compared as passed, without trimming, and a single row with the fixed
        // transaction type is enough.
        return !rs.IsEOF();
    } catch (const std::exception& e) {
        ShowErrorBox(e);
        return false;
    }
}

} // namespace core
