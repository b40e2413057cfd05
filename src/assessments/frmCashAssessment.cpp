/*
 * Builds the cash assessment window, connects its buttons and status list to their handlers, and
 * keeps track of the one open window through g_open. ShowCashAssessment creates and loads the
 * window if none is open, hands it the chart's values and raises it, while a query is answered
 * without creating one. TakeValues decides whether the window may change its patient; when it
 * does, visit_ is read again from the header boxes and the status list is reloaded for it. Saving,
 * revoking and reprinting start from the button handlers here, which run inside OwnHandler.
 */
#include "assessments/frmCashAssessment.h"

#include "charging/ChargingData.h"
#include "core/Handlers.h"
#include "core/Names.h"
#include "core/ProgramState.h"
#include "core/clsParameters.h"
#include "core/modCharging.h"
#include "core/modRequestValues.h"
#include "core/modServices.h"
#include "core/modSettings.h"
#include "platform/ui/Controls.h"
#include "platform/ui/EntryGrid.h"
#include "platform/ui/FlexGrid.h"
#include "platform/ui/Keys.h"
#include "platform/vb/Conversion.h"

#include <QCloseEvent>
#include <QEvent>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QPointer>
#include <QPushButton>
#include <QTimer>
#include <QTreeWidget>
#include <QVBoxLayout>

