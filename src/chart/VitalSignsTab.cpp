/*
 * Takes a vital signs reading by keyboard, stores it for the chart's visit, and lists and prints
 * the visit's readings. The five entry boxes share one key handler, which filters the typed
 * characters and on Enter checks the value before the focus moves on; Enter in the last box opens
 * Save. Saving writes the texts of the boxes in a transaction and then reloads through
 * Get_VitalSigns, which also empties the boxes for the next reading. The button handlers run their
 * database and report work inside core::Guarded, while Get_VitalSigns lets an error through to its
 * caller.
 */
#include "chart/VitalSignsTab.h"

#include "chart/ChartData.h"
#include "core/ColumnWidths.h"
#include "core/Handlers.h"
#include "core/ProgramState.h"
#include "core/SuiteComponents.h"
#include "core/modReports.h"
#include "core/modValidation.h"
#include "platform/components/ComponentObjects.h"
#include "platform/db/Connection.h"
#include "platform/login/ProgramFiles.h"
#include "platform/ui/Controls.h"
#include "platform/ui/FlexGrid.h"
#include "platform/ui/Keys.h"
#include "platform/ui/Prompts.h"
#include "platform/vb/Conversion.h"

#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

namespace chart {

namespace {

// The list's columns after the fixed one, with their widths in twips (each plus the fixed column's 1).
constexpr const char* kListFormat =
    "  |<Date / Time         |<Blood Pressure        |<Temperature |<Respiratory Rate|<Pulse Rate |<Encoder";
// One width per column, the fixed column first. The number of columns is repeated in the heading
// format, in LayOutList and in the field list of Get_VitalSigns, so a new column has to be added
// in each of these places.
constexpr int kListWidths[] = {1, 1901, 1201, 1051, 1251, 951, 1501};

// The character codes an entry box takes besides Enter: Backspace, ".", "/" and the digits. Tab passes too, so that
// the box can be left with it.
bool EntryKey(int keyAscii)
{
    // Codes 48 to 57 are the digits. A comma (44) or a minus sign (45) is refused, so a decimal
    // has to be typed with a point. Enter is not in the list because EntryKeyPress deals with it
    // before asking here.
    return keyAscii == 8 || keyAscii == 9 || keyAscii == 46 || keyAscii == 47 || (keyAscii >= 48 && keyAscii <= 57);
}

// The number a box's text starts with; 0 for an empty box or a text that starts with no number.
double ValueOf(const QLineEdit* box) { return vb::Val(box->text()); }

// The question asked of a value outside its plausible range: true for Yes.
bool Plausible(bool outside, const QString& question, const QString& title)
{
    // The question appears just for an outside value: for a value within range the || stops at its
    // left side and the value is accepted without a word.
    return !outside || core::Confirm(question, ui::Icon::Question, title);
}

// The program's request list; one of our own before the start-up made it (the list keeps no state).
const components::clsRequest& RequestList()
{
    // Static, so that the returned reference stays valid after the call, as the callers expect
    // from the program's own list too.
    static const components::clsRequest own;
    return core::NurseRequests ? *core::NurseRequests : own;
}

} // namespace

VitalSignsTab::VitalSignsTab(frmFinal& chart) : ChartPart(chart)
{
    BuildWithPage(chart.Page(frmFinal::TabVitalSigns));
    // Gives the chart's other parts a way to reload this tab through chart.procs without knowing
    // its class. Refresh and Save call the method directly.
    chart.procs.Get_VitalSigns = Lazily([this] { Get_VitalSigns(); });
}

void VitalSignsTab::BuildControls()
{
    // The list takes slot 3 of an array that belongs to the chart. It must exist before LayOut and
    // LayOutList, which both use it, just as BuildEntry must have made the boxes before LayOut
    // places them.
    chart.mshflexProcessed[3] =
        ui::New<ui::FlexGrid>(chart.Page(frmFinal::TabVitalSigns), ui::Indexed("mshflexProcessed", 3));
    BuildEntry();
    LayOut();
    LayOutList();

    chart.cmdPrintVitalSigns->setText(QStringLiteral("Print"));
    chart.cmdVitalExit[1]->setText(QStringLiteral("&Refresh"));
    // Print stays off until Get_VitalSigns has found at least one reading.
    chart.cmdPrintVitalSigns->setEnabled(false);
    // From the out-patient list Save starts disabled; its tip says what opens it.
    if (!chart.InPatientList())
        chart.cmdSaveVitalSign->setToolTip(QStringLiteral("Type the reading; Enter in the pulse rate enables Save."));
    // Enter on one of the tab's buttons presses it.
    ui::EnterAsTab::OnWidgets({chart.cmdSaveVitalSign, chart.cmdPrintVitalSigns, chart.cmdVitalExit[1]});

    // The connections are tied to the chart but call into this object, so this part has to live as
    // long as the chart can still send clicks.
    QObject::connect(chart.cmdSaveVitalSign, &QPushButton::clicked, &chart, [this] { cmdSaveVitalSign_Click(); });
    QObject::connect(chart.cmdPrintVitalSigns, &QPushButton::clicked, &chart,
                     [this] { cmdPrintVitalSigns_Click(); });
    QObject::connect(chart.cmdVitalExit[1], &QPushButton::clicked, &chart, [this] { cmdVitalExit_Click(1); });
}

void VitalSignsTab::BuildEntry()
{
    QGroupBox* frame = chart.Frame5;
    txtBloodPressure[0] = ui::NewBox(frame, ui::Indexed("txtBloodPressure", 0), 700, 3);
    txtBloodPressure[1] = ui::NewBox(frame, ui::Indexed("txtBloodPressure", 1), 700, 3);
    txtTemperature = ui::NewBox(frame, QStringLiteral("txtTemperature"), 800, 4);
    txtRespiratoryrate = ui::NewBox(frame, QStringLiteral("txtRespiratoryrate"), 700, 3);
    txtPulserate = ui::NewBox(frame, QStringLiteral("txtPulserate"), 700, 3);
    // The two pressure boxes are not limited this way: their texts are stored joined as one value,
    // so neither box matches a column by itself.
    core::LimitToColumn(txtTemperature, u"STATION..tbNurseVitalSigns.Temperature");
    core::LimitToColumn(txtRespiratoryrate, u"STATION..tbNurseVitalSigns.RespRate");
    core::LimitToColumn(txtPulserate, u"STATION..tbNurseVitalSigns.PulseRate");

    const std::pair<Box, QLineEdit*> boxes[] = {{Box::Systolic, txtBloodPressure[0]},
                                                {Box::Diastolic, txtBloodPressure[1]},
                                                {Box::Temperature, txtTemperature},
                                                {Box::RespiratoryRate, txtRespiratoryrate},
                                                {Box::PulseRate, txtPulserate}};
    for (const auto& [box, edit] : boxes) {
        auto* keys = ui::KeyHook::OnWidget(edit);
        // The handler gets the key by reference and swallows it by setting it to 0. The box is
        // copied into the capture because the loop's variable is gone by the time a key arrives;
        // the connection itself ends with its edit field.
        QObject::connect(keys, &ui::KeyHook::KeyPress, edit,
                         [this, box = box](int& keyAscii) { EntryKeyPress(box, keyAscii); });
    }
}

void VitalSignsTab::LayOut()
{
    QGroupBox* frame = chart.Frame5;
    // A caption whose Alt key goes to its box.
    const auto caption = [frame](const QString& text, QWidget* box) {
        QLabel* label = ui::NewLabel(frame, text);
        label->setBuddy(box);
        return label;
    };
    auto* grid = ui::Grid(frame);
    // The letters marked in the four captions (o, m, y, u) differ from one another and from the R
    // of Refresh. Keep it so when a caption changes, since Qt does not activate a control directly
    // when two share an Alt key.
    grid->addWidget(caption(QStringLiteral("Bl&ood Pressure:"), txtBloodPressure[0]), 0, 0);
    grid->addLayout(ui::Cell({txtBloodPressure[0], ui::NewLabel(frame, QStringLiteral("/")), txtBloodPressure[1],
                              ui::NewLabel(frame, QStringLiteral("mmHg"))}),
                    0, 1);
    grid->addWidget(caption(QStringLiteral("Te&mperature:"), txtTemperature), 0, 2);
    grid->addLayout(ui::Cell({txtTemperature, ui::NewLabel(frame, QStringLiteral("\u00BAC"))}), 0, 3);
    grid->addWidget(caption(QStringLiteral("Respirator&y Rate:"), txtRespiratoryrate), 1, 0);
    grid->addLayout(ui::Cell({txtRespiratoryrate, ui::NewLabel(frame, QStringLiteral("/ min."))}), 1, 1);
    grid->addWidget(caption(QStringLiteral("P&ulse Rate:"), txtPulserate), 1, 2);
    grid->addLayout(ui::Cell({txtPulserate, ui::NewLabel(frame, QStringLiteral("/ min."))}), 1, 3);
    grid->setColumnStretch(4, 1);

    QWidget* page = chart.Page(frmFinal::TabVitalSigns);
    auto* column = ui::Column(page);
    auto* top = ui::Row();
    top->addWidget(frame, 1);
    auto* buttons = ui::Column();
    buttons->addWidget(chart.cmdSaveVitalSign);
    buttons->addWidget(chart.cmdPrintVitalSigns);
    buttons->addWidget(chart.cmdVitalExit[1]);
    buttons->addStretch(1);
    top->addLayout(buttons);
    column->addLayout(top);
    column->addWidget(chart.mshflexProcessed[3], 1);

    // Keyboard order: the five boxes, then the buttons, then the list.
    QWidget* order[] = {txtBloodPressure[0], txtBloodPressure[1], txtTemperature, txtRespiratoryrate, txtPulserate,
                        chart.cmdSaveVitalSign, chart.cmdPrintVitalSigns, chart.cmdVitalExit[1],
                        chart.mshflexProcessed[3]};
    // Each call links one neighbouring pair, so the nine controls need eight calls and the loop
    // starts at 1.
    for (std::size_t i = 1; i < std::size(order); ++i)
        QWidget::setTabOrder(order[i - 1], order[i]);
}

void VitalSignsTab::LayOutList()
{
    // Brings the list to its empty state: the headings and one blank row. Redrawing is off
    // meanwhile, so the half-built grid is not painted. The widths are set after the format string
    // so that they are the ones that remain.
    ui::FlexGrid* list = chart.mshflexProcessed[3];
    list->setRedraw(false);
    list->Clear();
    list->setFixedRows(1);
    list->setFixedCols(1);
    list->setCols(7);
    list->setRows(2);
    list->setFormatString(QString::fromLatin1(kListFormat));
    for (int col = 0; col < 7; ++col)
        list->setColWidth(col, kListWidths[col]);
    list->setRedraw(true);
}

QLineEdit* VitalSignsTab::BoxOf(Box box) const
{
    switch (box) {
    case Box::Systolic: return txtBloodPressure[0];
    case Box::Diastolic: return txtBloodPressure[1];
    case Box::Temperature: return txtTemperature;
    case Box::RespiratoryRate: return txtRespiratoryrate;
    case Box::PulseRate: return txtPulserate;
    }
    // Not reached for the five boxes. The callers use the result without testing for null, so a
    // new Box value needs its own case above.
    return nullptr;
}

// ---- The list

void VitalSignsTab::Get_VitalSigns()
{
    // Print is switched off and the boxes and list are emptied before the database is read. If the
    // read fails, the tab shows no readings instead of those of an earlier load, and Print stays
    // off.
    chart.cmdPrintVitalSigns->setEnabled(false);
    for (QLineEdit* box : {txtBloodPressure[0], txtBloodPressure[1], txtTemperature, txtRespiratoryrate, txtPulserate})
        box->clear();
    txtBloodPressure[0]->setFocus();
    LayOutList();

    db::Recordset readings =
        RequestList().GetRequests(core::Conn().ConnectionString(), chart.txtId->text(), QStringLiteral("4"));
    std::vector<QStringList> rows;
    rows.reserve(std::size_t(readings.RecordCount()));
    // The order must follow the list's columns 1 to 6, because Fill receives the texts by
    // position. "RESPIRATORY RATE" is the fourth name here and belongs to column 4.
    static const char* const fields[] = {"DATE / TIME", "BLOOD PRESSURE", "Temperature", "RESPIRATORY RATE",
                                         "PULSE RATE", "Encoder"};
    for (; !readings.IsEOF(); readings.MoveNext()) {
        QStringList row;
        for (const char* field : fields)
            row << readings.Text(QString::fromLatin1(field));
        rows.push_back(row);
    }
    ui::FlexGrid* list = chart.mshflexProcessed[3];
    // The headings are read back from the grid that LayOutList has just set up, so their wording
    // is kept in kListFormat alone. Column 0 is the fixed one and is left out, as it is in the
    // rows.
    QStringList headers;
    for (int col = 1; col < list->Cols(); ++col)
        headers << list->TextMatrix(0, col);
    list->Fill(headers, rows);
    chart.cmdPrintVitalSigns->setEnabled(!rows.empty());
}

void VitalSignsTab::cmdVitalExit_Click(int index)
{
    // Index 1 is this tab's Refresh button; another index does nothing here.
    if (index == 1)
        core::Guarded([this] { Get_VitalSigns(); });
}

// ---- Entry keys

void VitalSignsTab::EntryKeyPress(Box box, int& keyAscii)
{
    if (keyAscii != 13) {
        if (!EntryKey(keyAscii))
            keyAscii = 0;
        return;
    }
    // Enter is swallowed before the check, whatever its outcome, so the box does not act on it as
    // well.
    keyAscii = 0;
    // On a refused value CheckEntry has already placed the focus, so moving on from here would
    // undo that.
    if (!CheckEntry(box))
        return;
    // After the pulse rate the reading is complete: "&Save" is enabled and takes the focus.
    if (box == Box::PulseRate)
        chart.cmdSaveVitalSign->setEnabled(true);
    ui::FocusNext(BoxOf(box));
}

bool VitalSignsTab::CheckEntry(Box box)
{
    const QString entryCorrect = QStringLiteral("Is this Entry Correct?");
    const QString entryCorrectSpaced = QStringLiteral("Is this Entry Correct ?");
    const QString confirmation = QStringLiteral("Confirmation");
    const QString notification = QStringLiteral("Notification");
    QLineEdit* const systolic = txtBloodPressure[0];
    // An empty box counts as 0. An empty systolic box therefore brings up the question, as 0 is
    // below 70, while an empty respiratory rate passes silently because that value has just an
    // upper limit.
    const double value = ValueOf(BoxOf(box));

    // Where the focus goes when the value is refused.
    QLineEdit* back = BoxOf(box);
    bool accepted = true;
    switch (box) {
    case Box::Systolic:
        // The limits themselves are accepted: 70 and 200 pass without a question, 69 and 201 are
        // asked about. A Yes lets the value stand.
        accepted = Plausible(value < 70 || value > 200, entryCorrect, confirmation);
        break;
    case Box::Diastolic:
        // A refused diastolic value sends the focus back to the systolic box, so that the pair is
        // gone through again from its start.
        back = systolic;
        accepted = Plausible(value < 50 || value > 150, entryCorrect, confirmation);
        // This refusal leaves the user no choice, unlike the range question. With 80 in the first
        // box, a diastolic 90 is within its range but is turned down because 80 is less than 90;
        // equal values pass.
        if (accepted && ValueOf(systolic) < value) {
            ui::MsgBox(QStringLiteral("INVALID ENTRY."));
            accepted = false;
        }
        break;
    case Box::Temperature:
        accepted = Plausible(value < 37 || value > 42, entryCorrectSpaced, notification);
        break;
    case Box::RespiratoryRate:
        accepted = Plausible(value > 100, entryCorrectSpaced, notification);
        break;
    case Box::PulseRate:
        accepted = Plausible(value < 50 || value > 110, entryCorrectSpaced, notification);
        break;
    }
    if (!accepted)
        back->setFocus();
    return accepted;
}

// ---- Save and print

void VitalSignsTab::cmdSaveVitalSign_Click()
{
    // Tested before the user validation, so that nobody has to identify himself for a reading that
    // would be turned down anyway.
    if (txtTemperature->text().isEmpty() || txtBloodPressure[0]->text().isEmpty()) {
        core::Notify(QStringLiteral("Can't save incomplete Vital Signs."));
        return;
    }
    // Set as the last step of the guarded block. The return inside the block leaves just the
    // lambda, so after a refused validation or an error this flag is still false, the reload is
    // skipped and the typed values stay in the boxes.
    bool saved = false;
    core::Guarded([&] {
        if (!core::RequireUserValidation())
            return;
        // Must come before ServerNow is read, so that the reading carries the server's time of
        // this save and not that of an earlier refresh.
        core::RefreshServerDate();
        data::VitalSignReading reading;
        reading.IdNum = chart.txtId->text();
        reading.TransDate = core::ServerNow;
        // The two boxes are stored as one text: "120" and "80" become "120/80".
        reading.BloodPressure =
            txtBloodPressure[0]->text().trimmed() + QLatin1Char('/') + txtBloodPressure[1]->text().trimmed();
        reading.Temperature = txtTemperature->text();
        reading.PulseRate = txtPulserate->text();
        reading.RespiratoryRate = txtRespiratoryrate->text();
        reading.UserID = core::ValidatedUserID;
        db::Connection& connection = core::Conn();
        // Commit is reached only if UpdateVitalSigns returned without an error.
        db::Transaction transaction(connection);
        data::UpdateVitalSigns(connection, reading);
        transaction.Commit();
        saved = true;
    });
    // The reading is stored: the list shows it and the entry starts again. A failure of the reload is its own error
    // and never leaves the saved values in the boxes to be saved a second time.
    if (saved)
        core::Guarded([this] { Get_VitalSigns(); });
}

void VitalSignsTab::cmdPrintVitalSigns_Click()
{
    core::Guarded([this] {
        // The report gets the texts of the chart's header, not the rows of the list. The values go
        // by position, and the visit number is passed twice, as the first and the fourth, so
        // neither may be dropped as a duplicate.
        core::PrepareReport(login::ReportsFolder() + QStringLiteral("/Vital Signs.rpt"),
                            {chart.txtId->text(), chart.txtPatient->text(), chart.txtDateAdmitted->text(),
                             chart.txtId->text(), chart.txtPno->text(), chart.txtRoom->text(), chart.txtSex->text(),
                             chart.txtAge->text()});
        core::ShowReport(false, QStringLiteral("Vital Signs"), false, false, 125);
    });
}

std::unique_ptr<ChartPart> MakeVitalSignsTab(frmFinal& chart) { return std::make_unique<VitalSignsTab>(chart); }

} // namespace chart
