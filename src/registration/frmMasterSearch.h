#pragma once

// "Patient Search": the master-file search the registration runs before it gives a patient a new hospital number.
// It lists the master patients matching the name, sex, date of birth and age typed, and hands back through
// MasterPickHospNum the patient picked in the list (refusing one already registered in the ER), the patient whose
// hospital card was scanned or typed, or nothing when a new hospital number is wanted.
//
// The window is loaded by its constructor: the properties and boxes set afterwards are those the nurse sees. Each
// showing (activation) searches at once when the last-name box holds a name.

#include "core/ProgramValues.h"

#include <QDialog>
#include <QPointer>
#include <QString>
#include <QVariantList>

#include <array>

class QComboBox;
class QFrame;
class QGroupBox;
class QLabel;
class QLineEdit;
class QProgressBar;
class QPushButton;
class QRadioButton;
class QTabBar;
class QToolButton;

namespace ui {
class FlexGrid;
}

namespace registration {

class frmRegister;

// True only after a pick in the list that passed the already-registered check; reset each time the window loads.
inline bool MasterPickDone = false;
inline void ResetMasterSearchValues() { MasterPickDone = false; }
inline const bool MasterSearchValuesReset = core::AddProgramWideReset(&ResetMasterSearchValues);

class frmMasterSearch : public QDialog {
    Q_OBJECT
public:
    // The notice of lblGuide.
    static const QString GuideText;
    // The list's header and its seven column widths in twips.
    static const QString GridFormat;
    static constexpr std::array<int, 7> GridWidths{2000, 2000, 2000, 1000, 1100, 600, 6400};

    // `parent` may be the registration window: a pick then writes the hospital number into its txtHospital(0)
    // (see setRegisterWindow).
    explicit frmMasterSearch(QWidget* parent = nullptr);
    ~frmMasterSearch() override;

    // ---- Properties (write) ----
    void setSearchText(const QString& text);   // the last-name box
    void setReturnColumn(int column);          // the column a pick tests and Previous Records hands back
    void setLastName(const QString& text);
    void setFirstName(const QString& text);
    void setMiddleName(const QString& text);
    void setHospNumber(const QString& text);   // the card-number box
    void setBirthDate(const QString& text);    // fills year, month and day (a date the program reads)
    void setSex(const QString& sex);           // "M", "F" or empty
    // The registration window a pick writes into (default: the parent when it is one).
    void setRegisterWindow(frmRegister* window);

    // ---- State, for the caller and tests ----
    QString SearchBy() const { return searchBy_; }   // "Name" or "Number"
    QString SexFilter() const { return sexFilter_; }
    bool MatchesFound() const { return matchesFound_; }
    int ReturnColumn() const { return returnColumn_; }
    // The eight arguments the last search sent to the master search procedure.
    const QVariantList& LastSearchArgs() const { return lastSearchArgs_; }

    // ---- Controls ----
    QLabel* Label5 = nullptr;
    std::array<QLineEdit*, 3> txtName{};          // last, first, middle name
    std::array<QLabel*, 3> lblName{};
    QGroupBox* Frame2 = nullptr;                  // "Gender"
    std::array<QRadioButton*, 2> Option1{};       // "Male", "Female"
    QRadioButton* OptNone = nullptr;              // "Both"
    QLineEdit* txtBirthYear = nullptr;
    QComboBox* cboBirthMonth = nullptr;           // "1" .. "12"
    QComboBox* cboBirthDay = nullptr;             // "1" .. "31"
    QLineEdit* txthospNum = nullptr;              // hospital card number, typed or scanned
    std::array<QToolButton*, 4> vkCommand1{};     // 0 Search, 1 New Search (hidden), 3 New Registration (2 unused)
    QToolButton* cmdClose = nullptr;
    QProgressBar* Animation1 = nullptr;           // busy indicator shown by a search
    ui::FlexGrid* grdPatient = nullptr;
    QGroupBox* Frame1 = nullptr;                  // "Guideline:"
    QLabel* lblGuide = nullptr;

    // Reachable through the keyboard only (placed outside the visible area).
    QTabBar* tabSearch = nullptr;                 // "Name && Sex", "Hosp.No.", "Birth && Age"
    std::array<QFrame*, 3> fraSearcher{};
    std::array<QLabel*, 3> lblSearcher{};         // "Hospital Number" (1), "AGE:" (2)
    std::array<QRadioButton*, 2> optAge{};        // "Equal to", "Between"
    std::array<QLineEdit*, 3> txtAge{};
    QToolButton* vkCommand2 = nullptr;            // Previous Records
    QToolButton* vkCommand3 = nullptr;            // card-number check
    QFrame* fraCommand = nullptr;
    std::array<QPushButton*, 4> Command1{};       // "&Search", "&New Search", "&Close", "New &Registration"
    QPushButton* cmdConsultation = nullptr;       // "&Previous Records"

    // ---- Procedures ----
    void Form_Load();
    void Form_Activate();
    void Form_KeyPress(int& keyAscii);
    void ResetPatientGrid();
    void Search();                                // vkCommand1(0)
    void NewSearch();                             // vkCommand1(1)
    void NewRegistration();                       // vkCommand1(3)
    void vkCommand1_Click(int index);
    void grdPatient_DblClick();
    void grdPatient_KeyPress(int& keyAscii);
    void txthospNum_KeyPress(int& keyAscii);
    void loadPatientInfo();
    bool CheckCardNumber(const QString& hospNum);
    bool CheckPatient(const QString& hospNum);    // true: already registered in the ER
    void cmdConsultation_Click();
    void cmdClose_Click();
    void Option1_Click(int index);
    void OptNone_Click();
    void tabSearch_Click(int index);
    void optAge_Click(int index);
    void txtBirthYear_Validate(bool& cancel);

protected:
    void showEvent(QShowEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;

private:
    void Pick();
    void Build();
    void ClearGenderOptions();
    bool validatingYear_ = false;

    QPointer<frmRegister> registerWindow_;
    QString searchBy_ = QStringLiteral("Name");
    QString sexFilter_;
    bool matchesFound_ = false;
    int returnColumn_ = 0;
    int previousTab_ = 0;
    QVariantList lastSearchArgs_;
};

} // namespace registration
