/*
 * Builds four form widgets for a patient's history and physical examination, and moves values
 * between them and the caller as small integer codes and plain text. Each constructor lays out its
 * inputs through the shared helpers at the top, which also hold the coding rules for option pairs,
 * check boxes and numeric text. The caller fills a widget with the Set methods, switches its
 * inputs on or off as a group, and reads it back with the Get methods. The state lives in the Qt
 * widgets themselves, so a getter returns what is on screen at that moment. PhysicalExam needs
 * SetLabels as well, because its notes are built without titles.
 */
#include "chart/ZQHistoryControls.h"

#include "core/ColumnWidths.h"
#include "platform/ui/Controls.h"
#include "platform/ui/Units.h"
#include "platform/vb/Conversion.h"

#include <QCheckBox>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QRadioButton>
#include <QVBoxLayout>

#include <cmath>
#include <initializer_list>
#include <utility>

namespace chart::zq {

namespace {

// The title colour of the examination notes (a Windows colour value: red).
constexpr quint32 RedTitle = 0x0000FF;

// The control's one frame fills it; the frame's own layout is the caller's.
QGroupBox* OwnFrame(QWidget* control, const QString& name, const QString& title, const QFont& font,
                    quint32 captionColor = 0)
{
    // A colour of 0 means that none was asked for, so black cannot be requested through this
    // argument. The coloured path passes the title to NewFrame; the plain one sets it just below.
    auto* frame = captionColor ? ui::NewFrame(control, name, title, captionColor) : ui::New<QGroupBox>(control, name);
    if (!captionColor)
        frame->setTitle(title);
    // Qt hands a widget's font down to children that have none of their own, so this bold caption
    // font would also reach the inputs. KeepOrdinaryFont undoes that for them.
    frame->setFont(font);
    auto* outer = new QVBoxLayout(control);
    // Without margins the frame reaches the control's edges, so the control adds no border of its
    // own when it is placed in a larger form.
    outer->setContentsMargins(0, 0, 0, 0);
    outer->addWidget(frame);
    return frame;
}

// The controls inside a frame keep the ordinary font; only the caption takes the frame's.
void KeepOrdinaryFont(std::initializer_list<QWidget*> controls)
{
    // A font set on a container, such as the box around a Yes/No pair, is passed on to its
    // children in the same way. That is why callers list the container and not its two options.
    const QFont font = ui::NewFont(QStringLiteral("Arial"), 8.25);
    for (QWidget* control : controls)
        control->setFont(font);
}

// A multi-line note box: a vertical scroll bar, and Tab moves on to the next control instead of typing a tab, so
// that the keyboard alone goes through the form.
QPlainTextEdit* NoteBox(QWidget* parent, const QString& name)
{
    auto* box = ui::New<QPlainTextEdit>(parent, name);
    box->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    box->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    // QPlainTextEdit takes Tab as text by default, which would trap the keyboard focus in the box.
    box->setTabChangesFocus(true);
    // The box sets its own font here, so callers need not list it in KeepOrdinaryFont.
    box->setFont(ui::NewFont(QStringLiteral("Arial"), 8.25));
    return box;
}

// A "Yes"/"No" pair in a borderless container of its own, so that its two options exclude each other and no
// other option of the frame.
std::array<QRadioButton*, 2> YesNoPair(QWidget* parent, const char* name, QWidget** container)
{
    // The container is what separates the pairs: Qt makes auto-exclusive buttons exclude each
    // other among siblings of one parent. Placed directly in the frame, the smoker, alcohol and
    // drug options would form one group, and answering one question would clear another.
    auto* box = new QWidget(parent);
    box->setObjectName(QStringLiteral("fra%1").arg(QLatin1String(name)));
    auto* row = ui::Row(box);
    row->setContentsMargins(0, 0, 0, 0);
    // Index 0 is "Yes" and index 1 is "No". SetChoice and Choice rely on this order for their
    // codes 1 and 2.
    std::array<QRadioButton*, 2> pair{ui::NewOption(box, name, 0, QStringLiteral("Yes")),
                                      ui::NewOption(box, name, 1, QStringLiteral("No"))};
    for (QRadioButton* option : pair) {
        option->setAutoExclusive(true);
        row->addWidget(option);
    }
    // The stretch takes the spare width, which keeps the two options together on the left.
    row->addStretch(1);
    *container = box;
    // The pair goes back by value and the container through the out parameter, because the caller
    // needs both: the options to read and set, the container to place in its grid.
    return pair;
}

// 1 selects the first option, 2 the second; anything else leaves the pair as it is.
void SetChoice(const std::array<QRadioButton*, 2>& pair, int code)
{
    // Checking one option clears the other through auto-exclusion, so the partner needs no
    // separate call. Code 0 cannot bring a pair back to "neither chosen".
    if (code == 1)
        pair[0]->setChecked(true);
    else if (code == 2)
        pair[1]->setChecked(true);
}

// 0 when neither is selected, 1 for the first, 2 for the second (the second is tested last and wins).
QVariant Choice(const QRadioButton* first, const QRadioButton* second)
{
    // The result is an integer variant even when nothing is chosen, so 0 reaches the caller as a
    // real value and not as an empty variant.
    int code = 0;
    if (first->isChecked())
        code = 1;
    if (second->isChecked())
        code = 2;
    return code;
}

// Gives an integer 1 or 0, not a boolean variant.
QVariant CheckValue(const QCheckBox* check) { return check->isChecked() ? 1 : 0; }

// Any value other than zero checks the box, negative ones included. A stored -1 therefore shows as
// checked and is read back by CheckValue as 1.
void SetCheckValue(QCheckBox* check, int value) { check->setChecked(value != 0); }

// The text goes out exactly as it stands in the box, without trimming or conversion. An empty box
// gives a variant that holds an empty string.
QVariant Text(const QLineEdit* box) { return box->text(); }

// True when the text reads as a number other than zero; an empty text, a text that is no number and one beyond
// the range of a number are not.
bool IsNonZeroNumber(const QString& text)
{
    // Tested first, so that ordinary text such as a remark is turned away without relying on an
    // exception from the conversion.
    if (!vb::IsNumeric(text))
        return false;
    try {
        // The comparison is with zero alone; there is no plausibility range, so a negative number
        // passes too.
        return vb::CDbl(text) != 0.0;
    } catch (const std::exception&) {
        // Text can pass the numeric test and still fail to convert. Treating that as "no number"
        // keeps the exception from reaching the setters that call this.
        return false;
    }
}

} // namespace

// ---------------------------------------------------------------------------------------------------------------
// Personal and social history

PersonalSocialHistory::PersonalSocialHistory(QWidget* parent) : QWidget(parent)
{
    // The caption shows one ampersand.
    Frame = OwnFrame(this, QStringLiteral("Frame1"), QStringLiteral("Personal && Social History"),
                     ui::NewFont(QStringLiteral("Arial"), 9, true));
    // OwnFrame leaves the frame without a layout, so the grid is made here. It has three columns:
    // the smoker row needs them for the pair, the pack-years label and its box, and the other rows
    // span them.
    auto* grid = ui::Grid(Frame);

    auto* lblSmoker = ui::NewLabel(Frame, QStringLiteral("Smoker:"), QStringLiteral("lblSmoker"));
    QWidget* smokerBox = nullptr;
    optSmoker = YesNoPair(Frame, "optSmoker", &smokerBox);
    auto* lblPackYears = ui::NewLabel(Frame, QStringLiteral("Pack-Years"), QStringLiteral("lblPackYears"));
    txtPackYears = ui::NewBox(Frame, QStringLiteral("txtPackYears"));
    txtPackYears->setMinimumWidth(ui::TwipsToPixelsX(600));
    // Ties the box to the named database column. The name has to follow if the value is ever
    // stored elsewhere.
    core::LimitToColumn(txtPackYears, u"STATION..tbNurseProfile.SmokePackYears");
    lblPackYears->setBuddy(txtPackYears);

    auto* lblAlcohol = ui::NewLabel(Frame, QStringLiteral("Alcoholic Beverage Drinker:"), QStringLiteral("lblAlcohol"));
    QWidget* alcoholBox = nullptr;
    optAlcohol = YesNoPair(Frame, "optAlcohol", &alcoholBox);

    auto* lblDrugs = ui::NewLabel(Frame, QStringLiteral("Recreational Drug User:"), QStringLiteral("lblDrugs"));
    QWidget* drugsBox = nullptr;
    optDrugs = YesNoPair(Frame, "optDrugs", &drugsBox);

    // Tab order follows the creation order: the smoker pair, pack-years, alcohol, drugs.
    grid->addWidget(lblSmoker, 0, 0, 1, 3);
    grid->addWidget(smokerBox, 1, 0);
    grid->addWidget(lblPackYears, 1, 1);
    grid->addWidget(txtPackYears, 1, 2);
    grid->addWidget(lblAlcohol, 2, 0, 1, 3);
    grid->addWidget(alcoholBox, 3, 0, 1, 3);
    grid->addWidget(lblDrugs, 4, 0, 1, 3);
    grid->addWidget(drugsBox, 5, 0, 1, 3);
    grid->setColumnStretch(0, 1);
    // Row 6 is empty and takes the spare height, which keeps the question rows packed at the top.
    grid->setRowStretch(6, 1);
    KeepOrdinaryFont({lblSmoker, smokerBox, lblPackYears, txtPackYears, lblAlcohol, alcoholBox, lblDrugs, drugsBox});

    // Disabling the frame disables the controls inside it. None of them is disabled individually,
    // so EnableFrame(true) brings the whole group back with one call.
    Frame->setEnabled(false);
}

// Affects user input only: the setters below still change the widgets while the frame is disabled,
// so it can be filled before editing is allowed.
void PersonalSocialHistory::EnableFrame(bool enabled) { Frame->setEnabled(enabled); }
void PersonalSocialHistory::SetSmoker(int code) { SetChoice(optSmoker, code); }
void PersonalSocialHistory::SetAlcohol(int code) { SetChoice(optAlcohol, code); }
void PersonalSocialHistory::SetDrug(int code) { SetChoice(optDrugs, code); }
// Replaces the text whatever it holds, so an empty string clears the box, unlike the three option
// setters above, which cannot clear a choice.
void PersonalSocialHistory::SetPackYears(const QString& text) { txtPackYears->setText(text); }
QVariant PersonalSocialHistory::GetSmoker() const { return Choice(optSmoker[0], optSmoker[1]); }
QVariant PersonalSocialHistory::GetAlcohol() const { return Choice(optAlcohol[0], optAlcohol[1]); }
QVariant PersonalSocialHistory::GetDrug() const { return Choice(optDrugs[0], optDrugs[1]); }
// Pack-years stay text; nothing here checks that they are a number.
QVariant PersonalSocialHistory::GetPackYears() const { return Text(txtPackYears); }

// ---------------------------------------------------------------------------------------------------------------
// Past medical history

namespace {

// Both history controls build their check boxes from this list, and its order is also the
// parameter order of their SetPastHistory and the index order of GetPastHistory. Moving an entry
// means changing those as well, or a value would appear under the wrong illness.
const std::array<QString, 4> kIllnesses{QStringLiteral("Hypertension"), QStringLiteral("Diabetes"),
                                         QStringLiteral("Asthma"), QStringLiteral("Cancer")};

} // namespace

PastMedicalHistory::PastMedicalHistory(QWidget* parent) : QWidget(parent)
{
    Frame = OwnFrame(this, QStringLiteral("Frame1"), QStringLiteral("Past Medical History:"),
                     ui::NewFont(QStringLiteral("Arial"), 9.75, true));
    auto* grid = ui::Grid(Frame);
    // The four illnesses take rows 0 to 3 of the left column; the fixed bound matches the size of
    // both Check and kIllnesses.
    for (int i = 0; i < 4; ++i) {
        Check[i] = ui::NewCheck(Frame, ui::Indexed("Check", i), kIllnesses[i]);
        grid->addWidget(Check[i], i, 0);
    }
    auto* lblOthers = ui::NewLabel(Frame, QStringLiteral("Others:"), QStringLiteral("lblOthers"));
    txtOthers = NoteBox(Frame, QStringLiteral("txtOthers"));
    lblOthers->setBuddy(txtOthers);
    grid->addWidget(lblOthers, 0, 1);
    // The note box starts below its label and spans rows 1 to 4. Row 4 holds no check box and
    // takes the stretch, so extra height goes to the notes and does not pull the illnesses apart.
    grid->addWidget(txtOthers, 1, 1, 4, 1);
    grid->setColumnStretch(1, 1);
    grid->setRowStretch(4, 1);
    // The "Others" box is absent from this list because NoteBox has already given it the same
    // font.
    KeepOrdinaryFont({Check[0], Check[1], Check[2], Check[3], lblOthers});

    Frame->setEnabled(false);
}

void PastMedicalHistory::EnableFrame(bool enabled) { Frame->setEnabled(enabled); }

// Overwrites the whole control in one call: a 0 unchecks its box and an empty text clears the
// notes, so nothing from an earlier profile remains.
void PastMedicalHistory::SetPastHistory(int hypertension, int diabetes, int asthma, int cancer, const QString& others)
{
    SetCheckValue(Check[0], hypertension);
    SetCheckValue(Check[1], diabetes);
    SetCheckValue(Check[2], asthma);
    SetCheckValue(Check[3], cancer);
    txtOthers->setPlainText(others);
}

// The index counts from 1 while Check counts from 0: index 2 reads Check[1], diabetes. The check
// boxes give integers and index 5 gives a string, so the caller must expect both types.
QVariant PastMedicalHistory::GetPastHistory(int index) const
{
    if (index >= 1 && index <= 4)
        return CheckValue(Check[index - 1]);
    if (index == 5)
        return txtOthers->toPlainText();
    // An invalid variant marks an unknown index and stays distinct from the 0 of an unchecked box.
    return {};
}

// ---------------------------------------------------------------------------------------------------------------
// Family medical history

FamilyMedicalHistory::FamilyMedicalHistory(QWidget* parent) : QWidget(parent)
{
    Frame = OwnFrame(this, QStringLiteral("Frame1"), QStringLiteral("Family Medical History:"),
                     ui::NewFont(QStringLiteral("Arial"), 9.75, true));
    auto* grid = ui::Grid(Frame);
    // Hypertension and diabetes on the left, asthma and cancer on the right; Tab goes down each column.
    for (int i = 0; i < 4; ++i) {
        Check[i] = ui::NewCheck(Frame, ui::Indexed("Check", i), kIllnesses[i]);
        // The remainder gives the row and the quotient the column: i = 0 and 1 land in rows 0 and
        // 1 of column 0, i = 2 and 3 in the same rows of column 1.
        grid->addWidget(Check[i], i % 2, i / 2);
    }
    grid->setColumnStretch(0, 1);
    grid->setColumnStretch(1, 1);
    KeepOrdinaryFont({Check[0], Check[1], Check[2], Check[3]});

    Frame->setEnabled(false);
}

void FamilyMedicalHistory::EnableFrame(bool enabled) { Frame->setEnabled(enabled); }

// Sets the four boxes together, so a 0 unchecks an illness that was checked before.
void FamilyMedicalHistory::SetPastHistory(int hypertension, int diabetes, int asthma, int cancer)
{
    SetCheckValue(Check[0], hypertension);
    SetCheckValue(Check[1], diabetes);
    SetCheckValue(Check[2], asthma);
    SetCheckValue(Check[3], cancer);
}

// Same 1-based numbering as in PastMedicalHistory, but there is no text field here, so index 5
// falls through to the empty variant.
QVariant FamilyMedicalHistory::GetPastHistory(int index) const
{
    if (index >= 1 && index <= 4)
        return CheckValue(Check[index - 1]);
    return {};
}

// ---------------------------------------------------------------------------------------------------------------
// One examination note

EntriesPhysicalExam::EntriesPhysicalExam(QWidget* parent) : QWidget(parent)
{
    auto* column = ui::Column(this);
    column->setContentsMargins(0, 0, 0, 0);
    column->setSpacing(1);
    // The title starts empty and stays so until SetCaption is called.
    lblName = ui::NewLabel(this, QString(), QStringLiteral("lblName"));
    lblName->setFont(ui::NewFont(QStringLiteral("Arial"), 8.25, true));
    ui::SetCaptionColor(lblName, RedTitle);
    txtNotes = NoteBox(this, QStringLiteral("txtNotes"));
    txtNotes->setMinimumHeight(ui::TwipsToPixelsY(500));
    lblName->setBuddy(txtNotes);
    column->addWidget(lblName);
    // The stretch factor gives the spare height to the notes, while the title keeps its natural
    // height.
    column->addWidget(txtNotes, 1);
    // Focus given to this composite widget goes on to the note box, so callers can treat the entry
    // as a single input.
    setFocusProxy(txtNotes);
}

void EntriesPhysicalExam::SetCaption(const QString& text) { lblName->setText(text); }
// Replaces the whole note; an empty text clears it.
void EntriesPhysicalExam::SetNotes(const QString& text) { txtNotes->setPlainText(text); }
QVariant EntriesPhysicalExam::GetNotes() const { return txtNotes->toPlainText(); }
void EntriesPhysicalExam::EnableEntry(bool enabled) { txtNotes->setEnabled(enabled); }

// ---------------------------------------------------------------------------------------------------------------
// The physical examination

PhysicalExam::PhysicalExam(QWidget* parent) : QWidget(parent)
{
    // The vital signs stand on the left and the notes on the right. Unlike the history controls,
    // this constructor disables nothing, so the inputs accept typing until EnableEntries(false) is
    // called.
    auto* outer = ui::Row(this);
    outer->setContentsMargins(0, 0, 0, 0);

    fraVitalSigns = ui::NewFrame(this, QStringLiteral("fraVitalSigns"), QStringLiteral("VITAL SIGNS"));
    fraVitalSigns->setFont(ui::NewFont(QStringLiteral("Arial"), 9.75, true));
    auto* grid = ui::Grid(fraVitalSigns);
    // Collects the controls that must not keep the frame's bold font; the loop further down resets
    // them in one pass.
    QList<QWidget*> ordinary;
    // Shared by addRow and the hand-built pain rows, so the order of the code is the order on
    // screen. Blood pressure gets row 0, weight row 6, pain row 7, the pain scale row 8 and GCS
    // row 9.
    int row = 0;
    // One row: the label, the box and its unit when it has one.
    auto addRow = [&](const QString& caption, const QString& name, const QString& unit, QLabel** unitLabel) {
        auto* label = ui::NewLabel(fraVitalSigns, caption);
        auto* box = ui::NewBox(fraVitalSigns, name);
        box->setMinimumWidth(ui::TwipsToPixelsX(900));
        label->setBuddy(box);
        grid->addWidget(label, row, 0);
        grid->addWidget(box, row, 1);
        ordinary << label << box;
        if (!unit.isEmpty()) {
            auto* unitText = ui::NewLabel(fraVitalSigns, unit);
            grid->addWidget(unitText, row, 2);
            ordinary << unitText;
            // The out pointer is written only when there is a unit. A caller that asks for the
            // label must therefore pass a non-empty unit, or its pointer keeps its old value.
            if (unitLabel)
                *unitLabel = unitText;
        }
        ++row;
        return box;
    };
    txtBP = addRow(QStringLiteral("Blood Pressure:"), QStringLiteral("txtBP"), {}, nullptr);
    txtHR = addRow(QStringLiteral("Heart Rate:"), QStringLiteral("txtHR"), QStringLiteral("/min"), nullptr);
    txtRR = addRow(QStringLiteral("Respiratory Rate:"), QStringLiteral("txtRR"), QStringLiteral("/min"), nullptr);
    txtTemp = addRow(QStringLiteral("Temperature:"), QStringLiteral("txtTemp"), QStringLiteral("\u00B0C"), nullptr);
    txtO2 = addRow(QStringLiteral("Oxygen Saturation:"), QStringLiteral("txtO2"), {}, nullptr);
    // The height is the one row whose unit label is kept, because HeightCaption changes it later.
    // The next line uses Label9 at once and so depends on the unit text being non-empty.
    txtHeight = addRow(QStringLiteral("Height:"), QStringLiteral("txtHeight"), QStringLiteral("cm"), &Label9);
    Label9->setObjectName(QStringLiteral("Label9"));
    txtWeight = addRow(QStringLiteral("Weight:"), QStringLiteral("txtWeight"), QStringLiteral("kg"), nullptr);

    auto* lblPain = ui::NewLabel(fraVitalSigns, QStringLiteral("Pain: "));
    // A container of their own makes the two pain options siblings, so Qt lets at most one of them
    // be checked.
    auto* painBox = new QWidget(fraVitalSigns);
    painBox->setObjectName(QStringLiteral("fraPain"));
    auto* painRow = ui::Row(painBox);
    painRow->setContentsMargins(0, 0, 0, 0);
    optYes = ui::New<QRadioButton>(painBox, QStringLiteral("optYes"));
    optYes->setText(QStringLiteral("Yes"));
    optNo = ui::New<QRadioButton>(painBox, QStringLiteral("optNo"));
    optNo->setText(QStringLiteral("No"));
    painRow->addWidget(optYes);
    painRow->addWidget(optNo);
    painRow->addStretch(1);
    grid->addWidget(lblPain, row, 0);
    // The row counter is advanced here by hand, since this row does not go through addRow. Leaving
    // that out would put the next row on top of this one.
    grid->addWidget(painBox, row++, 1, 1, 2);

    auto* lblPainScale = ui::NewLabel(fraVitalSigns, QStringLiteral("Pain Scale: "));
    auto* scaleBox = new QWidget(fraVitalSigns);
    scaleBox->setObjectName(QStringLiteral("fraPainScale"));
    auto* scaleRow = ui::Row(scaleBox);
    scaleRow->setContentsMargins(0, 0, 0, 0);
    // Check boxes and not options, because acute and chronic may hold together; SetPainScale and
    // GetPainScale fold the two into one code.
    chkPainScale[0] = ui::NewCheck(scaleBox, ui::Indexed("chkPainScale", 0), QStringLiteral("Acute"));
    chkPainScale[1] = ui::NewCheck(scaleBox, ui::Indexed("chkPainScale", 1), QStringLiteral("Chronic"));
    scaleRow->addWidget(chkPainScale[0]);
    scaleRow->addWidget(chkPainScale[1]);
    scaleRow->addStretch(1);
    grid->addWidget(lblPainScale, row, 0);
    grid->addWidget(scaleBox, row++, 1, 1, 2);
    ordinary << lblPain << painBox << lblPainScale << scaleBox;

    txtGCS = addRow(QStringLiteral("GCS:"), QStringLiteral("txtGCS"), {}, nullptr);
    // Pairs each text box with its column of the outpatient history. The names differ in places:
    // the heart rate box goes with PulseRate.
    for (auto [box, column] : {std::pair<QLineEdit*, const char16_t*>{txtBP, u"PATIENT_DATA..tbOutPatientHistory.BloodPressure"},
                               {txtHR, u"PATIENT_DATA..tbOutPatientHistory.PulseRate"},
                               {txtRR, u"PATIENT_DATA..tbOutPatientHistory.RespiratoryRate"},
                               {txtTemp, u"PATIENT_DATA..tbOutPatientHistory.Temperature"},
                               {txtO2, u"PATIENT_DATA..tbOutPatientHistory.OxygenSaturation"},
                               {txtHeight, u"PATIENT_DATA..tbOutPatientHistory.Height"},
                               {txtWeight, u"PATIENT_DATA..tbOutPatientHistory.Weight"},
                               {txtGCS, u"PATIENT_DATA..tbOutPatientHistory.GCS"}})
        core::LimitToColumn(box, column);
    // By now the counter is 10, one past the GCS row, so the stretch falls on an empty row and
    // keeps the readings at the top.
    grid->setRowStretch(row, 1);
    grid->setColumnStretch(1, 1);
    for (QWidget* control : ordinary)
        control->setFont(ui::NewFont(QStringLiteral("Arial"), 8.25));
    outer->addWidget(fraVitalSigns);

    // The twelve notes in two columns of six; Tab goes down the first column, then the second.
    auto* entries = ui::Grid(nullptr);
    // This grid has no parent yet; outer takes it over in addLayout at the end. The entries
    // already belong to this widget from their creation.
    entries->setContentsMargins(0, 0, 0, 0);
    int index = 0;
    auto entry = [&](const QString& name) {
        auto* made = ui::New<EntriesPhysicalExam>(this, name);
        // Fills column by column: EntryGeneral has index 0 and goes to row 0, column 0;
        // EntryExtremities, index 5, to row 5, column 0; EntrySkin, index 6, to row 0, column 1. A
        // thirteenth entry would open a third column.
        entries->addWidget(made, index % 6, index / 6);
        ++index;
        return made;
    };
    EntryGeneral = entry(QStringLiteral("EntryGeneral"));
    EntryHEENT = entry(QStringLiteral("EntryHEENT"));
    EntryChest = entry(QStringLiteral("EntryChest"));
    EntryHeart = entry(QStringLiteral("EntryHeart"));
    EntryAbdomen = entry(QStringLiteral("EntryAbdomen"));
    EntryExtremities = entry(QStringLiteral("EntryExtremities"));
    EntrySkin = entry(QStringLiteral("EntrySkin"));
    EntryNeuroExam = entry(QStringLiteral("EntryNeuroExam"));
    EntryRectal = entry(QStringLiteral("EntryRectal"));
    EntryInternal = entry(QStringLiteral("EntryInternal"));
    EntrySpeculum = entry(QStringLiteral("EntrySpeculum"));
    EntryOther = entry(QStringLiteral("EntryOther"));
    entries->setColumnStretch(0, 1);
    entries->setColumnStretch(1, 1);
    // The notes get the stretch, so widening the form widens them and not the vital signs.
    outer->addLayout(entries, 1);
}

// Gives the twelve notes their titles, which the constructor leaves blank. It touches neither the
// note texts nor the unit text of the height.
void PhysicalExam::SetLabels()
{
    EntryGeneral->SetCaption(QStringLiteral("General:"));
    EntryHEENT->SetCaption(QStringLiteral("HEENT:"));
    EntryChest->SetCaption(QStringLiteral("Chest:"));
    EntryHeart->SetCaption(QStringLiteral("Heart:"));
    EntryAbdomen->SetCaption(QStringLiteral("Abdomen:"));
    EntryExtremities->SetCaption(QStringLiteral("Extremities:"));
    EntrySkin->SetCaption(QStringLiteral("Skin:"));
    EntryNeuroExam->SetCaption(QStringLiteral("Neuro Exam:"));
    EntryRectal->SetCaption(QStringLiteral("Rectal Exam:"));
    EntryInternal->SetCaption(QStringLiteral("Internal Exam:"));
    EntrySpeculum->SetCaption(QStringLiteral("Speculum Exam:"));
    EntryOther->SetCaption(QStringLiteral("Other Physical Exams:"));
}

// Switches the inputs one by one, so an input added to the form must also be added to one of these
// two lists or it will ignore the call.
void PhysicalExam::EnableEntries(bool enabled)
{
    // The inputs only: the frame, its labels and the notes' titles stay as they are.
    for (QWidget* input : std::initializer_list<QWidget*>{txtBP, txtHR, txtRR, txtTemp, txtO2, txtHeight, txtWeight,
                                                          chkPainScale[0], chkPainScale[1], optYes, optNo, txtGCS})
        input->setEnabled(enabled);
    for (EntriesPhysicalExam* entry :
         {EntryGeneral, EntryHEENT, EntryChest, EntryHeart, EntryAbdomen, EntryExtremities, EntrySkin, EntryNeuroExam,
          EntryRectal, EntryInternal, EntrySpeculum, EntryOther})
        entry->EnableEntry(enabled);
}

// The note getters pass on the plain text of the matching entry, empty when nothing was written.
QVariant PhysicalExam::GetGeneral() const { return EntryGeneral->GetNotes(); }
QVariant PhysicalExam::GetHEENT() const { return EntryHEENT->GetNotes(); }
QVariant PhysicalExam::GetChest() const { return EntryChest->GetNotes(); }
QVariant PhysicalExam::GetHeart() const { return EntryHeart->GetNotes(); }
QVariant PhysicalExam::GetAbdomen() const { return EntryAbdomen->GetNotes(); }
QVariant PhysicalExam::GetExtremities() const { return EntryExtremities->GetNotes(); }
QVariant PhysicalExam::GetSkin() const { return EntrySkin->GetNotes(); }
QVariant PhysicalExam::GetRectal() const { return EntryRectal->GetNotes(); }
QVariant PhysicalExam::GetInternal() const { return EntryInternal->GetNotes(); }
QVariant PhysicalExam::GetNeuro() const { return EntryNeuroExam->GetNotes(); }
QVariant PhysicalExam::GetSpeculum() const { return EntrySpeculum->GetNotes(); }
QVariant PhysicalExam::GetOther() const { return EntryOther->GetNotes(); }
// The note setters overwrite the entry's text without a check, and work on disabled entries too.
void PhysicalExam::SetGeneral(const QString& text) { EntryGeneral->SetNotes(text); }
void PhysicalExam::SetHEENT(const QString& text) { EntryHEENT->SetNotes(text); }
void PhysicalExam::SetChest(const QString& text) { EntryChest->SetNotes(text); }
void PhysicalExam::SetHeart(const QString& text) { EntryHeart->SetNotes(text); }
void PhysicalExam::SetAbdomen(const QString& text) { EntryAbdomen->SetNotes(text); }
void PhysicalExam::SetExtremities(const QString& text) { EntryExtremities->SetNotes(text); }
void PhysicalExam::SetSkin(const QString& text) { EntrySkin->SetNotes(text); }
void PhysicalExam::SetRectal(const QString& text) { EntryRectal->SetNotes(text); }
void PhysicalExam::SetInternal(const QString& text) { EntryInternal->SetNotes(text); }
void PhysicalExam::SetNeuro(const QString& text) { EntryNeuroExam->SetNotes(text); }
void PhysicalExam::SetSpeculum(const QString& text) { EntrySpeculum->SetNotes(text); }
void PhysicalExam::SetOther(const QString& text) { EntryOther->SetNotes(text); }

// These six setters accept any text, so an empty string clears the box. The two rate setters below
// are the exception.
void PhysicalExam::SetBP(const QString& text) { txtBP->setText(text); }
void PhysicalExam::SetTemp(const QString& text) { txtTemp->setText(text); }
void PhysicalExam::SetO2(const QString& text) { txtO2->setText(text); }
void PhysicalExam::SetWt(const QString& text) { txtWeight->setText(text); }
void PhysicalExam::SetHt(const QString& text) { txtHeight->setText(text); }
void PhysicalExam::SetGCS(const QString& text) { txtGCS->setText(text); }

// A rate of zero, an empty one (a visit without it) and one that is no number leave the box as it was.
void PhysicalExam::SetHR(const QString& text)
{
    // The test only decides whether to show the value; the box gets the original text, not a
    // reformatted number. "72" appears as "72", while "0" leaves the earlier text in place, so
    // this setter cannot clear the box.
    if (IsNonZeroNumber(text))
        txtHR->setText(text);
}

void PhysicalExam::SetRR(const QString& text)
{
    if (IsNonZeroNumber(text))
        txtRR->setText(text);
}

// Uses the codes of SetChoice, 1 for "Yes" and 2 for "No"; any other code, 0 included, keeps the
// present choice.
void PhysicalExam::SetPain(int code)
{
    if (code == 1)
        optYes->setChecked(true);
    else if (code == 2)
        optNo->setChecked(true);
}

// Unlike SetPain, code 0 is meaningful here and unchecks both boxes; a code outside 0 to 3 changes
// nothing.
void PhysicalExam::SetPainScale(int code)
{
    if (code < 0 || code > 3)
        return;
    // Code 2 appears in both conditions because it stands for both boxes: 1 checks "Acute" alone,
    // 2 checks both, 3 checks "Chronic" alone.
    chkPainScale[0]->setChecked(code == 1 || code == 2);
    chkPainScale[1]->setChecked(code == 2 || code == 3);
}

QVariant PhysicalExam::GetBP() const { return Text(txtBP); }
// Returns whatever was typed, with no filter to match SetHR: a typed "0" is handed back, although
// SetHR would not show it.
QVariant PhysicalExam::GetHR() const { return Text(txtHR); }
QVariant PhysicalExam::GetRR() const { return Text(txtRR); }
QVariant PhysicalExam::GetTemp() const { return Text(txtTemp); }
QVariant PhysicalExam::GetO2() const { return Text(txtO2); }
QVariant PhysicalExam::GetWt() const { return Text(txtWeight); }
QVariant PhysicalExam::GetHt() const { return Text(txtHeight); }
QVariant PhysicalExam::GetGCS() const { return Text(txtGCS); }
QVariant PhysicalExam::GetPain() const { return Choice(optYes, optNo); }

// The inverse of SetPainScale, so codes 0 to 3 survive a round trip: code 3 leaves only "Chronic"
// checked and is read back as 3.
QVariant PhysicalExam::GetPainScale() const
{
    const bool acute = chkPainScale[0]->isChecked();
    const bool chronic = chkPainScale[1]->isChecked();
    if (acute && !chronic)
        return 1;
    if (acute && chronic)
        return 2;
    // The two tests above have dealt with every case where "Acute" is checked, so only "Chronic"
    // alone can get here.
    if (chronic)
        return 3;
    return 0;
}

// Changes the unit shown beside the height and nothing else; the number in the box is not
// converted.
void PhysicalExam::HeightCaption(const QString& text) { Label9->setText(text); }

} // namespace chart::zq
