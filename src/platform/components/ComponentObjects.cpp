/*
 * Implements the small shared pieces of the component objects: connection look-up, key rules, the
 * informant read and the terminate flag. Connected objects keep a bare pointer from Take, and
 * Connection() checks it against the registry on each call.
 */
#include "platform/components/ComponentObjects.h"

#include "platform/components/ConnectionRegistry.h"
#include "platform/db/Connection.h"
#include "platform/db/Recordset.h"

#include <QChar>

namespace components {

ConnectedComponent::~ConnectedComponent() = default;

// A failed look-up also drops the connection held before.
bool ConnectedComponent::Take(const QString& connectionString)
{
    connection_ = FindConnection(connectionString);
    return connection_ != nullptr;
}

db::Connection* ConnectedComponent::Connection() const { return IsRegistered(connection_) ? connection_ : nullptr; }

bool KeyPress::IsNumber(int& keyAscii) const { return keyAscii >= '0' && keyAscii <= '9'; }

int KeyPress::AllUppers(int& keyAscii) const
{
    // Control codes pass through, and larger codes would not fit the char16_t below. 'a' (97)
    // gives 65.
    if (keyAscii < 32 || keyAscii > 0xFFFF)
        return keyAscii;
    const QChar typed{char16_t(keyAscii)};
    return typed.isLetter() ? int(typed.toUpper().unicode()) : keyAscii;
}

bool Informant::loadinformant(const QString& idNum, db::Connection& connection)
{
    // Emptied before the query, so a read that throws cannot leave the previous visit's informant
    // behind.
    InformantName.clear();
    InformantAddress.clear();
    InformantTelNumber.clear();
    InformantRelationship.clear();
    db::Recordset rs = connection.OpenRecordset(
        QStringLiteral("SELECT InformantName, InformantAddress, InformantContact, InformantRelation "
                       "FROM PATIENT_DATA..tbERInformant WHERE IDNum = ?"),
        {idNum.trimmed()});
    if (rs.IsEOF())
        return false;
    InformantName = rs.Text(QStringLiteral("InformantName"));
    InformantAddress = rs.Text(QStringLiteral("InformantAddress"));
    InformantTelNumber = rs.Text(QStringLiteral("InformantContact"));
    InformantRelationship = rs.Text(QStringLiteral("InformantRelation"));
    return true;
}

void NurseActivity::Class_Terminate() { terminated_ = true; }

} // namespace components
