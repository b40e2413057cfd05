/*
 * Lists the credit memo items of one patient's receipt, lets the user tick the open ones and saves
 * the ticked items together under one advise number, which is then printed. ShowCashCM sets the
 * visit, patient and receipt before LoadCashCMItems, which reads all three. The grid carries the
 * state between steps: its State column decides what a click does, its Selected column tells
 * SaveAndPrint which rows to write, and Recolor derives the colours from both. SaveAndPrint and
 * PrintSlip take the receipt from the header label, so they rely on a completed load.
 */
#include "assessments/frmCashCM.h"

#include "assessments/AssessmentsData.h"
#include "core/Handlers.h"
#include "core/Names.h"
#include "core/ProgramState.h"
#include "core/modCharging.h"
#include "core/modReports.h"
#include "core/modValidation.h"
#include "platform/db/Connection.h"
#include "platform/login/ProgramFiles.h"
#include "platform/ui/CellPicture.h"
#include "platform/ui/Controls.h"
#include "platform/ui/FlexGrid.h"
#include "platform/ui/HoverPictureButton.h"
#include "platform/ui/Keys.h"
#include "platform/ui/Prompts.h"
#include "platform/ui/Units.h"
#include "platform/vb/Conversion.h"

#include <QAction>
#include <QCursor>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QMenu>
#include <QPushButton>
#include <QVBoxLayout>

#include <vector>

