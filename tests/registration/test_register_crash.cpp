// The registration window's save, killed or refused by a full disk at any write of the database: afterwards the
// database holds the whole registration (every row it writes, in PATIENT_DATA, STATION and BILLING) or none of it,
// and the nurse is told the save failed only when nothing was kept.
#include "RegisterFixture.h"
#include "support/FaultVfs.h"

#include "core/ProgramState.h"

#include <QDir>
#include <QFileInfo>
#include <QLineEdit>
#include <QSqlDatabase>
#include <QSqlQuery>
#include <QTemporaryDir>

#include <climits>
#include <map>

#include <sqlite3.h>
#include <sys/wait.h>
#include <unistd.h>

namespace {

using registration::frmRegister;

namespace fault = testsupport::faultvfs;

// The rows of every table of a database file, by table.
std::map<QString, int> RowCounts(const QString& folder)
{
    std::map<QString, int> counts;
    sqlite3* db = nullptr;
    EXPECT_EQ(sqlite3_open_v2(suitedb::FilePath(folder).toUtf8().constData(), &db, SQLITE_OPEN_READWRITE, nullptr), SQLITE_OK);
    sqlite3_stmt* tables = nullptr;
    sqlite3_prepare_v2(db, "SELECT name FROM sqlite_master WHERE type = 'table'", -1, &tables, nullptr);
    while (sqlite3_step(tables) == SQLITE_ROW) {
        const QString name = QString::fromUtf8(reinterpret_cast<const char*>(sqlite3_column_text(tables, 0)));
        sqlite3_stmt* count = nullptr;
        sqlite3_prepare_v2(db, QStringLiteral("SELECT COUNT(*) FROM \"%1\"").arg(name).toUtf8().constData(), -1, &count, nullptr);
        sqlite3_step(count);
        counts[name] = sqlite3_column_int(count, 0);
        sqlite3_finalize(count);
    }
    sqlite3_finalize(tables);
    sqlite3_stmt* check = nullptr;
    sqlite3_prepare_v2(db, "PRAGMA integrity_check", -1, &check, nullptr);
    sqlite3_step(check);
    counts["integrity_ok"] = qstrcmp(reinterpret_cast<const char*>(sqlite3_column_text(check, 0)), "ok") == 0 ? 1 : 0;
    sqlite3_finalize(check);
    sqlite3_close(db);
    return counts;
}

// A registration set up in a child process: the demo database, NURSE1 signed in, a new patient typed in.
class Station : public testsupport::RegisterTest {
public:
    Station()
    {
        for (const char* zip : {"1100", "6000"})
            session_.Conn().Execute(QStringLiteral("INSERT INTO BUILD_FILE..tbCoAddress (ZipCode, Town, Province) "
                                                   "SELECT ?, 'TOWN', 'PROVINCE' WHERE NOT EXISTS "
                                                   "(SELECT 1 FROM BUILD_FILE..tbCoAddress WHERE ZipCode = ?)"),
                                    {QString::fromLatin1(zip), QString::fromLatin1(zip)});
        for (const char* field : {"DisableDataSheet", "AutoRoomCharge"})
            session_.Conn().Execute(QStringLiteral("INSERT INTO STATION..tbNurseSetup (Field, value, status) VALUES (?, '1', '1')"),
                                    {QString::fromLatin1(field)});
        session_.Conn().Execute(QStringLiteral("UPDATE PATIENT_DATA..tbERChargeSlip SET Chargeslip = '1234'"));
        core::AppParams.LoadParameters();
    }
    void TestBody() override {}
    QString Folder() { return session_.Suite().Folder(); }
    // Saves with the fault armed; true when the window said the registration was saved. `ready` runs just before.
    bool Save(const std::function<void()>& ready, fault::Mode mode, int at)
    {
        auto w = OpenWindow();
        testsupport::FillNewPatient(*w, QStringLiteral("CRASHTEST"), QStringLiteral("NURSE"));
        QueueSignIn();
        ready();
        fault::Arm(mode, at);
        w->cmdSave_Click();
        fault::Disarm();
        const QString hosp = w->txtHospital[0]->text();
        return !hosp.isEmpty()
            && prompts_.LastText() == testsupport::SavedMessage(hosp, w->txtHospital[2]->text(), w->txtHospital[3]->text());
    }
};

struct Outcome {
    int code = -1; // 0 saved, 1 told it failed, kKilled, else the child went wrong
    int points = 0;
    QString folder;
    std::map<QString, int> before;
};

void WriteAll(int fd, const QByteArray& bytes)
{
    const qint32 size = qint32(bytes.size());
    [[maybe_unused]] auto a = ::write(fd, &size, sizeof size);
    [[maybe_unused]] auto b = ::write(fd, bytes.constData(), std::size_t(size));
}

QByteArray ReadAll(int fd)
{
    qint32 size = 0;
    if (::read(fd, &size, sizeof size) != sizeof size || size < 0)
        return {};
    QByteArray bytes(size, '\0');
    qint32 got = 0;
    while (got < size) {
        const auto n = ::read(fd, bytes.data() + got, std::size_t(size - got));
        if (n <= 0)
            return {};
        got += qint32(n);
    }
    return bytes;
}

// Runs one registration in a child process. The child sends its folder and the rows before the save, then,
// unless killed, how many points the save passed.
Outcome RunStation(fault::Mode mode, int at)
{
    int ends[2];
    EXPECT_EQ(::pipe(ends), 0);
    const pid_t pid = ::fork();
    if (pid == 0) {
        ::close(ends[0]);
        ::alarm(120);
        int code = 3;
        try {
            fault::Install();
            auto* station = new Station; // never destroyed: the folder stays for the parent to look at
            code = station->Save([&] {
                QByteArray before = station->Folder().toUtf8();
                for (const auto& [table, n] : RowCounts(station->Folder()))
                    before += '\n' + table.toUtf8() + ' ' + QByteArray::number(n);
                WriteAll(ends[1], before);
            }, mode, at) ? 0 : 1;
        } catch (...) {
            code = 3;
        }
        WriteAll(ends[1], QByteArray::number(fault::Points()));
        _exit(code);
    }
    ::close(ends[1]);
    Outcome o;
    const QList<QByteArray> lines = ReadAll(ends[0]).split('\n');
    o.folder = QString::fromUtf8(lines.value(0));
    for (qsizetype i = 1; i < lines.size(); ++i) {
        const QList<QByteArray> parts = lines[i].split(' ');
        o.before[QString::fromUtf8(parts.value(0))] = parts.value(1).toInt();
    }
    o.points = ReadAll(ends[0]).toInt();
    ::close(ends[0]);
    int status = 0;
    ::waitpid(pid, &status, 0);
    o.code = WIFEXITED(status) ? WEXITSTATUS(status) : -1;
    return o;
}

// The tables whose rows a save changed.
std::map<QString, int> Changes(const Outcome& o)
{
    std::map<QString, int> changes;
    for (const auto& [table, n] : RowCounts(o.folder))
        if (o.before.count(table) == 0 || o.before.at(table) != n)
            changes[table] = n - (o.before.count(table) ? o.before.at(table) : 0);
    return changes;
}

} // namespace

