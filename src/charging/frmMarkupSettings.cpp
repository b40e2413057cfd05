/*
 * Lets the user browse, search, add and edit the mark-up types that price charges. The constructor
 * builds the window, starts it in browsing mode and loads the whole list; a search replaces the
 * list with its matches. Clicking a row or pressing Edit takes the code from column 1 of the
 * current row and reads that type from the database again, so the boxes are filled from the table
 * and not from the grid's text. SetEditing switches between browsing and editing, and a successful
 * save writes the station log, empties the boxes and reloads the list. Database work runs inside
 * core::Guarded, and a false result ends the step where it matters.
 */
#include "charging/frmMarkupSettings.h"

#include "charging/ChargingData.h"
#include "core/Handlers.h"
#include "core/ProgramState.h"
#include "core/modGlobals.h"
#include "platform/ui/Controls.h"
#include "platform/ui/FlexGrid.h"
#include "platform/ui/Keys.h"
#include "platform/ui/Prompts.h"
#include "platform/ui/Window.h"

#include <QButtonGroup>
#include <QCheckBox>
#include <QGridLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QToolButton>

namespace charging {

namespace {

// The key arrives by reference, so the handler changes a letter by writing its upper-case code
// back before the box uses it. The box is also the connection's context object, which ends the
// connection together with the box.
void UpperCaseKeys(QLineEdit* box)
{
    QObject::connect(ui::KeyHook::OnWidget(box), &ui::KeyHook::KeyPress, box,
                     [](int& keyAscii) { keyAscii = ui::ApplyKeyMode(ui::KeyMode::UpperCase, keyAscii); });
}

QPushButton* Button(QWidget* parent, const char* name, const QString& caption)
{
    auto* b = ui::New<QPushButton>(parent, QString::fromLatin1(name));
    b->setText(caption);
    // Qt makes push buttons in a dialog auto-default, so Enter in a text box could press one of
    // them. Enter belongs to the search box here, and without this line it might also start Add.
    b->setAutoDefault(false);
    return b;
}

} // namespace

frmMarkupSettings::frmMarkupSettings(QWidget* parent) : QDialog(parent)
{
    setObjectName(QStringLiteral("frmMarkupSettings"));
    setWindowTitle(QStringLiteral("Mark Up Settings"));

    auto* searchLabel = ui::NewLabel(this, QStringLiteral("Sea&rch :"));
    txtSearch = ui::NewBox(this, QStringLiteral("txtSearch"), 0, 50);
    searchLabel->setBuddy(txtSearch);
    tlbbtnSearch = ui::NewPictureButton(this, QStringLiteral("tlbbtnSearch"), QStyle::SP_FileDialogContentsView,
                                        QStringLiteral("Search Patient"));
    grdListing = ui::New<ui::FlexGrid>(this, QStringLiteral("grdListing"));
    grdListing->setSelectionModeByRow(true);
    auto* codeLabel = ui::NewLabel(this, QStringLiteral("Code :"));
    txtCode = ui::NewBox(this, QStringLiteral("txtCode"), 1200, 10);
    // The code is shown but not typed: it comes from LoadCurrentRow or is set to "NEW" by Add, and
    // Save passes it on to tell which type is meant.
    txtCode->setReadOnly(true);
    txtCode->setFocusPolicy(Qt::NoFocus);
    auto* valueLabel = ui::NewLabel(this, QStringLiteral("&MarkUp :"));
    txtMarkup = ui::NewBox(this, QStringLiteral("txtMarkup"), 1200, 20);
    valueLabel->setBuddy(txtMarkup);
    auto* descLabel = ui::NewLabel(this, QStringLiteral("&Description :"));
    txtDesc = ui::NewBox(this, QStringLiteral("txtDesc"), 0, 50);
    descLabel->setBuddy(txtDesc);
    chkActive = ui::NewCheck(this, QStringLiteral("chkActive"), QStringLiteral("Ac&tive"));
    chkActive->setChecked(true);
    optMarkup[0] = ui::NewOption(this, "optMarkup", 0, QStringLiteral("*"));
    optMarkup[1] = ui::NewOption(this, "optMarkup", 1, QStringLiteral("+"));
    // ClearOptions finds this group again through optMarkup[0]->group(), so both options must stay
    // in the same group.
    auto* options = new QButtonGroup(this);
    options->addButton(optMarkup[0]);
    options->addButton(optMarkup[1]);
    cmdAdd = Button(this, "cmdAdd", QStringLiteral("&Add"));
    cmdEdit = Button(this, "cmdEdit", QStringLiteral("&Edit"));
    cmdSave = Button(this, "cmdSave", QStringLiteral("&Save"));
    cmdClose = Button(this, "cmdClose", QStringLiteral("&Close"));

    auto* grid = ui::Grid(this);
    grid->addWidget(searchLabel, 0, 0);
    grid->addLayout(ui::Cell({txtSearch, tlbbtnSearch}), 0, 1, 1, 3);
    grid->addWidget(grdListing, 1, 0, 1, 4);
    grid->setRowStretch(1, 1);
    grid->addWidget(codeLabel, 2, 0);
    grid->addWidget(txtCode, 2, 1);
    grid->addWidget(valueLabel, 3, 0);
    grid->addLayout(ui::Cell({txtMarkup, optMarkup[0], optMarkup[1]}), 3, 1, 1, 3);
    grid->addWidget(descLabel, 4, 0);
    grid->addWidget(txtDesc, 4, 1, 1, 3);
    grid->addWidget(chkActive, 5, 1);
    grid->addLayout(ui::Cell({cmdAdd, cmdEdit, cmdSave, cmdClose}), 6, 0, 1, 4, Qt::AlignRight);
    ui::SetSizeTwips(this, 6600, 6000);

    ui::KeyFilter::OnWindow(this, ui::KeyMode::DropApostrophe);
    UpperCaseKeys(txtSearch);
    UpperCaseKeys(txtDesc);
    // 13 is Enter. It is set to 0 before the search so that it counts as used up and does not
    // reach the box as a typed key.
    connect(ui::KeyHook::OnWidget(txtSearch), &ui::KeyHook::KeyPress, this, [this](int& keyAscii) {
        if (keyAscii == 13) {
            keyAscii = 0;
            Search();
        }
    });
    connect(tlbbtnSearch, &QToolButton::clicked, this, [this] { Search(); });
    connect(grdListing, &ui::FlexGrid::Click, this, [this] { grdListing_Click(); });
    connect(cmdAdd, &QPushButton::clicked, this, [this] { cmdAdd_Click(); });
    connect(cmdEdit, &QPushButton::clicked, this, [this] { cmdEdit_Click(); });
    connect(cmdSave, &QPushButton::clicked, this, [this] { cmdSave_Click(); });
    connect(cmdClose, &QPushButton::clicked, this, [this] { accept(); });

    // The mode is set before the first load, so the window opens with its boxes off even when the
    // list cannot be read.
    SetEditing(false);
    Form_Load();
}

// Lays out a heading row and one blank row. These four columns stay only while no types have been
// read; the first ShowRows widens the grid to six and writes its own headings over these.
void frmMarkupSettings::Form_Load()
{
    grdListing->setCols(4);
    grdListing->setRows(2);
    grdListing->setFixedRows(1);
    grdListing->setFixedCols(0);
    grdListing->setColWidth(0, 200);
    grdListing->setColWidth(1, 800);
    grdListing->setColWidth(2, 1000);
    grdListing->setColWidth(3, 3000);
    grdListing->setTextMatrix(0, 1, QStringLiteral("Code"));
    grdListing->setTextMatrix(0, 2, QStringLiteral("MarkUp"));
    grdListing->setTextMatrix(0, 3, QStringLiteral("Description"));
    load_Normalvalues();
}

// Replaces the whole list. The rows must not be empty, because the last step selects row 1; both
// callers check this first.
void frmMarkupSettings::ShowRows(const std::vector<data::MarkUpType>& rows)
{
    // The list takes the table's columns after its first, blank one.
    grdListing->setCols(6);
    // One row more than the data, for the heading: three types give four rows, with rows[0] in
    // grid row 1 and rows[2] in grid row 3.
    grdListing->setRows(int(rows.size()) + 1);
    const QStringList headers{QString(), QStringLiteral("MarkupID"), QStringLiteral("Markup"),
                              QStringLiteral("Description"), QStringLiteral("Status"), QStringLiteral("Operation")};
    for (int c = 0; c < headers.size(); ++c)
        grdListing->setTextMatrix(0, c, headers[c]);
    for (std::size_t i = 0; i < rows.size(); ++i) {
        const int r = int(i) + 1;
        grdListing->setTextMatrix(r, 0, QString());
        grdListing->setTextMatrix(r, 1, rows[i].MarkupID);
        grdListing->setTextMatrix(r, 2, rows[i].Markup);
        grdListing->setTextMatrix(r, 3, rows[i].Description);
        grdListing->setTextMatrix(r, 4, rows[i].Status);
        grdListing->setTextMatrix(r, 5, rows[i].Operation);
    }
    // Selecting the first type gives Edit a current row at once, without a click.
    grdListing->setRow(1);
}

// Reads all types again. An empty result or a failed read leaves the list as it was.
void frmMarkupSettings::load_Normalvalues()
{
    core::Guarded([this] {
        const auto rows = data::MarkUpTypes(core::Conn());
        if (!rows.empty())
            ShowRows(rows);
    });
}

// Shows the types that start with the search text. When nothing matches, the previous list stays
// and no message appears.
void frmMarkupSettings::Search()
{
    core::Guarded([this] {
        const auto rows = data::MarkUpTypesStartingWith(core::Conn(), txtSearch->text());
        if (!rows.empty())
            ShowRows(rows);
    });
}

// The boxes are written only after the type has been found, so a failed read or an unknown code
// leaves their contents alone. Edit relies on the false result to stay in browsing mode.
bool frmMarkupSettings::LoadCurrentRow()
{
    const int row = grdListing->Row();
    // The heading row and a row outside the grid give an empty code, so the heading text
    // "MarkupID" is never looked up as a code.
    const QString code = row >= grdListing->FixedRows() && row < grdListing->Rows() ? grdListing->TextMatrix(row, 1)
                                                                                   : QString();
    std::optional<data::MarkUpType> type;
    if (!core::Guarded([&] { type = data::SearchERMarkup(core::Conn(), code); }))
        return false;
    if (!type) {
        core::Notify(QStringLiteral("No data found."), ui::Icon::None, QStringLiteral("Message"));
        return false;
    }
    txtCode->setText(type->MarkupID);
    txtMarkup->setText(type->Markup);
    txtDesc->setText(type->Description);
    // Only "A" ticks the box. Save writes the same pair back: "A" for ticked, "I" for not ticked.
    chkActive->setChecked(type->Status == QLatin1String("A"));
    if (type->Operation == QLatin1String("*"))
        optMarkup[0]->setChecked(true);
    else if (type->Operation == QLatin1String("+"))
        optMarkup[1]->setChecked(true);
    return true;
}

void frmMarkupSettings::grdListing_Click() { LoadCurrentRow(); }

// The list is off while editing because a click on it would run LoadCurrentRow and overwrite what
// the user has typed.
void frmMarkupSettings::SetEditing(bool editing)
{
    for (QWidget* w : std::initializer_list<QWidget*>{txtMarkup, txtDesc, chkActive, optMarkup[0], optMarkup[1]})
        w->setEnabled(editing);
    cmdAdd->setEnabled(!editing);
    cmdEdit->setEnabled(!editing);
    grdListing->setEnabled(!editing);
}

void frmMarkupSettings::ClearOptions()
{
    // Both options of a group can only be cleared with the group's exclusivity off for a moment.
    auto* group = optMarkup[0]->group();
    if (group)
        group->setExclusive(false);
    optMarkup[0]->setChecked(false);
    optMarkup[1]->setChecked(false);
    if (group)
        group->setExclusive(true);
}

// "NEW" marks an entry that has no code yet; cmdSave_Click compares against this exact text to log
// an addition and not an edit.
void frmMarkupSettings::cmdAdd_Click()
{
    txtCode->setText(QStringLiteral("NEW"));
    txtDesc->clear();
    SetEditing(true);
    txtMarkup->setFocus();
}

// Checks the row before reading, so an empty list gets its own message and not "No data found."
// Editing starts only once the type has been loaded again.
void frmMarkupSettings::cmdEdit_Click()
{
    const int row = grdListing->Row();
    const bool hasCode = row >= grdListing->FixedRows() && row < grdListing->Rows()
                         && !grdListing->TextMatrix(row, 1).isEmpty();
    if (!hasCode) {
        core::Notify(QStringLiteral("Sorry, no code to edit."), ui::Icon::Critical);
        return;
    }
    if (!LoadCurrentRow())
        return;
    SetEditing(true);
    txtMarkup->setFocus();
}

// Saves after a confirmation and a check for a description. A blank description or a failed save
// returns early with the boxes untouched, so the user can correct the entry and try again.
void frmMarkupSettings::cmdSave_Click()
{
    if (!core::Confirm(QStringLiteral("Are you sure you want to save this entry?"), ui::Icon::Question,
                       QStringLiteral("Notification"))) {
        load_Normalvalues();
        return;
    }
    if (txtDesc->text().isEmpty()) {
        core::Notify(QStringLiteral("Can't save blank description."), ui::Icon::Exclamation);
        return;
    }
    const QString status = chkActive->isChecked() ? QStringLiteral("A") : QStringLiteral("I");
    // Anything but a checked "*" is stored as "+", including the state ClearOptions leaves, where
    // neither option is checked.
    const QString operation = optMarkup[0]->isChecked() ? QStringLiteral("*") : QStringLiteral("+");
    if (!core::Guarded([&] {
            data::SaveERMarkupValues(core::Conn(), txtCode->text(), txtMarkup->text(), txtDesc->text(), status,
                                     operation);
        }))
        return;
    // The mark-ups price every charge: who changed which one, and to what, goes to the station log.
    const QString code = txtCode->text().trimmed();
    // The text must be built before the boxes are cleared below. Code M1, description NIGHT,
    // operation * and mark-up 1.5 give "Edit ER Markup M1: NIGHT *1.5 status A"; a new entry gives
    // "Add ER Markup: NIGHT *1.5 status A".
    core::WriteStationLog(QString(),
                          (code.isEmpty() || code == QLatin1String("NEW") ? QStringLiteral("Add ER Markup: ")
                                                                          : QStringLiteral("Edit ER Markup ") + code +
                                                                                QStringLiteral(": ")) +
                              txtDesc->text().trimmed() + QStringLiteral(" ") + operation + txtMarkup->text().trimmed() +
                              QStringLiteral(" status ") + status,
                          core::ValidatedUserID.trimmed(), QStringLiteral("ER"));
    core::Notify(QStringLiteral("Mark up successfully saved."));
    txtCode->clear();
    txtDesc->clear();
    txtMarkup->clear();
    ClearOptions();
    SetEditing(false);
    load_Normalvalues();
}

// The argument is ignored and the result is empty. The window can live on the stack because
// ShowModal is its last use, and it is destroyed on return.
core::WindowValues ShowMarkupSettings(const core::WindowValues&)
{
    frmMarkupSettings window(core::MainForm.data());
    ui::CenterOnScreen(&window);
    ui::ShowModal(window);
    return {};
}

} // namespace charging
