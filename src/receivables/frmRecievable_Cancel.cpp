// The receivable window's posted list, the reprint of a listed line's slip and the cancel of one posted line. A
// cancel never deletes: a stock line is credited back to the stock card with a bill adjustment, a service line
// through the station's charge update, in one transaction after every check, question and sign-in. Its patient
// kind comes from the window's visit number and its room from the visit.

#include "receivables/frmRecievable.h"
#include "receivables/ReceivablesData.h"

#include "charging/ChargingData.h"
#include "charging/frmCharge.h"
#include "core/Handlers.h"
#include "core/ProgramState.h"
#include "core/SuiteComponents.h"
#include "core/modCharging.h"
#include "core/modGlobals.h"
#include "core/modPatientLookups.h"
#include "core/modReports.h"
#include "core/modRights.h"
#include "core/modServices.h"
#include "core/modValidation.h"
#include "platform/components/ComponentObjects.h"
#include "platform/components/PatientClass.h"
#include "platform/db/Connection.h"
#include "platform/login/ProgramFiles.h"
#include "platform/login/clsCurrentuser.h"
#include "platform/ui/FlexGrid.h"
#include "platform/ui/Prompts.h"
#include "platform/ui/Units.h"
#include "platform/ui/Window.h"
#include "platform/vb/Conversion.h"
#include "platform/vb/DateTime.h"
#include "platform/vb/Format.h"

#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

#include <cmath>

