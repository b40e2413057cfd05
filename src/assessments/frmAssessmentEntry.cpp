/*
 * Builds the walk-in window, reacts to its keys and buttons and keeps at most one tracked window
 * open. ShowAssessmentEntry creates and loads the window on first use; later calls only hand it
 * new values and bring it forward, so typed work survives. The constructor lays out the controls
 * before the entry grid is tied to them, and Form_Load then empties the entry and reads the list.
 * Enter in the name box leads into the grid, while the buttons pass to the save, reprint and
 * revoke, which rely on the list row chosen here.
 */
#include "assessments/frmAssessmentEntry.h"

#include "assessments/AssessmentsData.h"
#include "charging/ChargeKit_Block.h"
#include "core/ColumnWidths.h"
#include "core/Handlers.h"
#include "core/Names.h"
#include "core/ProgramState.h"
#include "core/modCharging.h"
#include "core/modServices.h"
#include "core/modSettings.h"
#include "platform/ui/Controls.h"
#include "platform/ui/EntryGrid.h"
#include "platform/ui/FlexGrid.h"
#include "platform/ui/IdentityBox.h"
#include "platform/ui/Keys.h"
#include "platform/ui/Prompts.h"

#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPointer>
#include <QPushButton>
#include <QTimer>
#include <QTreeWidget>
#include <QVBoxLayout>

