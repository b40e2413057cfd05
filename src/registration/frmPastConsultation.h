#pragma once

// "List of Past Consultations": the earlier ER consultations of a patient. A pick ("&Select", "&Cancel" or a
// double-click on the list) hands back the current row's visit through core::SelectedIdNum and its ER number
// through PastConsultationERNum; a pick in an empty list leaves both as they were.

#include <QDialog>

#include <array>

class QGroupBox;
class QPushButton;

namespace ui {
class FlexGrid;
}

namespace registration {

class frmPastConsultation : public QDialog {
    Q_OBJECT
public:
    static const QString GridFormat;

    // `hospNum`: the patient whose consultations are listed; empty takes core::SelectedHospNum, the patient the
    // caller made current.
    explicit frmPastConsultation(QWidget* parent = nullptr, const QString& hospNum = {});

    QGroupBox* fraPast = nullptr;
    ui::FlexGrid* mshflexPast = nullptr;
    std::array<QPushButton*, 2> cmdOption{}; // "&Select", "&Cancel"

    void Form_Load();
    void cmdOption_Click(int index);
    void mshflexPast_DblClick();

protected:
    void showEvent(QShowEvent* event) override;

private:
    void PickCurrentRow();

    QString hospNum_;
    bool loaded_ = false;
    bool hasRows_ = false;
};

} // namespace registration
