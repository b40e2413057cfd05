#pragma once

#include "platform/db/Error.h"

#include <QString>

namespace reports {

// An error of the report runtime: a definition that cannot be found or read, a subreport name the report does not
// have, a parameter value its field does not accept, a picture that cannot be loaded, a query that fails, a print
// or export that fails. It is a db::Error, so the handlers that show the common error box catch it with the
// database's errors; Description() is the text the box shows.
class Error : public db::Error {
public:
    explicit Error(const QString& description) : db::Error(description) {}
};

} // namespace reports
