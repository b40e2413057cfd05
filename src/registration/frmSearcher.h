#pragma once

// The generic pick window: given a caption, a query and the text the user typed, it lists the query's rows
// (first result column the description, second the code) and hands back the row chosen.
//
// The query is either a statement ("SELECT ... WHERE name LIKE '##%'") or a procedure call
// ("EXEC PATIENT_DATA..sp_X '##'"). Each "##" stands for the criteria text; it always reaches the database as a
// bound value, never as statement text: a bare ## becomes one parameter, and a quoted literal holding ## becomes
// one parameter whose value is the literal with every ## replaced by the criteria.

#include <QDialog>
#include <QString>

class QGroupBox;
class QLabel;
class QLineEdit;
class QPushButton;

namespace ui
{
class FlexGrid;
}

namespace registration
{

class frmSearcher : public QDialog
{
    Q_OBJECT
public:
    explicit frmSearcher(QWidget* parent = nullptr);
    ~frmSearcher() override;

    // Set before showing.
    void setQuery(const QString& query) { query_ = query; }
    void setCriteria(const QString& criteria) { criteria_ = criteria; }
    void setSearchCaption(const QString& caption) { searchCaption_ = caption; }

    // Read after the window closed.
    bool Valid() const { return valid_; }
    const QString& Code() const { return code_; }
    const QString& Description() const { return description_; }
    QString FunctionType() const { return {}; }

    QLabel* lblTitle = nullptr;
    QLabel* lblSTitle = nullptr;
    QLabel* lblHospital = nullptr;
    QLabel* imgTitle = nullptr;
    QLabel* imgHelpTip = nullptr;
    QLineEdit* txtSearchStr = nullptr;
    QGroupBox* fraDispWinFrame = nullptr;
    ui::FlexGrid* grdDispWindow = nullptr;
    QPushButton* cmdSelect = nullptr;
    QPushButton* cmdCancel = nullptr;

    // Prepares a showing: lists the rows and lays the window out. A database error reaches the caller as db::Error
    // (the window is then not shown). Showing the window runs it when the caller did not.
    void Form_Load();
    void LoadPickerRows();

    void cmdSelect_Click();
    void cmdCancel_Click();
    void grdDispWindow_DblClick();
    void grdDispWindow_KeyPress(int& keyAscii);
    void grdDispWindow_RowColChange();
    void txtSearchStr_KeyDown(int& keyCode, int shift);
    void txtSearchStr_KeyPress(int& keyAscii);

protected:
    void showEvent(QShowEvent* event) override;
    void changeEvent(QEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;
    void done(int result) override;

private:
    void ChooseCurrentRow();
    bool HasDataRow() const;

    QString query_;
    QString criteria_;
    QString searchCaption_;
    bool valid_ = false;
    bool loaded_ = false;
    QString code_;
    QString description_;
};

} // namespace registration
