/*
 * Runs a modal dialog that pairs a doctor with a resident and stores the pair through a stored
 * procedure. Enter in the doctor box looks the code up at once and fills doctor_; Enter in the
 * resident box opens a list, and picking a row there fills resident_. Those two members, not the
 * texts on screen, are what gets saved. Saving first checks that each code box still agrees with
 * its member, so a look-up must come before a save. The dialog ends as accepted only after the
 * procedure has run.
 */
#include "core/frmBuildFile.h"

#include "platform/components/clsCodeSearch.h"
#include "core/Handlers.h"
#include "core/ProgramState.h"
#include "core/UserPicker.h"
#include "core/modGlobals.h"
#include "platform/ui/Controls.h"
#include "platform/ui/FlexGrid.h"
#include "platform/ui/Keys.h"
#include "platform/ui/Prompts.h"
#include "platform/ui/Window.h"

#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QStyle>
#include <QToolButton>

namespace core {

namespace {

// In twips, 1440 to the inch, so the width is 4.5 inches. The right-hand controls end at 5040 +
// 1200 = 6240, which leaves the same 240 margin as on the left.
constexpr int WindowWidth = 6480;
constexpr int WindowHeight = 3120;

} // namespace

QString frmBuildFile::DoctorRequiredMessage()
{
    return QStringLiteral("Please select the doctor: type the doctor's code or name in the Doctor box and press Enter.");
}

QString frmBuildFile::ResidentRequiredMessage()
{
    return QStringLiteral("Please select the resident: type the resident's user code in the Resident box, press Enter "
                          "and double-click the resident in the list.");
}

frmBuildFile::frmBuildFile(components::clsCodeSearch& codeSearch, QWidget* parent)
    : QDialog(parent), codeSearch_(codeSearch)
{
    setObjectName(QStringLiteral("frmBuildFile"));
    setWindowTitle(QStringLiteral("Build File"));
    setModal(true);

    lblDoctor = new QLabel(QStringLiteral("Doctor"), this);
    ui::SetGeometryTwips(lblDoctor, 240, 300, 900, 255);
    txtDoctorID = new QLineEdit(this);
    txtDoctorID->setObjectName(QStringLiteral("txtDoctorID"));
    ui::SetGeometryTwips(txtDoctorID, 1200, 255, 1200, 315);
    lblDoctor->setBuddy(txtDoctorID);
    cmdDoctorSearch = ui::NewPictureButton(this, QStringLiteral("cmdDoctorSearch"), QStyle::SP_FileDialogContentsView);
    cmdDoctorSearch->setEnabled(false); // it has no action of its own
    ui::SetGeometryTwips(cmdDoctorSearch, 2430, 240, 345, 345);
    txtDoctorName = ui::NewShownBox(this, QStringLiteral("txtDoctorName"));
    ui::SetGeometryTwips(txtDoctorName, 2820, 255, 3420, 315);

    lblResident = new QLabel(QStringLiteral("Resident"), this);
    ui::SetGeometryTwips(lblResident, 240, 780, 900, 255);
    txtEmployeeID = new QLineEdit(this);
    txtEmployeeID->setObjectName(QStringLiteral("txtEmployeeID"));
    ui::SetGeometryTwips(txtEmployeeID, 1200, 735, 1200, 315);
    lblResident->setBuddy(txtEmployeeID);
    cmdResidentSearch =
        ui::NewPictureButton(this, QStringLiteral("cmdResidentSearch"), QStyle::SP_FileDialogContentsView);
    cmdResidentSearch->setEnabled(false); // it has no action of its own
    ui::SetGeometryTwips(cmdResidentSearch, 2430, 720, 345, 345);
    txtEmployee = ui::NewShownBox(this, QStringLiteral("txtEmployee"));
    ui::SetGeometryTwips(txtEmployee, 2820, 735, 3420, 315);

    // The list fits the gap between the resident row, which ends at 735 + 315 = 1050, and the
    // buttons, which start at 2550: it runs from 1080 to 2460. The grid is its child, so hiding
    // the frame hides both.
    fmeUsers = new QGroupBox(this);
    fmeUsers->setObjectName(QStringLiteral("fmeUsers"));
    ui::SetGeometryTwips(fmeUsers, 1200, 1080, 5040, 1380);
    grdUsers = new ui::FlexGrid(fmeUsers);
    grdUsers->setObjectName(QStringLiteral("grdUsers"));
    grdUsers->setSelectionModeByRow(true);
    grdUsers->setCols(4);
    grdUsers->setRows(2);
    ui::SetGeometryTwips(grdUsers, 45, 90, 4950, 1245);
    fmeUsers->hide();

    cmdSave = new QPushButton(QStringLiteral("&Save"), this);
    cmdSave->setObjectName(QStringLiteral("cmdSave"));
    ui::SetGeometryTwips(cmdSave, 3720, 2550, 1200, 420);
    cmdExit = new QPushButton(QStringLiteral("&Exit"), this);
    cmdExit->setObjectName(QStringLiteral("cmdExit"));
    ui::SetGeometryTwips(cmdExit, 5040, 2550, 1200, 420);
    // Buttons in a QDialog are auto-default, so Enter in a text box would also click one of them.
    // Here Enter means look up, and it must not save or close.
    for (QPushButton* b : {cmdSave, cmdExit}) {
        b->setAutoDefault(false);
        b->setDefault(false);
    }

    setTabOrder(txtDoctorID, txtEmployeeID);
    setTabOrder(txtEmployeeID, cmdSave);
    setTabOrder(cmdSave, cmdExit);

    ui::SetSizeTwips(this, WindowWidth, WindowHeight);
    ui::SetFixedDialog(this);
    ui::CenterOnScreen(this);

    connect(ui::KeyHook::OnWidget(txtDoctorID), &ui::KeyHook::KeyPress, this, &frmBuildFile::txtDoctorID_KeyPress);
    connect(ui::KeyHook::OnWidget(txtEmployeeID), &ui::KeyHook::KeyPress, this, &frmBuildFile::txtEmployeeID_KeyPress);
    connect(grdUsers, &ui::FlexGrid::DblClick, this, &frmBuildFile::grdUsers_DblClick);
    connect(grdUsers, &ui::FlexGrid::KeyDown, this, &frmBuildFile::grdUsers_KeyDown);
    connect(cmdSave, &QPushButton::clicked, this, &frmBuildFile::cmdSave_Click);
    connect(cmdExit, &QPushButton::clicked, this, &frmBuildFile::cmdExit_Click);
}

// A failed search leaves the boxes and doctor_ as they were, so an earlier pick still counts if
// its code is still in the box. A search that finds nothing clears all three.
void frmBuildFile::txtDoctorID_KeyPress(int& keyAscii)
{
    codeSearch_.setSearchMode(true);
    if (keyAscii != 13)
        return;
    keyAscii = 0;
    bool found = false;
    try {
        found = codeSearch_.SearchListing(txtDoctorID->text(), components::clsCodeSearch::DoctorKind);
    } catch (const std::exception& error) {
        ShowErrorBox(error);
        return;
    }
    if (found) {
        const components::DoctorEntry& doctor = codeSearch_.DoctorRecord();
        txtDoctorID->setText(doctor.ResultCode);
        txtDoctorName->setText(doctor.LastName + QStringLiteral(", ") + doctor.FirstName);
        // Trimmed because Matches compares against a trimmed box, and because these texts go to
        // the database.
        doctor_ = {doctor.ResultCode.trimmed(), txtDoctorName->text().trimmed()};
    } else {
        txtDoctorID->clear();
        txtDoctorName->clear();
        // Without this, typing the former code again would pass the check at saving although the
        // name box is empty.
        doctor_ = {};
    }
}

// Only opens the list. resident_ keeps the earlier pick until a row is chosen; meanwhile a
// different code in the box blocks saving.
void frmBuildFile::txtEmployeeID_KeyPress(int& keyAscii)
{
    if (keyAscii != 13)
        return;
    keyAscii = 0;
    ShowUserSearch(*grdUsers, *fmeUsers, txtEmployeeID->text());
}

void frmBuildFile::grdUsers_DblClick()
{
    // A row without a user gives no value; the list then stays open and nothing changes.
    const std::optional<PickedUser> user = UserAtRow(*grdUsers, grdUsers->Row());
    if (!user)
        return;
    txtEmployeeID->setText(user->code);
    txtEmployee->setText(user->name);
    resident_ = {user->code.trimmed(), user->name.trimmed()};
    fmeUsers->hide();
}

void frmBuildFile::grdUsers_KeyDown(int& keyCode, int)
{
    // Enter picks the current row, as a double-click does, so that the resident is chosen from the keyboard.
    if (keyCode != 13)
        return;
    keyCode = 0;
    grdUsers_DblClick();
}

// The empty test keeps an empty box from matching when nothing was looked up. With the pick "D12",
// the text " d12 " matches, but "D123" does not.
bool frmBuildFile::Matches(const Pick& pick, const QLineEdit* codeBox)
{
    return !pick.code.isEmpty() && codeBox->text().trimmed().compare(pick.code, Qt::CaseInsensitive) == 0;
}

// The doctor is checked before the resident, and the first that fails gets the focus, so only one
// message shows per click.
void frmBuildFile::cmdSave_Click()
{
    // The pair stored is the one the look-ups found: a code typed over afterwards has to be looked up again.
    if (!Matches(doctor_, txtDoctorID)) {
        core::Notify(DoctorRequiredMessage());
        txtDoctorID->setFocus();
        return;
    }
    if (!Matches(resident_, txtEmployeeID)) {
        core::Notify(ResidentRequiredMessage());
        txtEmployeeID->setFocus();
        return;
    }
    try {
        // The arguments are passed by position: doctor code and name, resident code and name, then
        // the user ID. Keep this order in step with the procedure.
        Conn().ExecuteProcedure(QStringLiteral("STATION..spERSave"),
                                {doctor_.code, doctor_.name, resident_.code, resident_.name, ValidatedUserID.trimmed()});
    } catch (const std::exception& error) {
        ShowErrorBox(error);
        // The dialog stays open with both picks intact, so the user can try again.
        return;
    }
    core::Notify(QStringLiteral("Added to Build File."));
    accept();
}

// Closes as rejected and stores nothing, as Escape does in a QDialog.
void frmBuildFile::cmdExit_Click() { reject(); }

} // namespace core
