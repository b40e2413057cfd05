/*
 * Finds discharged patients whose accounts can still take late charges and makes the chosen one
 * the program's current receivable patient. A search fills the grid by patient type and one
 * criterion, and remembers the type in listKind_, which the colouring and the pick then rely on.
 * Pick validates the row through the patient look-up, gathers the details, writes the program-wide
 * Patient and Recv values and hides the window. The caller reads the Recv values once the modal
 * show ends. One instance is kept and hidden between uses until UnloadSearchRecievable deletes it.
 */
#include "receivables/frmSearchRecievable.h"

#include "receivables/ReceivablesData.h"

#include "core/CurrentPatient.h"
#include "core/Handlers.h"
#include "core/ProgramState.h"
#include "core/modGlobals.h"
#include "core/modPatientLookups.h"
#include "core/modReceivableValues.h"
#include "platform/components/clsPatientSearch.h"
#include "platform/db/Error.h"
#include "platform/ui/Controls.h"
#include "platform/ui/FlexGrid.h"
#include "platform/ui/Keys.h"
#include "platform/ui/OptionGroup.h"
#include "platform/ui/Prompts.h"
#include "platform/ui/Units.h"
#include "platform/ui/Window.h"
#include "platform/vb/Conversion.h"

#include <QEvent>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPointer>
#include <QProgressBar>
#include <QPushButton>
#include <QRadioButton>
#include <QVBoxLayout>

#include <cmath>

