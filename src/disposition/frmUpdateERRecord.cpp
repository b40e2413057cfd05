/*
 * Builds and fills a modal window for one emergency room visit: its admission and discharge times,
 * disposition, services, doctors, diagnoses and death details. The constructor makes the controls
 * with connections and hides those that depend on the site. The first real showing then lays the
 * window out by site and empties the header, and only after that loads the visit, so the load
 * overwrites the defaults. Choosing a category or classification drives the referral frames, the
 * death tab and the discharge date. The order matters while loading, because those click handlers
 * read values that the load has already put in place.
 */
#include "disposition/frmUpdateERRecord.h"

#include "core/ColumnWidths.h"
#include "core/Handlers.h"
#include "core/ProgramState.h"
#include "core/modGlobals.h"
#include "core/modPatientLookups.h"
#include "core/CurrentPatient.h"
#include "disposition/UpdateERRecordData.h"
#include "platform/components/clsPatientSearch.h"
#include "platform/ui/Controls.h"
#include "platform/ui/IdentityBox.h"
#include "platform/ui/Keys.h"
#include "platform/ui/MaskedEdit.h"
#include "platform/ui/OptionGroup.h"
#include "platform/ui/Prompts.h"
#include "platform/ui/Window.h"

#include <QCheckBox>
#include <QDateEdit>
#include <QEvent>
#include <QFocusEvent>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QTabWidget>
#include <QTimeEdit>
#include <QVBoxLayout>

