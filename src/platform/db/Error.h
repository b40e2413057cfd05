#pragma once

#include <QString>

#include <stdexcept>

namespace db {

// A database error: what the server (or the embedded database) said, as the error box shows it.
class Error : public std::runtime_error {
public:
    explicit Error(const QString& description, int nativeCode = 0)
        : std::runtime_error(description.toStdString()), description_(description), nativeCode_(nativeCode)
    {
    }

    const QString& Description() const { return description_; }
    int NativeCode() const { return nativeCode_; }

private:
    QString description_;
    int nativeCode_;
};

// The description an error of the database back end carries: the embedded database's own texts about locks,
// damaged files, the disk and opening become plain words for the nurse (which database, and what to do), with
// the original text kept at the end for IT; every other text is returned as it is.
QString DescribeBackendError(const QString& text);

} // namespace db
