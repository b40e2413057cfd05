/*
 * Loads one admission or out-patient visit by its number, together with the patient, account,
 * doctors and coded values it refers to. The opening methods trim the number and pass it to Read,
 * while Refresh passes the number already held. Read fills a fresh record from one joined row plus
 * look-ups, loads the Patient from the hospital number in that row, and replaces the current
 * record only at the end. The connection has to be set first: without one Read throws, while
 * Refresh just returns false.
 */
#include "platform/components/PatientClass.h"

#include "platform/components/PatientLookups.h"
#include "platform/db/Connection.h"

namespace components {

bool IsOutPatientVisit(const QString& idNumber)
{
    const QString t = idNumber.trimmed();
    return !t.isEmpty() && t.back().toUpper() == QLatin1Char('B');
}

namespace {

// The code is returned as given and only the description is looked up, so an unknown code still
// shows its raw value. For " b " the trimmed letter is B, B - A is 1, and the description is
// Armborne.
CodeRecord HowAdmittedOf(const QString& code)
{
    static const char* names[] = {"Ambulatory", "Armborne", "Wheelchair", "Stretcher"};
    const QString c = code.trimmed().toUpper();
    if (c.size() == 1 && c[0] >= QLatin1Char('A') && c[0] <= QLatin1Char('D'))
        return {code, QString::fromLatin1(names[c[0].unicode() - 'A'])};
    return {code, {}};
}

// Codes count from 1 and the array from 0, so "4" takes names[3], Ambulance. "7", an empty text or
// letters keep the code with an empty description.
CodeRecord BroughtByOf(const QString& code)
{
    static const char* names[] = {"Self", "Relatives", "Police", "Ambulance", "Others", "Ambul. (Uncoord)"};
    bool ok = false;
    const int n = code.trimmed().toInt(&ok);
    if (ok && n >= 1 && n <= 6)
        return {code, QString::fromLatin1(names[n - 1])};
    return {code, {}};
}

} // namespace

// ---- clsAdmission ----

void clsAdmission::SetConnection(db::Connection* connection)
{
    connection_ = connection;
    Patient.SetConnection(connection);
}

void clsAdmission::Clear()
{
    // Assigning a default record also wipes the connection here and in Patient, so it is saved
    // first and set again on both afterwards.
    db::Connection* keep = connection_;
    *this = clsAdmission();
    SetConnection(keep);
}

bool clsAdmission::Open(const QString& idNumber)
{
    const QString id = idNumber.trimmed();
    if (id.isEmpty())
        return false;
    return Read(id);
}

bool clsAdmission::Refresh()
{
    const QString id = IDNumber.trimmed();
    if (id.isEmpty() || !connection_)
        return false;
    return Read(id);
}

bool clsAdmission::Read(const QString& id)
{
    db::Connection& c = lookups::Require(connection_);
    // Room, tbPatient2 and history are left joins, so an admission without those rows is still
    // found and their columns read as Null.
    db::Recordset rs = c.OpenRecordset(
        QStringLiteral(
            "SELECT p.IDNum, p.HospNum, p.AccountNum, p.AccountNumII, p.AdmDate, p.DcrDate, p.BillingDate, p.RoomID, "
            "p.AdmittingDoctor, p.AttendingDoctor1, p.AttendingDoctor2, p.HowAdm, p.Age, "
            "r.RoomClassID, r.StationID, r.RoomRate, "
            "p2.OkeyLab, p2.OkeyXray, p2.OkeyUltra, p2.OkeyCT, p2.OkeyHS, p2.OkeyNU, p2.OkeyAU, p2.OkeyRTS, "
            "p2.OkeyPT, p2.OkeyPH, p2.OkeyCS, "
            "h.AdmDiagnosis, h.AdmImpression, h.ChiefComplaint, h.FinalDiagnosis, h.Height, h.Weight "
            "FROM PATIENT_DATA..tbPatient p "
            "LEFT JOIN BUILD_FILE..tbCoRoom r ON r.RoomID = p.RoomID "
            "LEFT JOIN PATIENT_DATA..tbPatient2 p2 ON p2.IDNum = p.IDNum "
            "LEFT JOIN PATIENT_DATA..tbpatientHistory h ON h.IDNum = p.IDNum "
            "WHERE p.IDNum = ?"),
        {id});
    if (rs.IsEOF())
        return false;

    // Built aside so that a look-up that throws leaves the current record as it was. The
    // connection goes in first because LoadPatient below needs it.
    clsAdmission a;
    a.SetConnection(connection_);
    auto t = [&](const char* name) { return rs.Text(QString::fromLatin1(name)); };
    // Null counts as true, so an admission with no tbPatient2 row is not on cash basis for any
    // department.
    auto flag = [&](const char* name) { return lookups::FlagOf(rs.Value(QString::fromLatin1(name)), true); };
    a.IDNumber = t("IDNum");
    a.HospitalNumber = t("HospNum");
    a.AdmissionDate = lookups::DateOf(rs.Value(QStringLiteral("AdmDate")));
    a.DischargeDate = lookups::DateOf(rs.Value(QStringLiteral("DcrDate")));
    a.BillingDate = lookups::DateOf(rs.Value(QStringLiteral("BillingDate")));
    // HospitalNumber has to be filled before this line, since the look-up compares the two numbers
    // to recognise a personal account.
    a.Account = lookups::Account(c, t("AccountNum"), a.HospitalNumber);
    a.AccountNumII = t("AccountNumII");
    a.Room.RoomID = t("RoomID");
    a.Room.RoomClassID = t("RoomClassID");
    a.Room.RoomRate = rs.Value(QStringLiteral("RoomRate")).toDouble();
    a.Room.Station = lookups::Station(c, t("StationID"));
    a.Room.Accomodation = lookups::RoomClass(c, a.Room.RoomClassID);
    a.AdmittingDoctor = lookups::Doctor(c, t("AdmittingDoctor"));
    a.AttendingDoctor1 = lookups::Doctor(c, t("AttendingDoctor1"));
    a.AttendingDoctor2 = lookups::Doctor(c, t("AttendingDoctor2"));
    a.HowAdmitted = HowAdmittedOf(t("HowAdm"));
    // Filled by position in the order of AdmissionHistory, where Height comes before Weight.
    a.History = {t("AdmDiagnosis"), t("AdmImpression"), t("ChiefComplaint"), t("FinalDiagnosis"), t("Height"),
                 t("Weight")};
    a.OkeyLab = flag("OkeyLab");
    a.OkeyXray = flag("OkeyXray");
    a.OkeyUltra = flag("OkeyUltra");
    a.OkeyCT = flag("OkeyCT");
    a.OkeyHS = flag("OkeyHS");
    a.OkeyNU = flag("OkeyNU");
    a.OkeyAU = flag("OkeyAU");
    a.OkeyRTS = flag("OkeyRTS");
    a.OkeyPT = flag("OkeyPT");
    a.OkeyPH = flag("OkeyPH");
    a.OkeyCS = flag("OkeyCS");
    // Has to come before the age, which uses the birth date loaded here. The result does not
    // decide the outcome: an admission whose patient has no master row still opens, with an empty
    // Patient.
    a.Patient.LoadPatient(a.HospitalNumber);
    // The age at admission when the patient's birth date is known, else as the admission recorded it.
    if (a.Patient.BirthDate.isValid() && a.AdmissionDate.isValid())
        a.Age = AgeText(a.Patient.BirthDate, a.AdmissionDate.date());
    else
        a.Age = t("Age").trimmed().isEmpty() ? a.Patient.Age : t("Age");
    *this = std::move(a);
    return true;
}

// ---- clsOutPatient ----

void clsOutPatient::SetConnection(db::Connection* connection)
{
    connection_ = connection;
    Patient.SetConnection(connection);
}

void clsOutPatient::Clear()
{
    db::Connection* keep = connection_;
    *this = clsOutPatient();
    SetConnection(keep);
}

bool clsOutPatient::OpenOutPatient(const QString& idNumber, const QString& hospitalNumber)
{
    const QString id = idNumber.trimmed();
    if (id.isEmpty())
        return false;
    return Read(id, hospitalNumber.trimmed());
}

bool clsOutPatient::Refresh()
{
    const QString id = IDNumber.trimmed();
    if (id.isEmpty() || !connection_)
        return false;
    // The hospital number given at opening is applied again, so a refresh stays restricted to the
    // same patient. It is empty when the visit was opened by its number alone.
    return Read(id, openedWithHospNum_);
}

bool clsOutPatient::Read(const QString& id, const QString& hosp)
{
    db::Connection& c = lookups::Require(connection_);
    QString sql = QStringLiteral(
        "SELECT o.IdNum, o.HospNum, o.AdmDate, o.DcrDate, o.BillingDate, o.AccountNum, o.OPDStatus, o.OPDType, "
        "o.HospPlan, o.Doctor1, o.Doctor2, o.Doctor3, o.Doctor4, o.Doctor5, o.Service1, o.Service2, o.Service3, "
        "o.Service4, o.Service5, o.PackageID, o.HMOApprovalNum, e.ERNum, "
        "h.Weight, h.Height, h.BloodPressure, h.Temperature, h.PulseRate, h.RespiratoryRate, h.ChiefComplaint, "
        "h.Findings, h.Medications, h.BroughtBy, h.HowAdm, h.Diagnosis1, h.Diagnosis2, h.Diagnosis3, h.Diagnosis4, "
        "h.Diagnosis5, h.DiagnosisDesc1, h.DiagnosisDesc2, h.DiagnosisDesc3, h.DiagnosisDesc4, h.DiagnosisDesc5 "
        "FROM PATIENT_DATA..tbOutPatient o "
        "LEFT JOIN PATIENT_DATA..tbERMaster e ON e.IdNum = o.IdNum "
        "LEFT JOIN PATIENT_DATA..tboutpatienthistory h ON h.IDNum = o.IdNum "
        "WHERE o.IdNum = ?");
    db::Args args{id};
    if (!hosp.isEmpty()) {
        sql += QStringLiteral(" AND o.HospNum = ?");
        args.emplace_back(hosp);
    }
    db::Recordset rs = c.OpenRecordset(sql, args);
    if (rs.IsEOF())
        return false;

    clsOutPatient v;
    v.SetConnection(connection_);
    // When Refresh calls, hosp refers to this object's own member, so it is copied into the new
    // record before the move replaces that member.
    v.openedWithHospNum_ = hosp;
    auto t = [&](const QString& name) { return rs.Text(name); };
    auto l = [&](const char* name) { return t(QString::fromLatin1(name)); };
    v.IDNumber = l("IdNum");
    v.HospitalNumber = l("HospNum");
    v.ERNumber = l("ERNum");
    v.AdmissionDate = lookups::DateOf(rs.Value(QStringLiteral("AdmDate")));
    v.DischargeDate = lookups::DateOf(rs.Value(QStringLiteral("DcrDate")));
    v.BillingDate = lookups::DateOf(rs.Value(QStringLiteral("BillingDate")));
    v.Account = lookups::Account(c, l("AccountNum"), v.HospitalNumber);
    v.OPDStatus = l("OPDStatus");
    v.OPDType = l("OPDType");
    v.HospPlan = l("HospPlan");
    v.PackageID = l("PackageID");
    v.HMOApprovalNum = l("HMOApprovalNum");
    // The numbered members are reached through pointers so that one loop can pair them with their
    // numbered columns: i = 2 reads Doctor3, Service3, Diagnosis3 and DiagnosisDesc3. A diagnosis
    // takes its description from the visit's history row, not from a code table. The pointers lead
    // into v, so they must not be used after v is moved.
    DoctorRecord* doctors[] = {&v.Doctor1, &v.Doctor2, &v.Doctor3, &v.Doctor4, &v.Doctor5};
    CodeRecord* services[] = {&v.Service1, &v.Service2, &v.Service3, &v.Service4, &v.Service5};
    CodeRecord* diagnoses[] = {&v.OPDHistory.Diagnosis1, &v.OPDHistory.Diagnosis2, &v.OPDHistory.Diagnosis3,
                               &v.OPDHistory.Diagnosis4, &v.OPDHistory.Diagnosis5};
    for (int i = 0; i < 5; ++i) {
        const QString n = QString::number(i + 1);
        *doctors[i] = lookups::Doctor(c, t(QStringLiteral("Doctor") + n));
        *services[i] = lookups::Service(c, t(QStringLiteral("Service") + n));
        *diagnoses[i] = {t(QStringLiteral("Diagnosis") + n), t(QStringLiteral("DiagnosisDesc") + n)};
    }
    OPDHistoryRecord& h = v.OPDHistory;
    h.Weight = l("Weight");
    h.Height = l("Height");
    h.BloodPressure = l("BloodPressure");
    h.Temperature = l("Temperature");
    h.pulserate = l("PulseRate");
    h.RespiratoryRate = l("RespiratoryRate");
    h.ChiefComplaint = l("ChiefComplaint");
    h.Findings = l("Findings");
    h.Medications = l("Medications");
    h.BroughtBy = BroughtByOf(l("BroughtBy"));
    h.HowAdmitted = HowAdmittedOf(l("HowAdm"));
    v.Patient.LoadPatient(v.HospitalNumber);
    *this = std::move(v);
    return true;
}

// ---- PatientClass ----

void PatientClass::SetConnection(db::Connection* connection)
{
    connection_ = connection;
    // Only the out-patient visit gets the connection here. The admission is a reference given at
    // construction, and its connection is not touched.
    clsOutPatient.SetConnection(connection);
}

db::Recordset PatientClass::ExecuteProcedure(const QString& procedure, const db::Args& args)
{
    return lookups::Require(connection_).OpenProcedure(procedure, args);
}

} // namespace components
