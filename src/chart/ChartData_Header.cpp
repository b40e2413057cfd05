/*
 * Reads the values around the chart's header: diet, visit history, membership, PhilHealth flag and
 * assessment lines. The single-row readers return nullopt when no row comes back, so a caller can
 * tell a missing row from a row with empty values. Each call runs its own query and keeps no state
 * between calls.
 */
#include "chart/ChartData.h"

namespace chart::data {

namespace {

QString Field(const db::Recordset& rs, const char* name) { return rs.Text(QString::fromLatin1(name)); }

} // namespace

std::optional<QString> AdmissionDiet(db::Connection& c, const QString& idNum)
{
    // The left join still gives a row when the admission has no matching diet, so that case
    // returns an empty text, while nullopt means the admission itself was not found.
    const db::Recordset rs = c.OpenRecordset(QStringLiteral("SELECT d.Diet, p.DietID FROM PATIENT_DATA..tbPatient2 p "
                                                            "LEFT OUTER JOIN BUILD_FILE..tbCoDiet d ON d.DietID = p.DietID "
                                                            "WHERE p.Idnum = ?"),
                                             {idNum});
    if (rs.IsEOF())
        return std::nullopt;
    return Field(rs, "Diet");
}

std::optional<HeaderHistoryRow> InPatientHistory(db::Connection& c, const QString& idNum)
{
    const db::Recordset rs = c.OpenRecordset(QStringLiteral("SELECT AdmDiagnosis, ChiefComplaint, AdmImpression, Height, "
                                                            "Weight FROM PATIENT_DATA..tbpatienthistory WHERE IDNUM = ?"),
                                             {idNum});
    if (rs.IsEOF())
        return std::nullopt;
    // The out-patient members ChiefComplaints and ChiefComplaintID1 to ChiefComplaintID3 are not
    // in this query and stay empty.
    HeaderHistoryRow row;
    row.AdmDiagnosis = Field(rs, "AdmDiagnosis");
    row.ChiefComplaint = Field(rs, "ChiefComplaint");
    row.AdmImpression = Field(rs, "AdmImpression");
    row.Height = Field(rs, "Height");
    row.Weight = Field(rs, "Weight");
    return row;
}

std::optional<HeaderHistoryRow> OutPatientHistory(db::Connection& c, const QString& idNum)
{
    const db::Recordset rs = c.OpenRecordset(
        QStringLiteral("SELECT AdmDiagnosis, AdmImpression, Height, Weight, ChiefComplaints, ChiefComplaintID1, "
                       "ChiefComplaintID2, ChiefComplaintID3 FROM PATIENT_DATA..tboutpatienthistory WHERE IDNUM = ?"),
        {idNum});
    if (rs.IsEOF())
        return std::nullopt;
    // ChiefComplaint stays empty here, since this table's complaint text goes into
    // ChiefComplaints; a caller has to pick the member by the kind of visit.
    HeaderHistoryRow row;
    row.AdmDiagnosis = Field(rs, "AdmDiagnosis");
    row.AdmImpression = Field(rs, "AdmImpression");
    row.Height = Field(rs, "Height");
    row.Weight = Field(rs, "Weight");
    row.ChiefComplaints = Field(rs, "ChiefComplaints");
    row.ChiefComplaintID1 = Field(rs, "ChiefComplaintID1");
    row.ChiefComplaintID2 = Field(rs, "ChiefComplaintID2");
    row.ChiefComplaintID3 = Field(rs, "ChiefComplaintID3");
    return row;
}

std::optional<MembershipRow> PatientMembership(db::Connection& c, const QString& idNum)
{
    const db::Recordset rs =
        c.OpenProcedure(QStringLiteral("STATION..sp_Get_Patient_ADMTypeMembership"), {idNum.trimmed()});
    if (rs.IsEOF())
        return std::nullopt;
    return MembershipRow{Field(rs, "Membership"), Field(rs, "ADMType")};
}

std::optional<QString> PhilhealthFlag(db::Connection& c, const QString& hospNum)
{
    const db::Recordset rs = c.OpenRecordset(
        QStringLiteral("SELECT Philhealth FROM PATIENT_DATA..tbMaster2 WHERE Hospnum = ?"), {hospNum.trimmed()});
    if (rs.IsEOF())
        return std::nullopt;
    // NULL is tested before the text is read, because Field would give "" for it. A stored value,
    // even an empty one, is returned as it is.
    return rs.IsNull(QStringLiteral("Philhealth")) ? QStringLiteral("0") : Field(rs, "Philhealth");
}

// Hands over the recordset itself, so the caller walks the lines and must expect none. Unlike in
// PatientMembership, the visit number is sent untrimmed.
db::Recordset AssessmentStatus(db::Connection& c, const QString& idNum)
{
    return c.OpenProcedure(QStringLiteral("STATION..sp_Nurse_Clinical_AssessmentStatus"), {idNum});
}

} // namespace chart::data
