#pragma once

// What the two request windows share: the pharmacy's (frmPHEntry) and central supply's (frmCSREntry). The nurse fills
// the entry grid (WardRequestGrid.h); Save checks the patient and the rows, asks the requesting doctor and the
// sign-in, then writes every complete row as a pending request of the department in one transaction (the request
// numbers come back from the procedure), and prints the request form when the nursing setting asks for it. Delete
// takes a row out; Close leaves without writing anything.
//
// The windows are modal over the chart; each showing is a window of its own, laid out afresh.

#include "wardorders/WardRequestGrid.h"
#include "wardorders/WardOrdersData.h"

#include "core/modValidation.h"

#include <QDialog>
#include <QString>

#include <array>
#include <memory>

class QLabel;
class QPushButton;
class QShowEvent;

namespace ui {
class FlexGrid;
}

namespace wardorders {

// The patient the window requests for, as its opener gives it (the pharmacy window from its own values, central
// supply from the chart's header).
struct WardRequestPatient {
    QString IdNum;
    QString HospNum;
    QString PatientName; // txtPatient
    QString Age;
    QString Sex;
    QString Account;
    QString Room;
};

class WardRequestWindow : public QDialog {
    Q_OBJECT
public:
    ~WardRequestWindow() override;

    // The controls.
    QLabel* Label1 = nullptr;
    ui::FlexGrid* mshflexEntry = nullptr;
    QLabel* lblMessage = nullptr;
    std::array<QPushButton*, 3> cmdMedOption{}; // 0 Save, 1 Close, 2 Delete

    WardRequestGrid& EntryGrid() { return *grid_; }
    const WardRequestPatient& Patient() const { return patient_; }

    // The buttons.
    void cmdMedOption_Click(int index);
    // True once a save was committed (the window then closes).
    bool Saved() const { return saved_; }

protected:
    WardRequestWindow(const WardRequestPatient& patient, QWidget* parent);
    // Made by the derived window's constructor: the grid, the layout of its columns, the first cell.
    void Form_Load(std::unique_ptr<WardRequestGrid> grid);

    // What the windows do differently.
    virtual QString Department() const = 0;
    virtual void LayOutColumns() = 0;
    virtual QString FirstHint() const = 0;
    virtual QString ClearedMessage() const = 0;
    virtual QString NothingToRequest() const = 0;
    // The row checks before the save; false when one refused (its message shown).
    virtual bool RowChecks() = 0;
    virtual data::WardRequestRow RequestRow(int row) const = 0;
    // The bypass note applies to the save.
    virtual bool BypassNoteApplies(const QString& supervisor, const QString& remarks) const = 0;
    virtual void ShowSaveError(const QString& description) = 0;
    virtual QString FormCaption() const = 0;
    virtual core::UserGiveUp GiveUpCaller() const = 0;
    // Every button click starts with this (central supply forgets the last requesting doctor).
    virtual void BeforeButton() {}

    void done(int result) override;

    WardRequestPatient patient_;
    std::unique_ptr<WardRequestGrid> grid_;

private:
    void Close_Click();
    void Delete_Click();
    void Save_Click();
    bool SaveChecks();
    bool SaveRows();
    void PrintRequestForm();
    QString DischargeOrderMessage() const;
    // Every complete row is a STAT request (and there is one).
    bool AllRowsStat() const;

    bool saved_ = false;
    bool cashBasis_ = false;       // the save's checks found the account on cash basis (STAT rows only)
    QString supervisor_;           // who let this save's STAT requests of a cash-basis account through
    QString supervisorRemarks_;
    bool closing_ = false; // Close and a completed save are the only ways out
};

// The cells of a grid row as a request, common to both windows.
data::WardRequestRow BaseRequestRow(const ui::FlexGrid& grid, int row, const WardRequestPatient& patient,
                              const QString& department);

} // namespace wardorders
