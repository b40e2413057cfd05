/*
 * Lists the ER visits returned by a stored procedure and lets the user pick one. The constructor
 * only creates and wires the controls. The first showing runs a search with blank criteria, and
 * later searches come from the button, a view option or Enter in a search box. Each search empties
 * the selection held in core, rebuilds the grid and raises hasRows_ once the records are in. The
 * counter and the pick both depend on that flag, so they do nothing while the grid is empty or
 * being refilled.
 */
#include "registration/frmRegisteredERPatient.h"
#include "registration/DialogKeys.h"

#include "platform/components/ComponentObjects.h"
#include "core/CurrentPatient.h"
#include "core/Handlers.h"
#include "core/ProgramState.h"
#include "core/SuiteComponents.h"
#include "core/modGlobals.h"
#include "platform/db/Connection.h"
#include "platform/ui/Controls.h"
#include "platform/ui/FlexGrid.h"
#include "platform/ui/Keys.h"
#include "platform/ui/OptionGroup.h"
#include "platform/ui/Units.h"
#include "platform/ui/Window.h"

#include <QEvent>
#include <QGroupBox>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>

namespace registration {

// Bars separate the columns and "<" left-aligns them; the unnamed first segment belongs to column
// 0. The seven segments must stay in step with the seven entries of GridWidths and, from column 1
// on, with the order of kResultColumns.
const QString frmRegisteredERPatient::GridFormat = QStringLiteral(
    "  |<Hospital #|<ADM. Num.|< Patient Name                    |<Admission Date     |<Discharge Date    "
    "|<Billing Date       ");

namespace {

// The result columns shown in grid columns 1 to 6.
const char* const kResultColumns[] = {"Hospital #", "Admission #", "Patient Name", "Admission Date",
                                      "Discharged Date", "Billing Date"};

using core::KeyRules;

} // namespace

frmRegisteredERPatient::frmRegisteredERPatient(QWidget* parent) : QDialog(parent)
{
    setObjectName(QStringLiteral("frmRegisteredERPatient"));
    setWindowTitle(QStringLiteral("List of Registered ER Patients"));
    setModal(true);

    Frame1 = new QGroupBox(this);
    Frame1->setObjectName(QStringLiteral("Frame1"));
    ui::SetGeometryTwips(Frame1, 60, 0, 3780, 8685);
    Label1 = ui::NewLabel(Frame1, QStringLiteral("Patient Searching"), QStringLiteral("Label1"));
    ui::MakeHeaderBand(Label1);
    ui::SetGeometryTwips(Label1, 60, 120, 3660, 375);
    Label6[0] = ui::NewLabel(Frame1, QStringLiteral("Search Category"), QStringLiteral("Label6(0)"));
    ui::SetGeometryTwips(Label6[0], 120, 600, 3540, 255);

    Label3 = ui::NewLabel(Frame1, QStringLiteral("Enter Lastname "), QStringLiteral("Label3"));
    Label4 = ui::NewLabel(Frame1, QStringLiteral("Enter Hospital Number "), QStringLiteral("Label4"));
    Label5 = ui::NewLabel(Frame1, QStringLiteral("Enter Admission Number"), QStringLiteral("Label5"));
    QLabel* labels[] = {Label3, Label4, Label5};
    for (int i = 0; i < 3; ++i) {
        // Each label and box pair sits 720 twips below the one before. For i = 2 the label is at
        // 2400 and the box at 2655, so the last box ends at 2970, above the button at 3240.
        ui::SetGeometryTwips(labels[i], 120, 960 + i * 720, 3540, 255);
        txtSearch[i] = new QLineEdit(Frame1);
        txtSearch[i]->setObjectName(QStringLiteral("txtSearch(%1)").arg(i));
        txtSearch[i]->setMaxLength(50);
        ui::SetGeometryTwips(txtSearch[i], 120, 1215 + i * 720, 3540, 315);
        labels[i]->setBuddy(txtSearch[i]);
    }

    Command1 = new QPushButton(QStringLiteral("&Search"), Frame1);
    Command1->setObjectName(QStringLiteral("Command1"));
    Command1->setAutoDefault(false);
    Command1->setEnabled(false);
    ui::SetGeometryTwips(Command1, 2220, 3240, 1440, 435);

    QFont counterFont(QStringLiteral("Verdana"));
    counterFont.setPointSizeF(8.25);
    counterFont.setBold(true);
    lbl1[0] = ui::NewLabel(Frame1, QStringLiteral("Rec. No."), QStringLiteral("lbl1(0)"));
    lbl1[0]->setFont(counterFont);
    ui::SetGeometryTwips(lbl1[0], 120, 3900, 1000, 255);
    lblRecNum = ui::NewLabel(Frame1, QString(), QStringLiteral("lblRecNum"));
    lblRecNum->setFont(counterFont);
    ui::SetForeColor(lblRecNum, 0xC00000);
    ui::SetGeometryTwips(lblRecNum, 1140, 3900, 2520, 255);

    Frame2 = new QGroupBox(Frame1);
    Frame2->setObjectName(QStringLiteral("Frame2"));
    ui::SetGeometryTwips(Frame2, 120, 4320, 3540, 1215);
    lbl1[1] = ui::NewLabel(Frame2, QStringLiteral("View By"), QStringLiteral("lbl1(1)"));
    ui::SetForeColor(lbl1[1], 0xFF0000);
    ui::SetGeometryTwips(lbl1[1], 120, 120, 3300, 255);
    optView[0] = new QRadioButton(QStringLiteral("Current Registration"), Frame2);
    optView[0]->setObjectName(QStringLiteral("optView(0)"));
    ui::SetGeometryTwips(optView[0], 240, 420, 3180, 285);
    optView[1] = new QRadioButton(QStringLiteral("Previous Registration"), Frame2);
    optView[1]->setObjectName(QStringLiteral("optView(1)"));
    ui::SetGeometryTwips(optView[1], 240, 780, 3180, 285);
    // The starting view is checked before grpView exists, so this choice cannot reach
    // optView_Click and start a search from the constructor.
    optView[0]->setChecked(true);
    grpView = new ui::OptionGroup(this);
    grpView->Add(0, optView[0]);
    grpView->Add(1, optView[1]);

    mshflexList = new ui::FlexGrid(this);
    mshflexList->setObjectName(QStringLiteral("mshflexList"));
    mshflexList->setSelectionModeByRow(true);
    ui::SetGeometryTwips(mshflexList, 3900, 0, 11205, 8685);

    ui::SetSizeTwips(this, 15135, 8790);
    ui::SetFixedDialog(this);

    connect(Command1, &QPushButton::clicked, this, &frmRegisteredERPatient::Command1_Click);
    connect(grpView, &ui::OptionGroup::Click, this, &frmRegisteredERPatient::optView_Click);
    for (int i = 0; i < 3; ++i) {
        connect(txtSearch[i], &QLineEdit::textChanged, this, [this, i] { txtSearch_Change(i); });
        connect(ui::KeyHook::OnWidget(txtSearch[i]), &ui::KeyHook::KeyPress, this,
                [this, i](int& key) { txtSearch_KeyPress(i, key); });
        // QLineEdit has no signal for gaining focus, so eventFilter watches the boxes for it.
        txtSearch[i]->installEventFilter(this);
    }
    connect(mshflexList, &ui::FlexGrid::DblClick, this, &frmRegisteredERPatient::mshflexList_DblClick);
    connect(mshflexList, &ui::FlexGrid::KeyPress, this, &frmRegisteredERPatient::mshflexList_KeyPress);
    connect(mshflexList, &ui::FlexGrid::RowColChange, this, &frmRegisteredERPatient::mshflexList_RowColChange);
    connect(ui::KeyHook::OnWindow(this), &ui::KeyHook::KeyPress, this, &frmRegisteredERPatient::Form_KeyPress);
}

// The first search waits for the first showing. loaded_ is not lowered again in this class, so
// showing the same object a second time keeps the rows it had.
void frmRegisteredERPatient::showEvent(QShowEvent* event)
{
    QDialog::showEvent(event);
    ui::CenterOnScreen(this);
    if (!loaded_)
        Form_Load();
}

void frmRegisteredERPatient::Form_Load()
{
    loaded_ = true;
    core::PatientListRow = 0;
    SearchRegisteredPatients();
}

// 39 is the apostrophe. The key is passed by reference, and setting it to 0 drops it, as the Enter
// handlers do with 13.
void frmRegisteredERPatient::Form_KeyPress(int& keyAscii)
{
    if (keyAscii == 39)
        keyAscii = 0;
}

void frmRegisteredERPatient::keyPressEvent(QKeyEvent* event)
{
    // Enter belongs to the boxes and the list, and presses the button that has the focus.
    if (IsEnterKey(*event)) {
        PressFocusedButton(*this);
        event->accept();
        return;
    }
    QDialog::keyPressEvent(event);
}

bool frmRegisteredERPatient::eventFilter(QObject* watched, QEvent* event)
{
    if (event->type() == QEvent::FocusIn) {
        for (int i = 0; i < 3; ++i)
            if (watched == txtSearch[std::size_t(i)])
                txtSearch_GotFocus(i);
    }
    // The event is passed on, so the box still receives its focus as usual.
    return QDialog::eventFilter(watched, event);
}

void frmRegisteredERPatient::SearchRegisteredPatients()
{
    // The selection is emptied before the query runs, so a search that finds nothing or fails
    // leaves no earlier patient selected.
    core::SelectedHospNum.clear();
    core::SelectedIdNum.clear();
    lblRecNum->clear();
    // Lowered before the grid is touched: a RowColChange raised during the rebuild then finds
    // UpdateCounter inactive.
    hasRows_ = false;

    ui::FlexGrid& g = *mshflexList;
    g.setEnabled(true);
    // Redrawing must be switched on again on each way out below: no records, a filled list and a
    // caught exception.
    g.setRedraw(false);
    g.setRows(2);
    g.Clear();
    g.setFormatString(GridFormat);
    g.setCols(int(GridWidths.size()));
    for (int c = 0; c < int(GridWidths.size()); ++c)
        g.setColWidth(c, GridWidths[std::size_t(c)]);

    try {
        // The arguments go by position: a fixed "O", the view flag ("1" for previous, "0" for
        // current), then last name, hospital number and admission number. Searching the current
        // view for last name CRUZ passes "O", "0", "CRUZ" and two empty strings.
        db::Recordset rs = core::Conn().OpenProcedure(
            QStringLiteral("PATIENT_DATA..sp_Get_ER_PatientList"),
            {QStringLiteral("O"), optView[1]->isChecked() ? QStringLiteral("1") : QStringLiteral("0"),
             txtSearch[0]->text(), txtSearch[1]->text(), txtSearch[2]->text()});
        if (rs.IsEOF()) {
            // With no records the grid keeps its one blank row. Disabling it stops the user from
            // working in that row, and hasRows_ is still false, so PickCurrentRow would refuse it
            // too.
            g.setEnabled(false);
            g.setRedraw(true);
            return;
        }
        int row = 0;
        for (; !rs.IsEOF(); rs.MoveNext()) {
            ++row;
            // Row 0 holds the headings and row 1 already exists, so the grid grows from the second
            // record on. Three records end with 4 rows.
            if (row >= g.Rows())
                g.setRows(row + 1);
            for (int c = 0; c < 6; ++c) {
                const QString name = QString::fromLatin1(kResultColumns[c]);
                g.setTextMatrix(row, c + 1, rs.IsNull(name) ? QString() : rs.Text(name));
            }
        }
        // Raised before the row is set, so that UpdateCounter accepts the new position. The call
        // at the end fills the counter even if setRow raises no signal.
        hasRows_ = true;
        g.setEnabled(true);
        g.setRow(1);
        g.setCol(1);
        g.setRedraw(true);
        if (g.isVisible())
            g.setFocus();
        UpdateCounter();
    } catch (const std::exception& e) {
        // If reading fails partway, the rows copied so far stay on view, but hasRows_ is still
        // false and none of them can be picked.
        g.setRedraw(true);
        core::ShowErrorBox(e);
    }
}

void frmRegisteredERPatient::Command1_Click()
{
    SearchRegisteredPatients();
    core::PatientListRow = 1;
}

// The index is not needed, because the search reads the state of optView[1] itself. Text still
// standing in a box applies to the new view as well.
void frmRegisteredERPatient::optView_Click(int)
{
    SearchRegisteredPatients();
    core::PatientListRow = 1;
}

void frmRegisteredERPatient::txtSearch_GotFocus(int index)
{
    // One criterion at a time: entering a box empties the others.
    for (int i = 0; i < 3; ++i)
        if (i != index)
            txtSearch[std::size_t(i)]->clear();
}

void frmRegisteredERPatient::txtSearch_Change(int index)
{
    // Clearing a box also arrives here. With text in box 0 the button is enabled; entering box 1
    // clears box 0, which calls this with index 0 and disables the button again.
    Command1->setEnabled(!txtSearch[std::size_t(index)]->text().isEmpty());
}

// Enter searches even when the boxes are empty, although the button is disabled then. The other
// filtering applies to the last name box alone: keys that IsNumber accepts are dropped and the
// rest go through AllUppers. The two number boxes take keys unchanged.
void frmRegisteredERPatient::txtSearch_KeyPress(int index, int& keyAscii)
{
    if (keyAscii == 13) {
        keyAscii = 0;
        SearchRegisteredPatients();
        core::PatientListRow = 1;
        return;
    }
    if (index != 0)
        return;
    components::KeyPress& rules = KeyRules();
    if (rules.IsNumber(keyAscii))
        keyAscii = 0;
    else
        keyAscii = rules.AllUppers(keyAscii);
}

void frmRegisteredERPatient::UpdateCounter()
{
    if (!hasRows_)
        return;
    const ui::FlexGrid& g = *mshflexList;
    // The heading row is not counted: on row 3 of a 13-row grid the text is "3  out of  12".
    lblRecNum->setText(QString::number(g.Row()) + QStringLiteral("  out of  ") + QString::number(g.Rows() - 1));
}

void frmRegisteredERPatient::mshflexList_RowColChange() { UpdateCounter(); }

void frmRegisteredERPatient::PickCurrentRow()
{
    const ui::FlexGrid& g = *mshflexList;
    if (!hasRows_ || g.Row() < g.FixedRows())
        return;
    // Columns 1 and 2 are the hospital and admission numbers, as ordered in kResultColumns. Both
    // are stored before done, so they are ready when the dialog reports its result.
    core::SelectedHospNum = g.TextMatrix(g.Row(), 1);
    core::SelectedIdNum = g.TextMatrix(g.Row(), 2);
    done(QDialog::Accepted);
}

void frmRegisteredERPatient::mshflexList_DblClick() { PickCurrentRow(); }

void frmRegisteredERPatient::mshflexList_KeyPress(int& keyAscii)
{
    if (keyAscii != 13)
        return;
    keyAscii = 0;
    PickCurrentRow();
}

} // namespace registration
