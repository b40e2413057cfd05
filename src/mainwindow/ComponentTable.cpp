/*
 * Keeps one process-wide map from lower-cased ProgID to factory, filled on first use.
 * CreateComponentAny looks a factory up and runs it, so each successful call yields a new object,
 * and both an absent entry and a failing constructor surface as ComponentUnavailable.
 * ScopedComponent edits the same map, so an override affects every lookup until its destructor
 * puts the earlier state back.
 */
#include "mainwindow/ComponentTable.h"

#include "platform/components/ComponentObjects.h"
#include "platform/components/clsCodeSearch.h"
#include "platform/components/clsPatientSearch.h"
#include "platform/components/StatementOfAccount.h"
#include "platform/login/clsCurrentuser.h"

#include <QHash>

namespace mainwindow {

namespace {

using Registry = QHash<QString, ComponentFactory>;

// ProgIDs are looked up in any letter case, as the component registry of the original platform did. A class
// that carries its own ProgID is registered under it.
template <class T>
void Register(Registry& registry, const char* progId = T::ProgID)
{
    // The std::any must hold exactly shared_ptr<T>: CreateComponent's any_cast matches the precise
    // type, so a pointer to a base or derived class would be reported as unavailable.
    registry.insert(QString::fromLatin1(progId).toLower(), [] { return std::any(std::make_shared<T>()); });
}

Registry& Table()
{
    static Registry table = [] {
        Registry t;
        Register<login::clsCurrentuser>(t, "Orvanta_User.clsCurrentuser");
        Register<components::clsPatientSearch>(t, "Halvex.clsPatientSearch");
        Register<components::clsCodeSearch>(t, "Tolvar.clsCodeSearch");
        Register<components::clsListGeneric>(t);
        Register<components::clsListDrugs>(t);
        Register<components::Informant>(t);
        Register<components::clsDrug>(t);
        Register<components::Labresultviewer>(t);
        Register<components::KeyPress>(t);
        Register<components::ICDCodeSearch>(t);
        Register<components::clsRequest>(t);
        Register<components::clsResults>(t);
        Register<components::clsConfinementResults>(t);
        Register<components::clsConfinement>(t);
        Register<components::clsChargeSlip>(t);
        Register<components::clsIssuedMedicines>(t);
        Register<components::PatientSummary>(t);
        Register<components::clsHistopathRequest>(t);
        Register<components::clsOpenConnection>(t);
        Register<components::clsSOA>(t);
        return t;
    }();
    return table;
}

} // namespace

ComponentUnavailable::ComponentUnavailable(const QString& progId)
    : ComponentUnavailable(progId, QStringLiteral("Cannot create object ") + progId + QStringLiteral(". Register this DLL."))
{
}

ComponentUnavailable::ComponentUnavailable(const QString& progId, const QString& message)
    : std::runtime_error(message.toStdString()), progId_(progId), message_(message)
{
}

std::any CreateComponentAny(const QString& progId)
{
    const auto it = Table().constFind(progId.toLower());
    // An entry can exist yet hold an empty factory, which ScopedComponent uses to simulate a
    // missing component.
    if (it == Table().constEnd() || !*it)
        throw ComponentUnavailable(progId);
    try {
        return (*it)();
    } catch (const std::exception&) {
        throw ComponentUnavailable(progId);
    }
}

ScopedComponent::ScopedComponent(const QString& progId, ComponentFactory factory) : progId_(progId.toLower())
{
    const auto it = Table().constFind(progId_);
    // Tells "no entry" apart from "entry with an empty factory", which previous_ alone could not.
    had_ = it != Table().constEnd();
    if (had_)
        previous_ = *it;
    // Comes after the copy into previous_, because insert overwrites the value and may invalidate
    // the iterator.
    Table().insert(progId_, std::move(factory));
}

ScopedComponent::~ScopedComponent()
{
    // Nested overrides of one ProgID must end in reverse order, as local variables do: the inner
    // restores the outer's factory, then the outer restores the original.
    if (had_)
        Table().insert(progId_, previous_);
    else
        Table().remove(progId_);
}

} // namespace mainwindow
