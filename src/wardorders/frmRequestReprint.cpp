/*
 * Shows the open chart's request transactions in one grid and the items of a clicked transaction
 * in another, and reprints that transaction's request form after a sign-in. The visit number and
 * patient details are read from the open chart whenever they are needed and are not stored here.
 * Form_Load needs RevenueID set first; it lays out both grids and loads the transactions. A click
 * then uses the hidden key column to fetch the items and keeps the key in shownKey_, which the
 * print step hands to the report. After a print, successful or not, the transactions are loaded
 * again.
 */
#include "wardorders/frmRequestReprint.h"

#include "core/Handlers.h"
#include "core/Names.h"
#include "core/OrderBasket.h"
#include "core/ProgramState.h"
#include "core/modReports.h"
#include "core/modValidation.h"
#include "platform/login/ProgramFiles.h"
#include "platform/ui/Controls.h"
#include "platform/ui/FlexGrid.h"
#include "platform/ui/Prompts.h"
#include "platform/ui/Units.h"
#include "platform/ui/Window.h"
#include "platform/db/Value.h"
#include "platform/vb/DateTime.h"
#include "wardorders/WardOrdersData.h"

#include <QGroupBox>
#include <QHBoxLayout>
#include <QPushButton>
#include <QStyle>
#include <QVBoxLayout>

#include <algorithm>
#include <array>

