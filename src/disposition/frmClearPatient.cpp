/*
 * Shows a patient's discharge notice in a modal window and records the clearance for discharge.
 * The caller sets IdNum before the window is first shown, since the first show event places the
 * window and loads the notice by that number. The loaded notice decides the mode: not yet cleared
 * opens the remarks and Save, while an already cleared or missing notice leaves both off. Saving
 * asks for a user validation, writes in a transaction and closes the window as accepted; a failure
 * leaves it open. Database work runs through a helper that shows the wait pointer and reports
 * errors.
 */
#include "disposition/frmClearPatient.h"

#include "core/ColumnWidths.h"
#include "core/Handlers.h"
#include "core/ProgramState.h"
#include "core/WindowHooks.h"
#include "core/modCharging.h"
#include "core/modGlobals.h"
#include "core/modValidation.h"
#include "disposition/DischargeNoticeData.h"
#include "platform/db/Connection.h"
#include "platform/login/clsCurrentuser.h"
#include "platform/ui/Controls.h"
#include "platform/ui/Keys.h"
#include "platform/ui/Units.h"
#include "platform/ui/Window.h"

#include <QApplication>
#include <QBoxLayout>
#include <QGridLayout>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

#include <exception>
#include <initializer_list>
#include <optional>
#include <utility>

