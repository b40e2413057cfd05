/*
 * Displays one procedure handed over as named values. The key constants defined here are the
 * contract between the list window, which fills the values, and ShowSOPDetails, which copies them
 * into the boxes before the dialog runs. The dialog reads no database and changes nothing.
 */
#include "chart/frmSOPDetails.h"

#include "platform/ui/Controls.h"
#include "platform/ui/Prompts.h"
#include "platform/ui/Window.h"

#include <QGridLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>

namespace chart {

// Each key equals the object name of the box it fills. These are objects built at program start,
// so another file's static initializer must not count on them being ready.
const QString frmSOPDetails::CodeKey = QStringLiteral("txtSOPCode");
const QString frmSOPDetails::NumberKey = QStringLiteral("txtSOPNo");
const QString frmSOPDetails::TitleKey = QStringLiteral("txtTitle");
const QString frmSOPDetails::DescriptionKey = QStringLiteral("txtDescription");

frmSOPDetails::frmSOPDetails(QWidget* parent) : QDialog(parent)
{
    setObjectName(QStringLiteral("frmSOPDetails"));
    setWindowTitle(QStringLiteral("Details"));
    setModal(true);

    lblHeader = ui::NewLabel(this, QStringLiteral("STANDARD OPERATING PROCEDURE DETAILS"), QStringLiteral("lblHeader"));
    ui::MakeHeaderBand(lblHeader);
    txtSOPCode = ui::NewBox(this, QStringLiteral("txtSOPCode"));
    txtSOPNo = ui::NewBox(this, QStringLiteral("txtSOPNo"));
    txtTitle = ui::NewBox(this, QStringLiteral("txtTitle"));
    // Disabled boxes take no focus, so Tab moves between the description and the buttons only.
    for (QLineEdit* box : {txtSOPCode, txtSOPNo, txtTitle})
        box->setEnabled(false);
    txtDescription = ui::New<QPlainTextEdit>(this, QStringLiteral("txtDescription"));
    // Read-only instead of disabled, so that a long description can still be scrolled and
    // selected.
    txtDescription->setReadOnly(true);
    txtDescription->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    // Without this, Tab would not reliably lead out of the text box to "&Back ".
    txtDescription->setTabChangesFocus(true);
    cmdBack = ui::New<QPushButton>(this, QStringLiteral("cmdBack"));
    cmdBack->setText(QStringLiteral("&Back "));
    cmdClose = ui::New<QPushButton>(this, QStringLiteral("cmdClose"));
    cmdClose->setText(QStringLiteral("&Close"));
    cmdPrint = ui::New<QPushButton>(this, QStringLiteral("cmdPrint"));
    // The doubled ampersand shows as one "&"; the single one before "P" marks the shortcut letter.
    cmdPrint->setText(QStringLiteral("&Print && Close"));
    // Hidden explicitly, so it stays hidden when the dialog is shown, and the button row leaves no
    // gap for it.
    cmdPrint->setVisible(false);
    for (QPushButton* button : {cmdBack, cmdClose, cmdPrint})
        button->setAutoDefault(false);
    connect(cmdBack, &QPushButton::clicked, this, &QDialog::reject);
    // Both buttons end in reject(); ShowSOPDetails ignores how the dialog was left, so they need
    // no different results.
    connect(cmdClose, &QPushButton::clicked, this, &QDialog::reject);

    auto* grid = ui::Grid(this);
    grid->addWidget(lblHeader, 0, 0, 1, 2);
    grid->addWidget(ui::NewLabel(this, QStringLiteral("  SOP Code:")), 1, 0);
    grid->addWidget(txtSOPCode, 1, 1);
    grid->addWidget(ui::NewLabel(this, QStringLiteral("  SOP Number:")), 2, 0);
    grid->addWidget(txtSOPNo, 2, 1);
    grid->addWidget(ui::NewLabel(this, QStringLiteral("  Title:")), 3, 0);
    grid->addWidget(txtTitle, 3, 1);
    auto* description = ui::NewLabel(this, QStringLiteral("  Description:"));
    description->setBuddy(txtDescription);
    grid->addWidget(description, 4, 0, Qt::AlignTop);
    grid->addWidget(txtDescription, 4, 1);
    grid->setRowStretch(4, 1);
    grid->setColumnStretch(1, 1);
    grid->addLayout(ui::Cell({cmdPrint, cmdBack, cmdClose}), 5, 0, 1, 2, Qt::AlignRight);
    setTabOrder(txtDescription, cmdBack);
    setTabOrder(cmdBack, cmdClose);

    ui::SetSizeTwips(this, 8400, 5400);
    // Fixes the size just set; in the reverse order the dialog would be held at its earlier size.
    setFixedSize(size());
}

void frmSOPDetails::showEvent(QShowEvent* event)
{
    QDialog::showEvent(event);
    ui::CenterOnScreen(this);
    // Set at each show, so the space bar goes back to the list at once.
    cmdBack->setFocus();
}

core::WindowValues ShowSOPDetails(const core::WindowValues& values)
{
    frmSOPDetails window;
    window.txtSOPCode->setText(values.value(frmSOPDetails::CodeKey).toString());
    window.txtSOPNo->setText(values.value(frmSOPDetails::NumberKey).toString());
    window.txtTitle->setText(values.value(frmSOPDetails::TitleKey).toString());
    QString description = values.value(frmSOPDetails::DescriptionKey).toString();
    // Stored line breaks may be "\r\n", while the text box works with "\n": "Step 1\r\nStep 2" is
    // passed on as "Step 1\nStep 2".
    description.replace(QStringLiteral("\r\n"), QStringLiteral("\n"));
    window.txtDescription->setPlainText(description);
    ui::ShowModal(window);
    return {};
}

} // namespace chart
