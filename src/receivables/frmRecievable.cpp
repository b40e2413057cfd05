/*
 * Runs the window in which late charges are entered for a visit chosen through a modal search. The
 * search leaves its pick in the shared core::Recv values; SearchPatient checks it against unsaved
 * rows, LoadReceivableHeader fills the header boxes from it, and TakeVisit copies the result into
 * visit_, which the entry grid reads through a pointer. The patient look-up object is shared with
 * the rest of the program, so unloading points it back at the visit selected there. One window is
 * open at a time, tracked by g_open.
 */
#include "receivables/frmRecievable.h"

#include "core/CurrentPatient.h"
#include "core/Handlers.h"
#include "core/Names.h"
#include "core/ProgramState.h"
#include "core/modGlobals.h"
#include "core/modPatientLookups.h"
#include "core/modReceivableValues.h"
#include "core/modServices.h"
#include "core/modSettings.h"
#include "platform/components/clsPatientSearch.h"
#include "platform/db/Connection.h"
#include "platform/ui/Controls.h"
#include "platform/ui/FlexGrid.h"
#include "platform/ui/Keys.h"
#include "platform/ui/Prompts.h"
#include "platform/vb/Format.h"
#include "receivables/ReceivableEntryGrid.h"
#include "receivables/ReceivablesData.h"

#include <QCloseEvent>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPointer>
#include <QPushButton>
#include <QTimer>
#include <QTreeWidget>
#include <QVBoxLayout>

