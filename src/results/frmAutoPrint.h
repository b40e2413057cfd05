#pragma once

// "Verified Results": the verified laboratory, X-ray, CT and ultrasound results waiting to be printed at the
// station, one tab per section. A section prints the row picked last ("&Print Tagged") or every row ("Print &All");
// a result is marked printed, and so leaves the lists and the main window's alert, only once it has printed, or
// once a nurse who signed in cleared a radiology result the department holds no result for.

#include <QDialog>

#include <QString>

#include <array>
#include <vector>

class QGroupBox;
class QLabel;
class QProgressBar;
class QPushButton;
class QTabWidget;

namespace ui {
class FlexGrid;
}

namespace results {

class frmAutoPrint : public QDialog {
    Q_OBJECT
public:
    // The sections, in the order of their tabs.
    enum Section { Laboratory = 0, Xray = 1, CTScan = 2, Ultrasound = 3, SectionCount = 4 };
    // The list columns, from the list procedures' column order (column 0 is the row header).
    enum Column {
        ColPatientName = 1,
        ColExam = 2,
        ColDate = 3,
        ColChargeSlip = 4, // laboratory only
        ColRequestNum = 5,
        ColIdNum = 6,
        ColHospNum = 7, // radiology from here on
        ColRoom = 8,
        ColSex = 9,
        ColAge = 10,
        ColAddress = 11,
        ColCivilStatus = 12,
        ColAttendingDoctor = 13,
        ColDoctorName = 14
    };
    // The date and time format of column 3, as shown and as staged.
    static constexpr const char* DateFormat = "mm/dd/yyyy hh:mm:ss AM/PM";

    explicit frmAutoPrint(QWidget* parent = nullptr);

    QTabWidget* tabViewResults;
    std::array<QGroupBox*, SectionCount> fraList{};
    ui::FlexGrid* grdResults;
    std::array<ui::FlexGrid*, 3> mshflexRadiology{};
    QLabel* lblStatus;
    QLabel* lblXray;
    QLabel* lblCT;
    QLabel* lblUltra;
    QProgressBar* pbarPrint;
    QProgressBar* pbarXray;
    QProgressBar* pbarCT;
    QProgressBar* pbarUltra;
    QPushButton* cmdAll;
    QPushButton* cmdPrint;
    QPushButton* cmdClose;
    QPushButton* cmdXrayPrintAll;
    QPushButton* cmdPrintTag;
    QPushButton* cmdXrayExit;
    QPushButton* cmdPrintAllCT;
    QPushButton* cmdPrintCT;
    QPushButton* cmdCTExit;
    QPushButton* cmdPrintAllUltra;
    QPushButton* cmdPrintUltra;
    QPushButton* cmdUltraExit;

    void Form_Load();
    void grdResults_Click();
    void mshflexRadiology_Click(int index);
    void cmdPrint_Click();
    void cmdPrintTag_Click();
    void cmdPrintCT_Click();
    void cmdPrintUltra_Click();
    void cmdAll_Click();
    void cmdXrayPrintAll_Click();
    void cmdPrintAllCT_Click();
    void cmdPrintAllUltra_Click();

    // The section's list held at least one result at its last load.
    bool HasRows(Section section) const { return hasRows_[section]; }
    // A full refresh found nothing left to print (or no list could be read): the window closed, or never opens.
    bool NothingLeft() const { return nothingLeft_; }
    // The section's grid.
    ui::FlexGrid* Grid(Section section) const;

private:
    void RefreshLists();
    void LoadLabList();
    void LoadRadiologyList(int radiologyType);
    void SetListColumnWidths();
    void SetResultTabs();
    // Each prints the current row of its grid; true when the result printed and was marked.
    bool PrintLabResult();
    bool PrintRadiologyResult(int radiologyType);
    void PrintTagged(int radiologyType);
    void PrintAll(Section section);
    // Radiology results the department holds no result for cannot print: the nurse may clear them from the lists
    // after signing in (the station log keeps who and when); otherwise they stay listed.
    void OfferToClearNotFound();

    std::array<bool, SectionCount> hasRows_{};
    bool printAll_ = false;    // the laboratory's print-all flag
    bool printing_ = false;    // a print moves the current row: no pick
    bool nothingLeft_ = false;
    bool loadFailed_ = false;  // a list of the last refresh failed to load
    struct NotFound {
        QString label; // "patient's exam"
        QString request;
        QString department;
        QString idNum;
    };
    std::vector<NotFound> notFound_; // radiology results a print found no department result for
};

// The registration's show function: the window, modal, unless nothing waits to be printed.
void ShowAutoPrint();

} // namespace results
