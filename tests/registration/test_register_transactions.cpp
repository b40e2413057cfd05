// The registration save and its transaction: no message box while the transaction holds the write lock (each
// step's message comes after the commit or the rollback, in order), the same-patient check inside the transaction
// so that stations registering one new patient at once make one master row, and a local log that cannot be written
// never fails the save.

#include "RegisterFixture.h"
#include "support/TestHelpers.h"

#include "core/ProgramState.h"
#include "core/SuiteComponents.h"
#include "core/frmTransaction_UserValidation.h"
#include "core/modGlobals.h"
#include "core/modPatientLookups.h"
#include "platform/components/clsCodeSearch.h"
#include "platform/components/clsPatientSearch.h"
#include "platform/login/ProgramFiles.h"
#include "platform/login/clsCurrentuser.h"
#include "platform/ui/MaskedEdit.h"
#include "platform/ui/Prompts.h"
#include "registration/RegistrationState.h"
#include "registration/frmRegister.h"
#include "support/CoreSession.h"
#include "support/Stations.h"
#include "support/SuiteFixture.h"

#include <QCoreApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QLineEdit>
#include <QPushButton>
#include <QProcess>
#include <QProcessEnvironment>
#include <QTemporaryDir>
#include <QThread>

#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>
#include <vector>


namespace {

using registration::frmRegister;
using testsupport::FillNewPatient;
using testsupport::SavedMessage;

const QString kFeeFailure =
    QStringLiteral("There was a problem charging Emergency Room Fee. Please double-check list of charges.");
// Compared in full, line breaks included, so a change to the wording of the save's same-patient
// message has to be made here too.
const QString kSameName = QStringLiteral(
    "Sorry, a record was found with the same patient name and birth date.\n\nPlease use existing hospital number of "
    "the patient.\nClick Ignore Entries button then Search Patient to find the patient's records.");
const QString kNotify = QStringLiteral("\n\nPlease notify your IT department.");

// Scripted prompts that also note, for every message box, whether the program's connection was inside a
// transaction while it was shown.
class WatchingPrompts : public ui::ScriptedPrompts {
public:
    // The connection is asked before the call is passed on, so the note reflects the state at the
    // moment the save asks for the box. The scripted answer is unchanged.
    ui::Answer Message(const QString& text, ui::Buttons buttons, ui::Icon icon, const QString& title,
                       std::optional<ui::Answer> defaultButton) override
    {
        if (core::Conn().InTransaction())
            insideTransaction << text;
        return ScriptedPrompts::Message(text, buttons, icon, title, defaultButton);
    }
    // Clear() belongs to the base class and does not empty this list, so a test that reuses the
    // prompts clears it separately.
    QStringList insideTransaction;
};

class RegisterTransactionsTest : public testsupport::RegisterTest {
protected:
    // The base fixture is built before watching_ exists, so the prompts can be switched to it only
    // here in the body. A test that opens a window therefore already has its boxes watched.
    RegisterTransactionsTest()
    {
        // Inserted only when the zip code is absent, so an existing address row is neither doubled
        // nor changed.
        Exec(QStringLiteral("INSERT INTO BUILD_FILE..tbCoAddress (ZipCode, Town, Province) SELECT '1100', 'TOWN', "
                            "'PROVINCE' WHERE NOT EXISTS (SELECT 1 FROM BUILD_FILE..tbCoAddress WHERE ZipCode = '1100')"));
        SetParameters({{"DisableDataSheet", "1"}, {"AutoRoomCharge", "1"}});
        scope_.reset();
        scope_.emplace(watching_);
    }