namespace receivables {

namespace {

namespace kit = charging::kit;

// A QPointer turns null by itself when the window is destroyed, so the functions at the end of the
// file can test it without being told of the close.
QPointer<frmRecievable> g_open;

// An admission still running has a null discharge date, which must show as an empty box and not as
// a formatted date.
QString DateTimeText(const QDateTime& when)
{
    return when.isNull() ? QString() : vb::Format(QVariant(when), QStringLiteral("mm/dd/yyyy hh:mm:ss AM/PM"));
}

// Only the calendar dates count, not the hours: admitted on the 1st at 23:50 with the server at
// 00:10 on the 2nd gives 1, and the same day gives 0. A null admission also gives 0.
short DaysFrom(const QDateTime& admitted)
{
    if (admitted.isNull())
        return 0;
    return short(admitted.date().daysTo(core::ServerNow.date()));
}

// Only trailing blanks are cut from each part; leading ones stay. The separators are added even
// for an empty part, so "CRUZ  ", "ANA" and no middle name give "CRUZ, ANA " with a blank at the
// end.
QString NameOf(const components::PatientMaster& p)
{
    const auto part = [](const QString& s) {
        QString t = s;
        while (!t.isEmpty() && t.back().isSpace())
            t.chop(1);
        return t;
    };
    return part(p.LastName) + QStringLiteral(", ") + part(p.FirstName) + QLatin1Char(' ') + part(p.MiddleName);
}

// Turns a missing look-up into an error with a message before anything is dereferenced.
// Form_Unload tests the pointer itself instead, because closing has to go on without it.
components::clsPatientSearch& Search()
{
    if (!core::PatientSearch)
        throw db::Error(QStringLiteral("The patient look-up is not ready."));
    return *core::PatientSearch;
}

} // namespace

frmRecievable::frmRecievable(QWidget* parent) : QWidget(parent)
{
    setObjectName(QStringLiteral("frmRecievable"));
    setWindowTitle(QStringLiteral("Receivable Update"));
    QFont f(QStringLiteral("Arial"));
    f.setPointSizeF(8.25);
    setFont(f);
    // The layout must be built before the grid and the connections below, which are handed the
    // widgets it creates.
    BuildLayout();
    // The grid gets the address of visit_, not a copy, so TakeVisit changes the patient the grid
    // works for simply by assigning to that member. The grid must not outlive this window.
    grid_ = std::make_unique<ReceivableEntryGrid>(
        charging::ChargeEntryContext{mshflexEntry, lblMessage, lvwDepartments, mshflexList, &visit_, nullptr, this});
    mshflexPackageItems = grid_->PackageItemsGrid();
    ui::KeyFilter::OnWindow(this, ui::KeyMode::DropApostrophe);

    kit::ConnectControls(
        this, Command1, *this, [this](int i) { Command1_Click(i); }, [this](int i) { cmdOption_Click(i); },
        [this] { mshflexList_Click(); }, [this] { mshflexList_DblClick(); });
}

// A window destroyed without being closed (the program ending) points nothing back: the look-up may be gone.
frmRecievable::~frmRecievable() = default;

void frmRecievable::BuildLayout()
{
    QVBoxLayout* main = kit::NewWindowColumn(this);

    // ---- The patient header: four rows of labels and locked boxes.
    block_ = new kit::PatientBlock(this, kit::ChargeWindow::Receivable, *this);

    // ---- The entry grid, the button column and the message, beside the department codes.
    fraEntry = kit::NewEntryFrame(this, QStringLiteral("fraEntry"), *this);
    // The position in this array is the index Command1_Click switches on, so a caption can be
    // changed freely but an entry cannot be moved without changing the cases there.
    kit::NewButtons(this, "Command1",
                    std::array<const char*, 6>{"&Save", "&View ER Packages", "E&xit", "Search Patient", "&Delete",
                                               "&Refresh"},
                    Command1);
    QFont bold = Command1[3]->font();
    bold.setPointSizeF(9.75);
    bold.setBold(true);
    Command1[3]->setFont(bold);
    // Save starts disabled and is enabled by SearchPatient once a patient has been taken.
    Command1[0]->setEnabled(false);
    auto* buttonColumn = new QVBoxLayout;
    buttonColumn->setSpacing(2);
    // The order on screen differs from the index order: Search Patient, Delete, Save, View ER
    // Packages, Exit. Refresh, index 5, is left out here and goes to the bottom row beside the
    // list buttons.
    for (int i : {3, 4, 0, 1, 2})
        buttonColumn->addWidget(Command1[std::size_t(i)]);
    buttonColumn->addWidget(kit::NewMessageFrame(this, *this), 1);
    lblMessage->setWordWrap(true);
    lblMessage->setFrameShape(QFrame::Box);
    fradept = kit::NewDepartmentFrame(this, QStringLiteral("fradept"), lvwDepartments);

    // ---- The posted charges and the buttons under them.
    txtMessage = kit::NewEmptyNotice(this, QStringLiteral("No Charges Entered"));
    kit::NewListFrame(this, QStringLiteral("List of Charges Entered"), txtMessage, *this);
    kit::NewListButtons(this, *this);
    lblNote = kit::NewNote(this, QStringLiteral("Note  :  To cancel charges, click on the list of charges entered.Use "
                                                "the Arrow Keys to choose and then press the Enter Key or Double Click "
                                                "the Charges.."));
    kit::NewStationLabel(this, *this, false);

    auto* left = new QVBoxLayout;
    left->setSpacing(4);
    left->addWidget(frame3);
    auto* entryRow = new QHBoxLayout;
    entryRow->addWidget(fraEntry, 4);
    entryRow->addLayout(buttonColumn, 1);
    left->addLayout(entryRow);
    left->addWidget(fraList);
    kit::GiveEntryTheRoom(left, 1, 2, *this);
    auto* top = new QHBoxLayout;
    top->addLayout(left, 4);
    top->addWidget(fradept, 1);
    main->addLayout(top, 1);
    auto* bottom = new QHBoxLayout;
    bottom->addWidget(lblNote, 1);
    bottom->addWidget(Command1[5]);
    bottom->addWidget(cmdOption[0]);
    bottom->addWidget(cmdOption[1]);
    main->addLayout(bottom);
}

// The visit's two numbers are cleared on every load. After a posting the membership, guarantor and
// admission type are kept; a fresh opening, which passes no argument, clears them as well.
void frmRecievable::Form_Load(bool afterPosting)
{
    core::RecvHospNum.clear();
    core::RecvIdNum.clear();
    if (!afterPosting) {
        core::RecvMembership.clear();
        core::RecvGuarantor.clear();
        core::RecvADMType.clear();
    }
    kit::LoadEntry(*grid_, kit::ChargeWindow::Receivable);
    mshflexList->setEnabled(false);
    Command1[1]->setVisible(!core::NurseHideERPackage);
    LoadDepartmentList();
}

void frmRecievable::LoadDepartmentList()
{
    // The list is emptied first because a load after a posting comes through here again and would
    // otherwise add every department twice.
    lvwDepartments->clear();
    for (const data::ChargingDepartment& d : data::ChargingDepartments(core::Conn()))
        kit::AddDepartment(lvwDepartments, d.RevenueID, d.ItemName);
}

// Fills the header from RecvIdNum and RecvHospNum. The form of the visit number decides between
// the out-patient and the admission look-up; each branch sets the boxes and the shared patient
// values, then the membership is read and TakeVisit gathers the result.
void frmRecievable::LoadReceivableHeader()
{
    components::clsPatientSearch& search = Search();
    db::Connection& c = core::Conn();
    // The server date is refreshed before DaysFrom measures the stay against it further down.
    core::RefreshServerDate();
    core::DaysAdmitted = 0;
    // The boxes and the day count are reset before the look-up, so a visit that is not found
    // leaves a blank header and not the previous patient's details.
    block_->Clear();
    const QString idNum = core::RecvIdNum.trimmed();
    const QString hospNum = core::RecvHospNum;
    // Holds the boxes both branches fill in the same way from the patient's master record; age,
    // hospital number and doctors come from different objects in each branch and are set there.
    const auto patientBoxes = [this](const components::PatientMaster& p) {
        txtPatient->setText(NameOf(p));
        txtSex->setText(p.Sex);
        txtStatus->setText(p.CivilStatus.Description);
        txtDob->setText(p.BirthDate.isNull() ? QString()
                                             : vb::Format(QVariant(p.BirthDate), QStringLiteral("mm/dd/yyyy")));
    };
    if (components::IsOutPatientVisit(idNum)) {
        components::clsOutPatient& visit = search.PatientClass.clsOutPatient;
        if (visit.OpenOutPatient(core::RecvIdNum, hospNum)) {
            // An out-patient has no room record to read, so the class and room are fixed values
            // here, while the admission branch takes its class from the room.
            core::PatientRoomClass = QStringLiteral("A");
            core::PatientRoomID = QStringLiteral("OPD");
            components::PatientMaster& p = visit.Patient;
            if (p.LoadPatient(hospNum)) {
                patientBoxes(p);
                txtAge->setText(p.Age);
                txtPno->setText(p.HospitalNumber);
                txtRoom->setText(QStringLiteral("ER/OPD"));
                core::PatientStation = QStringLiteral("ER/OP Department");
                core::PatientAccountNo = p.Account.AccountNumber;
                txtId->setText(visit.IDNumber);
                txtDoctor2->setText(visit.Doctor2.CompleteName);
                txtDoctor3->setText(visit.Doctor3.CompleteName);
                txtDoctor1->setText(visit.Doctor1.CompleteName);
            }
            // The dates belong to the visit and not to the patient record, so they are set even
            // when LoadPatient finds nothing.
            txtDateAdmitted->setText(DateTimeText(visit.AdmissionDate));
            txtDateDischarged->setText(DateTimeText(visit.DischargeDate));
            core::DaysAdmitted = DaysFrom(visit.AdmissionDate);
        }
    } else if (search.ValidateAdmission(core::RecvIdNum)) {
        components::clsAdmission& a = search.Admission;
        patientBoxes(a.Patient);
        txtDiagnosis->setText(a.History.AdmittingDiagnosis);
        core::PatientStation = a.Room.Station.Description;
        txtAge->setText(a.Age);
        txtPno->setText(a.HospitalNumber);
        txtId->setText(a.IDNumber);
        txtRoom->setText(a.Room.RoomID);
        core::PatientRoomClass = a.Room.RoomClassID;
        txtDateAdmitted->setText(DateTimeText(a.AdmissionDate));
        txtDateDischarged->setText(DateTimeText(a.DischargeDate));
        core::DaysAdmitted = DaysFrom(a.AdmissionDate);
        txtDoctor2->setText(a.AttendingDoctor1.CompleteName);
        txtDoctor3->setText(a.AttendingDoctor2.CompleteName);
        txtDoctor1->setText(a.AdmittingDoctor.CompleteName);
        // Reads the hospital number back from its box, so this has to stay after the line that
        // fills txtPno.
        if (search.PatientMaster.LoadPatient(txtPno->text())) {
            core::PatientCompleteAddress = search.PatientMaster.Address.CompleteAddress();
            core::PatientAccountNo = search.PatientMaster.Account.AccountNumber;
            txtBloodType->setText(search.PatientMaster.BloodType);
        }
        // The header shows no difference between an admission without a diet row and one without a
        // diet: both leave the box empty.
        txtAdiet->setText(data::AdmissionDiet(c, txtId->text()).value_or(QString()));
    }
    // Keyed by the ID box, which one of the branches above has just filled, and not by the number
    // the search handed over.
    if (const auto m = data::VisitMembership(c, txtId->text())) {
        core::RecvMembership = m->Membership;
        core::RecvADMType = m->ADMType;
    }
    // Must come last: it reads the boxes and the membership values set above, and the grid prices
    // by what it stores.
    TakeVisit();
}

// The window's patient as its header shows it, with what the grid prices by and the slip prints.
void frmRecievable::TakeVisit()
{
    // The whole structure is replaced from the header boxes, so nothing of the previous patient's
    // visit is carried over.
    visit_ = kit::VisitOfBlock(*this);
    visit_.PatientKind = components::IsOutPatientVisit(visit_.IdNum) ? QStringLiteral("O") : QStringLiteral("I");
    // Without a visit number there is nothing to price for, so the class, membership, guarantor
    // and admission type are not copied.
    if (visit_.IdNum.trimmed().isEmpty())
        return;
    // An out-patient is always given class "A" here, whatever the shared room class holds at the
    // moment.
    visit_.RoomClass = visit_.PatientKind == QLatin1String("O") ? QStringLiteral("A") : core::PatientRoomClass;
    visit_.Membership = core::RecvMembership;
    visit_.Guarantor = core::RecvGuarantor;
    visit_.AdmissionType = core::RecvADMType;
}

// Runs the modal search and then decides whether its pick replaces the window's patient. Unsaved
// rows belong to the old visit, so they are cleared with the user's consent or the pick is
// dropped; they are never carried over to another patient.
void frmRecievable::SearchPatient()
{
    // What the window holds before the search: its own patient and the values of its slip.
    const QString ownHosp = visit_.HospNum;
    const QString ownId = visit_.IdNum;
    core::ShowWindow(core::windows::frmSearchRecievable);
    // Both numbers are needed to load a header. If either is empty, the window keeps its patient
    // and the state of its Save button.
    if (!core::RecvHospNum.isEmpty() && !core::RecvIdNum.isEmpty()) {
        // Blanks and letter case are ignored, so "1001b " and "1001B" are the same visit and raise
        // no question.
        const bool otherPatient = core::RecvIdNum.trimmed().compare(ownId.trimmed(), Qt::CaseInsensitive) != 0 ||
                                  core::RecvHospNum.trimmed().compare(ownHosp.trimmed(), Qt::CaseInsensitive) != 0;
        bool take = true;
        // The question is asked only if the window already had a patient, the pick is a different
        // one and rows have been typed. Picking the same patient again reloads the header and
        // leaves the rows alone.
        if (otherPatient && !ownId.trimmed().isEmpty() && kit::TypedRows(*grid_) > 0) {
            take = core::Confirm(QStringLiteral("Receivable Update still holds charges not saved for ") +
                                 txtPatient->text().trimmed() + QStringLiteral(" (") + ownId.trimmed() +
                                 QStringLiteral(").") + QStringLiteral("\r\n") +
                                 QStringLiteral("Clear them and take the patient of visit ") +
                                 core::RecvIdNum.trimmed() + QStringLiteral("?"));
            if (take) {
                // The old rows go before the new header is loaded, so the grid does not hold them
                // while visit_ already names another patient.
                grid_->Reset_EntryGrid();
            } else {
                // The window keeps its patient: the search's pick is handed back.
                core::RecvHospNum = ownHosp;
                core::RecvIdNum = ownId;
                core::RecvGuarantor = visit_.Guarantor;
                core::RecvMembership = visit_.Membership;
                core::RecvADMType = visit_.AdmissionType;
            }
        }
        if (take) {
            LoadReceivableHeader();
            Command1[0]->setEnabled(true);
        }
    }
    // The modal search took the focus. It is given back only when the cell editor is showing,
    // whether or not a patient was taken.
    QLineEdit* editor = grid_->Entry().txtEntry();
    if (editor->isVisible())
        editor->setFocus();
}

void frmRecievable::Command1_Click(int index)
{
    core::Guarded([&] {
        switch (index) {
        case 0:
            Save();
            break;
        case 1:
            if (txtId->text().trimmed().isEmpty()) {
                core::Notify(QStringLiteral("Please select patient first."));
                break;
            }
            grid_->ViewERPackage();
            break;
        case 2:
            // The close is queued until the click has been handled, so the window is not torn down
            // inside its own button's handler. Passing this as the context drops the call if the
            // window is destroyed first.
            QTimer::singleShot(0, this, [this] { close(); });
            break;
        case 3:
            SearchPatient();
            break;
        case 4:
            kit::DeleteCurrentRow(*grid_, kit::ChargeWindow::Receivable);
            break;
        case 5:
            // A filled ID box means a header was loaded, so it serves as the test for a patient
            // here and for the packages above.
            if (txtId->text().trimmed().isEmpty()) {
                core::Notify(QStringLiteral("Please select patient first."));
                break;
            }
            Get_Charges();
            break;
        default:
            break;
        }
    });
}

// Loading a header moved the shared look-up onto the receivable patient. This opens the visit
// selected in the rest of the program again, as an out-patient or an admission, so later readers
// of the look-up find that visit. With no selection or no look-up, that step is skipped.
void frmRecievable::Form_Unload()
{
    // Set before any work, so a further close event does not run the unload a second time, even if
    // a look-up below throws.
    unloaded_ = true;
    const QString selectedId = core::SelectedIdNum.trimmed();
    if (!selectedId.isEmpty() && core::PatientSearch) {
        components::clsPatientSearch& search = *core::PatientSearch;
        if (components::IsOutPatientVisit(selectedId)) {
            if (search.PatientClass.clsOutPatient.OpenOutPatient(core::SelectedIdNum, core::SelectedHospNum))
                search.PatientClass.clsOutPatient.Refresh();
        } else if (search.ValidateAdmission(core::SelectedIdNum)) {
            search.Admission.Refresh();
        }
    }
    // Outside the test above, because the search window has to be closed whether or not a visit
    // was selected.
    core::CloseWindow(core::windows::frmSearchRecievable);
}

// Every way of closing passes through here, the Exit button and CloseReceivableWindow included, so
// this is the one place that starts the unload.
void frmRecievable::closeEvent(QCloseEvent* event)
{
    if (!unloaded_)
        core::Guarded([this] { Form_Unload(); });
    QWidget::closeEvent(event);
}

frmRecievable* OpenReceivableWindow() { return g_open.data(); }

core::WindowValues ShowReceivableWindow(const core::WindowValues&)
{
    // A window already open is only brought forward. Form_Load is not run again, since it would
    // clear the patient numbers behind the header and rows being worked on.
    frmRecievable* w = g_open.data();
    if (!w) {
        w = new frmRecievable;
        // Recorded before the window is shown and loaded, so OpenReceivableWindow already finds it
        // while Form_Load runs.
        g_open = w;
        core::ShowAsMdiChild(w, true);
        core::Guarded([w] { w->Form_Load(); });
    }
    kit::BringForward(w);
    return {};
}

void CloseReceivableWindow()
{
    // Uses close() and not a delete, so closeEvent runs and restores the look-up. With no window
    // open it does nothing.
    if (frmRecievable* w = g_open.data())
        w->close();
}

} // namespace receivables
