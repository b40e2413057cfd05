/*
 * Shows what was issued, returned and adjusted on one visit, with money totals, and reprints the
 * credit memo of a returned row. ShowListPosted sets the mode and the visit number before
 * Form_Load, which titles the window and runs LoadList. LoadList fills the patient labels and the
 * grid, and ComputeTotals then adds up the grid's own text. Clicks in the grid decide whether the
 * reprint button is enabled; the reprint takes its reference from the current row and its visit
 * from the number LoadList stored. The patient look-up is shared through core, so its contents
 * last only until the next load.
 */
#include "wardorders/frmListPosted.h"

#include "wardorders/CreditMemoSlip.h"

#include "wardorders/WardOrdersData.h"

#include "core/Handlers.h"
#include "core/modCharging.h"
#include "core/modReports.h"
#include "core/ProgramState.h"
#include "core/SuiteComponents.h"
#include "platform/components/ComponentObjects.h"
#include "platform/db/Error.h"
#include "platform/login/ProgramFiles.h"
#include "platform/login/clsCurrentuser.h"
#include "platform/ui/FlexGrid.h"
#include "platform/ui/Prompts.h"
#include "platform/ui/Units.h"
#include "platform/ui/Window.h"
#include "platform/vb/Conversion.h"
#include "platform/vb/Format.h"

#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

#include <cmath>

