/*
 * Fills a grid with the panic-value results and hands the picked row to the laboratory result
 * viewer. FillList lays out the empty grid, runs the query, turns each record into texts and then
 * colours the rows; the constructor and the Refresh button both go through it. Clicks, key moves
 * and double clicks meet in CanOpen, which decides whether a row has the two numbers the viewer
 * needs. OpenCurrentRow then builds the viewer's properties from the grid's own texts, so the
 * hidden request-number column must stay filled.
 */
#include "results/frmPanicValues.h"

#include "core/Handlers.h"
#include "core/ProgramState.h"
#include "core/SuiteComponents.h"
#include "core/modLabResults.h"
#include "platform/db/Connection.h"
#include "platform/db/Value.h"
#include "platform/login/clsCurrentuser.h"
#include "platform/ui/Controls.h"
#include "platform/ui/FlexGrid.h"
#include "platform/ui/Prompts.h"
#include "platform/ui/Units.h"
#include "platform/ui/Window.h"
#include "platform/vb/DateTime.h"
#include "results/PanicValuesData.h"

#include <QGroupBox>
#include <QHBoxLayout>
#include <QPushButton>
#include <QVBoxLayout>

#include <stdexcept>

namespace results {

namespace {

// Bars part the columns and "<" aligns a heading left. It names 12 columns, 0 to 11; the request
// number in column 12 gets no heading, so LayOut must still set the column count itself.
const char* const kFormat = "<# |<Hospital No. |<Adm. No. |<Lastname |<Firstname |<Middlename |<Ref. No.|<Exam    "
                            "|<Panic Value    |<Result |<Unit |<Result Date";
// One width for each Column value, in the same order. The zeros at both ends keep the row number
// and the request number out of sight, while their texts can still be read by row and column.
const int kWidths[frmPanicValues::ColumnCount] = {0, 1200, 1000, 1200, 1200, 1200, 1000, 2000, 1500, 1000, 800, 1600, 0};
constexpr quint32 kOddRow = ui::RGB(255, 255, 255);
constexpr quint32 kEvenRow = ui::RGB(197, 226, 254);
constexpr quint32 kResultColour = ui::RGB(255, 0, 0);

// Null becomes an empty text. A date column that holds blank text skips the date conversion and is
// passed on as it is; other values take their plain text form.
QString CellText(const QVariant& value, bool isDate)
{
    if (db::IsNull(value))
        return QString();
    if (isDate && !value.toString().trimmed().isEmpty())
        return db::FormatDateText(vb::CDate(value), QStringLiteral("mm/dd/yyyy hh:mm AM/PM"));
    return value.toString();
}

} // namespace

frmPanicValues::frmPanicValues(QWidget* parent) : QDialog(parent)
{
    setObjectName(QStringLiteral("frmPanicValues"));
    setWindowTitle(QStringLiteral("Laboratory Results with Panic Values"));
    setWindowFlags(Qt::Dialog | Qt::WindowTitleHint | Qt::WindowSystemMenuHint | Qt::WindowCloseButtonHint);

    fraList = ui::New<QGroupBox>(this, QStringLiteral("fraList"));
    mshPx = ui::New<ui::FlexGrid>(fraList, QStringLiteral("mshPx"));
    // A click marks the whole row, as the viewer is opened for a row and not for a cell.
    mshPx->setSelectionModeByRow(true);
    auto* frameLayout = new QVBoxLayout(fraList);
    frameLayout->addWidget(mshPx);

    cmdViewResult = ui::New<QPushButton>(this, QStringLiteral("cmdViewResult"));
    cmdViewResult->setText(QStringLiteral("&View Result"));
    cmdRefresh = ui::New<QPushButton>(this, QStringLiteral("cmdRefresh"));
    cmdRefresh->setText(QStringLiteral("&Refresh"));
    cmdClose = ui::New<QPushButton>(this, QStringLiteral("cmdClose"));
    cmdClose->setText(QStringLiteral("&Close"));
    cmdViewResult->setEnabled(false);

    auto* buttons = new QHBoxLayout;
    buttons->addStretch();
    buttons->addWidget(cmdViewResult);
    buttons->addWidget(cmdRefresh);
    buttons->addWidget(cmdClose);
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(fraList, 1);
    layout->addLayout(buttons);
    setTabOrder(mshPx, cmdViewResult);
    setTabOrder(cmdViewResult, cmdRefresh);
    setTabOrder(cmdRefresh, cmdClose);

    connect(mshPx, &ui::FlexGrid::Click, this, &frmPanicValues::mshPx_Click);
    // Moving to a row with the keys picks it as a click does.
    connect(mshPx, &ui::FlexGrid::RowColChange, this, &frmPanicValues::mshPx_Click);
    connect(mshPx, &ui::FlexGrid::DblClick, this, &frmPanicValues::mshPx_DblClick);
    connect(cmdViewResult, &QPushButton::clicked, this, &frmPanicValues::cmdViewResult_Click);
    connect(cmdRefresh, &QPushButton::clicked, this, &frmPanicValues::cmdRefresh_Click);
    connect(cmdClose, &QPushButton::clicked, this, &QDialog::close);

    // Runs once the grid and the buttons exist, so the list is read before the window is shown.
    FillList();
    // Wide enough for the columns, within the screen; the grid scrolls when the screen is narrower.
    const QRect area = ui::AvailableArea(this);
    // The smaller size wins: on an area 1,024 pixels wide the window gets at most 1,004, whatever
    // the 14,800 twips come to.
    resize(std::min(ui::TwipsToPixelsX(14800), area.width() - 20), std::min(ui::TwipsToPixelsY(5200), area.height() - 40));
    ui::CenterOnScreen(this);
}

// Leaves the heading and one blank row numbered 1, which is what an empty query result shows.
// CanOpen refuses that row because its request number is blank.
void frmPanicValues::LayOut()
{
    mshPx->Clear();
    mshPx->setFormatString(QString::fromLatin1(kFormat));
    mshPx->setCols(ColumnCount);
    mshPx->setRows(2);
    mshPx->setTextMatrix(1, ColNumber, QStringLiteral(" 1"));
    for (int c = 0; c < ColumnCount; ++c) {
        mshPx->setColWidth(c, kWidths[c]);
        mshPx->setColAlignment(c, 1); // left
    }
}

void frmPanicValues::FillList()
{
    core::Guarded([&] {
        LayOut();
        db::Recordset rs = PanicValueResults(core::Conn());
        if (!rs.IsEOF()) {
            QStringList headers;
            // The headings are read back from row 0, from column 1 on, because Fill takes them
            // along with the rows. The last of the 12 is the request number's empty one.
            for (int c = ColHospNum; c < ColumnCount; ++c)
                headers << mshPx->TextMatrix(0, c);
            std::vector<QStringList> rows;
            rows.reserve(rs.Rows().size());
            for (const auto& record : rs.Rows()) {
                QStringList texts;
                // Field i of a record lands in grid column i + 1, as column 0 is the row number.
                // Field 10 is therefore column 11, the result date, and field 11 the request
                // number; the query must keep its fields in the order of the Column values.
                for (int i = 0; i < int(record.size()); ++i)
                    texts << CellText(record[i], i + 1 == ColResultDate);
                rows.push_back(std::move(texts));
            }
            mshPx->Fill(headers, rows);
        }
        // Comes after the fill, because the loop runs over the rows the grid has by then. With no
        // results it colours the single blank row.
        Colour();
    });
}

// Starts at row 1 and column 1, leaving the heading and the row number alone. Rows 1, 3 and 5 are
// white, rows 2, 4 and 6 light blue, and the result stands out in bold red.
void frmPanicValues::Colour()
{
    for (int r = 1; r < mshPx->Rows(); ++r) {
        for (int c = 1; c < mshPx->Cols(); ++c)
            mshPx->setCellBackColor(r, c, r % 2 == 1 ? kOddRow : kEvenRow);
        mshPx->setCellFontBold(r, ColResult, true);
        mshPx->setCellForeColor(r, ColResult, kResultColour);
    }
}

void frmPanicValues::cmdRefresh_Click()
{
    cmdRefresh->setEnabled(false);
    FillList();
    cmdRefresh->setEnabled(true);
    // Done last: a row change raised while the grid refills would reach mshPx_Click and could
    // switch the button on for a row nobody picked.
    cmdViewResult->setEnabled(false);
}

bool frmPanicValues::CanOpen(int row) const
{
    return row > 0 && row < mshPx->Rows() && !mshPx->TextMatrix(row, ColRequestNum).trimmed().isEmpty() &&
           !mshPx->TextMatrix(row, ColRefNum).trimmed().isEmpty();
}

// This handler switches the button on and does not switch it off; OpenCurrentRow tests the row
// again before it opens anything.
void frmPanicValues::mshPx_Click()
{
    if (CanOpen(mshPx->Row()))
        cmdViewResult->setEnabled(true);
}

void frmPanicValues::mshPx_DblClick() { OpenCurrentRow(); }

void frmPanicValues::cmdViewResult_Click()
{
    // Off until the next click or row move, so that a second press does not open the same result
    // again.
    cmdViewResult->setEnabled(false);
    OpenCurrentRow();
}

components::Labresultviewer::Properties frmPanicValues::ViewerProperties(int row) const
{
    components::Labresultviewer::Properties p;
    p.CSNumber = mshPx->TextMatrix(row, ColRefNum);
    p.RequestNum = mshPx->TextMatrix(row, ColRequestNum);
    p.AutoPrint = true;
    p.ViewMode = 0;
    // The address of the same connection FillList reads through, not a connection of the viewer's
    // own.
    p.sqlconnection = &core::Conn();
    p.HospitalNumber = mshPx->TextMatrix(row, ColHospNum).trimmed();
    p.IDNumber = mshPx->TextMatrix(row, ColIdNum).trimmed();
    // The viewer reads the room, name, age and sex with the result; the list gives none of them.
    p.RoomNumber.clear();
    p.PatientName.clear();
    p.Age.clear();
    p.Sex.clear();
    p.Status.clear();
    // Empty when nobody is signed in.
    p.UserID = core::CurrentUser ? core::CurrentUser->EmployeeCode() : QString();
    p.StationID = QStringLiteral("ER");
    p.ERPanicValuePrint = true;
    return p;
}

void frmPanicValues::OpenCurrentRow()
{
    const int row = mshPx->Row();
    if (!CanOpen(row))
        return;
    core::Guarded([&] {
        if (!core::LabResultBrowser)
            throw std::runtime_error("The laboratory result viewer is not available.");
        // The properties are built and the viewer is known to exist before the panic-value flag is
        // set, so a missing viewer leaves the flag as it was. The exception above is thrown inside
        // Guarded, like a failure of the viewer itself.
        const components::Labresultviewer::Properties p = ViewerProperties(row);
        core::SetPanicValuePrint(true);
        core::LabResultBrowser->Show_Results(p);
    });
}

void ShowPanicValues()
{
    frmPanicValues window;
    ui::ShowModal(window);
}

} // namespace results