namespace disposition {

namespace {

// Both colours keep red in the lowest byte and blue in the third one, so 0x0000FF is red here and
// 0xC00000 a dark blue. Qt's own QRgb has these two bytes the other way round, so a value copied
// from a QColor name needs its bytes swapped.
constexpr quint32 kRedCaption = 0x0000FF;
constexpr quint32 kBlueCaption = 0xC00000;
// The blank form of the date mask ##/##/####: ten characters with both slashes kept in place.
// Trimmed, it becomes "/  /", which is the text CheckDischargeDate compares with to recognise an
// empty box.
const QString kEmptyDate = QStringLiteral("  /  /    ");
// Case matters in Qt formats: MM is the month, while mm would be minutes. The same string writes
// the discharge date and parses it back, so a change here affects both directions, and the mask
// and kEmptyDate have to keep the same shape.
const QString kDateFormat = QStringLiteral("MM/dd/yyyy");

bool AtBALQ() { return core::AtSite(u"BALQ"); }
bool AtZQ() { return core::AtSite(u"ZQ"); }

QTimeEdit* NewTimePicker(QWidget* parent, const QString& name)
{
    auto* picker = ui::New<QTimeEdit>(parent, name);
    picker->setDisplayFormat(QStringLiteral("hh:mm:ss AP"));
    return picker;
}

// A display-only value of the header: read from its start; one of a fixed length (`chars`) is never narrower than
// it, a name is cut at its end when the window is narrow.
QLineEdit* NewValue(QWidget* parent, const QString& name, int chars = 0)
{
    QLineEdit* box = ui::NewShownBox(parent, name);
    if (chars > 0)
        ui::IdentityBox(box, chars);
    else
        ui::ShowFromStart(box);
    return box;
}

// Tab moves to the next control instead of entering a tab character. The minimum height is the
// line spacing times the lines wanted plus 10 pixels, so three lines at a spacing of 16 give 3 *
// 16 + 10 = 58.
QPlainTextEdit* NewMemo(QWidget* parent, const QString& name, int lines = 3)
{
    auto* memo = ui::New<QPlainTextEdit>(parent, name);
    memo->setTabChangesFocus(true);
    memo->setMinimumHeight(memo->fontMetrics().lineSpacing() * lines + 10);
    return memo;
}

// Loading a value into a box leaves a box that already holds it alone: a new window's boxes are empty, and so are
// most of a visit's fields.
void Put(QLineEdit* box, const QString& text)
{
    if (box->text() != text)
        box->setText(text);
}

void Put(QPlainTextEdit* box, const QString& text)
{
    // An empty document needs setting only when there is text to put in it. For a box with content
    // the two texts are compared, so toPlainText(), which builds a whole string, is not called for
    // the empty boxes.
    if (box->document()->isEmpty() ? !text.isEmpty() : box->toPlainText() != text)
        box->setPlainText(text);
}

// A code box, its name box and its "..." button in one row of a grid.
void AddCodeRow(QGridLayout* grid, int row, const QString& caption, QLineEdit* code, QLineEdit* name,
                QPushButton* button)
{
    // The label takes its parent from the grid, so the grid must already be installed on a widget,
    // as each caller here does by passing the frame to the QGridLayout constructor. A null name
    // box leaves column 3 of the row empty.
    auto* label = ui::NewLabel(grid->parentWidget(), caption);
    label->setBuddy(code);
    grid->addWidget(label, row, 0);
    grid->addWidget(code, row, 1);
    grid->addWidget(button, row, 2);
    if (name)
        grid->addWidget(name, row, 3);
}

// The option captions: category, ER classification (elsewhere than BALQ), ER procedures.
const char* const kPatientCaptions[6] = {"Consultation", "D.O.A / Natural Death", "For Admission",
                                         "DAMA/HAMA",    "Absconded",             "Referred"};
// The position is the meaning: LoadVisit reads the stored classification as an index into this
// order, so a stored "3" chooses HEMO. optERClass_Click also tests fixed positions such as 2, 7
// and 9. Moving an entry would change what existing records show.
const char* const kERClassCaptions[14] = {"Adm. and Dcr. at ER", "Stayed > 24 hrs.", "Expired",   "HEMO",
                                          "CIPD",                "CAPD",             "APD",       "Referred",
                                          "Sent Home",           "ESRD",             "Referred to ACC",
                                          "Out When Called",     "Refused Adm.",     "HAMA"};
// These replace the first eight captions of the same option buttons at BALQ. Their order matches
// the status letters that LoadVisit looks up for that site, and optERClass_Click counts on
// positions 1 and 5 being the two death choices.
const char* const kBALQDispositionCaptions[8] = {"Discharged/Sent Home", "D.O.A", "For Admission",
                                                 "Absconded", "Dialysis Sorvel Program", "Expired", "DAMA/HAMA",
                                                 "Referred/Transferred"};
// LoadVisit ticks these boxes by number from the codes of the record, so a code "12" ticks OTHERS.
// New entries belong at the end, with the array sizes and the limit of 13 raised together.
const char* const kERProcedureCaptions[13] = {"Adm. and Dcr. at ER", "Stayed > 24 hrs.", "Expired", "HEMO", "CIPD",
                                              "CAPD", "APD", "Reffered", "Sent Home", "ESRD", "Transfered",
                                              "Stayed < 24 hrs.", "OTHERS"};

} // namespace

// The controls are built before anything is connected or hidden, because the later steps use the
// member pointers that the Build methods fill. What depends on the site or on the visit is left to
// Form_Load and LoadVisit, so that the window can be made ahead of its use.
frmUpdateERRecord::frmUpdateERRecord(QWidget* parent) : QDialog(parent)
{
    setObjectName(QStringLiteral("frmUpdateERRecord"));
    setWindowTitle(QStringLiteral("Update Emergency Room Record ( Result Entry )"));
    setModal(true);

    auto* column = new QVBoxLayout(this);
    BuildHeader();
    tabERRecord = ui::New<QTabWidget>(this, QStringLiteral("tabERRecord"));
    auto* admitting = new QWidget(tabERRecord);
    auto* other = new QWidget(tabERRecord);
    auto* death = new QWidget(tabERRecord);
    tabERRecord->addTab(admitting, QStringLiteral("&Admitting/Discharge Information"));
    tabERRecord->addTab(other, QStringLiteral("&Other Information"));
    tabERRecord->addTab(death, QStringLiteral("&Death Info"));
    BuildAdmittingTab(admitting);
    BuildOtherTab(other);
    BuildDeathTab(death);

    // BuildHeader leaves its frame as a child of the window under this object name and does not
    // add it to a layout. The name here and the one given there must therefore stay the same, or
    // the column would receive a null widget.
    auto* header = findChild<QWidget*>(QStringLiteral("fraHeader"));
    column->addWidget(header);
    column->addWidget(tabERRecord, 1);
    auto* buttons = new QHBoxLayout;
    buttons->addStretch(1);
    buttons->addWidget(cmdSave);
    buttons->addWidget(cmdExit);
    column->addLayout(buttons);

    // The window sees every key first: an apostrophe never reaches a box of the record.
    ui::KeyFilter::OnWindow(this, ui::KeyMode::DropApostrophe);
    optPatientGroup->ChooseWithArrowKeys();
    optERClassGroup->ChooseWithArrowKeys();
    connect(optPatientGroup, &ui::OptionGroup::Click, this, &frmUpdateERRecord::optPatient_Click);
    connect(optERClassGroup, &ui::OptionGroup::Click, this, &frmUpdateERRecord::optERClass_Click);
    connect(cmdSave, &QPushButton::clicked, this, &frmUpdateERRecord::cmdSave_Click);
    connect(cmdExit, &QPushButton::clicked, this, &frmUpdateERRecord::cmdExit_Click);
    // Two paths check the discharge date: the event filter when the focus leaves the box, and the
    // connection below as soon as the typed text is complete.
    mskDcrDate->installEventFilter(this);
    connect(mskDcrDate, &QLineEdit::textEdited, this, [this] {
        // A complete date such as 03/05/2024 has ten characters, so the check waits for more than
        // nine. With the last digit still blank the trimmed text is "03/05/202", nine long, and
        // the user can go on typing without a message.
        if (mskDcrDate->Text().trimmed().size() > 9)
            CheckDischargeDate();
    });
    ConnectLookUps();

    // Design state.
    for (QGroupBox* red : {fraReferredTo, fraPatientType, fraERClassification, fraReason, fraCondition})
        ui::SetCaptionColor(red, kRedCaption);
    fraReason->setEnabled(false);
    fraReferredTo->setEnabled(false);
    fraERClass->hide();
    fraCondition->hide();
    optPatient[5]->hide();
    // Choices 10 to 13 start hidden. LayOutBySite relies on this for choice 10 at BALQ, since its
    // branch for that site hides 8, 9 and 11 to 13 but leaves 10 alone.
    for (int i = 10; i <= 13; ++i)
        optERClass[i]->hide();
    for (int i = 0; i < 13; ++i) {
        // Only HEMO, CIPD, CAPD, APD and OTHERS are offered as procedures. The other boxes still
        // exist in the group, so the numbering stays that of the stored codes.
        const bool shown = (i >= 3 && i <= 6) || i == 12;
        chkERClass[i]->setVisible(shown);
        chkERClass[i]->setEnabled(shown);
    }
    SetDeathTabShown(false);
}

// Runs once, from setVisible, before the visit is loaded; run later it would wipe the loaded
// header. Category 0 is the starting choice unless the parameter turns that off, and LoadVisit
// replaces it when the visit's status names another category.
void frmUpdateERRecord::Form_Load()
{
    LayOutBySite();
    ClearHeader();
    if (!core::AppParams.NoDefaultPatientCategory())
        optPatientGroup->setValue(0, true);
    for (int i = 1; i <= 4; ++i)
        optPatientGroup->setValue(i, false);
}

void frmUpdateERRecord::BuildHeader()
{
    auto* frame = ui::New<QWidget>(this, QStringLiteral("fraHeader"));
    auto* row = new QHBoxLayout(frame);
    row->setContentsMargins(0, 0, 0, 0);

    auto* numbers = ui::NewFrame(frame, QStringLiteral("Frame5"), QString());
    auto* ng = new QGridLayout(numbers);
    // The three number boxes take their widths from the database columns they show, so a number of
    // full column length can be read without scrolling.
    lblHospitalNo = NewValue(numbers, QStringLiteral("lblHospitalNo"), core::ColumnWidth(u"PATIENT_DATA..tbMaster.HospNum"));
    lblAdmissionNo =
        NewValue(numbers, QStringLiteral("lblAdmissionNo"), core::ColumnWidth(u"PATIENT_DATA..tbOutPatient.IdNum"));
    lblERNo = NewValue(numbers, QStringLiteral("lblERNo"), core::ColumnWidth(u"PATIENT_DATA..tbERMaster.ERNum"));
    ng->addWidget(ui::NewLabel(numbers, QStringLiteral("Hospital No.")), 0, 0);
    ng->addWidget(lblHospitalNo, 0, 1);
    ng->addWidget(ui::NewLabel(numbers, QStringLiteral("Admission No.")), 1, 0);
    ng->addWidget(lblAdmissionNo, 1, 1);
    ng->addWidget(ui::NewLabel(numbers, QStringLiteral("ER No.")), 2, 0);
    ng->addWidget(lblERNo, 2, 1);
    row->addWidget(numbers);

    auto* name = ui::NewFrame(frame, QStringLiteral("fraPatientName"), QStringLiteral("Patient Name"));
    auto* nameGrid = new QGridLayout(name);
    const char* const parts[3] = {"Last Name", "First Name", "Middle Name"};
    for (int i = 0; i < 3; ++i) {
        lblPatientName[i] = NewValue(name, ui::Indexed("lblPatientName", i));
        nameGrid->addWidget(ui::NewLabel(name, QString::fromLatin1(parts[i])), 0, i);
        nameGrid->addWidget(lblPatientName[i], 1, i);
    }
    // The date box is as wide as the format, ten characters, and the age box has room for three.
    lblBirthDate[0] = NewValue(name, ui::Indexed("lblBirthDate", 0), int(kDateFormat.size()));
    lblBirthDate[1] = NewValue(name, ui::Indexed("lblBirthDate", 1), 3);
    nameGrid->addWidget(ui::NewLabel(name, QStringLiteral("Birth Date")), 2, 0);
    nameGrid->addWidget(ui::NewLabel(name, QStringLiteral("Age")), 2, 1);
    nameGrid->addWidget(lblBirthDate[0], 3, 0);
    nameGrid->addWidget(lblBirthDate[1], 3, 1);
    fraSex = ui::NewFrame(name, QStringLiteral("fraSex"), QStringLiteral("Sex"));
    auto* sexRow = new QHBoxLayout(fraSex);
    optSex[0] = ui::NewOption(fraSex, "optSex", 0, QStringLiteral("Male"));
    optSex[1] = ui::NewOption(fraSex, "optSex", 1, QStringLiteral("Female"));
    sexRow->addWidget(optSex[0]);
    sexRow->addWidget(optSex[1]);
    // The sex is shown and not entered: disabling the frame disables both options in it, while
    // LoadVisit can still check one from the code. The type of patient on the admitting tab works
    // the same way.
    fraSex->setEnabled(false);
    nameGrid->addWidget(fraSex, 2, 2, 2, 1);
    row->addWidget(name, 1);

    cmdSave = ui::New<QPushButton>(this, QStringLiteral("cmdSave"));
    cmdSave->setText(QStringLiteral("&Save"));
    // In a QDialog, Enter pressed in a line edit triggers an auto-default button. Turning this off
    // for both buttons keeps Enter in a box from saving or closing the record.
    cmdSave->setAutoDefault(false);
    cmdExit = ui::New<QPushButton>(this, QStringLiteral("cmdExit"));
    cmdExit->setText(QStringLiteral("&Exit"));
    cmdExit->setAutoDefault(false);
}

void frmUpdateERRecord::BuildAdmittingTab(QWidget* page)
{
    auto* grid = new QGridLayout(page);

    // Left: admission, services, doctors.
    auto* admission = ui::NewFrame(page, QStringLiteral("Frame1"), QStringLiteral("Admission Information"));
    auto* ag = new QGridLayout(admission);
    dtpAdmDate = ui::NewDatePicker(admission, QStringLiteral("dtpAdmDate"));
    dtpAdmTime = NewTimePicker(admission, QStringLiteral("dtpAdmTime"));
    lblDcrDate = ui::NewLabel(admission, QStringLiteral("Dcr. Date"), QStringLiteral("lblDcrDate"));
    mskDcrDate = ui::New<ui::MaskedEdit>(admission, QStringLiteral("mskDcrDate"));
    mskDcrDate->SetMask(QStringLiteral("##/##/####"));
    lblDcrTime = ui::NewLabel(admission, QStringLiteral("Dcr. Time"), QStringLiteral("lblDcrTime"));
    dtpDcrTime = NewTimePicker(admission, QStringLiteral("dtpDcrTime"));
    auto* admLabel = ui::NewLabel(admission, QStringLiteral("Adm. Date"));
    admLabel->setBuddy(dtpAdmDate);
    ag->addWidget(admLabel, 0, 0);
    ag->addWidget(dtpAdmDate, 0, 1);
    ag->addWidget(ui::NewLabel(admission, QStringLiteral("Adm. Time")), 0, 2);
    ag->addWidget(dtpAdmTime, 0, 3);
    lblDcrDate->setBuddy(mskDcrDate);
    ag->addWidget(lblDcrDate, 1, 0);
    ag->addWidget(mskDcrDate, 1, 1);
    ag->addWidget(lblDcrTime, 1, 2);
    ag->addWidget(dtpDcrTime, 1, 3);
    auto* typeFrame = ui::NewFrame(admission, QStringLiteral("fraType"), QStringLiteral("Type of Patient"));
    auto* typeRow = new QHBoxLayout(typeFrame);
    optType[0] = ui::NewOption(typeFrame, "optType", 0, QStringLiteral("Old"));
    optType[1] = ui::NewOption(typeFrame, "optType", 1, QStringLiteral("New"));
    typeRow->addWidget(optType[0]);
    typeRow->addWidget(optType[1]);
    typeFrame->setEnabled(false);
    ag->addWidget(typeFrame, 2, 0, 1, 4);

    auto* services = ui::NewFrame(page, QStringLiteral("Frame2"), QStringLiteral("Services"));
    auto* sg = new QGridLayout(services);
    auto* doctors = ui::NewFrame(page, QStringLiteral("Frame12"), QStringLiteral("Doctors"));
    auto* dg = new QGridLayout(doctors);
    // The code boxes and their buttons are made in one loop and the name boxes in a second one,
    // because Qt takes the default Tab order from the order of creation. Tab thus goes from a code
    // to its button and on to the next code, without a name box in between. The doctors and the
    // ICD codes follow the same pattern.
    for (int i = 0; i < 5; ++i) {
        txtService[i] = ui::NewBox(services, ui::Indexed("txtService", i), 0, 20);
        txtService[i]->setMaximumWidth(txtService[i]->fontMetrics().horizontalAdvance(QStringLiteral("0000000000")));
        cmdService[i] = ui::NewLookupButton(services, ui::Indexed("cmdService", i));
    }
    for (int i = 0; i < 5; ++i) {
        // Slots 0 to 4 hold the codes and 5 to 9 the matching names, so code i belongs to name i +
        // 5. LoadVisit fills the boxes by the same offset, and txtDoctor and txtICDCode are split
        // in the same way.
        txtService[i + 5] = ui::NewShownBox(services, ui::Indexed("txtService", i + 5));
        ui::ShowFromStart(txtService[i + 5]);
        AddCodeRow(sg, i, QStringLiteral("Service ID%1").arg(i + 1), txtService[i], txtService[i + 5], cmdService[i]);
    }
    for (int i = 0; i < 5; ++i) {
        txtDoctor[i] = ui::NewBox(doctors, ui::Indexed("txtDoctor", i), 0, 20);
        txtDoctor[i]->setMaximumWidth(txtDoctor[i]->fontMetrics().horizontalAdvance(QStringLiteral("0000000000")));
        cmdSearch[i] = ui::NewLookupButton(doctors, ui::Indexed("cmdSearch", i));
    }
    for (int i = 0; i < 5; ++i) {
        txtDoctor[i + 5] = ui::NewShownBox(doctors, ui::Indexed("txtDoctor", i + 5));
        ui::ShowFromStart(txtDoctor[i + 5]);
        AddCodeRow(dg, i, QStringLiteral("Doctor ID%1").arg(i + 1), txtDoctor[i], txtDoctor[i + 5], cmdSearch[i]);
    }
    auto* left = new QVBoxLayout;
    left->addWidget(admission);
    left->addWidget(services);
    left->addWidget(doctors);
    left->addStretch(1);
    grid->addLayout(left, 0, 0);

    // Right: the disposition.
    fraPatientType = ui::NewFrame(page, QStringLiteral("fraPatientType"), QStringLiteral("Patient Category"));
    auto* pg = new QGridLayout(fraPatientType);
    optPatientGroup = new ui::OptionGroup(this);
    for (int i = 0; i < 6; ++i) {
        optPatient[i] = ui::NewOption(fraPatientType, "optPatient", i, QString::fromLatin1(kPatientCaptions[i]));
        optPatientGroup->Add(i, optPatient[i]);
        // Fills the grid two to a row: option 5 lands in row 5 / 2 = 2, column 5 % 2 = 1. The
        // classifications and procedures below use three columns, so their option 13 would be in
        // row 4, column 1.
        pg->addWidget(optPatient[i], i / 2, i % 2);
    }
    fraERClassification =
        ui::NewFrame(page, QStringLiteral("fraERClassification"), QStringLiteral("ER Classification"));
    auto* eg = new QGridLayout(fraERClassification);
    optERClassGroup = new ui::OptionGroup(this);
    for (int i = 0; i < 14; ++i) {
        optERClass[i] = ui::NewOption(fraERClassification, "optERClass", i, QString::fromLatin1(kERClassCaptions[i]));
        optERClassGroup->Add(i, optERClass[i]);
        eg->addWidget(optERClass[i], i / 3, i % 3);
    }
    // Not to be confused with fraERClassification above: this frame holds check boxes, several of
    // which may be ticked from one record, and is shown only at BALQ. The other frame holds the
    // single-choice options.
    fraERClass = ui::NewFrame(page, QStringLiteral("fraERClass"), QStringLiteral("ER Procedure"));
    auto* cg = new QGridLayout(fraERClass);
    chkERClassGroup = new ui::OptionGroup(this);
    for (int i = 0; i < 13; ++i) {
        chkERClass[i] = ui::NewCheck(fraERClass, ui::Indexed("chkERClass", i),
                                     QString::fromLatin1(kERProcedureCaptions[i]));
        chkERClassGroup->Add(i, chkERClass[i]);
        cg->addWidget(chkERClass[i], i / 3, i % 3);
    }
    fraReason = ui::NewFrame(page, QStringLiteral("fraReason"), QStringLiteral("Reason of Referral"));
    auto* rl = new QVBoxLayout(fraReason);
    txtReasonofReferral = NewMemo(fraReason, QStringLiteral("txtReasonofReferral"), 2);
    rl->addWidget(txtReasonofReferral);
    fraReferredTo = ui::NewFrame(page, QStringLiteral("fraReferredTo"), QStringLiteral("Referred To / Remarks"));
    auto* tg = new QGridLayout(fraReferredTo);
    txtReferredTo = ui::NewBox(fraReferredTo, QStringLiteral("txtReferredTo"));
    core::LimitToColumn(txtReferredTo, u"PATIENT_DATA..tbERMaster.ReferredFrom");
    dtpDateTransferred = ui::NewDatePicker(fraReferredTo, QStringLiteral("dtpDateTransferred"));
    dtpTimeTransferred = NewTimePicker(fraReferredTo, QStringLiteral("dtpTimeTransferred"));
    tg->addWidget(txtReferredTo, 0, 0, 1, 4);
    tg->addWidget(ui::NewLabel(fraReferredTo, QStringLiteral("Date Transferred:")), 1, 0);
    tg->addWidget(dtpDateTransferred, 1, 1);
    tg->addWidget(ui::NewLabel(fraReferredTo, QStringLiteral("Time Transferred:")), 1, 2);
    tg->addWidget(dtpTimeTransferred, 1, 3);
    fraCondition = ui::NewFrame(page, QStringLiteral("fraCondition"), QStringLiteral("Condition on Discharge"));
    auto* kl = new QHBoxLayout(fraCondition);
    // The index of each choice is the number stored as the condition on discharge, so "1" stands
    // for Critical when LoadVisit reads it back.
    optConditionGroup = new ui::OptionGroup(this);
    const char* const conditions[3] = {"Stable", "Critical", "Expired"};
    for (int i = 0; i < 3; ++i) {
        optCondition[i] = ui::NewOption(fraCondition, "optCondition", i, QString::fromLatin1(conditions[i]));
        optConditionGroup->Add(i, optCondition[i]);
        kl->addWidget(optCondition[i]);
    }
    auto* right = new QVBoxLayout;
    right->addWidget(fraPatientType);
    right->addWidget(fraERClassification);
    right->addWidget(fraERClass);
    right->addWidget(fraCondition);
    right->addWidget(fraReason);
    right->addWidget(fraReferredTo);
    right->addStretch(1);
    grid->addLayout(right, 0, 1);
    grid->setColumnStretch(0, 1);
    grid->setColumnStretch(1, 1);
}

void frmUpdateERRecord::BuildOtherTab(QWidget* page)
{
    auto* grid = new QGridLayout(page);
    auto* brief = ui::NewFrame(page, QStringLiteral("fraBriefHistory"), QStringLiteral("Brief History"));
    auto* bl = new QVBoxLayout(brief);
    txtBriefHistory = NewMemo(brief, QStringLiteral("txtBriefHistory"));
    bl->addWidget(txtBriefHistory);

    fraChief = ui::NewFrame(page, QStringLiteral("fraChief"), QStringLiteral("Chief Complaints"));
    auto* ch = new QGridLayout(fraChief);
    txtChiefComplaints = NewMemo(fraChief, QStringLiteral("txtChiefComplaints"), 2);
    ch->addWidget(txtChiefComplaints, 0, 0, 1, 4);
    // Three numbered complaint codes sit in the rows below the free text, each with its look-up
    // button and a description that LoadVisit fills from the code.
    for (int i = 0; i < 3; ++i) {
        txtChiefID[i] = ui::NewBox(fraChief, ui::Indexed("txtChiefID", i), 0, 20);
        txtChiefID[i]->setMaximumWidth(txtChiefID[i]->fontMetrics().horizontalAdvance(QStringLiteral("0000000000")));
        cmdChiefIDSearch[i] = ui::NewLookupButton(fraChief, ui::Indexed("cmdChiefIDSearch", i));
        lblChiefID[i] = ui::NewDescription(fraChief, ui::Indexed("lblChiefID", i));
        ch->addWidget(ui::NewLabel(fraChief, QStringLiteral("%1.").arg(i + 1)), i + 1, 0);
        ch->addWidget(txtChiefID[i], i + 1, 1);
        ch->addWidget(cmdChiefIDSearch[i], i + 1, 2);
        ch->addWidget(lblChiefID[i], i + 1, 3);
    }

    auto* remarks = ui::NewFrame(page, QStringLiteral("fraRemarks"), QStringLiteral("Remarks"));
    auto* rl = new QVBoxLayout(remarks);
    txtRemarks = NewMemo(remarks, QStringLiteral("txtRemarks"), 2);
    rl->addWidget(txtRemarks);

    auto* diet = ui::NewFrame(page, QStringLiteral("Frame4"), QStringLiteral("Patient Diet"));
    auto* dg = new QGridLayout(diet);
    txtDietID = ui::NewBox(diet, QStringLiteral("txtDietID"), 0, 10);
    txtDietID->setMaximumWidth(txtDietID->fontMetrics().horizontalAdvance(QStringLiteral("0000000000")));
    cmdSearchDiet = ui::NewLookupButton(diet, QStringLiteral("cmdSearchDiet"));
    txtDietName = ui::NewShownBox(diet, QStringLiteral("txtDietName"));
    ui::ShowFromStart(txtDietName);
    txtDietName->setMaxLength(100);
    txtDietRemarks = ui::NewBox(diet, QStringLiteral("txtDietRemarks"));
    dg->addWidget(txtDietID, 0, 0);
    dg->addWidget(cmdSearchDiet, 0, 1);
    dg->addWidget(txtDietName, 0, 2);
    dg->addWidget(txtDietRemarks, 1, 0, 1, 3);

    auto* icd = ui::NewFrame(page, QStringLiteral("Frame3"), QStringLiteral("ICD 10 Diagnosis Code"));
    auto* ig = new QGridLayout(icd);
    for (int i = 0; i < 5; ++i) {
        txtICDCode[i] = ui::NewBox(icd, ui::Indexed("txtICDCode", i), 0, 20);
        txtICDCode[i]->setMaximumWidth(txtICDCode[i]->fontMetrics().horizontalAdvance(QStringLiteral("0000000000")));
        cmdICD[i] = ui::NewLookupButton(icd, ui::Indexed("cmdICD", i));
    }
    for (int i = 0; i < 5; ++i) {
        txtICDCode[i + 5] = ui::NewShownBox(icd, ui::Indexed("txtICDCode", i + 5));
        ui::ShowFromStart(txtICDCode[i + 5]);
        AddCodeRow(ig, i, QStringLiteral("%1.").arg(i + 1), txtICDCode[i], txtICDCode[i + 5], cmdICD[i]);
    }

    fraDiagnosis = ui::NewFrame(page, QStringLiteral("fraDiagnosis"), QStringLiteral("Diagnosis/Findings"));
    auto* fl = new QVBoxLayout(fraDiagnosis);
    txtFindings = NewMemo(fraDiagnosis, QStringLiteral("txtFindings"));
    fl->addWidget(txtFindings);
    auto* medications = ui::NewFrame(page, QStringLiteral("fraMedications"), QStringLiteral("Medications"));
    auto* ml = new QVBoxLayout(medications);
    txtMedications = NewMemo(medications, QStringLiteral("txtMedications"));
    ml->addWidget(txtMedications);

    auto* left = new QVBoxLayout;
    left->addWidget(brief);
    left->addWidget(fraChief);
    left->addWidget(remarks);
    left->addWidget(diet);
    auto* right = new QVBoxLayout;
    right->addWidget(icd);
    right->addWidget(fraDiagnosis);
    right->addWidget(medications);
    grid->addLayout(left, 0, 0);
    grid->addLayout(right, 0, 1);
    grid->setColumnStretch(0, 1);
    grid->setColumnStretch(1, 1);
}

void frmUpdateERRecord::BuildDeathTab(QWidget* page)
{
    auto* column = new QVBoxLayout(page);
    auto* type = ui::NewFrame(page, QStringLiteral("fraDeathType"), QStringLiteral("Type of Death"));
    auto* tl = new QHBoxLayout(type);
    optDeathTypeGroup = new ui::OptionGroup(this);
    // Position 0 corresponds to the stored letter D and position 1 to N, as ReadDeathDetails maps
    // them. Position 0 is also the starting choice when the patient has no death record.
    optDeathType[0] = ui::NewOption(type, "optDeathType", 0, QStringLiteral("Dead on Arrival (DOA)"));
    optDeathType[1] = ui::NewOption(type, "optDeathType", 1, QStringLiteral("Natural Death"));
    for (int i = 0; i < 2; ++i) {
        optDeathTypeGroup->Add(i, optDeathType[i]);
        tl->addWidget(optDeathType[i]);
    }
    auto* details = ui::NewFrame(page, QStringLiteral("fraDeathDetails"), QStringLiteral("Details"));
    auto* dg = new QGridLayout(details);
    dtpDateExpired = ui::NewDatePicker(details, QStringLiteral("dtpDateExpired"));
    dtpTimeExpired = NewTimePicker(details, QStringLiteral("dtpTimeExpired"));
    dtpDateReleased = ui::NewDatePicker(details, QStringLiteral("dtpDateReleased"));
    dtpTimeReleased = NewTimePicker(details, QStringLiteral("dtpTimeReleased"));
    txtFuneral = ui::NewBox(details, QStringLiteral("txtFuneral"));
    core::LimitToColumn(txtFuneral, u"STATION..tbERDeathMaster.FuneralParlor");
    dg->addWidget(ui::NewLabel(details, QStringLiteral("Date Expired:")), 0, 0);
    dg->addWidget(dtpDateExpired, 0, 1);
    dg->addWidget(ui::NewLabel(details, QStringLiteral("Time Expired:")), 0, 2);
    dg->addWidget(dtpTimeExpired, 0, 3);
    dg->addWidget(ui::NewLabel(details, QStringLiteral("Date Released:")), 1, 0);
    dg->addWidget(dtpDateReleased, 1, 1);
    dg->addWidget(ui::NewLabel(details, QStringLiteral("Time Released:")), 1, 2);
    dg->addWidget(dtpTimeReleased, 1, 3);
    dg->addWidget(ui::NewLabel(details, QStringLiteral("Funeral Parlor:")), 2, 0);
    dg->addWidget(txtFuneral, 2, 1, 1, 3);
    column->addWidget(type);
    column->addWidget(details);
    column->addStretch(1);
}

// Adjusts captions and visibility to the site and the program's parameters. It assumes the state
// the constructor leaves, since several controls are only shown here and never hidden again, so it
// is meant to run once on a fresh window.
void frmUpdateERRecord::LayOutBySite()
{
    if (AtZQ()) {
        fraPatientType->setTitle(QStringLiteral("Disposition"));
        fraERClassification->setTitle(QStringLiteral("Condition on Discharge"));
        fraReferredTo->setTitle(QStringLiteral("Referred To"));
        optERClass[9]->setText(QStringLiteral("Transferred"));
        optERClass[6]->setText(QStringLiteral("Improved"));
        optPatient[0]->setText(QStringLiteral("Home"));
        optPatient[1]->setText(QStringLiteral("Transferred"));
        optPatient[5]->show();
        // ZQ keeps just the first two classifications, renamed below. The parameters further down
        // are applied after this loop, so they can bring choices 10 to 13 back at this site too.
        for (int i = 2; i <= 13; ++i)
            optERClass[i]->hide();
        optERClass[0]->setText(QStringLiteral("Improved"));
        optERClass[1]->setText(QStringLiteral("Died"));
    }
    if (core::AtSite(u"TIPVE"))
        setWindowTitle(QStringLiteral("Update Discharge Status"));
    // Red marks a field that the program's settings make mandatory and blue an optional one; only
    // the caption changes here, and no check is attached to it.
    ui::SetCaptionColor(fraDiagnosis, core::NurseERMustDiagnosis ? kRedCaption : kBlueCaption);
    ui::SetCaptionColor(fraChief, core::NurseERMustComplaints ? kRedCaption : kBlueCaption);
    SetDeathTabShown(false);
    if (!AtBALQ()) {
        optERClass[10]->setVisible(core::AppParams.ShowReferredACC());
        for (int i = 11; i <= 13; ++i)
            optERClass[i]->setVisible(core::AppParams.ShowK4VZNewERClass());
    } else {
        fraERClassification->setTitle(QStringLiteral("ER Patient Disposition"));
        // At BALQ the classification options take over the role of the patient category: the
        // category frame goes away, the options get the disposition captions, and LoadVisit sets
        // the visit's status on them instead.
        fraPatientType->hide();
        fraERClass->show();
        optERClass[8]->hide();
        optERClass[9]->hide();
        for (int i = 0; i < 8; ++i)
            optERClass[i]->setText(QString::fromLatin1(kBALQDispositionCaptions[i]));
        for (int i = 11; i <= 13; ++i)
            optERClass[i]->hide();
    }
    if (core::AppParams.ShowConditionDischarge())
        fraCondition->show();
}

void frmUpdateERRecord::ClearHeader()
{
    for (QLineEdit* value : {lblAdmissionNo, lblBirthDate[0], lblBirthDate[1], lblERNo, lblHospitalNo,
                             lblPatientName[0], lblPatientName[1], lblPatientName[2]})
        Put(value, QString());
    for (int i = 0; i < 5; ++i) {
        Put(txtDoctor[i], QString());
        txtDoctor[i]->setEnabled(true);
    }
    Put(txtFindings, QString());
    Put(txtMedications, QString());
    for (QRadioButton* option : {optSex[0], optSex[1], optType[0], optType[1]}) {
        // A checked radio button in an exclusive set cannot be unchecked by setChecked(false); Qt
        // keeps one of the set checked. Exclusivity is lifted for the moment of clearing and put
        // back afterwards, so that later choices exclude each other again.
        option->setAutoExclusive(false);
        option->setChecked(false);
        option->setAutoExclusive(true);
    }
}

bool frmUpdateERRecord::DeathTabShown() const { return tabERRecord->isTabVisible(kDeathTab); }

// The page is hidden and not removed, so kDeathTab stays a valid index and the controls on it keep
// their values while out of sight.
void frmUpdateERRecord::SetDeathTabShown(bool shown) { tabERRecord->setTabVisible(kDeathTab, shown); }

// show() and exec() both pass through here, which makes it the one place to lay the window out
// before any showing. laidOut_ is set before Form_Load so that a nested call does not start it
// again, and the off-screen showing of PrepareAhead is left out, so the flag still marks the first
// real opening.
void frmUpdateERRecord::setVisible(bool visible)
{
    // Laid out by site before the window is first shown, so that its layout is worked out once.
    if (visible && !laidOut_ && !preparing_) {
        laidOut_ = true;
        Form_Load();
    }
    QDialog::setVisible(visible);
}

// Optional work ahead of the first opening. It does nothing once the window has been laid out, and
// it leaves laidOut_ and loaded_ untouched, so the real opening still runs Form_Load and LoadVisit
// in full.
void frmUpdateERRecord::PrepareAhead()
{
    if (laidOut_)
        return;
    // Styles, fonts and size hints are worked out once here; the layout by site and the visit change only a few of
    // them when the window is shown.
    ensurePolished();
    if (layout())
        layout()->activate();
    ui::FitToScreen(this);
    // Shown once off the screen and hidden again: its controls are created and have had their first show, move and
    // resize, so that the opening only lays the site and the visit in. Neither the layout by site nor the visit is
    // read here.
    preparing_ = true;
    // preparing_ must be true around both show() and hide(): setVisible and showEvent test it to
    // skip the site layout and the visit. The attribute is taken off again before the flag, or the
    // real opening would stay invisible as well.
    setAttribute(Qt::WA_DontShowOnScreen, true);
    show();
    hide();
    setAttribute(Qt::WA_DontShowOnScreen, false);
    preparing_ = false;
}

// Loads the visit on the first real showing only, so hiding and showing the window again, or
// restoring it from the task bar, does not overwrite what has been entered. The size is fitted
// before centring, because the centre depends on the final size.
void frmUpdateERRecord::showEvent(QShowEvent* event)
{
    QDialog::showEvent(event);
    if (loaded_ || preparing_)
        return;
    loaded_ = true;
    ui::FitToScreen(this);
    ui::CenterOnScreen(this);
    LoadVisit();
}

bool frmUpdateERRecord::eventFilter(QObject* watched, QEvent* event)
{
    // The filter runs before the box handles the event itself, and the event is passed on
    // afterwards, so the box still does its own focus-out work.
    if (watched == mskDcrDate && event->type() == QEvent::FocusOut) {
        const auto reason = static_cast<QFocusEvent*>(event)->reason();
        // A message box or a pop-up taking the focus is not the nurse leaving the box.
        if (reason != Qt::ActiveWindowFocusReason && reason != Qt::PopupFocusReason)
            CheckDischargeDate();
    }
    return QDialog::eventFilter(watched, event);
}

// Fills the window from the selected visit, its ER row, its history row and the patient's master
// data. Without a selection, or when the visit cannot be opened, the window stays as Form_Load
// left it. The later reads are guarded one by one, so a failure in one of them does not stop the
// others.
void frmUpdateERRecord::LoadVisit()
{
    const QString hospNum = core::SelectedHospNum;
    const QString idNum = core::SelectedIdNum;
    if (idNum.isEmpty() || hospNum.isEmpty() || !core::PatientSearch)
        return;
    // A reference into the shared search object, not a copy: opening the visit here changes what
    // other users of core::PatientSearch see.
    components::clsOutPatient& visit = core::PatientSearch->PatientClass.clsOutPatient;
    bool opened = false;
    // Opening the visit reads it afresh; the visit the object held before is re-read only when the opening finds
    // nothing, so that the object ends as a refresh followed by the opening leaves it, with one read instead of two.
    if (!core::Guarded([&] {
            opened = visit.OpenOutPatient(idNum, hospNum);
            if (!opened)
                visit.Refresh();
        }) ||
        !opened)
        return;

    // The number has to be in its box before any choice is made below, because the click handlers
    // take the patient for ReadDeathDetails from this box.
    Put(lblHospitalNo, hospNum);
    Put(lblAdmissionNo, idNum);
    dtpAdmDate->setDate(visit.AdmissionDate.date());
    dtpAdmTime->setTime(visit.AdmissionDate.time());
    // The server's time stands in for a missing discharge or transfer time and is the end point of
    // the age. Without it the loading stops here, with the numbers and the admission time already
    // shown.
    if (!core::Guarded([] { core::RefreshServerDate(); }))
        return;
    const QDateTime discharge = visit.DischargeDate.isValid() ? visit.DischargeDate : core::ServerNow;
    mskDcrDate->SetText(discharge.date().toString(kDateFormat));
    // Rebuilding the time from hours, minutes and seconds drops the milliseconds, which the picker
    // does not display: 14:05:09.482 becomes 14:05:09.
    dtpDcrTime->setTime(QTime(discharge.time().hour(), discharge.time().minute(), discharge.time().second()));
    // Kept so that ShowDischargeDate can put the date and time back after hiding them. It must be
    // set before the choices below, since optERClass_Click may call that method.
    proposedDischarge_ = QDateTime(discharge.date(), dtpDcrTime->time());
    if (visit.OPDType == QLatin1String("O"))
        optType[0]->setChecked(true);
    else if (visit.OPDType == QLatin1String("N"))
        optType[1]->setChecked(true);

    const QString status = visit.OPDStatus;
    // Stays empty for a status that matches no letter; then no category is set and the default of
    // Form_Load remains.
    std::optional<int> chosen;
    if (!AtBALQ()) {
        // The position of the letter is the index of the category, so "A" gives 2, For Admission.
        // "F" is not in the list and is mapped separately to 4, the same choice as "S".
        const char* const letters[6] = {"E", "D", "A", "M", "S", "R"};
        for (int i = 0; i < 6; ++i)
            if (status == QLatin1String(letters[i]))
                chosen = i;
        if (status == QLatin1String("F"))
            chosen = 4;
    } else {
        // The same search with this site's own eight letters, whose positions follow
        // kBALQDispositionCaptions: "X" gives 5, Expired, and "M" gives 6, DAMA/HAMA.
        const char* const letters[8] = {"E", "D", "A", "S", "K", "X", "M", "F"};
        for (int i = 0; i < 8; ++i)
            if (status == QLatin1String(letters[i]))
                chosen = i;
    }
    if (chosen) {
        // optPatient_Click asks for confirmation when admission is chosen. The flag tells it that
        // this choice comes from the record, so it must be set before the choice is made.
        if (*chosen == 2)
            admissionAtLoad_ = true;
        if (!AtBALQ())
            optPatientGroup->setValue(*chosen, true);
        else
            optERClassGroup->setValue(*chosen, true);
        const bool death = status == QLatin1String("D") || (AtBALQ() && status == QLatin1String("X"));
        // Comes after the choice, because the click handlers can hide the death tab:
        // optPatient_Click does so at ZQ even for category 1. Showing the tab last lets a recorded
        // death win.
        if (death && core::AppParams.ShowDeathInfo()) {
            SetDeathTabShown(true);
            ReadDeathDetails(lblHospitalNo->text());
        }
    }

    // Arrays of pointers to the numbered members let one loop fill all rows. They point into the
    // shared visit object and are used only within this method.
    components::CodeRecord* services[5] = {&visit.Service1, &visit.Service2, &visit.Service3, &visit.Service4,
                                           &visit.Service5};
    components::DoctorRecord* doctors[5] = {&visit.Doctor1, &visit.Doctor2, &visit.Doctor3, &visit.Doctor4,
                                            &visit.Doctor5};
    components::CodeRecord* diagnoses[5] = {&visit.OPDHistory.Diagnosis1, &visit.OPDHistory.Diagnosis2,
                                            &visit.OPDHistory.Diagnosis3, &visit.OPDHistory.Diagnosis4,
                                            &visit.OPDHistory.Diagnosis5};
    for (int i = 0; i < 5; ++i) {
        Put(txtService[i], services[i]->Code);
        Put(txtService[i + 5], services[i]->Description);
        Put(txtDoctor[i], doctors[i]->Code);
        Put(txtDoctor[i + 5], doctors[i]->CompleteName);
        Put(txtICDCode[i], diagnoses[i]->Code);
        Put(txtICDCode[i + 5], diagnoses[i]->Description);
    }
    Put(txtFindings, visit.OPDHistory.Findings);
    Put(txtMedications, visit.OPDHistory.Medications);

    std::optional<ERHistoryRecord> history;
    // A read that fails leaves history empty, so it is treated like a visit without a history row
    // and the visit's own complaint is shown. The ER row below is handled in the same manner.
    core::Guarded([&] { history = ReadERHistory(core::Conn(), idNum); });
    // The visit's complaint shows unless the history row's replaces it below.
    if (history)
        Put(txtBriefHistory, history->BriefHistory);
    else
        Put(txtChiefComplaints, visit.OPDHistory.ChiefComplaint);

    std::optional<ERMasterRecord> er;
    core::Guarded([&] { er = ReadERMaster(core::Conn(), hospNum, idNum); });
    if (er) {
        Put(lblERNo, er->ERNum);
        if (!AtBALQ()) {
            const QString stored = er->ERClassification.trimmed();
            if (!stored.isEmpty()) {
                bool number = false;
                const int index = stored.toInt(&number);
                // Accepts 0 to 13, the indexes of the options. A stored "14" or a text that is no
                // number is reported and changes nothing, while an empty value is passed over
                // without a message.
                if (number && index >= 0 && index < 14)
                    optERClassGroup->setValue(index, true);
                else
                    core::ShowErrorBox(
                        QStringLiteral("The stored ER classification \"%1\" names no choice.").arg(stored));
            }
        } else {
            // At this site the record carries a list of procedure codes, each ticking its own box.
            // Blank codes and those outside 0 to 12 are skipped silently, unlike a bad
            // classification at the other sites.
            for (const QString& code : er->ERClassID) {
                bool number = false;
                const int index = code.trimmed().toInt(&number);
                if (number && index >= 0 && index < 13)
                    chkERClassGroup->setValue(index, true);
            }
        }
        // These two texts are put in after the classification, because optERClass_Click empties
        // both boxes for choices that are not a referral. In the opposite order the stored texts
        // could be lost.
        Put(txtReasonofReferral, er->ReasonofReferral);
        Put(txtReferredTo, er->ReferredFrom);
        Put(txtRemarks, er->DischargeRemarks);
        const QDateTime transferred = er->DateTimeTransferred.isValid() ? er->DateTimeTransferred : core::ServerNow;
        dtpDateTransferred->setDate(transferred.date());
        dtpTimeTransferred->setTime(transferred.time());
        if (core::AppParams.ShowConditionDischarge()) {
            const QString stored = er->DischargeCondition.trimmed();
            if (!stored.isEmpty()) {
                bool number = false;
                const int index = stored.toInt(&number);
                if (number && index >= 0 && index < 3)
                    optConditionGroup->setValue(index, true);
                else
                    core::ShowErrorBox(QStringLiteral("The stored condition on discharge \"%1\" names no choice.")
                                           .arg(stored));
            }
        }
    } else {
        // Without an ER row the transfer date and time start at the server's current time, the
        // same fallback as for a row that has no transfer time.
        dtpDateTransferred->setDate(core::ServerNow.date());
        dtpTimeTransferred->setTime(core::ServerNow.time());
    }

    core::Guarded([&] {
        if (!core::PatientSearch->ValidatePatient(hospNum))
            return;
        components::PatientMaster& master = core::PatientSearch->PatientMaster;
        master.Refresh();
        Put(lblPatientName[0], master.LastName);
        Put(lblPatientName[1], master.FirstName);
        Put(lblPatientName[2], master.MiddleName);
        if (master.Sex == QLatin1String("M"))
            optSex[0]->setChecked(true);
        else if (master.Sex == QLatin1String("F"))
            optSex[1]->setChecked(true);
        if (master.BirthDate.isValid()) {
            Put(lblBirthDate[0], master.BirthDate.toString(kDateFormat));
            // Whole years by integer division, with a year counted as 365 days. From 01/01/2000 to
            // 01/01/2024 there are 8766 days, and 8766 / 365 gives 24 with the remainder dropped.
            Put(lblBirthDate[1], QString::number(master.BirthDate.daysTo(core::ServerNow.date()) / 365));
        }
    });

    if (history) {
        // The history row's complaint text goes in here, together with its three codes. The
        // descriptions are looked up from the codes and are not taken from the row.
        Put(txtChiefComplaints, history->ChiefComplaints);
        core::Guarded([&] {
            for (int i = 0; i < 3; ++i) {
                Put(txtChiefID[i], history->ChiefComplaintID[i]);
                lblChiefID[i]->setText(core::GetChiefComplaint(history->ChiefComplaintID[i]));
            }
        });
    }
}

// Reads the record afresh on each call and overwrites the whole death tab. It is called while
// loading and again by the click handlers whenever a death choice brings the tab up.
void frmUpdateERRecord::ReadDeathDetails(const QString& hospNum)
{
    core::Guarded([&] {
        const std::optional<DeathRecord> death = ReadDeathRecord(core::Conn(), hospNum);
        // No record yet: both times start at the server's current time, the funeral parlor is
        // emptied and the first type of death is chosen. The return ends the lambda before the
        // empty record could be read.
        if (!death) {
            core::RefreshServerDate();
            const QDateTime now = core::ServerNow;
            dtpDateExpired->setDate(now.date());
            dtpDateReleased->setDate(now.date());
            dtpTimeExpired->setTime(now.time());
            dtpTimeReleased->setTime(now.time());
            txtFuneral->clear();
            optDeathTypeGroup->setValue(0, true);
            return;
        }
        dtpDateExpired->setDate(death->DateTimeExpired.date());
        dtpTimeExpired->setTime(death->DateTimeExpired.time());
        dtpDateReleased->setDate(death->DateTimeReleased.date());
        dtpTimeReleased->setTime(death->DateTimeReleased.time());
        txtFuneral->setText(death->FuneralParlor);
        // A stored type other than D or N leaves the choice of type as it was.
        if (death->DeathType == QLatin1String("D"))
            optDeathTypeGroup->setValue(0, true);
        else if (death->DeathType == QLatin1String("N"))
            optDeathTypeGroup->setValue(1, true);
    });
}

// Enables or disables the two referral frames together. An empty caption keeps the current title,
// and disabling also erases both texts, so nothing entered for a referral remains once another
// choice makes it irrelevant.
void frmUpdateERRecord::SetReferralFrames(bool enabled, const QString& reasonCaption, const QString& referredCaption)
{
    fraReason->setEnabled(enabled);
    fraReferredTo->setEnabled(enabled);
    if (!reasonCaption.isEmpty())
        fraReason->setTitle(reasonCaption);
    if (!referredCaption.isEmpty())
        fraReferredTo->setTitle(referredCaption);
    if (!enabled) {
        txtReasonofReferral->clear();
        txtReferredTo->clear();
    }
}

// Reacts to a new patient category: confirms an admission, limits the classifications that go with
// it, and shows or hides the death tab. At ZQ it also controls the referral frames, which at other
// sites follow the classification alone.
void frmUpdateERRecord::optPatient_Click(int index)
{
    // An admission chosen by the user needs a confirmation. One that comes from the loaded record
    // skips it and takes the other branch, which leaves choices 7 and 8 enabled.
    if (index == 2 && !admissionAtLoad_) {
        const bool yes = core::Confirm(QStringLiteral(
            "Are you sure that this patient is for admission? This will prompt the Admitting Department to admit "
            "this Patient! Please verify correctly that the discharge date should be the current date."));
        if (yes) {
            // Referred and Sent Home do not go with an admission, so both are cleared and then
            // disabled. Refusing the question, or choosing another category, enables them again.
            for (int i : {7, 8}) {
                optERClassGroup->setValue(i, false);
                optERClass[i]->setEnabled(false);
            }
            if (core::AtSite(u"ZELK"))
                optERClassGroup->setValue(0, true);
        } else {
            optERClass[7]->setEnabled(true);
            optERClass[8]->setEnabled(true);
            // The answer was no, so the admission is taken back and the group is left without this
            // choice; the category held before is not restored.
            optPatientGroup->setValue(2, false);
        }
    } else {
        optERClass[7]->setEnabled(true);
        optERClass[8]->setEnabled(true);
        if (!AtZQ() && index == 1 && core::AppParams.ShowDeathInfo()) {
            SetDeathTabShown(true);
            ReadDeathDetails(lblHospitalNo->text());
        } else {
            SetDeathTabShown(false);
        }
    }
    // Cleared after each click, so the exemption covers only the choice made while loading.
    // Choosing admission again later asks as usual.
    admissionAtLoad_ = false;
    if (AtZQ()) {
        if (index == 5)
            SetReferralFrames(true, QStringLiteral("Reason of Referral"), QStringLiteral("Referred To"));
        else
            SetReferralFrames(false);
        // For category 1 the branch above has just disabled the frames, which emptied both texts.
        // They are now opened again under the transfer captions, so a reason written for a
        // referral does not carry over to a transfer.
        if (index == 1)
            SetReferralFrames(true, QStringLiteral("Reason of Transfer"), QStringLiteral("Transferred To"));
    }
}

// Choice 7 is the referral at each site and opens the referral frames; other choices close and
// empty them, except 9 at ZQ, which reopens them as a transfer.
void frmUpdateERRecord::optERClass_Click(int index)
{
    if (index == 7) {
        if (AtZQ())
            SetReferralFrames(true, QStringLiteral("Reason of Referral"), QStringLiteral("Referred To"));
        else
            SetReferralFrames(true);
    } else {
        SetReferralFrames(false);
    }
    if (AtZQ() && index == 9)
        SetReferralFrames(true, QStringLiteral("Reason of Transfer"), QStringLiteral("Transferred To"));
    if (AtBALQ()) {
        // Under the BALQ captions these are Expired (5) and D.O.A (1). Elsewhere the same
        // positions mean something different, and the death tab follows the patient category
        // instead.
        if ((index == 5 || index == 1) && core::AppParams.ShowDeathInfo()) {
            SetDeathTabShown(true);
            ReadDeathDetails(lblHospitalNo->text());
        } else {
            SetDeathTabShown(false);
        }
    }
    // With this parameter on, choice 2 takes the discharge date and time off the window and any
    // other choice brings them back.
    if (core::AppParams.ERNoDcrDateForAdm())
        ShowDischargeDate(index != 2);
}

// Hiding also blanks the date, so that no date lingers in a box the user cannot see. Showing puts
// back the date and time remembered by LoadVisit, so proposedDischarge_ has to be set before this
// is called.
void frmUpdateERRecord::ShowDischargeDate(bool shown)
{
    for (QWidget* w : std::initializer_list<QWidget*>{lblDcrDate, mskDcrDate, lblDcrTime, dtpDcrTime})
        w->setVisible(shown);
    if (!shown) {
        mskDcrDate->SetText(kEmptyDate);
        return;
    }
    mskDcrDate->SetText(proposedDischarge_.date().toString(kDateFormat));
    dtpDcrTime->setTime(proposedDischarge_.time());
}

// Accepts a date from the admission date up to the server's current date, both included. With an
// admission on 03/10 and today 03/12, the 10th, 11th and 12th pass and the 13th is refused. A
// refused date is reported and erased, and the focus returns to the box.
bool frmUpdateERRecord::CheckDischargeDate()
{
    // While choice 2 is set under this parameter the date box is hidden and blank, so there is
    // nothing to check and the blank must not be reported.
    if (core::AppParams.ERNoDcrDateForAdm() && optERClassGroup->Value(2))
        return true;
    const QString text = mskDcrDate->Text();
    const QDate date = QDate::fromString(text, kDateFormat);
    bool valid = text.trimmed() != QLatin1String("/  /") && date.isValid() && date >= dtpAdmDate->date();
    if (valid) {
        // The date is refreshed on each check, because the window may stay open past midnight. It
        // is asked for only once the cheaper tests have passed, and if that fails the comparison
        // uses the value held in core::ServerNow.
        core::Guarded([] { core::RefreshServerDate(); });
        valid = date <= core::ServerNow.date();
    }
    if (valid)
        return true;
    // The message takes the focus away from the window; eventFilter ignores that kind of focus
    // change, so the check does not start a second time from inside itself.
    core::Notify(QStringLiteral("Invalid discharge date."));
    mskDcrDate->SetText(kEmptyDate);
    mskDcrDate->setFocus();
    return false;
}

void frmUpdateERRecord::cmdExit_Click() { close(); }

} // namespace disposition
