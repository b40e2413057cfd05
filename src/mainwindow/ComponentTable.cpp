#include "mainwindow/ComponentTable.h"

#include "components/ComponentObjects.h"
#include "components/clsCodeSearch.h"
#include "components/clsPatientSearch.h"
#include "components/StatementOfAccount.h"
#include "login/clsCurrentuser.h"

#include <QHash>

namespace mainwindow {

namespace {

template <class T>
ComponentFactory Make()
{
    return [] { return std::any(std::make_shared<T>()); };
}

// ProgIDs are looked up in any letter case, as the component registry of the original platform did.
QHash<QString, ComponentFactory>& Table()
{
    static QHash<QString, ComponentFactory> table = [] {
        QHash<QString, ComponentFactory> t;
        auto add = [&t](const char* progId, ComponentFactory f) { t.insert(QString::fromLatin1(progId).toLower(), std::move(f)); };
        add("Orvanta_User.clsCurrentuser", Make<login::clsCurrentuser>());
        add("Pramset.clsListGeneric", Make<components::clsListGeneric>());
        add("Vexmor.clsListDrugs", Make<components::clsListDrugs>());
        add("Halvex.clsPatientSearch", Make<components::clsPatientSearch>());
        add("Pemrose.Informant", Make<components::Informant>());
        add("Drunel.clsDrug", Make<components::clsDrug>());
        add("Fenwax.Labresultviewer", Make<components::Labresultviewer>());
        add("Kolvo.KeyPress", Make<components::KeyPress>());
        add("Tolvar.clsCodeSearch", Make<components::clsCodeSearch>());
        add("Ulmora.ICDCodeSearch", Make<components::ICDCodeSearch>());
        add("Quenby.clsRequest", Make<components::clsRequest>());
        add("Quenby.clsResults", Make<components::clsResults>());
        add("Quenby.clsConfinementResults", Make<components::clsConfinementResults>());
        add("Quenby.clsConfinement", Make<components::clsConfinement>());
        add("Mivlen.clsChargeSlip", Make<components::clsChargeSlip>());
        add("Crobet.clsIssuedMedicines", Make<components::clsIssuedMedicines>());
        add("Wenlox.Patient", Make<components::PatientSummary>());
        add("Grudel.clsHistopathRequest", Make<components::clsHistopathRequest>());
        add("Tarpex.clsOpenConnection", Make<components::clsOpenConnection>());
        add("Tarpex.clsSOA", Make<components::clsSOA>());
        return t;
    }();
    return table;
}

} // namespace

std::any CreateComponentAny(const QString& progId)
{
    const auto it = Table().constFind(progId.toLower());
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
    had_ = it != Table().constEnd();
    if (had_)
        previous_ = *it;
    Table().insert(progId_, std::move(factory));
}

ScopedComponent::~ScopedComponent()
{
    if (had_)
        Table().insert(progId_, previous_);
    else
        Table().remove(progId_);
}

} // namespace mainwindow
