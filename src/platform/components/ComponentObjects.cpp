#include "components/ComponentObjects.h"

#include "components/ConnectionRegistry.h"

#include <QChar>

namespace components {

bool HeldConnection::Take(const QString& connectionString)
{
    connection_ = FindConnection(connectionString);
    return connection_ != nullptr;
}

db::Connection* HeldConnection::Get() const { return IsRegistered(connection_) ? connection_ : nullptr; }

DrugList::~DrugList() = default;

bool DrugList::InitConnection(const QString& connectionString) { return connection_.Take(connectionString); }

clsDrug::~clsDrug() = default;

bool clsDrug::InitConnect(const QString& connectionString) { return connection_.Take(connectionString); }

bool KeyPress::IsNumber(int& keyAscii) const { return keyAscii >= '0' && keyAscii <= '9'; }

int KeyPress::AllUppers(int& keyAscii) const
{
    if (keyAscii < 32 || keyAscii > 0xFFFF)
        return keyAscii;
    const QChar typed{char16_t(keyAscii)};
    return typed.isLetter() ? int(typed.toUpper().unicode()) : keyAscii;
}

void NurseActivity::Class_Terminate() { terminated_ = true; }

clsChargeSlip::~clsChargeSlip() = default;

bool clsChargeSlip::InitConnection(const QString& connectionString) { return connection_.Take(connectionString); }

clsIssuedMedicines::~clsIssuedMedicines() = default;

bool clsIssuedMedicines::InitConnection(const QString& connectionString)
{
    return connection_.Take(connectionString);
}

PatientSummary::~PatientSummary() = default;

bool PatientSummary::InitConnect(const QString& connectionString) { return connection_.Take(connectionString); }

} // namespace components
