// The requests tab's Save: the checks before the sign-in, the rows one save writes (requests with the numbers the
// log book drew, laboratory work rows, bill adjustments, direct charges, the approval number), that a fault at any
// step leaves nothing written and the basket whole, and that two stations saving at once stay apart.

#include "ChartEntryFixture.h"

#include "chart/ChartData.h"
#include "chart/RequestSave.h"
#include "core/OrderBasket.h"
#include "core/ProgramState.h"
#include "core/modPatientLookups.h"
#include "core/modRequestValues.h"
#include "platform/suitedb/SuiteDb.h"

#include <QDialog>
#include <QPushButton>
#include <QSet>

#include <thread>

using testsupport::ChartEntryTest;
using F = chart::frmFinal;
namespace basket = core::basket;

namespace {

class RequestSaveTest : public ChartEntryTest {
protected:
    void SetUp() override
    {
        ChartEntryTest::SetUp();
        core::RegisterWindow(core::windows::frmRequestingDoctor,
                             {[this](const core::WindowValues&) {
                                  ++doctorAsked;
                                  core::RequestingDoctorCode = QStringLiteral("1001");
                                  core::RequestingDoctorName = QStringLiteral("DR. REQUESTING");
                                  if (duringDoctor)
                                      duringDoctor();
                                  return core::WindowValues();
                              },
                              {}});
    }
    void TearDown() override
    {
        core::UnregisterWindow(core::windows::frmRequestingDoctor);
        ChartEntryTest::TearDown();
    }

    // The chart of the demo admission (or the ER visit) on the requests tab, the lab form's procedure counted.
    F& OpenRequests(bool erVisit = false)
    {
        F& w = erVisit ? OpenOn(F::TabRequests, kErHospNum, kErIdNum, false) : OpenOn(F::TabRequests);
        // The demo admission has a discharge notice: requests are sent all the same unless a case asks otherwise.
        core::NurseNoRequestingAfterFinalNotice = false;
        prompts_.Clear();
        w.procs.BuildLabRequestForm = [this, &w] {
            ++labForms;
            basketEmptyAtLabForm = basket::IsEmpty(*w.mshflexOrders);
            transplantAtLabForm = core::PatientTransplantFlag;
        };
        return w;
    }

    static basket::Row Exam(const QString& dept, const QString& code, const QString& description,
                            const QString& amount = QStringLiteral(" 150"), const QString& stat = QStringLiteral("N"))
    {
        basket::Row r{};
        r[basket::Dept] = dept;
        r[basket::Code] = code;
        r[basket::Description] = description;
        r[basket::Qty] = QStringLiteral("1");
        r[basket::Amount] = amount;
        r[basket::Section] = dept == QLatin1String("LB") ? QStringLiteral("HEM") : QString();
        r[basket::Stat] = stat;
        r[basket::Remarks] = QStringLiteral("FOR WORK-UP");
        r[basket::Specimen] = dept == QLatin1String("LB") ? QStringLiteral("BLD") : QString();
        r[basket::AMPickUp] = QStringLiteral("0");
        return r;
    }
    // Three laboratory exams and one X-ray exam.
    static void FillBasket(F& w)
    {
        basket::Add(*w.mshflexOrders, Exam("LB", "CBC", "COMPLETE BLOOD COUNT", " 150", "Y"));
        basket::Add(*w.mshflexOrders, Exam("LB", "FBS", "FASTING BLOOD SUGAR", " 120"));
        basket::Add(*w.mshflexOrders, Exam("LB", "UA", "URINALYSIS", " 80"));
        basket::Add(*w.mshflexOrders, Exam("XR", "CXR", "CHEST PA", " 400"));
    }
    static void DirectChargingOn()
    {
        core::HospLBDirectCharging = core::HospXRDirectCharging = core::HospUSDirectCharging = true;
        core::HospCTDirectCharging = core::HospHSDirectCharging = true;
    }
    void Save(F& w)
    {
        QueueSignIn();
        w.cmdSave->click();
        Settle();
    }

