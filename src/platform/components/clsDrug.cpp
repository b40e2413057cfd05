// The item library and its pick list.
//
// An item of a stock location is a row of INVENTORY..tbInvItemLocation (its prices and its active flag) with its
// name in INVENTORY..tbInvMaster and its stock in INVENTORY..tbInvOnHand (no stock row reads as 0 on hand). A
// stock-card row is one issue (positive quantity) or one credit (negative quantity) of an item to a visit; the
// location's stock on hand follows it.

#include "platform/components/ComponentObjects.h"

#include "platform/db/Connection.h"
#include "platform/db/Error.h"
#include "platform/db/Value.h"
#include "platform/ui/FlexGrid.h"
#include "platform/ui/Prompts.h"
#include "platform/ui/Window.h"

#include <QDialog>
#include <QEvent>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QVBoxLayout>

#include <cmath>

namespace components {

namespace {

db::Connection& Require(db::Connection* connection, const char* what)
{
    if (!connection)
        throw db::Error(QStringLiteral("The %1 has no connection.").arg(QLatin1String(what)));
    return *connection;
}

// An argument as text: Null and an invalid value give the default.
QString TextArg(const StockCardArgs& args, stockcard::Arg at, const QString& fallback = {})
{
    const QVariant& v = args[std::size_t(at)];
    return db::IsNull(v) ? fallback : v.toString();
}

double NumberArg(const StockCardArgs& args, stockcard::Arg at)
{
    const QVariant& v = args[std::size_t(at)];
    if (db::IsNull(v))
        return 0;
    bool ok = false;
    const double d = v.toDouble(&ok);
    if (!ok)
        throw db::Error(QStringLiteral("The stock card's quantity or amount \"%1\" is not a number.").arg(v.toString()));
    return d;
}

// The most items the pick list shows at once; typing narrows it.
constexpr int ListedItems = 300;

// The pick list: the items of one location whose code or name begins with (or, for the name, holds) the search
// text, with their stock; Enter or a double-click picks the highlighted item, Escape leaves without one.
class frmItemList : public QDialog {
public:
    frmItemList(db::Connection& connection, const QString& location, const QString& search, QWidget* parent)
        : QDialog(parent), connection_(connection), location_(location)
    {
        setObjectName(QStringLiteral("frmItemList"));
        setWindowTitle(QStringLiteral("List of Items"));
        auto* layout = new QVBoxLayout(this);
        auto* label = new QLabel(QStringLiteral("&Search (code or name):"), this);
        layout->addWidget(label);
        txtSearch_ = new QLineEdit(this);
        txtSearch_->setObjectName(QStringLiteral("txtSearch"));
        txtSearch_->setMaxLength(100);
        label->setBuddy(txtSearch_);
        layout->addWidget(txtSearch_);

        grdItems_ = new ui::FlexGrid(this);
        grdItems_->setObjectName(QStringLiteral("grdItems"));
        grdItems_->setCols(4);
        grdItems_->setFixedCols(0);
        grdItems_->setColWidth(0, 1200);
        grdItems_->setColWidth(1, 3600);
        grdItems_->setColWidth(2, 2400);
        grdItems_->setColWidth(3, 1000);
        grdItems_->setSelectionModeByRow(true);
        layout->addWidget(grdItems_, 1);
        layout->addWidget(new QLabel(QStringLiteral("Enter picks the highlighted item, Escape cancels."), this));

        txtSearch_->installEventFilter(this);
        connect(txtSearch_, &QLineEdit::textChanged, this, [this] { Search(); });
        connect(grdItems_, &ui::FlexGrid::DblClick, this, [this] { Pick(); });
        connect(grdItems_, &ui::FlexGrid::KeyDown, this, [this](int& keyCode, int) {
            if (keyCode == 13) {
                keyCode = 0;
                Pick();
            }
        });
        ui::SetSizeTwips(this, 9000, 6000);
        txtSearch_->setText(search);
        Search();
    }

