/*
 * Reads, writes, deletes and checks the picture rows of a visit through parameterised statements
 * on the caller's connection. Both readers share one helper, which tells a missing row apart from
 * a row with an empty picture. The writer opens the matching row for update, or adds a new one,
 * and fills the same columns in either case.
 */
#include "trauma/AnatomicalDiagramData.h"

#include "platform/db/Connection.h"
#include "platform/db/Recordset.h"

namespace trauma {

namespace {

// No value means no row. A row whose picture is Null still gives a value, an empty byte array, so
// callers must test for both.
std::optional<QByteArray> FirstPicture(const db::Recordset& rs)
{
    if (rs.IsEOF())
        return std::nullopt;
    return rs.Value(QStringLiteral("PatImage")).toByteArray();
}

} // namespace

std::optional<QByteArray> ReadStoredPicture(db::Connection& connection, const QString& idNum, const QString& fileName)
{
    return FirstPicture(connection.OpenRecordset(
        QStringLiteral("select PatImage,FileName from patient_data.dbo.tbpatientimage where IDnum = ? and FileName = ?"),
        {idNum, fileName}));
}

std::optional<QByteArray> ReadFirstStoredPicture(db::Connection& connection, const QString& idNum)
{
    // There is no ORDER BY: if a visit has several rows, the server decides which comes first.
    return FirstPicture(connection.OpenRecordset(
        QStringLiteral("select PatImage,FileName from patient_data.dbo.tbpatientimage where IDnum = ?"), {idNum}));
}

void WriteStoredPicture(db::Connection& connection, const StoredPicture& picture, bool anyName)
{
    db::Recordset rs = anyName ? connection.OpenUpdatable(QStringLiteral("patient_data..tbpatientimage"),
                                                          QStringLiteral("idnum = ?"), {picture.IDNum})
                               : connection.OpenUpdatable(QStringLiteral("patient_data..tbpatientimage"),
                                                          QStringLiteral("idnum = ? and filename = ?"),
                                                          {picture.IDNum, picture.FileName});
    // Only the choice of row differs between new and existing; the columns below are set for both.
    // Setting FileName on a row found by visit alone is what renames it.
    if (rs.IsEOF())
        rs.AddNew();
    rs.SetValue(QStringLiteral("PatImage"), picture.PatImage);
    rs.SetValue(QStringLiteral("HospNum"), picture.HospNum);
    rs.SetValue(QStringLiteral("IDNum"), picture.IDNum);
    rs.SetValue(QStringLiteral("DoctorID"), picture.DoctorID);
    rs.SetValue(QStringLiteral("TransDate"), picture.TransDate);
    rs.SetValue(QStringLiteral("FileName"), picture.FileName);
    rs.SetValue(QStringLiteral("FileType"), picture.FileType);
    rs.SetValue(QStringLiteral("FileSize"), picture.FileSize);
    rs.SetValue(QStringLiteral("imgnote"), picture.imgnote);
    rs.Update();
}

void DeleteStoredPicture(db::Connection& connection, const QString& idNum, const QString& fileName)
{
    connection.Execute(QStringLiteral("delete from patient_data..tbpatientimage where IDNum = ? and FileName = ?"),
                       {idNum, fileName});
}

bool HasPrintablePicture(db::Connection& connection, const QString& idNum, const QString& fileName)
{
    // The file name is passed first because its placeholder stands in the join, ahead of the one
    // in the WHERE clause. The inner join gives no row when either the out-patient record or the
    // picture is missing.
    return !connection
                .OpenRecordset(QStringLiteral("select o.IDNum from Patient_Data..tboutpatient o "
                                              "join Patient_Data..tbPatientImage i on i.IDNum = o.IDNum "
                                              "and i.FileName = ? where o.IDNum = ?"),
                               {fileName, idNum})
                .IsEOF();
}

} // namespace trauma
