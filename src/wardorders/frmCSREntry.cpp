/*
 * Supplies the central supply side of the shared request window: its texts, its grid columns, its
 * quantity check and the request built from a row. The base class runs the save and calls back
 * into these overrides, first for the row checks, then for each complete row inside the
 * transaction. The column order set here must agree with the base row reader, which takes columns
 * 1 to 6 by number.
 */
#include "wardorders/frmCSREntry.h"

#include "core/Handlers.h"
#include "core/ProgramState.h"
#include "core/clsParameters.h"
#include "core/modRequestValues.h"
#include "platform/ui/FlexGrid.h"
#include "platform/ui/Prompts.h"
#include "platform/ui/Window.h"

#include <QLabel>
#include <QLineEdit>

namespace wardorders {

frmCSREntry::frmCSREntry(const WardRequestPatient& patient, QWidget* parent) : WardRequestWindow(patient, parent)
{
    setObjectName(QStringLiteral("frmCSREntry"));
    setWindowTitle(QStringLiteral("Central Supply Request Entry"));
    Label1->setText(QStringLiteral(
        "Upon hitting the SAVE button, all entered requests will be shown in the list of pending requests (Nursing "
        "Activity) and Central Supplies department will be notified. Once processed, requests will be transferred to "
        "list of processed requests."));
    ui::SetSizeTwips(this, 11700, 7035);
    WardRequestContext context;
    // The base constructor has already made the grid and the hint label, so their pointers can be
    // handed on here.
    context.mshflexEntry = mshflexEntry;
    context.lblMessage = lblMessage;
    context.IdNum = [this] { return patient_.IdNum; };
    // Deleting from the grid takes the same path as the Delete button, so the confirmation, the
    // renumbering and the clearing of the requesting doctor happen here too.
    context.DeleteRow = [this] { cmdMedOption_Click(2); };
    // Has to be called from this constructor and not the base one: it calls LayOutColumns and
    // FirstHint, which are pure virtual until this class is being built. It also centres the
    // window, so the size is set before it.
    Form_Load(std::make_unique<CSRequestGrid>(std::move(context)));
}

void frmCSREntry::LayOutColumns()
{
    ui::FlexGrid* g = mshflexEntry;
    g->setFormatString(
        QStringLiteral("<# |<Code |<Item Description    |<Dosage |<Quantity|<Amount |<Remarks ||<STAT"));
    // Read before the Dosage column is shrunk to 1 below, because the number column takes its
    // width from it.
    const int formatDosage = g->ColWidth(cs::Dosage);
    g->setCols(cs::Count);
    g->setRows(2);
    g->setTextMatrix(1, cs::Number, QStringLiteral("1"));
    // The widths follow the grid's width: the window's designed grid width until the grid is laid out.
    const int gridWidth = g->isVisible() ? ui::WidthTwips(g) : 11475;
    // With the designed width of 11475 this is 1043, which makes Remarks 1043 * 4 - 200 = 3972.
    const int quantity = gridWidth / 11;
    g->setColWidth(cs::Quantity, quantity);
    g->setColWidth(cs::Number, formatDosage / 3 + 50);
    // Number, Code and Description build on each other, so they are set in this order.
    g->setColWidth(cs::Code, g->ColWidth(cs::Number) + 500);
    g->setColWidth(cs::Description, g->ColWidth(cs::Code) * 4);
    g->setColWidth(cs::Dosage, 1);
    const bool showAmount = !core::AppParams.HideCSPHRequestAmt() && core::HospShowAmount;
    // A width of 0 only hides the amount; the request still takes it from the cell.
    g->setColWidth(cs::Amount, showAmount ? quantity : 0);
    g->setColWidth(cs::Remarks, quantity * 4 - 200);
    g->setColWidth(cs::UnitPrice, 1);
    g->setColWidth(cs::Stat, core::AppParams.HidePHCSSTATCol() ? 1 : 600);
    g->setColWidth(cs::OnHand, 0);
    g->setColWidth(cs::ItemName, 0);
}

QString frmCSREntry::FirstHint() const
{
    return QStringLiteral("Type Item Code or first four letters of Item Name then Press <Enter>.");
}

QString frmCSREntry::ClearedMessage() const
{
    return QStringLiteral("Patient is already cleared by (Central Supply Department). ") +
           QStringLiteral("If you have requests to make, notify the Billing staff") +
           QStringLiteral(" immediately for further instructions.");
}

QString frmCSREntry::NothingToRequest() const { return QStringLiteral("Please enter supplies to request."); }

bool frmCSREntry::RowChecks()
{
    const ui::FlexGrid* g = mshflexEntry;
    for (int row = g->FixedRows(); row < g->Rows(); ++row) {
        const QString description = g->TextMatrix(row, cs::Description);
        // A row without a description is passed over, so an open last row does not stop the save.
        // The first row with an item but no quantity ends the check.
        if (!description.isEmpty() && g->TextMatrix(row, cs::Quantity).isEmpty()) {
            core::Notify(QStringLiteral("Please enter quantity to request for ") + description.trimmed() +
                         QStringLiteral("."));
            grid_->Entry().txtEntry()->hide();
            grid_->Entry().txtEntry()->clear();
            return false;
        }
    }
    return true;
}

data::WardRequestRow frmCSREntry::RequestRow(int row) const
{
    data::WardRequestRow r = BaseRequestRow(*mshflexEntry, row, patient_, Department());
    // The save compares this with "Y", trimmed and in either case, when the account is on cash
    // basis.
    r.Stat = mshflexEntry->TextMatrix(row, cs::Stat);
    r.GenericFlag = QStringLiteral("0");
    return r;
}

bool frmCSREntry::BypassNoteApplies(const QString& supervisor, const QString& remarks) const
{
    // An approval given without remarks still lets the requests through, but no bypass note is
    // written for them.
    return !supervisor.isEmpty() && !remarks.isEmpty();
}

void frmCSREntry::ShowSaveError(const QString& description)
{
    ui::MsgBox(QStringLiteral("Error while saving requested supplies.  ") + description, ui::Buttons::Ok,
               ui::Icon::Critical, QStringLiteral("Warning"));
}

void frmCSREntry::BeforeButton()
{
    // Save asks for the doctor after this, so a request cannot carry the one chosen for an earlier
    // save.
    core::RequestingDoctorCode.clear();
    core::RequestingDoctorName.clear();
}

} // namespace wardorders
