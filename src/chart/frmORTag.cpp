/*
 * Tags a patient for an operation: a modal dialog takes remarks, asks for a sign-in and replaces
 * the admission's earlier tag with a new one. ShowORTag puts the admission number and the
 * patient's name into the dialog before it runs, and the save uses that number for both the delete
 * and the insert. The two buttons are labels that turn mouse and key events into clicked(), which
 * the dialog connects to its save and close handlers. The dialog accepts only after a committed
 * save; until then it stays open with the remarks as typed.
 */
#include "chart/frmORTag.h"

#include "chart/ChartData.h"
#include "core/ColumnWidths.h"
#include "core/Handlers.h"
#include "core/Names.h"
#include "core/ProgramState.h"
#include "core/modGlobals.h"
#include "core/modValidation.h"
#include "platform/db/Connection.h"
#include "platform/ui/Controls.h"
#include "platform/ui/Prompts.h"
#include "platform/ui/Units.h"
#include "platform/ui/Window.h"

#include <QGridLayout>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QPlainTextEdit>

namespace chart {

namespace {

constexpr quint32 DarkBlue = ui::RGB(0, 0, 128);

} // namespace

LabelButton::LabelButton(const QString& caption, QWidget* parent) : QLabel(caption, parent)
{
    setCursor(Qt::PointingHandCursor);
    setAlignment(Qt::AlignCenter);
    // A label takes no focus by default; without this neither Tab nor a click would focus it and
    // keyPressEvent would get no keys.
    setFocusPolicy(Qt::StrongFocus);
    setAutoFillBackground(true);
    ui::SetBackColor(this, DarkBlue);
    ui::SetForeColor(this, ui::vbWhite);
    QFont bold = font();
    bold.setBold(true);
    setFont(bold);
    setMinimumWidth(ui::TwipsToPixelsX(1200));
    setMinimumHeight(ui::TwipsToPixelsY(360));
}

// Fires on release, and only inside the label, so a press can be called off by dragging away
// before letting go.
void LabelButton::mouseReleaseEvent(QMouseEvent* event)
{
    QLabel::mouseReleaseEvent(event);
    if (event->button() == Qt::LeftButton && rect().contains(event->position().toPoint()))
        emit clicked();
}

// Enter, Return and Space end here and do not travel on to the dialog. Other keys go to the base
// class, which lets them pass to the parent, so Escape still closes the dialog.
void LabelButton::keyPressEvent(QKeyEvent* event)
{
    if (event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter || event->key() == Qt::Key_Space) {
        emit clicked();
        return;
    }
    QLabel::keyPressEvent(event);
}

// The focus shows as an underlined caption, since the label has no focus frame of its own.
void LabelButton::focusInEvent(QFocusEvent* event)
{
    QLabel::focusInEvent(event);
    QFont f = font();
    f.setUnderline(true);
    setFont(f);
}

void LabelButton::focusOutEvent(QFocusEvent* event)
{
    QLabel::focusOutEvent(event);
    QFont f = font();
    f.setUnderline(false);
    setFont(f);
}

frmORTag::frmORTag(QWidget* parent) : QDialog(parent)
{
    setObjectName(QStringLiteral("frmORTag"));
    setWindowTitle(QStringLiteral("Tag patient for operation"));
    setModal(true);

    lblTitle = ui::NewLabel(this, QStringLiteral("Tag patient for operation"), QStringLiteral("lblTitle"));
    ui::MakeHeaderBand(lblTitle, Qt::AlignLeft | Qt::AlignVCenter);
    lblPxName = ui::NewLabel(this, QString(), QStringLiteral("lblPxName"));
    lblPxName->setFrameShape(QFrame::Panel);
    lblPxName->setFrameShadow(QFrame::Sunken);
    txtRemarks = ui::New<QPlainTextEdit>(this, QStringLiteral("txtRemarks"));
    // Tab moves on to Save instead of typing a tab character into the remarks.
    txtRemarks->setTabChangesFocus(true);
    core::LimitToColumn(txtRemarks, u"PATIENT_DATA..TBERFOROR.Remarks");
    ui::SetForeColor(txtRemarks, ui::vbBlue);
    ui::SetBackColor(txtRemarks, ui::vbWhite);
    auto* remarksLabel = ui::NewLabel(this, QStringLiteral("Remarks:"));
    remarksLabel->setBuddy(txtRemarks);
    cmdSave = new LabelButton(QStringLiteral("Save"), this);
    cmdSave->setObjectName(QStringLiteral("cmdSave"));
    lblClose = new LabelButton(QStringLiteral("Close"), this);
    lblClose->setObjectName(QStringLiteral("lblClose"));
    connect(cmdSave, &LabelButton::clicked, this, &frmORTag::cmdSave_Click);
    connect(lblClose, &LabelButton::clicked, this, &frmORTag::lblClose_Click);

    auto* grid = ui::Grid(this);
    grid->addWidget(lblTitle, 0, 0, 1, 2);
    grid->addWidget(ui::NewLabel(this, QStringLiteral("Patient:")), 1, 0);
    grid->addWidget(lblPxName, 1, 1);
    grid->addWidget(remarksLabel, 2, 0, Qt::AlignTop);
    grid->addWidget(txtRemarks, 2, 1);
    grid->setRowStretch(2, 1);
    grid->setColumnStretch(1, 1);
    grid->addLayout(ui::Cell({cmdSave, lblClose}), 3, 0, 1, 2, Qt::AlignRight);
    setTabOrder(txtRemarks, cmdSave);
    setTabOrder(cmdSave, lblClose);

    ui::SetSizeTwips(this, 6000, 3600);
    // Freezes the size set just before, so the order matters. At 96 dpi a pixel is 15 twips, which
    // makes 6000 by 3600 twips 400 by 240 pixels.
    setFixedSize(size());
    ui::SetFixedSingleNoTitle(this);
}

void frmORTag::cmdSave_Click()
{
    const QString remarks = txtRemarks->toPlainText();
    // Trimming serves the test only: remarks of nothing but blanks are refused, others are stored
    // as typed.
    if (remarks.trimmed().isEmpty()) {
        core::Notify(QStringLiteral("Please provide remarks for the operation."));
        txtRemarks->setFocus();
        return;
    }
    // Set only after the commit. A refused sign-in returns from the lambda, not from this method,
    // so this flag is what keeps the success message from showing.
    bool saved = false;
    core::Guarded([&] {
        if (!core::RequireUserValidation())
            return;
        // The earlier tag goes only together with the new one: a failed insert keeps it.
        db::Connection& c = core::Conn();
        db::Transaction transaction(c);
        data::DeleteORTag(c, admNum_);
        data::InsertORTag(c, admNum_, remarks, core::ValidatedUserID);
        transaction.Commit();
        saved = true;
    });
    if (!saved)
        return;
    core::Notify(QStringLiteral("Patient was successfully tagged for operation."));
    accept();
}

void frmORTag::lblClose_Click() { reject(); }

core::WindowValues ShowORTag(const core::WindowValues& values)
{
    frmORTag window;
    // Must come before ShowModal, which runs the whole dialog, saving included.
    window.setAdmNum(values.value(core::keys::AdmNum).toString());
    window.lblPxName->setText(values.value(core::keys::lblPxName).toString());
    ui::CenterOnScreen(&window);
    ui::ShowModal(window);
    // The result is empty either way, so the caller cannot tell a save from a close by it.
    return {};
}

} // namespace chart
