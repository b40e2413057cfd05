/*
 * Lists the verified results of four sections, one tab each, and prints them singly or a whole
 * section at a time. The constructor builds the pages and loads the lists; each load notes in
 * hasRows_ whether its section has records, and SetResultTabs opens the tabs from that or closes
 * the window. The print methods work on the grid's current row and mark a result only after its
 * print step succeeded. Radiology requests without a department result gather in notFound_ until
 * the run is over, when the user is asked once whether to clear them.
 */
#include "results/frmAutoPrint.h"

#include "core/Handlers.h"
#include "core/ProgramState.h"
#include "core/SuiteComponents.h"
#include "core/modReports.h"
#include "core/modValidation.h"
#include "platform/components/Labresultviewer.h"
#include "platform/db/Connection.h"
#include "platform/db/Value.h"
#include "platform/login/ProgramFiles.h"
#include "platform/login/clsCurrentuser.h"
#include "platform/ui/Controls.h"
#include "platform/ui/FlexGrid.h"
#include "platform/ui/Prompts.h"
#include "platform/ui/Units.h"
#include "platform/ui/Window.h"
#include "platform/vb/DateTime.h"
#include "results/AutoPrintData.h"

#include <QApplication>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QProgressBar>
#include <QPushButton>
#include <QScopeGuard>
#include <QTabWidget>
#include <QVBoxLayout>

#include <stdexcept>

