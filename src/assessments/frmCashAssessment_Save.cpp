// The cash assessment's save, its slip, the status list, the revoke and the reprint. A save writes its number, its
// lines, the oxygen log and the slip's print buffer in one transaction, after every check, question and sign-in;
// the reset, the slip and the list come after the commit.

#include "assessments/frmCashAssessment.h"

#include "assessments/AssessmentsData.h"
#include "charging/ChargeKit_Post.h"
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
#include "platform/vb/Format.h"

#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

namespace assessments {

namespace cg = charging::cg;
namespace kit = charging::kit;

// Only describes the save; the work happens in kit::Post, which calls these steps. The lambdas
// hold references to locals such as slip and editor, so they must not outlive this call.
void frmCashAssessment::Save()
{
    QLineEdit* editor = grid_->Entry().txtEntry();
    db::Connection& c = core::Conn();
    QList<QVariant> slip;

    kit::PostSteps steps;
    steps.window = kit::ChargeWindow::CashAssessment;
    steps.grid = grid_.get();
    steps.editor = editor;
    steps.drawNumber = [](db::Connection& c) { return data::DrawAssessmentNumber(c); };
    steps.writeRow = [&](db::Connection& c, kit::Posting& posting, int row) {
        const auto cell = [&](int col) { return mshflexEntry->TextMatrix(row, col); };
        // The patient comes from visit_, not from the header boxes, while time, number and user
        // come from the posting, so the lines of one save share them.
        data::SaveAssessmentLine(c, {visit_.HospNum, visit_.IdNum, visit_.PatientName, posting.now, cell(cg::ItemCode),
                                     cell(cg::Quantity), posting.number, cell(cg::Amount), posting.user,
                                     cell(cg::DeptCode), core::RequestingDoctorCode, core::RequestingDoctorName});
        kit::SaveOxygenRow(c, *mshflexEntry, row, visit_.IdNum, posting);
    };
    // Runs after the rows but before the commit, so throwing here undoes the lines already
    // written. The print buffer is filled in the same transaction, and only where slips are
    // printed.
    steps.afterRows = [](db::Connection& c, const kit::Posting& posting) {
        if (posting.number.isEmpty())
            throw db::Error(QStringLiteral("No assessment number was drawn. Nothing was saved."));
        if (core::HospPrintChargeSlip)
            data::PrintAssessment(c, posting.number);
    };
    // The slip's values are fixed here, before the steps below reset the window and open a report.
    steps.committed = [&](const kit::Posting& posting) {
        lastNumber_ = posting.number;
        slip = SlipParameters(posting.number, visit_.PatientName, visit_.HospNum, visit_.IdNum, posting.now,
                              kit::PostedByNow(), core::ValidatedUserName, QStringLiteral("ORIGINAL COPY"));
    };
    // The order matters: the entry is reset first, so saved rows no longer stand in the grid while
    // the slip is on screen, and the list is read last to include the new lines. The editor gets
    // the focus only when it is not hidden.
    steps.afterCommit = {[&](const kit::Posting&) {
                             Form_Load();
                             if (!editor->isHidden())
                                 editor->setFocus();
                         },
                         [&](const kit::Posting&) {
                             if (core::HospPrintChargeSlip)
                                 ShowSlip(slip, QStringLiteral("Print Assessment Slip"));
                         },
                         [&](const kit::Posting&) { Get_Assessments(); }};
    kit::Post(c, steps);
}

// Starts from the window's header and then replaces name, hospital number and visit with the
// arguments. That lets a reprint name the assessment's own patient, while the remaining patient
// fields still come from the header. The signed-in user is passed separately from the one who
// posted.
QList<QVariant> frmCashAssessment::SlipParameters(const QString& number, const QString& patient, const QString& hospNum,
                                                  const QString& idNum, const QString& when, const QString& postedBy,
                                                  const QString& postedByName, const QString& copy) const
{
    kit::SlipPatient p = kit::SlipPatientOf(*this);
    p.Patient = patient;
    p.HospNum = hospNum;
    p.IdNum = idNum;
    return kit::SlipParameters(p, number, when, core::ValidatedUserName, postedBy, postedByName, copy,
                               kit::SlipTail::Remarks);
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
    // A count of zero switches both list buttons off, since there is no line to act on.
    if (charging::kit::FillStatusList(l, rs, charging::kit::ChargeWindow::CashAssessment, widths, sl::Count,
                                      txtMessage) == 0) {
        cmdOption[0]->setEnabled(false);
        cmdOption[1]->setEnabled(false);
        return;
    }
    cmdOption[1]->setVisible(true);
    // Filling the list may leave any row current, so the click handler is run to match the buttons
    // to it.
    mshflexList_Click();
}

// Sets the buttons from the current line. A "GIVEN" line keeps revoke enabled, and Revoke() then
// explains the refusal; a "REVOKED" line disables it. Reprint depends only on there being a line
// and on slip printing being switched on, so Reprint() has to refuse revoked lines itself.
void frmCashAssessment::mshflexList_Click()
{
    ui::FlexGrid* l = mshflexList;
    const int row = l->Row();
    const bool line = l->isEnabled() && row >= 1 && row < l->Rows();
    const QString status = line ? l->TextMatrix(row, sl::Status).trimmed() : QString();
    cmdOption[1]->setEnabled(line && status.compare(QLatin1String("REVOKED"), Qt::CaseInsensitive) != 0);
    cmdOption[0]->setEnabled(line && core::HospPrintChargeSlip);
}

// Checks twice: first the status shown in the list, which spares the user a pointless sign-in,
// then the state held in the database once the sign-in is done.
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
        return kit::RevokeRefusal(kit::ChargeWindow::CashAssessment, state, what);
    };
    if (status == QLatin1String("REVOKED") || status == QLatin1String("GIVEN")) {
        core::Notify(refusal(status == QLatin1String("GIVEN") ? data::LineState::Processed : data::LineState::Revoked),
                     ui::Icon::Exclamation);
        return;
    }
    if (!core::RequireUserValidation(core::SignInFor::Cancellation))
        return;
    db::Connection& c = core::Conn();
    // RevokeUnderLock hands back the state it found, so Waiting below stands for a line that could
    // be revoked and was. Any other state becomes a refusal message. If the update reports
    // failure, the exception leads to the error box and the success message is not reached.
    data::LineState state = data::LineState::Missing;
    try {
        // The cashier may have processed the line, or another station revoked it, during the sign-in.
        state = kit::RevokeUnderLock(c, [&] { return data::HeldAssessmentLineState(c, idNum, lineKey); }, [&] {
            if (!data::RevokeAssessmentLine(c, idNum, lineKey, core::ValidatedUserID, core::ValidationRemarks))
                throw db::Error(QStringLiteral("The assessment line was not revoked."));
        });
    } catch (const std::exception& e) {
        core::ShowErrorBox(e);
        return;
    }
    if (state == data::LineState::Waiting)
        core::Notify(what + QStringLiteral(" successfully revoked."));
    else
        core::Notify(refusal(state), ui::Icon::Exclamation);
    // Reloaded after a refusal too, because the refusal shows that the listed status was out of
    // date.
    Get_Assessments();
}

