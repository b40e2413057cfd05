/*
 * Builds the modal log window and runs its two searches, by transaction type and by employee, each
 * on a page of its own; the radio buttons decide which page is visible. A search takes its key and
 * optional day from the page's controls, lays the page's grid out empty, calls a stored procedure
 * and binds the rows that come back. Search and Close are labels, so an event filter turns left
 * clicks on them into calls of the click methods. Changing a date or its check box repeats the
 * search once a key is entered. Start-up work runs once, on the first showing.
 */
#include "core/frmUserLogs.h"

#include "core/Handlers.h"
#include "core/ProgramState.h"
#include "core/UserPicker.h"
#include "core/modGlobals.h"
#include "platform/db/Connection.h"
#include "platform/ui/Controls.h"
#include "platform/ui/FlexGrid.h"
#include "platform/ui/Keys.h"
#include "platform/ui/OptionGroup.h"
#include "platform/ui/Prompts.h"
#include "platform/ui/Units.h"
#include "platform/ui/Window.h"

#include <QCheckBox>
#include <QComboBox>
#include <QCoreApplication>
#include <QDateEdit>
#include <QFrame>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QMouseEvent>
#include <QPushButton>
#include <QRadioButton>
#include <QStyle>
#include <QToolButton>

#include <array>
#include <utility>

