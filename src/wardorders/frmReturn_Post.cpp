// The returns window's post: the sign-ins, the line check, the save of the complete lines as one credit memo and
// the credit-memo slip.
//
// The save is one transaction: the credit-memo number is drawn from the item library's counter inside it (the
// transaction holds the database's write lock from its start, so no other station draws or uses a number in
// between), and every line's stock card, log-book stamp, communication-file row, bill adjustment and remarks, the
// counter's advance and the slip's print rows are written with it or not at all. The window shows the number only
// after the commit.

#include "wardorders/frmReturn.h"

#include "wardorders/CreditMemoSlip.h"
#include "wardorders/ReturnGrid.h"
#include "wardorders/WardOrdersData.h"
#include "wardorders/WardVisit.h"

#include "core/Handlers.h"
#include "core/modCharging.h"
#include "core/modGlobals.h"
#include "core/modPatientLookups.h"
#include "core/modReports.h"
#include "core/modValidation.h"
#include "core/ProgramState.h"
#include "core/SuiteComponents.h"
#include "platform/components/ComponentObjects.h"
#include "platform/db/Connection.h"
#include "platform/db/Error.h"
#include "platform/db/Value.h"
#include "platform/login/ProgramFiles.h"
#include "platform/ui/FlexGrid.h"
#include "platform/ui/Prompts.h"
#include "platform/vb/Conversion.h"

#include <QLabel>
#include <QPushButton>

