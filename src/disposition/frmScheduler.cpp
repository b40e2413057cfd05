/*
 * Builds the entry page for an OR schedule request: a patient header, the request form and the
 * day's bookings in a schedule view. SetPatient puts the two patient numbers into header boxes,
 * and the first activation then runs Reload, which reads the header from those boxes and sets the
 * form to its starting values. headerLoaded_ stops later shows from reloading over typed text
 * until the window has been closed. ResetScheduleRequest also remembers the date and time it set,
 * and HasTypedEntry compares against them to tell whether there is unsaved input.
 */
#include "disposition/frmScheduler.h"

#include "core/ColumnWidths.h"
#include "core/Handlers.h"
#include "core/ProgramState.h"
#include "core/clsParameters.h"
#include "core/modGlobals.h"
#include "core/modPatientLookups.h"
#include "disposition/SchedulerData.h"
#include "platform/components/clsPatientSearch.h"
#include "platform/ui/Controls.h"
#include "platform/ui/IdentityBox.h"
#include "platform/ui/SchedulerView.h"
#include "platform/ui/Units.h"
#include "platform/ui/Window.h"
#include "platform/vb/DateTime.h"
#include "platform/vb/Format.h"

#include <QBoxLayout>
#include <QCloseEvent>
#include <QCheckBox>
#include <QComboBox>
#include <QDateEdit>
#include <QGridLayout>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QScrollArea>
#include <QTextEdit>

