/*
 * Reads and writes the texts of one visit's certificate, which are spread over two tables. The
 * findings with the medications and the discharge remarks come from separate queries, so one part
 * can be found while the other is not. The write opens no transaction, so its updates stand or
 * fall together only inside the caller's.
 */
#include "disposition/MedCertData.h"

#include "platform/db/Connection.h"
#include "platform/db/Recordset.h"

namespace disposition {

namespace {

QString TextOf(const db::Recordset& rs, const QString& name) { return rs.IsNull(name) ? QString() : rs.Text(name); }

} // namespace

std::optional<QString> ReadDischargeRemarks(db::Connection& connection, const QString& idNum)
{
    db::Recordset rs = connection.OpenRecordset(
        QStringLiteral("SELECT DischargeRemarks FROM PATIENT_DATA..tbERMaster WHERE idnum = ?"), {idNum});
    if (rs.IsEOF())
        return std::nullopt;
    return TextOf(rs, QStringLiteral("DischargeRemarks"));
}

std::optional<CertificateTexts> ReadFindingsAndMedications(db::Connection& connection, const QString& idNum)
{
    db::Recordset rs = connection.OpenRecordset(
        QStringLiteral("SELECT Findings, Medications FROM PATIENT_DATA..tbOutPatientHistory WHERE IDNum = ?"), {idNum});
    if (rs.IsEOF())
        return std::nullopt;
    // The remarks are left empty here. Fill them from ReadDischargeRemarks before handing the
    // struct to WriteCertificateTexts, which would otherwise overwrite the stored remarks with
    // empty text.
    return CertificateTexts{TextOf(rs, QStringLiteral("Findings")), TextOf(rs, QStringLiteral("Medications")), {}};
}

bool HasClinicalRecord(db::Connection& connection, const QString& idNum)
{
    // The row itself counts, even when both of its texts are Null.
    return !connection
                .OpenRecordset(QStringLiteral("SELECT IDNum FROM PATIENT_DATA..tbOutPatientHistory WHERE IDNum = ?"),
                               {idNum})
                .IsEOF();
}

bool WriteCertificateTexts(db::Connection& connection, const QString& idNum, const CertificateTexts& texts)
{
    // The number of rows updated doubles as the test for a clinical record. Saving unchanged
    // findings still counts the row, so 0 means that the row is missing. Keep this update first,
    // so that a false result leaves nothing written.
    if (connection.Execute(QStringLiteral("UPDATE PATIENT_DATA..tbOutpatientHistory SET Findings = ? WHERE IDNUM = ?"),
                           {texts.Findings, idNum})
        == 0)
        return false;
    connection.Execute(QStringLiteral("UPDATE PATIENT_DATA..tbOutpatientHistory SET Medications = ? WHERE IDNUM = ?"),
                       {texts.Medications, idNum});
    connection.Execute(QStringLiteral("UPDATE PATIENT_DATA..TBERMASTER SET DischargeRemarks = ? WHERE IDNum = ?"),
                       {texts.DischargeRemarks, idNum});
    return true;
}

} // namespace disposition
