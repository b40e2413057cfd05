// The ICD-10 code search and its pick dialog; the histopathology request library's form.

#include "platform/components/ComponentObjects.h"

#include "platform/db/Connection.h"
#include "platform/db/Error.h"
#include "platform/ui/FlexGrid.h"
#include "platform/ui/Prompts.h"
#include "platform/ui/Window.h"

#include <QEvent>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QVBoxLayout>

namespace components {

namespace {

// The most codes the list shows at once; typing narrows it.
constexpr int ListedCodes = 300;

} // namespace

// ---- ICDCodeSearch

bool ICDCodeSearch::ValidateICDCode(const QString& code)
{
    // Cleared before anything can throw or be cancelled, so an unsuccessful search leaves no code
    // from an earlier one.
    code_.clear();
    description_.clear();
    if (!connection_)
        throw db::Error(QStringLiteral("The ICD-10 search has no connection."));
    const QString typed = code.trimmed();
    // Blank text skips the look-up and goes straight to the dialog. An exact match returns without
    // showing a window.
    if (!typed.isEmpty()) {
        const db::Recordset rs = connection_->OpenRecordset(
                QStringLiteral("SELECT ICDCode, Description FROM BUILD_FILE..tbCoICD10 WHERE ICDCode = ?"), {typed});
        if (!rs.IsEOF()) {
            code_ = rs.Text(QStringLiteral("ICDCode"));
            description_ = rs.Text(QStringLiteral("Description"));
            return true;
        }
    }
    // The dialog starts from the text that found no exact code, so its first list is already
    // narrowed by it; blank text lists from the first code on.
    frmICDSearch dialog(*connection_, typed);
    if (ui::ShowModal(dialog) != QDialog::Accepted || dialog.PickedCode.isEmpty())
        return false;
    code_ = dialog.PickedCode;
    description_ = dialog.PickedDescription;
    return true;
}

// ---- frmICDSearch

frmICDSearch::frmICDSearch(db::Connection& connection, const QString& search, QWidget* parent)
    : QDialog(parent), connection_(connection)
{
    setObjectName(QStringLiteral("frmICDSearch"));
    setWindowTitle(QStringLiteral("ICD-10 Code Search"));

    auto* layout = new QVBoxLayout(this);
    auto* label = new QLabel(QStringLiteral("&Search (code or description):"), this);
    layout->addWidget(label);
    txtSearch = new QLineEdit(this);
    txtSearch->setObjectName(QStringLiteral("txtSearch"));
    txtSearch->setMaxLength(100);
    label->setBuddy(txtSearch);
    layout->addWidget(txtSearch);

    grdCodes = new ui::FlexGrid(this);
    grdCodes->setObjectName(QStringLiteral("grdCodes"));
    grdCodes->setCols(2);
    grdCodes->setFixedCols(0);
    grdCodes->setColWidth(0, 1200);
    grdCodes->setColWidth(1, 7000);
    grdCodes->setSelectionModeByRow(true);
    layout->addWidget(grdCodes, 1);

    auto* hint = new QLabel(QStringLiteral("Enter picks the highlighted code, Escape cancels."), this);
    layout->addWidget(hint);

    // The key presses go to the line edit, not to the dialog, so the dialog filters them to act on
    // Enter and Down while the user types.
    txtSearch->installEventFilter(this);
    connect(txtSearch, &QLineEdit::textChanged, this, [this] { Search(); });
    connect(grdCodes, &ui::FlexGrid::DblClick, this, [this] { Pick(); });
    // The key code comes by reference, so the zero written here goes back to the grid. It is set
    // before Pick, which may close the dialog.
    connect(grdCodes, &ui::FlexGrid::KeyDown, this, [this](int& keyCode, int) {
        if (keyCode == 13) {
            keyCode = 0;
            Pick();
        }
    });
    ui::SetSizeTwips(this, 9000, 6000);

    txtSearch->setText(search);
    Search(); // an empty text changes nothing, so the first list is read here
}

void frmICDSearch::Search()
{
    const QString text = txtSearch->text().trimmed();
    // The typed text is a value: its own % and _ match themselves.
    QString pattern = text;
    // The escape character must be doubled first. Done last, it would also double the marks put
    // before % and _. For example "5%_!" becomes "5%_!!", then "5!%_!!", then "5!%!_!!".
    pattern.replace(QLatin1Char('!'), QStringLiteral("!!"))
            .replace(QLatin1Char('%'), QStringLiteral("!%"))
            .replace(QLatin1Char('_'), QStringLiteral("!_"));
    // A code must begin with the text, while a description may hold it anywhere: "A09" is bound as
    // "A09%" and "%A09%". A null Status counts as 'A'. Because of the ORDER BY, TOP keeps the
    // lowest codes when more match than the list shows.
    db::Recordset rs = connection_.OpenRecordset(
            QStringLiteral("SELECT TOP %1 ICDCode, Description FROM BUILD_FILE..tbCoICD10 "
                           "WHERE (ICDCode LIKE ? ESCAPE '!' OR Description LIKE ? ESCAPE '!') AND ISNULL(Status, 'A') = 'A' "
                           "ORDER BY ICDCode")
                    .arg(ListedCodes),
            {pattern + QLatin1Char('%'), QLatin1Char('%') + pattern + QLatin1Char('%')});
    std::vector<QStringList> cells;
    for (; !rs.IsEOF(); rs.MoveNext())
        cells.push_back({rs.Text(QStringLiteral("ICDCode")), rs.Text(QStringLiteral("Description"))});
    grdCodes->Fill({QStringLiteral("Code"), QStringLiteral("Description")}, cells);
    // Highlights the first match after each change of the text, so Enter in the search box has a
    // row to pick. An empty list has no row to set.
    if (!cells.empty())
        grdCodes->setRow(grdCodes->FixedRows());
}

void frmICDSearch::Pick()
{
    const int row = grdCodes->Row();
    // A heading row, or no row at all, picks nothing and leaves the dialog open.
    if (row < grdCodes->FixedRows() || row >= grdCodes->Rows())
        return;
    const QString code = grdCodes->TextMatrix(row, 0);
    if (code.isEmpty())
        return;
    // Both values are stored before accept() ends the modal call, because ValidateICDCode reads
    // them straight after it.
    PickedCode = code;
    PickedDescription = grdCodes->TextMatrix(row, 1);
    accept();
}

bool frmICDSearch::eventFilter(QObject* watched, QEvent* event)
{
    if (watched == txtSearch && event->type() == QEvent::KeyPress) {
        const auto* key = static_cast<QKeyEvent*>(event);
        // Returning true consumes the key, so it is not handled a second time by the line edit or
        // the dialog.
        if (key->key() == Qt::Key_Return || key->key() == Qt::Key_Enter) {
            Pick();
            return true;
        }
        if (key->key() == Qt::Key_Down && grdCodes->Rows() > grdCodes->FixedRows()) {
            grdCodes->setFocus();
            // The first match is already highlighted, so Down moves to the one after it. With one
            // heading row and three codes Rows() is 4: row 1 goes to 2, and row 3 stays at 3.
            grdCodes->setRow(std::min(grdCodes->Row() + 1, grdCodes->Rows() - 1));
            return true;
        }
    }
    return QDialog::eventFilter(watched, event);
}

// ---- clsHistopathRequest

namespace {
// One opener is shared by every request object. It stays empty until SetWindowOpener is called,
// and setting it again replaces the earlier one.
clsHistopathRequest::WindowOpener& Opener()
{
    static clsHistopathRequest::WindowOpener opener;
    return opener;
}
} // namespace

void clsHistopathRequest::SetWindowOpener(WindowOpener opener) { Opener() = std::move(opener); }

// Builds no window itself: it passes the window name and three named values to the opener and
// returns the opener's answer. Without an opener it returns false. The names are the keys the
// opener reads, so they must change on both sides together.
bool clsHistopathRequest::showform(const QString& idNum, bool modal, const QString& employeeName)
{
    if (!Opener())
        return false;
    return Opener()(QString::fromLatin1(FormWindow), {{QStringLiteral("IdNum"), idNum},
                                                      {QStringLiteral("Modal"), modal},
                                                      {QStringLiteral("EmployeeName"), employeeName}});
}

} // namespace components