    void Exec(const QString& sql, const db::Args& args = {}) { session_.Conn().Execute(sql, args); }
    // Replaces each named field and then reloads the parameters. The reload has to follow the
    // inserts, or core::AppParams would go on with what it read earlier.
    void SetParameters(std::initializer_list<std::pair<const char*, const char*>> values)
    {
        for (const auto& [field, value] : values) {
            // Deleting first leaves one row per field, so a test can set a field again, whatever
            // rows were there before.
            Exec(QStringLiteral("DELETE FROM STATION..tbNurseSetup WHERE Field = ?"), {QString::fromLatin1(field)});
            Exec(QStringLiteral("INSERT INTO STATION..tbNurseSetup (Field, value, status) VALUES (?, ?, '1')"),
                 {QString::fromLatin1(field), QString::fromLatin1(value)});
        }
        core::AppParams.LoadParameters();
    }
    // A trigger that refuses every row of the statement ("ABORT": that statement only).
    void Refuse(const QString& database, const QString& table, const QString& event, const QString& message)
    {
        // The name holds the schema and the table but not the event, so a second refusal on the
        // same table needs DropTriggers() first; otherwise CREATE TRIGGER fails on the duplicate
        // name.
        const QString name = QStringLiteral("\"%1\".refuse_%2").arg(session_.Conn().SchemaName(database), table);
        // The message goes into a quoted SQL literal, so it must hold no apostrophe. The event may
        // name a column: "UPDATE OF PHICNum" refuses only updates that set that column. After
        // RAISE(ABORT) the transaction stays open, which lets the save carry on with its next step
        // or roll back by itself.
        session_.Conn().ExecuteNative(QStringLiteral("CREATE TRIGGER %1 BEFORE %2 ON %3 BEGIN SELECT RAISE(ABORT, "
                                                     "'%4'); END")
                                          .arg(name, event, table, message));
        triggers_ << name;
    }
    // Removes the refusals made through Refuse() only; triggers that a test creates directly stay
    // in place.
    void DropTriggers()
    {
        for (const QString& name : triggers_)
            session_.Conn().ExecuteNative(QStringLiteral("DROP TRIGGER IF EXISTS ") + name);
        triggers_.clear();
    }
    int Masters(const QString& lastName)
    {
        return Count(QStringLiteral("SELECT COUNT(*) FROM PATIENT_DATA..tbMaster WHERE LastName = ?"), {lastName});
    }
    // The sign-in answer must be queued before the click, because the sign-in dialog is shown and
    // answered while cmdSave_Click() is still running.
    void Save(frmRegister& w)
    {
        testsupport::QueueSignIn(watching_);
        w.cmdSave_Click();
    }

