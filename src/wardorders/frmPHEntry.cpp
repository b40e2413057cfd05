/*
 * Builds the pharmacy's version of the ward request window: the constructor sets captions, hands
 * the base class a pharmacy grid and starts the form, and the overrides supply the texts, columns,
 * checks and row data that differ for pharmacy. Rows live in the shared entry grid, whose cells
 * RowChecks tests and RequestRow turns into the record to send. Column positions come from the ph
 * constants, so layout, checks and record building must keep using the same ones.
 */
#include "wardorders/frmPHEntry.h"

#include "core/Handlers.h"
#include "core/Names.h"
#include "core/OrderBasket.h"
#include "core/ProgramState.h"
#include "core/clsParameters.h"
#include "core/modCharging.h"
#include "platform/ui/FlexGrid.h"
#include "platform/ui/Prompts.h"
#include "platform/ui/Window.h"

#include <QLabel>
#include <QLineEdit>

namespace wardorders {

frmPHEntry::frmPHEntry(const WardRequestPatient& patient, QWidget* parent) : WardRequestWindow(patient, parent)
{
    setObjectName(QStringLiteral("frmPHEntry"));
    setWindowTitle(QStringLiteral("Pharmacy Request Entry"));
    Label1->setText(QStringLiteral(
        "Upon hitting the SAVE button, all entered requests will be shown in the list of pending requests (Nursing "
        "Activity) and Pharmacy department will be notified. Once processed, requests will be transferred to list of "
        "processed requests."));
    ui::SetSizeTwips(this, 11685, 6810);
    // The context gives the grid its way back into this window. The visit number is a callback, so
    // it is read from patient_ at each call, and deleting a row goes through the window's own
    // button handler.
    WardRequestContext context;
    context.mshflexEntry = mshflexEntry;
    context.lblMessage = lblMessage;
    context.IdNum = [this] { return patient_.IdNum; };
    context.DeleteRow = [this] { cmdMedOption_Click(2); };
    // Started here and not in the base constructor, because virtual calls made there would not
    // reach this class's overrides. The context is moved away by this call, so later settings must
    // go through grid_->Context(), as the package flag does.
    Form_Load(std::make_unique<PHRequestGrid>(std::move(context)));
    // 8. The PD First Z-package (by the visit).
    if (core::AppParams.CheckZPDFirstPackage())
        grid_->Context().ZFirstPackagePatient = core::CheckZFirstPackage(patient_.IdNum);
}

void frmPHEntry::LayOutColumns()
{
    ui::FlexGrid* g = mshflexEntry;
    g->setFormatString(
        QStringLiteral("<# |<Code |<Item Description    |<Dosage |<Quantity|<Amount |<Remarks    |"));
    // The format string heads seven columns; the count then makes room for the ones that only
    // carry data, such as Generic and UnitPrice.
    g->setCols(ph::Count);
    g->setRows(2);
    g->setTextMatrix(1, ph::Number, QStringLiteral("1"));
    // Two settings must agree before amounts appear: with HideCSPHRequestAmt off and
    // HospShowAmount on the column is 800 wide, in the other three combinations 0.
    const bool showAmount = !core::AppParams.HideCSPHRequestAmt() && core::HospShowAmount;
    const bool showStat = !core::AppParams.HidePHCSSTATCol();
    const std::pair<int, int> widths[] = {{ph::Number, 0},       {ph::Code, 800},       {ph::Description, 4900},
                                          {ph::Dosage, 800},     {ph::Quantity, 1000},  {ph::Amount, showAmount ? 800 : 0},
                                          {ph::Remarks, 2200},   {ph::Generic, 1},      {ph::UnitPrice, 1},
                                          {ph::Stat, showStat ? 600 : 1}, {ph::OnHand, 0}, {ph::ItemName, 0}};
    for (const auto& [col, width] : widths)
        g->setColWidth(col, width);
    // Without the heading the STAT column is only 1 wide, but its cell still exists and RequestRow
    // still reads it.
    if (showStat)
        g->setTextMatrix(0, ph::Stat, QStringLiteral("STAT"));
}

QString frmPHEntry::FirstHint() const
{
    return QStringLiteral("Type Item Code or first four(4) letters of Item Name then press <Enter>.");
}

QString frmPHEntry::ClearedMessage() const
{
    return QStringLiteral("Patient is already cleared by (Pharmacy Department). ") +
           QStringLiteral("If you have requests to make, notify the Billing staff") +
           QStringLiteral(" immediately for further instructions.");
}

QString frmPHEntry::NothingToRequest() const { return QStringLiteral("Please enter medicines to request."); }

// Stops at the first bad row, so the user gets one message at a time. Rows with no description are
// passed over, which lets the blank entry row through.
bool frmPHEntry::RowChecks()
{
    const ui::FlexGrid* g = mshflexEntry;
    for (int row = g->FixedRows(); row < g->Rows(); ++row) {
        const QString description = g->TextMatrix(row, ph::Description);
        if (g->TextMatrix(row, ph::Dosage).trimmed().isEmpty() && !description.trimmed().isEmpty()) {
            core::Notify(QStringLiteral("Please provide dosage for ") + description.trimmed() + QStringLiteral("."));
            return false;
        }
        if (!description.isEmpty() && g->TextMatrix(row, ph::Quantity).isEmpty()) {
            core::Notify(QStringLiteral("Please enter quantity to request for ") + description.trimmed() +
                         QStringLiteral("."));
            // The floating entry box is hidden and emptied, so that no half-typed value stays over
            // the grid after the refusal.
            grid_->Entry().txtEntry()->hide();
            grid_->Entry().txtEntry()->clear();
            return false;
        }
    }
    return true;
}

data::WardRequestRow frmPHEntry::RequestRow(int row) const
{
    data::WardRequestRow r = BaseRequestRow(*mshflexEntry, row, patient_, Department());
    // The row's own STAT cell: a routine request is never sent as STAT.
    r.Stat = mshflexEntry->TextMatrix(row, ph::Stat);
    r.GenericFlag = mshflexEntry->TextMatrix(row, ph::Generic).trimmed();
    return r;
}

// Only the supervisor's name decides; the remarks are ignored here.
bool frmPHEntry::BypassNoteApplies(const QString& supervisor, const QString&) const { return !supervisor.isEmpty(); }

void frmPHEntry::ShowSaveError(const QString& description)
{
    ui::MsgBox(QStringLiteral("Error While Saving Pharmacy Requests  ") + description, ui::Buttons::Ok, ui::Icon::None);
}

} // namespace wardorders
