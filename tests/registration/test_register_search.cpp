// The registration window's patient search: the new-patient path, the window filled from the master record, and
// each screening step that refuses, warns or asks for a supervisor.

#include "RegisterFixture.h"

#include "core/CurrentPatient.h"
#include "core/ProgramState.h"
#include "core/frmSupervisorAccessCode.h"
#include "core/frmTransaction_UserValidation.h"
#include "registration/RegistrationState.h"
#include "registration/frmBalanceCheck.h"
#include "registration/frmMasterSearch.h"
#include "registration/frmMessage.h"
#include "platform/ui/MaskedEdit.h"
#include "platform/ui/OptionGroup.h"
#include "support/TestHelpers.h"

#include <QDate>
#include <QDateTime>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>

#include <functional>
#include <vector>

namespace {

using registration::frmRegister;
using testsupport::RegisterTest;

// The one patient these tests search for. The constructor inserts the row under this number, and
// the helpers key their rows on it, so it has to match the master record.
const QString kHosp = QStringLiteral("00007001");
// The patient as the screening messages and the balance window show him: last name, comma, first
// name, middle name. It must agree with the name columns inserted in the constructor, because the
// expected messages are built from it.
const QString kName = QStringLiteral("VILLAROSA, TEODORO MAGSINO");

// Gives a local time the stated number of hours back, as text for the date columns. A smaller
// argument is a later moment: Ago(958) lies two hours after Ago(960).
QString Ago(int hours)
{
    return QDateTime::currentDateTime().addSecs(-3600 * hours).toString(QStringLiteral("yyyy-MM-dd HH:mm:ss"));
}

// Fixture for the searches. The constructor stores a patient whom nothing stops; a test then adds
// the one condition it is about, queues the replies to the expected dialogs and calls Search.
// Tests that run several cases share one database, so each case has to undo or overwrite what the
// one before it left.
class RegisterSearchTest : public RegisterTest {
protected:
    RegisterSearchTest()
    {
        // A returning patient who passes every screening step.
        Exec("INSERT INTO PATIENT_DATA..tbMaster (HospNum, LastName, FirstName, MiddleName, Sex, BirthDate, "
             "BirthPlace, Occupation, TelNum, CivilStatus, Nationality, Religion, HouseStreet, Barangay, ZipCode, "
             "AccountNum, ContactName, ContactAddress, ContactTelNum, ContactRelation, FatherName, MotherName, "
             "SpouseName, EmployerName, EmployerAddress, Educational) VALUES (?, 'VILLAROSA', 'TEODORO', 'MAGSINO', "
             "'M', '1980-05-17 00:00:00', 'LUCENA', 'ACCOUNTANT', '0917-000-7001', '2', '1', '1', '5 ACACIA ST.', "
             "'BAGUMBAYAN', '1100', NULL, 'VILLAROSA, LIZA', '5 ACACIA ST.', '0917-000-7002', 'WIFE', "
             "'VILLAROSA, PABLO', 'MAGSINO, NENA', 'VILLAROSA, LIZA', 'ACME CORP.', 'ORTIGAS', 'COLLEGE')",
             {kHosp});
        // The arguments are positional. Some values differ on purpose from the master row, which
        // makes their source visible: the mobile number is not TelNum, and MANAGER is not the
        // occupation ACCOUNTANT.
        Exec("PATIENT_DATA..sp_Update_Other_Master_Info", {kHosp, "0999-111-7001", "tv@example.com", "MANAGER", "2",
                                                           "1", "8-700-1000", "hr@acme.example", "", "", "", "", "",
                                                           "1", "MAXICARE", "4"},
             true);
        // An UPDATE adds no row, so the tbMaster2 row has to exist by now; keep this after the
        // procedure call.
        Exec("UPDATE PATIENT_DATA..tbMaster2 SET PHICNum = '12-000007001-0' WHERE Hospnum = ?", {kHosp});
    }

    void Exec(const QString& sql, const db::Args& args = {}, bool procedure = false)
    {
        // A procedure is called by its bare name with the arguments in order, while other text
        // runs as a statement with ? placeholders. The flag has to match what sql holds.
        if (procedure)
            session_.Conn().ExecuteProcedure(sql, args);
        else
            session_.Conn().Execute(sql, args);
    }

    void SetParam(const QString& field, const QString& value)
    {
        // Deleting first leaves a single row for the field, even when a test sets it twice.
        Exec("DELETE FROM STATION..tbNurseSetup WHERE Field = ?", {field});
        Exec("INSERT INTO STATION..tbNurseSetup (Field, value, status) VALUES (?, ?, '1')", {field, value});
        // The parameters are held in memory, so without this reload the window would go on using
        // the values read before the insert.
        core::AppParams.LoadParameters();
    }

