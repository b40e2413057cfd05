// The request windows' buttons: Save (its checks in order, the requesting doctor, the sign-in, every complete row a
// pending request in one transaction with the number the procedure drew, the bypass note only for a supervisor who
// signed in during this save, the request form), Delete and Close.

#include "WardRequestFixture.h"

#include "core/modReports.h"
#include "core/modValidation.h"
#include "platform/reports/Report.h"
#include "platform/reports/ReportPages.h"

#include <QLoggingCategory>
#include <QRegularExpression>

namespace {

using testsupport::kWardVisit;
using testsupport::WardRequestTest;
namespace ph = wardorders::ph;
namespace cs = wardorders::cs;

// The texts of the statements the program sends while it lives, from the statement log.
class SentStatements {
public:
    // Only one object may live at a time, because the message handler is a plain function and
    // finds its object through the one static pointer. The pointer is set before the handler is
    // installed, and the filter rule switches on the debug messages that carry the statements.
    SentStatements()
    {
        current_ = this;
        QLoggingCategory::setFilterRules(QStringLiteral("er.db.sql.debug=true"));
        // The handler that was in place is kept, so that Capture can pass messages on to it and
        // the destructor can put it back.
        before_ = qInstallMessageHandler(&Capture);
    }
    ~SentStatements()
    {
        // The earlier handler returns before the pointer is cleared. The other way round, a
        // message arriving in between would reach Capture with no object and be dropped instead of
        // passed on.
        qInstallMessageHandler(before_);
        current_ = nullptr;
        // With the variable set, the rule stays in force, so the statement log goes on for the
        // tests that follow.
        if (!qEnvironmentVariableIsSet("ER_SQL_LOG_DIR"))
            QLoggingCategory::setFilterRules(QString());
    }
    // A copy would put the handler back and clear the pointer at its own end, while the first
    // object still expects to record.
    SentStatements(const SentStatements&) = delete;
    SentStatements& operator=(const SentStatements&) = delete;

    QStringList Matching(const QRegularExpression& pattern) const { return texts_.filter(pattern); }
    const QStringList& Texts() const { return texts_; }

private:
    // Statements are picked out by their log category, and every message, picked or not, still
    // goes on to the earlier handler if there was one.
    static void Capture(QtMsgType type, const QMessageLogContext& context, const QString& message)
    {
        // The category pointer can be null, so it is tested before the comparison.
        if (current_ && context.category && qstrcmp(context.category, "er.db.sql") == 0) {
            // The text after the duration is kept: "3 ms: SELECT 1" becomes "SELECT 1", as the
            // mark is five characters long. This is what lets a pattern anchored with ^ match the
            // start of a statement. A message without the mark is kept whole.
            const qsizetype mark = message.indexOf(QLatin1String(" ms: "));
            current_->texts_ << (mark >= 0 ? message.mid(mark + 5) : message);
        }
        if (current_ && current_->before_)
            current_->before_(type, context, message);
    }