// Number, date and poster are read from the line before the sign-in dialog, so they all belong to
// the line the user chose.
void frmCashAssessment::Reprint()
{
    ui::FlexGrid* l = mshflexList;
    const int row = l->Row();
    if (!l->isEnabled() || row < 1 || row >= l->Rows())
        return;
    const QString number = l->TextMatrix(row, sl::AssessNum).trimmed();
    const QString when = kit::ListedDateText(l->TextMatrix(row, sl::TransDate));
    const QString postedBy = l->TextMatrix(row, sl::User).trimmed();
    if (!core::RequireUserValidation(core::UserGiveUp::CashAssessmentReprint))
        return;
    if (!core::HospPrintChargeSlip)
        return;
    db::Connection& c = core::Conn();
    // A revoked assessment is never reprinted as a valid copy; the slip names the assessment's own patient.
    const std::optional<data::AssessedPatient> patient = data::AssessmentPatient(c, number);
    // Refuses when no patient is found for the number, when the whole assessment is revoked, or
    // when the chosen line is. With one of three lines revoked, a reprint from a waiting line goes
    // ahead, while one from the revoked line does not.
    if (!patient || patient->AllRevoked ||
        l->TextMatrix(row, sl::Status).trimmed().compare(QLatin1String("REVOKED"), Qt::CaseInsensitive) == 0) {
        core::Notify(QStringLiteral("Can't reprint ") + number + QStringLiteral("! It is already been REVOKED."),
                     ui::Icon::Exclamation);
        return;
    }
    // The print buffer is filled in a step of its own that finishes before the report is opened.
    db::AtomicStep(c, [&] { data::PrintAssessment(c, number); });
    // The list holds a single user text, so it serves as both the poster's code and name.
    ShowSlip(SlipParameters(number, patient->PatientName, patient->HospNum, patient->IdNum, when, postedBy, postedBy,
                            QStringLiteral("REPRINTED COPY")),
             QStringLiteral("Reprint Assessment Slip"));
}

// Without a current line the receipt number stays empty and the credit memo window opens all the
// same, with the patient alone.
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
