#include "platform/suitedb/NativeProcedures.h"
#include "platform/suitedb/NativeArgs.h"

#include "platform/db/Connection.h"
#include "platform/db/Like.h"
#include "platform/db/SqliteFunctions.h"

#include <QDateTime>
#include <QRegularExpression>
#include <QStringList>

#include <sqlite3.h>

#include <cmath>

namespace suitedb {

namespace {

// ---- arguments ----------------------------------------------------------------------------------------------------

QString DateText(const QVariant& stored, const QString& format)
{
    if (db::IsNull(stored))
        return {};
    const QDateTime d = db::ParseDateText(stored.toString());
    return d.isValid() ? d.toString(format) : QString();
}

bool Exists(db::Connection& c, const QString& sql, const db::Args& args)
{
    return !c.OpenRecordset(sql, args).IsEOF();
}

// ---- visit and ER numbers -----------------------------------------------------------------------------------------

// One counter of tbERNumberCounter: the numbers it hands out, how they are written and where they are used.
struct NumberKind {
    const char* counter;   // CounterName
    int digits;            // the number is this many digits, with leading zeros
    const char* suffix;    // written after the digits ("B" for an out-patient visit)
    const char* usedSql;   // a row when the full number is in use or was (two "?": the number)
    const char* highestSql; // the numbers in use from the highest down (one "?": the highest possible number)
};

const NumberKind kVisitNumber{
    "IDNUM", 9, "B",
    "SELECT 1 FROM PATIENT_DATA..tbOutPatient WHERE IdNum = ? UNION ALL "
    "SELECT 1 FROM PATIENT_DATA..tbERRevokedRegistration WHERE IDNum = ?",
    "SELECT TOP 50 IdNum FROM PATIENT_DATA..tbOutPatient WHERE IdNum >= '0' AND IdNum <= ? ORDER BY IdNum DESC"};
const NumberKind kErNumber{
    "ERNUM", 8, "",
    "SELECT 1 FROM PATIENT_DATA..tbERMaster WHERE ERNum = ? UNION ALL "
    "SELECT 1 FROM PATIENT_DATA..tbERRevokedRegistration WHERE ERNum = ?",
    "SELECT TOP 50 ERNum FROM PATIENT_DATA..tbERMaster WHERE ERNum >= '0' AND ERNum <= ? ORDER BY ERNum DESC"};

QString FormatNumber(const NumberKind& kind, qint64 n)
{
    return QStringLiteral("%1").arg(n, kind.digits, 10, QLatin1Char('0')) + QLatin1String(kind.suffix);
}

// The highest number of this kind in use (0 when none): numbers written another way are passed over.
qint64 HighestInUse(db::Connection& c, const NumberKind& kind)
{
    const QRegularExpression shape(QStringLiteral("^\\d{%1}%2$").arg(kind.digits).arg(QLatin1String(kind.suffix)));
    db::Recordset rs = c.OpenRecordset(QString::fromLatin1(kind.highestSql),
                                       {QString(kind.digits, QLatin1Char('9')) + QLatin1String(kind.suffix)});
    for (; !rs.IsEOF(); rs.MoveNext()) {
        const QString n = rs.Text(0);
        if (shape.match(n).hasMatch())
            return n.left(kind.digits).toLongLong();
    }
    return 0;
}

// Draws the next number after both the counter and the highest number in use (numbers written by other means, such
// as an import, lie ahead of the counter), inside the caller's transaction: a rolled-back registration gives it back.
QString DrawNumber(db::Connection& c, const NumberKind& kind)
{
    const QString name = QString::fromLatin1(kind.counter);
    const int width = kind.digits + int(qstrlen(kind.suffix));
    for (int attempt = 0; attempt < 100; ++attempt) {
        const qint64 highest = HighestInUse(c, kind);
        if (c.Execute(QStringLiteral("UPDATE PATIENT_DATA..tbERNumberCounter "
                                     "SET LastNumber = CASE WHEN LastNumber < ? THEN ? ELSE LastNumber END + 1 "
                                     "WHERE CounterName = ?"),
                      {highest, highest, name}) != 1)
            c.Execute(QStringLiteral("INSERT INTO PATIENT_DATA..tbERNumberCounter (CounterName, LastNumber) VALUES (?, ?)"),
                      {name, highest + 1});
        db::Recordset rs = c.OpenRecordset(
            QStringLiteral("SELECT LastNumber FROM PATIENT_DATA..tbERNumberCounter WHERE CounterName = ?"), {name});
        const QString number = FormatNumber(kind, rs.Value(0).toLongLong());
        if (number.size() > width)
            throw db::Error(QStringLiteral("The %1 counter has run out of numbers.").arg(name));
        if (!Exists(c, QString::fromLatin1(kind.usedSql), {number, number}))
            return number.left(kind.digits);
    }
    throw db::Error(QStringLiteral("No free number was found for the %1 counter.").arg(name));
}

// ER_NewIDNum @ERIDNum OUTPUT: a new visit number, nine digits without the "B" the visit carries.
// ER_NewERNum @ERNum OUTPUT: a new ER number, eight digits.
// Both also answer the number as a one-row result (column ERIDNum or ERNum).
NativeProcedure NewNumber(const NumberKind& kind, const QString& column)
{
    return [&kind, column](db::Connection& c, std::vector<QVariant>& args) {
        const QString number = DrawNumber(c, kind);
        if (!args.empty())
            args[0] = number;
        return db::Recordset({column}, {{QVariant(number)}});
    };
}

// ---- the ER visit -------------------------------------------------------------------------------------------------

// sp_ER_UpdateMaster: creates the ER visit's rows (out-patient visit, ER registration, visit history, and the vital
// signs taken at arrival as its first vital-signs reading) for a new visit and updates them for one already on file. The 37 arguments in order: hospital number, visit number, ER
// number, registration date and time, account number, visit status of a new visit, type of patient ("O"/"N"),
// hospital plan ("C"/"P"), services 1-5, blood pressure, temperature, weight, chief complaint, how admitted,
// brought by, ER classification, user, doctors 1-5, chief complaint codes 1-3, pulse rate, respiratory rate,
// admission type, Mervale (0/1), house case (0/1), LOA number, height, referring hospital.
db::Recordset UpdateErMaster(db::Connection& c, std::vector<QVariant>& a)
{
    const QString hosp = Trimmed(a, 0);
    const QString idnum = Trimmed(a, 1);
    if (hosp.isEmpty() || idnum.isEmpty())
        throw db::Error(QStringLiteral("sp_ER_UpdateMaster: the hospital number and the visit number are required."));
    if (!Exists(c, QStringLiteral("SELECT 1 FROM PATIENT_DATA..tbMaster WHERE HospNum = ?"), {hosp}))
        throw db::Error(QStringLiteral("sp_ER_UpdateMaster: patient %1 is not on file.").arg(hosp));
    db::Recordset visit = c.OpenRecordset(
        QStringLiteral("SELECT HospNum, AdmDate FROM PATIENT_DATA..tbOutPatient WHERE IdNum = ?"), {idnum});
    if (!visit.IsEOF() && visit.Text(0).trimmed().compare(hosp, Qt::CaseInsensitive) != 0)
        throw db::Error(QStringLiteral("sp_ER_UpdateMaster: visit %1 belongs to another patient.").arg(idnum));
    const bool isNew = visit.IsEOF();
    const QVariant registeredBefore = isNew ? QVariant() : visit.Value(1);
    const db::Arg registered = DateTimeOrNow(c, a, 3, "sp_ER_UpdateMaster");
    const QString ernum = Trimmed(a, 2);
    const db::Arg user = Text(a, 20);

    if (isNew) {
        c.Execute(QStringLiteral(
                      "INSERT INTO PATIENT_DATA..tbOutPatient (IdNum, HospNum, AdmDate, AccountNum, OPDStatus, OPDType, "
                      "HospPlan, Service1, Service2, Service3, Service4, Service5, Doctor1, Doctor2, Doctor3, Doctor4, "
                      "Doctor5, AdmType, Mervale, ISHouseCase, LOANum, ReferredBy, UserID) "
                      "VALUES (?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?)"),
                  {idnum, hosp, registered, Text(a, 4), Text(a, 5), Text(a, 6), Text(a, 7), Text(a, 8), Text(a, 9),
                   Text(a, 10), Text(a, 11), Text(a, 12), Text(a, 21), Text(a, 22), Text(a, 23), Text(a, 24),
                   Text(a, 25), Text(a, 31), Flag(a, 32), Flag(a, 33), Text(a, 34), Text(a, 36), user});
    } else {
        // The status, discharge and billing of a visit on file are not the registration's to change.
        c.Execute(QStringLiteral(
                      "UPDATE PATIENT_DATA..tbOutPatient SET AdmDate = ?, AccountNum = ?, OPDType = ?, HospPlan = ?, "
                      "Service1 = ?, Service2 = ?, Service3 = ?, Service4 = ?, Service5 = ?, Doctor1 = ?, Doctor2 = ?, "
                      "Doctor3 = ?, Doctor4 = ?, Doctor5 = ?, AdmType = ?, Mervale = ?, ISHouseCase = ?, LOANum = ?, "
                      "ReferredBy = ? WHERE IdNum = ?"),
                  {registered, Text(a, 4), Text(a, 6), Text(a, 7), Text(a, 8), Text(a, 9), Text(a, 10), Text(a, 11),
                   Text(a, 12), Text(a, 21), Text(a, 22), Text(a, 23), Text(a, 24), Text(a, 25), Text(a, 31),
                   Flag(a, 32), Flag(a, 33), Text(a, 34), Text(a, 36), idnum});
    }

    // The ER registration: a visit registered elsewhere gets its ER row when the ER first stores it.
    if (Exists(c, QStringLiteral("SELECT 1 FROM PATIENT_DATA..tbERMaster WHERE IdNum = ?"), {idnum})) {
        c.Execute(QStringLiteral("UPDATE PATIENT_DATA..tbERMaster SET ERNum = CASE WHEN ? = '' THEN ERNum ELSE ? END, "
                                 "PatientClassification = ?, ERDate = ? WHERE IdNum = ?"),
                  {ernum, ernum, Text(a, 19), registered, idnum});
    } else {
        c.Execute(QStringLiteral("INSERT INTO PATIENT_DATA..tbERMaster (IdNum, HospNum, ERNum, PatientClassification, "
                                 "ERDate, UserID) VALUES (?, ?, ?, ?, ?, ?)"),
                  {idnum, hosp, ernum.isEmpty() ? db::Arg() : db::Arg(ernum), Text(a, 19), registered, user});
    }

    // The visit's clinical data as registered.
    const db::Args history = {Text(a, 13), Text(a, 14), Text(a, 15), Text(a, 16), Text(a, 16), Text(a, 17),
                              Text(a, 18), Text(a, 26), Text(a, 27), Text(a, 28), Text(a, 29), Text(a, 30),
                              Text(a, 35)};
    if (Exists(c, QStringLiteral("SELECT 1 FROM PATIENT_DATA..tboutpatienthistory WHERE IDNum = ?"), {idnum})) {
        db::Args args = history;
        args.emplace_back(idnum);
        c.Execute(QStringLiteral("UPDATE PATIENT_DATA..tboutpatienthistory SET BloodPressure = ?, Temperature = ?, "
                                 "Weight = ?, ChiefComplaint = ?, ChiefComplaints = ?, HowAdm = ?, BroughtBy = ?, "
                                 "ChiefComplaintID1 = ?, ChiefComplaintID2 = ?, ChiefComplaintID3 = ?, PulseRate = ?, "
                                 "RespiratoryRate = ?, Height = ? WHERE IDNum = ?"),
                  args);
    } else {
        db::Args args = {idnum, hosp};
        args.insert(args.end(), history.begin(), history.end());
        c.Execute(QStringLiteral("INSERT INTO PATIENT_DATA..tboutpatienthistory (IDNum, HospNum, BloodPressure, "
                                 "Temperature, Weight, ChiefComplaint, ChiefComplaints, HowAdm, BroughtBy, "
                                 "ChiefComplaintID1, ChiefComplaintID2, ChiefComplaintID3, PulseRate, RespiratoryRate, "
                                 "Height) VALUES (?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?)"),
                  args);
    }

    // The vital signs taken at arrival are the visit's first reading, at the registration's time and by the user who
    // registered it; an edit of the registration corrects that reading (found at the registration time it had).
    const db::Args reading = {Text(a, 13), Text(a, 14), Text(a, 29), Text(a, 30)};
    const bool anyTaken = !Trimmed(a, 13).isEmpty() || !Trimmed(a, 14).isEmpty() || !Trimmed(a, 29).isEmpty() ||
                          !Trimmed(a, 30).isEmpty();
    db::Recordset arrival;
    if (!isNew && !db::IsNull(registeredBefore))
        arrival = c.OpenRecordset(QStringLiteral("SELECT TOP 1 VitalSignID FROM STATION..tbNurseVitalSigns "
                                                 "WHERE IDNum = ? AND TransDate = ? ORDER BY VitalSignID"),
                                  {idnum, registeredBefore});
    if (!isNew && !db::IsNull(registeredBefore) && !arrival.IsEOF()) {
        const QVariant id = arrival.Value(0);
        if (anyTaken)
            c.Execute(QStringLiteral("UPDATE STATION..tbNurseVitalSigns SET TransDate = ?, BP = ?, Temperature = ?, "
                                     "PulseRate = ?, RespRate = ? WHERE VitalSignID = ?"),
                      {registered, reading[0], reading[1], reading[2], reading[3], id});
        else
            c.Execute(QStringLiteral("DELETE FROM STATION..tbNurseVitalSigns WHERE VitalSignID = ?"), {id});
    } else if (anyTaken) {
        c.Execute(QStringLiteral("INSERT INTO STATION..tbNurseVitalSigns (IDNum, TransDate, BP, Temperature, PulseRate, "
                                 "RespRate, UserID) VALUES (?, ?, ?, ?, ?, ?, ?)"),
                  {idnum, registered, reading[0], reading[1], reading[2], reading[3], TrimmedOrNull(a, 20)});
    }
    return {};
}

// SaveAdditionalInformation: the site's additional data of an ER visit, 30 texts in order: hospital number, visit
// number, nature, time, place and date of injury, medico-legal ("1" yes, "2" no, "0" not said), date disembarked,
// date embarked, vessel, condition on arrival ("1" alert, "2" unconscious, "0"), responds to verbal and to painful
// stimuli (0/1), bed number, seafarer, action slip number, the programme flags hemodialysis, chemotherapy, OMP, DOTS,
// diabetes, CP clearance, rehabilitation, radiotherapy and home care (0/1), expiry date, patient class, admission
// type, PEME and repatriated (0/1).
db::Recordset SaveAdditionalInformation(db::Connection& c, std::vector<QVariant>& a)
{
    const QString hosp = Trimmed(a, 0);
    const QString idnum = Trimmed(a, 1);
    if (hosp.isEmpty() || idnum.isEmpty())
        throw db::Error(QStringLiteral("SaveAdditionalInformation: the hospital number and the visit number are required."));
    auto code = [&](std::size_t i) { return db::Arg(Trimmed(a, i)); };

    c.Execute(QStringLiteral("UPDATE PATIENT_DATA..tboutpatienthistory SET NOI = ?, TOI = ?, POI = ?, DOI = ?, "
                             "hasMedicoLegal = ?, ArrivalCondition = ?, VerbalStimuli = ?, PainfulStimuli = ? "
                             "WHERE IDNum = ?"),
              {Text(a, 2), Text(a, 3), Text(a, 4), Text(a, 5), Trimmed(a, 6).toInt(), Trimmed(a, 10).toInt(),
               Flag(a, 11), Flag(a, 12), idnum});
    c.Execute(QStringLiteral("UPDATE PATIENT_DATA..tbMaster SET DisEmbarkedDate = ?, EmbarkedDate = ?, "
                             "CurrentVessel = ?, PatientType = ? WHERE HospNum = ?"),
              {DateOrNull(a, 7), DateOrNull(a, 8), Text(a, 9), code(26), hosp});
    c.Execute(QStringLiteral("UPDATE PATIENT_DATA..tbERMaster SET BedNumber = ?, SeaFarer = ? WHERE IdNum = ?"),
              {Text(a, 13), Text(a, 14), idnum});
    c.Execute(QStringLiteral("UPDATE PATIENT_DATA..tbOutPatient SET ActionSlipNum = ?, IsHemodialysis = ?, IsChemo = ?, "
                             "isOMP = ?, DOTS = ?, isDiabet = ?, isCPClearance = ?, isRehab = ?, IsRadiotherapy = ?, "
                             "isHomeCare = ?, ExpirationDate = ?, AdmType = ?, isPEME = ?, isREPAT = ? WHERE IdNum = ?"),
              {Text(a, 15), Flag(a, 16), Flag(a, 17), Flag(a, 18), Flag(a, 19), Flag(a, 20), Flag(a, 21), Flag(a, 22),
               Flag(a, 23), Flag(a, 24), DateOrNull(a, 25), code(27), Flag(a, 28), Flag(a, 29), idnum});
    return {};
}

// sp_ER_Save_Master_Dependents: adds one dependent of the patient (hospital number, name, birth date "mm/dd/yyyy";
// a date that is not one is kept as none).
db::Recordset SaveMasterDependent(db::Connection& c, std::vector<QVariant>& a)
{
    const QString hosp = Trimmed(a, 0);
    if (hosp.isEmpty() || Trimmed(a, 1).isEmpty())
        throw db::Error(QStringLiteral("sp_ER_Save_Master_Dependents: the hospital number and the name are required."));
    c.Execute(QStringLiteral("INSERT INTO PATIENT_DATA..tbMasterDependent (SeqNum, DependentName, BirthDate) "
                             "VALUES (?, ?, ?)"),
              {hosp, Text(a, 1), DateOrNull(a, 2)});
    return {};
}

// sp_ER_RevokePatient: cancels the ER registration of a visit (hospital number, visit number). The visit's rows go;
// a record of the registration stays in tbERRevokedRegistration. A visit that is not the patient's ER visit, or
// that was discharged, is refused with an error.
db::Recordset RevokePatient(db::Connection& c, std::vector<QVariant>& a)
{
    const QString hosp = Trimmed(a, 0);
    const QString idnum = Trimmed(a, 1);
    db::Recordset visit = c.OpenRecordset(
        QStringLiteral("SELECT o.IdNum, o.AdmDate, o.DcrDate, e.ERNum, e.IdNum AS ERIdNum FROM PATIENT_DATA..tbOutPatient o "
                       "LEFT JOIN PATIENT_DATA..tbERMaster e ON e.IdNum = o.IdNum "
                       "WHERE o.IdNum = ? AND o.HospNum = ?"),
        {idnum, hosp});
    if (visit.IsEOF() || visit.IsNull(QStringLiteral("ERIdNum")))
        throw db::Error(QStringLiteral("No ER registration of visit %1 of patient %2 was found.").arg(idnum, hosp));
    if (!visit.Text(QStringLiteral("DcrDate")).trimmed().isEmpty())
        throw db::Error(QStringLiteral("Visit %1 is already discharged; its registration cannot be revoked.").arg(idnum));
    c.Execute(QStringLiteral("DELETE FROM PATIENT_DATA..tbERRevokedRegistration WHERE IDNum = ?"), {idnum});
    c.Execute(QStringLiteral("INSERT INTO PATIENT_DATA..tbERRevokedRegistration (IDNum, HospNum, ERNum, AdmDate, "
                             "RevokeDate) VALUES (?, ?, ?, ?, ?)"),
              {idnum, hosp, visit.Value(QStringLiteral("ERNum")), visit.Value(QStringLiteral("AdmDate")),
               ServerNowText(c)});
    for (const char* table : {"PATIENT_DATA..tbERInformant", "PATIENT_DATA..tboutpatienthistory",
                              "PATIENT_DATA..tbERMaster", "PATIENT_DATA..tbOutPatient"})
        c.Execute(QStringLiteral("DELETE FROM %1 WHERE IDNum = ?").arg(QLatin1String(table)), {idnum});
    return {};
}

// ---- lists --------------------------------------------------------------------------------------------------------

QString ListDate(const QVariant& v)
{
    return DateText(v, QStringLiteral("MM/dd/yyyy hh:mm AP"));
}

// sp_Get_ER_PatientList: the registered ER visits, current ("0": not discharged) or previous ("1": discharged), of
// the patients whose last name begins with the third argument, of one hospital number, or one visit; with no
// criterion the newest visits. Arguments: patient kind ("O"), view, last name, hospital number, visit number. At most
// 500 visits, newest first. Columns: Hospital #, Admission #, Patient Name, Admission Date, Discharged Date,
// Billing Date.
db::Recordset RegisteredPatientList(db::Connection& c, std::vector<QVariant>& a)
{
    const QStringList columns = {QStringLiteral("Hospital #"), QStringLiteral("Admission #"),
                                 QStringLiteral("Patient Name"), QStringLiteral("Admission Date"),
                                 QStringLiteral("Discharged Date"), QStringLiteral("Billing Date")};
    const bool previous = Trimmed(a, 1) == QLatin1String("1");
    const QString last = Trimmed(a, 2);
    const QString hosp = Trimmed(a, 3);
    const QString idnum = Trimmed(a, 4);
    QString where = previous ? QStringLiteral("o.DcrDate IS NOT NULL") : QStringLiteral("o.DcrDate IS NULL");
    db::Args params;
    if (!idnum.isEmpty()) {
        where += QStringLiteral(" AND o.IdNum = ?");
        params.emplace_back(idnum);
    } else if (!hosp.isEmpty()) {
        where += QStringLiteral(" AND o.HospNum = ?");
        params.emplace_back(hosp);
    } else if (!last.isEmpty()) {
        where += QStringLiteral(" AND o.HospNum IN (SELECT HospNum FROM PATIENT_DATA..tbMaster WHERE LastName LIKE ?")
            + QLatin1String(db::kLikeEscape) + u')';
        params.emplace_back(db::LikePrefix(last));
    }
    db::Recordset rs = c.OpenRecordset(
        QStringLiteral("SELECT TOP 500 o.HospNum, o.IdNum, "
                       "RTRIM(CONCAT(RTRIM(ISNULL(m.LastName, '')), ', ', RTRIM(ISNULL(m.FirstName, '')), ' ', "
                       "RTRIM(ISNULL(m.MiddleName, '')))) AS PatientName, o.AdmDate, o.DcrDate, o.BillingDate "
                       "FROM PATIENT_DATA..tbOutPatient o "
                       "JOIN PATIENT_DATA..tbERMaster e ON e.IdNum = o.IdNum "
                       "LEFT JOIN PATIENT_DATA..tbMaster m ON m.HospNum = o.HospNum WHERE ") +
            where + QStringLiteral(" ORDER BY o.AdmDate DESC, o.IdNum DESC"),
        params);
    std::vector<std::vector<QVariant>> rows;
    for (; !rs.IsEOF(); rs.MoveNext())
        rows.push_back({rs.Value(0), rs.Value(1), rs.Value(2), ListDate(rs.Value(3)), ListDate(rs.Value(4)),
                        ListDate(rs.Value(5))});
    return db::Recordset(columns, std::move(rows));
}

// sp_Get_ERPastConsultation: the patient's ER visits, newest first: visit number, ER number, consultation date,
// first service and first doctor's name.
db::Recordset PastConsultations(db::Connection& c, std::vector<QVariant>& a)
{
    db::Recordset rs = c.OpenRecordset(
        QStringLiteral("SELECT o.IdNum, e.ERNum, o.AdmDate, ISNULL(s.Service, ISNULL(o.Service1, '')) AS Service, "
                       "CASE WHEN d.DoctorID IS NULL THEN ISNULL(o.Doctor1, '') "
                       "ELSE RTRIM(CONCAT(RTRIM(ISNULL(d.LastName, '')), ', ', RTRIM(ISNULL(d.FirstName, '')), ' ', "
                       "RTRIM(ISNULL(d.MiddleName, '')))) END AS DoctorName "
                       "FROM PATIENT_DATA..tbOutPatient o "
                       "JOIN PATIENT_DATA..tbERMaster e ON e.IdNum = o.IdNum "
                       "LEFT JOIN BUILD_FILE..tbcoservice s ON s.ServiceID = o.Service1 "
                       "LEFT JOIN BUILD_FILE..tbCoDoctor d ON d.DoctorID = o.Doctor1 "
                       "WHERE o.HospNum = ? ORDER BY o.AdmDate DESC, o.IdNum DESC"),
        {Trimmed(a, 0)});
    std::vector<std::vector<QVariant>> rows;
    for (; !rs.IsEOF(); rs.MoveNext())
        rows.push_back({rs.Value(0), rs.Value(1), ListDate(rs.Value(2)), rs.Value(3), rs.Value(4)});
    return db::Recordset({QStringLiteral("ADM Number"), QStringLiteral("ER Number"),
                          QStringLiteral("Consultation Date"), QStringLiteral("Service"),
                          QStringLiteral("Doctor's Name")},
                         std::move(rows));
}

// ---- scalar functions ---------------------------------------------------------------------------------------------

// Runs a one-value query with one bound value on the function's own connection; nullopt when the query cannot run
// there (a connection without the suite's databases) or returns no row.
std::optional<QString> Scalar(sqlite3* handle, const char* sql, sqlite3_value* value)
{
    sqlite3_stmt* stmt = nullptr;
    if (sqlite3_prepare_v2(handle, sql, -1, &stmt, nullptr) != SQLITE_OK) {
        sqlite3_finalize(stmt);
        return std::nullopt;
    }
    sqlite3_bind_value(stmt, 1, value);
    std::optional<QString> result;
    if (sqlite3_step(stmt) == SQLITE_ROW) {
        const unsigned char* text = sqlite3_column_text(stmt, 0);
        result = text ? QString::fromUtf8(reinterpret_cast<const char*>(text)) : QString();
    }
    sqlite3_finalize(stmt);
    return result;
}

void ResultText(sqlite3_context* ctx, const QString& text)
{
    const QByteArray utf8 = text.toUtf8();
    sqlite3_result_text(ctx, utf8.constData(), int(utf8.size()), SQLITE_TRANSIENT);
}

// STATION.dbo.fn_isNewPatient(date, hospital number): "N" when the patient has an out-patient visit or an admission
// that began before the day of the date, else "Y".
void IsNewPatientFn(sqlite3_context* ctx, int, sqlite3_value** argv)
{
    if (sqlite3_value_type(argv[1]) == SQLITE_NULL)
        return ResultText(ctx, QStringLiteral("Y"));
    const unsigned char* dateText = sqlite3_value_text(argv[0]);
    QDateTime day = dateText ? db::ParseDateText(QString::fromUtf8(reinterpret_cast<const char*>(dateText)))
                             : QDateTime();
    if (!day.isValid())
        day = db::sqlitefn::ServerClockNow();
    const QByteArray start = day.date().toString(QStringLiteral("yyyy-MM-dd 00:00:00")).toUtf8();
    sqlite3* handle = sqlite3_context_db_handle(ctx);
    sqlite3_stmt* stmt = nullptr;
    const char* sql = "SELECT 1 FROM main.tbOutPatient WHERE HospNum = ?1 AND AdmDate < ?2 "
                      "UNION ALL SELECT 1 FROM main.tbPatient WHERE HospNum = ?1 AND AdmDate < ?2 LIMIT 1";
    if (sqlite3_prepare_v2(handle, sql, -1, &stmt, nullptr) != SQLITE_OK) {
        sqlite3_result_error(ctx, sqlite3_errmsg(handle), -1);
        sqlite3_finalize(stmt);
        return;
    }
    sqlite3_bind_value(stmt, 1, argv[1]);
    sqlite3_bind_text(stmt, 2, start.constData(), int(start.size()), SQLITE_TRANSIENT);
    const int rc = sqlite3_step(stmt);
    sqlite3_finalize(stmt);
    if (rc == SQLITE_ROW)
        return ResultText(ctx, QStringLiteral("N"));
    if (rc == SQLITE_DONE)
        return ResultText(ctx, QStringLiteral("Y"));
    sqlite3_result_error(ctx, sqlite3_errmsg(handle), -1);
}

// PATIENT_DATA.dbo.fn_GetPatientName(hospital number): "LAST, FIRST MIDDLE"; NULL for a patient not on file.
void PatientNameFn(sqlite3_context* ctx, int, sqlite3_value** argv)
{
    const auto name = Scalar(sqlite3_context_db_handle(ctx),
                             "SELECT rtrim(rtrim(ifnull(LastName, '')) || ', ' || rtrim(ifnull(FirstName, '')) || ' ' "
                             "|| rtrim(ifnull(MiddleName, ''))) FROM main.tbMaster WHERE HospNum = ?",
                             argv[0]);
    if (!name)
        return sqlite3_result_null(ctx);
    ResultText(ctx, *name);
}

// PATIENT_DATA.dbo.fn_GetCompleteAddress(hospital number): street, barangay, town and province, the parts that are
// given joined by ", "; NULL for a patient not on file.
void CompleteAddressFn(sqlite3_context* ctx, int, sqlite3_value** argv)
{
    sqlite3* handle = sqlite3_context_db_handle(ctx);
    const char* withTown = "SELECT ifnull(m.HouseStreet, '') || char(1) || ifnull(m.Barangay, '') || char(1) || "
                           "ifnull(a.Town, '') || char(1) || ifnull(a.Province, '') FROM main.tbMaster m "
                           "LEFT JOIN main.tbCoAddress a ON a.ZipCode = m.ZipCode WHERE m.HospNum = ?";
    const char* withoutTown = "SELECT ifnull(HouseStreet, '') || char(1) || ifnull(Barangay, '') FROM main.tbMaster "
                              "WHERE HospNum = ?";
    std::optional<QString> parts = Scalar(handle, withTown, argv[0]);
    if (!parts)
        parts = Scalar(handle, withoutTown, argv[0]);
    if (!parts)
        return sqlite3_result_null(ctx);
    QStringList address;
    for (const QString& p : parts->split(QChar(1)))
        if (!p.trimmed().isEmpty())
            address << p.trimmed();
    ResultText(ctx, address.join(QStringLiteral(", ")));
}

int RegisterRegistrationFunctions(sqlite3* handle, const char**, const sqlite3_api_routines*)
{
    // Statements name them with their owner (STATION.DBO.fn_isNewPatient); the translation keeps the bare name.
    int rc = sqlite3_create_function_v2(handle, "fn_isNewPatient", 2, SQLITE_UTF8, nullptr, IsNewPatientFn, nullptr,
                                        nullptr, nullptr);
    if (rc == SQLITE_OK)
        rc = sqlite3_create_function_v2(handle, "fn_GetPatientName", 1, SQLITE_UTF8, nullptr, PatientNameFn, nullptr,
                                        nullptr, nullptr);
    if (rc == SQLITE_OK)
        rc = sqlite3_create_function_v2(handle, "fn_GetCompleteAddress", 1, SQLITE_UTF8, nullptr, CompleteAddressFn,
                                        nullptr, nullptr, nullptr);
    return rc;
}

// Installed on every SQLite connection opened from now on; registering the same entry point again does nothing.
void InstallRegistrationFunctions()
{
    sqlite3_auto_extension(reinterpret_cast<void (*)()>(&RegisterRegistrationFunctions));
}

// Before the first connection opens.
const bool registrationFunctionsInstalled = (InstallRegistrationFunctions(), true);

} // namespace

void InstallNativeRegistration(Catalog& catalog)
{
    (void)registrationFunctionsInstalled;
    InstallRegistrationFunctions();
    const QString patientData = QStringLiteral("PATIENT_DATA");
    catalog.AddNative(patientData, QStringLiteral("ER_NewIDNum"), NewNumber(kVisitNumber, QStringLiteral("ERIDNum")), true);
    catalog.AddNative(patientData, QStringLiteral("ER_NewERNum"), NewNumber(kErNumber, QStringLiteral("ERNum")), true);
    catalog.AddNative(patientData, QStringLiteral("sp_ER_UpdateMaster"), UpdateErMaster, true);
    catalog.AddNative(patientData, QStringLiteral("SaveAdditionalInformation"), SaveAdditionalInformation, true);
    catalog.AddNative(patientData, QStringLiteral("sp_ER_Save_Master_Dependents"), SaveMasterDependent, true);
    catalog.AddNative(patientData, QStringLiteral("sp_ER_RevokePatient"), RevokePatient, true);
    catalog.AddNative(patientData, QStringLiteral("sp_Get_ER_PatientList"), RegisteredPatientList);
    catalog.AddNative(patientData, QStringLiteral("sp_Get_ERPastConsultation"), PastConsultations);
}

} // namespace suitedb
