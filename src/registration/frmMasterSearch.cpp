/*
 * Gathers search criteria, sends them as eight arguments to the master search procedure and lists
 * the matching patients for picking. The constructor creates and wires the controls and then
 * resets the state, so values set by the caller afterwards survive until the window is shown. Each
 * showing empties the grid and may search at once; the buttons and gender options lead to the same
 * Search. Tab changes decide whether the card number takes part, and sexFilter_, searchBy_ and
 * matchesFound_ carry the state between handlers. A result leaves through the dialog code and the
 * program-wide MasterPickHospNum, while MasterPickDone is raised by a list pick alone.
 */
#include "registration/frmMasterSearch.h"

#include "core/Handlers.h"
#include "platform/components/PatientClass.h"
#include "platform/components/clsPatientSearch.h"
#include "core/ProgramState.h"
#include "core/modGlobals.h"
#include "core/modPatientLookups.h"
#include "platform/db/Connection.h"
#include "platform/db/Error.h"
#include "registration/RegistrationState.h"
#include "registration/frmRegister.h"
#include "platform/ui/Controls.h"
#include "platform/ui/FlexGrid.h"
#include "platform/ui/Keys.h"
#include "platform/ui/Prompts.h"
#include "platform/ui/Units.h"
#include "platform/ui/Window.h"
#include "platform/vb/Conversion.h"
#include "platform/vb/DateTime.h"

#include <QApplication>
#include <QComboBox>
#include <QDate>
#include <QEvent>
#include <QFocusEvent>
#include <QFrame>
#include <QGroupBox>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QProgressBar>
#include <QPushButton>
#include <QRadioButton>
#include <QStyle>
#include <QTabBar>
#include <QToolButton>

#include <algorithm>
#include <cmath>