    WatchingPrompts watching_;
    // Schema-qualified, quoted names, ready to be put into DROP TRIGGER as they stand.
    QStringList triggers_;
};

// Runs three saves with different troubles and compares the boxes shown, their order, the master
// row and the window's state. A failing step may leave the save standing or undo it whole; in both
// cases its message has to wait.
TEST_F(RegisterTransactionsTest, StepMessagesWaitUntilTheTransactionHasEnded)
{
    // Only the start of the success message, since the numbers are not known until the save has
    // run. The full text is compared further down.
    const QString saved = QStringLiteral("Hospital Number : ");
    struct Case {
        const char* name;
        // Puts the trouble in place once the window is open and filled, so that only the save
        // meets it.
        std::function<void(frmRegister&)> arm;
        QStringList starts; // how the message boxes start, in order
        bool saved;
    };
    const Case cases[] = {
        {"a counter that is no number",
         [&](frmRegister&) { Exec(QStringLiteral("UPDATE PATIENT_DATA..tbERChargeSlip SET Chargeslip = 'A12'")); },
         {QStringLiteral("Type mismatch") + kNotify, kFeeFailure, saved},
         true},
        {"the visit's extras and the fee line refused",
         [&](frmRegister&) {
             // Two separate steps fail here, and neither undoes the patient: the visit's update is
             // reported first, then the charge line with the general fee message, and the success
             // message still comes last.
             Refuse(QStringLiteral("PATIENT_DATA"), QStringLiteral("tboutpatienthistory"),
                    QStringLiteral("UPDATE OF OxygenSaturation"), QStringLiteral("history locked"));
             Refuse(QStringLiteral("BILLING"), QStringLiteral("tbBillOPDailyOut"), QStringLiteral("INSERT"),
                    QStringLiteral("billing closed"));
         },
         {QStringLiteral("history locked"), QStringLiteral("billing closed"), kFeeFailure, saved},
         true},
        {"a fee problem, then the save fails whole",
         [&](frmRegister& w) {
             Exec(QStringLiteral("UPDATE PATIENT_DATA..tbERChargeSlip SET Chargeslip = 'A12'"));
             // This refusal comes from a row the save cannot do without. The fee messages
             // collected earlier are still shown after the rollback, ahead of the one that reports
             // the failed save.
             Refuse(QStringLiteral("STATION"), QStringLiteral("tbNurseSupervisorTransaction"), QStringLiteral("INSERT"),
                    QStringLiteral("no room for the row"));
             // Set in this case alone; the expected last message carries the trigger's text, which
             // proves that the save tried to write the supervisor row.
             w.BlocklistSupervisorID = QStringLiteral("SUP1");
         },
         {QStringLiteral("Type mismatch") + kNotify, kFeeFailure,
          QStringLiteral("Saving new ER patient. no room for the row")},
         false},
    };
    int n = 0;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        watching_.Clear();
        watching_.insideTransaction.clear();
        // The first and third cases leave 'A12' in the counter, so each round starts again from a
        // usable number.
        Exec(QStringLiteral("UPDATE PATIENT_DATA..tbERChargeSlip SET Chargeslip = '500'"));
        auto w = OpenWindow();
        // Gives STEPCASEA, STEPCASEB and STEPCASEC. With one name for all, the second case would
        // run into the same-patient check and Masters() would count rows of earlier cases.
        const QString last = QStringLiteral("STEPCASE") + QString(QChar(u'A' + n++));
        FillNewPatient(*w, last, QStringLiteral("ANA"));
        c.arm(*w);

        Save(*w);
        // Dropped before the next round, whose save would otherwise be refused as well.
        DropTriggers();

        const QStringList texts = watching_.Texts();
        // Stops the test on a wrong count, because the loop below indexes c.starts with the
        // position in texts.
        ASSERT_EQ(texts.size(), c.starts.size()) << texts.join(QStringLiteral(" | ")).toStdString();
        for (int i = 0; i < texts.size(); ++i)
            EXPECT_TRUE(texts[i].startsWith(c.starts[i])) << texts[i].toStdString();
        // The boxes hold the numbers given by the save, so the last message can be compared whole.
        // After a rollback there are no such numbers to compare.
        if (c.saved) {
            EXPECT_EQ(texts.last(), SavedMessage(w->txtHospital[0]->text(), w->txtHospital[2]->text(),
                                                 w->txtHospital[3]->text()));
        }
        // Joined to one string so that a failure prints which boxes came too early.
        EXPECT_EQ(watching_.insideTransaction.join(QStringLiteral(" | ")), QString()) << "shown inside the transaction";
        EXPECT_FALSE(session_.Conn().InTransaction());
        EXPECT_EQ(Masters(last), c.saved ? 1 : 0);
        // A completed save closes the window; a failed one leaves it open with the entries.
        EXPECT_EQ(w->isVisible(), !c.saved);
    }
}

// Checks the guard itself: a message box asked for within a transaction is reported and marked as
// refused, while one asked for afterwards passes.
TEST_F(RegisterTransactionsTest, APromptInsideATransactionIsRefused)
{
    QStringList reported;
    const auto previous = ui::SetRefusalReporter([&](const QString& what) { reported << what; });
    {
        // The inner block ends the transaction through the destructor, so the second box below is
        // asked for outside it.
        db::Transaction tx(session_.Conn());
        ui::MsgBox(QStringLiteral("inside"));
    }
    ui::MsgBox(QStringLiteral("outside"));
    // Put back before the assertions. A failed ASSERT returns at once, and the reporter would then
    // keep a reference to the local list after its end.
    ui::SetRefusalReporter(previous);
    ASSERT_EQ(reported.size(), 1);
    EXPECT_TRUE(reported[0].contains(QLatin1String("inside"))) << reported[0].toStdString();
    // The refused box is recorded too, so both entries are present and only the flag tells them
    // apart.
    ASSERT_EQ(watching_.Shown().size(), 2u);
    EXPECT_TRUE(watching_.Shown()[0].refused);
    EXPECT_FALSE(watching_.Shown()[1].refused);
}

