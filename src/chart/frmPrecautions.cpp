/*
 * Shows and edits the precautions text of one visit in a small modal dialog. The constructor
 * builds the controls and ends with Form_Load, which takes the visit number from the chart and
 * fills the box; the save and the log row then use that kept number. The caption of cmdBtn[1] is
 * the dialog's only record of its mode, so a click on it either unlocks the text or goes on to
 * Save. Text passes through ShownText on its way into the box and through StoredText on its way
 * out.
 */
#include "chart/frmPrecautions.h"

#include "chart/ChartData.h"
#include "chart/ChartState.h"
#include "chart/frmFinal.h"
#include "core/Handlers.h"
#include "core/ProgramState.h"
#include "core/modGlobals.h"
#include "core/modPatientLookups.h"
#include "platform/db/Error.h"
#include "core/modValidation.h"
#include "platform/ui/Controls.h"
#include "platform/ui/Prompts.h"
#include "platform/ui/Window.h"

#include <QApplication>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QStyle>
#include <QVBoxLayout>

namespace chart {

namespace {

// The text box keeps a line break as "\n"; the history row keeps it as the suite's other stations write it.
QString StoredText(QString shown) { return shown.replace(QLatin1Char('\n'), QStringLiteral("\r\n")); }
// The reverse of StoredText: "A\r\nB" is shown as "A\nB". The pair keeps a text that is loaded and
// saved again from gaining a second "\r" at each line break.
QString ShownText(QString stored)
{
    stored.replace(QStringLiteral("\r\n"), QStringLiteral("\n"));
    return stored;
}

} // namespace

frmPrecautions::frmPrecautions(frmFinal& chart, QWidget* parent) : QDialog(parent), chart_(&chart)
{
    setObjectName(QStringLiteral("frmPrecautions"));
    setWindowTitle(QStringLiteral("Precautions Entry"));
    // No control box: the window is left by "Close".
    setWindowFlags(Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint);
    setModal(true);

    auto* icon = ui::New<QLabel>(this, QStringLiteral("imgNote"));
    icon->setPixmap(style()->standardIcon(QStyle::SP_MessageBoxInformation).pixmap(32, 32));
    lblNote = ui::NewLabel(this, QStringLiteral("Please review the precautions that should be taken for the patient."),
                           QStringLiteral("lblNote"));
    lblNote->setWordWrap(true);
    lblDetails = ui::NewLabel(this, QStringLiteral("Precaution details:"), QStringLiteral("lblDetails"));
    txtPrecautions = ui::New<QPlainTextEdit>(this, QStringLiteral("txtPrecautions"));
    txtPrecautions->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    txtPrecautions->setTabChangesFocus(true);
    lblDetails->setBuddy(txtPrecautions);
    static const char* const captions[2] = {"Close", "Edit"};
    for (int i = 0; i < 2; ++i) {
        cmdBtn[std::size_t(i)] = ui::New<QPushButton>(this, ui::Indexed("cmdBtn", i));
        cmdBtn[std::size_t(i)]->setText(QString::fromLatin1(captions[i]));
        // A QDialog lets Enter press an auto-default button; switched off so that Enter cannot
        // start an edit or a save by itself.
        cmdBtn[std::size_t(i)]->setAutoDefault(false);
        connect(cmdBtn[std::size_t(i)], &QPushButton::clicked, this, [this, i] { cmdBtn_Click(i); });
    }

    auto* column = ui::Column(this);
    auto* note = ui::Row();
    note->addWidget(icon, 0, Qt::AlignTop);
    note->addWidget(lblNote, 1);
    column->addLayout(note);
    column->addWidget(lblDetails);
    column->addWidget(txtPrecautions, 1);
    auto* buttons = ui::Row();
    buttons->addStretch(1);
    buttons->addWidget(cmdBtn[1]);
    buttons->addWidget(cmdBtn[0]);
    column->addLayout(buttons);
    setTabOrder(txtPrecautions, cmdBtn[1]);
    setTabOrder(cmdBtn[1], cmdBtn[0]);
    ui::SetSizeTwips(this, 6600, 4800);

    // Last, because it writes to the text box and to cmdBtn[1], which must exist by then.
    Form_Load();
}

void frmPrecautions::Form_Load()
{
    // Copied once, so a save goes to the visit whose text was loaded even if the chart's box
    // changes meanwhile.
    idNum_ = chart_->txtId->text();
    txtPrecautions->setPlainText(ShownText(core::GetPrecautions(idNum_)));
    txtPrecautions->setReadOnly(true);
    cmdBtn[1]->setText(QStringLiteral("Edit"));
    cmdBtn[1]->setFocus();
}

void frmPrecautions::cmdBtn_Click(int index)
{
    if (index == 0) {
        reject();
        return;
    }
    // The caption is compared as text: a changed wording must be changed here, in Form_Load and in
    // the constructor alike, or the first click would go straight to Save.
    if (cmdBtn[1]->text() == QLatin1String("Edit")) {
        txtPrecautions->setReadOnly(false);
        txtPrecautions->setFocus();
        cmdBtn[1]->setText(QStringLiteral("Save"));
        return;
    }
    Save();
}

void frmPrecautions::Save()
{
    if (!core::Confirm(QStringLiteral("You are about to save the changes made. Do you want to continue?"),
                       ui::Icon::Information))
        return;
    // Taken once, so the stored text and the logged text are the same string.
    const QString text = StoredText(txtPrecautions->toPlainText());
    try {
        if (!core::RequireUserValidation())
            return;
        // A false result is turned into an exception so that it takes the same path as a database
        // error: one message, and the dialog stays open with the typed text still in it.
        if (!data::UpdatePrecautions(core::Conn(), idNum_, text))
            throw db::Error(QStringLiteral("The visit's clinical history was not found; the precautions were not saved."));
    } catch (const std::exception& e) {
        ui::MsgBox(core::ErrorDescription(e) + QStringLiteral("\n\nPlease notify the EDP department."),
                   ui::Buttons::Ok, ui::Icon::Critical, QStringLiteral("Warning"));
        return;
    }
    // The log row follows the stored text; a log that cannot be written does not undo the change.
    core::WriteStationLog(idNum_, QStringLiteral("UPDATE PRECAUTIONS: ") + text, core::ValidatedUserID,
                          QStringLiteral("ER"));
    core::Notify(QStringLiteral("Successfully updated precautions for the patient."));
    accept();
}

core::WindowValues ShowPrecautions(const core::WindowValues&)
{
    // Without an open chart there is no visit to show, and the constructor takes the chart by
    // reference, so the null test has to come first.
    frmFinal* chart = OpenChart();
    if (!chart)
        return {};
    frmPrecautions window(*chart, chart);
    ui::ShowModal(window);
    return {};
}

} // namespace chart
