/*
 * Lets a ward send a hemodialysis request for one visit, and list or revoke requests of its
 * station. ShowNotificationforHemodialysis passes in the visit and hospital numbers, Form_Load
 * prepares the clock, look-up lists and patient header, and the window then runs modally. Send
 * checks for a pending notification, then the fields, then saves. Several controls double as data:
 * header labels, hidden code boxes and option positions are read back into the saved request, so
 * changing what they show or their order changes what is stored. Database work runs inside
 * core::Guarded, whose result tells the caller whether to go on.
 */
#include "wardorders/frmNotificationforHemodialysis.h"

#include "core/ColumnWidths.h"
#include "core/Handlers.h"
#include "core/Names.h"
#include "core/ProgramState.h"
#include "core/SuiteComponents.h"
#include "core/modGlobals.h"
#include "platform/components/PatientClass.h"
#include "platform/components/clsCodeSearch.h"
#include "platform/components/clsPatientSearch.h"
#include "platform/db/Error.h"
#include "platform/login/clsCurrentuser.h"
#include "platform/ui/Controls.h"
#include "platform/ui/FlexGrid.h"
#include "platform/ui/Keys.h"
#include "platform/ui/Prompts.h"
#include "platform/ui/Window.h"
#include "platform/vb/DateTime.h"
#include "wardorders/WardOrdersData.h"

#include <QButtonGroup>
#include <QComboBox>
#include <QDateEdit>
#include <QEvent>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QTimeEdit>
#include <QToolButton>
#include <QVBoxLayout>

