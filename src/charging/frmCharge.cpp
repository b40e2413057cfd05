/*
 * Runs the window where charges are entered for a visit and posted ones are listed, reprinted or
 * revoked. ShowChargeWindow keeps a single window in g_open: it creates and loads it the first
 * time, then hands each caller's patient to TakeValues. The visit read there is held in visit_,
 * which the entry grid shares by pointer. Buttons reach the code by index through Command1_Click
 * and cmdOption_Click, so the order of captions and the switch cases belong together.
 */
#include "charging/frmCharge.h"

#include "platform/vb/Conversion.h"

#include "charging/ChargingData.h"
#include "charging/frmCharge_Internal.h"
#include "core/Handlers.h"
#include "core/Names.h"
#include "core/ProgramState.h"
#include "core/clsParameters.h"
#include "core/modCDF.h"
#include "core/modGlobals.h"
#include "core/modPatientLookups.h"
#include "core/modReports.h"
#include "core/modServices.h"
#include "core/modSettings.h"
#include "core/modValidation.h"
#include "platform/login/ProgramFiles.h"
#include "platform/ui/Controls.h"
#include "platform/ui/FlexGrid.h"
#include "platform/ui/Keys.h"
#include "platform/ui/Prompts.h"
#include "platform/ui/TickCell.h"
#include "platform/vb/Conversion.h"
#include "platform/vb/DateTime.h"
#include "platform/vb/Format.h"

#include <QCloseEvent>
#include <QEvent>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QPointer>
#include <QPushButton>
#include <QTimer>
#include <QTreeWidget>
#include <QVBoxLayout>