namespace assessments {

namespace {

// Text colours that go with the legend. The pending colour also covers any state other than "0"
// and "1".
constexpr quint32 kSelectedColor = ui::RGB(0, 128, 0);
constexpr quint32 kProcessedColor = ui::RGB(255, 0, 0);
constexpr quint32 kPendingColor = ui::RGB(192, 192, 0);
constexpr int KeySpace = 32;
constexpr int KeyEnter = 13;

// Uses the same picture names as the grid's cells, so a legend entry looks like the rows it
// explains.
QLabel* LegendPicture(QWidget* parent, const QString& name, const QString& picture)
{
    QLabel* label = ui::NewLabel(parent, QString(), name);
    label->setPixmap(ui::CellPictureIcon(picture).pixmap(16, 16));
    return label;
}

} // namespace

frmCashCM::frmCashCM(QWidget* parent) : QDialog(parent)
{
    setObjectName(QStringLiteral("frmCashCM"));
    // Without a frame there is no title bar, so Image1 serves as the title and lblExit[0] as the
    // close button.
    setWindowFlags(Qt::Dialog | Qt::FramelessWindowHint);
    setModal(true);
    setAutoFillBackground(true);
    QPalette white = palette();
    white.setColor(QPalette::Window, Qt::white);
    setPalette(white);

    auto* main = new QVBoxLayout(this);
    Image1 = ui::NewLabel(this, QStringLiteral("CASH CREDIT MEMO"), QStringLiteral("Image1"));
    Image1->setAlignment(Qt::AlignCenter);
    // A label does not paint its background by default; without this the white text would stand on
    // the white dialog.
    Image1->setAutoFillBackground(true);
    QPalette band = Image1->palette();
    band.setColor(QPalette::Window, QColor(0, 64, 128));
    band.setColor(QPalette::WindowText, Qt::white);
    Image1->setPalette(band);
    Image1->setFont(ui::NewFont(QStringLiteral("Arial"), 11, true));
    main->addWidget(Image1);

    auto* header = new QHBoxLayout;
    for (int i = 0; i < 2; ++i) {
        lblPatient[std::size_t(i)] = ui::NewLabel(this, QString(), ui::Indexed("lblPatient", i));
        lblPatient[std::size_t(i)]->setFont(ui::NewFont(QStringLiteral("MS Sans Serif"), 9.75));
        lblPatient[std::size_t(i)]->setFrameShape(QFrame::StyledPanel);
    }
    header->addWidget(ui::NewLabel(this, QStringLiteral("Patient:"), QStringLiteral("imgPatient")));
    header->addWidget(lblPatient[0], 3);
    header->addWidget(ui::NewLabel(this, QStringLiteral("O.R. #:"), QStringLiteral("Image3")));
    header->addWidget(lblPatient[1], 1);
    main->addLayout(header);

    mshFlexCashCM = new ui::FlexGrid(this);
    mshFlexCashCM->setObjectName(QStringLiteral("mshFlexCashCM"));
    mshFlexCashCM->setSelectionModeByRow(true);
    main->addWidget(mshFlexCashCM, 1);

    // Ordered by label index, not by place on screen: the legend row below shows 3, 1, 2 and 4,
    // each of the last three behind its picture.
    const char* texts[] = {"Guideline: Click on the item to Select/Unselect.........", "Selected Item",
                           "Processed CM by Cashier", "LEGEND:", "Pending CM"};
    for (int i = 0; i < 5; ++i)
        lblMessage[std::size_t(i)] =
            ui::NewLabel(this, QString::fromLatin1(texts[i]), ui::Indexed("lblMessage", i));
    lblMessage[0]->setFont(ui::NewFont(QStringLiteral("Arial"), 9.75, true));
    QPalette red = lblMessage[3]->palette();
    red.setColor(QPalette::WindowText, Qt::red);
    lblMessage[3]->setPalette(red);
    imgLegend[0] = LegendPicture(this, ui::Indexed("imgLegend", 0), QStringLiteral("Checked"));
    imgLegend[1] = LegendPicture(this, ui::Indexed("imgLegend", 1), QStringLiteral("Crossed"));
    imgLegend[2] = LegendPicture(this, ui::Indexed("imgLegend", 2), QStringLiteral("Pending"));
    main->addWidget(lblMessage[0]);
    auto* legend = new QHBoxLayout;
    legend->addWidget(lblMessage[3]);
    legend->addWidget(imgLegend[0]);
    legend->addWidget(lblMessage[1]);
    legend->addWidget(imgLegend[1]);
    legend->addWidget(lblMessage[2]);
    legend->addWidget(imgLegend[2]);
    legend->addWidget(lblMessage[4]);
    legend->addStretch(1);

    lblExit[1] = new ui::HoverPictureButton(QStringLiteral("&Save/Print"), this);
    lblExit[1]->setObjectName(ui::Indexed("lblExit", 1));
    lblExit[0] = new ui::HoverPictureButton(QStringLiteral("E&xit"), this);
    lblExit[0]->setObjectName(ui::Indexed("lblExit", 0));
    for (QPushButton* b : lblExit) {
        // Buttons in a QDialog are auto-default, so Enter could press one of them. Here Enter
        // belongs to the list, where it acts on the current row.
        b->setAutoDefault(false);
        // The ampersand only marks the shortcut and is not drawn, so it is left out of the
        // measured width; 16 pixels are added as margin.
        b->setMinimumWidth(b->fontMetrics().horizontalAdvance(QString(b->text()).remove(u'&')) + 16);
    }
    legend->addWidget(lblExit[1]);
    legend->addWidget(lblExit[0]);
    main->addLayout(legend);

    mnuReprint = new QMenu(QStringLiteral("Reprint CM"), this);
    mnuReprint->setObjectName(QStringLiteral("mnuReprint"));
    mnuReprintCM = mnuReprint->addAction(QStringLiteral("Re-print CM"));
    mnuReprintCM->setObjectName(QStringLiteral("mnuReprintCM"));

    connect(lblExit[0], &QPushButton::clicked, this, [this] { lblExit_Click(0); });
    connect(lblExit[1], &QPushButton::clicked, this, [this] { lblExit_Click(1); });
    connect(mnuReprintCM, &QAction::triggered, this, [this] { mnuReprintCM_Click(); });
    connect(mshFlexCashCM, &ui::FlexGrid::Click, this, [this] { mshFlexCashCM_Click(); });
    // The keyboard's click: Space or Enter on the list's current row.
    connect(ui::KeyHook::OnWidget(mshFlexCashCM), &ui::KeyHook::KeyPress, this, [this](int& keyAscii) {
        if (keyAscii != KeySpace && keyAscii != KeyEnter)
            return;
        // Zeroing the key uses it up, so the grid does not handle it a second time.
        keyAscii = 0;
        mshFlexCashCM_Click();
    });

    resize(ui::TwipsToPixelsX(7260), ui::TwipsToPixelsY(4185));
    setMinimumSize(ui::TwipsToPixelsX(7260), ui::TwipsToPixelsY(4185));
}

frmCashCM::~frmCashCM() = default;

// Rebuilds the whole list from the database, which also drops the user's ticks. Called when the
// window opens, after a save, and when a save finds an item already credited.
void frmCashCM::LoadCashCMItems()
{
    ui::FlexGrid* l = mshFlexCashCM;
    l->setRedraw(false);
    try {
        l->Clear();
        l->setRows(2);
        l->setCols(cm::Count);
        const int widths[cm::Count] = {0, 300, 1000, 1000, 4000, 500, 0, 0, 0, 0};
        for (int c = 0; c < cm::Count; ++c)
            l->setColWidth(c, widths[c]);
        const db::Recordset rs =
            data::CashCMItems(core::Conn(), idNum_.trimmed(), QStringLiteral("ER"), orNumber_.trimmed());
        const int fields = rs.FieldCount();
        // Field 0 goes to column 1 and so on, leaving column 0 free. The second bound drops fields
        // beyond the last grid column, so the query's field order must match the cm columns.
        for (int f = 0; f < fields && f + 1 < cm::Count; ++f)
            l->setTextMatrix(0, f + 1, rs.FieldName(f));
        const auto& rows = rs.Rows();
        // One more than the items, for the heading: three items give four rows, with item r in row
        // r + 1.
        l->setRows(int(rows.size()) + 1);
        for (int r = 0; r < int(rows.size()); ++r) {
            for (int f = 0; f < fields && f + 1 < cm::Count; ++f)
                l->setTextMatrix(r + 1, f + 1, core::FieldText(rows[std::size_t(r)][std::size_t(f)]));
            l->setRowHeightTwips(r + 1, 280);
            const QString state = l->TextMatrix(r + 1, cm::State).trimmed();
            // "0" can still be ticked and starts unticked, "1" has been processed by the cashier,
            // and anything else is shown as pending.
            ui::SetCellPicture(*l, r + 1, cm::Picture,
                               state == QLatin1String("0")   ? QStringLiteral("Unchecked")
                               : state == QLatin1String("1") ? QStringLiteral("Crossed")
                                                             : QStringLiteral("Pending"));
        }
        Recolor();
    } catch (...) {
        // Drawing must be switched on again before the error goes on, or the grid would stay
        // frozen.
        l->setRedraw(true);
        throw;
    }
    l->setRedraw(true);
    // The leading space is only for looks; readers of these labels trim it off. The labels are set
    // after the list has loaded, so a failed load leaves them as they were.
    lblPatient[0]->setText(QStringLiteral(" ") + patient_);
    lblPatient[1]->setText(QStringLiteral(" ") + orNumber_);
}

// Works out each row's colour afresh from its texts, so it can be called after any change. A tick
// counts only in state "0"; a processed or pending row keeps its own colour whatever Selected
// holds.
void frmCashCM::Recolor()
{
    ui::FlexGrid* l = mshFlexCashCM;
    for (int r = 1; r < l->Rows(); ++r) {
        const QString state = l->TextMatrix(r, cm::State).trimmed();
        quint32 color = ui::vbWindowText;
        if (state == QLatin1String("0"))
            color = l->TextMatrix(r, cm::Selected).trimmed() == QLatin1String("1") ? kSelectedColor : ui::vbWindowText;
        else if (state == QLatin1String("1"))
            color = kProcessedColor;
        else
            color = kPendingColor;
        for (int c = 1; c < l->Cols(); ++c)
            l->setCellForeColor(r, c, color);
    }
}

// Acts by the row's state: "0" switches the tick, "2" offers the reprint menu, and a processed row
// ("1") stays unchanged. Space and Enter come through here as well.
void frmCashCM::mshFlexCashCM_Click()
{
    ui::FlexGrid* l = mshFlexCashCM;
    const int row = l->Row();
    if (row < 1 || row >= l->Rows() ||
        (l->TextMatrix(row, cm::State).isEmpty() && l->TextMatrix(row, cm::ItemID).isEmpty()))
        return; // the empty row of an empty list
    const QString state = l->TextMatrix(row, cm::State).trimmed();
    if (state == QLatin1String("2")) {
        const QRect cell = l->CellRect(row, cm::ItemID);
        // A mouse click opens the menu at the pointer. When the pointer is not over the grid, as
        // can happen with the keyboard, it opens under the row's item cell.
        const QPoint at = l->underMouse() ? QCursor::pos() : l->viewport()->mapToGlobal(cell.bottomLeft());
        mnuReprint->popup(at);
        return;
    }
    l->setRedraw(false);
    if (state == QLatin1String("0")) {
        // Selected holds either "1" or nothing. Text and picture are changed together, because
        // SaveAndPrint reads the text while the user sees the picture.
        if (l->TextMatrix(row, cm::Selected).isEmpty()) {
            l->setTextMatrix(row, cm::Selected, QStringLiteral("1"));
            ui::SetCellPicture(*l, row, cm::Picture, QStringLiteral("Checked"));
        } else {
            l->setTextMatrix(row, cm::Selected, QString());
            ui::SetCellPicture(*l, row, cm::Picture, QStringLiteral("Unchecked"));
        }
    }
    Recolor();
    l->setRow(row);
    l->setRedraw(true);
}

void frmCashCM::lblExit_Click(int index)
{
    if (index == 0) {
        reject();
        return;
    }
    core::Guarded([this] { SaveAndPrint(); });
}

// Goes from checks to sign-in, then one transaction, then reload and print. Nothing is written
// until the selection has passed the quantity check and the user has signed in.
void frmCashCM::SaveAndPrint()
{
    ui::FlexGrid* l = mshFlexCashCM;
    // These are grid row numbers, so they hold only until LoadCashCMItems rebuilds the list; both
    // reloads below come after their last use.
    std::vector<int> selected;
    for (int r = 1; r < l->Rows(); ++r)
        if (l->TextMatrix(r, cm::Selected).trimmed() == QLatin1String("1"))
            selected.push_back(r);
    if (selected.empty()) {
        core::Notify(QStringLiteral("Please select item(s) to Process Cash Credit Memo."));
        return;
    }
    // An item without a quantity has no unit price: refused before anything is drawn or written.
    for (int r : selected) {
        // Val gives 0 for blank text, so a missing quantity is refused in the same way as a
        // written zero.
        if (vb::Val(l->TextMatrix(r, cm::Quantity).trimmed()) == 0) {
            core::Notify(QStringLiteral("The quantity of ") + l->TextMatrix(r, cm::Description).trimmed() +
                             QStringLiteral(" is zero(0): its unit price can't be computed. Nothing was saved."),
                         ui::Icon::Exclamation);
            return;
        }
    }
    if (!core::RequireUserValidation(core::UserGiveUp::CashCMSave))
        return;

    db::Connection& c = core::Conn();
    const QString receipt = lblPatient[1]->text().trimmed();
    const QString patient = lblPatient[0]->text().trimmed();
    QString advise;
    QString creditedMeanwhile; // the description of a selected item another station credited since the list was read
    try {
        db::Transaction transaction(c);
        // All ticked items are tested before a number is drawn. One item already credited cancels
        // the whole save, so an advise is not stored with part of the selection.
        for (int r : selected)
            if (data::HeldCMAdviseExists(c, receipt, l->TextMatrix(r, cm::RevenueID), l->TextMatrix(r, cm::ItemID))) {
                creditedMeanwhile = l->TextMatrix(r, cm::Description).trimmed();
                break;
            }
        if (!creditedMeanwhile.isEmpty()) {
            // Ends the transaction before the message box, which may stay open for long, so that
            // no locks are held while it waits. The reload then shows the item's present state.
            transaction.Rollback();
            core::Notify(QStringLiteral("Can't credit ") + creditedMeanwhile +
                             QStringLiteral("! It already has a credit memo advise. Nothing was saved."),
                         ui::Icon::Exclamation);
            core::Guarded([this] { LoadCashCMItems(); });
            return;
        }
        advise = data::DrawCMAdviseNumber(c);
        for (int r : selected) {
            // The list gives the line's total, and the unit price is derived from it: amount 250
            // with quantity 5 is saved as price 50, quantity 5, amount 250. The check above keeps
            // q from being zero. All rows share the one advise number.
            const double q = vb::Val(l->TextMatrix(r, cm::Quantity).trimmed());
            const double a = vb::Val(l->TextMatrix(r, cm::Amount).trimmed());
            data::SaveCMAdvise(c, {l->TextMatrix(r, cm::ItemID).trimmed(), advise, receipt, patient,
                                   l->TextMatrix(r, cm::RevenueID).trimmed(), a / q, q, a,
                                   core::ValidatedUserID.trimmed()});
        }
        transaction.Commit();
    } catch (const std::exception& e) {
        // The list is not reloaded here, so the ticks remain and the user can try the same
        // selection again.
        core::ShowErrorBox(e);
        return;
    }
    // Reached only after the commit, so the number kept belongs to a stored advise.
    lastAdvise_ = advise;
    core::Notify(QStringLiteral("Item(s) Successfully Saved."));
    // Guarded on its own: a failed reload shows its error, but the slip of the saved advise is
    // still printed.
    core::Guarded([this] { LoadCashCMItems(); });
    PrintSlip(advise);
}

// Shared by a new save and a reprint. The receipt comes from the header label and the advise
// number from the caller, so both print the same form.
void frmCashCM::PrintSlip(const QString& adviseNum)
{
    core::PrepareReport(login::ReportsFolder() + QStringLiteral("/CashCM_Slip.rpt"),
                        {lblPatient[1]->text().trimmed(), adviseNum.trimmed()});
    core::ShowReport(false, QStringLiteral("CASH CREDIT MEMO PRINTING"), true, true, 125);
}

// The menu is opened from a row in state "2", and the advise number is read from the row that is
// current when the entry is chosen.
void frmCashCM::mnuReprintCM_Click()
{
    core::Guarded([this] {
        const int row = mshFlexCashCM->Row();
        PrintSlip(mshFlexCashCM->TextMatrix(row, cm::AdviseNum).trimmed());
    });
}

// The window's entry: created on the first use with empty properties, then the opener's values, the list, and
// the modal showing.
core::WindowValues ShowCashCM(const core::WindowValues& values)
{
    frmCashCM w;
    w.setIdNum(values.value(core::keys::IdNum).toString());
    w.setPatient(values.value(core::keys::Patient).toString());
    w.setORNumber(values.value(core::keys::ORNumber).toString());
    // When the list can't be loaded the window is not shown at all. The answer is empty in either
    // case, so the opener can't tell from it whether anything was saved.
    if (!core::Guarded([&] { w.LoadCashCMItems(); }))
        return {};
    ui::ShowModal(w);
    return {};
}

} // namespace assessments