    QString Picked;

private:
    void Search()
    {
        QString pattern = txtSearch_->text().trimmed();
        pattern.replace(QLatin1Char('!'), QStringLiteral("!!"))
                .replace(QLatin1Char('%'), QStringLiteral("!%"))
                .replace(QLatin1Char('_'), QStringLiteral("!_"));
        db::Recordset rs = connection_.OpenRecordset(
                QStringLiteral("SELECT TOP %1 l.ItemID, m.DrugName, m.Dosage, ISNULL(o.OnHand, 0) AS OnHand "
                               "FROM INVENTORY..tbInvItemLocation l "
                               "INNER JOIN INVENTORY..tbInvMaster m ON m.ItemID = l.ItemID "
                               "LEFT JOIN INVENTORY..tbInvOnHand o ON o.LocationID = l.ItemLocationID AND o.ItemID = l.ItemID "
                               "WHERE l.ItemLocationID = ? AND ISNULL(l.Status, 0) = 0 "
                               "AND (l.ItemID LIKE ? ESCAPE '!' OR m.DrugName LIKE ? ESCAPE '!') "
                               "ORDER BY m.DrugName, l.ItemID")
                        .arg(ListedItems),
                {location_, pattern + QLatin1Char('%'), QLatin1Char('%') + pattern + QLatin1Char('%')});
        std::vector<QStringList> cells;
        for (; !rs.IsEOF(); rs.MoveNext())
            cells.push_back({rs.Text(QStringLiteral("ItemID")), rs.Text(QStringLiteral("DrugName")),
                             rs.Text(QStringLiteral("Dosage")),
                             QString::number(rs.Value(QStringLiteral("OnHand")).toDouble(), 'f', 2)});
        grdItems_->Fill({QStringLiteral("Code"), QStringLiteral("Item"), QStringLiteral("Description"),
                         QStringLiteral("On Hand")},
                        cells);
        if (!cells.empty())
            grdItems_->setRow(grdItems_->FixedRows());
    }

    void Pick()
    {
        const int row = grdItems_->Row();
        if (row < grdItems_->FixedRows() || row >= grdItems_->Rows())
            return;
        const QString code = grdItems_->TextMatrix(row, 0);
        if (code.isEmpty())
            return;
        Picked = code;
        accept();
    }

    bool eventFilter(QObject* watched, QEvent* event) override
    {
        if (watched == txtSearch_ && event->type() == QEvent::KeyPress) {
            const auto* key = static_cast<QKeyEvent*>(event);
            if (key->key() == Qt::Key_Return || key->key() == Qt::Key_Enter) {
                Pick();
                return true;
            }
            if (key->key() == Qt::Key_Down && grdItems_->Rows() > grdItems_->FixedRows()) {
                grdItems_->setFocus();
                grdItems_->setRow(std::min(grdItems_->Row() + 1, grdItems_->Rows() - 1));
                return true;
            }
        }
        return QDialog::eventFilter(watched, event);
    }

