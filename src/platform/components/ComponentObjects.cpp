#include "components/ComponentObjects.h"

#include "components/ConnectionRegistry.h"

#include <QChar>

namespace components {

ConnectedComponent::~ConnectedComponent() = default;

bool ConnectedComponent::Take(const QString& connectionString)
{
    connection_ = FindConnection(connectionString);
    return connection_ != nullptr;
}

db::Connection* ConnectedComponent::Connection() const { return IsRegistered(connection_) ? connection_ : nullptr; }

bool KeyPress::IsNumber(int& keyAscii) const { return keyAscii >= '0' && keyAscii <= '9'; }

int KeyPress::AllUppers(int& keyAscii) const
{
    if (keyAscii < 32 || keyAscii > 0xFFFF)
        return keyAscii;
    const QChar typed{char16_t(keyAscii)};
    return typed.isLetter() ? int(typed.toUpper().unicode()) : keyAscii;
}

void NurseActivity::Class_Terminate() { terminated_ = true; }

} // namespace components
