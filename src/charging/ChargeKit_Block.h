#pragma once

// The patient block of the charge-entry family and its department list.
//
// The charge window, the cash and clinical assessments and the receivable update show the same block: sixteen
// locked boxes of the window's own visit in four rows of labels and boxes (name, visit number, birth date, age,
// status; admitting doctor, hospital number, room, sex, diet; attending doctor, admission and discharge dates, blood
// type, diagnosis; the second attending doctor). The walk-in assessment has no block, only the person's name.
//
// Every box shows its value from its start: a name, a doctor or a diagnosis longer than its box is cut at its end.
// A box of a value of fixed length (the hospital and visit numbers, the dates) is never narrower than that value.
//
// What differs per window is a row of BlockRules, one per ChargeWindow, side by side below.

#include "charging/ChargeKit.h"
#include "core/WindowHooks.h"

#include <QGroupBox>
#include <QString>

#include <array>

class QGridLayout;
class QLabel;
class QLineEdit;
class QTreeWidget;

namespace charging {
struct ChargeVisit;
}

namespace charging::kit {

// How a window's block sits at site BALQ.
enum class BalqSex {
    Stays,        // nothing changes
    CaptionOnly,  // the sex's caption reads "Born as/Sex"
    MovesToRow4,  // the blood type takes the sex's place in row 2; the sex, "Born as/Sex", moves to row 4
};

struct BlockRules {
    bool hasBlock;               // the walk-in assessment has none
    const char* admissionLabel;  // the visit number's caption
    const char* hospitalLabel;   // the hospital number's caption
    int nameChars;               // the least width of the name, doctor and diagnosis boxes, in average characters
    int shortChars;              // the least width of the other boxes (room, age, sex ...), in average characters
    bool locked;                 // the boxes never take the focus
    double diagnosisPoints;      // the diagnosis' smaller font; 0: the window's font
    BalqSex balq;
    // The charge window prices by two more rules of the visit: the OPD rate type H at NIXOL and the HMO rate, and
    // an ORQ admission of type "9" with the company mark-up.
    bool visitRateRules;
};

//                                 block  admission      hospital      name short locked diag   BALQ                   rates
inline constexpr BlockRules kBlockRules[kChargeWindows] = {
    /* Charge             */ {true,  "Admission #", "Hospital #", 10, 4, false, 0,    BalqSex::MovesToRow4, true},
    /* CashAssessment     */ {true,  "Admission #", "Hospital #", 10, 4, false, 0,    BalqSex::CaptionOnly, false},
    /* ClinicalAssessment */ {true,  "Admission #", "Hospital #", 10, 4, false, 0,    BalqSex::Stays,       false},
    /* WalkInAssessment   */ {false, "",            "",           0,  0, false, 0,    BalqSex::Stays,       false},
    /* Receivable         */ {true,  "Admission#",  "Hospital#",  10, 4, true,  6.75, BalqSex::Stays,       false},
};

constexpr const BlockRules& BlockRulesOf(ChargeWindow window) { return kBlockRules[Index(window)]; }

// The boxes of the block by the names the windows give them. A window derives from it, so that its boxes keep their
// names (w.txtPno) and the block fills them.
struct PatientBoxes {
    QGroupBox* frame3 = nullptr;
    QLineEdit* txtPatient = nullptr;
    QLineEdit* txtDoctor1 = nullptr;
    QLineEdit* txtDoctor2 = nullptr;
    QLineEdit* txtDoctor3 = nullptr;
    QLineEdit* txtId = nullptr;
    QLineEdit* txtPno = nullptr;
    QLineEdit* txtDateAdmitted = nullptr;
    QLineEdit* txtDob = nullptr;
    QLineEdit* txtRoom = nullptr;
    QLineEdit* txtDateDischarged = nullptr;
    QLineEdit* txtAge = nullptr;
    QLineEdit* txtSex = nullptr;
    QLineEdit* txtBloodType = nullptr;
    QLineEdit* txtStatus = nullptr;
    QLineEdit* txtAdiet = nullptr;
    QLineEdit* txtDiagnosis = nullptr;
    QLabel* lblSex = nullptr;       // the sex's caption
    QLabel* lblBloodType = nullptr; // the blood type's caption

    std::array<QLineEdit*, 16> Boxes() const;
};

// The block: frame3 with its boxes and labels, built into the window's PatientBoxes.
class PatientBlock : public QGroupBox {
public:
    PatientBlock(QWidget* parent, ChargeWindow window, PatientBoxes& boxes);

    // The site's arrangement (BALQ or not), as the window's load sets it.
    void ArrangeForSite(bool balq);
    // The boxes named in `values` (the chart's header) take their values; the others keep theirs.
    void Take(const core::WindowValues& values);
    void Clear();

private:
    void Put(int row, int pair, const QString& caption, QLineEdit* box, QLabel* label = nullptr);

    ChargeWindow window_;
    PatientBoxes& boxes_;
    QGridLayout* grid_ = nullptr;
};

// The rules of a box of a value: shown from its start; a box of a value of fixed length kept as wide as the value's
// longest text (the hospital and visit numbers by their columns' widths, the dates by their formats). Also for the
// same boxes in other windows' patient headers.
void ShowIdentity(QLineEdit* patient, QLineEdit* idNum, QLineEdit* hospNum, QLineEdit* birthDate,
                  std::initializer_list<QLineEdit*> dateTimes, std::initializer_list<QLineEdit*> texts);

// The width, in characters, of the visit and hospital numbers' columns.
int VisitNumberChars();
int HospitalNumberChars();

// The window's own visit as its block shows it: the numbers, the room and the name, the patient kind by the visit
// number ("B" at its end: an out-patient visit).
ChargeVisit VisitOfBlock(const PatientBoxes& boxes);
// The same, with what the window prices and prints by read for the visit (rate class, membership, guarantor,
// admission type, and the charge window's rate rules).
ChargeVisit ReadVisit(const PatientBoxes& boxes, ChargeWindow window);
// True when the chart's values name another visit than `visit` (numbers compared trimmed, in any letter case).
bool OtherVisit(const ChargeVisit& visit, const core::WindowValues& values);

// ---- The department list

// The frame "Department Codes" (named `frameName`) holding `lvwDepartments`: Code and Department, no focus.
QGroupBox* NewDepartmentFrame(QWidget* parent, const QString& frameName, QTreeWidget*& lvwDepartments);
// What the chart hands every window of the family: its department list, when `values` hold one (code and name per
// item), the station's department code for `lblDeptCode` and, for a window given as `captioned`, its caption.
void TakeDepartments(QTreeWidget* lvwDepartments, QLabel* lblDeptCode, const core::WindowValues& values,
                     QWidget* captioned = nullptr);
void AddDepartment(QTreeWidget* lvwDepartments, const QString& code, const QString& name);

} // namespace charging::kit