// The patient is absent when the nurse clicks Save and present once she has signed in. A check
// made only before the sign-in would miss the other station's row and add a second one.
TEST_F(RegisterTransactionsTest, APatientRegisteredMeanwhileByAnotherStationIsFoundInsideTheTransaction)
{
    auto w = OpenWindow();
    FillNewPatient(*w, QStringLiteral("MEANWHILE"), QStringLiteral("ROSA"));
    // Taken before the save, so the checks below can show that the turned-down registration left
    // neither a visit nor a used hospital number.
    const int visits = Count(QStringLiteral("SELECT COUNT(*) FROM PATIENT_DATA..tbERMaster"));
    const QString hospCounter = Scalar(QStringLiteral("SELECT LastHospNum FROM PATIENT_DATA..tbMasterCounter"));
    // While this nurse signs in, another station commits the same patient.
    watching_.OnModal([this](QDialog& d) {
        // A second connection to the same database stands for the other station. Its insert is
        // committed at once, before the sign-in is confirmed and the save goes on.
        auto other = session_.Suite().OpenAnother();
        // Middle name and birth date have to agree with what FillNewPatient() enters, as the check
        // compares the full name and the date.
        other->Execute(QStringLiteral("INSERT INTO PATIENT_DATA..tbMaster (HospNum, LastName, FirstName, MiddleName, "
                                      "BirthDate) VALUES ('T0009999', 'MEANWHILE', 'ROSA', 'DELOS', '1980-05-14')"));
        // The cast is to a reference, so any other modal dialog throws std::bad_cast instead of
        // being answered by mistake.
        auto& signIn = dynamic_cast<core::frmTransaction_UserValidation&>(d);
        signIn.txtUserID->setText(QStringLiteral("NURSE1"));
        signIn.txtAccessCode->setText(QStringLiteral("nurse"));
        signIn.cmdOK->click();
    });

    // Clicked directly rather than through Save(), because the handler above answers the sign-in
    // and also registers the rival patient.
    w->cmdSave_Click();

    EXPECT_EQ(watching_.Texts().join(QStringLiteral(" | ")), kSameName);
    // The one row is the other station's; this save added none.
    EXPECT_EQ(Masters(QStringLiteral("MEANWHILE")), 1);
    EXPECT_EQ(Count(QStringLiteral("SELECT COUNT(*) FROM PATIENT_DATA..tbERMaster")), visits);
    EXPECT_EQ(Scalar(QStringLiteral("SELECT LastHospNum FROM PATIENT_DATA..tbMasterCounter")), hospCounter);
    EXPECT_FALSE(session_.Conn().InTransaction());
    EXPECT_TRUE(w->isVisible());
    // No hospital number may be left in the box after the rollback, while the typed name stays for
    // the nurse to go on with.
    EXPECT_EQ(w->txtHospital[0]->text(), "");
    EXPECT_EQ(w->txtName[0]->text(), "MEANWHILE");
}

TEST_F(RegisterTransactionsTest, AnUnwritableLocalLogNeverFailsTheSave)
{
    QTemporaryDir data;
    login::SetDataFolder(data.path());
    // A file where the log folder should be: the folder cannot be made, no log file can be written.
    QFile blocker(QDir(data.path()).filePath(QStringLiteral("temp")));
    ASSERT_TRUE(blocker.open(QIODevice::WriteOnly));
    blocker.close();
    // Logging is switched on before the save, so that the save really meets the blocked folder.
    SetParameters({{"ERActivateWriteToLog", "1"}});
    auto w = OpenWindow();
    FillNewPatient(*w, QStringLiteral("UNLOGGED"), QStringLiteral("NENA"));

    Save(*w);
    // Called before the temporary folder is deleted at the end of the test, so that later tests
    // are not left with its path.
    login::SetDataFolder(QString());

    EXPECT_EQ(watching_.LastText(), SavedMessage(w->txtHospital[0]->text(), w->txtHospital[2]->text(),
                                                 w->txtHospital[3]->text()));
    EXPECT_EQ(Masters(QStringLiteral("UNLOGGED")), 1);
}

