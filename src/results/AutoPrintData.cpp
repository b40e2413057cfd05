/*
 * Wraps the stored procedures and statements behind the printing of verified results: reading the
 * waiting lists, staging a radiology result, and marking or clearing a request. The functions keep
 * no state and work on the caller's connection, passing their values as parameters. The two that
 * write in more than one step open their own transaction and commit it last.
 */
#include "results/AutoPrintData.h"

#include "platform/db/Connection.h"

namespace results {

db::Recordset LabAutoPrintList(db::Connection& connection, const QString& stationCode)
{
    return connection.OpenProcedure(QStringLiteral("STATION..sp_Nurse_Get_LabAutoPrint"), {stationCode});
}

db::Recordset RadiologyAutoPrintList(db::Connection& connection, const QString& stationCode, int radiologyType)
{
    return connection.OpenProcedure(QStringLiteral("STATION..sp_Nurse_Get_RadiologyAutoPrint"),
                                    {stationCode, radiologyType});
}

db::Recordset RadiologyResult(db::Connection& connection, const QString& requestNum, int radiologyType)
{
    return connection.OpenProcedure(QStringLiteral("STATION..sp_Nurse_Get_RadiologyResults"),
                                    {requestNum, radiologyType});
}

void StageRadiologyResult(db::Connection& connection, const RadiologyPrintRow& r)
{
    db::Transaction transaction(connection);
    // Clears what this user staged earlier for this visit, so that a repeated print does not leave
    // two rows; rows of other users stay.
    connection.Execute(QStringLiteral("DELETE FROM RADIOLOGY..tbRadioResult WHERE UserID = ? AND AdmNum = ?"),
                       {r.UserID, r.AdmNum});
    // The values go by position, so their order here has to follow the procedure's parameters and
    // not the struct by chance.
    connection.ExecuteProcedure(QStringLiteral("RADIOLOGY..SPRADIO_ResultPrint"),
                                {r.PatientName, r.HospNum, r.AttendingDoctor, r.Examination, r.CivilStatus, r.Age,
                                 r.Sex, r.AdmNum, r.XrayNum, r.RoomID, r.ResultDate, r.Interpretation, r.DoctorName,
                                 r.Address, r.TelNum, r.FileNum, r.ControlNum, r.UserID, r.Radiologist2, r.Remarks,
                                 r.Note, r.RadCode, r.Radiologist3, r.Radiologist4});
    transaction.Commit();
}

void MarkResultPrinted(db::Connection& connection, const QString& requestNum, const QString& departmentCode)
{
    connection.ExecuteProcedure(QStringLiteral("STATION..sp_Comm_UpdateMasterFile"), {requestNum, departmentCode});
}

QString ClearedRemarks(const QString& requestNum, const QString& departmentCode)
{
    // Department "CT" and request 1234 give "CLEARED RESULT WITHOUT DEPARTMENT RESULT: CT 1234".
    return QStringLiteral("CLEARED RESULT WITHOUT DEPARTMENT RESULT: ") + departmentCode + QLatin1Char(' ') + requestNum;
}

void ClearUnprintableResult(db::Connection& connection, const QString& requestNum, const QString& departmentCode,
                            const QString& idNum, const QString& userId, const QString& stationCode)
{
    db::Transaction transaction(connection);
    // Runs on the same connection and so inside this transaction: if the log entry fails, the mark
    // is undone with it.
    MarkResultPrinted(connection, requestNum, departmentCode);
    connection.Execute(QStringLiteral("INSERT INTO STATION..tbStationLogs (Idnum, Transdate, Remarks, UserID, Hostname, "
                                      "StationID) VALUES (?, GETDATE(), ?, ?, HOST_NAME(), ?)"),
                       {idNum, ClearedRemarks(requestNum, departmentCode), userId, stationCode});
    transaction.Commit();
}

} // namespace results
