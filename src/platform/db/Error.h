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

} // namespace db
