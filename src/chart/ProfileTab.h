#pragma once

// Main tab 5 "Patient Pro&File": the nursing profile of the chart's visit on five pages (admitting information,
// physical examination, course in the ward, previous admissions, other information), shown read-only until "&Edit"
// and written back by "&Save" in one transaction (the patient's allergies, the visit's nursing profile and the
// admitting data of the visit's history row). "Refresh" reloads what is stored, "Print" prints the physical
// examination as stored.
//
//   ProfileTab.cpp        the pages, the edit and view states, the check-box limits, the finding phrases, the print
//   ProfileTab_Load.cpp   LoadPatientProfile and the previous-admission list
//   ProfileTab_Save.cpp   the save
//
// The part provides procs.LoadPatientProfile and procs.SetPastHistoryMode.

#include "chart/frmFinal.h"

#include <QString>
#include <QStringList>
#include <QVariant>

#include <array>
#include <optional>
#include <vector>

class QGridLayout;
class QTreeWidget;

namespace chart {

class ProfileTab : public ChartPart {
public:
    explicit ProfileTab(frmFinal& chart);

    void Form_Load() override;

    // ---- The handlers
    void cmdUpdate_Click();         // "&Edit"
    void cmdSaveprofile_Click();    // "&Save"
    void cmdProfileRefresh_Click(); // "Refresh"
    void cmdPhysicalExam_Click();   // print the physical examination
    void chkAllergy_Click(int index);
    void chkPH_Click(int index);
    void chkFH_Click(int index);

    // ---- The procedures of the profile
    void LoadPatientProfile();
    // Past history as free text (txtPastHistory shown, frame8 enabled) or as the check boxes (frame8 disabled).
    void SetupPastHistoryEntry(bool freeText);
    void LoadPreviousAdmissions();
    // A finding box of a region was ticked or unticked: its caption goes into or out of the region's box. Outside
    // editing (the box locked) the tick is taken back and the text stays.
    void ToggleFindingText(int index, QPlainTextEdit* region, const std::vector<QCheckBox*>& boxes);

    // The visit is an out-patient visit: the trimmed visit number ends in an upper-case "B".
    bool IsOutPatientVisit() const;
    // The tab is being edited (between "&Edit" and a save that went through).
    bool Editing() const { return editing_; }

    // The allergy boxes with the code each stands for.
    static const std::array<const char*, 12> AllergyCodeOf;

    // ---- Page 0 "Admitting Information"
    QLabel* lblAdmDiagnosis = nullptr;
    QPlainTextEdit* txtBriefHistory = nullptr;
    std::array<QCheckBox*, 12> chkAllergy{};
    QPlainTextEdit* txtAllergyOthers = nullptr;
    std::array<QCheckBox*, 18> chkPH{};
    QPlainTextEdit* txtPastHistory = nullptr;
    std::array<QCheckBox*, 3> chkPSH{}; // never shown: they carry the stored codes through a save
    QPlainTextEdit* txtPSH = nullptr;
    std::array<QCheckBox*, 8> chkFH{}; // never shown, as chkPSH
    QPlainTextEdit* txtFMOthers = nullptr;

    // ---- Page 1 "Physical Examination"
    QPlainTextEdit* txtSkin = nullptr;
    QPlainTextEdit* txtHeadNeck = nullptr;
    QPlainTextEdit* txtThorax = nullptr;
    QPlainTextEdit* txtAbdomen = nullptr;
    QPlainTextEdit* txtExtremeties = nullptr;
    QPlainTextEdit* txtLympNodes = nullptr;
    QPlainTextEdit* txtGenitalia = nullptr;
    QPlainTextEdit* txtRectal = nullptr;
    QPlainTextEdit* txtNeurological = nullptr;
    QPlainTextEdit* txtOtherPE = nullptr;
    std::array<QCheckBox*, 4> chkSkin{};
    std::array<QCheckBox*, 5> chkHeadNeck{};
    std::array<QCheckBox*, 6> chkThorax{};
    std::array<QCheckBox*, 4> chkAbdomen{};
    std::array<QCheckBox*, 3> chkExtremities{};
    QGroupBox* fraVitalSigns = nullptr;
    QLineEdit* txtHeight = nullptr;
    QLineEdit* txtWeight = nullptr;
    QLineEdit* txtBP = nullptr;
    QLineEdit* txtTemp = nullptr;
    QLineEdit* txtPR = nullptr;
    QLineEdit* txtRR = nullptr;

    // ---- Page 2 "Course in the Ward"
    QGroupBox* Frame7 = nullptr;
    QPlainTextEdit* txtCourseWard = nullptr;

    // ---- Page 3 "Previous Admission Info"
    QGroupBox* Frame15 = nullptr;
    QTreeWidget* lvwPrevAdmissionList = nullptr;
    QGroupBox* Frame14 = nullptr;
    QPlainTextEdit* txtLastFinalDiagnosis = nullptr;
    QLineEdit* txtLastAdmission = nullptr;
    QLineEdit* txtLastDischarge = nullptr;

    // ---- Page 4 "Other Info"
    QGroupBox* Frame12 = nullptr;
    QPlainTextEdit* txtGrowthDevHistory = nullptr;
    QGroupBox* Frame13 = nullptr;
    QPlainTextEdit* txtImmunizationStatus = nullptr;
    QGroupBox* Frame16 = nullptr;
    QPlainTextEdit* txtFeeding = nullptr;
    QGroupBox* Frame17 = nullptr;
    QPlainTextEdit* txtCurrentMedications = nullptr;

    // ---- The history codes of the visit as loaded, refilled by each save: the allergy codes, the past, family
    // and personal/social history codes (at site "ZQ" the past and family history as 0/1 flags).
    std::array<QString, 12> AllergyCodes{};
    std::array<QVariant, 4> PastHistoryCodes{};
    std::array<QVariant, 4> FamilyHistoryCodes{};
    std::array<QVariant, 3> SocialHistoryCodes{};

private:
    void BuildControls() override;
    // At a site whose load hides the other admitting frames, the admitting diagnosis takes the whole page.
    void FitAdmittingPage();
    void BuildAdmittingPage(QWidget* page);
    void BuildPhysicalExamPage(QWidget* page);
    void BuildOtherPages();
    void ConnectHandlers();
    // The 24 boxes "&Edit" unlocks and a save locks again.
    std::vector<QWidget*> ProfileBoxes() const;
    // The view state after a save: boxes locked, allergies off, frame8 by the setting, the ZQ controls off.
    void ShowViewState();
    // A tick from the profile's own load: the limits do not apply to stored codes.
    void Tick(QCheckBox* box);
    void FillSlots();
    // Runs the save's writes inside the caller's transaction.
    void WriteProfile();
    // The stored allergy codes no box stands for: kept through every save.
    QStringList UntickableAllergies() const;

    QGridLayout* admittingGrid_ = nullptr;
    std::optional<bool> pastHistoryFreeText_; // the mode the load set, applied when the tab is built
    bool loaded_ = false;                     // the chart's load has run
    bool editing_ = false;
    bool loading_ = false;
};

} // namespace chart
