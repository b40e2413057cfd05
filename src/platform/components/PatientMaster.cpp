/*
 * Reads and writes one patient: the tbMaster row, its tbMaster2 extension row and the descriptions
 * behind its codes. LoadPatient and Refresh both end in Read, which fills a fresh record and
 * replaces the current one only when a row was found. Update changes the row of the number held or
 * inserts it, first drawing a number from a counter when there is none. Counter, master row and
 * extension row are written in one transaction, the caller's if one is open. Of a coded member
 * only the code is stored, not its description.
 */
#include "platform/components/PatientMaster.h"

#include "platform/components/PatientLookups.h"
#include "platform/db/Connection.h"
#include "platform/db/Value.h"

#include <QStringList>

#include <algorithm>
#include <optional>

namespace components {

QString AddressRecord::CompleteAddress() const
{
    QStringList parts;
    for (const QString& p : {HouseStreet, Barangay, Town, Province})
        if (!p.trimmed().isEmpty())
            parts << p.trimmed();
    return parts.join(QStringLiteral(", "));
}

QString AgeText(const QDate& birth, const QDate& today)
{
    if (!birth.isValid() || !today.isValid() || birth > today)
        return {};
    // The year difference is one too many until the birthday is reached: someone born on 15 June
    // is 23 on 14 June of the 24th year after, and 24 the next day. A newborn gets "0", unlike the
    // empty text for an unknown or future birth date.
    int years = today.year() - birth.year();
    if (today.month() < birth.month() || (today.month() == birth.month() && today.day() < birth.day()))
        --years;
    return QString::number(years);
}

QString PatientMaster::FullName() const
{
    // Trims only the right end, so leading spaces survive. The separators are added even for empty
    // parts: without a middle name the text ends in a space.
    auto right = [](const QString& s) {
        int n = int(s.size());
        while (n > 0 && s[n - 1].isSpace())
            --n;
        return s.left(n);
    };
    return right(LastName) + QStringLiteral(", ") + right(FirstName) + QStringLiteral(" ") + right(MiddleName);
}

void PatientMaster::Clear()
{
    // A default record has no connection, so it is carried over; otherwise the next LoadPatient
    // would throw.
    db::Connection* keep = connection_;
    *this = PatientMaster();
    connection_ = keep;
}

void PatientMaster::SetBirthDateText(const QString& text)
{
    const QString t = text.trimmed();
    // Two-digit month and day are tried first, then single digits such as 3/7. Text that fits
    // neither clears the birth date. Age is left as it was.
    QDate d = QDate::fromString(t, QStringLiteral("MM/dd/yyyy"));
    if (!d.isValid())
        d = QDate::fromString(t, QStringLiteral("M/d/yyyy"));
    BirthDate = d.isValid() ? d : QDate();
}

bool PatientMaster::LoadPatient(const QString& hospitalNumber)
{
    const QString hosp = hospitalNumber.trimmed();
    if (hosp.isEmpty())
        return false;
    return Read(hosp);
}

bool PatientMaster::Refresh()
{
    const QString hosp = HospitalNumber.trimmed();
    if (hosp.isEmpty() || !connection_)
        return false;
    return Read(hosp);
}

bool PatientMaster::Read(const QString& hosp)
{
    db::Connection& c = lookups::Require(connection_);
    db::Recordset rs = c.OpenRecordset(
        QStringLiteral(
            "SELECT m.HospNum, m.LastName, m.FirstName, m.MiddleName, m.Sex, m.BirthDate, m.Age, m.BirthPlace, "
            "m.BloodType, m.Occupation, m.TelNum, m.CivilStatus, m.Nationality, m.Religion, m.HouseStreet, "
            "m.Barangay, m.ZipCode, m.AccountNum, m.ContactName, m.ContactAddress, m.ContactTelNum, "
            "m.ContactRelation, m.FatherName, m.FatherAddress, m.FatherTelNum, m.MotherName, m.MotherAddress, "
            "m.MotherTelNum, m.SpouseName, m.SpouseAddress, m.SpouseTelNum, m.EmployerName, m.EmployerAddress, "
            "m.EmployerTelNum, m.PatientStatus, m.PatientType, m.MSSNum, m.PWDID, m.Educational, "
            "m2.ReligionID AS ReligionID "
            "FROM PATIENT_DATA..tbMaster m LEFT JOIN PATIENT_DATA..tbMaster2 m2 ON m2.Hospnum = m.HospNum "
            "WHERE m.HospNum = ?"),
        {hosp});
    if (rs.IsEOF())
        return false;

    PatientMaster r(connection_);
    auto t = [&](const char* name) { return rs.Text(QString::fromLatin1(name)); };
    r.HospitalNumber = t("HospNum");
    r.LastName = t("LastName");
    r.FirstName = t("FirstName");
    r.MiddleName = t("MiddleName");
    r.Sex = t("Sex");
    r.BirthDate = lookups::DateOf(rs.Value(QStringLiteral("BirthDate"))).date();
    // With a known birth date the stored age is ignored and worked out again for the server's day,
    // so it is current at the time of loading.
    r.Age = r.BirthDate.isValid() ? AgeText(r.BirthDate, lookups::ServerToday(c)) : t("Age");
    r.BirthPlace = t("BirthPlace");
    r.BloodType = t("BloodType");
    r.Occupation = t("Occupation");
    r.telnumber = t("TelNum");
    r.CivilStatus = lookups::CivilStatus(c, t("CivilStatus"));
    r.Nationality = lookups::Nationality(c, t("Nationality"));
    // The extension row's religion wins over the one in tbMaster, which is used when the extension
    // is absent or blank. Update writes one code to both.
    const QString religion2 = t("ReligionID").trimmed();
    r.religion = lookups::Religion(c, religion2.isEmpty() ? t("Religion") : religion2);
    r.Address.HouseStreet = t("HouseStreet");
    r.Address.Barangay = t("Barangay");
    r.Address.ZipCode = t("ZipCode");
    lookups::TownAndProvince(c, r.Address.ZipCode, r.Address.Town, r.Address.Province);
    r.Account = lookups::Account(c, t("AccountNum"), r.HospitalNumber);
    r.Contact = {t("ContactName"), t("ContactAddress"), t("ContactTelNum"), t("ContactRelation")};
    r.Father = {t("FatherName"), t("FatherAddress"), t("FatherTelNum")};
    r.Mother = {t("MotherName"), t("MotherAddress"), t("MotherTelNum")};
    r.Spouse = {t("SpouseName"), t("SpouseAddress"), t("SpouseTelNum")};
    r.Employer = {t("EmployerName"), t("EmployerAddress"), t("EmployerTelNum")};
    r.PatientStatus = t("PatientStatus");
    r.PatientType = t("PatientType");
    r.MSSNum = t("MSSNum");
    r.PWDID = t("PWDID");
    r.Educational = t("Educational");
    *this = std::move(r);
    return true;
}

namespace {

// The next free hospital number, drawn from the counter on the caller's connection (inside its transaction).
QString DrawHospitalNumber(db::Connection& c)
{
    // Adding one before reading makes the server hold the counter row for this transaction, so two
    // registrations at once cannot draw the same number from it. A counter at 41 becomes 42 and
    // gives "00000042". The limit on attempts keeps the loop from running for ever.
    for (int attempt = 0; attempt < 10000; ++attempt) {
        if (c.Execute(QStringLiteral("UPDATE PATIENT_DATA..tbMasterCounter SET LastHospNum = LastHospNum + 1 "
                                     "WHERE CounterID = 1")) != 1)
            throw db::Error(QStringLiteral("The hospital number counter is missing."));
        db::Recordset rs =
            c.OpenRecordset(QStringLiteral("SELECT LastHospNum FROM PATIENT_DATA..tbMasterCounter WHERE CounterID = 1"));
        const QString number = QStringLiteral("%1").arg(rs.Value(0).toLongLong(), 8, 10, QLatin1Char('0'));
        db::Recordset used =
            c.OpenRecordset(QStringLiteral("SELECT COUNT(*) FROM PATIENT_DATA..tbMaster WHERE HospNum = ?"), {number});
        if (used.Value(0).toInt() == 0)
            return number;
        // Numbers given out by other means lie ahead of the counter: move it past the highest one at once.
        db::Recordset top = c.OpenRecordset(QStringLiteral(
            "SELECT TOP 100 HospNum FROM PATIENT_DATA..tbMaster WHERE LEN(HospNum) = 8 ORDER BY HospNum DESC"));
        // Eight-digit texts sort like their numbers, so the first usable one is the highest. Texts
        // with letters are passed over, and the sign test drops texts such as -1234567, which
        // would parse as a number. If the highest is 00000900, the counter is set to 900 and the
        // next pass draws 901. Without a higher one the next pass just adds one.
        for (; !top.IsEOF(); top.MoveNext()) {
            bool digits = false;
            const qint64 highest = top.Text(0).toLongLong(&digits);
            if (digits && !top.Text(0).contains(QLatin1Char('-')) && !top.Text(0).contains(QLatin1Char('+'))) {
                if (highest > rs.Value(0).toLongLong())
                    c.Execute(QStringLiteral("UPDATE PATIENT_DATA..tbMasterCounter SET LastHospNum = ? WHERE CounterID = 1"),
                              {highest});
                break;
            }
        }
    }
    throw db::Error(QStringLiteral("No free hospital number was found."));
}

db::Arg TextOrNull(const QString& s)
{
    // A null QString becomes a Null argument while an empty one stays an empty text, so the table
    // keeps the two apart.
    return s.isNull() ? db::Arg() : db::Arg(s);
}

} // namespace

void PatientMaster::DrawNewHospitalNumber()
{
    db::Connection& c = lookups::Require(connection_);
    if (!c.InTransaction())
        throw db::Error(QStringLiteral("A hospital number is drawn only inside the transaction that writes the patient."));
    // A following Update finds a number without a row: its UPDATE changes nothing, and it inserts
    // the patient under this number.
    HospitalNumber = DrawHospitalNumber(c);
}

void PatientMaster::Update()
{
    db::Connection& c = lookups::Require(connection_);
    // Work in the caller's transaction when there is one, else in our own, so that the counter and the row go
    // together.
    std::optional<db::Transaction> own;
    // When a later step throws, Commit is not reached. A caller's transaction is not committed
    // here; that stays with the caller.
    if (!c.InTransaction())
        own.emplace(c);

    QString hosp = HospitalNumber.trimmed();
    bool create = hosp.isEmpty();
    if (create)
        hosp = DrawHospitalNumber(c);

    const db::Arg birth = BirthDate.isValid()
                              ? db::Arg(db::DateArg{QDateTime(BirthDate, QTime(0, 0)), QStringLiteral("mm/dd/yyyy")})
                              : db::Arg();
    // The order must match the columns text below, since both statements bind by position: 33
    // values for 33 columns. A new column goes into both lists at the same place. PatientStatus,
    // PatientType, MSSNum, PWDID and Educational are loaded by Read but not written here.
    db::Args values = {LastName, FirstName, MiddleName, Sex, birth, Age, BirthPlace, BloodType, Occupation, telnumber,
                       CivilStatus.Code, Nationality.Code, religion.Code, Address.HouseStreet, Address.Barangay,
                       Address.ZipCode, Account.AccountNumber, Contact.ContactName, Contact.ContactAddress,
                       Contact.ContactTelNumber, Contact.ContactRelationship, Father.FatherName,
                       Father.FatherAddress, Father.FatherTelNumber, Mother.MotherName, Mother.MotherAddress,
                       Mother.MotherTelNumber, Spouse.SpouseName, Spouse.SpouseAddress, Spouse.SpouseTelNumber,
                       Employer.EmployerName, Employer.EmployerAddress, Employer.EmployerTelNumber};
    for (db::Arg& a : values)
        if (!a.IsDate() && a.Value().typeId() == QMetaType::QString)
            a = TextOrNull(a.Value().toString());

    static const QString columns = QStringLiteral(
        "LastName, FirstName, MiddleName, Sex, BirthDate, Age, BirthPlace, BloodType, Occupation, TelNum, "
        "CivilStatus, Nationality, Religion, HouseStreet, Barangay, ZipCode, AccountNum, ContactName, "
        "ContactAddress, ContactTelNum, ContactRelation, FatherName, FatherAddress, FatherTelNum, MotherName, "
        "MotherAddress, MotherTelNum, SpouseName, SpouseAddress, SpouseTelNum, EmployerName, EmployerAddress, "
        "EmployerTelNum");

    int changed = 0;
    if (!create) {
        QString sets = columns;
        // Each separator becomes " = ?, " and the next line completes the last column, so "Age,
        // BirthPlace" turns into "Age = ?, BirthPlace = ?". This needs exactly a comma and one
        // space between the names.
        sets.replace(QStringLiteral(", "), QStringLiteral(" = ?, "));
        sets += QStringLiteral(" = ?, DateUpdated = GETDATE()");
        db::Args args = values;
        args.emplace_back(hosp);
        changed = c.Execute(QStringLiteral("UPDATE PATIENT_DATA..tbMaster SET ") + sets +
                                QStringLiteral(" WHERE HospNum = ?"),
                            args);
    }
    // Zero means a new patient or a number that has no row yet, as after DrawNewHospitalNumber.
    if (changed == 0) {
        QString marks;
        // Runs one past the values to make a mark for the hospital number put in front: 33 values
        // give 34 marks.
        for (std::size_t i = 0; i <= values.size(); ++i)
            marks += i ? QStringLiteral(", ?") : QStringLiteral("?");
        db::Args args;
        args.emplace_back(hosp);
        args.insert(args.end(), values.begin(), values.end());
        c.Execute(QStringLiteral("INSERT INTO PATIENT_DATA..tbMaster (HospNum, ") + columns +
                      QStringLiteral(", DateCreated) VALUES (") + marks + QStringLiteral(", GETDATE())"),
                  args);
    }

    // The extension row: every patient has one, so the registration's later updates by key find it. Its religion
    // is written only where it would change: the registration writes its own religion box into the row afterwards,
    // and an update that stores what is already there would only write the row twice. The server keeps the rows
    // read locked until the transaction ends, so that what was read is what the decision stands on.
    const db::Recordset extension = c.OpenRecordset(
        QStringLiteral("SELECT ReligionID FROM PATIENT_DATA..tbMaster2 WITH (UPDLOCK) WHERE Hospnum = ?"), {hosp});
    if (extension.IsEOF()) {
        c.Execute(QStringLiteral("INSERT INTO PATIENT_DATA..tbMaster2 (Hospnum, ReligionID) VALUES (?, ?)"),
                  {hosp, TextOrNull(religion.Code)});
    } else {
        // A null religion matches only a Null column, and an empty one only an empty text. One row
        // that differs is enough for the UPDATE, which then writes every row of that number.
        const auto stored = [&](const std::vector<QVariant>& row) {
            const QVariant& v = row.at(0);
            return religion.Code.isNull() ? db::IsNull(v) : !db::IsNull(v) && v.toString() == religion.Code;
        };
        if (!std::all_of(extension.Rows().begin(), extension.Rows().end(), stored))
            c.Execute(QStringLiteral("UPDATE PATIENT_DATA..tbMaster2 SET ReligionID = ? WHERE Hospnum = ?"),
                      {TextOrNull(religion.Code), hosp});
    }

    if (own)
        own->Commit();
    // Set last, so a failed write leaves a new patient without a number and a retry draws one
    // again.
    HospitalNumber = hosp;
}

} // namespace components
