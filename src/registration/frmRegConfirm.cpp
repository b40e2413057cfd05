/*
 * Asks for a last yes or no before a registration and leaves the answer in the shared
 * RegConfirmAnswer. The constructor builds the box and resets the answer, so the caller has to
 * read it after the dialog closes and before building another one. Continue and Cancel store their
 * answer first and then close with Accepted or Rejected.
 */
#include "registration/frmRegConfirm.h"

#include "registration/RegistrationState.h"
#include "platform/ui/Controls.h"
#include "platform/ui/Units.h"
#include "platform/ui/Window.h"

#include <QLabel>
#include <QPushButton>

namespace registration {

namespace {

} // namespace

frmRegConfirm::frmRegConfirm(QWidget* parent) : QDialog(parent)
{
    setObjectName(QStringLiteral("frmRegConfirm"));
    setWindowTitle(QStringLiteral("Confirm Registration"));
    setModal(true);

    Label1 = new QLabel(QStringLiteral("You are about to register patient "), this);
    Label1->setObjectName(QStringLiteral("Label1"));
    Label1->setFont(ui::NewFont(QStringLiteral("MS Sans Serif"), 24, true));
    Label1->setAlignment(Qt::AlignCenter);
    ui::SetGeometryTwips(Label1, 120, 240, 10260, 615);

    lblName = new QLabel(this);
    lblName->setObjectName(QStringLiteral("lblName"));
    lblName->setFont(ui::NewFont(QStringLiteral("MS Sans Serif"), 24, true));
    lblName->setAlignment(Qt::AlignCenter);
    lblName->setWordWrap(true);
    ui::SetForeColor(lblName, ui::vbRed);
    ui::SetGeometryTwips(lblName, 120, 900, 10260, 1095);

    cmdContinue = new QPushButton(QStringLiteral("&Continue"), this);
    cmdContinue->setObjectName(QStringLiteral("cmdContinue"));
    cmdContinue->setFont(ui::NewFont(QStringLiteral("MS Sans Serif"), 12, true));
    ui::SetGeometryTwips(cmdContinue, 3120, 2160, 2055, 495);
    cmdContinue->setDefault(true); // Enter continues; the focused button takes Enter before it

    cmdIgnore = new QPushButton(QStringLiteral("C&ancel"), this);
    cmdIgnore->setObjectName(QStringLiteral("cmdIgnore"));
    cmdIgnore->setFont(ui::NewFont(QStringLiteral("MS Sans Serif"), 12, false));
    ui::SetGeometryTwips(cmdIgnore, 5400, 2160, 2055, 495);

    ui::SetSizeTwips(this, 10620, 3195);
    ui::SetFixedDialog(this);

    connect(cmdContinue, &QPushButton::clicked, this, &frmRegConfirm::cmdContinue_Click);
    connect(cmdIgnore, &QPushButton::clicked, this, &frmRegConfirm::cmdIgnore_Click);

    // Called from the constructor and not on show, so the answer is reset once for each instance.
    // Escape and the title-bar button run neither handler below; what they leave behind is the
    // false set here. An instance shown a second time would start with the answer of the first.
    Form_Load();
}

void frmRegConfirm::Form_Load() { RegConfirmAnswer = false; }

void frmRegConfirm::showEvent(QShowEvent* event)
{
    QDialog::showEvent(event);
    ui::CenterOnScreen(this);
}

void frmRegConfirm::cmdContinue_Click()
{
    // Stored before done(), which ends the modal loop and emits finished(), the points at which a
    // caller may read the answer.
    RegConfirmAnswer = true;
    done(QDialog::Accepted);
}

void frmRegConfirm::cmdIgnore_Click()
{
    RegConfirmAnswer = false;
    done(QDialog::Rejected);
}

} // namespace registration
