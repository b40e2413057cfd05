/*
 * Two dialogs for oxygen charges: one measures use by a tank's pressure readings, the other by the
 * hours a pipe was open. In both, the Show function copies the caller's values into the window,
 * runs Form_Load and only then shows it, since Form_Load reads those values. The tank dialog
 * unlocks its reading boxes after a tank lookup, checks the readings, and hands results back
 * through the caller's grid row and core::PsiConsumedQty. The pipe dialog works out its amount
 * once while loading, from the server's clock, and Save sends the shown texts to the database.
 */
#include "charging/frmPSIReading.h"

#include "charging/ChargeEntryGrid.h"
#include "charging/ChargingData.h"
#include "core/Handlers.h"
#include "core/Names.h"
#include "core/ProgramState.h"
#include "core/modChargeValues.h"
#include "core/modGlobals.h"
#include "platform/db/Value.h"
#include "platform/login/clsCurrentuser.h"
#include "platform/ui/Controls.h"
#include "platform/ui/FlexGrid.h"
#include "platform/ui/HoverPictureButton.h"
#include "platform/ui/Keys.h"
#include "platform/ui/Prompts.h"
#include "platform/ui/Window.h"
#include "platform/vb/Conversion.h"

#include <QButtonGroup>
#include <QGridLayout>
#include <QLabel>
#include <QLineEdit>
#include <QRadioButton>
#include <QToolButton>

#include <algorithm>
#include <cmath>
#include <limits>

