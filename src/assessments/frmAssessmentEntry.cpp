#include "assessments/frmAssessmentEntry.h"

#include "assessments/AssessmentsData.h"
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

namespace {

QPointer<frmAssessmentEntry> g_open;

constexpr int KeyEnter = 13;

} // namespace

frmAssessmentEntry::frmAssessmentEntry(QWidget* parent) : QWidget(parent)
{
    setObjectName(QStringLiteral("frmAssessmentEntry"));
    setWindowTitle(QStringLiteral("Assessment Entry"));
    BuildLayout();
    grid_ = std::make_unique<WalkInAssessmentGrid>(
        charging::ChargeEntryContext{mshflexEntry, lblMessage, lvwDepartments, mshflexList, nullptr});
    grid_->Entry().txtEntry()->setFont(ui::NewFont(QStringLiteral("Arial"), 9, true));

    connect(ui::KeyHook::OnWidget(txtName), &ui::KeyHook::KeyPress, this,
            [this](int& keyAscii) { txtName_KeyPress(keyAscii); });
    for (int i = 0; i < int(Command1.size()); ++i)
        connect(Command1[std::size_t(i)], &QPushButton::clicked, this, [this, i] { Command1_Click(i); });
    for (int i = 0; i < int(cmdOption.size()); ++i)
        connect(cmdOption[std::size_t(i)], &QPushButton::clicked, this, [this, i] { cmdOption_Click(i); });
    connect(mshflexList, &ui::FlexGrid::Click, this, [this] { mshflexList_Click(); });
    connect(mshflexList, &ui::FlexGrid::DblClick, this, [this] { mshflexList_DblClick(); });
}

