/*
 * Shows five CDF amounts in a small modal dialog of read-only boxes. ShowCdfViewing builds the
 * dialog, whose constructor lays out the controls and then calls Form_Load to copy the figures
 * from the shared core::CdfViewing. Nothing is computed or queried here, so the figures must have
 * been loaded before the dialog is opened. Each amount passes through CdfAmountText on its way to
 * its box.
 */
#include "charging/frmCdfViewing.h"

#include "core/ProgramState.h"
#include "core/modCDF.h"
#include "platform/ui/Controls.h"
#include "platform/ui/Prompts.h"
#include "platform/ui/Window.h"

#include <QGridLayout>
#include <QLabel>
#include <QLineEdit>
#include <QLocale>
#include <QPushButton>

#include <cmath>

namespace charging {

QString CdfAmountText(double amount)
{
    // The regional settings give the separators; the digits are always grouped.
    QLocale locale;
    // Only the flag that suppresses separators is cleared; the locale's other number options stay
    // as they were.
    locale.setNumberOptions(locale.numberOptions() & ~QLocale::OmitGroupSeparator);
    const QString digits = locale.toString(std::abs(amount), 'f', 2);
    // The sign is judged after rounding, by comparing with the text of zero: -0.004 shows as 0.00
    // without parentheses, while -1234.5 under US settings shows as (1,234.50).
    return amount < 0 && digits != locale.toString(0.0, 'f', 2) ? QLatin1Char('(') + digits + QLatin1Char(')') : digits;
}

frmCdfViewing::frmCdfViewing(QWidget* parent) : QDialog(parent)
{
    setObjectName(QStringLiteral("frmCdfViewing"));
    setWindowTitle(QStringLiteral("CDF"));
    setWindowFlags(Qt::Tool | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowCloseButtonHint);

    auto* banner = ui::NewLabel(this, QStringLiteral("CDF Details"), QStringLiteral("lblBanner"));
    banner->setStyleSheet(QStringLiteral("background-color: #1f4e79; color: #ffffff; font-size: 12pt; "
                                         "font-weight: bold; padding: 4px;"));
    // The name passed in becomes the control's object name, and right alignment keeps the decimals
    // of the five amounts in line.
    const auto box = [this](const char* name) {
        QLineEdit* b = ui::NewBox(this, QString::fromLatin1(name), 1800);
        b->setReadOnly(true);
        b->setAlignment(Qt::AlignRight);
        return b;
    };
    txtHospBill = box("txtHospBill");
    txtTotalCDF = box("txtTotalCDF");
    txtPaidCDF = box("txtPaidCDF");
    txtCDFBalance = box("txtCDFBalance");
    txtNetHospBill = box("txtNetHospBill");
    cmdClose = ui::New<QPushButton>(this, QStringLiteral("cmdClose"));
    cmdClose->setText(QStringLiteral("&Close"));
    // Push buttons in a QDialog are auto-default unless told otherwise, which would let Enter
    // press Close.
    cmdClose->setAutoDefault(false);

    auto* grid = ui::Grid(this);
    grid->addWidget(banner, 0, 0, 1, 2);
    // The table copies the box pointers, so it has to come after the boxes are created.
    const std::pair<const char*, QLineEdit*> rows[] = {{"Hospital Bill :", txtHospBill},
                                                       {"Total CDF :", txtTotalCDF},
                                                       {"Utilized CDF :", txtPaidCDF},
                                                       {"CDF Balance :", txtCDFBalance},
                                                       {"Net Hospital Bill After CDF :", txtNetHospBill}};
    // Row 0 holds the banner, so the amounts take rows 1 to 5 and r ends at 6, the row of the
    // Close button.
    int r = 1;
    for (const auto& [caption, edit] : rows) {
        auto* label = ui::NewLabel(this, QString::fromLatin1(caption));
        label->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
        grid->addWidget(label, r, 0);
        grid->addWidget(edit, r, 1);
        ++r;
    }
    grid->addWidget(cmdClose, r, 1, Qt::AlignRight);
    ui::SetSizeTwips(this, 4650, 3330);

    connect(cmdClose, &QPushButton::clicked, this, [this] { reject(); });
    // Filling comes last because Form_Load writes to all five boxes without checking that they
    // exist.
    Form_Load();
}

void frmCdfViewing::Form_Load()
{
    // The reference is read once while the dialog is being built; later changes to the shared
    // amounts do not reach a dialog already on screen.
    const core::CdfAmounts& a = core::CdfViewing;
    txtHospBill->setText(CdfAmountText(a.HospBill));
    txtTotalCDF->setText(CdfAmountText(a.TotalCDF));
    txtPaidCDF->setText(CdfAmountText(a.PaidCDF));
    txtCDFBalance->setText(CdfAmountText(a.CDFBalance));
    txtNetHospBill->setText(CdfAmountText(a.NetHospBill));
}

core::WindowValues ShowCdfViewing(const core::WindowValues&)
{
    // The dialog lives on the stack, so it is destroyed on return and each opening reads the
    // amounts again.
    frmCdfViewing window(core::MainForm.data());
    ui::CenterOnScreen(&window);
    ui::ShowModal(window);
    return {};
}

} // namespace charging
