#pragma once

// The coded request grid: the modal window in which the nurse composes the requests of one department row by row
// by typing exam codes. One grid row is one exam; the cell editor floats over the grid (ui::EntryGrid) and Enter
// does the work: on CODE the exam is looked up in the department's catalogue, priced at the patient's rate class,
// checked (the same exam twice, an exam already in the chart's basket, one still pending or processed today, the
// laboratory profiles) and given its request details; on QTY the quantity is checked against the exam's largest
// and the row priced; STAT takes Y or N.
//
// The window works on the open chart's request entry only through core::OpenChartRequestEntry(): it reads the
// chart's visit and room, its basket and its profile grid, and touches the chart only on Accept, which adds a row to
// the basket per exam, takes out the basket's member exams of the profiles handed over, and copies those profiles'
// members into the chart's profile grid. Exit and the close box leave the chart as it was when the window opened.

#include "core/WindowHooks.h"

#include <QDialog>
#include <QHash>
#include <QSet>
#include <QString>

#include <array>
#include <memory>
#include <vector>

class QGroupBox;
class QLabel;
class QLineEdit;
class QPushButton;

namespace ui {
class EntryGrid;
class FlexGrid;
} // namespace ui

namespace exams {

class frmRequest : public QDialog {
    Q_OBJECT
public:
    explicit frmRequest(QWidget* parent = nullptr);
    ~frmRequest() override;

    // The department code; the chart sets it (and txtDept) before showing the window.
    QString Department() const { return department_; }
    void setDepartment(const QString& department) { department_ = department; }

    QGroupBox* fraReq = nullptr;
    ui::FlexGrid* mshflexEntry = nullptr;
    QLineEdit* txtEntry = nullptr; // the cell editor
    QGroupBox* fraMessage = nullptr;
    QLabel* lblMessage = nullptr;
    QLineEdit* txtDept = nullptr; // hidden
    ui::FlexGrid* mshflexProfileList = nullptr; // hidden: the members of the laboratory profiles taken here
    std::array<QPushButton*, 3> cmdOption{};    // 0 "&Accept", 1 "&Exit", 2 "&Delete"

    ui::EntryGrid& Entry() const { return *entry_; }

    void Form_Load();
    // The department's exempt columns; run when the window is first shown.
    void Form_Activate();

    void PutTextBox(int col, int row);
    bool ExcemptCol(int col) const;
    bool CompleteRow(int row) const;
    void AddRow(int row);
    void DeleteRow(int row);
    // Another row of the grid holds the code (every data row but the current one).
    bool Check_Code(const QString& code) const;
    // A row of the chart's basket holds the code under this window's department.
    bool Check_Code_Exist(const QString& code) const;
    bool QualifiedRow(int row) const;

    void cmdOption_Click(int index);

    // F3: the row's profile members leave the profile list, then the row goes as DeleteRow takes it.
    void Form_F3();

protected:
    void showEvent(QShowEvent* event) override;

private:
    class Policy;
    enum class ProfileOutcome { Pass, Refuse, Wait };

    QString Dept() const;
    QString HeaderBox(const QString& name) const;
    bool EnterRule(int col);
    bool Enter_Code();
    bool Enter_Qty();
    bool Enter_Stat();
    ProfileOutcome ProfileRules(const QString& code);
    bool AskRequestDetails(const QString& code);
    void ApplyQtyRule(const QString& code);
    void EmptyRow(int row, int lastCol);
    void ForgetExam(const QString& code);
    void Accept();
    void CopyProfileListToChart(const QSet<QString>& handedProfiles);
    bool StatPreset() const;

    std::unique_ptr<Policy> policy_;
    ui::EntryGrid* entry_ = nullptr;
    // The window's working copy of the chart's basket: the profile rules take member rows out of it, so that the
    // profile passes on its next Enter; the chart's basket loses them only when Accept hands the profile over.
    ui::FlexGrid* basket_ = nullptr;
    QString department_;
    bool activated_ = false;
    QHash<QString, double> unitRate_;     // exam code -> the rate of one unit, as the look-up priced it
    QSet<QString> awaitingDetails_;       // profiles that took members out and wait for their request details
    // Profile code -> the profile list as it stood when the profile took members out of the basket.
    QHash<QString, std::vector<std::array<QString, 5>>> basketRemovals_;
};

// The window as the chart opens it: modal, with the caption (core::keys::Caption), the department box
// (core::keys::txtDept) and the property (core::keys::Department). Nothing is handed back; Accept writes into the
// open chart's basket. Not shown while no chart is open.
core::WindowValues ShowRequest(const core::WindowValues& values);

} // namespace exams
