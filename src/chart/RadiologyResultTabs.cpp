/*
 * Fills the chart's X-ray, ultrasound and CT pages from one set of code, with kSections and
 * kDetails holding what differs between the three. BuildControls creates the widgets first, then
 * Load reads a section's results into its grid, and ShowResult turns the current grid row into the
 * detail line and the formatted interpretation. listed_ and shownRow_ tie these steps together:
 * Load resets both, ShowResult sets shownRow_ once a row has been read completely, and the two
 * print methods work from shownRow_. Printing stages one row in the database and then opens the
 * report, by one of two routes chosen by site.
 */
#include "chart/RadiologyResultTabs.h"

#include "chart/ChartData.h"
#include "chart/ChartHeader.h"
#include "core/CurrentPatient.h"
#include "core/Handlers.h"
#include "core/ProgramState.h"
#include "core/modReports.h"
#include "platform/login/ProgramFiles.h"
#include "platform/login/clsCurrentuser.h"
#include "platform/ui/Controls.h"
#include "platform/ui/FlexGrid.h"
#include "platform/ui/RtfReader.h"

#include <QGridLayout>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTextEdit>
#include <QVBoxLayout>

#include <vector>

namespace chart {

namespace {

// The grids' layout: the format string, then the widths in twips (column 0, the fixed one, practically hidden;
// every other column 1 twip wider than its round width).
constexpr const char* kFormat = " |<Trans. No |<Exam. Name               |<Trans. Date        |<Result Date       "
                                "|<DR. Lastname |<DR. Firstname |<DR. Middlename |<Interpretation";
// The number of entries also sets the column count in LayOutGrid, so a column added here needs its
// field in kFormat too. Both have nine now, columns 0 to 8.
const std::vector<int> kWidths{1, 1001, 3001, 2001, 2001, 1501, 1501, 1501, 1501};

// What sets the three sections apart.
struct RadiologySection {
    const char* kind;            // the result library's kind and the interpretation's table
    int printType;               // STATION..sp_Nurse_Get_RadiologyResults
    const char* inquiryType;     // STATION..spNurse_Get_RadioResultInquiry
    const char* heading;         // report parameter 1
    const char* caption;         // the report window's caption
    bool viewOffAfterPrint;      // View waits for the next pick after a print
    const char* inquiryHeading;  // report parameter 1 of the inquiry print (X-ray: by the section read)
    const char* inquiryTitle;    // the reading doctor's title on the inquiry print
    const char* doctorCaption;   // the detail line's doctor caption
    const char* tabName;         // the names of the tab's controls
    const char* gridName;
    const char* frameName;
    const char* boxName;
};
// Indexed by Section, so the rows must stay in the enum's order. The three codes number the
// sections differently and none can be derived from another: ultrasound has kind 2, print type 3
// and inquiry type 3, while CT has kind 3, print type 2 and inquiry type 1.
const RadiologySection kSections[RadiologyResultTabs::SectionCount] = {
    {"1", 1, "2", "X-RAY SECTION", "Xray Result", true, "RADIOLOGY SECTION", "Radiologist", "Radiologist",
     "cmdResultX", "mshflexXray", "fraXray", "txtXrayInterp"},
    {"2", 3, "3", "ULTRASOUND SECTION", "ULTRASOUND Result", false, "ULTRASOUND SECTION", "Ultrasonologist",
     "Sonologist", "cmdResultU", "mshflexUltra", "fraUltra", "txtUltraInterp"},
    {"3", 2, "1", "C.T. SCAN SECTION", "CTSCAN Result", true, "CT-SCAN SECTION", "Radiologist", "Radiologist",
     "cmdCTexit", "mshflexCT", "fraCT", "txtCTInterp"}};

// The detail line's labels in lblXrayInfo, by section: caption and value of each detail.
enum Detail { TransNo, TransDate, ResultDate, Exam, Films, Doctor, DetailCount };
struct DetailLabels {
    int caption[RadiologyResultTabs::SectionCount];
    int value[RadiologyResultTabs::SectionCount];
};
// Rows follow Detail, columns follow Section. The indexes 0 to 35 each occur once and together
// fill lblXrayInfo, so a changed number must not collide with another. For example, the ultrasound
// exam name has its caption in label 20 and its value in label 14.
const DetailLabels kDetails[DetailCount] = {
    {{0, 23, 35}, {6, 17, 29}}, // "Trans. No."
    {{1, 22, 34}, {7, 16, 28}}, // "Trans.Date"
    {{2, 21, 33}, {8, 15, 27}}, // "Result Date"
    {{3, 20, 32}, {9, 14, 26}}, // "Exam Name"
    {{4, 19, 31}, {10, 13, 25}}, // "No. of Films", never filled
    {{5, 18, 30}, {11, 12, 24}}, // "Radiologist" / "Sonologist"
};
// The null entry belongs to Doctor, whose caption differs by section; LayOut takes it from
// doctorCaption instead.
const char* const kDetailCaptions[DetailCount] = {"Trans. No.", "Trans.Date", "Result Date", "Exam Name",
                                                  "No. of Films", nullptr};

// Clears the grid and lays it out: one fixed row and column, two rows, the format string, the widths.
void LayOutGrid(ui::FlexGrid* grid)
{
    // Redrawing is held back until the whole layout stands.
    grid->setRedraw(false);
    grid->Clear();
    grid->setFixedRows(1);
    grid->setFixedCols(1);
    grid->setCols(int(kWidths.size()));
    // One heading row and one empty data row. An empty list therefore still has a row 1 that can
    // become current, which is why listed_ is kept beside the grid.
    grid->setRows(2);
    // The widths are set after the format string, so the ones in kWidths are those that stand in
    // the end.
    grid->setFormatString(QString::fromLatin1(kFormat));
    for (std::size_t col = 0; col < kWidths.size(); ++col)
        grid->setColWidth(int(col), kWidths[col]);
    grid->setRedraw(true);
}

// Gives an empty code when there is no current user, so the print methods need no null test of
// their own.
QString UserCode() { return core::CurrentUser ? core::CurrentUser->EmployeeCode() : QString(); }

} // namespace

// BuildControls lays out the three sections together, so it is tied to each of the three pages.
// The loaders use grids_ and boxes_, which are null until BuildControls has run; the chart reaches
// them through procs wrapped by Lazily, not as plain calls.
RadiologyResultTabs::RadiologyResultTabs(frmFinal& chart) : ChartPart(chart)
{
    for (frmFinal::ResultTab page : {frmFinal::ResultXray, frmFinal::ResultUltrasound, frmFinal::ResultCT})
        BuildWithPage(chart.ResultPage(page));
    chart.procs.Get_XrayResults = Lazily([this] { Get_XrayResults(); });
    chart.procs.Get_UltrasoundResults = Lazily([this] { Get_UltrasoundResults(); });
    chart.procs.Get_CTResults = Lazily([this] { Get_CTResults(); });
}

// LayOut must run for the sections before anything else here, since it creates the grids, boxes
// and Refresh buttons that the rest copies, lays out and connects.
void RadiologyResultTabs::BuildControls()
{
    for (int s = 0; s < SectionCount; ++s)
        LayOut(Section(s));
    // The named members point to the same widgets as the arrays; the methods here work through the
    // arrays, indexed by section.
    mshflexXray = grids_[Xray];
    mshflexUltra = grids_[Ultrasound];
    mshflexCT = grids_[CT];
    txtXrayInterp = boxes_[Xray];
    txtUltraInterp = boxes_[Ultrasound];
    txtCTInterp = boxes_[CT];

    for (int s = 0; s < SectionCount; ++s) {
        const auto section = Section(s);
        LayOutGrid(grids_[section]);
        ViewButton(section)->setEnabled(false);
        const auto show = [this, section] { ShowResult(section); };
        // Both signals are needed: a click on the row that is already current changes no row, and
        // the keyboard moves the row without a click. ShowResult clears before it fills, so
        // running twice for one pick ends in the same state.
        QObject::connect(grids_[section], &ui::FlexGrid::Click, &chart, show);
        QObject::connect(grids_[section], &ui::FlexGrid::RowColChange, &chart, show);
    }
    // Pairs each button array of the chart with the handler of its section. The arrays are held by
    // pointer, so the buttons LayOut has just put into them are the ones connected.
    const std::pair<std::array<QPushButton*, 3>*, void (RadiologyResultTabs::*)(int)> arrays[] = {
        {&chart.cmdResultX, &RadiologyResultTabs::cmdResultX_Click},
        {&chart.cmdResultU, &RadiologyResultTabs::cmdResultU_Click},
        {&chart.cmdCTExit, &RadiologyResultTabs::cmdCTexit_Click}};
    // Connects Refresh (0) and View (2). Index 1 is passed over because LayOut puts no button
    // there. The handler is copied into the lambda, which outlives the local table.
    for (const auto& [buttons, handler] : arrays)
        for (int index : {0, 2})
            QObject::connect((*buttons)[std::size_t(index)], &QPushButton::clicked, &chart,
                             [this, handler = handler, index] { (this->*handler)(index); });
}

QPushButton* RadiologyResultTabs::ViewButton(Section section) const
{
    switch (section) {
    case Xray:
        return chart.cmdResultX[2];
    case Ultrasound:
        return chart.cmdResultU[2];
    default:
        return chart.cmdCTExit[2];
    }
}

// ---- Layout: the detail line across the top; below it the interpretation on the left and the list on the right,
// each under its heading; Refresh and View under the list.

void RadiologyResultTabs::LayOut(Section section)
{
    // In Section's order, as it is indexed by section.
    static const frmFinal::ResultTab pages[SectionCount] = {frmFinal::ResultXray, frmFinal::ResultUltrasound,
                                                            frmFinal::ResultCT};
    const RadiologySection& info = kSections[section];
    QWidget* page = chart.ResultPage(pages[section]);

    for (int d = 0; d < DetailCount; ++d) {
        const int caption = kDetails[d].caption[section];
        const int value = kDetails[d].value[section];
        // Worked through for the ultrasound doctor: the table's caption is null, so label 18 shows
        // "Sonologist", and label 12 is made empty for the doctor's name.
        const char* text = kDetailCaptions[d] ? kDetailCaptions[d] : info.doctorCaption;
        lblXrayInfo[std::size_t(caption)] =
            ui::NewLabel(page, QString::fromLatin1(text), ui::Indexed("lblXrayInfo", caption));
        QLabel* shown = ui::NewLabel(page, QString(), ui::Indexed("lblXrayInfo", value));
        shown->setFrameShape(QFrame::Panel);
        shown->setFrameShadow(QFrame::Sunken);
        // Lets the user mark a value with the mouse and copy it, though it can't be edited.
        shown->setTextInteractionFlags(Qt::TextSelectableByMouse);
        lblXrayInfo[std::size_t(value)] = shown;
    }
    // Two headings per section: X-ray takes lblHead 0 and 1, ultrasound 2 and 3, CT 4 and 5.
    const int interpretationHead = 2 * section;
    const int listHead = 2 * section + 1;
    chart.lblHead[std::size_t(interpretationHead)] =
        ui::NewLabel(page, QStringLiteral("Interpretation"), ui::Indexed("lblHead", interpretationHead));
    chart.lblHead[std::size_t(listHead)] =
        ui::NewLabel(page, QStringLiteral("List of Examinations"), ui::Indexed("lblHead", listHead));

    QGroupBox* frame = ui::NewFrame(page, QString::fromLatin1(info.frameName), QString());
    auto* box = ui::New<QTextEdit>(frame, QString::fromLatin1(info.boxName));
    box->setReadOnly(true);
    // Tab leaves the box for the next control, so the tab order set at the end of this method also
    // works from inside it.
    box->setTabChangesFocus(true);
    box->setAcceptRichText(true);
    ui::Column(frame)->addWidget(box);
    (section == Xray ? fraXray : section == Ultrasound ? fraUltra : fraCT) = frame;
    boxes_[section] = box;

    auto* grid = ui::New<ui::FlexGrid>(page, QString::fromLatin1(info.gridName));
    grid->setSelectionModeByRow(true);
    grids_[section] = grid;

    std::array<QPushButton*, 3>& buttons = section == Xray         ? chart.cmdResultX
                                           : section == Ultrasound ? chart.cmdResultU
                                                                   : chart.cmdCTExit;
    // Only Refresh is created here. The View button at index 2 is the chart's and must exist
    // before this method runs, because the layout and the tab order below use it.
    buttons[0] = ui::New<QPushButton>(page, ui::Indexed(info.tabName, 0));
    buttons[0]->setText(QStringLiteral("Refresh"));

    // Line 1: transaction number, result date, doctor; line 2: transaction date, exam, films.
    auto* detail = ui::Grid(nullptr);
    detail->setContentsMargins(0, 0, 0, 0);
    // Each detail takes two neighbouring columns, caption at 2k and value at 2k + 1. Doctor, third
    // on the first line, lands in columns 4 and 5.
    const Detail lines[2][3] = {{TransNo, ResultDate, Doctor}, {TransDate, Exam, Films}};
    for (int line = 0; line < 2; ++line)
        for (int k = 0; k < 3; ++k) {
            const Detail d = lines[line][k];
            detail->addWidget(lblXrayInfo[std::size_t(kDetails[d].caption[section])], line, 2 * k);
            detail->addWidget(lblXrayInfo[std::size_t(kDetails[d].value[section])], line, 2 * k + 1);
        }
    // The value columns share the spare width; the captions keep the width they need.
    for (int col : {1, 3, 5})
        detail->setColumnStretch(col, 1);

    auto* layout = ui::Grid(page);
    layout->addLayout(detail, 0, 0, 1, 2);
    layout->addWidget(chart.lblHead[std::size_t(interpretationHead)], 1, 0);
    layout->addWidget(chart.lblHead[std::size_t(listHead)], 1, 1);
    layout->addWidget(frame, 2, 0);
    layout->addWidget(grid, 2, 1);
    layout->addLayout(ui::Cell({buttons[0], buttons[2]}), 3, 1);
    // Spare width is shared two to three between interpretation and list, and spare height goes to
    // row 2, which holds both.
    layout->setColumnStretch(0, 2);
    layout->setColumnStretch(1, 3);
    layout->setRowStretch(2, 1);
    // Each call places its second widget after its first, so the pairs must stay in this order to
    // chain grid, interpretation, Refresh and View.
    QWidget::setTabOrder(grid, box);
    QWidget::setTabOrder(box, buttons[0]);
    QWidget::setTabOrder(buttons[0], buttons[2]);
}

// ---- The loaders

void RadiologyResultTabs::Get_XrayResults()
{
    // Empties the value labels of the other two sections as well, but leaves their grids, shown
    // rows and View buttons alone. It comes before the read, so the labels are empty even if the
    // read fails.
    for (int s = 0; s < SectionCount; ++s)
        for (int d = 0; d < DetailCount; ++d)
            lblXrayInfo[std::size_t(kDetails[d].value[s])]->clear();
    Load(Xray);
}

void RadiologyResultTabs::Get_UltrasoundResults() { Load(Ultrasound); }

void RadiologyResultTabs::Get_CTResults() { Load(CT); }

// Resets the section first and reads afterwards. If the read throws, the exception reaches the
// caller with the interpretation empty, the grid laid out without results, both counters 0 and
// View off.
void RadiologyResultTabs::Load(Section section)
{
    ui::FlexGrid* grid = grids_[section];
    boxes_[section]->clear();
    LayOutGrid(grid);
    // View prints the result shown: with the list read afresh it waits for a pick.
    listed_[section] = 0;
    shownRow_[section] = 0;
    ViewButton(section)->setEnabled(false);
    std::vector<QStringList> rows =
        data::RadiologyResults(core::Conn(), chart.txtId->text(), QString::fromLatin1(kSections[section].kind));
    // Without results the grid keeps the one empty row from LayOutGrid, and listed_ stays 0 to
    // mark it as no result.
    if (rows.empty())
        return;
    // Every result gets a row of its own, whatever its transaction number holds. The grid shows the
    // interpretation's text on one line; its formatting and paragraphs show in the interpretation box.
    for (QStringList& row : rows)
        if (row.size() >= 8)
            row[7] = ui::RtfToPlainText(row[7]).simplified();
    // The captions are read back from the grid, so kFormat remains their one source. They start at
    // column 1 because column 0 is the fixed one; a row's field 0 thus goes to column 1, and its
    // field 7, the interpretation, to column 8.
    QStringList headers;
    for (int col = 1; col < grid->Cols(); ++col)
        headers << grid->TextMatrix(0, col);
    grid->Fill(headers, rows);
    // Set after the filling. A row change raised while the grid is being filled still finds 0, so
    // ShowResult clears the section and leaves View off.
    listed_[section] = int(rows.size());
}

// ---- Showing a result

void RadiologyResultTabs::ShowResult(Section section)
{
    const ui::FlexGrid* grid = grids_[section];
    QTextEdit* box = boxes_[section];
    // Films is left out because no code here fills it.
    for (Detail d : {TransNo, TransDate, ResultDate, Exam, Doctor})
        lblXrayInfo[std::size_t(kDetails[d].value[section])]->clear();
    box->clear();
    // Cleared before anything can fail: until this pick has been read completely, the print
    // methods find no row and do nothing.
    shownRow_[section] = 0;
    const int row = grid->Row();
    // The row test alone isn't enough, since an empty list still has its blank row 1; listed_
    // tells that row from a real result.
    if (listed_[section] == 0 || row < 1 || row >= grid->Rows()) {
        ViewButton(section)->setEnabled(false);
        return;
    }
    const auto cell = [grid, row](int col) { return grid->TextMatrix(row, col); };
    const auto value = [this, section](Detail d) { return lblXrayInfo[std::size_t(kDetails[d].value[section])]; };
    value(TransNo)->setText(cell(1));
    value(TransDate)->setText(cell(3));
    value(ResultDate)->setText(cell(4));
    value(Exam)->setText(cell(2));
    // Columns 5, 6 and 7 are last, first and middle name, shown as "Last , First Middle". The
    // print uses the same order without the blank before the comma.
    value(Doctor)->setText(cell(5) + QStringLiteral(" , ") + cell(6) + QStringLiteral(" ") + cell(7));
    // A result without a row in its table (an ultrasound whose exam left the catalogue too) shows an empty box;
    // View prints it all the same. A failed read shows the error box and leaves View as it was.
    core::Guarded([&] {
        // The trimmed transaction number is the key of the look-up, together with the section's
        // kind.
        const std::optional<QString> interpretation = data::RadiologyInterpretation(
            core::Conn(), QString::fromLatin1(kSections[section].kind), cell(1).trimmed());
        if (interpretation)
            ui::RtfToDocument(*interpretation, *box->document());
        // Reached only when the read and the formatting have succeeded. After a failure shownRow_
        // is still 0, so even a View button left on from an earlier row prints nothing.
        shownRow_[section] = row;
        ViewButton(section)->setEnabled(true);
    });
}

// ---- The buttons

void RadiologyResultTabs::cmdResultX_Click(int index) { ButtonClick(Xray, index); }
void RadiologyResultTabs::cmdResultU_Click(int index) { ButtonClick(Ultrasound, index); }
void RadiologyResultTabs::cmdCTexit_Click(int index) { ButtonClick(CT, index); }

// Both actions run guarded, so a database error ends at the button. Any index other than 0 and 2
// does nothing.
void RadiologyResultTabs::ButtonClick(Section section, int index)
{
    if (index == 0)
        core::Guarded([&] {
            // X-ray goes through its loader because that one also empties the detail labels, which
            // Load doesn't touch.
            if (section == Xray)
                Get_XrayResults();
            else
                Load(section);
        });
    else if (index == 2)
        core::Guarded([&] {
            // This site prints through the inquiry look-up, with its own staging row and report
            // parameters.
            if (core::AtSite(u"BALQ"))
                PrintInquiryResult(section);
            else
                PrintResult(section);
        });
}

// ---- Printing the result shown

void RadiologyResultTabs::PrintResult(Section section)
{
    const RadiologySection& info = kSections[section];
    const ui::FlexGrid* grid = grids_[section];
    // The row last shown completely, not the grid's current row; the two differ after a failed
    // read.
    const int row = shownRow_[section];
    if (row < 1 || row >= grid->Rows())
        return;
    const auto cell = [grid, row](int col) { return grid->TextMatrix(row, col); };
    const QString requestNum = cell(1).trimmed();
    // When the look-up finds no record, nothing is staged and no report opens.
    if (const std::optional<data::RadiologyPrintRecord> record =
            data::RadiologyPrintResult(core::Conn(), requestNum, info.printType)) {
        const QString user = UserCode();
        // Put together from three sources: the patient's details from the chart's boxes, exam and
        // doctor from the grid row, and the rest from the record just read.
        data::RadioResultPrintRow staged;
        staged.PatientName = chart.txtPatient->text();
        staged.HospNum = chart.txtPno->text();
        staged.AttendingDoctor = chart.txtDoctor2->text();
        staged.Examination = cell(2);
        staged.CivilStatus = chart.txtStatus->text();
        staged.Age = chart.txtAge->text();
        staged.Sex = chart.txtSex->text();
        staged.AdmNum = chart.txtId->text();
        staged.XrayNum = record->XrayNum;
        staged.RoomID = chart.txtRoom->text();
        staged.ResultDate = cell(3);
        // Taken from the record because the grid's copy has been flattened to one line without
        // formatting.
        staged.Interpretation = record->Interpretation;
        staged.DoctorName = cell(5) + QStringLiteral(", ") + cell(6) + QStringLiteral(" ") + cell(7);
        staged.Address = ChartPatientAddress(chart);
        staged.TelNum = record->TelNum;
        // The record's X-ray number fills both this field and XrayNum.
        staged.FileNum = record->XrayNum;
        staged.ControlNum = record->ControlNum;
        staged.UserID = user;
        staged.Radiologist2 = record->Radiologist2;
        staged.Remarks = record->Remarks;
        // A result without a radiologist's code stages an empty code, as every other empty value.
        staged.RadCode = record->RadCode.trimmed();
        staged.Radiologist3 = record->Radiologist3;
        staged.Radiologist4 = record->Radiologist4;
        // The staged row must be written before the report opens, as the report prints from it.
        data::StageRadioResult(core::Conn(), staged);

        // The hospital number is the chart's own patient's, whatever the patient list has selected since.
        core::PrepareReport(login::ReportsFolder() + QStringLiteral("/RadioResult.Rpt"),
                            {QString::fromLatin1(info.heading), chart.txtPno->text().trimmed(),
                             core::HospitalAddress.trimmed(), user.trimmed(), chart.txtId->text().trimmed()});
        core::ShowReport(false, QString::fromLatin1(info.caption), false, false, 125);
    }
    // Outside the look-up's test, so it also runs when no record was found. X-ray and CT turn View
    // off until ShowResult turns it on again; ultrasound leaves it on, and the same result can be
    // printed again at once.
    if (info.viewOffAfterPrint)
        ViewButton(section)->setEnabled(false);
}

void RadiologyResultTabs::PrintInquiryResult(Section section)
{
    const RadiologySection& info = kSections[section];
    const ui::FlexGrid* grid = grids_[section];
    const int row = shownRow_[section];
    if (row < 1 || row >= grid->Rows())
        return;
    const std::optional<data::RadioResultInquiryRow> result = data::RadioResultInquiry(
        core::Conn(), QString::fromLatin1(info.inquiryType), grid->TextMatrix(row, 1));
    // Without an inquiry row nothing is staged and no report opens.
    if (!result)
        return;
    const QString user = UserCode();
    // Exam, room and date come from the inquiry row here, where PrintResult takes them from the
    // grid and the chart.
    data::RadioResultInquiryPrintRow staged;
    staged.PatientName = chart.txtPatient->text();
    staged.HospNum = chart.txtPno->text();
    staged.AttendingDoctor = chart.txtDoctor2->text();
    staged.Examination = result->Examination;
    staged.CivilStatus = chart.txtStatus->text();
    staged.Age = chart.txtAge->text();
    staged.Sex = chart.txtSex->text();
    staged.AdmNum = chart.txtId->text();
    staged.RoomID = result->RoomID;
    staged.Transdate = result->Transdate;
    // Takes what the box shows: the formatting is dropped but the paragraphs remain, unlike the
    // grid's one-line copy. An empty box stages an empty text.
    staged.Interpretation = boxes_[section]->toPlainText();
    staged.Radiologist = result->Radiologist;
    staged.Filenum = result->Filenum;
    staged.UserID = user;
    staged.Radiologist2 = result->Radiologist2;
    staged.Remarks = result->Remarks;
    data::StageRadioResultInquiry(core::Conn(), staged);

    // The X-ray list's mammography section prints under its own headings.
    const bool mammography = section == Xray && result->XraySectionID == QStringLiteral("Q");
    // An X-ray result with section "Q" prints under "MAMMOGRAPHY SECTION" and "MAMMOGRAPHY
    // REPORT", any other X-ray result under "RADIOLOGY SECTION" and "INTERPRETATION". The section
    // is not looked at for ultrasound and CT.
    const QString heading = mammography ? QStringLiteral("MAMMOGRAPHY SECTION") : QString::fromLatin1(info.inquiryHeading);
    const QString interpretationHeading =
        mammography ? QStringLiteral("MAMMOGRAPHY REPORT") : QStringLiteral("INTERPRETATION");
    // The parameters go by position. The empty ninth one keeps the interpretation's heading in
    // tenth place, so it can't be dropped.
    core::PrepareReport(login::ReportsFolder() + QStringLiteral("/RadioResult.RPT"),
                        {heading, core::HospitalName, core::HospitalAddress, user, QStringLiteral("File No."),
                         result->TranscribedBy, result->VerifiedBy, QString::fromLatin1(info.inquiryTitle), QString(),
                         interpretationHeading});
    // This route doesn't consult viewOffAfterPrint, so View stays on for all three sections.
    core::ShowReport(false, QString(), false, false, 125);
}

std::unique_ptr<ChartPart> MakeRadiologyResultTabs(frmFinal& chart)
{
    return std::make_unique<RadiologyResultTabs>(chart);
}

} // namespace chart
