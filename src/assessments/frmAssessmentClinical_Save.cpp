// The clinical departments' assessment's writes: the save of the grid under one new "ER" assessment number, the
// reprint of an assessment's slip and the revoke of one line that the cashier has not processed.

#include "assessments/frmAssessmentClinical.h"

#include "assessments/AssessmentsData.h"
#include "charging/ChargingData.h"
#include "core/Handlers.h"
#include "core/Names.h"
#include "core/ProgramState.h"
#include "core/clsParameters.h"
#include "core/modClinicalAssessValues.h"
#include "core/modGlobals.h"
#include "core/modReports.h"
#include "core/modRequestValues.h"
#include "core/modRights.h"
#include "core/modServices.h"
#include "core/modValidation.h"
#include "platform/db/Error.h"
#include "platform/login/ProgramFiles.h"
#include "platform/ui/FlexGrid.h"
#include "platform/ui/Prompts.h"
#include "platform/vb/Conversion.h"
#include "platform/vb/DateTime.h"
#include "platform/vb/Format.h"

#include <QLineEdit>
#include <QPushButton>

namespace assessments {

namespace cg = charging::cg;

namespace {

const QString kSlipReport = QStringLiteral("/Assessment_Slip_BlankForm.rpt");
const QString kBlank = QStringLiteral("Can't save a blank data! Please enter charges first.");

QString DateText(const QDateTime& when) { return vb::Format(QVariant(when), QStringLiteral("mm/dd/yyyy hh:mm:ss AM/PM")); }

// The assessment number lives for one save: off again however the save ends.
struct NumberForOneSave {
    NumberForOneSave() { core::SlipNumberDrawn = false; }
    ~NumberForOneSave() { core::SlipNumberDrawn = false; }
    NumberForOneSave(const NumberForOneSave&) = delete;
    NumberForOneSave& operator=(const NumberForOneSave&) = delete;
};

// The counter has no row: the save is refused once its transaction is rolled back.
struct NoCounter {};

// A check that guards the save gave another answer inside the transaction (the stock taken meanwhile): thrown
// inside the transaction, so that everything rolls back, and shown once the transaction is gone.
struct ChangedMeanwhile {
    QString message;
};

// "FOR <dept>: <remarks>", joined by ", ".
void AddRemarks(QString& text, const QString& department, const QString& remarks)
{
    if (!text.trimmed().isEmpty())
        text += QStringLiteral(", ");
    text += QStringLiteral("FOR ") + department + QStringLiteral(": ") + remarks;
}

} // namespace

QList<QVariant> frmAssessmentClinical::SlipParameters(const QString& number, const QString& when,
                                                      const QString& signer, const QString& postedBy,
                                                      const QString& postedByName, const QString& copy,
                                                      const QString& remarks) const
{
    return {number,
            txtPatient->text(),
            txtPno->text(),
            txtAge->text().trimmed() + QStringLiteral(" / ") + txtSex->text().trimmed(),
            visit_.Membership,
            visit_.Guarantor,
            txtRoom->text(),
            txtId->text(),
            when,
            when,
            txtDoctor2->text(),
            visit_.AdmissionType,
            signer,
            postedBy,
            postedByName,
            copy,
            remarks};
}

void frmAssessmentClinical::Save()
{
    ui::FlexGrid* g = mshflexEntry;
    QLineEdit* editor = grid_->Entry().txtEntry();
    db::Connection& c = core::Conn();

    // ---- Checks before anything is written.
    if (g->Rows() == 2 && g->TextMatrix(1, cg::DeptCode).trimmed().isEmpty()) {
        core::Notify(kBlank, ui::Icon::Exclamation);
        g->setFocus();
        return;
    }
    QString descriptions;
    for (int row = 1; row < g->Rows(); ++row) {
        const QString description = g->TextMatrix(row, cg::Description);
        if (!description.isEmpty() && g->TextMatrix(row, cg::Quantity).isEmpty()) {
            core::Notify(QStringLiteral("Please enter quantity to request for ") + description + QStringLiteral("."));
            editor->hide();
            editor->clear();
            return;
        }
        descriptions += description.trimmed();
    }
    if (descriptions.isEmpty()) {
        core::Notify(kBlank, ui::Icon::Exclamation);
        g->setFocus();
        return;
    }
    if (grid_->Check_DuplicateRows()) {
        core::Notify(QStringLiteral("Please double-check list for duplicate items."));
        return;
    }
    // A row that holds data but is not complete would be dropped by the save: it is named and nothing is saved.
    if (const int row = grid_->FirstIncompleteRow()) {
        QString what = g->TextMatrix(row, cg::Description).trimmed();
        if (what.isEmpty())
            what = (g->TextMatrix(row, cg::DeptCode).trimmed() + QLatin1Char(' ') +
                    g->TextMatrix(row, cg::ItemCode).trimmed()).trimmed();
        core::Notify(QStringLiteral("Row ") + QString::number(row) + QStringLiteral(" (") + what +
                     QStringLiteral(") is not complete. Please complete or delete it before saving."));
        return;
    }

    // ---- Requesting doctor and sign-in.
    core::RequestingDoctorCode.clear();
    core::RequestingDoctorName.clear();
    if (core::AppParams.ClinAssessRequireDx())
        core::ShowWindow(core::windows::frmRequestingDoctor);
    if (!core::RequireUserValidation(core::UserGiveUp::AssessmentClinicalSave))
        return;

    // ---- The rows, in one transaction with the number, the oxygen log and the print buffer.
    NumberForOneSave numberForOneSave;
    QString number;
    QString remarks;
    try {
        core::RefreshServerDate();
        const QString now = DateText(core::ServerNow);
        const QString user = core::ValidatedUserID;
        core::ClinAssessRemarks.clear();
        const int last = g->Rows() - 1;
        db::Transaction transaction(c);
        // The stock may have been taken by another station while the questions and the sign-in were open.
        if (core::StockOnHandCheck) {
            std::vector<int> rows;
            for (int row = 1; row <= last; ++row)
                if (grid_->CompleteRow(row))
                    rows.push_back(row);
            if (const QString refusal = data::ShortStockUnderLock(c, data::GridStockLines(*g, rows)); !refusal.isEmpty())
                throw ChangedMeanwhile{refusal};
        }
        for (int row = 1; row <= last; ++row) {
            if (!grid_->CompleteRow(row))
                continue;
            const auto cell = [&](int col) { return g->TextMatrix(row, col); };
            if (!core::SlipNumberDrawn) {
                const std::optional<QString> drawn = data::TryDrawAssessmentNumber(c);
                if (!drawn)
                    throw NoCounter{};
                number = *drawn;
                core::SlipNumberDrawn = true;
            }
            data::SaveClinicalAssessmentLine(
                c, {visit_.HospNum, visit_.IdNum, visit_.PatientName, now, cell(cg::ItemCode), cell(cg::Quantity),
                    number, cell(cg::Amount), user, cell(cg::DeptCode), core::RequestingDoctorCode,
                    core::RequestingDoctorName, cell(ca::LabRemarks), cell(ca::LabSpecimenID)});
            AddRemarks(remarks, cell(cg::DeptCode), cell(ca::LabRemarks));
            if (cell(cg::DeptCode).trimmed() == QLatin1String("OX") && vb::Val(cell(cg::PSIFlag).trimmed()) > 0)
                charging::data::SaveOxygenMonitoring(
                    c, {visit_.IdNum, number, cell(cg::ItemCode), vb::Val(cell(cg::PSIInitialReading).trimmed()),
                        vb::Val(cell(cg::PSILastReading).trimmed()), cell(cg::Quantity), cell(cg::Amount),
                        cell(cg::PSITankNo), user, QStringLiteral("ER")});
        }
        if (number.isEmpty())
            throw NoCounter{}; // not reached: the checks above leave at least one complete row
        if (core::HospPrintChargeSlip)
            data::PrintAssessment(c, number);
        transaction.Commit();
    } catch (const ChangedMeanwhile& changed) {
        core::Notify(changed.message, ui::Icon::Exclamation);
        return;
    } catch (const NoCounter&) {
        core::Notify(QStringLiteral("There is no assessment counter (PATIENT_DATA..tbERChargeSlip has no row). "
                                    "Nothing was saved."),
                     ui::Icon::Exclamation);
        return;
    } catch (const std::exception& e) {
        // Nothing of the save stays: the grid keeps every row as typed.
        core::ShowErrorBox(e);
        return;
    }
    assessNum_ = number;
    core::ClinAssessRemarks = remarks;

    // ---- After the commit: an error here never makes the save a failed one.
    g->Clear();
    if (core::HospPrintChargeSlip)
        core::Guarded([&] {
            const QString when = DateText(core::ServerNow);
            core::PrepareReport(login::ReportsFolder() + kSlipReport,
                                SlipParameters(number, when, core::ValidatedUserName,
                                               QStringLiteral("(") + core::ValidatedUserID.trimmed() +
                                                   QStringLiteral(") ") + core::ValidatedUserName,
                                               core::ValidatedUserName, QStringLiteral("ORIGINAL COPY"), remarks));
            core::ShowReport(false, QStringLiteral("Print Assessment Slip"), false, true, 125);
        });
    core::Guarded([&] {
        Form_Load();
        Get_Assessments();
        if (!editor->isHidden())
            editor->setFocus();
    });
}

void frmAssessmentClinical::Reprint()
{
    ui::FlexGrid* list = mshflexList;
    const int row = list->Row();
    if (row < 1 || row >= list->Rows())
        return;
    // The list may be older than the line: a line revoked since it was read is refused as well.
    const QString lineKey = list->TextMatrix(row, cl::LineKey);
    const std::optional<QString> now = data::ClinicalAssessmentLineStatus(core::Conn(), lineKey);
    if (list->TextMatrix(row, cl::Status).trimmed() == QLatin1String("REVOKED") ||
        (now && *now == QLatin1String("REVOKED"))) {
        core::Notify(QStringLiteral("Can't reprint this asssessment! It is already been REVOKED."),
                     ui::Icon::Exclamation);
        return;
    }
    if (!core::RequireUserValidation(core::UserGiveUp::AssessmentClinicalReprint))
        return;
    if (!core::HospPrintChargeSlip)
        return;
    const QString number = list->TextMatrix(row, cl::AssessNum).trimmed();
    QString remarks;
    for (int r = 1; r < list->Rows(); ++r)
        if (list->TextMatrix(r, cl::AssessNum).trimmed() == number)
            AddRemarks(remarks, list->TextMatrix(r, cl::DeptCode), list->TextMatrix(r, cl::Remarks));
    db::Connection& c = core::Conn();
    db::AtomicStep(c, [&] { data::PrintAssessment(c, number); });
    const QString posted = list->TextMatrix(row, cl::TransDate).trimmed();
    const std::optional<QDateTime> at = vb::TryCDate(posted);
    const QString when = at ? DateText(*at) : posted;
    const QString postedBy = list->TextMatrix(row, cl::User).trimmed();
    core::PrepareReport(login::ReportsFolder() + kSlipReport,
                        SlipParameters(number, when, core::ValidatedUserName, postedBy, postedBy,
                                       QStringLiteral("REPRINTED COPY"), remarks));
    core::ShowReport(false, QStringLiteral("Reprint Assessment Slip"), false, true, 125);
}

void frmAssessmentClinical::Revoke()
{
    ui::FlexGrid* list = mshflexList;
    const int row = list->Row();
    if (!list->isEnabled() || row < 1 || row >= list->Rows())
        return;
    const auto refusal = [](data::LineState state) {
        switch (state) {
        case data::LineState::Revoked:
            return QStringLiteral("Can't revoke this asssessment! It is already been REVOKED.");
        case data::LineState::Processed:
            return QStringLiteral("Can't revoke this assessment! It is already been PROCESSED BY the CASHIER.");
        case data::LineState::Missing:
            return QStringLiteral("Can't revoke this assessment! It is no longer on file.");
        case data::LineState::Waiting:
            break;
        }
        return QString();
    };
    const QString status = list->TextMatrix(row, cl::Status).trimmed();
    if (status == QLatin1String("REVOKED") || status == QLatin1String("Given")) {
        core::Notify(refusal(status == QLatin1String("Given") ? data::LineState::Processed : data::LineState::Revoked),
                     ui::Icon::Exclamation);
        return;
    }
    const QString lineKey = list->TextMatrix(row, cl::LineKey);
    if (!core::Confirm(QStringLiteral("Are you sure you want to revoke ") + list->TextMatrix(row, cl::Description) +
                       QStringLiteral("?"))) {
        Get_Assessments();
        return;
    }
    if (!core::RequireUserValidation(core::UserGiveUp::AssessmentClinicalRevoke))
        return;
    // The right of the user who signed in for the revoke, not of the user signed in to the program.
    if (!core::ValidatedUserHasRight(QStringLiteral("22"))) {
        core::Notify(QStringLiteral("Sorry, you don't have access right to revoke assessments."));
        return;
    }
    db::Connection& c = core::Conn();
    data::LineState state = data::LineState::Missing;
    {
        db::Transaction transaction(c);
        // The cashier may have processed the line, or another station revoked it, while the dialogs were open.
        state = data::HeldAssessmentLineState(c, visit_.IdNum, lineKey);
        if (state == data::LineState::Waiting) {
            data::RevokeAssessmentLine(c, visit_.IdNum, lineKey, core::ValidatedUserID, core::ValidationRemarks);
            transaction.Commit();
        }
    }
    if (state != data::LineState::Waiting)
        core::Notify(refusal(state), ui::Icon::Exclamation);
    cmdOption[1]->setEnabled(false);
    Get_Assessments();
}

} // namespace assessments
