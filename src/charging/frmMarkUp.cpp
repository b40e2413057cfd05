/*
 * Runs two small modal windows that return their results through shared values in core, not
 * through the empty WindowValues. For the mark-up list, ShowMarkUp calls Form_Load to reset those
 * values and fill the grid, and cmdOK_Click then turns the chosen row into a value and an
 * operation code. The amount window holds a single text box that limits what can be typed or
 * pasted, and its OK stores the number.
 */
#include "charging/frmMarkUp.h"

#include "charging/ChargingData.h"
#include "core/Handlers.h"
#include "core/ProgramState.h"
#include "core/modChargeValues.h"
#include "platform/ui/Controls.h"
#include "platform/ui/FlexGrid.h"
#include "platform/ui/Keys.h"
#include "platform/ui/Prompts.h"
#include "platform/ui/Window.h"
#include "platform/vb/Conversion.h"

#include <QCheckBox>
#include <QEvent>
#include <QGridLayout>
#include <QVBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QMouseEvent>
#include <QPushButton>

namespace charging {

// ---- frmMarkUp

frmMarkUp::frmMarkUp(QWidget* parent) : QDialog(parent)
{
    setObjectName(QStringLiteral("frmMarkUp"));
    setWindowTitle(QStringLiteral("Mark-Up Entry"));
    setWindowFlags(Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint);

    auto* heading = ui::NewLabel(this, QStringLiteral("Mark-Up Entry"), QStringLiteral("lblHeading"));
    heading->setStyleSheet(QStringLiteral("font-weight: bold; font-size: 12pt;"));
    chkMarkup = ui::NewCheck(this, QStringLiteral("chkMarkup"), QStringLiteral("&With Additional Mark-Up?"));
    mshFlexMarkUp = ui::New<ui::FlexGrid>(this, QStringLiteral("mshFlexMarkUp"));
    mshFlexMarkUp->setSelectionModeByRow(true);
    // The grid and OK start disabled to match the unticked box; the toggled handler below then
    // switches both together.
    mshFlexMarkUp->setEnabled(false);
    cmdOK = ui::New<QPushButton>(this, QStringLiteral("cmdOK"));
    cmdOK->setText(QStringLiteral("&OK"));
    cmdOK->setEnabled(false);
    cmdOK->setAutoDefault(false);
    cmdCancel = ui::New<QPushButton>(this, QStringLiteral("cmdCancel"));
    cmdCancel->setText(QStringLiteral("&Cancel"));
    cmdCancel->setAutoDefault(false);

    auto* grid = ui::Grid(this);
    grid->addWidget(heading, 0, 0, 1, 2);
    grid->addWidget(chkMarkup, 1, 0, 1, 2);
    grid->addWidget(mshFlexMarkUp, 2, 0, 1, 2);
    grid->setRowStretch(2, 1);
    grid->addLayout(ui::Cell({cmdOK, cmdCancel}), 3, 1, Qt::AlignRight);
    ui::SetSizeTwips(this, 4600, 4200);

    // Unticking the box leaves Cancel or Escape as the way out, both of which end with no mark-up.
    connect(chkMarkup, &QCheckBox::toggled, this, [this](bool on) {
        mshFlexMarkUp->setEnabled(on);
        cmdOK->setEnabled(on);
    });
    connect(cmdOK, &QPushButton::clicked, this, [this] { cmdOK_Click(); });
    connect(cmdCancel, &QPushButton::clicked, this, [this] { cmdCancel_Click(); });
    connect(mshFlexMarkUp, &ui::FlexGrid::DblClick, this, [this] { cmdOK_Click(); });
    // Enter on a row acts as OK. The key is zeroed first so the sender has nothing left to process
    // once the window closes.
    connect(mshFlexMarkUp, &ui::FlexGrid::KeyPress, this, [this](int& keyAscii) {
        if (keyAscii == 13) {
            keyAscii = 0;
            cmdOK_Click();
        }
    });
}

void frmMarkUp::Form_Load()
{
    // Clears what an earlier charge line left behind, before anything can fail.
    core::MarkUpOperation = 0;
    core::MarkUpHolidayFlag = false;
    mshFlexMarkUp->Clear();
    mshFlexMarkUp->setCols(4);
    mshFlexMarkUp->setRows(2);
    mshFlexMarkUp->setFixedRows(1);
    mshFlexMarkUp->setFixedCols(0);
    mshFlexMarkUp->setColWidth(0, 0);
    mshFlexMarkUp->setColWidth(1, 3800);
    // Columns 2 and 3 are hidden but hold the value and the operation sign that cmdOK_Click reads,
    // so they must be filled along with the description.
    mshFlexMarkUp->setColWidth(2, 0);
    mshFlexMarkUp->setColWidth(3, 0);
    mshFlexMarkUp->setTextMatrix(0, 1, QStringLiteral("Mark-Up Type"));
    mshFlexMarkUp->setTextMatrix(0, 2, QStringLiteral("MarkUp"));
    mshFlexMarkUp->setTextMatrix(0, 3, QStringLiteral("Operation"));
    std::vector<data::MarkUpType> types;
    // A failed query leaves types empty. The grid then keeps one blank row, which cmdOK_Click
    // recognises by its missing description.
    core::Guarded([&] { types = data::ActiveMarkUpTypes(core::Conn()); });
    if (!types.empty()) {
        mshFlexMarkUp->setRows(int(types.size()) + 1);
        for (std::size_t i = 0; i < types.size(); ++i) {
            const int r = int(i) + 1;
            mshFlexMarkUp->setTextMatrix(r, 1, types[i].Description);
            mshFlexMarkUp->setTextMatrix(r, 2, types[i].Markup);
            mshFlexMarkUp->setTextMatrix(r, 3, types[i].Operation);
        }
        mshFlexMarkUp->setRow(1);
    }
    core::MarkUpValue = 0;
}

// Stores the chosen mark-up and closes. If the row is out of range or blank, nothing is written
// and the zeros set by Form_Load stand, so the window closes without a mark-up.
void frmMarkUp::cmdOK_Click()
{
    if (!chkMarkup->isChecked()) {
        core::MarkUpValue = 0;
    } else {
        const int row = mshFlexMarkUp->Row();
        if (row >= mshFlexMarkUp->FixedRows() && row < mshFlexMarkUp->Rows()
            && !mshFlexMarkUp->TextMatrix(row, 1).isEmpty()) {
            const QString operation = mshFlexMarkUp->TextMatrix(row, 3).trimmed();
            // Only these two signs are accepted. A row with "1.1" and "*" gives value 1.1 and
            // operation 1, one with "50" and "+" gives 50 and 2; any other sign gives 0 for both.
            if (operation == QLatin1String("*") || operation == QLatin1String("+")) {
                core::MarkUpValue = vb::Val(mshFlexMarkUp->TextMatrix(row, 2));
                core::MarkUpOperation = operation == QLatin1String("*") ? 1 : 2;
            } else {
                core::MarkUpValue = 0;
                core::MarkUpOperation = 0;
            }
        }
    }
    closing_ = true;
    accept();
}

void frmMarkUp::cmdCancel_Click()
{
    // MarkUpValue needs no reset here: Form_Load set it to 0, and in this window only cmdOK_Click
    // changes it, just before closing.
    core::MarkUpOperation = 0;
    core::MarkUpHolidayFlag = false;
    closing_ = true;
    // Calls the base class directly. The override below does nothing once closing_ is set, so a
    // plain reject() here would leave the window open.
    QDialog::reject();
}

// Sends Escape through cmdCancel_Click so the shared values are reset the same way. closing_ stops
// a second pass once OK or Cancel has begun to close the window.
void frmMarkUp::reject()
{
    if (!closing_)
        cmdCancel_Click();
}

core::WindowValues ShowMarkUp(const core::WindowValues&)
{
    frmMarkUp window(core::MainForm.data());
    // Run before the window is shown, since it both resets the shared values and fills the list.
    window.Form_Load();
    ui::CenterOnScreen(&window);
    ui::ShowModal(window);
    return {};
}

// ---- frmInputMarkUp

frmInputMarkUp::frmInputMarkUp(QWidget* parent) : QDialog(parent)
{
    setObjectName(QStringLiteral("frmInputMarkUp"));
    setWindowTitle(QStringLiteral("Mark Up Amount"));
    setWindowFlags(Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint);

    txtMarkUp = ui::NewBox(this, QStringLiteral("txtMarkUp"));
    txtMarkUp->setAlignment(Qt::AlignCenter);
    txtMarkUp->setFont(ui::NewFont(QStringLiteral("Tahoma"), 24, true));
    txtMarkUp->setStyleSheet(QStringLiteral("color: #ff0000;"));
    // Without a context menu there is no Paste entry to bypass the key checks below.
    txtMarkUp->setContextMenuPolicy(Qt::NoContextMenu);
    txtMarkUp->setText(QStringLiteral("0.00"));
    cmdOK = ui::New<QPushButton>(this, QStringLiteral("cmdOK"));
    cmdOK->setText(QStringLiteral("&OK"));
    cmdOK->setAutoDefault(false);

    auto* layout = ui::Column(this);
    layout->addWidget(txtMarkUp);
    layout->addWidget(cmdOK, 0, Qt::AlignRight);
    ui::SetSizeTwips(this, 3600, 1900);

    // Lets eventFilter see mouse presses on the box before the box does.
    txtMarkUp->installEventFilter(this);
    // Runs before the new key takes effect, so it tidies what earlier keys left: "1..5" becomes
    // "1.5".
    connect(ui::KeyHook::OnWidget(txtMarkUp), &ui::KeyHook::KeyDown, this, [this](int& keyCode, int shift) {
        QString text = txtMarkUp->text();
        if (text.contains(QLatin1String(".."))) {
            text.replace(QLatin1String(".."), QLatin1String("."));
            txtMarkUp->setText(text);
        }
        // A paste (Ctrl+V, Shift+Insert) finds the box locked; any other key unlocks it.
        const bool paste = (keyCode == 86 && (shift & 2)) || (keyCode == 45 && (shift & 1));
        // In shift, bit 1 is Shift and bit 2 is Ctrl; key 86 is V and 45 is Insert.
        txtMarkUp->setReadOnly(paste);
    });
    connect(ui::KeyHook::OnWidget(txtMarkUp), &ui::KeyHook::KeyPress, this, [this](int& keyAscii) {
        if (keyAscii == 13) {
            keyAscii = 0;
            cmdOK_Click();
            return;
        }
        // The filter's result replaces the key. Enter is handled and returned above, so it never
        // reaches the filter.
        keyAscii = ui::FilterDigitKey(keyAscii);
    });
    connect(cmdOK, &QPushButton::clicked, this, [this] { cmdOK_Click(); });
    txtMarkUp->selectAll();
}

// A right press makes the box read-only and a press of another button makes it editable again. The
// event is passed on to the base class, so a click still places the cursor.
bool frmInputMarkUp::eventFilter(QObject* watched, QEvent* event)
{
    if (watched == txtMarkUp && event->type() == QEvent::MouseButtonPress)
        txtMarkUp->setReadOnly(static_cast<QMouseEvent*>(event)->button() == Qt::RightButton);
    return QDialog::eventFilter(watched, event);
}

void frmInputMarkUp::cmdOK_Click()
{
    const QString text = txtMarkUp->text().trimmed();
    // An empty box or a lone point counts as 0, as does the initial "0.00".
    core::InputMarkUpAmount = text.isEmpty() || text == QLatin1String(".") ? 0 : vb::Val(text);
    accept();
}

core::WindowValues ShowInputMarkUp(const core::WindowValues&)
{
    frmInputMarkUp window(core::MainForm.data());
    ui::CenterOnScreen(&window);
    window.txtMarkUp->setFocus();
    // With the whole text selected, the first digit typed replaces "0.00" instead of being added
    // to it.
    window.txtMarkUp->selectAll();
    // The result is not checked: reject() does nothing in this window, so it closes through OK,
    // after the amount has been stored.
    ui::ShowModal(window);
    return {};
}

} // namespace charging
