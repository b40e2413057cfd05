#include "registration/frmRegister.h"

namespace registration {

void frmRegister::cmdSave_Click() {}
void frmRegister::SaveAdditionalInfo(const QString& hospNum, const QString& idNum) {}
void frmRegister::ChargeERFee() {}
QString frmRegister::GetNewIdNum() { return {}; }
QString frmRegister::GetNewERNum() { return {}; }
void frmRegister::SaveMasterExtras() {}
void frmRegister::SaveVisitExtras() {}
void frmRegister::SaveAddlInfoExtras() {}
double frmRegister::GetOtherRevenueRate(const QString& item, const QString& section) { return 0; }
void frmRegister::DischargeOpenOPDVisit(const QString& idNum, const QString& userId) {}

} // namespace registration