    int Requests(const QString& idNum = kIdNum)
    {
        return Count(QStringLiteral("SELECT COUNT(*) FROM STATION..tbNurseCommunicationFile WHERE IDNUM = ? AND "
                                    "SessionID IS NOT NULL"),
                     {idNum});
    }
    int StatRows() { return Count(QStringLiteral("SELECT COUNT(*) FROM STATION..tbNurse_StatRequest")); }
    int BillLines(const QString& idNum = kIdNum)
    {
        return Count(QStringLiteral("SELECT COUNT(*) FROM BILLING..tbBillDailyBill WHERE IdNum = ? AND UserID = 'NURSE1'"),
                     {idNum}) +
               Count(QStringLiteral("SELECT COUNT(*) FROM BILLING..tbBillOPDailyOut WHERE IdNum = ? AND RefNum LIKE 'LR%'"),
                     {idNum});
    }
    int Adjustments() { return Count(QStringLiteral("SELECT COUNT(*) FROM BILLING..tbBillAdjustInfo")); }
    QStringList Column(const QString& sql, const db::Args& args = {})
    {
        QStringList values;
        const db::Recordset rs = session_.Conn().OpenRecordset(sql, args);
        for (const auto& row : rs.Rows())
            values << row[0].toString();
        return values;
    }
    bool ErrorBoxShown(const QString& part)
    {
        for (const QString& text : MessageTexts())
            if (text.contains(part) && text.contains(QStringLiteral("Please notify your IT department.")))
                return true;
        return false;
    }
    // A trigger refusing the statement (the test's message in the error).
    void Refuse(const QString& database, const QString& table, const QString& event)
    {
        session_.Conn().ExecuteNative(QStringLiteral("CREATE TRIGGER \"%1\".refuse_%2 BEFORE %3 ON %2 BEGIN "
                                                     "SELECT RAISE(ABORT, 'refused by the test'); END")
                                          .arg(session_.Conn().SchemaName(database), table, event));
    }