namespace receivables {

namespace {

// Seven headings, matching ListCols and the order in which LoadPatientList fills the cells. The
// Col constants below index the same layout.
const QString kListFormat = QStringLiteral("  |<Hospital #|<ADM. Num.|< Patient Name                    |"
                                           "<Admission Date     |<Discharged Date    |<Billing Date       ");
constexpr int ColHospNum = 1;
constexpr int ColIdNum = 2;
constexpr int ColBillingDate = 6;
constexpr int ListCols = 7;
// Least width the columns are computed from. It matters while the window is being built, when the
// grid has not yet been given its real size.
constexpr int DesignGridWidth = 7215; // twips

// Colours are stored with blue in the high byte and red in the low one, the reverse of the usual
// RRGGBB notation.
constexpr quint32 BilledFore = 0xFF0000; // RGB(0, 0, 255)
constexpr quint32 CashFore = 0x0000FF;   // RGB(255, 0, 0)

// A visit's date as the current-patient values hold it: empty for none.
QString DateValueText(const QDateTime& value)
{
    // 30 December 1899 is day zero of Visual Basic dates, so a date field that was never filled
    // can arrive as that day. It counts as no date, just like an invalid value.
    if (!value.isValid() || value.date() == QDate(1899, 12, 30))
        return QString();
    return vb::CStr(QVariant(value));
}

} // namespace

frmSearchRecievable::frmSearchRecievable(QWidget* parent) : QDialog(parent)
{
    setObjectName(QStringLiteral("frmSearchRecievable"));
    setWindowTitle(QStringLiteral("Search Patient"));
    // Naming the hints one by one leaves a title bar without the system close button, so the
    // window is left through its own buttons or a pick.
    setWindowFlags(Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint);
    QFont arial(QStringLiteral("Arial"));
    arial.setPointSizeF(8.25);
    setFont(arial);
    BuildControls();
}

frmSearchRecievable::~frmSearchRecievable() = default;

// Creates the controls first and connects their events last. Checking the default option therefore
// happens before its Click is connected and can't call ClearPatientList on a grid that does not
// exist yet.
void frmSearchRecievable::BuildControls()
{
    auto* heading = ui::NewLabel(this, QStringLiteral("Patient Searching"), QStringLiteral("Label1"));
    QFont bold = heading->font();
    bold.setBold(true);
    heading->setFont(bold);

    auto* typeFrame = new QGroupBox(QStringLiteral("Patient Type"), this);
    typeFrame->setObjectName(QStringLiteral("Frame2"));
    auto* typeLayout = new QHBoxLayout(typeFrame);
    // The group's index is the patient type: 0 in-patient, 1 out-patient. LoadPatientList tests
    // button 0 to choose between them.
    patientType_ = new ui::OptionGroup(this);
    const QString captions[2] = {QStringLiteral("In Patient"), QStringLiteral("Out Patient")};
    for (int i = 0; i < 2; ++i) {
        optPatientType[std::size_t(i)] = new QRadioButton(captions[i], typeFrame);
        optPatientType[std::size_t(i)]->setObjectName(QStringLiteral("optPatientType(%1)").arg(i));
        typeLayout->addWidget(optPatientType[std::size_t(i)]);
        patientType_->Add(i, optPatientType[std::size_t(i)]);
    }
    optPatientType[0]->setChecked(true);
    patientType_->ChooseWithArrowKeys();

    auto* searchFrame = new QGroupBox(QStringLiteral("Search Category"), this);
    searchFrame->setObjectName(QStringLiteral("Frame3"));
    auto* searchLayout = new QVBoxLayout(searchFrame);
    const QString boxCaptions[3] = {QStringLiteral("Enter &Lastname :"), QStringLiteral("Enter &Hospital Number :"),
                                    QStringLiteral("Enter &Admission Number :")};
    for (int i = 0; i < 3; ++i) {
        QLabel* caption = ui::NewLabel(searchFrame, boxCaptions[i], QStringLiteral("Label3(%1)").arg(i));
        txtSearch[std::size_t(i)] = new QLineEdit(searchFrame);
        txtSearch[std::size_t(i)]->setObjectName(QStringLiteral("txtSearch(%1)").arg(i));
        caption->setBuddy(txtSearch[std::size_t(i)]);
        searchLayout->addWidget(caption);
        searchLayout->addWidget(txtSearch[std::size_t(i)]);
    }

    Command1 = new QPushButton(QStringLiteral("&Search"), this);
    Command1->setObjectName(QStringLiteral("Command1"));
    // Starts disabled because the boxes are empty; typing in one of them enables it.
    Command1->setEnabled(false);
    // A push button in a QDialog is an automatic default button and would react to Enter.
    // Switching that off here and on Close leaves Enter to the key handlers of the boxes and the
    // grid.
    Command1->setAutoDefault(false);
    Command2 = new QPushButton(QStringLiteral("&Close"), this);
    Command2->setObjectName(QStringLiteral("Command2"));
    Command2->setAutoDefault(false);
    auto* buttons = new QHBoxLayout;
    buttons->addWidget(Command1);
    buttons->addWidget(Command2);

    auto* legend = new QGridLayout;
    QFrame* blue = ui::NewShape(this, QStringLiteral("Shape1"), BilledFore);
    blue->setFixedSize(12, 12);
    QLabel* billed = ui::NewLabel(this, QStringLiteral("Billed Patient"), QStringLiteral("Label4"));
    ui::SetForeColor(billed, BilledFore);
    QFrame* red = ui::NewShape(this, QStringLiteral("Shape2"), CashFore);
    red->setFixedSize(12, 12);
    QLabel* cash = ui::NewLabel(this, QStringLiteral("Cash Basis Patient"), QStringLiteral("Label5"));
    ui::SetForeColor(cash, CashFore);
    legend->addWidget(blue, 0, 0);
    legend->addWidget(billed, 0, 1);
    legend->addWidget(red, 1, 0);
    legend->addWidget(cash, 1, 1);
    legend->setColumnStretch(1, 1);

    auto* recRow = new QHBoxLayout;
    recRow->addWidget(ui::NewLabel(this, QStringLiteral("Rec. No."), QStringLiteral("lbl1")));
    lblRecNum = ui::NewLabel(this, QString(), QStringLiteral("lblRecNum"));
    recRow->addWidget(lblRecNum, 1);

    lblMessage = ui::NewLabel(this, QString(), QStringLiteral("lblMessage"));
    ProgressBar1 = new QProgressBar(this);
    ProgressBar1->setObjectName(QStringLiteral("ProgressBar1"));
    ProgressBar1->hide();

    auto* left = new QVBoxLayout;
    left->addWidget(heading);
    left->addWidget(typeFrame);
    left->addWidget(searchFrame);
    left->addLayout(buttons);
    left->addLayout(legend);
    left->addLayout(recRow);
    left->addStretch(1);

    mshflexList = new ui::FlexGrid(this);
    mshflexList->setObjectName(QStringLiteral("mshflexList"));
    mshflexList->setFixedRows(1);
    mshflexList->setFixedCols(1);
    mshflexList->setSelectionModeByRow(true);
    mshflexList->setRows(2);
    mshflexList->setCols(ListCols);
    mshflexList->setFormatString(kListFormat);
    LayGrid();

    auto* right = new QVBoxLayout;
    right->addWidget(mshflexList, 1);
    right->addWidget(lblMessage);
    right->addWidget(ProgressBar1);

    auto* layout = new QHBoxLayout(this);
    layout->addLayout(left);
    layout->addLayout(right, 1);
    setMinimumSize(ui::TwipsToPixelsX(9000), ui::TwipsToPixelsY(5000));
    resize(ui::TwipsToPixelsX(10680), ui::TwipsToPixelsY(6390));

    setTabOrder(optPatientType[0], optPatientType[1]);
    setTabOrder(optPatientType[1], txtSearch[0]);
    setTabOrder(txtSearch[0], txtSearch[1]);
    setTabOrder(txtSearch[1], txtSearch[2]);
    setTabOrder(txtSearch[2], Command1);
    setTabOrder(Command1, Command2);
    setTabOrder(Command2, mshflexList);

    // Events.
    ui::KeyFilter::OnWindow(this, ui::KeyMode::DropApostrophe);
    for (int i = 0; i < 3; ++i) {
        QLineEdit* box = txtSearch[std::size_t(i)];
        // The filter catches the focus entering a box, which BoxFocused needs; the key hook below
        // handles only the typing.
        box->installEventFilter(this);
        ui::KeyHook* hook = ui::KeyHook::OnWidget(box);
        connect(hook, &ui::KeyHook::KeyDown, this, [this](int& keyCode, int) {
            // 13 is the Enter key. Setting the code to 0 uses the key up, so it has no further
            // effect after the search.
            if (keyCode == 13) {
                keyCode = 0;
                Search();
            }
        });
        if (i == 0) {
            // The last name takes no digits and is typed in capitals.
            connect(hook, &ui::KeyHook::KeyPress, this, [](int& keyAscii) {
                // Setting the character to 0 drops it. Codes under 32 match neither branch and
                // pass unchanged, so Backspace (8) still works; an "a" (97) goes through
                // AllUppers.
                if (keyAscii >= '0' && keyAscii <= '9')
                    keyAscii = 0;
                else if (keyAscii >= 32)
                    keyAscii = core::AllUppers(keyAscii);
            });
        }
        // The button follows whichever box changed last. When BoxFocused empties the other boxes
        // this can switch the button off, which is why that method sets it again at its end.
        connect(box, &QLineEdit::textChanged, this, [this](const QString& text) { Command1->setEnabled(!text.isEmpty()); });
    }
    connect(Command1, &QPushButton::clicked, this, [this] { Search(); });
    // Close only hides the window, so the list and the typed text are still there when it is shown
    // again.
    connect(Command2, &QPushButton::clicked, this, [this] { hide(); });
    // Rows found for one patient type must not stay under the other, so a change of type empties
    // the list until the next search.
    connect(patientType_, &ui::OptionGroup::Click, this, [this](int) { ClearPatientList(); });
    connect(mshflexList, &ui::FlexGrid::EnterCell, this, [this] { CellEntry(); });
    connect(mshflexList, &ui::FlexGrid::DblClick, this, [this] { Pick(); });
    connect(mshflexList, &ui::FlexGrid::KeyDown, this, [this](int& keyCode, int) {
        if (keyCode == 13) {
            keyCode = 0;
            Pick();
        }
    });
}

// Column 0 hidden; the number columns a thirteenth of the grid's width and a little more; the name four times
// that; the dates a little more again.
void frmSearchRecievable::LayGrid()
{
    const int width = std::max(DesignGridWidth, ui::PixelsToTwipsX(mshflexList->viewport()->width()));
    // At the least width of 7215 twips this gives 555 + 350 = 905 for each number column, 3620 for
    // the name and 1955 for each date.
    const int number = int(std::lround(double(width) / 13 + 350));
    mshflexList->setColWidth(0, 1);
    mshflexList->setColWidth(1, number);
    mshflexList->setColWidth(2, number);
    mshflexList->setColWidth(3, number * 4);
    for (int c = 4; c < ListCols; ++c)
        mshflexList->setColWidth(c, number + 1050);
}

// Only watches: the event is passed on to the base class, so the box still receives its focus as
// usual.
bool frmSearchRecievable::eventFilter(QObject* watched, QEvent* event)
{
    if (event->type() == QEvent::FocusIn) {
        for (int i = 0; i < 3; ++i)
            if (watched == txtSearch[std::size_t(i)])
                BoxFocused(i);
    }
    return QDialog::eventFilter(watched, event);
}

// A box that takes the focus empties the other two: one criterion at a time.
void frmSearchRecievable::BoxFocused(int index)
{
    for (int i = 0; i < 3; ++i)
        if (i != index)
            txtSearch[std::size_t(i)]->clear();
    // Emptying the other boxes fires their textChanged, which disables the button. Its state is
    // set again here from the box that has the focus, which may still hold text.
    Command1->setEnabled(!txtSearch[std::size_t(index)]->text().isEmpty());
}

// Puts the grid back to its headings and one blank row. Disabling it is part of the result: Pick
// and CellEntry both refuse a disabled grid, so the blank row can't be chosen.
void frmSearchRecievable::ClearPatientList()
{
    ui::FlexGrid& grid = *mshflexList;
    grid.setRedraw(false);
    grid.setRows(2);
    grid.Clear();
    grid.setCols(ListCols);
    grid.setFormatString(kListFormat);
    LayGrid();
    grid.setRedraw(true);
    grid.setEnabled(false);
    lblRecNum->clear();
    // No list, no type: the next LoadPatientList sets it again together with the rows.
    listKind_.clear();
}

// Shared by the Search button and the Enter key. LoadPatientList reports standard exceptions
// itself instead of passing them on, so the message is cleared after a failed query too.
void frmSearchRecievable::Search()
{
    lblMessage->setText(QStringLiteral("Loading..."));
    LoadPatientList();
    lblMessage->clear();
}

// Runs the query for the chosen type and fills the grid. An empty result leaves the grid disabled;
// a standard exception is shown in a box, and the painting and progress bar are put right in
// either case.
void frmSearchRecievable::LoadPatientList()
{
    ui::FlexGrid& grid = *mshflexList;
    lblRecNum->clear();
    grid.setEnabled(true);
    grid.setRedraw(false);
    grid.setRows(2);
    grid.Clear();
    grid.setCols(ListCols);
    grid.setFormatString(kListFormat);
    LayGrid();
    const bool inPatient = optPatientType[0]->isChecked();
    // Remembers the type the rows were read with. The query has its own letter for in-patients,
    // "A", while listKind_ and RecvInOutPatient use "I"; out-patients are "O" in both.
    listKind_ = inPatient ? QStringLiteral("I") : QStringLiteral("O");
    try {
        const std::vector<data::ReceivablePatientRow> rows = data::ReceivablePatients(
            core::Conn(), inPatient ? QStringLiteral("A") : QStringLiteral("O"), txtSearch[0]->text(),
            txtSearch[1]->text(), txtSearch[2]->text());
        if (rows.empty()) {
            grid.setEnabled(false);
        } else {
            ProgressBar1->show();
            core::SetProgressRange(ProgressBar1, 1, int(rows.size()));
            grid.setRows(int(rows.size()) + 1);
            int loaded = 0;
            for (const data::ReceivablePatientRow& row : rows) {
                // Counting before use starts the records at row 1, below the headings, and lets
                // the same number drive the progress bar up to rows.size().
                const int r = ++loaded;
                grid.setTextMatrix(r, 1, row.HospitalNum);
                grid.setTextMatrix(r, 2, row.AdmissionNum);
                grid.setTextMatrix(r, 3, row.PatientName);
                grid.setTextMatrix(r, 4, row.AdmissionDate);
                grid.setTextMatrix(r, 5, row.DischargedDate);
                grid.setTextMatrix(r, 6, row.BillingDate);
                ProgressBar1->setValue(loaded);
            }
            // Must follow the filling, since it decides from the billing date and admission number
            // in the cells.
            ColorPatientList();
            grid.setRow(1);
            grid.setCol(1);
            if (grid.isVisible())
                grid.setFocus();
            // Called directly so that the record counter shows row 1 after each load, whether or
            // not moving the cell raised EnterCell.
            CellEntry();
        }
    } catch (const std::exception& e) {
        core::ShowErrorBox(e);
    }
    grid.setRedraw(true);
    ProgressBar1->hide();
}

// Billed rows blue; rows billing put on cash basis red (asked only for the rows not billed); the others in the
// window-text colour. The background is left alone.
void frmSearchRecievable::ColorPatientList()
{
    ui::FlexGrid& grid = *mshflexList;
    // LoadPatientList calls this with painting already off. Restoring the earlier state, rather
    // than switching painting on, keeps the grid still until the caller has finished.
    const bool redraw = grid.Redraw();
    grid.setRedraw(false);
    for (int r = 1; r < grid.Rows(); ++r) {
        quint32 fore = ui::vbWindowText;
        // The billing date is tested first, so a billed row is blue even if it is also on cash
        // basis, and it costs no query. Each unbilled row with an admission number costs one.
        if (!grid.TextMatrix(r, ColBillingDate).trimmed().isEmpty())
            fore = BilledFore;
        else if (!grid.TextMatrix(r, ColIdNum).trimmed().isEmpty() &&
                 data::IsCashBasis(core::Conn(), grid.TextMatrix(r, ColIdNum).trimmed(), listKind_))
            fore = CashFore;
        for (int c = 1; c < ListCols; ++c)
            grid.setCellForeColor(r, c, fore);
    }
    grid.setRedraw(redraw);
}

void frmSearchRecievable::CellEntry()
{
    const ui::FlexGrid& grid = *mshflexList;
    // A disabled grid has no records to count, and row 0 is the heading. Otherwise the label reads
    // like "3  out of  40", the total leaving out the heading row.
    if (!grid.isEnabled() || grid.Row() < 1)
        return;
    lblRecNum->setText(QString::number(grid.Row()) + QStringLiteral("  out of  ") + QString::number(grid.Rows() - 1));
}

// Takes the selected row as the receivable patient and returns true only if it was accepted. On a
// refusal the window stays open so that another row can be chosen.
bool frmSearchRecievable::Pick()
{
    // Emptied before any test, so a refused or failed pick leaves no earlier patient in the Recv
    // values for the caller to load by mistake.
    core::RecvHospNum.clear();
    core::RecvIdNum.clear();
    core::RecvGuarantor.clear();
    core::RecvADMType.clear();
    core::RecvMembership.clear();
    core::RecvInOutPatient.clear();
    const ui::FlexGrid& grid = *mshflexList;
    const int row = grid.Row();
    if (!grid.isEnabled() || row < 1 || row >= grid.Rows())
        return false;
    const QString hospNum = grid.TextMatrix(row, ColHospNum).trimmed();
    const QString idNum = grid.TextMatrix(row, ColIdNum).trimmed();
    if (hospNum.isEmpty() || idNum.isEmpty())
        return false;
    bool taken = false;
    core::Guarded([&] {
        // Asked again at the moment of the pick, because the account may have been invoiced since
        // the list was loaded.
        if (!core::IsReceivableUpdateAllowed(idNum)) {
            core::Notify(QStringLiteral("Record indicates that the Patient's Account was already been invoiced ! \r\n"
                                        " Please contact Accounts Receivable Section."));
            return;
        }
        components::clsPatientSearch* search = core::PatientSearch;
        if (!search)
            throw db::Error(QStringLiteral("The patient look-up is not available."));
        // Everything is gathered first: a refused pick changes no value of the current patient.
        QString fullName = core::PatientFullName;
        QString address = core::PatientAddress;
        QString guarantor = core::PatientGuarantor;
        // When the master record is found, the name is built as "Last, First Middle", and
        // guarantor and address are taken from the same record.
        if (search->ValidatePatient(hospNum)) {
            const components::PatientMaster& master = search->PatientMaster;
            fullName = master.LastName.trimmed() + QStringLiteral(", ") + master.FirstName.trimmed() +
                       QLatin1Char(' ') + master.MiddleName.trimmed();
            guarantor = master.Account.Company;
            address = master.Address.CompleteAddress();
        }
        QString roomClass, roomId, admitted, discharged;
        // Points into the record held by the look-up object and owns nothing. It must be read
        // before another look-up call replaces that record, as is done below.
        const components::AccountRecord* account = nullptr;
        // Goes by the type the list was loaded with, which decides where the visit is kept:
        // admissions for "I", out-patient visits otherwise. A visit that can't be opened ends the
        // pick before the current patient is changed.
        if (listKind_ == QLatin1String("I")) {
            if (!search->ValidateAdmission(idNum)) {
                core::Notify(QStringLiteral("No Records Found."));
                return;
            }
            const components::clsAdmission& admission = search->Admission;
            roomClass = admission.Room.RoomClassID;
            roomId = admission.Room.RoomID;
            admitted = DateValueText(admission.AdmissionDate);
            discharged = DateValueText(admission.DischargeDate);
            account = &admission.Account;
        } else {
            components::clsOutPatient& visit = search->PatientClass.clsOutPatient;
            if (!visit.OpenOutPatient(idNum, hospNum)) {
                core::Notify(QStringLiteral("No Records Found."));
                return;
            }
            // Out-patients have no room of their own here, so they get the fixed class "A" and
            // room "OPD".
            roomClass = QStringLiteral("A");
            roomId = QStringLiteral("OPD");
            admitted = DateValueText(visit.AdmissionDate);
            discharged = DateValueText(visit.DischargeDate);
            account = &visit.Account;
        }
        // A visit without an account number is charged to the patient, so the hospital number
        // stands in for it. The guarantor choice below depends on this.
        QString accountNo = account->AccountNumber.trimmed();
        if (accountNo.isEmpty())
            accountNo = hospNum;

        // From here on nothing can refuse the pick, so the shared values change together.
        // RecvMembership and RecvADMType, emptied at the top, are not filled here.
        core::PatientFullName = fullName;
        core::PatientAddress = address;
        core::PatientGuarantor = guarantor;
        core::PatientAccountNo = accountNo;
        core::PatientRoomClass = roomClass;
        core::PatientRoomID = roomId;
        core::PatientAdmissionDate = admitted;
        core::PatientDischargeDate = discharged;
        core::RecvHospNum = grid.TextMatrix(row, ColHospNum);
        core::RecvIdNum = grid.TextMatrix(row, ColIdNum);
        // An account number equal to the hospital number means the patient pays. For hospital
        // number 1001, an empty account or 1001 gives "PERSONAL", while account 2002 gives that
        // account's company.
        core::RecvGuarantor = hospNum == accountNo ? QStringLiteral("PERSONAL") : account->Company;
        core::RecvInOutPatient = listKind_;
        // Set last, so that a return or an exception earlier in the block leaves it false and the
        // window open.
        taken = true;
    });
    if (taken)
        hide();
    return taken;
}

// ---- The window by name

namespace {

// Holds the single window. A QPointer becomes null by itself when the window is destroyed,
// including when its parent deletes it, so no dangling pointer is left behind.
QPointer<frmSearchRecievable>& Loaded()
{
    static QPointer<frmSearchRecievable> window;
    return window;
}

} // namespace

// Builds the window on first use and shows the same one again later, with its last list still in
// it. The result is not returned: callers find the picked patient in the Recv values.
void ShowSearchRecievable()
{
    QPointer<frmSearchRecievable>& window = Loaded();
    if (!window) {
        window = new frmSearchRecievable(core::MainForm.data());
        // Closing must not destroy the window, since it is reused; UnloadSearchRecievable is what
        // removes it.
        window->setAttribute(Qt::WA_DeleteOnClose, false);
        ui::CenterOnScreen(window);
    }
    // Each show starts in the last-name box. When that box takes the focus, BoxFocused empties the
    // other two.
    window->txtSearch[0]->setFocus();
    ui::ShowModal(*window);
}

void UnloadSearchRecievable()
{
    // Deleting null does nothing, so this may be called when the window was never opened.
    // Afterwards the pointer is null and the next show builds a new window with an empty list.
    delete Loaded().data();
}

} // namespace receivables
