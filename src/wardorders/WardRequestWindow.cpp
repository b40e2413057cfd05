#include "wardorders/WardRequestWindow.h"

#include "wardorders/WardVisit.h"

#include "core/Handlers.h"
#include "core/Names.h"
#include "core/ProgramState.h"
#include "core/WindowHooks.h"
#include "core/modGlobals.h"
#include "core/modPatientLookups.h"
#include "core/modReports.h"
#include "core/modRequestValues.h"
#include "core/modSettings.h"
#include "platform/db/Connection.h"
#include "platform/login/ProgramFiles.h"
#include "platform/ui/Controls.h"
#include "platform/ui/FlexGrid.h"
#include "platform/ui/Prompts.h"
#include "platform/ui/Units.h"
#include "platform/ui/Window.h"
#include "platform/vb/Conversion.h"

#include <QHBoxLayout>
#include <QIcon>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QStyle>
#include <QVBoxLayout>

#include <map>

namespace wardorders {

namespace {

const QString CrLf = QStringLiteral("\r\n");

// The style reads a picture's files each time it is asked for it, and the window is opened many times a shift:
// each picture once a run.
const QIcon& Picture(const QStyle* style, QStyle::StandardPixmap which)
{
    static std::map<QStyle::StandardPixmap, QIcon> pictures;
    auto it = pictures.find(which);
    if (it == pictures.end())
        it = pictures.emplace(which, style->standardIcon(which)).first;
    return it->second;
}

} // namespace

data::WardRequestRow BaseRequestRow(const ui::FlexGrid& grid, int row, const WardRequestPatient& patient,
                              const QString& department)
{
    data::WardRequestRow r;
    r.HospNum = patient.HospNum;
    r.IdNum = patient.IdNum;
    r.PatientKind = PatientKindOf(patient.IdNum);
    r.ItemID = grid.TextMatrix(row, 1);
    r.Amount = grid.TextMatrix(row, 5);
    r.Quantity = grid.TextMatrix(row, 4);
    r.Dosage = grid.TextMatrix(row, 3);
    r.RevenueID = department;
    r.DoctorID = core::RequestingDoctorCode;
    r.UserID = core::ValidatedUserID;
    r.Remarks = grid.TextMatrix(row, 6);
    r.Description = grid.TextMatrix(row, 2);
    r.StationID = core::StationCode;
    r.DoctorName = core::RequestingDoctorName;
    return r;
}

WardRequestWindow::WardRequestWindow(const WardRequestPatient& patient, QWidget* parent)
    : QDialog(parent), patient_(patient)
{
    setModal(true);
    // No control box: the buttons are the only way out.
    setWindowFlags(Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint);

    auto* main = new QVBoxLayout(this);
    // ---- The band: what Save does.
    auto* band = ui::NewShape(this, QStringLiteral("Shape1"), 0x00E0E0E0, QFrame::NoFrame);
    auto* bandLayout = new QHBoxLayout(band);
    auto* picture = new QLabel(band);
    picture->setObjectName(QStringLiteral("Image1"));
    picture->setPixmap(Picture(style(), QStyle::SP_MessageBoxInformation).pixmap(32, 32));
    bandLayout->addWidget(picture, 0, Qt::AlignTop);
    Label1 = ui::NewLabel(band, QString(), QStringLiteral("Label1"));
    Label1->setWordWrap(true);
    bandLayout->addWidget(Label1, 1);
    main->addWidget(band);

    // ---- The grid.
    mshflexEntry = new ui::FlexGrid(this);
    mshflexEntry->setObjectName(QStringLiteral("mshflexEntry"));
    main->addWidget(mshflexEntry, 1);

    // ---- The hint and the buttons.
    auto* bottom = new QHBoxLayout;
    lblMessage = ui::NewLabel(this, QString(), QStringLiteral("lblMessage"));
    lblMessage->setFont(ui::NewFont(QStringLiteral("Arial"), 9, true));
    lblMessage->setWordWrap(true);
    bottom->addWidget(lblMessage, 1);
    const char* captions[] = {"&Save", "&Close", "&Delete"};
    const QStyle::StandardPixmap pictures[] = {QStyle::SP_DialogSaveButton, QStyle::SP_DialogCloseButton,
                                               QStyle::SP_TrashIcon};
    for (int i = 0; i < 3; ++i) {
        QPushButton* b = ui::New<QPushButton>(this, ui::Indexed("cmdMedOption", i));
        b->setText(QString::fromLatin1(captions[i]));
        b->setIcon(Picture(style(), pictures[i]));
        b->setAutoDefault(false);
        b->setMinimumHeight(ui::TwipsToPixelsY(600));
        cmdMedOption[std::size_t(i)] = b;
        connect(b, &QPushButton::clicked, this, [this, i] { cmdMedOption_Click(i); });
    }
    QFont bold = cmdMedOption[0]->font();
    bold.setBold(true);
    cmdMedOption[0]->setFont(bold);
    for (int i : {0, 2, 1})
        bottom->addWidget(cmdMedOption[std::size_t(i)]);
    main->addLayout(bottom);
}

WardRequestWindow::~WardRequestWindow() = default;

void WardRequestWindow::Form_Load(std::unique_ptr<WardRequestGrid> grid)
{
    grid_ = std::move(grid);
    ui::EntryGrid& entry = grid_->Entry();
    entry.NextRowNo = 1;
    // The settings are read again first, so that the save button says what the save will do.
    core::Guarded([] { core::LoadHospitalSettings(); });
    // 2. The save button.
    cmdMedOption[0]->setText(core::NursePrintPHCSRequest ? QStringLiteral("Save/&Print") : QStringLiteral("&Save"));
    // 3 to 6. The grid, one empty numbered row.
    mshflexEntry->Clear();
    LayOutColumns();
    mshflexEntry->setRowHeightMin(mshflexEntry->RowHeight(1));
    grid_->RecomputeStatExempt();
    // 7. The editor on the first Code.
    entry.Start();
    lblMessage->setText(FirstHint());
    ui::FitToScreen(this);
    ui::CenterOnScreen(this);
}

void WardRequestWindow::done(int result)
{
    // Esc and the window manager's close do not leave the window.
    if (!closing_)
        return;
    QDialog::done(result);
}

void WardRequestWindow::cmdMedOption_Click(int index)
{
    BeforeButton();
    switch (index) {
    case 0: Save_Click(); break;
    case 1: Close_Click(); break;
    case 2: Delete_Click(); break;
    default: break;
    }
}

void WardRequestWindow::Close_Click()
{
    if (!mshflexEntry->TextMatrix(1, 2).isEmpty() &&
        !core::Confirm(QStringLiteral("You will lose entered requests. Do you want to close the window?"),
                       ui::Icon::Exclamation))
        return;
    closing_ = true;
    reject();
}

void WardRequestWindow::Delete_Click()
{
    ui::FlexGrid* g = mshflexEntry;
    ui::EntryGrid& entry = grid_->Entry();
    const int row = g->Row();
    if (!entry.QualifiedRow(row)) {
        core::Notify(QStringLiteral("Row cannot be deleted because there are no entries yet."));
        return;
    }
    if (core::Confirm(QStringLiteral("Are you sure to delete the request?"))) {
        if (g->Rows() - g->FixedRows() == 1) {
            entry.txtEntry()->clear();
            for (int c = 1; c < g->Cols(); ++c)
                g->setTextMatrix(row, c, QString());
        } else {
            g->RemoveItem(row);
            entry.txtEntry()->setText(g->Text());
        }
        entry.txtEntry()->hide();
    }
    // The rows are numbered again from 1; the next row takes the next number.
    for (int r = g->FixedRows(); r < g->Rows(); ++r)
        g->setTextMatrix(r, 0, QString::number(r - g->FixedRows() + 1));
    entry.NextRowNo = g->Rows() - g->FixedRows();
}

// ---- Save

QString WardRequestWindow::DischargeOrderMessage() const
{
    return QStringLiteral("Final discharge order was already sent for ") + patient_.PatientName + QStringLiteral(".") +
           CrLf + CrLf + QStringLiteral("You have to revoke the discharge order to send additional requests.");
}

bool WardRequestWindow::AllRowsStat() const
{
    const ui::FlexGrid& g = *mshflexEntry;
    bool any = false;
    for (int row = g.FixedRows(); row < g.Rows(); ++row) {
        if (!grid_->CompleteRow(grid_->Entry(), row))
            continue;
        if (RequestRow(row).Stat.trimmed().toUpper() != QLatin1String("Y"))
            return false;
        any = true;
    }
    return any;
}

bool WardRequestWindow::SaveChecks()
{
    const QString visit = patient_.IdNum;
    cashBasis_ = false;
    // 1. The account of the window's own visit.
    if (VisitAccountClosed(visit, patient_.HospNum))
        return false;
    // 2. The department's clearance.
    if (core::IsDepartmentCleared(visit, Department())) {
        core::Notify(ClearedMessage());
        return false;
    }
    // 3. The discharge order.
    if (core::NurseNoRequestingAfterFinalNotice && core::HasDischargeNotice(visit)) {
        core::Notify(DischargeOrderMessage(), ui::Icon::Critical);
        return false;
    }
    // 4. Something to request.
    if (mshflexEntry->TextMatrix(1, 2).isEmpty()) {
        core::Notify(NothingToRequest());
        return false;
    }
    // 5. The rows.
    if (!RowChecks())
        return false;
    // 6. An admission whose department charges went on cash basis since the window opened: STAT requests only, and
    // only when a supervisor lets them through (asked after the sign-in).
    if (IsOnCashBasis(core::Conn(), visit, Department(), false)) {
        if (!AllRowsStat()) {
            core::Notify(CashBasisMessage(Department()) + CrLf + CrLf +
                             QStringLiteral("Only STAT requests can be sent while the account is on cash basis, and "
                                            "only with a supervisor's approval."),
                         ui::Icon::Exclamation);
            return false;
        }
        cashBasis_ = true;
    }
    return true;
}

void WardRequestWindow::Save_Click()
{
    // The supervisor of this save is its own: whatever an earlier sign-in left in the program-wide values is put
    // back when the save is over, and never stands for this save's bypass note.
    const QString supervisorBefore = core::SupervisorID;
    const QString remarksBefore = core::ValidationRemarks;
    struct GiveBack {
        const QString& supervisor;
        const QString& remarks;
        ~GiveBack()
        {
            core::SupervisorID = supervisor;
            core::ValidationRemarks = remarks;
        }
    } giveBack{supervisorBefore, remarksBefore};
    supervisor_.clear();
    supervisorRemarks_.clear();

    bool go = false;
    core::Guarded([&] { go = SaveChecks(); });
    if (!go)
        return;
    // 6. The requesting doctor (the dialog cannot be cancelled).
    if (!core::Guarded([] { core::ShowWindow(core::windows::frmRequestingDoctor); }))
        return;
    // 7. The sign-in.
    bool signedIn = false;
    if (!core::Guarded([&] { signedIn = core::RequireUserValidation(GiveUpCaller()); }) || !signedIn)
        return;
    // The supervisor who lets the STAT requests of a cash-basis account through; the notes name that supervisor.
    if (cashBasis_) {
        bool allowed = false;
        if (!core::Guarded([&] {
                allowed = core::ShowSupervisorAccessCode(
                    QStringLiteral("The account is on cash basis: a supervisor must approve these STAT requests."),
                    this);
            }) ||
            !allowed)
            return;
        supervisor_ = core::SupervisorID.trimmed();
        supervisorRemarks_ = core::ValidationRemarks.trimmed();
    }
    if (!SaveRows())
        return;
    saved_ = true;
    // 12. The request form.
    if (core::NursePrintPHCSRequest)
        PrintRequestForm();
    // 13.
    closing_ = true;
    accept();
}

bool WardRequestWindow::SaveRows()
{
    db::Connection& c = core::Conn();
    const QString visit = patient_.IdNum;
    enum class Refusal { None, AccountClosed, Cleared, DischargeOrder, CashBasis };
    Refusal refusal = Refusal::None;
    try {
        // 8. One request date-time for every row.
        core::RefreshServerDate();
        const QDateTime now = core::ServerNow;
        db::Transaction tx(c);
        // The checks again, under the lock: another station may have closed the account, cleared the patient, sent
        // the discharge order or put the account on cash basis while the dialogs were open.
        const bool cashBasis = IsOnCashBasis(c, visit, Department(), true);
        if (IsAccountClosedNow(c, visit, true))
            refusal = Refusal::AccountClosed;
        else if (core::IsDepartmentCleared(visit, Department()))
            refusal = Refusal::Cleared;
        else if (core::NurseNoRequestingAfterFinalNotice && core::HasDischargeNotice(visit))
            refusal = Refusal::DischargeOrder;
        else if (cashBasis && (supervisor_.isEmpty() || !AllRowsStat()))
            refusal = Refusal::CashBasis;
        if (refusal == Refusal::None) {
            const bool note = cashBasis && BypassNoteApplies(supervisor_, supervisorRemarks_);
            const ui::FlexGrid& g = *mshflexEntry;
            for (int row = g.FixedRows(); row < g.Rows(); ++row) {
                if (!grid_->CompleteRow(grid_->Entry(), row))
                    continue; // the open row the grid keeps, or any other incomplete row
                data::WardRequestRow r = RequestRow(row);
                r.RequestDate = now;
                // The number comes back from the procedure that drew it.
                const QString requestNum = data::AppendWardRequest(c, r);
                if (note)
                    data::AppendWardBillAdjust(
                        c, {visit.trimmed(), Department(), r.ItemID.trimmed(), vb::Val(r.Amount.trimmed()),
                            supervisor_, vb::Val(r.Quantity.trimmed()), requestNum.trimmed(),
                            supervisorRemarks_ + QStringLiteral(" Note: By pass Cash Basis Condition For STAT Request.")});
            }
            tx.Commit();
        }
    } catch (const std::exception& e) {
        // Rolled back: nothing of the save stays, the window keeps its rows.
        ShowSaveError(core::ErrorDescription(e));
        return false;
    }
    // A check that changed its answer: rolled back, the check's own message, the window as typed.
    switch (refusal) {
    case Refusal::None: return true;
    case Refusal::AccountClosed: core::Guarded([&] { VisitAccountClosed(visit, patient_.HospNum); }); break;
    case Refusal::Cleared: core::Notify(ClearedMessage()); break;
    case Refusal::DischargeOrder: core::Notify(DischargeOrderMessage(), ui::Icon::Critical); break;
    case Refusal::CashBasis: core::Notify(CashBasisMessage(Department()), ui::Icon::Exclamation); break;
    }
    return false;
}

void WardRequestWindow::PrintRequestForm()
{
    try {
        const QList<QVariant> parameters{QStringLiteral("ORIGINAL COPY"),
                                         patient_.PatientName,
                                         patient_.HospNum,
                                         patient_.Age + QStringLiteral("/") + patient_.Sex,
                                         QString(),
                                         patient_.Account,
                                         patient_.Room,
                                         core::ValidatedUserName,
                                         Department(),
                                         patient_.IdNum,
                                         core::ValidatedUserID,
                                         false,
                                         QStringLiteral("")};
        core::PrepareReport(login::ReportsFolder() + QStringLiteral("/PHCSRequest.RPT"), parameters);
        core::ShowReport(false, FormCaption(), false, true, 100);
    } catch (const std::exception& e) {
        core::Notify(core::ErrorDescription(e) + CrLf + CrLf + QStringLiteral("Please notify your IT Department."),
                     ui::Icon::Information, QStringLiteral("Warning"));
    }
}

} // namespace wardorders