    db::Connection& connection_;
    QString location_;
    QLineEdit* txtSearch_ = nullptr;
    ui::FlexGrid* grdItems_ = nullptr;
};

} // namespace

bool clsDrug::SearchDrug(const QString& itemCode, const QString& location, const QString& idNum)
{
    // The stand-in prices an item alike for every room class, so the visit number changes nothing.
    Q_UNUSED(idNum);
    db::Connection& connection = Require(Connection(), "item library");
    const db::Recordset rs = connection.OpenRecordset(
            QStringLiteral("SELECT TOP 1 l.ItemID, m.DrugName, m.Dosage, l.Status, l.SellingPriceIn, l.SellingPriceOut, "
                           "ISNULL(o.OnHand, 0) AS OnHand "
                           "FROM INVENTORY..tbInvItemLocation l "
                           "INNER JOIN INVENTORY..tbInvMaster m ON m.ItemID = l.ItemID "
                           "LEFT JOIN INVENTORY..tbInvOnHand o ON o.LocationID = l.ItemLocationID AND o.ItemID = l.ItemID "
                           "WHERE l.ItemID = ? AND l.ItemLocationID = ?"),
            {itemCode.trimmed(), location.trimmed()});
    Drug = {};
    if (rs.IsEOF())
        return false;
    Drug.Status = rs.IsNull(QStringLiteral("Status")) ? QVariant() : QVariant(rs.Value(QStringLiteral("Status")).toInt() != 0);
    Drug.DrugCode = rs.Text(QStringLiteral("ItemID"));
    Drug.DrugName = rs.Text(QStringLiteral("DrugName"));
    Drug.Description = rs.Text(QStringLiteral("Dosage"));
    Drug.Invent.StockOnHand = rs.Value(QStringLiteral("OnHand")).toDouble();
    Drug.Invent.SellingPriceIn = rs.Value(QStringLiteral("SellingPriceIn")).toDouble();
    Drug.Invent.SellingPriceOut = rs.Value(QStringLiteral("SellingPriceOut")).toDouble();
    return true;
}

void clsDrug::AppendStockCard(const StockCardArgs& args)
{
    using namespace stockcard;
    db::Connection& connection = Require(Connection(), "item library");
    const QString idNum = TextArg(args, IdNum).trimmed();
    const QString item = TextArg(args, ItemId).trimmed();
    const QString location = TextArg(args, LocationID).trimmed();
    if (idNum.isEmpty() || item.isEmpty())
        throw db::Error(QStringLiteral("A stock card needs the visit and the item."));
    // A credit memo's return passes what it takes back as positive numbers; its row is a credit like any other.
    const bool creditMemo = TextArg(args, CreditFlag).trimmed().toUpper() == QLatin1String("C");
    const double quantity = creditMemo ? -std::abs(NumberArg(args, Quantity)) : NumberArg(args, Quantity);
    const double amount = creditMemo ? -std::abs(NumberArg(args, Amount)) : NumberArg(args, Amount);
    // The transaction date as the callers format it, kept as typed (a time the local clock skips is no reason to take
    // the current one); none, or a text that is no date, is the current time.
    QDateTime when = db::ParseDateTextAsTyped(TextArg(args, TransDate));
    if (!when.isValid())
        when = QDateTime::currentDateTime();
    const QString type = creditMemo || TextArg(args, CreditFlag).trimmed().toUpper() == QLatin1String("D") || quantity < 0
                                 ? QStringLiteral("C")
                                 : QStringLiteral("I");

    // The row and the stock it moves go together, inside the caller's transaction when one is open.
    const bool own = !connection.InTransaction();
    if (own)
        connection.BeginTrans();
    try {
        connection.Execute(
                QStringLiteral("INSERT INTO INVENTORY..tbInvStockcard (HospNum, IDNum, ItemID, LocationID, RefNum, "
                               "PackageID, Quantity, Amount, TransType, TransDate, UserID, RoomID, RevenueID, "
                               "InOutPatient, CreditMemoNum, QtyIssued) VALUES (?, ?, ?, ?, ?, '', ?, ?, ?, ?, ?, ?, ?, ?, "
                               "?, ?)"),
                {TextArg(args, HospNum).trimmed(), idNum, item, location, TextArg(args, RefNum).trimmed(), quantity,
                 amount, type, db::DateArg{when, QStringLiteral("mm/dd/yyyy hh:mm:ss AM/PM")},
                 TextArg(args, UserID).trimmed(), TextArg(args, RoomID).trimmed(),
                 TextArg(args, RevenueID).trimmed(), TextArg(args, InOutPatient).trimmed(),
                 creditMemo ? db::Arg(TextArg(args, stockcard::CreditMemoNum).trimmed()) : db::Arg(),
                 creditMemo ? db::Arg(NumberArg(args, stockcard::QuantityIssued)) : db::Arg()});
        if (!location.isEmpty())
            connection.Execute(QStringLiteral("UPDATE INVENTORY..tbInvOnHand SET OnHand = OnHand - ? "
                                              "WHERE LocationID = ? AND ItemID = ?"),
                               {quantity, location, item});
        if (own)
            connection.CommitTrans();
    } catch (...) {
        if (own && connection.InTransaction())
            connection.RollbackTrans();
        throw;
    }
}

QString DrugList::ShowList(QLineEdit* editor, bool drugsOnly, const QString& location)
{
    Q_UNUSED(drugsOnly);
    db::Connection& connection = Require(Connection(), "item pick list");
    frmItemList dialog(connection, location.trimmed(), editor ? editor->text().trimmed() : QString(),
                       editor ? editor->window() : nullptr);
    if (ui::ShowModal(dialog) != QDialog::Accepted)
        return {};
    return dialog.Picked;
}

} // namespace components