    // A nursing setting: the window reads them again when it opens.
    void SetNursing(const char* column, bool on)
    {
        // A placeholder can stand for a value but not for a column name, so the column is put into
        // the text. There is no WHERE: the setting changes in every row of the table. Call this
        // before the window is opened.
        Exec(QStringLiteral("UPDATE STATION..tbNursing_Settings SET %1 = ?").arg(QLatin1String(column)), {on ? 1 : 0});
    }

    void AddBalance(double bill, double paid)
    {
        // What counts as unpaid is TotalBill less TotalPayment: 2000.5 and 500 give the 1500.5
        // quoted in the message, while 800 and 800 leave nothing to report.
        Exec("INSERT INTO BILLING..tbBillAccountBalance (IdNum, HospNum, BillingDate, TotalBill, TotalPayment) "
             "VALUES ('000070001', ?, ?, ?, ?)",
             {kHosp, Ago(24 * 30), bill, paid});
    }

    void AddOpenVisit(const QString& idNum, bool registeredAtEr)
    {
        // The null DcrDate is what makes the visit open. It began an hour ago.
        Exec("INSERT INTO PATIENT_DATA..tbOutPatient (IdNum, HospNum, AdmDate, DcrDate, OPDType) "
             "VALUES (?, ?, ?, NULL, 'O')",
             {idNum, kHosp, Ago(1)});
        // The ER row carries the same IdNum as the visit. Its presence decides whether the search
        // treats the visit as one to edit or as one to discharge.
        if (registeredAtEr)
            Exec("INSERT INTO PATIENT_DATA..tbERMaster (IdNum, HospNum, ERNum, PatientClassification, ERDate) "
                 "VALUES (?, ?, '00097001', 'P', ?)",
                 {idNum, kHosp, Ago(1)});
    }

    void Blocklist() { Exec("UPDATE PATIENT_DATA..tbMaster SET PatientStatus = 'B' WHERE HospNum = ?", {kHosp}); }

    // A visit forty days ago that ended with the patient absconding.
    void AddAbscondedVisit()
    {
        // Admitted 960 hours ago and discharged 958 hours ago, so the visit lasted two hours and
        // is closed. It can therefore trigger only the absconded notice, through OPDStatus 'S',
        // and not the handling of an open visit.
        Exec("INSERT INTO PATIENT_DATA..tbOutPatient (IdNum, HospNum, AdmDate, DcrDate, OPDType, OPDStatus) "
             "VALUES ('000097009B', ?, ?, ?, 'O', 'S')",
             {kHosp, Ago(24 * 40), Ago(24 * 40 - 2)});
    }

    // A request from the admitting department; recordStatus null: still open.
    void AddAdmissionNotice(const QVariant& recordStatus, int hoursAgo)
    {
        // The age of the request matters as much as its status: an open one from 2 hours ago stops
        // the registration, one from 14 hours ago is past the 12-hour limit and does not.
        Exec("INSERT INTO PATIENT_DATA..tbER_Admitting_Communication (HOSPNUM, RECORDSTATUS, requestdate) "
             "VALUES (?, ?, ?)",
             {kHosp, recordStatus, Ago(hoursAgo)});
    }

    // Opens the window, types the name and runs the search.
    std::unique_ptr<frmRegister> Search(const QString& last = QStringLiteral("VILLAROSA"),
                                        const QString& first = QStringLiteral("TEODORO"),
                                        const QString& middle = QString())
    {
        // The dialogs run inside cmdSearch_Click, so answers and modal handlers must be queued
        // before this helper is called. The window comes back whatever the outcome, even if the
        // search closed it, so that the tests can inspect it.
        auto w = OpenWindow();
        w->txtName[0]->setText(last);
        w->txtName[1]->setText(first);
        w->txtName[2]->setText(middle);
        w->cmdSearch_Click();
        return w;
    }

    // One screening step: what the database holds for it, the answers to its questions, the one modal window it
    // shows (if any), the message expected and, for a patient let through, the supervisor recorded.
    struct ScreeningCase {
        const char* label;
        // Runs after Screen has removed the traces of the previous case, so it only needs to add
        // what its own case requires.
        std::function<void()> setup;
        // Replies to the message boxes, in the order the questions appear. Each must be used up:
        // the tests check that none is left pending.
        std::vector<ui::Answer> answers;
        // Left empty when no modal window is expected; Screen then registers no handler.
        std::function<void(QDialog&)> modal;
        // The refusal test looks for this among the messages shown; the let-through test wants
        // exactly one message, starting with this text. In both, empty means that no message may
        // appear.
        QString message;
        QString supervisor;
    };

