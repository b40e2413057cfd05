#pragma once

// The returns window: medicines or supplies issued to a visit on charge slips, taken back line by line and posted
// together as one credit memo. The set-up, the entry and the closing are in frmReturn.cpp, the post and the slip in
// frmReturn_Post.cpp.

#include <QDialog>
#include <QString>

#include <array>

class QFrame;
class QGroupBox;
class QLabel;
class QLineEdit;
class QPushButton;
class QToolButton;

namespace ui {
class CellEditorRule;
class FlexGrid;
}

namespace wardorders {

// The up-down beside the quantity editor: two small arrow buttons.
class QuantityUpDown : public QWidget {
    Q_OBJECT
public:
    explicit QuantityUpDown(QWidget* parent = nullptr);
    QToolButton* cmdUp;
    QToolButton* cmdDown;
signals:
    void Up();
    void Down();
};

class frmReturn : public QDialog {
    Q_OBJECT
public:
    explicit frmReturn(QWidget* parent = nullptr);

    // ---- What the opener sets before the window is shown.
    bool isCSRMode = false;      // True: supplies; False: medicines
    QString PatientID;           // the visit whose issued items are returned
    qint16 ReturnOrAdjustment = 1;

    // ---- Controls.
    QGroupBox* fraPatInfo;
    std::array<QLabel*, 10> lblPatInfo{};
    QGroupBox* Frame1;
    ui::FlexGrid* flexMSEntry;
    QLineEdit* txtEntry;
    QPushButton* cmdEntry;
    QuantityUpDown* UpDown;
    ui::FlexGrid* mshflexReturnDrugs;
    QPushButton* cmdClearRow;
    QPushButton* cmdPosted;
    QPushButton* cmdPrintSave;
    QPushButton* cmdClose;

    // ---- The set-up: run when the window opens and again after each post.
    void Form_Load();

    // ---- Handlers (public for the tests, which drive them as the user would).
    void cmdEntry_Click();
    void cmdClearRow_Click();
    void cmdPosted_Click();
    void cmdPrintSave_Click();
    void cmdClose_Click();

    // The credit-memo label: setting it empties the entry lines (see SetCreditMemoLabel in frmReturn.cpp).
    void SetCreditMemoLabel(const QString& number);
    // The saved flag of the post.
    bool Saved() const { return saved_; }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;
    void closeEvent(QCloseEvent* event) override;
    void reject() override; // Escape anywhere in the window

private:
    // frmReturn.cpp: the editor and the moves.
    void HideEditor(bool returnFocus = true);
    void OpenEditor();
    void PutTextBox(int line, int col);
    void EnterCell();
    void GridGotFocus();
    void EnableButtons();
    void ConfirmCell();
    bool CommitQuantity(bool keepEditorOnRefusal);
    bool LeavingQuantityCell(bool keepEditorOnRefusal);
    bool RowVisible(int row) const;
    void GoTo(int row, int col);
    void Pick();
    QString GetActualAmount(const QString& chargeSlip, const QString& itemCode);
    void LeaveEditorFor(bool& flag, bool* place = nullptr);
    void PageMove(int direction);
    void ShowTotal();
    bool QueryUnload();
    void Unload();

    // frmReturn_Post.cpp.
    bool SaveReturnedItems(QString& creditMemo);
    void PrintCreditMemo(const QString& creditMemo);

    bool saved_ = false;
    bool closedAtPost_ = false; // the post found the account closed under the lock (nothing was written)
    bool moving_ = false; // a move made by the window itself: the grid's cell and scroll signals wait
    int editRow_ = 0;
    int editCol_ = 0;
    bool unloaded_ = false;
    bool editorOpen_ = false;
    ui::CellEditorRule* editorRule_ = nullptr; // the editor's child
    bool FirstFocus = false;
    bool MoveNextCol = false;
    bool MovePrevCol = false;
    bool MoveRowUp = false;
    bool MoveRowDown = false;
    bool MovePageUp = false;
    bool MovePageDown = false;
    bool PlaceAfterUp = false;
    bool PlaceAfterDown = false;
    // What the user and the supervisor sign-ins of the current post left.
    QString postUserID_, postUserName_, postRemarks_, postSupervisor_;
};

// The window as the menu opens it: modal, for the values isCSRMode, PatientID and ReturnOrAdjustment.
void ShowReturnWindow(bool csrMode, const QString& patientId, qint16 returnOrAdjustment);

} // namespace wardorders