namespace wardorders {

namespace {

const QString CrLf = QStringLiteral("\r\n");
// One width per grid column, and the array's size also sets the column count in LoadRequestList.
// Column 0 is the fixed column, hidden by its zero width.
constexpr std::array<int, 11> kListWidths{0, 1000, 1000, 2500, 2000, 2000, 1000, 1000, 1500, 1500, 1000};
// RevokeCurrent takes the notification's number from this column, so it has to follow any change
// in the order of the listed fields.
constexpr int kListNotificationCol = 2;

// Builds an editable list that also accepts a typed value; NoInsert keeps typed text from being
// added to the choices.
QComboBox* NewList(QWidget* parent, const QString& name, const QStringList& items)
{
    auto* box = ui::New<QComboBox>(parent, name);
    box->setEditable(true);
    box->setInsertPolicy(QComboBox::NoInsert);
    box->addItems(items);
    // Adding items to an empty combo box selects the first one. Clearing the selection and the
    // text makes the field start blank, so CheckFields can tell that nothing was chosen.
    box->setCurrentIndex(-1);
    box->clearEditText();
    return box;
}

QToolButton* NewPick(QWidget* parent, const QString& name)
{
    return ui::NewPictureButton(parent, name, QStyle::SP_FileDialogContentsView);
}

// Dates and times get the program's own date text; every other type uses the recordset's text
// form.
QString CellText(const db::Recordset& rs, int field)
{
    const QVariant& v = rs.Value(field);
    if (v.metaType().id() == QMetaType::QDateTime)
        return vb::DateTimeText(v.toDateTime());
    return rs.Text(field);
}

// Hides the dialyzer panel when its grid loses the focus.
class PanelFocus : public QObject {
public:
    // The parent only owns the filter, so it is deleted with the window; the panel is a separate
    // pointer and must live as long as the grid that is watched.
    PanelFocus(QObject* parent, QWidget* panel) : QObject(parent), panel_(panel) {}
    bool eventFilter(QObject* watched, QEvent* event) override
    {
        if (event->type() == QEvent::FocusOut)
            panel_->hide();
        // The event is passed on after the panel is hidden, so the grid still handles its own loss
        // of focus.
        return QObject::eventFilter(watched, event);
    }

private:
    QWidget* panel_;
};

} // namespace

frmNotificationforHemodialysis::frmNotificationforHemodialysis(QWidget* parent) : QDialog(parent)
{
    setObjectName(core::windows::frmNotificationforHemodialysis);
    setWindowTitle(QStringLiteral("Notification for Hemodialysis"));
    setWindowFlags(Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowCloseButtonHint);
    setModal(true);

    // ---- The patient header
    fraHemodialysis = ui::NewFrame(this, QStringLiteral("fraHemodialysis"), QString());
    // The position in this array is the index of both lblInfo and lblData. LoadHeader and Send use
    // the same numbers, for example 6 for the ward and 8 for the classification.
    static const char* const infoCaptions[9] = {"Lastname",  "Firstname", "Middlename", "Birth Date",    "Age",
                                                "Born as/Sex", "Ward No.", "Room No.",   "Classification"};
    auto* header = ui::Grid(fraHemodialysis);
    for (int i = 0; i < 9; ++i) {
        lblInfo[std::size_t(i)] = ui::NewLabel(fraHemodialysis, QString::fromLatin1(infoCaptions[i]),
                                               ui::Indexed("lblInfo", i));
        lblData[std::size_t(i)] = ui::NewLabel(fraHemodialysis, QString(), ui::Indexed("lblData", i));
        lblData[std::size_t(i)]->setFrameShape(QFrame::StyledPanel);
        lblData[std::size_t(i)]->setMinimumWidth(fontMetrics().horizontalAdvance(QString(10, u'M')));
        header->addWidget(lblInfo[std::size_t(i)], i / 3, (i % 3) * 2);
        header->addWidget(lblData[std::size_t(i)], i / 3, (i % 3) * 2 + 1);
    }
    for (int c = 1; c < 6; c += 2)
        header->setColumnStretch(c, 1);

    // ---- The request fields
    dtpHemo0 = ui::NewDatePicker(this, ui::Indexed("dtpHemo", 0));
    dtpHemo1 = ui::New<QTimeEdit>(this, ui::Indexed("dtpHemo", 1));
    dtpHemo1->setDisplayFormat(QStringLiteral("hh:mm:ss AP"));
    cboDuration = NewList(this, QStringLiteral("cboDuration"), {"2", "3", "4", "5", "6"});
    cboAccessType = NewList(this, QStringLiteral("cboAccessType"), {});
    for (int i = 0; i < 2; ++i) {
        txtDialyzer[std::size_t(i)] = ui::NewBox(this, ui::Indexed("txtDialyzer", i));
        txtConsultant[std::size_t(i)] = ui::NewBox(this, ui::Indexed("txtConsultant", i), 0, 100);
        txtResident[std::size_t(i)] = ui::NewBox(this, ui::Indexed("txtResident", i), 0, 100);
    }
    // The second box of each pair holds the code that is saved, while the first shows the name.
    // The hidden one is filled only by a pick or a look-up.
    for (QLineEdit* hidden : {txtDialyzer[1], txtConsultant[1], txtResident[1]}) {
        hidden->setReadOnly(true);
        hidden->hide();
    }
    // Without the context menu there is no mouse route to paste into or cut from this box, in line
    // with the key filter below.
    txtDialyzer[0]->setContextMenuPolicy(Qt::NoContextMenu);
    cmdDialyzer = NewPick(this, QStringLiteral("cmdDialyzer"));
    cmdConsultant = NewPick(this, QStringLiteral("cmdConsultant"));
    cmdResident = NewPick(this, QStringLiteral("cmdResident"));
    Picture6 = ui::New<QFrame>(this, QStringLiteral("Picture6"));
    Picture6->setFrameShape(QFrame::Box);
    mshflexDialyzer = ui::New<ui::FlexGrid>(Picture6, QStringLiteral("mshflexDialyzer"));
    mshflexDialyzer->setSelectionModeByRow(true);
    ui::Column(Picture6)->addWidget(mshflexDialyzer);
    Picture6->hide();
    txtDiagnosis = ui::New<QPlainTextEdit>(this, QStringLiteral("txtDiagnosis"));
    // Tab moves to the next field instead of being typed into the text; the Others box works the
    // same way.
    txtDiagnosis->setTabChangesFocus(true);
    core::LimitToColumn(txtDiagnosis, u"HEMODIALYSIS..tbHemo_Communication.Diagnosis");
    cboDialyzate = NewList(this, QStringLiteral("cboDialyzate"), {"Bicarb", "Bicarb with incorporation", "Low Calcium"});
    cboHeparin = NewList(this, QStringLiteral("cboHeparin"), {"LMWH/dose", "Regular/dose", "NSS flushing/dose"});
    txtPS = ui::NewBox(this, QStringLiteral("txtPS"), 0, 100);
    core::LimitToColumn(txtPS, u"HEMODIALYSIS..tbHemo_Communication.ProtamineSulfate");
    cboBFR = NewList(this, QStringLiteral("cboBFR"), {"200", "300", "400"});
    cboDFR = NewList(this, QStringLiteral("cboDFR"), {"0", "100", "300", "500", "700"});
    txtOthers = ui::New<QPlainTextEdit>(this, QStringLiteral("txtOthers"));
    txtOthers->setTabChangesFocus(true);
    core::LimitToColumn(txtOthers, u"HEMODIALYSIS..tbHemo_Communication.Others");

    // Makes one exclusive row of options whose button id is its position in the captions. Those
    // ids are what Send stores, so a new caption belongs at the end; inserting one earlier would
    // change the meaning of the numbers after it.
    auto options = [this](QButtonGroup*& group, auto& buttons, const char* name, const QStringList& captions) {
        group = new QButtonGroup(this);
        auto* row = ui::Row();
        for (int i = 0; i < int(captions.size()); ++i) {
            buttons[std::size_t(i)] = ui::NewOption(this, name, i, captions[i]);
            group->addButton(buttons[std::size_t(i)], i);
            row->addWidget(buttons[std::size_t(i)]);
        }
        row->addStretch();
        return row;
    };
    auto* treatmentRow = options(treatment, optTreatment, "optTreatment", {"HD", "HDF", "SLED", "CRRT"});
    auto* levelRow = options(level, optLevel, "optLevel", {"A", "B", "C"});
    auto* transactionRow = options(transaction, optTransaction, "optTransaction", {"Cas&h", "C&harge"});
    // Cash already uses Alt+H, so Charge gets G as its own shortcut letter.
    optTransaction[1]->setText(QStringLiteral("Char&ge"));

    cmdList = ui::New<QPushButton>(this, QStringLiteral("cmdList"));
    cmdList->setText(QStringLiteral("&List of Requests Entered"));
    static const char* const optionCaptions[2] = {"&Send Notification to Hemo", "&Exit"};
    for (int i = 0; i < 2; ++i) {
        cmdOption[std::size_t(i)] = ui::New<QPushButton>(this, ui::Indexed("cmdOption", i));
        cmdOption[std::size_t(i)]->setText(QString::fromLatin1(optionCaptions[i]));
        connect(cmdOption[std::size_t(i)], &QPushButton::clicked, this, [this, i] { cmdOption_Click(i); });
    }
    fraList = ui::NewFrame(this, QStringLiteral("fraList"), QStringLiteral("List of Notification for Hemodialysis"));
    mshflexLsitHemodialysis = ui::New<ui::FlexGrid>(fraList, QStringLiteral("mshflexLsitHemodialysis"));
    mshflexLsitHemodialysis->setSelectionModeByRow(true);
    ui::Column(fraList)->addWidget(mshflexLsitHemodialysis);
    // Starts hidden; cmdList_Click shows it and only then reads the requests.
    fraList->hide();

    // Two columns of fields, each label with its control.
    auto* fields = ui::Grid(nullptr);
    int row = 0;
    // Puts a caption and its control into one of two field columns; column 1 uses grid columns 2
    // and 3. It reads row when called, so each ++row has to come after both fields of a line.
    // Options pass a layout and no control, and then the label has no buddy.
    auto place = [&](int column, const QString& caption, QWidget* control, QLayout* layout = nullptr) {
        // Numbering goes on from the nine header captions: row 0 gives 9 and 10, row 1 gives 11
        // and 12. The dialyzer panel takes row 3 without captions, so 15 and 16 are not used and
        // row 4 starts at 17.
        auto* label = ui::NewLabel(this, caption, ui::Indexed("lblInfo", 9 + row * 2 + column));
        if (control)
            label->setBuddy(control);
        fields->addWidget(label, row, column * 2, Qt::AlignTop);
        if (layout)
            fields->addLayout(layout, row, column * 2 + 1);
        else
            fields->addWidget(control, row, column * 2 + 1);
    };
    place(0, QStringLiteral("Hemodialysis &Date"), dtpHemo0);
    place(1, QStringLiteral("Hemodialysis &Time"), dtpHemo1);
    ++row;
    place(0, QStringLiteral("D&uration"), cboDuration);
    place(1, QStringLiteral("Type of &Access"), cboAccessType);
    ++row;
    place(0, QStringLiteral("Dial&yzer"), txtDialyzer[0], ui::Cell({txtDialyzer[0], cmdDialyzer}));
    place(1, QStringLiteral("C&onsultant"), txtConsultant[0], ui::Cell({txtConsultant[0], cmdConsultant}));
    ++row;
    // The panel has a row of its own right below the dialyzer box, and the row takes up room only
    // while the panel is shown.
    fields->addWidget(Picture6, row, 1, 1, 1);
    ++row;
    place(0, QStringLiteral("Nephro- &fellow"), txtResident[0], ui::Cell({txtResident[0], cmdResident}));
    place(1, QStringLiteral("Dialy&zate"), cboDialyzate);
    ++row;
    place(0, QStringLiteral("Diag&nosis"), txtDiagnosis);
    place(1, QStringLiteral("Others: Please include precaution to observe during HD, Medication, oxygen treatment, "
                            "patient on ventilator, blood transfusion, other equipment needed, etc."),
          txtOthers);
    // Grid column 2 holds the label just placed for the Others box. Its long caption is limited to
    // about 18 wide letters and wrapped, or it would push the fields apart. This must run before
    // row moves on.
    fields->itemAtPosition(row, 2)->widget()->setMaximumWidth(fontMetrics().horizontalAdvance(QString(18, u'M')));
    qobject_cast<QLabel*>(fields->itemAtPosition(row, 2)->widget())->setWordWrap(true);
    ++row;
    place(0, QStringLiteral("He&parin"), cboHeparin);
    place(1, QStringLiteral("Protam&ine Sulfate"), txtPS);
    ++row;
    place(0, QStringLiteral("Blood Flow Rate/&BFR"), cboBFR);
    place(1, QStringLiteral("Dialysis Flow Rate/DF&R"), cboDFR);
    ++row;
    place(0, QStringLiteral("Type of Treatment"), nullptr, treatmentRow);
    place(1, QStringLiteral("Priority Level"), nullptr, levelRow);
    ++row;
    place(0, QStringLiteral("Transaction Type"), nullptr, transactionRow);
    fields->setColumnStretch(1, 1);
    fields->setColumnStretch(3, 1);
    txtDiagnosis->setMaximumHeight(fontMetrics().lineSpacing() * 4);
    txtOthers->setMaximumHeight(fontMetrics().lineSpacing() * 4);

    auto* buttons = ui::Row();
    buttons->addWidget(cmdList);
    buttons->addStretch();
    buttons->addWidget(cmdOption[0]);
    buttons->addWidget(cmdOption[1]);

    auto* column = ui::Column(this);
    column->addWidget(fraHemodialysis);
    column->addLayout(fields);
    column->addLayout(buttons);
    column->addWidget(fraList, 1);

    // The keyboard order follows the window from top to bottom.
    QWidget* order[] = {dtpHemo0,       dtpHemo1,       cboDuration,   cboAccessType,  txtDialyzer[0], cmdDialyzer,
                        mshflexDialyzer, txtConsultant[0], cmdConsultant, txtResident[0], cmdResident, cboDialyzate,
                        txtDiagnosis,   txtOthers,      cboHeparin,    txtPS,          cboBFR,         cboDFR,
                        optTreatment[0], optLevel[0],   optTransaction[0], cmdList,    cmdOption[0],   cmdOption[1],
                        mshflexLsitHemodialysis};
    // Each call links one neighbour to the next, so the chain has to be built from the first pair
    // on. For an option group only the first button is listed.
    for (std::size_t i = 1; i < std::size(order); ++i)
        setTabOrder(order[i - 1], order[i]);

    // ---- Keys and clicks
    connect(ui::KeyHook::OnWidget(txtDialyzer[0]), &ui::KeyHook::KeyDown, this, [](int& keyCode, int) {
        if (keyCode == 46) // Delete: the box changes only by a pick or Backspace
            keyCode = 0;
    });
    // The box takes no typing: Enter opens the list, Backspace (8) passes, and other characters
    // are dropped by setting the code to 0. The name shown is therefore one that came from the
    // list.
    connect(ui::KeyHook::OnWidget(txtDialyzer[0]), &ui::KeyHook::KeyPress, this, [this](int& keyAscii) {
        if (keyAscii == 13) {
            keyAscii = 0;
            // The list is read before the panel appears and takes the focus, so Enter in the grid
            // can pick at once.
            LoadDialyzers();
            Picture6->show();
            mshflexDialyzer->setFocus();
        } else if (keyAscii != 8) {
            keyAscii = 0;
        }
    });
    connect(cmdDialyzer, &QToolButton::clicked, this, [this] { cmdDialyzer_Click(); });
    connect(mshflexDialyzer, &ui::FlexGrid::Click, this, [this] { PickDialyzer(); });
    connect(mshflexDialyzer, &ui::FlexGrid::KeyPress, this, [this](int& keyAscii) {
        if (keyAscii == 13) {
            keyAscii = 0;
            PickDialyzer();
        }
    });
    mshflexDialyzer->installEventFilter(new PanelFocus(this, Picture6));
    // The lambda captures a pointer to the member array, not to the loop's temporary list, so it
    // stays valid as long as the window. One handler thus serves both doctor fields.
    for (auto* boxes : {&txtConsultant, &txtResident}) {
        connect(ui::KeyHook::OnWidget((*boxes)[0]), &ui::KeyHook::KeyPress, this, [this, boxes](int& keyAscii) {
            if (keyAscii == 13) {
                keyAscii = 0;
                DoctorLookup(*boxes);
            }
        });
    }
    connect(cmdConsultant, &QToolButton::clicked, this, [this] { DoctorLookup(txtConsultant); });
    connect(cmdResident, &QToolButton::clicked, this, [this] { DoctorLookup(txtResident); });
    connect(cmdList, &QPushButton::clicked, this, [this] { cmdList_Click(); });
    connect(mshflexLsitHemodialysis, &ui::FlexGrid::DblClick, this, [this] { RevokeCurrent(); });
}

// Worked out from the visit number on each call, so IdNum must be set first. LoadHeader uses it to
// choose the source of the header, and Send stores it.
QString frmNotificationforHemodialysis::PatientType() const
{
    return components::IsOutPatientVisit(IdNum) ? QStringLiteral("O") : QStringLiteral("I");
}

// Asks isHidden and not isVisible, because isVisible is also false while the window itself is not
// yet shown.
bool frmNotificationforHemodialysis::ListShown() const { return !fraList->isHidden(); }

// Returns false only when the server's time cannot be read, and the caller then does not open the
// window. The loads that follow guard themselves, so one failing still leaves a usable form.
bool frmNotificationforHemodialysis::Form_Load()
{
    try {
        core::RefreshServerDate();
    } catch (const std::exception& e) {
        core::ShowErrorBox(e);
        return false;
    }
    // The treatment is proposed an hour from now, the date going with the time; no day before today.
    const QDateTime proposed = core::ServerNow.addSecs(3600);
    // The minimum is set before the date. At 23:30 the proposal is 00:30 of the next day, so date
    // and time must come from the same proposed value.
    dtpHemo0->setMinimumDate(core::ServerNow.date());
    dtpHemo0->setDate(proposed.date());
    dtpHemo1->setTime(proposed.time());
    LoadDialyzers();
    LoadHeader();
    Get_AccessType();
    return true;
}

void frmNotificationforHemodialysis::Get_AccessType()
{
    core::Guarded([this] {
        // The types are read before the box is cleared, so a failed query leaves the current
        // choices in place.
        const QStringList types = data::AccessTypes(core::Conn());
        cboAccessType->clear();
        cboAccessType->addItems(types);
        cboAccessType->setCurrentIndex(-1);
        cboAccessType->clearEditText();
    });
}

// Fills the header from the admission for an inpatient, or from the patient master and the
// outpatient visit otherwise. Index numbers follow the captions set in the constructor. What is
// written to the ward, room and classification labels is later saved by Send.
void frmNotificationforHemodialysis::LoadHeader()
{
    core::Guarded([this] {
        components::clsPatientSearch search;
        QString server;
        search.InitConnection(core::Conn(), server);
        auto fillPatient = [this](const components::PatientMaster& p) {
            lblData[0]->setText(p.LastName.trimmed());
            lblData[1]->setText(p.FirstName.trimmed());
            lblData[2]->setText(p.MiddleName.trimmed());
            lblData[3]->setText(p.BirthDate.isNull() ? QString() : p.BirthDate.toString(QStringLiteral("MM/dd/yyyy")));
            lblData[5]->setText(p.Sex == QLatin1String("M") ? QStringLiteral("MALE") : QStringLiteral("FEMALE"));
        };
        // The text must begin with the class letter, because Send keeps only the first character:
        // P-ay Patient is stored as P, S-ervice Patient as S. Without a class on record the label
        // is left as it is.
        auto fillClass = [this](const std::optional<QString>& cls) {
            if (cls)
                lblData[8]->setText(cls->trimmed() == QLatin1String("P") ? QStringLiteral("P-ay Patient")
                                                                         : QStringLiteral("S-ervice Patient"));
        };
        const QString visit = IdNum.trimmed();
        if (PatientType() == QLatin1String("I")) {
            search.Admission.Refresh();
            if (search.ValidateAdmission(visit)) {
                const components::clsAdmission& a = search.Admission;
                fillPatient(a.Patient);
                lblData[6]->setText(a.Room.Station.Code);
                lblData[7]->setText(a.Room.RoomID);
                // The admitting diagnosis is only a proposal and can be edited before sending.
                txtDiagnosis->setPlainText(a.History.AdmittingDiagnosis);
                lblData[4]->setText(a.Age);
            }
            // The class comes from its own query and is read even when the admission was not
            // validated.
            fillClass(data::AdmissionClass(core::Conn(), visit));
            return;
        }
        // For an outpatient the name comes from the hospital number, while the age and class below
        // come from the visit.
        if (search.ValidatePatient(HospNum.trimmed()))
            fillPatient(search.PatientMaster);
        components::clsOutPatient& visitRecord = search.PatientClass.clsOutPatient;
        // Without a visit record the method stops here, so the ward, room, age and class labels
        // stay blank while the name may already be filled.
        if (!visitRecord.OpenOutPatient(IdNum, HospNum)) {
            core::Notify(QStringLiteral("No records found."));
            return;
        }
        // An outpatient visit has no station or room to show, so fixed texts stand in, and these
        // are also what is saved as ward and room.
        lblData[6]->setText(QStringLiteral("ER"));
        lblData[7]->setText(QStringLiteral("ER/OPD"));
        // No admitting diagnosis is available on this path, so the user has to enter one before
        // CheckFields lets the request through.
        txtDiagnosis->clear();
        lblData[4]->setText(visitRecord.Patient.Age);
        fillClass(data::ERVisitClassification(core::Conn(), visit));
    });
}

// Refills the pick list, handing the box's current text to the query. It runs at start-up and
// again each time the panel is opened, so the list follows the text and the database.
void frmNotificationforHemodialysis::LoadDialyzers()
{
    core::Guarded([this] {
        db::Recordset rs = data::Dialyzers(core::Conn(), txtDialyzer[0]->text());
        ui::FlexGrid& grid = *mshflexDialyzer;
        // Drawing is held back until the rows are in, which avoids showing the grid half built.
        grid.setRedraw(false);
        grid.Clear();
        grid.setCols(3);
        grid.setRows(2);
        grid.setFixedRows(1);
        grid.setFixedCols(1);
        grid.setFormatString(QStringLiteral(" |<Code  |<Description"));
        // The fixed column is hidden, which leaves the code in column 1 and the description in
        // column 2, where PickDialyzer reads them.
        grid.setColWidth(0, 0);
        grid.setColWidth(1, 600);
        grid.setColWidth(2, 2500);
        std::vector<QStringList> rows;
        for (; !rs.IsEOF(); rs.MoveNext())
            rows.push_back({rs.Text(0), rs.Text(1)});
        grid.Fill({QStringLiteral("Code"), QStringLiteral("Description")}, rows);
        grid.setRedraw(true);
    });
}

// Works as a switch: a second press closes the panel without picking. isHidden tells the panel's
// own state apart from that of the window.
void frmNotificationforHemodialysis::cmdDialyzer_Click()
{
    if (!Picture6->isHidden()) {
        Picture6->hide();
        return;
    }
    LoadDialyzers();
    Picture6->show();
    mshflexDialyzer->setFocus();
}

// Copies the current row into the box pair, description to the visible box and code to the hidden
// one. Both are written together so that the name shown and the code saved belong to the same
// dialyzer.
void frmNotificationforHemodialysis::PickDialyzer()
{
    const int row = mshflexDialyzer->Row();
    // Row 0 is the heading, and an empty list still has a blank row 1. Both are passed over, and
    // the earlier choice stays.
    if (row >= mshflexDialyzer->FixedRows() && !mshflexDialyzer->TextMatrix(row, 1).isEmpty()) {
        txtDialyzer[0]->setText(mshflexDialyzer->TextMatrix(row, 2));
        txtDialyzer[1]->setText(mshflexDialyzer->TextMatrix(row, 1));
    }
    Picture6->hide();
    txtDialyzer[0]->setFocus();
}

// Looks up a doctor by the text typed in the first box. It serves both the consultant and the
// nephro-fellow field, which differ only in the pair passed in.
void frmNotificationforHemodialysis::DoctorLookup(std::array<QLineEdit*, 2>& boxes)
{
    core::Guarded([&] {
        if (!core::CodeSearch)
            throw db::Error(QStringLiteral("The code look-up is not available."));
        components::clsCodeSearch& search = *core::CodeSearch;
        // When the search returns nothing chosen, both boxes keep their contents.
        if (!search.SearchListing(boxes[0]->text(), components::clsCodeSearch::DoctorKind))
            return;
        const components::DoctorEntry& doctor = search.DoctorRecord();
        // The code goes to the hidden box, which is the one Send stores; the name in the visible
        // box is for the reader.
        boxes[1]->setText(doctor.ResultCode);
        boxes[0]->setText(doctor.LastName.trimmed() + QStringLiteral(" ,") + doctor.FirstName.trimmed());
    });
}

// Collects a message for each missing entry, so the user sees them all at once; an empty result
// means the request may be saved. Consultant, nephro-fellow and Others are not required.
QString frmNotificationforHemodialysis::CheckFields() const
{
    QString text;
    // checkedId is -1 while no button of the group is checked, and the ids start at 0, so a
    // negative value means no choice.
    if (transaction->checkedId() < 0)
        text = QStringLiteral("Please enter Transaction Type.");
    const std::pair<bool, const char*> checks[] = {
        {cboDuration->currentText().isEmpty(), "Please enter Duration."},
        {cboAccessType->currentText().isEmpty(), "Please enter Type of Access."},
        {txtDiagnosis->toPlainText().isEmpty(), "Please enter Diagnosis."},
        {cboDialyzate->currentText().isEmpty(), "Please enter Dialyzate."},
        {txtPS->text().isEmpty(), "Please enter Protamine Sulfate."},
        {cboBFR->currentText().isEmpty(), "Please enter Blood Flow Rate/BFR."},
        {cboDFR->currentText().isEmpty(), "Please enter Dialysis Flow Rate/DFR."},
        {level->checkedId() < 0, "Please enter Priority Level."},
        {treatment->checkedId() < 0, "Please enter Type of Treatment."},
        {txtDialyzer[1]->text().isEmpty(), "Please choose Dialyzer."},
        {cboHeparin->currentText().isEmpty(), "Please enter Heparin."},
    };
    for (const auto& [failing, message] : checks)
        if (failing)
            text += CrLf + QString::fromLatin1(message);
    return text;
}

void frmNotificationforHemodialysis::cmdOption_Click(int index)
{
    if (index == 0)
        Send();
    else
        reject();
}

void frmNotificationforHemodialysis::Send()
{
    // A visit with a pending notification gets no second one; a check that fails is not taken for "none".
    std::optional<QDateTime> pending;
    // The check runs before the fields are examined, so nobody completes a form that cannot be
    // sent.
    if (!core::Guarded([&] { pending = data::PendingHemodialysisNotification(core::Conn(), IdNum.trimmed()); }))
        return;
    if (pending) {
        ui::MsgBox(QStringLiteral("A notification was already been sent to HEMODIALYSIS at ") +
                       vb::DateTimeText(*pending).trimmed() + QStringLiteral("  and it is pending."),
                   ui::Buttons::Ok, ui::Icon::None, QStringLiteral("Message "));
        return;
    }
    const QString problems = CheckFields();
    if (!problems.isEmpty()) {
        core::Notify(problems);
        return;
    }
    // A failure keeps the window and what was entered.
    const bool saved = core::Guarded([this] {
        // The clock is read again, so that Transdate is the moment of saving and not the moment
        // the window was opened.
        core::RefreshServerDate();
        data::HemodialysisRequest r;
        r.HospNum = HospNum;
        r.IdNum = IdNum;
        r.Transdate = core::ServerNow;
        // Ward, room and class are taken from the header labels, not from a new query, so they are
        // what the user saw while filling in the form.
        r.WardID = lblData[6]->text();
        r.RoomID = lblData[7]->text();
        r.PatientClass = lblData[8]->text().left(1);
        r.HemoDate = QDateTime(dtpHemo0->date(), dtpHemo1->time());
        r.Duration = cboDuration->currentText();
        r.AccessType = cboAccessType->currentText();
        // These three come from the hidden boxes and hold codes; a doctor who was not looked up is
        // saved with an empty code.
        r.DialyzerID = txtDialyzer[1]->text();
        r.ConsultantID = txtConsultant[1]->text();
        r.ResidentID = txtResident[1]->text();
        r.Diagnosis = txtDiagnosis->toPlainText();
        r.Dialyzate = cboDialyzate->currentText();
        r.Heparin = cboHeparin->currentText();
        r.Others = txtOthers->toPlainText();
        r.ProtamineSulfate = txtPS->text();
        // CheckFields has already ensured that a button is checked, so anything but 0 here is
        // Charge.
        r.TransactionType = transaction->checkedId() == 0 ? QStringLiteral("0") : QStringLiteral("1");
        r.PatientType = PatientType();
        // The stored value is the option's position as text: SLED, the third treatment, gives 2,
        // and priority B gives 1.
        r.TreatmentType = QString::number(treatment->checkedId());
        r.PriorityLevel = QString::number(level->checkedId());
        r.BFR = cboBFR->currentText();
        r.DFR = cboDFR->currentText();
        r.UserID = core::CurrentUser ? core::CurrentUser->EmployeeCode() : QString();
        data::SaveHemodialysisRequest(core::Conn(), r);
    });
    if (!saved)
        return;
    core::Notify(QStringLiteral("Notification successfully saved."));
    accept();
}

// Shows the list when hidden and hides it when shown. The requests are read again on each press.
void frmNotificationforHemodialysis::cmdList_Click()
{
    fraList->setHidden(ListShown());
    // A window already fitted into a scroll area scrolls to the list; otherwise it grows or shrinks with it,
    // within the screen.
    if (!ui::FittedScrollArea(this)) {
        adjustSize();
        ui::FitToScreen(this);
    }
    LoadRequestList();
}

// Lists the requests for the current station. The layout is reset first, so rows of an earlier
// load do not remain below a shorter list.
void frmNotificationforHemodialysis::LoadRequestList()
{
    core::Guarded([this] {
        ui::FlexGrid& grid = *mshflexLsitHemodialysis;
        grid.Clear();
        grid.setCols(int(kListWidths.size()));
        grid.setRows(2);
        grid.setFixedRows(1);
        grid.setFixedCols(1);
        for (int c = 0; c < int(kListWidths.size()); ++c)
            grid.setColWidth(c, kListWidths[std::size_t(c)]);
        db::Recordset rs = data::HemodialysisRequests(core::Conn(), core::StationCode);
        std::vector<QStringList> rows;
        for (; !rs.IsEOF(); rs.MoveNext()) {
            QStringList row;
            for (int f = 0; f < rs.FieldCount(); ++f)
                row << CellText(rs, f);
            rows.push_back(row);
        }
        grid.Fill(rs.FieldNames(), rows);
        // An empty list disables the grid, and RevokeCurrent checks for this before it reads a
        // row.
        grid.setEnabled(!rows.empty());
    });
}

// Revokes the request on the grid's current row after asking. Headings, blank rows and a disabled
// grid are ignored without a message.
void frmNotificationforHemodialysis::RevokeCurrent()
{
    ui::FlexGrid& grid = *mshflexLsitHemodialysis;
    const int row = grid.Row();
    if (!grid.isEnabled() || row < grid.FixedRows())
        return;
    // The number is copied before the question is asked, so the request confirmed is the one that
    // is revoked.
    const QString notification = grid.TextMatrix(row, kListNotificationCol).trimmed();
    if (notification.isEmpty())
        return;
    if (ui::MsgBox(QStringLiteral("Are you sure you want to revoke this request?"), ui::Buttons::YesNo,
                   ui::Icon::Question, QStringLiteral("Message")) != ui::Answer::Yes)
        return;
    const bool revoked = core::Guarded([&] {
        data::RevokeHemodialysisRequest(core::Conn(), notification, core::StationCode,
                                        core::CurrentUser ? core::CurrentUser->EmployeeCode() : QString());
    });
    // On failure the list stays as it was; only a revoke that went through is announced and
    // followed by a reload.
    if (!revoked)
        return;
    core::Notify(QStringLiteral("Request Successfully Revoked."));
    LoadRequestList();
}

// Opens the window for the visit in values. Both numbers must be set before Form_Load, which
// chooses the patient source from them. The result is empty on every path, so the caller cannot
// tell from it whether a request was sent.
core::WindowValues ShowNotificationforHemodialysis(const core::WindowValues& values)
{
    frmNotificationforHemodialysis window;
    window.IdNum = values.value(core::keys::IdNum).toString();
    window.HospNum = values.value(core::keys::HospNum).toString();
    if (!window.Form_Load())
        return {};
    // Sized only after Form_Load, so that the loaded header and lists count towards the size, then
    // centred and fitted to the screen.
    window.adjustSize();
    ui::CenterOnScreen(&window);
    ui::FitToScreen(&window);
    ui::ShowModal(window);
    return {};
}

} // namespace wardorders
