#include "chart/ZQHistoryControls.h"

// Built in full with the controls' own layout; until then the members answer empty.

namespace chart::zq {

PersonalSocialHistory::PersonalSocialHistory(QWidget* parent) : QWidget(parent) {}
void PersonalSocialHistory::EnableFrame(bool) {}
void PersonalSocialHistory::SetSmoker(int) {}
void PersonalSocialHistory::SetAlcohol(int) {}
void PersonalSocialHistory::SetDrug(int) {}
void PersonalSocialHistory::SetPackYears(const QString&) {}
QVariant PersonalSocialHistory::GetSmoker() const { return {}; }
QVariant PersonalSocialHistory::GetAlcohol() const { return {}; }
QVariant PersonalSocialHistory::GetDrug() const { return {}; }
QVariant PersonalSocialHistory::GetPackYears() const { return {}; }
PastMedicalHistory::PastMedicalHistory(QWidget* parent) : QWidget(parent) {}
void PastMedicalHistory::EnableFrame(bool) {}
void PastMedicalHistory::SetPastHistory(int, int, int, int, const QString&) {}
QVariant PastMedicalHistory::GetPastHistory(int) const { return {}; }
FamilyMedicalHistory::FamilyMedicalHistory(QWidget* parent) : QWidget(parent) {}
void FamilyMedicalHistory::EnableFrame(bool) {}
void FamilyMedicalHistory::SetPastHistory(int, int, int, int) {}
QVariant FamilyMedicalHistory::GetPastHistory(int) const { return {}; }
EntriesPhysicalExam::EntriesPhysicalExam(QWidget* parent) : QWidget(parent) {}
void EntriesPhysicalExam::SetCaption(const QString&) {}
void EntriesPhysicalExam::SetNotes(const QString&) {}
QVariant EntriesPhysicalExam::GetNotes() const { return {}; }
void EntriesPhysicalExam::EnableEntry(bool) {}
PhysicalExam::PhysicalExam(QWidget* parent) : QWidget(parent) {}
void PhysicalExam::SetLabels() {}
void PhysicalExam::EnableEntries(bool) {}
QVariant PhysicalExam::GetGeneral() const { return {}; }
QVariant PhysicalExam::GetHEENT() const { return {}; }
QVariant PhysicalExam::GetChest() const { return {}; }
QVariant PhysicalExam::GetHeart() const { return {}; }
QVariant PhysicalExam::GetAbdomen() const { return {}; }
QVariant PhysicalExam::GetExtremities() const { return {}; }
QVariant PhysicalExam::GetSkin() const { return {}; }
QVariant PhysicalExam::GetRectal() const { return {}; }
QVariant PhysicalExam::GetInternal() const { return {}; }
QVariant PhysicalExam::GetNeuro() const { return {}; }
QVariant PhysicalExam::GetSpeculum() const { return {}; }
QVariant PhysicalExam::GetOther() const { return {}; }
void PhysicalExam::SetGeneral(const QString&) {}
void PhysicalExam::SetHEENT(const QString&) {}
void PhysicalExam::SetChest(const QString&) {}
void PhysicalExam::SetHeart(const QString&) {}
void PhysicalExam::SetAbdomen(const QString&) {}
void PhysicalExam::SetExtremities(const QString&) {}
void PhysicalExam::SetSkin(const QString&) {}
void PhysicalExam::SetRectal(const QString&) {}
void PhysicalExam::SetInternal(const QString&) {}
void PhysicalExam::SetNeuro(const QString&) {}
void PhysicalExam::SetSpeculum(const QString&) {}
void PhysicalExam::SetOther(const QString&) {}
void PhysicalExam::SetBP(const QString&) {}
void PhysicalExam::SetTemp(const QString&) {}
void PhysicalExam::SetO2(const QString&) {}
void PhysicalExam::SetWt(const QString&) {}
void PhysicalExam::SetHt(const QString&) {}
void PhysicalExam::SetGCS(const QString&) {}
void PhysicalExam::SetHR(const QString&) {}
void PhysicalExam::SetRR(const QString&) {}
void PhysicalExam::SetPain(int) {}
void PhysicalExam::SetPainScale(int) {}
QVariant PhysicalExam::GetBP() const { return {}; }
QVariant PhysicalExam::GetHR() const { return {}; }
QVariant PhysicalExam::GetRR() const { return {}; }
QVariant PhysicalExam::GetTemp() const { return {}; }
QVariant PhysicalExam::GetO2() const { return {}; }
QVariant PhysicalExam::GetWt() const { return {}; }
QVariant PhysicalExam::GetHt() const { return {}; }
QVariant PhysicalExam::GetGCS() const { return {}; }
QVariant PhysicalExam::GetPain() const { return {}; }
QVariant PhysicalExam::GetPainScale() const { return {}; }
void PhysicalExam::HeightCaption(const QString&) {}

} // namespace chart::zq
