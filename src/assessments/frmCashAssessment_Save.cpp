// The cash assessment's save, its slip, the status list, the revoke and the reprint. A save writes its number, its
// lines, the oxygen log and the slip's print buffer in one transaction, after every check, question and sign-in;
// the reset, the slip and the list come after the commit.

#include "assessments/frmCashAssessment.h"

#include "assessments/AssessmentsData.h"
#include "charging/ChargingData.h"
#include "core/Handlers.h"
#include "core/Names.h"
#include "core/ProgramState.h"
#include "core/modCharging.h"
#include "core/modGlobals.h"
#include "core/modReports.h"
#include "core/modRequestValues.h"
#include "core/modServices.h"
#include "core/modValidation.h"
#include "platform/db/Error.h"
#include "platform/login/ProgramFiles.h"
#include "platform/ui/EntryGrid.h"
#include "platform/ui/FlexGrid.h"
#include "platform/ui/Prompts.h"
#include "platform/vb/Conversion.h"
#include "platform/vb/DateTime.h"
#include "platform/vb/Format.h"

#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

namespace assessments {

namespace cg = charging::cg;

namespace {

const QString kDateFormat = QStringLiteral("mm/dd/yyyy hh:mm:ss AM/PM");

QString DateText(const QDateTime& when) { return vb::Format(QVariant(when), kDateFormat); }

// A list date as the slip prints it; a text that is no date as it stands.
QString ListDateText(const QString& text)
{
    const std::optional<QDateTime> at = vb::TryCDate(text.trimmed());
    return at ? DateText(*at) : text.trimmed();
}

// A check that guards the save gave another answer inside the transaction (the stock taken meanwhile): thrown
// inside the transaction, so that everything rolls back, and shown once the transaction is gone.
struct ChangedMeanwhile {
    QString message;
};

// SlipNumberDrawn goes back to False however the save ends.
struct NumberDrawnReset {
    NumberDrawnReset() { core::SlipNumberDrawn = false; }
    ~NumberDrawnReset() { core::SlipNumberDrawn = false; }
};

} // namespace

void frmCashAssessment::Save()
{
    ui::FlexGrid* g = mshflexEntry;
    QLineEdit* editor = grid_->Entry().txtEntry();
    db::Connection& c = core::Conn();
    const NumberDrawnReset numberDrawn;

    // ---- Checks before anything is written.
    if (g->TextMatrix(1, cg::DeptCode).trimmed().isEmpty() && g->Rows() == 2) {
        core::Notify(QStringLiteral("Can't save a blank charge! Please enter a charge first."), ui::Icon::Exclamation);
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
        descriptions += description;
    }
    if (descriptions.trimmed().isEmpty()) {
        core::Notify(QStringLiteral("Can't save a blank data. Please enter charges first."), ui::Icon::Exclamation);
        g->setFocus();
        return;
    }
    // A row that holds data but is not complete would be left out and lost: it is named and nothing is saved.
    for (int row = 1; row < g->Rows(); ++row) {
        if (grid_->QualifiedRow(row) && !grid_->CompleteRow(row)) {
            QString what = g->TextMatrix(row, cg::Description).trimmed();
            if (what.isEmpty())
                what = (g->TextMatrix(row, cg::DeptCode).trimmed() + QLatin1Char(' ') +
                        g->TextMatrix(row, cg::ItemCode).trimmed()).trimmed();
            core::Notify(QStringLiteral("Row ") + QString::number(row) + QStringLiteral(" (") + what +
                         QStringLiteral(") is not complete. Please complete or delete it before saving."));
            return;
        }
    }
    if (!core::Confirm(QStringLiteral("Please verify that the item(s) entered are true and correct. Especially the "
                                      "Department Code and the Item Code of the Procedure/Item.") +
                       QStringLiteral("\n\r\r\n") + QStringLiteral("Do you want to proceed in saving these charge(s)?")))
        return;

    // ---- Sign-in and requesting doctor.
    if (!core::RequireUserValidation(core::UserGiveUp::CashAssessmentSave))
        return;
    if (!core::AtSite(u"BALQ") && core::GridHasERDepartment(*g))
        core::ShowWindow(core::windows::frmRequestingDoctor);

    // ---- The lines, in one transaction with the number, the oxygen log and the print buffer.
    const std::vector<int> rows = grid_->CompleteRows();
    const QString user = core::ValidatedUserID;
    QString number;
    try {
        core::RefreshServerDate();
        const QString now = DateText(core::ServerNow);
        db::Transaction transaction(c);
        // The stock may have been taken by another station while the questions and the sign-in were open.
        if (core::StockOnHandCheck)
            if (const QString refusal = data::ShortStockUnderLock(c, data::GridStockLines(*g, rows)); !refusal.isEmpty())
                throw ChangedMeanwhile{refusal};
        for (int row : rows) {
            const auto cell = [&](int col) { return g->TextMatrix(row, col); };
            if (!core::SlipNumberDrawn) {
                number = data::DrawAssessmentNumber(c);
                core::SlipNumberDrawn = true;
            }
            data::SaveAssessmentLine(c, {visit_.HospNum, visit_.IdNum, visit_.PatientName, now, cell(cg::ItemCode),
                                         cell(cg::Quantity), number, cell(cg::Amount), user, cell(cg::DeptCode),
                                         core::RequestingDoctorCode, core::RequestingDoctorName});
            if (vb::Val(cell(cg::PSIFlag).trimmed()) > 0 && cell(cg::DeptCode).trimmed() == QLatin1String("OX"))
                charging::data::SaveOxygenMonitoring(
                    c, {visit_.IdNum.trimmed(), number, cell(cg::ItemCode).trimmed(),
                        vb::Val(cell(cg::PSIInitialReading)), vb::Val(cell(cg::PSILastReading)),
                        cell(cg::Quantity).trimmed(), cell(cg::Amount).trimmed(),
                        cell(cg::PSITankNo).trimmed(), user, QStringLiteral("ER")});
        }
        if (number.isEmpty())
            throw db::Error(QStringLiteral("No assessment number was drawn. Nothing was saved."));
        if (core::HospPrintChargeSlip)
            data::PrintAssessment(c, number);
        transaction.Commit();
    } catch (const ChangedMeanwhile& changed) {
        core::Notify(changed.message, ui::Icon::Exclamation);
        return;
    } catch (const std::exception& e) {
        // Nothing of the save stays: the grid keeps every row as typed and the next save draws again.
        core::ShowErrorBox(e);
        return;
    }
    lastNumber_ = number;
    const QList<QVariant> slip =
        SlipParameters(number, visit_.PatientName, visit_.HospNum, visit_.IdNum, DateText(core::ServerNow),
                       QStringLiteral("(") + user.trimmed() + QStringLiteral(") ") + core::ValidatedUserName,
                       core::ValidatedUserName, QStringLiteral("ORIGINAL COPY"));

    // ---- After the commit: an error here never makes the save a failed one.
    core::Guarded([&] {
        Form_Load();
        if (!editor->isHidden())
            editor->setFocus();
    });
    if (core::HospPrintChargeSlip)
        core::Guarded([&] { ShowSlip(slip, QStringLiteral("Print Assessment Slip")); });
    core::Guarded([&] { Get_Assessments(); });
}

QList<QVariant> frmCashAssessment::SlipParameters(const QString& number, const QString& patient, const QString& hospNum,
                                                  const QString& idNum, const QString& when, const QString& postedBy,
                                                  const QString& postedByName, const QString& copy) const
{
    return {number,
            patient,
            hospNum,
            txtAge->text().trimmed() + QStringLiteral(" / ") + txtSex->text().trimmed(),
            visit_.Membership,
            visit_.Guarantor,
            txtRoom->text(),
            idNum,
            when,
            when,
            txtDoctor2->text(),
            visit_.AdmissionType,
            core::ValidatedUserName,
            postedBy,
            postedByName,
            copy,
            QString()};
}

void frmCashAssessment::ShowSlip(const QList<QVariant>& parameters, const QString& caption)
{
    core::PrepareReport(login::ReportsFolder() + QStringLiteral("/Assessment_Slip_BlankForm.rpt"), parameters);
    core::ShowReport(false, caption, false, false, 125);
}

// ---- The status list ----

void frmCashAssessment::Get_Assessments()
{
    ui::FlexGrid* l = mshflexList;
    const int widths[] = {1, 1000, 2500, 1000, 1000, core::HospShowAmount ? 3000 : 0, 1000, 1000, 2500, 1000, 1000, 1000};
    const db::Recordset rs = data::AssessmentStatus(core::Conn(), visit_.IdNum);
    if (charging::kit::FillStatusList(l, rs, charging::kit::ChargeWindow::CashAssessment, widths, sl::Count,
                                      txtMessage) == 0) {
        cmdOption[0]->setEnabled(false);
        cmdOption[1]->setEnabled(false);
        return;
    }
    cmdOption[1]->setVisible(true);
    mshflexList_Click();
}

void frmCashAssessment::mshflexList_Click()
{
    ui::FlexGrid* l = mshflexList;
    const int row = l->Row();
    const bool line = l->isEnabled() && row >= 1 && row < l->Rows();
    const QString status = line ? l->TextMatrix(row, sl::Status).trimmed() : QString();
    cmdOption[1]->setEnabled(line && status.compare(QLatin1String("REVOKED"), Qt::CaseInsensitive) != 0);
    cmdOption[0]->setEnabled(line && core::HospPrintChargeSlip);
}

void frmCashAssessment::Revoke()
{
    ui::FlexGrid* l = mshflexList;
    const int row = l->Row();
    if (!l->isEnabled() || row < 1 || row >= l->Rows())
        return;
    // The line is taken before any dialog: nothing that happens meanwhile changes which line is revoked.
    const QString status = l->TextMatrix(row, sl::Status).trimmed().toUpper();
    const QString what = l->TextMatrix(row, sl::Description);
    const QString lineKey = l->TextMatrix(row, sl::LineKey);
    const QString idNum = visit_.IdNum;
    const auto refusal = [&](data::LineState state) {
        switch (state) {
        case data::LineState::Revoked:
            return QStringLiteral("Can't revoke ") + what + QStringLiteral("! It is already been REVOKED.");
        case data::LineState::Processed:
            return QStringLiteral("Can't revoke ") + what + QStringLiteral("! It is already been PROCESSED BY the CASHIER.");
        case data::LineState::Missing:
            return QStringLiteral("Can't revoke ") + what + QStringLiteral("! It is no longer on file.");
        case data::LineState::Waiting:
            break;
        }
        return QString();
    };
    if (status == QLatin1String("REVOKED") || status == QLatin1String("GIVEN")) {
        core::Notify(refusal(status == QLatin1String("GIVEN") ? data::LineState::Processed : data::LineState::Revoked),
                     ui::Icon::Exclamation);
        return;
    }
    if (!core::RequireUserValidation(core::SignInFor::Cancellation))
        return;
    db::Connection& c = core::Conn();
    data::LineState state = data::LineState::Missing;
    try {
        db::Transaction transaction(c);
        // The cashier may have processed the line, or another station revoked it, during the sign-in.
        state = data::HeldAssessmentLineState(c, idNum, lineKey);
        if (state == data::LineState::Waiting) {
            if (!data::RevokeAssessmentLine(c, idNum, lineKey, core::ValidatedUserID, core::ValidationRemarks))
                throw db::Error(QStringLiteral("The assessment line was not revoked."));
            transaction.Commit();
        }
    } catch (const std::exception& e) {
        core::ShowErrorBox(e);
        return;
    }
    if (state == data::LineState::Waiting)
        core::Notify(what + QStringLiteral(" successfully revoked."));
    else
        core::Notify(refusal(state), ui::Icon::Exclamation);
    Get_Assessments();
}

void frmCashAssessment::Reprint()
{
    ui::FlexGrid* l = mshflexList;
    const int row = l->Row();
    if (!l->isEnabled() || row < 1 || row >= l->Rows())
        return;
    const QString number = l->TextMatrix(row, sl::AssessNum).trimmed();
    const QString when = ListDateText(l->TextMatrix(row, sl::TransDate));
    const QString postedBy = l->TextMatrix(row, sl::User).trimmed();
    if (!core::RequireUserValidation(core::UserGiveUp::CashAssessmentReprint))
        return;
    if (!core::HospPrintChargeSlip)
        return;
    db::Connection& c = core::Conn();
    // A revoked assessment is never reprinted as a valid copy; the slip names the assessment's own patient.
    const std::optional<data::AssessedPatient> patient = data::AssessmentPatient(c, number);
    if (!patient || patient->AllRevoked ||
        l->TextMatrix(row, sl::Status).trimmed().compare(QLatin1String("REVOKED"), Qt::CaseInsensitive) == 0) {
        core::Notify(QStringLiteral("Can't reprint ") + number + QStringLiteral("! It is already been REVOKED."),
                     ui::Icon::Exclamation);
        return;
    }
    db::AtomicStep(c, [&] { data::PrintAssessment(c, number); });
    ShowSlip(SlipParameters(number, patient->PatientName, patient->HospNum, patient->IdNum, when, postedBy, postedBy,
                            QStringLiteral("REPRINTED COPY")),
             QStringLiteral("Reprint Assessment Slip"));
}

void frmCashAssessment::cmdCashCM_Click()
{
    OwnHandler([this] {
        ui::FlexGrid* l = mshflexList;
        const int row = l->Row();
        QString orNumber;
        if (l->isEnabled() && row >= 1 && row < l->Rows())
            orNumber = data::AssessmentORNumber(core::Conn(), visit_.IdNum, l->TextMatrix(row, sl::LineKey));
        core::ShowWindow(core::windows::frmCashCM, {{core::keys::IdNum, visit_.IdNum},
                                                    {core::keys::Patient, visit_.PatientName},
                                                    {core::keys::ORNumber, orNumber}});
    });
}

} // namespace assessments
