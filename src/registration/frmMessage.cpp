/*
 * Builds a small modal question box and turns the button pressed into a one-letter answer. The
 * constructor creates the controls and connects the buttons, and the first show decides whether
 * Revoke is offered. Edit and Exit store their letter in RegMessageAnswer and close at once;
 * Revoke first runs a chain of database checks on the selected visit and stores its letter only
 * when they pass. The three buttons all close through accept(), so the dialog's result code does
 * not tell the answers apart: RegMessageAnswer does.
 */
#include "registration/frmMessage.h"

#include "core/CurrentPatient.h"
#include "core/Handlers.h"
#include "core/ProgramState.h"
#include "core/modGlobals.h"
#include "core/modPatientLookups.h"
#include "registration/RegistrationState.h"
#include "platform/ui/Controls.h"
#include "platform/ui/Prompts.h"
#include "platform/ui/Units.h"
#include "platform/ui/Window.h"

#include <QFont>
#include <QFrame>
#include <QKeyEvent>
#include <QLabel>
#include <QPushButton>
#include <QStyle>

#include <exception>

namespace registration {

namespace {

} // namespace

frmMessage::frmMessage(QWidget* parent) : QDialog(parent)
{
    setObjectName(QStringLiteral("frmMessage"));
    setWindowTitle(QStringLiteral("Message"));
    setModal(true);
    setAutoFillBackground(true);
    ui::SetBackColor(this, ui::vbMenuBar);

    fraHeader = new QFrame(this);
    fraHeader->setObjectName(QStringLiteral("fraHeader"));
    fraHeader->setAutoFillBackground(true);
    ui::SetBackColor(fraHeader, ui::vbActiveTitleBar);
    ui::SetGeometryTwips(fraHeader, 0, 0, WindowWidth, 330);

    Label2 = new QLabel(QStringLiteral("Message"), fraHeader);
    Label2->setObjectName(QStringLiteral("Label2"));
    Label2->setFont(ui::NewFont(QStringLiteral("Arial"), 8.25, true));
    ui::SetForeColor(Label2, ui::vbWhite);
    ui::SetGeometryTwips(Label2, 120, 45, 2400, 240);

    Image1 = new QLabel(this);
    Image1->setObjectName(QStringLiteral("Image1"));
    Image1->setPixmap(style()->standardIcon(QStyle::SP_MessageBoxQuestion).pixmap(32, 32));
    ui::SetGeometryTwips(Image1, 240, 600, 480, 480);

    Label1 = new QLabel(QStringLiteral("Patient is already registered. Do you want to ?"), this);
    Label1->setObjectName(QStringLiteral("Label1"));
    Label1->setFont(ui::NewFont(QStringLiteral("Arial"), 11.25, true));
    Label1->setWordWrap(true);
    ui::SetGeometryTwips(Label1, 900, 600, 5040, 540);

    // Left to right: Edit Record, Revoke, Exit.
    cmdEdit = new QPushButton(QStringLiteral("&Edit Record"), this);
    cmdEdit->setObjectName(QStringLiteral("cmdEdit"));
    ui::SetGeometryTwips(cmdEdit, 900, 1440, 1500, 420);
    cmdRevoke = new QPushButton(QStringLiteral("&Revoke"), this);
    cmdRevoke->setObjectName(QStringLiteral("cmdRevoke"));
    ui::SetGeometryTwips(cmdRevoke, 2580, 1440, 1500, 420);
    cmdCancel = new QPushButton(QStringLiteral("&Exit"), this);
    cmdCancel->setObjectName(QStringLiteral("cmdCancel"));
    ui::SetGeometryTwips(cmdCancel, 4260, 1440, 1500, 420);
    // Enter presses the button that has the focus, else "Edit Record", which changes nothing by itself.
    cmdEdit->setDefault(true);
    connect(cmdEdit, &QPushButton::clicked, this, &frmMessage::cmdEdit_Click);
    connect(cmdRevoke, &QPushButton::clicked, this, &frmMessage::cmdRevoke_Click);
    connect(cmdCancel, &QPushButton::clicked, this, &frmMessage::cmdCancel_Click);
    setTabOrder(cmdEdit, cmdRevoke);
    setTabOrder(cmdRevoke, cmdCancel);

    ui::SetSizeTwips(this, WindowWidth, WindowHeight);
    ui::SetFixedSingleNoTitle(this);
    // Adds one flag to those already set. Qt hides a visible window whose flags change, so this
    // belongs in the constructor, before the first show.
    setWindowFlag(Qt::Tool, true); // not in the task bar
}

void frmMessage::showEvent(QShowEvent* event)
{
    // Qt sends a show event for every show(), so loaded_ limits the set-up to the first. It runs
    // before the base handler, so Revoke is already hidden or shown when the dialog appears.
    if (!loaded_)
        Form_Load();
    QDialog::showEvent(event);
    ui::CenterOnWindow(this, parentWidget() ? parentWidget()->window() : nullptr);
}

void frmMessage::Form_Load()
{
    loaded_ = true;
    cmdRevoke->setVisible(!core::AppParams.DisableRevokeAdm());
}

void frmMessage::keyPressEvent(QKeyEvent* event)
{
    // Taken before the base class sees it, because QDialog answers Escape with reject(), which
    // would close the dialog with no letter stored.
    if (event->key() == Qt::Key_Escape) {
        event->accept();
        return;
    }
    QDialog::keyPressEvent(event);
}

void frmMessage::cmdEdit_Click()
{
    RegMessageAnswer = QStringLiteral("E");
    accept();
}

void frmMessage::cmdCancel_Click()
{
    RegMessageAnswer = QStringLiteral("C");
    accept();
}

void frmMessage::cmdRevoke_Click()
{
    // After a refusal RegMessageAnswer keeps its earlier value and the user can still choose Edit
    // or Exit.
    if (!RevokeChecksPass())
        return;
    RegMessageAnswer = QStringLiteral("R");
    accept();
}

// Runs the checks in a fixed order and stops at the first refusal, so the user gets one message at
// a time. An exception from a query counts as a refusal too, so a revoke never goes ahead on
// checks that could not be completed.
bool frmMessage::RevokeChecksPass()
{
    const QString hospNum = core::SelectedHospNum.trimmed();
    const QString idNum = core::SelectedIdNum.trimmed();
    try {
        db::Connection& conn = core::Conn();

        // Charges already posted to the visit by the ER.
        db::Recordset balance =
            conn.OpenProcedure(QStringLiteral("PATIENT_DATA..sp_ER_Get_PatientBalance"),
                               {hospNum, idNum, QStringLiteral("ER")});
        // No row, or a balance of zero or less, lets the visit through; a balance of 0.01 already
        // refuses it.
        if (!balance.IsEOF() && balance.Value(QStringLiteral("Balance")).toDouble() > 0) {
            ui::MsgBox(QStringLiteral("Unable to revoke registration. ER charges were already been POSTED."),
                       ui::Buttons::Ok, ui::Icon::Information);
            // The other refusals leave the button enabled, since a user can cancel the requests or
            // assessments and press Revoke again.
            cmdRevoke->setEnabled(false);
            return false;
        }

        // An out-patient visit that has been discharged.
        if (idNum.endsWith(QLatin1Char('B'))) {
            // Only an id ending in B, such as 12345B, is looked up. One row with a discharge date
            // is enough to refuse; no rows, or rows with an empty date, go on to the next check.
            db::Recordset visit = conn.OpenRecordset(
                QStringLiteral("SELECT DcrDATE FROM PATIENT_DATA..TBOUTPATIENT WHERE IDNUM = ?"), {idNum});
            for (; !visit.IsEOF(); visit.MoveNext()) {
                if (!visit.Text(QStringLiteral("DcrDATE")).isEmpty()) {
                    ui::MsgBox(QStringLiteral("You can't revoke registration of already discharged patient."),
                               ui::Buttons::Ok, ui::Icon::Information);
                    return false;
                }
            }
        }

        if (core::HasPendingRequests(core::SelectedIdNum)) {
            core::Notify(QStringLiteral("There are pending requests for this patient. \n\n"
                                        "Please verify or cancel those requests."));
            return false;
        }

        if (core::HasPendingCashAssessment(core::SelectedIdNum)) {
            core::Notify(QStringLiteral("There are cash assessments entered for this patient.\n\n"
                                        "Please cancel them first before revoking the registration record. "));
            return false;
        }
    } catch (const std::exception& e) {
        core::ShowErrorBox(e);
        return false;
    }
    return true;
}

} // namespace registration
