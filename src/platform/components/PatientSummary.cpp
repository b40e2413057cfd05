// The patient summary library: one visit's header as the returns and posted-items windows show it.

#include "platform/components/ComponentObjects.h"

#include "platform/db/Connection.h"
#include "platform/db/Error.h"
#include "platform/db/Value.h"

#include <QDate>

namespace components {

namespace {

QString Joined(const QString& last, const QString& first, const QString& middle = {})
{
    QString name = last.trimmed();
    if (!first.trimmed().isEmpty())
        name += QStringLiteral(", ") + first.trimmed();
    if (!middle.trimmed().isEmpty())
        name += u' ' + middle.trimmed();
    return name;
}

// The age as registered, or else in whole years from the birth date to today; empty without either.
QString AgeOf(const QString& registered, const QVariant& birthDate)
{
    if (!registered.trimmed().isEmpty())
        return registered.trimmed();
    const QDate born = db::ParseDateText(birthDate.toString()).date();
    if (!born.isValid())
        return {};
    const QDate today = QDate::currentDate();
    int years = today.year() - born.year();
    if (today.month() < born.month() || (today.month() == born.month() && today.day() < born.day()))
        --years;
    return QString::number(std::max(years, 0));
}

} // namespace

bool PatientSummary::LoadInfo(const QString& idNum)
{
    AdmissionNumber.clear();
    HospitalNumber.clear();
    StationID.clear();
    Station.clear();
    PatientName.clear();
    Doctor.clear();
    RoomNumber.clear();
    Room.clear();
    Age.clear();
    Sex.clear();
    db::Connection* c = Connection();
    if (!c)
        throw db::Error(QStringLiteral("The patient summary has no connection."));
    const QString visit = idNum.trimmed();
    if (visit.isEmpty())
        return false;

    db::Recordset rs = c->OpenRecordset(
        QStringLiteral("SELECT p.IDNum, p.HospNum, p.RoomID, r.StationID, s.Station, k.RoomClass, d.LastName AS DrLast, "
                       "d.FirstName AS DrFirst, p.Age AS VisitAge, m.LastName, m.FirstName, m.MiddleName, m.Sex, "
                       "m.Age, m.BirthDate FROM PATIENT_DATA..tbPatient p "
                       "LEFT JOIN PATIENT_DATA..tbMaster m ON m.HospNum = p.HospNum "
                       "LEFT JOIN BUILD_FILE..tbCoRoom r ON r.RoomID = p.RoomID "
                       "LEFT JOIN BUILD_FILE..tbCoStation s ON s.StationID = r.StationID "
                       "LEFT JOIN BUILD_FILE..tbCoRoomClass k ON k.RoomClassID = r.RoomClassID "
                       "LEFT JOIN BUILD_FILE..tbCoDoctor d ON d.DoctorID = ISNULL(p.AttendingDoctor1, p.AdmittingDoctor) "
                       "WHERE p.IDNum = ?"),
        {visit});
    const bool admission = !rs.IsEOF();
    if (!admission) {
        rs = c->OpenRecordset(
            QStringLiteral("SELECT o.IdNum AS IDNum, o.HospNum, e.BedNumber, d.LastName AS DrLast, d.FirstName AS DrFirst, "
                           "m.LastName, m.FirstName, m.MiddleName, m.Sex, m.Age, m.BirthDate "
                           "FROM PATIENT_DATA..tbOutPatient o "
                           "LEFT JOIN PATIENT_DATA..tbMaster m ON m.HospNum = o.HospNum "
                           "LEFT JOIN PATIENT_DATA..tbERMaster e ON e.IdNum = o.IdNum "
                           "LEFT JOIN BUILD_FILE..tbCoDoctor d ON d.DoctorID = o.Doctor1 "
                           "WHERE o.IdNum = ?"),
            {visit});
        if (rs.IsEOF())
            return false;
    }
    AdmissionNumber = rs.Text(QStringLiteral("IDNum")).trimmed();
    HospitalNumber = rs.Text(QStringLiteral("HospNum")).trimmed();
    PatientName = Joined(rs.Text(QStringLiteral("LastName")), rs.Text(QStringLiteral("FirstName")),
                         rs.Text(QStringLiteral("MiddleName")));
    Doctor = Joined(rs.Text(QStringLiteral("DrLast")), rs.Text(QStringLiteral("DrFirst")));
    Sex = rs.Text(QStringLiteral("Sex")).trimmed();
    if (admission) {
        RoomNumber = rs.Text(QStringLiteral("RoomID")).trimmed();
        Room = rs.Text(QStringLiteral("RoomClass")).trimmed();
        StationID = rs.Text(QStringLiteral("StationID")).trimmed();
        Station = rs.Text(QStringLiteral("Station")).trimmed();
        Age = AgeOf(rs.Text(QStringLiteral("VisitAge")), QVariant());
        if (Age.isEmpty())
            Age = AgeOf(rs.Text(QStringLiteral("Age")), rs.Value(QStringLiteral("BirthDate")));
    } else {
        const QString bed = rs.Text(QStringLiteral("BedNumber")).trimmed();
        RoomNumber = QStringLiteral("ER");
        Room = bed.isEmpty() ? QStringLiteral("EMERGENCY ROOM") : QStringLiteral("BED ") + bed;
        StationID = QStringLiteral("ER");
        Station = QStringLiteral("EMERGENCY ROOM");
        Age = AgeOf(rs.Text(QStringLiteral("Age")), rs.Value(QStringLiteral("BirthDate")));
    }
    return true;
}

} // namespace components