    // Runs the search for the case, starting from the plain patient.
    std::unique_ptr<frmRegister> Screen(const ScreeningCase& c)
    {
        // The cases of a table run one after another in the same test, so the blocklist mark,
        // parameters and visits of the last one are still in the database here.
        Exec("UPDATE PATIENT_DATA..tbMaster SET PatientStatus = NULL WHERE HospNum = ?", {kHosp});
        Exec("DELETE FROM STATION..tbNurseSetup");
        // Clears the parameters from memory too; otherwise a switch set by an earlier case would
        // stay on although its row is gone.
        core::AppParams.LoadParameters();
        // These are the tables the screening cases write to under the hospital number. A case that
        // adds rows elsewhere, such as an ER registration, needs its table cleared as well.
        for (const char* table : {"BILLING..tbBillAccountBalance", "PATIENT_DATA..tbPatient",
                                  "PATIENT_DATA..tbOutPatient", "PATIENT_DATA..tbER_Admitting_Communication"})
            Exec(QStringLiteral("DELETE FROM %1 WHERE HospNum = ?").arg(QLatin1String(table)), {kHosp});
        // The replies and the global registration values outlive a window, so they are emptied
        // along with the database rows.
        prompts_.Clear();
        registration::ResetRegistrationValues();
        core::SupervisorID.clear();
        // Has to come after the clearing above, which would otherwise delete the rows and
        // parameters it adds.
        c.setup();
        for (ui::Answer a : c.answers)
            prompts_.Answer(a);
        if (c.modal)
            prompts_.OnModal(c.modal);
        return Search();
    }

    // Recognises a refused patient. RegSearchPending and RegLoadedFromMaster together tell the
    // outcomes apart: true and false after a reset, false and true for a patient found, false and
    // false for a new patient.
    static void ExpectReset(const frmRegister& w)
    {
        EXPECT_TRUE(w.txtHospital[0]->text().isEmpty());
        EXPECT_TRUE(w.txtName[0]->text().isEmpty());
        EXPECT_FALSE(registration::RegLoadedFromMaster);
        EXPECT_TRUE(w.RegSearchPending);
        EXPECT_TRUE(w.BlocklistSupervisorID.isEmpty());
    }

