/*
 * Loads the visit's laboratory results into a list and a table that share one place on the page,
 * and opens the viewer or a graph from them. Get_LabResults resets the pick, fills and colours the
 * list, then loads the table. A click or key on the list stores the row's request and charge slip,
 * which ShowViewer later reads instead of the grid. The flag picked_ decides whether the viewer
 * buttons may work, and loading_ keeps grid events during a load from counting as a pick.
 */
#include "chart/LabResultTab.h"

#include "chart/ChartData.h"
#include "core/Handlers.h"
#include "core/ProgramState.h"
#include "core/SuiteComponents.h"
#include "core/modGlobals.h"
#include "core/modLabResults.h"
#include "core/modReports.h"
#include "platform/components/Labresultviewer.h"
#include "platform/db/Connection.h"
#include "platform/login/ProgramFiles.h"
#include "platform/login/clsCurrentuser.h"
#include "platform/reports/ReportError.h"
#include "platform/ui/Controls.h"
#include "platform/ui/FlexGrid.h"
#include "platform/ui/Units.h"

#include <QGridLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QScopeGuard>

#include <optional>
#include <stdexcept>
#include <vector>

namespace chart {

namespace {

// Seven columns parted by "|", the first being the blank fixed one. The widths below need the same
// seven entries in the same order, and kSectionCol and kReferenceCol are positions in this string,
// so a column added or moved means changing all of them.
constexpr const char* kListFormat =
    " |<Request No.|<Result Date/Time  |<Exam. Code  |<Exam. Name               |<Section Name             "
    "|<Reference";
// Column 0, the fixed one, practically hidden; every other column one twip wider than its round width.
const std::vector<int> kListWidths{1, 1001, 2001, 1001, 4001, 2001, 1001};
constexpr int kSectionCol = 5;
constexpr int kReferenceCol = 6;

// The background of a laboratory section's rows, by the section's name as the laboratory stores it (upper case,
// compared exactly once the outer blanks are gone); none for a section not listed.
std::optional<quint32> SectionColour(const QString& section)
{
    // For example, " HEMATOLOGY " is trimmed and gets RGB(255, 128, 128), while "Hematology"
    // matches nothing. No match is returned as an empty optional and not as a colour, so that
    // ColourRows can leave such a row's background alone.
    struct Colour {
        const char* section;
        quint32 colour;
    };
    static const Colour colours[] = {
        {"BLOOD CHEMISTRY", ui::RGB(255, 192, 192)},   {"CLINICAL CHEMISTRY", ui::RGB(255, 192, 192)},
        {"HEMATOLOGY", ui::RGB(255, 128, 128)},        {"SEROLOGY", ui::RGB(255, 128, 0)},
        {"HISTOPATHOLOGY", ui::RGB(255, 255, 128)},    {"MICBIOLOGY", ui::RGB(128, 255, 128)},
        {"MICROBIOLOGY", ui::RGB(128, 255, 128)},      {"BLOOD BANK", ui::RGB(128, 255, 255)},
        {"VIROLOGY", ui::RGB(128, 128, 255)},          {"CLINICAL MICROSCOPY", ui::RGB(255, 128, 255)},
    };
    const QString name = section.trimmed();
    for (const Colour& c : colours)
        if (name == QLatin1String(c.section))
            return c.colour;
    return std::nullopt;
}

QPushButton* NewButton(QWidget* parent, const QString& name, const QString& caption)
{
    auto* button = ui::New<QPushButton>(parent, name);
    button->setText(caption);
    return button;
}

constexpr int kEnterKey = 13;
constexpr int kSpaceKey = 32;

} // namespace

LabResultTab::LabResultTab(frmFinal& chart) : ChartPart(chart)
{
    BuildWithPage(chart.ResultPage(frmFinal::ResultLaboratory));
    chart.procs.Get_LabResults = Lazily([this] { Get_LabResults(); });
}

void LabResultTab::BuildControls()
{
    QWidget* page = chart.ResultPage(frmFinal::ResultLaboratory);
    lblHead = ui::NewLabel(page, QStringLiteral("List of Examinations"), QStringLiteral("lblHead"));
    mshflexLab = ui::New<ui::FlexGrid>(page, QStringLiteral("mshflexLab"));
    mshflexLab->setSelectionModeByRow(true);
    mshflexLabTabular = ui::New<ui::FlexGrid>(page, QStringLiteral("mshflexLabTabular"));
    mshflexLabTabular->setVisible(false);
    cmdTabular = NewButton(page, QStringLiteral("cmdTabular"), QStringLiteral("View Tabular Format"));
    cmdExitResultL[1] = NewButton(page, ui::Indexed("cmdExitResultL", 1), QStringLiteral("Refresh"));
    cmdLabView[1] = NewButton(page, ui::Indexed("cmdLabView", 1), QStringLiteral("View Result Per ChargeSlip"));
    cmdLabView[0] = NewButton(page, ui::Indexed("cmdLabView", 0), QStringLiteral("View Result Per Exam"));

    // The table lies over the list, in the same place; the buttons in one row below them.
    auto* grid = ui::Grid(page);
    grid->addWidget(lblHead, 0, 0);
    grid->addWidget(mshflexLab, 1, 0);
    grid->addWidget(mshflexLabTabular, 1, 0);
    grid->addLayout(ui::Cell({cmdTabular, cmdExitResultL[1], cmdLabView[1], cmdLabView[0]}), 2, 0);
    grid->setRowStretch(1, 1);
    QWidget::setTabOrder(mshflexLab, mshflexLabTabular);
    QWidget::setTabOrder(mshflexLabTabular, cmdTabular);
    QWidget::setTabOrder(cmdTabular, cmdExitResultL[1]);
    QWidget::setTabOrder(cmdExitResultL[1], cmdLabView[1]);
    QWidget::setTabOrder(cmdLabView[1], cmdLabView[0]);

    // Laid out before the signals are connected, so that changing the grid's rows here cannot run
    // the click handler.
    LayOutList();
    cmdTabular->setEnabled(false);
    for (QPushButton* view : cmdLabView)
        view->setEnabled(false);

    QObject::connect(mshflexLab, &ui::FlexGrid::Click, &chart, [this] { mshflexLab_Click(); });
    // Click alone would miss moves by the arrow keys, and RowColChange alone would miss a click on
    // the row that is already current. When both arrive for one click the handler simply stores
    // the same values twice.
    QObject::connect(mshflexLab, &ui::FlexGrid::RowColChange, &chart, [this] { mshflexLab_Click(); });
    // Enter or Space picks the current row without moving off it, which is needed after a load,
    // when a row can be current but not picked.
    QObject::connect(mshflexLab, &ui::FlexGrid::KeyDown, &chart, [this](int& key, int) {
        if (key == kEnterKey || key == kSpaceKey)
            mshflexLab_Click();
    });
    QObject::connect(mshflexLabTabular, &ui::FlexGrid::Click, &chart, [this] { mshflexLabTabular_Click(); });
    QObject::connect(mshflexLabTabular, &ui::FlexGrid::KeyDown, &chart, [this](int& key, int) {
        if (key == kEnterKey) {
            // The key is passed by reference; setting it to 0 uses it up before the handler opens
            // its question.
            key = 0;
            mshflexLabTabular_Click();
        }
    });
    QObject::connect(cmdLabView[0], &QPushButton::clicked, &chart, [this] { cmdLabView_Click(0); });
    QObject::connect(cmdLabView[1], &QPushButton::clicked, &chart, [this] { cmdLabView_Click(1); });
    QObject::connect(cmdTabular, &QPushButton::clicked, &chart, [this] { cmdTabular_Click(); });
    QObject::connect(cmdExitResultL[1], &QPushButton::clicked, &chart, [this] { cmdExitResultL_Click(1); });
}

// Asks for the table's own hidden flag, not isVisible(), which is also false while the whole tab
// page is out of sight. A load at such a moment would otherwise take a shown table for a hidden
// one.
bool LabResultTab::TabularShown() const { return !mshflexLabTabular->isHidden(); }

void LabResultTab::LayOutList()
{
    mshflexLab->setRedraw(false);
    mshflexLab->Clear();
    mshflexLab->setFixedRows(1);
    mshflexLab->setFixedCols(1);
    mshflexLab->setCols(int(kListWidths.size()));
    mshflexLab->setRows(2);
    mshflexLab->setFormatString(QString::fromLatin1(kListFormat));
    // The widths come after the format string, because a FlexGrid also sizes its columns from the
    // heading text; the other way round these values would be lost.
    for (std::size_t col = 0; col < kListWidths.size(); ++col)
        mshflexLab->setColWidth(int(col), kListWidths[col]);
    mshflexLab->setRedraw(true);
}

// Needs the filled grid, since the section is read back from its cells. Fixed column 0 and rows
// without a listed section, such as the blank row of an empty layout, keep the grid's own
// background.
void LabResultTab::ColourRows()
{
    for (int row = 1; row < mshflexLab->Rows(); ++row) {
        const std::optional<quint32> colour = SectionColour(mshflexLab->TextMatrix(row, kSectionCol));
        if (!colour)
            continue;
        for (int col = 1; col < mshflexLab->Cols(); ++col)
            mshflexLab->setCellBackColor(row, col, *colour);
    }
}

// ---- The loader

void LabResultTab::Get_LabResults()
{
    // While this is set mshflexLab_Click returns at once, so the row changes caused by the layout
    // and the fill do not pick a row. The scope guard resets it on an exception too; left set, it
    // would make the list ignore every later click.
    loading_ = true;
    const auto done = qScopeGuard([this] {
        loading_ = false;
        mshflexLab->setRedraw(true);
    });
    // A list read afresh has no picked row: the viewer buttons wait for one.
    picked_ = false;
    pickedRequest_.clear();
    for (QPushButton* view : cmdLabView)
        view->setEnabled(false);

    // A failed read leaves the list empty, not the rows of an earlier read.
    LayOutList();
    // Disabled before the read, so that after a failed read the blank row cannot be picked.
    mshflexLab->setEnabled(false);
    const std::vector<QStringList> rows = data::LabResults(core::Conn(), chart.txtId->text());

    // Every result gets a row of its own, whatever its first field holds.
    mshflexLab->setRedraw(false);
    // The headings of columns 1 to 6 are read back from the grid, which leaves the format string
    // as the one place that defines them. The fields of each result must come in this same order,
    // since colouring and picking go by column number.
    QStringList headers;
    for (int col = mshflexLab->FixedCols(); col < mshflexLab->Cols(); ++col)
        headers << mshflexLab->TextMatrix(0, col);
    mshflexLab->Fill(headers, rows);
    mshflexLab->setEnabled(!rows.empty());
    ColourRows();
    mshflexLab->setRedraw(true);

    // The table is loaded for the visit number set here, so the number has to be set first. If
    // reading the list throws, this point is not reached and the table keeps its earlier contents.
    tabular_.setAdmissionNumber(chart.txtId->text());
    tabular_.Load_Results(*mshflexLabTabular);
    // The switch stays usable while the table is shown, so that the list can always be brought back.
    cmdTabular->setEnabled(!mshflexLabTabular->TextMatrix(2, 0).isEmpty() || TabularShown());
}

// ---- Rows and buttons

void LabResultTab::mshflexLab_Click()
{
    // A disabled grid has no results, and with the table shown the list lies hidden beneath it;
    // neither may change the pick.
    if (loading_ || !mshflexLab->isEnabled() || TabularShown())
        return;
    const int row = mshflexLab->Row();
    if (row < mshflexLab->FixedRows())
        return;
    // Slip and request are taken from the same row and belong together. A later Refresh clears the
    // request and picked_ but not the slip, so the slip counts as current only while picked_ is
    // true.
    SelectedLabChargeSlip = mshflexLab->TextMatrix(row, kReferenceCol).trimmed();
    pickedRequest_ = mshflexLab->TextMatrix(row, 1).trimmed();
    picked_ = true;
    for (QPushButton* view : cmdLabView)
        view->setEnabled(true);
}

void LabResultTab::cmdLabView_Click(int index)
{
    if (index != 0 && index != 1)
        return;
    core::Guarded([&] { ShowViewer(index); });
}

void LabResultTab::ShowViewer(int index)
{
    // Checked here as well as through the disabled buttons, because cmdLabView_Click is public and
    // can be called without them.
    if (!picked_)
        return;
    if (!core::LabResultBrowser)
        throw std::runtime_error("The laboratory result viewer is not available.");
    // With request "5001" on slip "C77" picked, index 0 sends slip "C77", request "5001" and
    // prints. Index 1 sends slip "C77" with an empty request and does not print, which asks for
    // the whole slip.
    const bool perExam = index == 0;
    components::Labresultviewer::Properties p;
    p.CSNumber = SelectedLabChargeSlip;
    p.RequestNum = perExam ? pickedRequest_ : QString();
    p.AutoPrint = perExam;
    p.ViewMode = 0;
    p.sqlconnection = &core::Conn();
    p.HospitalNumber = chart.txtPno->text().trimmed();
    p.IDNumber = chart.txtId->text().trimmed();
    p.RoomNumber = chart.txtRoom->text().trimmed();
    p.PatientName = chart.txtPatient->text();
    p.Age = chart.txtAge->text();
    p.Sex = chart.txtSex->text();
    p.Status = QString();
    p.UserID = core::CurrentUser ? core::CurrentUser->EmployeeCode() : QString();
    p.StationID = QStringLiteral("ER");
    p.ERPanicValuePrint = false;
    core::SetPanicValuePrint(false);
    try {
        core::LabResultBrowser->Show_Results(p);
    } catch (const reports::Error& e) {
        // The result could not be printed (no printer, a printer that fails): the nurse still sees it, in the
        // viewer, after being told that it did not print.
        if (!p.AutoPrint)
            throw;
        core::Notify(core::ErrorDescription(e) + QStringLiteral("\r\n\r\nThe result was not printed; it is shown instead."),
                     ui::Icon::Exclamation);
        p.AutoPrint = false;
        core::SetPanicValuePrint(false);
        core::LabResultBrowser->Show_Results(p);
    }
}

void LabResultTab::cmdTabular_Click()
{
    if (!TabularShown()) {
        mshflexLabTabular->setVisible(true);
        mshflexLab->setVisible(false);
        cmdTabular->setText(QStringLiteral("View Complete List"));
        // The viewer buttons work on list rows, so they are off while the table is shown. The flag
        // picked_ is left alone, which lets the way back restore them.
        for (QPushButton* view : cmdLabView)
            view->setEnabled(false);
        return;
    }
    mshflexLabTabular->setVisible(false);
    mshflexLab->setVisible(true);
    cmdTabular->setText(QStringLiteral("View Tabular Format"));
    // Back on the list, the viewer buttons act on the row picked before, if any.
    for (QPushButton* view : cmdLabView)
        view->setEnabled(picked_);
    // With the table empty there is nothing to switch to any more.
    cmdTabular->setEnabled(!mshflexLabTabular->TextMatrix(2, 0).isEmpty());
}

void LabResultTab::cmdExitResultL_Click(int index)
{
    if (index == 1)
        core::Guarded([this] { Get_LabResults(); });
}

// ---- The graph

void LabResultTab::mshflexLabTabular_Click()
{
    // A row with column 1 blank has no graph to offer and is passed over without asking.
    const int row = mshflexLabTabular->Row();
    if (row < mshflexLabTabular->FixedRows() || mshflexLabTabular->TextMatrix(row, 1).trimmed().isEmpty())
        return;
    if (!core::Confirm(QStringLiteral("View Graph?"), ui::Icon::None))
        return;
    core::Guarded([this, row] {
        // The exam's code is in the last column. It is found by the column count because the
        // number of day columns can differ from visit to visit.
        const QString examId = mshflexLabTabular->TextMatrix(row, mshflexLabTabular->Cols() - 1).trimmed();
        // The report takes its values by position: first the visit, then the exam. It has to be
        // prepared before ShowReport opens it.
        core::PrepareReport(login::ReportsFolder() + QLatin1Char('/') + QString::fromLatin1(GraphReport),
                            {chart.txtId->text().trimmed(), examId});
        core::ShowReport(false, QString(), false, false, 125);
    });
}

std::unique_ptr<ChartPart> MakeLabResultTab(frmFinal& chart) { return std::make_unique<LabResultTab>(chart); }

} // namespace chart
