/*
 * Runs a caller's query, shows the rows in a grid and keeps the code and description of the one
 * chosen. Form_Load starts each showing: LoadPickerRows turns the query text into either a
 * procedure call or a statement with bound parameters, fills the grid and enables SELECT when
 * there are rows. The button, a double-click and Enter all end in ChooseCurrentRow, which stores
 * the result and closes through done. The setters have to be called before loading, and Valid()
 * has to be checked before the code and description are read.
 */
#include "registration/frmSearcher.h"
#include "registration/DialogKeys.h"

#include "core/ProgramState.h"
#include "core/UserPicker.h"
#include "core/modGlobals.h"
#include "platform/db/Error.h"
#include "platform/ui/Controls.h"
#include "platform/ui/FlexGrid.h"
#include "platform/ui/Keys.h"
#include "platform/ui/Units.h"
#include "platform/ui/Window.h"

#include <QEvent>
#include <QFont>
#include <QGroupBox>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTimer>

#include <optional>

namespace registration
{

namespace
{

// Grid positions, counted after the fixed column 0. The order of the query's result columns
// decides which value is taken as description or code, not their names.
constexpr int kDescriptionCol = 1;
constexpr int kCodeCol = 2;

// A single-quoted literal starting at `pos` (on the opening quote): its content with doubled quotes undone, and
// the position after the closing quote (the end of the text when it is not closed).
struct Literal {
    QString content;
    qsizetype end = 0;
};

// Shared by both parsers below. For 'it''s' read from position 0 the content is it's and end is 7,
// one past the closing quote, so the caller can resume there.
Literal ReadLiteral(const QString& text, qsizetype pos)
{
    Literal lit;
    qsizetype i = pos + 1;
    while (i < text.size()) {
        if (text.at(i) == u'\'') {
            // Two quotes in a row stand for one quote inside the literal. The length is tested
            // first, because a closing quote may be the last character of the text.
            if (i + 1 < text.size() && text.at(i + 1) == u'\'') {
                lit.content += u'\'';
                i += 2;
                continue;
            }
            ++i;
            break;
        }
        lit.content += text.at(i);
        ++i;
    }
    lit.end = i;
    return lit;
}

// The scan in BindStatement takes two characters at a time and steps over two, so it depends on
// the length of this mark.
const QString kMark = QStringLiteral("##");

// A statement with each "##" (bare, or inside a quoted literal) turned into a bound parameter.
struct BoundStatement {
    QString text;
    db::Args args;
};

// Scans from left to right, so the values in args have the same order as the "?" marks in text.
// With criteria AB, "name LIKE '##%'" becomes "name LIKE ?" with the value "AB%". The criteria are
// not scanned themselves, so quotes or marks in them have no effect on the statement.
BoundStatement BindStatement(const QString& query, const QString& criteria)
{
    BoundStatement out;
    qsizetype i = 0;
    while (i < query.size()) {
        const QChar c = query.at(i);
        if (c == u'\'') {
            const Literal lit = ReadLiteral(query, i);
            if (lit.content.contains(kMark)) {
                out.text += u'?';
                out.args.emplace_back(QString(lit.content).replace(kMark, criteria));
            } else {
                // A literal without the mark is copied from the query itself, not from
                // lit.content, which has lost its outer and doubled quotes.
                out.text += query.mid(i, lit.end - i);
            }
            i = lit.end;
        } else if (query.mid(i, 2) == kMark) {
            out.text += u'?';
            out.args.emplace_back(criteria);
            i += 2;
        } else {
            out.text += c;
            ++i;
        }
    }
    return out;
}

// "EXEC name arg, arg ..." (or EXECUTE): the procedure's name and its arguments, quoted literals unquoted, NULL as
// no value, "##" as the criteria. Nothing when the query is not a procedure call.
struct ProcedureCall {
    QString name;
    db::Args args;
};

// With criteria AB, "EXEC PATIENT_DATA..sp_X '##', 5, NULL" gives the name PATIENT_DATA..sp_X and
// the arguments "AB", "5" and no value. An unquoted number is passed as text.
std::optional<ProcedureCall> ParseProcedureCall(const QString& query, const QString& criteria)
{
    const QString text = query.trimmed();
    qsizetype pos = 0;
    for (const char* keyword : {"EXECUTE", "EXEC"}) {
        const QLatin1String word(keyword);
        // The keyword must be followed by white space, so EXEC does not match the start of EXECUTE
        // or of a longer word.
        if (text.startsWith(word, Qt::CaseInsensitive) && text.size() > word.size() && text.at(word.size()).isSpace()) {
            pos = word.size();
            break;
        }
    }
    // Both keywords have a length above 0, so a position still at 0 means that neither was found.
    if (pos == 0)
        return std::nullopt;
    while (pos < text.size() && text.at(pos).isSpace())
        ++pos;
    ProcedureCall call;
    while (pos < text.size() && !text.at(pos).isSpace() && text.at(pos) != u',')
        call.name += text.at(pos++);
    if (call.name.isEmpty())
        return std::nullopt;

    while (pos < text.size()) {
        // A run of commas and spaces counts as one separator, so an argument without a value has
        // to be written as NULL to keep its place.
        while (pos < text.size() && (text.at(pos).isSpace() || text.at(pos) == u','))
            ++pos;
        if (pos >= text.size())
            break;
        // Quoted arguments are handled first. They may contain commas, and a quoted 'NULL' stays
        // text.
        if (text.at(pos) == u'\'') {
            const Literal lit = ReadLiteral(text, pos);
            call.args.emplace_back(QString(lit.content).replace(kMark, criteria));
            pos = lit.end;
            continue;
        }
        // An unquoted argument runs to the next comma and may contain spaces; the ones around it
        // are trimmed.
        QString token;
        while (pos < text.size() && text.at(pos) != u',')
            token += text.at(pos++);
        token = token.trimmed();
        // The token is compared before the criteria are put in, so criteria that happen to read
        // NULL are still passed as text.
        if (token == kMark)
            call.args.emplace_back(criteria);
        else if (token.compare(QLatin1String("NULL"), Qt::CaseInsensitive) == 0)
            call.args.emplace_back(nullptr);
        else
            call.args.emplace_back(QString(token).replace(kMark, criteria));
    }
    return call;
}

} // namespace

frmSearcher::frmSearcher(QWidget* parent)
    : QDialog(parent)
{
    setObjectName(QStringLiteral("frmSearcher"));
    setModal(true);

    lblTitle = new QLabel(this);
    lblTitle->setObjectName(QStringLiteral("lblTitle"));
    lblTitle->setFont(ui::NewFont(QStringLiteral("Tahoma"), 18, true));
    lblTitle->setAlignment(Qt::AlignCenter);
    lblTitle->setAutoFillBackground(true);
    ui::SetBackColor(lblTitle, ui::vbInactiveTitleBar);
    ui::SetForeColor(lblTitle, ui::vbWindowFrame);
    ui::SetGeometryTwips(lblTitle, 0, 0, 8400, 735);

    imgTitle = new QLabel(this);
    imgTitle->setObjectName(QStringLiteral("imgTitle"));
    ui::SetGeometryTwips(imgTitle, 120, 60, 600, 600);

    // Shows the same caption as lblTitle, shifted 60 twips down and with a transparent background,
    // so the two lie over each other like a text and its shadow. It has to be created after
    // lblTitle to be stacked above it.
    lblSTitle = new QLabel(this);
    lblSTitle->setObjectName(QStringLiteral("lblSTitle"));
    lblSTitle->setFont(ui::NewFont(QStringLiteral("Tahoma"), 18, true));
    lblSTitle->setAlignment(Qt::AlignCenter);
    lblSTitle->setAttribute(Qt::WA_TranslucentBackground);
    ui::SetForeColor(lblSTitle, ui::vbHighlightText);
    ui::SetGeometryTwips(lblSTitle, 0, 60, 8400, 495);

    lblHospital = new QLabel(this);
    lblHospital->setObjectName(QStringLiteral("lblHospital"));
    lblHospital->setFont(ui::NewFont(QStringLiteral("Arial"), 9.75, true, true));
    lblHospital->setAlignment(Qt::AlignCenter);
    lblHospital->setAttribute(Qt::WA_TranslucentBackground);
    ui::SetForeColor(lblHospital, ui::vbYellow);
    ui::SetGeometryTwips(lblHospital, 0, 495, 8400, 240);

    txtSearchStr = new QLineEdit(this);
    txtSearchStr->setObjectName(QStringLiteral("txtSearchStr"));
    txtSearchStr->setFont(ui::NewFont(QStringLiteral("Arial"), 9, true));
    ui::SetBackColor(txtSearchStr, ui::vbScrollBars);
    ui::SetForeColor(txtSearchStr, 0x00C00000);
    ui::SetGeometryTwips(txtSearchStr, 120, 855, 6150, 330);

    fraDispWinFrame = new QGroupBox(QStringLiteral("Records List"), this);
    fraDispWinFrame->setObjectName(QStringLiteral("fraDispWinFrame"));
    fraDispWinFrame->setFont(ui::NewFont(QStringLiteral("Arial"), 9.75, true, true));
    ui::SetGeometryTwips(fraDispWinFrame, 120, 1245, 6390, 5070);

    grdDispWindow = new ui::FlexGrid(fraDispWinFrame);
    grdDispWindow->setObjectName(QStringLiteral("grdDispWindow"));
    grdDispWindow->setFont(QFont(QStringLiteral("Arial")));
    grdDispWindow->setSelectionModeByRow(true);
    ui::SetGeometryTwips(grdDispWindow, 120, 240, 6150, 4770);

    cmdSelect = new QPushButton(QStringLiteral("SELECT"), this);
    cmdSelect->setObjectName(QStringLiteral("cmdSelect"));
    cmdSelect->setFont(ui::NewFont(QStringLiteral("Arial"), 8.25, true));
    cmdSelect->setAutoDefault(false);
    // Being the default affects how the button looks; keyPressEvent takes Enter before QDialog
    // could click the default button.
    cmdSelect->setDefault(true);
    ui::SetGeometryTwips(cmdSelect, 6630, 1365, 1575, 495);

    cmdCancel = new QPushButton(QStringLiteral("CANCEL"), this);
    cmdCancel->setObjectName(QStringLiteral("cmdCancel"));
    cmdCancel->setFont(ui::NewFont(QStringLiteral("Arial"), 8.25, false));
    cmdCancel->setAutoDefault(false);
    ui::SetGeometryTwips(cmdCancel, 6630, 1965, 1575, 495);

    imgHelpTip = new QLabel(this);
    imgHelpTip->setObjectName(QStringLiteral("imgHelpTip"));
    ui::SetGeometryTwips(imgHelpTip, 6630, 5715, 480, 480);

    setTabOrder(txtSearchStr, grdDispWindow);
    setTabOrder(grdDispWindow, cmdSelect);
    setTabOrder(cmdSelect, cmdCancel);

    ui::SetSizeTwips(this, 8400, 6615);
    ui::SetFixedDialog(this);

    connect(cmdSelect, &QPushButton::clicked, this, &frmSearcher::cmdSelect_Click);
    connect(cmdCancel, &QPushButton::clicked, this, &frmSearcher::cmdCancel_Click);
    connect(grdDispWindow, &ui::FlexGrid::DblClick, this, &frmSearcher::grdDispWindow_DblClick);
    connect(grdDispWindow, &ui::FlexGrid::KeyPress, this, &frmSearcher::grdDispWindow_KeyPress);
    connect(grdDispWindow, &ui::FlexGrid::RowColChange, this, &frmSearcher::grdDispWindow_RowColChange);

    // One hook on the search box supplies both signals: KeyDown for the arrow key and KeyPress for
    // characters and Enter.
    ui::KeyHook* keys = ui::KeyHook::OnWidget(txtSearchStr);
    connect(keys, &ui::KeyHook::KeyDown, this, &frmSearcher::txtSearchStr_KeyDown);
    connect(keys, &ui::KeyHook::KeyPress, this, &frmSearcher::txtSearchStr_KeyPress);
    txtSearchStr->installEventFilter(this);
}

frmSearcher::~frmSearcher() = default;

void frmSearcher::Form_Load()
{
    // Set first, so that showEvent does not run the query again when the caller has already called
    // this method.
    loaded_ = true;
    // Only the flag is reset. The code and description of an earlier pick stay in place until the
    // next one overwrites them.
    valid_ = false;
    LoadPickerRows();

    lblHospital->setText(core::HospitalName);
    setWindowTitle(searchCaption_);
    lblSTitle->setText(searchCaption_);
    lblTitle->setText(searchCaption_);

    ui::FlexGrid& grid = *grdDispWindow;
    for (int c = 1; c < grid.Cols(); ++c)
        grid.setCellFontBold(0, c, true);
    if (HasDataRow())
        grid.setRow(1);
    grid.setCol(kDescriptionCol);
    // Called directly so that the search box shows the current row's description even if setting
    // the row and column raised no signal.
    grdDispWindow_RowColChange();
    // The widths come after LoadPickerRows, which makes sure that columns 0 to 2 exist.
    grid.setColWidth(0, 200);
    grid.setColWidth(kDescriptionCol, 4150);
    grid.setColWidth(kCodeCol, 2000);
}

// Database errors are not caught here, so they reach whoever called Form_Load.
void frmSearcher::LoadPickerRows()
{
    ui::FlexGrid& grid = *grdDispWindow;
    grid.Clear();
    grid.setRows(1);
    db::Recordset rs;
    // A query that does not parse as a procedure call is run as a statement.
    if (std::optional<ProcedureCall> call = ParseProcedureCall(query_, criteria_)) {
        rs = core::Conn().OpenProcedure(call->name, call->args);
    } else {
        const BoundStatement statement = BindStatement(query_, criteria_);
        rs = core::Conn().OpenRecordset(statement.text, statement.args);
    }
    core::BindRecordsetToGrid(grid, rs);
    // Cuts the grid down to its heading rows when nothing was found, since HasDataRow judges by
    // the row count.
    if (rs.RecordCount() == 0)
        grid.setRows(grid.FixedRows());
    // A query with a single result column gets a blank code column, so later reads and the width
    // setting stay within the grid.
    if (grid.Cols() <= kCodeCol)
        grid.setCols(kCodeCol + 1);
    cmdSelect->setEnabled(HasDataRow());
}

bool frmSearcher::HasDataRow() const
{
    return grdDispWindow->Rows() > grdDispWindow->FixedRows();
}

// The results are stored before done is called. done leaves valid_ alone for an accepted result
// and lowers it for others.
void frmSearcher::ChooseCurrentRow()
{
    const ui::FlexGrid& grid = *grdDispWindow;
    if (grid.Row() < grid.FixedRows())
        return;
    code_ = grid.TextMatrix(grid.Row(), kCodeCol);
    description_ = grid.TextMatrix(grid.Row(), kDescriptionCol);
    valid_ = true;
    done(QDialog::Accepted);
}

void frmSearcher::cmdSelect_Click()
{
    // The row test also covers a failed load, in which LoadPickerRows ended before it could update
    // the button.
    if (cmdSelect->isEnabled() && HasDataRow())
        ChooseCurrentRow();
}

void frmSearcher::cmdCancel_Click()
{
    done(QDialog::Rejected);
}

void frmSearcher::grdDispWindow_DblClick()
{
    if (cmdSelect->isEnabled())
        cmdSelect_Click();
}

void frmSearcher::grdDispWindow_KeyPress(int& keyAscii)
{
    if (keyAscii != 13)
        return;
    keyAscii = 0;
    if (cmdSelect->isEnabled())
        cmdSelect_Click();
}

// Copies the current row's description into the search box. Typing there does not filter the list
// or move the current row.
void frmSearcher::grdDispWindow_RowColChange()
{
    const ui::FlexGrid& grid = *grdDispWindow;
    if (grid.Row() >= 0 && grid.Row() < grid.Rows())
        txtSearchStr->setText(grid.TextMatrix(grid.Row(), kDescriptionCol));
}

// 40 is the Down arrow. It moves from the search box to the first visible row of the list; with no
// rows just the focus moves.
void frmSearcher::txtSearchStr_KeyDown(int& keyCode, int)
{
    if (keyCode != 40)
        return;
    keyCode = 0;
    if (HasDataRow())
        grdDispWindow->setRow(grdDispWindow->TopRow());
    grdDispWindow->setFocus();
}

void frmSearcher::txtSearchStr_KeyPress(int& keyAscii)
{
    if (keyAscii == 13) {
        keyAscii = 0;
        if (HasDataRow()) {
            // Enter in the search box takes the first visible row. If the list is scrolled so that
            // row 8 is on top, row 8 is chosen, whichever row was current before.
            grdDispWindow->setRow(grdDispWindow->TopRow());
            ChooseCurrentRow();
        }
        return;
    }
    keyAscii = ui::ApplyKeyMode(ui::KeyMode::UpperCase, keyAscii);
}

void frmSearcher::showEvent(QShowEvent* event)
{
    // Loads before the base class handles the showing, so the rows are in place first. An error is
    // reported in a box here, because an exception must not escape from a Qt event handler.
    if (!loaded_) {
        try {
            Form_Load();
        } catch (const std::exception& e) {
            core::ShowErrorBox(e);
        }
    }
    QDialog::showEvent(event);
    ui::CenterOnWindow(this, parentWidget());
}

// Puts the cursor back into the search box each time the window becomes active, also on return
// from another window. The focus change then makes eventFilter select the text.
void frmSearcher::changeEvent(QEvent* event)
{
    QDialog::changeEvent(event);
    if (event->type() == QEvent::ActivationChange && isActiveWindow())
        txtSearchStr->setFocus();
}

void frmSearcher::keyPressEvent(QKeyEvent* event)
{
    // Esc does not close the picker. Enter presses the focused button; in the search box and the list it takes
    // the row (their own keys), elsewhere it does nothing.
    if (IsEnterKey(*event)) {
        PressFocusedButton(*this);
        event->accept();
        return;
    }
    // Taken here because QDialog would reject the window on Escape.
    if (event->key() == Qt::Key_Escape) {
        event->accept();
        return;
    }
    QDialog::keyPressEvent(event);
}

bool frmSearcher::eventFilter(QObject* watched, QEvent* event)
{
    // Selected once the focus has arrived, so that a click into the box does not undo it.
    if (watched == txtSearchStr && event->type() == QEvent::FocusIn)
        QTimer::singleShot(0, txtSearchStr, &QLineEdit::selectAll);
    return QDialog::eventFilter(watched, event);
}

// QDialog sends accept, reject and the title bar's close button through here. valid_ is settled
// before the base call, which emits the finished signals, so their receivers see the right value.
// Lowering loaded_ makes the next showing run the query again with the values set by then.
void frmSearcher::done(int result)
{
    if (result != QDialog::Accepted)
        valid_ = false;
    loaded_ = false;
    QDialog::done(result);
}

} // namespace registration
