/*
 * Reads and writes small pieces of a chart straight in the database: precautions, height and
 * weight, the station log, the SOP list and the TBERFOROR tag. The functions share no state; each
 * takes the caller's connection and runs one statement or stored procedure on it. For the
 * precautions, the form of the visit number picks the table, so reader and writer go through the
 * same test and stay on the same row.
 */
#include "chart/ChartData.h"

#include "platform/db/Recordset.h"

namespace chart::data {

namespace {

// An out-patient visit's number ends in "B"; its clinical history is tbOutPatientHistory, an admission's
// tbPatientHistory.
bool IsOutPatientVisit(const QString& idNum) { return idNum.trimmed().endsWith(QLatin1Char('B'), Qt::CaseInsensitive); }

} // namespace

QString ReadPrecautions(db::Connection& c, const QString& idNum)
{
    const QString sql = IsOutPatientVisit(idNum)
        ? QStringLiteral("SELECT Precautions FROM PATIENT_DATA..tbOutPatientHistory WHERE IDNum = ?")
        : QStringLiteral("SELECT Precautions FROM PATIENT_DATA..tbPatientHistory WHERE IDNum = ?");
    // The number is trimmed here as in the table test: "1234B " picks the out-patient table and is
    // looked up as "1234B".
    const db::Recordset rs = c.OpenRecordset(sql, {idNum.trimmed()});
    return rs.IsEOF() ? QString() : rs.Text(QStringLiteral("Precautions"));
}

// Returns false when no row carries the number; nothing is inserted in that case, so the history
// row has to exist first.
bool UpdatePrecautions(db::Connection& c, const QString& idNum, const QString& text)
{
    const QString sql = IsOutPatientVisit(idNum)
        ? QStringLiteral("UPDATE PATIENT_DATA..tbOutPatientHistory SET Precautions = ? WHERE IDNum = ?")
        : QStringLiteral("UPDATE PATIENT_DATA..tbPatientHistory SET Precautions = ? WHERE IDNum = ?");
    return c.Execute(sql, {text, idNum.trimmed()}) > 0;
}

void SavePatientHeightWeight(db::Connection& c, const QString& idNum, const QString& height, const QString& weight)
{
    c.ExecuteProcedure(QStringLiteral("STATION..sp_Nurse_Save_Patient_HTWT"), {idNum, height, weight});
}

void SaveStationLog(db::Connection& c, const QString& idNum, const QString& remarks, const QString& userId,
                    const QString& stationId)
{
    c.ExecuteProcedure(QStringLiteral("STATION..sp_Save_Station_Logs"), {idNum, remarks, userId, stationId});
}

std::vector<SopRow> LoadSOP(db::Connection& c, const QString& search)
{
    db::Recordset rs = c.OpenProcedure(QStringLiteral("station..sp_LoadSOP"), {search});
    std::vector<SopRow> rows;
    rows.reserve(std::size_t(rs.RecordCount()));
    // The loop ends on IsEOF; RecordCount serves only to size the vector beforehand.
    for (; !rs.IsEOF(); rs.MoveNext())
        rows.push_back({rs.Text(QStringLiteral("SOPTitle")), rs.Text(QStringLiteral("SOPCode")),
                        rs.Text(QStringLiteral("QPNumber")), rs.Text(QStringLiteral("SOPDescription")),
                        rs.Text(QStringLiteral("Department"))});
    return rows;
}

void DeleteORTag(db::Connection& c, const QString& idNum)
{
    c.Execute(QStringLiteral("DELETE FROM PATIENT_DATA..TBERFOROR WHERE IDNum = ?"), {idNum});
}

void InsertORTag(db::Connection& c, const QString& idNum, const QString& remarks, const QString& userId)
{
    // Transdate comes from the database server's clock, not the workstation's. An existing row for
    // the visit is left as it is; DeleteORTag removes it.
    c.Execute(QStringLiteral("INSERT INTO PATIENT_DATA..TBERFOROR (IDNum, Transdate, Remarks, UserID) "
                             "VALUES (?, GETDATE(), ?, ?)"),
              {idNum, remarks, userId});
}

} // namespace chart::data