frmAssessmentEntry::~frmAssessmentEntry() = default;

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
    lblInfo->setBuddy(txtName);
    nameRow->addWidget(lblInfo);
    nameRow->addWidget(txtName, 1);
    main->addLayout(nameRow, 0, 0, 1, 2);

    // ---- The entry grid and its buttons.
    fraCharges = ui::NewFrame(this, QStringLiteral("fraCharges"), QString());
    auto* chargesLayout = new QVBoxLayout(fraCharges);
    mshflexEntry = new ui::FlexGrid(fraCharges);
    mshflexEntry->setObjectName(QStringLiteral("mshflexEntry"));
    chargesLayout->addWidget(mshflexEntry);
    main->addWidget(fraCharges, 1, 0);

    auto* buttons = new QVBoxLayout;
    const char* captions[] = {"&Save", "&Ignore", "E&xit", "&Refresh", "&Delete"};
    for (int i = 0; i < int(Command1.size()); ++i) {
        Command1[std::size_t(i)] = ui::New<QPushButton>(this, ui::Indexed("Command1", i));
        Command1[std::size_t(i)]->setText(QString::fromLatin1(captions[i]));
        Command1[std::size_t(i)]->setAutoDefault(false);
    }
    for (int i : {4, 0, 1, 2})
        buttons->addWidget(Command1[std::size_t(i)]);
    fraMessage = ui::NewFrame(this, QStringLiteral("fraMessage"), QStringLiteral("Message"));
    lblMessage = ui::NewLabel(fraMessage, QString(), QStringLiteral("lblMessage"));
    lblMessage->setFrameShape(QFrame::Box);
    lblMessage->setWordWrap(true);
    lblMessage->setFont(ui::NewFont(QStringLiteral("Arial"), 8.25));
    auto* messageLayout = new QVBoxLayout(fraMessage);
    messageLayout->addWidget(lblMessage);
    buttons->addWidget(fraMessage, 1);
    cmdCDF = ui::New<QPushButton>(this, QStringLiteral("cmdCDF"));
    cmdCDF->setText(QStringLiteral("CDF"));
    cmdCDF->setEnabled(false);
    cmdCDF->setAutoDefault(false);
    buttons->addWidget(cmdCDF);
    main->addLayout(buttons, 1, 1);

    // ---- The departments, the whole height on the right.
    fraDept = ui::NewFrame(this, QStringLiteral("fraDept"), QStringLiteral("Department Codes"));
    lvwDepartments = new QTreeWidget(fraDept);
    lvwDepartments->setObjectName(QStringLiteral("lvwDepartments"));
    lvwDepartments->setHeaderLabels({QStringLiteral("Code"), QStringLiteral("Department")});
    lvwDepartments->setRootIsDecorated(false);
    lvwDepartments->setFocusPolicy(Qt::NoFocus);
    auto* deptLayout = new QVBoxLayout(fraDept);
    deptLayout->addWidget(lvwDepartments);
    main->addWidget(fraDept, 0, 2, 4, 1);

    // ---- The walk-in assessments entered.
    fraList = ui::NewFrame(this, QStringLiteral("fraList"), QStringLiteral("List of Cash Assessment Entered"));
    fraList->setFont(ui::NewFont(QStringLiteral("Arial"), 9.75, true));
    auto* listLayout = new QVBoxLayout(fraList);
    txtMessage = ui::NewLabel(fraList, QStringLiteral("No Assessment Entered"), QStringLiteral("txtMessage"));
    txtMessage->setFont(ui::NewFont(QStringLiteral("Arial"), 14.25, true));
    txtMessage->setAlignment(Qt::AlignCenter);
    txtMessage->hide();
    mshflexList = new ui::FlexGrid(fraList);
    mshflexList->setObjectName(QStringLiteral("mshflexList"));
    mshflexList->setSelectionModeByRow(true);
    mshflexList->setFont(QFont());
    listLayout->addWidget(txtMessage);
    listLayout->addWidget(mshflexList, 1);
    main->addWidget(fraList, 2, 0, 1, 2);

    auto* bottom = new QHBoxLayout;
    lblNote = ui::NewLabel(this,
                           QStringLiteral("Note: To cancel assessment, click on the List of Cash Assessment Entered.Use "
                                          "the Arrow Keys to choose and then press the Enter Key or Double Click the "
                                          "Assessment."),
                           QStringLiteral("lblNote"));
    lblNote->setWordWrap(true);
    lblNote->setFont(ui::NewFont(QStringLiteral("Arial"), 8.25));
    bottom->addWidget(lblNote, 1);
    bottom->addWidget(Command1[3]);
    const char* options[] = {"Reprint ", "Revoke"};
    for (int i = 0; i < int(cmdOption.size()); ++i) {
        cmdOption[std::size_t(i)] = ui::New<QPushButton>(this, ui::Indexed("cmdOption", i));
        cmdOption[std::size_t(i)]->setText(QString::fromLatin1(options[i]));
        cmdOption[std::size_t(i)]->setEnabled(false);
        cmdOption[std::size_t(i)]->setAutoDefault(false);
        bottom->addWidget(cmdOption[std::size_t(i)]);
    }
    lblDeptCode = ui::NewLabel(this, QString(), QStringLiteral("lblDeptCode"));
    lblDeptCode->hide();
    main->addLayout(bottom, 3, 0, 1, 2);

    main->setColumnStretch(0, 4);
    main->setColumnStretch(2, 1);
    main->setRowStretch(1, 3);
    main->setRowStretch(2, 2);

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
    if (values.contains(Departments)) {
        lvwDepartments->clear();
        for (const QVariant& row : values.value(Departments).toList()) {
            const QStringList cells = row.toStringList();
            lvwDepartments->addTopLevelItem(new QTreeWidgetItem(QStringList{cells.value(0), cells.value(1)}));
        }
    }
    if (values.contains(lblDeptCode->objectName()))
        lblDeptCode->setText(values.value(lblDeptCode->objectName()).toString());
    if (values.contains(Caption))
        setWindowTitle(values.value(Caption).toString());
}

void frmAssessmentEntry::Form_Load()
{
    core::SlipNumberDrawn = false;
    txtName->clear();
    grid_->Entry().txtEntry()->clear();
    core::LoadHospitalSettings();
    grid_->Reset_EntryGrid();
    mshflexList->setEnabled(false);
    Get_Assessments();
}

