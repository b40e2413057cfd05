/*
 * Takes the basket from the Save click to committed requests in two stages. cmdSave_Click first
 * runs the checks that may still stop the save, then the sign-in and the prompts, and only then
 * calls SaveRequests, which does all the request writing in one transaction. The stages share
 * state outside the call: the prompt leaves its answer in ChartHMOApprovalNo, and the sign-in
 * leaves its user, supervisor and remarks in core globals that SaveRequests reads. The basket is
 * emptied only after the commit or when the patient has changed rooms, so a stopped or failed save
 * can be tried again with the same rows.
 */
#include "chart/RequestSave.h"

#include "chart/ChartData.h"
#include "core/ColumnWidths.h"
#include "core/Handlers.h"
#include "core/Names.h"
#include "core/OrderBasket.h"
#include "core/ProgramState.h"
#include "core/WindowHooks.h"
#include "core/clsParameters.h"
#include "core/modGlobals.h"
#include "core/modPatientLookups.h"
#include "core/modRequestValues.h"
#include "core/modValidation.h"
#include "platform/ui/FlexGrid.h"
#include "platform/ui/Prompts.h"
#include "platform/vb/Conversion.h"

#include <QLineEdit>
#include <QPoint>
#include <QPushButton>

#include <exception>
#include <iterator>
#include <optional>

