/*
 * Saves one vital sign reading through a stored procedure, with its date and time sent in a
 * twelve-hour pattern that keeps the seconds.
 */
#include "chart/ChartData.h"

namespace chart::data {

void UpdateVitalSigns(db::Connection& connection, const VitalSignReading& reading)
{
    // The arguments are positional: visit, time, four measurements, then the user.
    connection.ExecuteProcedure(QStringLiteral("STATION..Nurse_UpdateVitalSigns"),
                                {reading.IdNum,
                                 db::DateArg{reading.TransDate, QStringLiteral("mm/dd/yyyy hh:mm:ss AM/PM")},
                                 reading.BloodPressure, reading.Temperature, reading.PulseRate,
                                 reading.RespiratoryRate, reading.UserID});
}

} // namespace chart::data
