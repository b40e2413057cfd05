#pragma once

// "Assessment Entry For Clinical Departments": the cash assessment of items of the clinical departments for the
// patient whose chart is open. A modal dialog opened by the chart's door with the chart's header, the visit's
// departments and the station code; closed only by its own "E&xit". The nurse types the items into the entry grid
// (ClinicalAssessmentGrid), saves them as one numbered assessment and sees, reprints and revokes the assessments
// already entered for the visit in the list below the grid.
//
// The window's patient is its own header's visit. A save writes the number, the lines, the oxygen log and the print
// buffer in one transaction; the messages, the slip and the reload come after it.
//
// One window over two files: frmAssessmentClinical.cpp (layout, header, load, buttons, the list) and
// frmAssessmentClinical_Save.cpp (the save, the reprint and the revoke).

#include "assessments/ClinicalAssessmentGrid.h"
#include "charging/ChargeKit_Block.h"
#include "charging/ChargeKit_Window.h"
#include "core/WindowHooks.h"

#include <QDialog>
#include <QString>

#include <array>
#include <functional>
#include <memory>

namespace assessments {

// The columns of the list of assessments entered (as the status procedure gives them after the fixed column).
namespace cl {
enum Column : int {
    LineKey = 1,
    ItemCode = 2,
    DeptCode = 3,
    Quantity = 4,
    Description = 5,
    AssessNum = 6,
    Amount = 7,
    User = 8,
    TransDate = 9,
    Doctor = 10,
    Status = 11,
    Remarks = 12,
    Count = 13
};
} // namespace cl

class frmAssessmentClinical : public QDialog, public charging::kit::PatientBoxes, public charging::kit::WindowControls {
    Q_OBJECT
public:
    explicit frmAssessmentClinical(QWidget* parent = nullptr);
    ~frmAssessmentClinical() override;

    // ---- The header (kit::PatientBoxes, filled from the chart's boxes of the same names)

    // ---- The other controls (kit::WindowControls: the departments, the entry grid, its message, the list)
    QGroupBox* fraCharges = nullptr;
    QPushButton* cmdCDF = nullptr; // always disabled
    QGroupBox* Frame1 = nullptr;
    QLineEdit* txtMessage = nullptr; // "No Assessment Entered" over an empty list
    // lblDeptCode hidden: the station code
    // 0 "&Save", 1 "&Ignore", 2 "E&xit", 3 "&Refresh", 4 "&Delete"
    std::array<QPushButton*, 5> Command1{};

    ClinicalAssessmentGrid& Entry() { return *grid_; }
    const charging::ChargeVisit& Visit() const { return visit_; }
    // The number of the last save (empty before the first).
    QString LastAssessmentNumber() const { return assessNum_; }

    // Takes the chart's values: the header boxes, Departments and lblDeptCode.
    void TakeValues(const core::WindowValues& values);

    // ---- The window's procedures
    void Form_Load();
    void Form_Activate() { own_.Activated(); }
    void Command1_Click(int index);
    void cmdOption_Click(int index);
    void Get_Assessments();
    void mshflexList_Click();
    void mshflexList_DblClick();
    bool Check_LocationID(const QString& revenueCode) const;

    // ---- frmAssessmentClinical_Save.cpp
    void Save();
    void Reprint();
    void Revoke();

    void reject() override; // only "E&xit" closes the window

private:
    void BuildLayout();
    QList<QVariant> SlipParameters(const QString& number, const QString& when, const QString& signer,
                                   const QString& postedBy, const QString& postedByName, const QString& copy,
                                   const QString& remarks) const;
    void OwnHandler(const std::function<void()>& handler) { own_.Run(handler); }

    charging::ChargeVisit visit_;
    std::unique_ptr<ClinicalAssessmentGrid> grid_;
    charging::kit::PatientBlock* block_ = nullptr;
    // Closing: only by "E&xit".
    charging::kit::OwnHandlers own_{this, [this] { Get_Assessments(); }, [this] { return grid_->Entry().Busy(); }};
    QString assessNum_;
};

// The window entry the chart opens: a fresh window, loaded, filled and shown modally.
core::WindowValues ShowAssessmentClinical(const core::WindowValues& values);

} // namespace assessments
