/*
 * Edits which rights a user has: a modal dialog where one searches for a user, ticks rights in a
 * list and saves them. The list is filled once from the settings table, and it and Save stay
 * disabled until a picked user's rights have been read. Rights travel as one text of codes, each
 * preceded by a bar; LoadEmployeeRights turns it into ticks and RightsText turns ticks back into
 * it. loadedEmployee_ ties the ticks to the user they came from, and saving checks the user code
 * against it.
 */
#include "core/frmUserRights.h"

#include "core/Handlers.h"
#include "core/ProgramState.h"
#include "core/UserPicker.h"
#include "core/modGlobals.h"
#include "core/modRights.h"
#include "platform/ui/FlexGrid.h"
#include "platform/ui/Keys.h"
#include "platform/ui/Prompts.h"
#include "platform/ui/Units.h"
#include "platform/ui/Window.h"

#include <QCheckBox>
#include <QFontDatabase>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QStyle>
#include <QToolButton>

namespace core {

namespace {

constexpr int WindowWidth = 6600;
constexpr int WindowHeight = 6960;

} // namespace

QString frmUserRights::RetypedEmployeeMessage()
{
    return QStringLiteral("The user code was changed after the user's rights were loaded. "
                          "Please search and select the user again before saving.");
}

frmUserRights::frmUserRights(QWidget* parent) : QDialog(parent)
{
    setObjectName(QStringLiteral("frmUserRights"));
    setModal(true);

    lblHeader = new QLabel(QStringLiteral("Add/Edit User Rights "), this);
    lblHeader->setObjectName(QStringLiteral("lblHeader"));
    ui::MakeHeaderBand(lblHeader, Qt::AlignLeft | Qt::AlignVCenter);
    ui::SetGeometryTwips(lblHeader, 0, 0, WindowWidth, 420);

    fraSearch = new QGroupBox(QStringLiteral("1. Search User"), this);
    fraSearch->setObjectName(QStringLiteral("fraSearch"));
    ui::SetGeometryTwips(fraSearch, 120, 540, 6360, 840);
    txtEmployeeID = new QLineEdit(fraSearch);
    txtEmployeeID->setObjectName(QStringLiteral("txtEmployeeID"));
    ui::SetGeometryTwips(txtEmployeeID, 120, 360, 1500, 315);
    cmdSearch = new QToolButton(fraSearch);
    cmdSearch->setObjectName(QStringLiteral("cmdSearch"));
    cmdSearch->setIcon(style()->standardIcon(QStyle::SP_FileDialogContentsView));
    cmdSearch->setToolTip(QStringLiteral("Search User"));
    ui::SetGeometryTwips(cmdSearch, 1680, 330, 375, 375);
    txtEmployee = new QLineEdit(fraSearch);
    txtEmployee->setObjectName(QStringLiteral("txtEmployee"));
    txtEmployee->setReadOnly(true);
    txtEmployee->setFocusPolicy(Qt::NoFocus);
    ui::SetGeometryTwips(txtEmployee, 2115, 360, 4110, 315);

    fraRights = new QGroupBox(QStringLiteral("2. Select User Rights"), this);
    fraRights->setObjectName(QStringLiteral("fraRights"));
    ui::SetGeometryTwips(fraRights, 120, 1500, 6360, 4740);
    chkSelectAll = new QCheckBox(QStringLiteral("Select &All"), fraRights);
    chkSelectAll->setObjectName(QStringLiteral("chkSelectAll"));
    ui::SetGeometryTwips(chkSelectAll, 120, 300, 2400, 300);
    lstRights = new QListWidget(fraRights);
    lstRights->setObjectName(QStringLiteral("lstRights"));
    lstRights->setFont(QFontDatabase::systemFont(QFontDatabase::FixedFont));
    // The code stands 120 blanks after the description, out of the visible width.
    lstRights->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    lstRights->setTextElideMode(Qt::ElideNone);
    ui::SetGeometryTwips(lstRights, 120, 660, 6120, 3960);

    // The user frame lies over the rights frame while a search is shown.
    fmeUsers = new QGroupBox(this);
    fmeUsers->setObjectName(QStringLiteral("fmeUsers"));
    ui::SetGeometryTwips(fmeUsers, 120, 1500, 6360, 4740);
    grdUsers = new ui::FlexGrid(fmeUsers);
    grdUsers->setObjectName(QStringLiteral("grdUsers"));
    grdUsers->setCols(4);
    grdUsers->setRows(2);
    grdUsers->setSelectionModeByRow(true);
    ui::SetGeometryTwips(grdUsers, 60, 120, 6240, 4560);
    fmeUsers->hide();

    cmdSave = new QPushButton(QStringLiteral("&Save"), this);
    cmdSave->setObjectName(QStringLiteral("cmdSave"));
    ui::SetGeometryTwips(cmdSave, 3960, 6360, 1200, 420);
    cmdClose = new QPushButton(QStringLiteral("&Close"), this);
    cmdClose->setObjectName(QStringLiteral("cmdClose"));
    ui::SetGeometryTwips(cmdClose, 5280, 6360, 1200, 420);
    // Keeps Enter from pressing Save or Close: in a dialog an auto-default button would take it,
    // while here Enter searches in txtEmployeeID and picks in grdUsers.
    for (QPushButton* b : {cmdSave, cmdClose}) {
        b->setAutoDefault(false);
        b->setDefault(false);
    }

    setTabOrder(txtEmployeeID, cmdSearch);
    setTabOrder(cmdSearch, chkSelectAll);
    setTabOrder(chkSelectAll, lstRights);
    setTabOrder(lstRights, cmdSave);
    setTabOrder(cmdSave, cmdClose);

    ui::SetSizeTwips(this, WindowWidth, WindowHeight);
    ui::SetFixedSingleNoTitle(this);

    ui::KeyFilter::OnWindow(this, ui::KeyMode::DropApostrophe);
    ui::KeyHook* employeeKeys = ui::KeyHook::OnWidget(txtEmployeeID);
    connect(employeeKeys, &ui::KeyHook::KeyPress, this, &frmUserRights::txtEmployeeID_KeyPress);
    connect(employeeKeys, &ui::KeyHook::KeyDown, this, &frmUserRights::txtEmployeeID_KeyDown);
    connect(cmdSearch, &QToolButton::clicked, this, &frmUserRights::cmdSearch_Click);
    connect(grdUsers, &ui::FlexGrid::DblClick, this, &frmUserRights::grdUsers_DblClick);
    connect(grdUsers, &ui::FlexGrid::KeyPress, this, &frmUserRights::grdUsers_KeyPress);
    connect(chkSelectAll, &QCheckBox::clicked, this, &frmUserRights::chkSelectAll_Click);
    connect(cmdSave, &QPushButton::clicked, this, &frmUserRights::cmdSave_Click);
    connect(cmdClose, &QPushButton::clicked, this, &frmUserRights::cmdClose_Click);
}

void frmUserRights::showEvent(QShowEvent* event)
{
    if (!loaded_)
        Form_Load();
    QDialog::showEvent(event);
    ui::CenterOnScreen(this);
}

void frmUserRights::Form_Load()
{
    loaded_ = true;
    lstRights->clear();
    // Nothing can be ticked or saved before PickUser has loaded a user; it enables both again.
    fraRights->setEnabled(false);
    cmdSave->setEnabled(false);
    try {
        db::Recordset rs = Conn().OpenRecordset(
            QStringLiteral("SELECT Description, ItemID FROM STATION..tbNurseUserSettings WHERE Status = 'A'"));
        for (; !rs.IsEOF(); rs.MoveNext()) {
            // The code goes last in the item text because ItemCode reads it back from the end.
            // Passing lstRights to the constructor appends the item and makes the list its owner.
            auto* item = new QListWidgetItem(rs.Text(0) + QString(120, u' ') + rs.Text(1), lstRights);
            item->setFlags(Qt::ItemIsEnabled | Qt::ItemIsSelectable | Qt::ItemIsUserCheckable);
            // QListWidget draws a check box only for items that have a check state, so it is set
            // here even though it is the unticked one.
            item->setCheckState(Qt::Unchecked);
        }
    } catch (const std::exception& error) {
        ShowErrorBox(error);
    }
}

QString frmUserRights::ItemCode(int index) const
{
    const QListWidgetItem* item = lstRights->item(index);
    // Takes the last two characters and cuts blanks: a text ending in " 12" gives "12", one ending
    // in "  7" gives "7". The codes may therefore be two characters long at most. An index outside
    // the list gives an empty text.
    return item ? item->text().right(2).trimmed() : QString();
}

void frmUserRights::cmdSearch_Click()
{
    ShowUserSearch(*grdUsers, *fmeUsers, txtEmployeeID->text());
}

void frmUserRights::txtEmployeeID_KeyPress(int& keyAscii)
{
    if (keyAscii != 13)
        return;
    keyAscii = 0;
    cmdSearch_Click();
}

void frmUserRights::txtEmployeeID_KeyDown(int& keyCode, int /*shift*/)
{
    // 40 is the Down arrow: it moves from the code box into the user list, but only if the list is
    // shown and its row 1 holds a user. Enter there picks through grdUsers_KeyPress.
    if (keyCode != 40)
        return;
    if (fmeUsers->isVisible() && grdUsers->isEnabled() && UserAtRow(*grdUsers, 1)) {
        keyCode = 0;
        grdUsers->setFocus();
    }
}

void frmUserRights::grdUsers_DblClick() { PickUser(grdUsers->Row()); }

void frmUserRights::grdUsers_KeyPress(int& keyAscii)
{
    if (keyAscii != 13)
        return;
    keyAscii = 0;
    PickUser(grdUsers->Row());
}

void frmUserRights::PickUser(int row)
{
    const std::optional<PickedUser> user = UserAtRow(*grdUsers, row);
    if (!user)
        return;
    // The code box must be filled first, since LoadEmployeeRights reads it. If reading the rights
    // fails, the user list stays open and loadedEmployee_ still names the earlier user, so
    // cmdSave_Click refuses to store the old ticks under a different code.
    txtEmployeeID->setText(user->code);
    txtEmployee->setText(user->name);
    try {
        LoadEmployeeRights();
    } catch (const std::exception& error) {
        ShowErrorBox(error);
        return;
    }
    fmeUsers->hide();
    fraRights->setEnabled(true);
    cmdSave->setEnabled(true);
}

void frmUserRights::LoadEmployeeRights()
{
    const QString employee = txtEmployeeID->text().trimmed();
    // Read before any tick is changed: when this throws, ticks and loadedEmployee_ still belong
    // together.
    const QString rights = ReadEmployeeRights(employee);
    for (int i = 0; i < lstRights->count(); ++i)
        lstRights->item(i)->setCheckState(Qt::Unchecked);
    // From here on a save stores the rights of this employee only.
    loadedEmployee_ = employee;
    // An empty text or a lone bar holds no code; the boxes are already unticked by now.
    if (rights.size() <= 1)
        return;
    const QStringList pieces = rights.split(u'|');
    // The text starts with a bar, so "|1|12" splits into "", "1" and "12", and piece 0 is passed
    // over. A code with no item in the list ticks nothing.
    for (qsizetype p = 1; p < pieces.size(); ++p) {
        for (int i = 0; i < lstRights->count(); ++i) {
            if (ItemCode(i) == pieces[p].trimmed()) { // as HasUserRight reads it
                lstRights->item(i)->setCheckState(Qt::Checked);
                break;
            }
        }
    }
}

void frmUserRights::chkSelectAll_Click()
{
    const Qt::CheckState state = chkSelectAll->isChecked() ? Qt::Checked : Qt::Unchecked;
    for (int i = 0; i < lstRights->count(); ++i)
        lstRights->item(i)->setCheckState(state);
}

// Codes follow the order of the list, each with a bar in front: ticks on 1 and 12 give "|1|12".
// The leading bar is what LoadEmployeeRights counts on when it skips the first piece.
QString frmUserRights::RightsText() const
{
    QString text = QStringLiteral(""); // no right is an empty text, not a Null
    for (int i = 0; i < lstRights->count(); ++i)
        if (lstRights->item(i)->checkState() == Qt::Checked)
            text += u'|' + ItemCode(i);
    return text;
}

void frmUserRights::cmdSave_Click()
{
    const QString employee = txtEmployeeID->text().trimmed();
    // Keeps one user's ticks from being stored under another's code, since the box can be retyped
    // after loading. A difference in upper and lower case alone is accepted, as the save uses
    // loadedEmployee_, not the typed text.
    if (loadedEmployee_.isEmpty() || employee.compare(loadedEmployee_, Qt::CaseInsensitive) != 0) {
        core::Notify(RetypedEmployeeMessage());
        txtEmployeeID->setFocus();
        return;
    }
    const QString rights = RightsText();
    try {
        const QString user = CurrentUser ? CurrentUser->EmployeeCode() : QString();
        db::Connection& conn = Conn();
        db::Transaction tx(conn);
        // Read inside the transaction and before the procedure replaces it, so that the log line
        // can show old and new, as in FROM "|1" TO "|1|12". Saving and logging share one
        // transaction, and an exception in either skips the Commit.
        const QString before = ReadEmployeeRights(loadedEmployee_);
        conn.ExecuteProcedure(QStringLiteral("STATION..spNurse_SaveUserRights"), {loadedEmployee_, rights, user});
        WriteStationLog(loadedEmployee_,
                        QStringLiteral("UPDATE USER RIGHTS: %1 FROM \"%2\" TO \"%3\"").arg(loadedEmployee_, before, rights),
                        user.trimmed(), StationCode.trimmed());
        tx.Commit();
    } catch (const std::exception& error) {
        ShowErrorBox(error);
        return;
    }
    core::Notify(QStringLiteral("User rights updated"));
    accept();
}

void frmUserRights::cmdClose_Click() { reject(); }

} // namespace core
