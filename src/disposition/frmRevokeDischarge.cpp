/*
 * Finds a discharged ER visit by its typed number, shows its patient and dates, and revokes the
 * discharge after a yes/no question. Enter in the visit box leads to LookUp, which stores the
 * visit and hospital numbers and enables Revoke. Revoke then sends those stored numbers, not the
 * text in the box. Typing or Reset empties both numbers and disables the button in the same step,
 * so the three have to change together. Database work runs inside core::Guarded, and a false
 * result from it ends the handler early.
 */
#include "disposition/frmRevokeDischarge.h"

#include "core/Handlers.h"
#include "core/ProgramState.h"
#include "core/WindowHooks.h"
#include "core/modGlobals.h"
#include "core/modPatientLookups.h"
#include "disposition/RevokeData.h"
#include "platform/components/clsPatientSearch.h"
#include "platform/ui/Keys.h"
#include "platform/ui/Prompts.h"
#include "platform/ui/Units.h"
#include "platform/ui/Window.h"
#include "platform/vb/DateTime.h"

#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

namespace disposition {

namespace {

constexpr int kWidth = 5520;
constexpr int kHeight = 3420;

// A value label's text: a blank, then the value.
QString Shown(const QString& value) { return QStringLiteral(" ") + value; }

} // namespace

frmRevokeDischarge::frmRevokeDischarge(QWidget* parent) : QDialog(parent)
{
    setObjectName(QStringLiteral("frmRevokeDischarge"));
    setWindowTitle(QStringLiteral("Revoke ER Discharge Record"));
    setModal(true);

    lblHeading[0] = new QLabel(QStringLiteral("Revoke ER Discharge Record"), this);
    ui::MakeHeaderBand(lblHeading[0]);
    ui::SetGeometryTwips(lblHeading[0], 0, 0, kWidth, 420);

    const QString captions[5] = {QStringLiteral("Enter OPD # :"), QStringLiteral("Hospital # :"),
                                 QStringLiteral("Name :"), QStringLiteral("ADM. Date :"),
                                 QStringLiteral("DCR. Date :")};
    for (int i = 1; i <= 5; ++i) {
        lblHeading[i] = new QLabel(captions[i - 1], this);
        lblHeading[i]->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
        ui::SetGeometryTwips(lblHeading[i], 120, 600 + (i - 1) * 420, 1320, 315);
    }
    txtIDNum = new QLineEdit(this);
    txtIDNum->setObjectName(QStringLiteral("txtIDNum"));
    txtIDNum->setMaxLength(20);
    ui::SetGeometryTwips(txtIDNum, 1560, 600, 2100, 315);
    lblHeading[1]->setBuddy(txtIDNum);
    // Value labels 6 to 9 line up with captions 2 to 5: label 6 has its top at 600 + 1 * 420 =
    // 1020 twips, the same as caption 2.
    for (int i = 6; i <= 9; ++i) {
        lblHeading[i] = new QLabel(this);
        lblHeading[i]->setFrameShape(QFrame::Panel);
        lblHeading[i]->setFrameShadow(QFrame::Sunken);
        ui::SetGeometryTwips(lblHeading[i], 1560, 600 + (i - 5) * 420, 3780, 315);
    }
    for (int i = 0; i < 10; ++i)
        lblHeading[i]->setObjectName(QStringLiteral("lblHeading(%1)").arg(i));

    const QString buttons[2] = {QStringLiteral("Revoke"), QStringLiteral("Exit")};
    for (int i = 0; i < 2; ++i) {
        cmdRevoke[i] = new QPushButton(buttons[i], this);
        cmdRevoke[i]->setObjectName(QStringLiteral("cmdRevoke(%1)").arg(i));
        // QDialog clicks an auto-default button on Enter; with that off, Enter in the visit box is
        // left to the look-up.
        cmdRevoke[i]->setAutoDefault(false);
        ui::SetGeometryTwips(cmdRevoke[i], 2640 + i * 1380, 2820, 1260, 420);
        connect(cmdRevoke[i], &QPushButton::clicked, this, [this, i] { cmdRevoke_Click(i); });
    }
    setTabOrder(txtIDNum, cmdRevoke[0]);
    setTabOrder(cmdRevoke[0], cmdRevoke[1]);

    ui::SetSizeTwips(this, kWidth, kHeight);
    ui::SetFixedSingleNoTitle(this);

    connect(ui::KeyHook::OnWidget(txtIDNum), &ui::KeyHook::KeyPress, this, &frmRevokeDischarge::txtIDNum_KeyPress);
    // Only the looked-up visit may be revoked: a typed change waits for the next look-up.
    connect(txtIDNum, &QLineEdit::textEdited, this, [this] {
        // textEdited reports the user's edits but not changes made by code, so the clear() in
        // Reset does not come through here.
        idNum_.clear();
        hospNum_.clear();
        cmdRevoke[0]->setEnabled(false);
    });
}

void frmRevokeDischarge::showEvent(QShowEvent* event)
{
    // A window can get more than one show event; the flag keeps a later one from wiping a visit
    // already looked up.
    if (!loaded_)
        Form_Load();
    QDialog::showEvent(event);
    ui::CenterOnScreen(this);
}

void frmRevokeDischarge::Form_Load()
{
    loaded_ = true;
    Reset();
    txtIDNum->setFocus();
}

void frmRevokeDischarge::Reset()
{
    idNum_.clear();
    hospNum_.clear();
    cmdRevoke[0]->setEnabled(false);
    txtIDNum->clear();
    // One blank is also what Shown gives for an empty value, so a cleared label and an empty field
    // look alike.
    for (int i = 6; i <= 9; ++i)
        lblHeading[i]->setText(QStringLiteral(" "));
}

void frmRevokeDischarge::txtIDNum_KeyPress(int& keyAscii)
{
    // 13 is the character code of Enter; other keys go on unchanged.
    if (keyAscii != 13)
        return;
    keyAscii = 0;
    LookUp();
}

void frmRevokeDischarge::LookUp()
{
    const QString idNum = txtIDNum->text().trimmed();
    if (idNum.isEmpty()) {
        core::Notify(QStringLiteral("Please enter admission number to revoke discharge record."));
        return;
    }
    // Both early returns in the lambda, for a number that is no discharged ER visit and for a
    // visit that does not open, leave this false and end in the same message.
    bool found = false;
    const bool ran = core::Guarded([&] {
        if (!IsDischargedERVisit(core::Conn(), idNum))
            return;
        // A look-up of the window's own: the patient list's current patient stays as it is.
        components::clsPatientSearch search;
        QString server;
        search.InitConnection(core::Conn(), server);
        components::clsOutPatient& visit = search.PatientClass.clsOutPatient;
        if (!visit.OpenOutPatient(txtIDNum->text()))
            return;
        visit.Refresh();
        found = true;
        idNum_ = idNum;
        hospNum_ = visit.HospitalNumber.trimmed();
        lblHeading[6]->setText(Shown(visit.HospitalNumber));
        // Each part brings its own leading blank: A, B and C show as " A B C", and an empty middle
        // part leaves two blanks in a row.
        lblHeading[7]->setText(Shown(visit.Patient.FirstName) + Shown(visit.Patient.MiddleName) +
                               Shown(visit.Patient.LastName));
        lblHeading[8]->setText(Shown(vb::DateTimeText(visit.AdmissionDate)));
        lblHeading[9]->setText(Shown(vb::DateTimeText(visit.DischargeDate)));
        // Comes last, so that this look-up turns Revoke on only after both stored numbers and the
        // four labels are filled.
        cmdRevoke[0]->setEnabled(true);
    });
    if (!ran)
        return;
    if (!found) {
        Reset();
        core::Notify(QStringLiteral("No records found."));
    }
}

void frmRevokeDischarge::cmdRevoke_Click(int index)
{
    if (index == 0)
        Revoke();
    else
        close();
}

void frmRevokeDischarge::Revoke()
{
    // cmdRevoke_Click is public and can be called while the button is disabled, so the state is
    // tested here as well.
    if (idNum_.isEmpty() || !cmdRevoke[0]->isEnabled())
        return;
    if (!core::Confirm(QStringLiteral("Are you sure you want to revoke this ER discharge record?")))
        return;
    bool revoked = false;
    const bool ran = core::Guarded([&] {
        // ServerNow is read as the time of the revocation in the next statement, so the refresh
        // has to come first.
        core::RefreshServerDate();
        revoked = RevokeDischarge(core::Conn(), {hospNum_, idNum_, core::SupervisorID.trimmed(),
                                                 kRevokeDischargeRemark, core::ServerNow});
    });
    if (!ran)
        return;
    if (!revoked) {
        // Another station revoked the discharge since the look-up: the look-up's own answer, after the rollback.
        Reset();
        core::Notify(QStringLiteral("No records found."));
        return;
    }
    core::Notify(QStringLiteral("ER discharge record successfully revoked."));
    // A separate guarded step whose result is ignored: the discharge is already revoked, and the
    // window closes even if the refresh fails.
    core::Guarded([] { core::CloseChartAndRefreshList(); });
    close();
}

} // namespace disposition

namespace disposition {

// The main window shows the window modally once a supervisor has signed in; it passes and reads nothing.
core::WindowValues ShowRevokeDischarge(const core::WindowValues&)
{
    frmRevokeDischarge window;
    ui::ShowModal(window);
    return {};
}

} // namespace disposition