namespace receivables {

namespace {

namespace pl = charging::pl;

// The headings follow the field order of the charges query, because Get_Charges copies field f
// into column f + 1. Adding or moving a heading means changing the query and the pl columns with
// it.
const QString kListFormat =
    QStringLiteral("  |<Dept. |<Item. #|< Item   Description    |<QTY|<Amount |<ChargeSlip #|<Date/Time|<Posted By");

// A listed date and time as the given format writes it; the text as listed when it is no date.
QString ListedDate(const QString& text, const QString& format)
{
    // Text that is no date comes back trimmed but otherwise unchanged, so an empty cell gives an
    // empty string and not an error.
    const QString t = text.trimmed();
    const std::optional<QDateTime> at = vb::TryCDate(t);
    return at ? vb::Format(QVariant(*at), format) : t;
}

} // namespace

// Reloads the posted list from nothing: headings, widths, then one row per charge found for the
// visit in the header boxes and this station. CancelCharge ends with it, and Save runs it after a
// commit, so the list shows what the database holds and not what the window assumes it wrote.
void frmRecievable::Get_Charges()
{
    ui::FlexGrid* l = mshflexList;
    // Painting stays off while the grid is rebuilt. Both ways out turn it on again, the normal end
    // and the catch below, since a query that throws would otherwise leave a frozen list.
    l->setRedraw(false);
    l->Clear();
    l->setRows(2);
    l->setCols(8);
    l->setFormatString(kListFormat);
    const int w = ui::WidthTwips(l);
    l->setColWidth(pl::Tick, 1);
    l->setColWidth(pl::DeptCode, w / 15);
    l->setColWidth(pl::ItemCode, w / 13);
    // The wider columns are sized from the department column. With a list 9000 twips wide, the
    // department gets 600, the description 4500, the amount 1260 and the slip number 1360.
    l->setColWidth(pl::Description, int(std::lrint(l->ColWidth(pl::DeptCode) * 7.5)));
    l->setColWidth(pl::Quantity, w / 20);
    // Without the right to show amounts the column only loses its width. Its cells are still
    // filled, because the cancel reads the amount to credit from them.
    l->setColWidth(pl::Amount, core::HospShowAmount ? 2 * l->ColWidth(pl::DeptCode) + 60 : 0);
    l->setColWidth(pl::ChargeSlip, 2 * l->ColWidth(pl::DeptCode) + 160);
    l->setColWidth(pl::TransDate, 2000);
    try {
        const db::Recordset rs =
            charging::data::PostedCharges(core::Conn(), txtPno->text(), txtId->text(), core::StationCode);
        if (rs.IsEOF()) {
            // The disabled state is also a signal: CancelCharge returns at once on a disabled
            // list, so the blank row left under the headings can't be cancelled.
            l->setEnabled(false);
            txtMessage->show();
        } else {
            const auto& rows = rs.Rows();
            const int fields = rs.FieldCount();
            // One row more than the records, for the headings, and one column more than the
            // fields, for the tick column. Record 0, field 0 therefore lands in row 1, column 1.
            l->setRows(int(rows.size()) + 1);
            l->setCols(fields + 1);
            // Columns after the poster's name get no width but keep their text. The cancel reads
            // values from the row that the user never sees, so they must stay in the query.
            for (int col = pl::User; col < l->Cols(); ++col)
                l->setColWidth(col, col == pl::User ? 2000 : 0);
            for (int r = 0; r < int(rows.size()); ++r)
                for (int f = 0; f < fields; ++f)
                    l->setTextMatrix(r + 1, f + 1, core::FieldText(rows[std::size_t(r)][std::size_t(f)]));
            txtMessage->hide();
            l->setEnabled(true);
        }
    } catch (...) {
        l->setRedraw(true);
        throw;
    }
    l->setRedraw(true);
}

void frmRecievable::mshflexList_Click()
{
    // Reprint is offered only where the hospital prints charge slips. Cancel is enabled on a click
    // anywhere in the list, since CancelCharge tests the row itself.
    cmdOption[0]->setEnabled(core::HospPrintChargeSlip);
    cmdOption[1]->setEnabled(true);
}

void frmRecievable::mshflexList_DblClick()
{
    core::Guarded([this] { CancelCharge(); });
}

void frmRecievable::cmdOption_Click(int index)
{
    core::Guarded([&] {
        if (index == 0)
            Reprint();
        else
            CancelCharge();
    });
}

// Rebuilds the print lines of the slip on the selected row and opens the report marked as a
// reprint. The whole slip is printed, not just the selected line.
void frmRecievable::Reprint()
{
    if (!core::HospPrintChargeSlip)
        return;
    ui::FlexGrid* l = mshflexList;
    const int row = l->Row();
    // Row 0 holds the headings, so the first row that can be printed is 1.
    if (row < 1 || row >= l->Rows())
        return;
    const QString slip = l->TextMatrix(row, pl::ChargeSlip).trimmed();
    if (slip.isEmpty())
        return;
    db::Connection& c = core::Conn();
    // The print lines must be committed before the report is shown, as the report is given only
    // the slip number and header values, not the lines.
    db::AtomicStep(c, [&] { charging::data::ReprintChargeSlip(c, slip); });
    // With this setting on, blank paper is used without asking. Otherwise only Yes chooses the
    // preprinted form, and every other answer means blank paper.
    bool blank = core::NurseHideERPreprinted;
    if (!blank)
        blank = ui::Prompts().Message(QStringLiteral("Reprint Charge Slip! [YES] Preprinted Form [NO] Blank Paper"),
                                      ui::Buttons::YesNo, ui::Icon::Information, QStringLiteral("Confirmation"),
                                      ui::Answer::No) != ui::Answer::Yes;
    // The slip carries the date and poster of the listed line, not the present time and user, so
    // the copy agrees with the original posting.
    const QString when = ListedDate(l->TextMatrix(row, pl::TransDate), QStringLiteral("mm/dd/yyyy hh:mm:ss AM/PM"));
    const QString postedBy = l->TextMatrix(row, pl::User).trimmed();
    // The report takes its parameters by position, so the order here must match the report file.
    // Age and sex share one value, such as "45 / F".
    QList<QVariant> p = {slip,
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
                         core::CurrentUser ? core::CurrentUser->EmployeeName() : QString(),
                         postedBy,
                         postedBy,
                         QStringLiteral("REPRINTED COPY")};
    // The blank form takes three parameters more than the preprinted one, 19 instead of 16, so
    // they are added only when that form was chosen.
    if (blank)
        p << QString() << core::GetPatientClassText(txtId->text()) << core::GetOldHospitalNumber(txtPno->text());
    core::PrepareReport(login::ReportsFolder() + (blank ? QStringLiteral("/Charge_Slip_BlankForm.RPT")
                                                        : QStringLiteral("/Charge_Slip_New.RPT")),
                        p);
    core::ShowReport(false, QStringLiteral("Reprint ChargeSlip"), false, false, 125);
}

// Credits the selected line in full. The checks run from cheap to intrusive: amount left,
// confirmation, user sign-in, access right, supervisor. Only then does the transaction open, so no
// lock is held while a dialog waits for an answer. Each refusal returns with nothing written.
void frmRecievable::CancelCharge()
{
    ui::FlexGrid* l = mshflexList;
    const int row = l->Row();
    if (!l->isEnabled() || row < 1 || row >= l->Rows() || l->TextMatrix(row, pl::ChargeSlip).trimmed().isEmpty())
        return;
    // A column the query did not deliver reads as empty text. A row without a location column is
    // then treated as a service line.
    const auto cell = [&](int col) { return col < l->Cols() ? l->TextMatrix(row, col) : QString(); };
    // Reprint stays off after this, even if the cancel is refused, until a click in the list sets
    // it again.
    cmdOption[0]->setEnabled(false);
    cmdOption[1]->setEnabled(true);
    db::Connection& c = core::Conn();
    const QString alreadyZero = QStringLiteral("Can't Cancel this Charges. The Total Amount is already Zero.");
    // True only when an amount was found and it is zero or less: 0 and -50 count as nothing left,
    // 0.01 does not. If no amount is found the answer is false and the cancel may go on.
    const auto nothingLeft = [&] {
        const std::optional<double> left = charging::data::RemainingAmount(c, txtId->text(), cell(pl::ItemCode),
                                                                           cell(pl::ChargeSlip), cell(pl::DeptCode));
        return left && *left <= 0;
    };
    if (nothingLeft()) {
        core::Notify(alreadyZero, ui::Icon::Critical);
        return;
    }
    if (!core::Confirm(QStringLiteral("Are you sure you want to cancel this Charge?"), ui::Icon::Question, QString()))
        return;
    if (!core::RequireUserValidation(core::UserGiveUp::RecievableRevoke))
        return;
    // The right is tested for the user who has just signed in, not for the one who opened the
    // program. The same ID is written on the credit.
    if (!core::CheckUserRight(core::rights::RevokeReceivableCharge, core::ValidatedUserID)) {
        core::Notify(QStringLiteral("Sorry you don't have access right to revoke charge."));
        return;
    }
    if (!core::RequireSupervisorForCancel(core::SupervisorGiveUp::RecievableRevoke))
        return;
    // The questions and sign-ins may have been open for a while, so the date is refreshed before
    // the stock credit is stamped with ServerNow.
    core::RefreshServerDate();

    // The visit's own kind and room: never the search window's option or the look-up's admission.
    const QString hospNum = txtPno->text();
    const QString idNum = txtId->text();
    const QString kind = components::IsOutPatientVisit(idNum) ? QStringLiteral("O") : QStringLiteral("I");
    // The location decides the route: a filled one means a stock line, an empty one a service
    // line. The AR code is looked up only for the second, the store only for the first.
    const QString location = cell(pl::LocationID).trimmed();
    const QString arCode =
        location.isEmpty() ? core::GetARCode(cell(pl::DeptCode), QStringLiteral("ERM"), QStringLiteral("2")) : QString();
    // Inventory type "C" gives store "CS"; every other type gives "PH".
    const QString store = location.isEmpty() ? QString()
                          : core::GetInventoryType(location) == QLatin1String("C") ? QStringLiteral("CS")
                                                                                  : QStringLiteral("PH");
    // Carries the outcome out of the transaction block, so that the message box opens only after
    // the transaction has ended.
    bool creditedMeanwhile = false;
    {
        db::Transaction transaction(c);
        // Another station may have credited the line while the questions and the sign-ins were open: the amount
        // left is read again with the line's rows held, and a line with nothing left is not credited twice.
        receivables::data::LockPostedLine(c, idNum, cell(pl::ItemCode), cell(pl::ChargeSlip));
        if (nothingLeft()) {
            creditedMeanwhile = true;
            transaction.Rollback();
        } else if (!location.isEmpty()) {
            if (!core::DrugInventory)
                throw db::Error(QStringLiteral("The item library is not ready."));
            namespace sc = components::stockcard;
            // The credit mirrors the listed line with the signs turned: a line of quantity 2 and
            // amount 150 is written as -2 and -150, here and in the bill adjustment below.
            const double quantity = vb::Val(cell(pl::Quantity));
            const double amount = vb::Val(cell(pl::Amount));
            components::StockCardArgs args;
            args[sc::HospNum] = hospNum;
            args[sc::IdNum] = idNum;
            args[sc::ItemId] = cell(pl::ItemCode);
            args[sc::TransDate] = vb::Format(QVariant(core::ServerNow), QStringLiteral("mm/dd/yyyy hh:mm:ss AM/PM"));
            // The credit goes under the original slip number, not a new one. Item and slip are
            // what nothingLeft searches by, so a second cancel of the line can find this credit.
            args[sc::RefNum] = cell(pl::ChargeSlip);
            args[sc::Quantity] = -quantity;
            args[sc::Arg7] = 0;
            args[sc::Amount] = -amount;
            args[sc::UserID] = core::ValidatedUserID;
            args[sc::Arg10] = QString();
            args[sc::Arg11] = QString();
            args[sc::LocationID] = cell(pl::LocationID);
            args[sc::Arg13] = QString();
            args[sc::RoomID] = txtRoom->text();
            args[sc::Arg15] = 1;
            args[sc::RevenueID] = store;
            args[sc::RevenueID2] = store;
            args[sc::CreditFlag] = QStringLiteral("D");
            args[sc::InOutPatient] = kind;
            args[sc::Arg26] = 0;
            core::DrugInventory->AppendStockCard(args);
            charging::data::AppendBillAdjustInfo(
                c, {idNum.trimmed(), store, cell(pl::ItemCode).trimmed(), -amount, core::SupervisorID.trimmed(),
                    -quantity, cell(pl::ChargeSlip), core::ValidationRemarks.trimmed()});
            // The package goes on the credit just written: the newest stock-card row of the line without one.
            const QString package = cell(pl::PackageID).trimmed();
            if (l->Cols() > pl::PackageID && !package.isEmpty()) {
                // This look-up must follow AppendStockCard, since it searches for the row that
                // call wrote. No row, or a sequence number of 0, leaves the package unset without
                // stopping the cancel.
                if (const auto seq = charging::data::UnpackagedStockCardRow(c, idNum, cell(pl::ItemCode),
                                                                            cell(pl::ChargeSlip));
                    seq && *seq != 0)
                    charging::data::SetStockCardPackage(c, *seq, package);
            }
        } else {
            charging::data::ServiceCredit line;
            line.HospNum = hospNum;
            line.IdNum = idNum;
            line.ItemID = cell(pl::ItemCode);
            // Quantity and amount are passed as listed, with no sign turned, unlike in the stock
            // branch.
            line.Amount = cell(pl::Amount);
            line.Quantity = cell(pl::Quantity);
            // A service credit carries the date of the listed charge, whereas a stock credit
            // carries the current server time.
            line.TransDate = ListedDate(cell(pl::TransDate), QStringLiteral("MM/DD/YYYY hh:mm:ss AM/PM"));
            line.RevenueID = cell(pl::DeptCode);
            line.UserID = core::ValidatedUserID;
            line.InOutPatient = kind;
            // Only an in-patient visit uses the room in the header; an out-patient visit gets the
            // fixed text "OPD/ER".
            line.RoomID = kind == QLatin1String("I") ? txtRoom->text() : QStringLiteral("OPD/ER");
            line.RefNum = cell(pl::ChargeSlip);
            line.ARCode = arCode;
            line.SupervisorID = core::SupervisorID.trimmed();
            line.Remarks = core::ValidationRemarks.trimmed();
            charging::data::UpdateCharging(c, line);
        }
        // A transaction already rolled back must not be committed. An exception above skips this
        // line too, so a half-written cancel is never committed.
        if (!creditedMeanwhile)
            transaction.Commit();
    }
    if (creditedMeanwhile)
        core::Notify(alreadyZero, ui::Icon::Critical);
    // The list is reloaded in both outcomes: after a credit, and after finding that another
    // station had already credited the line.
    Get_Charges();
}

} // namespace receivables
