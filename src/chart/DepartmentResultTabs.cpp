/*
 * Shows a visit's rehabilitation, nuclear, pulmonary and neurology results on four chart pages and
 * prints the pulmonary and neurology ones. BuildControls creates the controls, lays out the grids
 * and connects the signals. A loader empties its grid, reads the results for the visit number in
 * chart.txtId and hands them to ShowRows. Clicks and the report methods then read the grid's
 * current row back by column number; no copy of the results is kept beside the grid. Format
 * strings, widths, the order of the fields read and the column numbers in the handlers therefore
 * have to change together.
 */
#include "chart/DepartmentResultTabs.h"

#include "chart/ChartData.h"
#include "core/CurrentPatient.h"
#include "core/Handlers.h"
#include "core/ProgramState.h"
#include "core/modReports.h"
#include "platform/login/ProgramFiles.h"
#include "platform/login/clsCurrentuser.h"
#include "platform/db/Connection.h"
#include "platform/ui/Controls.h"
#include "platform/ui/FlexGrid.h"

#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTabWidget>
#include <QVBoxLayout>

#include <initializer_list>
#include <vector>

namespace chart {

namespace {

// The grids' layouts: the format string and the column widths in twips (column 0, the fixed one, practically
// hidden; every other column 1 twip wider than its round width).
constexpr const char* kRehabilitationFormat =
    " |<REF. NO |<REQ. NO |<EXAM. NAME |<RESULT DATE |<RESULT |<INITIALEVALUATION |<ENDORSEMENT ";
// Shared by two tabs: its nine columns, 0 to 8, fit the nuclear grid exactly, while the pulmonary
// grid has a tenth column that gets no heading here. ShowDetail relies on this common order to
// serve both grids.
constexpr const char* kNuclearPulmonaryFormat =
    " |<Trans. No |<Exam. Name               |<Trans. Date        |<Result Date       |<DR. Lastname |<DR. Firstname "
    "|<DR. Middlename |<Interpretation";
// PrintNeurologyResult reads Section as column 6 and File Number as column 7, so a column put in
// before them would change which report opens and for which file.
constexpr const char* kNeurologyFormat =
    " |<Exam. No  |<Exam. Name               |<Trans. Date        |<Charge Slip|<Request No.|<Section|<File Number";

// Columns 5, 6 and 7, the last three, hold the long texts that mshflexPT_Click copies into the
// boxes below the list.
const std::vector<int> kRehabilitationWidths{1, 1001, 1001, 2501, 1201, 2001, 2001, 2001};
// One entry per column of the format string, as LayOutGrid takes the number of columns from here:
// nine entries give columns 0 to 8.
const std::vector<int> kNuclearWidths{1, 1001, 3001, 2001, 2001, 1501, 1501, 1501, 1501};
// Column 9 holds the result's form type for the result print and is never visible.
const std::vector<int> kPulmonaryWidths{1, 1001, 3001, 2001, 2001, 1501, 1501, 1501, 1501, 0};
// Eight entries for the eight columns of kNeurologyFormat; a ninth would add a column without a
// heading.
const std::vector<int> kNeurologyWidths{1, 1001, 3001, 2001, 1001, 1001, 1001, 1001};

// Clears a grid and lays it out: one fixed row and column, two rows, the format string, then the widths (their
// count is the grid's column count).
void LayOutGrid(ui::FlexGrid* grid, const char* format, const std::vector<int>& widths)
{
    // Redraw stays off until the layout is complete, so that the half-built stages between Clear
    // and the last width are not painted.
    grid->setRedraw(false);
    grid->Clear();
    grid->setFixedRows(1);
    grid->setFixedCols(1);
    grid->setCols(int(widths.size()));
    grid->setRows(2);
    grid->setFormatString(QString::fromLatin1(format));
    // The widths are set after the format string, so that they have the last word on every column,
    // whatever the padding in the headings suggests.
    for (std::size_t col = 0; col < widths.size(); ++col)
        grid->setColWidth(int(col), widths[col]);
    grid->setRedraw(true);
}

// Writes the rows into a grid laid out by LayOutGrid, one grid row per result from row 1 on (none: the one empty
// row), and enables the grid only when there is a result to click. Every result gets a row of its own, whatever
// its first field holds.
void ShowRows(ui::FlexGrid* grid, const std::vector<QStringList>& rows)
{
    // The headings are read back from row 0, where the format string put them, so the captions are
    // written down in one place. The fixed column is left out: header 0 belongs to grid column 1,
    // and field 0 of a result likewise lands in column 1.
    QStringList headers;
    for (int col = grid->FixedCols(); col < grid->Cols(); ++col)
        headers << grid->TextMatrix(0, col);
    grid->Fill(headers, rows);
    grid->setEnabled(!rows.empty());
}

// The boxes show results and never take input. Tab moves on to the next control instead of staying
// in the text, which the tab order set by the layout methods depends on.
QPlainTextEdit* NewTextBox(QWidget* parent, const QString& name)
{
    auto* box = ui::New<QPlainTextEdit>(parent, name);
    box->setReadOnly(true);
    box->setTabChangesFocus(true);
    return box;
}

QPushButton* NewButton(QWidget* parent, const QString& name, const QString& caption)
{
    auto* button = ui::New<QPushButton>(parent, name);
    button->setText(caption);
    return button;
}

// The handlers treat a row as one result whichever cell was clicked, so the selection covers the
// whole row.
ui::FlexGrid* NewGrid(QWidget* parent, const QString& name)
{
    auto* grid = ui::New<ui::FlexGrid>(parent, name);
    grid->setSelectionModeByRow(true);
    return grid;
}

// The detail line of the nuclear and pulmonary tabs inside their frame: the captions (labels 0 to 4, in the tab's
// own numbering) and the value labels 5 to 9 in two lines, the interpretation box below.
struct DetailCaptions {
    // Positions in the label array. The five must be distinct and lie within 0 to 4: a number used
    // twice would leave another entry null when the line is laid out.
    int transNo, resultDate, doctor, transDate, examName;
    const char* doctorCaption;
};
// Creates the ten labels, stores them in info and fills the frame. The interpretation box must
// exist already, since it goes in last and takes the remaining height.
void LayOutDetail(QGroupBox* frame, const char* name, std::array<QLabel*, 10>& info, QPlainTextEdit* interpretation,
                  const DetailCaptions& captions)
{
    const std::pair<int, const char*> texts[] = {{captions.transNo, "Trans. No."},
                                                 {captions.resultDate, "Result Date"},
                                                 {captions.doctor, captions.doctorCaption},
                                                 {captions.transDate, "Trans. Date"},
                                                 {captions.examName, "Exam Name"}};
    // The tab's numbering decides the slot. With the pulmonary captions {0, 2, 4, 1, 3}, "Result
    // Date" becomes label 2 and "Exam Name" label 3; with the nuclear {0, 4, 3, 2, 1} they are
    // labels 4 and 1.
    for (const auto& [index, text] : texts)
        info[std::size_t(index)] =
            ui::NewLabel(frame, QString::fromLatin1(text), ui::Indexed(name, index));
    // The value labels start empty, so the sunken panel is what marks them as fields before a row
    // is picked. Their text can be selected for copying, and long names wrap instead of widening
    // the frame.
    for (int i = 5; i < 10; ++i) {
        QLabel* value = ui::NewLabel(frame, QString(), ui::Indexed(name, i));
        value->setFrameShape(QFrame::Panel);
        value->setFrameShadow(QFrame::Sunken);
        value->setTextInteractionFlags(Qt::TextSelectableByMouse);
        value->setWordWrap(true);
        info[std::size_t(i)] = value;
    }
    // Created without a widget because it is nested in the frame's column below, which also
    // supplies the outer margins.
    auto* line = ui::Grid(nullptr);
    line->setContentsMargins(0, 0, 0, 0);
    // Line 1: transaction, result date, doctor; line 2: transaction date, exam name.
    line->addWidget(info[std::size_t(captions.transNo)], 0, 0);
    // The value labels, unlike the captions, have the same meaning on both tabs: 5 transaction
    // number, 6 transaction date, 7 result date, 8 exam name, 9 doctor. ShowDetail writes them by
    // these numbers.
    line->addWidget(info[5], 0, 1);
    line->addWidget(info[std::size_t(captions.resultDate)], 0, 2);
    line->addWidget(info[7], 0, 3);
    line->addWidget(info[std::size_t(captions.doctor)], 0, 4);
    line->addWidget(info[9], 0, 5);
    line->addWidget(info[std::size_t(captions.transDate)], 1, 0);
    line->addWidget(info[6], 1, 1);
    line->addWidget(info[std::size_t(captions.examName)], 1, 2);
    // The exam name spans columns 3 to 5, the room that the result date and the doctor take up in
    // the line above.
    line->addWidget(info[8], 1, 3, 1, 3);
    // The value columns share the spare width; the caption columns 0, 2 and 4 keep the size of
    // their texts.
    for (int col : {1, 3, 5})
        line->setColumnStretch(col, 1);
    auto* column = ui::Column(frame);
    column->addLayout(line);
    column->addWidget(interpretation, 1);
}

// Leaves the captions, labels 0 to 4, alone. The value labels must have been created by
// LayOutDetail, as the pointers are used unchecked.
void EmptyDetail(const std::array<QLabel*, 10>& info, QPlainTextEdit* interpretation)
{
    for (int i = 5; i < 10; ++i)
        info[std::size_t(i)]->clear();
    interpretation->clear();
}

} // namespace

// One part serves four pages, so it is registered with each of them. The loaders work on controls
// that are null until BuildControls has run, and the functions put into chart.procs hold this
// pointer, so they must not be called once the part is gone.
DepartmentResultTabs::DepartmentResultTabs(frmFinal& chart) : ChartPart(chart)
{
    for (frmFinal::ResultTab page : {frmFinal::ResultRehabilitation, frmFinal::ResultNuclear,
                                     frmFinal::ResultPulmonary, frmFinal::ResultNeurology})
        BuildWithPage(chart.ResultPage(page));
    chart.procs.Get_PTResults = Lazily([this] { Get_PTResults(); });
    chart.procs.Get_NuclearResults = Lazily([this] { Get_NuclearResults(); });
    chart.procs.Get_PulmoResults = Lazily([this] { Get_PulmoResults(); });
    chart.procs.Get_NeuroResults = Lazily([this] { Get_NeuroResults(); });
}

// The LayOut methods come first because they create the grids and buttons that the rest of this
// method sets up and connects.
void DepartmentResultTabs::BuildControls()
{
    LayOutRehabilitation();
    LayOutNuclear();
    LayOutPulmonary();
    LayOutNeurology();

    LayOutGrid(mshflexPT, kRehabilitationFormat, kRehabilitationWidths);
    LayOutGrid(mshflexNuclear, kNuclearPulmonaryFormat, kNuclearWidths);
    LayOutGrid(chart.mshflexPulmo, kNuclearPulmonaryFormat, kPulmonaryWidths);
    LayOutGrid(mshflexNeuro, kNeurologyFormat, kNeurologyWidths);
    // The View buttons act on a picked row, and a newly built tab has none.
    cmdPulmoView->setEnabled(false);
    cmdNeuro[1]->setEnabled(false);

    // A click (or the keyboard moving the current row) shows the row.
    const std::pair<ui::FlexGrid*, void (DepartmentResultTabs::*)()> clicks[] = {
        {mshflexPT, &DepartmentResultTabs::mshflexPT_Click},
        {mshflexNuclear, &DepartmentResultTabs::mshflexNuclear_Click},
        {chart.mshflexPulmo, &DepartmentResultTabs::mshflexPulmo_Click},
        {mshflexNeuro, &DepartmentResultTabs::mshflexNeuro_Click}};
    // Both signals lead to the same handler, so a click that also moves the current row can run it
    // twice; the second run just writes the same texts again. The handler is captured by an
    // initialiser because a structured binding cannot be captured by name in C++17.
    for (const auto& [grid, handler] : clicks) {
        QObject::connect(grid, &ui::FlexGrid::Click, &chart, [this, handler = handler] { (this->*handler)(); });
        QObject::connect(grid, &ui::FlexGrid::RowColChange, &chart, [this, handler = handler] { (this->*handler)(); });
    }
    QObject::connect(cmdNuclear[0], &QPushButton::clicked, &chart, [this] { cmdNuclear_Click(0); });
    QObject::connect(cmdPulmo[0], &QPushButton::clicked, &chart, [this] { cmdPulmo_Click(0); });
    QObject::connect(cmdNeuro[0], &QPushButton::clicked, &chart, [this] { cmdNeuro_Click(0); });
    QObject::connect(cmdNeuro[1], &QPushButton::clicked, &chart, [this] { cmdNeuro_Click(1); });
    QObject::connect(cmdPulmoView, &QPushButton::clicked, &chart, [this] { cmdPulmoView_Click(); });
}

// ---- Layouts

void DepartmentResultTabs::LayOutRehabilitation()
{
    QWidget* page = chart.ResultPage(frmFinal::ResultRehabilitation);
    lblFinal20 = ui::NewLabel(page, QStringLiteral("List of Examinations"), ui::Indexed("lblFinal", 20));
    mshflexPT = NewGrid(page, QStringLiteral("mshflexPT"));
    static const char* const captions[] = {"Result", "Initial Evaluation", "Endorsement"};
    auto* frames = ui::Row();
    // Frame, box and grid column go together by index: box i sits in frame i and later shows
    // column 5 + i, so the order of the captions must follow the order of the grid's last three
    // columns.
    for (int i = 0; i < 3; ++i) {
        fraPT[std::size_t(i)] = ui::NewFrame(page, ui::Indexed("fraPT", i), QString::fromLatin1(captions[i]));
        txtPT[std::size_t(i)] = NewTextBox(fraPT[std::size_t(i)], ui::Indexed("txtPT", i));
        ui::Column(fraPT[std::size_t(i)])->addWidget(txtPT[std::size_t(i)]);
        frames->addWidget(fraPT[std::size_t(i)], 1);
    }
    auto* column = ui::Column(page);
    column->addWidget(lblFinal20);
    column->addWidget(mshflexPT, 3);
    column->addLayout(frames, 2);
    // Qt chains the tab order pair by pair, so the calls have to run from the first control to the
    // last.
    QWidget::setTabOrder(mshflexPT, txtPT[0]);
    QWidget::setTabOrder(txtPT[0], txtPT[1]);
    QWidget::setTabOrder(txtPT[1], txtPT[2]);
}

void DepartmentResultTabs::LayOutNuclear()
{
    QWidget* page = chart.ResultPage(frmFinal::ResultNuclear);
    // These two headings are kept in the chart's own label array but are created here, whereas the
    // pulmonary tab finds its heading ready made and just sets the text.
    chart.lblHead[7] = ui::NewLabel(page, QStringLiteral("List of Examinations"), ui::Indexed("lblHead", 7));
    chart.lblHead[6] = ui::NewLabel(page, QStringLiteral("Interpretation"), ui::Indexed("lblHead", 6));
    mshflexNuclear = NewGrid(page, QStringLiteral("mshflexNuclear"));
    fraInterpretation = ui::NewFrame(page, QStringLiteral("fraInterpretation"), QString());
    txtNucInterp = NewTextBox(fraInterpretation, QStringLiteral("txtNucInterp"));
    // The frame and the text box are created above because LayOutDetail places the box inside the
    // frame. The five numbers follow the order of the DetailCaptions fields: transaction number,
    // result date, doctor, transaction date, exam name.
    LayOutDetail(fraInterpretation, "lblNuclearInfo", lblNuclearInfo, txtNucInterp, {0, 4, 3, 2, 1, "Attending Dr."});
    cmdNuclear[0] = NewButton(page, ui::Indexed("cmdNuclear", 0), QStringLiteral("Refresh"));

    auto* grid = ui::Grid(page);
    grid->addWidget(chart.lblHead[7], 0, 0);
    grid->addWidget(chart.lblHead[6], 0, 1);
    grid->addWidget(mshflexNuclear, 1, 0);
    grid->addWidget(fraInterpretation, 1, 1);
    grid->addLayout(ui::Cell({cmdNuclear[0]}), 2, 0);
    grid->setColumnStretch(0, 3);
    grid->setColumnStretch(1, 2);
    grid->setRowStretch(1, 1);
    QWidget::setTabOrder(mshflexNuclear, txtNucInterp);
    QWidget::setTabOrder(txtNucInterp, cmdNuclear[0]);
}

void DepartmentResultTabs::LayOutPulmonary()
{
    // The page's grid holds the two headings, the list and the frame; the buttons go below the list. The frame
    // holds the detail line and the interpretation, so that hiding it leaves the list alone on the page.
    QWidget* page = chart.ResultPage(frmFinal::ResultPulmonary);
    // The heading, the frame and the page's layout belong to the chart and must exist before this
    // method runs; the grid, the text box and the buttons are added to them here.
    chart.lblHead[10]->setText(QStringLiteral("List of Examinations"));
    chart.mshflexPulmo = ui::New<ui::FlexGrid>(page, QStringLiteral("mshflexPulmo"));
    txtPulmoInterpretation = NewTextBox(chart.fraPulmo, QStringLiteral("txtPulmoInterpretation"));
    LayOutDetail(chart.fraPulmo, "lblPulmoInfo", lblPulmoInfo, txtPulmoInterpretation, {0, 2, 4, 1, 3, "Doctor"});
    cmdPulmo[0] = NewButton(page, ui::Indexed("cmdPulmo", 0), QStringLiteral("Refresh"));
    cmdPulmoView = NewButton(page, QStringLiteral("cmdPulmoView"), QStringLiteral("View"));
    // The page already has a layout, so the new controls join it in the free cells of column 0. If
    // that layout were not a grid, the list and the buttons would stay unplaced.
    if (auto* grid = qobject_cast<QGridLayout*>(page->layout())) {
        grid->addWidget(chart.mshflexPulmo, 1, 0);
        grid->addLayout(ui::Cell({cmdPulmo[0], cmdPulmoView}), 2, 0);
        grid->setColumnStretch(0, 3);
        grid->setColumnStretch(1, 2);
        grid->setRowStretch(1, 1);
    }
    QWidget::setTabOrder(chart.mshflexPulmo, txtPulmoInterpretation);
    QWidget::setTabOrder(txtPulmoInterpretation, cmdPulmo[0]);
    QWidget::setTabOrder(cmdPulmo[0], cmdPulmoView);
}

void DepartmentResultTabs::LayOutNeurology()
{
    QWidget* page = chart.ResultPage(frmFinal::ResultNeurology);
    mshflexNeuro = NewGrid(page, QStringLiteral("mshflexNeuro"));
    cmdNeuro[0] = NewButton(page, ui::Indexed("cmdNeuro", 0), QStringLiteral("Refresh"));
    cmdNeuro[1] = NewButton(page, ui::Indexed("cmdNeuro", 1), QStringLiteral("View"));
    // There are no detail controls on this page, so the list takes the full height above the
    // buttons.
    auto* column = ui::Column(page);
    column->addWidget(mshflexNeuro, 1);
    column->addLayout(ui::Cell({cmdNeuro[0], cmdNeuro[1]}));
    QWidget::setTabOrder(mshflexNeuro, cmdNeuro[0]);
    QWidget::setTabOrder(cmdNeuro[0], cmdNeuro[1]);
}

// Changes the width shares alone: LayOutPulmonary gives column 0 a stretch of 3 and column 1 a
// stretch of 2, and with the latter at 0 the spare width goes to the list.
void DepartmentResultTabs::Form_Activate()
{
    // With the result print on, the window's activation hides the interpretation frame and its heading: the list
    // then takes the page's whole width.
    if (core::AppParams.EnablePulmoResultPrint())
        if (auto* grid = qobject_cast<QGridLayout*>(chart.ResultPage(frmFinal::ResultPulmonary)->layout()))
            grid->setColumnStretch(1, 0);
}

// ---- The loaders

void DepartmentResultTabs::Get_PTResults()
{
    // Grid and boxes are emptied before the read, so if it throws, the tab is blank instead of
    // still showing the results of an earlier read.
    LayOutGrid(mshflexPT, kRehabilitationFormat, kRehabilitationWidths);
    for (QPlainTextEdit* box : txtPT)
        box->clear();
    ShowRows(mshflexPT, data::RehabilitationResults(core::Conn(), chart.txtId->text()));
}

void DepartmentResultTabs::Get_NuclearResults()
{
    // Same order as in Get_PTResults: the old list and the old details go first, then comes the
    // read that can fail.
    LayOutGrid(mshflexNuclear, kNuclearPulmonaryFormat, kNuclearWidths);
    EmptyDetail(lblNuclearInfo, txtNucInterp);
    ShowRows(mshflexNuclear, data::NuclearResults(core::Conn(), chart.txtId->text()));
}

void DepartmentResultTabs::Get_PulmoResults()
{
    LayOutGrid(chart.mshflexPulmo, kNuclearPulmonaryFormat, kPulmonaryWidths);
    EmptyDetail(lblPulmoInfo, txtPulmoInterpretation);
    // View prints the result shown: with the list read afresh nothing is shown until a row is picked.
    cmdPulmoView->setEnabled(false);
    // The print setting is passed to the read as well. PrintPulmonaryResult tests the same setting
    // before it looks at the form type in column 9, so list and report have to agree on it.
    ShowRows(chart.mshflexPulmo, data::PulmonaryResults(core::Conn(), chart.txtId->text(),
                                                        core::AppParams.EnablePulmoResultPrint()));
}

void DepartmentResultTabs::Get_NeuroResults()
{
    LayOutGrid(mshflexNeuro, kNeurologyFormat, kNeurologyWidths);
    // View prints the row picked: with the list read afresh it waits for a pick.
    cmdNeuro[1]->setEnabled(false);
    // The section and the file number that the report needs come with these rows; nothing is read
    // again when View is pressed.
    ShowRows(mshflexNeuro, data::NeurologyResults(core::Conn(), chart.txtId->text()));
}

// ---- Rows and buttons

void DepartmentResultTabs::mshflexPT_Click()
{
    for (QPlainTextEdit* box : txtPT)
        box->clear();
    // Row is the grid's current row, which the click or the keyboard has already moved by the time
    // the handler runs. Columns 5 to 7 go into boxes 0 to 2, so the endorsement, box 2, comes from
    // column 7.
    const int row = mshflexPT->Row();
    for (int i = 0; i < 3; ++i)
        txtPT[std::size_t(i)]->setPlainText(mshflexPT->TextMatrix(row, 5 + i));
}

// Works for both grids because columns 1 to 8 mean the same in them. The old texts are cleared
// before the row count is checked, so a false result leaves the detail empty and not on the
// previous row.
bool DepartmentResultTabs::ShowDetail(const ui::FlexGrid* grid, const std::array<QLabel*, 10>& info,
                                      QPlainTextEdit* interpretation)
{
    EmptyDetail(info, interpretation);
    if (grid->Rows() <= 1)
        return false;
    const int row = grid->Row();
    const auto cell = [grid, row](int col) { return grid->TextMatrix(row, col); };
    // Label order and column order differ: label 6 takes the transaction date from column 3, label
    // 8 the exam name from column 2.
    info[5]->setText(cell(1));
    info[6]->setText(cell(3));
    info[7]->setText(cell(4));
    info[8]->setText(cell(2));
    // Joins last, first and middle name, columns 5 to 7, as "Lastname , Firstname Middlename".
    info[9]->setText(cell(5) + QStringLiteral(" , ") + cell(6) + QStringLiteral(" ") + cell(7));
    interpretation->setPlainText(cell(8));
    return true;
}

// The result of ShowDetail is not needed here, since this tab has no View button to switch on.
void DepartmentResultTabs::mshflexNuclear_Click() { ShowDetail(mshflexNuclear, lblNuclearInfo, txtNucInterp); }

// View goes on only after a row has been shown, because the report is made from the grid's current
// row.
void DepartmentResultTabs::mshflexPulmo_Click()
{
    if (ShowDetail(chart.mshflexPulmo, lblPulmoInfo, txtPulmoInterpretation))
        cmdPulmoView->setEnabled(true);
}

// There is nothing to display for a neurology row. The pick just enables View, and the row itself
// is looked up when the report is made.
void DepartmentResultTabs::mshflexNeuro_Click() { cmdNeuro[1]->setEnabled(true); }

void DepartmentResultTabs::cmdNuclear_Click(int index)
{
    // The loaders pass a failed read on to their caller. Here that is a button's slot, and an
    // exception must not travel on into Qt's event loop, hence Guarded.
    if (index == 0)
        core::Guarded([this] { Get_NuclearResults(); });
}

void DepartmentResultTabs::cmdPulmo_Click(int index)
{
    if (index == 0)
        core::Guarded([this] { Get_PulmoResults(); });
}

void DepartmentResultTabs::cmdNeuro_Click(int index)
{
    // Both branches can throw, the first while reading the list and the second while preparing a
    // report, so both go through Guarded.
    if (index == 0)
        core::Guarded([this] { Get_NeuroResults(); });
    else if (index == 1)
        core::Guarded([this] { PrintNeurologyResult(); });
}

// ---- The result reports

void DepartmentResultTabs::cmdPulmoView_Click()
{
    core::Guarded([this] { PrintPulmonaryResult(); });
}

// Chooses among three reports in a fixed order: the site comes first, then the result print
// setting, then the general report. At BALQ the setting is therefore never looked at.
void DepartmentResultTabs::PrintPulmonaryResult()
{
    const ui::FlexGrid* grid = chart.mshflexPulmo;
    const int row = grid->Row();
    const QString transNum = grid->TextMatrix(row, 1);
    const QString hospNum = chart.txtPno->text().trimmed();
    const QString reports = login::ReportsFolder();
    if (core::AtSite(u"BALQ")) {
        if (grid->Rows() == 1)
            return;
        // CurrentUser can be null, in which case the report gets an empty name instead of the
        // method failing.
        const QString user = core::CurrentUser ? core::CurrentUser->EmployeeName() : QString();
        // The values carry no names and count by position, eleven in all, so an entry added,
        // dropped or moved shifts the ones after it.
        core::PrepareReport(reports + QStringLiteral("/PulmoResult_ABG_WithNValues.rpt"),
                            {QString(), core::HospitalAddress, QString(), chart.txtPatient->text(),
                             chart.txtAge->text(), chart.txtSex->text(), chart.txtPno->text(), chart.txtRoom->text(),
                             chart.txtDoctor2->text(), transNum.trimmed(), user});
        core::ShowReport(false, QStringLiteral("Pulmo Result"), false, false, 125);
        return;
    }
    // The two reports below take the same three values in the same order: transaction number,
    // hospital number, hospital address.
    const QList<QVariant> values{transNum, hospNum, core::HospitalAddress.trimmed()};
    if (core::AppParams.EnablePulmoResultPrint()) {
        // Only the arterial blood gas form prints here.
        if (grid->TextMatrix(row, 9) != QLatin1String("A"))
            return;
        core::PrepareReport(reports + QStringLiteral("/ABGResult.Rpt"), values);
        core::ShowReport(false, QStringLiteral("ABG RESULT"), false, false, 125);
        return;
    }
    core::PrepareReport(reports + QStringLiteral("/Pulmo_PrintResult.RPT"), values);
    core::ShowReport(false, QStringLiteral("Pulmonary Result"), false, false, 125);
    // Reached by the general report alone, as the branches above return earlier and leave View on.
    // If preparing or showing the report throws, this line is skipped and View can be pressed
    // again.
    cmdPulmoView->setEnabled(false);
}

void DepartmentResultTabs::PrintNeurologyResult()
{
    const int row = mshflexNeuro->Row();
    // Trimmed so that blanks around the stored text neither defeat the comparison with "A" nor end
    // up in the report's file number.
    const QString section = mshflexNeuro->TextMatrix(row, 6).trimmed();
    const QString fileNum = mshflexNeuro->TextMatrix(row, 7).trimmed();
    const QString reports = login::ReportsFolder();
    if (section == QLatin1String("A")) {
        core::PrepareReport(reports + QStringLiteral("/EEGReport.Rpt"), {fileNum});
    } else {
        // The main report takes the file number alone, while its two subreports need the hospital
        // number too. They are prepared after the main report they belong to and before ShowReport
        // opens the window.
        const QString hospNum = chart.txtPno->text().trimmed();
        core::PrepareReport(reports + QStringLiteral("/EMG-NCVReport.Rpt"), {fileNum});
        core::PrepareSubreport(QStringLiteral("NCVDataReport"), {fileNum, hospNum});
        core::PrepareSubreport(QStringLiteral("EMGDataReport"), {fileNum, hospNum});
    }
    core::ShowReport(false, QStringLiteral("Neurology Results Viewing"), false, false, 125);
}

// Returns the base class, so the caller can hold this part without knowing its concrete type.
std::unique_ptr<ChartPart> MakeDepartmentResultTabs(frmFinal& chart)
{
    return std::make_unique<DepartmentResultTabs>(chart);
}

} // namespace chart
