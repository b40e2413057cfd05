#pragma once

// The stored views of the trauma diagram: one picture row per view of an ER visit in PATIENT_DATA..tbpatientimage,
// found by the visit and the view's file name ("ER_frontback", "ER_side"). At ZQ a visit keeps one row whatever its
// name. The picture is a Windows bitmap of the whole view; the row's type, size and note are written as the suite
// has always written them ("image/jpg", 100, "Photo"), whatever the picture is.

#include <QByteArray>
#include <QDateTime>
#include <QString>

#include <optional>

namespace db {
class Connection;
}

namespace trauma {

struct StoredPicture {
    QString IDNum;
    QString HospNum;
    QString FileName;
    QByteArray PatImage;
    QString FileType = QStringLiteral("image/jpg");
    int FileSize = 100;
    QString imgnote = QStringLiteral("Photo");
    QString DoctorID;
    QDateTime TransDate;
};

// The picture bytes of the visit's row of that name; nothing when there is none.
std::optional<QByteArray> ReadStoredPicture(db::Connection& connection, const QString& idNum, const QString& fileName);
// The picture bytes of the visit's first row, whatever its name (ZQ).
std::optional<QByteArray> ReadFirstStoredPicture(db::Connection& connection, const QString& idNum);

// Overwrites the visit's row of the picture's name (with `anyName`, the visit's first row whatever its name, which
// takes the picture's name), or adds one when there is none. One row, one statement.
void WriteStoredPicture(db::Connection& connection, const StoredPicture& picture, bool anyName);

// Removes the visit's rows of that name.
void DeleteStoredPicture(db::Connection& connection, const QString& idNum, const QString& fileName);

// True when the visit is an out-patient visit with a stored picture of that name: only those print.
bool HasPrintablePicture(db::Connection& connection, const QString& idNum, const QString& fileName);

} // namespace trauma