namespace registration {

const QString frmMasterSearch::GuideText = QStringLiteral(
    "Computer records indicate that the following patient may have been confined in this hospital. Please verify "
    "this with the patient/guardian, be certain to check the name, date of birth and address. If the patient(s) "
    "displayed does not match the current admission, press ESC or Click on the 'Close' botton to continue. If the "
    "patient appears on the list,  highlight the name and press ENTER or double click...");

// One part per column, divided by '|'; a leading '<' is an alignment mark and not caption text.
// The grid takes the string as it is, while GridCaptions strips the marks for filling.
const QString frmMasterSearch::GridFormat =
    QStringLiteral("Last Name |<FirstName |<Middle Name |<Hosp. No. |<Birth Date |<Age |<Address ");

namespace {

// Columns of the list.
constexpr int kHospNumColumn = 3;
// Must agree with the seven parts of GridFormat and the seven entries of GridWidths, which
// ResetPatientGrid indexes up to this count.
constexpr int kColumns = 7;

// Laid out outside the visible area: reachable through the tab order and access keys only.
constexpr int kHiddenLeft = -30000;

// The whole number an age box gives: the absolute value of its number, rounded to the nearest whole number (half
// to even), at most 32767; a box that does not start with a number gives 0.
int AgeOf(const QLineEdit* box)
{
    double value = 0;
    try {
        // The sign is dropped here, so "-7" counts as 7. A conversion that throws is treated like
        // an empty box, so bad age text does not stop a search.
        value = std::fabs(vb::Val(box->text()));
    } catch (const std::exception&) {
        value = 0;
    }
    // Infinity and not-a-number have no int value, and converting them would be undefined
    // behaviour.
    if (!std::isfinite(value))
        return 0;
    // The cap comes before the conversion so that the result fits: 40000 gives 32767. Halves go to
    // the even neighbour, so 2.5 gives 2 and 3.5 gives 4.
    return int(std::nearbyint(std::min(value, 32767.0)));
}

// The captions of the list's header, as its column-format string gives them.
const QStringList& GridCaptions()
{
    // Built at the first call and kept for the life of the program, so the returned reference
    // stays valid.
    static const QStringList captions = [] {
        QStringList parts = frmMasterSearch::GridFormat.split(QLatin1Char('|'));
        // "<FirstName " becomes "FirstName ": the mark goes and the trailing space stays. "Last
        // Name " has no mark and is left as it is.
        for (QString& part : parts)
            if (part.startsWith(QLatin1Char('<')) || part.startsWith(QLatin1Char('^')) || part.startsWith(QLatin1Char('>')))
                part.remove(0, 1);
        return parts;
    }();
    return captions;
}

} // namespace

frmMasterSearch::frmMasterSearch(QWidget* parent) : QDialog(parent)
{
    // The cast gives null when there is no parent or it is another kind of window; a pick then
    // writes into no registration window unless setRegisterWindow names one.
    registerWindow_ = qobject_cast<frmRegister*>(parent);
    // Build must come first, because Form_Load writes to the controls it creates.
    Build();
    Form_Load();
}

frmMasterSearch::~frmMasterSearch() = default;

// Creates the controls as children of the window or of its frames, so Qt deletes them with it.
// Signals are connected at the end: filling the combo boxes and adding tabs already emits change
// signals, and no handler should run on a half-built window.
void frmMasterSearch::Build()
{
    setObjectName(QStringLiteral("frmMasterSearch"));
    setWindowTitle(QStringLiteral(" "));
    setModal(true);

    Label5 = ui::NewLabel(this, QStringLiteral("Patient Search"), QStringLiteral("Label5"));
    ui::MakeHeaderBand(Label5, Qt::AlignLeft | Qt::AlignVCenter);
    ui::SetGeometryTwips(Label5, 0, 0, 13470, 450);

    // Name criteria.
    const char* nameCaptions[] = {"Last Name", "First Name", "Middle Name"};
    // Each label and its box share a column 2700 twips apart and 2600 wide, leaving a gap of 100;
    // the middle name, i = 2, starts at 120 + 5400 = 5520.
    for (int i = 0; i < 3; ++i) {
        lblName[i] = ui::NewLabel(this, QString::fromLatin1(nameCaptions[i]), QStringLiteral("lblName(%1)").arg(i));
        ui::SetGeometryTwips(lblName[i], 120 + i * 2700, 540, 2600, 255);
        txtName[i] = new QLineEdit(this);
        txtName[i]->setObjectName(QStringLiteral("txtName(%1)").arg(i));
        txtName[i]->setMaxLength(50);
        ui::SetGeometryTwips(txtName[i], 120 + i * 2700, 795, 2600, 315);
    }

    // Gender.
    Frame2 = new QGroupBox(QStringLiteral("Gender"), this);
    Frame2->setObjectName(QStringLiteral("Frame2"));
    ui::SetGeometryTwips(Frame2, 8280, 480, 3000, 675);
    // Radio buttons with the same parent exclude one another, so the three gender options belong
    // to Frame2 and the age options to a frame of their own.
    Option1[0] = new QRadioButton(QStringLiteral("Male"), Frame2);
    Option1[0]->setObjectName(QStringLiteral("Option1(0)"));
    ui::SetGeometryTwips(Option1[0], 120, 300, 900, 285);
    Option1[1] = new QRadioButton(QStringLiteral("Female"), Frame2);
    Option1[1]->setObjectName(QStringLiteral("Option1(1)"));
    ui::SetGeometryTwips(Option1[1], 1040, 300, 1000, 285);
    OptNone = new QRadioButton(QStringLiteral("Both"), Frame2);
    OptNone->setObjectName(QStringLiteral("OptNone"));
    ui::SetGeometryTwips(OptNone, 2060, 300, 860, 285);

    // Date of birth.
    auto* lblBirth = ui::NewLabel(this, QStringLiteral("DATE OF BIRTH:"), QStringLiteral("lblBirth"));
    ui::SetGeometryTwips(lblBirth, 120, 1260, 1500, 255);
    auto* lblYear = ui::NewLabel(this, QStringLiteral("Year"), QStringLiteral("lblYear"));
    ui::SetGeometryTwips(lblYear, 1680, 1260, 800, 255);
    txtBirthYear = new QLineEdit(this);
    txtBirthYear->setObjectName(QStringLiteral("txtBirthYear"));
    txtBirthYear->setMaxLength(4);
    ui::SetGeometryTwips(txtBirthYear, 1680, 1515, 800, 315);
    auto* lblMonth = ui::NewLabel(this, QStringLiteral("Month"), QStringLiteral("lblMonth"));
    ui::SetGeometryTwips(lblMonth, 2580, 1260, 800, 255);
    cboBirthMonth = new QComboBox(this);
    cboBirthMonth->setObjectName(QStringLiteral("cboBirthMonth"));
    // Editable so that the box can be blank, meaning no month; setEditText has no effect on a
    // combo box that is not editable. The day box follows the same rule.
    cboBirthMonth->setEditable(true);
    // The first item added becomes the current text, so an untouched box would read "1". Form_Load
    // blanks both boxes to keep that out of the search.
    for (int m = 1; m <= 12; ++m)
        cboBirthMonth->addItem(QString::number(m));
    ui::SetGeometryTwips(cboBirthMonth, 2580, 1515, 800, 315);
    auto* lblDay = ui::NewLabel(this, QStringLiteral("Day"), QStringLiteral("lblDay"));
    ui::SetGeometryTwips(lblDay, 3480, 1260, 800, 255);
    cboBirthDay = new QComboBox(this);
    cboBirthDay->setObjectName(QStringLiteral("cboBirthDay"));
    cboBirthDay->setEditable(true);
    for (int d = 1; d <= 31; ++d)
        cboBirthDay->addItem(QString::number(d));
    ui::SetGeometryTwips(cboBirthDay, 3480, 1515, 800, 315);

    // Hospital card.
    auto* lblCard = ui::NewLabel(this, QStringLiteral("HOSPITAL CARD NO."), QStringLiteral("lblCard"));
    ui::SetGeometryTwips(lblCard, 4560, 1260, 2000, 255);
    auto* lblScan = ui::NewLabel(this, QStringLiteral("SCAN"), QStringLiteral("lblScan"));
    ui::SetGeometryTwips(lblScan, 6660, 1560, 700, 255);
    txthospNum = new QLineEdit(this);
    txthospNum->setObjectName(QStringLiteral("txthospNum"));
    txthospNum->setMaxLength(30);
    ui::SetGeometryTwips(txthospNum, 4560, 1515, 2000, 315);

    // Picture buttons.
    vkCommand1[0] = ui::NewPictureButton(this, QStringLiteral("vkCommand1(0)"), QStyle::SP_FileDialogContentsView,
                                         QStringLiteral("Search"), 32, true);
    ui::SetGeometryTwips(vkCommand1[0], 11460, 480, 600, 600);
    vkCommand1[3] = ui::NewPictureButton(this, QStringLiteral("vkCommand1(3)"), QStyle::SP_FileIcon,
                                         QStringLiteral("New Registration"), 32, true);
    ui::SetGeometryTwips(vkCommand1[3], 12120, 480, 600, 600);
    cmdClose = ui::NewPictureButton(this, QStringLiteral("cmdClose"), QStyle::SP_DialogCloseButton,
                                    QStringLiteral("Close"), 32, true);
    ui::SetGeometryTwips(cmdClose, 12780, 480, 600, 600);

    // Busy indicator of a search (runs on once started).
    Animation1 = new QProgressBar(this);
    Animation1->setObjectName(QStringLiteral("Animation1"));
    // A minimum and maximum both at 0 put the bar into Qt's busy mode, which shows movement
    // without a percentage.
    Animation1->setRange(0, 0);
    Animation1->setTextVisible(false);
    Animation1->setVisible(false);
    ui::SetGeometryTwips(Animation1, 8280, 1560, 3000, 240);

    grdPatient = new ui::FlexGrid(this);
    grdPatient->setObjectName(QStringLiteral("grdPatient"));
    grdPatient->setSelectionModeByRow(true);
    ui::SetGeometryTwips(grdPatient, 105, 1950, 13245, 4590);

    Frame1 = new QGroupBox(QStringLiteral("Guideline:"), this);
    Frame1->setObjectName(QStringLiteral("Frame1"));
    ui::SetGeometryTwips(Frame1, 105, 6660, 13245, 2490);
    lblGuide = new QLabel(Frame1);
    lblGuide->setObjectName(QStringLiteral("lblGuide"));
    lblGuide->setWordWrap(true);
    lblGuide->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    ui::SetGeometryTwips(lblGuide, 180, 300, 12885, 2070);

    // ---- Outside the visible area.
    tabSearch = new QTabBar(this);
    tabSearch->setObjectName(QStringLiteral("tabSearch"));
    tabSearch->addTab(QStringLiteral("Name && Sex"));
    tabSearch->addTab(QStringLiteral("Hosp.No."));
    tabSearch->addTab(QStringLiteral("Birth && Age"));
    ui::SetGeometryTwips(tabSearch, kHiddenLeft, 0, 4000, 360);
    for (int i = 0; i < 3; ++i) {
        fraSearcher[i] = new QFrame(this);
        fraSearcher[i]->setObjectName(QStringLiteral("fraSearcher(%1)").arg(i));
        ui::SetGeometryTwips(fraSearcher[i], kHiddenLeft, 400, 4000, 1200);
    }
    lblSearcher[1] = ui::NewLabel(fraSearcher[1], QStringLiteral("Hospital Number"), QStringLiteral("lblSearcher(1)"));
    lblSearcher[2] = ui::NewLabel(fraSearcher[2], QStringLiteral("AGE:"), QStringLiteral("lblSearcher(2)"));
    optAge[0] = new QRadioButton(QStringLiteral("Equal to"), fraSearcher[2]);
    optAge[0]->setObjectName(QStringLiteral("optAge(0)"));
    ui::SetGeometryTwips(optAge[0], 0, 300, 1200, 285);
    optAge[1] = new QRadioButton(QStringLiteral("Between"), fraSearcher[2]);
    optAge[1]->setObjectName(QStringLiteral("optAge(1)"));
    ui::SetGeometryTwips(optAge[1], 0, 700, 1200, 285);
    for (int i = 0; i < 3; ++i) {
        txtAge[i] = new QLineEdit(fraSearcher[2]);
        txtAge[i]->setObjectName(QStringLiteral("txtAge(%1)").arg(i));
        txtAge[i]->setMaxLength(5);
        // The age boxes stay closed until optAge_Click opens those belonging to the chosen option.
        txtAge[i]->setEnabled(false);
    }
    ui::SetGeometryTwips(txtAge[0], 1300, 300, 600, 300);
    ui::SetGeometryTwips(txtAge[1], 1300, 700, 600, 300);
    auto* lblAnd = ui::NewLabel(fraSearcher[2], QStringLiteral("and"), QStringLiteral("lblAnd"));
    ui::SetGeometryTwips(lblAnd, 2000, 700, 400, 300);
    ui::SetGeometryTwips(txtAge[2], 2500, 700, 600, 300);
    // Page 0 is left open, which matches the starting value 0 of previousTab_; tabSearch_Click
    // relies on that to know which page to close.
    for (int i = 1; i < 3; ++i) {
        fraSearcher[i]->setEnabled(false);
        fraSearcher[i]->setVisible(false);
    }

    vkCommand1[1] = ui::NewPictureButton(this, QStringLiteral("vkCommand1(1)"), QStyle::SP_BrowserReload,
                                         QStringLiteral("New Search"), 32, true);
    ui::SetGeometryTwips(vkCommand1[1], kHiddenLeft, 1700, 600, 600);
    vkCommand2 = ui::NewPictureButton(this, QStringLiteral("vkCommand2"), QStyle::SP_ArrowBack,
                                      QStringLiteral("Previous Records"), 32, true);
    ui::SetGeometryTwips(vkCommand2, kHiddenLeft + 700, 1700, 600, 600);
    vkCommand3 = ui::NewPictureButton(this, QStringLiteral("vkCommand3"), QStyle::SP_DialogApplyButton,
                                      QStringLiteral("Card Number"), 32, true);
    ui::SetGeometryTwips(vkCommand3, kHiddenLeft + 1400, 1700, 600, 600);

    fraCommand = new QFrame(this);
    fraCommand->setObjectName(QStringLiteral("fraCommand"));
    ui::SetGeometryTwips(fraCommand, kHiddenLeft, 2400, 6000, 500);
    const char* commandCaptions[] = {"&Search", "&New Search", "&Close", "New &Registration"};
    for (int i = 0; i < 4; ++i) {
        Command1[i] = new QPushButton(QString::fromLatin1(commandCaptions[i]), fraCommand);
        Command1[i]->setObjectName(QStringLiteral("Command1(%1)").arg(i));
        // Buttons in a dialog are auto-default unless told otherwise and could then answer Enter,
        // which this window handles itself in Form_KeyPress.
        Command1[i]->setAutoDefault(false);
        ui::SetGeometryTwips(Command1[i], i * 1200, 0, 1150, 400);
    }
    cmdConsultation = new QPushButton(QStringLiteral("&Previous Records"), fraCommand);
    cmdConsultation->setObjectName(QStringLiteral("cmdConsultation"));
    cmdConsultation->setAutoDefault(false);
    cmdConsultation->setEnabled(false);
    ui::SetGeometryTwips(cmdConsultation, 4800, 0, 1150, 400);

    ui::SetSizeTwips(this, 13470, 9270);
    ui::SetFixedSingleNoTitle(this);

    // ---- Reactions.
    connect(vkCommand1[0], &QToolButton::clicked, this, [this] { vkCommand1_Click(0); });
    connect(vkCommand1[1], &QToolButton::clicked, this, [this] { vkCommand1_Click(1); });
    connect(vkCommand1[3], &QToolButton::clicked, this, [this] { vkCommand1_Click(3); });
    connect(cmdClose, &QToolButton::clicked, this, &frmMasterSearch::cmdClose_Click);
    connect(vkCommand2, &QToolButton::clicked, this, &frmMasterSearch::cmdConsultation_Click);
    connect(vkCommand3, &QToolButton::clicked, this, &frmMasterSearch::loadPatientInfo);
    connect(cmdConsultation, &QPushButton::clicked, this, &frmMasterSearch::cmdConsultation_Click);
    // A click on an option already chosen counts as choosing it again.
    connect(Option1[0], &QRadioButton::clicked, this, [this] { Option1_Click(0); });
    connect(Option1[1], &QRadioButton::clicked, this, [this] { Option1_Click(1); });
    connect(OptNone, &QRadioButton::clicked, this, &frmMasterSearch::OptNone_Click);
    connect(optAge[0], &QRadioButton::clicked, this, [this] { optAge_Click(0); });
    connect(optAge[1], &QRadioButton::clicked, this, [this] { optAge_Click(1); });
    connect(tabSearch, &QTabBar::currentChanged, this, &frmMasterSearch::tabSearch_Click);
    // textChanged also fires for setText, so a name or card number set by the caller enables
    // Search just as typing does.
    for (QLineEdit* box : txtName)
        connect(box, &QLineEdit::textChanged, this, [this] { vkCommand1[0]->setEnabled(true); });
    connect(txthospNum, &QLineEdit::textChanged, this, [this] { vkCommand1[0]->setEnabled(true); });
    // The other criteria enable the hidden "&Search" only.
    auto enableHiddenSearch = [this] { Command1[0]->setEnabled(true); };
    connect(txtBirthYear, &QLineEdit::textChanged, this, enableHiddenSearch);
    connect(cboBirthMonth, &QComboBox::currentTextChanged, this, enableHiddenSearch);
    connect(cboBirthDay, &QComboBox::currentTextChanged, this, enableHiddenSearch);
    for (QLineEdit* box : txtAge)
        connect(box, &QLineEdit::textChanged, this, enableHiddenSearch);

    connect(grdPatient, &ui::FlexGrid::DblClick, this, &frmMasterSearch::grdPatient_DblClick);
    connect(grdPatient, &ui::FlexGrid::KeyPress, this, &frmMasterSearch::grdPatient_KeyPress);

    // Keys: the window first, then the name boxes' filter and the card-number box's Enter.
    connect(ui::KeyHook::OnWindow(this), &ui::KeyHook::KeyPress, this, &frmMasterSearch::Form_KeyPress);
    for (QLineEdit* box : txtName)
        connect(ui::KeyHook::OnWidget(box), &ui::KeyHook::KeyPress, this, [](int& key) { core::FilterNameKey(key); });
    connect(ui::KeyHook::OnWidget(txthospNum), &ui::KeyHook::KeyPress, this, &frmMasterSearch::txthospNum_KeyPress);
    // The year check depends on the reason the focus was lost, which only the focus event carries;
    // eventFilter reads it there.
    txtBirthYear->installEventFilter(this);
}

// ---- Properties

void frmMasterSearch::setSearchText(const QString& text) { txtName[0]->setText(text); }
void frmMasterSearch::setReturnColumn(int column) { returnColumn_ = column; }
void frmMasterSearch::setLastName(const QString& text) { txtName[0]->setText(text); }
void frmMasterSearch::setFirstName(const QString& text) { txtName[1]->setText(text); }
void frmMasterSearch::setMiddleName(const QString& text) { txtName[2]->setText(text); }
void frmMasterSearch::setHospNumber(const QString& text) { txthospNum->setText(text); }

// Blank or unreadable text leaves the three boxes as they were. A date of 5 March 1980 fills in
// 1980, 3 and 5, without leading zeros, like the items of the lists.
void frmMasterSearch::setBirthDate(const QString& text)
{
    if (text.trimmed().isEmpty() || !vb::IsDate(text))
        return;
    const QDate d = vb::CDate(text).date();
    txtBirthYear->setText(QString::number(d.year()));
    cboBirthMonth->setEditText(QString::number(d.month()));
    cboBirthDay->setEditText(QString::number(d.day()));
}

// Changes the filter alone: no gender option is marked and no search starts until the next one is
// asked for or the window is shown.
void frmMasterSearch::setSex(const QString& sex) { sexFilter_ = sex; }
void frmMasterSearch::setRegisterWindow(frmRegister* window) { registerWindow_ = window; }

// ---- Load and activation

void frmMasterSearch::Form_Load()
{
    ResetPatientGrid();
    tabSearch->setCurrentIndex(0);
    // Set directly because selecting tab 0 when it is already current emits no signal, so
    // tabSearch_Click would not do it.
    searchBy_ = QStringLiteral("Name");
    // Both results are program-wide and outlive the window, so an earlier patient must be cleared
    // before this window can be read.
    MasterPickDone = false;
    MasterPickHospNum.clear();
    sexFilter_.clear();
    // Search opens when a name or card number changes, and New Registration opens when a search
    // has been started.
    vkCommand1[0]->setEnabled(false);
    vkCommand1[3]->setEnabled(false);
    txthospNum->setReadOnly(false);
    cboBirthMonth->setEditText(QString());
    cboBirthDay->setEditText(QString());
    lblGuide->setText(GuideText);
}

void frmMasterSearch::showEvent(QShowEvent* event)
{
    QDialog::showEvent(event);
    ui::CenterOnScreen(this);
    // Runs here and not in the constructor, so the names and dates the caller set in between are
    // part of the automatic search.
    Form_Activate();
}

void frmMasterSearch::Form_Activate()
{
    ResetPatientGrid();
    if (!txtName[0]->text().trimmed().isEmpty())
        Search();
}

void frmMasterSearch::ResetPatientGrid()
{
    ui::FlexGrid& g = *grdPatient;
    // Drawing is held back while the grid is taken apart and turned on again at the end, so the
    // steps in between are not painted.
    g.setRedraw(false);
    g.setFixedCols(0);
    g.setCols(kColumns);
    // The header and one blank row. The blank row gives setRow(1) a place to stand, and Pick
    // recognises it by its empty cell.
    g.setRows(2);
    g.setFixedRows(1);
    g.Clear();
    g.setFormatString(GridFormat);
    for (int c = 0; c < kColumns; ++c)
        g.setColWidth(c, GridWidths[std::size_t(c)]);
    g.setRow(1);
    g.setCol(0);
    g.setRedraw(true);
}

// ---- Keys

void frmMasterSearch::Form_KeyPress(int& keyAscii)
{
    if (keyAscii == 13) {
        QWidget* focused = QApplication::focusWidget();
        // With no focused widget, the null pointer equals the unfilled slot 2 of vkCommand1 and
        // counts as a picture button. No Tab is sent then, and the null test further down keeps it
        // from being clicked.
        const bool onPictureButton = focused == cmdClose || focused == vkCommand2 || focused == vkCommand3 ||
                                     std::find(vkCommand1.begin(), vkCommand1.end(), focused) != vkCommand1.end();
        if (!onPictureButton) {
            // Enter moves on like Tab. keyAscii keeps its 13, so the Enter handlers of the grid
            // and the card-number box can still act on it.
            core::ShellSendKeys(QStringLiteral("{TAB}"));
            return;
        }
        // Enter on a picture command button presses it, as a click does.
        if (focused && focused->isEnabled()) {
            // The key is used up before the click, because the click may open a message or close
            // the window.
            keyAscii = 0;
            // The cast holds because the widgets that pass the test above are all tool buttons.
            static_cast<QAbstractButton*>(focused)->click();
        }
        return;
    }
    // Code 39 is the apostrophe; setting the key to 0 drops it before it reaches a box.
    if (keyAscii == 39) {
        keyAscii = 0;
        return;
    }
    // Typed letters become capitals: 'a' (97) turns into 'A' (65). Control codes below 32, such as
    // Backspace (8), pass unchanged. Text set by the caller does not come through here and keeps
    // its case.
    if (keyAscii >= 32)
        keyAscii = QChar(char16_t(keyAscii)).toUpper().unicode();
}

void frmMasterSearch::keyPressEvent(QKeyEvent* event)
{
    // Neither Escape nor Enter closes the window or presses a button of its own.
    switch (event->key()) {
    case Qt::Key_Escape:
    case Qt::Key_Return:
    case Qt::Key_Enter:
        event->accept();
        return;
    default:
        QDialog::keyPressEvent(event);
    }
}

bool frmMasterSearch::eventFilter(QObject* watched, QEvent* event)
{
    // validatingYear_ is true while the error message is open; without it, the focus lost to that
    // message could start the same check again.
    if (watched == txtBirthYear && event->type() == QEvent::FocusOut && !validatingYear_) {
        const auto reason = static_cast<QFocusEvent*>(event)->reason();
        // Only a move to another control of the window is checked, not a switch to another window.
        if (reason != Qt::ActiveWindowFocusReason && reason != Qt::PopupFocusReason) {
            bool cancel = false;
            txtBirthYear_Validate(cancel);
            if (cancel)
                txtBirthYear->setFocus();
        }
    }
    // The event is passed on whatever the check found, so the box still does its own work on
    // losing focus.
    return QDialog::eventFilter(watched, event);
}

// Refuses only years after the current one. An empty box or plain text counts as 0 and passes, and
// so does a short year such as 85.
void frmMasterSearch::txtBirthYear_Validate(bool& cancel)
{
    double year = 0;
    try {
        year = vb::Val(txtBirthYear->text());
    } catch (const std::exception&) {
        year = 0;
    }
    if (std::nearbyint(year) <= QDate::currentDate().year())
        return;
    validatingYear_ = true;
    core::Notify(QStringLiteral("Invalid year of birth."), ui::Icon::Critical);
    validatingYear_ = false;
    cancel = true;
}

// ---- Commands

void frmMasterSearch::vkCommand1_Click(int index)
{
    // The index is the position in vkCommand1; position 2 has no button and does nothing.
    switch (index) {
    case 0:
        Search();
        break;
    case 1:
        NewSearch();
        break;
    case 3:
        NewRegistration();
        break;
    default:
        break;
    }
}

// Reads the criteria from the controls and fills the grid. The grid is emptied first, so a failed
// call leaves no rows from the search before it. matchesFound_ changes only once the procedure has
// answered.
void frmMasterSearch::Search()
{
    ResetPatientGrid();
    Animation1->setVisible(true);
    vkCommand1[0]->setEnabled(true);
    // A new hospital number and the previous records become available only after a search has been
    // started, even one that finds nothing or fails.
    vkCommand1[3]->setEnabled(true);
    cmdConsultation->setEnabled(true);

    // Both stay 0 when no age option is chosen. "Equal to" 30 sends 30 and 30; "Between" 20 and 30
    // sends 20 and 30.
    int ageLow = 0;
    int ageHigh = 0;
    if (optAge[0]->isChecked()) {
        ageLow = ageHigh = AgeOf(txtAge[0]);
    } else if (optAge[1]->isChecked()) {
        ageLow = AgeOf(txtAge[1]);
        ageHigh = AgeOf(txtAge[2]);
    }
    QString hospNum;
    // The card number counts only while the "Hosp.No." tab is chosen; otherwise an empty text
    // takes its place among the arguments.
    if (searchBy_ == QLatin1String("Number")) {
        hospNum = txthospNum->text().trimmed();
        tabSearch->setCurrentIndex(1);
    }
    const QString dateKey = core::BuildDateKey(txtBirthYear->text(), cboBirthMonth->currentText(),
                                               cboBirthDay->currentText());

    // The arguments go by position: last, first and middle name, sex, hospital number, birth date
    // key, lowest and highest age. Changing the order changes what is searched.
    db::Args args{txtName[0]->text().trimmed(), txtName[1]->text().trimmed(), txtName[2]->text().trimmed(),
                  sexFilter_, hospNum, dateKey.trimmed(), ageLow, ageHigh};
    // Recorded before the call, so LastSearchArgs shows what was asked even when the call fails.
    lastSearchArgs_.clear();
    for (const db::Arg& a : args)
        lastSearchArgs_ << a.Value();

    try {
        // The look-up object may be absent; throwing here sends that case through the same error
        // box as a database failure.
        if (!core::PatientSearch)
            throw db::Error(QStringLiteral("The patient look-up is not available."));
        db::Recordset rs = core::PatientSearch->PatientClass.ExecuteProcedure(
            QStringLiteral("PATIENT_DATA..sp_Adm_MasterPatientSearch"), args);
        matchesFound_ = false;
        ui::FlexGrid& g = *grdPatient;
        if (rs.IsEOF()) {
            // A disabled grid makes Pick return at once, so the blank row left by the reset cannot
            // be chosen.
            g.setEnabled(false);
            return;
        }
        g.setEnabled(true);
        matchesFound_ = true;
        // The rows made at once and each cell made whole, in one pass drawn once; the header keeps its captions.
        std::vector<QStringList> rows;
        rows.reserve(std::size_t(rs.RecordCount()));
        // A result with nine fields shows its first seven; one with five gives rows of five cells,
        // and no field beyond the result is read.
        const int columns = std::min(kColumns, rs.FieldCount());
        for (; !rs.IsEOF(); rs.MoveNext()) {
            QStringList& row = rows.emplace_back();
            row.reserve(columns);
            // A database null becomes an empty cell, so Pick sees it as blank.
            for (int c = 0; c < columns; ++c)
                row << (db::IsNull(rs.Value(c)) ? QString() : rs.Text(c));
        }
        g.Fill(GridCaptions(), rows);
        // Row 1 is the first patient, so Enter in the list picks that one unless the user moves.
        g.setRow(1);
        g.setCol(0);
        // Focus moves to the list only when it is on screen; a search run before the window is
        // shown leaves the focus alone.
        if (g.isVisible())
            g.setFocus();
    } catch (const std::exception& e) {
        core::ShowErrorBox(e);
    }
}

void frmMasterSearch::NewSearch()
{
    ResetPatientGrid();
    for (QLineEdit* box : txtName)
        box->clear();
    txthospNum->clear();
    txtBirthYear->clear();
    cboBirthMonth->setEditText(QString());
    cboBirthDay->setEditText(QString());
    ClearGenderOptions();
    for (QRadioButton* o : optAge) {
        // Qt does not let the checked button of an exclusive group be cleared, so exclusivity is
        // lifted for the moment of clearing and then restored.
        o->setAutoExclusive(false);
        o->setChecked(false);
        o->setAutoExclusive(true);
    }
    for (QLineEdit* box : txtAge)
        box->clear();
    // Clearing boxes that were already empty emits no change signal, so the button is enabled
    // explicitly.
    vkCommand1[0]->setEnabled(true);
    txtName[0]->setFocus();
}

void frmMasterSearch::NewRegistration()
{
    // The question is asked only when the last answered search found someone; otherwise the window
    // closes at once.
    if (matchesFound_) {
        const ui::Answer answer = ui::MsgBox(
            QStringLiteral("There is at least one record that matches your search criteria.\n"
                           "You may choose to use that registration by double-clicking on the person's name on the "
                           "list.\nAre you sure you want to create a new hospital no. instead?"),
            ui::Buttons::YesNoCancel, ui::Icon::Exclamation, QStringLiteral("Verification"), ui::Answer::Cancel);
        // Only Yes goes on. No and Cancel, which is the preset answer, return to the list.
        if (answer != ui::Answer::Yes)
            return;
    }
    done(QDialog::Rejected);
}

void frmMasterSearch::grdPatient_DblClick() { Pick(); }

void frmMasterSearch::grdPatient_KeyPress(int& keyAscii)
{
    if (keyAscii == 13)
        Pick();
}

// Turns the current row into the result: the grid must be enabled, the tested cell filled and the
// patient not yet registered. Any failure leaves the window open for another choice.
void frmMasterSearch::Pick()
{
    ui::FlexGrid& g = *grdPatient;
    if (!g.isEnabled())
        return;
    const int row = g.Row();
    // The tested column can be set by the caller and starts as 0, the last name; the hospital
    // number is taken from its own fixed column whatever is tested.
    if (g.TextMatrix(row, returnColumn_).trimmed().isEmpty()) {
        core::Notify(QStringLiteral("You must choose a name from the list."), ui::Icon::None);
        return;
    }
    MasterPickHospNum = g.TextMatrix(row, kHospNumColumn);
    try {
        if (CheckPatient(MasterPickHospNum)) {
            core::Notify(QStringLiteral("Patient is already registered."), ui::Icon::Exclamation);
            return;
        }
    } catch (const std::exception& e) {
        // When the check itself fails, the pick is not accepted, since it is unknown whether the
        // patient is already registered.
        core::ShowErrorBox(e);
        return;
    }
    // registerWindow_ is a QPointer and turns null when that window is destroyed, so a pick never
    // writes to a deleted window.
    if (registerWindow_ && registerWindow_->txtHospital[0])
        registerWindow_->txtHospital[0]->setText(MasterPickHospNum);
    // Raised last, after the checks have passed and the number is stored.
    MasterPickDone = true;
    done(QDialog::Accepted);
}

// One row from the procedure is enough to mean registered; its contents are not read. Database
// errors pass to Pick, which shows them.
bool frmMasterSearch::CheckPatient(const QString& hospNum)
{
    db::Recordset rs = core::Conn().OpenProcedure(QStringLiteral("PATIENT_DATA..sp_ER_CheckPatient"), {hospNum});
    return !rs.IsEOF();
}

// True only when the hospital number exists and its card number holds more than spaces. An unknown
// patient and a patient without a card both give false. The text is matched against the hospital
// number, not the card number.
bool frmMasterSearch::CheckCardNumber(const QString& hospNum)
{
    db::Recordset rs = core::Conn().OpenRecordset(
        QStringLiteral("SELECT ISNULL(CardNumber, '') AS CardNumber FROM PATIENT_DATA..tbMaster WHERE HospNum = ?"),
        {hospNum.trimmed()});
    return !rs.IsEOF() && !rs.Text(0).trimmed().isEmpty();
}

void frmMasterSearch::txthospNum_KeyPress(int& keyAscii)
{
    if (keyAscii == 13)
        loadPatientInfo();
}

void frmMasterSearch::loadPatientInfo()
{
    const QString hospNum = txthospNum->text().trimmed();
    try {
        if (CheckCardNumber(hospNum))
            MasterPickHospNum = hospNum;
        else
            ui::MsgBox(QStringLiteral("Patient dard does not exist."), ui::Buttons::Ok, ui::Icon::Critical,
                       QStringLiteral("MESSAGE"));
    } catch (const std::exception& e) {
        // After a failed look-up the window stays open, so the number can be tried again.
        core::ShowErrorBox(e);
        return;
    }
    done(QDialog::Accepted);
}

void frmMasterSearch::cmdConsultation_Click()
{
    // The patient's earlier records are opened by hospital number, whatever column a pick tests.
    MasterPickHospNum = grdPatient->TextMatrix(grdPatient->Row(), kHospNumColumn);
    // The registration check made by Pick is not run on this path, and MasterPickDone is left as
    // it is.
    done(QDialog::Accepted);
}

// Unchecks the three options, lifting exclusivity as NewSearch does for the ages. setChecked does
// not emit clicked, the signal the gender handlers listen to, so no search starts from here.
void frmMasterSearch::ClearGenderOptions()
{
    for (QRadioButton* o : {Option1[0], Option1[1], OptNone}) {
        o->setAutoExclusive(false);
        o->setChecked(false);
        o->setAutoExclusive(true);
    }
}

void frmMasterSearch::cmdClose_Click()
{
    ClearGenderOptions();
    done(QDialog::Rejected);
}

void frmMasterSearch::Option1_Click(int index)
{
    const QString sex = index == 0 ? QStringLiteral("M") : QStringLiteral("F");
    // Clicking Male while the filter is already "M" would repeat the same query, so it does
    // nothing. OptNone_Click has no such test and searches at each click.
    if (sex == sexFilter_)
        return;
    sexFilter_ = sex;
    vkCommand1[0]->setEnabled(true);
    Search();
}

void frmMasterSearch::OptNone_Click()
{
    // An empty filter stands for both sexes and is sent to the procedure as empty text.
    sexFilter_.clear();
    vkCommand1[0]->setEnabled(true);
    Search();
}

void frmMasterSearch::tabSearch_Click(int index)
{
    // QTabBar reports -1 when it has no current tab; the bounds keep such a value from indexing
    // the three frames.
    if (index < 0 || index > 2)
        return;
    // Going from tab 0 to tab 1 closes frame 0 and then opens frame 1. When the index has not
    // changed, the frame is not closed first.
    if (previousTab_ != index && fraSearcher[std::size_t(previousTab_)]) {
        fraSearcher[std::size_t(previousTab_)]->setEnabled(false);
        fraSearcher[std::size_t(previousTab_)]->setVisible(false);
    }
    fraSearcher[std::size_t(index)]->setEnabled(true);
    fraSearcher[std::size_t(index)]->setVisible(true);
    previousTab_ = index;
    // The first and third tabs both give "Name", because Search only needs to know whether the
    // number counts.
    searchBy_ = index == 1 ? QStringLiteral("Number") : QStringLiteral("Name");
}

void frmMasterSearch::optAge_Click(int index)
{
    // "Equal to" opens the first box and "Between" the other two. Text left in a closed box stays
    // there but is not sent, because Search reads only the boxes of the chosen option.
    txtAge[0]->setEnabled(index == 0);
    txtAge[1]->setEnabled(index == 1);
    txtAge[2]->setEnabled(index == 1);
}

} // namespace registration
