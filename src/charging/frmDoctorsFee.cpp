/*
 * Fills a grid with one doctor's fees and hands the chosen amount back through the shared value
 * core::SelectedDoctorFee, since the returned WindowValues is empty. ShowDoctorsFee sets the
 * doctor on the window, runs Form_Load to zero the shared value and fill the grid, then shows it
 * modally. A double-click or Enter goes to Pick, which reads the amount from the grid's text and
 * accepts. The doctor must be set before Form_Load, which uses both the code for the query and the
 * name for the title.
 */
#include "charging/frmDoctorsFee.h"

#include "charging/ChargingData.h"
#include "core/Handlers.h"
#include "core/Names.h"
#include "core/ProgramState.h"
#include "core/modCharging.h"
#include "core/modChargeValues.h"
#include "platform/ui/Controls.h"
#include "platform/ui/FlexGrid.h"
#include "platform/ui/Prompts.h"
#include "platform/ui/Window.h"
#include "platform/vb/Conversion.h"

#include <QGroupBox>
#include <QLabel>
#include <QVBoxLayout>

namespace charging {

frmDoctorsFee::frmDoctorsFee(QWidget* parent) : QDialog(parent)
{
    setObjectName(QStringLiteral("frmDoctorsFee"));
    setWindowTitle(QStringLiteral("List of Professional Fees"));
    // A title bar without a close button: with CustomizeWindowHint only the hints named here are
    // shown.
    setWindowFlags(Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint);
    setFont(ui::NewFont(QStringLiteral("Tahoma"), 9.75));

    lblTitle = ui::NewLabel(this, QString(), QStringLiteral("lblTitle"));
    lblTitle->setStyleSheet(QStringLiteral("color: #800000; font-weight: bold;"));
    lblTitle->setWordWrap(true);
    mshFlexDoctorsFee = ui::New<ui::FlexGrid>(this, QStringLiteral("mshFlexDoctorsFee"));
    mshFlexDoctorsFee->setSelectionModeByRow(true);
    fraMessage = ui::NewFrame(this, QStringLiteral("fraMessage"), QStringLiteral("Important Message"));
    auto* message = ui::NewLabel(fraMessage,
                                 QStringLiteral("Double click the list to select the professional fee of the doctor or "
                                                "Use the arrow keys Up/Down to choose then press Enter Key....."));
    message->setWordWrap(true);
    auto* frameLayout = new QVBoxLayout(fraMessage);
    frameLayout->addWidget(message);

    auto* layout = ui::Column(this);
    layout->addWidget(lblTitle);
    layout->addWidget(mshFlexDoctorsFee, 1);
    layout->addWidget(fraMessage);
    ui::SetSizeTwips(this, 5625, 4320);

    connect(mshFlexDoctorsFee, &ui::FlexGrid::DblClick, this, [this] { Pick(); });
    // Enter is 13. The key arrives by reference and is zeroed before Pick closes the window, so
    // the sender finds no key left to process.
    connect(mshFlexDoctorsFee, &ui::FlexGrid::KeyPress, this, [this](int& keyAscii) {
        if (keyAscii == 13) {
            keyAscii = 0;
            Pick();
        }
    });
}

bool frmDoctorsFee::SearchRecord()
{
    bool found = false;
    // found is set only when the query completes, so an exception stopped by Guarded leaves it
    // false.
    core::Guarded([&] { found = core::HasDoctorBillRates(DoctorCode.trimmed()); });
    return found;
}

void frmDoctorsFee::Form_Load()
{
    // A showing never hands back an earlier doctor's fee.
    core::SelectedDoctorFee = 0;
    mshFlexDoctorsFee->Clear();
    mshFlexDoctorsFee->setCols(3);
    // One header row and one blank row, which stay as they are when there are no fees.
    mshFlexDoctorsFee->setRows(2);
    mshFlexDoctorsFee->setFixedRows(1);
    mshFlexDoctorsFee->setFixedCols(0);
    mshFlexDoctorsFee->setColWidth(0, 0);
    mshFlexDoctorsFee->setColWidth(1, 4000);
    mshFlexDoctorsFee->setColWidth(2, 1000);
    mshFlexDoctorsFee->setTextMatrix(0, 1, QStringLiteral("Description"));
    mshFlexDoctorsFee->setTextMatrix(0, 2, QStringLiteral("Amount"));
    std::vector<data::DoctorFee> fees;
    // If the query fails, fees stays empty and the window opens with a disabled list, just as for
    // a doctor without fees.
    core::Guarded([&] { fees = data::ActiveDoctorFees(core::Conn(), DoctorCode); });
    if (fees.empty()) {
        mshFlexDoctorsFee->setEnabled(false);
    } else {
        mshFlexDoctorsFee->setRows(int(fees.size()) + 1);
        for (std::size_t i = 0; i < fees.size(); ++i) {
            mshFlexDoctorsFee->setTextMatrix(int(i) + 1, 1, fees[i].Description);
            // Pick reads this text back as the fee. Two decimals and no thousands separator:
            // 1250.5 is stored as "1250.50".
            mshFlexDoctorsFee->setTextMatrix(int(i) + 1, 2, QString::number(fees[i].Amount, 'f', 2));
        }
        mshFlexDoctorsFee->setEnabled(true);
        mshFlexDoctorsFee->setRow(1);
        mshFlexDoctorsFee->setCol(1);
    }
    lblTitle->setText(QStringLiteral("List of Professional Fees of ") + DoctorName);
}

void frmDoctorsFee::Pick()
{
    const int row = mshFlexDoctorsFee->Row();
    // A disabled grid still holds its blank row 1, so the enabled test is what stops that row
    // being picked as a fee. With three fees Rows() is 4 and rows 1 to 3 pass. A refused pick
    // leaves the window open.
    if (!mshFlexDoctorsFee->isEnabled() || row < mshFlexDoctorsFee->FixedRows() || row >= mshFlexDoctorsFee->Rows())
        return;
    core::SelectedDoctorFee = vb::Val(mshFlexDoctorsFee->TextMatrix(row, 2));
    accept();
}

core::WindowValues ShowDoctorsFee(const core::WindowValues& values)
{
    frmDoctorsFee window(core::MainForm.data());
    window.DoctorCode = values.value(core::keys::DoctorCode).toString();
    window.DoctorName = values.value(core::keys::DoctorName).toString();
    window.Form_Load();
    ui::CenterOnScreen(&window);
    // The arrow keys and Enter work on the list from the start.
    if (window.mshFlexDoctorsFee->isEnabled())
        window.mshFlexDoctorsFee->setFocus();
    ui::ShowModal(window);
    // Leaving without a pick must yield 0, because the caller can read the outcome only from the
    // shared value.
    if (window.result() != QDialog::Accepted)
        core::SelectedDoctorFee = 0;
    return {};
}

} // namespace charging