    // The counterpart of ExpectReset for a patient let through. Callers search by VILLAROSA or by
    // a part of it, so the last name is checked in full as the record holds it.
    static void ExpectFilled(const frmRegister& w)
    {
        EXPECT_EQ(w.txtHospital[0]->text(), kHosp);
        EXPECT_EQ(w.txtName[0]->text(), "VILLAROSA");
        EXPECT_TRUE(registration::RegLoadedFromMaster);
        EXPECT_FALSE(w.RegSearchPending);
        EXPECT_EQ(core::SelectedHospNum, kHosp);
    }
};

TEST_F(RegisterSearchTest, UnknownNamePreparesTheWindowForANewPatient)
{
    // No master row has this name, so the search takes the new-patient path: it selects the type
    // itself and then locks the choice, without asking anything.
    auto w = Search(QStringLiteral("NOSUCHPATIENTNAME"), QStringLiteral("NOBODY"));

    EXPECT_TRUE(w->optType[1]->isChecked());
    EXPECT_FALSE(w->optType[0]->isEnabled());
    EXPECT_FALSE(w->optType[1]->isEnabled());
    for (int i : {0, 2, 3})
        EXPECT_TRUE(w->txtHospital[i]->isReadOnly()) << i;
    // The search counts as done although nothing was loaded, which is what separates a new patient
    // from a window that was reset.
    EXPECT_FALSE(w->RegSearchPending);
    EXPECT_FALSE(registration::RegLoadedFromMaster);
    EXPECT_TRUE(core::SelectedHospNum.isEmpty());
    EXPECT_EQ(w->txtName[0]->text(), "NOSUCHPATIENTNAME"); // the nurse goes on typing
    EXPECT_TRUE(prompts_.Texts().isEmpty());
}

TEST_F(RegisterSearchTest, FoundPatientFillsTheWindowFromTheMasterRecord)
{
    auto w = Search();

    ExpectFilled(*w);
    EXPECT_TRUE(prompts_.Texts().isEmpty()) << prompts_.LastText().toStdString();
    EXPECT_EQ(w->txtName[1]->text(), "TEODORO");
    EXPECT_EQ(w->txtName[2]->text(), "MAGSINO");
    for (QLineEdit* box : w->txtName)
        EXPECT_TRUE(box->isReadOnly());
    EXPECT_TRUE(w->optSex[0]->isChecked());
    EXPECT_EQ(testsupport::Slashed(w->mskBirthDate->Text()), "05/17/1980");
    // Age is whole days divided by 365, with leap days not allowed for, so it steps up a little
    // before the birthday. Someone born on 1980-05-17 reaches 45 after 16425 days, which is 11
    // days before the 45th birthday. The test has to use the same sum as the window or it would
    // fail on those days.
    const int age = int(QDate(1980, 5, 17).daysTo(QDate::currentDate()) / 365);
    EXPECT_EQ(w->txtBirth->text(), QString::number(age));
    // Holds while the computed age is below 60, the age at which the other option is selected.
    EXPECT_TRUE(w->optSenior[1]->isChecked());
    EXPECT_FALSE(w->optType[0]->isEnabled());
    EXPECT_TRUE(w->txtHospital[2]->text().isEmpty());

    // The master row stores codes for nationality, civil status, religion and town; the labels
    // must show the descriptions. Nationality '1' becomes FILIPINO, civil status '2' MARRIED, and
    // ZIP code 1100 the city.
    EXPECT_EQ(w->lblNationality->text(), "FILIPINO");
    EXPECT_EQ(w->txtStreet->text(), "5 ACACIA ST.");
    EXPECT_EQ(w->txtTown->text(), "1100");
    EXPECT_EQ(w->lblTown->text(), "QUEZON CITY, METRO MANILA");
    EXPECT_EQ(w->txtBirthPlace->text(), "LUCENA");
    EXPECT_EQ(w->lblCivil->text(), "MARRIED");
    EXPECT_TRUE(w->fraSpouse->isEnabled());
    EXPECT_EQ(w->lblReligion->text(), "ROMAN CATHOLIC");
    EXPECT_EQ(w->txtSpousename->text(), "VILLAROSA, LIZA");
    EXPECT_EQ(w->txtFather->text(), "VILLAROSA, PABLO"); // CarryParentsInfo is on by default
    EXPECT_EQ(w->txtEmployer->text(), "ACME CORP.");

    // The other master data, the contact, the insurance and employment options.
    EXPECT_EQ(w->txtMobile->text(), "0999-111-7001");
    // Comes from the data passed to sp_Update_Other_Master_Info, not from the Occupation column of
    // the master row.
    EXPECT_EQ(w->txtPosition->text(), "MANAGER");
    EXPECT_EQ(w->txtHousehold->text(), "4");
    EXPECT_EQ(w->txtEmergencyName->text(), "VILLAROSA, LIZA");
    EXPECT_EQ(w->txtEmergencyReltoPx->text(), "WIFE");
    EXPECT_TRUE(w->optHMO[0]->isChecked());
    EXPECT_TRUE(w->optSCcard[1]->isChecked());
    EXPECT_TRUE(w->optPhilhealth[0]->isChecked());
    EXPECT_TRUE(w->optEmployed[0]->isChecked());
    EXPECT_TRUE(w->optEmployeeType[1]->isChecked());
    EXPECT_TRUE(w->optLocation[0]->isChecked());
    // Stored in tbMaster2 by the constructor's last statement, so this shows that the second
    // master table is read as well.
    EXPECT_EQ(w->txtPHIC->text(), "12-000007001-0");
    EXPECT_EQ(w->txtEducAttainment->text(), "COLLEGE");
}

TEST_F(RegisterSearchTest, AccountAgeAndNameRules)
{
    struct Case {
        const char* label;
        // Null and the patient's own hospital number both mean a personal account; another number,
        // such as C001, means a company account.
        QVariant account;
        QVariant birth;    // null: no birth date recorded
        bool editOldName;  // nursing setting EREnableEditOldPxName
        bool company;
        QString accountBox;
        QString age;       // empty: the age box stays empty
        int senior;        // -1: neither option selected
    };
    const QDate today = QDate::currentDate();
    // Counts back in days so that the age does not depend on the day the test runs. 60 * 365 =
    // 21900 days gives exactly 60, a senior; one day less, 21899, divides down to 59, not a
    // senior.
    auto born = [&](int daysAgo) { return QVariant(today.addDays(-daysAgo).toString("yyyy-MM-dd 00:00:00")); };
    const std::vector<Case> cases = {
        {"no account: personal, the hospital number", QVariant(), born(60 * 365), false, false, kHosp, "60", 0},
        {"own number: personal", kHosp, born(60 * 365 - 1), true, false, kHosp, "59", 1},
        {"company account", "C001", QVariant(), false, true, QString(), QString(), -1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.label);
        prompts_.Clear();
        registration::ResetRegistrationValues();
        // Set before Search, because the window takes the nursing settings when it opens.
        SetNursing("EREnableEditOldPxName", c.editOldName);
        // Writes both columns in each case, so nothing carries over from the case before.
        Exec("UPDATE PATIENT_DATA..tbMaster SET AccountNum = ?, BirthDate = ? WHERE HospNum = ?",
             {c.account, c.birth, kHosp});

        auto w = Search();

        ExpectFilled(*w);
        EXPECT_EQ(w->txtAccount->text(), c.accountBox);
        EXPECT_EQ(w->txtAccount->isEnabled(), c.company);
        EXPECT_EQ(w->lblAccount->isEnabled(), c.company);
        if (!c.company)
            EXPECT_TRUE(w->optAccountType[1]->isChecked());
        // A company account locks the names whatever the setting; a personal one follows it.
        EXPECT_EQ(w->txtName[0]->isReadOnly(), c.company || !c.editOldName);
        // Only demands something of the company case, where the hospital number must be read-only.
        // For a personal account the expression is true whatever the box does.
        EXPECT_TRUE(w->txtHospital[0]->isReadOnly() || !c.company);
        if (c.company) {
            EXPECT_TRUE(w->optSex[0]->isEnabled());
            EXPECT_FALSE(w->txtBirth->isReadOnly());
        }
        // Without a birth date the mask stays blank, the age box is empty and neither senior
        // option is chosen, rather than an age being worked out from nothing.
        if (c.birth.isNull())
            EXPECT_EQ(testsupport::Slashed(w->mskBirthDate->Text()), "  /  /    ");
        EXPECT_EQ(w->txtBirth->text(), c.age);
        // Two separate comparisons, so that -1 requires both options to be off.
        EXPECT_EQ(w->optSenior[0]->isChecked(), c.senior == 0);
        EXPECT_EQ(w->optSenior[1]->isChecked(), c.senior == 1);
    }
}

TEST_F(RegisterSearchTest, PatientOnTheWindowIsClearedOnlyWhenTheNurseAgrees)
{
    auto w = OpenWindow();
    // Filled by hand, without a search, to make the window look occupied. That is enough to bring
    // up the question before the next search.
    w->txtHospital[0]->setText(kHosp);
    w->txtName[0]->setText(QStringLiteral("VILLAROSA"));

    prompts_.Answer(ui::Answer::No);
    w->cmdSearch_Click();
    EXPECT_EQ(prompts_.LastText(),
              "Searching new patient will clear the information of the current patient.\n\nDo you want to proceed?");
    EXPECT_EQ(prompts_.Shown().back().title, "Confirmation");
    EXPECT_EQ(w->txtHospital[0]->text(), kHosp);
    EXPECT_EQ(w->txtName[0]->text(), "VILLAROSA");
    EXPECT_FALSE(registration::RegLoadedFromMaster);

    // Yes empties the window; the search then runs without a name and finds nobody.
    prompts_.Answer(ui::Answer::Yes);
    w->cmdSearch_Click();
    EXPECT_TRUE(w->txtHospital[0]->text().isEmpty());
    EXPECT_TRUE(w->txtName[0]->text().isEmpty());
    // With the name cleared, the search ends on the new-patient path, so the window is not left in
    // the plain reset state: RegSearchPending is false.
    EXPECT_TRUE(w->optType[1]->isChecked());
    EXPECT_FALSE(w->RegSearchPending);
}

TEST_F(RegisterSearchTest, ScreeningRefusalsResetTheWindow)
{
    // The message is the one that refuses (or asks).
    const std::vector<ScreeningCase> cases = {
        {"unpaid balance, registration with balance not allowed",
         [&] {
             SetParam("ERDontRegisterWBalance", "1");
             AddBalance(2000.5, 500);
         },
         {}, {}, "Record shows that the patient has an unpaid bill of 1500.5"},
        {"unpaid balance refused in the balance window",
         [&] {
             // With this parameter on, the unpaid balance opens the balance window in place of the
             // message, which is why the case expects no message at all.
             SetParam("ERAllowPrintUnpaidBalance", "1");
             AddBalance(2000, 500);
         },
         {},
         [](QDialog& d) {
             // The cast to a reference throws if some other dialog is open, so it also checks that
             // the right window came up. The other handlers rely on this too.
             auto& f = dynamic_cast<registration::frmBalanceCheck&>(d);
             EXPECT_EQ(f.lblPatientname->text(), kName);
             f.Command2->click();
         },
         {}},
        {"confined",
         [&] {
             // A null DcrDate in tbPatient marks the patient as still confined.
             Exec("INSERT INTO PATIENT_DATA..tbPatient (IDNum, HospNum, AdmDate, DcrDate) VALUES ('000087001', ?, ?, "
                  "NULL)",
                  {kHosp, Ago(30)});
         },
         {}, {}, "Record shows that patient " + kName + " is currently confined."},
        {"blocklisted, No",
         [&] { Blocklist(); },
         {ui::Answer::No}, {},
         "Record shows that patient " + kName +
             " is tagged as blocklisted! Do you still want to register the patient?"},
        {"blocklisted, Yes, no supervisor",
         [&] { Blocklist(); },
         {ui::Answer::Yes},
         [](QDialog& d) { dynamic_cast<core::frmSupervisorAccessCode&>(d).reject(); },
         "Record shows that patient " + kName + " is tagged as blocklisted!"},
        {"absconded, No",
         [&] {
             // The absconded notice appears only with this parameter on; the let-through test runs
             // the same visit without it and sees no question.
             SetParam("ERNotifyAbsconded", "1");
             AddAbscondedVisit();
         },
         {ui::Answer::No}, {},
         "Patient was tagged as Absconded from his/her last visit to the hospital. Would you like to continue "
         "registration?"},
        {"tagged for admission two hours ago",
         [&] { AddAdmissionNotice(QVariant(), 2); },
         {}, {},
         "Record shows that patient " + kName +
             " was tagged for admission within the past 12 hours.\n\nPlease double-check at the admitting "
             "department."},
    };
    for (const ScreeningCase& c : cases) {
        SCOPED_TRACE(c.label);
        auto w = Screen(c);

        ExpectReset(*w);
        // Nothing may be left over: an unused answer would mean that a question the case expects
        // was not asked.
        EXPECT_EQ(prompts_.Pending(), 0);
        if (!c.message.isEmpty())
            EXPECT_NE(FindMessage(c.message), nullptr) << prompts_.Texts().join(" | ").toStdString();
        else
            EXPECT_TRUE(prompts_.Texts().isEmpty()) << prompts_.LastText().toStdString();
    }
    // The unpaid bill is a critical notice, the blocklist question a critical question.
    Blocklist();
    // The last case's admission notice is still stored, since only Screen removes it. It does not
    // add a second message because answering No to the blocklist question ends the screening
    // first.
    prompts_.Clear();
    prompts_.Answer(ui::Answer::No);
    auto w = Search();
    // An ASSERT, because the next lines index the first entry and must not run on an empty list.
    ASSERT_EQ(prompts_.Shown().size(), 1u);
    EXPECT_EQ(prompts_.Shown()[0].icon, ui::Icon::Critical);
    EXPECT_EQ(prompts_.Shown()[0].buttons, ui::Buttons::YesNo);
}

TEST_F(RegisterSearchTest, ScreeningStepsThatLetThePatientThrough)
{
    // The message is the one message shown; empty: none.
    const std::vector<ScreeningCase> cases = {
        {"unpaid balance, registration with balance allowed",
         [&] { AddBalance(1200, 0); }, {}, {}, "Record shows that the patient has an unpaid bill of 1200."},
        {"unpaid balance released in the balance window (DontRegisterWBalance not consulted)",
         [&] {
             SetParam("ERAllowPrintUnpaidBalance", "1");
             // Would refuse the patient by itself, as the refusal test shows. It is set here to
             // prove that a release in the balance window settles the matter and this check is not
             // reached.
             SetParam("ERDontRegisterWBalance", "1");
             AddBalance(1200, 0);
         },
         {},
         [](QDialog& d) {
             // Stands in for the release made in the window. The flag is set before the dialog is
             // accepted, since the search resumes as soon as the dialog closes.
             registration::RegAllowWithBalance = true;
             d.accept();
         },
         {}},
        {"fully paid earlier account", [&] { AddBalance(800, 800); }, {}, {}, {}},
        {"blocklisted, a supervisor allows",
         [&] {
             // The user must exist before the search, as the access-code dialog is filled in with
             // this ID and code.
             session_.AddUser("SUPER1", "boss", "33", "REYES", "JOSE");
             Blocklist();
         },
         {ui::Answer::Yes},
         [](QDialog& d) {
             auto& f = dynamic_cast<core::frmSupervisorAccessCode&>(d);
             f.txtUserID->setText("SUPER1");
             f.txtAccessCode->setText("boss");
             f.cmdOption[0]->click();
         },
         "Record shows that patient " + kName + " is tagged as blocklisted!", "SUPER1"},
        {"absconded, notice switched off",
         [&] {
             AddAbscondedVisit();
         },
         {}, {}, {}},
        {"absconded, Yes",
         [&] {
             SetParam("ERNotifyAbsconded", "1");
             AddAbscondedVisit();
         },
         {ui::Answer::Yes}, {}, "Patient was tagged as Absconded"},
        {"admission notice set aside (S)",
         [&] { AddAdmissionNotice("S", 1); },
         {}, {}, {}},
        {"admission notice set aside (R)",
         [&] { AddAdmissionNotice("R", 1); },
         {}, {}, {}},
        {"admission notice older than 12 hours",
         [&] { AddAdmissionNotice(QVariant(), 14); },
         {}, {}, {}},
    };
    for (const ScreeningCase& c : cases) {
        SCOPED_TRACE(c.label);
        auto w = Screen(c);

        ExpectFilled(*w);
        EXPECT_EQ(prompts_.Pending(), 0);
        const QStringList texts = prompts_.Texts();
        if (c.message.isEmpty()) {
            EXPECT_TRUE(texts.isEmpty()) << texts.join(" | ").toStdString();
        } else {
            // Stops the test here unless there is exactly one message, so texts[0] below is valid.
            ASSERT_EQ(texts.size(), 1) << texts.join(" | ").toStdString();
            EXPECT_TRUE(texts[0].startsWith(c.message)) << texts[0].toStdString();
        }
        // Empty in every case but the blocklist override, where the ID of the supervisor who
        // signed in must be kept.
        EXPECT_EQ(w->BlocklistSupervisorID, c.supervisor);
    }
}

TEST_F(RegisterSearchTest, OpenOutPatientVisitWithAutomaticDischarge)
{
    SetParam("ERAutoDischargeOPD", "1");

    // A visit the ER never registered is marked for discharge; the already-registered dialog does not come.
    AddOpenVisit(QStringLiteral("000097001B"), false);
    auto w = Search();
    ExpectFilled(*w);
    // The visit is only noted on the window for discharge. It does not become the selected visit,
    // so SelectedIdNum and the visit box stay empty and the patient is registered anew.
    EXPECT_EQ(w->OPDVisitToDischarge, "000097001B");
    EXPECT_TRUE(core::SelectedIdNum.isEmpty());
    EXPECT_TRUE(w->txtHospital[2]->text().isEmpty());
    EXPECT_TRUE(prompts_.Shown().empty());

    // A visit with an ER registration stays the visit to edit: the dialog asks, and Exit resets the window.
    Exec("DELETE FROM PATIENT_DATA..tbOutPatient WHERE HospNum = ?", {kHosp});
    // The earlier visit was deleted just before, so this is the only open one and the search
    // cannot pick the other.
    AddOpenVisit(QStringLiteral("000097002B"), true);
    prompts_.Clear();
    QString askedFor;
    prompts_.OnModal([&](QDialog& d) {
        auto& m = dynamic_cast<registration::frmMessage&>(d);
        // Read while the dialog is open, because the reset after Exit clears SelectedIdNum before
        // Search returns.
        askedFor = core::SelectedIdNum;
        m.cmdCancel->click();
    });
    auto again = Search();
    EXPECT_EQ(askedFor, "000097002B");
    EXPECT_TRUE(again->OPDVisitToDischarge.isEmpty());
    EXPECT_EQ(registration::RegMessageAnswer, "C");
    EXPECT_TRUE(core::SelectedHospNum.isEmpty());
    EXPECT_TRUE(core::SelectedIdNum.isEmpty());
    ExpectReset(*again);
}

TEST_F(RegisterSearchTest, EditFromTheAlreadyRegisteredDialogKeepsTheVisitsPlan)
{
    AddOpenVisit(QStringLiteral("000097003B"), true); // classification "P"
    // Gives the stored visit a plan and LOA number of its own, so the check on txtLOANum can tell
    // a loaded visit from a fresh registration.
    Exec("UPDATE PATIENT_DATA..tbOutPatient SET LOANum = 'LOA-55', HospPlan = 'P' WHERE IdNum = '000097003B'");
    prompts_.OnModal([](QDialog& d) { dynamic_cast<registration::frmMessage&>(d).cmdEdit->click(); });

    auto w = Search();

    EXPECT_EQ(registration::RegMessageAnswer, "E");
    EXPECT_EQ(w->txtHospital[2]->text(), "000097003B");
    EXPECT_EQ(w->txtName[0]->text(), "VILLAROSA");
    EXPECT_TRUE(w->optClass[1]->isChecked()) << "the stored classification, not Walk-In/Cash";
    EXPECT_FALSE(w->optClass[0]->isChecked());
    EXPECT_EQ(w->txtLOANum->text(), "LOA-55");
}

TEST_F(RegisterSearchTest, RevokeFromTheAlreadyRegisteredDialog)
{
    AddOpenVisit(QStringLiteral("000097002B"), true);
    // Queued together with the sign-in and the Yes below, before the search starts: revoking runs
    // its whole course inside the search click.
    prompts_.OnModal([](QDialog& d) { dynamic_cast<registration::frmMessage&>(d).cmdRevoke->click(); });
    QueueSignIn();
    prompts_.Answer(ui::Answer::Yes);

    auto w = Search();

    EXPECT_EQ(registration::RegMessageAnswer, "R");
    EXPECT_EQ(Count("SELECT COUNT(*) FROM PATIENT_DATA..tbERMaster WHERE IdNum = '000097002B'"), 0);
    EXPECT_EQ(prompts_.LastText(), "Patient's registration successfully revoked.");
    // Revoking closes the window, but the test still owns the object and can read its boxes.
    EXPECT_FALSE(w->isVisible());
    EXPECT_TRUE(w->txtHospital[0]->text().isEmpty()); // the search did not fill the closed window
}

TEST_F(RegisterSearchTest, MasterSearchWindow)
{
    SetNursing("UseMasterSearchPx", true);
    struct Case {
        const char* label;
        QString pick;
        bool found;
        QString message;
    };
    const std::vector<Case> cases = {
        {"picked a patient", kHosp, true, {}},
        {"closed without a pick: a new patient", {}, false, {}},
        {"picked a number without a record", "99999999", false, "Invalid patient record."},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.label);
        prompts_.Clear();
        registration::ResetRegistrationValues();
        registration::MasterPickHospNum = QStringLiteral("STALE");
        QString lastNameShown;
        prompts_.OnModal([&](QDialog& d) {
            auto& m = dynamic_cast<registration::frmMasterSearch&>(d);
            lastNameShown = m.txtName[0]->text();
            // The search takes its result from this variable, not from how the dialog ended: the
            // handler rejects the dialog in every case, yet the first one still fills the window.
            registration::MasterPickHospNum = c.pick;
            m.reject();
        });

        // Only part of the last name, which must be handed on to the master search window. After a
        // pick the box shows VILLAROSA, proving that the name then comes from the record.
        auto w = Search(QStringLiteral("VILLA"), QString());

        EXPECT_EQ(lastNameShown, "VILLA");
        if (c.found) {
            ExpectFilled(*w);
        } else {
            EXPECT_FALSE(registration::RegLoadedFromMaster);
            EXPECT_TRUE(w->txtHospital[0]->text().isEmpty());
            EXPECT_EQ(w->txtName[0]->text(), "VILLA"); // not reset
        }
        // Closing without a pick leads to the new-patient path. A number without a record gives
        // the message instead, so the new-patient settings are not checked for it.
        if (!c.found && c.message.isEmpty()) {
            EXPECT_TRUE(w->optType[1]->isChecked());
            EXPECT_TRUE(w->txtHospital[0]->isReadOnly());
        }
        EXPECT_EQ(prompts_.Texts().join("|"), c.message);
    }
}

TEST_F(RegisterSearchTest, DatabaseErrorShowsTheErrorBoxAndLeavesTheWindowAsTheStepLeftIt)
{
    db::Connection& conn = session_.Conn();
    // Removing the table makes the balance check fail in the middle of a search that has already
    // found the patient. The native statement needs the real schema name in place of the
    // double-dot form used elsewhere.
    conn.ExecuteNative(QStringLiteral("DROP TABLE %1.tbBillAccountBalance").arg(conn.SchemaName("BILLING")));

    auto w = Search();

    ASSERT_EQ(prompts_.Texts().size(), 1);
    EXPECT_TRUE(prompts_.LastText().endsWith("Please notify your IT department.")) << prompts_.LastText().toStdString();
    EXPECT_EQ(w->txtName[0]->text(), "VILLAROSA"); // not reset
    EXPECT_TRUE(w->txtName[0]->isReadOnly());      // the found patient's names were locked before the failure
    // Names locked but hospital number still blank: the failure falls between finding the patient
    // and filling the window, and the error path undoes neither.
    EXPECT_TRUE(w->txtHospital[0]->text().isEmpty());
    EXPECT_FALSE(registration::RegLoadedFromMaster);
}

} // namespace
