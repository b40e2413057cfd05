#pragma once

// Another station's write: a connection of its own to the same embedded database, as a second station has.

#include "platform/db/Connection.h"
#include "platform/suitedb/SuiteDb.h"

#include <QString>

namespace testsupport {

inline void OtherStationExecutes(const QString& folder, const QString& sql, const db::Args& args = {})
{
    db::Connection other(suitedb::EmbeddedSettings(folder));
    other.Open();
    other.Execute(sql, args);
}

} // namespace testsupport
