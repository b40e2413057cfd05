// A registration's save writes PATIENT_DATA, STATION and BILLING in one transaction. Killed at any write of it, or
// refused by a full disk at any write, the database afterwards holds the whole registration or none of it, and
// the program reports a failed save only when nothing was kept.
#include "platform/suitedb/SuiteDb.h"
#include "support/FaultVfs.h"
#include "support/SuiteFixture.h"

#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include <climits>

#include <sqlite3.h>
#include <sys/wait.h>
#include <unistd.h>

namespace {

namespace fault = testsupport::faultvfs;

constexpr int kSaved = 0;
constexpr int kFailed = 1;

// The registration's writes, as the save makes them: the patient, the visit and its ER record, the visit number
// drawn, the station's log, and the ER fee.
void Register(db::Connection& c)
{
    db::Transaction tx(c);
    c.Execute("INSERT INTO PATIENT_DATA..tbMaster (HospNum, LastName, FirstName, BirthDate) VALUES (?, ?, ?, ?)",
              {"C0000001", "CRASH", "TEST", "1980-01-02"});
    c.Execute("UPDATE PATIENT_DATA..tbERNumberCounter SET LastNumber = LastNumber + 1 WHERE CounterName = 'IDNUM'");
    c.Execute("INSERT INTO PATIENT_DATA..tbOutPatient (IdNum, HospNum, AdmDate) VALUES (?, ?, GETDATE())", {"C1B", "C0000001"});
    c.Execute("INSERT INTO PATIENT_DATA..tbERMaster (IdNum, HospNum, ERNum, ERDate) VALUES (?, ?, ?, GETDATE())",
              {"C1B", "C0000001", "ERC1"});
    c.Execute("INSERT INTO STATION..tbStationLogs (Idnum, Transdate, Remarks, UserID) VALUES (?, GETDATE(), ?, ?)",
              {"C1B", "REGISTERED", "NURSE1"});
    c.Execute("INSERT INTO BILLING..tbBillOPDailyOut (HospNum, IdNum, RevenueID, Description, Amount, TransDate) "
              "VALUES (?, ?, ?, ?, ?, GETDATE())",
              {"C0000001", "C1B", "ER", "EMERGENCY ROOM FEE", 500.0});
    tx.Commit();
}

// In a child process: opens the database, registers with the fault armed, and reports how it went (and, counting,
// how many points the save passed) through `report`.
[[noreturn]] void Child(const QString& folder, fault::Mode mode, int at, int report)
{
    fault::Install();
    int code = kFailed;
    try {
        auto c = suitedb::Open(folder);
        fault::Arm(mode, at);
        try {
            Register(*c);
            code = kSaved;
        } catch (const db::Error&) {
            code = kFailed;
        }
        fault::Disarm();
    } catch (...) {
        code = 3;
    }
    const int points = fault::Points();
    [[maybe_unused]] const auto written = ::write(report, &points, sizeof points);
    _exit(code);
}

struct Outcome {
    int code = -1;
    int points = 0;
};

Outcome RunChild(const QString& folder, fault::Mode mode, int at)
{
    int pipeEnds[2];
    EXPECT_EQ(::pipe(pipeEnds), 0);
    const pid_t pid = ::fork();
    if (pid == 0) {
        ::close(pipeEnds[0]);
        Child(folder, mode, at, pipeEnds[1]);
    }
    ::close(pipeEnds[1]);
    Outcome o;
    if (::read(pipeEnds[0], &o.points, sizeof o.points) != sizeof o.points)
        o.points = -1;
    ::close(pipeEnds[0]);
    int status = 0;
    ::waitpid(pid, &status, 0);
    o.code = WIFEXITED(status) ? WEXITSTATUS(status) : -1;
    return o;
}

// How much of the registration the folder holds: each of its six rows and the visit number drawn.
int PartsKept(db::Connection& c)
{
    const char* checks[] = {
        "SELECT COUNT(*) FROM PATIENT_DATA..tbMaster WHERE HospNum = 'C0000001'",
        "SELECT COUNT(*) FROM PATIENT_DATA..tbOutPatient WHERE IdNum = 'C1B'",
        "SELECT COUNT(*) FROM PATIENT_DATA..tbERMaster WHERE IdNum = 'C1B'",
        "SELECT COUNT(*) FROM PATIENT_DATA..tbERNumberCounter WHERE CounterName = 'IDNUM' AND LastNumber = 1",
        "SELECT COUNT(*) FROM STATION..tbStationLogs WHERE Idnum = 'C1B'",
        "SELECT COUNT(*) FROM BILLING..tbBillOPDailyOut WHERE IdNum = 'C1B'",
    };
    int kept = 0;
    for (const char* sql : checks)
        kept += c.OpenRecordset(sql).Value(0).toInt();
    return kept;
}

class CommitCrash : public ::testing::Test {
protected:
    void SetUp() override
    {
        suite_ = std::make_unique<testsupport::SuiteDb>();
        suite_->Conn().Close();
    }
    // A fresh copy of the database, in a folder of its own.
    QString Copy()
    {
        copies_.push_back(std::make_unique<QTemporaryDir>());
        const QString folder = copies_.back()->path();
        EXPECT_TRUE(QFile::copy(suitedb::FilePath(suite_->Folder()), suitedb::FilePath(folder)));
        return folder;
    }
    // After the process's end: the file is sound and holds all of the registration or none of it.
    void Check(const QString& folder, const Outcome& o, const std::string& where)
    {
        auto c = suitedb::Open(folder);
        EXPECT_EQ(c->OpenRecordset("SELECT * FROM pragma_integrity_check").Text(0), "ok") << where;
        const int kept = PartsKept(*c);
        EXPECT_TRUE(kept == 0 || kept == 6) << where << ": " << kept << " of 6 parts kept";
        if (o.code == kSaved)
            EXPECT_EQ(kept, 6) << where << ": reported saved";
        else if (o.code == kFailed)
            EXPECT_EQ(kept, 0) << where << ": reported failed";
        else
            EXPECT_EQ(o.code, fault::kKilled) << where;
    }
    std::unique_ptr<testsupport::SuiteDb> suite_;
    std::vector<std::unique_ptr<QTemporaryDir>> copies_;
};

TEST_F(CommitCrash, AKilledOrFullDiskSaveKeepsAllOfTheRegistrationOrNone)
{
    const Outcome counted = RunChild(Copy(), fault::Mode::Count, INT_MAX);
    ASSERT_EQ(counted.code, kSaved);
    ASSERT_GT(counted.points, 2) << "the connection's writes did not pass the shim";
    RecordProperty("points", counted.points);
    for (int k = 1; k <= counted.points; ++k) {
        const QString folder = Copy();
        Check(folder, RunChild(folder, fault::Mode::Kill, k), "killed at point " + std::to_string(k));
        copies_.clear();
    }
    bool anyFailed = false;
    for (int k = 1; k <= counted.points; ++k) {
        const QString folder = Copy();
        const Outcome o = RunChild(folder, fault::Mode::Full, k);
        anyFailed = anyFailed || o.code == kFailed;
        Check(folder, o, "disk full at write " + std::to_string(k));
        copies_.clear();
    }
    EXPECT_TRUE(anyFailed) << "no write of the save failed";
}

} // namespace
