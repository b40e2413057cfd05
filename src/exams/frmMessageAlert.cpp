/*
 * Asks a yes/no question, or shows a one-button notice, and leaves the answer in
 * core::SendPendingRequests. ShowMessageAlert builds the dialog on the stack, re-lays it when a
 * Message value was given, clears the shared answer, shows the dialog modally and hands the answer
 * back. A button click records the answer and sets answered_ before it closes the dialog, so that
 * done(), where accept and reject both end, can tell a click from Esc or the close box.
 */
#include "exams/frmMessageAlert.h"

#include "core/Names.h"
#include "core/ProgramState.h"
#include "core/modRequestValues.h"
#include "platform/ui/Controls.h"
#include "platform/ui/Prompts.h"
#include "platform/ui/Units.h"
#include "platform/ui/Window.h"

#include <QApplication>
#include <QLabel>
#include <QPalette>
#include <QPushButton>
#include <QStyle>

namespace exams {

namespace {

// The alert's text as one string: its blank runs make it wrap into three lines at the label's width.
QString AlertText()
{
    return QStringLiteral("  The requests entered were not yet sent to the departments!") + QString(22, u' ') +
           QStringLiteral("Press Yes Button to send the requests now") + QString(34, u' ') +
           QStringLiteral("Press No Button to cancel the requests.");
}

} // namespace

frmMessageAlert::frmMessageAlert(QWidget* parent) : QDialog(parent)
{
    setObjectName(QStringLiteral("frmMessageAlert"));
    setWindowTitle(QStringLiteral("IMPORTANT MESSAGE"));
    ui::SetFixedDialog(this);
    setModal(true);
    setAutoFillBackground(true);
    QPalette palette = this->palette();
    palette.setColor(QPalette::Window, ui::FromWinColor(0x00C0FFFF));
    setPalette(palette);

    lblMessage = ui::NewLabel(this, AlertText(), QStringLiteral("lblMessage"));
    lblMessage->setFont(ui::NewFont(QStringLiteral("MS Sans Serif"), 12, true));
    lblMessage->setWordWrap(true);
    lblMessage->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    Image1 = ui::NewLabel(this, QString(), QStringLiteral("Image1"));
    const int picture = ui::TwipsToPixelsX(480);
    Image1->setPixmap(style()->standardIcon(QStyle::SP_MessageBoxWarning).pixmap(picture, picture));

    static const char* const captions[2] = {"&YES", "&NO"};
    for (int i = 0; i < 2; ++i) {
        cmdOption[std::size_t(i)] = ui::New<QPushButton>(this, ui::Indexed("cmdOption", i));
        cmdOption[std::size_t(i)]->setText(QString::fromLatin1(captions[i]));
        cmdOption[std::size_t(i)]->setFont(ui::NewFont(QStringLiteral("Arial"), 12, true));
        // The lambda takes i by value, so each button keeps its own index after the loop has
        // ended.
        connect(cmdOption[std::size_t(i)], &QPushButton::clicked, this, [this, i] { cmdOption_Click(i); });
    }

    // A fixed dialog: the places are the design's, in twips (the notice moves its controls).
    ui::SetGeometryTwips(lblMessage, 600, 180, 7575, 1100);
    ui::SetGeometryTwips(Image1, 120, 780, 480, 480);
    ui::SetGeometryTwips(cmdOption[0], 2460, 1500, 1455, 495);
    ui::SetGeometryTwips(cmdOption[1], 4380, 1500, 1455, 495);
    resize(ui::TwipsToPixelsX(8400), ui::TwipsToPixelsY(2250));
    setFixedSize(size());
    cmdOption[0]->setDefault(true);
    cmdOption[0]->setFocus();
}

// Keeps the second button rather than the first: its index is 1, so the "OK" click goes through
// cmdOption_Click and stores False without special handling.
void frmMessageAlert::MakeNotice(const QString& text)
{
    cmdOption[1]->setText(QStringLiteral("&OK"));
    // At 3420 twips the 1455-wide button sits about in the middle of the 8400-wide dialog (the
    // exact centre is 3472).
    ui::MoveTwips(cmdOption[1], 3420, ui::TopTwips(cmdOption[1]));
    cmdOption[0]->setVisible(false);
    cmdOption[1]->setDefault(true);
    cmdOption[1]->setFocus();
    lblMessage->setText(text);
    lblMessage->setAlignment(Qt::AlignHCenter | Qt::AlignTop);
    ui::MoveTwips(lblMessage, ui::LeftTwips(lblMessage), 540);
    ui::MoveTwips(Image1, ui::LeftTwips(Image1), 60);
}

void frmMessageAlert::cmdOption_Click(int index)
{
    core::SendPendingRequests = index == 0;
    // Must come before accept(), which calls done(): with answered_ still false, done() would turn
    // a "YES" back into False.
    answered_ = true;
    accept();
}

void frmMessageAlert::done(int result)
{
    // Esc and the close box answer as "NO" does.
    if (!answered_)
        core::SendPendingRequests = false;
    QDialog::done(result);
}

core::WindowValues ShowMessageAlert(const core::WindowValues& values)
{
    frmMessageAlert window(core::MainForm.data());
    if (values.contains(core::keys::Message))
        window.MakeNotice(values.value(core::keys::Message).toString());
    ui::CenterOnScreen(&window);
    // Clears what an earlier alert left, so the shared value is False while the dialog is open.
    core::SendPendingRequests = false;
    ui::ShowModal(window);
    return {{core::keys::SendPendingRequests, core::SendPendingRequests}};
}

} // namespace exams
