// The patient profile's reads and writes: allergies, the visit's nursing profile, the texts carried from the last
// profile, the vital signs and history texts the tab shows, the earlier admissions, and the save's writes.

#include "chart/ChartData.h"

#include "platform/db/Recordset.h"

namespace chart::data {

namespace {

const QString ProfileDateFormat = QStringLiteral("mm/dd/yyyy hh:mm:ss AM/PM");

// Folds a database null into an invalid QVariant, so that callers see a single form of "no value".
// It serves the columns where null has to stay distinct from empty text or zero; TextOf serves
// those where text is enough.
QVariant ValueOf(const db::Recordset& rs, const QString& column)
{
    const QVariant& v = rs.Value(column);
    return db::IsNull(v) ? QVariant() : v;
}
QVariant ValueOf(const db::Recordset& rs, const char* column) { return ValueOf(rs, QString::fromLatin1(column)); }

QString TextOf(const db::Recordset& rs, const char* column) { return rs.Text(QString::fromLatin1(column)); }

// The writing side of ValueOf: a null value becomes a default Arg instead of an Arg built around
// the variant.
db::Arg ArgOf(const QVariant& v) { return db::IsNull(v) ? db::Arg() : db::Arg(v); }

} // namespace

std::optional<MasterAllergies> ReadMasterAllergies(db::Connection& c, const QString& hospNum)
{
    // Others stands sixth in the SELECT, between AllergyID5 and AllergyID6, and the reads below go
    // by position, so the column list and both loops must change together.
    db::Recordset rs = c.OpenRecordset(
        QStringLiteral("SELECT AllergyID1, AllergyID2, AllergyID3, AllergyID4, AllergyID5, Others, AllergyID6, "
                       "AllergyID7, AllergyID8, AllergyID9, AllergyID10, AllergyID11, AllergyID12 "
                       "FROM PATIENT_DATA..tbMasterAllergies WHERE Hospnum = ?"),
        {hospNum});
    if (rs.IsEOF())
        return std::nullopt;
    MasterAllergies row;
    // Columns 0 to 4 go to slots 0 to 4, which are AllergyID1 to AllergyID5.
    for (int i = 0; i < 5; ++i)
        row.AllergyID[std::size_t(i)] = rs.Text(i);
    row.Others = rs.Text(5);
    // Others took column 5, so from here the column runs one ahead of the slot: slot 5 reads
    // column 6 (AllergyID6) and slot 11 reads column 12 (AllergyID12).
    for (int i = 5; i < 12; ++i)
        row.AllergyID[std::size_t(i)] = rs.Text(i + 1);
    return row;
}

void DeleteMasterAllergies(db::Connection& c, const QString& hospNum)
{
    // Removes all rows of the hospital number. This delete and Nurse_Save_Allergy open no
    // transaction of their own, so a caller that replaces the row and needs both steps to stand or
    // fall together must open one around them.
    c.Execute(QStringLiteral("DELETE FROM PATIENT_DATA..tbMasterAllergies WHERE Hospnum = ?"), {hospNum});
}

void Nurse_Save_Allergy(db::Connection& c, const QString& hospNum, const MasterAllergies& row)
{
    // Builds fourteen positional arguments in the layout ReadMasterAllergies uses: the hospital
    // number, five allergies, Others, then the remaining seven allergies. Moving Others to the end
    // would shift each later allergy by one parameter.
    db::Args args{hospNum};
    for (int i = 0; i < 5; ++i)
        args.emplace_back(row.AllergyID[std::size_t(i)]);
    args.emplace_back(row.Others);
    for (int i = 5; i < 12; ++i)
        args.emplace_back(row.AllergyID[std::size_t(i)]);
    c.ExecuteProcedure(QStringLiteral("STATION..Nurse_Save_Allergy"), args);
}

std::optional<NurseProfile> ReadNurseProfile(db::Connection& c, const QString& hospNum, const QString& idNum)
{
    db::Recordset rs = c.OpenRecordset(
        QStringLiteral("SELECT TOP 1 PH1, PH2, PH3, PH4, FH1, FH2, FH3, FH4, PSH1, PSH2, PSH3, BriefHistory, PEskin, "
                       "PEheadneck, PEthorax, PEabdomen, PEextremeties, PElympnodes, PEgenitalia, PErectal, "
                       "PEneurological, PEOthers, Pasthistory, Others, PshOthers, Feeding, CurrentMedication, "
                       "AdmImpression, CourseWard, GrowthDevHistory, ImmunizationStatus, PhysicalExamination, Smoker, "
                       "Alcoholic, DrugUser, SmokePackYears, General, PEHEEnt, Chest, Heart, internal, Speculum "
                       "FROM STATION..tbNurseProfile WHERE Hospnum = ? AND IDNum = ?"),
        {hospNum, idNum});
    // No row gives nullopt, which a caller can tell from a profile that exists with empty texts.
    if (rs.IsEOF())
        return std::nullopt;
    NurseProfile p;
    // Column names count from 1 and slots from 0: i = 0 reads PH1 and FH1, i = 3 reads PH4 and
    // FH4. The values stay variants, so a null answer is not turned into a text.
    for (int i = 0; i < 4; ++i) {
        p.PH[std::size_t(i)] = ValueOf(rs, QStringLiteral("PH%1").arg(i + 1));
        p.FH[std::size_t(i)] = ValueOf(rs, QStringLiteral("FH%1").arg(i + 1));
    }
    // PSH has three numbered columns, not four, hence the separate loop.
    for (int i = 0; i < 3; ++i)
        p.PSH[std::size_t(i)] = ValueOf(rs, QStringLiteral("PSH%1").arg(i + 1));
    // These reads go by name, so the order of the SELECT list is free, but a field added here must
    // be added to that list as well.
    p.BriefHistory = TextOf(rs, "BriefHistory");
    p.PEskin = TextOf(rs, "PEskin");
    p.PEheadneck = TextOf(rs, "PEheadneck");
    p.PEthorax = TextOf(rs, "PEthorax");
    p.PEabdomen = TextOf(rs, "PEabdomen");
    p.PEextremeties = TextOf(rs, "PEextremeties");
    p.PElympnodes = TextOf(rs, "PElympnodes");
    p.PEgenitalia = TextOf(rs, "PEgenitalia");
    p.PErectal = TextOf(rs, "PErectal");
    p.PEneurological = TextOf(rs, "PEneurological");
    p.PEOthers = TextOf(rs, "PEOthers");
    p.Pasthistory = TextOf(rs, "Pasthistory");
    p.Others = TextOf(rs, "Others");
    p.PshOthers = TextOf(rs, "PshOthers");
    p.Feeding = TextOf(rs, "Feeding");
    p.CurrentMedication = TextOf(rs, "CurrentMedication");
    p.AdmImpression = TextOf(rs, "AdmImpression");
    p.CourseWard = TextOf(rs, "CourseWard");
    p.GrowthDevHistory = TextOf(rs, "GrowthDevHistory");
    p.ImmunizationStatus = TextOf(rs, "ImmunizationStatus");
    p.PhysicalExamination = TextOf(rs, "PhysicalExamination");
    // The three habit columns keep their stored value, null included, while SmokePackYears below
    // is read as plain text.
    p.Smoker = ValueOf(rs, "Smoker");
    p.Alcoholic = ValueOf(rs, "Alcoholic");
    p.DrugUser = ValueOf(rs, "DrugUser");
    p.SmokePackYears = TextOf(rs, "SmokePackYears");
    p.General = TextOf(rs, "General");
    p.PEHEEnt = TextOf(rs, "PEHEEnt");
    p.Chest = TextOf(rs, "Chest");
    p.Heart = TextOf(rs, "Heart");
    p.internal = TextOf(rs, "internal");
    p.Speculum = TextOf(rs, "Speculum");
    return p;
}

std::optional<CarriedProfileTexts> ReadLatestProfileTexts(db::Connection& c, const QString& hospNum,
                                                          bool outPatient)
{
    // A table name can't be bound to a ? mark, so it is put into the SQL text; it comes from these
    // two constants, and the hospital number stays a bound parameter.
    const QString visits = outPatient ? QStringLiteral("PATIENT_DATA..tbOutPatient") : QStringLiteral("PATIENT_DATA..tbPatient");
    // The join is on the hospital number alone, so each profile is paired with each dated visit:
    // two profiles and three visits give six rows. The sort puts the newest profile first and TOP
    // 1 keeps one row; the visit's date only breaks ties between equal Transdate values. Because
    // it is an inner join, a patient with no dated visit in the chosen table gets nullopt even
    // when a profile exists.
    db::Recordset rs = c.OpenRecordset(
        QStringLiteral("SELECT TOP 1 np.Others, np.Pasthistory, np.PshOthers "
                       "FROM STATION..tbNurseProfile np JOIN %1 v ON v.HospNum = np.Hospnum "
                       "WHERE np.Hospnum = ? AND v.AdmDate IS NOT NULL "
                       "ORDER BY np.Transdate DESC, v.AdmDate DESC")
            .arg(visits),
        {hospNum});
    if (rs.IsEOF())
        return std::nullopt;
    return CarriedProfileTexts{TextOf(rs, "Others"), TextOf(rs, "Pasthistory"), TextOf(rs, "PshOthers")};
}

std::optional<ProfileVitals> ReadAdmissionVitals(db::Connection& c, const QString& idNum)
{
    // The newest reading: the one the nurse took last (an admission without a history row still shows it).
    db::Recordset rs = c.OpenRecordset(
        QStringLiteral("SELECT TOP 1 v.BP, v.Temperature, v.PulseRate, v.RespRate, h.Height, h.Weight "
                       "FROM STATION..tbNurseVitalSigns v LEFT JOIN PATIENT_DATA..tbpatientHistory h ON h.IDNum = v.IDNum "
                       "WHERE v.IDNum = ? ORDER BY v.TransDate DESC"),
        {idNum});
    if (rs.IsEOF())
        return std::nullopt;
    // Only the six values of this query are set. Oxygen saturation, GCS, pain and pain scale keep
    // the defaults of ProfileVitals, whereas ReadOutPatientVitals fills them too.
    ProfileVitals v;
    v.Height = TextOf(rs, "Height");
    v.Weight = TextOf(rs, "Weight");
    v.BP = TextOf(rs, "BP");
    v.Temperature = TextOf(rs, "Temperature");
    v.PulseRate = TextOf(rs, "PulseRate");
    v.RespRate = TextOf(rs, "RespRate");
    return v;
}

std::optional<ProfileVitals> ReadOutPatientVitals(db::Connection& c, const QString& idNum)
{
    // An out-patient's vital signs are columns of the visit's history row, not a series of
    // readings, so there is no sort by date here as there is for admissions.
    db::Recordset rs = c.OpenRecordset(
        QStringLiteral("SELECT Height, Weight, BloodPressure, Temperature, PulseRate, RespiratoryRate, "
                       "OxygenSaturation, GCS, Pain, PainScale FROM PATIENT_DATA..tboutpatienthistory WHERE IDNum = ?"),
        {idNum});
    if (rs.IsEOF())
        return std::nullopt;
    ProfileVitals v;
    v.Height = TextOf(rs, "Height");
    v.Weight = TextOf(rs, "Weight");
    // This table spells out BloodPressure and RespiratoryRate where the admission's readings use
    // BP and RespRate; both reads end in the same struct members, so the caller needn't know which
    // table was used.
    v.BP = TextOf(rs, "BloodPressure");
    v.Temperature = TextOf(rs, "Temperature");
    v.PulseRate = TextOf(rs, "PulseRate");
    v.RespRate = TextOf(rs, "RespiratoryRate");
    v.OxygenSaturation = TextOf(rs, "OxygenSaturation");
    v.GCS = TextOf(rs, "GCS");
    // Pain and PainScale stay variants, so a null remains distinct from a recorded zero.
    v.Pain = ValueOf(rs, "Pain");
    v.PainScale = ValueOf(rs, "PainScale");
    return v;
}

std::optional<VisitHistoryTexts> ReadVisitHistoryTexts(db::Connection& c, const QString& idNum, bool outPatient)
{
    // Both history tables carry these six columns under the same names, so one SELECT serves both
    // and only the table name changes.
    const QString table = outPatient ? QStringLiteral("PATIENT_DATA..tboutpatienthistory")
                                     : QStringLiteral("PATIENT_DATA..tbpatientHistory");
    db::Recordset rs = c.OpenRecordset(
        QStringLiteral("SELECT BriefHistory, PhysicalExamination, AdmImpression, GrowthDevHistory, CourseWard, "
                       "ImmunizationStatus FROM %1 WHERE IDNum = ?")
            .arg(table),
        {idNum});
    if (rs.IsEOF())
        return std::nullopt;
    // The struct is filled by position, so these reads must keep the order of its members; two
    // swapped texts would still compile.
    return VisitHistoryTexts{TextOf(rs, "BriefHistory"),     TextOf(rs, "PhysicalExamination"),
                             TextOf(rs, "AdmImpression"),    TextOf(rs, "GrowthDevHistory"),
                             TextOf(rs, "CourseWard"),       TextOf(rs, "ImmunizationStatus")};
}

db::Recordset PreviousAdmissionRetrieve(db::Connection& c, const QString& hospNum)
{
    // Hands the recordset itself to the caller, who must check for the end and step through the
    // rows; the other reads of the profile copy their values into structs first.
    return c.OpenProcedure(QStringLiteral("Patient_Data..PreviousAdmissionRetrieve"), {hospNum});
}

void Nurse_Save_Profile(db::Connection& c, const NurseProfileArgs& r, bool siteZQ)
{
    // The procedure takes its arguments by position, so the order of all the blocks below matters.
    // First come twelve fixed ones: the two patient numbers, the brief history and nine
    // examination texts. Null texts go through ArgOf so that they are not sent as ordinary values.
    db::Args args{r.Hospnum,
                  r.IDNum,
                  ArgOf(r.BriefHistory),
                  ArgOf(r.PEskin),
                  ArgOf(r.PEheadneck),
                  ArgOf(r.PEthorax),
                  ArgOf(r.PEabdomen),
                  ArgOf(r.PEextremeties),
                  ArgOf(r.PElympnodes),
                  ArgOf(r.PEgenitalia),
                  ArgOf(r.PErectal),
                  ArgOf(r.PEneurological)};
    for (const QVariant& v : r.PH)
        args.push_back(ArgOf(v));
    // PSH goes between PH and FH, unlike in ReadNurseProfile, which reads PH and FH side by side.
    for (const QVariant& v : r.PSH)
        args.push_back(ArgOf(v));
    for (const QVariant& v : r.FH)
        args.push_back(ArgOf(v));
    args.emplace_back(db::DateArg{r.Transdate, ProfileDateFormat});
    args.emplace_back(r.UserID);
    for (const QVariant* v : {&r.Others, &r.PEOthers, &r.Pasthistory, &r.PshOthers})
        args.push_back(ArgOf(*v));
    // With siteZQ the call grows by seventeen arguments at the end, so the procedure on the server
    // must accept the longer list. PEHEEnt goes last here, although the read lists it right after
    // General. Without the flag these members are not sent, whatever the caller put in them.
    if (siteZQ)
        for (const QVariant* v : {&r.Feeding, &r.CurrentMedication, &r.CourseWard, &r.AdmImpression,
                                  &r.GrowthDevHistory, &r.ImmunizationStatus, &r.PhysicalExamination, &r.Smoker,
                                  &r.Alcoholic, &r.DrugUser, &r.SmokePackYears, &r.General, &r.Chest, &r.Heart,
                                  &r.internal, &r.Speculum, &r.PEHEEnt})
            args.push_back(ArgOf(*v));
    c.ExecuteProcedure(QStringLiteral("STATION..Nurse_Save_Profile"), args);
}

void UpdatePatientHistoryProfile(db::Connection& c, const QString& idNum, const PatientHistoryProfile& r)
{
    // Eight trimmed texts fill the SET list in order and the visit's number fills the WHERE. All
    // eight columns are overwritten, so a member left empty replaces the stored text; the caller
    // must load the texts it wants to keep. An UPDATE adds no row, so a visit without a history
    // row stays without one.
    c.Execute(QStringLiteral("UPDATE PATIENT_DATA..tbpatientHistory SET ADMDiagnosis = ?, ChiefComplaint = ?, "
                             "BriefHistory = ?, PhysicalExamination = ?, CourseWard = ?, ImmunizationStatus = ?, "
                             "GrowthDevHistory = ?, AdmImpression = ? WHERE IDNum = ?"),
              {r.ADMDiagnosis.trimmed(), r.ChiefComplaint.trimmed(), r.BriefHistory.trimmed(),
               r.PhysicalExamination.trimmed(), r.CourseWard.trimmed(), r.ImmunizationStatus.trimmed(),
               r.GrowthDevHistory.trimmed(), r.AdmImpression.trimmed(), idNum});
}

void UpdateOutPatientHistoryProfile(db::Connection& c, const QString& idNum, const OutPatientHistoryProfile& r)
{
    // The arguments are collected in the order of the ? marks in the finished statement: the
    // diagnosis, the optional complaint, six texts, and the visit's number last.
    db::Args args{r.AdmDiagnosis.trimmed()};
    QString complaint;
    // The complaint is written only when both its text and its codes are given; if either is
    // absent, all four complaint columns keep their stored values.
    if (r.ChiefComplaints && r.ChiefComplaintID) {
        // The fragment ends in a comma and a space because it is set directly before BriefHistory.
        // Left empty, it makes the statement read "AdmDiagnosis = ?, BriefHistory = ?".
        complaint = QStringLiteral("ChiefComplaints = ?, ChiefComplaintID1 = ?, ChiefComplaintID2 = ?, "
                                   "ChiefComplaintID3 = ?, ");
        // One text and three codes must follow, to match the four marks just added. The statement
        // then has twelve arguments; without the complaint it has eight.
        args.emplace_back(*r.ChiefComplaints);
        for (const QString& code : *r.ChiefComplaintID)
            args.emplace_back(code);
    }
    for (const QString* text : {&r.BriefHistory, &r.PhysicalExamination, &r.CourseWard, &r.ImmunizationStatus,
                                &r.GrowthDevHistory, &r.AdmImpression})
        args.emplace_back(text->trimmed());
    args.emplace_back(idNum);
    c.Execute(QStringLiteral("UPDATE PATIENT_DATA..tboutpatienthistory SET AdmDiagnosis = ?, %1BriefHistory = ?, "
                             "PhysicalExamination = ?, CourseWard = ?, ImmunizationStatus = ?, GrowthDevHistory = ?, "
                             "AdmImpression = ? WHERE IDNum = ?")
                  .arg(complaint),
              args);
}

void UpdateOutPatientHistoryVitals(db::Connection& c, const QString& idNum, const OutPatientHistoryVitals& r)
{
    db::Args args;
    // The pointers follow the order of the SET list below, which is not the column order of
    // ReadOutPatientVitals. As all ten are texts, a swap would put a value in the wrong column
    // without a compile error.
    for (const QString* text : {&r.BloodPressure, &r.PulseRate, &r.RespiratoryRate, &r.Temperature,
                                &r.OxygenSaturation, &r.Weight, &r.Height, &r.Pain, &r.PainScale, &r.GCS})
        args.emplace_back(text->trimmed());
    args.emplace_back(idNum);
    c.Execute(QStringLiteral("UPDATE PATIENT_DATA..tboutpatienthistory SET BloodPressure = ?, PulseRate = ?, "
                             "RespiratoryRate = ?, Temperature = ?, OxygenSaturation = ?, Weight = ?, Height = ?, "
                             "Pain = ?, PainScale = ?, GCS = ? WHERE IDNum = ?"),
              args);
}

} // namespace chart::data