namespace charging {

namespace {

// Fifteen significant digits hide the rounding noise of binary fractions: 1200.5 - 1000.2 shows as
// 200.3. Trailing zeros are dropped, so 1500 stays "1500".
QString Plain(double value) { return QString::number(value, 'g', 15); }

QLabel* ShownLabel(QWidget* parent, const char* name)
{
    auto* label = ui::NewLabel(parent, QString(), QString::fromLatin1(name));
    label->setFrameShape(QFrame::Panel);
    label->setFrameShadow(QFrame::Sunken);
    return label;
}

void Warn(const QString& text) { core::Notify(text, ui::Icon::Critical); }

// The largest nine-digit number, 999999999, fits a 32-bit integer, whose limit is 2147483647; a
// ten-digit number might not.
constexpr int kTankDigits = 9;

} // namespace

// ---- frmPSIReading

frmPSIReading::frmPSIReading(QWidget* parent) : QDialog(parent)
{
    setObjectName(QStringLiteral("frmPSIReading"));
    setWindowTitle(QStringLiteral("PSI READING"));
    // With only the title asked for, the title bar has no close button. The window is left by
    // Save, Exit, the exit picture or Escape.
    setWindowFlags(Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint);

    lblCode = ShownLabel(this, "lblCode");
    lblDescription = ShownLabel(this, "lblDescription");
    // The tank's number is kept as a whole number in the oxygen log: at most nine digits.
    txtTank = ui::NewBox(this, QStringLiteral("txtTank"), 1800, kTankDigits);
    txtInitialReading = ui::NewBox(this, QStringLiteral("txtInitialReading"), 1800, 12);
    txtLastReading = ui::NewBox(this, QStringLiteral("txtLastReading"), 1800, 12);
    txtQtyConsumed = ui::NewBox(this, QStringLiteral("txtQtyConsumed"), 1800, 12);
    // Filled by Check_LastReading, never typed. Save takes the quantity from this box, so it must
    // not differ from the two readings.
    txtQtyConsumed->setReadOnly(true);
    txtQtyConsumed->setFocusPolicy(Qt::NoFocus);
    for (QLineEdit* box : {txtTank, txtInitialReading, txtLastReading, txtQtyConsumed})
        box->setAlignment(Qt::AlignRight);
    lblExit[1] = new ui::HoverPictureButton(QStringLiteral("&Save"), this);
    lblExit[1]->setObjectName(ui::Indexed("lblExit", 1));
    lblExit[0] = new ui::HoverPictureButton(QStringLiteral("E&xit"), this);
    lblExit[0]->setObjectName(ui::Indexed("lblExit", 0));
    imgLegend = ui::NewPictureButton(this, QStringLiteral("imgLegend"), QStyle::SP_TitleBarCloseButton,
                                     QStringLiteral("Exit"));
    imgLegend->setFocusPolicy(Qt::NoFocus);

    auto* tankLabel = ui::NewLabel(this, QStringLiteral("&Tank #"));
    tankLabel->setBuddy(txtTank);
    auto* initialLabel = ui::NewLabel(this, QStringLiteral("&Initial Reading"));
    initialLabel->setBuddy(txtInitialReading);
    auto* lastLabel = ui::NewLabel(this, QStringLiteral("&Last Reading"));
    lastLabel->setBuddy(txtLastReading);

    auto* grid = ui::Grid(this);
    grid->addWidget(imgLegend, 0, 2, Qt::AlignRight);
    grid->addWidget(ui::NewLabel(this, QStringLiteral("Code")), 1, 0);
    grid->addWidget(lblCode, 1, 1, 1, 2);
    grid->addWidget(ui::NewLabel(this, QStringLiteral("Description")), 2, 0);
    grid->addWidget(lblDescription, 2, 1, 1, 2);
    grid->addWidget(tankLabel, 3, 0);
    grid->addWidget(txtTank, 3, 1);
    grid->addWidget(initialLabel, 4, 0);
    grid->addWidget(txtInitialReading, 4, 1);
    grid->addWidget(lastLabel, 5, 0);
    grid->addWidget(txtLastReading, 5, 1);
    grid->addWidget(ui::NewLabel(this, QStringLiteral("Qty. Consumed")), 6, 0);
    grid->addWidget(txtQtyConsumed, 6, 1);
    grid->addLayout(ui::Cell({lblExit[1], lblExit[0]}), 7, 1, 1, 2, Qt::AlignRight);
    ui::SetSizeTwips(this, 5820, 3465);
    setTabOrder(txtTank, txtInitialReading);
    setTabOrder(txtInitialReading, txtLastReading);
    setTabOrder(txtLastReading, lblExit[1]);
    setTabOrder(lblExit[1], lblExit[0]);

    ui::KeyFilter::OnWindow(this, ui::KeyMode::DropApostrophe);
    // Gives a box its Enter step and its key filter. The inner handler captures the box and the
    // step by value because it runs long after this constructor has returned.
    const auto hook = [this](QLineEdit* box, auto step) {
        connect(ui::KeyHook::OnWidget(box), &ui::KeyHook::KeyPress, this, [box, step](int& keyAscii) {
            if (keyAscii == 13) {
                keyAscii = 0;
                step(box);
                return;
            }
            // 8 is Backspace, which has to pass or typing could not be corrected. The same filter
            // serves all three boxes, so "." and "/" also reach the tank box; Check_TankNumber
            // refuses them there.
            const bool passes = (keyAscii >= '0' && keyAscii <= '9') || keyAscii == '.' || keyAscii == '/'
                                || keyAscii == 8;
            if (!passes)
                keyAscii = 0;
        });
    };
    // The lookup moves the focus itself, to the last or the initial reading depending on what it
    // finds, so there is no FocusNext here.
    hook(txtTank, [this](QLineEdit*) { Load_TankReading(); });
    hook(txtInitialReading, [this](QLineEdit* box) {
        if (Check_InitialReading())
            ui::FocusNext(box);
    });
    hook(txtLastReading, [this](QLineEdit* box) {
        if (Check_LastReading())
            ui::FocusNext(box);
    });
    connect(lblExit[1], &QPushButton::clicked, this, [this] { Save_Click(); });
    connect(lblExit[0], &QPushButton::clicked, this, [this] { Exit_Click(); });
    // Calls reject directly and bypasses Exit_Click, which would clear the row's readings and zero
    // the quantity.
    connect(imgLegend, &QToolButton::clicked, this, [this] { QDialog::reject(); });
}

// Enabling is unconditional because Load_TankReading may have disabled the box for an earlier
// tank; clearing read-only alone would leave it unusable.
void frmPSIReading::Unlock(QLineEdit* box, bool on)
{
    box->setReadOnly(!on);
    box->setEnabled(true);
}

// Needs Code and Description set beforehand. It also resets the locks, so the dialog starts at the
// tank number whatever state the boxes were in.
void frmPSIReading::Form_Load()
{
    lblCode->setText(QLatin1Char(' ') + Code);
    lblDescription->setText(QLatin1Char(' ') + Description);
    for (QLineEdit* box : {txtQtyConsumed, txtInitialReading, txtLastReading, txtTank})
        box->clear();
    // Both readings stay locked until Enter in the tank box has run the lookup, which decides
    // whether the initial reading may be typed.
    txtInitialReading->setReadOnly(true);
    txtLastReading->setReadOnly(true);
    txtInitialReading->setEnabled(true);
    txtLastReading->setEnabled(true);
    txtTank->setReadOnly(false);
    txtTank->setFocus();
}

// On failure it warns and selects the text so that typing replaces it. An empty box passes, since
// all_of is true for an empty range.
bool frmPSIReading::Check_TankNumber()
{
    const QString tank = txtTank->text().trimmed();
    // Compares with '0' to '9' because QChar::isDigit would also accept the digits of other
    // scripts.
    if (std::all_of(tank.begin(), tank.end(), [](QChar c) { return c >= u'0' && c <= u'9'; }))
        return true;
    Warn(QStringLiteral("INVALID Tank #! Type the tank's number in digits only."));
    txtTank->setFocus();
    txtTank->selectAll();
    return false;
}

// Decides which readings the user types. If the number is refused or the read fails, the boxes
// keep their present locks.
void frmPSIReading::Load_TankReading()
{
    if (!Check_TankNumber())
        return;
    std::optional<data::TankReading> reading;
    if (!core::Guarded([&] { reading = data::LastTankReading(core::Conn(), Code, txtTank->text()); }))
        return;
    // A last use from 2000 down to 1500 left gas in the tank, so the next use starts at 1500. From
    // 2000 to 0 the tank is used up, and from 1500 to 1500 nothing was consumed; both go on to
    // manual entry.
    if (reading && reading->LastR > 0 && reading->InitialR - reading->LastR > 0) {
        // The tank is in use: this use starts where the last one ended.
        txtInitialReading->setText(Plain(reading->LastR));
        txtInitialReading->setReadOnly(true);
        txtInitialReading->setEnabled(false);
        // The number as recorded replaces the typed one, and Save later copies it into the grid
        // row.
        txtTank->setText(reading->TankNum);
        Unlock(txtLastReading, true);
        txtLastReading->setFocus();
        return;
    }
    // A new tank, one used up, or one whose last use consumed nothing: both readings are typed.
    Unlock(txtInitialReading, true);
    Unlock(txtLastReading, true);
    txtInitialReading->setFocus();
}

// Enter in the box uses the default and compares with the last reading too. While that box is
// still empty it counts as 0, so the comparison passes.
bool frmPSIReading::Check_InitialReading(bool againstLastReading)
{
    const double initial = vb::Val(txtInitialReading->text());
    const double last = vb::Val(txtLastReading->text());
    if (!(initial > 0)) {
        Warn(QStringLiteral("INVALID Initial Reading! It should be > 0"));
        txtInitialReading->setFocus();
        return false;
    }
    if (againstLastReading && last > initial) {
        Warn(QStringLiteral("INVALID Initial Reading! It should be > Last Reading"));
        txtInitialReading->setFocus();
        txtInitialReading->selectAll();
        return false;
    }
    return true;
}

// Besides checking, it refreshes the consumed quantity: 2000 and 1500 write "500". Save depends on
// this, so the quantity must be read after this call and not before.
bool frmPSIReading::Check_LastReading()
{
    const double initial = vb::Val(txtInitialReading->text());
    const double last = vb::Val(txtLastReading->text());
    if (last < 0) {
        Warn(QStringLiteral("INVALID Last Reading! It should be >= 0"));
        txtLastReading->setFocus();
        return false;
    }
    if (initial < last) {
        Warn(QStringLiteral("INVALID Last Reading! It should be <= Initial Reading"));
        txtLastReading->setFocus();
        txtLastReading->selectAll();
        return false;
    }
    // Equal readings: the tank lost nothing.
    txtQtyConsumed->setText(Plain(initial - last));
    return true;
}

// Nothing is written until every check has passed, so a refused save leaves the grid row and the
// quantity as they were. Each failure puts the focus on the box to correct.
void frmPSIReading::Save_Click()
{
    if (!Check_TankNumber())
        return;
    if (!Check_InitialReading(false)) {
        txtInitialReading->selectAll();
        txtInitialReading->setFocus();
        return;
    }
    // Runs again even if Enter already checked the box, because either reading may have changed
    // since and the quantity would be out of date.
    if (!Check_LastReading()) {
        txtLastReading->selectAll();
        txtLastReading->setFocus();
        return;
    }
    // Half goes to the even neighbour (the default rounding mode).
    const double consumed = std::nearbyint(vb::Val(txtQtyConsumed->text().trimmed()));
    // Tested after rounding: 32767.4 becomes 32767 and passes, while 32767.5 becomes 32768 and is
    // refused. It must come before the qint16 conversion below, which is undefined for a value out
    // of range.
    if (consumed > std::numeric_limits<qint16>::max()) {
        Warn(QStringLiteral("INVALID Last Reading! The quantity consumed cannot be above 32767"));
        txtLastReading->selectAll();
        txtLastReading->setFocus();
        return;
    }
    // Grid is a QPointer, so it is null if the caller passed no grid or the grid has been
    // destroyed. The quantity is still handed over in that case.
    if (Grid) {
        Grid->setTextMatrix(SelectedRow, cg::PSIInitialReading, txtInitialReading->text());
        Grid->setTextMatrix(SelectedRow, cg::PSILastReading, txtLastReading->text());
        Grid->setTextMatrix(SelectedRow, cg::PSITankNo, txtTank->text());
    }
    // Set before accept(), so the value is in place when the modal call ends and the caller goes
    // on.
    core::PsiConsumedQty = qint16(consumed);
    accept();
}

// Unlike Escape and the exit picture, this changes the caller's data: the flag becomes "0", the
// readings and tank number are emptied and the quantity is zeroed.
void frmPSIReading::Exit_Click()
{
    if (Grid) {
        Grid->setTextMatrix(SelectedRow, cg::PSIFlag, QStringLiteral("0"));
        Grid->setTextMatrix(SelectedRow, cg::PSIInitialReading, QString());
        Grid->setTextMatrix(SelectedRow, cg::PSILastReading, QString());
        Grid->setTextMatrix(SelectedRow, cg::PSITankNo, QString());
    }
    core::PsiConsumedQty = 0;
    QDialog::reject();
}

// The returned values are empty, as the results travel through the grid row and
// core::PsiConsumedQty. Leaving by Escape or the exit picture changes neither, so the quantity
// keeps what it held before.
core::WindowValues ShowPSIReading(const core::WindowValues& values)
{
    frmPSIReading window(core::MainForm.data());
    // The grid travels as a plain QObject pointer; the cast gives null for a missing value or
    // another kind of object, and Save and Exit both allow for that.
    window.Grid = qobject_cast<ui::FlexGrid*>(values.value(core::keys::Grid).value<QObject*>());
    window.SelectedRow = values.value(core::keys::SelectedRow).toInt();
    window.Code = values.value(core::keys::Code).toString();
    window.Description = values.value(core::keys::Description).toString();
    window.Form_Load();
    ui::CenterOnScreen(&window);
    ui::ShowModal(window);
    return {};
}

// ---- frmPipe

frmPipe::frmPipe(QWidget* parent) : QDialog(parent)
{
    setObjectName(QStringLiteral("frmPipe"));
    setWindowTitle(QStringLiteral("PIPE IN"));
    setWindowFlags(Qt::Dialog | Qt::FramelessWindowHint);

    lblCode = ShownLabel(this, "lblCode");
    lblDescription = ShownLabel(this, "lblDescription");
    lblRate = ShownLabel(this, "lblRate");
    lblStart = ShownLabel(this, "lblStart");
    lblStop = ShownLabel(this, "lblStop");
    lblTotal = ShownLabel(this, "lblTotal");
    Option1[0] = ui::NewOption(this, "Option1", 0, QStringLiteral("O&N"));
    Option1[1] = ui::NewOption(this, "Option1", 1, QStringLiteral("O&FF"));
    auto* group = new QButtonGroup(this);
    group->addButton(Option1[0]);
    group->addButton(Option1[1]);
    lblExit[1] = new ui::HoverPictureButton(QStringLiteral("&Save"), this);
    lblExit[1]->setObjectName(ui::Indexed("lblExit", 1));
    lblExit[0] = new ui::HoverPictureButton(QStringLiteral("E&xit"), this);
    lblExit[0]->setObjectName(ui::Indexed("lblExit", 0));
    imgLegend = ui::NewPictureButton(this, QStringLiteral("imgLegend"), QStyle::SP_TitleBarCloseButton,
                                     QStringLiteral("Exit"));

    auto* grid = ui::Grid(this);
    grid->addWidget(ui::NewLabel(this, QStringLiteral("PIPE IN")), 0, 0);
    grid->addWidget(imgLegend, 0, 2, Qt::AlignRight);
    // The order here is the order on screen: the six pairs fill grid rows 1 to 6, which leaves r
    // at 7 for the options and 8 for the buttons.
    const std::pair<const char*, QLabel*> rows[] = {{"Code", lblCode},           {"Description", lblDescription},
                                                    {"Rate/hr", lblRate},        {"Starting Time", lblStart},
                                                    {"Time Stopped", lblStop},   {"Total Amount", lblTotal}};
    int r = 1;
    for (const auto& [caption, label] : rows) {
        grid->addWidget(ui::NewLabel(this, QString::fromLatin1(caption)), r, 0);
        grid->addWidget(label, r, 1, 1, 2);
        ++r;
    }
    grid->addLayout(ui::Cell({Option1[0], Option1[1]}), r++, 1);
    grid->addLayout(ui::Cell({lblExit[1], lblExit[0]}), r, 1, 1, 2, Qt::AlignRight);
    ui::SetSizeTwips(this, 5910, 3480);

    connect(lblExit[1], &QPushButton::clicked, this, [this] { Save_Click(); });
    // Exit and the exit picture do the same here, because this dialog has written nothing that
    // would need undoing.
    connect(lblExit[0], &QPushButton::clicked, this, [this] { reject(); });
    connect(imgLegend, &QToolButton::clicked, this, [this] { reject(); });
}

// Sets the dialog up for one of three cases: no pipe recorded for the visit, one still open, or
// one already closed. A failure on the way leaves the remaining labels and options as they were.
void frmPipe::Form_Load()
{
    core::Guarded([this] {
        // Must come first: the start time, the stop time and the charged hours below all use
        // core::ServerNow.
        core::RefreshServerDate();
        if (const auto item = data::OpenClosePipeItem(core::Conn())) {
            // The item read from the database replaces the code and description the caller passed;
            // without one, the caller's values stay and the rate remains 0.
            Code = item->Code;
            Description = item->Description;
            rate_ = item->RateA;
            lblCode->setText(QLatin1Char(' ') + item->Code);
            lblDescription->setText(QLatin1Char(' ') + item->Description);
            lblRate->setText(QString::number(rate_, 'f', 2));
        }
        const QString now = db::FormatDateText(core::ServerNow, QStringLiteral("mm/dd/yyyy hh:mm:ss AM/PM"));
        const auto pipe = data::VisitOpenPipe(core::Conn(), IdNum);
        if (!pipe) {
            // With no pipe to close, only ON makes sense, and the start time is the present server
            // time.
            Option1[1]->setEnabled(false);
            lblStart->setText(now);
        } else if (pipe->Open) {
            IdNum = pipe->IdNum;
            lblStart->setText(db::FormatDateText(pipe->OpeningTime, QStringLiteral("mm/dd/yyyy hh:mm:ss AM/PM")));
            lblStop->setText(now);
            // Every hour boundary the clock passed since the pipe was opened is one hour charged.
            const auto hourOf = [](const QDateTime& t) {
                // Cuts the time down to its full hour, so 10:50 becomes 10:00.
                return QDateTime(t.date(), QTime(t.time().hour(), 0));
            };
            // Opened at 10:50 and read at 12:05 gives 10:00 to 12:00, 7200 seconds or 2 hours; at
            // a rate of 50 the total is 100.00. From 10:05 to 10:55 gives 0. An opening time later
            // than the server's clock also counts as 0, and so does an invalid one.
            const qint64 hours = pipe->OpeningTime.isValid()
                                         ? std::max<qint64>(0, hourOf(pipe->OpeningTime).secsTo(hourOf(core::ServerNow)) / 3600)
                                         : 0;
            lblTotal->setText(QString::number(rate_ * double(hours), 'f', 2));
            Option1[0]->setEnabled(false);
            Option1[1]->setEnabled(true);
        } else {
            Option1[0]->setEnabled(false);
        }
    });
}

// Works from the label texts Form_Load wrote, not from a new calculation, so the amount saved is
// the amount the user saw however long the window stayed open.
void frmPipe::Save_Click()
{
    const double total = vb::Val(lblTotal->text());
    if (Option1[1]->isChecked() && !(total > 0)) {
        // A pipe closed before an hour passed comes to nothing: nothing is recorded.
        core::Notify(QStringLiteral("Total Consumed is Zero(0), You are not Allow to Save this Amount"));
        return;
    }
    // "0" records the pipe as opened and "1" as closed.
    const QString status = Option1[0]->isChecked() ? QStringLiteral("0") : QStringLiteral("1");
    if (!core::Guarded([&] {
            // Without a logged-in user the employee code is sent empty. If the call fails, the
            // dialog stays open and the entry can be saved again.
            data::OpenCloseTank(core::Conn(), core::StationCode, HospNum, IdNum, Code, lblStart->text(),
                                core::CurrentUser ? core::CurrentUser->EmployeeCode() : QString(),
                                lblTotal->text(), status);
        }))
        return;
    accept();
}

// IdNum must be set before Form_Load, which uses it to find the visit's pipe. Nothing is returned
// to the caller; the outcome is in the database.
core::WindowValues ShowPipe(const core::WindowValues& values)
{
    frmPipe window(core::MainForm.data());
    window.Code = values.value(core::keys::Code).toString();
    window.Description = values.value(core::keys::Description).toString();
    window.IdNum = values.value(QStringLiteral("IdNum")).toString();
    window.HospNum = values.value(QStringLiteral("HospNum")).toString();
    window.Form_Load();
    ui::CenterOnScreen(&window);
    ui::ShowModal(window);
    return {};
}

} // namespace charging