// Counts writes by means of triggers, since the finished row alone cannot show whether the account
// was stored at once or put right by a second write.
TEST_F(RegisterTransactionsTest, TheMasterRowIsWrittenOnceWithItsFinalAccount)
{
    // Every write of the master row that stores the patient's names: its insert, or a full update.
    const QString pd = session_.Conn().SchemaName(QStringLiteral("PATIENT_DATA"));
    // The log table sits in the same schema as tbMaster, because a trigger stored in a schema can
    // write only to tables of that schema.
    session_.Conn().ExecuteNative(QStringLiteral("CREATE TABLE \"%1\".master_writes (what TEXT, account TEXT)").arg(pd));
    session_.Conn().ExecuteNative(QStringLiteral("CREATE TRIGGER \"%1\".master_inserted AFTER INSERT ON tbMaster BEGIN "
                                                 "INSERT INTO master_writes VALUES ('insert', NEW.AccountNum); END")
                                      .arg(pd));
    // UPDATE OF fires when LastName is among the columns set, even if its value stays the same.
    // Updates that leave the names out are not counted.
    session_.Conn().ExecuteNative(QStringLiteral("CREATE TRIGGER \"%1\".master_updated AFTER UPDATE OF LastName ON "
                                                 "tbMaster BEGIN INSERT INTO master_writes VALUES ('update', "
                                                 "NEW.AccountNum); END")
                                      .arg(pd));
    // Returns the writes since the last call and empties the log, so each save is judged alone.
    // The recordset ends with the loop, before the DELETE runs.
    auto writes = [&] {
        QStringList list;
        for (db::Recordset rs = session_.Conn().OpenRecordset(QStringLiteral("SELECT what, account FROM "
                                                                             "PATIENT_DATA..master_writes"));
             !rs.IsEOF(); rs.MoveNext())
            list << rs.Text(0) + u' ' + rs.Text(1);
        session_.Conn().Execute(QStringLiteral("DELETE FROM PATIENT_DATA..master_writes"));
        return list.join(QStringLiteral(", "));
    };

    auto w = OpenWindow();
    FillNewPatient(*w, QStringLiteral("ONCE"), QStringLiteral("NEW")); // a personal account
    Save(*w);
    const QString hosp = w->txtHospital[0]->text();
    ASSERT_FALSE(hosp.isEmpty());
    // A row first stored without its account and completed later would show as an insert followed
    // by an update, and fail here.
    EXPECT_EQ(writes(), QStringLiteral("insert ") + hosp);
    EXPECT_EQ(w->txtAccount->text(), hosp);
    EXPECT_EQ(Scalar(QStringLiteral("SELECT AccountNum FROM PATIENT_DATA..tbOutPatient WHERE IdNum = ?"),
                     {w->txtHospital[2]->text()}),
              hosp);

    // The same patient registered again: one update.
    watching_.Clear();
    auto again = OpenWindow();
    FillNewPatient(*again, QStringLiteral("ONCE"), QStringLiteral("NEW"));
    // Loading the master into the shared search object and entering its number below make this a
    // known patient. Without them the save would be taken as a new registration and end in the
    // same-patient message.
    ASSERT_TRUE(search_.PatientMaster.LoadPatient(hosp));
    again->txtHospital[0]->setText(hosp);
    Save(*again);
    EXPECT_EQ(writes(), QStringLiteral("update ") + hosp);
    EXPECT_EQ(Masters(QStringLiteral("ONCE")), 1);
}

