/*
 * Builds the ER registration window, adapts it to the site and keeps its fields consistent while a
 * patient is entered. The Build functions create the controls page by page and store them in the
 * window's members; BuildControls then joins the option buttons into groups and connects them to
 * rules. Form_Load applies the settings and site differences once, Form_Initialize empties the
 * window for the next patient, and the option rules enable, fill or clear the fields that depend
 * on a choice. Flags such as RegSearchPending and RegLoadedFromMaster have to be reset together
 * with the boxes.
 */
#include "registration/frmRegister.h"
#include "core/Handlers.h"

#include "platform/components/clsCodeSearch.h"
#include "platform/components/clsPatientSearch.h"
#include "core/ProgramState.h"
#include "core/SuiteComponents.h"
#include "core/modGlobals.h"
#include "core/modPatientLookups.h"
#include "core/modSettings.h"
#include "platform/db/Connection.h"
#include "platform/db/Recordset.h"
#include "registration/RegistrationState.h"
#include "platform/ui/Controls.h"
#include "platform/ui/FlexGrid.h"
#include "platform/ui/Keys.h"
#include "platform/ui/MaskedEdit.h"
#include "platform/ui/OptionGroup.h"
#include "platform/ui/Units.h"
#include "platform/ui/Window.h"

#include <QAction>
#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QDateEdit>
#include <QDateTimeEdit>
#include <QEvent>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QMessageBox>
#include <QLabel>
#include <QLineEdit>
#include <QLocale>
#include <QPlainTextEdit>
#include <QPointer>
#include <QPushButton>
#include <QRadioButton>
#include <QStyle>
#include <QStyleOptionGroupBox>
#include <QTabWidget>
#include <QTimeEdit>
#include <QToolBar>
#include <QVBoxLayout>

#include <functional>
#include <utility>