namespace disposition {

namespace {

// Ties the wait pointer to a scope. Qt stacks override cursors, so each set needs exactly one
// restore, and the destructor gives it on every way out.
struct BusyPointer {
    BusyPointer() { QApplication::setOverrideCursor(Qt::WaitCursor); }
    ~BusyPointer() { QApplication::restoreOverrideCursor(); }
};

// Runs `step` under the busy pointer; an error shows the error box once the pointer is restored. True when the
// step ran through.
template <class Step>
bool WithBusyPointer(Step&& step)
{
    // Kept outside the inner block so that the error outlives the pointer. The block's closing
    // brace destroys `busy`, and only then is the error raised again for the message.
    std::exception_ptr failure;
    {
        BusyPointer busy;
        try {
            std::forward<Step>(step)();
        } catch (...) {
            failure = std::current_exception();
        }
    }
    if (!failure)
        return true;
    // Throwing again inside Guarded hands the original exception, with its type intact, to the
    // common error display.
    core::Guarded([&] { std::rethrow_exception(failure); });
    return false;
}

// Gives the form "(code) name", for example "(123) " followed by the name. With nobody signed in
// both parts are empty and the result is "() ".
QString SignedInUser()
{
    const QString code = core::CurrentUser ? core::CurrentUser->EmployeeCode() : QString();
    const QString name = core::CurrentUser ? core::CurrentUser->EmployeeName() : QString();
    return QStringLiteral("(") + code + QStringLiteral(") ") + name;
}

} // namespace

frmClearPatient::frmClearPatient(QWidget* parent) : QDialog(parent)
{
    setObjectName(QStringLiteral("frmClearPatient"));
    setModal(true);
    setFont(ui::NewFont(QStringLiteral("Arial"), 9));

    lblHeading = ui::NewLabel(this, QStringLiteral("Clear Patient for Discharge"), QStringLiteral("lblHeading"));
    ui::MakeHeaderBand(lblHeading);
    lblHeading->setMinimumHeight(ui::TwipsToPixelsY(450));

    // The boxes start as children of the dialog, because the frames do not exist yet; the frame
    // helper below moves each one into its own frame.
    auto shown = [this](const char* name) {
        QLineEdit* box = ui::NewShownBox(this, QString::fromLatin1(name));
        box->setMinimumWidth(ui::TwipsToPixelsX(3000));
        return box;
    };
    txtSname = shown("txtSname");
    txtFname = shown("txtFname");
    txtMname = shown("txtMname");
    txtHospNo = shown("txtHospNo");
    txtAdmNo = shown("txtAdmNo");
    txtAdmDate = shown("txtAdmDate");
    txtRoomNo = shown("txtRoomNo");
    txtDoctor = shown("txtDoctor");
    txtNoticeDate = shown("txtNoticeDate");
    txtOrderDate = shown("txtOrderDate");
    txtDischargeNurse = shown("txtDischargeNurse");
    txtRemarks = shown("txtRemarks");
    txtClearedBy = shown("txtClearedBy");
    txtClearDate = shown("txtClearDate");
    // The length limit is set here and the column's own width is applied after it, so remarks are
    // held to what the table can store while they are typed.
    txtClearRemarks = ui::NewBox(this, QStringLiteral("txtClearRemarks"), 0, ClearRemarksLength);
    core::LimitToColumn(txtClearRemarks, u"STATION..tbNurseDepartmentClearance.Remarks");

    // One frame: its caption and its label and box pairs, one pair a row.
    auto frame = [this](const char* name, const char* title,
                        std::initializer_list<std::pair<const char*, QLineEdit*>> rows) {
        QGroupBox* box = ui::NewFrame(this, QString::fromLatin1(name), QString::fromLatin1(title));
        QGridLayout* grid = ui::Grid(box);
        int row = 0;
        for (const auto& [caption, edit] : rows) {
            QLabel* label = ui::NewLabel(box, QString::fromLatin1(caption));
            label->setBuddy(edit);
            grid->addWidget(label, row, 0);
            edit->setParent(box);
            grid->addWidget(edit, row, 1);
            ++row;
        }
        // Gives spare width to the boxes, so the captions stay as narrow as their text.
        grid->setColumnStretch(1, 1);
        return box;
    };
    QGroupBox* fraName = frame("fraName", "Patient's Name",
                               {{"Last Name ", txtSname}, {"First Name  ", txtFname}, {"Middle Name ", txtMname}});
    QGroupBox* fraHospital = frame("fraHospital", "Hospital Information",
                                   {{"Hospital No.", txtHospNo},
                                    {"Admission No.", txtAdmNo},
                                    {"Admission Date", txtAdmDate},
                                    {"Room No.", txtRoomNo},
                                    {"Attending Doctor", txtDoctor}});
    QGroupBox* fraNotice = frame("fraNotice", "Notice Information",
                                 {{"Notice Date/Time ", txtNoticeDate},
                                  {"Order Date/Time ", txtOrderDate},
                                  {"Discharge Nurse", txtDischargeNurse},
                                  {"Remarks", txtRemarks}});
    QGroupBox* fraClearing = frame("fraClearing", "Clearing Information",
                                   {{"Cleared by", txtClearedBy}, {"Date Cleared", txtClearDate},
                                    {"Remarks", txtClearRemarks}});

    cmdSave = new QPushButton(QStringLiteral("&Save"), this);
    cmdSave->setObjectName(QStringLiteral("cmdSave"));
    // Buttons in a QDialog are auto-default unless told otherwise, and Enter in the remarks box
    // would then press one. Turned off for both, so saving takes a deliberate press.
    cmdSave->setAutoDefault(false);
    cmdIgnore = new QPushButton(QStringLiteral("&Close"), this);
    cmdIgnore->setObjectName(QStringLiteral("cmdIgnore"));
    cmdIgnore->setAutoDefault(false);

    // Two columns of two frames: name above hospital on the left, notice above clearing on the
    // right.
    QGridLayout* frames = new QGridLayout;
    frames->addWidget(fraName, 0, 0);
    frames->addWidget(fraHospital, 1, 0);
    frames->addWidget(fraNotice, 0, 1);
    frames->addWidget(fraClearing, 1, 1);

    QHBoxLayout* buttons = ui::Row();
    buttons->addStretch(1);
    buttons->addWidget(cmdSave);
    buttons->addWidget(cmdIgnore);

    QVBoxLayout* layout = ui::Column(this);
    layout->setContentsMargins(0, 0, 0, ui::TwipsToPixelsY(120));
    layout->addWidget(lblHeading);
    QVBoxLayout* body = ui::Column();
    body->setContentsMargins(ui::TwipsToPixelsX(120), 0, ui::TwipsToPixelsX(120), 0);
    body->addLayout(frames);
    body->addLayout(buttons);
    layout->addLayout(body);

    ui::SetFixedSingleNoTitle(this);
    // The window keeps the size its layout asks for and cannot be resized by hand.
    layout->setSizeConstraint(QLayout::SetFixedSize);

    // The path goes from the remarks to Save to Close, the order in which the window is used.
    setTabOrder(txtClearRemarks, cmdSave);
    setTabOrder(cmdSave, cmdIgnore);

    // The apostrophe key does nothing anywhere in the window.
    ui::KeyFilter::OnWindow(this, ui::KeyMode::DropApostrophe);

    connect(cmdSave, &QPushButton::clicked, this, &frmClearPatient::cmdSave_Click);
    connect(cmdIgnore, &QPushButton::clicked, this, &frmClearPatient::cmdIgnore_Click);
}

void frmClearPatient::showEvent(QShowEvent* event)
{
    QDialog::showEvent(event);
    // A show event comes again each time the window is hidden and shown. The flag limits placing
    // and loading to the first one, so later shows do not overwrite typed remarks.
    if (!loaded_) {
        loaded_ = true;
        PlaceOverOwnPatient();
        Form_Load();
    }
}

void frmClearPatient::PlaceOverOwnPatient()
{
    // The notice's own patient window comes to the front and the window opens over it. Without one, a window of
    // another patient in front gives way to the patient list, so that the clearance never stands over another
    // patient's chart. The window that was in front is active again when this one closes.
    QWidget* over = core::OpenPatientWindow(IdNum);
    if (!over) {
        QWidget* active = core::ActiveChildWindow();
        if (active && !core::VisitOfWindow(active).isEmpty())
            over = core::OpenWindow(QStringLiteral("frmSearch"));
    }
    // Also reached when the patient list is wanted but not open.
    if (!over) {
        ui::CenterOnScreen(this);
        return;
    }
    // The window behind is raised first and the position is then taken from it. Fitting to the
    // screen comes last, because centring over a window near an edge can push part of this one out
    // of view.
    core::BringToFront(over);
    ui::CenterOnWindow(this, over);
    ui::FitToScreen(this);
}

void frmClearPatient::Form_Load()
{
    // Stays empty both when the visit has no notice and when loading failed. The failure has been
    // reported by then, and either case ends in the same read-only window.
    std::optional<DischargeNoticePatient> notice;
    WithBusyPointer([&] { notice = LoadDischargeNoticePatient(core::Conn(), IdNum); });
    // Without a notice there is nothing to clear: every box stays empty and Save stays off.
    if (!notice) {
        txtClearRemarks->setReadOnly(true);
        cmdSave->setEnabled(false);
        cmdIgnore->setFocus();
        return;
    }
    const DischargeNoticePatient& n = *notice;
    txtSname->setText(n.LastName);
    txtFname->setText(n.FirstName);
    txtMname->setText(n.MiddleName);
    txtHospNo->setText(n.HospNum);
    txtAdmNo->setText(n.IdNum);
    txtAdmDate->setText(core::FieldText(n.AdmDate));
    txtRoomNo->setText(n.RoomID);
    txtDoctor->setText(n.Doctor);
    txtNoticeDate->setText(core::FieldText(n.Noticedate));
    txtOrderDate->setText(core::FieldText(n.OrderedDate));
    txtDischargeNurse->setText(n.DischargeNurse);
    txtRemarks->setText(n.Remarks);
    // A notice with no user yet shows who is signed in now; one with a user shows the stored text.
    // This is display only: the save takes the user from the validation.
    txtClearedBy->setText(db::IsNull(n.UserID) ? SignedInUser() : n.UserID.toString());
    // setText leaves the cursor at the end, which scrolls a long text to its tail. Position 0
    // shows its beginning.
    for (QLineEdit* box : {txtSname, txtFname, txtMname, txtHospNo, txtAdmNo, txtAdmDate, txtRoomNo, txtDoctor,
                           txtNoticeDate, txtOrderDate, txtDischargeNurse, txtRemarks, txtClearedBy})
        box->setCursorPosition(0);
    // The clear date alone decides whether the notice is open. Each branch sets the remarks, Save
    // and the focus together, so the three always agree.
    if (db::IsNull(n.ClearDate)) {
        txtClearDate->setText(QStringLiteral("For clearing"));
        txtClearRemarks->setReadOnly(false);
        cmdSave->setEnabled(true);
        txtClearRemarks->setFocus();
    } else {
        txtClearDate->setText(core::FieldText(n.ClearDate));
        txtClearRemarks->setText(n.ClearRemarks);
        txtClearRemarks->setReadOnly(true);
        cmdSave->setEnabled(false);
        cmdIgnore->setFocus();
    }
}

void frmClearPatient::cmdSave_Click()
{
    // A refused or cancelled validation writes nothing and leaves the window open with the remarks
    // as typed.
    if (!core::RequireUserValidation())
        return;
    // Taken right after the validation, so the clearance is recorded under the user who just
    // confirmed it, who may differ from the one shown as "Cleared by".
    const QString userId = core::ValidatedUserID;
    QString remarks = txtClearRemarks->text();
    // The key filter drops typed apostrophes, but pasted text does not come through that key.
    // Those become backquotes: "patient's" is stored as "patient`s".
    remarks.replace(QLatin1Char('\''), QLatin1Char('`'));
    // The transaction lives inside the lambda. On an error it ends, uncommitted, before the error
    // box opens, so no locks are held while the box waits for an answer.
    const bool cleared = WithBusyPointer([&] {
        db::Connection& connection = core::Conn();
        db::Transaction transaction(connection);
        // The visit number comes from the loaded notice, the one the user sees in the window.
        ClearPatientForDischarge(connection, txtAdmNo->text(), userId, remarks);
        transaction.Commit();
    });
    // The error has been shown already; the window stays open so that the save can be tried again.
    if (!cleared)
        return;
    core::Notify(QStringLiteral("Patient has been cleared for discharge."));
    // Closes with the accepted result, which tells the caller that the clearance was written;
    // Close answers with the rejected one.
    accept();
}

void frmClearPatient::cmdIgnore_Click() { reject(); }

} // namespace disposition
