/*
 * Collects the extra details of one exam request (priority, specimen, remarks, reason, transplant
 * and dialysis state) and hands them over through shared values in core. ShowRemarks remembers the
 * department and exam, builds the dialog and shows it modally; the constructor ends with
 * Form_Load, which resets the shared values and fits the controls to the department and site.
 * Form_Activate runs on showing and on later activations. Some choices reach core at once, the
 * rest when Command1_Click has passed its checks, so a caller must look at core::RequestCancelled
 * before it uses them.
 */
#include "exams/frmRemarks.h"

#include "core/Handlers.h"
#include "core/Names.h"
#include "core/OrderBasket.h"
#include "core/ProgramState.h"
#include "core/SuiteComponents.h"
#include "core/modPatientLookups.h"
#include "core/modRequestChecks.h"
#include "core/modRequestValues.h"
#include "exams/ExamDialogsData.h"
#include "exams/ExamDialogsUi.h"
#include "platform/components/clsCodeSearch.h"
#include "platform/db/Connection.h"
#include "platform/ui/Controls.h"
#include "platform/ui/FlexGrid.h"
#include "platform/ui/Keys.h"
#include "platform/ui/OptionGroup.h"
#include "platform/ui/Prompts.h"
#include "platform/ui/Units.h"
#include "platform/ui/Window.h"

#include <QCheckBox>
#include <QComboBox>
#include <QEvent>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QMouseEvent>
#include <QPlainTextEdit>
#include <QShowEvent>
#include <QTextCursor>

#include <algorithm>
#include <QPushButton>
#include <QRadioButton>
#include <QToolButton>
#include <QVBoxLayout>