namespace results {

namespace {

// What the three radiology sections differ in, by type number (1 X-ray, 2 CT, 3 ultrasound).
struct RadiologySection {
    // Also the number of the section's tab and, less one, its place in kRadiology and among the
    // radiology grids.
    int type;
    const char* heading;       // the report's section caption
    const char* reportCaption; // the print's caption
    const char* department;    // the mark's department code
};
// Keep the entries in type order without gaps, since RadiologyOf finds them by position.
constexpr RadiologySection kRadiology[] = {
    {1, "X-RAY SECTION", "Xray Result", "XR"},
    {2, "CT-SCAN SECTION", "CT Result", "CT"},
    {3, "ULTRASOUND SECTION", "Ultrasound Result", "US"},
};
// Takes 1 to 3 and checks nothing: type 2 reads entry 1, the CT section.
const RadiologySection& RadiologyOf(int type) { return kRadiology[type - 1]; }

constexpr const char* kReportFile = "RadioResult.Rpt";
const char* const kNothingToPrint = "No results are available for printing.";

// Widths of the list columns, the same on all four grids; further columns keep the grid's default.
constexpr int kWidths[] = {300, 3000, 4000, 2000, 1000, 1000, 1000, 1000, 1000, 1000, 1000};

// Empty when no user is signed in, so callers need no null check of their own.
QString UserCode() { return core::CurrentUser ? core::CurrentUser->EmployeeCode() : QString(); }

// A list value as the grid shows it; the date column as "mm/dd/yyyy hh:mm:ss AM/PM", read from its first 19
// characters (a text that is no date stays as it came).
QString CellText(const QVariant& value, bool isDate)
{
    if (db::IsNull(value))
        return QString();
    if (!isDate)
        return value.toString();
    QDateTime date;
    if (value.metaType().id() == QMetaType::QDateTime)
        date = value.toDateTime();
    else {
        // Nineteen characters hold a date and time to the second: "2024-02-01 13:05:00.000" loses
        // its ".000", which could keep it from being read. If the first parser finds no date, the
        // second gets the same text.
        const QString first = value.toString().left(19);
        date = db::ParseDateText(first);
        if (!date.isValid())
            if (const auto parsed = vb::TryCDate(first))
                date = *parsed;
    }
    return date.isValid() ? db::FormatDateText(date, QString::fromLatin1(frmAutoPrint::DateFormat)) : value.toString();
}

// Fills a list grid from its procedure's result: the column names in row 0, one row per record from column 1 on.
// True when the result held a record.
bool FillList(ui::FlexGrid& grid, const db::Recordset& rs)
{
    // Called only once the query has succeeded, so a failed query leaves the old rows in the grid.
    grid.Clear();
    std::vector<QStringList> rows;
    rows.reserve(rs.Rows().size());
    for (const auto& record : rs.Rows()) {
        QStringList texts;
        // Field i is shown in grid column i + 1, because column 0 holds no data; the Col constants
        // count grid columns, hence the shift in the comparison.
        for (int i = 0; i < int(record.size()); ++i)
            texts << CellText(record[i], i + 1 == frmAutoPrint::ColDate);
        rows.push_back(std::move(texts));
    }
    grid.Fill(rs.FieldNames(), rows);
    return !rows.empty();
}

// Qt stacks override cursors, so each one set has to be taken off again; the destructor does this
// on every way out of the block, an exception included.
struct WaitCursor {
    WaitCursor() { QApplication::setOverrideCursor(Qt::WaitCursor); }
    ~WaitCursor() { QApplication::restoreOverrideCursor(); }
};

} // namespace

frmAutoPrint::frmAutoPrint(QWidget* parent) : QDialog(parent)
{
    setObjectName(QStringLiteral("frmAutoPrint"));
    setWindowTitle(QStringLiteral("Verified Results"));
    setWindowFlags(Qt::Dialog | Qt::MSWindowsFixedSizeDialogHint | Qt::WindowTitleHint | Qt::WindowSystemMenuHint |
                   Qt::WindowCloseButtonHint);

    tabViewResults = ui::New<QTabWidget>(this, QStringLiteral("tabViewResults"));
    // One row of the table that builds the four pages. The double pointers lead to the window's
    // members, which the loop fills with the controls it creates.
    struct Page {
        const char* caption;
        const char* frame;
        QLabel** label;
        const char* labelName;
        QProgressBar** bar;
        const char* barName;
        QPushButton** all;
        const char* allName;
        QPushButton** tagged;
        const char* taggedName;
        QPushButton** close;
        const char* closeName;
    };
    // The order has to be that of Section: the loop index serves as section number, tab index and
    // index of fraList.
    const Page pages[SectionCount] = {
        {"Laboratory", "Patients with Results", &lblStatus, "lblStatus", &pbarPrint, "pbarPrint", &cmdAll, "cmdAll",
         &cmdPrint, "cmdPrint", &cmdClose, "cmdClose"},
        {"Xray", "List of Patients With Results", &lblXray, "lblXray", &pbarXray, "pbarXray", &cmdXrayPrintAll,
         "cmdXrayPrintAll", &cmdPrintTag, "cmdPrintTag", &cmdXrayExit, "cmdXrayExit"},
        {"CT-Scan", "List of Patients With Results", &lblCT, "lblCT", &pbarCT, "pbarCT", &cmdPrintAllCT,
         "cmdPrintAllCT", &cmdPrintCT, "cmdPrintCT", &cmdCTExit, "cmdCTExit"},
        {"Ultrasound", "List of Patients With Results", &lblUltra, "lblUltra", &pbarUltra, "pbarUltra",
         &cmdPrintAllUltra, "cmdPrintAllUltra", &cmdPrintUltra, "cmdPrintUltra", &cmdUltraExit, "cmdUltraExit"},
    };
    for (int s = 0; s < SectionCount; ++s) {
        const Page& p = pages[s];
        auto* page = new QWidget(tabViewResults);
        fraList[s] = ui::NewFrame(page, ui::Indexed("fraList", s), QString::fromLatin1(p.frame));
        // The radiology grids count from 0 while their sections start at 1, so the X-ray section,
        // 1, gets grid 0.
        ui::FlexGrid* grid = ui::New<ui::FlexGrid>(fraList[s], s == Laboratory ? QStringLiteral("grdResults")
                                                                              : ui::Indexed("mshflexRadiology", s - 1));
        grid->setSelectionModeByRow(true);
        if (s == Laboratory)
            grdResults = grid;
        else
            mshflexRadiology[std::size_t(s - 1)] = grid;
        QLabel* label = ui::NewLabel(fraList[s], QString(), QString::fromLatin1(p.labelName));
        label->setFrameShape(QFrame::Box);
        // The label and the progress bar appear only while PrintAll runs.
        label->hide();
        *p.label = label;
        auto* frameLayout = new QVBoxLayout(fraList[s]);
        frameLayout->addWidget(grid, 1);
        frameLayout->addWidget(label);

        QProgressBar* bar = ui::New<QProgressBar>(page, QString::fromLatin1(p.barName));
        bar->setTextVisible(false);
        bar->hide();
        *p.bar = bar;
        QPushButton* all = ui::New<QPushButton>(page, QString::fromLatin1(p.allName));
        all->setText(QStringLiteral("Print &All"));
        QPushButton* tagged = ui::New<QPushButton>(page, QString::fromLatin1(p.taggedName));
        tagged->setText(QStringLiteral("&Print Tagged"));
        // Stays disabled until a row is picked.
        tagged->setEnabled(false);
        QPushButton* close = ui::New<QPushButton>(page, QString::fromLatin1(p.closeName));
        close->setText(QStringLiteral("&Close"));
        *p.all = all;
        *p.tagged = tagged;
        *p.close = close;
        auto* buttons = new QHBoxLayout;
        buttons->addWidget(bar, 1);
        buttons->addStretch();
        buttons->addWidget(all);
        buttons->addWidget(tagged);
        buttons->addWidget(close);
        auto* pageLayout = new QVBoxLayout(page);
        pageLayout->addWidget(fraList[s], 1);
        pageLayout->addLayout(buttons);
        setTabOrder(grid, all);
        setTabOrder(all, tagged);
        setTabOrder(tagged, close);
        tabViewResults->addTab(page, QString::fromLatin1(p.caption));
        connect(close, &QPushButton::clicked, this, &QDialog::close);
    }
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(tabViewResults);

    connect(grdResults, &ui::FlexGrid::Click, this, &frmAutoPrint::grdResults_Click);
    // Moving to a row with the keys picks it as a click does.
    connect(grdResults, &ui::FlexGrid::RowColChange, this, &frmAutoPrint::grdResults_Click);
    // The index is captured by value, as each handler outlives its turn of the loop.
    for (int i = 0; i < 3; ++i) {
        connect(mshflexRadiology[std::size_t(i)], &ui::FlexGrid::Click, this, [this, i] { mshflexRadiology_Click(i); });
        connect(mshflexRadiology[std::size_t(i)], &ui::FlexGrid::RowColChange, this,
                [this, i] { mshflexRadiology_Click(i); });
    }
    connect(cmdPrint, &QPushButton::clicked, this, &frmAutoPrint::cmdPrint_Click);
    connect(cmdPrintTag, &QPushButton::clicked, this, &frmAutoPrint::cmdPrintTag_Click);
    connect(cmdPrintCT, &QPushButton::clicked, this, &frmAutoPrint::cmdPrintCT_Click);
    connect(cmdPrintUltra, &QPushButton::clicked, this, &frmAutoPrint::cmdPrintUltra_Click);
    connect(cmdAll, &QPushButton::clicked, this, &frmAutoPrint::cmdAll_Click);
    connect(cmdXrayPrintAll, &QPushButton::clicked, this, &frmAutoPrint::cmdXrayPrintAll_Click);
    connect(cmdPrintAllCT, &QPushButton::clicked, this, &frmAutoPrint::cmdPrintAllCT_Click);
    connect(cmdPrintAllUltra, &QPushButton::clicked, this, &frmAutoPrint::cmdPrintAllUltra_Click);

    // A fixed dialog as large as the lists want, within the screen; the lists scroll when the screen is smaller.
    const QRect area = ui::AvailableArea(this);
    // The smaller of the wanted size and the free screen less a margin: on an area 1000 pixels
    // wide the window gets at most 980.
    setFixedSize(std::min(ui::TwipsToPixelsX(12600), area.width() - 20),
                 std::min(ui::TwipsToPixelsY(6600), area.height() - 40));
    ui::CenterOnScreen(this);

    // Comes last because loading fills the grids and switches the tabs built above. It can also
    // find nothing to print and close the window before it was ever shown, which ShowAutoPrint
    // checks for.
    Form_Load();
}

ui::FlexGrid* frmAutoPrint::Grid(Section section) const
{
    return section == Laboratory ? grdResults : mshflexRadiology[std::size_t(section - 1)];
}

void frmAutoPrint::Form_Load()
{
    // A list that fails to load leaves its flag alone, so without this start value the flag would
    // mean nothing on the first load.
    hasRows_.fill(false);
    RefreshLists();
}

// ---- Lists

void frmAutoPrint::RefreshLists()
{
    // Reset for each round; a failure in one of the four loads sets it again. Each load catches
    // its own errors, so one failing list does not keep the others from loading.
    loadFailed_ = false;
    LoadLabList();
    for (const RadiologySection& r : kRadiology)
        LoadRadiologyList(r.type);
    SetResultTabs();
}

void frmAutoPrint::SetListColumnWidths()
{
    for (int s = 0; s < SectionCount; ++s) {
        ui::FlexGrid* grid = Grid(Section(s));
        // Stops at the shorter of the two, the widths or the grid's columns, because a grid can
        // have fewer columns than there are widths.
        for (int c = 0; c < int(std::size(kWidths)) && c < grid->Cols(); ++c)
            grid->setColWidth(c, kWidths[c]);
    }
}

void frmAutoPrint::LoadLabList()
{
    // The flag is set only after the query and the fill went through. After a failure it keeps its
    // earlier value, which still matches the rows left in the grid when the query was what failed.
    if (!core::Guarded([&] {
            const db::Recordset rs = LabAutoPrintList(core::Conn(), core::StationCode);
            hasRows_[Laboratory] = FillList(*grdResults, rs);
            SetListColumnWidths();
            tabViewResults->setTabEnabled(Laboratory, hasRows_[Laboratory]);
        }))
        loadFailed_ = true;
}

void frmAutoPrint::LoadRadiologyList(int radiologyType)
{
    // Radiology types and section numbers are the same: type 2 is section 2, the CT tab.
    const Section section = Section(radiologyType);
    if (!core::Guarded([&] {
            const db::Recordset rs = RadiologyAutoPrintList(core::Conn(), core::StationCode, radiologyType);
            hasRows_[section] = FillList(*Grid(section), rs);
            SetListColumnWidths();
            tabViewResults->setTabEnabled(section, hasRows_[section]);
        }))
        loadFailed_ = true;
}

void frmAutoPrint::SetResultTabs()
{
    // Starts from all tabs disabled, so that a section emptied since the last round does not stay
    // open.
    for (int s = 0; s < SectionCount; ++s)
        tabViewResults->setTabEnabled(s, false);
    if (hasRows_[Laboratory])
        tabViewResults->setTabEnabled(Laboratory, true);
    if (std::none_of(hasRows_.begin(), hasRows_.end(), [](bool b) { return b; })) {
        // Set before the window closes, since closing a window that is not yet shown would not
        // stop ShowAutoPrint from showing it.
        nothingLeft_ = true;
        // After a list failed to load (the error box said so) nothing is known to be left: no such notice.
        if (!loadFailed_)
            core::Notify(QString::fromLatin1(kNothingToPrint));
        close();
        return;
    }
    for (int s = Xray; s < SectionCount; ++s)
        if (hasRows_[s])
            tabViewResults->setTabEnabled(s, true);
    // The first section with rows comes to the front: after an X-ray run with laboratory results
    // still waiting, the window turns to Laboratory.
    for (int s = 0; s < SectionCount; ++s)
        if (hasRows_[s]) {
            tabViewResults->setCurrentIndex(s);
            break;
        }
}

// ---- Picks

void frmAutoPrint::grdResults_Click()
{
    // PrintAll moves the grid's row itself; the flag keeps such moves from counting as the user's
    // pick.
    if (!printing_)
        cmdPrint->setEnabled(true);
}

void frmAutoPrint::mshflexRadiology_Click(int index)
{
    if (printing_)
        return;
    // In the order of the radiology grids: index 0 X-ray, 1 CT, 2 ultrasound.
    QPushButton* const buttons[] = {cmdPrintTag, cmdPrintCT, cmdPrintUltra};
    if (index >= 0 && index < 3)
        buttons[index]->setEnabled(true);
}

// ---- Prints

bool frmAutoPrint::PrintLabResult()
{
    // Row 0 holds the column names, so a grid of 6 rows has results in rows 1 to 5.
    const int row = grdResults->Row();
    if (row < 1 || row >= grdResults->Rows())
        return false;
    const QString request = grdResults->TextMatrix(row, ColRequestNum).trimmed();
    if (request.isEmpty())
        return false;
    // Becomes true only after the mark is written; an error on the way ends the guarded block and
    // leaves it false.
    bool marked = false;
    core::Guarded([&] {
        // Thrown inside the guarded block, so a missing viewer is reported like any other error
        // and the window goes on.
        if (!core::LabResultBrowser)
            throw std::runtime_error("The laboratory result viewer is not available.");
        // Every property is given, so that nothing an earlier caller (a panic-value print) left applies.
        components::Labresultviewer::Properties p;
        p.sqlconnection = &core::Conn();
        p.RequestNum = request;
        p.IDNumber = grdResults->TextMatrix(row, ColIdNum);
        p.UserID = UserCode();
        p.CSNumber = grdResults->TextMatrix(row, ColChargeSlip);
        // True only for a single print at this one site, which gives AutoPrint false and ViewMode
        // 0. Every Print All, and every print elsewhere, uses AutoPrint true and ViewMode 1.
        const bool single = core::AtSite("YAV") && !printAll_;
        p.AutoPrint = !single;
        p.ViewMode = single ? 0 : 1;
        p.StationID = QStringLiteral("ER");
        p.ERPanicValuePrint = false;
        // Only a result that printed is marked: one only shown stays in the list, to be printed.
        if (core::LabResultBrowser->Show_Results(p)) {
            MarkResultPrinted(core::Conn(), request, QStringLiteral("LB"));
            marked = true;
        }
    });
    return marked;
}

bool frmAutoPrint::PrintRadiologyResult(int radiologyType)
{
    const RadiologySection& section = RadiologyOf(radiologyType);
    ui::FlexGrid& grid = *Grid(Section(radiologyType));
    const int row = grid.Row();
    if (row < 1 || row >= grid.Rows())
        return false;
    const QString request = grid.TextMatrix(row, ColRequestNum).trimmed();
    if (request.isEmpty())
        return false;
    // Reads the row fixed above, so every field comes from the same result.
    auto cell = [&](int col) { return grid.TextMatrix(row, col).trimmed(); };
    bool marked = false;
    core::Guarded([&] {
        db::Connection& c = core::Conn();
        const db::Recordset rs = RadiologyResult(c, request, radiologyType);
        if (rs.IsEOF()) {
            // Nothing to print: the result stays in the list, and the user is told why it did not print.
            notFound_.push_back({QStringLiteral("%1's %2").arg(cell(ColPatientName), cell(ColExam)), request,
                                 QString::fromLatin1(section.department), cell(ColIdNum)});
            // Leaves only the guarded block; the method then returns false, and a running PrintAll
            // goes on to its next row.
            return;
        }
        // Combines two sources: the patient's and visit's details come from the list row, the
        // findings from the department's record.
        RadiologyPrintRow r;
        r.PatientName = cell(ColPatientName);
        r.HospNum = cell(ColHospNum);
        r.AttendingDoctor = cell(ColAttendingDoctor);
        r.Examination = cell(ColExam);
        r.CivilStatus = cell(ColCivilStatus);
        r.Age = cell(ColAge);
        r.Sex = cell(ColSex);
        r.AdmNum = cell(ColIdNum);
        r.XrayNum = rs.Text("XrayNum").trimmed();
        r.RoomID = cell(ColRoom);
        r.ResultDate = cell(ColDate);
        // Not trimmed, so blanks and line breaks at the ends of the text are staged as they came.
        r.Interpretation = rs.Text("Interpretation");
        r.DoctorName = cell(ColDoctorName);
        r.Address = cell(ColAddress);
        r.TelNum = rs.Text("TelNum").trimmed();
        r.FileNum = rs.Text("XrayNum");
        r.ControlNum = rs.Text("ControlNum");
        r.UserID = UserCode();
        r.Radiologist2 = rs.Text("Radiologist2").trimmed();
        r.Remarks = rs.Text("Remarks").trimmed();
        r.RadCode = rs.Text("RadCode").trimmed();
        r.Radiologist3 = rs.Text("Radiologist3").trimmed();
        r.Radiologist4 = rs.Text("Radiologist4").trimmed();
        // Staging has to come before the report is prepared: the report gets the user code and the
        // visit number, the two values that identify the staged row.
        StageRadiologyResult(c, r);
        core::PrepareReport(login::ReportsFolder() + QLatin1Char('/') + QString::fromLatin1(kReportFile),
                            {QString::fromLatin1(section.heading), r.HospNum, core::HospitalAddress.trimmed(),
                             UserCode().trimmed(), r.AdmNum});
        core::ShowReport(false, QString::fromLatin1(section.reportCaption), true, false, 125);
        // Comes after the report, so an error while staging, preparing or showing it leaves the
        // result unmarked and still in the list.
        MarkResultPrinted(c, request, QString::fromLatin1(section.department));
        marked = true;
    });
    return marked;
}

void frmAutoPrint::OfferToClearNotFound()
{
    if (notFound_.empty())
        return;
    // Taken over before the user is asked, so the entries are not offered again after the next
    // print if the answer is no. The clear that follows gives the moved-from vector a definite
    // empty state.
    const std::vector<NotFound> found = std::move(notFound_);
    notFound_.clear();
    QStringList labels;
    for (const NotFound& f : found)
        labels << f.label;
    const QString question =
            QStringLiteral("No result was found for:\n%1\n\nIt cannot be printed. Clear it from the list of results "
                           "to print? You will be asked to sign in; otherwise it stays in the list.")
                    .arg(labels.join(QLatin1Char('\n')));
    if (!core::Confirm(question, ui::Icon::Question))
        return;
    core::Guarded([&] {
        // Without a successful sign-in nothing is cleared. The log then names the user who signed
        // in here, which need not be the current user.
        if (!core::RequireUserValidation())
            return;
        // Each result is cleared in a transaction of its own: if the third of three fails, the
        // first two stay cleared.
        for (const NotFound& f : found)
            ClearUnprintableResult(core::Conn(), f.request, f.department, f.idNum, core::ValidatedUserID,
                                   core::StationCode);
    });
}

void frmAutoPrint::cmdPrint_Click()
{
    {
        // The block ends before the lists are reloaded, so the normal cursor is back when a notice
        // appears.
        WaitCursor wait;
        // PrintLabResult reads this to tell a single print from a run through the list.
        printAll_ = false;
        PrintLabResult();
    }
    cmdPrint->setEnabled(false);
    RefreshLists();
}

void frmAutoPrint::PrintTagged(int radiologyType)
{
    QPushButton* const buttons[] = {cmdPrintTag, cmdPrintCT, cmdPrintUltra};
    {
        WaitCursor wait;
        PrintRadiologyResult(radiologyType);
    }
    // A further print needs a new pick. Types count from 1 and the array from 0, so type 3
    // disables the ultrasound button.
    buttons[radiologyType - 1]->setEnabled(false);
    OfferToClearNotFound();
    // Reloads this type's list alone and skips SetResultTabs, so the window stays open even if
    // this was the last result.
    LoadRadiologyList(radiologyType);
}

void frmAutoPrint::cmdPrintTag_Click() { PrintTagged(1); }
void frmAutoPrint::cmdPrintCT_Click() { PrintTagged(2); }
void frmAutoPrint::cmdPrintUltra_Click() { PrintTagged(3); }

void frmAutoPrint::PrintAll(Section section)
{
    // Both arrays follow the order of Section and are indexed by it.
    QLabel* const labels[] = {lblStatus, lblXray, lblCT, lblUltra};
    QProgressBar* const bars[] = {pbarPrint, pbarXray, pbarCT, pbarUltra};
    ui::FlexGrid& grid = *Grid(section);
    QLabel& label = *labels[section];
    QProgressBar& bar = *bars[section];
    {
        WaitCursor wait;
        printing_ = true;
        // Runs however the block is left, so an error cannot leave printing_ set, which would keep
        // the print buttons from being enabled by later picks.
        const auto done = qScopeGuard([&] {
            printing_ = false;
            printAll_ = false;
            label.hide();
            bar.hide();
        });
        // Zero without records, so the loop does not run at all; otherwise the last result's row,
        // 5 in a grid of 6 rows.
        const int last = hasRows_[section] ? grid.Rows() - 1 : 0;
        // At least 1, because Qt shows a bar with the range 0 to 0 as a busy indicator.
        bar.setRange(0, std::max(last, 1));
        bar.setValue(0);
        label.show();
        bar.show();
        if (section == Laboratory)
            printAll_ = true;
        const QString prefix = section == Laboratory ? QStringLiteral("  Printing : ") : QStringLiteral("Printing : ");
        for (int i = 1; i <= last; ++i) {
            // The print methods take their result from the grid's current row, so it has to be
            // moved before they are called.
            grid.setRow(i);
            label.setText(prefix + QLatin1Char(' ') + grid.TextMatrix(i, ColPatientName) + QStringLiteral("'s ") +
                          grid.TextMatrix(i, ColExam) + QStringLiteral(" result."));
            bar.setValue(i);
            // Lets the label and the bar repaint during the run. User input is held back, so a
            // click cannot start a second print inside the first.
            QApplication::processEvents(QEventLoop::ExcludeUserInputEvents);
            // The returned value is not used: a result that fails stays unmarked and the run
            // continues. The rows do not change during the loop, so the row numbers hold to its
            // end.
            if (section == Laboratory)
                PrintLabResult();
            else
                PrintRadiologyResult(int(section));
        }
    }
    // Asked before the reload, so that results cleared now are already missing from the new lists.
    OfferToClearNotFound();
    RefreshLists();
}

void frmAutoPrint::cmdAll_Click() { PrintAll(Laboratory); }
void frmAutoPrint::cmdXrayPrintAll_Click() { PrintAll(Xray); }
void frmAutoPrint::cmdPrintAllCT_Click() { PrintAll(CTScan); }
void frmAutoPrint::cmdPrintAllUltra_Click() { PrintAll(Ultrasound); }

void ShowAutoPrint()
{
    // The constructor has loaded the lists by the time it returns, so NothingLeft can be asked
    // before the window is shown.
    frmAutoPrint window;
    if (!window.NothingLeft())
        ui::ShowModal(window);
}

} // namespace results