namespace assessments {

namespace kit = charging::kit;

namespace {

// A QPointer turns null by itself when the window is destroyed, so the functions at the end of the
// file never meet a dangling pointer.
QPointer<frmAssessmentEntry> g_open;

// The character code of the carriage return, as the key hook delivers it.
constexpr int KeyEnter = 13;

} // namespace

// Creates and connects only. Nothing is read from the database until ShowAssessmentEntry calls
// Form_Load.
frmAssessmentEntry::frmAssessmentEntry(QWidget* parent) : QWidget(parent)
{
    setObjectName(QStringLiteral("frmAssessmentEntry"));
    setWindowTitle(QStringLiteral("Assessment Entry"));
    BuildLayout();
    // The grid is handed the control pointers themselves, so BuildLayout must have created them by
    // now; earlier they would still be null.
    grid_ = std::make_unique<WalkInAssessmentGrid>(
        charging::ChargeEntryContext{mshflexEntry, lblMessage, lvwDepartments, mshflexList, nullptr});
    grid_->Entry().txtEntry()->setFont(ui::NewFont(QStringLiteral("Arial"), 9, true));

    // The key goes by reference, so the handler can replace it or set it to 0.
    connect(ui::KeyHook::OnWidget(txtName), &ui::KeyHook::KeyPress, this,
            [this](int& keyAscii) { txtName_KeyPress(keyAscii); });
    kit::ConnectControls(
        this, Command1, *this, [this](int i) { Command1_Click(i); }, [this](int i) { cmdOption_Click(i); },
        [this] { mshflexList_Click(); }, [this] { mshflexList_DblClick(); });
}

frmAssessmentEntry::~frmAssessmentEntry() = default;

// Places everything in four rows: name, entry grid with buttons, list, then note with the list's
// buttons. Column 2 holds the departments over all four rows.
void frmAssessmentEntry::BuildLayout()
{
    auto* main = new QGridLayout(this);

    // ---- The person's name.
    auto* nameRow = new QHBoxLayout;
    lblInfo = ui::NewLabel(this, QStringLiteral("PATIENT NAME :"), QStringLiteral("lblInfo"));
    lblInfo->setFont(ui::NewFont(QStringLiteral("Verdana"), 9.75, true));
    txtName = ui::NewBox(this, QStringLiteral("txtName"));
    txtName->setFont(ui::NewFont(QStringLiteral("Arial"), 9.75));
    core::LimitToColumn(txtName, u"BILLING..tbCashAssessment.PatientName");
    // A long name shows its first letters once the nurse has left the box.
    ui::ShowFromStart(txtName);
    lblInfo->setBuddy(txtName);
    nameRow->addWidget(lblInfo);
    nameRow->addWidget(txtName, 1);
    main->addLayout(nameRow, 0, 0, 1, 2);

    // ---- The entry grid and its buttons.
    fraCharges = kit::NewEntryFrame(this, QStringLiteral("fraCharges"), *this);
    main->addWidget(fraCharges, 1, 0);

    auto* buttons = new QVBoxLayout;
    kit::NewButtons(this, "Command1", std::array<const char*, 5>{"&Save", "&Ignore", "E&xit", "&Refresh", "&Delete"},
                    Command1);
    // The order on screen differs from the indexes: Delete, Save, Ignore, Exit. Refresh (3) is
    // left out because it concerns the list and is placed in the bottom row.
    for (int i : {4, 0, 1, 2})
        buttons->addWidget(Command1[std::size_t(i)]);
    buttons->addWidget(kit::NewMessageFrame(this, *this), 1);
    lblMessage->setFrameShape(QFrame::Box);
    lblMessage->setWordWrap(true);
    lblMessage->setFont(ui::NewFont(QStringLiteral("Arial"), 8.25));
    cmdCDF = ui::New<QPushButton>(this, QStringLiteral("cmdCDF"));
    cmdCDF->setText(QStringLiteral("CDF"));
    cmdCDF->setEnabled(false);
    cmdCDF->setAutoDefault(false);
    buttons->addWidget(cmdCDF);
    main->addLayout(buttons, 1, 1);

    // ---- The departments, the whole height on the right.
    fraDept = kit::NewDepartmentFrame(this, QStringLiteral("fraDept"), lvwDepartments);
    main->addWidget(fraDept, 0, 2, 4, 1);

    // ---- The walk-in assessments entered.
    txtMessage = kit::NewEmptyNotice(this, QStringLiteral("No Assessment Entered"));
    kit::NewListFrame(this, QStringLiteral("List of Cash Assessment Entered"), txtMessage, *this);
    fraList->setFont(ui::NewFont(QStringLiteral("Arial"), 9.75, true));
    txtMessage->setFont(ui::NewFont(QStringLiteral("Arial"), 14.25, true));
    mshflexList->setFont(QFont());
    main->addWidget(fraList, 2, 0, 1, 2);

    auto* bottom = new QHBoxLayout;
    lblNote = kit::NewNote(this, QStringLiteral("Note: To cancel assessment, click on the List of Cash Assessment "
                                                "Entered.Use the Arrow Keys to choose and then press the Enter Key or "
                                                "Double Click the Assessment."));
    lblNote->setFont(ui::NewFont(QStringLiteral("Arial"), 8.25));
    bottom->addWidget(lblNote, 1);
    bottom->addWidget(Command1[3]);
    // Fills cmdOption, so it has to run before the loop that places those buttons.
    kit::NewListButtons(this, *this, "Reprint ");
    for (QPushButton* option : cmdOption)
        bottom->addWidget(option);
    kit::NewStationLabel(this, *this, false);
    main->addLayout(bottom, 3, 0, 1, 2);

    main->setColumnStretch(0, 4);
    main->setColumnStretch(2, 1);
    // The entry grid takes the spare height; the list keeps a few lines.
    main->setRowStretch(1, kit::kEntryStretch);
    main->setRowStretch(2, kit::kListStretch);
    kit::KeepRowsInView(*this);

    // Each call puts its second control right after its first, so the pairs must be made in this
    // order to form one chain: name, Delete, Save, Ignore, Exit, list, Refresh, Reprint, Revoke.
    setTabOrder(txtName, Command1[4]);
    setTabOrder(Command1[4], Command1[0]);
    setTabOrder(Command1[0], Command1[1]);
    setTabOrder(Command1[1], Command1[2]);
    setTabOrder(Command1[2], mshflexList);
    setTabOrder(mshflexList, Command1[3]);
    setTabOrder(Command1[3], cmdOption[0]);
    setTabOrder(cmdOption[0], cmdOption[1]);
}

void frmAssessmentEntry::TakeValues(const core::WindowValues& values)
{
    using namespace core::keys;
    kit::TakeDepartments(lvwDepartments, lblDeptCode, values, this);
}

// Runs on first opening and again after each successful save, which is how the name and grid
// become empty for the next person.
void frmAssessmentEntry::Form_Load()
{
    txtName->clear();
    kit::LoadEntry(*grid_, kit::ChargeWindow::WalkInAssessment);
    // Revoke also tests this flag and does nothing while the list is disabled.
    mshflexList->setEnabled(false);
    Get_Assessments();
}

void frmAssessmentEntry::txtName_KeyPress(int& keyAscii)
{
    if (keyAscii != KeyEnter) {
        keyAscii = core::AllUppers(keyAscii);
        return;
    }
    // Enter in an empty box leaves the focus here; the name has to come first.
    if (txtName->text().isEmpty())
        return;
    // Zero swallows the Enter, so the box does not handle it as well.
    keyAscii = 0;
    grid_->Entry().EnterCellSteps(); // Enter moves on to the grid's editor
    // When the grid shows no editor, there is nothing to type into, so the focus moves on in the
    // usual way.
    if (grid_->Entry().txtEntry()->isHidden())
        core::MoveOn();
}

void frmAssessmentEntry::Command1_Click(int index)
{
    core::Guarded([&] {
        switch (index) {
        case 0:
            Save();
            break;
        case 1:
            IgnoreAll();
            break;
        case 2:
            // Closing waits for the event loop, so the click handler has returned before the
            // window goes. With this as context, the call is dropped if the window is destroyed
            // first.
            QTimer::singleShot(0, this, [this] { close(); });
            break;
        case 3:
            Get_Assessments();
            break;
        case 4:
            kit::DeleteCurrentRow(*grid_, kit::ChargeWindow::WalkInAssessment);
            break;
        default:
            break;
        }
    });
}

// Throws away the typed items but keeps the person's name, unlike Form_Load, which clears both.
void frmAssessmentEntry::IgnoreAll()
{
    ui::FlexGrid* g = mshflexEntry;
    ui::EntryGrid& entry = grid_->Entry();
    // Leaves the heading and row 1. That row keeps its old texts, hence the loop that blanks each
    // cell.
    g->setRows(2);
    for (int c = 0; c < g->Cols(); ++c)
        g->setTextMatrix(1, c, QString());
    entry.NextRowNo = 1;
    entry.txtEntry()->clear();
    // If the grid already stands on the first cell there is no move to make, so the steps for
    // entering a cell are called directly.
    if (g->Row() == 1 && g->Col() == wg::DeptCode)
        entry.EnterCellSteps();
    else
        entry.MoveTo(1, wg::DeptCode);
    if (!entry.txtEntry()->isHidden())
        entry.txtEntry()->setFocus();
}

void frmAssessmentEntry::Get_Assessments()
{
    ui::FlexGrid* l = mshflexList;
    int widths[wl::Count];
    // Column 0 shrinks to 1, columns 2 and 8 get 2500, column 5 gets 3000 and the other eight
    // 1000, which makes 16001 in total.
    for (int c = 0; c < wl::Count; ++c)
        widths[c] = c == 0 ? 1 : (c == 2 || c == 8) ? 2500 : c == 5 ? 3000 : 1000;
    // "CASH" is the account under which Save files its lines, so this reads the walk-ins.
    const db::Recordset rs = data::AssessmentStatus(core::Conn(), QStringLiteral("CASH"));
    kit::FillStatusList(l, rs, kit::ChargeWindow::WalkInAssessment, widths, wl::Count, txtMessage);
}

void frmAssessmentEntry::mshflexList_Click()
{
    // Any click enables both buttons; whether the row really allows a reprint or revoke is tested
    // in those methods.
    cmdOption[0]->setEnabled(true);
    cmdOption[1]->setEnabled(true);
}

void frmAssessmentEntry::mshflexList_DblClick() { core::Guarded([this] { Revoke(); }); }

void frmAssessmentEntry::cmdOption_Click(int index)
{
    core::Guarded([&] {
        if (index == 0)
            Reprint();
        else
            Revoke();
    });
}

frmAssessmentEntry* OpenAssessmentEntry() { return g_open.data(); }

core::WindowValues ShowAssessmentEntry(const core::WindowValues& values)
{
    frmAssessmentEntry* w = g_open.data();
    if (!w) {
        w = new frmAssessmentEntry;
        // Remembered before the load, so a second request arriving meanwhile finds this window
        // instead of creating another.
        g_open = w;
        core::ShowAsMdiChild(w, true);
        // A window that could not load is closed after the message, and the menu's values are not
        // applied to it.
        try {
            w->Form_Load();
        } catch (const std::exception& e) {
            ui::MsgBox(QString::fromUtf8(e.what()) + QStringLiteral("\n\nPlease notify your IT Department."),
                       ui::Buttons::Ok, ui::Icon::Information, QStringLiteral("Notification"));
            w->close();
            return {};
        }
    }
    // Reached by new and already open windows alike; Form_Load ran only for a new one.
    w->TakeValues(values);
    kit::BringForward(w);
    return {};
}

void CloseAssessmentEntry()
{
    // Does nothing when no window is open.
    if (frmAssessmentEntry* w = g_open.data())
        w->close();
}

} // namespace assessments