TEST_F(RegisterTransactionsTest, TheReligionOfTheExtensionRowIsWrittenOnce)
{
    // Every write of the extension row's religion: the row's insert (with the religion it carries) and each update
    // of ReligionID.
    const QString pd = session_.Conn().SchemaName(QStringLiteral("PATIENT_DATA"));
    session_.Conn().ExecuteNative(QStringLiteral("CREATE TABLE \"%1\".religion_writes (what TEXT)").arg(pd));
    // ifnull is needed because joining text with NULL gives NULL in SQL; a missing religion is
    // thus logged as "insert null".
    session_.Conn().ExecuteNative(QStringLiteral("CREATE TRIGGER \"%1\".extension_inserted AFTER INSERT ON tbMaster2 "
                                                 "BEGIN INSERT INTO religion_writes VALUES ('insert ' || "
                                                 "ifnull(NEW.ReligionID, 'null')); END")
                                      .arg(pd));
    session_.Conn().ExecuteNative(QStringLiteral("CREATE TRIGGER \"%1\".religion_updated AFTER UPDATE OF ReligionID ON "
                                                 "tbMaster2 BEGIN INSERT INTO religion_writes VALUES ('update ' || "
                                                 "ifnull(NEW.ReligionID, 'null')); END")
                                      .arg(pd));
    // Reads and empties the log like its namesake in the previous test, so a call whose result is
    // ignored simply discards what was logged.
    auto writes = [&] {
        QStringList list;
        for (db::Recordset rs = session_.Conn().OpenRecordset(QStringLiteral("SELECT what FROM "
                                                                             "PATIENT_DATA..religion_writes"));
             !rs.IsEOF(); rs.MoveNext())
            list << rs.Text(0);
        session_.Conn().Execute(QStringLiteral("DELETE FROM PATIENT_DATA..religion_writes"));
        return list.join(QStringLiteral(", "));
    };
    const auto religion = [&](const QString& hosp) {
        return Scalar(QStringLiteral("SELECT ReligionID FROM PATIENT_DATA..tbMaster2 WHERE Hospnum = ?"), {hosp});
    };

    // A new patient: the row is made without a religion and takes the religion box's.
    auto w = OpenWindow();
    FillNewPatient(*w, QStringLiteral("FAITH"), QStringLiteral("NEW"));
    Save(*w);
    const QString hosp = w->txtHospital[0]->text();
    ASSERT_FALSE(hosp.isEmpty());
    // Two entries are right for a new patient: the row is made empty, then the religion is set
    // once. A third entry would mean that a later step wrote it again.
    EXPECT_EQ(writes(), QStringLiteral("insert null, update 1"));
    EXPECT_EQ(religion(hosp), "1");

    // The same patient registered again: one update.
    watching_.Clear();
    auto again = OpenWindow();
    FillNewPatient(*again, QStringLiteral("FAITH"), QStringLiteral("NEW"));
    ASSERT_TRUE(search_.PatientMaster.LoadPatient(hosp));
    again->txtHospital[0]->setText(hosp);
    Save(*again);
    EXPECT_EQ(writes(), QStringLiteral("update 1"));
    EXPECT_EQ(religion(hosp), "1");

    // A row without a religion while the master has one, and the extras stopping at their first statement: the
    // master's religion is written and stays, and the religion box's other one is not stored.
    watching_.Clear();
    Exec(QStringLiteral("UPDATE PATIENT_DATA..tbMaster2 SET ReligionID = NULL WHERE Hospnum = ?"), {hosp});
    // The preparing update above sets ReligionID and so logs "update null"; this call throws that
    // entry away before the save under test.
    writes();
    // Only updates that set PHICNum are refused, so the earlier write of the master's religion
    // still goes through.
    Refuse(QStringLiteral("PATIENT_DATA"), QStringLiteral("tbMaster2"), QStringLiteral("UPDATE OF PHICNum"),
           QStringLiteral("PhilHealth number refused"));
    auto third = OpenWindow();
    FillNewPatient(*third, QStringLiteral("FAITH"), QStringLiteral("NEW"));
    // Differs from the master's 1 on purpose: the logged "update 1" then tells which of the two
    // sources was stored.
    third->txtReligion->setText(QStringLiteral("2"));
    ASSERT_TRUE(search_.PatientMaster.LoadPatient(hosp));
    third->txtHospital[0]->setText(hosp);
    Save(*third);
    // The two logging triggers were not made by Refuse() and survive this.
    DropTriggers();
    EXPECT_EQ(writes(), QStringLiteral("update 1"));
    EXPECT_EQ(religion(hosp), "1");
}

// Two identical counter rows must neither stop the fee nor both move on: the slip takes 300 and a
// single row goes to 301.
TEST_F(RegisterTransactionsTest, TwinChargeSlipCounterRowsGiveOneNumberAndOnlyOneRowIsRaised)
{
    Exec(QStringLiteral("DELETE FROM PATIENT_DATA..tbERChargeSlip"));
    Exec(QStringLiteral("INSERT INTO PATIENT_DATA..tbERChargeSlip (Chargeslip, AssessNum) VALUES ('300', '1'), "
                        "('300', '1')"));
    auto w = OpenWindow();
    FillNewPatient(*w, QStringLiteral("TWINSLIP"), QStringLiteral("ROW"));

    Save(*w);

    EXPECT_EQ(watching_.Texts().join(QStringLiteral(" | ")),
              SavedMessage(w->txtHospital[0]->text(), w->txtHospital[2]->text(), w->txtHospital[3]->text()));
    // The counter value 300 is stored on the charge line as C300T, the number from before the
    // raise.
    EXPECT_EQ(Scalar(QStringLiteral("SELECT RefNum FROM BILLING..tbBillOPDailyOut WHERE IdNum = ? AND ItemID = '5914'"),
                     {w->txtHospital[2]->text()}),
              "C300T");
    QStringList counters;
    for (db::Recordset rs = session_.Conn().OpenRecordset(
             QStringLiteral("SELECT Chargeslip FROM PATIENT_DATA..tbERChargeSlip ORDER BY Chargeslip"));
         !rs.IsEOF(); rs.MoveNext())
        counters << rs.Text(0);
    // An update that picked its row by value alone would raise both and give 301,301.
    EXPECT_EQ(counters.join(u','), "300,301");
}

