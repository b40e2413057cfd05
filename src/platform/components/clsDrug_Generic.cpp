// The item library's generic names and the pick list by generic name.
//
// A generic name is a row of INVENTORY..tbInvGeneric: a code of its own, the name and its classification. The pick
// list shows the generic names that match the search text first (a request by generic name), then the location's
// active items whose generic name, brand name or code matches, each under its generic name.

#include "platform/components/ComponentObjects.h"

#include "platform/db/Connection.h"
#include "platform/db/Error.h"
#include "platform/db/Like.h"
#include "platform/ui/FlexGrid.h"
#include "platform/ui/Prompts.h"
#include "platform/ui/Window.h"

#include <QDialog>
#include <QEvent>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QVBoxLayout>

namespace components {

namespace {

// The most rows the pick list shows at once; typing narrows it.
constexpr int ListedRows = 300;

// The grid is refilled by Search() on each change of the search text, and Pick() copies the
// highlighted row's code into Picked and accepts the dialog. Enter reaches Pick() by two routes:
// the event filter while the search box has the focus, the grid's KeyDown while the grid has it.
// Picked stays empty unless a row was picked, so it means something only after an Accepted result.
class frmGenericList : public QDialog {
public:
    frmGenericList(db::Connection& connection, const QString& location, const QString& search, QWidget* parent)
        : QDialog(parent), connection_(connection), location_(location)
    {
        setObjectName(QStringLiteral("frmGenericList"));
        setWindowTitle(QStringLiteral("List of Medicines by Generic Name"));
        auto* layout = new QVBoxLayout(this);
        auto* label = new QLabel(QStringLiteral("&Search (generic name, brand name or code):"), this);
        layout->addWidget(label);
        txtSearch = new QLineEdit(this);
        txtSearch->setObjectName(QStringLiteral("txtSearch"));
        txtSearch->setMaxLength(100);
        label->setBuddy(txtSearch);
        layout->addWidget(txtSearch);
        grdItems = new ui::FlexGrid(this);
        grdItems->setObjectName(QStringLiteral("grdItems"));
        grdItems->setCols(4);
        grdItems->setFixedCols(0);
        grdItems->setColWidth(0, 1000);
        grdItems->setColWidth(1, 3200);
        grdItems->setColWidth(2, 2400);
        grdItems->setColWidth(3, 2200);
        grdItems->setSelectionModeByRow(true);
        layout->addWidget(grdItems, 1);
        layout->addWidget(new QLabel(QStringLiteral("Enter picks the highlighted row, Escape cancels."), this));

        // Key presses of the search box pass through eventFilter first, which turns Enter into a
        // pick and Down into a step into the grid.
        txtSearch->installEventFilter(this);
        connect(txtSearch, &QLineEdit::textChanged, this, [this] { Search(); });
        connect(grdItems, &ui::FlexGrid::DblClick, this, [this] { Pick(); });
        connect(grdItems, &ui::FlexGrid::KeyDown, this, [this](int& keyCode, int) {
            // 13 is the carriage return. keyCode is a reference, so the 0 goes back to the grid in
            // place of the key before the pick closes the dialog.
            if (keyCode == 13) {
                keyCode = 0;
                Pick();
            }
        });
        ui::SetSizeTwips(this, 9400, 6000);
        // An empty search leaves the box's text unchanged, so setText emits no textChanged; the
        // explicit Search() below fills the grid in that case.
        txtSearch->setText(search);
        Search();
    }

    QLineEdit* txtSearch = nullptr;
    ui::FlexGrid* grdItems = nullptr;
    QString Picked;

