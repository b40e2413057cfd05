/*
 * Lists a visit's heart examinations, shows the picked row in a detail frame and opens the reports
 * that belong to its form type. Get_HeartResults fills the grid, mshflexHeart_Click copies the
 * current row into labels 6 to 11, and ViewResult reads the request number and the form type from
 * that row. The table kForms links a form letter to its report files and to the values they take,
 * and PrintForm carries this out. Some reports take the doctors from the detail labels, so a row
 * has to be shown before it is printed. Reading the list afresh clears the details and switches
 * View off.
 */
#include "chart/HeartResultTab.h"

#include "chart/ChartData.h"
#include "chart/ChartHeader.h"
#include "core/CurrentPatient.h"
#include "core/Handlers.h"
#include "core/ProgramState.h"
#include "core/clsHeartViewer.h"
#include "core/modReports.h"
#include "platform/db/Connection.h"
#include "platform/login/ProgramFiles.h"
#include "platform/ui/Controls.h"
#include "platform/ui/FlexGrid.h"

#include <QGridLayout>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

namespace chart {

namespace {

// Nine columns: the trailing "|" makes column 8, unheaded, never written by the list.
constexpr const char* kFormat = " |<Trans. No |<Exam. Name               |<Trans. Date        |<Result Date       "
                                "|<FORM |<ATTN. DOCTOR             |<CARDIOLOGIST             |";
// Columns 1 to 7: column 0's width plus these (twips).
constexpr int kExtraWidths[] = {1000, 3000, 2000, 2000, 1000, 4000, 4000};

// Three things run in step by index i: caption label i, value label 6 + i and kDetailColumns[i].
// For i = 3 that is "Exam Name", label 9 and grid column 2.
constexpr const char* kCaptions[] = {"Request No.", "Exam Date", "Result Date", "Exam Name", "Attending Doctor",
                                     "Cardiologist"};
// The grid column each value label 6 to 11 shows.
constexpr int kDetailColumns[] = {1, 3, 4, 2, 6, 7};

// What a form type's reports are given besides the request number.
enum class Values { Request, Echo, Hemodynamic };

// One report file and the title of its window. The pointers refer to string literals, so a Sheet
// can be copied freely.
struct Sheet {
    const char* file;
    const char* caption;
};

// What one form letter prints. Where there is a second sheet, it is given the same values as the
// first.
struct FormReports {
    char form;
    Sheet first;
    Sheet second; // file nullptr: one report
    Values values;
};

constexpr const char* kCarotid = "Carotid Examination";
constexpr const char* kDuplex = "Arterial Duplex Scan";
constexpr const char* kTranscranial = "Transcranial Ultrasonography";

// The letters are unique, as FormOf stops at the first match. Some letters share their reports: C
// and F print the same two carotid sheets, H and M the same transcranial one. A new form needs
// just a row here if one of the three kinds of values suits it.
constexpr FormReports kForms[] = {
    {'A', {"Exam_2DEcho_Adult.rpt", "Echocardiographic Report"}, {}, Values::Echo},
    {'B', {"AbdominalAorta2.rpt", "Abdominal Aorta Examination"}, {}, Values::Request},
    {'C', {"Carotid.rpt", kCarotid}, {"Carotid2.rpt", kCarotid}, Values::Request},
    {'D', {"ArterialLower.rpt", "Arterial Lower Evaluation"}, {"ArterialLower2.rpt", kDuplex}, Values::Request},
    {'E', {"ArterialUpper.rpt", "Arterial Evaluation"}, {"ArterialUpper2.rpt", kDuplex}, Values::Request},
    {'F', {"Carotid.rpt", kCarotid}, {"Carotid2.rpt", kCarotid}, Values::Request},
    {'G', {"RenalArtery.rpt", "Renal Artery Duplex Scan"}, {}, Values::Request},
    {'H', {"Transcranial.rpt", kTranscranial}, {}, Values::Request},
    {'I', {"ResultECG.rpt", "ECG Examination"}, {}, Values::Request},
    {'J', {"Exam_Hemodynamic.rpt", "Hemodynamic Cardiovascular Laboratory"}, {}, Values::Hemodynamic},
    {'K', {"VenousUpper.rpt", "Venous Upper Examination"}, {}, Values::Request},
    {'L', {"VenousLower.rpt", "VenousLower"}, {}, Values::Request},
    {'M', {"Transcranial.rpt", kTranscranial}, {}, Values::Request},
};

// Exact match on a single upper-case letter: "A" finds the echo form, while "a", "A " and an empty
// text give null. Callers that want blanks ignored must trim first. The pointer leads into the
// constant table and is never owned by the caller.
const FormReports* FormOf(const QString& formType)
{
    if (formType.size() != 1)
        return nullptr;
    for (const FormReports& f : kForms)
        if (formType[0] == QLatin1Char(f.form))
            return &f;
    return nullptr;
}

QString ReportPath(const char* file) { return login::ReportsFolder() + QLatin1Char('/') + QString::fromLatin1(file); }

// A report has to be prepared with its values before it is shown. A form with two sheets calls
// this twice, one after the other.
void Show(const char* file, const char* caption, const QList<QVariant>& values)
{
    core::PrepareReport(ReportPath(file), values);
    core::ShowReport(false, QString::fromLatin1(caption), false, false, 125);
}

} // namespace

// The echo report takes its nine values by position, so this order is part of the report's
// interface and must change together with it.
QList<QVariant> HeartResultTab::EchoValues::List() const
{
    return {hospitalAddress, requestNum, patientName, patientAddress, age, sex, room, attendingDoctor, cardiologist};
}

// The loader given to chart.procs uses controls that BuildControls creates, and it holds this
// pointer, so the part must outlive any call to it.
HeartResultTab::HeartResultTab(frmFinal& chart) : ChartPart(chart)
{
    BuildWithPage(chart.ResultPage(frmFinal::ResultHeart));
    chart.procs.Get_HeartResults = Lazily([this] { Get_HeartResults(); });
}

void HeartResultTab::BuildControls()
{
    // Creates the grid and the buttons, so it has to come before anything below is set or
    // connected.
    LayOut();
    cmdExitResultE[2]->setEnabled(false);

    // A click, or the keyboard moving the current row, picks the row: the details always show the current row.
    QObject::connect(mshflexHeart, &ui::FlexGrid::Click, &chart, [this] { mshflexHeart_Click(); });
    QObject::connect(mshflexHeart, &ui::FlexGrid::RowColChange, &chart, [this] { mshflexHeart_Click(); });
    QObject::connect(mshflexHeart, &ui::FlexGrid::DblClick, &chart, [this] { mshflexHeart_DblClick(); });
    // The button numbers start at 1, 1 for Refresh and 2 for View; LayOut creates no button 0.
    for (int index : {1, 2})
        QObject::connect(cmdExitResultE[std::size_t(index)], &QPushButton::clicked, &chart,
                         [this, index] { cmdExitResultE_Click(index); });
}

void HeartResultTab::LayOut()
{
    QWidget* page = chart.ResultPage(frmFinal::ResultHeart);
    mshflexHeart = ui::New<ui::FlexGrid>(page, QStringLiteral("mshflexHeart"));
    mshflexHeart->setSelectionModeByRow(true);
    fraHeart = ui::NewFrame(page, QStringLiteral("fraHeart"), QString());
    // A caption and its value are created as a pair, six places apart in the same array. The value
    // labels start without text, so the sunken panel shows where they are.
    for (int i = 0; i < 6; ++i) {
        lblHEart[std::size_t(i)] =
            ui::NewLabel(fraHeart, QString::fromLatin1(kCaptions[i]), ui::Indexed("lblHEart", i));
        QLabel* value = ui::NewLabel(fraHeart, QString(), ui::Indexed("lblHEart", 6 + i));
        value->setFrameShape(QFrame::Panel);
        value->setFrameShadow(QFrame::Sunken);
        value->setTextInteractionFlags(Qt::TextSelectableByMouse);
        value->setWordWrap(true);
        lblHEart[std::size_t(6 + i)] = value;
    }
    // Two lines of three: request, exam date, result date; exam, attending doctor, cardiologist.
    auto* line = ui::Grid(fraHeart);
    // Captions go into the even columns and values into the odd ones beside them. For i = 4, the
    // attending doctor, row is 1 and col is 2, so the caption is in column 2 of the second line
    // and the value in column 3.
    for (int i = 0; i < 6; ++i) {
        const int row = i / 3;
        const int col = (i % 3) * 2;
        line->addWidget(lblHEart[std::size_t(i)], row, col);
        line->addWidget(lblHEart[std::size_t(6 + i)], row, col + 1);
    }
    for (int col : {1, 3, 5})
        line->setColumnStretch(col, 1);

    cmdExitResultE[1] = ui::New<QPushButton>(page, ui::Indexed("cmdExitResultE", 1));
    cmdExitResultE[1]->setText(QStringLiteral("Refresh"));
    cmdExitResultE[2] = ui::New<QPushButton>(page, ui::Indexed("cmdExitResultE", 2));
    cmdExitResultE[2]->setText(QStringLiteral("View"));

    auto* column = ui::Column(page);
    column->addWidget(mshflexHeart, 1);
    column->addWidget(fraHeart);
    column->addLayout(ui::Cell({cmdExitResultE[1], cmdExitResultE[2]}));
    QWidget::setTabOrder(mshflexHeart, cmdExitResultE[1]);
    QWidget::setTabOrder(cmdExitResultE[1], cmdExitResultE[2]);

    // The empty list of a chart just opened.
    mshflexHeart->setCols(8);
    mshflexHeart->setRows(2);
    mshflexHeart->setFormatString(QString::fromLatin1(kFormat));
}

// ---- The list

void HeartResultTab::Get_HeartResults()
{
    ui::FlexGrid* grid = mshflexHeart;
    // Redraw stays off while the grid is cleared and laid out, so that the stages in between are
    // not painted.
    grid->setRedraw(false);
    grid->Clear();
    grid->setCols(8);
    grid->setRows(2);
    grid->setFormatString(QString::fromLatin1(kFormat));
    grid->setColWidth(0, 1);
    // Column 0 was just set to 1 twip, so column 1 becomes 1001 wide and column 2 becomes 3001.
    for (int col = 1; col <= 7; ++col)
        grid->setColWidth(col, grid->ColWidth(0) + kExtraWidths[col - 1]);
    grid->setRedraw(true);
    // View prints the result shown: with the list read afresh nothing is shown until a row is picked. (Done again
    // after the fill, which may move the current row.)
    const auto showNothing = [this] {
        for (int i = 6; i < 12; ++i)
            lblHEart[std::size_t(i)]->clear();
        cmdExitResultE[2]->setEnabled(false);
    };
    // Done before the read too: if the read throws, neither the old details nor an enabled View
    // remain.
    showNothing();

    const std::vector<QStringList> rows = data::HeartResults(core::Conn(), chart.txtId->text());
    if (rows.empty()) {
        grid->setEnabled(false);
        grid->setRows(2);
        showNothing();
        return;
    }
    grid->setEnabled(true);
    // Row 1 takes the first result; every further result gets a row of its own, whatever the first one holds.
    for (std::size_t i = 0; i < rows.size(); ++i) {
        // Result i goes into grid row i + 1, below the headings. The grid has two rows at this
        // point, so the first result fits and the second, row 2, makes it grow to three. Field col
        // - 1 goes into column col, and a field absent from a short result is written as empty
        // text.
        const int row = int(i) + 1;
        if (row >= grid->Rows())
            grid->setRows(row + 1);
        for (int col = 1; col <= 7; ++col)
            grid->setTextMatrix(row, col, rows[i].value(col - 1));
    }
    showNothing();
}

void HeartResultTab::mshflexHeart_Click()
{
    for (int i = 6; i < 12; ++i)
        lblHEart[std::size_t(i)]->clear();
    const int row = mshflexHeart->Row();
    // Copies by the kDetailColumns table: label 10 gets the attending doctor from column 6 and
    // label 11 the cardiologist from column 7. PrintForm reads these two labels later.
    for (int i = 0; i < 6; ++i)
        lblHEart[std::size_t(6 + i)]->setText(mshflexHeart->TextMatrix(row, kDetailColumns[i]));
    // This also runs when filling the list moves the current row, which is why Get_HeartResults
    // empties the details once more at its end.
    cmdExitResultE[2]->setEnabled(true);
}

void HeartResultTab::cmdExitResultE_Click(int index)
{
    if (index == 1) {
        core::Guarded([this] { Get_HeartResults(); });
        cmdExitResultE[2]->setEnabled(false);
    } else if (index == 2) {
        // An error leaves View on, with the windows already opened.
        core::Guarded([this] { ViewResult(); });
    }
}

// ---- The reports

void HeartResultTab::ViewResult()
{
    // The request number comes from the current row, the one whose details are on screen, since
    // every change of row goes through mshflexHeart_Click.
    const int row = mshflexHeart->Row();
    const QString requestNum = mshflexHeart->TextMatrix(row, 1).trimmed();
    if (core::AtSite(u"BALQ")) {
        // At this site the viewer gets the request number alone; neither the form type nor kForms
        // plays a part.
        core::HeartViewer().ViewHeartResult(requestNum);
    } else {
        // The form type as listed: a blank or a lower-case letter matches no form.
        const QString formType = mshflexHeart->TextMatrix(row, 5);
        // A row without a form type stands for a package, whose examinations are looked up and
        // printed one by one. Any other text goes to PrintForm, which opens nothing if the type is
        // not in kForms.
        if (formType.isEmpty())
            PrintHeartPackageExams(chart.txtId->text(), requestNum);
        else
            PrintForm(formType, requestNum, Caller::View);
    }
    // Reached when no error was thrown, even if no form matched. View then waits for the next
    // pick.
    cmdExitResultE[2]->setEnabled(false);
}

// Prints the examinations in the order they are read. A type that kForms does not know is passed
// over and the loop goes on, but an exception ends it, so the remaining examinations are not
// printed.
void HeartResultTab::PrintHeartPackageExams(const QString& idNum, const QString& requestNum)
{
    for (const data::HeartPackageExam& exam : data::HeartPackageExams(core::Conn(), idNum, requestNum))
        PrintForm(exam.formType.trimmed(), exam.requestNum.trimmed(), Caller::Package);
}

// Looks the form up, gathers its values and opens one or two reports. The caller matters because
// an echo report gets different values from View than from a package.
void HeartResultTab::PrintForm(const QString& formType, const QString& requestNum, Caller caller)
{
    const FormReports* form = FormOf(formType);
    if (!form)
        return;
    QList<QVariant> values;
    switch (form->values) {
    case Values::Request:
        values = {requestNum};
        break;
    case Values::Hemodynamic:
        // Labels 10 and 11 are the attending doctor and the cardiologist of the row on screen. In
        // a package they are therefore the same for every examination, whereas the request number
        // is the examination's own.
        values = {requestNum, chart.txtPatient->text(), lblHEart[10]->text(), lblHEart[11]->text()};
        break;
    case Values::Echo: {
        // Filled by position in the order of the EchoValues members. The first and the last,
        // hospital address and cardiologist, start empty because the caller decides which of the
        // two is set.
        EchoValues echo{{},
                        requestNum,
                        chart.txtPatient->text(),
                        ChartPatientAddress(chart),
                        chart.txtAge->text(),
                        chart.txtSex->text(),
                        chart.txtRoom->text(),
                        lblHEart[10]->text(),
                        {}};
        // From View the report gets the hospital address and an empty cardiologist; from a package
        // it is the other way round. The list still has nine entries, so the other values keep
        // their places.
        if (caller == Caller::View)
            echo.hospitalAddress = core::HospitalAddress;
        else
            echo.cardiologist = lblHEart[11]->text();
        values = echo.List();
        break;
    }
    }
    // A copy, because the table is constant and the file name may be replaced for this one call.
    Sheet first = form->first;
    // The renal-artery scan from View at ZELK has its own report, unless the list's first row is marked "D11".
    if (form->form == 'G' && caller == Caller::View && core::AtSite(u"ZELK") &&
        mshflexHeart->TextMatrix(1, 8) != QLatin1String("D11"))
        first.file = "RenalArtery1.rpt";
    // The second sheet, where the form has one, follows with the same values: form D opens the
    // lower arterial evaluation first and then the duplex scan. If the first throws, the second is
    // not opened.
    Show(first.file, first.caption, values);
    if (form->second.file)
        Show(form->second.file, form->second.caption, values);
}

// ---- The ECG and pulmonary report staging

void HeartResultTab::mshflexHeart_DblClick()
{
    core::Guarded([this] { StageReport(); });
}

void HeartResultTab::StageReport()
{
    const int row = mshflexHeart->Row();
    const QString kind = mshflexHeart->TextMatrix(row, 8).trimmed();
    const bool ecg = kind == QLatin1String("E");
    if (!ecg && kind != QLatin1String("R"))
        return;
    // The values found are used by position in the staging calls below, m[10] for ExamTime and
    // m[13] for WT, so a name added or moved here means renumbering them there.
    static const QStringList ecgFields{"rhythm",   "atrial",    "ventric",  "pwave",      "pr_inter",
                                       "qrs",      "st_seg",    "twave",    "qt_inter",   "interpret",
                                       "ExamTime", "ResidentId", "bp",      "WT"};
    static const QStringList pulmonaryFields{"Transtime", "Height", "result"};
    db::Connection& c = core::Conn();
    const auto found = data::HeartMeasurements(c, kind, mshflexHeart->TextMatrix(row, 1).trimmed(),
                                               ecg ? ecgFields : pulmonaryFields);
    if (!found)
        return;
    const QStringList& m = *found;
    const QString resultDate = mshflexHeart->TextMatrix(row, 4);
    const QString attending = lblHEart[10]->text();
    const QString cardiologist = lblHEart[11]->text();
    if (ecg) {
        data::StageEcgReport(c, {m[0], m[1], m[2], m[3], m[4], m[5], m[6], m[7], m[8], m[9],
                                 chart.txtPatient->text(), chart.txtId->text(), chart.txtAge->text(), resultDate,
                                 m[10], chart.txtRoom->text(), attending, cardiologist, m[11], m[12], m[13]});
    } else {
        // The third value is the patient's hospital number.
        data::StagePulmonaryReport(c, {chart.txtPatient->text(), chart.txtAge->text(), chart.txtPno->text(),
                                       chart.txtRoom->text(), chart.txtSex->text(), attending, m[0], m[1],
                                       resultDate, m[2], cardiologist, chart.txtId->text()});
    }
}

// Returns the base class, so the caller can hold the tab without knowing its concrete type.
std::unique_ptr<ChartPart> MakeHeartResultTab(frmFinal& chart) { return std::make_unique<HeartResultTab>(chart); }

} // namespace chart
