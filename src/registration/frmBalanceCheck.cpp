/*
 * Asks whether a patient with an unpaid bill may still be registered, and leaves the answer in
 * RegAllowWithBalance for the caller to read after the modal run. The constructor builds the
 * controls and reads the name and address of core::SelectedHospNum, so that number must be set
 * before the dialog is created. "Yes" leads through a question, a sign-in and a log entry before
 * the flag becomes true; "No" or a failed load makes it false. Printing the balance leaves the
 * dialog open and the flag alone.
 */
#include "registration/frmBalanceCheck.h"

#include "core/CurrentPatient.h"
#include "core/Handlers.h"
#include "core/ProgramState.h"
#include "core/frmTransaction_UserValidation.h"
#include "core/modGlobals.h"
#include "core/modReports.h"
#include "platform/db/Connection.h"
#include "platform/login/ProgramFiles.h"
#include "registration/RegistrationState.h"
#include "platform/ui/Controls.h"
#include "platform/ui/Prompts.h"
#include "platform/ui/Units.h"
#include "platform/ui/Window.h"

#include <QApplication>
#include <QCloseEvent>
#include <QCoreApplication>
#include <QFrame>
#include <QKeyEvent>
#include <QLabel>
#include <QPushButton>
#include <QTimer>

namespace registration {

namespace {

// The dialog's own error notice.
void ShowNotice(const std::exception& error)
{
    core::Notify(core::ErrorDescription(error) + QStringLiteral("\n\nPlease notify the IT department."));
}

// The wait cursor for as long as it lives.
struct WaitCursor {
    WaitCursor() { QApplication::setOverrideCursor(Qt::WaitCursor); }
    ~WaitCursor() { QApplication::restoreOverrideCursor(); }
    // A copy would restore the cursor a second time and take away an override set by someone else.
    WaitCursor(const WaitCursor&) = delete;
    WaitCursor& operator=(const WaitCursor&) = delete;
};

} // namespace

frmBalanceCheck::frmBalanceCheck(QWidget* parent) : QDialog(parent)
{
    setObjectName(QStringLiteral("frmBalanceCheck"));
    setWindowTitle(QStringLiteral("Unpaid Bill Detected"));
    setModal(true);
    setAutoFillBackground(true);
    ui::SetBackColor(this, ui::vbWhite);

    Frame2 = ui::NewShape(this, QStringLiteral("Frame2"), 0x9C6110, QFrame::NoFrame);
    ui::SetGeometryTwips(Frame2, 0, 0, 9105, 615);
    lblPatientname = new QLabel(Frame2);
    lblPatientname->setObjectName(QStringLiteral("lblPatientname"));
    lblPatientname->setFont(ui::NewFont(QStringLiteral("Verdana"), 14.25, true));
    lblPatientname->setAlignment(Qt::AlignCenter);
    ui::SetForeColor(lblPatientname, ui::vbWhite);
    // Positions inside a frame count from the frame's own corner: 60 on the left, 8985 wide and 60
    // left over make up the frame's 9105.
    ui::SetGeometryTwips(lblPatientname, 60, 120, 8985, 375);

    Frame1 = ui::NewShape(this, QStringLiteral("Frame1"), 0x9C6110, QFrame::NoFrame);
    ui::SetGeometryTwips(Frame1, 0, 675, 9105, 1215);
    Label1 = new QLabel(QStringLiteral("Computer record shows that the patient has an unpaid bill. Do you wish to "
                                       "continue registration?"),
                        Frame1);
    Label1->setObjectName(QStringLiteral("Label1"));
    Label1->setFont(ui::NewFont(QStringLiteral("Verdana"), 14.25, true));
    Label1->setWordWrap(true);
    Label1->setAlignment(Qt::AlignCenter);
    ui::SetForeColor(Label1, ui::vbHighlightText);
    ui::SetGeometryTwips(Label1, 120, 60, 8865, 1095);

    // The three buttons share top and size and differ in the left edge only. With a width of 2055,
    // lefts of 480, 3525 and 6570 leave gaps of 990 between them and 480 at both ends of the 9105
    // wide dialog.
    auto button = [this](const QString& name, const QString& text, int left) {
        auto* b = new QPushButton(text, this);
        b->setObjectName(name);
        b->setFont(ui::NewFont(QStringLiteral("Verdana"), 12, false));
        ui::SetGeometryTwips(b, left, 2040, 2055, 495);
        return b;
    };
    Command3 = button(QStringLiteral("Command3"), QStringLiteral("&Print Balance"), 480);
    Command1 = button(QStringLiteral("Command1"), QStringLiteral("&Yes"), 3525);
    Command2 = button(QStringLiteral("Command2"), QStringLiteral("&No"), 6570);
    // Enter presses the button that has the focus: "Yes" when the window opens, which still asks and asks for a
    // sign-in.
    Command1->setDefault(true);
    Command1->setFocus();

    ui::SetSizeTwips(this, 9105, 2790);
    ui::SetFixedSingleNoTitle(this);

    connect(Command1, &QPushButton::clicked, this, &frmBalanceCheck::Command1_Click);
    connect(Command2, &QPushButton::clicked, this, &frmBalanceCheck::Command2_Click);
    connect(Command3, &QPushButton::clicked, this, &frmBalanceCheck::Command3_Click);

    // Runs last because it fills lblPatientname, which must exist by then. The dialog is not on
    // screen yet, so a failure is only remembered here and acted on in showEvent.
    Form_Load();
}

void frmBalanceCheck::Form_Load()
{
    pxName_.clear();
    pxAddress_.clear();
    loadFailed_ = false;
    try {
        // The hospital number is bound twice, once for each function; the columns are read by
        // position, name first and address second.
        db::Recordset rs = core::Conn().OpenRecordset(
            QStringLiteral("SELECT Patient_data.dbo.fn_GetPatientName(?) AS PxName, "
                           "Patient_Data.dbo.fn_GetCompleteAddress(?) AS PxAddress"),
            {core::SelectedHospNum, core::SelectedHospNum});
        // No row is not treated as a failure: name and address stay empty and the dialog remains
        // usable.
        if (rs.IsEOF())
            return;
        pxName_ = db::IsNull(rs.Value(0)) ? QString() : rs.Text(0);
        pxAddress_ = db::IsNull(rs.Value(1)) ? QString() : rs.Text(1);
        lblPatientname->setText(pxName_);
    } catch (const std::exception& e) {
        ShowNotice(e);
        loadFailed_ = true;
    }
}

void frmBalanceCheck::showEvent(QShowEvent* event)
{
    QDialog::showEvent(event);
    ui::CenterOnScreen(this);
    // A dialog whose patient could not be read refuses the registration: it closes once it is up.
    if (loadFailed_) {
        RegAllowWithBalance = false;
        // The close waits for the event loop, since ending the dialog inside its own show event
        // would come before the showing is finished.
        QTimer::singleShot(0, this, [this] { done(QDialog::Rejected); });
    }
}

// Each step that is declined or fails returns with the dialog still open, so the user can try
// again or choose "No".
void frmBalanceCheck::Command1_Click()
{
    if (ui::MsgBox(QStringLiteral("Are you sure you want to allow registration for this patient?"),
                   ui::Buttons::YesNo, ui::Icon::Question, QCoreApplication::applicationName()) != ui::Answer::Yes)
        return;

    core::frmTransaction_UserValidation signIn(this);
    ui::ShowModal(signIn);
    // The sign-in leaves its user in this shared value; a blank one means nobody signed in. The
    // trimmed copy serves this test only, and the procedure below gets the value as it stands.
    const QString userId = core::ValidatedUserID.trimmed();
    if (userId.isEmpty())
        return;

    try {
        core::Conn().ExecuteProcedure(QStringLiteral("PATIENT_DATA..sp_Adm_SaveAdmitWithBalanceLogs"),
                                      {core::SelectedHospNum, core::ValidatedUserID});
    } catch (const std::exception& e) {
        ShowNotice(e);
        return;
    }
    // Set only after the log entry was saved, so a registration is not allowed through this dialog
    // without its record.
    RegAllowWithBalance = true;
    done(QDialog::Accepted);
}

void frmBalanceCheck::Command2_Click()
{
    RegAllowWithBalance = false;
    done(QDialog::Rejected);
}

void frmBalanceCheck::Command3_Click()
{
    try {
        // Lives inside the try block, so after an error the normal cursor is back before the
        // notice shows.
        WaitCursor wait;
        // The values are passed by position, so their order matters. Name and address are those
        // read by Form_Load, not read again.
        core::PrepareReport(login::ReportsFolder() + QLatin1Char('/') + QString::fromLatin1(ReportFile),
                            {core::SelectedHospNum, pxName_, pxAddress_, QStringLiteral("false"), QString(),
                             core::HospitalAddress});
        core::ShowReport(false, QStringLiteral("Balance Check Report"), false, true, 125);
    } catch (const std::exception& e) {
        ShowNotice(e);
    }
}

// Joins last and first name with " , ", so "A" and "B" give "A , B", and two null names give " , "
// alone. An unknown id and a database error both return an empty string, but the error also shows
// the notice.
QString frmBalanceCheck::GetEmployeeName(const QString& employeeId)
{
    try {
        db::Recordset rs = core::Conn().OpenRecordset(
            QStringLiteral("SELECT ISNULL(LastName, '') AS LastName, ISNULL(FirstName, '') AS FirstName "
                           "FROM Password..tbPasswordMaster WHERE EmployeeID = ?"),
            {employeeId});
        if (rs.IsEOF())
            return {};
        return rs.Text(0) + QStringLiteral(" , ") + rs.Text(1);
    } catch (const std::exception& e) {
        ShowNotice(e);
        return {};
    }
}

void frmBalanceCheck::closeEvent(QCloseEvent* event)
{
    // Without a control box the dialog closes through its buttons only (and by itself after a failed load).
    if (!loadFailed_) {
        // The buttons leave through done() rather than close(), so this refusal does not hold them
        // back.
        event->ignore();
        return;
    }
    QDialog::closeEvent(event);
}

void frmBalanceCheck::keyPressEvent(QKeyEvent* event)
{
    // QDialog would answer Escape with reject(), ending the dialog without passing through
    // Command2_Click, which clears the flag. Taking the key here forces a choice by button.
    if (event->key() == Qt::Key_Escape) {
        event->accept();
        return;
    }
    QDialog::keyPressEvent(event);
}

} // namespace registration