namespace wardorders {

namespace {

QString Trimmed(const QLabel* label)
{
    return label->text().trimmed();
}

// A quantity or amount cell as the communication file takes it: 0 for a blank cell, else the cell's number.
double CellOrZero(const QString& text)
{
    return text.trimmed().isEmpty() ? 0 : vb::Val(text);
}

// The right the menu's buttons ask of the signed-in nurse, asked of whoever signs in for the post.
const QString kReturnRight = QStringLiteral("1");

} // namespace

void frmReturn::cmdPrintSave_Click()
{
    // 1. A closed account of the window's own visit shows its own notice.
    bool closed = false;
    if (!core::Guarded([&] { closed = VisitAccountClosed(Trimmed(lblPatInfo[9]), Trimmed(lblPatInfo[0])); }) || closed)
        return;
    // 2. The sign-in, asked again until somebody signs in or the nurse gives up; the signer needs the right.
    bool signedIn = false;
    if (!core::Guarded([&] { signedIn = core::RequireUserValidation(core::UserGiveUp::ReturnPost); }) || !signedIn)
        return;
    if (!core::ValidatedUserHasRight(kReturnRight)) {
        core::Notify(QStringLiteral("Sorry, you don't have access right to post returned medicines or supplies."));
        return;
    }
    postUserID_ = core::ValidatedUserID.trimmed();
    postUserName_ = core::ValidatedUserName.trimmed();
    // 3. The supervisor, by hospital setting; the reason the user gave stays the post's.
    bool allowed = false;
    if (!core::Guarded([&] { allowed = core::RequireSupervisorForCancel(core::SupervisorGiveUp::ReturnPost); }) ||
        !allowed)
        return;
    postRemarks_ = core::ValidationRemarks.trimmed();
    postSupervisor_ = core::SupervisorID.trimmed();
    // The sign-ins' values belong to this post only.
    core::SupervisorID.clear();
    core::ValidationRemarks.clear();

    // 4.
    cmdPrintSave->setEnabled(false);
    // 5. The lines that name an issue but cannot be posted yet.
    for (int row = rg::FirstLine; row <= rg::LastLine; ++row) {
        bool named = true;
        for (int col = rg::ChargeSlip; col <= rg::QtyIssued; ++col)
            named = named && !flexMSEntry->TextMatrix(row, col).isEmpty();
        if (!named || CompleteRow(*flexMSEntry, row))
            continue;
        if (ui::Prompts().Message(QStringLiteral("Row ") + QString::number(row) +
                                      QStringLiteral(" can't be saved. Please enter the quantity to be returned. Do you "
                                                     "want to enter the quantity now?"),
                                  ui::Buttons::YesNo, ui::Icon::Critical, QStringLiteral("Confirmation")) ==
            ui::Answer::Yes) {
            flexMSEntry->setFocus();
            return;
        }
    }
    // 6. 7.
    Fill_ReturnDrugs(*flexMSEntry, *mshflexReturnDrugs);
    QString creditMemo;
    bool saved = false;
    if (!core::Guarded([&] { saved = SaveReturnedItems(creditMemo); }) || !saved) {
        // Nothing was written; the lines stay as typed. An account closed meanwhile gets its notice now that the
        // transaction has rolled back.
        if (closedAtPost_)
            core::Guarded([&] { VisitAccountClosed(Trimmed(lblPatInfo[9]), Trimmed(lblPatInfo[0])); });
        return;
    }
    // The number the save used, now that it is committed (the label empties the lines).
    SetCreditMemoLabel(creditMemo);
    // 8.
    if (!core::AppParams.NoDirectReturnSupplies())
        core::Guarded([&] { PrintCreditMemo(creditMemo); });
    // 9.
    Form_Load();
}

bool frmReturn::SaveReturnedItems(QString& creditMemo)
{
    const QString dept = isCSRMode ? QStringLiteral("CC") : QStringLiteral("PC");
    const QString issuing = isCSRMode ? QStringLiteral("CS") : QStringLiteral("PH");
    const QString location = isCSRMode ? QStringLiteral("21") : QStringLiteral("20");
    if (saved_)
        return false;
    components::clsDrug* library = core::DrugInventory.get();
    if (!library)
        throw db::Error(QStringLiteral("The item library is not ready."));
    const bool direct = !core::AppParams.NoDirectReturnSupplies();
    const QString hospNum = Trimmed(lblPatInfo[0]);
    const QString visit = Trimmed(lblPatInfo[9]);
    const QString doctor = Trimmed(lblPatInfo[3]);
    const QString room = Trimmed(lblPatInfo[4]);
    const QString station = core::StationCode.trimmed();

    core::RefreshServerDate();
    const QString when = db::FormatDateText(core::ServerNow, QStringLiteral("mm/dd/yyyy hh:mm:ss"));
    db::Connection& c = core::Conn();
    const ui::FlexGrid& list = *mshflexReturnDrugs;

    db::Transaction transaction(c);
    // The account again, under the lock: another station may have closed it while the sign-ins were open.
    closedAtPost_ = IsAccountClosedNow(c, visit, true);
    if (closedAtPost_)
        return false;
    // The first free number of the counter; the proposal on screen may have been taken meanwhile.
    QString number = library->Chargeslip.CurrentCreditMemo();
    while (core::IsCreditMemoUsed(number) || data::IsCreditMemoSent(c, number)) {
        library->Chargeslip.UpdateCreditMemo();
        number = library->Chargeslip.CurrentCreditMemo();
    }
    int lines = 0;
    for (int row = 1; row < list.Rows(); ++row) {
        const auto cell = [&](int col) { return list.TextMatrix(row, col); };
        if (cell(rg::Code).trimmed().isEmpty())
            continue;
        // What the issue may still take back, as the database holds it now: another station's return of the same
        // issue counts.
        const double returnable = data::ReturnableQuantity(c, visit, issuing, dept, cell(rg::Code), cell(rg::ChargeSlip));
        if (vb::Val(cell(rg::QtyReturned)) > returnable)
            throw db::Error(QStringLiteral("Quantity returned is greater than quantity issued. Item ") +
                            cell(rg::Code).trimmed() + QStringLiteral(" of charge slip ") +
                            cell(rg::ChargeSlip).trimmed() + QStringLiteral(" may take back ") +
                            QString::number(returnable) + QStringLiteral(". Nothing was posted."));
        if (direct) {
            namespace sc = components::stockcard;
            components::StockCardArgs args;
            args[sc::HospNum] = hospNum;
            args[sc::IdNum] = visit;
            args[sc::ItemId] = cell(rg::Code);
            args[sc::TransDate] = when;
            args[sc::RefNum] = cell(rg::ChargeSlip).trimmed();
            args[sc::Quantity] = vb::Val(cell(rg::QtyReturned));
            args[sc::QuantityIssued] = vb::Val(cell(rg::QtyIssued));
            args[sc::Amount] = vb::Val(cell(rg::Amount));
            args[sc::UserID] = postUserID_;
            args[sc::Arg10] = QString();
            args[sc::Arg11] = doctor;
            args[sc::LocationID] = location;
            args[sc::Arg13] = QString();
            args[sc::RoomID] = room;
            args[sc::Arg15] = 1;
            args[sc::RevenueID] = dept;
            args[sc::RevenueID2] = dept;
            args[sc::CreditFlag] = QStringLiteral("C");
            args[sc::Arg24] = 2;
            args[sc::CreditMemoNum] = number;
            args[sc::Arg26] = 0;
            args[sc::EncodedBy] = postUserID_;
            library->AppendStockCard(args);
            data::StampLogBook(c, station, visit, issuing, dept, cell(rg::Code), cell(rg::ChargeSlip));
        }
        data::SaveCreditMemoCommunicationFile(
            c, {hospNum, visit, dept, cell(rg::Code), CellOrZero(cell(rg::QtyIssued)), CellOrZero(cell(rg::QtyReturned)),
                CellOrZero(cell(rg::Amount)), cell(rg::ChargeSlip), number, QString(), postUserID_, station});
        if (direct) {
            data::AppendBillAdjustInfo(c, {visit, dept, cell(rg::Code), vb::Val(cell(rg::Amount)), postSupervisor_,
                                           vb::Val(cell(rg::QtyReturned)), number, postRemarks_});
            if (!postRemarks_.isEmpty())
                data::SetCreditMemoRemarks(c, number, postRemarks_);
        }
        ++lines;
    }
    if (lines == 0)
        throw db::Error(QStringLiteral("There is no complete line to post."));
    // Past the number this save uses.
    library->Chargeslip.UpdateCreditMemo();
    // The slip's lines, under the number finally drawn: read back from the rows just written, as the reprint reads
    // them.
    if (direct)
        core::RebuildCreditMemo(postUserID_, visit, number, ReadPostedCreditMemo(c, visit, number, isCSRMode).lines);
    transaction.Commit();
    saved_ = true;
    creditMemo = number;
    return true;
}

void frmReturn::PrintCreditMemo(const QString& creditMemo)
{
    core::PrepareReport(login::ReportsFolder() + QStringLiteral("/CMSlip.rpt"),
                        {Trimmed(lblPatInfo[2]), PatientID.trimmed(), Trimmed(lblPatInfo[4]), Trimmed(lblPatInfo[0]),
                         QStringLiteral("INITIAL"), postUserName_, postUserID_, creditMemo, core::HospitalName,
                         core::HospitalAddress, postRemarks_});
    core::ShowReport(false, QStringLiteral("Reprint Credit Memo Slip"), false, true, 125);
}

} // namespace wardorders
