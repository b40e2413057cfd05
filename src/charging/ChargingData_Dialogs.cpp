// The statements of the charge slip's dialogs: the tank reading, the pipe, the doctor's fees and the mark-ups.

#include "charging/ChargingData.h"

#include "platform/db/Value.h"

namespace charging::data {

namespace {

// Fills the row by column name but builds MarkUpType by position. All five members are QString, so
// the order here must stay that of the struct: two swapped texts would still compile.
MarkUpType ReadMarkUp(const db::Recordset& rs)
{
    return {rs.Text(QStringLiteral("MarkupID")), rs.Text(QStringLiteral("Markup")),
            rs.Text(QStringLiteral("Description")), rs.Text(QStringLiteral("Status")),
            rs.Text(QStringLiteral("Operation"))};
}

// Takes the recordset by value because MoveNext advances it; the callers hand over the one they
// have just opened. No rows give an empty vector.
std::vector<MarkUpType> ReadMarkUps(db::Recordset rs)
{
    std::vector<MarkUpType> types;
    for (; !rs.IsEOF(); rs.MoveNext())
        types.push_back(ReadMarkUp(rs));
    return types;
}

// The trailing space matters: the callers append "WHERE ..." or "ORDER BY ..." directly.
// ReadMarkUp looks these columns up by name, so one dropped here is missing there.
const QString MarkUpColumns = QStringLiteral("SELECT MarkupID, Markup, Description, Status, Operation FROM STATION..tbERMarkUp ");

} // namespace

std::optional<TankReading> LastTankReading(db::Connection& c, const QString& itemId, const QString& tankNum)
{
    // Two uses with the same TransDate are told apart by the higher OxygenID, so TOP 1 gives a
    // definite row.
    const db::Recordset rs = c.OpenRecordset(
            QStringLiteral("SELECT TOP 1 TankNum, InitialR, LastR FROM INVENTORY..tbCSROxygen "
                           "WHERE ItemID = ? AND TankNum = ? ORDER BY TransDate DESC, OxygenID DESC"),
            {itemId.trimmed(), tankNum.trimmed()});
    if (rs.IsEOF())
        return std::nullopt;
    // A reading that does not convert to a number comes out as 0.
    return TankReading{rs.Text(QStringLiteral("TankNum")), rs.Value(QStringLiteral("InitialR")).toDouble(),
                       rs.Value(QStringLiteral("LastR")).toDouble()};
}

std::vector<DoctorFee> ActiveDoctorFees(db::Connection& c, const QString& doctorId)
{
    // The filter runs on the server; a fee with a NULL Amount fails "Amount > 0" as well and is
    // left out.
    db::Recordset rs = c.OpenRecordset(
            QStringLiteral("SELECT Description, Amount FROM BUILD_FILE..tbCoDoctorBill "
                           "WHERE DoctorID = ? AND Status = 1 AND Amount > 0 ORDER BY Description"),
            {doctorId.trimmed()});
    std::vector<DoctorFee> fees;
    for (; !rs.IsEOF(); rs.MoveNext())
        fees.push_back({rs.Text(QStringLiteral("Description")), rs.Value(QStringLiteral("Amount")).toDouble()});
    return fees;
}

std::vector<MarkUpType> MarkUpTypes(db::Connection& c)
{
    return ReadMarkUps(c.OpenRecordset(MarkUpColumns + QStringLiteral("ORDER BY MarkupID")));
}

// Matches the beginning of the description and lists the hits by code. An empty text leaves the
// pattern "%", which matches every description that is not NULL.
std::vector<MarkUpType> MarkUpTypesStartingWith(db::Connection& c, const QString& text)
{
    // The typed text is a value: its own % and _ match themselves.
    QString pattern = text;
    // The "!" has to be doubled first; done last, it would also double the marks put before % and
    // _. "5%_a!" becomes "5!%!_a!!", and with the closing wildcard "5!%!_a!!%". The mark must stay
    // the one named in the ESCAPE clause.
    pattern.replace(QLatin1Char('!'), QStringLiteral("!!"))
            .replace(QLatin1Char('%'), QStringLiteral("!%"))
            .replace(QLatin1Char('_'), QStringLiteral("!_"));
    return ReadMarkUps(c.OpenRecordset(MarkUpColumns + QStringLiteral("WHERE Description LIKE ? ESCAPE '!' ORDER BY MarkupID"),
                                       {pattern + QLatin1Char('%')}));
}

std::vector<MarkUpType> ActiveMarkUpTypes(db::Connection& c)
{
    return ReadMarkUps(c.OpenRecordset(MarkUpColumns + QStringLiteral("WHERE Status = 'A' ORDER BY MarkupID")));
}

// Answers the first row of the procedure. Its result needs the same five column names as
// MarkUpColumns, since ReadMarkUp reads both.
std::optional<MarkUpType> SearchERMarkup(db::Connection& c, const QString& code)
{
    const db::Recordset rs = c.OpenProcedure(QStringLiteral("STATION..SearchERMarkup"), {code});
    if (rs.IsEOF())
        return std::nullopt;
    return ReadMarkUp(rs);
}

void SaveERMarkupValues(db::Connection& c, const QString& code, const QString& value, const QString& description,
                        const QString& status, const QString& operation)
{
    c.ExecuteProcedure(QStringLiteral("STATION..SaveERMarkupValues"), {code, value, description, status, operation});
}

std::optional<PipeItem> OpenClosePipeItem(db::Connection& c)
{
    // With several flagged items the one with the lowest OtherRevenueID is taken, so repeated
    // calls agree as long as the table is unchanged.
    const db::Recordset rs = c.OpenRecordset(
            QStringLiteral("SELECT TOP 1 OtherRevenueID, OtherRevenue, RateA FROM BUILD_FILE..tbCoOtherRevenue "
                           "WHERE OtherSectionID = 'OX' AND IsOpenCLose = '1' ORDER BY OtherRevenueID"));
    if (rs.IsEOF())
        return std::nullopt;
    return PipeItem{rs.Text(QStringLiteral("OtherRevenueID")), rs.Text(QStringLiteral("OtherRevenue")),
                    rs.Value(QStringLiteral("RateA")).toDouble()};
}

std::optional<OpenPipe> VisitOpenPipe(db::Connection& c, const QString& idNum)
{
    // Only rows with status 1 are looked at, so a visit whose pipes are all closed gives nullopt,
    // not an OpenPipe with Open false. Of several open ones the latest opened counts.
    const db::Recordset rs = c.OpenRecordset(
            QStringLiteral("SELECT TOP 1 IDNUM, STATUS, openingtime FROM STATION..tbopenclosetank "
                           "WHERE Status = 1 AND IDNum = ? ORDER BY openingtime DESC"),
            {idNum.trimmed()});
    if (rs.IsEOF())
        return std::nullopt;
    return OpenPipe{rs.Text(QStringLiteral("IDNUM")), rs.Value(QStringLiteral("STATUS")).toInt() != 0,
                    db::ParseDateText(rs.Text(QStringLiteral("openingtime")))};
}

void OpenCloseTank(db::Connection& c, const QString& stationCode, const QString& hospNum, const QString& idNum,
                   const QString& itemCode, const QString& startingTime, const QString& userId,
                   const QString& amount, const QString& status)
{
    // The arguments go by position: the seventh is a fixed empty text between the user and the
    // amount, and leaving it out would move the amount and the status one place forward.
    c.ExecuteProcedure(QStringLiteral("STATION..sp_OpenCloseTank"),
                       {stationCode, hospNum, idNum, itemCode, startingTime, userId, QString(), amount, status});
}

} // namespace charging::data