    // Null whenever no object is alive, which Capture tests before each use.
    static inline SentStatements* current_ = nullptr;
    QtMessageHandler before_ = nullptr;
    QStringList texts_;
};

// Both helpers put 10011 in row 1 and 10012 in row 2. The tests rely on this when they look up
// cells and when they read the saved requests in number order.
class WardRequestSave : public WardRequestTest {
protected:
    // Two pharmacy rows: paracetamol three times a day, STAT; mefenamic acid once, routine. Row 3 stays open.
    void TypeTwoMedicines()
    {
        // A pharmacy row is typed in the order item, dosage, quantity, remarks, STAT. Supply rows
        // have no dosage and so take one value less.
        Type({"10011", "TID", "3", "FOR FEVER", "Y"});
        Type({"10012", "OD", "1", "", "N"});
    }
    // The same two, both STAT.
    void TypeStatMedicines()
    {
        // On a cash-basis account a single routine row is enough to refuse the save, so tests that
        // have to get past that check need both rows STAT.
        Type({"10011", "TID", "3", "FOR FEVER", "Y"});
        Type({"10012", "OD", "1", "", "Y"});
    }
};

TEST_F(WardRequestSave, SaveWritesEachCompleteRowWithItsOwnStatAndTheProceduresNumber)
{
    auto& w = PH();
    TypeTwoMedicines();
    Save();
    ASSERT_TRUE(w.Saved()) << prompts_.Texts().join(" | ").toStdString();
    EXPECT_FALSE(w.isVisible());
    // The requesting doctor is asked once for the whole save, not once for each of the two rows.
    EXPECT_EQ(doctorAsked, 1);
    const db::Recordset rs = session_.Conn().OpenRecordset(
        QStringLiteral("SELECT ItemID, Description, Dosage, Quantity, Amount, Stat, Remarks, RequestNum, DoctorID, "
                       "UserID, HospNum, RECORDSTATUS FROM STATION..tbNurseCommunicationFile WHERE IDNUM = ? AND "
                       "RevenueID = 'PH' ORDER BY RequestNum"),
        {kWardVisit});
    const std::vector<std::vector<QVariant>> rows = rs.Rows();
    // Fatal, because the checks below index both rows.
    ASSERT_EQ(rows.size(), 2u);
    // The rows come sorted by request number, so finding the first typed medicine first also shows
    // that numbers are drawn in the order of the grid.
    EXPECT_EQ(rows[0][0].toString(), "10011");
    EXPECT_EQ(rows[0][2].toString(), "TID");
    EXPECT_EQ(rows[0][3].toDouble(), 3);
    // Three pieces at 5.25 make 15.75, so the amount belongs to the whole row and not to one
    // piece.
    EXPECT_EQ(rows[0][4].toDouble(), 15.75);
    EXPECT_EQ(rows[0][6].toString(), "FOR FEVER");
    EXPECT_EQ(rows[0][8].toString(), "D001");
    EXPECT_EQ(rows[0][9].toString(), "NURSE1");
    EXPECT_EQ(rows[0][10].toString(), testsupport::kWardHosp);
    // A pending request may have a null or a blank status; both are accepted.
    EXPECT_TRUE(rows[0][11].isNull() || rows[0][11].toString().trimmed().isEmpty());
    // Each row sends its own STAT cell: the routine one goes as routine.
    EXPECT_EQ(rows[0][5].toString(), "Y");
    EXPECT_EQ(rows[1][5].toString(), "N");
    EXPECT_NE(rows[0][7].toString(), rows[1][7].toString());
    EXPECT_TRUE(rows[0][7].toString().startsWith("PH"));
    // Every row carries the server's time of the save, to the second.
    EXPECT_EQ(Count(QStringLiteral("SELECT COUNT(*) FROM STATION..tbNurseCommunicationFile WHERE IDNUM = ? AND "
                                   "RevenueID = 'PH' AND RequestDate = ?"),
                    {kWardVisit, db::DateArg{core::ServerNow, QStringLiteral("mm/dd/yyyy hh:mm:ss AM/PM")}}),
              2);
}

TEST_F(WardRequestSave, AnOpenAccountIsSavedWithoutThePatientLookUpOrAReadPerRequestNumber)
{
    auto& w = PH();
    TypeTwoMedicines();
    // Recording starts only after the window is open and the rows are typed, so statements sent by
    // those steps cannot be taken for the save's own.
    SentStatements sent;
    Save();
    ASSERT_TRUE(w.Saved()) << prompts_.Texts().join(" | ").toStdString();
    // The closed-account check reads the billing date alone; the patient's record is read only for its notice.
    EXPECT_EQ(sent.Matching(QRegularExpression(QStringLiteral(R"(\.\.tbMaster\b)"),
                                               QRegularExpression::CaseInsensitiveOption)),
              QStringList());
    // The request number comes back from the procedure that drew it, not from a statement of its own.
    EXPECT_EQ(sent.Matching(QRegularExpression(QStringLiteral(R"(^SELECT \? AS)"))), QStringList());
    // A save that wrote nothing could also leave the two lists above empty, so the stored requests
    // are counted as well.
    EXPECT_EQ(Requests(QStringLiteral("PH")), 2);
}

TEST_F(WardRequestSave, ChecksStopTheSaveInOrderAndWriteNothing)
{
    struct Case {
        const char* name;
        // Run after the window has opened. A clearance or a closing written here is therefore one
        // that came while the nurse was typing.
        std::function<void()> rows;
        const char* message;
    };
    // The database is not reset between the cases, so their order matters: what one case writes is
    // still there for the next.
    const Case cases[] = {
        {"empty grid", [] {}, "Please enter medicines to request."},
        {"third row without quantity",
         [this] {
             TypeTwoMedicines();
             Enter("10016");
             // Two complete rows stand before this one, so the message for SOLMUX shows that the
             // check goes through the whole grid and does not stop at the first row.
             Grid()->setTextMatrix(3, ph::Quantity, QString());
         },
         "Please enter quantity to request for SOLMUX."},
        {"neither dosage nor quantity: the dosage first",
         [this] {
             // Both cells are emptied on purpose: either fault alone would stop the save, and the
             // message tells which is looked at first.
             Enter("10011");
             Grid()->setTextMatrix(1, ph::Dosage, QString());
             Grid()->setTextMatrix(1, ph::Quantity, QString());
         },
         "Please provide dosage for BIOGESIC."},
        {"cleared by the pharmacy",
         [this] {
             Exec(QStringLiteral("INSERT INTO STATION..tbNurseDepartmentClearance (IDNum, DepartmentID, "
                                   "ClearDate) VALUES (?, 'PH', GETDATE())"),
                    {kWardVisit});
             TypeTwoMedicines();
         },
         "Patient is already cleared by (Pharmacy Department). If you have requests to make, notify the Billing "
         "staff immediately for further instructions."},
        // Checked first: the pharmacy's clearance above stays, the closed account speaks.
        {"the account of the visit is closed",
         [this] {
             // This visit is an out-patient one, so its billing date lies in tbOutPatient; an
             // admission has its own in tbPatient.
             Exec(QStringLiteral("UPDATE PATIENT_DATA..tbOutPatient SET BillingDate = GETDATE() WHERE IdNum = ?"),
                  {kWardVisit});
             TypeTwoMedicines();
         },
         "The patient's account has already been closed. \n\nIf you have transactions to make, please notify the "
         "Billing staff immediately for further instructions."},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        prompts_.Clear();
        auto& w = PH();
        c.rows();
        // Counted after the case has typed its rows, so the later comparison shows only what the
        // refused save did to the grid.
        const int rowsBefore = Grid()->Rows();
        // The button is clicked directly with no sign-in queued, since each of these checks must
        // stop the save before anyone is asked for a doctor or a password.
        w.cmdMedOption[0]->click();
        EXPECT_EQ(prompts_.LastText(), QString::fromLatin1(c.message));
        EXPECT_EQ(Requests(QStringLiteral("PH")), 0);
        EXPECT_FALSE(w.Saved());
        EXPECT_TRUE(w.isVisible());
        EXPECT_EQ(Grid()->Rows(), rowsBefore);
        EXPECT_EQ(doctorAsked, 0);
    }
}

TEST_F(WardRequestSave, AClosedAdmissionStopsTheSaveWithTheClosedAccountNotice)
{
    using testsupport::kCashBasisVisit;
    // Here the account is closed before the window opens, and on an admission, so the check is
    // shown to read the admission's own table too.
    Exec(QStringLiteral("UPDATE PATIENT_DATA..tbPatient SET BillingDate = GETDATE() WHERE IDNum = ?"), {kCashBasisVisit});
    auto& w = PH(CashBasisAdmission());
    TypeTwoMedicines();
    w.cmdMedOption[0]->click();
    EXPECT_TRUE(prompts_.LastText().startsWith("The patient's account has already been closed."))
        << prompts_.LastText().toStdString();
    // The refusal comes before the requesting doctor is asked, as it does for an out-patient
    // visit.
    EXPECT_EQ(doctorAsked, 0);
    EXPECT_EQ(Requests(QStringLiteral("PH"), kCashBasisVisit), 0);
    EXPECT_TRUE(w.isVisible());
}

TEST_F(WardRequestSave, SignInLeftEmptyAsksAgainAndNoWritesNothing)
{
    auto& w = PH();
    TypeTwoMedicines();
    const auto empty = [](QDialog& d) { d.reject(); };
    // The four steps are played in this order: the first sign-in is given up, Yes asks for it
    // again, the second is given up, and No ends the save. They are queued beforehand because the
    // click runs through all of them.
    prompts_.OnModal(empty);
    prompts_.Answer(ui::Answer::Yes);
    prompts_.OnModal(empty);
    prompts_.Answer(ui::Answer::No);
    w.cmdMedOption[0]->click();
    // The wording is taken from the program's own question, so the count below compares the whole
    // text and the literal only checks its beginning.
    const QString question = core::Question(core::UserGiveUp::PHEntrySave).Text();
    EXPECT_TRUE(question.startsWith("Entered request(s) will not be saved! "));
    // Twice, once for each sign-in given up. One would mean that Yes did not ask again.
    EXPECT_EQ(prompts_.Texts().count(question), 2) << prompts_.Texts().join(" | ").toStdString();
    EXPECT_EQ(Requests(QStringLiteral("PH")), 0);
    EXPECT_TRUE(w.isVisible());
    EXPECT_EQ(Cell(2, ph::Code), "10012");
}

TEST_F(WardRequestSave, FailedSaveAtAnyStepLeavesNothingAndTheWindowAsTyped)
{
    struct Step {
        const char* database;
        const char* table;
    };
    // Each entry is a table the save inserts into. Refusing them one at a time makes the save fail
    // at a different point, and rows already written to the other tables must then be undone as
    // well.
    const Step steps[] = {{"STATION", "tbNurseCommunicationFile"},
                          {"STATION", "tbNurse_DepartmentCharging"},
                          {"BILLING", "tbBillAdjustInfo"}};
    for (const Step& s : steps) {
        SCOPED_TRACE(s.table);
        prompts_.Clear();
        // STAT requests of a cash-basis admission that a supervisor lets through, so that the notes are written too.
        PutOnCashBasis();
        auto& w = PH(CashBasisAdmission());
        TypeStatMedicines();
        // The rows are noted after typing and before the save, to be compared with the grid once
        // the save has failed.
        QStringList before;
        for (int r = 1; r < Grid()->Rows(); ++r)
            before << RowCells(r, ph::ItemName);
        // The refusal is put in place last, so that only the save can run into it and not the
        // preparation of the case.
        Refuse(QString::fromLatin1(s.database), QString::fromLatin1(s.table), QStringLiteral("INSERT"));
        // The sign-in is queued ahead of the supervisor, in the order the save asks for them.
        QueueSignIn();
        QueueSupervisor();
        w.cmdMedOption[0]->click();
        // Dropped at once, so that the next pass fails at its own table and not at this one.
        DropTriggers();
        EXPECT_FALSE(w.Saved());
        EXPECT_TRUE(w.isVisible());
        EXPECT_TRUE(prompts_.LastText().startsWith("Error While Saving Pharmacy Requests  "))
            << prompts_.LastText().toStdString();
        EXPECT_EQ(Requests(QStringLiteral("PH"), testsupport::kCashBasisVisit), 0);
        // Requests and notes are both counted, because they lie in different databases and a
        // rollback of only one would leave a note without its request.
        EXPECT_EQ(Notes(testsupport::kCashBasisVisit), 0);
        QStringList after;
        for (int r = 1; r < Grid()->Rows(); ++r)
            after << RowCells(r, ph::ItemName);
        EXPECT_EQ(after, before);
        // The supervisor is held in a global, so it is cleared to keep this pass from leaving
        // anything to the next.
        core::SupervisorID.clear();
    }
}

TEST_F(WardRequestSave, CashBasisStatRequestsGoOnlyWithASupervisorWhomTheNotesName)
{
    using testsupport::kCashBasisVisit;
    // A supervisor an earlier action left stands for nothing here: no note for an account not on cash basis, and
    // the value is given back untouched.
    core::SupervisorID = QStringLiteral("OLDSUP");
    // Both values are set as an earlier action would have left them, before the first window is
    // opened.
    core::ValidationRemarks = QStringLiteral("Allowed ");
    PH();
    TypeTwoMedicines();
    Save();
    // The save must have gone through, or the missing notes on the next line would prove nothing.
    ASSERT_EQ(Requests(QStringLiteral("PH")), 2);
    EXPECT_EQ(Notes(), 0);
    EXPECT_EQ(core::SupervisorID, "OLDSUP");

    PutOnCashBasis();
    // A routine request among them: the account's cash basis refuses the save before any sign-in.
    prompts_.Clear();
    // The first row is STAT and the second routine, so one N among the rows is enough for the
    // refusal.
    auto& mixed = PH(CashBasisAdmission());
    TypeTwoMedicines();
    // No sign-in is queued here, because the refusal has to come before one is asked for.
    mixed.cmdMedOption[0]->click();
    EXPECT_TRUE(prompts_.LastText().startsWith("The patient's account has been placed under cash basis for ( Pharmacy "
                                               "Charges )"))
        << prompts_.LastText().toStdString();
    EXPECT_EQ(doctorAsked, 1) << "only the first save reached the requesting doctor";
    EXPECT_EQ(Requests(QStringLiteral("PH"), kCashBasisVisit), 0);

    // STAT requests only: the supervisor is asked after the sign-in; nobody approving writes nothing.
    auto& stat = PH(CashBasisAdmission());
    TypeStatMedicines();
    QueueSignIn();
    QueueSupervisor(QString());
    stat.cmdMedOption[0]->click();
    EXPECT_FALSE(stat.Saved());
    EXPECT_EQ(Requests(QStringLiteral("PH"), kCashBasisVisit), 0);

    // SUPER1 approves: one note per row, naming SUPER1, with the row's request number.
    QueueSignIn();
    QueueSupervisor();
    // The same window is used again: the save nobody approved left the rows in the grid, so
    // nothing has to be typed a second time.
    stat.cmdMedOption[0]->click();
    ASSERT_TRUE(stat.Saved()) << prompts_.Texts().join(" | ").toStdString();
    // The left join keeps a note whose number matches no request. Such a note would show up with
    // an empty RequestNum instead of vanishing from the result.
    const db::Recordset rs = session_.Conn().OpenRecordset(
        QStringLiteral("SELECT a.RevenueID, a.ItemID, a.Quantity, a.SupervisorID, a.Remarks, a.RefNum, r.RequestNum "
                       "FROM BILLING..tbBillAdjustInfo a LEFT JOIN STATION..tbNurseCommunicationFile r "
                       "ON r.RequestNum = a.RefNum WHERE a.IdNum = ? ORDER BY a.RefNum"),
        {kCashBasisVisit});
    const auto notes = rs.Rows();
    ASSERT_EQ(notes.size(), 2u);
    EXPECT_EQ(notes[0][0].toString(), "PH");
    EXPECT_EQ(notes[0][1].toString(), "10011");
    EXPECT_EQ(notes[0][2].toDouble(), 3);
    EXPECT_EQ(notes[0][3].toString(), "SUPER1");
    EXPECT_EQ(notes[1][3].toString(), "SUPER1");
    EXPECT_EQ(notes[0][4].toString(), "Allowed Note: By pass Cash Basis Condition For STAT Request.");
    // The first value is the number on the note and the second the one on the request, so equality
    // means that the note points to a request really stored.
    EXPECT_EQ(notes[0][5].toString(), notes[0][6].toString());
    // The supervisor's values belonged to this save: the earlier ones are back.
    EXPECT_EQ(core::SupervisorID, "OLDSUP");
}

TEST_F(WardRequestSave, AChangeByAnotherStationDuringTheSignInRollsBackWithTheChecksMessage)
{
    using testsupport::kCashBasisVisit;
    struct Case {
        const char* name;
        bool admission;
        const char* change; // another station's statement, the visit its argument
        const char* message; // how the last box begins
    };
    // In each case the account is in order when Save is pressed. The change comes from another
    // station while the save is under way, so the first checks cannot see it.
    const Case cases[] = {
        {"the account is closed", false, "UPDATE PATIENT_DATA..tbOutPatient SET BillingDate = GETDATE() WHERE IdNum = ?",
         "The patient's account has already been closed."},
        {"the pharmacy clears the patient", false,
         "INSERT INTO STATION..tbNurseDepartmentClearance (IDNum, DepartmentID, ClearDate) VALUES (?, 'PH', GETDATE())",
         "Patient is already cleared by (Pharmacy Department)."},
        {"the billing office puts the account on cash basis", true,
         "UPDATE PATIENT_DATA..tbPatient2 SET OkeyPH = 0 WHERE IDNum = ?",
         "The patient's account has been placed under cash basis for ( Pharmacy Charges )"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        prompts_.Clear();
        // This and the next statement undo what the first two cases wrote, so that each case meets
        // only its own change. The cash-basis case comes last and needs no undoing.
        Exec(QStringLiteral("UPDATE PATIENT_DATA..tbOutPatient SET BillingDate = NULL WHERE IdNum = ?"), {kWardVisit});
        Exec(QStringLiteral("DELETE FROM STATION..tbNurseDepartmentClearance WHERE IDNum = ?"), {kWardVisit});
        // Cash basis is tested on an admission, the other two on the out-patient visit, and the
        // chosen visit is also the argument of the other station's statement.
        const wardorders::WardRequestPatient patient = c.admission ? CashBasisAdmission() : Patient();
        auto& w = PH(patient);
        TypeStatMedicines();
        // The hook holds references to the case and the patient of this pass, so it is taken off
        // again right after the save, before they go out of scope.
        duringSave = [&] { OtherStation(QString::fromLatin1(c.change), {patient.IdNum}); };
        Save();
        duringSave = nullptr;
        // The message is the one of the ordinary check, which shows that the checks are made again
        // before anything is kept.
        EXPECT_TRUE(prompts_.LastText().startsWith(QString::fromLatin1(c.message))) << prompts_.LastText().toStdString();
        EXPECT_FALSE(w.Saved());
        EXPECT_TRUE(w.isVisible());
        // The second row is still in the grid, so the nurse loses nothing typed when the save is
        // refused.
        EXPECT_EQ(Cell(2, ph::Code), "10012");
        EXPECT_EQ(Requests(QStringLiteral("PH"), patient.IdNum), 0);
        EXPECT_EQ(Notes(patient.IdNum), 0);
    }
}

TEST_F(WardRequestSave, TheSaveActsOnTheWindowsVisitWhereverThePatientListMoved)
{
    // The patient list has moved to an admission whose account is closed and on cash basis.
    Exec(QStringLiteral("UPDATE PATIENT_DATA..tbPatient SET BillingDate = GETDATE() WHERE IDNum = ?"),
         {testsupport::kCashBasisVisit});
    PutOnCashBasis();
    // The search, the kind of patient and the selected visit are all moved to the admission. If
    // the save used one of them in place of the window's own patient, it would be refused or would
    // store the wrong values.
    ASSERT_TRUE(search_.ValidateAdmission(testsupport::kCashBasisVisit));
    core::InOutPatient = QStringLiteral("I");
    core::SelectedIdNum = testsupport::kCashBasisVisit;
    for (const bool supplies : {false, true}) {
        SCOPED_TRACE(supplies ? "central supply" : "pharmacy");
        prompts_.Clear();
        if (supplies) {
            CS();
            // One supply row of item, quantity, remarks and STAT is enough, as only the patient's
            // values are looked at.
            Type({"20011", "2", "", "N"});
        } else {
            PH();
            TypeTwoMedicines();
        }
        Save();
        const QString dept = supplies ? QStringLiteral("CS") : QStringLiteral("PH");
        ASSERT_TRUE(window_->Saved()) << prompts_.Texts().join(" | ").toStdString();
        // Hospital number and kind are joined into one text, so a single comparison covers both.
        // The kind must be O although the global now says I.
        EXPECT_EQ(Scalar(QStringLiteral("SELECT MIN(CONCAT(HospNum, '|', PatientKind)) FROM STATION..tbNurseCommunicationFile "
                                        "WHERE IDNUM = ? AND RevenueID = ?"),
                         {kWardVisit, dept}),
                  testsupport::kWardHosp + QStringLiteral("|O"));
    }
}

TEST_F(WardRequestSave, SavePrintsTheRequestFormOfThisSaveOnlyWhenTheSettingAsks)
{
    // Set before the window is opened, since the caption of its Save button already depends on it.
    Nursing({{"PrintPHCSRequest", 1}});
    // An earlier save of another user for the same visit is not on this form.
    Exec(QStringLiteral("INSERT INTO STATION..tbNurseCommunicationFile (IDNUM, RevenueID, ItemID, Description, "
                        "RequestNum, RequestDate, UserID) VALUES (?, 'PH', '10016', 'SOLMUX', 'PH00000001', "
                        "GETDATE(), 'NURSE2')"),
         {kWardVisit});
    auto& w = PH();
    EXPECT_EQ(w.cmdMedOption[0]->text(), "Save/&Print");
    TypeTwoMedicines();
    Save();
    ASSERT_TRUE(w.Saved());
    // A fatal check, because every line below goes through this pointer.
    ASSERT_TRUE(core::CurrentReport);
    EXPECT_TRUE(core::CurrentReport->File().endsWith("PHCSRequest.RPT"));
    // The parameters read below go up to index 12, so all 13 must be there first.
    ASSERT_EQ(core::CurrentReport->ParameterCount(), 13);
    const auto param = [](int i) { return core::CurrentReport->ParameterValue(i).value_or(QVariant()); };
    EXPECT_EQ(param(0).toString(), "ORIGINAL COPY");
    EXPECT_EQ(param(1).toString(), "DELA CRUZ, JUAN");
    EXPECT_EQ(param(3).toString(), "34/M");
    EXPECT_EQ(param(8).toString(), "PH");
    EXPECT_EQ(param(9).toString(), kWardVisit);
    EXPECT_EQ(param(10).toString(), "NURSE1");
    EXPECT_FALSE(param(11).toBool());
    EXPECT_EQ(param(12).toString(), "");
    // All texts of the rendered pages are searched as one string. The two medicines of this save
    // must be in it and SOLMUX, stored for the same visit by another user, must not.
    const QString texts = core::CurrentReport->Render().AllTexts().join(QLatin1Char('|'));
    EXPECT_TRUE(texts.contains("BIOGESIC")) << texts.toStdString();
    EXPECT_TRUE(texts.contains("PONSTAN"));
    EXPECT_FALSE(texts.contains("SOLMUX"));
    // The last thing shown has to be a modal window and not a message box, so the form came up
    // after the save without an error notice.
    const auto modal = prompts_.Shown().back();
    EXPECT_EQ(modal.kind, ui::Prompt::Kind::Modal);
}

TEST_F(WardRequestSave, SupplySaveSendsCentralSuppliesRowsAndItsErrorBox)
{
    auto& w = CS();
    Type({"20011", "2", "", "Y"});
    Type({"20013", "10", "", "N"});
    // Only the first save is to fail, so the refusal is set after the typing and dropped before
    // the second one.
    Refuse(QStringLiteral("STATION"), QStringLiteral("tbNurseCommunicationFile"), QStringLiteral("INSERT"));
    Save();
    DropTriggers();
    EXPECT_TRUE(prompts_.LastText().startsWith("Error while saving requested supplies.  "));
    EXPECT_EQ(prompts_.Shown().back().title, "Warning");
    EXPECT_EQ(Requests(QStringLiteral("CS")), 0);
    // Fatal, as the second save below needs this same window with its rows.
    ASSERT_TRUE(w.isVisible());

    // Nothing is typed again: the rows left by the failed save are the ones now sent, and exactly
    // two of them must arrive.
    Save();
    ASSERT_TRUE(w.Saved()) << prompts_.Texts().join(" | ").toStdString();
    const db::Recordset rs = session_.Conn().OpenRecordset(
        QStringLiteral("SELECT ItemID, Quantity, Amount, Stat, Dosage FROM STATION..tbNurseCommunicationFile WHERE "
                       "IDNUM = ? AND RevenueID = 'CS' ORDER BY RequestNum"),
        {kWardVisit});
    const auto rows = rs.Rows();
    ASSERT_EQ(rows.size(), 2u);
    EXPECT_EQ(rows[0][0].toString(), "20011");
    // Both rows come to 140, this one from 2 pieces at 70 and the second from 10 at 14, so
    // quantity and price are both taken from the row itself.
    EXPECT_EQ(rows[0][2].toDouble(), 140);
    EXPECT_EQ(rows[0][3].toString(), "Y");
    EXPECT_EQ(rows[1][3].toString(), "N");
    EXPECT_EQ(rows[1][2].toDouble(), 140);
}

TEST_F(WardRequestSave, DeleteRenumbersTheRowsAndCloseAsksOnlyWithEntries)
{
    auto& w = PH();
    // Nothing to delete yet; Close with an empty first row asks nothing.
    w.cmdMedOption[2]->click();
    EXPECT_EQ(prompts_.LastText(), "Row cannot be deleted because there are no entries yet.");
    TypeTwoMedicines();
    // Delete works on the row the entry stands on, so it is moved to the first medicine.
    window_->EntryGrid().Entry().MoveTo(1, ph::Code);
    prompts_.Answer(ui::Answer::No);
    testsupport::SendKey(Editor(), Qt::Key_F3); // F3 is the Delete button
    EXPECT_EQ(prompts_.LastText(), "Are you sure to delete the request?");
    // Four rows are the heading, two medicines and the open row. After No, all of them must
    // remain.
    EXPECT_EQ(Grid()->Rows(), 4);
    prompts_.Answer(ui::Answer::Yes);
    w.cmdMedOption[2]->click();
    // With row 1 gone, 10012 moves up from row 2 and takes number 1, and the open row goes from 3
    // to 2.
    ASSERT_EQ(Grid()->Rows(), 3);
    EXPECT_EQ(Cell(1, ph::Code), "10012");
    EXPECT_EQ(Cell(1, ph::Number), "1");
    EXPECT_EQ(Cell(2, ph::Number), "2");
    // The next row added takes the next number.
    window_->EntryGrid().Entry().MoveTo(2, ph::Code);
    // The code alone is typed here, yet the row after it must carry 3. A counter not set back by
    // the deletion would have given it 4.
    Type({"10016"});
    EXPECT_EQ(Cell(3, ph::Number), "3");

    // Close asks now because the first row holds a medicine, whereas an empty first row would let
    // the window go without a question.
    prompts_.Answer(ui::Answer::No);
    w.cmdMedOption[1]->click();
    EXPECT_EQ(prompts_.LastText(), "You will lose entered requests. Do you want to close the window?");
    EXPECT_TRUE(w.isVisible());
    prompts_.Answer(ui::Answer::Yes);
    w.cmdMedOption[1]->click();
    EXPECT_FALSE(w.isVisible());
    EXPECT_EQ(Requests(QStringLiteral("PH")), 0);
}

TEST_F(WardRequestSave, OnlyRowOfTheGridEmptiedByDeleteKeepsNumberOne)
{
    auto& w = PH();
    Enter("10011");
    window_->EntryGrid().Entry().MoveTo(1, ph::Code);
    // The complete row got an open row; take it back to one data row.
    Grid()->setRows(2);
    // The open row was taken away directly, so the counter is set by hand to the number of the one
    // row left.
    window_->EntryGrid().Entry().NextRowNo = 1;
    prompts_.Answer(ui::Answer::Yes);
    w.cmdMedOption[2]->click();
    // The last data row is emptied and not removed: heading and row 1 stay, so there is still a
    // place to type.
    EXPECT_EQ(Grid()->Rows(), 2);
    EXPECT_EQ(Cell(1, ph::Number), "1");
    EXPECT_TRUE(Cell(1, ph::Code).isEmpty());
    window_->EntryGrid().Entry().MoveTo(1, ph::Code);
    Enter("10012");
    // The next medicine fills row 1 again and opens row 2 with number 2, which shows that the
    // counter still fits the grid after the deletion.
    EXPECT_EQ(Cell(2, ph::Number), "2");
}

} // namespace
