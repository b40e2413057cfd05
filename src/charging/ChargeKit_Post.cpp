// The post layer of the charge-entry kit: the rule table of the five windows' saves, the save skeleton, the rows and
// credits the charge window and the receivable update share, the slip's parameters and the revoke refusals.

#include "charging/ChargeKit_Post.h"

#include "charging/ChargeEntryGrid.h"
#include "charging/ChargingData.h"
#include "charging/frmCharge.h"
#include "core/Handlers.h"
#include "core/Names.h"
#include "core/ProgramState.h"
#include "core/SuiteComponents.h"
#include "core/clsParameters.h"
#include "core/modCharging.h"
#include "core/modGlobals.h"
#include "core/modPatientLookups.h"
#include "core/modQuantityRules.h"
#include "core/modRequestValues.h"
#include "core/modServices.h"
#include "core/modValidation.h"
#include "platform/components/ComponentObjects.h"
#include "platform/db/Connection.h"
#include "platform/db/Error.h"
#include "platform/ui/FlexGrid.h"
#include "platform/ui/Prompts.h"
#include "platform/ui/Window.h"
#include "platform/vb/Conversion.h"
#include "platform/vb/DateTime.h"
#include "platform/vb/Format.h"

#include <QLabel>
#include <QLineEdit>
#include <QPointer>
#include <QPushButton>

#include <array>
#include <cmath>

