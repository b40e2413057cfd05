#pragma once

// "Build File": pairs a doctor, picked through the code look-up, with a resident, picked from the station's users,
// and stores the pair with the user who signed in to open the window (ValidatedUserID).

#include <QDialog>
#include <QString>

class QGroupBox;
class QLabel;
class QLineEdit;
class QPushButton;
class QToolButton;

namespace components {
class clsCodeSearch;
}
namespace ui {
class FlexGrid;
}

namespace core {

class frmBuildFile : public QDialog {
    Q_OBJECT
public:
    // The code look-up is the program's one CodeSearch object.
    explicit frmBuildFile(components::clsCodeSearch& codeSearch, QWidget* parent = nullptr);

    // The refusals of a save without a doctor or a resident picked through the look-ups (or with a code typed over
    // after the pick).
    static QString DoctorRequiredMessage();
    static QString ResidentRequiredMessage();

    QLabel* lblDoctor;
    QLineEdit* txtDoctorID;
    QToolButton* cmdDoctorSearch;
    QLineEdit* txtDoctorName;
    QLabel* lblResident;
    QLineEdit* txtEmployeeID;
    QToolButton* cmdResidentSearch;
    QLineEdit* txtEmployee;
    QGroupBox* fmeUsers;
    ui::FlexGrid* grdUsers;
    QPushButton* cmdSave;
    QPushButton* cmdExit;

    void txtDoctorID_KeyPress(int& keyAscii);
    void txtEmployeeID_KeyPress(int& keyAscii);
    void grdUsers_DblClick();
    void grdUsers_KeyDown(int& keyCode, int shift);
    void cmdSave_Click();
    void cmdExit_Click();

private:
    struct Pick {
        QString code;
        QString name;
    };
    static bool Matches(const Pick& pick, const QLineEdit* codeBox);

    components::clsCodeSearch& codeSearch_;
    Pick doctor_;
    Pick resident_;
};

} // namespace core