namespace charging {

namespace {

// A QPointer turns null by itself when the window is destroyed, so the next ShowChargeWindow
// creates a new one instead of using a dead pointer.
QPointer<frmCharge> g_open;

} // namespace

QString ClosedAccountMessage()
{
    return QStringLiteral("The patient's account has already been closed. ") + QStringLiteral("\n\n") +
           QStringLiteral("If you have transactions to make, please notify the Billing staff") +
           QStringLiteral(" immediately for further instructions.");
}

// Returns true when the account is closed and the user has been told; the caller must then stop.
bool RefuseClosedAccount(db::Connection& c, const QString& idNum)
{
    if (!data::VisitAccountClosed(c, idNum))
        return false;
    core::Notify(ClosedAccountMessage(), ui::Icon::Exclamation);
    return true;
}

frmCharge::frmCharge(QWidget* parent) : QWidget(parent)
{
    setObjectName(QStringLiteral("frmCharge"));
    setWindowTitle(QStringLiteral("Post Charges"));
    BuildLayout();
    // The grid is handed the controls themselves, so BuildLayout must have created them. It also
    // gets the address of visit_, so a visit assigned later in TakeValues is seen without passing
    // it again.
    grid_ = std::make_unique<ChargeEntryGrid>(
        ChargeEntryContext{mshflexEntry, lblMessage, lvwDepartments, mshflexList, &visit_});
    // The package items the picker leaves unused: the grid's own hidden grid, read by the post.
    mshflexPackageItems = grid_->PackageItemsGrid();
    kit::FitInWorkArea(this);
    // The apostrophe never reaches a control of the window.
    ui::KeyFilter::OnWindow(this, ui::KeyMode::DropApostrophe);

    kit::ConnectControls(
        this, Command1, *this, [this](int i) { Command1_Click(i); }, [this](int i) { cmdOption_Click(i); },
        [this] { mshflexList_Click(); }, [this] { mshflexList_DblClick(); });
    connect(cmdCDF, &QPushButton::clicked, this, [this] { cmdCDF_Click(); });
}

frmCharge::~frmCharge() = default;

void frmCharge::BuildLayout()
{
    QVBoxLayout* main = kit::NewWindowColumn(this);

    // ---- The patient header.
    block_ = new kit::PatientBlock(this, kit::ChargeWindow::Charge, *this);
    main->addWidget(frame3);

    // ---- The departments beside the entry grid and its message; the posted charges under them.
    const kit::BesideEntry made = kit::AddDepartmentsBesideEntry(
        this, main, *this, QStringLiteral("List of Charges Entered"), QStringLiteral("No Charges Entered"),
        QStringLiteral("Note: To cancel charges, click on the list of charges entered. Use the Arrow Keys to choose "
                       "and then press the Enter Key or Double Click the Charges."));
    fradept = made.fradept;
    fraEntry = made.fraEntry;
    txtMessage = made.txtMessage;
    ui::TickCellDelegate::Install(*mshflexList, pl::Tick);

    // ---- The buttons.
    auto* buttons = new QHBoxLayout;
    // A caption's position is the index Command1_Click receives: 0 is Save, 2 is Close, 5 is
    // Ignore All. Reordering this list means changing the switch and the layout loop too.
    kit::NewButtons(this, "Command1",
                    std::array<const char*, 6>{"&Save", "&View ER Package", "Close", "Refresh", "&Delete", "&Ignore All"},
                    Command1);
    kit::NewListButtons(this, *this);
    cmdCDF = ui::New<QPushButton>(this, QStringLiteral("cmdCDF"));
    cmdCDF->setText(QStringLiteral("CDF"));
    // Hidden until Form_Load or TakeValues finds CDF figures for a visit.
    cmdCDF->hide();
    kit::NewStationLabel(this, *this, true);
    // Display order differs from index order: Refresh (3) comes after Delete and Ignore All, and
    // Close (2) is added last, beyond the stretch.
    for (int i : {0, 1, 4, 5, 3})
        buttons->addWidget(Command1[std::size_t(i)]);
    buttons->addWidget(cmdOption[0]);
    buttons->addWidget(cmdOption[1]);
    buttons->addWidget(cmdCDF);
    buttons->addStretch(1);
    buttons->addWidget(lblDeptCode);
    buttons->addWidget(Command1[2]);
    main->addLayout(buttons);
}

// Returns false only when the user chooses to keep the unsaved charges of another patient; by then
// nothing in the window has changed.
bool frmCharge::TakeValues(const core::WindowValues& values)
{
    using namespace core::keys;
    // Must be worked out before the header is filled and visit_ replaced, while the old visit is
    // still there to compare with.
    const bool otherPatient = kit::OtherVisit(visit_, values);
    if (otherPatient && !visit_.IdNum.isEmpty() && kit::TypedRows(*grid_) > 0) {
        // The header still shows the old patient here, so the new name has to come from the
        // incoming values, filed under the text box's object name.
        const bool clear = core::Confirm(
            QStringLiteral("Post Charges still holds charges not saved for ") + txtPatient->text().trimmed() +
            QStringLiteral(" (") + visit_.IdNum.trimmed() + QStringLiteral(").") + kCrLf +
            QStringLiteral("Clear them and post the charges of ") +
            values.value(txtPatient->objectName()).toString().trimmed() + QStringLiteral("?"));
        if (!clear)
            return false;
        grid_->Reset_EntryGrid();
    }

    // Departments and header are taken even when the visit is the same, so a repeated call
    // refreshes them while typed rows stay.
    kit::TakeDepartments(lvwDepartments, lblDeptCode, values, this);
    block_->Take(values);
    if (otherPatient) {
        // The visit is read back from the window, so this has to follow the header's Take. The CDF
        // button and the list of charges then depend on the new visit_.
        visit_ = kit::ReadVisit(*this, kit::ChargeWindow::Charge);
        // The empty test comes first so that LoadCDFBalance is not run without a visit. That call
        // also works out the figures the CDF dialog shows.
        cmdCDF->setVisible(!visit_.IdNum.trimmed().isEmpty() &&
                           core::LoadCDFBalance(visit_.IdNum, visit_.HospNum));
        Get_Charges();
    }
    return true;
}

// ShowChargeWindow runs this once for a new window, before TakeValues brings the patient, so the
// CDF button is decided again there.
void frmCharge::Form_Load()
{
    kit::LoadEntry(*grid_, kit::ChargeWindow::Charge);
    cmdCDF->setVisible(!visit_.IdNum.trimmed().isEmpty() && core::LoadCDFBalance(visit_.IdNum, visit_.HospNum));
    Command1[1]->setVisible(!core::NurseHideERPackage);
    block_->ArrangeForSite(core::AtSite(u"BALQ"));
}

void frmCharge::Command1_Click(int index)
{
    OwnHandler([&] {
        switch (index) {
        case 0:
            Save();
            break;
        case 1:
            grid_->ViewERPackage();
            grid_->Entry().txtEntry()->hide();
            break;
        case 2:
            // Closing waits for the event loop, so the window does not close while its own
            // button's click is still being handled. With this as context, the call is dropped if
            // the window is destroyed first.
            if (core::Confirm(QStringLiteral("Are you sure you want to leave Post Charges?")))
                QTimer::singleShot(0, this, [this] { close(); });
            break;
        case 3:
            Get_Charges();
            break;
        case 4:
            kit::DeleteCurrentRow(*grid_, kit::ChargeWindow::Charge);
            break;
        case 5:
            if (core::Confirm(QStringLiteral("Entered data will be cleared. Do you want to continue?")))
                grid_->Reset_EntryGrid();
            break;
        default:
            break;
        }
    });
}

// Index 0 reprints. Any other index revokes: the ticked charges when the list is in tick mode,
// otherwise the single charge.
void frmCharge::cmdOption_Click(int index)
{
    OwnHandler([&] {
        if (index == 0)
            Reprint();
        else if (TickMode())
            Revoke_TickedCharges();
        else
            Revoke_Charge();
    });
}

void frmCharge::cmdCDF_Click()
{
    OwnHandler([] { core::ShowWindow(core::windows::frmCdfViewing); });
}

// The count only selects the tail of the parameter list: above 16 it is the blank form's,
// otherwise there is none.
QList<QVariant> frmCharge::SlipParameters(const QString& slip, const QString& when, const QString& postedBy,
                                          const QString& postedByName, const QString& signer, const QString& copy,
                                          int count) const
{
    return kit::SlipParameters(kit::SlipPatientOf(*this), slip, when, signer, postedBy, postedByName, copy,
                               count > 16 ? kit::SlipTail::BlankForm : kit::SlipTail::None);
}

// Reprints the slip of the list's current row. The setting and the sign-in are checked first, so a
// refusal at either leaves the database and the printer untouched.
void frmCharge::Reprint()
{
    if (!core::HospPrintChargeSlip)
        return;
    if (!core::RequireUserValidation(core::SignInFor::Confirmation))
        return;
    const int row = mshflexList->Row();
    const QString slip = mshflexList->TextMatrix(row, pl::ChargeSlip).trimmed();
    db::Connection& c = core::Conn();
    // This step comes before the paper question, so it is done whichever paper is chosen.
    db::AtomicStep(c, [&] { data::ReprintChargeSlip(c, slip); });
    // When the setting is on, blank paper is used without asking. Otherwise any answer but Yes
    // means blank paper.
    bool blank = core::NurseHideERPreprinted;
    if (!blank)
        blank = ui::Prompts().Message(QStringLiteral("Reprint Charge Slip! [YES] Preprinted Form [NO] Blank Paper"),
                                      ui::Buttons::YesNo, ui::Icon::Information, QStringLiteral("Notification"),
                                      ui::Answer::No) != ui::Answer::Yes;
    const QString posted = mshflexList->TextMatrix(row, pl::TransDate).trimmed();
    // Text that does not read as a date is printed as it stands; a time of 14:05 comes out as
    // 02:05:00 PM.
    const std::optional<QDateTime> at = vb::TryCDate(posted);
    const QString when =
        at ? vb::Format(QVariant(*at), QStringLiteral("mm/dd/yyyy hh:mm:ss AM/PM")) : posted;
    const QString postedBy = mshflexList->TextMatrix(row, pl::User);
    // The list's User cell serves as both the poster and the poster's name. The counts 19 and 16
    // fall on either side of the limit in SlipParameters, so the tail matches the report file
    // chosen below from the same flag.
    const QList<QVariant> parameters = SlipParameters(slip, when, postedBy, postedBy, core::ValidatedUserName,
                                                      QStringLiteral("REPRINTED COPY"), blank ? 19 : 16);
    core::PrepareReport(login::ReportsFolder() +
                            (blank ? QStringLiteral("/Charge_Slip_BlankForm.RPT") : QStringLiteral("/Charge_Slip_New.RPT")),
                        parameters);
    core::ShowReport(false, QStringLiteral("Reprint ChargeSlip"), false, false, 125);
}

// Null when no charge window is open, so callers must check.
frmCharge* OpenChargeWindow() { return g_open.data(); }

core::WindowValues ShowChargeWindow(const core::WindowValues& values)
{
    frmCharge* w = g_open.data();
    if (!w) {
        w = new frmCharge;
        // Set before the window is shown and loaded, so OpenChargeWindow already finds it while
        // those steps run.
        g_open = w;
        kit::ShowInWorkArea(w, [w] { w->Form_Activate(); });
        core::Guarded([w] { w->Form_Load(); });
    }
    // The result is not used: if the user keeps the old charges, the window still comes forward
    // with the earlier patient.
    core::Guarded([&] { w->TakeValues(values); });
    // Open already behind the chart: its sub-window becomes the active one.
    kit::BringForward(w);
    return {};
}

// Does nothing when no window is open.
void CloseChargeWindow()
{
    if (frmCharge* w = g_open.data())
        w->close();
}

} // namespace charging
