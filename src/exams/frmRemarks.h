#pragma once

// "Other Request Details": the modal dialog asked for every exam picked for the chart's order basket (Routine or
// STAT, AM pick-up, remarks, reason, the laboratory specimen, portable machine, previous sample, the patient's
// transplant and dialysis state). It leaves its answers in the program-wide request values (core/modRequestValues.h,
// RequestSpecimen in core/modRequestChecks.h, the transplant and dialysis flags in core/modPatientLookups.h), which
// the picker reads as soon as the dialog has closed. Esc cancels (RequestCancelled); Continue confirms and stores
// the patient's transplant and dialysis flags for the chart's visit.

#include "core/WindowHooks.h"

#include <QDialog>

#include <array>

class QCheckBox;
class QComboBox;
class QFrame;
class QLabel;
class QLineEdit;
class QPlainTextEdit;
class QPushButton;
class QRadioButton;
class QToolButton;

namespace ui {
class FlexGrid;
class OptionGroup;
} // namespace ui

namespace exams {

class frmRemarks : public QDialog {
    Q_OBJECT
public:
    // The department code ("LB", "XR", "US", "CT", "MI", "MR", "AU", "HS", "NU", "PT", "PA", "NE") and, for "LB", the
    // laboratory exam code: set before Form_Load.
    frmRemarks(const QString& deptId, const QString& examId, QWidget* parent = nullptr);

    QString DeptID;
    QString ExamID;

    QLabel* lblExam = nullptr;
    std::array<QRadioButton*, 2> Option1Buttons{}; // 0 "Routine", 1 "STAT"
    ui::OptionGroup* Option1 = nullptr;
    QCheckBox* chkAMPickUp = nullptr;
    QFrame* fraSpecimen = nullptr;
    std::array<QLabel*, 2> lblSpecimen{}; // 0 the caption, 1 the chosen specimen's description
    QPushButton* cmdSpecimen = nullptr;
    QFrame* fraPT = nullptr;
    QLabel* lblPhysiatrist = nullptr;
    QLineEdit* txtPhysiatrist = nullptr;
    QToolButton* cmdPhysiatrist = nullptr;
    QLabel* lblTransplant = nullptr;
    QComboBox* cboTransplant = nullptr;
    QLabel* lblDialysis = nullptr;
    QComboBox* cboDialysis = nullptr;
    QLabel* lblRemarks = nullptr;
    QPlainTextEdit* txtRemarks = nullptr;
    QLabel* Label4 = nullptr;
    QPlainTextEdit* txtReason = nullptr;
    QCheckBox* chkToInclude = nullptr;
    QCheckBox* chkPortable = nullptr;
    QPushButton* Command1 = nullptr;
    QFrame* Picture1 = nullptr; // the specimen list panel
    QLabel* lblHeading = nullptr;
    ui::FlexGrid* mshflexSpecimen = nullptr;
    QLabel* lblDept = nullptr;
    QLabel* lblLBExamID = nullptr;

    // The physiatrist the look-up found (kept inside the dialog).
    QString PhysiatristCode() const { return physiatristCode_; }

    void Form_Load();
    void Form_Activate();
    void Option1_Click(int index);
    void chkAMPickUp_Click();
    void chkToInclude_Click();
    void cmdSpecimen_Click();
    void mshflexSpecimen_Click();
    void cmdPhysiatrist_Click();
    // The validation of the physiatrist box (Enter, or leaving it for any control but its look-up button); false
    // when the kept physiatrist was not found (the focus stays in the box).
    bool txtPhysiatrist_Validate();
    void Command1_Click();

    // Esc: RequestCancelled, and the dialog closes; nothing else is written.
    void reject() override;

protected:
    void showEvent(QShowEvent* event) override;
    bool event(QEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;

private:
    void LayOutSpecimenGrid(int descriptionTwips);
    void RefreshSpecimenList();
    void ShowSpecimenPanel(bool on);
    void ApplyLabStatDefault(const QString& examId);
    void ShowPhysiatrist();

    QString physiatristCode_;
    bool activatedOnce_ = false;
};

// The window as the pickers show it, modally. Values: DeptID, ExamID (laboratory), SpecimenEnabled (default: only
// for "LB"). Hands nothing back: the answers are the program-wide request values.
core::WindowValues ShowRemarks(const core::WindowValues& values);

} // namespace exams
