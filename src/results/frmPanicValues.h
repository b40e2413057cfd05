#pragma once

// "Laboratory Results with Panic Values": the panic values the main window's alert announces, as they stood when
// the window opened or was last refreshed, each openable in the laboratory result viewer (printed, marked as a
// panic-value print).

#include "platform/components/Labresultviewer.h"

#include <QDialog>

class QGroupBox;
class QPushButton;

namespace ui {
class FlexGrid;
}

namespace results {

class frmPanicValues : public QDialog {
    Q_OBJECT
public:
    // The columns of mshPx.
    enum Column {
        ColNumber = 0,
        ColHospNum = 1,
        ColIdNum = 2,
        ColLastName = 3,
        ColFirstName = 4,
        ColMiddleName = 5,
        ColRefNum = 6,
        ColExam = 7,
        ColPanicValue = 8,
        ColResult = 9,
        ColUnit = 10,
        ColResultDate = 11,
        ColRequestNum = 12,
        ColumnCount = 13
    };

    explicit frmPanicValues(QWidget* parent = nullptr);

    QGroupBox* fraList;
    ui::FlexGrid* mshPx;
    QPushButton* cmdViewResult;
    QPushButton* cmdRefresh;
    QPushButton* cmdClose;

    // Lays out, fills and colours the list (a database error shows the error box; the list keeps what it had).
    void FillList();
    void cmdRefresh_Click();
    void mshPx_Click();
    void mshPx_DblClick();
    void cmdViewResult_Click();

    // True when the row can be opened: a data row whose request and reference numbers are not blank.
    bool CanOpen(int row) const;
    // What opening the row hands the viewer.
    components::Labresultviewer::Properties ViewerProperties(int row) const;

private:
    void LayOut();
    void Colour();
    void OpenCurrentRow();
};

// The registration's show function: the window, modal; nothing comes back.
void ShowPanicValues();

} // namespace results