void frmAssessmentEntry::txtName_KeyPress(int& keyAscii)
{
    if (keyAscii != KeyEnter) {
        keyAscii = core::AllUppers(keyAscii);
        return;
    }
    if (txtName->text().isEmpty())
        return;
    keyAscii = 0;
    grid_->Entry().EnterCellSteps(); // Enter moves on to the grid's editor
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
            QTimer::singleShot(0, this, [this] { close(); });
            break;
        case 3:
            Get_Assessments();
            break;
        case 4:
            DeleteCurrentRow();
            break;
        default:
            break;
        }
    });
}

void frmAssessmentEntry::DeleteCurrentRow()
{
    ui::FlexGrid* g = mshflexEntry;
    QLineEdit* editor = grid_->Entry().txtEntry();
    const int row = g->Row();
    if (!grid_->QualifiedRow(row)) {
        core::Notify(QStringLiteral("Row cannot be deleted because there are no entries yet."));
        return;
    }
    if (!core::Confirm(QStringLiteral("Are you sure to delete the request?")))
        return;
    if (g->Rows() < 3) {
        editor->clear();
        for (int c = 1; c < g->Cols(); ++c)
            g->setTextMatrix(row, c, QString());
    } else {
        g->RemoveItem(row);
        editor->setText(g->Text());
    }
    editor->hide();
    for (int r = 1; r < g->Rows(); ++r)
        g->setTextMatrix(r, wg::Number, QString::number(r));
    grid_->Entry().NextRowNo = g->Rows() - 1;
}

void frmAssessmentEntry::IgnoreAll()
{
    ui::FlexGrid* g = mshflexEntry;
    ui::EntryGrid& entry = grid_->Entry();
    g->setRows(2);
    for (int c = 0; c < g->Cols(); ++c)
        g->setTextMatrix(1, c, QString());
    entry.NextRowNo = 1;
    entry.txtEntry()->clear();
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
    l->setRedraw(false);
    l->Clear();
    l->setRows(2);
    l->setCols(wl::Count);
    for (int c = 0; c < wl::Count; ++c)
        l->setColWidth(c, c == 0 ? 1 : (c == 2 || c == 8) ? 2500 : c == 5 ? 3000 : 1000);
    db::Recordset rs;
    try {
        rs = data::AssessmentStatus(core::Conn(), QStringLiteral("CASH"));
    } catch (...) {
        l->setRedraw(true);
        throw;
    }
    const int fields = rs.FieldCount();
    for (int f = 0; f < fields && f + 1 < wl::Count; ++f)
        l->setTextMatrix(0, f + 1, rs.FieldName(f));
    const auto& rows = rs.Rows();
    l->setRows(int(rows.size()) + 1);
    for (int r = 0; r < int(rows.size()); ++r)
        for (int f = 0; f < fields && f + 1 < wl::Count; ++f)
            l->setTextMatrix(r + 1, f + 1, core::FieldText(rows[std::size_t(r)][std::size_t(f)]));
    l->setRedraw(true);
    if (rows.empty()) {
        l->setRows(2);
        txtMessage->show();
        l->setEnabled(false);
        return;
    }
    txtMessage->hide();
    l->setEnabled(true);
    l->setRow(1);
}

void frmAssessmentEntry::mshflexList_Click()
{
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
        g_open = w;
        core::ShowAsMdiChild(w, true);
        try {
            w->Form_Load();
        } catch (const std::exception& e) {
            ui::MsgBox(QString::fromUtf8(e.what()) + QStringLiteral("\n\nPlease notify your IT Department."),
                       ui::Buttons::Ok, ui::Icon::Information, QStringLiteral("Notification"));
            w->close();
            return {};
        }
    }
    w->TakeValues(values);
    w->raise();
    w->activateWindow();
    return {};
}

void CloseAssessmentEntry()
{
    if (frmAssessmentEntry* w = g_open.data())
        w->close();
}

} // namespace assessments
