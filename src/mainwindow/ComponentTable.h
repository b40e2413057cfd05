#pragma once

// The suite's components by ProgID: a fixed table of this program's own in-process classes (nothing is loaded
// by name from disk). CreateComponent<T>(progId) gives a new object of the class registered under that ProgID,
// CreateComponent<T>() one of the class's own ProgID (T::ProgID); an unknown or unavailable ProgID throws
// ComponentUnavailable, which the caller reports with its Message().

#include <QString>

#include <any>
#include <functional>
#include <memory>
#include <stdexcept>

namespace mainwindow {

class ComponentUnavailable : public std::runtime_error {
public:
    explicit ComponentUnavailable(const QString& progId);
    const QString& ProgID() const { return progId_; }
    // "Cannot create object <ProgID>. Register this DLL."
    const QString& Message() const { return message_; }

private:
    ComponentUnavailable(const QString& progId, const QString& message);

    QString progId_;
    QString message_;
};

// A factory returns std::shared_ptr<T> wrapped in std::any, T being the class the ProgID stands for.
using ComponentFactory = std::function<std::any()>;

std::any CreateComponentAny(const QString& progId);

template <class T>
std::shared_ptr<T> CreateComponent(const QString& progId)
{
    std::any object = CreateComponentAny(progId);
    if (auto* typed = std::any_cast<std::shared_ptr<T>>(&object))
        return *typed;
    throw ComponentUnavailable(progId);
}

template <class T>
std::shared_ptr<T> CreateComponent()
{
    return CreateComponent<T>(QString::fromLatin1(T::ProgID));
}

// Tests: replaces the registration of a ProgID for the scope (an empty factory makes it unavailable).
class ScopedComponent {
public:
    ScopedComponent(const QString& progId, ComponentFactory factory);
    ~ScopedComponent();
    ScopedComponent(const ScopedComponent&) = delete;
    ScopedComponent& operator=(const ScopedComponent&) = delete;

private:
    QString progId_;
    bool had_ = false;
    ComponentFactory previous_;
};

} // namespace mainwindow
