// The walk-in assessment's save, reprint and revoke.

#include "assessments/frmAssessmentEntry.h"

#include "assessments/AssessmentsData.h"
#include "charging/ChargeKit_Post.h"
#include "core/Handlers.h"
#include "core/Names.h"
#include "core/ProgramState.h"
#include "core/modCharging.h"
#include "core/modGlobals.h"
#include "core/modReports.h"
#include "core/modRequestValues.h"
#include "core/modServices.h"
#include "core/modValidation.h"
#include "platform/db/Connection.h"
#include "platform/db/Error.h"
#include "platform/login/ProgramFiles.h"
#include "platform/ui/EntryGrid.h"
#include "platform/ui/FlexGrid.h"
#include "platform/vb/Format.h"

#include <QLineEdit>
#include <QPushButton>

namespace assessments {

namespace kit = charging::kit;

namespace {

// Stands in both account fields of a walk-in line, since the person has no numbers of their own.
// The revoke looks lines up under the same text, so the two must stay equal.
const QString kCash = QStringLiteral("CASH");

// Date and time both come from core::ServerNow as it stands at the call.
QString Formatted(const QString& pattern) { return vb::Format(QVariant(core::ServerNow), pattern); }

} // namespace

// Hands kit::Post the checks, the writes and what follows the commit. The callbacks refer to
// locals of this method, so they may run only before it returns.
void frmAssessmentEntry::Save()
{
    ui::FlexGrid* g = mshflexEntry;
    QLineEdit* editor = grid_->Entry().txtEntry();
    db::Connection& c = core::Conn();
    // Read once, so the check and each line of the assessment use the same text, even though
    // Form_Load empties the box later.
    const QString name = txtName->text();

    kit::PostSteps steps;
    steps.window = kit::ChargeWindow::WalkInAssessment;
    steps.grid = grid_.get();
    steps.editor = editor;
    steps.firstChecks = [&] {
        // Blanks alone count as no name: "   " trims to nothing and is refused, with the focus put
        // back in the box.
        if (!name.trimmed().isEmpty())
            return true;
        core::Notify(QStringLiteral("Please enter the patient`s name."), ui::Icon::Exclamation);
        txtName->setFocus();
        return false;
    };
    // A doctor's fee without a price would be saved as a charge of nothing.
    steps.lastChecks = [&] {
        // A positive number is the grid row at fault, which the message needs; 0 or less means
        // there is none, row 0 being the heading.
        const int row = grid_->UnpricedDoctorRow();
        if (row <= 0)
            return true;
        core::Notify(grid_->DoctorFeeMessage(row), ui::Icon::Exclamation);
        return false;
    };
    steps.drawNumber = [](db::Connection&) { return core::DrawChargeSlipNumber(); };
    // Writes one row with the number, time and user of the posting, so the lines of one save agree
    // in all three.
    steps.writeRow = [&](db::Connection& c, kit::Posting& posting, int row) {
        const auto cell = [&](int col) { return g->TextMatrix(row, col); };
        data::SaveWalkInAssessmentLine(c, {kCash, kCash, name, posting.now, cell(wg::ItemCode), cell(wg::Quantity),
                                           posting.number, cell(wg::Amount), posting.user, cell(wg::DeptCode),
                                           core::RequestingDoctorCode, core::RequestingDoctorName});
    };
    // Comes after the rows because it is given only the number, not the grid.
    steps.afterRows = [](db::Connection& c, const kit::Posting& posting) { data::PrintAssessment(c, posting.number); };
    // Set only once the commit is done, so a failed save leaves the previous number standing. The
    // grid is emptied by Form_Load in the next step.
    steps.committed = [&](const kit::Posting& posting) { lastNumber_ = posting.number; };
    // The window loaded again, then the slip.
    steps.afterCommit = {[&](const kit::Posting&) {
                             Form_Load();
                             if (!editor->isHidden())
                                 editor->setFocus();
                         },
                         [&](const kit::Posting& posting) {
                             // Works although the name and grid are already empty, as ShowSlip
                             // reads the person back by number.
                             ShowSlip(posting.number, QStringLiteral("Print Assessment Slip"));
                         }};
    kit::Post(c, steps);
}

void frmAssessmentEntry::ShowSlip(const QString& number, const QString& caption)
{
    // The slip's person and station are the assessment's own, read back by its number; a walk-in has no account.
    const data::WalkInSlip slip = data::ReadWalkInSlip(core::Conn(), number);
    // The report takes these nine values by position, so their order must not change. Date and
    // time are those of the printing, for a reprint too.
    const QList<QVariant> parameters = {number,
                                        Formatted(QStringLiteral("mm/dd/yyyy")),
                                        slip.PatientName,
                                        kCash,
                                        kCash,
                                        QStringLiteral("ER/OPD"),
                                        Formatted(QStringLiteral("hh:mm:ss AM/PM")),
                                        QString(),
                                        slip.StationID};
    core::PrepareReport(login::ReportsFolder() + QStringLiteral("/Assessment_Slip.RPT"), parameters);
    core::ShowReport(false, caption, false, false, 125);
}

// Reprints the whole assessment, whichever of its lines is selected.
void frmAssessmentEntry::Reprint()
{
    ui::FlexGrid* l = mshflexList;
    const int row = l->Row();
    if (row < 1 || row >= l->Rows())
        return;
    const QString number = l->TextMatrix(row, wl::AssessNum).trimmed();
    if (number.isEmpty())
        return;
    db::Connection& c = core::Conn();
    // A revoked assessment is never printed as a valid slip.
    const bool revokedRow =
        l->TextMatrix(row, wl::Status).trimmed().compare(QLatin1String("REVOKED"), Qt::CaseInsensitive) == 0;
    // The database is asked only if the listed row is not revoked already. That second look
    // catches an assessment left without valid lines since the list was read.
    if (revokedRow || !data::ReadWalkInSlip(c, number).hasValidLines) {
        core::Notify(QStringLiteral("Can't reprint this Assessment! It is already been REVOKED."),
                     ui::Icon::Exclamation);
        return;
    }
    // Finished before the report opens, so the report finds the print lines in place.
    db::AtomicStep(c, [&] { data::PrintAssessment(c, number); });
    ShowSlip(number, QStringLiteral("Reprint Assessment Slip"));
}

// Revokes the selected line after a sign-in. The state is looked at twice: in the list to refuse
// early, and under the lock to decide.
void frmAssessmentEntry::Revoke()
{
    ui::FlexGrid* l = mshflexList;
    const int row = l->Row();
    if (!l->isEnabled() || row < 1 || row >= l->Rows())
        return;
    const auto refusal = [](data::LineState state) {
        return kit::RevokeRefusal(kit::ChargeWindow::WalkInAssessment, state);
    };
    const QString status = l->TextMatrix(row, wl::Status).trimmed();
    if (status == QLatin1String("Given") || status == QLatin1String("REVOKED")) {
        core::Notify(refusal(status == QLatin1String("REVOKED") ? data::LineState::Revoked : data::LineState::Processed),
                     ui::Icon::Exclamation);
        return;
    }
    // Kept from before the sign-in, so the line revoked is the one that was selected.
    const QString lineKey = l->TextMatrix(row, wl::LineKey);
    if (!core::RequireUserValidation(core::SignInFor::Cancellation))
        return;
    db::Connection& c = core::Conn();
    // The cashier may have processed the line, or another station revoked it, during the sign-in.
    const data::LineState state =
        kit::RevokeUnderLock(c, [&] { return data::HeldAssessmentLineState(c, kCash, lineKey); }, [&] {
            // A count of 0 means no line was changed; throwing then prevents the success message
            // below. A count of 1 passes, and so does a missing count.
            const std::optional<int> revoked =
                data::RevokeWalkInAssessment(c, kCash, lineKey, core::ValidatedUserID, core::ValidationRemarks);
            if (revoked && *revoked == 0)
                throw db::Error(QStringLiteral("The assessment line was not revoked."));
        });
    // Stays off until mshflexList_Click enables it again for a newly chosen row.
    cmdOption[1]->setEnabled(false);
    // The state is the one found before the revoke, so Waiting here means that the line was open
    // and has now been revoked.
    if (state == data::LineState::Waiting)
        core::Notify(QStringLiteral("Request was successfully revoked."));
    else
        core::Notify(refusal(state), ui::Icon::Exclamation);
    Get_Assessments();
}

} // namespace assessments
