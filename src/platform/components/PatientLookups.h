#pragma once

// Reads shared by the records of the patient look-up library: the code tables behind the coded members.

#include "platform/components/PatientMaster.h"
#include "platform/db/Recordset.h"

#include <QDate>
#include <QDateTime>
#include <QString>
#include <QVariant>

#include <initializer_list>

namespace db {
class Connection;
}

namespace components::lookups {

// The library's connection; db::Error when InitConnection has not given one.
db::Connection& Require(db::Connection* connection);

// A date column's value; null for a missing, empty or unreadable date.
QDateTime DateOf(const QVariant& value);
// The recordset with its date fields as the suite's lists show them ("mm/dd/yyyy hh:mm:ss AM/PM"); Null stays
// Null, and a value that is no date stays as it is.
db::Recordset WithDateTexts(const db::Recordset& read, std::initializer_list<const char*> dateFields);
// The server's date.
QDate ServerToday(db::Connection& c);
// A flag column: NULL and unreadable values read as `nullValue`, numbers as non-zero, texts "1", "True", "Y".
bool FlagOf(const QVariant& value, bool nullValue);

CodeRecord CivilStatus(db::Connection& c, const QString& code);
CodeRecord Nationality(db::Connection& c, const QString& code);
CodeRecord Religion(db::Connection& c, const QString& code);
// Town and province of a zip code (BUILD_FILE..tbCoAddress); both empty when unknown.
void TownAndProvince(db::Connection& c, const QString& zipCode, QString& town, QString& province);
// The account: the company of TBCOCOMPANY; a personal account (the patient's own number) has no company.
AccountRecord Account(db::Connection& c, const QString& accountNumber, const QString& hospitalNumber);
DoctorRecord Doctor(db::Connection& c, const QString& code);
CodeRecord Service(db::Connection& c, const QString& code);
CodeRecord Station(db::Connection& c, const QString& code);
CodeRecord RoomClass(db::Connection& c, const QString& code);

} // namespace components::lookups