namespace wardorders {

namespace {

const QString kTransactionFormat =
    QStringLiteral("<# |<Date/Time Requested |<Requesting Nurse    |<No. of Items  ");
// One width per column, zero hiding it. The format string above titles four columns; the fifth,
// untitled and hidden, holds the request key that ColRequestKey (4) reads.
constexpr std::array<int, 5> kTransactionWidths{0, 4000, 4000, 1200, 0};
const QString kItemFormat = QStringLiteral("<# |<Code |<Description    |<Frequency   |<Quantity  |<Remarks");
constexpr std::array<int, 6> kItemWidths{0, 1000, 5000, 1300, 1500, 2000};
constexpr int kFrequencyCol = 3;

// Reads a header box of the open chart by its control name. With no chart open, or one that offers
// no HeaderText, the result is an empty string, so callers go on with blanks instead of failing.
QString ChartBox(const QString& name)
{
    const core::ChartRequestEntry* chart = core::OpenChartRequestEntry();
    return chart && chart->HeaderText ? chart->HeaderText(name) : QString();
}

// A field as the grid shows it: the date requested (the first field of a transaction) in the station's date-and-time
// form, everything else as read.
QString CellText(const db::Recordset& rs, int field, bool dateFirst)
{
    const QVariant& v = rs.Value(field);
    // A real date-time value is formatted in whichever field it stands. A date that arrives as
    // text is parsed only in the first transaction field, so an item's code or remark that looks
    // like a date stays as read.
    if (v.metaType().id() == QMetaType::QDateTime)
        return vb::DateTimeText(v.toDateTime());
    if (dateFirst && field == 0) {
        const QDateTime date = db::ParseDateText(rs.Text(field));
        if (date.isValid())
            return vb::DateTimeText(date);
    }
    return rs.Text(field);
}

// Empties a grid down to its header and one blank line. The widths array must hold at least cols
// entries.
void LayOut(ui::FlexGrid& grid, const QString& format, const int* widths, int cols)
{
    grid.Clear();
    grid.setCols(cols);
    grid.setRows(2);
    grid.setFixedRows(1);
    grid.setFixedCols(1);
    grid.setFormatString(format);
    // Set again after the format string, whose titles can change the column count: the transaction
    // format names four columns while five are needed.
    grid.setCols(cols);
    for (int c = 0; c < cols; ++c)
        grid.setColWidth(c, widths[c]);
}

// Puts every row of the result into the grid from column 1 on (the grid keeps what it showed when there is none);
// true when there were rows.
bool Fill(ui::FlexGrid& grid, db::Recordset& rs, int cols, bool dateFirst)
{
    if (rs.IsEOF())
        return false;
    grid.setRedraw(false);
    // Cut back to the header, so that rows of an earlier, longer result do not stay below the new
    // ones.
    grid.setRows(1);
    for (; !rs.IsEOF(); rs.MoveNext()) {
        const int r = grid.Rows();
        grid.setRows(r + 1);
        // Field f goes into column f + 1, column 0 being the hidden fixed one, and fields past the
        // last column are dropped. For transactions this puts field 3, the key, into column 4.
        for (int f = 0; f < rs.FieldCount() && f + 1 < cols; ++f)
            grid.setTextMatrix(r, f + 1, CellText(rs, f, dateFirst));
    }
    grid.setRow(1);
    grid.setRedraw(true);
    return true;
}

} // namespace

frmRequestReprint::frmRequestReprint(QWidget* parent) : QDialog(parent)
{
    setObjectName(core::windows::frmRequestReprint);
    setWindowTitle(QStringLiteral("REQUEST FORM REPRINTING"));
    setWindowFlags(Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowCloseButtonHint);
    setModal(true);
    setAutoFillBackground(true);
    QPalette white = palette();
    white.setColor(QPalette::Window, Qt::white);
    setPalette(white);

    Frame1[0] = ui::NewFrame(this, ui::Indexed("Frame1", 0), QStringLiteral("List of Requests (per transaction)"));
    Frame1[1] = ui::NewFrame(this, ui::Indexed("Frame1", 1), QStringLiteral("Detailed list"));
    mshPerTransaction = ui::New<ui::FlexGrid>(Frame1[0], QStringLiteral("mshPerTransaction"));
    mshDetailed = ui::New<ui::FlexGrid>(Frame1[1], QStringLiteral("mshDetailed"));
    for (ui::FlexGrid* grid : {mshPerTransaction, mshDetailed})
        grid->setSelectionModeByRow(true);
    auto* transactions = ui::Column(Frame1[0]);
    transactions->addWidget(mshPerTransaction);
    auto* items = ui::Column(Frame1[1]);
    items->addWidget(mshDetailed);

    cmdPrint = ui::New<QPushButton>(this, QStringLiteral("cmdPrint"));
    cmdPrint->setText(QStringLiteral("&Reprint"));
    cmdPrint->setIcon(style()->standardIcon(QStyle::SP_DialogSaveButton));
    cmdClose = ui::New<QPushButton>(this, QStringLiteral("cmdClose"));
    cmdClose->setText(QStringLiteral("&Close"));
    cmdClose->setIcon(style()->standardIcon(QStyle::SP_DialogCloseButton));

    auto* buttons = ui::Row();
    buttons->addStretch();
    buttons->addWidget(cmdPrint);
    buttons->addWidget(cmdClose);
    auto* column = ui::Column(this);
    column->addWidget(Frame1[0], 1);
    column->addWidget(Frame1[1], 1);
    column->addLayout(buttons);

    setTabOrder(mshPerTransaction, mshDetailed);
    setTabOrder(mshDetailed, cmdPrint);
    setTabOrder(cmdPrint, cmdClose);

    // Only a click loads a transaction's items; moving through the list with the keyboard does not.
    connect(mshPerTransaction, &ui::FlexGrid::Click, this, [this] { LoadRequestItems(); });
    connect(cmdPrint, &QPushButton::clicked, this, [this] { cmdPrint_Click(); });
    connect(cmdClose, &QPushButton::clicked, this, [this] { close(); });

    // 11,550 by 6,015 twips, within the screen.
    const QRect area = ui::AvailableArea(this);
    resize(std::min(ui::TwipsToPixelsX(11550), area.width() - 16),
           std::min(ui::TwipsToPixelsY(6015), area.height() - 40));
}

QString frmRequestReprint::VisitNumber() const { return ChartBox(core::keys::txtId); }

void frmRequestReprint::Form_Load()
{
    LayOut(*mshPerTransaction, kTransactionFormat, kTransactionWidths.data(), int(kTransactionWidths.size()));
    LayOut(*mshDetailed, kItemFormat, kItemWidths.data(), int(kItemWidths.size()));
    // The frequency column is only folded to no width; its data is still filled in, so the columns
    // after it keep their positions.
    if (RevenueID == QLatin1String("CS"))
        mshDetailed->setColWidth(kFrequencyCol, 0);
    // Cleared before the load, so that Reprint is refused until a click has brought up a
    // transaction's items.
    shownKey_.clear();
    LoadRequestTransactions();
}

void frmRequestReprint::LoadRequestTransactions()
{
    core::Guarded([this] {
        db::Recordset rs = data::RequestTransactions(core::Conn(), RevenueID, VisitNumber());
        // The answer is not needed: without transactions the grid keeps what it showed, which is
        // the blank line at the opening or the previous list after a reprint.
        Fill(*mshPerTransaction, rs, int(kTransactionWidths.size()), true);
    });
}

void frmRequestReprint::LoadRequestItems()
{
    const int row = mshPerTransaction->Row();
    if (row < mshPerTransaction->FixedRows())
        return;
    const QString key = mshPerTransaction->TextMatrix(row, ColRequestKey);
    // A failure here leaves the item list as it was, without a message.
    try {
        db::Recordset rs = data::RequestItems(core::Conn(), RevenueID, VisitNumber(), key);
        // The key changes only together with the items on show. An empty result leaves both as
        // they were, so the form printed still matches the item list.
        if (Fill(*mshDetailed, rs, int(kItemWidths.size()), false))
            shownKey_ = key;
    } catch (const std::exception&) {
    }
}

void frmRequestReprint::cmdPrint_Click()
{
    // Both must hold: the item list's current row has text in its first data column, and a click
    // has stored a transaction's key.
    if (mshDetailed->TextMatrix(mshDetailed->Row(), 1).isEmpty() || shownKey_.isEmpty()) {
        core::Notify(QStringLiteral("Please select request transaction to reprint."));
        return;
    }
    bool signedIn = false;
    // Nothing is printed when the check itself fails or when the user does not sign in. The report
    // below takes ValidatedUserName and ValidatedUserID, so this step has to come first.
    if (!core::Guarded([&] { signedIn = core::RequireUserValidation(); }) || !signedIn)
        return;
    try {
        ReprintRequestForm();
    } catch (const std::exception& e) {
        core::Notify(core::ErrorDescription(e) + QStringLiteral("\r\n\r\nPlease notify your IT Department."),
                     ui::Icon::Information, QStringLiteral("Warning"));
    }
    // Runs after a failed print as well. The refill makes the first transaction current again,
    // while the item list and shownKey_ stay on the one just printed.
    LoadRequestTransactions();
}

void frmRequestReprint::ReprintRequestForm()
{
    using namespace core::keys;
    // A plain list without names, so order and count carry the meaning. Age and sex share one
    // place: "45" and "M" become "45/M". The empty string holds its place, so that the values
    // after it do not shift.
    const QList<QVariant> parameters{QStringLiteral("DUPLICATE COPY"),
                                     ChartBox(txtPatient),
                                     ChartBox(txtPno),
                                     ChartBox(txtAge) + QStringLiteral("/") + ChartBox(txtSex),
                                     QString(),
                                     ChartBox(QStringLiteral("txtAccount")),
                                     ChartBox(txtRoom),
                                     core::ValidatedUserName,
                                     RevenueID,
                                     ChartBox(txtId),
                                     core::ValidatedUserID,
                                     true,
                                     shownKey_};
    core::PrepareReport(login::ProgramFolder() + QStringLiteral("\\Reports\\PHCSRequest.RPT"), parameters);
    core::ShowReport(false,
                     RevenueID == QLatin1String("PH") ? QStringLiteral("PHARMACY REQUEST FORM")
                                                      : QStringLiteral("CENTRAL SUPPLIES REQUEST FORM"),
                     false, true, 125);
}

core::WindowValues ShowRequestReprint(const core::WindowValues& values)
{
    frmRequestReprint window;
    // RevenueID wins when both keys are given. With neither, the department is empty and the form
    // gets the central supplies title.
    window.RevenueID = values.value(values.contains(core::keys::RevenueID) ? core::keys::RevenueID
                                                                           : core::keys::SetRevenue)
                           .toString();
    window.Form_Load();
    ui::CenterOnScreen(&window);
    ui::FitToScreen(&window);
    ui::ShowModal(window);
    return {};
}

} // namespace wardorders
