// The clinical departments' assessment's writes: the save of the grid under one new "ER" assessment number, the
// reprint of an assessment's slip and the revoke of one line that the cashier has not processed.

#include "assessments/frmAssessmentClinical.h"

#include "assessments/AssessmentsData.h"
#include "charging/ChargeKit_Post.h"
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
#include "platform/vb/Format.h"

#include <QLineEdit>
#include <QPushButton>

namespace assessments {

namespace cg = charging::cg;
namespace kit = charging::kit;

namespace {

// Save and Reprint put login::ReportsFolder() in front, so the leading slash is the separator.
// Both use this one report, which is why both build their values with SlipParameters.
const QString kSlipReport = QStringLiteral("/Assessment_Slip_BlankForm.rpt");

// "FOR <dept>: <remarks>", joined by ", ".
void AddRemarks(QString& text, const QString& department, const QString& remarks)
{
    // Only a text that already holds something gets the separator, so no slip starts with a comma:
    // "ER" with "a", then "XR" with "b", gives "FOR ER: a, FOR XR: b". An empty remark still adds
    // its "FOR ER: ".
    if (!text.trimmed().isEmpty())
        text += QStringLiteral(", ");
    text += QStringLiteral("FOR ") + department + QStringLiteral(": ") + remarks;
}

// The counter has no row: the save is refused once its transaction is rolled back.
[[noreturn]] void NoCounter()
{
    // Thrown from inside the posting's callbacks, so that the number and the lines are given up
    // together.
    throw kit::ChangedMeanwhile{QStringLiteral("There is no assessment counter (PATIENT_DATA..tbERChargeSlip has no "
                                               "row). Nothing was saved.")};
}

} // namespace

// The patient comes from this window's header boxes, the rest from the caller. Save and Reprint
// both go through here, which keeps the order of the values the same for the first print and the
// reprint.
QList<QVariant> frmAssessmentClinical::SlipParameters(const QString& number, const QString& when,
                                                      const QString& signer, const QString& postedBy,
                                                      const QString& postedByName, const QString& copy,
                                                      const QString& remarks) const
{
    return kit::SlipParameters(kit::SlipPatientOf(*this), number, when, signer, postedBy, postedByName, copy,
                               kit::SlipTail::Remarks, remarks);
}

// Describes the save as a set of callbacks and hands them to kit::Post, which calls them. They
// hold remarks, g and editor by reference, so they may run only while this method is still on the
// stack.
void frmAssessmentClinical::Save()
{
    ui::FlexGrid* g = mshflexEntry;
    QLineEdit* editor = grid_->Entry().txtEntry();
    db::Connection& c = core::Conn();
    // Filled row by row in writeRow, then read by committed and by the slip. By that time the grid
    // is cleared and could no longer supply it.
    QString remarks;

    kit::PostSteps steps;
    steps.window = kit::ChargeWindow::ClinicalAssessment;
    steps.grid = grid_.get();
    steps.editor = editor;
    // Empties the shared remarks first, so a save that fails does not leave those of an earlier
    // assessment behind. Returning true lets the save go on.
    steps.beforeWrite = [] {
        core::ClinAssessRemarks.clear();
        return true;
    };
    steps.drawNumber = [](db::Connection& c) {
        const std::optional<QString> drawn = data::TryDrawAssessmentNumber(c);
        // NoCounter does not return, so the dereference below is reached only with a number drawn.
        if (!drawn)
            NoCounter();
        return *drawn;
    };
    // Runs for one grid row. The line and the oxygen entry go through the connection passed in, so
    // they stand or fall with the number. Cell texts are passed on as the grid shows them.
    steps.writeRow = [&](db::Connection& c, kit::Posting& posting, int row) {
        const auto cell = [&](int col) { return g->TextMatrix(row, col); };
        data::SaveClinicalAssessmentLine(
            c, {visit_.HospNum, visit_.IdNum, visit_.PatientName, posting.now, cell(cg::ItemCode), cell(cg::Quantity),
                posting.number, cell(cg::Amount), posting.user, cell(cg::DeptCode), core::RequestingDoctorCode,
                core::RequestingDoctorName, cell(ca::LabRemarks), cell(ca::LabSpecimenID)});
        AddRemarks(remarks, cell(cg::DeptCode), cell(ca::LabRemarks));
        kit::SaveOxygenRow(c, *g, row, visit_.IdNum, posting);
    };
    steps.afterRows = [](db::Connection& c, const kit::Posting& posting) {
        if (posting.number.isEmpty())
            NoCounter(); // not reached: the checks leave at least one complete row
        // The same setting guards the slip after the commit: with printing off, neither the print
        // buffer is filled nor the report opened.
        if (core::HospPrintChargeSlip)
            data::PrintAssessment(c, posting.number);
    };
    // The window's own state changes only here, once the rows are stored. Clearing the grid any
    // earlier would lose the typed items when a write fails.
    steps.committed = [&](const kit::Posting& posting) {
        assessNum_ = posting.number;
        core::ClinAssessRemarks = remarks;
        g->Clear();
    };
    // The slip comes before the reload and takes its number and remarks from the posting and the
    // local text, not from the emptied grid.
    steps.afterCommit = {[&](const kit::Posting& posting) {
                             if (!core::HospPrintChargeSlip)
                                 return;
                             core::PrepareReport(login::ReportsFolder() + kSlipReport,
                                                 SlipParameters(posting.number, kit::DateText(core::ServerNow),
                                                                core::ValidatedUserName, kit::PostedByNow(),
                                                                core::ValidatedUserName,
                                                                QStringLiteral("ORIGINAL COPY"), remarks));
                             core::ShowReport(false, QStringLiteral("Print Assessment Slip"), false, true, 125);
                         },
                         [&](const kit::Posting&) {
                             Form_Load();
                             Get_Assessments();
                             // The reload decides whether the editor is shown; a hidden one is not
                             // given the focus.
                             if (!editor->isHidden())
                                 editor->setFocus();
                         }};
    kit::Post(c, steps);
}

// Prints the slip of the whole assessment to which the selected line belongs. The refusals come
// first, then the sign-in, and only then is anything written.
void frmAssessmentClinical::Reprint()
{
    ui::FlexGrid* list = mshflexList;
    const int row = list->Row();
    // Row 0 is the heading: with Rows() at 5, rows 1 to 4 can be chosen.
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
    // The slip below is signed with the name of the user validated here, so the sign-in has to
    // come before the values are built.
    if (!core::RequireUserValidation(core::UserGiveUp::AssessmentClinicalReprint))
        return;
    if (!core::HospPrintChargeSlip)
        return;
    const QString number = list->TextMatrix(row, cl::AssessNum).trimmed();
    QString remarks;
    // The remarks are put together again from the listed lines that share the number, in list
    // order, so the list must still be the one the row was chosen from.
    for (int r = 1; r < list->Rows(); ++r)
        if (list->TextMatrix(r, cl::AssessNum).trimmed() == number)
            AddRemarks(remarks, list->TextMatrix(r, cl::DeptCode), list->TextMatrix(r, cl::Remarks));
    db::Connection& c = core::Conn();
    db::AtomicStep(c, [&] { data::PrintAssessment(c, number); });
    // Date and poster are those of the listed line, not of today's reprint. The list gives one
    // User text, so it serves as both code and name.
    const QString when = kit::ListedDateText(list->TextMatrix(row, cl::TransDate));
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
        return kit::RevokeRefusal(kit::ChargeWindow::ClinicalAssessment, state);
    };
    // An early refusal from the listed status spares the user the dialogs. It does not replace the
    // check under the lock further down.
    const QString status = list->TextMatrix(row, cl::Status).trimmed();
    if (status == QLatin1String("REVOKED") || status == QLatin1String("Given")) {
        core::Notify(refusal(status == QLatin1String("Given") ? data::LineState::Processed : data::LineState::Revoked),
                     ui::Icon::Exclamation);
        return;
    }
    // Read before the dialogs, so the revoke stays with this line even if the list moves
    // meanwhile.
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
    // The cashier may have processed the line, or another station revoked it, while the dialogs were open.
    const data::LineState state = kit::RevokeUnderLock(
        c, [&] { return data::HeldAssessmentLineState(c, visit_.IdNum, lineKey); },
        [&] { data::RevokeAssessmentLine(c, visit_.IdNum, lineKey, core::ValidatedUserID, core::ValidationRemarks); });
    // Waiting is the state in which the revoke goes through; any other state means the line was
    // left as it was and is explained to the user.
    if (state != data::LineState::Waiting)
        core::Notify(refusal(state), ui::Icon::Exclamation);
    cmdOption[1]->setEnabled(false);
    // Needed in both outcomes: either the status has just changed or the list was out of date.
    Get_Assessments();
}

} // namespace assessments