namespace registration {

namespace {

using core::Guarded;

// The window OpenRegisterWindow() returns. A QPointer turns null when its object is destroyed, so
// a caller gets null and not a dangling pointer. The window built last takes the place of an
// earlier one.
QPointer<frmRegister> g_open;

// Windows colours of the window's captions.
constexpr quint32 kRed = 0x0000FF;      // a group or field the checks before a save require
// Windows colour values are laid out as 0xBBGGRR, the reverse of the usual web order: 0x0000FF is
// red and 0x800000 a dark blue. A colour copied from a web palette must have its first and last
// byte swapped.
constexpr quint32 kNavy = 0x800000;     // the normal frame caption
constexpr quint32 kBlack = 0x000000;
constexpr quint32 kPurple = 0xC000C0;   // an MSS discount past its expiry

using ui::SetCaptionColor;

// Red when the checks before a save require the group, otherwise the given colour.
void MarkRequired(QWidget* control, bool required, quint32 otherwise = kNavy)
{
    // A colour is set in both cases, so a call with false also removes a red that was given
    // earlier.
    SetCaptionColor(control, required ? kRed : otherwise);
}

using ui::Cell;
using ui::Column;
using ui::Grid;
using ui::Indexed;
using ui::New;
using ui::NewBox;
using ui::NewCheck;
using ui::NewDescription;
using ui::NewFrame;
using ui::NewLabel;
using ui::NewLookupButton;
using ui::NewOption;
using ui::Row;

// Puts the buttons of a control array into one group under their array index, so that Value(i),
// setValue(i) and the index passed to a click handler all mean element i of the array. Empty
// elements are skipped without moving the ones after them.
ui::OptionGroup* NewGroup(QObject* parent, const auto& controls)
{
    auto* group = new ui::OptionGroup(parent);
    for (int i = 0; i < int(controls.size()); ++i)
        if (controls[i])
            group->Add(i, controls[i]);
    return group;
}

// Brings a group back to "not answered", a state the user cannot reach by clicking, since a click
// on a radio button always selects one.
void UnselectAll(ui::OptionGroup* group)
{
    for (int i = group->LBound(); i <= group->UBound(); ++i)
        group->setValue(i, false);
}

// Runs a handler of the window from a signal: an error never leaves through the event loop, it shows the common
// error box and the window stays as it is.
// Keys that reach the window itself because no control took them. Escape, a dialog's cancel key, must not close
// the window and lose what was typed: it closes only by its title bar's close button (or after a save or a
// revoke). Enter, in a box whose Enter does nothing, must not press the dialog's default button, which may be a
// look-up button on a page the nurse does not even see.
class WindowKeys : public QObject {
public:
    using QObject::QObject;

protected:
    // The filter sits on the window object, so a key arrives here only after the focused control
    // has ignored it and Qt has passed it up. Returning true ends the event before QDialog's own
    // handler, where Escape rejects the dialog and Enter clicks the default button. Other keys go
    // on as usual. Form_KeyPress works at the other end: it gets a key before the controls do.
    bool eventFilter(QObject* watched, QEvent* event) override
    {
        if (event->type() == QEvent::KeyPress) {
            const auto* key = static_cast<QKeyEvent*>(event);
            if (key->matches(QKeySequence::Cancel) || key->key() == Qt::Key_Return || key->key() == Qt::Key_Enter) {
                event->accept();
                return true;
            }
        }
        return QObject::eventFilter(watched, event);
    }
};

// The workstation's date separator: the first character of its short date format that is not part of a field.
QChar WorkstationDateSeparator()
{
    // Scans from the left: "M/d/yyyy" gives a slash, "dd-MM-yy" a dash and "dd.MM.yyyy" a dot. A
    // format made of letters alone falls through to the slash.
    const QString format = QLocale::system().dateFormat(QLocale::ShortFormat);
    for (const QChar c : format)
        if (!c.isLetter())
            return c;
    return u'/';
}

// The birth-date box's mask: the date is typed with the workstation's separator when that is a dash, after the
// set-up and after every reset alike.
QString BirthDateMask()
{
    // A workstation that uses dots still gets the slash mask, as the dash is the one separator
    // tested for.
    return WorkstationDateSeparator() == u'-' ? QStringLiteral("##-##-####") : QStringLiteral("##/##/####");
}

// A date cell of the dependents grid: "mm/dd/yyyy" for a date, the text as stored otherwise.
QString GridDateText(const QVariant& value)
{
    if (db::IsNull(value))
        return {};
    if (value.metaType().id() == QMetaType::QDateTime)
        return value.toDateTime().toString(QStringLiteral("MM/dd/yyyy"));
    if (value.metaType().id() == QMetaType::QDate)
        return value.toDate().toString(QStringLiteral("MM/dd/yyyy"));
    // Anything that is not a typed date is tried as text. Text that can be read as a date is
    // reformatted, and text such as "unknown" is shown as it is, so the user still sees what was
    // stored.
    const QString text = value.toString();
    const QDateTime date = db::ParseDateText(text);
    return date.isValid() ? date.toString(QStringLiteral("MM/dd/yyyy")) : text;
}

// Turns a database value into a date and time. Null and text that is not a date both give an
// invalid QDateTime, so callers must test isValid() before formatting it. A plain date becomes the
// start of that day.
QDateTime AsDateTime(const QVariant& value)
{
    if (db::IsNull(value))
        return {};
    if (value.metaType().id() == QMetaType::QDateTime)
        return value.toDateTime();
    if (value.metaType().id() == QMetaType::QDate)
        return value.toDate().startOfDay();
    return db::ParseDateText(value.toString());
}

// ---- Building the window ---------------------------------------------------------------------------------------

void BuildHeader(frmRegister& w, QVBoxLayout* main)
{
    // Toolbar: one button per key; the caption under its picture.
    w.Toolbar1 = New<QToolBar>(&w, QStringLiteral("Toolbar1"));
    w.Toolbar1->setIconSize(QSize(32, 32));
    w.Toolbar1->setToolButtonStyle(Qt::ToolButtonTextUnderIcon);
    w.Toolbar1->setMovable(false);
    w.Toolbar1->setFloatable(false);
    // Each button also answers Alt with the underlined letter of its caption, so that the window is worked from
    // the keyboard alone; the letters are the window's own and differ from one another.
    const struct {
        const char* key;
        const char* caption;
        // The letters in use are R, P, S and I. A new button needs another one: Qt treats a letter
        // shared by two controls as ambiguous and no longer presses the button directly.
        const char* mnemonic; // the caption with its underlined letter marked
        QStyle::StandardPixmap picture;
    } buttons[] = {
        {"Registered", "Registered ER Patient", "&Registered ER Patient", QStyle::SP_FileDialogDetailedView},
        {"Search", "Search Patient", "Search &Patient", QStyle::SP_FileDialogContentsView},
        {"Save", "Save", "&Save", QStyle::SP_DialogSaveButton},
        {"Ignore", "Ignore Entries", "&Ignore Entries", QStyle::SP_DialogResetButton},
    };
    for (const auto& b : buttons) {
        QAction* action = w.Toolbar1->addAction(w.style()->standardIcon(b.picture), QString::fromLatin1(b.caption));
        // A tool button shows the icon text, so the marked letter goes there while the action's
        // own text stays plain.
        action->setIconText(QString::fromLatin1(b.mnemonic));
        const QString key = QString::fromLatin1(b.key);
        action->setObjectName(key);
        action->setData(key);
        // The lambda holds its own copy of key, because the loop variable is gone by the time the
        // button is pressed. Toolbar1_ButtonClick compares the same strings, so a key changed in
        // the table must be changed there as well.
        QObject::connect(action, &QAction::triggered, &w, [&w, key] { Guarded([&] { w.Toolbar1_ButtonClick(key); }); });
    }
    main->addWidget(w.Toolbar1);

    // The header band: the visit's identity on the left, the name above sex and birth date in the middle, the
    // hint on the right.
    auto* band = new QGridLayout();
    band->setContentsMargins(0, 0, 0, 0);
    band->setSpacing(4);
    main->addLayout(band);

    // Hospital information: the visit's identity.
    w.fraHospital = NewFrame(&w, QStringLiteral("fraHospital"), QStringLiteral("Hospital Information"));
    QGridLayout* hospital = Grid(w.fraHospital);
    const struct {
        // The index is the place in the control array and not the row on the screen: 0 hospital
        // number, 2 admission number, 3 ER number. Because of the gap at 1 the row is counted
        // separately.
        int index;
        const char* caption;
    } numbers[] = {{0, "Hospital No."}, {2, "Admission No."}, {3, "ER No."}};
    int row = 0;
    for (const auto& n : numbers) {
        w.lblHospital[n.index] =
            NewLabel(w.fraHospital, QString::fromLatin1(n.caption), Indexed("lblHospital", n.index));
        w.txtHospital[n.index] = NewBox(w.fraHospital, Indexed("txtHospital", n.index), 1300);
        w.txtHospital[n.index]->setReadOnly(true);
        hospital->addWidget(w.lblHospital[n.index], row, 0);
        hospital->addWidget(w.txtHospital[n.index], row, 1);
        ++row;
    }
    for (int i : {0, 1}) {
        // Two pickers share one moment: element 0 shows the date and has a calendar, element 1
        // shows the time. They start disabled, and Form_Load opens them where
        // NurseERAllowEditAdmTime is set.
        w.dtpDateRegister[i] = New<QDateTimeEdit>(w.fraHospital, Indexed("dtpDateRegister", i));
        w.dtpDateRegister[i]->setDisplayFormat(i == 0 ? QStringLiteral("MM/dd/yyyy") : QStringLiteral("hh:mm:ss AP"));
        w.dtpDateRegister[i]->setCalendarPopup(i == 0);
        w.dtpDateRegister[i]->setEnabled(false);
    }
    hospital->addWidget(NewLabel(w.fraHospital, QStringLiteral("Date Registered")), 0, 2);
    hospital->addWidget(w.dtpDateRegister[0], 0, 3);
    hospital->addWidget(NewLabel(w.fraHospital, QStringLiteral("Time Registered")), 1, 2);
    hospital->addWidget(w.dtpDateRegister[1], 1, 3);
    // "Type of Patient": the two options share a container of their own, apart from the window's other options.
    auto* types = New<QWidget>(w.fraHospital, QStringLiteral("fraTypeOfPatient"));
    QHBoxLayout* typeRow = Row();
    types->setLayout(typeRow);
    w.optType[0] = NewOption(types, "optType", 0, QStringLiteral("Old"));
    w.optType[1] = NewOption(types, "optType", 1, QStringLiteral("New"));
    typeRow->addWidget(w.optType[0]);
    typeRow->addWidget(w.optType[1]);
    hospital->addWidget(NewLabel(w.fraHospital, QStringLiteral("Type of Patient")), 2, 2);
    hospital->addWidget(types, 2, 3);
    band->addWidget(w.fraHospital, 0, 0, 2, 1);

    // Patient name: the last name is also the search key.
    w.fraName = NewFrame(&w, QStringLiteral("fraName"), QStringLiteral("Patient Name"));
    QGridLayout* name = Grid(w.fraName);
    const char* nameCaptions[] = {"Last Name", "First Name", "Middle Name"};
    for (int i : {0, 1, 2}) {
        // Captions 24, 25 and 26 belong to name boxes 0, 1 and 2. Captions are recoloured by their
        // number in lblpersonal, so the numbers have to stay even if the layout changes.
        w.lblpersonal[24 + i] = NewLabel(w.fraName, QString::fromLatin1(nameCaptions[i]), Indexed("lblpersonal", 24 + i));
        SetCaptionColor(w.lblpersonal[24 + i], kRed);
        w.txtName[i] = NewBox(w.fraName, Indexed("txtName", i));
        name->addWidget(w.lblpersonal[24 + i], 0, i);
        name->addWidget(w.txtName[i], 1, i);
    }
    band->addWidget(w.fraName, 0, 1);

    QHBoxLayout* personal = Row();
    band->addLayout(personal, 1, 1);
    w.fraSex = NewFrame(&w, QStringLiteral("fraSex"), QStringLiteral("Sex"));
    QHBoxLayout* sex = Row(w.fraSex);
    w.optSex[0] = NewOption(w.fraSex, "optSex", 0, QStringLiteral("Male"));
    w.optSex[1] = NewOption(w.fraSex, "optSex", 1, QStringLiteral("Female"));
    sex->addWidget(w.optSex[0]);
    sex->addWidget(w.optSex[1]);
    personal->addWidget(w.fraSex, 1);

    w.fraBirth = NewFrame(&w, QStringLiteral("fraBirth"), QString());
    QGridLayout* birth = Grid(w.fraBirth);
    w.lblpersonal[22] = NewLabel(w.fraBirth, QStringLiteral("Birth Date"), Indexed("lblpersonal", 22));
    SetCaptionColor(w.lblpersonal[22], kRed);
    w.lblpersonal[23] = NewLabel(w.fraBirth, QStringLiteral("Age"), Indexed("lblpersonal", 23));
    w.mskBirthDate = New<ui::MaskedEdit>(w.fraBirth, QStringLiteral("mskBirthDate"));
    // A first mask only; Form_Load replaces it with the one that suits the workstation's date
    // separator.
    w.mskBirthDate->SetMask(QStringLiteral("##/##/####"));
    w.mskBirthDate->setFixedWidth(ui::TwipsToPixelsX(1300));
    w.txtBirth = NewBox(w.fraBirth, QStringLiteral("txtBirth"), 600);
    w.txtBirth->setReadOnly(true);
    birth->addWidget(w.lblpersonal[22], 0, 0);
    birth->addWidget(w.mskBirthDate, 0, 1);
    birth->addWidget(w.lblpersonal[23], 0, 2);
    birth->addWidget(w.txtBirth, 0, 3);
    personal->addWidget(w.fraBirth, 1);

    w.fraMessage = NewFrame(&w, QStringLiteral("fraMessage"), QStringLiteral("Important Message"));
    QHBoxLayout* message = Row(w.fraMessage);
    w.lblMsg = NewLabel(w.fraMessage,
                        QStringLiteral("Before registering a Patient, check  first if it has records on the Hospital "
                                       "Master File by Clicking the Search Patient Button.."),
                        QStringLiteral("lblMsg"));
    w.lblMsg->setWordWrap(true);
    w.lblMsg->setFixedWidth(ui::TwipsToPixelsX(2300));
    message->addWidget(w.lblMsg);
    // The message and the hospital frame span both rows of the band, with the name above sex and
    // birth date between them. The middle column takes the spare width, so the outer two keep to
    // the size they need.
    band->addWidget(w.fraMessage, 0, 2, 2, 1);
    band->setColumnStretch(1, 1);
}

// A code box with its "..." button (when it has one) and the label of its description, in one cell.
QHBoxLayout* CodeCell(QLineEdit* code, QWidget* description, QPushButton* button = nullptr)
{
    // On the screen the button comes between the code and its description, although it is the last
    // parameter. The description alone gets a stretch factor, so it takes the spare width while
    // the code box and button keep their size.
    QHBoxLayout* cell = Row();
    cell->addWidget(code);
    if (button)
        cell->addWidget(button);
    if (description)
        cell->addWidget(description, 1);
    return cell;
}

void BuildPersonalTab(frmRegister& w, QWidget* page)
{
    QGridLayout* layout = Grid(page);

    // Basic information. Code boxes are followed by the label of the code's description.
    w.fraPersonal = NewFrame(page, QStringLiteral("fraPersonal"), QStringLiteral("Basic Info"));
    QWidget* f = w.fraPersonal;
    QGridLayout* basic = Grid(f);
    // Creates a caption in this frame, files it in lblpersonal under the given number and returns
    // it for placing. A number used twice would overwrite the first pointer, and later recolouring
    // would reach the second caption only.
    auto label = [&](int index, const char* caption) {
        w.lblpersonal[index] = NewLabel(f, QString::fromLatin1(caption), Indexed("lblpersonal", index));
        return w.lblpersonal[index];
    };
    w.txtBirthPlace = NewBox(f, QStringLiteral("txtBirthPlace"));
    basic->addWidget(label(0, "Birthplace"), 0, 0);
    basic->addWidget(w.txtBirthPlace, 0, 1, 1, 3);

    w.txtCivil = NewBox(f, QStringLiteral("txtCivil"), 700);
    w.lblCivil = NewDescription(f, QStringLiteral("lblCivil"));
    basic->addWidget(label(1, "Civil Status"), 1, 0);
    basic->addLayout(CodeCell(w.txtCivil, w.lblCivil), 1, 1);
    w.txtNationality = NewBox(f, QStringLiteral("txtNationality"), 700);
    w.lblNationality = NewDescription(f, QStringLiteral("lblNationality"));
    basic->addWidget(label(2, "Nationality"), 1, 2);
    basic->addLayout(CodeCell(w.txtNationality, w.lblNationality), 1, 3);

    w.txtReligion = NewBox(f, QStringLiteral("txtReligion"), 700);
    w.lblReligion = NewDescription(f, QStringLiteral("lblReligion"));
    basic->addWidget(label(3, "Religion"), 2, 0);
    basic->addLayout(CodeCell(w.txtReligion, w.lblReligion), 2, 1);
    w.txtTelNo = NewBox(f, QStringLiteral("txtTelNo"));
    basic->addWidget(label(4, "Tel. No."), 2, 2);
    basic->addWidget(w.txtTelNo, 2, 3);

    w.txtMobile = NewBox(f, QStringLiteral("txtMobile"));
    basic->addWidget(label(5, "Mobile No."), 3, 0);
    basic->addWidget(w.txtMobile, 3, 1);
    w.txtEmail = NewBox(f, QStringLiteral("txtEmail"));
    basic->addWidget(label(6, "Email"), 3, 2);
    basic->addWidget(w.txtEmail, 3, 3);

    w.txtOccupation = NewBox(f, QStringLiteral("txtOccupation"));
    basic->addWidget(label(7, "Occupation"), 4, 0);
    basic->addWidget(w.txtOccupation, 4, 1);
    w.txtHousehold = NewBox(f, QStringLiteral("txtHousehold"), 700);
    basic->addWidget(label(8, "No. of Household"), 4, 2);
    basic->addWidget(w.txtHousehold, 4, 3, Qt::AlignLeft);

    w.txtStreet = NewBox(f, QStringLiteral("txtStreet"));
    basic->addWidget(label(9, "St./House #"), 5, 0);
    basic->addWidget(w.txtStreet, 5, 1);
    w.txtBarangay = NewBox(f, QStringLiteral("txtBarangay"));
    basic->addWidget(label(10, "Barangay"), 5, 2);
    basic->addWidget(w.txtBarangay, 5, 3);

    w.txtTown = NewBox(f, QStringLiteral("txtTown"), 700);
    w.lblTown = NewDescription(f, QStringLiteral("lblTown"));
    basic->addWidget(label(11, "Town / Prov."), 6, 0);
    basic->addLayout(CodeCell(w.txtTown, w.lblTown), 6, 1, 1, 3);

    w.txtEducAttainment = NewBox(f, QStringLiteral("txtEducAttainment"));
    basic->addWidget(label(12, "Educational Attainment"), 7, 0);
    basic->addWidget(w.txtEducAttainment, 7, 1, 1, 3);
    // The starting colours for civil status, nationality, religion and town. Form_Load turns
    // nationality and religion black at FYLOR, and religion at BALQ.
    for (int required : {1, 2, 3, 11})
        SetCaptionColor(w.lblpersonal[required], kRed);
    layout->addWidget(w.fraPersonal, 0, 0, 2, 2);

    // Whom to notify, and the informant.
    w.fraNotify = NewFrame(page, QStringLiteral("fraNotify"), QStringLiteral("Whom to Notify in Case of Emergency"));
    QGridLayout* notify = Grid(w.fraNotify);
    w.txtEmergencyName = NewBox(w.fraNotify, QStringLiteral("txtEmergencyName"));
    w.txtEmergencyAddress = NewBox(w.fraNotify, QStringLiteral("txtEmergencyAddress"));
    w.txtEmergencyTelNo = NewBox(w.fraNotify, QStringLiteral("txtEmergencyTelNo"));
    w.txtEmergencyReltoPx = NewBox(w.fraNotify, QStringLiteral("txtEmergencyReltoPx"));
    w.lblpersonal[13] = NewLabel(w.fraNotify, QStringLiteral("Name"), Indexed("lblpersonal", 13));
    w.lblpersonal[14] = NewLabel(w.fraNotify, QStringLiteral("Address"), Indexed("lblpersonal", 14));
    // Caption 37 stands between 14 and 15 on the screen. Form_Load marks it at GADEN by this
    // number, so it must not be renumbered to fit the order of the rows.
    w.lblpersonal[37] = NewLabel(w.fraNotify, QStringLiteral("Tel. No."), Indexed("lblpersonal", 37));
    w.lblpersonal[15] = NewLabel(w.fraNotify, QStringLiteral("Rel. to Px"), Indexed("lblpersonal", 15));
    notify->addWidget(w.lblpersonal[13], 0, 0);
    notify->addWidget(w.txtEmergencyName, 0, 1);
    notify->addWidget(w.lblpersonal[14], 1, 0);
    notify->addWidget(w.txtEmergencyAddress, 1, 1);
    notify->addWidget(w.lblpersonal[37], 2, 0);
    notify->addWidget(w.txtEmergencyTelNo, 2, 1);
    notify->addWidget(w.lblpersonal[15], 3, 0);
    notify->addWidget(w.txtEmergencyReltoPx, 3, 1);
    layout->addWidget(w.fraNotify, 0, 2);

    w.fraInformant = NewFrame(page, QStringLiteral("fraInformant"), QStringLiteral("Informant"));
    QGridLayout* informant = Grid(w.fraInformant);
    w.chkSamePatient = NewCheck(w.fraInformant, QStringLiteral("chkSamePatient"), QStringLiteral("Informant is Patient"));
    w.txtInformantName = NewBox(w.fraInformant, QStringLiteral("txtInformantName"));
    w.txtInformantAddress = NewBox(w.fraInformant, QStringLiteral("txtInformantAddress"));
    w.txtInformantContact = NewBox(w.fraInformant, QStringLiteral("txtInformantContact"));
    w.txtInformantRelation = NewBox(w.fraInformant, QStringLiteral("txtInformantRelation"));
    informant->addWidget(w.chkSamePatient, 0, 0, 1, 2);
    informant->addWidget(NewLabel(w.fraInformant, QStringLiteral("Name")), 1, 0);
    informant->addWidget(w.txtInformantName, 1, 1);
    informant->addWidget(NewLabel(w.fraInformant, QStringLiteral("Address")), 2, 0);
    informant->addWidget(w.txtInformantAddress, 2, 1);
    informant->addWidget(NewLabel(w.fraInformant, QStringLiteral("Tel. No.")), 3, 0);
    informant->addWidget(w.txtInformantContact, 3, 1);
    informant->addWidget(NewLabel(w.fraInformant, QStringLiteral("Rel. to Px")), 4, 0);
    informant->addWidget(w.txtInformantRelation, 4, 1);
    layout->addWidget(w.fraInformant, 1, 2);

    // Spouse, father and mother.
    w.fraSpouse = NewFrame(page, QStringLiteral("fraSpouse"), QStringLiteral("Spouse"));
    QGridLayout* spouse = Grid(w.fraSpouse);
    const struct {
        // The table holds the address of each member pointer and not its value: the members are
        // still unset at this point, and the loop creates the box and stores it in the member in
        // one step.
        QLineEdit** box;
        const char* name;
        const char* caption;
        int row;
        int col;
    } spouseBoxes[] = {
        {&w.txtSpousename, "txtSpousename", "Name", 0, 0},
        {&w.txtSpouseAddress, "txtSpouseAddress", "Address", 1, 0},
        {&w.txtSpouseTelNo, "txtSpouseTelNo", "Tel. No.", 2, 0},
        {&w.txtSpouseEmail, "txtSpouseEmail", "Email", 3, 0},
        {&w.txtSpouseEmployer, "txtSpouseEmployer", "Emp. Name", 0, 2},
        {&w.txtSpouseEmployerAddress, "txtSpouseEmployerAddress", "Address", 1, 2},
        {&w.txtSpouseEmployerTelNo, "txtSpouseEmployerTelNo", "Tel. No.", 2, 2},
        {&w.txtSpouseEmployerFax, "txtSpouseEmployerFax", "Fax", 3, 2},
    };
    for (const auto& s : spouseBoxes) {
        *s.box = NewBox(w.fraSpouse, QString::fromLatin1(s.name));
        QLabel* caption = NewLabel(w.fraSpouse, QString::fromLatin1(s.caption));
        // The spouse's "Name" and "Address" captions turn red for a married patient.
        if (s.box == &w.txtSpousename || s.box == &w.txtSpouseAddress) {
            // The rows are told apart by the address of the member they fill. These two captions
            // get the numbers 19 and 20; the other captions of this frame are not kept in
            // lblpersonal.
            const int index = s.box == &w.txtSpousename ? 19 : 20;
            caption->setObjectName(Indexed("lblpersonal", index));
            w.lblpersonal[index] = caption;
        }
        // Each table row names the caption's column and the box goes one to the right, so columns
        // 0 and 2 give two pairs side by side.
        spouse->addWidget(caption, s.row, s.col);
        spouse->addWidget(*s.box, s.row, s.col + 1);
    }
    layout->addWidget(w.fraSpouse, 2, 0);

    // Father and mother have the same layout, so one lambda builds both and hands the new controls
    // back through its reference parameters. nameLabel says whether the "Name" caption is kept in
    // lblpersonal: the father passes -1 and it is not, the mother passes 30, which Form_Load marks
    // red at GADEN.
    auto parent = [&](QGroupBox*& frame, const char* frameName, const char* title, QLineEdit*& nameBox,
                      const char* nameName, QLineEdit*& address, const char* addressName, QLineEdit*& tel,
                      const char* telName, int nameLabel) {
        frame = NewFrame(page, QString::fromLatin1(frameName), QString::fromLatin1(title));
        QGridLayout* grid = Grid(frame);
        nameBox = NewBox(frame, QString::fromLatin1(nameName));
        address = NewBox(frame, QString::fromLatin1(addressName));
        tel = NewBox(frame, QString::fromLatin1(telName));
        QLabel* caption = NewLabel(frame, QStringLiteral("Name"));
        if (nameLabel >= 0) {
            caption->setObjectName(Indexed("lblpersonal", nameLabel));
            w.lblpersonal[nameLabel] = caption;
        }
        grid->addWidget(caption, 0, 0);
        grid->addWidget(nameBox, 0, 1);
        grid->addWidget(NewLabel(frame, QStringLiteral("Address")), 1, 0);
        grid->addWidget(address, 1, 1);
        grid->addWidget(NewLabel(frame, QStringLiteral("Tel. No.")), 2, 0);
        grid->addWidget(tel, 2, 1);
        grid->setRowStretch(3, 1);
    };
    parent(w.fraFather, "fraFather", "Father", w.txtFather, "txtFather", w.txtFatherAddress, "txtFatherAddress",
           w.txtFatherTelNo, "txtFatherTelNo", -1);
    parent(w.fraMother, "fraMother", "Mother", w.txtMother, "txtMother", w.txtMotherAddress, "txtMotherAddress",
           w.txtMotherTelNo, "txtMotherTelNo", 30);
    layout->addWidget(w.fraFather, 2, 1);
    layout->addWidget(w.fraMother, 2, 2);
    // The empty row 3 takes the spare height, so the frames stay together at the top of a tall
    // window.
    layout->setRowStretch(3, 1);
}

void BuildConsultationTab(frmRegister& w, QWidget* page)
{
    QHBoxLayout* columns = Row(page);
    QVBoxLayout* left = Column();
    QVBoxLayout* middle = Column();
    QVBoxLayout* right = Column();
    // Of the spare width the left column gets four parts in ten and the other two three each,
    // because the doctor and service lines need room for a code, a button and a description.
    columns->addLayout(left, 4);
    columns->addLayout(middle, 3);
    columns->addLayout(right, 3);

    // Left: referral, admission type, doctors, services.
    w.fraReferred = NewFrame(page, QStringLiteral("fraReferred"), QStringLiteral("Referred from (Hospital Name)"));
    w.txtReferred = NewBox(w.fraReferred, QStringLiteral("txtReferred"));
    Row(w.fraReferred)->addWidget(w.txtReferred);
    left->addWidget(w.fraReferred);

    w.fraTypeAdmission = NewFrame(page, QStringLiteral("fraTypeAdmission"), QStringLiteral("Type Of Admission"));
    w.txtAdmissionType[0] = NewBox(w.fraTypeAdmission, Indexed("txtAdmissionType", 0), 800);
    w.txtAdmissionType[1] = NewBox(w.fraTypeAdmission, Indexed("txtAdmissionType", 1));
    w.cmdSearchAdmissionType = NewLookupButton(w.fraTypeAdmission, QStringLiteral("cmdSearchAdmissionType"));
    Row(w.fraTypeAdmission)->addLayout(CodeCell(w.txtAdmissionType[0], w.txtAdmissionType[1], w.cmdSearchAdmissionType));
    left->addWidget(w.fraTypeAdmission);

    w.fraDoctors = NewFrame(page, QStringLiteral("fraDoctors"), QStringLiteral("Doctors"));
    QGridLayout* doctors = Grid(w.fraDoctors);
    // One pass builds one doctor line. The array holds the five codes in 0 to 4 and the five names
    // in 5 to 9, so the name belonging to code i is always at i + 5: the third line uses elements
    // 2 and 7.
    for (int i = 0; i < 5; ++i) {
        QLabel* number = NewLabel(w.fraDoctors, QStringLiteral("%1.").arg(i + 1));
        if (i >= 2) {
            number->setObjectName(Indexed("lblDoctor", i - 1));
            w.lblDoctor[i - 1] = number;
        }
        w.txtDoctor[i] = NewBox(w.fraDoctors, Indexed("txtDoctor", i), 800);
        w.cmdSearchDoctor[i] = NewLookupButton(w.fraDoctors, Indexed("cmdSearchDoctor", i));
        w.txtDoctor[i + 5] = NewBox(w.fraDoctors, Indexed("txtDoctor", i + 5));
        w.txtDoctor[i + 5]->setReadOnly(true);
        w.txtDoctor[i + 5]->setFocusPolicy(Qt::ClickFocus); // display only, skipped by Tab
        doctors->addWidget(number, i, 0);
        doctors->addLayout(CodeCell(w.txtDoctor[i], w.txtDoctor[i + 5], w.cmdSearchDoctor[i]), i, 1);
    }
    left->addWidget(w.fraDoctors);

    w.fraService[0] = NewFrame(page, Indexed("fraService", 0), QStringLiteral("Services"));
    QGridLayout* services = Grid(w.fraService[0]);
    for (int i = 0; i < 5; ++i) {
        w.txtService[i] = NewBox(w.fraService[0], Indexed("txtService", i), 800);
        w.cmdSearchService[i] = NewLookupButton(w.fraService[0], Indexed("cmdSearchService", i));
        w.lblServiceDesc[i] = NewDescription(w.fraService[0], Indexed("lblServiceDesc", i));
        services->addWidget(NewLabel(w.fraService[0], QStringLiteral("%1.").arg(i + 1)), i, 0);
        services->addLayout(CodeCell(w.txtService[i], w.lblServiceDesc[i], w.cmdSearchService[i]), i, 1);
    }
    left->addWidget(w.fraService[0]);
    left->addStretch(1);

    // Middle: hospital plan, vital signs, how admitted, brought by.
    w.fraHospPlan = NewFrame(page, QStringLiteral("fraHospPlan"), QStringLiteral("Hospital Plan"), kRed);
    QGridLayout* plan = Grid(w.fraHospPlan);
    w.optAccountType[0] = NewOption(w.fraHospPlan, "optAccountType", 0, QStringLiteral("Company"));
    w.optAccountType[1] = NewOption(w.fraHospPlan, "optAccountType", 1, QStringLiteral("Personal"));
    plan->addLayout(Cell({w.optAccountType[0], w.optAccountType[1]}), 0, 0, 1, 2);
    w.txtAccount = NewBox(w.fraHospPlan, QStringLiteral("txtAccount"), 1100);
    w.lblAccount = NewDescription(w.fraHospPlan, QStringLiteral("lblAccount"));
    plan->addWidget(NewLabel(w.fraHospPlan, QStringLiteral("Acct. No.")), 1, 0);
    plan->addLayout(CodeCell(w.txtAccount, w.lblAccount), 1, 1);
    w.lblConsultation[8] = NewLabel(w.fraHospPlan, QStringLiteral("LOA Number"), Indexed("lblConsultation", 8));
    w.txtLOANum = NewBox(w.fraHospPlan, QStringLiteral("txtLOANum"));
    plan->addWidget(w.lblConsultation[8], 2, 0);
    plan->addWidget(w.txtLOANum, 2, 1);
    w.lblConsultation[11] = NewLabel(w.fraHospPlan, QStringLiteral("Approval No."), Indexed("lblConsultation", 11));
    w.txtApprovalNo = NewBox(w.fraHospPlan, QStringLiteral("txtApprovalNo"), 0, 100);
    plan->addWidget(w.lblConsultation[11], 3, 0);
    plan->addWidget(w.txtApprovalNo, 3, 1);
    w.lblActionSlip = NewLabel(w.fraHospPlan, QStringLiteral("Action Slip Number:"), QStringLiteral("lblActionSlip"));
    w.txtActionSlipNo = NewBox(w.fraHospPlan, QStringLiteral("txtActionSlipNo"));
    plan->addWidget(w.lblActionSlip, 4, 0);
    plan->addWidget(w.txtActionSlipNo, 4, 1);
    w.chkHouseCase = NewCheck(w.fraHospPlan, QStringLiteral("chkHouseCase"), QStringLiteral("House Case"));
    w.chkMervale = NewCheck(w.fraHospPlan, QStringLiteral("chkMervale"), QStringLiteral("Mervale Patient"));
    plan->addLayout(Cell({w.chkHouseCase, w.chkMervale}), 5, 0, 1, 2);
    middle->addWidget(w.fraHospPlan);

    w.fraVital = NewFrame(page, QStringLiteral("fraVital"), QStringLiteral("Vital Signs"));
    QGridLayout* vital = Grid(w.fraVital);
    w.txtWeight = NewBox(w.fraVital, QStringLiteral("txtWeight"), 800, 5);
    w.txtBP = NewBox(w.fraVital, QStringLiteral("txtBP"), 800, 7);
    w.txtTemperature = NewBox(w.fraVital, QStringLiteral("txtTemperature"), 800, 5);
    w.txtPulse = NewBox(w.fraVital, QStringLiteral("txtPulse"), 800, 7);
    w.txtRespiratory = NewBox(w.fraVital, QStringLiteral("txtRespiratory"), 800, 7);
    w.txtHeight = NewBox(w.fraVital, QStringLiteral("txtHeight"), 800, 5);
    w.txtOxygenSat = NewBox(w.fraVital, QStringLiteral("txtOxygenSat"), 800, 7);
    w.txtWaist = NewBox(w.fraVital, QStringLiteral("txtWaist"), 800, 5);
    // Made ahead of the table because Form_Load writes the site's height unit into this caption
    // later and needs a pointer to it. The other vital-sign captions do not change and are created
    // inside the table.
    w.lblConsultation[2] = NewLabel(w.fraVital, QStringLiteral("Height"), Indexed("lblConsultation", 2));
    const struct {
        QWidget* caption;
        QLineEdit* box;
        int row;
        int col;
    } vitals[] = {
        {NewLabel(w.fraVital, QStringLiteral("Weight (kg)")), w.txtWeight, 0, 0},
        {NewLabel(w.fraVital, QStringLiteral("BP")), w.txtBP, 0, 2},
        {NewLabel(w.fraVital, QStringLiteral("Temp. (\u00B0C)")), w.txtTemperature, 1, 0},
        {NewLabel(w.fraVital, QStringLiteral("Pulse (/min)")), w.txtPulse, 1, 2},
        {NewLabel(w.fraVital, QStringLiteral("Resp. (/min)")), w.txtRespiratory, 2, 0},
        {w.lblConsultation[2], w.txtHeight, 2, 2},
        {NewLabel(w.fraVital, QStringLiteral("O2 Sat.")), w.txtOxygenSat, 3, 0},
        {NewLabel(w.fraVital, QStringLiteral("Waist (cm)")), w.txtWaist, 3, 2},
    };
    for (const auto& v : vitals) {
        vital->addWidget(v.caption, v.row, v.col);
        vital->addWidget(v.box, v.row, v.col + 1);
    }
    middle->addWidget(w.fraVital);

    QHBoxLayout* arrival = Row();
    w.fraHowADM = NewFrame(page, QStringLiteral("fraHowADM"), QStringLiteral("How Admitted"));
    QVBoxLayout* how = Column(w.fraHowADM);
    const char* howCaptions[] = {"Ambulatory", "Armborne", "Wheelchair", "Stretcher"};
    for (int i = 0; i < 4; ++i) {
        w.optHowADM[i] = NewOption(w.fraHowADM, "optHowADM", i, QString::fromLatin1(howCaptions[i]));
        how->addWidget(w.optHowADM[i]);
    }
    how->addStretch(1);
    arrival->addWidget(w.fraHowADM);
    w.fraBroughtBy = NewFrame(page, QStringLiteral("fraBroughtBy"), QStringLiteral("Brought By"));
    QGridLayout* brought = Grid(w.fraBroughtBy);
    const char* broughtCaptions[] = {"Self", "Relatives", "Police", "Ambulance", "Others", "Ambul. (Uncoord)"};
    for (int i = 0; i < 6; ++i) {
        w.optBrought[i] = NewOption(w.fraBroughtBy, "optBrought", i, QString::fromLatin1(broughtCaptions[i]));
        // Fills downwards, three to a column: option 2 goes to row 2 of the first column, option 4
        // to row 1 of the second. Option 5, the last one, starts hidden and is shown at BALQ.
        brought->addWidget(w.optBrought[i], i % 3, i / 3);
    }
    arrival->addWidget(w.fraBroughtBy);
    middle->addLayout(arrival);
    middle->addStretch(1);

    // Right: chief complaints, then the classification of the site.
    w.fraChiefComplaints = NewFrame(page, QStringLiteral("fraChiefComplaints"), QStringLiteral("Chief Complaints"));
    QGridLayout* chief = Grid(w.fraChiefComplaints);
    for (int i = 0; i < 3; ++i) {
        // Each complaint has a code box, a look-up button and a description under the same index,
        // and BuildControls passes that index to the look-up handler.
        w.txtChiefID[i] = NewBox(w.fraChiefComplaints, Indexed("txtChiefID", i), 800);
        w.cmdChiefIDSearch[i] = NewLookupButton(w.fraChiefComplaints, Indexed("cmdChiefIDSearch", i));
        w.lblChiefID[i] = NewDescription(w.fraChiefComplaints, Indexed("lblChiefID", i));
        chief->addLayout(CodeCell(w.txtChiefID[i], w.lblChiefID[i], w.cmdChiefIDSearch[i]), i, 0);
    }
    w.txtChief = New<QPlainTextEdit>(w.fraChiefComplaints, QStringLiteral("txtChief"));
    w.txtChief->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    // Without this, Tab would type a tab character into the text and someone working from the
    // keyboard could not leave the box with it.
    w.txtChief->setTabChangesFocus(true);
    w.txtChief->setFixedHeight(ui::TwipsToPixelsY(900));
    chief->addWidget(w.txtChief, 3, 0);
    right->addWidget(w.fraChiefComplaints);

    w.pctClass = NewFrame(page, QStringLiteral("pctClass"), QStringLiteral("Patient Classification"));
    QGridLayout* cls = Grid(w.pctClass);
    w.optClass[3] = NewOption(w.pctClass, "optClass", 3, QStringLiteral("Service"));
    w.optClass[4] = NewOption(w.pctClass, "optClass", 4, QStringLiteral("Pay"));
    w.lblMSSNum[0] = NewLabel(w.pctClass, QStringLiteral("MSS No.:"), Indexed("lblMSSNum", 0));
    w.lblMSSNum[1] = NewLabel(w.pctClass, QStringLiteral("MSS Expiry:"), Indexed("lblMSSNum", 1));
    cls->addLayout(Cell({w.optClass[3], w.optClass[4]}), 0, 0);
    cls->addWidget(w.lblMSSNum[0], 1, 0);
    cls->addWidget(w.lblMSSNum[1], 2, 0);
    right->addWidget(w.pctClass);

    w.frAdmDiagnosis = NewFrame(page, QStringLiteral("frAdmDiagnosis"), QStringLiteral("Admitting Diagnosis"), kRed);
    w.txtAdmDiagnosis = New<QPlainTextEdit>(w.frAdmDiagnosis, QStringLiteral("txtAdmDiagnosis"));
    w.txtAdmDiagnosis->setFixedHeight(ui::TwipsToPixelsY(800));
    Row(w.frAdmDiagnosis)->addWidget(w.txtAdmDiagnosis);
    right->addWidget(w.frAdmDiagnosis);

    w.fraPxCategory = NewFrame(page, QStringLiteral("fraPxCategory"), QStringLiteral("Patient Category"), kRed);
    QGridLayout* category = Grid(w.fraPxCategory);
    // Both lists stay empty until LoadPatientCategoryLists fills them, which Form_Load does at ZQ;
    // at other sites it hides the whole frame.
    w.cboClass = New<QComboBox>(w.fraPxCategory, QStringLiteral("cboClass"));
    w.cboType = New<QComboBox>(w.fraPxCategory, QStringLiteral("cboType"));
    category->addWidget(NewLabel(w.fraPxCategory, QStringLiteral("Patient Class:")), 0, 0);
    category->addWidget(w.cboClass, 0, 1);
    category->addWidget(NewLabel(w.fraPxCategory, QStringLiteral("Patient Type:")), 1, 0);
    category->addWidget(w.cboType, 1, 1);
    category->setColumnStretch(1, 1);
    right->addWidget(w.fraPxCategory);

    w.fraERClassification = NewFrame(page, QStringLiteral("fraERClassification"), QStringLiteral("ER Classification"));
    QVBoxLayout* er = Column(w.fraERClassification);
    const char* erCaptions[] = {"Walk-In/Cash", "Private", "Company/Insurance/ Employee Accts./HMO"};
    for (int i = 0; i < 3; ++i) {
        w.optClass[i] = NewOption(w.fraERClassification, "optClass", i, QString::fromLatin1(erCaptions[i]));
        er->addWidget(w.optClass[i]);
    }
    right->addWidget(w.fraERClassification);
    right->addStretch(1);
}

void BuildEmploymentTab(frmRegister& w, QWidget* page)
{
    QGridLayout* layout = Grid(page);

    w.fraEmployment = NewFrame(page, QStringLiteral("fraEmployment"), QString());
    QGridLayout* employment = Grid(w.fraEmployment);
    w.fraEmployed = NewFrame(w.fraEmployment, QStringLiteral("fraEmployed"), QStringLiteral("Employed?"));
    QHBoxLayout* employed = Row(w.fraEmployed);
    w.optEmployed[0] = NewOption(w.fraEmployed, "optEmployed", 0, QStringLiteral("Yes"));
    w.optEmployed[1] = NewOption(w.fraEmployed, "optEmployed", 1, QStringLiteral("No"));
    employed->addWidget(w.optEmployed[0]);
    employed->addWidget(w.optEmployed[1]);
    // Location, type and employer each have a frame of their own, so optEmployed_Click can enable
    // or disable a whole question with one call.
    w.fraLocation = NewFrame(w.fraEmployment, QStringLiteral("fraLocation"), QStringLiteral("Location"));
    QHBoxLayout* location = Row(w.fraLocation);
    w.optLocation[0] = NewOption(w.fraLocation, "optLocation", 0, QStringLiteral("Local"));
    w.optLocation[1] = NewOption(w.fraLocation, "optLocation", 1, QStringLiteral("Abroad"));
    location->addWidget(w.optLocation[0]);
    location->addWidget(w.optLocation[1]);
    w.fraType = NewFrame(w.fraEmployment, QStringLiteral("fraType"), QStringLiteral("Type"));
    QHBoxLayout* type = Row(w.fraType);
    const char* typeCaptions[] = {"Self Employed", "Private", "Government"};
    for (int i = 0; i < 3; ++i) {
        w.optEmployeeType[i] = NewOption(w.fraType, "optEmployeeType", i, QString::fromLatin1(typeCaptions[i]));
        type->addWidget(w.optEmployeeType[i]);
    }
    w.txtPosition = NewBox(w.fraEmployment, QStringLiteral("txtPosition"));
    employment->addWidget(w.fraEmployed, 0, 0);
    employment->addWidget(w.fraLocation, 0, 1);
    employment->addWidget(w.fraType, 1, 0, 1, 2);
    employment->addLayout(Cell({NewLabel(w.fraEmployment, QStringLiteral("Position")), w.txtPosition}), 2, 0, 1, 2);

    w.fraEmployer = NewFrame(w.fraEmployment, QStringLiteral("fraEmployer"), QStringLiteral("Employer"));
    QGridLayout* employer = Grid(w.fraEmployer);
    const struct {
        QLineEdit** box;
        const char* name;
        const char* caption;
    } employerBoxes[] = {
        {&w.txtEmployer, "txtEmployer", "Name"},
        {&w.txtEmployerAddress, "txtEmployerAddress", "Address"},
        {&w.txtEmployerTelNo, "txtEmployerTelNo", "Tel. No."},
        {&w.txtEmployerFax, "txtEmployerFax", "Fax No."},
        {&w.txtEmployerEmail, "txtEmployerEmail", "Email"},
    };
    int row = 0;
    for (const auto& e : employerBoxes) {
        *e.box = NewBox(w.fraEmployer, QString::fromLatin1(e.name));
        employer->addWidget(NewLabel(w.fraEmployer, QString::fromLatin1(e.caption)), row, 0);
        employer->addWidget(*e.box, row, 1);
        ++row;
    }
    employment->addWidget(w.fraEmployer, 3, 0, 1, 2);
    layout->addWidget(w.fraEmployment, 0, 0);

    // Insurance, PhilHealth and senior citizen.
    w.fraInsurance = NewFrame(page, QStringLiteral("fraInsurance"), QString());
    QVBoxLayout* insurance = Column(w.fraInsurance);
    // Builds one Yes/No question. Element 0 is Yes and element 1 is No; FollowYes and the other
    // option rules depend on that order. If the address of a box is given, a text box is created
    // as well and starts disabled until Yes is chosen. The "Senior Citizen?" question passes null
    // and gets no box.
    auto yesNo = [&](QGroupBox*& frame, const char* frameName, const char* title, std::array<QRadioButton*, 2>& options,
                     const char* optionName, QLineEdit** box, const char* boxName, const char* boxCaption,
                     int maxLength) {
        frame = NewFrame(w.fraInsurance, QString::fromLatin1(frameName), QString::fromLatin1(title));
        QGridLayout* grid = Grid(frame);
        options[0] = NewOption(frame, optionName, 0, QStringLiteral("Yes"));
        options[1] = NewOption(frame, optionName, 1, QStringLiteral("No"));
        grid->addLayout(Cell({options[0], options[1]}), 0, 0, 1, 2);
        if (box) {
            *box = NewBox(frame, QString::fromLatin1(boxName), 0, maxLength);
            (*box)->setEnabled(false);
            grid->addWidget(NewLabel(frame, QString::fromLatin1(boxCaption)), 1, 0);
            grid->addWidget(*box, 1, 1);
        }
        insurance->addWidget(frame);
    };
    yesNo(w.fraHMO, "fraHMO", "With Health Insurance / HMO?", w.optHMO, "optHMO", &w.txtHMOInsurance,
          "txtHMOInsurance", "Name of Health Insurance", 0);
    yesNo(w.fraPhilhealth, "fraPhilhealth", "With PhilHealth?", w.optPhilhealth, "optPhilhealth", &w.txtPHIC,
          "txtPHIC", "PhilHealth No.", 50);
    yesNo(w.fraSC, "fraSC", "Senior Citizen?", w.optSenior, "optSenior", nullptr, nullptr, nullptr, 0);
    yesNo(w.fraSCcard, "fraSCcard", "With Senior Citizen Card?", w.optSCcard, "optSCcard", &w.txtSCcard, "txtSCcard",
          "Senior Citizen card no.", 0);
    w.optSenior[0]->setEnabled(false); // the senior flag follows the age
    w.optSenior[1]->setEnabled(false);
    // The card question opens when optSenior_Click finds "Yes" selected.
    w.fraSCcard->setEnabled(false);
    insurance->addStretch(1);
    layout->addWidget(w.fraInsurance, 0, 1);

    // Dependents.
    w.fraDependents = NewFrame(page, QStringLiteral("fraDependents"), QStringLiteral("Dependents"));
    QVBoxLayout* dependents = Column(w.fraDependents);
    w.txtDependent = NewBox(w.fraDependents, QStringLiteral("txtDependent"));
    w.dtpBirthDependent = New<QDateEdit>(w.fraDependents, QStringLiteral("dtpBirthDependent"));
    w.dtpBirthDependent->setDisplayFormat(QStringLiteral("MM/dd/yyyy"));
    w.dtpBirthDependent->setCalendarPopup(true);
    w.cmdAddDependents = New<QPushButton>(w.fraDependents, QStringLiteral("cmdAddDependents"));
    w.cmdAddDependents->setText(QStringLiteral("Add"));
    w.cmdDeleteDep = New<QPushButton>(w.fraDependents, QStringLiteral("cmdDeleteDep"));
    w.cmdDeleteDep->setText(QStringLiteral("Delete All"));
    QHBoxLayout* entry = Row();
    entry->addWidget(NewLabel(w.fraDependents, QStringLiteral("Name")));
    entry->addWidget(w.txtDependent, 1);
    entry->addWidget(NewLabel(w.fraDependents, QStringLiteral("Birth Date")));
    entry->addWidget(w.dtpBirthDependent);
    entry->addWidget(w.cmdAddDependents);
    entry->addWidget(w.cmdDeleteDep);
    dependents->addLayout(entry);
    w.mshflexDependents = New<ui::FlexGrid>(w.fraDependents, QStringLiteral("mshflexDependents"));
    w.mshflexDependents->setMinimumHeight(ui::TwipsToPixelsY(1100));
    dependents->addWidget(w.mshflexDependents);
    layout->addWidget(w.fraDependents, 1, 0, 1, 2);
    layout->setColumnStretch(0, 1);
    layout->setColumnStretch(1, 1);
}

void BuildAdditionalTab(frmRegister& w, QWidget* page)
{
    QGridLayout* layout = Grid(page);

    QGridLayout* checks = Grid(nullptr);
    const struct {
        QCheckBox** check;
        const char* name;
        const char* caption;
    } programmes[] = {
        {&w.chkRepat, "chkRepat", "Repatriated"},
        {&w.chkPEME, "chkPEME", "PEME Patient"},
        {&w.chkDOTS, "chkDOTS", "DOTS"},
        {&w.chkChemo, "chkChemo", "Chemo Patient"},
        {&w.chkRTherapy, "chkRTherapy", "RadioTherapy Patient"},
        {&w.chkHemo, "chkHemo", "Hemo Patient"},
        {&w.chkDiabet, "chkDiabet", "Diabet"},
        {&w.chkHomeCare, "chkHomeCare", "Home Care Patient"},
        {&w.chkRehab, "chkRehab", "Rehab Patient"},
        {&w.chkOMP, "chkOMP", "OMP Patient"},
        {&w.chkCPClearance, "chkCPClearance", "CP Clearance"},
    };
    int i = 0;
    for (const auto& p : programmes) {
        *p.check = NewCheck(page, QString::fromLatin1(p.name), QString::fromLatin1(p.caption));
        // Four boxes to a row: eleven boxes fill two rows and three places of the third, which
        // leaves row 2, column 3 for the bed number added below. A twelfth programme would land on
        // that cell.
        checks->addWidget(*p.check, i / 4, i % 4);
        ++i;
    }
    w.txtBedNumber = NewBox(page, QStringLiteral("txtBedNumber"), 1200);
    QHBoxLayout* bed = Cell({NewLabel(page, QStringLiteral("Bed No:")), w.txtBedNumber});
    bed->addStretch(1);
    checks->addLayout(bed, 2, 3);
    layout->addLayout(checks, 0, 0, 1, 2);

    w.frmMember[0] = NewFrame(page, Indexed("frmMember", 0), QStringLiteral("Condition on Arrival"));
    QGridLayout* condition = Grid(w.frmMember[0]);
    w.optCondition[0] = NewOption(w.frmMember[0], "optCondition", 0, QStringLiteral("Alert"));
    w.optCondition[1] = NewOption(w.frmMember[0], "optCondition", 1, QStringLiteral("Unsconscious"));
    // Check boxes and not options, because a patient may respond to both kinds of stimuli.
    w.chkResponse[0] = NewCheck(w.frmMember[0], Indexed("chkResponse", 0), QStringLiteral("Verbal Stimuli"));
    w.chkResponse[1] = NewCheck(w.frmMember[0], Indexed("chkResponse", 1), QStringLiteral("Painful Stimuli"));
    condition->addWidget(w.optCondition[0], 0, 0);
    condition->addWidget(w.optCondition[1], 1, 0);
    condition->addWidget(NewLabel(w.frmMember[0], QStringLiteral("Responds to:")), 0, 1);
    condition->addWidget(w.chkResponse[0], 1, 1);
    condition->addWidget(w.chkResponse[1], 2, 1);
    layout->addWidget(w.frmMember[0], 1, 0);

    w.frmMember[2] = NewFrame(page, Indexed("frmMember", 2), QStringLiteral("Member Information"));
    QGridLayout* member = Grid(w.frmMember[2]);
    w.txtSeafarer = NewBox(w.frmMember[2], QStringLiteral("txtSeafarer"));
    w.txtVesselName = NewBox(w.frmMember[2], QStringLiteral("txtVesselName"));
    w.cmdVessel = NewLookupButton(w.frmMember[2], QStringLiteral("cmdVessel"));
    w.dtpEmbarkment = New<ui::MaskedEdit>(w.frmMember[2], QStringLiteral("dtpEmbarkment"));
    w.dtpdisEmbarkment = New<ui::MaskedEdit>(w.frmMember[2], QStringLiteral("dtpdisEmbarkment"));
    for (ui::MaskedEdit* date : {w.dtpEmbarkment, w.dtpdisEmbarkment}) {
        date->SetMask(QStringLiteral("##/##/####"));
        date->setFixedWidth(ui::TwipsToPixelsX(1300));
    }
    w.lblValidity = NewLabel(w.frmMember[2], QStringLiteral("Membership validity already lapsed."),
                             QStringLiteral("lblValidity"));
    ui::SetForeColor(w.lblValidity, kRed);
    member->addWidget(NewLabel(w.frmMember[2], QStringLiteral("Seafarer: ")), 0, 0);
    member->addWidget(w.txtSeafarer, 0, 1);
    member->addWidget(NewLabel(w.frmMember[2], QStringLiteral("Vessel Name:")), 1, 0);
    member->addLayout(Cell({w.txtVesselName, w.cmdVessel}), 1, 1);
    member->addWidget(NewLabel(w.frmMember[2], QStringLiteral("Date Embarked:")), 2, 0);
    member->addWidget(w.dtpEmbarkment, 2, 1);
    member->addWidget(NewLabel(w.frmMember[2], QStringLiteral("Date Disembarked:")), 3, 0);
    member->addWidget(w.dtpdisEmbarkment, 3, 1);
    member->addWidget(w.lblValidity, 4, 0, 1, 2);
    layout->addWidget(w.frmMember[2], 1, 1, 2, 1);

    w.frmMember[3] = NewFrame(page, Indexed("frmMember", 3), QStringLiteral("Medico Legal"));
    QHBoxLayout* legal = Row(w.frmMember[3]);
    w.optMedicoLegalYes = New<QRadioButton>(w.frmMember[3], QStringLiteral("optMedicoLegalYes"));
    w.optMedicoLegalYes->setText(QStringLiteral("Yes"));
    w.optMedicoLegalNo = New<QRadioButton>(w.frmMember[3], QStringLiteral("optMedicoLegalNo"));
    w.optMedicoLegalNo->setText(QStringLiteral("No"));
    legal->addWidget(w.optMedicoLegalYes);
    legal->addWidget(w.optMedicoLegalNo);
    layout->addWidget(w.frmMember[3], 2, 0);

    w.frmMember[1] = NewFrame(page, Indexed("frmMember", 1), QStringLiteral("Trauma"));
    QGridLayout* trauma = Grid(w.frmMember[1]);
    const char* traumaCaptions[] = {"NOI", "TOI", "POI", "DOI"};
    for (int t = 0; t < 4; ++t) {
        w.txtTrauma[t] = NewBox(w.frmMember[1], Indexed("txtTrauma", t));
        trauma->addWidget(NewLabel(w.frmMember[1], QString::fromLatin1(traumaCaptions[t])), t, 0);
        trauma->addWidget(w.txtTrauma[t], t, 1);
    }
    layout->addWidget(w.frmMember[1], 3, 0);

    w.dtpExpiration = New<QDateEdit>(page, QStringLiteral("dtpExpiration"));
    w.dtpExpiration->setDisplayFormat(QStringLiteral("MM/dd/yyyy"));
    w.dtpExpiration->setCalendarPopup(true);
    layout->addLayout(Cell({NewLabel(page, QStringLiteral("Expiration Period")), w.dtpExpiration}), 3, 1,
                      Qt::AlignTop | Qt::AlignLeft);

    // A spare date picker that nothing shows.
    w.dtpBirth = New<QDateEdit>(page, QStringLiteral("dtpBirth"));
    w.dtpBirth->hide();
    layout->setRowStretch(4, 1);
}

void BuildOtherAdditionalTab(frmRegister& w, QWidget* page)
{
    // This page and the one before it carry the same tab caption, but Form_Load does not offer
    // both together: ZQ gets page 3, the other sites get page 4 if ShowAddlInfo is on. Both have
    // medico-legal and arrival questions, held in separate controls.
    QGridLayout* layout = Grid(page);
    w.frmMember[4] = NewFrame(page, Indexed("frmMember", 4), QStringLiteral("Medico Legal"));
    QHBoxLayout* legal = Row(w.frmMember[4]);
    w.optAddMedLegal[0] = NewOption(w.frmMember[4], "optAddMedLegal", 0, QStringLiteral("Yes"));
    w.optAddMedLegal[1] = NewOption(w.frmMember[4], "optAddMedLegal", 1, QStringLiteral("No"));
    legal->addWidget(w.optAddMedLegal[0]);
    legal->addWidget(w.optAddMedLegal[1]);
    layout->addWidget(w.frmMember[4], 0, 0);

    w.frmMember[5] = NewFrame(page, Indexed("frmMember", 5), QStringLiteral("Case"));
    QHBoxLayout* kind = Row(w.frmMember[5]);
    w.optCase[0] = NewOption(w.frmMember[5], "optCase", 0, QStringLiteral("Emergency"));
    w.optCase[1] = NewOption(w.frmMember[5], "optCase", 1, QStringLiteral("Non-emergency"));
    kind->addWidget(w.optCase[0]);
    kind->addWidget(w.optCase[1]);
    layout->addWidget(w.frmMember[5], 1, 0);

    w.frmMember[6] = NewFrame(page, Indexed("frmMember", 6), QStringLiteral("Condition on Arrival"));
    QGridLayout* condition = Grid(w.frmMember[6]);
    const char* captions[] = {"Good", "Fair", "Poor", "Shock", "Hemorrhagic", "DOA"};
    for (int i = 0; i < 6; ++i) {
        w.optArrivalCondition[i] = NewOption(w.frmMember[6], "optArrivalCondition", i, QString::fromLatin1(captions[i]));
        condition->addWidget(w.optArrivalCondition[i], i % 3, i / 3);
    }
    layout->addWidget(w.frmMember[6], 2, 0);

    w.fraPWD = NewFrame(page, QStringLiteral("fraPWD"), QStringLiteral("PWD?"));
    QHBoxLayout* pwd = Row(w.fraPWD);
    w.optPWD[0] = NewOption(w.fraPWD, "optPWD", 0, QStringLiteral("Yes"));
    w.optPWD[1] = NewOption(w.fraPWD, "optPWD", 1, QStringLiteral("No"));
    pwd->addWidget(w.optPWD[0]);
    pwd->addWidget(w.optPWD[1]);
    layout->addWidget(w.fraPWD, 0, 1);

    w.fraPWDCard = NewFrame(page, QStringLiteral("fraPWDCard"), QStringLiteral("With PWD Card?"));
    QGridLayout* card = Grid(w.fraPWDCard);
    w.optPWDCard[0] = NewOption(w.fraPWDCard, "optPWDCard", 0, QStringLiteral("Yes"));
    w.optPWDCard[1] = NewOption(w.fraPWDCard, "optPWDCard", 1, QStringLiteral("No"));
    w.txtPWDCard = NewBox(w.fraPWDCard, QStringLiteral("txtPWDCard"));
    w.txtPWDCard->setEnabled(false);
    card->addLayout(Cell({w.optPWDCard[0], w.optPWDCard[1]}), 0, 0, 1, 2);
    card->addWidget(NewLabel(w.fraPWDCard, QStringLiteral("PWD card no.")), 1, 0);
    card->addWidget(w.txtPWDCard, 1, 1);
    // Two levels have to open in turn: "Yes" to PWD enables this frame, and "Yes" to the card
    // enables the number box inside it. In Qt a child of a disabled frame stays disabled whatever
    // its own setting.
    w.fraPWDCard->setEnabled(false);
    layout->addWidget(w.fraPWDCard, 1, 1);
    layout->setRowStretch(3, 1);
    layout->setColumnStretch(2, 1);
}

// The window's hidden picture buttons and their caption labels: the toolbar runs their handlers.
void BuildHiddenButtons(frmRegister& w)
{
    const struct {
        QPushButton** button;
        const char* name;
        QLabel** label;
        const char* labelName;
        const char* caption;
    } buttons[] = {
        {&w.cmdRegistered, "cmdRegistered", &w.lblRegistered, "lblRegistered", "Registered Patient"},
        {&w.cmdSearch, "cmdSearch", &w.lblSearchPatient, "lblSearchPatient", "Search Patient"},
        {&w.cmdSave, "cmdSave", &w.lblSave, "lblSave", "Save"},
        {&w.cmdIgnore, "cmdIgnore", &w.lblIgnore, "lblIgnore", "Ignore Entries"},
        {&w.cmdOptions, "cmdOptions", &w.lblExit, "lblExit", "Exit"},
    };
    // The loop leaves the pushbuttons both disabled and hidden, and their labels hidden, so none
    // of them takes part in the visible layout or in tabbing.
    for (const auto& b : buttons) {
        *b.button = New<QPushButton>(&w, QString::fromLatin1(b.name));
        (*b.button)->setText(QString::fromLatin1(b.caption));
        (*b.button)->setEnabled(false);
        (*b.button)->hide();
        *b.label = NewLabel(&w, QString::fromLatin1(b.caption), QString::fromLatin1(b.labelName));
        (*b.label)->hide();
    }
}

} // namespace

// Null when no registration window exists. The window can be closed and destroyed between two
// calls, so ask again and do not keep the pointer.
frmRegister* OpenRegisterWindow() { return g_open.data(); }

frmRegister::frmRegister(QWidget* parent) : QDialog(parent)
{
    g_open = this;
    setObjectName(QStringLiteral("frmRegister"));
    setWindowTitle(QStringLiteral("EMERGENCY ROOM - Patient Registration"));
    QFont font = QApplication::font();
    // Tahoma first, then the application's own family for a workstation where Tahoma is not
    // installed.
    font.setFamilies({QStringLiteral("Tahoma"), QApplication::font().family()});
    setFont(font);
    // BuildControls has to come first, because the steps after it work on the controls it creates.
    // Form_Load comes last, as it adjusts a window that is already complete.
    BuildControls();
    InstallFieldEntry();
    InstallCodeLookups();
    SetTabOrder();
    InstallOptionKeys();
    LimitBoxesToColumnWidths();
    RegLoadedFromMaster = false;
    // An exception that left the constructor would mean no window at all. Caught here, the error
    // is shown and the window opens with whatever Form_Load had set up by then.
    try {
        Form_Load();
    } catch (const std::exception& e) {
        core::ShowErrorBox(e);
    }
}

frmRegister::~frmRegister()
{
    // A newer window may have registered itself in the meantime, and its entry must survive the
    // end of this one.
    if (g_open == this)
        g_open = nullptr;
}

quint32 frmRegister::CaptionColor(const QWidget* control)
{
    return ui::CaptionColor(control);
}

void frmRegister::BuildControls()
{
    auto* main = new QVBoxLayout(this);
    main->setContentsMargins(4, 0, 4, 4);
    main->setSpacing(2);
    BuildHeader(*this, main);

    tabRegistration = New<QTabWidget>(this, QStringLiteral("tabRegistration"));
    // The doubled ampersand shows as a single one; a single ampersand would mark the next
    // character as a shortcut letter.
    const char* tabCaptions[] = {"Personal Information", "Consultation Information", "Employment && Dependent",
                                 "Additional Information", "Additional Information"};
    std::array<QWidget*, 5> pages{};
    // The page number is also the tab index that Form_Load and Form_Initialize use. A hidden tab
    // keeps its index, so hiding pages does no harm, but inserting or reordering pages would shift
    // the numbers used there.
    for (int i = 0; i < 5; ++i) {
        pages[i] = new QWidget(tabRegistration);
        pages[i]->setObjectName(QStringLiteral("tabPage%1").arg(i));
        tabRegistration->addTab(pages[i], QString::fromLatin1(tabCaptions[i]));
    }
    BuildPersonalTab(*this, pages[0]);
    BuildConsultationTab(*this, pages[1]);
    BuildEmploymentTab(*this, pages[2]);
    BuildAdditionalTab(*this, pages[3]);
    BuildOtherAdditionalTab(*this, pages[4]);
    main->addWidget(tabRegistration, 1);
    BuildHiddenButtons(*this);

    // Designed state: the selected options, the hidden and disabled controls.
    optBrought[0]->setChecked(true);
    // The options are set before the groups and their handlers exist, so no rule runs here. That
    // is why the account boxes are disabled by hand further down, to match the selected
    // "Personal".
    optHowADM[0]->setChecked(true);
    optAccountType[1]->setChecked(true);
    optClass[0]->setChecked(true);
    // Everything that belongs to certain sites or settings starts hidden, and Form_Load shows what
    // applies. BALQ, for example, shows optBrought[5], pctClass and frAdmDiagnosis, and ZQ the
    // action slip number.
    for (QWidget* hidden : std::initializer_list<QWidget*>{
             optBrought[5], optClass[1], pctClass, lblMSSNum[0], lblMSSNum[1], frAdmDiagnosis, lblConsultation[11],
             txtApprovalNo, lblActionSlip, txtActionSlipNo, chkHouseCase, chkMervale, lblValidity, dtpBirth})
        hidden->hide();
    for (QWidget* disabled : std::initializer_list<QWidget*>{optClass[1], txtAccount, txtLOANum, txtApprovalNo})
        disabled->setEnabled(false);

    // Option groups: selecting an option by code runs the same reaction as a click.
    grpType = NewGroup(this, optType);
    grpSex = NewGroup(this, optSex);
    grpAccountType = NewGroup(this, optAccountType);
    grpHowADM = NewGroup(this, optHowADM);
    grpBrought = NewGroup(this, optBrought);
    // This group joins options from two frames: 0 to 2 from "ER Classification", 3 and 4 from
    // "Patient Classification". Code that goes through the group therefore has to think of both
    // frames.
    grpClass = NewGroup(this, optClass);
    grpEmployed = NewGroup(this, optEmployed);
    grpLocation = NewGroup(this, optLocation);
    grpEmployeeType = NewGroup(this, optEmployeeType);
    grpHMO = NewGroup(this, optHMO);
    grpPhilhealth = NewGroup(this, optPhilhealth);
    grpSenior = NewGroup(this, optSenior);
    grpSCcard = NewGroup(this, optSCcard);
    grpCondition = NewGroup(this, optCondition);
    grpAddMedLegal = NewGroup(this, optAddMedLegal);
    grpCase = NewGroup(this, optCase);
    grpArrivalCondition = NewGroup(this, optArrivalCondition);
    grpPWD = NewGroup(this, optPWD);
    grpPWDCard = NewGroup(this, optPWDCard);
    // These two buttons are single members and not an array, so they are added by hand. Yes gets 0
    // and No gets 1, the same order as in the other Yes/No groups.
    grpMedicoLegal = new ui::OptionGroup(this);
    grpMedicoLegal->Add(0, optMedicoLegalYes);
    grpMedicoLegal->Add(1, optMedicoLegalNo);

    // Connects a group's click to a member function of the window. The call goes through Guarded,
    // because an exception must not travel out of a slot into Qt's event loop. Groups that are not
    // listed below just hold a choice and change nothing else.
    const auto rule = [this](ui::OptionGroup* group, void (frmRegister::*handler)(int)) {
        connect(group, &ui::OptionGroup::Click, this, [this, handler](int index) {
            Guarded([&] { (this->*handler)(index); });
        });
    };
    rule(grpAccountType, &frmRegister::optAccountType_Click);
    rule(grpEmployed, &frmRegister::optEmployed_Click);
    rule(grpHMO, &frmRegister::optHMO_Click);
    rule(grpPhilhealth, &frmRegister::optPhilhealth_Click);
    rule(grpPWD, &frmRegister::optPWD_Click);
    rule(grpPWDCard, &frmRegister::optPWDCard_Click);
    rule(grpSCcard, &frmRegister::optSCcard_Click);
    rule(grpSenior, &frmRegister::optSenior_Click);
    rule(grpSex, &frmRegister::optSex_Click);

    // The small handlers: the informant check box, the dependents, the complaint look-up buttons, the combo boxes.
    connect(chkSamePatient, &QCheckBox::toggled, this, [this] { Guarded([&] { chkSamePatient_Click(); }); });
    // The buttons pass through Guarded like the option rules do, since their handlers too are
    // started by Qt and have no caller that could catch an error.
    connect(cmdAddDependents, &QPushButton::clicked, this, [this] { Guarded([&] { cmdAddDependents_Click(); }); });
    connect(cmdDeleteDep, &QPushButton::clicked, this, [this] { Guarded([&] { cmdDeleteDep_Click(); }); });
    for (int i = 0; i < int(cmdChiefIDSearch.size()); ++i)
        connect(cmdChiefIDSearch[i], &QPushButton::clicked, this,
                [this, i] { Guarded([&] { cmdChiefIDSearch_Click(i); }); });
    connect(ui::KeyHook::OnWidget(cboClass), &ui::KeyHook::KeyPress, this, &frmRegister::cboClass_KeyPress);
    connect(ui::KeyHook::OnWidget(cboType), &ui::KeyHook::KeyPress, this, &frmRegister::cboType_KeyPress);

    // The window sees every key before its controls.
    connect(ui::KeyHook::OnWindow(this), &ui::KeyHook::KeyPress, this, &frmRegister::Form_KeyPress);
    installEventFilter(new WindowKeys(this));

    // A fixed window that fits a 1024 x 768 screen, centred on the screen.
    resize(sizeHint().boundedTo(QSize(1010, 712)).expandedTo(minimumSizeHint()));
    ui::SetFixedDialog(this);
    ui::CenterOnScreen(this);
}

// Tells a real return to this window from the end of one of its own message boxes. When activation
// is lost, the window that took it is examined and the result is kept in activationLostToMessage_.
// When activation comes back, the flag is read and cleared in one step: if it was set,
// Form_Activate is skipped this once; if not, it runs.
void frmRegister::changeEvent(QEvent* event)
{
    QDialog::changeEvent(event);
    if (event->type() != QEvent::ActivationChange)
        return;
    if (!isActiveWindow()) {
        // A message box, or a window this one opened over itself (the pick list, the master search, a sign-in),
        // gives the activation back when it closes: the nurse is still in the same registration.
        QWidget* active = QApplication::activeWindow();
        bool ownWindow = false;
        // Climbs the parent chain of the window that is now active, so a dialog opened from
        // another dialog of this window still counts as its own. If another program took over,
        // activeWindow() is null, the loop does not run and the flag becomes false, so coming back
        // runs Form_Activate.
        for (QWidget* p = active ? active->parentWidget() : nullptr; p && !ownWindow; p = p->parentWidget())
            ownWindow = p == this;
        activationLostToMessage_ = qobject_cast<QMessageBox*>(active) != nullptr || ownWindow;
        return;
    }
    // Closing a message box or a window of its own gives the activation back; only a return from another window
    // activates the window anew (and arms the last-name search).
    if (!std::exchange(activationLostToMessage_, false))
        Form_Activate();
}

void frmRegister::showEvent(QShowEvent* event) { QDialog::showEvent(event); }

void frmRegister::closeEvent(QCloseEvent* event) { QDialog::closeEvent(event); }

// ---- Set-up ------------------------------------------------------------------------------------------------------

void frmRegister::Form_Load()
{
    const auto& params = core::AppParams;
    const QString& site = core::SiteCode;

    core::LoadHospitalSettings();
    // ServerNow is refreshed before anything reads it: the registration time, the latest birth
    // date for dependents and the earliest expiry date all come from the server's clock and not
    // from the workstation's.
    core::RefreshServerDate();
    const QDate today = core::ServerNow.date();

    mskBirthDate->SetMask(BirthDateMask());

    if (core::CodeSearch)
        core::CodeSearch->setSearchMode(true);

    ShowRegistrationTime(core::ServerNow);

    ResetDependentsGrid();

    // ZQ works with a different set of pages: it has page 3 and the patient category lists, while
    // the other sites have page 2, page 4 if the setting asks for it, and no patient category.
    // Visibility is set explicitly on both branches, so neither relies on how the pages were
    // built.
    if (site != u"ZQ") {
        tabRegistration->setTabVisible(2, true);
        tabRegistration->setTabVisible(3, false);
        tabRegistration->setTabVisible(4, params.ShowAddlInfo());
        fraInformant->setVisible(params.ShowInformant());
        fraPxCategory->hide();
    } else {
        fraERClassification->hide();
        tabRegistration->setTabVisible(2, false);
        tabRegistration->setTabVisible(4, false);
        tabRegistration->setTabVisible(3, true);
        optAccountType[0]->setText(QStringLiteral("COA"));
        optAccountType[1]->setText(QStringLiteral("Pay"));
        // The minimum keeps an expiry date from lying in the past; today itself is allowed and is
        // the starting value.
        dtpExpiration->setMinimumDate(today);
        dtpExpiration->setDate(today);
        lblConsultation[8]->hide();
        txtLOANum->hide();
        fraTypeAdmission->hide();
        // Runs two queries. If one fails, the exception ends Form_Load and the constructor shows
        // it; the set-up below this point is then not done.
        LoadPatientCategoryLists();
        lblActionSlip->show();
        txtActionSlipNo->show();
    }
    if (site == u"TIPVE") {
        fraBroughtBy->setTitle(QStringLiteral("Mode of Arrival"));
        tabRegistration->setTabText(1, QStringLiteral("Admission Information"));
        tabRegistration->setTabText(2, QStringLiteral("Account Information"));
    }
    if (site == u"FYLOR") {
        // At FYLOR nationality (2) and religion (3) lose their red, while street (9) and barangay
        // (10) gain it. These lines change colours and nothing else.
        SetCaptionColor(lblpersonal[2], kBlack);
        SetCaptionColor(lblpersonal[3], kBlack);
        SetCaptionColor(lblpersonal[9], kRed);
        SetCaptionColor(lblpersonal[10], kRed);
    }
    if (site == u"ORQ") {
        // Caption 4 is the telephone number.
        SetCaptionColor(lblpersonal[4], kRed);
        SetCaptionColor(fraTypeAdmission, kRed);
    }
    // Leaves the last name as the one name box that accepts typing, so that work on a patient
    // starts with a search for the name.
    EnablePatientEntry(false);
    if (core::NurseERAllowEditAdmTime) {
        // The pickers sit in fraHospital, which was just disabled. Their own setting is
        // remembered, so they become usable as soon as the frame is enabled for a patient.
        dtpDateRegister[0]->setEnabled(true);
        dtpDateRegister[1]->setEnabled(true);
    }
    // The setting decides whether the company class is selected from the start. Form_Initialize
    // repeats the line, so a cleared window begins in the same state as a new one.
    grpClass->setValue(2, core::NurseERPersonalAsCharge);
    fraERClassification->setEnabled(!core::NurseDisableERClassificationTag);
    if (core::NurseERMustVSRegistration)
        SetCaptionColor(fraVital, kRed);
    if (site == u"GADEN")
        for (int index : {0, 5, 7, 12, 13, 14, 37, 30})
            SetCaptionColor(lblpersonal[index], kRed);
    // "Height" has 6 letters and is filled up with 17 spaces to 23 characters, so the unit begins
    // at the 24th. A longer caption would use up some of the padding and not be cut.
    lblConsultation[2]->setText(QStringLiteral("Height").leftJustified(23, u' ') + params.ERHeightUnit());
    if (params.RequirePHIC())
        SetCaptionColor(fraPhilhealth, kRed);
    if (params.RequireHMO())
        SetCaptionColor(fraHMO, kRed);
    if (params.RequireSC()) {
        SetCaptionColor(fraSC, kRed);
        SetCaptionColor(fraSCcard, kRed);
    }
    if (site == u"BALQ") {
        // BALQ records ambulance arrivals in two kinds: option 3 gets a new caption, and option 5,
        // hidden elsewhere, is shown for the other kind.
        optBrought[3]->setText(QStringLiteral("Ambul. (Coord)"));
        optBrought[5]->show();
        pctClass->show();
        fraTypeAdmission->hide();
        SetCaptionColor(lblpersonal[3], kBlack);
        fraERClassification->hide();
        fraSex->setTitle(QStringLiteral("Born as/Sex"));
        frAdmDiagnosis->show();
        lblMSSNum[0]->show();
        lblMSSNum[1]->show();
        SetCaptionColor(lblMSSNum[1], kBlack);
        // The frame was built with a red caption. Black is passed as the other colour, so when the
        // diagnosis is not required the caption ends up black and not in the usual navy.
        MarkRequired(frAdmDiagnosis, params.RequiredAdmDiagnosisRegistration(), kBlack);
    }
    lblConsultation[11]->setVisible(params.ShowApprovalNo());
    txtApprovalNo->setVisible(params.ShowApprovalNo());
    tabRegistration->setCurrentIndex(0);
    if (site == u"ZELK") {
        for (int i : {1, 2, 3})
            lblDoctor[i]->hide();
        for (int i : {2, 3, 4}) {
            cmdSearchDoctor[i]->hide();
            txtDoctor[i]->hide();
            txtDoctor[i + 5]->hide();
        }
    }
    // These calls set red or navy in either case, so they override any colour given to the same
    // five frames further up. A site exception for one of them would have to follow here.
    MarkRequired(fraService[0], params.RequireServices());
    MarkRequired(fraDoctors, params.RequireDoctors());
    MarkRequired(fraBroughtBy, params.RequireBroughtBy());
    MarkRequired(fraHowADM, params.RequireHowAdmitted());
    MarkRequired(fraChiefComplaints, params.RequireChiefComplaint());
}

// ---- Reset -------------------------------------------------------------------------------------------------------

void frmRegister::Form_Initialize()
{
    // Empties the window for the next patient and can run again and again on the same window. The
    // numbered order matters where steps meet: the hospital number is emptied in step 7, before
    // the account rule in step 11 copies it, and the name boxes are opened in step 13, before step
    // 16 closes the first and middle name again.
    const bool balq = core::AtSite("BALQ");
    const QDate today = core::ServerNow.date();
    // QWidget has no clear(), so the lambda finds out the real type of each control. A control of
    // another type is passed over without a warning; check boxes, option groups and date pickers
    // therefore have reset lines of their own.
    auto empty = [](std::initializer_list<QWidget*> controls) {
        for (QWidget* control : controls) {
            if (auto* box = qobject_cast<QLineEdit*>(control))
                box->clear();
            else if (auto* label = qobject_cast<QLabel*>(control))
                label->clear();
            else if (auto* text = qobject_cast<QPlainTextEdit*>(control))
                text->clear();
        }
    };

    // 1
    ResetDependentsGrid();
    // Back to the first page, so that the next patient does not start on the page where the last
    // one ended.
    tabRegistration->setCurrentIndex(0);
    // 2
    empty({txtMobile, txtEmail, txtPosition, txtEmployer, txtEmployerAddress, txtEmployerTelNo, txtEmployerFax,
           txtEmployerEmail, txtSpousename, txtSpouseAddress, txtSpouseTelNo, txtSpouseEmail, txtSpouseEmployer,
           txtSpouseEmployerAddress, txtSpouseEmployerTelNo, txtSpouseEmployerFax, txtHMOInsurance, txtPHIC,
           txtHousehold, txtEducAttainment, txtEmergencyName, txtEmergencyAddress, txtEmergencyTelNo,
           txtEmergencyReltoPx, txtFather, txtFatherAddress, txtFatherTelNo, txtMother, txtMotherAddress,
           txtMotherTelNo});
    for (QLineEdit* doctor : txtDoctor)
        doctor->clear();
    // 3
    for (ui::OptionGroup* group : {grpEmployed, grpLocation, grpPhilhealth, grpSenior, grpHMO, grpSCcard, grpEmployeeType})
        UnselectAll(group);
    // 4
    empty({txtReligion, lblReligion, txtTelNo, txtOccupation});
    optClass[2]->setEnabled(true);
    // While this flag is true, choosing "Company" copies the account held by the master-file
    // search. It is cleared here so that the next patient does not inherit the company of the last
    // one.
    RegLoadedFromMaster = false;
    // A supervisor's permission belongs to the patient it was given for.
    BlocklistSupervisorID.clear();
    // 5
    for (QLineEdit* name : txtName)
        name->clear();
    UnselectAll(grpSex);
    optSex[0]->setEnabled(true);
    optSex[1]->setEnabled(true);
    // 6
    mskBirthDate->SetMask(QStringLiteral("  /  /    "));
    // Puts the typing mask back after the blank one. The same function serves Form_Load, so the
    // separator cannot differ between a new window and a cleared one.
    mskBirthDate->SetMask(BirthDateMask());
    // 7
    empty({txtBP, txtTemperature, txtPulse, txtRespiratory, txtBirth, txtHospital[0], txtHospital[2], txtHospital[3]});
    // 8
    ShowRegistrationTime(core::ServerNow);
    // 9
    grpType->setValue(1, true);
    grpType->setValue(0, false);
    optType[0]->setEnabled(true);
    optType[1]->setEnabled(true);
    // 10
    empty({txtBirthPlace, txtBarangay, txtNationality, lblNationality, txtStreet, txtTown, lblTown, txtCivil, lblCivil});
    for (int i = 0; i < 5; ++i)
        empty({txtService[i], lblServiceDesc[i]});
    // 11: selecting "Personal" applies its rule, also when it was already selected
    grpAccountType->setValue(0, false);
    // If "Personal" is already selected, setting it again would change nothing, so its rule is
    // called directly; otherwise the selection triggers it. Either way the account boxes end up
    // locked and class 0 selected.
    if (grpAccountType->Value(1))
        optAccountType_Click(1);
    else
        grpAccountType->setValue(1, true);
    empty({txtAccount, lblAccount, txtLOANum, txtApprovalNo, txtWeight});
    chkHouseCase->setChecked(false);
    chkMervale->setChecked(false);
    empty({txtAdmissionType[0], txtAdmissionType[1]});
    // 12
    for (int i = 1; i <= 5; ++i)
        grpBrought->setValue(i, false);
    for (int i = 1; i <= 3; ++i)
        grpHowADM->setValue(i, false);
    // The loops above start at 1, so "Self" and "Ambulatory", the options at 0, are cleared
    // separately. At BALQ they are left as they stand.
    if (!balq) {
        grpBrought->setValue(0, false);
        grpHowADM->setValue(0, false);
    }
    // 13
    for (int i : {0, 1, 2}) {
        // Both properties are reset, because an enabled box that is still read-only accepts no
        // typing.
        txtName[i]->setEnabled(true);
        txtName[i]->setReadOnly(false);
    }
    // 14
    empty({txtChief, txtOxygenSat, txtWaist, txtHeight});
    for (int i = 0; i < 3; ++i)
        empty({txtChiefID[i], lblChiefID[i]});
    // 15
    if (tabRegistration->isTabVisible(3)) {
        // Form_Load shows page 3 at ZQ alone, so testing the tab's visibility limits this block to
        // that site without naming it again.
        for (QLineEdit* trauma : txtTrauma)
            trauma->clear();
        UnselectAll(grpMedicoLegal);
        dtpEmbarkment->SetMask(QStringLiteral("##/##/####"));
        dtpdisEmbarkment->SetMask(QStringLiteral("##/##/####"));
        empty({txtVesselName, txtSeafarer});
        UnselectAll(grpCondition);
        chkResponse[0]->setChecked(false);
        chkResponse[1]->setChecked(false);
        empty({txtBedNumber, txtActionSlipNo});
        for (QCheckBox* check : {chkHemo, chkChemo, chkDOTS, chkOMP, chkDiabet, chkCPClearance, chkHomeCare,
                                 chkRTherapy, chkRehab})
            check->setChecked(false);
        dtpExpiration->setDate(today);
        empty({txtInformantName, txtInformantAddress, txtInformantContact, txtInformantRelation});
        chkSamePatient->setChecked(false);
    }
    // 16
    EnablePatientEntry(false);
    // Arms the last-name search for the next patient, now that the last name is the name box open
    // for typing.
    RegSearchPending = true;
    // 17
    grpClass->setValue(2, core::NurseERPersonalAsCharge);
    // 18
    if (balq) {
        // Options 3 and 4 are visible at BALQ only, so they are cleared only there.
        grpClass->setValue(3, false);
        grpClass->setValue(4, false);
    }
    // 19
    if (core::AppParams.ShowAddlInfo()) {
        // These groups are on page 4, which is shown under the same setting. The card number is
        // emptied as well, because a disabled box would keep its text.
        for (ui::OptionGroup* group : {grpAddMedLegal, grpCase, grpArrivalCondition, grpPWD, grpPWDCard})
            UnselectAll(group);
        txtPWDCard->clear();
    }
}

// Coming back from another window arms the last-name search again. changeEvent skips this call
// after the window's own message boxes, where the same registration simply goes on.
void frmRegister::Form_Activate() { RegSearchPending = true; }

void frmRegister::Form_KeyPress(int& keyAscii)
{
    // 39 is the apostrophe. The parameter is a reference, so setting it to 0 hands the hook an
    // empty key, and the character is not typed into any box of this window.
    if (keyAscii == 39)
        keyAscii = 0;
}

// ---- Toolbar -----------------------------------------------------------------------------------------------------

void frmRegister::Toolbar1_ButtonClick(const QString& key)
{
    static const QStringList keys = {QStringLiteral("Registered"), QStringLiteral("Search"), QStringLiteral("Save"),
                                     QStringLiteral("Ignore")};
    // An unknown key is dropped before the log line, so the log names only buttons that exist.
    if (!keys.contains(key))
        return;
    // Written before the action starts, so the click is on record even if the action fails.
    if (core::AppParams.ActivateWriteToLog())
        core::WriteToLogSafely(QStringLiteral("Clicked %1;").arg(key));
    if (key == u"Registered") {
        cmdRegistered_Click();
    } else if (key == u"Search") {
        cmdSearch_Click();
    } else if (key == u"Save") {
        cmdSave_Click();
    } else {
        // After clearing, the cursor goes to the last name, where the next patient begins, and the
        // search is armed so that typing a name there looks the patient up.
        cmdIgnore_Click();
        txtName[0]->setFocus();
        RegSearchPending = true;
    }
}

// ---- Option rules ------------------------------------------------------------------------------------------------

void frmRegister::optAccountType_Click(int index)
{
    // Company opens the account boxes, selects class 2 and blocks class 0. Personal does the
    // reverse: for hospital number 12345 the account number becomes 12345 and is locked, the
    // company fields are emptied, and class 0 is selected. Both branches set the enabled state
    // explicitly, so switching back and forth leaves nothing behind from the other choice.
    if (index == 0) {
        // Company
        for (QWidget* control : std::initializer_list<QWidget*>{txtAccount, lblAccount, txtApprovalNo, txtLOANum})
            control->setEnabled(true);
        txtAccount->clear();
        if (RegLoadedFromMaster) {
            // Without a search component the pointer stays null and the account boxes are emptied,
            // just as for a patient who has no company account.
            const components::AccountRecord* account =
                core::PatientSearch ? &core::PatientSearch->PatientClass.clsOutPatient.Account : nullptr;
            // A personal patient's account number is the hospital number itself, as the other
            // branch shows. Equal numbers therefore mean that the loaded record holds no company
            // account, and nothing is offered. Both sides are trimmed, so padding from the
            // database does not make them look different.
            if (account && account->AccountNumber.trimmed() != txtHospital[0]->text().trimmed()) {
                txtAccount->setText(account->AccountNumber);
                lblAccount->setText(account->Company);
            } else {
                txtAccount->clear();
                lblAccount->clear();
            }
        }
        grpClass->setValue(0, false);
        // Class 0 is unselected first and then disabled, so it cannot remain as a selected option
        // the user is unable to change.
        optClass[0]->setEnabled(false);
        grpClass->setValue(2, true);
        optClass[2]->setEnabled(true);
    } else if (index == 1) {
        // Personal
        txtAccount->setText(txtHospital[0]->text());
        txtAccount->setEnabled(false);
        lblAccount->clear();
        lblAccount->setEnabled(false);
        txtLOANum->clear();
        grpClass->setValue(2, false);
        // Class 2 is no longer selected but stays available, so a personal patient can still be
        // put into it by hand. Class 0 is not available in the same way under "Company".
        optClass[2]->setEnabled(true);
        grpClass->setValue(0, true);
        optClass[0]->setEnabled(true);
        txtApprovalNo->clear();
        txtApprovalNo->setEnabled(false);
        txtLOANum->setEnabled(false);
    }
}

void frmRegister::optEmployed_Click(int)
{
    // Reads the state of the group and not the clicked index, so "No" and "nothing chosen" are
    // treated alike.
    const bool employed = grpEmployed->Value(0);
    fraLocation->setEnabled(employed);
    fraType->setEnabled(employed);
    fraEmployer->setEnabled(employed);
    txtPosition->setReadOnly(!employed);
    if (!employed) {
        // Disabled boxes keep their text and options their selection, so the employer's details
        // are also emptied; otherwise they would still be there, greyed out, for a patient who is
        // not employed.
        txtPosition->clear();
        for (QLineEdit* box : {txtEmployer, txtEmployerAddress, txtEmployerTelNo, txtEmployerFax, txtEmployerEmail})
            box->clear();
        UnselectAll(grpEmployeeType);
        UnselectAll(grpLocation);
    }
}

namespace {
// The box of a "Yes/No" group: enabled with "Yes", otherwise disabled and emptied.
void FollowYes(const ui::OptionGroup* group, QLineEdit* box)
{
    // Option 0 is "Yes" in the groups that use this function. A group with nothing selected counts
    // as "No".
    const bool yes = group->Value(0);
    box->setEnabled(yes);
    if (!yes)
        box->clear();
}
} // namespace

void frmRegister::optHMO_Click(int) { FollowYes(grpHMO, txtHMOInsurance); }

void frmRegister::optPhilhealth_Click(int) { FollowYes(grpPhilhealth, txtPHIC); }

void frmRegister::optSCcard_Click(int) { FollowYes(grpSCcard, txtSCcard); }

// Switches the whole card question; the number box inside it still follows its own Yes/No through
// optSCcard_Click.
void frmRegister::optSenior_Click(int) { fraSCcard->setEnabled(grpSenior->Value(0)); }

void frmRegister::optPWD_Click(int index)
{
    if (index == 0) {
        fraPWDCard->setEnabled(true);
    } else if (index == 1) {
        fraPWDCard->setEnabled(false);
        // "No" also takes back the answer about the card and its number, since a disabled frame
        // would go on holding them.
        UnselectAll(grpPWDCard);
        txtPWDCard->clear();
    }
}

void frmRegister::optPWDCard_Click(int index)
{
    if (index == 0) {
        txtPWDCard->setEnabled(true);
    } else if (index == 1) {
        // Emptied as well as disabled, so no card number remains for a patient without a card.
        txtPWDCard->setEnabled(false);
        txtPWDCard->clear();
    }
}

void frmRegister::ShowRegistrationTime(const QDateTime& at)
{
    // The limit is raised before the date is set, because a date picker cuts a value down to its
    // maximum. With a limit left at the 5th, setting the 6th would show the 5th. The limit also
    // keeps a registration from being dated after the given day.
    dtpDateRegister[0]->setMaximumDate(at.date());
    dtpDateRegister[0]->setDate(at.date());
    dtpDateRegister[1]->setTime(at.time());
    // Read back from the pickers and not taken from the parameter, so it equals what they hold. A
    // later difference from the pickers then means that someone changed them.
    RegistrationTimeShown = QDateTime(dtpDateRegister[0]->date(), dtpDateRegister[1]->time());
}

void frmRegister::optSex_Click(int)
{
    // After a mouse click the cursor moves on to the birth date. When the choice was made by key,
    // SexChosenByKey is set and the focus stays. A disabled box cannot take the focus, hence the
    // second test.
    if (!SexChosenByKey && mskBirthDate->isEnabled())
        mskBirthDate->setFocus();
}

// ---- Dependents grid ---------------------------------------------------------------------------------------------

namespace {
// Column 0 has no width and is not seen; the name is in column 1 and the birth date in column 2.
// Two rows are one heading and one blank line for an empty list. Clear() comes before the headings
// are written, as it would otherwise erase them.
void LayOutDependents(ui::FlexGrid& grid)
{
    grid.setCols(3);
    grid.setRows(2);
    grid.Clear();
    grid.setTextMatrix(0, 1, QStringLiteral("NAME"));
    grid.setTextMatrix(0, 2, QStringLiteral("BIRTH DATE"));
    grid.setColWidth(0, 0);
    grid.setColWidth(1, 8000);
    grid.setColWidth(2, 2000);
}
} // namespace

void frmRegister::ResetDependentsGrid()
{
    const QDate today = core::ServerNow.date();
    // A dependent cannot be born after today. As with the registration date, the limit has to be
    // set before the value, or the new date could be cut down to the old limit.
    dtpBirthDependent->setMaximumDate(today);
    dtpBirthDependent->setDate(today);
    LayOutDependents(*mshflexDependents);
}

void frmRegister::LoadDependents()
{
    // The grid is laid out before the query, so the dependents of the previous patient are gone
    // even if this patient has none or the query fails.
    LayOutDependents(*mshflexDependents);
    db::Recordset rs = core::Conn().OpenProcedure(QStringLiteral("PATIENT_DATA..sp_ER_Get_Master_Dependents"),
                                                  {txtHospital[0]->text().trimmed()});
    if (rs.IsEOF())
        return;
    // One more than the record count, for the heading: three dependents need four rows and fill
    // rows 1 to 3. With no records the method has already returned, which keeps the blank row.
    mshflexDependents->setRows(rs.RecordCount() + 1);
    for (int row = 1; !rs.IsEOF(); rs.MoveNext(), ++row) {
        mshflexDependents->setTextMatrix(row, 1, rs.Text(0));
        // Fields are read by position, name first and birth date second. If the procedure returns
        // just the name, the date cell stays empty.
        mshflexDependents->setTextMatrix(row, 2, rs.FieldCount() > 1 ? GridDateText(rs.Value(1)) : QString());
    }
}

// ---- Patient entry, New/Old, MSS, patient category lists ---------------------------------------------------------

void frmRegister::EnablePatientEntry(bool enabled)
{
    // The last name is left out of this list on purpose of use: it is the search key and must stay
    // open while the rest is closed. Disabling a container covers everything inside it, and the
    // children's own settings count again once it is enabled.
    for (QWidget* control : std::initializer_list<QWidget*>{tabRegistration, fraSex, fraBirth, fraHospital, txtName[1],
                                                            txtName[2]})
        control->setEnabled(enabled);
}

bool frmRegister::IsNewPatient()
{
    db::Connection& conn = core::Conn();
    if (core::AtSite("BALQ")) {
        db::Recordset rs = conn.OpenRecordset(QStringLiteral("SELECT STATION.DBO.fn_isNewPatient(GETDATE(), ?) AS isNew"),
                                              {txtHospital[0]->text().trimmed()});
        // Here "N" means not new. No row, an empty value or any other letter makes the patient
        // new.
        return rs.IsEOF() || rs.Text(QStringLiteral("isNew")).trimmed() != u"N";
    }
    db::Recordset rs = conn.OpenRecordset(QStringLiteral("SELECT OPDType FROM PATIENT_DATA..tboutpatient WHERE IdNum = ?"),
                                          {txtHospital[2]->text().trimmed()});
    // Here "N" means new, the opposite of the answer at BALQ, and it is read from the visit and
    // not from the hospital number. No row still counts as new, but a row with an empty type does
    // not.
    return rs.IsEOF() || rs.Text(QStringLiteral("OPDType")).trimmed() == u"N";
}

void frmRegister::ShowMSSInformation()
{
    // The labels filled here are shown at BALQ only, so the other sites are spared the query.
    if (!core::AtSite("BALQ"))
        return;
    try {
        db::Recordset rs = core::Conn().OpenRecordset(
            QStringLiteral("SELECT MSSNum, MSSDiscountExpiry FROM PATIENT_DATA..TBMASTER WHERE HospNum = ?"),
            {txtHospital[0]->text().trimmed()});
        if (rs.IsEOF())
            return;
        // The expiry is compared with the server's date, refreshed just before, so a window left
        // open past midnight does not judge by yesterday.
        core::RefreshServerDate();
        const QVariant stored = rs.Value(QStringLiteral("MSSDiscountExpiry"));
        QString expiryText;
        if (!db::IsNull(stored) && !stored.toString().trimmed().isEmpty()) {
            const QDateTime expiry = AsDateTime(stored);
            const QString expiryKey = expiry.isValid() ? expiry.toString(QStringLiteral("yyyy/MM/dd")) : stored.toString();
            const QString todayKey = core::ServerNow.toString(QStringLiteral("yyyy/MM/dd"));
            // Both keys are text in the order year, month, day with leading zeros, so comparing
            // them as text orders them as dates: "2024/05/10" is greater than "2024/05/09" and
            // gives purple. On the expiry day itself the keys are equal and the caption stays
            // black.
            SetCaptionColor(lblMSSNum[1], todayKey > expiryKey ? kPurple : kBlack);
            expiryText = expiry.isValid() ? expiry.toString(QStringLiteral("MM/dd/yyyy")) : stored.toString();
        }
        lblMSSNum[0]->setText(QStringLiteral("MSS No.: ") + rs.Text(QStringLiteral("MSSNum")));
        lblMSSNum[1]->setText(QStringLiteral("MSS Expiry: ") + expiryText);
    } catch (const std::exception&) {
        // The MSS labels keep what they showed.
    }
}

void frmRegister::LoadPatientCategoryLists()
{
    // The window keeps the codes of the first 21 entries of each list; further rows are not listed.
    cboClass->clear();
    cboType->clear();
    // A code sits at the same index as its entry in the combo box, so the selected index leads
    // straight to the code. The arrays are emptied first, so a shorter list leaves no old codes
    // behind its end.
    PatientClassCodes.fill(QString());
    AdmissionTypeIDs.fill(QString());
    db::Connection& conn = core::Conn();
    db::Recordset classes = conn.OpenRecordset(
        QStringLiteral("SELECT Classification, ClassCode FROM BUILD_FILE..tbcoPatientClass WHERE STATUS = 1"));
    // The counter equals the position of the entry because the box was just cleared. Stopping at
    // the size of the array keeps list and codes the same length. Sorting the combo box or
    // inserting an entry in front would break the match.
    for (int i = 0; !classes.IsEOF() && i < int(PatientClassCodes.size()); classes.MoveNext(), ++i) {
        cboClass->addItem(classes.Text(QStringLiteral("Classification")));
        PatientClassCodes[i] = classes.Text(QStringLiteral("ClassCode"));
    }
    db::Recordset types = conn.OpenRecordset(
        QStringLiteral("SELECT AdmissionType, AdmissiontypeID FROM build_file..tbCoAdmissionType WHERE Status = '1'"));
    for (int i = 0; !types.IsEOF() && i < int(AdmissionTypeIDs.size()); types.MoveNext(), ++i) {
        cboType->addItem(types.Text(QStringLiteral("AdmissionType")));
        AdmissionTypeIDs[i] = types.Text(QStringLiteral("AdmissiontypeID"));
    }
    // Adding the first item to an empty combo box makes Qt select it. Going back to -1 leaves both
    // boxes blank, so that an entry nobody chose does not look like an answer.
    cboClass->setCurrentIndex(-1);
    cboType->setCurrentIndex(-1);
}

} // namespace registration
