#pragma once

// The structured history and physical-examination controls of the profile tab at site "ZQ": the personal and
// social history, the past and the family medical history, and the physical examination with the vital signs and
// twelve examination notes. They hold no data of their own and never touch the database: the chart shows them, fills
// them from the stored profile and the visit's vital signs, enables them for editing, reads them back when it saves
// and disables them again. Values go out as variants (an empty variant for an index a control does not have); a
// setter given a code it does not know leaves its widgets as they are, so a 0 never clears an earlier choice.

#include <QGroupBox>
#include <QString>
#include <QVariant>
#include <QWidget>

#include <array>

class QCheckBox;
class QLabel;
class QLineEdit;
class QPlainTextEdit;
class QRadioButton;

namespace chart::zq {

// "Personal && Social History": smoker, alcoholic beverage drinker and recreational drug user (each a Yes/No pair:
// 0 neither chosen, 1 "Yes", 2 "No") and pack-years. The frame starts disabled.
class PersonalSocialHistory : public QWidget {
    Q_OBJECT
public:
    explicit PersonalSocialHistory(QWidget* parent = nullptr);

    void EnableFrame(bool enabled);
    void SetSmoker(int code);
    void SetAlcohol(int code);
    void SetDrug(int code);
    void SetPackYears(const QString& text);
    QVariant GetSmoker() const;
    QVariant GetAlcohol() const;
    QVariant GetDrug() const;
    QVariant GetPackYears() const;

    QGroupBox* Frame = nullptr;
    std::array<QRadioButton*, 2> optSmoker{};
    std::array<QRadioButton*, 2> optAlcohol{};
    std::array<QRadioButton*, 2> optDrugs{};
    QLineEdit* txtPackYears = nullptr;
};

// "Past Medical History:": hypertension, diabetes, asthma, cancer (Check(0)..(3)) and "Others:". Starts disabled.
class PastMedicalHistory : public QWidget {
    Q_OBJECT
public:
    explicit PastMedicalHistory(QWidget* parent = nullptr);

    void EnableFrame(bool enabled);
    void SetPastHistory(int hypertension, int diabetes, int asthma, int cancer, const QString& others);
    // 1 to 4: the check box one less (0 unchecked, 1 checked); 5: the "Others" text; any other index: empty.
    QVariant GetPastHistory(int index) const;

    QGroupBox* Frame = nullptr;
    std::array<QCheckBox*, 4> Check{};
    QPlainTextEdit* txtOthers = nullptr;
};

// "Family Medical History:": the same four illnesses. Starts disabled.
class FamilyMedicalHistory : public QWidget {
    Q_OBJECT
public:
    explicit FamilyMedicalHistory(QWidget* parent = nullptr);

    void EnableFrame(bool enabled);
    void SetPastHistory(int hypertension, int diabetes, int asthma, int cancer);
    // 1 to 4: the check box one less; any other index: empty.
    QVariant GetPastHistory(int index) const;

    QGroupBox* Frame = nullptr;
    std::array<QCheckBox*, 4> Check{};
};

// One titled note box of the physical examination.
class EntriesPhysicalExam : public QWidget {
    Q_OBJECT
public:
    explicit EntriesPhysicalExam(QWidget* parent = nullptr);

    void SetCaption(const QString& text);
    void SetNotes(const QString& text);
    QVariant GetNotes() const;
    // The notes box only; the title stays as it is.
    void EnableEntry(bool enabled);

    QLabel* lblName = nullptr;
    QPlainTextEdit* txtNotes = nullptr;
};

// The physical examination: "VITAL SIGNS" (blood pressure, heart and respiratory rate, temperature, oxygen
// saturation, height, weight, pain 0/1 "Yes"/2 "No", pain scale 0 none/1 "Acute"/2 both/3 "Chronic", GCS) and the
// twelve examination notes.
class PhysicalExam : public QWidget {
    Q_OBJECT
public:
    explicit PhysicalExam(QWidget* parent = nullptr);

    void SetLabels();
    void EnableEntries(bool enabled);

    QVariant GetGeneral() const;
    QVariant GetHEENT() const;
    QVariant GetChest() const;
    QVariant GetHeart() const;
    QVariant GetAbdomen() const;
    QVariant GetExtremities() const;
    QVariant GetSkin() const;
    QVariant GetRectal() const;
    QVariant GetInternal() const;
    QVariant GetNeuro() const;
    QVariant GetSpeculum() const;
    QVariant GetOther() const;
    void SetGeneral(const QString& text);
    void SetHEENT(const QString& text);
    void SetChest(const QString& text);
    void SetHeart(const QString& text);
    void SetAbdomen(const QString& text);
    void SetExtremities(const QString& text);
    void SetSkin(const QString& text);
    void SetRectal(const QString& text);
    void SetInternal(const QString& text);
    void SetNeuro(const QString& text);
    void SetSpeculum(const QString& text);
    void SetOther(const QString& text);

    void SetBP(const QString& text);
    void SetTemp(const QString& text);
    void SetO2(const QString& text);
    void SetWt(const QString& text);
    void SetHt(const QString& text);
    void SetGCS(const QString& text);
    // Only a value that reads as a number other than zero is shown.
    void SetHR(const QString& text);
    void SetRR(const QString& text);
    void SetPain(int code);
    void SetPainScale(int code);
    QVariant GetBP() const;
    QVariant GetHR() const;
    QVariant GetRR() const;
    QVariant GetTemp() const;
    QVariant GetO2() const;
    QVariant GetWt() const;
    QVariant GetHt() const;
    QVariant GetGCS() const;
    QVariant GetPain() const;
    QVariant GetPainScale() const;
    void HeightCaption(const QString& text);

    QGroupBox* fraVitalSigns = nullptr;
    QLineEdit* txtBP = nullptr;
    QLineEdit* txtHR = nullptr;
    QLineEdit* txtRR = nullptr;
    QLineEdit* txtTemp = nullptr;
    QLineEdit* txtO2 = nullptr;
    QLineEdit* txtHeight = nullptr;
    QLineEdit* txtWeight = nullptr;
    QLabel* Label9 = nullptr; // the height unit
    QRadioButton* optYes = nullptr;
    QRadioButton* optNo = nullptr;
    std::array<QCheckBox*, 2> chkPainScale{};
    QLineEdit* txtGCS = nullptr;
    EntriesPhysicalExam* EntryGeneral = nullptr;
    EntriesPhysicalExam* EntryHEENT = nullptr;
    EntriesPhysicalExam* EntryChest = nullptr;
    EntriesPhysicalExam* EntryHeart = nullptr;
    EntriesPhysicalExam* EntryAbdomen = nullptr;
    EntriesPhysicalExam* EntryExtremities = nullptr;
    EntriesPhysicalExam* EntrySkin = nullptr;
    EntriesPhysicalExam* EntryNeuroExam = nullptr;
    EntriesPhysicalExam* EntryRectal = nullptr;
    EntriesPhysicalExam* EntryInternal = nullptr;
    EntriesPhysicalExam* EntrySpeculum = nullptr;
    EntriesPhysicalExam* EntryOther = nullptr;
};

} // namespace chart::zq
