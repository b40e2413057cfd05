#pragma once

#include <QByteArray>

#include <cstdlib>
#include <ctime>

namespace testsupport {

// The process's local zone set to `zone` for the object's life, then put back as it was.
class ScopedLocalZone {
public:
    explicit ScopedLocalZone(const char* zone)
    {
        const char* tz = std::getenv("TZ");
        hadZone_ = tz != nullptr;
        saved_ = tz ? QByteArray(tz) : QByteArray();
        setenv("TZ", zone, 1);
        tzset();
    }
    ~ScopedLocalZone()
    {
        if (hadZone_)
            setenv("TZ", saved_.constData(), 1);
        else
            unsetenv("TZ");
        tzset();
    }
    ScopedLocalZone(const ScopedLocalZone&) = delete;
    ScopedLocalZone& operator=(const ScopedLocalZone&) = delete;

private:
    bool hadZone_ = false;
    QByteArray saved_;
};

} // namespace testsupport
