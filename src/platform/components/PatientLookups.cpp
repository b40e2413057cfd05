/*
 * Turns codes and raw column values into what the patient and visit records hold. The look-ups by
 * code go through Row, which skips the query for a blank key, and Field, which reads an absent row
 * or column as empty text, so an unknown code keeps its code and has an empty description. For
 * tables marked optional a failed read counts as no row; for the others it reaches the caller as
 * db::Error. Nothing is kept between calls, so a repeated code is queried again.
 */
#include "platform/components/PatientLookups.h"

#include "platform/db/Connection.h"
#include "platform/vb/DateTime.h"

#include <QStringList>

namespace components::lookups {

db::Connection& Require(db::Connection* connection)
{
    if (!connection)
        throw db::Error(QStringLiteral("The patient look-up library has no connection."));
    return *connection;
}

QDateTime DateOf(const QVariant& value)
{
    if (db::IsNull(value))
        return {};
    // Typed values are taken as they are, a bare date as midnight of that day. Other values are
    // parsed from their text.
    if (value.typeId() == QMetaType::QDateTime)
        return value.toDateTime();
    if (value.typeId() == QMetaType::QDate)
        return QDateTime(value.toDate(), QTime(0, 0));
    const QString text = value.toString().trimmed();
    if (text.isEmpty())
        return {};
    QDateTime d = db::ParseDateText(text);
    return d.isValid() ? d : QDateTime();
}

db::Recordset WithDateTexts(const db::Recordset& read, std::initializer_list<const char*> dateFields)
{
    // Names the recordset does not have are left out, because the indexes are used unchecked on
    // the rows below. The rows are a copy, so the recordset passed in keeps its values.
    std::vector<int> at;
    for (const char* name : dateFields)
        if (const int index = read.FieldIndex(QString::fromLatin1(name)); index >= 0)
            at.push_back(index);
    std::vector<std::vector<QVariant>> rows = read.Rows();
    for (std::vector<QVariant>& row : rows)
        for (int i : at) {
            QVariant& v = row[std::size_t(i)];
            if (db::IsNull(v))
                continue;
            const QDateTime when = DateOf(v);
            if (when.isValid())
                v = vb::DateTimeText(when);
        }
    return db::Recordset(read.FieldNames(), std::move(rows));
}

QDate ServerToday(db::Connection& c)
{
    db::Recordset rs = c.OpenRecordset(QStringLiteral("SELECT GETDATE() AS Tdate"));
    // Falls back to this machine's date when the server's answer holds no readable time. A failed
    // query still throws.
    const QDateTime now = rs.IsEOF() ? QDateTime() : DateOf(rs.Value(0));
    return now.isValid() ? now.date() : QDate::currentDate();
}

bool FlagOf(const QVariant& value, bool nullValue)
{
    if (db::IsNull(value))
        return nullValue;
    // Numbers are tried first, so "0.0" is false and "2" is true. A boolean value turns into the
    // text true or false, which is no number and is matched by the words below. Other text such as
    // "X" gives nullValue.
    bool ok = false;
    const double n = value.toString().trimmed().toDouble(&ok);
    if (ok)
        return n != 0;
    const QString t = value.toString().trimmed().toUpper();
    if (t == QLatin1String("TRUE") || t == QLatin1String("Y") || t == QLatin1String("YES"))
        return true;
    if (t == QLatin1String("FALSE") || t == QLatin1String("N") || t == QLatin1String("NO"))
        return false;
    return nullValue;
}

namespace {

// One row of a code table, or an empty recordset. Code tables that another part of the suite keeps may be
// missing from a database; their descriptions then read as empty.
db::Recordset Row(db::Connection& c, const QString& sql, const QString& key, bool optionalTable)
{
    if (key.trimmed().isEmpty())
        return {};
    if (!optionalTable)
        return c.OpenRecordset(sql, {key.trimmed()});
    // Every db::Error counts as no row here, not just a missing table, so an empty description
    // does not prove that the code is unknown.
    try {
        return c.OpenRecordset(sql, {key.trimmed()});
    } catch (const db::Error&) {
        return {};
    }
}

QString Field(const db::Recordset& rs, const QString& name)
{
    return !rs.IsEOF() && rs.HasField(name) ? rs.Text(name) : QString();
}

// A table is mandatory unless the caller says otherwise, so a failed read of civil status,
// nationality, religion, station or room class throws.
CodeRecord Coded(db::Connection& c, const QString& code, const QString& sql, const QString& column, bool optional = false)
{
    db::Recordset rs = Row(c, sql, code, optional);
    return {code, Field(rs, column)};
}

} // namespace

CodeRecord CivilStatus(db::Connection& c, const QString& code)
{
    return Coded(c, code, QStringLiteral("SELECT CivilStatus FROM BUILD_FILE..tbCoCivilStatus WHERE CivilStatusID = ?"),
                 QStringLiteral("CivilStatus"));
}

CodeRecord Nationality(db::Connection& c, const QString& code)
{
    return Coded(c, code, QStringLiteral("SELECT Nationality FROM BUILD_FILE..tbCoNationality WHERE NationalityID = ?"),
                 QStringLiteral("Nationality"));
}

CodeRecord Religion(db::Connection& c, const QString& code)
{
    return Coded(c, code, QStringLiteral("SELECT Religion FROM BUILD_FILE..tbCoReligion WHERE ReligionID = ?"),
                 QStringLiteral("Religion"));
}

void TownAndProvince(db::Connection& c, const QString& zipCode, QString& town, QString& province)
{
    db::Recordset rs =
        Row(c, QStringLiteral("SELECT * FROM BUILD_FILE..tbCoAddress WHERE ZipCode = ?"), zipCode, true);
    // Both outputs are overwritten even when the zip code is blank or unknown, so no earlier town
    // stays behind.
    town = Field(rs, QStringLiteral("Town"));
    province = Field(rs, QStringLiteral("Province"));
}

AccountRecord Account(db::Connection& c, const QString& accountNumber, const QString& hospitalNumber)
{
    AccountRecord a;
    a.AccountNumber = accountNumber;
    // A blank number or the patient's own number ends here without a query: account 00001234 of
    // patient 00001234 keeps its number and has neither company nor class.
    if (accountNumber.trimmed().isEmpty() || accountNumber.trimmed() == hospitalNumber.trimmed())
        return a;
    db::Recordset rs = Row(c, QStringLiteral("SELECT COMPANY, Class FROM BUILD_FILE..TBCOCOMPANY WHERE ACCOUNTNUM = ?"),
                           accountNumber, false);
    a.Company = Field(rs, QStringLiteral("COMPANY"));
    a.Class = Field(rs, QStringLiteral("Class"));
    return a;
}

DoctorRecord Doctor(db::Connection& c, const QString& code)
{
    DoctorRecord d;
    d.Code = code;
    db::Recordset rs = Row(c, QStringLiteral("SELECT * FROM BUILD_FILE..tbCoDoctor WHERE DoctorID = ?"), code, true);
    if (rs.IsEOF())
        return d;
    d.LastName = Field(rs, QStringLiteral("LastName"));
    d.FirstName = Field(rs, QStringLiteral("FirstName"));
    d.MiddleName = Field(rs, QStringLiteral("MiddleName"));
    // Built from trimmed parts, with each separator added only together with its part: LAST, FIRST
    // and M give "LAST, FIRST M", and without a first name "LAST M". The three name members
    // themselves stay untrimmed.
    d.CompleteName = d.LastName.trimmed();
    if (!d.FirstName.trimmed().isEmpty())
        d.CompleteName += QStringLiteral(", ") + d.FirstName.trimmed();
    if (!d.MiddleName.trimmed().isEmpty())
        d.CompleteName += QStringLiteral(" ") + d.MiddleName.trimmed();
    return d;
}

CodeRecord Service(db::Connection& c, const QString& code)
{
    db::Recordset rs = Row(c, QStringLiteral("SELECT * FROM BUILD_FILE..tbcoservice WHERE ServiceID = ?"), code, true);
    return {code, Field(rs, QStringLiteral("Service"))};
}

CodeRecord Station(db::Connection& c, const QString& code)
{
    return Coded(c, code, QStringLiteral("SELECT Station FROM BUILD_FILE..tbCoStation WHERE StationID = ?"),
                 QStringLiteral("Station"));
}

CodeRecord RoomClass(db::Connection& c, const QString& code)
{
    return Coded(c, code, QStringLiteral("SELECT RoomClass FROM BUILD_FILE..tbCoRoomClass WHERE RoomClassID = ?"),
                 QStringLiteral("RoomClass"));
}

} // namespace components::lookups
