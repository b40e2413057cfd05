#pragma once

// "List of CM Remarks": the standard reasons a nurse may pick for a cancellation. A double-click on a row, or
// Enter in the list, chooses its remark and closes; the exit picture closes without a choice.

#include <QDialog>

class QGroupBox;
class QLabel;
class QToolButton;

namespace ui {
class FlexGrid;
}

namespace core {

class frmCMRemarks : public QDialog {
    Q_OBJECT
public:
    // The kind of standard remarks the list shows: the reasons for a cancellation.
    static constexpr int CancellationRemarks = 7;

    explicit frmCMRemarks(QWidget* parent = nullptr);

    // The remark chosen; empty when the list was left without a choice.
    QString SelectedRemarks() const { return selectedRemarks_; }
    void setSelectedRemarks(const QString& remarks) { selectedRemarks_ = remarks; }

    QLabel* lblDoctor;
    ui::FlexGrid* mshFlexCMRemarks;
    QGroupBox* fraMessage;
    QLabel* lblMessage;
    QToolButton* imgLegend; // imgLegend(1), the exit picture

    void Form_Load();
    void mshFlexCMRemarks_DblClick();
    void mshFlexCMRemarks_KeyPress(int& keyAscii);
    void imgLegend_Click(int index);

    void done(int result) override;

protected:
    void showEvent(QShowEvent* event) override;

private:
    void ChooseCurrentRow();

    QString selectedRemarks_;
    bool loaded_ = false;
};

} // namespace core