namespace wardorders {

namespace {

constexpr int kListColumns = 14;
// Zero-based grid columns. They must match the field order of the posted lists, because totals,
// tooltip and reprint all read the grid by these positions.
constexpr int kRef = 1, kKind = 5, kAmount = 7, kNote = 13;

QLabel* ValueLabel(QWidget* parent, const QString& name)
{
    auto* label = new QLabel(parent);
    label->setObjectName(name);
    label->setFrameShape(QFrame::Box);
    QFont f = label->font();
    f.setBold(true);
    label->setFont(f);
    label->setMinimumWidth(60);
    return label;
}

// Two decimals are forced and thousands are grouped, so 1234.5 shows as 1,234.50 and zero as 0.00.
QString Money(double value)
{
    return vb::Format(value, QStringLiteral("###,###,##0.00"));
}

} // namespace

frmListPosted::frmListPosted(QWidget* parent) : QDialog(parent)
{
    setObjectName(QStringLiteral("frmListPosted"));
    setWindowFlags(windowFlags() & ~Qt::WindowContextHelpButtonHint);
    auto* layout = new QVBoxLayout(this);

    fraPatInfo = new QGroupBox(QStringLiteral("Patient Information"), this);
    fraPatInfo->setObjectName(QStringLiteral("fraPatInfo"));
    auto* header = new QGridLayout(fraPatInfo);
    for (int i = 0; i < 8; ++i)
        lblPatInfo[std::size_t(i)] = ValueLabel(fraPatInfo, QStringLiteral("lblPatInfo_%1").arg(i));
    // Each pair is a caption and the lblPatInfo index it labels, so the place on screen is
    // independent of the index LoadList writes to. A null caption marks an unused place.
    const std::pair<const char*, int> cells[3][4] = {{{"&Admission No.", 7}, {"Name", 1}, {nullptr, -1}, {nullptr, -1}},
                                                     {{"Hospital No.", 0}, {"Doctor", 2}, {nullptr, -1}, {nullptr, -1}},
                                                     {{"Room No.", 4}, {"Station", 3}, {"Age", 5}, {"Sex", 6}}};
    for (int line = 0; line < 3; ++line)
        for (int k = 0; k < 4; ++k) {
            if (!cells[line][k].first)
                continue;
            auto* caption = new QLabel(QString::fromUtf8(cells[line][k].first), fraPatInfo);
            QLabel* value = lblPatInfo[std::size_t(cells[line][k].second)];
            caption->setBuddy(value);
            header->addWidget(caption, line, k * 2);
            // On the first two lines the second value starts in column 3 and spans five columns,
            // up to column 7. That is the width the third line needs for its four caption and
            // value pairs.
            header->addWidget(value, line, k * 2 + 1, 1, line < 2 && k == 1 ? 5 : 1);
        }
    for (int c = 1; c < 8; c += 2)
        header->setColumnStretch(c, 1);
    layout->addWidget(fraPatInfo);

    fraList = new QGroupBox(this);
    fraList->setObjectName(QStringLiteral("fraList"));
    auto* list = new QVBoxLayout(fraList);
    flexMSHList = new ui::FlexGrid(fraList);
    flexMSHList->setObjectName(QStringLiteral("flexMSHList"));
    // Without tracking, Qt sends mouse moves only while a button is held, and the row tooltip
    // would not follow the pointer.
    flexMSHList->setMouseTracking(true);
    list->addWidget(flexMSHList);
    layout->addWidget(fraList, 1);

    auto* totals = new QHBoxLayout;
    const auto total = [&](const char* caption, const char* name) {
        totals->addWidget(new QLabel(QString::fromUtf8(caption), this));
        QLabel* value = ValueLabel(this, QString::fromUtf8(name));
        value->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
        totals->addWidget(value, 1);
        return value;
    };
    lblTotalPosted = total("Total Posted:", "lblTotalPosted");
    lblTotalReturn = total("Total Returned:", "lblTotalReturn");
    lblAdjusted = total("Total Adjusted:", "lblAdjusted");
    lblTotal = total("Total:", "lblTotal");
    layout->addLayout(totals);

    auto* buttons = new QHBoxLayout;
    cmdPrint = new QPushButton(QStringLiteral("&Reprint CM"), this);
    cmdPrint->setObjectName(QStringLiteral("cmdPrint"));
    cmdPrint->setToolTip(QStringLiteral("Print Charge Slip/Credit Memo"));
    cmdClose = new QPushButton(QStringLiteral("&Close"), this);
    cmdClose->setObjectName(QStringLiteral("cmdClose"));
    cmdClose->setToolTip(QStringLiteral("Close this Window"));
    buttons->addStretch(1);
    for (QPushButton* b : {cmdPrint, cmdClose}) {
        // Push buttons in a QDialog are auto-default, so Enter pressed in the grid could otherwise
        // trigger one of them.
        b->setAutoDefault(false);
        buttons->addWidget(b);
    }
    layout->addLayout(buttons);

    connect(flexMSHList, &ui::FlexGrid::Click, this, [this] { flexMSHList_Click(); });
    connect(flexMSHList, &ui::FlexGrid::EnterCell, this, [this] { SetCellColor(true); });
    connect(flexMSHList, &ui::FlexGrid::LeaveCell, this, [this] { SetCellColor(false); });
    // The tooltip is the note of the row under the pointer, not of the current row. The note
    // column has width 0, so this is where its text becomes readable. The checks on row and column
    // count keep the read inside the grid when the pointer is off the rows.
    connect(flexMSHList, &ui::FlexGrid::MouseMove, this, [this](int, int, int, int) {
        const int row = flexMSHList->MouseRow();
        flexMSHList->setToolTip(row >= 0 && row < flexMSHList->Rows() && flexMSHList->Cols() > kNote
                                    ? flexMSHList->TextMatrix(row, kNote)
                                    : QString());
    });
    flexMSHList->installEventFilter(this);
    connect(cmdPrint, &QPushButton::clicked, this, [this] { cmdPrint_Click(); });
    connect(cmdClose, &QPushButton::clicked, this, [this] { cmdClose_Click(); });
    ui::SetSizeTwips(this, 11000, 6500);
    ui::FitToScreen(this);
}

// Puts the grid back to a heading and one blank row. LoadList relies on that blank row: it moves
// to row 1 even when the visit has no items.
void frmListPosted::SetListLayout()
{
    flexMSHList->Clear();
    flexMSHList->setFixedCols(0);
    flexMSHList->setCols(kListColumns);
    flexMSHList->setRows(2);
    flexMSHList->setFixedRows(1);
    flexMSHList->setFormatString(
        isCSRMode ? QStringLiteral("<Trans. Date |<Ref. # |<Issued by |<Supply Name |<Item Code |<Transaction |<Quantity |<Encoder")
                  : QStringLiteral("<Trans. Date |<Ref. # |<Issued by |<Drug Name |<Drug Code |<Transaction |<Quantity |<Encoder"));
    // The unit width is an eleventh of the grid, taken as at least 10500 twips. At that minimum
    // 10500 / 11 = 954.5 rounds to 955, so the first column gets 1155 and the name column 2765.
    // The last two columns get 0: they stay in the grid for the code to read but are not seen.
    const int w = int(vb::RoundHalfEven(std::max(ui::WidthTwips(flexMSHList), 10500) / 11.0));
    const int widths[kListColumns] = {w + 200, w + 100, 3 * w - 100, 3 * w - 100, w, w + 100, w,
                                      w,       w,       3 * w - 100, 3 * w - 100, w, 0,       0};
    for (int c = 0; c < kListColumns; ++c)
        flexMSHList->setColWidth(c, widths[c]);
}

// Needs isCSRMode and IdNum already set, since both the titles and the query depend on them. A
// blank IdNum leaves an empty list.
void frmListPosted::Form_Load()
{
    const QString caption = isCSRMode ? QStringLiteral("List of Posted Supplies") : QStringLiteral("List of Posted Medicines");
    setWindowTitle(caption);
    fraList->setTitle(caption);
    cmdPrint->setEnabled(false);
    SetListLayout();
    if (!IdNum.trimmed().isEmpty())
        core::Guarded([this] { LoadList(IdNum.trimmed()); });
}

void frmListPosted::LoadList(const QString& idNum)
{
    components::PatientSummary* lookup = core::PatientLookup.get();
    if (!lookup)
        throw db::Error(QStringLiteral("The patient summary is not ready."));
    // An unknown number returns before the labels, the grid or visit_ are touched.
    if (!lookup->LoadInfo(idNum)) {
        core::Notify(QStringLiteral("Patient number not found."));
        return;
    }
    for (QLabel* label : lblPatInfo)
        label->clear();
    SetListLayout();
    flexMSHList->setRedraw(false);
    // The admission number as the look-up returns it, not the text passed in, is what both the
    // list query and a later reprint use.
    visit_ = lookup->AdmissionNumber;
    const auto put = [this](int i, const QString& text) { lblPatInfo[std::size_t(i)]->setText(u' ' + text); };
    put(7, lookup->AdmissionNumber);
    put(1, lookup->PatientName);
    put(0, lookup->HospitalNumber);
    put(2, lookup->Doctor);
    put(4, lookup->RoomNumber + QStringLiteral(" - ") + lookup->Room);
    put(3, lookup->StationID + QStringLiteral(" - ") + lookup->Station);
    put(5, lookup->Age);
    put(6, lookup->Sex.left(1));

    list_.reset();
    if (!core::DrugInventory)
        throw db::Error(QStringLiteral("The item library is not ready."));
    db::Recordset rs = isCSRMode ? core::DrugInventory->ListPostedCSR(visit_.trimmed(), 2)
                                 : core::DrugInventory->ListPostedDrugs(visit_.trimmed(), 2);
    if (rs.RecordCount() < 1) {
        SetListLayout();
    } else {
        // The values are turned into text while rs still holds the rows; the recordset is moved
        // into list_ only after the grid has been filled from it.
        std::vector<QStringList> cells;
        for (const std::vector<QVariant>& row : rs.Rows()) {
            QStringList texts;
            for (const QVariant& v : row)
                texts << core::FieldText(v);
            cells.push_back(texts);
        }
        flexMSHList->Fill(rs.FieldNames(), cells);
        list_ = std::move(rs);
        // Must follow Fill, because the totals are read back from the grid cells.
        ComputeTotals();
    }
    flexMSHList->setRedraw(true);
    flexMSHList->setRow(1);
    flexMSHList->setCol(0);
    SetCellColor(true);
}

// Sorts each row by its transaction word, ignoring case. Whatever is neither ISSUED nor ADJUSTED
// counts as returned, so a new kind of transaction would need its own branch.
void frmListPosted::ComputeTotals()
{
    posted_ = returned_ = adjusted_ = 0;
    for (int row = 1; row < flexMSHList->Rows(); ++row) {
        const QString kind = flexMSHList->TextMatrix(row, kKind).trimmed().toUpper();
        // Val stops at the first character that is not part of a number, so the grouping commas go
        // first; otherwise 1,250.00 would count as 1.
        const double amount = vb::Val(QString(flexMSHList->TextMatrix(row, kAmount)).remove(u','));
        if (kind == QLatin1String("ISSUED"))
            posted_ += amount;
        else if (kind == QLatin1String("ADJUSTED"))
            adjusted_ += amount;
        else
            returned_ += amount;
    }
    lblTotalPosted->setText(Money(posted_));
    lblTotalReturn->setText(Money(returned_));
    lblAdjusted->setText(Money(adjusted_));
    // Adjustments and returns both reduce the total: 1,500.00 posted, 100.00 adjusted and 200.00
    // returned leave 1,200.00.
    lblTotal->setText(Money(posted_ - adjusted_ - returned_));
}

// Highlights the current cell when entered and restores the window colour when left. Heading rows
// are skipped so they keep their own colours.
void frmListPosted::SetCellColor(bool entered)
{
    if (flexMSHList->Rows() < 1 || flexMSHList->Row() < flexMSHList->FixedRows())
        return;
    flexMSHList->setCellBackColor(entered ? ui::vbInfoBackground : ui::vbWindowBackground);
    flexMSHList->setCellForeColor(ui::vbWindowText);
}

// Only a row whose transaction reads exactly Returned can be reprinted. Unlike the totals, this
// comparison respects case.
void frmListPosted::flexMSHList_Click()
{
    const int row = flexMSHList->Row();
    cmdPrint->setEnabled(row >= 1 && flexMSHList->TextMatrix(row, kKind).trimmed() == QLatin1String("Returned"));
}

void frmListPosted::cmdPrint_Click()
{
    cmdPrint->setEnabled(false);
    const int row = flexMSHList->Row();
    // The row is tested again because the button is enabled after each press whatever row is
    // current by then.
    if (row >= 1 && flexMSHList->TextMatrix(row, kKind).trimmed() == QLatin1String("Returned")) {
        const QString ref = flexMSHList->TextMatrix(row, kRef).trimmed();
        core::Guarded([&] { GetChargeRecords(visit_.trimmed(), ref); });
    }
    cmdPrint->setEnabled(true);
}

// Gathers the memo, rebuilds its print rows and shows the report. The print rows have to be in
// place before the report is opened.
void frmListPosted::GetChargeRecords(const QString& idNum, const QString& refNum)
{
    db::Connection& c = core::Conn();
    const QString remarks = data::BillAdjustRemarks(c, refNum);
    const PostedCreditMemo memo = ReadPostedCreditMemo(c, idNum, refNum, isCSRMode);
    // With neither lines nor an encoder there is no memo to print, and the existing print rows are
    // left alone.
    if (memo.lines.empty() && memo.encoder.isEmpty())
        return;
    const QString user = core::CurrentUser ? core::CurrentUser->EmployeeCode() : QString();
    // The print rows of this user, visit and memo are replaced as one step.
    core::RebuildCreditMemo(user, idNum, refNum, memo.lines);
    components::PatientSummary* lookup = core::PatientLookup.get();
    // The look-up is shared and may hold another patient by now, so the visit is loaded again
    // before its name and numbers go on the slip.
    if (!lookup || !lookup->LoadInfo(idNum))
        return;
    // The values are passed by position, so their order here has to stay in step with the report.
    core::PrepareReport(login::ReportsFolder() + QStringLiteral("/CMSlip.rpt"),
                        {lookup->PatientName.trimmed(), lookup->AdmissionNumber.trimmed(), lookup->RoomNumber.trimmed(),
                         lookup->HospitalNumber.trimmed(), memo.dispenser, memo.encoder, user.trimmed(), refNum.trimmed(),
                         core::HospitalName, core::HospitalAddress, remarks});
    core::ShowReport(false, QStringLiteral("Reprint Credit Memo Slip"), false, true, 125);
}

bool frmListPosted::eventFilter(QObject* watched, QEvent* event)
{
    // Focus can come back without a change of cell, and then EnterCell gives no signal to colour
    // it. The event is still handed on, so the grid handles its focus as usual.
    if (watched == flexMSHList && event->type() == QEvent::FocusIn)
        SetCellColor(true);
    return QDialog::eventFilter(watched, event);
}

// Escape and the title bar's close button reach a QDialog through reject, so sending it to
// cmdClose_Click gives every way of closing the same clean-up.
void frmListPosted::reject()
{
    cmdClose_Click();
}

void frmListPosted::cmdClose_Click()
{
    list_.reset();
    // Calls done directly, since reject is overridden here to call this method and the two would
    // call each other without end.
    QDialog::done(QDialog::Rejected);
}

void ShowListPosted(bool csrMode, const QString& idNum)
{
    frmListPosted window;
    // Both values must be set before Form_Load, which reads them once. The window lives on the
    // stack, which works because ShowModal returns only after it is closed.
    window.isCSRMode = csrMode;
    window.IdNum = idNum;
    window.Form_Load();
    ui::ShowModal(window);
}

} // namespace wardorders