namespace exams {

namespace {

// The department and exam the pickers last set: they stay from one showing to the next until Continue empties them.
QString& StoredDeptID()
{
    // Returned by reference, so callers assign to it and clear it in place.
    static QString dept;
    return dept;
}
QString& StoredExamID()
{
    static QString exam;
    return exam;
}

// Compares exactly, capitals included: "XR" matches "XR" but not "xr".
bool IsOneOf(const QString& value, std::initializer_list<const char*> codes)
{
    for (const char* code : codes)
        if (value == QLatin1String(code))
            return true;
    return false;
}

// Throws instead of returning null, so calls belong inside core::Guarded; an exception must not
// escape from a slot into Qt's event loop.
components::clsCodeSearch& CodeSearch()
{
    if (!core::CodeSearch)
        throw db::Error(QStringLiteral("The code look-up has not been created."));
    return *core::CodeSearch;
}

// A multi-line box that takes at most `length` characters, Tab moving on and the letters in capitals.
QPlainTextEdit* NewRemarksBox(QWidget* parent, const QString& name, int length)
{
    auto* box = ui::New<QPlainTextEdit>(parent, name);
    box->setTabChangesFocus(true);
    box->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    box->setFixedHeight(ui::TwipsToPixelsY(800));
    // The limit is applied after the change, to typed and pasted text alike. What falls off is the
    // end of the text, not the new part: with a limit of 100, five letters put into the middle of
    // a full box push out its last five characters.
    QObject::connect(box, &QPlainTextEdit::textChanged, box, [box, length] {
        const QString text = box->toPlainText();
        // This also ends the recursion: setPlainText below emits textChanged again, and by then
        // the text has exactly `length` characters.
        if (text.size() <= length)
            return;
        QTextCursor cursor = box->textCursor();
        // Saved before setPlainText, which moves the cursor to the start. Pasting 30 characters at
        // the end of 90 puts the cursor at 120, which is brought back to 100, the last valid
        // place.
        const int position = std::min<int>(cursor.position(), length);
        box->setPlainText(text.left(length));
        cursor = box->textCursor();
        cursor.setPosition(position);
        box->setTextCursor(cursor);
    });
    ui::KeyFilter::OnWidget(box, ui::KeyMode::UpperCase);
    return box;
}

} // namespace

// Builds the controls, connects them and calls Form_Load last, since that fills and hides controls
// made here. What is hidden here is shown later according to department and site.
frmRemarks::frmRemarks(const QString& deptId, const QString& examId, QWidget* parent)
    : QDialog(parent), DeptID(deptId), ExamID(examId)
{
    setObjectName(QStringLiteral("frmRemarks"));
    setWindowTitle(QStringLiteral("Other Request Details"));
    // No control box: the dialog is left by Continue or Esc.
    setWindowFlags(Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint);
    setModal(true);
    setFont(ui::NewFont(QStringLiteral("Arial"), 9.75));

    lblExam = ui::NewLabel(this, QStringLiteral("Examination Type"), QStringLiteral("lblExam"));
    Option1 = new ui::OptionGroup(this);
    Option1Buttons[0] = ui::NewOption(this, "Option1", 0, QStringLiteral("&Routine"));
    Option1Buttons[1] = ui::NewOption(this, "Option1", 1, QStringLiteral("S&TAT"));
    Option1->Add(0, Option1Buttons[0]);
    Option1->Add(1, Option1Buttons[1]);
    Option1->ChooseWithArrowKeys();
    Option1Buttons[0]->setChecked(true);
    chkAMPickUp = ui::NewCheck(this, QStringLiteral("chkAMPickUp"), QStringLiteral("In &AM Pick UP"));

    fraSpecimen = ui::New<QFrame>(this, QStringLiteral("fraSpecimen"));
    lblSpecimen[0] = ui::NewLabel(fraSpecimen, QStringLiteral("S&pecimen"), ui::Indexed("lblSpecimen", 0));
    lblSpecimen[1] = ui::NewDescription(fraSpecimen, ui::Indexed("lblSpecimen", 1));
    lblSpecimen[1]->setStyleSheet(QStringLiteral("background: white;"));
    cmdSpecimen = ui::New<QPushButton>(fraSpecimen, QStringLiteral("cmdSpecimen"));
    cmdSpecimen->setText(QStringLiteral("..."));
    cmdSpecimen->setFont(ui::NewFont(QStringLiteral("Arial"), 9.75, true));
    // Keeps this button from becoming the default when it gets the focus, so that Continue stays
    // the default.
    cmdSpecimen->setAutoDefault(false);
    lblSpecimen[0]->setBuddy(cmdSpecimen);
    {
        auto* row = ui::Row(fraSpecimen);
        row->setContentsMargins(0, 0, 0, 0);
        row->addWidget(lblSpecimen[0]);
        row->addWidget(lblSpecimen[1], 1);
        row->addWidget(cmdSpecimen);
    }

    fraPT = ui::New<QFrame>(this, QStringLiteral("fraPT"));
    lblPhysiatrist = ui::NewLabel(fraPT, QStringLiteral("&Physiatrist"), QStringLiteral("lblPhysiatrist"));
    txtPhysiatrist = ui::NewBox(fraPT, QStringLiteral("txtPhysiatrist"));
    txtPhysiatrist->setReadOnly(true);
    cmdPhysiatrist = ui::NewPictureButton(fraPT, QStringLiteral("cmdPhysiatrist"), QStyle::SP_FileDialogContentsView,
                                          QStringLiteral("Find the physiatrist"));
    lblPhysiatrist->setBuddy(txtPhysiatrist);
    {
        auto* row = ui::Row(fraPT);
        row->setContentsMargins(0, 0, 0, 0);
        row->addWidget(lblPhysiatrist);
        row->addWidget(txtPhysiatrist, 1);
        row->addWidget(cmdPhysiatrist);
    }
    fraPT->setVisible(false);

    lblTransplant = ui::NewLabel(this, QStringLiteral("Tra&nsplant"), QStringLiteral("lblTransplant"));
    cboTransplant = ui::New<QComboBox>(this, QStringLiteral("cboTransplant"));
    cboTransplant->setEditable(true);
    cboTransplant->addItems({QStringLiteral("Non-Transplant"), QStringLiteral("Transplant")});
    lblTransplant->setBuddy(cboTransplant);
    lblDialysis = ui::NewLabel(this, QStringLiteral("&Dialysis"), QStringLiteral("lblDialysis"));
    cboDialysis = ui::New<QComboBox>(this, QStringLiteral("cboDialysis"));
    cboDialysis->setEditable(true);
    cboDialysis->addItems({QStringLiteral("None"), QStringLiteral("Pre-Dialysis"), QStringLiteral("Post-Dialysis")});
    lblDialysis->setBuddy(cboDialysis);
    // Both pairs stay hidden and disabled unless Form_Load finds the site that uses them.
    // Command1_Click reads the two boxes even while they are hidden.
    for (QWidget* w : {static_cast<QWidget*>(lblTransplant), static_cast<QWidget*>(cboTransplant),
                       static_cast<QWidget*>(lblDialysis), static_cast<QWidget*>(cboDialysis)}) {
        w->setVisible(false);
        w->setEnabled(false);
    }

    lblRemarks = ui::NewLabel(this, QStringLiteral("R&emarks ( Excluding Additional Requests )"),
                              QStringLiteral("lblRemarks"));
    lblRemarks->setFont(ui::NewFont(QStringLiteral("Arial"), 9.75, true));
    txtRemarks = NewRemarksBox(this, QStringLiteral("txtRemarks"), 100);
    lblRemarks->setBuddy(txtRemarks);
    Label4 = ui::NewLabel(this, QStringLiteral("Reas&on of Procedure ( Excluding Additional Requests )"),
                          QStringLiteral("Label4"));
    Label4->setFont(ui::NewFont(QStringLiteral("Arial"), 9.75, true));
    txtReason = NewRemarksBox(this, QStringLiteral("txtReason"), 100);
    Label4->setBuddy(txtReason);

    chkToInclude = ui::NewCheck(this, QStringLiteral("chkToInclude"), QStringLiteral("To &Include (Previous Sample)"));
    chkToInclude->setFont(ui::NewFont(QStringLiteral("Arial"), 9.75, true));
    chkToInclude->setStyleSheet(QStringLiteral("color: blue;"));
    chkToInclude->setVisible(false);
    chkPortable = ui::NewCheck(this, QStringLiteral("chkPortable"), QStringLiteral("Use Portable &Machine"));
    chkPortable->setVisible(false);
    Command1 = ui::New<QPushButton>(this, QStringLiteral("Command1"));
    Command1->setText(QStringLiteral("&Continue"));
    // Enter anywhere but in the two remarks boxes confirms.
    Command1->setDefault(true);

    // Never shown: they carry the department and the laboratory exam as text. chkAMPickUp_Click
    // reads the exam back from lblLBExamID.
    lblDept = ui::NewLabel(this, QString(), QStringLiteral("lblDept"));
    lblLBExamID = ui::NewLabel(this, QString(), QStringLiteral("lblLBExamID"));
    lblDept->setVisible(false);
    lblLBExamID->setVisible(false);

    auto* grid = ui::Grid(this);
    grid->addWidget(lblExam, 0, 0);
    grid->addLayout(ui::Cell({Option1Buttons[0], Option1Buttons[1], chkAMPickUp}), 0, 1, 1, 3, Qt::AlignLeft);
    grid->addWidget(fraSpecimen, 1, 0, 1, 4);
    grid->addWidget(fraPT, 2, 0, 1, 4);
    grid->addWidget(lblTransplant, 3, 0);
    grid->addWidget(cboTransplant, 3, 1);
    grid->addWidget(lblDialysis, 3, 2);
    grid->addWidget(cboDialysis, 3, 3);
    grid->addWidget(lblRemarks, 4, 0, 1, 4);
    grid->addWidget(txtRemarks, 5, 0, 1, 4);
    grid->addWidget(Label4, 6, 0, 1, 4);
    grid->addWidget(txtReason, 7, 0, 1, 4);
    grid->addLayout(ui::Cell({chkToInclude, chkPortable}), 8, 0, 1, 3, Qt::AlignLeft);
    grid->addWidget(Command1, 8, 3, Qt::AlignRight);
    grid->setColumnStretch(1, 1);
    grid->setColumnStretch(3, 1);
    setMinimumWidth(ui::TwipsToPixelsX(6600));

    // The specimen list: a panel over the middle of the dialog, outside the layout.
    Picture1 = ui::New<QFrame>(this, QStringLiteral("Picture1"));
    Picture1->setAutoFillBackground(true);
    Picture1->setStyleSheet(QStringLiteral("QFrame#Picture1 { background: #000080; }"));
    lblHeading = ui::NewLabel(Picture1, QStringLiteral("Click on the list to select a specimen"),
                              QStringLiteral("lblHeading"));
    lblHeading->setStyleSheet(QStringLiteral("color: yellow;"));
    mshflexSpecimen = ui::New<ui::FlexGrid>(Picture1, QStringLiteral("mshflexSpecimen"));
    {
        auto* column = ui::Column(Picture1);
        column->addWidget(lblHeading);
        column->addWidget(mshflexSpecimen, 1);
    }
    Picture1->setVisible(false);

    setTabOrder(Option1Buttons[0], Option1Buttons[1]);
    setTabOrder(Option1Buttons[1], chkAMPickUp);
    setTabOrder(chkAMPickUp, cmdSpecimen);
    setTabOrder(cmdSpecimen, txtPhysiatrist);
    setTabOrder(txtPhysiatrist, cmdPhysiatrist);
    setTabOrder(cmdPhysiatrist, cboTransplant);
    setTabOrder(cboTransplant, cboDialysis);
    setTabOrder(cboDialysis, txtRemarks);
    setTabOrder(txtRemarks, txtReason);
    setTabOrder(txtReason, chkToInclude);
    setTabOrder(chkToInclude, chkPortable);
    setTabOrder(chkPortable, Command1);
    setTabOrder(Command1, mshflexSpecimen);

    // No apostrophe reaches any box.
    ui::KeyFilter::OnWindow(this, ui::KeyMode::DropApostrophe);

    connect(Option1, &ui::OptionGroup::Click, this, [this](int index) { Option1_Click(index); });
    // clicked, unlike toggled, is not emitted when code changes the tick, so these handlers run
    // for the user's own clicks.
    connect(chkAMPickUp, &QCheckBox::clicked, this, [this] { chkAMPickUp_Click(); });
    connect(chkToInclude, &QCheckBox::clicked, this, [this] { chkToInclude_Click(); });
    connect(cmdSpecimen, &QPushButton::clicked, this, [this] { cmdSpecimen_Click(); });
    connect(mshflexSpecimen, &ui::FlexGrid::Click, this, [this] { mshflexSpecimen_Click(); });
    // Enter (13) on the list picks the current row as a click does, and the key is handed back as
    // 0.
    connect(ui::KeyHook::OnWidget(mshflexSpecimen), &ui::KeyHook::KeyPress, this, [this](int& keyAscii) {
        if (keyAscii == 13) {
            keyAscii = 0;
            mshflexSpecimen_Click();
        }
    });
    connect(cmdPhysiatrist, &QToolButton::clicked, this, [this] { cmdPhysiatrist_Click(); });
    // The box is read-only, so Enter starts the check of the stored physiatrist code; typed
    // letters do not change the text.
    connect(ui::KeyHook::OnWidget(txtPhysiatrist), &ui::KeyHook::KeyPress, this, [this](int& keyAscii) {
        if (keyAscii == 13) {
            keyAscii = 0;
            txtPhysiatrist_Validate();
            return;
        }
        keyAscii = core::AllUppers(keyAscii);
    });
    LeaveCheck::Install(
        txtPhysiatrist, [this](QWidget*) { txtPhysiatrist_Validate(); }, {cmdPhysiatrist});
    connect(Command1, &QPushButton::clicked, this, [this] { Command1_Click(); });

    Form_Load();
}

// Empties the list and leaves a heading row and one blank row. Column 1 has no width but holds the
// specimen code that mshflexSpecimen_Click reads; column 2 shows the description.
void frmRemarks::LayOutSpecimenGrid(int descriptionTwips)
{
    mshflexSpecimen->Clear();
    mshflexSpecimen->setCols(3);
    mshflexSpecimen->setRows(2);
    mshflexSpecimen->setFixedRows(1);
    mshflexSpecimen->setFixedCols(1);
    mshflexSpecimen->setColWidth(0, 0);
    mshflexSpecimen->setColWidth(1, 0);
    mshflexSpecimen->setColWidth(2, descriptionTwips);
    mshflexSpecimen->setTextMatrix(0, 2, QStringLiteral("List of Specimens"));
}

// Resets the shared request values so that nothing from the previous exam carries over, then sets
// up the dialog for DeptID and the site. The order matters for the priority: the laboratory
// default comes first, the STAT default may replace it, and the last site block puts it back to
// Routine.
void frmRemarks::Form_Load()
{
    lblSpecimen[1]->setEnabled(true);
    cmdSpecimen->setEnabled(true);
    core::RequestRemarks.clear();
    // "0" is not empty, so it passes the emptiness test in Command1_Click; the description label
    // is the other half of that test.
    core::RequestSpecimen = QStringLiteral("0");
    core::RequestCancelled = false;

    LayOutSpecimenGrid(3000);

    // The boxes are editable, so a stored text that is not in the list is shown as it is.
    // Command1_Click then matches none of its cases and leaves the flag unchanged.
    cboDialysis->setCurrentText(core::DialysisText);
    cboTransplant->setCurrentText(core::TransplantText);
    core::RequestAMPickUp = false;
    core::RequestIncludePrevSample = false;

    if (DeptID == QLatin1String("LB")) {
        lblDept->setText(DeptID);
        lblLBExamID->setText(ExamID);
        core::Guarded([&] {
            QString code;
            lblSpecimen[1]->setText(core::GetLabExamSpecimen(ExamID.trimmed(), code));
            // The dialog has not been shown yet, so the panel's place is provisional;
            // Form_Activate lays it out again on showing.
            RefreshSpecimenList();
            core::SetLabStatDefault(ExamID.trimmed(), *Option1);
        });
    }

    // The physiatrist row and the specimen row exclude each other: "PT" shows the first, other
    // departments the second.
    const bool rehabilitation = DeptID == QLatin1String("PT");
    fraPT->setVisible(rehabilitation);
    fraPT->setEnabled(rehabilitation);
    fraSpecimen->setVisible(!rehabilitation);
    fraSpecimen->setEnabled(!rehabilitation);

    if (core::IsStatDefaultAllowed() && core::NurseClinicalDFSTAT) {
        Option1->setValue(1, true);
        txtRemarks->setPlainText(core::NurseAutoRemarks);
    }

    if (core::AtSite("QIB"))
        lblRemarks->setText(QStringLiteral("R&emarks (PLS. CONFIRM TO NURSE ON DUTY)"));

    if (core::AtSite("BALQ")) {
        for (QWidget* w : {static_cast<QWidget*>(lblTransplant), static_cast<QWidget*>(cboTransplant),
                           static_cast<QWidget*>(lblDialysis), static_cast<QWidget*>(cboDialysis)}) {
            w->setVisible(true);
            w->setEnabled(true);
        }
        Option1->setValue(0, true);
        if (DeptID == QLatin1String("LB"))
            chkToInclude->setVisible(true);
    }
}

// Runs on showing and on each later activation, so it must stand being repeated. For "LB" it reads
// the specimens again, which reopens the list when core::MultiSpecimen is set, even if the user
// had closed it.
void frmRemarks::Form_Activate()
{
    core::RequestPortable = false;
    if (DeptID == QLatin1String("LB"))
        core::Guarded([this] { RefreshSpecimenList(); });
    chkPortable->setVisible(DeptID == QLatin1String("US") || DeptID == QLatin1String("XR"));
}

void frmRemarks::showEvent(QShowEvent* event)
{
    QDialog::showEvent(event);
    // Spontaneous show events come from the window system, for example on restoring a minimized
    // window; these neither move the dialog nor run the activation.
    if (!event->spontaneous()) {
        ui::CenterOnWindow(this, parentWidget());
        Form_Activate();
    }
}

bool frmRemarks::event(QEvent* event)
{
    // Each later activation (after a message box, say) runs the activation again.
    if (event->type() == QEvent::WindowActivate && activatedOnce_)
        Form_Activate();
    // Set after the test above, so the first activation is let pass: showEvent has already run
    // Form_Activate for it.
    if (event->type() == QEvent::WindowActivate)
        activatedOnce_ = true;
    return QDialog::event(event);
}

void frmRemarks::mousePressEvent(QMouseEvent* event)
{
    // A click on the dialog's background closes the specimen list without a choice.
    ShowSpecimenPanel(false);
    QDialog::mousePressEvent(event);
}

// The panel is not in the layout, so it does not follow a new size by itself; calling
// ShowSpecimenPanel again centres it anew.
void frmRemarks::resizeEvent(QResizeEvent* event)
{
    QDialog::resizeEvent(event);
    if (Picture1->isVisible())
        ShowSpecimenPanel(true);
}

void frmRemarks::ShowSpecimenPanel(bool on)
{
    if (!on) {
        Picture1->setVisible(false);
        return;
    }
    // The panel takes its design size but leaves at least 8 pixels free on each side. At 15 twips
    // to the pixel the cap is 313 pixels, so in a dialog 440 wide the panel starts at 63.
    const int w = std::min(width() - 16, ui::TwipsToPixelsX(4700));
    const int h = std::min(height() - 16, ui::TwipsToPixelsY(2400));
    Picture1->setGeometry((width() - w) / 2, (height() - h) / 2, w, h);
    // The panel overlaps controls placed by the layout and has to lie above them.
    Picture1->raise();
    Picture1->setVisible(true);
    mshflexSpecimen->setFocus();
}

// Rebuilds the list and opens or closes its panel. The database read can throw, so callers wrap
// this in core::Guarded. The grid is cleared first, so a failed read leaves it blank rather than
// showing the previous specimens.
void frmRemarks::RefreshSpecimenList()
{
    LayOutSpecimenGrid(4000);
    if (!core::MultiSpecimen) {
        ShowSpecimenPanel(false);
        return;
    }
    const std::vector<data::Specimen> specimens = data::LabExamSpecimens(core::Conn(), ExamID.trimmed());
    for (std::size_t i = 0; i < specimens.size(); ++i) {
        // Row 0 is the heading, so specimen i goes to row i + 1. The fresh grid has two rows: the
        // first specimen fits in row 1, and the second needs row 2, so the grid grows to three.
        const int row = int(i) + 1;
        if (row >= mshflexSpecimen->Rows())
            mshflexSpecimen->setRows(row + 1);
        mshflexSpecimen->setTextMatrix(row, 1, specimens[i].Code);
        mshflexSpecimen->setTextMatrix(row, 2, specimens[i].Description);
    }
    // Row 1 exists even when no specimen was found; its code is then blank and a click on it is
    // ignored.
    mshflexSpecimen->setRow(1);
    mshflexSpecimen->setCol(2);
    ShowSpecimenPanel(true);
}

void frmRemarks::cmdSpecimen_Click()
{
    core::Guarded([this] { RefreshSpecimenList(); });
}

void frmRemarks::mshflexSpecimen_Click()
{
    const int row = mshflexSpecimen->Row();
    // Skips the heading, a row outside the grid and the blank row of an empty list.
    if (row < 1 || row >= mshflexSpecimen->Rows() || mshflexSpecimen->TextMatrix(row, 1).isEmpty())
        return;
    // Stored at once, not on Continue. Esc does not take it back; it just sets
    // core::RequestCancelled.
    core::RequestSpecimen = mshflexSpecimen->TextMatrix(row, 1);
    lblSpecimen[1]->setText(mshflexSpecimen->TextMatrix(row, 2));
    ShowSpecimenPanel(false);
    // The grid that had the focus is now hidden, so the focus goes back to the button that opens
    // the list.
    cmdSpecimen->setFocus();
}

// Either choice replaces what is in the remarks box: Routine empties it, STAT puts in the prepared
// remarks.
void frmRemarks::Option1_Click(int index)
{
    if (index == 0)
        txtRemarks->clear();
    else if (index == 1)
        txtRemarks->setPlainText(core::NurseAutoRemarks);
}

void frmRemarks::ApplyLabStatDefault(const QString& examId)
{
    core::Guarded([&] { core::SetLabStatDefault(examId, *Option1); });
}

// An AM pick-up is a Routine request, so ticking the box selects Routine and disables STAT.
// Unticking enables STAT again before the laboratory default is applied, because that default may
// select it.
void frmRemarks::chkAMPickUp_Click()
{
    if (chkAMPickUp->isChecked()) {
        Option1->setValue(0, true);
        // Written after the change to Routine: should that change run Option1_Click, it would
        // empty the box.
        txtRemarks->setPlainText(QStringLiteral("In AM PICK UP"));
        Option1Buttons[1]->setEnabled(false);
        core::RequestAMPickUp = true;
        chkToInclude->setVisible(false);
    } else {
        txtRemarks->clear();
        Option1Buttons[1]->setEnabled(true);
        Option1->setValue(0, true);
        ApplyLabStatDefault(lblLBExamID->text().trimmed());
        core::RequestAMPickUp = false;
        chkToInclude->setVisible(true);
    }
}

// Works with chkAMPickUp_Click, which hides this box in turn, so the user cannot have an AM
// pick-up and a previous sample ticked together.
void frmRemarks::chkToInclude_Click()
{
    chkAMPickUp->setVisible(!chkToInclude->isChecked());
}

// Copies the look-up's current doctor record, so call it just after a search that returned true.
void frmRemarks::ShowPhysiatrist()
{
    const components::DoctorEntry& doctor = CodeSearch().DoctorRecord();
    physiatristCode_ = doctor.ResultCode;
    txtPhysiatrist->setText(doctor.LastName.trimmed() + QStringLiteral(", ") + doctor.FirstName.trimmed());
}

void frmRemarks::cmdPhysiatrist_Click()
{
    core::Guarded([this] {
        // Searches by the text in the box, whereas txtPhysiatrist_Validate searches by the stored
        // code. A search without a result leaves the present name and code alone.
        if (CodeSearch().SearchListing(txtPhysiatrist->text().trimmed(), components::clsCodeSearch::DoctorKind))
            ShowPhysiatrist();
    });
}

// Tells three outcomes apart: found (the name is refreshed, true), searched without a match (a
// message, false), and a search that failed with an error (no second message, false). In both
// false cases the focus returns to the box.
bool frmRemarks::txtPhysiatrist_Validate()
{
    bool found = false;
    const bool ran = core::Guarded([&] {
        found = CodeSearch().SearchListing(physiatristCode_, components::clsCodeSearch::DoctorKind);
        if (found)
            ShowPhysiatrist();
    });
    if (found)
        return true;
    if (ran)
        core::Notify(QStringLiteral("Doctor code does not exist."));
    txtPhysiatrist->setFocus();
    return false;
}

// Checks first, then hands the values to core, then stores the patient flags, and closes last.
// Each early return keeps the dialog open with what was entered, and the next Continue writes the
// values again.
void frmRemarks::Command1_Click()
{
    // For these five departments the reason is compulsory at the one site, or wherever
    // core::HospRequireRadioReason is set; blanks alone do not count as a reason.
    if ((core::AtSite("QIB") || core::HospRequireRadioReason) && IsOneOf(DeptID, {"XR", "US", "CT", "MI", "MR"}) &&
        txtReason->toPlainText().trimmed().isEmpty()) {
        core::Notify(QStringLiteral("Please enter reason of procedure."), ui::Icon::Critical);
        txtReason->setFocus();
        return;
    }
    // Has to be taken on each Continue, because Form_Activate sets it to False when the dialog
    // becomes active again, for instance after a message box.
    core::RequestPortable = chkPortable->isChecked();
    if (DeptID == QLatin1String("LB") && (core::RequestSpecimen.isEmpty() || lblSpecimen[1]->text().isEmpty())) {
        core::Notify(QStringLiteral("Please select specimen."), ui::Icon::Exclamation);
        core::Guarded([this] { RefreshSpecimenList(); });
        return;
    }
    core::RequestStat = Option1->Value(1) ? QStringLiteral("Y") : QStringLiteral("N");
    core::RequestRemarks = txtRemarks->toPlainText();
    core::RequestReason = txtReason->toPlainText();

    // The match is exact, and a typed text outside the list leaves the flag as it was.
    // "Transplant" gives "1"; "transplant" changes nothing. The dialysis box below works the same
    // way, with "Post-Dialysis" giving "2".
    const QString transplant = cboTransplant->currentText().trimmed();
    if (transplant == QLatin1String("Non-Transplant"))
        core::PatientTransplantFlag = QStringLiteral("0");
    else if (transplant == QLatin1String("Transplant"))
        core::PatientTransplantFlag = QStringLiteral("1");
    const QString dialysis = cboDialysis->currentText().trimmed();
    if (dialysis == QLatin1String("None"))
        core::PatientDialysisFlag = QStringLiteral("0");
    else if (dialysis == QLatin1String("Pre-Dialysis"))
        core::PatientDialysisFlag = QStringLiteral("1");
    else if (dialysis == QLatin1String("Post-Dialysis"))
        core::PatientDialysisFlag = QStringLiteral("2");

    // The flags go with the chart's visit; the chart's caption follows what was stored. A failed store keeps the
    // dialog open with the error box, so that the request is not added as though the flags had been kept.
    if (const core::ChartRequestEntry* chart = core::OpenChartRequestEntry(); chart && chart->HeaderText) {
        const QString idNum = chart->HeaderText(core::keys::txtId);
        QWidget* chartWindow = chart->mshflexOrders ? ui::FormOf(chart->mshflexOrders) : nullptr;
        const bool stored = core::Guarded([&] {
            // Saved first and then read back, so the caption is built from the stored flags and
            // not from the boxes.
            core::SavePatientOtherInfo(idNum);
            QString caption = chartWindow ? chartWindow->windowTitle() : QString();
            core::LoadPatientOtherInfo(idNum, caption);
            if (chartWindow)
                chartWindow->setWindowTitle(caption);
        });
        if (!stored)
            return;
    }

    core::RequestAMPickUp = chkAMPickUp->isChecked();
    core::RequestIncludePrevSample = chkToInclude->isChecked();
    // The members and the remembered values are emptied together, so a later showing without
    // DeptID or ExamID starts blank. Esc skips this and leaves the remembered pair for the next
    // showing.
    ExamID.clear();
    DeptID.clear();
    StoredExamID().clear();
    StoredDeptID().clear();
    accept();
}

// QDialog calls this for Esc. The flag is set before the base call ends the modal loop, so it is
// in place when ShowRemarks returns.
void frmRemarks::reject()
{
    core::RequestCancelled = true;
    QDialog::reject();
}

// Opens the dialog over the chart's window, or over the main window when no chart is open. A key
// missing from `values` keeps the department or exam of the previous showing. The result is an
// empty set, since the answers lie in core.
core::WindowValues ShowRemarks(const core::WindowValues& values)
{
    if (values.contains(core::keys::DeptID))
        StoredDeptID() = values.value(core::keys::DeptID).toString();
    if (values.contains(core::keys::ExamID))
        StoredExamID() = values.value(core::keys::ExamID).toString();
    QWidget* owner = nullptr;
    if (const core::ChartRequestEntry* chart = core::OpenChartRequestEntry(); chart && chart->mshflexOrders)
        owner = ui::FormOf(chart->mshflexOrders);
    frmRemarks window(StoredDeptID(), StoredExamID(), owner ? owner : core::MainForm.data());
    // The specimen row shows for every department but rehabilitation; only a laboratory exam can use it.
    const bool specimen =
        values.value(core::keys::SpecimenEnabled, StoredDeptID() == QLatin1String("LB")).toBool();
    // Must follow the constructor, whose Form_Load enables both controls. For department "XR"
    // without a SpecimenEnabled value the row is therefore visible but disabled.
    if (!specimen) {
        window.lblSpecimen[1]->setEnabled(false);
        window.cmdSpecimen->setEnabled(false);
    }
    ui::ShowModal(window);
    return {};
}

} // namespace exams