namespace disposition {

namespace {

// Colors are packed with red in the lowest byte: 0xEE here is red 238 without green or blue, while
// 0x808000 below is blue and green at 128 each.
constexpr quint32 kAccountColor = 0x000000EE;     // red
constexpr quint32 kPhilhealthColor = 0x00000080;  // dark red
constexpr quint32 kDetailsBarColor = 0x00808000;  // teal

// The starting times the list offers: 1 AM to 11 PM on the hour (no midnight), then the three words.
QStringList StartTimes()
{
    QStringList times;
    // h % 12 turns the 24-hour count into clock hours, with 0 shown as 12: 12 gives "12:00:00 PM",
    // 13 gives "1:00:00 PM" and 23 gives "11:00:00 PM".
    for (int h = 1; h <= 23; ++h)
        times << QStringLiteral("%1:00:00 %2").arg(h % 12 == 0 ? 12 : h % 12).arg(h < 12 ? QStringLiteral("AM") : QStringLiteral("PM"));
    times << QStringLiteral("On Call AM") << QStringLiteral("On Call PM") << QStringLiteral("Emergency");
    return times;
}

QLineEdit* HeaderBox(QWidget* parent, const char* name)
{
    QLineEdit* box = ui::NewShownBox(parent, QString::fromLatin1(name));
    box->setReadOnly(true);
    return box;
}

// Drops blanks at the end but keeps those at the start, which QString::trimmed would remove too: "
// AB  " becomes "  AB". Text made of blanks alone becomes empty.
QString RTrimmed(const QString& s)
{
    int n = int(s.size());
    while (n > 0 && s[n - 1].isSpace())
        --n;
    return s.left(n);
}

// L, F and M give "L, F M". The separators are put in even for empty parts, so a missing middle
// name leaves a blank at the end.
QString PatientName(const components::PatientMaster& p)
{
    return RTrimmed(p.LastName) + QStringLiteral(", ") + RTrimmed(p.FirstName) + u' ' + RTrimmed(p.MiddleName);
}

} // namespace

frmScheduler::frmScheduler(QWidget* parent) : QWidget(parent)
{
    setObjectName(QStringLiteral("frmScheduler"));
    setWindowTitle(QStringLiteral("OR Schedule Request Entry"));

    // Everything scrolls when the work area is smaller than the window's controls need.
    auto* scroll = new QScrollArea(this);
    scroll->setFrameShape(QFrame::NoFrame);
    scroll->setWidgetResizable(true);
    auto* content = new QWidget(scroll);
    content->setObjectName(QStringLiteral("frmSchedulerContent"));
    scroll->setWidget(content);
    auto* outer = ui::Column(this);
    outer->setContentsMargins(0, 0, 0, 0);
    outer->addWidget(scroll);

    auto* page = ui::Column(content);
    BuildHeader();
    BuildRequest();
    // Has to follow BuildRequest, which creates the Close button that BuildSchedule moves into the
    // details panel.
    BuildSchedule();
    // The parts are built as children of the window and move into the scrolled content here; left
    // where they were, they would not scroll.
    frame3->setParent(content);
    page->addWidget(frame3);

    auto* left = ui::Column();
    cmdSaveSchedule[3]->setParent(content);
    left->addWidget(cmdSaveSchedule[3], 0, Qt::AlignLeft);
    fraSchedule->setParent(content);
    left->addWidget(fraSchedule, 1);
    auto* area = new QWidget(content);
    auto* overlay = new QGridLayout(area);
    overlay->setContentsMargins(0, 0, 0, 0);
    Schedule1->setParent(area);
    pictSchedule->setParent(area);
    overlay->addWidget(Schedule1, 0, 0);
    // The details panel shares the grid cell of the schedule, so it floats over the top left
    // corner of the schedule instead of taking room from it.
    overlay->addWidget(pictSchedule, 0, 0, Qt::AlignLeft | Qt::AlignTop);
    pictSchedule->raise();

    auto* lower = ui::Row();
    lower->addLayout(left, 0);
    lower->addWidget(area, 1);
    page->addLayout(lower, 1);

    // The button is hidden rather than left out, because the tab order below still names it.
    if (core::AppParams.ORScheduleProcedureFreeTyping())
        cmdProcedure->hide();
    ConnectKeys();

    // The order Tab follows: the request, its buttons, the list button, then the schedule.
    QWidget* order[] = {dtpSchedule0, cboStartTime, txtOperation[1], cmdProcedure, txtSurgeon[1], cmdSurgeon[0],
                        txtSurgeon[3], cmdSurgeon[1], txtSurgeon[5], cmdSurgeon[2], txtSurgeon[7], cmdSurgeon[3],
                        txtAnesthesiologist[1], cmdAnes, txtScheduleRemarks, chkClearance, cmdSaveSchedule[0],
                        cmdClose, cmdSaveSchedule[3], Schedule1, cmdSaveSchedule[2]};
    // Each pair of neighbours is linked in turn, so the 21 controls need 20 links. A control added
    // to the page has to be put into the list at its place to be reached in order.
    for (std::size_t i = 1; i < std::size(order); ++i)
        setTabOrder(order[i - 1], order[i]);
    ui::SetSizeTwips(this, 12840, 8370);
}

// Defined here, where clsPatientSearch is a complete type, as destroying the object held by
// search_ requires.
frmScheduler::~frmScheduler() = default;

void frmScheduler::BuildHeader()
{
    frame3 = ui::New<QGroupBox>(this, QStringLiteral("frame3"));
    txtPatient = HeaderBox(frame3, "txtPatient");
    txtId = HeaderBox(frame3, "txtId");
    txtDob = HeaderBox(frame3, "txtDob");
    txtAge = HeaderBox(frame3, "txtAge");
    txtSex = HeaderBox(frame3, "txtSex");
    txtAccount = HeaderBox(frame3, "txtAccount");
    ui::SetForeColor(txtAccount, kAccountColor);
    txtDoctor2 = HeaderBox(frame3, "txtDoctor2");
    txtPno = HeaderBox(frame3, "txtPno");
    txtStatus = HeaderBox(frame3, "txtStatus");
    txtHt = HeaderBox(frame3, "txtHt");
    txtBloodType = HeaderBox(frame3, "txtBloodType");
    txtDiagnosis = ui::New<QPlainTextEdit>(frame3, QStringLiteral("txtDiagnosis"));
    txtDiagnosis->setReadOnly(true);
    // Keeps Tab and clicks from giving the focus to a box that only shows text.
    txtDiagnosis->setFocusPolicy(Qt::NoFocus);
    txtDiagnosis->setFixedHeight(txtPatient->sizeHint().height() * 2);
    txtDateAdmitted = HeaderBox(frame3, "txtDateAdmitted");
    txtRoom = HeaderBox(frame3, "txtRoom");
    txtWt = HeaderBox(frame3, "txtWt");
    lblPhilhealth1 = ui::NewLabel(frame3, QStringLiteral(" "), QStringLiteral("lblPhilhealth(1)"));
    ui::SetForeColor(lblPhilhealth1, kPhilhealthColor);
    QFont bold = lblPhilhealth1->font();
    bold.setBold(true);
    lblPhilhealth1->setFont(bold);

    // Each box keeps room for its value; a narrow work area scrolls instead of cutting them.
    for (QLineEdit* narrow : {txtAge, txtSex, txtHt, txtWt, txtBloodType})
        narrow->setFixedWidth(ui::TwipsToPixelsX(700));
    for (QLineEdit* medium : {txtId, txtPno, txtDob, txtStatus, txtRoom})
        medium->setMinimumWidth(ui::TwipsToPixelsX(1200));
    txtDateAdmitted->setMinimumWidth(ui::TwipsToPixelsX(2400));
    for (QLineEdit* wide : {txtPatient, txtDoctor2, txtAccount})
        wide->setMinimumWidth(ui::TwipsToPixelsX(2000));
    txtDiagnosis->setMinimumWidth(ui::TwipsToPixelsX(2000));
    // Every value reads from its start; the numbers and the dates are never narrower than their values.
    for (QLineEdit* box : frame3->findChildren<QLineEdit*>())
        ui::ShowFromStart(box);
    // The two numbers get their width from the size of their database columns, the two dates from
    // a sample in the full format.
    ui::IdentityBox(txtId, core::ColumnWidth(u"SCHEDULE..tbORScheduleRequest.IdNum"));
    ui::IdentityBox(txtPno, core::ColumnWidth(u"SCHEDULE..tbORScheduleRequest.HospNum"));
    ui::IdentityBox(txtDob, ui::CharsOf(txtDob, QStringLiteral("00/00/0000")));
    ui::IdentityBox(txtDateAdmitted, ui::CharsOf(txtDateAdmitted, QStringLiteral("00/00/0000 00:00:00 AM")));

    auto* g = ui::Grid(frame3);
    auto label = [&](const char* text) { return ui::NewLabel(frame3, QString::fromUtf8(text)); };
    // Row 1.
    g->addWidget(label("Patient Name"), 0, 0);
    g->addWidget(txtPatient, 0, 1);
    g->addWidget(label("Admission#"), 0, 2);
    g->addWidget(txtId, 0, 3);
    g->addWidget(label("Birthdate"), 0, 4);
    g->addLayout(ui::Cell({txtDob, label("Age"), txtAge, label("Sex"), txtSex}), 0, 5);
    g->addWidget(label("Patient Acct."), 0, 6);
    g->addWidget(txtAccount, 0, 7);
    // Row 2.
    g->addWidget(label("Attending Dr."), 1, 0);
    g->addWidget(txtDoctor2, 1, 1);
    g->addWidget(label("Hospital #"), 1, 2);
    g->addWidget(txtPno, 1, 3);
    g->addWidget(label("Status"), 1, 4);
    g->addLayout(ui::Cell({txtStatus, label("Ht."), txtHt, label("cm."), label("B.T."), txtBloodType}), 1, 5);
    g->addWidget(label("Adm. Diagnosis"), 1, 6);
    // Spans rows 2 and 3 of the header, which suits the double height given to the box above.
    g->addWidget(txtDiagnosis, 1, 7, 2, 1);
    // Row 3.
    g->addWidget(label("ADM. Date"), 2, 0);
    g->addWidget(txtDateAdmitted, 2, 1);
    g->addWidget(label("Room #"), 2, 2);
    g->addWidget(txtRoom, 2, 3);
    g->addLayout(ui::Cell({label("Wt."), txtWt, label("kg."), label("PHIC TYPE "), lblPhilhealth1}), 2, 4, 1, 2);
    // Spare width goes to the patient column and the account column at 2 to 3: of 100 extra pixels
    // about 40 go to the first and 60 to the second.
    g->setColumnStretch(1, 2);
    g->setColumnStretch(7, 3);
}

void frmScheduler::BuildRequest()
{
    const QString saveCaptions[4] = {QStringLiteral("Save"), QString(), QStringLiteral("Close"),
                                     QStringLiteral("List of OR Schedule Requests")};
    // There is no button at index 1, so code that walks the array has to skip it. The three
    // buttons start as children of the window and are moved later: 0 into the request frame, 2
    // into the details panel, 3 above the request frame.
    for (int i : {0, 2, 3}) {
        cmdSaveSchedule[std::size_t(i)] = new QPushButton(saveCaptions[i], this);
        cmdSaveSchedule[std::size_t(i)]->setObjectName(ui::Indexed("cmdSaveSchedule", i));
        cmdSaveSchedule[std::size_t(i)]->setAutoDefault(false);
        connect(cmdSaveSchedule[std::size_t(i)], &QPushButton::clicked, this, [this, i] { cmdSaveSchedule_Click(i); });
    }

    fraSchedule = ui::NewFrame(this, QStringLiteral("fraSchedule"), QStringLiteral("Request for Operation Schedule"));
    dtpSchedule0 = ui::NewDatePicker(fraSchedule, QStringLiteral("dtpSchedule(0)"));
    cboStartTime = ui::New<QComboBox>(fraSchedule, QStringLiteral("cboStartTime"));
    // Editable, so the box can hold a time the list does not offer. ResetScheduleRequest needs
    // this just after midnight, when it sets the hour to 12 AM.
    cboStartTime->setEditable(true);
    cboStartTime->setInsertPolicy(QComboBox::NoInsert);
    cboStartTime->addItems(StartTimes());

    txtOperation[0] = ui::NewBox(fraSchedule, QStringLiteral("txtOperation(0)"));
    txtOperation[0]->setReadOnly(true);
    txtOperation[0]->hide();
    txtOperation[1] = ui::NewBox(fraSchedule, QStringLiteral("txtOperation(1)"), 0, 200);
    cmdProcedure = ui::NewLookupButton(fraSchedule, QStringLiteral("cmdProcedure"));
    connect(cmdProcedure, &QPushButton::clicked, this, [this] {
        // The focus leaves the button for the procedure box first, so it is already there when the
        // look-up starts.
        txtOperation[1]->setFocus();
        LookUpProcedure();
    });

    // The boxes come in pairs, so doctor i has his code in box 2 * i and his name in box 2 * i +
    // 1: doctor 2 uses boxes 4 and 5.
    for (int i = 0; i < 8; ++i) {
        txtSurgeon[std::size_t(i)] = ui::NewBox(fraSchedule, ui::Indexed("txtSurgeon", i), 0, i % 2 ? 100 : 20);
        if (i % 2 == 0)
            txtSurgeon[std::size_t(i)]->hide(); // the code lies behind its name box
    }
    for (int i = 0; i < 2; ++i)
        txtAnesthesiologist[std::size_t(i)] = ui::NewBox(fraSchedule, ui::Indexed("txtAnesthesiologist", i), 0,
                                                         i ? 100 : 20);
    txtAnesthesiologist[0]->hide();
    for (int i = 0; i < 4; ++i) {
        cmdSurgeon[std::size_t(i)] = ui::NewLookupButton(fraSchedule, QStringLiteral("cmdSurgeon%1").arg(i + 1));
        connect(cmdSurgeon[std::size_t(i)], &QPushButton::clicked, this, [this, i] {
            DoctorNameBox(i)->setFocus();
            LookUpDoctor(i);
        });
    }
    cmdAnes = ui::NewLookupButton(fraSchedule, QStringLiteral("cmdAnes"));
    connect(cmdAnes, &QPushButton::clicked, this, [this] {
        // Position 4 is the anesthesiologist; positions 0 to 3 are the surgeon and the
        // co-surgeons. DoctorNameBox and LookUpDoctor are called with the same numbering.
        DoctorNameBox(4)->setFocus();
        LookUpDoctor(4);
    });

    txtScheduleRemarks = ui::New<QTextEdit>(fraSchedule, QStringLiteral("txtScheduleRemarks"));
    txtScheduleRemarks->setAcceptRichText(false);
    // Tab moves on to the next control instead of typing a tab into the remarks.
    txtScheduleRemarks->setTabChangesFocus(true);
    txtScheduleRemarks->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    txtScheduleRemarks->setMinimumHeight(txtOperation[1]->sizeHint().height() * 2);
    chkClearance = ui::NewCheck(fraSchedule, QStringLiteral("chkClearance"), QStringLiteral("Clearance Details"));
    // toggled also fires when code changes the box, which ResetScheduleRequest relies on, but it
    // does not fire when the state stays the same.
    connect(chkClearance, &QCheckBox::toggled, this, [this] { chkClearance_Click(); });
    cmdSaveSchedule[0]->setParent(fraSchedule);
    cmdClose = new QPushButton(QStringLiteral("Close"), fraSchedule);
    cmdClose->setObjectName(QStringLiteral("cmdClose"));
    cmdClose->setAutoDefault(false);
    connect(cmdClose, &QPushButton::clicked, this, &frmScheduler::cmdClose_Click);

    auto* g = ui::Grid(fraSchedule);
    // The caption is placed at row and the field beside it then moves row on, so a new line in the
    // form needs no renumbering of the ones below it.
    int row = 0;
    auto label = [&](const char* text) { return ui::NewLabel(fraSchedule, QString::fromUtf8(text)); };
    g->addWidget(label("Schedule Date:"), row, 0);
    g->addWidget(dtpSchedule0, row++, 1);
    g->addWidget(label("Starting Time :"), row, 0);
    g->addWidget(cboStartTime, row++, 1);
    g->addWidget(label("Procedure:"), row, 0);
    g->addLayout(ui::Cell({txtOperation[0], txtOperation[1], cmdProcedure}), row++, 1);
    const char* doctors[4] = {"Surgeon", "Co - Surgeon", "Co - Surgeon", "Co - Surgeon"};
    for (int i = 0; i < 4; ++i) {
        g->addWidget(label(doctors[i]), row, 0);
        g->addLayout(ui::Cell({txtSurgeon[std::size_t(2 * i)], txtSurgeon[std::size_t(2 * i + 1)],
                               cmdSurgeon[std::size_t(i)]}),
                     row++, 1);
    }
    g->addWidget(label("Anesthesiologist"), row, 0);
    g->addLayout(ui::Cell({txtAnesthesiologist[0], txtAnesthesiologist[1], cmdAnes}), row++, 1);
    g->addWidget(label("Remarks"), row, 0, Qt::AlignTop);
    g->addWidget(txtScheduleRemarks, row++, 1);
    g->addWidget(chkClearance, row++, 1);
    auto* buttons = ui::Row();
    buttons->addStretch(1);
    buttons->addWidget(cmdSaveSchedule[0]);
    buttons->addWidget(cmdClose);
    g->addLayout(buttons, row++, 0, 1, 2);
    // After the last step row is 11, one below the buttons in row 10. This empty row takes the
    // spare height and keeps the fields together at the top.
    g->setRowStretch(row, 1);
    ui::SetWidthTwips(txtOperation[1], 3600);
}

void frmScheduler::BuildSchedule()
{
    Schedule1 = ui::New<ui::SchedulerView>(this, QStringLiteral("Schedule1"));
    Schedule1->SetColumnWidth(150);
    Schedule1->SetRowHeight(24);
    connect(Schedule1, &ui::SchedulerView::Click, this, [this](int button) { Schedule1_Click(button); });

    pictSchedule = ui::New<QFrame>(this, QStringLiteral("pictSchedule"));
    pictSchedule->setFrameShape(QFrame::Box);
    pictSchedule->setAutoFillBackground(true);
    auto* bar = ui::NewLabel(pictSchedule, QStringLiteral("Scheduled Details"));
    ui::SetBackColor(bar, kDetailsBarColor);
    ui::SetForeColor(bar, 0xFFFFFF);
    bar->setAutoFillBackground(true);
    bar->setContentsMargins(6, 3, 6, 3);
    txtScheduleRoom2 = HeaderBox(pictSchedule, "txtScheduleRoom(2)");
    // Index 4 is missing because the details need a box of several lines; txtDetails takes that
    // place under the object name txtDuration(4). The temporary Latin-1 text lives until the call
    // ends, long enough for HeaderBox to make its own string from it.
    for (int i : {2, 3, 5})
        txtDuration[std::size_t(i)] = HeaderBox(pictSchedule, ui::Indexed("txtDuration", i).toLatin1().constData());
    txtDetails = ui::New<QTextEdit>(pictSchedule, QStringLiteral("txtDuration(4)"));
    txtDetails->setReadOnly(true);
    txtDetails->setTabChangesFocus(true);
    txtDetails->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    cmdSaveSchedule[2]->setParent(pictSchedule);

    auto* g = ui::Grid(pictSchedule);
    g->addWidget(bar, 0, 0, 1, 2);
    int row = 1;
    // Puts a caption and its box on the next grid row; row is captured by reference, so after five
    // calls it is 6, the row of the Close button.
    auto add = [&](const char* caption, QWidget* box) {
        g->addWidget(ui::NewLabel(pictSchedule, QString::fromUtf8(caption)), row, 0, Qt::AlignTop);
        g->addWidget(box, row++, 1);
    };
    add("Room", txtScheduleRoom2);
    add("Schedule Date", txtDuration[5]);
    add("Starting Time", txtDuration[2]);
    add("Length/Duration", txtDuration[3]);
    add("Details", txtDetails);
    g->addWidget(cmdSaveSchedule[2], row, 1, Qt::AlignRight);
    ui::SetWidthTwips(pictSchedule, 5400);
    // Stays hidden until a click on a booking fills it.
    pictSchedule->hide();
}

// Only fills the two boxes. The header is read from them by the next Reload, which Form_Activate
// runs when headerLoaded_ is false.
void frmScheduler::SetPatient(const QString& hospNum, const QString& idNum)
{
    txtPno->setText(hospNum);
    txtId->setText(idNum);
}

void frmScheduler::showEvent(QShowEvent* event)
{
    QWidget::showEvent(event);
    Form_Activate();
}

void frmScheduler::closeEvent(QCloseEvent* event)
{
    QWidget::closeEvent(event);
    // Tested after the base class has handled the event, so a refused close keeps the loaded
    // state. An accepted one clears headerLoaded_, and the next show then reads the patient again.
    if (event->isAccepted()) {
        headerLoaded_ = false;
        closed_ = true;
    }
}

void frmScheduler::Form_Activate()
{
    if (headerLoaded_)
        return;
    // Set before Reload, so that another activation while the loading runs, for example around a
    // message box, returns at once.
    headerLoaded_ = true;
    Reload();
}

void frmScheduler::Reload()
{
    // The header is guarded on its own: if reading the patient fails, the request form is still
    // reset.
    core::Guarded([this] { LoadScheduleHeader(); });
    ResetScheduleRequest();
}

// Leaves out txtId and txtPno on purpose: LoadScheduleHeader reads the patient to load from them
// right after this call.
void frmScheduler::ClearHeader()
{
    for (QLineEdit* box : {txtPatient, txtDob, txtAge, txtSex, txtAccount, txtDoctor2, txtStatus, txtHt, txtBloodType,
                           txtDateAdmitted, txtRoom, txtWt})
        box->clear();
    txtDiagnosis->clear();
}

void frmScheduler::LoadScheduleHeader()
{
    // Everything from the earlier patient goes first, so a visit that is not found leaves a blank
    // header instead of old values.
    daysAdmitted_ = 0;
    philhealth_.clear();
    membership_.clear();
    admType_.clear();
    lblPhilhealth1->setText(QStringLiteral(" "));
    ClearHeader();

    // The search object and its connection are set up once and used again by later reloads.
    if (!search_) {
        search_ = std::make_unique<components::clsPatientSearch>();
        QString server;
        search_->InitConnection(core::Conn(), server);
    }
    const QString idNum = txtId->text();
    const QString hospNum = txtPno->text();
    // The visit number alone decides which of the two branches below fills the header.
    const bool outPatient = components::IsOutPatientVisit(idNum);
    // Counts calendar days, not spans of 24 hours: an admission at 11 PM yesterday counts as 1 day
    // even at 1 AM today. An invalid admission date gives 0. The server date is refreshed first,
    // so the count does not rest on an old one.
    auto daysSince = [](const QDateTime& admitted) {
        core::RefreshServerDate();
        return admitted.isValid() ? int(admitted.date().daysTo(core::ServerNow.date())) : 0;
    };

    if (!outPatient) {
        if (search_->ValidateAdmission(idNum)) {
            const components::clsAdmission& a = search_->Admission;
            txtPatient->setText(PatientName(a.Patient));
            txtSex->setText(a.Patient.Sex);
            txtStatus->setText(a.Patient.CivilStatus.Description);
            txtDob->setText(a.Patient.BirthDate.isValid() ? vb::DateText(QDateTime(a.Patient.BirthDate, QTime()))
                                                          : QString());
            txtAge->setText(a.Age);
            txtRoom->setText(a.Room.RoomID);
            txtDateAdmitted->setText(vb::DateTimeText(a.AdmissionDate));
            txtDoctor2->setText(a.AttendingDoctor1.CompleteName);
            txtAccount->setText(core::GetGuarantorText(idNum));
            txtDiagnosis->setPlainText(a.History.AdmittingDiagnosis);
            txtHt->setText(a.History.Height);
            txtWt->setText(a.History.Weight);
            // The blood type comes from the patient's master record, loaded separately by hospital
            // number; it stays blank when that record does not load.
            components::PatientMaster master(&core::Conn());
            if (master.LoadPatient(hospNum))
                txtBloodType->setText(master.BloodType);
            // When the visit has a history record, its three values replace those just set from
            // the admission, even where they are blank.
            if (const auto history = VisitHistory(core::Conn(), idNum, false)) {
                txtDiagnosis->setPlainText(history->AdmDiagnosis);
                txtHt->setText(history->Height);
                txtWt->setText(history->Weight);
            }
            daysAdmitted_ = daysSince(a.AdmissionDate);
        }
    } else {
        // A reference into the search object, so LoadPatient below fills the same visit that the
        // header is read from.
        components::clsOutPatient& visit = search_->PatientClass.clsOutPatient;
        if (visit.OpenOutPatient(idNum, hospNum)) {
            txtDateAdmitted->setText(vb::DateTimeText(visit.AdmissionDate));
            if (const auto history = VisitHistory(core::Conn(), idNum, true)) {
                txtDiagnosis->setPlainText(history->AdmDiagnosis);
                txtHt->setText(history->Height);
                txtWt->setText(history->Weight);
            }
            if (visit.Patient.LoadPatient(hospNum)) {
                const components::PatientMaster& p = visit.Patient;
                txtPatient->setText(PatientName(p));
                txtSex->setText(p.Sex);
                txtStatus->setText(p.CivilStatus.Description);
                txtDob->setText(p.BirthDate.isValid() ? vb::DateText(QDateTime(p.BirthDate, QTime())) : QString());
                txtAge->setText(p.Age);
                // Outpatients get this fixed text in place of a room number.
                txtRoom->setText(QStringLiteral("ER/OPD"));
                txtDoctor2->setText(visit.Doctor2.CompleteName);
                // An account number equal to the hospital number means the patient's own account;
                // otherwise the company is shown. Both sides are trimmed, so "123 " and "123"
                // count as equal.
                txtAccount->setText(visit.Account.AccountNumber.trimmed() == hospNum.trimmed()
                                        ? QStringLiteral("PERSONAL")
                                        : visit.Account.Company);
            }
            daysAdmitted_ = daysSince(visit.AdmissionDate);
        }
    }

    // Long values show from their start.
    for (QLineEdit* box : frame3->findChildren<QLineEdit*>())
        box->setCursorPosition(0);

    // Read for both kinds of visit. philhealth_ starts as the membership, and the outpatient
    // branch below may replace it.
    if (const auto m = PatientADMTypeMembership(core::Conn(), idNum)) {
        membership_ = m->Membership;
        admType_ = m->ADMType;
        philhealth_ = m->Membership;
    }
    if (!outPatient) {
        // For an admission the membership text itself is shown, and a blank one reads NON-PHIC.
        const QString state = philhealth_.trimmed();
        lblPhilhealth1->setText(u' ' + (state.isEmpty() ? QStringLiteral("NON-PHIC") : state));
    } else {
        // For an outpatient the value in the master record, when there is one, takes the place of
        // the membership. It is tested as a code, with "0" shown as NON-PHIC, and not printed
        // itself.
        if (const auto master = MasterPhilhealth(core::Conn(), hospNum))
            philhealth_ = *master;
        lblPhilhealth1->setText(philhealth_.trimmed() == QLatin1String("0") ? QStringLiteral(" NON-PHIC")
                                                                            : QStringLiteral(" WITH-PHIC"));
    }
}

void frmScheduler::ResetScheduleRequest()
{
    core::Guarded([this] {
        core::RefreshServerDate();
        const QDate today = core::ServerNow.date();
        // Today and the six days after it, so seven days can be chosen. The range is set before
        // the date, so that today lies inside it when it is selected.
        dtpSchedule0->setDateRange(today, today.addDays(6));
        dtpSchedule0->setDate(today);
        // The current hour with minutes and seconds at zero, in the form the list uses: at 2:45 PM
        // the box shows "2:00:00 PM".
        cboStartTime->setEditText(vb::Format(core::ServerNow, QStringLiteral("h:00:00 AM/PM")));
        // LoadORRooms catches standard exceptions itself, so a failure to read the rooms shows a
        // message and the reset goes on.
        LoadORRooms();
        // LoadDaySchedule reads its day from this field, so it has to be set before that call
        // below.
        monthViewDay_ = today;
        Schedule1->SetDay(today);
        pictSchedule->hide();
        LoadDaySchedule();
        txtOperation[0]->clear();
        txtOperation[1]->clear();
        for (QLineEdit* box : txtSurgeon)
            box->clear();
        for (QLineEdit* box : txtAnesthesiologist)
            box->clear();
        txtScheduleRemarks->clear();
        // Unchecking a checked box fires toggled and so runs chkClearance_Click. A box already
        // unchecked fires nothing, which is why the other branch clears the values directly.
        if (chkClearance->isChecked())
            chkClearance->setChecked(false); // resets the clearance values, as unchecking by hand does
        else
            Clearance = {};
        // The starting point for HasTypedEntry. Both values are read back from the controls, so
        // the later comparison is between values in the same form.
        resetDate_ = dtpSchedule0->date();
        resetStartTime_ = cboStartTime->currentText();
    });
}

void frmScheduler::LoadORRooms()
{
    try {
        // The rooms are read before the view is cleared, so a failed query leaves the rooms
        // already shown in place.
        const QStringList rooms = ORRooms(core::Conn());
        Schedule1->ClearRooms();
        for (const QString& room : rooms)
            Schedule1->AddRoom(room);
        // Without a settings record the view keeps the day start, day length and increment it has.
        if (const auto frame = ORDaySettings(core::Conn())) {
            Schedule1->SetDayStart(frame->StartTime);
            Schedule1->SetDayLength(frame->DayLength);
            Schedule1->SetScheduleIncrement(frame->ScheduleIncrement);
        }
    } catch (const std::exception& e) {
        ui::MsgBox(QString::fromUtf8(e.what()), ui::Buttons::Ok, ui::Icon::Critical, QStringLiteral("Warning"));
    }
}

void frmScheduler::LoadDaySchedule()
{
    // Earlier bookings have to go first; otherwise loading the same day again would show each
    // booking twice.
    Schedule1->ClearAppointments(0);
    // The query is made for one day, so each booking is given monthViewDay_ as its date; the first
    // field of the appointment is left empty.
    for (const ORBooking& b : DaySchedule(core::Conn(), monthViewDay_))
        Schedule1->AddAppointment({QString(), monthViewDay_, b.RoomName, b.StartTime, b.Length, b.Description,
                                   b.CategoryName});
}

void frmScheduler::Schedule1_Click(int button)
{
    const ui::ScheduleAppointment picked = Schedule1->SelectedAppointment();
    // An empty text is taken as a click that hit no booking: the view is told to cancel the pick,
    // and the details panel stays as it is.
    if (picked.text.isEmpty()) {
        Schedule1->CancelPick(button);
        return;
    }
    txtScheduleRoom2->setText(picked.room);
    // QDateTime takes a missing time as midnight, which does no harm here because only the date is
    // shown.
    txtDuration[5]->setText(vb::DateText(QDateTime(picked.day, QTime())));
    txtDuration[2]->setText(vb::Format(picked.start, QStringLiteral("h:mm:ss AM/PM")));
    txtDuration[3]->setText(QString::number(picked.length));
    txtDetails->setPlainText(picked.text);
    pictSchedule->show();
    // Raised at each pick, so that the schedule beneath cannot cover it.
    pictSchedule->raise();
}

// A blank name becomes "the earlier patient", so the sentence still reads well when the header
// could not be loaded.
QString frmScheduler::DropRequestQuestion(const QString& patientName)
{
    return QStringLiteral("The OR schedule request typed for %1 has not been saved. Do you want to drop it and open "
                          "the request of the other patient?")
        .arg(patientName.trimmed().isEmpty() ? QStringLiteral("the earlier patient") : patientName.trimmed());
}

bool frmScheduler::HasTypedEntry() const
{
    // Before the first load and after a close there is no entry to lose, and before the first load
    // there are no starting values to compare with.
    if (!headerLoaded_)
        return false;
    // The hidden first box counts as well as the visible one, and so do the hidden code boxes in
    // the two loops below. Blanks alone do not count as input.
    for (const QLineEdit* box : txtOperation)
        if (!box->text().trimmed().isEmpty())
            return true;
    for (const QLineEdit* box : txtSurgeon)
        if (!box->text().trimmed().isEmpty())
            return true;
    for (const QLineEdit* box : txtAnesthesiologist)
        if (!box->text().trimmed().isEmpty())
            return true;
    // The date and time are never empty after a reset, so they count only when they differ from
    // what it set: with "2:00:00 PM" remembered, choosing "3:00:00 PM" counts as input, and
    // choosing the first time again no longer does.
    return !txtScheduleRemarks->toPlainText().trimmed().isEmpty() || chkClearance->isChecked() ||
           dtpSchedule0->date() != resetDate_ || cboStartTime->currentText() != resetStartTime_;
}

} // namespace disposition