    int doctorAsked = 0;
    int labForms = 0;
    bool basketEmptyAtLabForm = false;
    QString transplantAtLabForm;
    std::function<void()> duringDoctor;
};

TEST_F(RequestSaveTest, SavesEveryRowWithItsOwnNumberChargesAtOnceAndEmptiesTheBasketBeforeTheForm)
{
    F& w = OpenRequests();
    DirectChargingOn();
    FillBasket(w);
    // The same exam twice: each row keeps the number drawn for it.
    basket::Add(*w.mshflexOrders, Exam("LB", "CBC", "COMPLETE BLOOD COUNT"));
    core::PatientTransplantFlag = QStringLiteral("1");
    core::LabRequestNum = QStringLiteral("OLD");
    // The patient list went over to its out-patients meanwhile: the requests are still the admission's.
    core::InOutPatient = QStringLiteral("O");
    Save(w);

    EXPECT_EQ(doctorAsked, 1);
    ASSERT_EQ(Requests(), 5) << MessageTexts().join(" | ").toStdString();
    const QStringList numbers = Column(QStringLiteral("SELECT RequestNum FROM STATION..tbNurseCommunicationFile "
                                                      "WHERE IDNUM = ? AND SessionID IS NOT NULL ORDER BY RequestNum"),
                                       {kIdNum});
    EXPECT_EQ(QSet<QString>(numbers.begin(), numbers.end()).size(), 5);
    // The row as the log book keeps it.
    const db::Recordset cbc = session_.Conn().OpenRecordset(
        QStringLiteral("SELECT TOP 1 * FROM STATION..tbNurseCommunicationFile WHERE IDNUM = ? AND ItemID = 'CBC' "
                       "AND SessionID IS NOT NULL ORDER BY RequestNum"),
        {kIdNum});
    EXPECT_EQ(cbc.Text("RevenueID"), "LB");
    EXPECT_EQ(cbc.Text("PatientKind"), "I");
    EXPECT_EQ(cbc.Text("Stat"), "Y");
    EXPECT_EQ(cbc.Text("DoctorID"), "1001");
    EXPECT_EQ(cbc.Text("DoctorName"), "DR. REQUESTING");
    EXPECT_EQ(cbc.Text("UserID"), "NURSE1");
    EXPECT_EQ(cbc.Text("Specimen"), "BLD");
    EXPECT_EQ(cbc.Text("TransplantFlag"), "1");
    EXPECT_EQ(cbc.Value("Portable").toInt(), 0);
    EXPECT_TRUE(cbc.Text("RECORDSTATUS").isEmpty());
    EXPECT_EQ(db::ParseDateText(cbc.Text("RequestDate")), ServerClock());
    // Every laboratory row is in the work table under its own request.
    const QStringList statNumbers = Column(QStringLiteral("SELECT RequestNum FROM STATION..tbNurse_StatRequest "
                                                          "WHERE UserID = 'NURSE1' AND ItemID = 'CBC'"));
    ASSERT_EQ(statNumbers.size(), 2);
    EXPECT_NE(statNumbers[0], statNumbers[1]);
    EXPECT_EQ(StatRows(), 4);
    // The laboratory charge under one reference, the X-ray charge under its request.
    EXPECT_EQ(Count(QStringLiteral("SELECT COUNT(*) FROM BILLING..tbBillDailyBill WHERE IdNum = ? AND RevenueID = 'LB' "
                                   "AND RefNum = ?"),
                    {kIdNum, core::LabReferenceNum}),
              4);
    EXPECT_TRUE(core::LabReferenceNum.startsWith("LR"));
    EXPECT_TRUE(statNumbers.contains(core::LabRequestNum));
    EXPECT_EQ(Count(QStringLiteral("SELECT COUNT(*) FROM BILLING..tbBillDailyBill WHERE IdNum = ? AND RevenueID = 'XR' "
                                   "AND RefNum LIKE 'XR%'"),
                    {kIdNum}),
              1);
    // Sent once: the basket was empty when the form was built, with the flags as the save used them.
    EXPECT_EQ(labForms, 1);
    EXPECT_TRUE(basketEmptyAtLabForm);
    EXPECT_EQ(transplantAtLabForm, "1");
    EXPECT_TRUE(basket::IsEmpty(*w.mshflexOrders));
    EXPECT_TRUE(w.cmdSave->isEnabled());
    EXPECT_EQ(Adjustments(), 0);
    // The status lists were read again: the five show as pending, the request number in the last column.
    ui::FlexGrid& pending = *w.mshflexProcessed[1];
    QStringList listed;
    for (int row = 1; row < pending.Rows(); ++row)
        listed << pending.TextMatrix(row, pending.Cols() - 1).trimmed();
    for (const QString& number : numbers)
        EXPECT_TRUE(listed.contains(number)) << number.toStdString();
}

TEST_F(RequestSaveTest, RefusalsBeforeTheSignInSaveNothingAndKeepTheBasket)
{
    struct Case {
        const char* name;
        std::function<void(F&)> arrange;
        const char* message;
        bool basketKept;
    };
    const Case cases[] = {
        {"empty basket", [](F& w) { basket::RemoveRow(*w.mshflexOrders, 1); },
         "No data to save. Please enter requests for this patient.", true},
        {"discharge notice",
         [this](F&) {
             core::NurseNoRequestingAfterFinalNotice = true;
             Exec("INSERT INTO STATION..TBNURSEDISCHARGENOTICE (IDNUM, RECORDSTATUS) VALUES (?, 'P')", {kIdNum});
         },
         "You have to revoke the discharge order to send additional requests.", true},
        {"blank admitting diagnosis",
         [this](F&) {
             core::SiteCode = QStringLiteral("ZELK");
             Exec("UPDATE PATIENT_DATA..tbPatientHistory SET ADMDiagnosis = NULL WHERE IDNum = ?", {kIdNum});
         },
         "Can't save request with blank admitting diagnosis.", true},
        {"moved to another room",
         [this](F&) {
             Exec("INSERT INTO BUILD_FILE..tbCoRoom (RoomID, StationID) VALUES ('9305', 'NS3')");
             Exec("UPDATE PATIENT_DATA..tbPatient SET RoomID = '9305' WHERE IDNum = ?", {kIdNum});
         },
         "Patient is transfered to room 9305  -NS3", false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        F& w = OpenRequests();
        basket::Add(*w.mshflexOrders, Exam("LB", "CBC", "COMPLETE BLOOD COUNT"));
        c.arrange(w);
        prompts_.Clear();
        w.cmdSave->click();
        Settle();
        EXPECT_TRUE(MessageTexts().join("|").contains(QString::fromLatin1(c.message))) << MessageTexts().join(" | ").toStdString();
        EXPECT_EQ(doctorAsked, 0);
        EXPECT_EQ(Requests(), 0);
        // No sign-in was asked.
        for (const ui::Prompt& p : prompts_.Shown())
            EXPECT_NE(p.kind, ui::Prompt::Kind::Modal);
        if (c.basketKept && std::string(c.name) != "empty basket")
            EXPECT_EQ(w.mshflexOrders->TextMatrix(1, basket::Code), "CBC");
        if (!c.basketKept)
            EXPECT_TRUE(basket::IsEmpty(*w.mshflexOrders));
        delete chart::OpenChart();
        Settle();
        core::NurseNoRequestingAfterFinalNotice = false;
        core::SiteCode.clear();
    }
}

TEST_F(RequestSaveTest, CancelledSignInAndMissingApprovalNumberKeepTheBasket)
{
    F& w = OpenRequests(true);
    basket::Add(*w.mshflexOrders, Exam("XR", "CXR", "CHEST PA"));
    prompts_.Clear();
    // Nobody signs in: no message, nothing saved.
    prompts_.OnModal([](QDialog& d) { d.reject(); });
    w.cmdSave->click();
    Settle();
    EXPECT_TRUE(MessageTexts().isEmpty()) << MessageTexts().join(" | ").toStdString();
    EXPECT_EQ(doctorAsked, 0);
    // An out-patient visit with the approval number asked: blanks are refused after the doctor was asked.
    Parameter(QStringLiteral("ShowApprovalNo"), QStringLiteral("1"));
    ASSERT_TRUE(core::AppParams.ShowApprovalNo());
    prompts_.AnswerInput(QStringLiteral("   "));
    Save(w);
    EXPECT_EQ(doctorAsked, 1);
    EXPECT_TRUE(MessageTexts().contains("Please enter 'Approval Number' and click ok for verification."));
    EXPECT_EQ(Requests(kErIdNum), 0);
    EXPECT_EQ(w.mshflexOrders->TextMatrix(1, basket::Code), "CXR");
    EXPECT_TRUE(w.cmdSave->isEnabled());
    // Typed: stored with the requests and logged.
    prompts_.AnswerInput(QStringLiteral("HMO-778"));
    Save(w);
    EXPECT_EQ(Requests(kErIdNum), 1);
    EXPECT_EQ(Column("SELECT HMOApprovalNum FROM PATIENT_DATA..tboutpatient WHERE IDNum = ?", {kErIdNum}),
              QStringList{"HMO-778"});
    EXPECT_EQ(Count("SELECT COUNT(*) FROM STATION..tbStationLogs WHERE Remarks = 'Update HMO ApprovalNum:HMO-778'"), 1);
}

// A fault at any step of the transaction: no request, work row, charge, adjustment or approval number stays; the
// error box shows once the transaction is over; the basket and the window stay as they were.
TEST_F(RequestSaveTest, AFaultAtAnyStepLeavesNoRowsAndTheBasketWhole)
{
    struct Step {
        const char* database;
        const char* table;
        const char* event;
    };
    const Step steps[] = {
        {"STATION", "tbNurse_StatRequest", "DELETE"},   // emptying the work rows
        {"STATION", "tbNurseRequestCounter", "UPDATE"}, // drawing the request number
        {"STATION", "TBNURSECOMMUNICATIONFILE", "INSERT"},
        {"STATION", "tbNurse_DepartmentCharging", "INSERT"},
        {"STATION", "tbNurse_StatRequest", "INSERT"},
        {"BILLING", "tbBillAdjustInfo", "INSERT"},
        {"BILLING", "tbBillOPDailyOut", "INSERT"},          // direct charging
        {"STATION", "TBNURSECOMMUNICATIONFILE", "UPDATE"}, // the charge marked on the request
        {"PATIENT_DATA", "tbOutPatient", "UPDATE"},         // the approval number
    };
    Parameter(QStringLiteral("ShowApprovalNo"), QStringLiteral("1"));
    // An earlier save's work row of the user, which the failed save must not take away.
    Exec("INSERT INTO STATION..tbNurse_StatRequest (UserID, SessionID, ItemID) VALUES ('NURSE1', @@SPID, 'OLD')");
    const int billed = Count("SELECT COUNT(*) FROM BILLING..tbBillOPDailyOut WHERE IdNum = ?", {kErIdNum});
    for (const Step& s : steps) {
        SCOPED_TRACE(std::string(s.table) + " " + s.event);
        F& w = OpenRequests(true);
        DirectChargingOn();
        FillBasket(w);
        duringDoctor = [] { core::SupervisorID = QStringLiteral("SUP1"); };
        Refuse(s.database, s.table, s.event);
        prompts_.Clear();
        prompts_.AnswerInput(QStringLiteral("HMO-1"));
        Save(w);

        EXPECT_TRUE(ErrorBoxShown(QStringLiteral("refused by the test"))) << MessageTexts().join(" | ").toStdString();
        EXPECT_EQ(Requests(kErIdNum), 0);
        EXPECT_EQ(Count("SELECT COUNT(*) FROM STATION..tbNurse_StatRequest"), 1);
        EXPECT_EQ(Count("SELECT COUNT(*) FROM STATION..tbNurse_DepartmentCharging"), 0);
        EXPECT_EQ(Count("SELECT COUNT(*) FROM BILLING..tbBillOPDailyOut WHERE IdNum = ?", {kErIdNum}), billed);
        EXPECT_EQ(Adjustments(), 0);
        EXPECT_EQ(Count("SELECT COUNT(*) FROM PATIENT_DATA..tboutpatient WHERE IDNum = ? AND HMOApprovalNum = 'HMO-1'",
                        {kErIdNum}),
                  0);
        EXPECT_EQ(Column("SELECT LastNumber FROM STATION..tbNurseRequestCounter WHERE CounterName = 'REQUESTNUM'"),
                  QStringList{"1000"});
        ASSERT_EQ(w.mshflexOrders->Rows(), 5);
        EXPECT_EQ(w.mshflexOrders->TextMatrix(4, basket::Code), "CXR");
        EXPECT_EQ(labForms, 0);
        EXPECT_TRUE(core::LabReferenceNum.isEmpty());
        EXPECT_FALSE(w.Unloaded());
        EXPECT_TRUE(w.cmdSave->isEnabled());
        session_.Conn().ExecuteNative(QStringLiteral("DROP TRIGGER \"%1\".refuse_%2")
                                          .arg(session_.Conn().SchemaName(s.database), s.table));
        delete chart::OpenChart();
        Settle();
        core::SupervisorID.clear();
    }
}

// Bill adjustments stand only for a supervisor who signed in during this save; the values are used once.
TEST_F(RequestSaveTest, OnlyASupervisorSignedInDuringTheSaveWritesBillAdjustments)
{
    F& w = OpenRequests();
    // What an earlier sign-in elsewhere left writes nothing, and stays for the windows that read it.
    core::SupervisorID = QStringLiteral("SUP0");
    core::ValidationRemarks = QStringLiteral("Allowed ");
    basket::Add(*w.mshflexOrders, Exam("XR", "CXR", "CHEST PA"));
    Save(w);
    EXPECT_EQ(Requests(), 1);
    EXPECT_EQ(Adjustments(), 0);
    EXPECT_EQ(core::SupervisorID, "SUP0");

    // A supervisor signs in while the save asks its questions: every row gets its adjustment, under its own request.
    duringDoctor = [] {
        core::SupervisorID = QStringLiteral("SUP1 ");
        core::ValidationRemarks = QStringLiteral("Allowed ");
    };
    basket::Add(*w.mshflexOrders, Exam("XR", "CXR", "CHEST PA", " 400"));
    basket::Add(*w.mshflexOrders, Exam("LB", "CBC", "COMPLETE BLOOD COUNT", " 150", "Y"));
    basket::Add(*w.mshflexOrders, Exam("XR", "CXR", "CHEST PA", " 400")); // the same exam again, both pending
    Save(w);
    const db::Recordset rs = session_.Conn().OpenRecordset(
        "SELECT a.SupervisorID, a.Amount, a.Quantity, a.Remarks, a.RefNum, r.ItemID FROM BILLING..tbBillAdjustInfo a "
        "JOIN STATION..tbNurseCommunicationFile r ON r.RequestNum = a.RefNum ORDER BY a.AdjustID");
    ASSERT_EQ(rs.RecordCount(), 3);
    EXPECT_EQ(Count("SELECT COUNT(DISTINCT RefNum) FROM BILLING..tbBillAdjustInfo"), 3);
    EXPECT_EQ(rs.Text("SupervisorID"), "SUP1");
    EXPECT_DOUBLE_EQ(rs.Value("Amount").toDouble(), 400);
    EXPECT_EQ(rs.Text("ItemID"), "CXR");
    EXPECT_EQ(rs.Text("Remarks"), "Allowed Note: By pass Cash Basis Condition For STAT Request.");
    EXPECT_TRUE(core::SupervisorID.isEmpty() || core::SupervisorID == "SUP0");
    EXPECT_TRUE(core::ValidationRemarks.isEmpty());

    // The next save, with nobody signing in, writes none.
    duringDoctor = nullptr;
    core::SupervisorID.clear();
    basket::Add(*w.mshflexOrders, Exam("XR", "CXR", "CHEST PA"));
    Save(w);
    EXPECT_EQ(Adjustments(), 3);
}

TEST_F(RequestSaveTest, PreviousSampleRowsStayOutOfTheWorkTableAndItsFormWhenAsked)
{
    F& w = OpenRequests();
    DirectChargingOn();
    core::SiteCode = QStringLiteral("BALQ"); // the long form carries the include-previous-sample flag
    Parameter(QStringLiteral("DontPrintToInclude"), QStringLiteral("1"));
    core::LabReferenceNum = QStringLiteral("LR-EARLIER");
    const int billed = BillLines();
    basket::Row row = Exam("LB", "CBC", "COMPLETE BLOOD COUNT");
    row[basket::IncludePrevSample] = QStringLiteral("1");
    basket::Add(*w.mshflexOrders, row);
    Save(w);
    EXPECT_EQ(Count("SELECT COUNT(*) FROM STATION..tbNurseCommunicationFile WHERE IDNUM = ? AND toinclude = 1",
                    {kIdNum}),
              1);
    EXPECT_EQ(StatRows(), 0);
    EXPECT_EQ(labForms, 0);
    EXPECT_EQ(BillLines(), billed); // no laboratory direct charging
    EXPECT_TRUE(core::LabReferenceNum.isEmpty()); // not an earlier save's number
    EXPECT_TRUE(basket::IsEmpty(*w.mshflexOrders));
}

// Two stations of the same user saving at once: distinct request numbers, and neither empties the other's rows.
TEST_F(RequestSaveTest, TwoStationsSavingAtOnceStayApart)
{
    auto other = suitedb::Open(session_.Suite().Folder());
    auto saveOn = [](db::Connection& c, const QString& item) {
        db::Transaction tx(c);
        chart::data::DeleteRequestWorkRows(c, QStringLiteral("NURSE1"));
        chart::data::LogBookRow r;
        r.HospNum = kHospNum;
        r.IdNum = kIdNum;
        r.ItemID = item;
        r.RevenueID = QStringLiteral("LB");
        r.UserID = QStringLiteral("NURSE1");
        r.Quantity = QStringLiteral("1");
        const QString number = chart::data::AppendNurseLogBook(c, r, false);
        chart::data::SaveStatRequest(c, {item, {}, {}, QStringLiteral("NURSE1"), QStringLiteral("N"), "ER", {}});
        tx.Commit();
        return number;
    };
    const QString theirs = saveOn(*other, QStringLiteral("HBA1C"));

    F& w = OpenRequests();
    FillBasket(w);
    Save(w);
    ASSERT_EQ(Requests(), 4 + 1); // this station's four and the other's one
    EXPECT_FALSE(Column("SELECT RequestNum FROM STATION..tbNurseCommunicationFile WHERE SessionID IS NOT NULL "
                        "AND ItemID <> 'HBA1C'")
                     .contains(theirs));
    // The other station's work row is still there, and this save's three are this station's.
    EXPECT_EQ(Column("SELECT RequestNum FROM STATION..tbNurse_StatRequest WHERE ItemID = 'HBA1C' AND SessionID <> @@SPID"),
              QStringList{theirs});
    EXPECT_EQ(Count("SELECT COUNT(*) FROM STATION..tbNurse_StatRequest WHERE SessionID = @@SPID"), 3);
    EXPECT_TRUE(chart::data::HasLabStatRequests(*other, QStringLiteral("NURSE1")));

    // Both at once, many times: never the same number.
    QStringList drawn[2];
    auto station = [&](int which) {
        auto c = suitedb::Open(session_.Suite().Folder());
        for (int i = 0; i < 40; ++i)
            drawn[which] << saveOn(*c, QStringLiteral("UA"));
    };
    std::thread a(station, 0), b(station, 1);
    a.join();
    b.join();
    QSet<QString> all;
    for (const QStringList& list : drawn)
        for (const QString& n : list)
            all.insert(n);
    EXPECT_EQ(all.size(), 80);
}

// The log book serves the ward orders' shorter call and refuses a longer one than the station's longest.
TEST_F(RequestSaveTest, LogBookTakesTheWardOrdersShortCallAndReturnsItsNumber)
{
    db::Args args{kHospNum, kIdNum, "I", "AMOX500", "12.50", "3", "1 CAP TID", " ", "03/07/2026 02:05:09 PM", "PH",
                  "1001", " ", "NURSE1", "", "AMOXICILLIN 500MG", "ER", "N", "0", "0", "0", "0", 0, "DR. X"};
    ASSERT_EQ(args.size(), 23u);
    const db::Recordset rs = session_.Conn().ExecuteProcedure("STATION..Nurse_AppendNurseLogBook", args);
    const QString number = rs.Text("RequestNum");
    EXPECT_TRUE(number.startsWith("PH")) << number.toStdString();
    const db::Recordset row = session_.Conn().OpenRecordset(
        "SELECT Dosage, Quantity, RequestDate, ISNULL(RECORDSTATUS, '') AS Status FROM STATION..tbNurseCommunicationFile "
        "WHERE RequestNum = ?",
        {number});
    EXPECT_EQ(row.Text("Dosage"), "1 CAP TID");
    EXPECT_DOUBLE_EQ(row.Value("Quantity").toDouble(), 3);
    EXPECT_EQ(db::ParseDateText(row.Text("RequestDate")), QDateTime(QDate(2026, 3, 7), QTime(14, 5, 9)));
    EXPECT_EQ(row.Text("Status"), "");
    args.resize(32, QString());
    EXPECT_THROW(session_.Conn().ExecuteProcedure("STATION..Nurse_AppendNurseLogBook", args), db::Error);
}

} // namespace
