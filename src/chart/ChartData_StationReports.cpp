/*
 * Runs the stored procedures that prepare the census and the discharge list of a station for one
 * report date.
 */
#include "chart/ChartData.h"

#include "platform/db/Value.h"

namespace chart::data {

void PrepareCensusByStation(db::Connection& c, const QDateTime& reportDate, const QString& stationCode)
{
    // The two procedures take their arguments in opposite order and the date in different
    // patterns: year first here, month first for the discharge list.
    c.ExecuteProcedure(QStringLiteral("PATIENT_DATA..sp_Adm_CensusByStation"),
                       {db::DateArg{reportDate, QStringLiteral("yyyy/mm/dd")}, stationCode.trimmed()});
}

void PrepareDischargeList(db::Connection& c, const QString& stationCode, const QDateTime& reportDate)
{
    c.ExecuteProcedure(QStringLiteral("STATION..Nurse_dischargeList"),
                       {stationCode.trimmed(), db::DateArg{reportDate, QStringLiteral("mm/dd/yyyy")}});
}

} // namespace chart::data