// ---- Stations registering one new patient at once ------------------------------------------------------------

constexpr int kStations = 6;

// One station: registers the patient once, the moment every station is ready.
TEST(RegisterSamePatient, StationRegistersThePatient)
{
    // The folder is set only for a process started as a station. In an ordinary run it is empty
    // and the test skips itself.
    const QString folder = testsupport::StationFolder();
    if (folder.isEmpty())
        GTEST_SKIP() << "a station of StationsRegisteringOnePatientAtOnceMakeOneMasterRow";
    const int station = testsupport::StationNumber();
    testsupport::StationSession session(folder);
    ASSERT_TRUE(session.SignedIn());
    ui::ScriptedPrompts& prompts = session.Prompts();
    registration::ResetRegistrationValues();
    frmRegister w;
    w.show();
    FillNewPatient(w, QStringLiteral("SAMEPATIENT"), QStringLiteral("JUANA"));
    // Everything slow, from the session to the queued sign-in, is done before the station reports
    // ready, so the clicks fall as close together as possible.
    testsupport::QueueSignIn(prompts);
    ASSERT_TRUE(testsupport::ReadyAndWaitForGo());

    w.cmdSave_Click();
    const QString saved = SavedMessage(w.txtHospital[0]->text(), w.txtHospital[2]->text(), w.txtHospital[3]->text());
    // Which station wins is not fixed, so either outcome is accepted here; the starting test
    // counts the rows. Any other message, such as a lock error, fails the station.
    EXPECT_TRUE(prompts.LastText() == saved || prompts.LastText() == kSameName)
        << "station " << station << ": " << prompts.LastText().toStdString();
}

TEST(RegisterSamePatient, StationsRegisteringOnePatientAtOnceMakeOneMasterRow)
{
    // A process that is itself a station must not start further stations.
    if (!testsupport::StationFolder().isEmpty())
        GTEST_SKIP();
    testsupport::SuiteDb suite(true);
    // The account has to exist before the stations start, because each of them signs in during its
    // save.
    suite.AddUser(QStringLiteral("NURSE1"), QStringLiteral("nurse"));
    db::Connection& c = suite.Conn();
    // Written straight to the shared database before the stations open, as this test has no
    // fixture with SetParameters().
    c.Execute(QStringLiteral("INSERT INTO STATION..tbNurseSetup (Field, value, status) VALUES ('DisableDataSheet', "
                             "'1', '1')"));
    c.Execute(QStringLiteral("INSERT INTO BUILD_FILE..tbCoAddress (ZipCode, Town, Province) SELECT '1100', 'TOWN', "
                             "'PROVINCE' WHERE NOT EXISTS (SELECT 1 FROM BUILD_FILE..tbCoAddress WHERE ZipCode = '1100')"));

    // The name is plain text that the compiler does not check, so it has to be changed together
    // with the station test above.
    testsupport::Stations stations(suite.Folder(), QStringLiteral("RegisterSamePatient.StationRegistersThePatient"),
                                   kStations);
    ASSERT_TRUE(stations.StartTogether());
    // The counts below are final only when every station has ended.
    stations.WaitForAll();

    // With six stations, one insert is kept and the other five have to find it in their own
    // transactions.
    EXPECT_EQ(c.OpenRecordset(QStringLiteral("SELECT COUNT(*) FROM PATIENT_DATA..tbMaster WHERE LastName = ?"),
                              {QStringLiteral("SAMEPATIENT")})
                  .Value(0)
                  .toInt(),
              1);
    // Joined through the hospital number, this also shows that the stations turned away left no
    // visit behind for the same patient.
    EXPECT_EQ(c.OpenRecordset(QStringLiteral("SELECT COUNT(*) FROM PATIENT_DATA..tbERMaster e JOIN PATIENT_DATA..tbMaster "
                                             "m ON m.HospNum = e.HospNum WHERE m.LastName = ?"),
                              {QStringLiteral("SAMEPATIENT")})
                  .Value(0)
                  .toInt(),
              1);
}

} // namespace
