// The issued-items library and its pick list.
//
// An issue is one item of one charge slip in the nurse log book (STATION..tbNurseLogBook, department "PH" for
// medicines, "CS" for supplies). What was already returned against it are the log book's return rows of the same
// visit, item and slip ("PC", "CC"), whose quantities are negative.

#include "platform/components/ComponentObjects.h"

#include "platform/db/Connection.h"
#include "platform/db/Error.h"
#include "platform/ui/FlexGrid.h"
#include "platform/ui/Prompts.h"
#include "platform/ui/Window.h"

#include <QEvent>
#include <QKeyEvent>
#include <QRegularExpression>
#include <QLabel>
#include <QVBoxLayout>

namespace components {

namespace {

// Formats with two decimals, then strips the trailing zeros and a point left bare: 10.00 gives
// "10" and 2.50 gives "2.5". The fixed decimals matter, since without the point the pattern would
// cut "10" down to "1".
QString Number(double value)
{
    return QString::number(value, 'f', 2).remove(QRegularExpression(QStringLiteral("\\.?0+$")));
}

} // namespace

// Grid row n shows issues_[n - 1], because row 0 holds the headings. PickRow relies on this, so
// the rows must not be sorted or filtered apart from issues_.
frmIssuedMedicines::frmIssuedMedicines(const std::vector<Issue>& issues, const QString& title, QWidget* parent)
    : QDialog(parent), issues_(issues)
{
    setObjectName(QStringLiteral("frmIssuedMedicines"));
    setWindowTitle(title);
    auto* layout = new QVBoxLayout(this);
    grdIssued = new ui::FlexGrid(this);
    grdIssued->setObjectName(QStringLiteral("grdIssued"));
    grdIssued->setFixedCols(0);
    grdIssued->setSelectionModeByRow(true);
    std::vector<QStringList> cells;
    // The last column is what can still be returned: 10 issued less 4 returned shows 6.
    for (const Issue& i : issues_)
        cells.push_back({i.chargeSlip, i.code, i.name, Number(i.issued), Number(i.returned), Number(i.issued - i.returned)});
    grdIssued->Fill({QStringLiteral("Charge Slip"), QStringLiteral("Code"), QStringLiteral("Item"),
                     QStringLiteral("Issued"), QStringLiteral("Returned"), QStringLiteral("Returnable")},
                    cells);
    // One width for each of the six headings; the loop's bound has to change along with them.
    const int widths[] = {1200, 1100, 3800, 900, 900, 1000};
    for (int c = 0; c < 6; ++c)
        grdIssued->setColWidth(c, widths[c]);
    if (!cells.empty())
        grdIssued->setRow(1);
    layout->addWidget(grdIssued, 1);
    layout->addWidget(new QLabel(QStringLiteral("Enter picks the highlighted item, Escape closes the list."), this));
    grdIssued->installEventFilter(this);
    // The dialog closes only if PickRow accepted the row, so a double-click with no issue selected
    // leaves the list open.
    connect(grdIssued, &ui::FlexGrid::DblClick, this, [this] {
        if (PickRow(grdIssued->Row()))
            accept();
    });
    ui::SetSizeTwips(this, 9600, 5000);
}

// Takes a grid row, not an index: row 1 is the first issue, while row 0 and rows past the end are
// refused and leave Picked as it was.
bool frmIssuedMedicines::PickRow(int row)
{
    if (row < 1 || row > int(issues_.size()))
        return false;
    Picked = issues_[std::size_t(row - 1)];
    return true;
}

bool frmIssuedMedicines::eventFilter(QObject* watched, QEvent* event)
{
    if (watched == grdIssued && event->type() == QEvent::KeyPress) {
        const int key = static_cast<QKeyEvent*>(event)->key();
        if (key == Qt::Key_Return || key == Qt::Key_Enter) {
            if (PickRow(grdIssued->Row()))
                accept();
            // Enter is consumed even when no row could be picked, so on an empty list it does
            // nothing and goes no further.
            return true;
        }
    }
    return QDialog::eventFilter(watched, event);
}

// The empty charge slip makes Pick list the visit's issues of every slip. Whether these are
// medicines or supplies still depends on drugsOrCsr_.
QString clsIssuedMedicines::ListIssuedbyDrugs(const QString& idNum, const QString& caption)
{
    return Pick(idNum, QString(), caption, nullptr);
}

// Lists the issues of one charge slip. The label stands in for a blank patient name and also
// supplies the parent window; it may be null. A blank slip lists every slip, as in
// ListIssuedbyDrugs.
QString clsIssuedMedicines::ShowList(const QString& idNum, const QString& chargeSlip, QLabel* label,
                                     const QString& patientName)
{
    QString name = patientName.trimmed();
    if (name.isEmpty() && label)
        name = label->text().trimmed();
    QString title = (drugsOrCsr_ ? QStringLiteral("Medicines") : QStringLiteral("Supplies")) +
                    QStringLiteral(" Issued on Charge Slip ") + chargeSlip.trimmed();
    if (!name.isEmpty())
        title += QStringLiteral(" - ") + name;
    return Pick(idNum, chargeSlip.trimmed(), title, label ? label->window() : nullptr);
}

// Shared by both lists: queries the issues, shows them and returns the picked item's code, or an
// empty string when nothing was picked. The slip and the two quantities of the pick are kept in
// the members.
QString clsIssuedMedicines::Pick(const QString& idNum, const QString& chargeSlip, const QString& title, QWidget* parent)
{
    // Cleared before anything can fail, so a cancelled list or an exception does not leave the
    // previous pick's figures behind.
    chargeSlip_.clear();
    issued_ = 0;
    returned_ = 0;
    db::Connection* c = Connection();
    if (!c)
        throw db::Error(QStringLiteral("The issued-items library has no connection."));
    // The two department codes must be chosen together, or returns of one kind would be set
    // against issues of the other.
    const QString issuing = drugsOrCsr_ ? QStringLiteral("PH") : QStringLiteral("CS");
    const QString returning = drugsOrCsr_ ? QStringLiteral("PC") : QStringLiteral("CC");
    // Gives one row per charge slip and item, so several log rows of the same item on a slip are
    // summed. The subquery negates the returns: rows of -2 and -1 give 3 returned. Its placeholder
    // comes first in the text, so `returning` leads the arguments. The 0 or 1 switches the slip
    // filter off or on. Items already returned in full stay listed, with 0 returnable.
    const db::Recordset rs = c->OpenRecordset(
        QStringLiteral("SELECT b.ReferenceNum, b.ItemID, CONCAT(ISNULL(m.DrugName, ''), ' ', ISNULL(m.Dosage, '')) AS Item, "
                       "SUM(b.Quantity) AS Issued, "
                       "(SELECT ISNULL(SUM(0 - r.Quantity), 0) FROM STATION..tbNurseLogBook r WHERE r.IDNum = b.IDNum "
                       "AND r.ItemID = b.ItemID AND r.ReferenceNum = b.ReferenceNum AND r.RevenueID = ?) AS Returned "
                       "FROM STATION..tbNurseLogBook b LEFT JOIN INVENTORY..tbInvMaster m ON m.ItemID = b.ItemID "
                       "WHERE b.IDNum = ? AND b.RevenueID = ? AND (? = 0 OR b.ReferenceNum = ?) "
                       "GROUP BY b.IDNum, b.ReferenceNum, b.ItemID, m.DrugName, m.Dosage "
                       "ORDER BY b.ReferenceNum, b.ItemID"),
        {returning, idNum.trimmed(), issuing, chargeSlip.isEmpty() ? 0 : 1, chargeSlip.isEmpty() ? QStringLiteral("") : chargeSlip});
    std::vector<frmIssuedMedicines::Issue> issues;
    for (const std::vector<QVariant>& r : rs.Rows())
        issues.push_back({r[0].toString(), r[1].toString(), r[2].toString().trimmed(), r[3].toDouble(), r[4].toDouble()});
    frmIssuedMedicines dialog(issues, title, parent);
    if (ui::ShowModal(dialog) != QDialog::Accepted || !dialog.Picked)
        return {};
    // Reached only after a confirmed pick, so the members and the returned code describe the same
    // issue.
    chargeSlip_ = dialog.Picked->chargeSlip;
    issued_ = dialog.Picked->issued;
    returned_ = dialog.Picked->returned;
    return dialog.Picked->code;
}

} // namespace components