namespace {

// Removes the child's temporary folder (the one that holds its "suitedb" folder).
void RemoveChildFolder(const QString& folder)
{
    if (folder.endsWith(QLatin1String("/suitedb")) && folder.startsWith(QDir::tempPath()))
        QDir(QFileInfo(folder).absolutePath()).removeRecursively();
}

std::string Describe(const std::map<QString, int>& changes)
{
    std::string text;
    for (const auto& [table, n] : changes)
        text += table.toStdString() + (n >= 0 ? " +" : " ") + std::to_string(n) + "; ";
    return text.empty() ? "nothing" : text;
}

// The save's points are split over this many test cases, which ctest runs as processes side by side: case s takes
// points s + 1, s + 1 + kShards, ... of both faults. Each case counts the points itself.
constexpr int kShards = 12;

class RegisterCrash : public ::testing::TestWithParam<int> {};

TEST_P(RegisterCrash, AKilledOrFullDiskSaveKeepsTheWholeRegistrationOrNone)
{
    const Outcome counted = RunStation(fault::Mode::Count, INT_MAX);
    ASSERT_EQ(counted.code, 0) << "the registration was not saved";
    const std::map<QString, int> whole = Changes(counted);
    for (const char* table : {"tbMaster", "tbOutPatient", "tbERMaster", "tbBillOPDailyOut"})
        ASSERT_TRUE(whole.count(QString::fromLatin1(table))) << table << " not written: " << Describe(whole);
    ASSERT_GT(counted.points, kShards) << "the connection's writes did not pass the shim";
    RemoveChildFolder(counted.folder);
    RecordProperty("points", counted.points);

    bool toldFailed = false;
    for (const fault::Mode mode : {fault::Mode::Kill, fault::Mode::Full}) {
        for (int k = 1 + GetParam(); k <= counted.points; k += kShards) {
            const Outcome o = RunStation(mode, k);
            const std::string where = (mode == fault::Mode::Kill ? "killed at point " : "disk full at write ") + std::to_string(k);
            ASSERT_FALSE(o.folder.isEmpty()) << where;
            const std::map<QString, int> changes = Changes(o);
            EXPECT_TRUE(changes.empty() || changes == whole) << where << ": " << Describe(changes);
            if (o.code == 0)
                EXPECT_EQ(changes, whole) << where << ": told saved";
            else if (o.code == 1)
                EXPECT_TRUE(changes.empty()) << where << ": told it failed, kept " << Describe(changes);
            else
                EXPECT_EQ(o.code, fault::kKilled) << where;
            toldFailed = toldFailed || o.code == 1;
            RemoveChildFolder(o.folder);
        }
    }
    EXPECT_TRUE(toldFailed) << "no write of the save failed";
}

INSTANTIATE_TEST_SUITE_P(Points, RegisterCrash, ::testing::Range(0, kShards));

} // namespace