namespace charging::kit {

namespace {

using W = ChargeWindow;
using UG = core::UserGiveUp;

// The grid test and the description test of three windows share this text, so the user sees the
// same message whichever of the two refuses.
const char* const kBlankData = "Can't save a blank data! Please enter charges first.";
// Asked puts this text first, then the window's line break and its own question.
const char* const kVerify = "Please verify that the item(s) entered are true and correct. Especially the Department "
                            "Code and the Item Code of the Procedure/Item.";

// One row per window, in ChargeWindow's order; a column that does not apply to a window holds its neutral value.
const std::array<PostRules, kChargeWindows> kRules = {{
    // ---- the charge window
    {.blank = BlankGrid::OneRow, .blankGrid = kBlankData,
     .noDescription = kBlankData,
     .quantities = true, .incompleteRows = true, .duplicates = DuplicateRows::AfterIncompleteRows,
     .question = Question::ImportantMessage, .questionBreak = "\n\r",
     .proceed = "Do you want to proceed in saving these charge(s)?",
     .signIn = UG::ChargeSave, .doctor = Doctor::ForERLineOutsideBALQ,
     .doctorBeforeSignIn = false, .doctorEmptied = true, .stockAskedAgain = true,
     .station = nullptr, .doctorOnLines = true, .packageOnStockCard = true,
     .markUpLeadingDigits = true, .creditDatedNow = true,
     .outPatientRoom = "ER/OPD", .billAdjustNeedsSupervisor = true,
     .alreadyRevoked = nullptr,
     .alreadyProcessed = nullptr,
     .noLongerOnFile = nullptr},
    // ---- the cash assessment
    {.blank = BlankGrid::OneRowWithoutDepartment,
     .blankGrid = "Can't save a blank charge! Please enter a charge first.",
     .noDescription = "Can't save a blank data. Please enter charges first.",
     .quantities = true, .incompleteRows = true, .duplicates = DuplicateRows::NotChecked,
     .question = Question::Confirmation, .questionBreak = "\n\r\r\n",
     .proceed = "Do you want to proceed in saving these charge(s)?",
     .signIn = UG::CashAssessmentSave, .doctor = Doctor::ForERLineOutsideBALQ,
     .doctorBeforeSignIn = false, .doctorEmptied = false, .stockAskedAgain = true,
     .station = nullptr, .doctorOnLines = false, .packageOnStockCard = false,
     .markUpLeadingDigits = false, .creditDatedNow = true,
     .outPatientRoom = nullptr, .billAdjustNeedsSupervisor = false,
     .alreadyRevoked = "Can't revoke %1! It is already been REVOKED.",
     .alreadyProcessed = "Can't revoke %1! It is already been PROCESSED BY the CASHIER.",
     .noLongerOnFile = "Can't revoke %1! It is no longer on file."},
    // ---- the clinical assessment
    {.blank = BlankGrid::OneRowWithoutDepartment, .blankGrid = kBlankData,
     .noDescription = kBlankData,
     .quantities = true, .incompleteRows = true, .duplicates = DuplicateRows::BeforeIncompleteRows,
     .question = Question::None, .questionBreak = nullptr,
     .proceed = nullptr,
     .signIn = UG::AssessmentClinicalSave, .doctor = Doctor::WhenDiagnosisRequired,
     .doctorBeforeSignIn = true, .doctorEmptied = true, .stockAskedAgain = true,
     .station = nullptr, .doctorOnLines = false, .packageOnStockCard = false,
     .markUpLeadingDigits = false, .creditDatedNow = true,
     .outPatientRoom = nullptr, .billAdjustNeedsSupervisor = false,
     .alreadyRevoked = "Can't revoke this asssessment! It is already been REVOKED.",
     .alreadyProcessed = "Can't revoke this assessment! It is already been PROCESSED BY the CASHIER.",
     .noLongerOnFile = "Can't revoke this assessment! It is no longer on file."},
    // ---- the walk-in assessment
    {.blank = BlankGrid::NoCompleteRow, .blankGrid = "Can't save a blank charge! Please enter charges first.",
     .noDescription = nullptr,
     .quantities = false, .incompleteRows = false, .duplicates = DuplicateRows::NotChecked,
     .question = Question::None, .questionBreak = nullptr,
     .proceed = nullptr,
     .signIn = UG::AssessmentEntrySave, .doctor = Doctor::ForERLine,
     .doctorBeforeSignIn = false, .doctorEmptied = true, .stockAskedAgain = false,
     .station = nullptr, .doctorOnLines = false, .packageOnStockCard = false,
     .markUpLeadingDigits = false, .creditDatedNow = true,
     .outPatientRoom = nullptr, .billAdjustNeedsSupervisor = false,
     .alreadyRevoked = "Can't revoke this Assessment! It is already been REVOKED.",
     .alreadyProcessed = "Can't revoke this Assessment! It is already been PROCESSED BY the CASHIER.",
     .noLongerOnFile = "Can't revoke this Assessment! It is no longer on file."},
    // ---- the receivable update
    {.blank = BlankGrid::AtMostOneRowWithoutDepartment, .blankGrid = kBlankData,
     .noDescription = kBlankData,
     .quantities = true, .incompleteRows = true, .duplicates = DuplicateRows::AfterIncompleteRows,
     .question = Question::ImportantMessage, .questionBreak = "\n\r",
     .proceed = "Do you want to proceed in saving this charge(s)?",
     .signIn = UG::RecievableSave, .doctor = Doctor::NotAsked,
     .doctorBeforeSignIn = false, .doctorEmptied = false, .stockAskedAgain = true,
     .station = "ER", .doctorOnLines = false, .packageOnStockCard = false,
     .markUpLeadingDigits = false, .creditDatedNow = false,
     .outPatientRoom = "OPD/ER", .billAdjustNeedsSupervisor = false,
     .alreadyRevoked = nullptr,
     .alreadyProcessed = nullptr,
     .noLongerOnFile = nullptr},
}};

// The rule texts are read as Latin-1, so they must stay within that character set. A null pointer
// gives a null string, which the neutral entries of the rule table rely on.
QString Text(const char* text) { return QString::fromLatin1(text); }

// SlipNumberDrawn is False when the transaction starts and again however the save ends.
struct NumberForOneSave {
    // Post draws a number only while this flag is False, so a flag left True by other code would
    // make the first row go out without a new number.
    NumberForOneSave() { core::SlipNumberDrawn = false; }
    ~NumberForOneSave() { core::SlipNumberDrawn = false; }
    // A copy would clear the flag when it dies, and the next row of the same save would then draw
    // a second number.
    NumberForOneSave(const NumberForOneSave&) = delete;
    NumberForOneSave& operator=(const NumberForOneSave&) = delete;
};

// The Save button disabled until the save ends, however it ends.
class ButtonOff {
public:
    // The button is not owned and may be null. It must outlive this object, because the destructor
    // uses it again.
    explicit ButtonOff(QPushButton* button) : button_(button)
    {
        if (button_)
            button_->setEnabled(false);
    }
    // The button's earlier state is not kept: it ends enabled even if it was disabled before.
    ~ButtonOff()
    {
        if (button_)
            button_->setEnabled(true);
    }
    ButtonOff(const ButtonOff&) = delete;
    ButtonOff& operator=(const ButtonOff&) = delete;

private:
    QPushButton* button_;
};

// True lets the save go on. A window whose rule is Question::None is never asked, and elsewhere
// only a clear Yes counts.
bool Asked(const PostRules& r)
{
    switch (r.question) {
    case Question::None:
        return true;
    case Question::ImportantMessage:
        return ui::Prompts().Message(Text(kVerify) + Text(r.questionBreak) + Text(r.proceed), ui::Buttons::YesNo,
                                     ui::Icon::Information, QStringLiteral("Important Message")) == ui::Answer::Yes;
    case Question::Confirmation:
        return core::Confirm(Text(kVerify) + Text(r.questionBreak) + Text(r.proceed));
    }
    // Reached only by a value outside the enumeration, which refuses the save.
    return false;
}

// The answer is not returned: the doctor is held in core::RequestingDoctorCode and
// core::RequestingDoctorName, from which PostChargeRow takes it for windows with doctorOnLines. It
// therefore has to run before the rows are written.
void AskDoctor(const PostRules& r, const ui::FlexGrid& g)
{
    if (r.doctor == Doctor::NotAsked)
        return;
    // Emptying comes before the decision to ask, so a save that asks for no doctor doesn't carry
    // the doctor of an earlier save on its lines.
    if (r.doctorEmptied) {
        core::RequestingDoctorCode.clear();
        core::RequestingDoctorName.clear();
    }
    bool ask = false;
    switch (r.doctor) {
    case Doctor::NotAsked:
        break;
    case Doctor::ForERLineOutsideBALQ:
        ask = !core::AtSite(u"BALQ") && core::GridHasERDepartment(g);
        break;
    case Doctor::ForERLine:
        ask = core::GridHasERDepartment(g);
        break;
    case Doctor::WhenDiagnosisRequired:
        ask = core::AppParams.ClinAssessRequireDx();
        break;
    }
    if (ask)
        core::ShowWindow(core::windows::frmRequestingDoctor);
}

// The number a mark-up text starts with ("10%" gives 10); 0 for none.
double LeadingNumber(const QString& text)
{
    const QString t = text.trimmed();
    int end = 0;
    // The scan stops at the first character that is neither a digit nor a point: "12.5% net" gives
    // "12.5", and "1,000" gives "1". A sign stops it at once, so "-5" leaves an empty text and the
    // result is 0.
    while (end < t.size() && (t[end].isDigit() || t[end] == u'.'))
        ++end;
    return vb::Val(t.left(end));
}

// Only inventory type "C" gives "CS"; every other answer, an unknown location's included, falls to
// "PH".
QString StoreOf(const QString& location)
{
    return core::GetInventoryType(location) == QLatin1String("C") ? QStringLiteral("CS") : QStringLiteral("PH");
}

// The item library's stock-card row of an issue (a positive quantity) or a credit (a negative one).
components::StockCardArgs StockCard(const ChargeVisit& visit, const QString& item, const QString& when,
                                    const QString& slip, double quantity, double amount, const QString& location,
                                    const QString& store)
{
    namespace sc = components::stockcard;
    // The caller chooses the sign of quantity and amount, and may add further keys to the returned
    // arguments, as CreditStockLine does with its credit flag.
    components::StockCardArgs args;
    args[sc::HospNum] = visit.HospNum;
    args[sc::IdNum] = visit.IdNum;
    args[sc::ItemId] = item;
    args[sc::TransDate] = when;
    args[sc::RefNum] = slip;
    args[sc::Quantity] = quantity;
    args[sc::Arg7] = 0;
    args[sc::Amount] = amount;
    // The signed-in user is read from the program's state here, so the sign-in must be over before
    // a row is built.
    args[sc::UserID] = core::ValidatedUserID;
    args[sc::Arg10] = QString();
    args[sc::Arg11] = QString();
    args[sc::LocationID] = location;
    args[sc::Arg13] = QString();
    args[sc::RoomID] = visit.Room;
    args[sc::Arg15] = 1;
    args[sc::RevenueID] = store;
    args[sc::RevenueID2] = store;
    args[sc::InOutPatient] = visit.PatientKind;
    args[sc::Arg26] = 0;
    return args;
}

// A missing library becomes an exception, so a stock row can't be passed over silently. Inside
// Post it ends the save before the commit.
components::clsDrug& ItemLibrary()
{
    if (!core::DrugInventory)
        throw db::Error(QStringLiteral("The item library is not ready."));
    return *core::DrugInventory;
}

// The package goes on the stock-card row just written for the line: the newest one of its item and slip without one.
void StampPackage(db::Connection& c, const QString& idNum, const QString& item, const QString& slip,
                  const QString& package)
{
    // Call this straight after AppendStockCard and before the next row of the same item and slip
    // is written, or the package could land on the wrong row. When no row is found, or its
    // sequence is 0, nothing is changed and no error is raised.
    if (const auto seq = data::UnpackagedStockCardRow(c, idNum, item, slip); seq && *seq != 0)
        data::SetStockCardPackage(c, *seq, package);
}

} // namespace

// The window's index picks the row directly, and the rows don't name their window. A new or moved
// ChargeWindow value therefore needs the same change in the table, or a window would silently save
// by another's rules.
const PostRules& PostRulesOf(ChargeWindow window) { return kRules[std::size_t(Index(window))]; }

// The tests run in a fixed order: blank grid, missing quantities and descriptions, then duplicates
// and incomplete rows in the window's own order. The first that fails shows its message and
// returns false, so the user meets one problem at a time. Nothing is written here.
bool GridReadyToPost(ChargeWindow window, const ChargeEntryGrid& grid, QLineEdit* editor)
{
    const PostRules& r = PostRulesOf(window);
    ui::FlexGrid* g = grid.Grid();
    const auto refuseBlank = [&](const char* message) {
        core::Notify(Text(message), ui::Icon::Exclamation);
        g->setFocus();
        return false;
    };
    // Row 0 holds the headings, so row 1 is the first data row and a grid of two rows has a single
    // data row.
    const bool firstRowEmpty = g->TextMatrix(1, cg::DeptCode).trimmed().isEmpty();
    switch (r.blank) {
    case BlankGrid::OneRow:
        // This window refuses a lone data row even when it is filled. A complete row opens the
        // next one, so one entered charge normally means three rows: headings, charge and the new
        // empty row.
        if (g->Rows() == 2)
            return refuseBlank(r.blankGrid);
        break;
    case BlankGrid::OneRowWithoutDepartment:
        // Here a lone row passes as soon as it has a department. Whether the rest of it is filled
        // is left to the later tests.
        if (g->Rows() == 2 && firstRowEmpty)
            return refuseBlank(r.blankGrid);
        break;
    case BlankGrid::AtMostOneRowWithoutDepartment:
        if (g->Rows() <= 2 && firstRowEmpty)
            return refuseBlank(r.blankGrid);
        break;
    case BlankGrid::NoCompleteRow:
        // This test looks at whole rows instead of the row count, so a grid of many half-filled
        // rows is refused too. The focus goes to the cell editor if it is showing, not to the
        // grid.
        if (grid.CompleteRows().empty()) {
            core::Notify(Text(r.blankGrid), ui::Icon::Exclamation);
            if (editor && !editor->isHidden())
                editor->setFocus();
            return false;
        }
        break;
    }
    // One pass serves both tests: it looks for a described row without a quantity and gathers the
    // descriptions. The walk-in assessment has neither rule and skips it.
    if (r.quantities || r.noDescription) {
        QString descriptions;
        for (int row = 1; row < g->Rows(); ++row) {
            const QString description = g->TextMatrix(row, cg::Description);
            // Only an empty cell counts as missing: a quantity of "0" passes here and is left to
            // the test for complete rows.
            if (r.quantities && !description.isEmpty() && g->TextMatrix(row, cg::Quantity).isEmpty()) {
                core::Notify(QStringLiteral("Please enter quantity to request for ") + description +
                             QStringLiteral("."));
                if (editor) {
                    editor->hide();
                    editor->clear();
                }
                return false;
            }
            descriptions += description.trimmed();
        }
        // The joined text is empty only when no row has a description, so a single described row
        // is enough to pass.
        if (r.noDescription && descriptions.isEmpty())
            return refuseBlank(r.noDescription);
    }
    // Check_DuplicateRows answers true when it finds duplicates, so true here means that the save
    // must stop.
    const auto duplicates = [&] {
        if (!grid.Check_DuplicateRows())
            return false;
        core::Notify(QStringLiteral("Please double-check list for duplicate items."));
        return true;
    };
    // The place of this test decides which message comes first when a grid has both duplicates and
    // an incomplete row.
    if (r.duplicates == DuplicateRows::BeforeIncompleteRows && duplicates())
        return false;
    // A row that holds data but is not complete would be left out and lost: it is named and nothing is saved.
    if (r.incompleteRows) {
        for (int row = 1; row < g->Rows(); ++row) {
            // A row without data, such as the empty one at the end, is no obstacle, and a complete
            // one is ready to save. Only the rows between these two reach the message.
            if (!grid.QualifiedRow(row) || grid.CompleteRow(row))
                continue;
            QString what = g->TextMatrix(row, cg::Description).trimmed();
            // A row without a description is named by its codes: department "LB" and item "12"
            // give "LB 12". With the item missing, the outer trim leaves just "LB".
            if (what.isEmpty())
                what = (g->TextMatrix(row, cg::DeptCode).trimmed() + QLatin1Char(' ') +
                        g->TextMatrix(row, cg::ItemCode).trimmed()).trimmed();
            core::Notify(QStringLiteral("Row ") + QString::number(row) + QStringLiteral(" (") + what +
                         QStringLiteral(") is not complete. Please complete or delete it before saving."));
            return false;
        }
    }
    if (r.duplicates == DuplicateRows::AfterIncompleteRows && duplicates())
        return false;
    return true;
}

// Call this inside the save's transaction and before the first row is written, since the rows' own
// issues would change the stock it compares with. A refusal is thrown, not returned, so that it
// leaves the transaction without a commit.
void AskStockAgain(db::Connection& c, const ui::FlexGrid& g, const std::vector<int>& rows)
{
    for (int row : rows) {
        // A row without an inventory location is a service and has no stock to compare.
        const QString location = g.TextMatrix(row, cg::InvLocationID).trimmed();
        if (location.isEmpty())
            continue;
        const double onHand = data::LockedStockOnHand(c, location, g.TextMatrix(row, cg::ItemCode));
        const QString refusal = core::StockRefusal(vb::Val(g.TextMatrix(row, cg::Quantity)), onHand);
        // The item's description leads the message, because the user sees it without knowing which
        // row was being tested. Post catches this type apart from other errors and shows it as a
        // plain notice.
        if (!refusal.isEmpty())
            throw ChangedMeanwhile{g.TextMatrix(row, cg::Description).trimmed() + QStringLiteral(": ") + refusal};
    }
}

// Runs a whole save: checks and question, doctor and sign-in, the rows in one transaction, then
// the steps that follow the commit. False means that nothing was saved, and true is returned only
// after the commit. The window supplies its own parts through PostSteps: drawNumber and writeRow
// are called without a test and must be set, while the other hooks may be empty.
bool Post(db::Connection& c, const PostSteps& s)
{
    const PostRules& r = PostRulesOf(s.window);
    ui::FlexGrid* g = s.grid->Grid();

    // ---- Checks before anything is written.
    if (s.firstChecks && !s.firstChecks())
        return false;
    if (!GridReadyToPost(s.window, *s.grid, s.editor))
        return false;
    if (s.lastChecks && !s.lastChecks())
        return false;
    if (!Asked(r))
        return false;

    // ---- Requesting doctor and sign-in.
    if (r.doctorBeforeSignIn)
        AskDoctor(r, *g);
    // The sign-in sets the user that is copied into the posting below, so no row may be written
    // before it.
    if (!core::RequireUserValidation(r.signIn))
        return false;
    // From here to the return the button is off, the steps after the commit included, so a second
    // click can't start another save meanwhile.
    const ButtonOff saveButton(s.saveButton);
    if (!r.doctorBeforeSignIn)
        AskDoctor(r, *g);
    if (s.beforeWrite && !s.beforeWrite())
        return false;

    // ---- The rows, in one transaction with the number and everything the save writes.
    const std::vector<int> rows = s.grid->CompleteRows();
    // One Posting goes through all the rows, so that they share number, time and user, and so that
    // a row can see what an earlier one has already recorded.
    Posting posting;
    {
        // Declared outside the try block, it outlives the transaction: the flag is cleared only
        // after the transaction has been committed or dropped.
        const NumberForOneSave numberForOneSave;
        try {
            // The server's time is read once for the save, so every row of the slip carries the
            // same date text however long the writing takes.
            core::RefreshServerDate();
            posting.now = DateText(core::ServerNow);
            posting.user = core::ValidatedUserID;
            // Declared inside the try block, the transaction has already ended when a handler
            // below runs. No lock is held while a message box waits for the user.
            db::Transaction transaction(c);
            // What may have changed while the questions and the sign-in were open, asked again under the lock.
            if (s.askAgain)
                s.askAgain(c);
            if (r.stockAskedAgain && core::StockOnHandCheck)
                AskStockAgain(c, *g, rows);
            for (int row : rows) {
                // The number is drawn at the first row, not before the loop. With rows 1, 2 and 3,
                // row 1 draws it and sets the flag, and rows 2 and 3 reuse posting.number. A save
                // without complete rows draws none.
                if (!core::SlipNumberDrawn) {
                    posting.number = s.drawNumber(c);
                    core::SlipNumberDrawn = true;
                }
                s.writeRow(c, posting, row);
            }
            // This still belongs to the transaction: an exception here undoes the rows as well.
            if (s.afterRows)
                s.afterRows(c, posting);
            transaction.Commit();
        } catch (const ChangedMeanwhile& changed) {
            core::Notify(changed.message, ui::Icon::Exclamation);
            return false;
        } catch (const std::exception& e) {
            // Nothing of the save stays: the grid keeps every row as typed and the next save draws again.
            core::ShowErrorBox(e);
            return false;
        }
    }

    // ---- After the commit: an error here never makes the save a failed one.
    if (s.committed)
        s.committed(posting);
    // Each step is guarded separately, so an error in one, such as a failed printout, doesn't keep
    // the following ones from running.
    for (const auto& step : s.afterCommit)
        core::Guarded([&] { step(posting); });
    return true;
}

// May be called for every row: it writes only for department "OX" with a reading flag above 0. An
// empty flag reads as 0, so an oxygen row charged without a tank reading is left out.
void SaveOxygenRow(db::Connection& c, const ui::FlexGrid& g, int row, const QString& idNum, const Posting& posting)
{
    const auto cell = [&](int col) { return g.TextMatrix(row, col).trimmed(); };
    if (cell(cg::DeptCode) != QLatin1String("OX") || vb::Val(cell(cg::PSIFlag)) <= 0)
        return;
    data::SaveOxygenMonitoring(c, {idNum, posting.number, cell(cg::ItemCode), vb::Val(cell(cg::PSIInitialReading)),
                                   vb::Val(cell(cg::PSILastReading)), cell(cg::Quantity), cell(cg::Amount),
                                   cell(cg::PSITankNo), posting.user, QStringLiteral("ER")});
}

// Writes one entry row, as a stock-card issue or as a service charge, and then the oxygen and
// heart-station records that may go with it. It runs inside Post's transaction, after the slip
// number is drawn. The posting is changed as well as read, because it remembers whether the slip's
// station has been recorded.
void PostChargeRow(db::Connection& c, ChargeWindow window, const ui::FlexGrid& g, int row, const ChargeVisit& visit,
                   const QString& station, Posting& posting)
{
    const PostRules& r = PostRulesOf(window);
    const auto cell = [&](int col) { return g.TextMatrix(row, col); };
    const QString item = cell(cg::ItemCode);
    const QString package = cell(cg::ItemPackageID).trimmed();
    const QString location = cell(cg::InvLocationID).trimmed();
    // Without doctorOnLines the code stays empty, also in the heart-station record below.
    const QString doctorCode = r.doctorOnLines ? core::RequestingDoctorCode : QString();
    // The inventory location alone decides the kind of row: with one, the item leaves stock;
    // without one, it is charged as a service. The department code plays no part.
    if (!location.isEmpty()) {
        ItemLibrary().AppendStockCard(StockCard(visit, item, posting.now, posting.number, vb::Val(cell(cg::Quantity)),
                                                vb::Val(cell(cg::Amount)), cell(cg::InvLocationID), StoreOf(location)));
        // The slip's stock lines are the station's: its income reports count a slip of stock lines only by this.
        if (!posting.stockStationRecorded) {
            data::RecordStockSlipStation(c, posting.number, station);
            posting.stockStationRecorded = true;
        }
        // The stock-card row must already exist, since the package is added to it afterwards.
        if (r.packageOnStockCard && !package.isEmpty())
            StampPackage(c, visit.IdNum, item, posting.number, package);
    } else {
        data::ServiceCharge line;
        line.HospNum = visit.HospNum;
        line.IdNum = visit.IdNum;
        line.ItemID = item;
        line.Amount = cell(cg::Amount);
        line.Quantity = cell(cg::Quantity);
        line.TransDate = posting.now;
        line.RevenueID = cell(cg::DeptCode);
        line.UserID = posting.user;
        line.Description = cell(cg::Description);
        line.InOutPatient = visit.PatientKind;
        line.RoomID = visit.Room;
        line.StationID = station;
        line.DoctorCode = r.doctorOnLines ? doctorCode : QStringLiteral(" "); // none asked: one blank
        line.RefNum = posting.number;
        line.ARCode = cell(cg::ARCode);
        line.DoctorName = r.doctorOnLines ? core::RequestingDoctorName : QString();
        line.PackageID = package;
        // The two readings differ on a signed text: "-5" gives 0 by the leading digits but -5 by
        // vb::Val.
        line.MarkUp = r.markUpLeadingDigits ? LeadingNumber(cell(cg::MarkUpText))
                                            : vb::Val(cell(cg::MarkUpText).trimmed());
        data::AppendCharging(c, line);
    }
    SaveOxygenRow(c, g, row, visit.IdNum, posting);
    // The look-up comes second, so a hospital without mark-up never makes it. The test follows
    // both branches and applies to stock rows too.
    if (core::HospMarkUp && data::IsHeartStationProcedure(c, item.trimmed()))
        data::InsertCardioMasterfile(c, {visit.HospNum, visit.IdNum, item, cell(cg::Amount), posting.now, doctorCode,
                                         posting.user, posting.number, cell(cg::Quantity), visit.PatientKind});
}

// Gives back a line of the posted list, not of the entry grid, so its cells are read by the pl
// columns. The credit is a new stock-card row with negative figures; the row of the issue stays as
// it was.
void CreditStockLine(db::Connection& c, ChargeWindow window, const ui::FlexGrid& l, int row, const ChargeVisit& visit)
{
    const PostRules& r = PostRulesOf(window);
    // The posted list is laid out with a column count chosen by its caller, so a column beyond it
    // reads as empty. A list without the package column then simply stamps no package.
    const auto cell = [&](int col) { return col < l.Cols() ? l.TextMatrix(row, col) : QString(); };
    // Fetched first, so that a missing library stops the credit before anything is written.
    components::clsDrug& library = ItemLibrary();
    const QString location = cell(pl::LocationID);
    const QString store = StoreOf(location);
    const double quantity = vb::Val(cell(pl::Quantity));
    const double amount = vb::Val(cell(pl::Amount));
    // A line of 3 items for 150 is credited as -3 and -150. The slip number is that of the
    // original charge, which ties the credit to it, while the date is the present server time.
    components::StockCardArgs args = StockCard(visit, cell(pl::ItemCode), DateText(core::ServerNow),
                                               cell(pl::ChargeSlip), -quantity, -amount, location, store);
    args[components::stockcard::CreditFlag] = QStringLiteral("D");
    library.AppendStockCard(args);
    // The bill adjustment records the supervisor who allowed the credit.
    if (!r.billAdjustNeedsSupervisor || !core::SupervisorID.trimmed().isEmpty())
        data::AppendBillAdjustInfo(c, {visit.IdNum, store, cell(pl::ItemCode), -amount, core::SupervisorID, -quantity,
                                       cell(pl::ChargeSlip), core::ValidationRemarks});
    // The credit row has just been written under the same item and slip and has no package yet, so
    // it is the one that gets it. This depends only on the listed package, not on
    // packageOnStockCard.
    const QString package = cell(pl::PackageID).trimmed();
    if (!package.isEmpty())
        StampPackage(c, visit.IdNum, cell(pl::ItemCode), cell(pl::ChargeSlip), package);
}

// Credits a service line of the posted list. Amount and quantity are handed over as listed,
// without the change of sign that CreditStockLine makes.
void CreditServiceLine(db::Connection& c, ChargeWindow window, const ui::FlexGrid& l, int row, const ChargeVisit& visit,
                       const QString& arCode, const QString& dateFormat)
{
    const PostRules& r = PostRulesOf(window);
    const auto cell = [&](int col) { return l.TextMatrix(row, col); };
    data::ServiceCredit line;
    line.HospNum = visit.HospNum;
    line.IdNum = visit.IdNum;
    line.ItemID = cell(pl::ItemCode);
    line.Amount = cell(pl::Amount);
    line.Quantity = cell(pl::Quantity);
    // Only the receivable update keeps the date shown in the list; the other windows date the
    // credit with the server's time.
    line.TransDate = r.creditDatedNow ? vb::Format(QVariant(core::ServerNow), dateFormat)
                                      : ListedDateText(cell(pl::TransDate), dateFormat);
    line.RevenueID = cell(pl::DeptCode);
    line.UserID = core::ValidatedUserID;
    line.InOutPatient = visit.PatientKind;
    // Only patient kind "I" keeps the visit's room; other kinds get the window's fixed text.
    line.RoomID = visit.PatientKind == QLatin1String("I") ? visit.Room : Text(r.outPatientRoom);
    line.RefNum = cell(pl::ChargeSlip);
    line.ARCode = arCode;
    line.SupervisorID = core::SupervisorID;
    line.Remarks = core::ValidationRemarks;
    data::UpdateCharging(c, line);
}

void LayOutPostedList(ui::FlexGrid& l, int columns)
{
    // Two rows are the headings and one empty line, the state of a list without charges.
    l.setRows(2);
    l.Clear();
    l.setCols(columns);
    l.setFormatString(QStringLiteral("  |<Dept. |<Item. #|< Item   Description    |<QTY|<Amount |<ChargeSlip #|<Date/Time|<Posted By"));
    const int w = ui::WidthTwips(&l);
    // With a width of 9000 twips the department gets 600, the item 692, the description 4500 (7.5
    // times the department), the quantity 450, the amount 1260 and the slip 1360. Several widths
    // build on the department's, so it must be set first.
    l.setColWidth(pl::DeptCode, w / 15);
    l.setColWidth(pl::ItemCode, w / 13);
    l.setColWidth(pl::Description, int(std::lrint(l.ColWidth(pl::DeptCode) * 7.5)));
    l.setColWidth(pl::Quantity, w / 20);
    // A hidden amount is a column of width 0, not a missing one: the cell keeps its text, and the
    // credits can still read it.
    l.setColWidth(pl::Amount, core::HospShowAmount ? 2 * l.ColWidth(pl::DeptCode) + 60 : 0);
    l.setColWidth(pl::ChargeSlip, 2 * l.ColWidth(pl::DeptCode) + 160);
    l.setColWidth(pl::TransDate, 2000);
}

// The values are matched by position, so a new one in the middle would shift all that follow.
// Sixteen are common to every slip, and the date is given twice on purpose of position. The tail
// then adds none, three or one.
QList<QVariant> SlipParameters(const SlipPatient& p, const QString& number, const QString& when, const QString& signer,
                               const QString& postedBy, const QString& postedByName, const QString& copy, SlipTail tail,
                               const QString& remarks)
{
    QList<QVariant> list = {number,
                            p.Patient,
                            p.HospNum,
                            p.Age.trimmed() + QStringLiteral(" / ") + p.Sex.trimmed(),
                            p.Membership,
                            p.Guarantor,
                            p.Room,
                            p.IdNum,
                            when,
                            when,
                            p.Doctor,
                            p.AdmissionType,
                            signer,
                            postedBy,
                            postedByName,
                            copy};
    switch (tail) {
    case SlipTail::None:
        break;
    case SlipTail::BlankForm:
        // The empty text takes the seventeenth place, where SlipTail::Remarks puts its remarks.
        // The two look-ups run only for this tail.
        list << QString() << core::GetPatientClassText(p.IdNum) << core::GetOldHospitalNumber(p.HospNum);
        break;
    case SlipTail::Remarks:
        list << remarks;
        break;
    }
    return list;
}

// User "U1" gives "(U1) " followed by the name. It must be called after the sign-in, whose user it
// reads.
QString PostedByNow()
{
    return QStringLiteral("(") + core::ValidatedUserID.trimmed() + QStringLiteral(") ") + core::ValidatedUserName;
}

// The "mm" after "hh" means minutes, not months. With AM/PM in the format the hours run to 12, so
// 14:05:09 becomes "02:05:09 PM".
QString DateText(const QDateTime& when)
{
    return vb::Format(QVariant(when), QStringLiteral("mm/dd/yyyy hh:mm:ss AM/PM"));
}

// A text that can't be read as a date comes back trimmed but otherwise unchanged, so an odd cell
// in the list raises no error.
QString ListedDateText(const QString& text, const QString& format)
{
    const QString t = text.trimmed();
    const std::optional<QDateTime> at = vb::TryCDate(t);
    return at ? vb::Format(QVariant(*at), format) : t;
}

void ShowSlipCounter()
{
    // The main window's counter label, looked up among its many widgets once for each main window.
    static QPointer<QWidget> searched;
    static QPointer<QLabel> label;
    // A QPointer turns null when its widget is destroyed, so the search runs again for a new main
    // window and for a lost label. While no label is found, every call searches again.
    if (searched != core::MainForm || (searched && !label)) {
        searched = core::MainForm;
        label = searched ? searched->findChild<QLabel*>(QStringLiteral("lblCS(1)")) : nullptr;
    }
    // Without a main window the counter function still runs, with a null label.
    core::ShowChargeSlipCounter(core::MainForm ? label.data() : nullptr);
}

// An empty result means that there is nothing to refuse: the line is still waiting, or the window
// has no text for that state, as with the charge window and the receivable update.
QString RevokeRefusal(ChargeWindow window, LineState state, const QString& description)
{
    const PostRules& r = PostRulesOf(window);
    const char* text = nullptr;
    switch (state) {
    case LineState::Revoked:
        text = r.alreadyRevoked;
        break;
    case LineState::Processed:
        text = r.alreadyProcessed;
        break;
    case LineState::Missing:
        text = r.noLongerOnFile;
        break;
    case LineState::Waiting:
        break;
    }
    // Only the cash assessment's texts contain "%1"; the others come back unchanged and the
    // description goes unused. A replace allows for that, where QString::arg would warn about the
    // missing marker.
    return text ? Text(text).replace(QStringLiteral("%1"), description) : QString();
}

// The state is read inside the transaction that also revokes, so heldState must lock the line it
// reads; otherwise another user could process it between the test and the change. In any state but
// Waiting nothing is changed, and the state goes back to the caller, who can turn it into a
// message with RevokeRefusal. Exceptions pass through without a commit.
LineState RevokeUnderLock(db::Connection& c, const std::function<LineState()>& heldState,
                          const std::function<void()>& revoke)
{
    db::Transaction transaction(c);
    const LineState state = heldState();
    if (state == LineState::Waiting) {
        revoke();
        transaction.Commit();
    }
    return state;
}

} // namespace charging::kit
