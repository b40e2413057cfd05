/*
 * Shows the charge-slip counter in a small modal dialog and moves it to a number that is not yet
 * in use. Each time the dialog is shown, the box is filled from the database. A save takes the
 * box's text back, tests it as a slip reference and steps upward past used numbers inside one
 * database step, then puts the result in the box. The Save button and a non-numeric key in the box
 * lead to the same save, but only the button also closes the dialog. The station labels are for
 * display and play no part in the save.
 */
#include "charging/frmChargeSlipVerification.h"

#include "charging/ChargingData.h"
#include "core/Handlers.h"
#include "core/ProgramState.h"
#include "core/modCharging.h"
#include "core/modGlobals.h"
#include "core/modRights.h"
#include "core/modValidation.h"
#include "platform/ui/Controls.h"
#include "platform/ui/Keys.h"
#include "platform/ui/Prompts.h"
#include "platform/ui/Window.h"
#include "platform/vb/Conversion.h"

#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

#include <cmath>

namespace charging {

frmChargeSlipVerification::frmChargeSlipVerification(QWidget* parent) : QDialog(parent)
{
    setObjectName(QStringLiteral("frmChargeSlipVerification"));
    setWindowTitle(QStringLiteral("Charge Slip Sequence Number"));
    auto* main = new QVBoxLayout(this);
    lblHeading = ui::NewLabel(this, QStringLiteral("Charge Slip Sequence Number"), QStringLiteral("lblHeading"));
    ui::MakeHeaderBand(lblHeading);
    main->addWidget(lblHeading);

    auto* fields = new QGridLayout;
    txtChargeSlip = ui::NewBox(this, QStringLiteral("txtChargeSlip"), 0, 8);
    QLabel* slipLabel = ui::NewLabel(this, QStringLiteral("Charge Slip &#"));
    slipLabel->setBuddy(txtChargeSlip);
    fields->addWidget(slipLabel, 0, 0);
    fields->addWidget(txtChargeSlip, 0, 1, 1, 2);
    fields->addWidget(ui::NewLabel(this, QStringLiteral("Nurse Station")), 1, 0);
    for (int i = 0; i < 2; ++i) {
        lblStation[std::size_t(i)] = ui::NewLabel(this, QString(), ui::Indexed("lblStation", i));
        fields->addWidget(lblStation[std::size_t(i)], 1, 1 + i);
    }
    main->addLayout(fields);

    auto* buttons = new QHBoxLayout;
    buttons->addStretch(1);
    const char* captions[] = {"&Close", "&Save"};
    // Save is added first so that it stands left of Close, while the array indexes stay 0 for
    // Close and 1 for Save.
    for (int i : {1, 0}) {
        lblExit[std::size_t(i)] = ui::New<QPushButton>(this, ui::Indexed("lblExit", i));
        lblExit[std::size_t(i)]->setText(QString::fromLatin1(captions[i]));
        // Buttons in a QDialog are auto-default unless told otherwise, and Enter in the box would
        // then press one of them besides running the key handler's save.
        lblExit[std::size_t(i)]->setAutoDefault(false);
        buttons->addWidget(lblExit[std::size_t(i)]);
    }
    main->addLayout(buttons);
    ui::SetFixedDialog(this);

    ui::KeyFilter::OnWindow(this, ui::KeyMode::DropApostrophe);
    // Digits, ".", "/" and Backspace are typed; any other key (Enter too) saves.
    connect(ui::KeyHook::OnWidget(txtChargeSlip), &ui::KeyHook::KeyPress, this, [this](int& key) {
        if ((key >= '0' && key <= '9') || key == '.' || key == '/' || key == 8 || key == 0)
            return;
        key = 0;
        core::Guarded([this] { Save_ChargeSlipNo(); });
    });
    connect(lblExit[1], &QPushButton::clicked, this, [this] {
        if (core::Guarded([this] { Save_ChargeSlipNo(); }))
            accept();
    });
    connect(lblExit[0], &QPushButton::clicked, this, &QDialog::reject);
}

// The load waits for the show, so building the dialog reads nothing from the database. The guard
// keeps a failed read from throwing through Qt's event handling.
void frmChargeSlipVerification::showEvent(QShowEvent* event)
{
    QDialog::showEvent(event);
    core::Guarded([this] { Form_Load(); });
}

void frmChargeSlipVerification::Form_Load()
{
    if (const std::optional<QString> counter = data::ChargeSlipCounter(core::Conn()))
        txtChargeSlip->setText(*counter);
    lblStation[0]->setText(core::StationCode);
    lblStation[1]->setText(core::StationName);
}

void frmChargeSlipVerification::Save_ChargeSlipNo()
{
    db::Connection& c = core::Conn();
    // Set inside the step and read after it, so that the message box opens only once the database
    // work has ended.
    bool noCounter = false;
    QString text = txtChargeSlip->text().trimmed();
    db::AtomicStep(c, [&] {
        text = txtChargeSlip->text().trimmed();
        // The reference tested is the number between "C" and "T". With 120 typed and C120T and
        // C121T used, the passes store 121 and then 122, and the loop ends at the free C122T. The
        // limit counts moves: with a limit of 3, a fourth used number in a row throws.
        for (int skipped = 0; core::IsReferenceUsed(QStringLiteral("C") + text + QStringLiteral("T")); ++skipped) {
            if (skipped >= core::kChargeSlipSkips)
                throw db::Error(QStringLiteral("No free charge-slip number was found after ") +
                                QString::number(core::kChargeSlipSkips) + QStringLiteral(" numbers already in use."));
            const qint64 next = qint64(std::floor(vb::Val(text))) + 1;
            if (data::SetChargeSlipCounter(c, next) == 0) {
                noCounter = true;
                return;
            }
            text = QString::number(next);
        }
        // Needed when the first number is already free, because the loop body then never ran and
        // nothing has been stored. After skips it writes the same number again.
        if (data::SetChargeSlipCounter(c, qint64(std::floor(vb::Val(text)))) == 0)
            noCounter = true;
    });
    if (noCounter) {
        core::Notify(QStringLiteral("There is no charge-slip counter to set. Please ask the system administrator to "
                                    "add the counter row."),
                     ui::Icon::Exclamation);
        return;
    }
    // Reached only when the counter was stored; after an error the box keeps what the user typed.
    txtChargeSlip->setText(text);
    core::Notify(QStringLiteral("Available Charge Slip Number : ") + text);
}

void ShowChargeSlipSetting()
{
    core::RequireUserValidation(core::SignInFor::Confirmation);
    if (!core::ValidatedUserHasRight(QStringLiteral("26"))) {
        core::Notify(QStringLiteral("Sorry, you don't have access right for Charge Slip Setting."));
        return;
    }
    frmChargeSlipVerification dialog;
    ui::CenterOnScreen(&dialog);
    ui::ShowModal(dialog);
}

} // namespace charging
