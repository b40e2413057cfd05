/*
 * Builds a request form with two alternative sets of fields, cytology and surgical pathology, and
 * saves and prints whichever set is showing. ShowCytology opens it for a visit number and
 * CloseCytology closes it, both through one shared pointer to the open form. The constructor lays
 * out the controls, then fills the lists and reads the visit's patient. A save reads that visit
 * again, draws a control number and writes the request in one transaction; the boxes are refreshed
 * and the report printed only after the commit.
 */
#include "exams/frmCytology.h"

#include "core/ColumnWidths.h"
#include "core/Handlers.h"
#include "core/Names.h"
#include "core/ProgramState.h"
#include "core/modReports.h"
#include "core/modServices.h"
#include "exams/ExamDialogsData.h"
#include "platform/db/Connection.h"
#include "platform/login/ProgramFiles.h"
#include "platform/ui/Controls.h"
#include "platform/ui/Keys.h"
#include "platform/ui/Prompts.h"
#include "platform/ui/Units.h"
#include "platform/ui/Window.h"

#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QCoreApplication>
#include <QDate>
#include <QDateEdit>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QScrollArea>
#include <QVBoxLayout>

namespace exams {

namespace {

const QString CytologyForm = QStringLiteral("Cytology Examination Request");
const QString SurgicalForm = QStringLiteral("Surgical Pathology Consultation Request");
const QString ConfinedPatients = QStringLiteral("Confined Patients");

// The open request form (one at a time).
QPointer<frmCytology>& OpenForm()
{
    // The QPointer turns null by itself when the form is destroyed, so a form that went away by
    // its own close button leaves no dangling pointer here.
    static QPointer<frmCytology> form;
    return form;
}

QFont EntryFont() { return ui::NewFont(QStringLiteral("Century Gothic"), 9); }

QLineEdit* NewEntryBox(QWidget* parent, const QString& name, int maxLength)
{
    // Boxes bound to a database column pass 0 as the length and take their limit from
    // core::LimitToColumn afterwards.
    QLineEdit* box = ui::NewBox(parent, name, 0, maxLength);
    box->setFont(EntryFont());
    return box;
}

// A patient box: shows the visit's value; Tab passes it by.
QLineEdit* NewPatientBox(QWidget* parent, const QString& name)
{
    QLineEdit* box = ui::NewShownBox(parent, name);
    box->setFont(EntryFont());
    return box;
}

// A multi-line request box that takes at most its column's width; Tab moves on.
QPlainTextEdit* NewTextArea(QWidget* parent, const QString& name, QStringView column)
{
    auto* box = ui::New<QPlainTextEdit>(parent, name);
    box->setFont(EntryFont());
    box->setTabChangesFocus(true);
    box->setMinimumHeight(ui::TwipsToPixelsY(560));
    core::LimitToColumn(box, column);
    return box;
}

// The texts of the request frames go to the laboratory with each apostrophe as a backquote.
QString Backquoted(const QString& text)
{
    // QString::replace changes the string in place, hence the copy. One character replaces one, so
    // "patient's" becomes "patient`s" and a text that fitted its column still fits.
    QString value = text;
    return value.replace(QLatin1Char('\''), QLatin1Char('`'));
}
QString Backquoted(const QLineEdit* box) { return Backquoted(box->text()); }
QString Backquoted(const QPlainTextEdit* box) { return Backquoted(box->toPlainText()); }

} // namespace

// The order of the stages matters: the widgets first, then the signal connections, then Form_Load,
// which uses both, and last the visit number and its patient. EditMode is set in the initialiser
// list because Form_Load reads it.
frmCytology::frmCytology(const QString& idNum, bool editMode, const QString& employeeName, QWidget* parent)
    : QDialog(parent), EditMode(editMode), employeeName_(employeeName)
{
    setObjectName(QStringLiteral("frmCytology"));
    setWindowTitle(QString());
    setWindowFlags(Qt::Window | Qt::WindowTitleHint | Qt::WindowCloseButtonHint | Qt::WindowMinimizeButtonHint);
    // The frames scroll in the window's area (a small screen); the buttons stay in view below them.
    auto* scroll = ui::New<QScrollArea>(this, QStringLiteral("scrFrames"));
    // The body grows with the window, but not below the minimum width set further down; a narrower
    // window gets a horizontal scroll bar instead of squeezed boxes.
    scroll->setWidgetResizable(true);
    scroll->setFrameShape(QFrame::NoFrame);
    auto* body = ui::New<QWidget>(scroll, QStringLiteral("pctFrames"));

    Frame2 = ui::NewFrame(body, QStringLiteral("Frame2"), QString());
    cboFormType = ui::New<QComboBox>(Frame2, QStringLiteral("cboFormType"));
    cboFormType->setFont(EntryFont());
    ui::Row(Frame2)->addWidget(cboFormType);

    Frame1 = ui::NewFrame(body, QStringLiteral("Frame1"), QString());
    auto* label1 = ui::NewLabel(Frame1, QStringLiteral("Patient Type:"), QStringLiteral("Label1"));
    cboPatientType = ui::New<QComboBox>(Frame1, QStringLiteral("cboPatientType"));
    cboPatientType->setFont(EntryFont());
    auto* label3 = ui::NewLabel(Frame1, QStringLiteral("Adm. # / Last &Name:"), QStringLiteral("Label3"));
    txtIDNum = NewEntryBox(Frame1, QStringLiteral("txtIDNum"), 20);
    // The buddy makes Alt+N in the caption move the focus to the admission box.
    label3->setBuddy(txtIDNum);
    {
        auto* row = ui::Row(Frame1);
        row->addWidget(label1);
        row->addWidget(cboPatientType);
        row->addWidget(label3);
        row->addWidget(txtIDNum, 1);
    }

    fraDemoGraphics = ui::NewFrame(body, QStringLiteral("fraDemoGraphics"), QString());
    txthospNum = NewPatientBox(fraDemoGraphics, QStringLiteral("txthospNum"));
    txtName = NewPatientBox(fraDemoGraphics, QStringLiteral("txtName"));
    txtAge = NewPatientBox(fraDemoGraphics, QStringLiteral("txtAge"));
    txtSex = NewPatientBox(fraDemoGraphics, QStringLiteral("txtSex"));
    txtWard = NewPatientBox(fraDemoGraphics, QStringLiteral("txtWard"));
    txtRoom = NewPatientBox(fraDemoGraphics, QStringLiteral("txtRoom"));
    txtdrID = NewPatientBox(fraDemoGraphics, QStringLiteral("txtdrID"));
    txtdrName = NewPatientBox(fraDemoGraphics, QStringLiteral("txtdrName"));
    txtCompany = NewPatientBox(fraDemoGraphics, QStringLiteral("txtCompany"));
    txtControlNum = NewPatientBox(fraDemoGraphics, QStringLiteral("txtControlNum"));
    // The limit also cuts text that the program sets, so the box shows at most 20 characters,
    // while saving and printing use the full number.
    txtControlNum->setMaxLength(20);
    {
        auto* grid = ui::Grid(fraDemoGraphics);
        // The caption goes in the given column and the box in the next one, stretched over `span`
        // columns. For example, "Name:" at column 2 with span 3 puts its box over columns 3 to 5.
        auto add = [&](int row, int col, const char* caption, QWidget* box, int span = 1) {
            grid->addWidget(ui::NewLabel(fraDemoGraphics, QString::fromUtf8(caption)), row, col);
            grid->addWidget(box, row, col + 1, 1, span);
        };
        add(0, 0, "Hosp. #:", txthospNum);
        add(0, 2, "Name:", txtName, 3);
        add(1, 0, "Age:", txtAge);
        add(1, 2, "Sex:", txtSex);
        add(1, 4, "Control #:", txtControlNum);
        add(2, 0, "Ward:", txtWard);
        add(2, 2, "Room:", txtRoom);
        // The physician's row is placed by hand because one caption serves two boxes: the code in
        // column 1 and the name over columns 2 to 5.
        grid->addWidget(ui::NewLabel(fraDemoGraphics, QStringLiteral("Physician:")), 3, 0);
        grid->addWidget(txtdrID, 3, 1);
        grid->addWidget(txtdrName, 3, 2, 1, 4);
        add(4, 0, "Company:", txtCompany, 5);
        grid->setColumnStretch(3, 1);
        grid->setColumnStretch(5, 1);
    }

    fraCytology = ui::NewFrame(body, QStringLiteral("fraCytology"), QString());
    txtSpecimen = NewEntryBox(fraCytology, QStringLiteral("txtSpecimen"), 0);
    core::LimitToColumn(txtSpecimen, u"LABORATORY..tbLBCytologyRequest.Specimen");
    txtHistory = NewTextArea(fraCytology, QStringLiteral("txtHistory"), u"LABORATORY..tbLBCytologyRequest.ClinicalHistory");
    txtXRFindings = NewTextArea(fraCytology, QStringLiteral("txtXRFindings"), u"LABORATORY..tbLBCytologyRequest.XRayFindings");
    txtImpression = NewTextArea(fraCytology, QStringLiteral("txtImpression"), u"LABORATORY..tbLBCytologyRequest.ClinicalImpression");
    txtRemarks = NewTextArea(fraCytology, QStringLiteral("txtRemarks"), u"LABORATORY..tbLBCytologyRequest.Remarks");
    PreCytology = ui::NewCheck(fraCytology, QStringLiteral("PreCytology"), QStringLiteral("Previous C&ytology"));
    dtpPreCytology = ui::NewDatePicker(fraCytology, QStringLiteral("dtpPreCytology"));
    dtpPreCytology->setDate(QDate::currentDate());
    // The date starts disabled to match the unticked check box; the toggled signal comes only with
    // a change, so nothing else would set this first state.
    dtpPreCytology->setEnabled(false);
    {
        auto* grid = ui::Grid(fraCytology);
        int row = 0;
        // `row` is captured by reference and moves on with each call. After the five boxes it
        // stands at 5, which is where the check box and its date are placed.
        auto add = [&](const char* caption, QWidget* box) {
            QLabel* label = ui::NewLabel(fraCytology, QString::fromUtf8(caption));
            label->setBuddy(box);
            grid->addWidget(label, row, 0, Qt::AlignTop);
            grid->addWidget(box, row, 1, 1, 3);
            ++row;
        };
        add("&Specimen", txtSpecimen);
        add("&Brief Clinical History", txtHistory);
        add("X-Ray &Findings", txtXRFindings);
        add("Clinical &Impression", txtImpression);
        add("&Remarks", txtRemarks);
        grid->addWidget(PreCytology, row, 1);
        grid->addWidget(ui::NewLabel(fraCytology, QStringLiteral("Date:")), row, 2, Qt::AlignRight);
        grid->addWidget(dtpPreCytology, row, 3);
        grid->setColumnStretch(1, 1);
    }

    fraSurgical = ui::NewFrame(body, QStringLiteral("fraSurgical"), QString());
    txtTissue = NewEntryBox(fraSurgical, QStringLiteral("txtTissue"), 0);
    core::LimitToColumn(txtTissue, u"LABORATORY..tbLBSurgicalRequest.TissueSource");
    txtClincalDiag = NewTextArea(fraSurgical, QStringLiteral("txtClincalDiag"), u"LABORATORY..tbLBSurgicalRequest.ClinicalDiagnosis");
    txtOperationType = NewEntryBox(fraSurgical, QStringLiteral("txtOperationType"), 0);
    core::LimitToColumn(txtOperationType, u"LABORATORY..tbLBSurgicalRequest.OperationType");
    txtPreOperartion = NewTextArea(fraSurgical, QStringLiteral("txtPreOperartion"), u"LABORATORY..tbLBSurgicalRequest.PreviousOperations");
    txtOperationFindings = NewTextArea(fraSurgical, QStringLiteral("txtOperationFindings"), u"LABORATORY..tbLBSurgicalRequest.OperationFindings");
    txtPrexrDate = NewTextArea(fraSurgical, QStringLiteral("txtPrexrDate"), u"LABORATORY..tbLBSurgicalRequest.PreviousRadiation");
    txtPastDieseases = NewTextArea(fraSurgical, QStringLiteral("txtPastDieseases"), u"LABORATORY..tbLBSurgicalRequest.ClinicalData");
    txtMestrualHistory = NewTextArea(fraSurgical, QStringLiteral("txtMestrualHistory"), u"LABORATORY..tbLBSurgicalRequest.MenstrualHistory");
    txtQuestions = NewTextArea(fraSurgical, QStringLiteral("txtQuestions"), u"LABORATORY..tbLBSurgicalRequest.Questions");
    {
        auto* grid = ui::Grid(fraSurgical);
        int row = 0;
        // Some Alt letters occur in both frames, such as F for the findings. That works because Qt
        // ignores the shortcut of a hidden label, and only one of the two frames is shown at a
        // time.
        auto add = [&](const char* caption, QWidget* box) {
            QLabel* label = ui::NewLabel(fraSurgical, QString::fromUtf8(caption));
            label->setWordWrap(true);
            label->setBuddy(box);
            grid->addWidget(label, row, 0, Qt::AlignTop);
            grid->addWidget(box, row, 1);
            ++row;
        };
        add("Source of &Tissue:", txtTissue);
        add("Clinical Dia&gnosis:", txtClincalDiag);
        add("Type of &Operation:", txtOperationType);
        add("Pr&evious Operation/s:", txtPreOperartion);
        add("&Findings of Operation:", txtOperationFindings);
        add("Previous R&adiation therapy and dates:", txtPrexrDate);
        add("Pertinet Clinical &Data(Past dieseases, Present illness, and duration):", txtPastDieseases);
        add("&Menstrual History:", txtMestrualHistory);
        add("Any &questions desired to be answered by pathological examination:", txtQuestions);
        grid->setColumnStretch(1, 1);
        // A label that wraps can be squeezed very narrow, so the caption column keeps a minimum
        // width for the long questions.
        grid->setColumnMinimumWidth(0, ui::TwipsToPixelsX(2600));
    }

    fraControls = ui::NewFrame(this, QStringLiteral("fraControls"), QString());
    cmdSave = ui::New<QPushButton>(fraControls, QStringLiteral("cmdSave"));
    cmdSave->setText(QStringLiteral("Save and &Print"));
    // In a dialog, Enter in a line edit presses an auto-default button. Here Enter in the
    // admission box has to load the patient, not save and print a request.
    cmdSave->setAutoDefault(false);
    cmdClose = ui::New<QPushButton>(fraControls, QStringLiteral("cmdClose"));
    cmdClose->setText(QStringLiteral("&Close"));
    cmdClose->setAutoDefault(false);
    {
        auto* row = ui::Row(fraControls);
        row->addStretch(1);
        row->addWidget(cmdSave);
        row->addWidget(cmdClose);
    }

    auto* column = ui::Column(body);
    column->addLayout(ui::Cell({Frame2, Frame1}));
    column->addWidget(fraDemoGraphics);
    // Both request frames get the same stretch; as one of them is always hidden, the other takes
    // all the spare height.
    column->addWidget(fraCytology, 1);
    column->addWidget(fraSurgical, 1);
    body->setMinimumWidth(ui::TwipsToPixelsX(9000));
    scroll->setWidget(body);
    // The control that takes the focus comes into view.
    connect(qApp, &QApplication::focusChanged, scroll, [scroll, body](QWidget*, QWidget* now) {
        if (now && body->isAncestorOf(now))
            scroll->ensureWidgetVisible(now);
    });
    auto* outer = ui::Column(this);
    outer->addWidget(scroll, 1);
    outer->addWidget(fraControls);

    // One chain runs through both request frames. Qt skips hidden and disabled controls, so Tab
    // goes from the admission box straight into the visible frame and from its last control to the
    // buttons. The patient boxes are left out, apart from the control number, which Form_Load
    // opens in edit mode.
    setTabOrder(cboFormType, txtIDNum);
    setTabOrder(txtIDNum, txtControlNum);
    setTabOrder(txtControlNum, txtSpecimen);
    setTabOrder(txtSpecimen, txtHistory);
    setTabOrder(txtHistory, txtXRFindings);
    setTabOrder(txtXRFindings, txtImpression);
    setTabOrder(txtImpression, txtRemarks);
    setTabOrder(txtRemarks, PreCytology);
    setTabOrder(PreCytology, dtpPreCytology);
    setTabOrder(dtpPreCytology, txtTissue);
    setTabOrder(txtTissue, txtClincalDiag);
    setTabOrder(txtClincalDiag, txtOperationType);
    setTabOrder(txtOperationType, txtPreOperartion);
    setTabOrder(txtPreOperartion, txtOperationFindings);
    setTabOrder(txtOperationFindings, txtPrexrDate);
    setTabOrder(txtPrexrDate, txtPastDieseases);
    setTabOrder(txtPastDieseases, txtMestrualHistory);
    setTabOrder(txtMestrualHistory, txtQuestions);
    setTabOrder(txtQuestions, cmdSave);
    setTabOrder(cmdSave, cmdClose);

    // Enter on the two lists and on "Previous Cytology" moves on.
    for (QWidget* w : {static_cast<QWidget*>(cboFormType), static_cast<QWidget*>(cboPatientType),
                       static_cast<QWidget*>(PreCytology)})
        connect(ui::KeyHook::OnWidget(w), &ui::KeyHook::KeyPress, this, [w](int& keyAscii) {
            if (keyAscii == 13) {
                keyAscii = 0;
                ui::FocusNext(w);
            }
        });
    // The admission box: capitals; Enter (or leaving it) shows that visit's patient.
    connect(ui::KeyHook::OnWidget(txtIDNum), &ui::KeyHook::KeyPress, this,
            [](int& keyAscii) { keyAscii = core::AllUppers(keyAscii); });
    // Qt sends editingFinished on Enter and again when the box loses the focus. The "idNum"
    // property holds the number that was last read successfully, so the second signal finds the
    // same number and does not read the database again. After a failed read the property is empty,
    // and a number still in the box is tried again.
    connect(txtIDNum, &QLineEdit::editingFinished, this, [this] {
        if (txtIDNum->text().trimmed() != txthospNum->property("idNum").toString())
            LoadVisitPatient();
    });
    connect(cboFormType, &QComboBox::currentIndexChanged, this, [this] { cboFormType_Click(); });
    connect(PreCytology, &QCheckBox::toggled, this, [this] { PreCytology_Click(); });
    connect(cmdSave, &QPushButton::clicked, this, [this] { cmdSave_Click(); });
    connect(cmdClose, &QPushButton::clicked, this, [this] { cmdClose_Click(); });

    // Form_Load clears the admission box, so the visit number must be set after it. Setting text
    // from code does not send editingFinished, which is why the patient is loaded by a direct
    // call.
    Form_Load();
    txtIDNum->setText(idNum.trimmed());
    LoadVisitPatient();
}

void frmCytology::Form_Load()
{
    cboPatientType->addItems({QStringLiteral("Walk In Patients"), QStringLiteral("OPD/Regular Patients"),
                              ConfinedPatients});
    // The patient type is fixed: the entry is chosen here and the list disabled below, so the user
    // cannot change it.
    cboPatientType->setCurrentText(ConfinedPatients);
    txtIDNum->clear();
    cboPatientType->setEnabled(false);

    cboFormType->addItems({CytologyForm, SurgicalForm});
    cboFormType->setCurrentIndex(0);
    // Qt reports an index only when it changes, and the list may already stand at 0 after the
    // items were added. The direct call sets the frames in either case.
    cboFormType_Click();

    if (EditMode) {
        // In edit mode the visit cannot be changed by the user, though the constructor still fills
        // the box from code. The control number takes over the focus and must first be made
        // writable and focusable.
        Frame1->setEnabled(false);
        txtControlNum->setReadOnly(false);
        txtControlNum->setFocusPolicy(Qt::StrongFocus);
        txtControlNum->setFocus();
    } else {
        cboFormType->setFocus();
    }
    cmdSave->setEnabled(true);
}

// Fills the patient boxes from the visit whose number is in the admission box. If the read fails
// or finds no visit, an empty patient is shown, so the previous patient's details never stay under
// a new number. The control number and the request texts are left alone.
void frmCytology::LoadVisitPatient()
{
    std::optional<data::VisitPatient> visit;
    core::Guarded([&] { visit = data::ReadVisitPatient(core::Conn(), txtIDNum->text()); });
    const data::VisitPatient p = visit.value_or(data::VisitPatient{});
    // Set even when no visit was found, as the empty text then marks that no patient is loaded.
    txthospNum->setProperty("idNum", visit ? txtIDNum->text().trimmed() : QString());
    txthospNum->setText(p.HospNum);
    txtName->setText(p.Name);
    txtAge->setText(p.Age);
    txtSex->setText(p.Sex);
    txtWard->setText(p.Ward);
    txtRoom->setText(p.RoomID);
    txtdrID->setText(p.DoctorID);
    txtdrName->setText(p.DoctorName);
    txtCompany->setText(p.Company);
}

// isHidden looks at the frame's own flag, which cboFormType_Click sets. isVisible would also be
// false while the window itself is not on screen, and a cytology request would then be taken for a
// surgical one.
bool frmCytology::IsCytologyForm() const { return !fraCytology->isHidden(); }

void frmCytology::cboFormType_Click()
{
    // Any text other than the surgical title counts as cytology, so exactly one frame is shown and
    // enabled at any time.
    const bool cytology = cboFormType->currentText() != SurgicalForm;
    fraCytology->setVisible(cytology);
    fraCytology->setEnabled(cytology);
    fraSurgical->setVisible(!cytology);
    fraSurgical->setEnabled(!cytology);
}

void frmCytology::PreCytology_Click() { dtpPreCytology->setEnabled(PreCytology->isChecked()); }

void frmCytology::cmdSave_Click()
{
    // Messages and the report can run an event loop while the save is still in progress; the flag
    // stops a second save from starting inside the first.
    if (saving_)
        return;
    saving_ = true;
    cmdSave->setEnabled(false);
    // The form may be closed and destroyed during the save or while the waiting events are
    // handled. The guarded pointer tells, and no member may be touched once it is null.
    QPointer<frmCytology> self(this);
    SaveAndPrint();
    // Presses that came while this one was being saved reach a disabled button and are dropped: one press, one
    // request. A press after this one saves again under a new number.
    QCoreApplication::processEvents();
    if (!self)
        return;
    cmdSave->setEnabled(true);
    saving_ = false;
}

// Checks, saves, then prints. The guarded block reports back through three locals: `refusal` for a
// request that cannot be saved, and `visit` and `controlNum` for what was saved. A refusal is
// shown after the block has ended, so no transaction stays open while the user reads the message.
void frmCytology::SaveAndPrint()
{
    const bool cytology = IsCytologyForm();
    QString refusal;
    std::optional<data::VisitPatient> visit;
    std::optional<QString> controlNum;
    const bool ran = core::Guarded([&] {
        db::Connection& c = core::Conn();
        // The request goes with the visit in the admission box, as the database holds it now.
        visit = data::ReadVisitPatient(c, txtIDNum->text());
        if (!visit) {
            refusal = QStringLiteral("Please enter the admission number of a patient's visit.");
            return;
        }
        // The number is drawn inside the same transaction as the request it belongs to. A return
        // without a number leaves the block before Commit.
        db::Transaction transaction(c);
        // The second argument selects the kind of request: "0" for cytology, "1" for surgical
        // pathology.
        controlNum = data::GenerateControlNumber(c, cytology ? QStringLiteral("0") : QStringLiteral("1"));
        if (!controlNum) {
            refusal = QStringLiteral("No control number could be drawn. The request was not saved.");
            return;
        }
        // The identifiers come from the visit just read, not from the boxes, which may still show
        // an earlier patient. Some surgical boxes are named differently from their fields:
        // txtPastDieseases fills ClinicalData and txtPrexrDate fills PreviousRadiation.
        if (cytology) {
            data::CytologyRequest r;
            r.IdNum = visit->IdNum;
            r.HospNum = visit->HospNum;
            r.ControlNum = *controlNum;
            r.RoomID = visit->RoomID;
            r.Specimen = Backquoted(txtSpecimen);
            r.ClinicalHistory = Backquoted(txtHistory);
            r.XRayFindings = Backquoted(txtXRFindings);
            r.ClinicalImpression = Backquoted(txtImpression);
            r.Remarks = Backquoted(txtRemarks);
            data::SaveCytologyRequest(c, r);
        } else {
            data::SurgicalRequest r;
            r.IdNum = visit->IdNum;
            r.HospNum = visit->HospNum;
            r.ControlNum = *controlNum;
            r.RoomID = visit->RoomID;
            r.TissueSource = Backquoted(txtTissue);
            r.OperationType = Backquoted(txtOperationType);
            r.OperationFindings = Backquoted(txtOperationFindings);
            r.PreviousOperations = Backquoted(txtPreOperartion);
            r.PreviousRadiation = Backquoted(txtPrexrDate);
            r.MenstrualHistory = Backquoted(txtMestrualHistory);
            r.ClinicalData = Backquoted(txtPastDieseases);
            r.ClinicalDiagnosis = Backquoted(txtClincalDiag);
            r.Questions = Backquoted(txtQuestions);
            data::SaveSurgicalRequest(c, r);
        }
        // Must stay the last step: an error in any earlier one then leaves the request
        // uncommitted.
        transaction.Commit();
    });
    // A refusal also returns from the block normally, so failure and refusal need separate tests.
    // Past both of them, `visit` and `controlNum` hold values and can be dereferenced.
    if (!ran)
        return;
    if (!refusal.isEmpty()) {
        core::Notify(refusal);
        txtIDNum->setFocus();
        return;
    }
    // The boxes show what was saved: the visit's patient as read for the save and the new number.
    LoadVisitPatient();
    // LoadVisitPatient reads the database again and blanks the boxes if that read fails; this line
    // keeps the hospital number of the saved request in view even then.
    txthospNum->setText(visit->HospNum);
    txtControlNum->setText(*controlNum);
    // Printing comes after the commit and has its own guard, so a report that fails does not undo
    // the saved request.
    PrintRequestForm(visit->HospNum, *controlNum);
}

// The name given at opening wins over the current user's, and without either it is empty. The
// doctor's name is taken from its box, so LoadVisitPatient must have run for this visit before.
// The report follows the visible frame, which has to be the one that was saved.
void frmCytology::PrintRequestForm(const QString& hospNum, const QString& controlNum)
{
    const QString employee = !employeeName_.isEmpty() ? employeeName_
                             : core::CurrentUser   ? core::CurrentUser->EmployeeName()
                                                   : QString();
    const QString report = IsCytologyForm() ? QStringLiteral("/LabRequestForm_Cytology.rpt")
                                            : QStringLiteral("/LabRequestForm_Surgical.rpt");
    core::Guarded([&] {
        core::PrepareReport(login::ReportsFolder() + report,
                            {employee, core::HospitalAddress, core::ReportHeaderLine3, hospNum, txtdrName->text(),
                             controlNum});
        core::ShowReport(false, QStringLiteral("Cytology Request Form"), false, false, 125);
    });
}

void frmCytology::cmdClose_Click() { close(); }

// Opens the form in one of two ways. A modal form lives on the stack and is gone when this
// function returns; otherwise it is created on the heap without a parent and handed to
// ShowAsMdiChild. Missing values give an empty visit number, no edit mode and a non-modal window.
core::WindowValues ShowCytology(const core::WindowValues& values)
{
    // Each opening loads the form afresh, for the visit it is opened with.
    CloseCytology();
    const QString idNum = values.value(core::keys::IdNum).toString();
    const bool editMode = values.value(core::keys::EditMode, false).toBool();
    const QString employee = values.value(core::keys::EmployeeName).toString();
    if (values.value(core::keys::Modal, false).toBool()) {
        frmCytology window(idNum, editMode, employee, core::MainForm.data());
        // Registered before it is shown, because ShowModal returns only when the form is finished
        // and CloseCytology must be able to reach it meanwhile.
        OpenForm() = &window;
        ui::ShowModal(window);
        return {};
    }
    auto* window = new frmCytology(idNum, editMode, employee);
    OpenForm() = window;
    core::ShowAsMdiChild(window, true);
    return {};
}

void CloseCytology()
{
    // With no form open nothing happens. The pointer is cleared explicitly because close() need
    // not destroy the form at once, and a closed form must not count as the open one.
    if (QPointer<frmCytology> form = OpenForm()) {
        form->close();
        OpenForm().clear();
    }
}

} // namespace exams