    // Runs two queries and puts their rows into one list, generic names first. Each query has its
    // own limit of ListedRows, so the grid can hold up to 600 rows. Both name '!' as the escape
    // character, which has to be the one LikePrefix escapes with.
    void Search()
    {
        // What was typed matches literally: a code by its beginning, a name anywhere in it.
        const QString begins = db::LikePrefix(txtSearch->text().trimmed());
        // A % in front of the prefix pattern lets the match start anywhere, so names and codes
        // share one escaped text.
        const QString holds = QLatin1Char('%') + begins;
        std::vector<QStringList> cells;
        // Generic names belong to no location, so this half of the list is the same wherever the
        // request comes from.
        db::Recordset generics = connection_.OpenRecordset(
                QStringLiteral("SELECT TOP %1 GenericID, GenericName, ClassificationName FROM INVENTORY..tbInvGeneric "
                               "WHERE GenericName LIKE ? ESCAPE '!' OR GenericID LIKE ? ESCAPE '!' "
                               "ORDER BY GenericName, GenericID")
                        .arg(ListedRows),
                {holds, begins});
        // The generic's own code goes into column 0, where the item rows below carry their ItemID.
        // Pick() reads that column for both kinds, so the code handed back does not itself say
        // whether it names a generic or an item.
        for (; !generics.IsEOF(); generics.MoveNext())
            cells.push_back({generics.Text(QStringLiteral("GenericID")), generics.Text(QStringLiteral("GenericName")),
                             QStringLiteral("(any brand)"), generics.Text(QStringLiteral("ClassificationName"))});
        // A Status of NULL counts as active, like 0, and an item without a master row drops out
        // through the inner join. The arguments follow the placeholders: location, generic name,
        // brand name, then the code with the prefix pattern.
        db::Recordset items = connection_.OpenRecordset(
                QStringLiteral("SELECT TOP %1 l.ItemID, m.GenericName, m.DrugName, m.Dosage "
                               "FROM INVENTORY..tbInvItemLocation l "
                               "INNER JOIN INVENTORY..tbInvMaster m ON m.ItemID = l.ItemID "
                               "WHERE l.ItemLocationID = ? AND ISNULL(l.Status, 0) = 0 "
                               "AND (m.GenericName LIKE ? ESCAPE '!' OR m.DrugName LIKE ? ESCAPE '!' "
                               "OR l.ItemID LIKE ? ESCAPE '!') "
                               "ORDER BY m.GenericName, m.DrugName, l.ItemID")
                        .arg(ListedRows),
                {location_, holds, holds, begins});
        for (; !items.IsEOF(); items.MoveNext())
            cells.push_back({items.Text(QStringLiteral("ItemID")), items.Text(QStringLiteral("GenericName")),
                             items.Text(QStringLiteral("DrugName")), items.Text(QStringLiteral("Dosage"))});
        grdItems->Fill({QStringLiteral("Code"), QStringLiteral("Generic Name"), QStringLiteral("Brand"),
                        QStringLiteral("Classification / Form")},
                       cells);
        // Highlighting the first data row lets Enter pick the top match straight from the search
        // box. An empty result has no such row to select.
        if (!cells.empty())
            grdItems->setRow(grdItems->FixedRows());
    }

    // A row outside the data rows or without a code is ignored and the dialog stays open, so an
    // Accepted result carries a non-empty code.
    void Pick()
    {
        const int row = grdItems->Row();
        if (row < grdItems->FixedRows() || row >= grdItems->Rows())
            return;
        const QString code = grdItems->TextMatrix(row, 0);
        if (code.isEmpty())
            return;
        Picked = code;
        accept();
    }

private:
    bool eventFilter(QObject* watched, QEvent* event) override
    {
        if (watched == txtSearch && event->type() == QEvent::KeyPress) {
            const auto* key = static_cast<QKeyEvent*>(event);
            if (key->key() == Qt::Key_Return || key->key() == Qt::Key_Enter) {
                Pick();
                return true;
            }
            // Search() has already highlighted the first match, so Down moves to the one after it,
            // capped at the last row. With one fixed row and three matches Rows() is 4: row 1 goes
            // to 2, and row 3 stays at 3.
            if (key->key() == Qt::Key_Down && grdItems->Rows() > grdItems->FixedRows()) {
                grdItems->setFocus();
                grdItems->setRow(std::min(grdItems->Row() + 1, grdItems->Rows() - 1));
                return true;
            }
        }
        return QDialog::eventFilter(watched, event);
    }

    // Held by reference, so the connection must outlive the dialog.
    db::Connection& connection_;
    QString location_;
};

} // namespace

// Looks up one generic name by its exact code and keeps the result in the three fields. They are
// cleared before anything else, so a blank code, an unknown code or an exception leaves them empty
// and not with the previous generic's values.
bool DrugGeneric::Search(const QString& genericCode)
{
    GenericCode.clear();
    GenericName.clear();
    ClassificationName.clear();
    db::Connection* connection = library_.Connection();
    if (!connection)
        throw db::Error(QStringLiteral("The item library has no connection."));
    // A blank code is simply not found and costs no query.
    const QString code = genericCode.trimmed();
    if (code.isEmpty())
        return false;
    const db::Recordset rs = connection->OpenRecordset(
            QStringLiteral("SELECT GenericID, GenericName, ClassificationName FROM INVENTORY..tbInvGeneric "
                           "WHERE GenericID = ?"),
            {code});
    if (rs.IsEOF())
        return false;
    GenericCode = rs.Text(QStringLiteral("GenericID"));
    GenericName = rs.Text(QStringLiteral("GenericName"));
    ClassificationName = rs.Text(QStringLiteral("ClassificationName"));
    return true;
}

// Gives the picked code, or an empty string when the list is cancelled. The editor is optional:
// its text starts the search and its window becomes the dialog's parent, but the code is not
// written back to it here.
QString clsListGeneric::ShowList(QLineEdit* editor, bool drugsOnly, const QString& location)
{
    Q_UNUSED(drugsOnly);
    db::Connection* connection = Connection();
    if (!connection)
        throw db::Error(QStringLiteral("The generic pick list has no connection."));
    // The pharmacy's items when no location is given.
    const QString where = location.trimmed().isEmpty() ? QStringLiteral("20") : location.trimmed();
    frmGenericList dialog(*connection, where, editor ? editor->text().trimmed() : QString(),
                          editor ? editor->window() : nullptr);
    if (ui::ShowModal(dialog) != QDialog::Accepted)
        return {};
    return dialog.Picked;
}

} // namespace components
