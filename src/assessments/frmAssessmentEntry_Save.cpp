// The walk-in assessment's save, reprint and revoke.

#include "assessments/frmAssessmentEntry.h"

#include "assessments/AssessmentsData.h"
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

namespace {

const QString kCash = QStringLiteral("CASH");

QString Formatted(const QString& pattern) { return vb::Format(QVariant(core::ServerNow), pattern); }

// SlipNumberDrawn goes back to False however the save ends, so that the next save draws its own number.
class SlipNumberScope {
public:
    SlipNumberScope() { core::SlipNumberDrawn = false; }
    ~SlipNumberScope() { core::SlipNumberDrawn = false; }
    SlipNumberScope(const SlipNumberScope&) = delete;
    SlipNumberScope& operator=(const SlipNumberScope&) = delete;
};

} // namespace

void frmAssessmentEntry::Save()
{
    ui::FlexGrid* g = mshflexEntry;
    QLineEdit* editor = grid_->Entry().txtEntry();
    db::Connection& c = core::Conn();

    if (txtName->text().trimmed().isEmpty()) {
        core::Notify(QStringLiteral("Please enter the patient`s name."), ui::Icon::Exclamation);
        txtName->setFocus();
        return;
    }
    // A grid without a complete line holds nothing to save; one complete line is enough.
    const std::vector<int> rows = grid_->CompleteRows();
    if (rows.empty()) {
        core::Notify(QStringLiteral("Can't save a blank charge! Please enter charges first."), ui::Icon::Exclamation);
        if (!editor->isHidden())
            editor->setFocus();
        return;
    }
    // A doctor's fee without a price would be saved as a charge of nothing.
    if (const int row = grid_->UnpricedDoctorRow(); row > 0) {
        core::Notify(grid_->DoctorFeeMessage(row), ui::Icon::Exclamation);
        return;
    }
    if (!core::RequireUserValidation(core::UserGiveUp::AssessmentEntrySave))
        return;
    core::RequestingDoctorCode.clear();
    core::RequestingDoctorName.clear();
    if (core::GridHasERDepartment(*g))
        core::ShowWindow(core::windows::frmRequestingDoctor);
    core::RefreshServerDate();

    // ---- The number, the lines and the print lines, in one transaction.
    const QString name = txtName->text();
    const QString when = Formatted(QStringLiteral("mm/dd/yyyy hh:mm:ss AM/PM"));
    QString number;
    {
        SlipNumberScope drawn;
        try {
            db::Transaction transaction(c);
            for (int row : rows) {
                if (!core::SlipNumberDrawn) {
                    number = core::DrawChargeSlipNumber();
                    core::SlipNumberDrawn = true;
                }
                const auto cell = [&](int col) { return g->TextMatrix(row, col); };
                data::SaveWalkInAssessmentLine(
                    c, {kCash, kCash, name, when, cell(wg::ItemCode), cell(wg::Quantity), number, cell(wg::Amount),
                        core::ValidatedUserID, cell(wg::DeptCode), core::RequestingDoctorCode,
                        core::RequestingDoctorName});
            }
            data::PrintAssessment(c, number);
            transaction.Commit();
        } catch (const std::exception& e) {
            // Nothing of the save stays: the grid keeps every line as typed.
            core::ShowErrorBox(e);
            return;
        }
    }
    lastNumber_ = number;

    // ---- After the commit: the window loaded again, then the slip.
    core::Guarded([&] {
        Form_Load();
        if (!editor->isHidden())
            editor->setFocus();
    });
    core::Guarded([&] { ShowSlip(number, QStringLiteral("Print Assessment Slip")); });
}

void frmAssessmentEntry::ShowSlip(const QString& number, const QString& caption)
{
    // The slip's person and station are the assessment's own, read back by its number; a walk-in has no account.
    const data::WalkInSlip slip = data::ReadWalkInSlip(core::Conn(), number);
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
    if (revokedRow || !data::ReadWalkInSlip(c, number).hasValidLines) {
        core::Notify(QStringLiteral("Can't reprint this Assessment! It is already been REVOKED."),
                     ui::Icon::Exclamation);
        return;
    }
    db::AtomicStep(c, [&] { data::PrintAssessment(c, number); });
    ShowSlip(number, QStringLiteral("Reprint Assessment Slip"));
}

void frmAssessmentEntry::Revoke()
{
    ui::FlexGrid* l = mshflexList;
    const int row = l->Row();
    if (!l->isEnabled() || row < 1 || row >= l->Rows())
        return;
    const auto refusal = [](data::LineState state) {
        switch (state) {
        case data::LineState::Revoked:
            return QStringLiteral("Can't revoke this Assessment! It is already been REVOKED.");
        case data::LineState::Processed:
            return QStringLiteral("Can't revoke this Assessment! It is already been PROCESSED BY the CASHIER.");
        case data::LineState::Missing:
            return QStringLiteral("Can't revoke this Assessment! It is no longer on file.");
        case data::LineState::Waiting:
            break;
        }
        return QString();
    };
    const QString status = l->TextMatrix(row, wl::Status).trimmed();
    if (status == QLatin1String("Given") || status == QLatin1String("REVOKED")) {
        core::Notify(refusal(status == QLatin1String("REVOKED") ? data::LineState::Revoked : data::LineState::Processed),
                     ui::Icon::Exclamation);
        return;
    }
    const QString lineKey = l->TextMatrix(row, wl::LineKey);
    if (!core::RequireUserValidation(core::SignInFor::Cancellation))
        return;
    db::Connection& c = core::Conn();
    data::LineState state = data::LineState::Missing;
    {
        db::Transaction transaction(c);
        // The cashier may have processed the line, or another station revoked it, during the sign-in.
        state = data::HeldAssessmentLineState(c, kCash, lineKey);
        if (state == data::LineState::Waiting) {
            const std::optional<int> revoked =
                data::RevokeWalkInAssessment(c, kCash, lineKey, core::ValidatedUserID, core::ValidationRemarks);
            if (revoked && *revoked == 0)
                throw db::Error(QStringLiteral("The assessment line was not revoked."));
            transaction.Commit();
        }
    }
    cmdOption[1]->setEnabled(false);
    if (state == data::LineState::Waiting)
        core::Notify(QStringLiteral("Request was successfully revoked."));
    else
        core::Notify(refusal(state), ui::Icon::Exclamation);
    Get_Assessments();
}

} // namespace assessments
