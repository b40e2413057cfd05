/*
 * Builds the two note pages of a patient's chart, takes a new note and shows stored ones.
 * BuildControls makes the controls; after that LoadNurseNotes presets the entry fields from the
 * server's clock and refills the list. A save goes from the entry boxes through a sign-in into a
 * data::NurseNote, is stored in a transaction, and then runs LoadNurseNotes again so that the new
 * note is listed. A click on a list row takes the key from a hidden column and reads that note
 * from the database into the disabled viewer boxes.
 */
#include "chart/NurseNotesTab.h"

#include "chart/ChartData.h"
#include "core/Handlers.h"
#include "core/ProgramState.h"
#include "core/modGlobals.h"
#include "core/modValidation.h"
#include "platform/db/Connection.h"
#include "platform/ui/Controls.h"
#include "platform/ui/FlexGrid.h"
#include "platform/ui/Keys.h"
#include "platform/vb/DateTime.h"

#include <QComboBox>
#include <QDateEdit>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTabWidget>
#include <QTimeEdit>
#include <QVBoxLayout>

namespace chart {

namespace {

// The order counts: ShiftOfHour returns entries 0, 1 and 2 by position, and both shift boxes offer
// the same texts, so a preset text finds its item in cboShift(0).
const QStringList& Shifts()
{
    static const QStringList shifts{QStringLiteral("6AM-2PM"), QStringLiteral("2PM-10PM"), QStringLiteral("10PM-6AM")};
    return shifts;
}

// The list's columns: the fixed one, then date and time, shift, author, author's user ID and the note's TransNum
// (not shown), with their widths in twips.
constexpr int kListWidths[] = {1, 1700, 1000, 2500, 1000, 0};
// Column 0 is the fixed column and has no entry here, so the heading of column n sits at index n -
// 1; the empty last one belongs to the zero-width TransNum column.
const QStringList& ListHeadings()
{
    static const QStringList headings{QStringLiteral("Date / Time"), QStringLiteral("Day Shift"),
                                      QStringLiteral("Entered By"), QStringLiteral("User ID"), QString()};
    return headings;
}

QComboBox* ShiftBox(QWidget* parent, int index)
{
    auto* box = ui::New<QComboBox>(parent, ui::Indexed("cboShift", index));
    box->addItems(Shifts());
    return box;
}

QTimeEdit* TimePicker(QWidget* parent, int index)
{
    auto* picker = ui::New<QTimeEdit>(parent, ui::Indexed("dtpNotes", index));
    picker->setDisplayFormat(QStringLiteral("hh:mm:ss AP"));
    return picker;
}

// Drops the milliseconds, so 14:05:09.734 becomes 14:05:09 and a stored time equals the one the
// picker displays.
QTime WholeSeconds(const QTime& time) { return QTime(time.hour(), time.minute(), time.second()); }

} // namespace

NurseNotesTab::NurseNotesTab(frmFinal& chart) : ChartPart(chart)
{
    BuildWithPage(chart.Page(frmFinal::TabNurseNotes));
    // LoadNurseNotes writes to controls that exist only once BuildControls has run, which is why
    // it is published through Lazily instead of being bound directly.
    chart.procs.LoadNurseNotes = Lazily([this] { LoadNurseNotes(); });
}

void NurseNotesTab::BuildControls()
{
    // The pages come first: LayOutList and the connections below use the pointers that they fill
    // in. The lambdas hold this while the chart is their context object, so this part has to live
    // as long as the chart's controls can still emit signals.
    BuildEntryPage();
    BuildPastNotesPage();
    LayOutList();

    QObject::connect(txtNotesEntry, &QPlainTextEdit::textChanged, &chart, [this] { txtNotesEntry_Change(); });
    QObject::connect(chart.cmdSaveNotes[0], &QPushButton::clicked, &chart, [this] { cmdSaveNotes_Click(0); });
    QObject::connect(mshflexPrevNotes, &ui::FlexGrid::Click, &chart, [this] { mshflexPrevNotes_Click(); });
    // From the keyboard, Enter or the space bar on the list shows the note of its current row.
    QObject::connect(mshflexPrevNotes, &ui::FlexGrid::KeyPress, &chart, [this](int& keyAscii) {
        if (keyAscii == 13 || keyAscii == 32) {
            keyAscii = 0;
            mshflexPrevNotes_Click();
        }
    });
    ui::EnterAsTab::OnWidgets({chart.cmdSaveNotes[0]});
}

void NurseNotesTab::BuildEntryPage()
{
    auto* page = new QWidget();
    page->setObjectName(QStringLiteral("SSNotebookNotesPage(0)"));
    chart.SSNotebookNotes->addTab(page, QStringLiteral("Notes &Entry"));

    lblInfo[4] = ui::NewLabel(page, QStringLiteral("D&ate :"), ui::Indexed("lblInfo", 4));
    lblInfo[5] = ui::NewLabel(page, QStringLiteral("T&ime :"), ui::Indexed("lblInfo", 5));
    lblInfo[6] = ui::NewLabel(page, QStringLiteral("S&hift :"), ui::Indexed("lblInfo", 6));
    lblInfo[7] = ui::NewLabel(page, QStringLiteral("N&otes...."), ui::Indexed("lblInfo", 7));
    dtpNotes[0] = ui::NewDatePicker(page, ui::Indexed("dtpNotes", 0));
    dtpNotes[1] = TimePicker(page, 1);
    cboShift[0] = ShiftBox(page, 0);
    txtNotesEntry = ui::New<QPlainTextEdit>(page, QStringLiteral("txtNotesEntry"));
    txtNotesEntry->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    // Tab leaves the note for the next control.
    txtNotesEntry->setTabChangesFocus(true);
    lblInfo[4]->setBuddy(dtpNotes[0]);
    lblInfo[5]->setBuddy(dtpNotes[1]);
    lblInfo[6]->setBuddy(cboShift[0]);
    lblInfo[7]->setBuddy(txtNotesEntry);

    auto* grid = ui::Grid(page);
    grid->addLayout(ui::Cell({lblInfo[4], dtpNotes[0], lblInfo[5], dtpNotes[1], lblInfo[6], cboShift[0]}), 0, 0,
                    Qt::AlignLeft);
    grid->addWidget(lblInfo[7], 1, 0);
    grid->addWidget(txtNotesEntry, 2, 0);
    auto* saveRow = ui::Row();
    // Notes are added to a chart opened from the in-patient list only; from the out-patient list the disabled Save
    // says why, on its tip and beside it.
    if (!chart.InPatientList()) {
        const QString why = QStringLiteral("Notes are saved only on a chart opened from the In Patient list.");
        chart.cmdSaveNotes[0]->setToolTip(why);
        saveRow->addWidget(ui::NewLabel(page, why, QStringLiteral("lblNotesSave")));
    }
    saveRow->addStretch(1);
    saveRow->addWidget(chart.cmdSaveNotes[0]);
    grid->addLayout(saveRow, 3, 0);
    grid->setRowStretch(2, 1);

    QWidget* order[] = {dtpNotes[0], dtpNotes[1], cboShift[0], txtNotesEntry, chart.cmdSaveNotes[0]};
    for (std::size_t i = 1; i < std::size(order); ++i)
        QWidget::setTabOrder(order[i - 1], order[i]);
}

void NurseNotesTab::BuildPastNotesPage()
{
    auto* page = new QWidget();
    page->setObjectName(QStringLiteral("SSNotebookNotesPage(1)"));
    chart.SSNotebookNotes->addTab(page, QStringLiteral("Pas&t Notes"));

    mshflexPrevNotes = ui::New<ui::FlexGrid>(page, QStringLiteral("mshflexPrevNotes"));
    mshflexPrevNotes->setSelectionModeByRow(true);
    lblInfo[11] = ui::NewLabel(page, QStringLiteral("Date :"), ui::Indexed("lblInfo", 11));
    lblInfo[10] = ui::NewLabel(page, QStringLiteral("Time :"), ui::Indexed("lblInfo", 10));
    lblInfo[9] = ui::NewLabel(page, QStringLiteral("Shift :"), ui::Indexed("lblInfo", 9));
    lblInfo[8] = ui::NewLabel(page, QStringLiteral("Notes...."), ui::Indexed("lblInfo", 8));
    lblInfo[12] = ui::NewLabel(page, QStringLiteral("Entered By:"), ui::Indexed("lblInfo", 12));
    lblInfo[13] = ui::NewLabel(page, QString(), ui::Indexed("lblInfo", 13));
    dtpNotes[2] = ui::NewDatePicker(page, ui::Indexed("dtpNotes", 2));
    dtpNotes[3] = TimePicker(page, 3);
    cboShift[1] = ShiftBox(page, 1);
    // The picked note's shift is shown as stored, whatever its text.
    cboShift[1]->setEditable(true);
    txtPrevNotes = ui::New<QPlainTextEdit>(page, QStringLiteral("txtPrevNotes"));
    txtPrevNotes->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    txtPrevNotes->setReadOnly(true);
    for (QWidget* viewer : std::initializer_list<QWidget*>{dtpNotes[2], dtpNotes[3], cboShift[1], txtPrevNotes})
        viewer->setEnabled(false);

    auto* grid = ui::Grid(page);
    grid->addWidget(mshflexPrevNotes, 0, 0, 1, 2);
    grid->addLayout(ui::Cell({lblInfo[11], dtpNotes[2], lblInfo[10], dtpNotes[3], lblInfo[9], cboShift[1]}), 1, 0,
                    Qt::AlignLeft);
    grid->addLayout(ui::Cell({lblInfo[12], lblInfo[13]}), 1, 1, Qt::AlignLeft);
    grid->addWidget(lblInfo[8], 2, 0, 1, 2);
    grid->addWidget(txtPrevNotes, 3, 0, 1, 2);
    grid->addLayout(ui::Cell({chart.cmdSaveNotes[1], chart.cmdSaveNotes[2]}), 4, 0, 1, 2, Qt::AlignRight);
    grid->setRowStretch(0, 3);
    grid->setRowStretch(3, 2);
    grid->setColumnStretch(1, 1);
}

// Resets the list to its heading row and one blank row. That state, two rows with an empty cell
// (1, 1), is what mshflexPrevNotes_Click takes as a list without notes, so the two have to change
// together.
void NurseNotesTab::LayOutList()
{
    ui::FlexGrid* list = mshflexPrevNotes;
    list->setRedraw(false);
    list->Clear();
    list->setFixedRows(1);
    list->setFixedCols(1);
    list->setCols(6);
    list->setRows(2);
    for (int col = 0; col < 6; ++col)
        list->setColWidth(col, kListWidths[col]);
    for (int col = 1; col < 5; ++col)
        list->setTextMatrix(0, col, ListHeadings().at(col - 1));
    list->setRedraw(true);
}

// Both bounds take in the whole hour: 6 to 14 give the first shift, 15 to 22 the second, and the
// rest, 23 and 0 to 5, the third. So 14:30 presets "6AM-2PM" and 22:30 presets "2PM-10PM".
QString NurseNotesTab::ShiftOfHour(int hour)
{
    if (hour >= 6 && hour <= 14)
        return Shifts().at(0);
    if (hour >= 15 && hour <= 22)
        return Shifts().at(1);
    return Shifts().at(2);
}

// ---- The list

void NurseNotesTab::LoadNurseNotes()
{
    core::RefreshServerDate();
    // One copy of the refreshed clock feeds the date, the time and the shift, so the three belong
    // to the same moment. The admission date is converted before a control is touched.
    const QDateTime now = core::ServerNow;
    const QDate admitted = vb::CDate(chart.txtDateAdmitted->text()).date();
    // The range goes in before the date: a QDateTimeEdit keeps its value within its current range,
    // and the range of an earlier load may end before today.
    dtpNotes[0]->setDateRange(admitted, now.date());
    dtpNotes[0]->setDate(now.date());
    dtpNotes[1]->setTime(WholeSeconds(now.time()));
    chart.cmdSaveNotes[1]->setEnabled(false);
    cboShift[0]->setCurrentText(ShiftOfHour(now.time().hour()));

    // Emptied before the query, so that a failed read leaves a blank list and not the rows of the
    // previous load.
    LayOutList();
    const std::vector<QStringList> notes = data::GetNotes(core::Conn(), chart.txtId->text());
    mshflexPrevNotes->setEnabled(!notes.empty());
    if (!notes.empty())
        mshflexPrevNotes->Fill(ListHeadings(), notes);
    txtNotesEntry->setFocus();
}

void NurseNotesTab::mshflexPrevNotes_Click()
{
    core::Guarded([this] {
        chart.cmdSaveNotes[2]->setEnabled(false);
        ui::FlexGrid* list = mshflexPrevNotes;
        if (list->Rows() <= 2 && list->TextMatrix(1, 1).isEmpty())
            return;
        const int row = list->Row();
        if (row < list->FixedRows())
            return;
        // The author is taken from column 3 of the list; the date, time, shift and text come from
        // the database, found by the TransNum in the zero-width column 5.
        lblInfo[13]->setText(QStringLiteral(" ") + list->TextMatrix(row, 3).trimmed());
        const std::optional<data::StoredNote> note = data::ReadNote(core::Conn(), list->TextMatrix(row, 5).trimmed());
        if (!note)
            return;
        dtpNotes[2]->setDate(note->Transdate.date());
        dtpNotes[3]->setTime(WholeSeconds(note->Transdate.time()));
        cboShift[1]->setEditText(note->Dayshift);
        txtPrevNotes->setPlainText(note->Notes);
    });
}

// ---- The entry

void NurseNotesTab::txtNotesEntry_Change()
{
    // textChanged also fires when code changes the box, so the clear() after a save passes through
    // here too; the empty box is then caught by the check in cmdSaveNotes_Click.
    if (chart.InPatientList())
        chart.cmdSaveNotes[0]->setEnabled(true);
}

void NurseNotesTab::cmdSaveNotes_Click(int index)
{
    if (index != 0)
        return;
    QPushButton* save = chart.cmdSaveNotes[0];
    // Only a box with no characters at all counts as empty; blanks or line breaks go on to the
    // sign-in.
    if (txtNotesEntry->toPlainText().isEmpty()) {
        core::Notify(QStringLiteral("No data to save?"));
        save->setEnabled(false);
        return;
    }
    // A refused sign-in leaves signedIn false and an error makes Guarded return false; both leave
    // before Save is disabled, so the typed note stays and the user can try again.
    bool signedIn = false;
    if (!core::Guarded([&] { signedIn = core::RequireUserValidation(core::UserGiveUp::FinalSaveNote); }) || !signedIn)
        return;

    // Until the text changes again, "Save" stays disabled, whatever the outcome.
    save->setEnabled(false);
    bool failed = false;
    QString failure;
    try {
        core::RefreshServerDate();
        data::NurseNote note;
        note.IdNum = chart.txtId->text();
        note.Transdate = QDateTime(dtpNotes[0]->date(), WholeSeconds(dtpNotes[1]->time()));
        // A pasted apostrophe is kept as a backquote (typed ones never reach the box).
        note.Notes = txtNotesEntry->toPlainText().replace(QLatin1Char('\''), QLatin1Char('`'));
        note.Dayshift = cboShift[0]->currentText();
        note.UserID = core::ValidatedUserID;
        note.StationID = core::StationCode;
        db::Connection& connection = core::Conn();
        // If SaveNursingNotes throws, Commit is skipped and the transaction object is destroyed
        // before the catch block runs.
        db::Transaction transaction(connection);
        data::SaveNursingNotes(connection, note);
        transaction.Commit();
    } catch (const std::exception& e) {
        failed = true;
        failure = core::ErrorDescription(e);
    }
    // The transaction has ended either way before anything is shown.
    if (failed) {
        core::Notify(QStringLiteral("Error while saving Nurse Notes.") + failure, ui::Icon::Critical);
        return;
    }

    // The note is stored. The box is emptied before the list is read again, so that an error of the reload (shown as
    // such) never leaves the note to be saved a second time.
    core::Guarded([this] {
        dtpNotes[0]->setDate(core::ServerNow.date());
        txtNotesEntry->clear();
        LoadNurseNotes();
    });
}

// The handlers set up in the constructor and BuildControls keep a pointer to this object, so the
// caller that receives it has to keep it while the chart is in use.
std::unique_ptr<ChartPart> MakeNurseNotesTab(frmFinal& chart) { return std::make_unique<NurseNotesTab>(chart); }

} // namespace chart