namespace chart {

namespace {

namespace col = core::basket;

// The department checklists a save (or a transfer) unloads; the heart-station and neurology lists stay.
const char* const kSaveChecklists[] = {"frmPTFile", "frmCTfile", "frmRTfile", "frmAudio", "frmNuclear"};

// The departments whose requests a save may charge at once, in the order they are charged.
struct DirectCharging {
    // Compared with the trimmed Dept cell of a basket row, so the spelling here must match the
    // basket's codes exactly.
    const char* department;
    // A pointer and not a copy: the setting is read when a save charges, so a value loaded after
    // this table was built still counts.
    const bool* setting;
};
// SaveRequests keeps a parallel array of flags with the same indexes, sized from this table, so a
// new entry needs no other change there.
const DirectCharging kDirectCharging[] = {{"XR", &core::HospXRDirectCharging},
                                          {"US", &core::HospUSDirectCharging},
                                          {"CT", &core::HospCTDirectCharging},
                                          {"HS", &core::HospHSDirectCharging}};

// Trimmed, so that a cell holding only spaces counts as empty in the tests of SaveRequests.
QString Cell(const col::Row& row, col::Column c) { return row[std::size_t(c)].trimmed(); }

// A blank cell gives 0; otherwise the number Val reads is cut to a whole one, so "1" gives 1.
int FlagNumber(const QString& cell) { return cell.trimmed().isEmpty() ? 0 : int(vb::Val(cell)); }

} // namespace

RequestSave::RequestSave(frmFinal& chart) : ChartPart(chart)
{
    // The click and the two chart procedures lead to the same methods. The SaveRequests procedure
    // goes straight to the transaction, without the checks, sign-in and prompts of the click, and
    // drops the true or false result.
    QObject::connect(chart.cmdSave, &QPushButton::clicked, &chart, [this] { cmdSave_Click(); });
    chart.procs.cmdSave_Click = [this] { cmdSave_Click(); };
    chart.procs.SaveRequests = [this] { SaveRequests(); };
}

bool RequestSave::ApprovalNumberAsked() const
{
    // An id such as "1234B" or "1234b" qualifies, "1234" does not. The click uses this test to
    // decide whether to prompt and SaveRequests to decide whether to write, so the two must keep
    // sharing it.
    return chart.txtId->text().trimmed().endsWith(QLatin1Char('B'), Qt::CaseInsensitive) &&
           core::AppParams.ShowApprovalNo();
}

void RequestSave::Check_PatientRoom()
{
    // Reset first, because the flag is a member and would otherwise still hold the answer of an
    // earlier save.
    PatientTransferred = false;
    const std::optional<data::PatientRoomRow> room =
        data::CheckPatientRoom(core::Conn(), chart.txtId->text(), chart.txtPno->text(), chart.txtRoom->text());
    // No row means that the patient has not moved. A database error is not caught here but ends
    // the checks in cmdSave_Click.
    if (!room)
        return;
    core::Notify(QStringLiteral("Patient is transfered to room ") + room->RoomID + QStringLiteral("  -") +
                 room->StationID);
    PatientTransferred = true;
}

// Reads the stored number only as a suggestion for the prompt: a failed read is shown and then
// treated like a missing number, so the nurse can still type one.
QString RequestSave::GetHMOApprovalNo(const QString& idNum)
{
    std::optional<QString> number;
    try {
        number = data::HMOApprovalNo(core::Conn(), idNum);
    } catch (const std::exception& e) {
        core::ShowErrorBox(e);
    }
    return number.value_or(QString());
}

// Offers the stored number for editing and keeps the answer in ChartHMOApprovalNo, where
// SaveRequests picks it up. False, for a blank answer or one that does not fit the column, ends
// the click before anything is written.
bool RequestSave::AskHMOApprovalNo()
{
    ChartHMOApprovalNo = GetHMOApprovalNo(chart.txtId->text());
    ChartHMOApprovalNo = ui::InputBox(QString(), QStringLiteral("Approval Number"), ChartHMOApprovalNo,
                                      QPoint(5000, 5000));
    if (!ChartHMOApprovalNo.trimmed().isEmpty())
        return core::FitsColumn(ChartHMOApprovalNo, u"PATIENT_DATA..tbOutPatient.HMOApprovalNum",
                                QStringLiteral("approval number"));
    core::Notify(QStringLiteral("Please enter 'Approval Number' and click ok for verification."));
    return false;
}

void RequestSave::UnloadDepartmentChecklists()
{
    for (const char* name : kSaveChecklists)
        core::CloseWindow(QString::fromLatin1(name));
}

// Two rows are the header and one blank entry row. Shrinking the grid does not blank row 1, so its
// cells are cleared one by one; cmdSave_Click recognises an empty basket by the blank Dept cell of
// that row.
void RequestSave::EmptyBasket()
{
    ui::FlexGrid& basket = *chart.mshflexOrders;
    basket.setRows(2);
    for (int c = 0; c < basket.Cols(); ++c)
        basket.setTextMatrix(1, c, QString());
}

void RequestSave::cmdSave_Click()
{
    // Only a supervisor who signs in during this save stands for its bill adjustments; what an earlier sign-in left
    // is kept aside and given back when nobody signed in meanwhile.
    supervisorBefore_ = core::SupervisorID;
    // Cleared before the sign-in, so that a value found afterwards in SaveRequests was set during
    // this click.
    core::SupervisorID.clear();
    // Done in a destructor so that each early return below, and an exception too, passes through
    // it.
    struct GiveBack {
        RequestSave& self;
        ~GiveBack()
        {
            if (core::SupervisorID.trimmed().isEmpty() && !self.supervisorBefore_.isEmpty())
                core::SupervisorID = self.supervisorBefore_;
            self.supervisorBefore_.clear();
        }
    } giveBack{*this};

    // A return inside the lambda leaves only the lambda. The flag is set as its last step, so a
    // check that refused or threw leaves it false and the click stops.
    bool saveNow = false;
    core::Guarded([&] {
        // 1. The account.
        if (core::IsAccountClosed())
            return;
        // 2. The discharge order.
        if (core::NurseNoRequestingAfterFinalNotice && core::HasDischargeNotice(chart.txtId->text())) {
            core::Notify(QStringLiteral("Final discharge order was already sent for ") + chart.txtPatient->text() +
                             QStringLiteral(".\r\n\r\nYou have to revoke the discharge order to send additional requests."),
                         ui::Icon::Critical);
            return;
        }
        // 3. The basket.
        if (chart.mshflexOrders->TextMatrix(1, col::Dept).trimmed().isEmpty()) {
            core::Notify(QStringLiteral("No data to save. Please enter requests for this patient."));
            return;
        }
        // 4. The room.
        Check_PatientRoom();
        // 5. The admitting diagnosis of an admission.
        const QString idNum = chart.txtId->text();
        // Only numeric ids are looked up, so "1234" is checked and "1234B" is not. This test comes
        // before the room change is acted on: a moved patient without a diagnosis keeps the
        // basket.
        if (core::AtSite("ZELK") && vb::IsNumeric(idNum) &&
            data::AdmittingDiagnosis(core::Conn(), idNum.trimmed()).trimmed().isEmpty()) {
            core::Notify(QStringLiteral("Can't save request with blank admitting diagnosis."), ui::Icon::Critical,
                         QStringLiteral("Information"));
            return;
        }
        // 6. A patient moved to another room: the basket is discarded, nothing is saved.
        if (PatientTransferred) {
            UnloadDepartmentChecklists();
            EmptyBasket();
            Call(chart.procs.Form_Initialize);
            return;
        }
        saveNow = true;
    });
    if (!saveNow)
        return;

    // 7. Sign-in.
    if (!core::RequireUserValidation())
        return;
    // 8 to 12: the save button stays off until the click ends.
    chart.cmdSave->setEnabled(false);
    // Turns the button on again on every way out, including a refused approval number and a
    // rolled-back save.
    struct Enable {
        QPushButton* button;
        ~Enable() { button->setEnabled(true); }
    } enable{chart.cmdSave};

    // Stays false when the approval number is refused, a step throws or the transaction rolls
    // back; the lists and the tab are then left alone.
    bool saved = false;
    core::Guarded([&] {
        // 9. The requesting doctor (the dialog has no cancel).
        core::ShowWindow(core::windows::frmRequestingDoctor);
        // 10. The approval number.
        if (ApprovalNumberAsked() && !AskHMOApprovalNo())
            return;
        // 11. The save.
        saved = SaveRequests();
    });
    if (!saved)
        return;
    // The requests are committed: each step from here on is shown on its own when it fails.
    core::Guarded([&] { Call(chart.procs.Get_CanPenProc); });
    core::Guarded([&] { UnloadDepartmentChecklists(); });
    core::Guarded([&] { Call(chart.procs.Form_Initialize); });
}

// Writes the filled basket rows and everything that depends on them, then commits. It relies on
// the sign-in and the requesting doctor being set already, and does not ask for them itself.
bool RequestSave::SaveRequests()
{
    // No form of this save may print an earlier save's numbers.
    core::LabRequestNum.clear();
    core::LabReferenceNum.clear();

    const std::vector<col::Row> rows = col::FilledRows(*chart.mshflexOrders);
    const QString idNum = chart.txtId->text();
    const QString idTrimmed = idNum.trimmed();
    const QString user = core::ValidatedUserID;
    const QString supervisor = core::SupervisorID.trimmed();
    const bool balq = core::AtSite("BALQ");
    // Settled before the transaction starts, as are the user and the supervisor, so that all rows
    // are written under the same values.
    const bool askApproval = ApprovalNumberAsked();
    const bool dontPrintToInclude = core::AppParams.DontPrintToInclude();

    bool labRecorded = false;
    bool adjusted = false;
    QStringList errors; // shown once the transaction is over
    db::Connection& c = core::Conn();
    try {
        db::Transaction tx(c);
        core::RefreshServerDate();
        // Formatted once, so that all rows of the save carry the same request time. With AP the
        // hours run to 12: 14:05:09 becomes "02:05:09 PM".
        const QString now = core::ServerNow.toString(QStringLiteral("MM/dd/yyyy hh:mm:ss AP"));
        // Must come before the first SaveStatRequest, so that rows left by an earlier save do not
        // mix with the ones recorded below. Being inside the transaction, the deletion is undone
        // by a rollback.
        data::DeleteRequestWorkRows(c, user);

        // One flag for each entry of kDirectCharging: three XR rows set the same flag and lead to
        // one charging call after the loop.
        bool departments[std::size(kDirectCharging)] = {};
        for (const col::Row& row : rows) {
            const QString dept = Cell(row, col::Dept);
            if (dept.isEmpty() && Cell(row, col::Code).isEmpty())
                continue; // a blank row of the grid
            data::LogBookRow r;
            r.HospNum = chart.txtPno->text();
            r.IdNum = idNum;
            r.PatientKind = chart.InPatientList() ? QStringLiteral("I") : QStringLiteral("O");
            r.ItemID = Cell(row, col::Code);
            r.Amount = Cell(row, col::Amount);
            r.Quantity = Cell(row, col::Qty);
            r.Dosage = QStringLiteral(" ");
            r.Section = Cell(row, col::Section);
            r.RequestDate = now;
            r.RevenueID = dept;
            r.DoctorID = core::RequestingDoctorCode;
            r.Fixed12 = QStringLiteral(" ");
            r.UserID = user;
            r.Remarks = Cell(row, col::Remarks);
            r.Description = Cell(row, col::Description);
            r.StationID = core::StationCode;
            r.Stat = Cell(row, col::Stat);
            r.Fixed18 = QStringLiteral("0");
            r.Specimen = Cell(row, col::Specimen);
            r.TransplantFlag = core::PatientTransplantFlag.trimmed();
            r.DialysisFlag = core::PatientDialysisFlag.trimmed();
            r.AMPickUp = FlagNumber(row[col::AMPickUp]);
            r.DoctorName = core::RequestingDoctorName;
            r.Portable = FlagNumber(row[col::Portable]);
            r.Reason = Cell(row, col::Reason);
            r.Extra = Cell(row, col::Extra);
            r.IncludePrevSample = Cell(row, col::IncludePrevSample).isEmpty() ? QStringLiteral("0")
                                                                              : Cell(row, col::IncludePrevSample);
            // The number comes back from the procedure that drew it.
            const QString requestNum = data::AppendNurseLogBook(c, r, balq);

            if (dept == QLatin1String("LB")) {
                bool toInclude = false;
                // With the parameter off the question is not asked and each laboratory row is
                // recorded. A failed query leaves toInclude false, so that row is recorded too,
                // and its message waits because a box here would hold the transaction open.
                if (dontPrintToInclude) {
                    try {
                        toInclude = data::RequestIsToInclude(c, requestNum);
                    } catch (const std::exception& e) {
                        errors << core::ErrorDescription(e); // the row is recorded all the same
                    }
                }
                if (!toInclude) {
                    data::SaveStatRequest(c, {r.ItemID, r.Specimen, r.Section, user, r.Stat, core::StationCode,
                                              core::ServerNow.toString(QStringLiteral("MM/dd/yyyy hh:mm:ss AP"))});
                    // Stays false when all laboratory rows are ones to include; the laboratory
                    // charging and the request form are then skipped.
                    labRecorded = true;
                }
            }
            for (std::size_t i = 0; i < std::size(kDirectCharging); ++i)
                if (dept == QLatin1String(kDirectCharging[i].department))
                    departments[i] = true;
            // A supervisor's sign-in covers the whole save: each row gets its own adjustment, tied
            // to the request number just drawn for it.
            if (!supervisor.isEmpty()) {
                data::AppendBillAdjustInfo(
                    c, {idTrimmed, dept, r.ItemID, vb::Val(r.Amount), supervisor, 1, requestNum.trimmed(),
                        core::ValidationRemarks.trimmed() +
                            QStringLiteral(" Note: By pass Cash Basis Condition For STAT Request.")});
                adjusted = true;
            }
        }

        // The laboratory's direct charging.
        if (core::HospLBDirectCharging && labRecorded) {
            // The order matters: the request number is read first, then the charging runs, and the
            // reference number is looked up with that request number. A lookup without a result
            // leaves the global empty, as cleared at the start.
            if (const std::optional<QString> number = data::LabSaveRequestNum(c, idNum, user))
                core::LabRequestNum = *number;
            data::LabNurseCharging(c, idTrimmed);
            if (const std::optional<QString> reference =
                    data::LabSaveReferenceNum(c, idNum, user, core::LabRequestNum))
                core::LabReferenceNum = *reference;
        }
        // The other departments', each once.
        for (std::size_t i = 0; i < std::size(kDirectCharging); ++i)
            if (departments[i] && *kDirectCharging[i].setting)
                data::DepartmentCharging(c, QString::fromLatin1(kDirectCharging[i].department), idTrimmed,
                                         user.trimmed());
        // The approval number.
        if (askApproval) {
            // Part of the same transaction, so the visit does not keep a new approval number when
            // its requests are rolled back.
            data::UpdateHMOApprovalNo(c, idNum, ChartHMOApprovalNo);
            core::WriteStationLog(idNum, QStringLiteral("Update HMO ApprovalNum:") + ChartHMOApprovalNo,
                                  user.trimmed(), QStringLiteral("ER"));
        }
        // An exception before this point leaves the try block and destroys tx, which rolls back
        // before the handler opens its first message box.
        tx.Commit();
    } catch (const std::exception& e) {
        // Rolled back: nothing of this save stays and the basket is as it was.
        for (const QString& text : errors)
            core::ShowErrorBox(text);
        // They may have been set before the failure, and would then name requests that no longer
        // exist.
        core::LabRequestNum.clear();
        core::LabReferenceNum.clear();
        core::ShowErrorBox(e);
        return false;
    }

    // Sent: the basket empties at once, so that nothing is sent twice whatever follows.
    EmptyBasket();
    // The permission and its remarks have been written with these rows, so they are not left
    // standing for the next save.
    if (adjusted) {
        core::SupervisorID.clear();
        core::ValidationRemarks.clear();
    }
    // These rows were committed all the same; the messages only tell that the to-include question
    // failed for them.
    for (const QString& text : errors)
        core::ShowErrorBox(text);

    // The laboratory request form (which, at BALQ, also offers its reprint while the user has work rows).
    if (labRecorded)
        core::Guarded([&] { Call(chart.procs.BuildLabRequestForm); });
    // True even when building the form failed, since the requests are committed and the click must
    // still refresh the lists.
    return true;
}

std::unique_ptr<ChartPart> MakeRequestSave(frmFinal& chart) { return std::make_unique<RequestSave>(chart); }

} // namespace chart