namespace core {

namespace {

// Sizes and positions in this window are twips, 1440 to the inch: at 96 dpi that is 15 to the
// pixel, so 14100 by 8460 comes to 940 by 564 pixels.
constexpr int WindowWidth = 14100;
constexpr int WindowHeight = 8460;
constexpr quint32 DarkBlue = ui::RGB(0, 0, 128);

// The transaction types in the order the combo box offers them, with the letter sent for each.
constexpr std::array<std::pair<const char*, const char*>, 8> kTransactionTypes{{
    {"Registration", "A"},
    {"Result Entry", "B"},
    {"Send Request", "D"},
    {"Cancel Request", "C"},
    {"Revoke Registration", "E"},
    {"Revoke Discharge", "F"},
    {"Revoke for Admission", "G"},
    {"Edit Patient Profile", "H"},
}};

// A label that acts as a button: underlined, a pointing hand, the click on release.
void MakeLabelButton(QLabel* label)
{
    label->setCursor(Qt::PointingHandCursor);
    label->setAlignment(Qt::AlignCenter);
    QFont font = label->font();
    font.setBold(true);
    font.setUnderline(true);
    label->setFont(font);
}

ui::FlexGrid* MakeGrid(QWidget* parent, const QString& name)
{
    auto* grid = new ui::FlexGrid(parent);
    grid->setObjectName(name);
    grid->setSelectionModeByRow(true);
    return grid;
}

// Column 0 hidden, then the headers and widths of the data model; two rows.
void LayoutGrid(ui::FlexGrid& grid, const std::vector<std::pair<QString, int>>& columns)
{
    // Starting from a cleared grid drops the rows of the previous search. The two rows are the
    // header and one blank row, which is what a search without results leaves on screen.
    grid.Clear();
    grid.setFixedRows(1);
    grid.setFixedCols(1);
    grid.setRows(2);
    grid.setCols(int(columns.size()) + 1);
    grid.setColWidth(0, 0);
    // Entries shift by one because column 0 is the hidden fixed column: the six transaction
    // entries give seven grid columns, and entry 0, Patient Name, lands in column 1.
    for (int c = 0; c < int(columns.size()); ++c) {
        grid.setTextMatrix(0, c + 1, columns[std::size_t(c)].first);
        grid.setColWidth(c + 1, columns[std::size_t(c)].second);
    }
}

} // namespace

QString frmUserLogs::TransactionLetter(const QString& comboText)
{
    // Both sides are upper-cased, so a typed "send request" still finds the third entry and gives
    // "D". The letter comes from the pair, not from the position: Send Request (D) stands before
    // Cancel Request (C).
    const QString wanted = comboText.toUpper();
    for (const auto& [name, letter] : kTransactionTypes)
        if (QString::fromLatin1(name).toUpper() == wanted)
            return QString::fromLatin1(letter);
    return QStringLiteral("");
}

frmUserLogs::frmUserLogs(QWidget* parent) : QDialog(parent)
{
    setObjectName(QStringLiteral("frmUserLogs"));
    setModal(true);

    lblHeader = new QLabel(QStringLiteral("ER User Logs -  Search Options"), this);
    lblHeader->setObjectName(QStringLiteral("lblHeader"));
    ui::MakeHeaderBand(lblHeader, Qt::AlignLeft | Qt::AlignVCenter);
    ui::SetGeometryTwips(lblHeader, 0, 0, WindowWidth, 420);

    Option1 = new ui::OptionGroup(this);
    optTransaction = new QRadioButton(QStringLiteral("Transaction"), this);
    optTransaction->setObjectName(QStringLiteral("Option1(0)"));
    ui::SetGeometryTwips(optTransaction, 240, 540, 1500, 300);
    optUser = new QRadioButton(QStringLiteral("User"), this);
    optUser->setObjectName(QStringLiteral("Option1(1)"));
    ui::SetGeometryTwips(optUser, 1860, 540, 1200, 300);
    // The index given to Add has to agree with Option1_Click, where 0 shows the transaction page
    // and 1 the user page.
    Option1->Add(0, optTransaction);
    Option1->Add(1, optUser);

    lblClose = new QLabel(QStringLiteral("Close"), this);
    lblClose->setObjectName(QStringLiteral("lblClose"));
    MakeLabelButton(lblClose);
    ui::SetGeometryTwips(lblClose, 12840, 540, 1080, 300);

    // ---- Search by Transaction
    fTransactions = new QGroupBox(QStringLiteral("Search by Transaction"), this);
    fTransactions->setObjectName(QStringLiteral("fTransactions"));
    // Same rectangle as fUsers below; the two pages share the space, and Option1_Click shows one
    // and hides the other.
    ui::SetGeometryTwips(fTransactions, 120, 960, 13860, 7380);
    auto* lblType = new QLabel(QStringLiteral("Transaction Type:"), fTransactions);
    ui::SetGeometryTwips(lblType, 120, 390, 1500, 255);
    cboTransactions = new QComboBox(fTransactions);
    cboTransactions->setObjectName(QStringLiteral("cboTransactions"));
    cboTransactions->setEditable(true);
    cboTransactions->setInsertPolicy(QComboBox::NoInsert);
    for (const auto& type : kTransactionTypes)
        cboTransactions->addItem(QString::fromLatin1(type.first));
    // Adding the first item to an empty combo box selects it. Clearing index and text makes the
    // box start blank, and lblSearch_Click relies on blank text to tell that no type was chosen.
    cboTransactions->setCurrentIndex(-1);
    cboTransactions->setEditText(QString());
    lblType->setBuddy(cboTransactions);
    ui::SetGeometryTwips(cboTransactions, 1680, 360, 3000, 315);
    // The coloured face of the Search button. It must be created before lblSearch, which has the
    // same rectangle: later siblings are stacked on top, so the other order would hide the label's
    // text.
    shpSearch = new QFrame(fTransactions);
    shpSearch->setObjectName(QStringLiteral("shpSearch"));
    shpSearch->setAutoFillBackground(true);
    ui::SetBackColor(shpSearch, DarkBlue);
    ui::SetGeometryTwips(shpSearch, 4800, 330, 1200, 375);
    lblSearch = new QLabel(QStringLiteral("Search"), fTransactions);
    lblSearch->setObjectName(QStringLiteral("lblSearch"));
    MakeLabelButton(lblSearch);
    ui::SetForeColor(lblSearch, ui::vbWhite);
    ui::SetGeometryTwips(lblSearch, 4800, 330, 1200, 375);
    chkFilterTransactions = new QCheckBox(QStringLiteral("Apply date filter?"), fTransactions);
    chkFilterTransactions->setObjectName(QStringLiteral("chkFilterTransactions"));
    ui::SetGeometryTwips(chkFilterTransactions, 6180, 360, 1800, 300);
    dtpFilterTransactions = ui::NewDatePicker(fTransactions, QStringLiteral("dtpFilterTransactions"));
    ui::SetGeometryTwips(dtpFilterTransactions, 8040, 360, 1560, 315);
    mshTransactions = MakeGrid(fTransactions, QStringLiteral("mshTransactions"));
    ui::SetGeometryTwips(mshTransactions, 120, 840, 13620, 6000);
    lblRecords = new QLabel(QStringLiteral("No. of Records: 0"), fTransactions);
    lblRecords->setObjectName(QStringLiteral("lblRecords"));
    ui::SetGeometryTwips(lblRecords, 120, 6960, 3600, 255);

    // ---- Search by User
    fUsers = new QGroupBox(QStringLiteral("Search by User"), this);
    fUsers->setObjectName(QStringLiteral("fUsers"));
    ui::SetGeometryTwips(fUsers, 120, 960, 13860, 7380);
    auto* lblUser = new QLabel(QStringLiteral("User ID           User Name"), fUsers);
    ui::SetGeometryTwips(lblUser, 120, 180, 4200, 255);
    txtEmployeeID = new QLineEdit(fUsers);
    txtEmployeeID->setObjectName(QStringLiteral("txtEmployeeID"));
    ui::SetGeometryTwips(txtEmployeeID, 120, 420, 1500, 315);
    cmdSearch = new QToolButton(fUsers);
    cmdSearch->setObjectName(QStringLiteral("cmdSearch"));
    cmdSearch->setIcon(style()->standardIcon(QStyle::SP_FileDialogContentsView));
    cmdSearch->setToolTip(QStringLiteral("Search User"));
    ui::SetGeometryTwips(cmdSearch, 1680, 390, 375, 375);
    txtEmployee = new QLineEdit(fUsers);
    txtEmployee->setObjectName(QStringLiteral("txtEmployee"));
    txtEmployee->setReadOnly(true);
    txtEmployee->setFocusPolicy(Qt::NoFocus);
    ui::SetGeometryTwips(txtEmployee, 2115, 420, 3600, 315);
    cmdSearchUser = new QLabel(QStringLiteral("Search"), fUsers);
    cmdSearchUser->setObjectName(QStringLiteral("cmdSearchUser"));
    MakeLabelButton(cmdSearchUser);
    ui::SetGeometryTwips(cmdSearchUser, 5820, 390, 1000, 375);
    chkUser = new QCheckBox(QStringLiteral("Apply date filter?"), fUsers);
    chkUser->setObjectName(QStringLiteral("chkUser"));
    ui::SetGeometryTwips(chkUser, 6960, 420, 1800, 300);
    dtpUser = ui::NewDatePicker(fUsers, QStringLiteral("dtpUser"));
    ui::SetGeometryTwips(dtpUser, 8820, 420, 1560, 315);
    mshUsers = MakeGrid(fUsers, QStringLiteral("mshUsers"));
    ui::SetGeometryTwips(mshUsers, 120, 840, 13620, 6000);
    lblUserRecords = new QLabel(QStringLiteral("No. of Records: 0"), fUsers);
    lblUserRecords->setObjectName(QStringLiteral("lblUserRecords"));
    ui::SetGeometryTwips(lblUserRecords, 120, 6960, 3600, 255);
    // Holds the list of found users. Created after mshUsers, it covers the top left part of that
    // grid while shown, and it stays hidden until a user search.
    fmeUsers = new QGroupBox(fUsers);
    fmeUsers->setObjectName(QStringLiteral("fmeUsers"));
    ui::SetGeometryTwips(fmeUsers, 120, 780, 7380, 3600);
    grdUsers = MakeGrid(fmeUsers, QStringLiteral("grdUsers"));
    grdUsers->setCols(4);
    grdUsers->setRows(2);
    ui::SetGeometryTwips(grdUsers, 60, 120, 6720, 3420);
    cmdCloseUserGrid = new QPushButton(QStringLiteral("^"), fmeUsers);
    cmdCloseUserGrid->setObjectName(QStringLiteral("cmdCloseUserGrid"));
    // Push buttons in a dialog are auto-default unless told otherwise, so Enter in a text box
    // could press this one and close the user list; Enter in txtEmployeeID is meant for the user
    // search.
    cmdCloseUserGrid->setAutoDefault(false);
    ui::SetGeometryTwips(cmdCloseUserGrid, 6840, 120, 480, 375);
    fmeUsers->hide();

    ui::SetSizeTwips(this, WindowWidth, WindowHeight);
    ui::SetFixedSingleNoTitle(this);

    // A QLabel has no click signal of its own; eventFilter supplies the click, so a new label
    // button has to be added both here and in its branches.
    for (QLabel* label : {lblSearch, cmdSearchUser, lblClose})
        label->installEventFilter(this);
    connect(Option1, &ui::OptionGroup::Click, this, &frmUserLogs::Option1_Click);
    connect(cmdSearch, &QToolButton::clicked, this, &frmUserLogs::cmdSearch_Click);
    connect(ui::KeyHook::OnWidget(txtEmployeeID), &ui::KeyHook::KeyPress, this, &frmUserLogs::txtEmployeeID_KeyPress);
    connect(grdUsers, &ui::FlexGrid::DblClick, this, &frmUserLogs::grdUsers_DblClick);
    connect(cmdCloseUserGrid, &QPushButton::clicked, this, &frmUserLogs::cmdCloseUserGrid_Click);
    connect(dtpFilterTransactions, &QDateEdit::dateChanged, this, &frmUserLogs::dtpFilterTransactions_Change);
    // setChecked does not emit clicked, so Form_Load can tick the boxes without starting a search.
    // dateChanged is emitted for changes made by code too, hence the signal blockers there.
    connect(chkFilterTransactions, &QCheckBox::clicked, this, &frmUserLogs::chkFilterTransactions_Click);
    connect(dtpUser, &QDateEdit::dateChanged, this, &frmUserLogs::dtpUser_Change);
    connect(chkUser, &QCheckBox::clicked, this, &frmUserLogs::chkUser_Click);
}

void frmUserLogs::showEvent(QShowEvent* event)
{
    // Later showings of the same window skip the loading, so the type, dates and results of the
    // last showing are still there.
    if (!loaded_)
        Form_Load();
    QDialog::showEvent(event);
    ui::CenterOnScreen(this);
}

void frmUserLogs::Form_Load()
{
    loaded_ = true;
    // Fallback if the server date cannot be read or is not valid: the pickers then start on this
    // computer's date.
    QDate today = QDate::currentDate();
    try {
        RefreshServerDate();
        if (ServerNow.isValid())
            today = ServerNow.date();
    } catch (const std::exception& error) {
        ShowErrorBox(error);
    }
    {
        // Setting the pickers is not a change of the user's: no search yet.
        const QSignalBlocker a(dtpFilterTransactions);
        const QSignalBlocker b(dtpUser);
        dtpFilterTransactions->setDate(today);
        dtpUser->setDate(today);
    }
    chkFilterTransactions->setChecked(true);
    chkUser->setChecked(true);
    LayoutTransactionsGrid();
    LayoutUsersGrid();
    Option1->setValue(0, true);
    // Called directly so that one page is shown and the other hidden at start, without depending
    // on setValue to raise Click.
    Option1_Click(0);
}

void frmUserLogs::LayoutTransactionsGrid()
{
    LayoutGrid(*mshTransactions, {{QStringLiteral("Patient Name"), 2500},
                                  {QStringLiteral("Adm. #"), 1000},
                                  {QStringLiteral("Details"), 2500},
                                  {QStringLiteral("Employee"), 2500},
                                  {QStringLiteral("Transaction Date"), 2500},
                                  {QStringLiteral("Hostname"), 2500}});
}

void frmUserLogs::LayoutUsersGrid()
{
    LayoutGrid(*mshUsers, {{QStringLiteral("Patient Name"), 2500},
                           {QStringLiteral("Adm. #"), 1000},
                           {QStringLiteral("Details"), 2500},
                           {QStringLiteral("Transaction Date"), 2500},
                           {QStringLiteral("Hostname"), 2500}});
}

void frmUserLogs::Option1_Click(int index)
{
    fTransactions->setVisible(index == 0);
    fUsers->setVisible(index == 1);
}

db::Arg frmUserLogs::DateFilter(const QCheckBox* check, const QDateEdit* picker)
{
    if (!check->isChecked())
        return db::Arg(QStringLiteral("")); // no date filter: an empty text, not a Null
    return db::Arg(db::DateArg{QDateTime(picker->date(), QTime(0, 0)), QStringLiteral("mm/dd/yyyy")});
}

void frmUserLogs::lblSearch_Click()
{
    if (cboTransactions->currentText().isEmpty()) {
        core::Notify(QStringLiteral("Please select transaction type."));
        return;
    }
    const QString letter = TransactionLetter(cboTransactions->currentText());
    // Grid and count are reset before the call, so a search that finds nothing or fails leaves an
    // empty grid and 0, not the rows of the previous search.
    LayoutTransactionsGrid();
    lblRecords->setText(QStringLiteral("No. of Records: 0"));
    const db::Arg date = DateFilter(chkFilterTransactions, dtpFilterTransactions);
    try {
        db::Recordset rs = Conn().OpenProcedure(QStringLiteral("STATION..GetLogsByTransaction"), {letter, date});
        if (!rs.IsEOF()) {
            lblRecords->setText(QStringLiteral("No. of Records: %1").arg(rs.RecordCount()));
            BindRecordsetToGrid(*mshTransactions, rs);
            QCoreApplication::processEvents();
        }
    } catch (const db::Error& error) {
        ui::MsgBox(error.Description(), ui::Buttons::Ok, ui::Icon::Critical, QStringLiteral("LoadByTransaction"));
    }
}

void frmUserLogs::cmdSearchUser_Click()
{
    const QString employee = txtEmployeeID->text().trimmed();
    if (employee.isEmpty()) {
        core::Notify(QStringLiteral("Please select user to filter search."));
        return;
    }
    LayoutUsersGrid();
    const db::Arg date = DateFilter(chkUser, dtpUser);
    lblUserRecords->setText(QStringLiteral("No. of Records: 0"));
    try {
        db::Recordset rs = Conn().OpenProcedure(QStringLiteral("STATION..GetLogsByUser"), {employee, date});
        if (!rs.IsEOF()) {
            lblUserRecords->setText(QStringLiteral("No. of Records: %1").arg(rs.RecordCount()));
            BindRecordsetToGrid(*mshUsers, rs);
            QCoreApplication::processEvents();
        }
    } catch (const db::Error& error) {
        ui::MsgBox(error.Description(), ui::Buttons::Ok, ui::Icon::Critical, QStringLiteral("LoadByTransaction"));
    }
}

void frmUserLogs::dtpFilterTransactions_Change()
{
    // Without this check a date change with no type entered would bring up the "Please select
    // transaction type." message. The check box comes through here too, so ticking and unticking
    // redo the search with and without the date.
    if (!cboTransactions->currentText().isEmpty())
        lblSearch_Click();
}

void frmUserLogs::chkFilterTransactions_Click() { dtpFilterTransactions_Change(); }

void frmUserLogs::dtpUser_Change()
{
    if (!txtEmployeeID->text().isEmpty())
        cmdSearchUser_Click();
}

void frmUserLogs::chkUser_Click() { dtpUser_Change(); }

void frmUserLogs::cmdSearch_Click()
{
    ShowUserSearch(*grdUsers, *fmeUsers, txtEmployeeID->text());
}

void frmUserLogs::txtEmployeeID_KeyPress(int& keyAscii)
{
    // 13 is Enter; other keys go through unchanged. Enter looks up users here, it does not run the
    // log search.
    if (keyAscii != 13)
        return;
    keyAscii = 0;
    cmdSearch_Click();
}

void frmUserLogs::grdUsers_DblClick()
{
    // UserAtRow can come back without a user, and the list then stays open. Picking fills in the
    // user but runs no log search; that takes a click on Search or a change of date or check box.
    const std::optional<PickedUser> user = UserAtRow(*grdUsers, grdUsers->Row());
    if (!user)
        return;
    txtEmployeeID->setText(user->code);
    txtEmployee->setText(user->name);
    fmeUsers->hide();
}

void frmUserLogs::cmdCloseUserGrid_Click() { fmeUsers->hide(); }

void frmUserLogs::lblClose_Click() { reject(); }

void frmUserLogs::SetSearchPressed(bool pressed) { ui::SetBackColor(shpSearch, pressed ? ui::vbBlue : DarkBlue); }

// Press and release together make a click: the press is swallowed, and the action runs on a
// left-button release inside the same label. Other events, other buttons and objects that are not
// labels go on to QDialog.
bool frmUserLogs::eventFilter(QObject* watched, QEvent* event)
{
    auto* label = qobject_cast<QLabel*>(watched);
    if (!label || (event->type() != QEvent::MouseButtonPress && event->type() != QEvent::MouseButtonRelease))
        return QDialog::eventFilter(watched, event);
    const auto* mouse = static_cast<QMouseEvent*>(event);
    if (mouse->button() != Qt::LeftButton)
        return QDialog::eventFilter(watched, event);
    if (event->type() == QEvent::MouseButtonPress) {
        if (label == lblSearch)
            SetSearchPressed(true);
        return true;
    }
    // The colour goes back before the search starts, and also for a release outside, so the button
    // does not stay lit while a query or a message box runs.
    if (label == lblSearch)
        SetSearchPressed(false);
    // Qt sends the release to the widget that got the press, even if the pointer has left it.
    // Moving off the label before letting go cancels the click: on a label 80 pixels wide, a
    // release at x = 95 does nothing.
    if (!label->rect().contains(mouse->position().toPoint()))
        return true;
    if (label == lblSearch)
        lblSearch_Click();
    else if (label == cmdSearchUser)
        cmdSearchUser_Click();
    else if (label == lblClose)
        lblClose_Click();
    return true;
}

} // namespace core