namespace assessments {

namespace cg = charging::cg;
namespace kit = charging::kit;

namespace {

// Does not own the window. QPointer turns null when the widget is destroyed, so the next
// ShowCashAssessment then builds a new one.
QPointer<frmCashAssessment> g_open;

} // namespace

frmCashAssessment::frmCashAssessment(QWidget* parent) : QWidget(parent)
{
    setObjectName(QStringLiteral("frmCashAssessment"));
    setWindowTitle(QStringLiteral("Cash Assessment Entry"));
    BuildLayout();
    // Must follow BuildLayout, which makes the controls passed here. The grid keeps working on
    // this window's visit through the address of visit_, so TakeValues assigns to visit_ in place.
    grid_ = std::make_unique<CashAssessmentGrid>(
        charging::ChargeEntryContext{mshflexEntry, lblMessage, lvwDepartments, mshflexList, &visit_});
    kit::FitInWorkArea(this);
    // The apostrophe never reaches a control of the window.
    ui::KeyFilter::OnWindow(this, ui::KeyMode::DropApostrophe);

    kit::OnClicks(this, Command1, [this](int i) { Command1_Click(i); });
    kit::OnClicks(this, cmdOption, [this](int i) { cmdOption_Click(i); });
    connect(cmdCashCM, &QPushButton::clicked, this, [this] { cmdCashCM_Click(); });
    connect(mshflexList, &ui::FlexGrid::Click, this, [this] { core::Guarded([this] { mshflexList_Click(); }); });
    // The arrow keys choose a line as a click does, so that the buttons follow the keyboard too.
    connect(mshflexList, &ui::FlexGrid::EnterCell, this, [this] { core::Guarded([this] { mshflexList_Click(); }); });
    // This does not look at whether the revoke button is enabled, so Revoke() checks the row and
    // its status itself.
    connect(mshflexList, &ui::FlexGrid::DblClick, this, [this] { cmdOption_Click(1); });
}

frmCashAssessment::~frmCashAssessment() = default;

void frmCashAssessment::BuildLayout()
{
    QVBoxLayout* main = kit::NewWindowColumn(this);

    block_ = new kit::PatientBlock(this, kit::ChargeWindow::CashAssessment, *this);
    main->addWidget(frame3);

    const kit::BesideEntry made = kit::AddDepartmentsBesideEntry(
        this, main, *this, QStringLiteral("List of Cash Assessment Entered"), QStringLiteral("No Assessment Entered"),
        QStringLiteral("Note :  To cancel assessment, click on the List of Cash Assessment Entered.Use the Arrow Keys "
                       "to choose and then press the Enter Key or Double Click the Assessment."));
    fradept = made.fradept;
    fraEntry = made.fraEntry;
    txtMessage = made.txtMessage;

    auto* buttons = new QHBoxLayout;
    kit::NewButtons(this, "Command1", std::array<const char*, 5>{"&Save", "&Ignore All", "E&xit", "&Refresh", "&Delete"},
                    Command1);
    kit::NewListButtons(this, *this);
    cmdCashCM = ui::New<QPushButton>(this, QStringLiteral("cmdCashCM"));
    cmdCashCM->setText(QStringLiteral("Cash Credit Memo"));
    cmdCashCM->setEnabled(false);
    cmdCashCM->hide();
    kit::NewStationLabel(this, *this, true);
    // The screen order differs from the index order: Save, Delete, Ignore All, Refresh, with Exit
    // (2) put last behind the stretch. The handlers go by index, so reordering the buttons here is
    // harmless.
    for (int i : {0, 4, 1, 3})
        buttons->addWidget(Command1[std::size_t(i)]);
    buttons->addWidget(cmdOption[0]);
    buttons->addWidget(cmdOption[1]);
    buttons->addWidget(cmdCashCM);
    buttons->addStretch(1);
    buttons->addWidget(lblDeptCode);
    buttons->addWidget(Command1[2]);
    main->addLayout(buttons);
}

int frmCashAssessment::UnsavedRows() const
{
    return kit::TypedRows(*grid_);
}

core::WindowValues frmCashAssessment::TakeValues(const core::WindowValues& values)
{
    using namespace core::keys;
    // The key needs its namespace: inside the class the plain name finds the method UnsavedRows()
    // before the using directive is considered.
    if (values.value(Query).toString() == core::keys::UnsavedRows)
        return {{core::keys::UnsavedRows, this->UnsavedRows()}, {IdNum, visit_.IdNum}};

    // Compared before visit_ is replaced below. With two rows typed for visit A, values for visit
    // B without ClearUnsavedRows leave departments, header and visit_ untouched. The refusal
    // returns the same empty map as success, so the caller has to ask by query first.
    const bool otherPatient = kit::OtherVisit(visit_, values);
    if (otherPatient && !visit_.IdNum.trimmed().isEmpty() && this->UnsavedRows() > 0) {
        // Rows typed for another visit go only when the caller says so; otherwise this patient and its rows stay.
        if (!values.value(ClearUnsavedRows).toBool())
            return {};
        grid_->Reset_EntryGrid();
    }
    kit::TakeDepartments(lvwDepartments, lblDeptCode, values, this);
    block_->Take(values);
    // Read after block_->Take, because ReadVisit works from the boxes Take has just filled. Values
    // for the same visit refresh the boxes but leave visit_ and the list as they are.
    if (otherPatient) {
        // The window's patient and what its slip prints of it (membership, guarantor, admission type).
        visit_ = kit::ReadVisit(*this, kit::ChargeWindow::CashAssessment);
        Get_Assessments();
    }
    return {};
}

// Runs at creation and again after each committed save, so it must stay repeatable. The list's
// handlers treat a disabled list as having no line, which blocks revoke and reprint until the list
// is filled again.
void frmCashAssessment::Form_Load()
{
    kit::LoadEntry(*grid_, kit::ChargeWindow::CashAssessment);
    mshflexList->setEnabled(false);
    block_->ArrangeForSite(core::AtSite(u"BALQ"));
}

void frmCashAssessment::Command1_Click(int index)
{
    OwnHandler([&] {
        switch (index) {
        case 0: Save(); break;
        case 1: IgnoreAll(); break;
        // Closing waits for the event loop, so the window is not closed while its own click
        // handler is still running.
        case 2: QTimer::singleShot(0, this, [this] { close(); }); break;
        case 3: Get_Assessments(); break;
        case 4: kit::DeleteCurrentRow(*grid_, kit::ChargeWindow::CashAssessment); break;
        default: break;
        }
    });
}

void frmCashAssessment::IgnoreAll()
{
    ui::FlexGrid* g = mshflexEntry;
    ui::EntryGrid& entry = grid_->Entry();
    for (int c = 0; c < g->Cols(); ++c)
        g->setTextMatrix(1, c, QString());
    // Row 0 is the heading and row 1 stays as the empty entry row: with four rows, 3 and then 2
    // are removed. The loop also ends when RemoveItem refuses, which would otherwise repeat
    // without end.
    while (g->Rows() > 2 && g->RemoveItem(g->Rows() - 1))
        --entry.NextRowNo;
    entry.NextRowNo = 1;
    entry.MoveTo(1, cg::DeptCode);
    entry.EnterCellSteps();
}

void frmCashAssessment::cmdOption_Click(int index)
{
    OwnHandler([&] {
        if (index == 0)
            Reprint();
        else
            Revoke();
    });
}

frmCashAssessment* OpenCashAssessment() { return g_open.data(); }

core::WindowValues ShowCashAssessment(const core::WindowValues& values)
{
    // A question is answered by the open window only; none open holds no rows.
    if (values.contains(core::keys::Query)) {
        if (frmCashAssessment* w = g_open.data())
            return w->TakeValues(values);
        return {{core::keys::UnsavedRows, 0}, {core::keys::IdNum, QString()}};
    }
    frmCashAssessment* w = g_open.data();
    if (!w) {
        w = new frmCashAssessment;
        g_open = w;
        // No control box: the window's own "E&xit" closes it.
        kit::ShowInWorkArea(w, [w] { w->Form_Activate(); }, true);
        // Form_Load disables the list, so it has to come before TakeValues, which fills it. Each
        // step is guarded separately, so a failed load still lets the window take its values and
        // come forward.
        core::Guarded([w] { w->Form_Load(); });
    }
    core::Guarded([&] { w->TakeValues(values); });
    kit::BringForward(w);
    return {};
}

void CloseCashAssessment()
{
    if (frmCashAssessment* w = g_open.data())
        w->close();
}

} // namespace assessments
