// What the nurse sees at sign-in when the embedded database's file or folder is damaged, not hers to read or write,
// or on a full disk: the file or folder by name, what is wrong in plain words and what to do; SQLite's own text
// goes to the statement log only, and the files are left exactly as they were.
//
// Each case signs in from a child process: the permission cases as the unprivileged user "nobody" (the tests run
// as root, who may read anything), the full disk through a file layer that fails the first write as a full disk
// does (SQLITE_FULL), at the upgrade the sign-in runs on a database of an older schema.
#include "platform/login/clsCurrentuser.h"
#include "support/FaultVfs.h"
#include "support/SuiteFixture.h"

#include <gtest/gtest.h>

#include <QCryptographicHash>
#include <QDir>
#include <QFile>
#include <QMap>
#include <QTemporaryDir>

#include <functional>

#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

namespace {

namespace fault = testsupport::faultvfs;

constexpr uid_t kNobody = 65534;

QStringList statementLog;

void CollectLog(QtMsgType, const QMessageLogContext& context, const QString& message)
{
    if (context.category && qstrcmp(context.category, "er.db.sql") == 0)
        statementLog << message;
}

// Every file of the folder with its checksum.
QMap<QString, QByteArray> Checksums(const QString& folder)
{
    QMap<QString, QByteArray> sums;
    for (const QFileInfo& f : QDir(folder).entryInfoList(QDir::Files | QDir::Hidden)) {
        QFile file(f.filePath());
        sums.insert(f.fileName(), file.open(QIODevice::ReadOnly)
                                      ? QCryptographicHash::hash(file.readAll(), QCryptographicHash::Sha256).toHex()
                                      : QByteArray("unreadable"));
    }
    return sums;
}

struct SignInOutcome {
    QString message;
    QString log;
};

// Signs NURSE9 in from a child process, as `uid` and with the first write failing as on a full disk when asked.
SignInOutcome SignInFromChild(const QString& folder, uid_t uid, bool fullDisk)
{
    int ends[2];
    EXPECT_EQ(::pipe(ends), 0);
    const pid_t pid = ::fork();
    if (pid == 0) {
        ::close(ends[0]);
        if (uid != 0 && (::setgid(uid) != 0 || ::setuid(uid) != 0))
            _exit(3);
        qInstallMessageHandler(CollectLog);
        if (fullDisk) {
            fault::Install();
            fault::Arm(fault::Mode::Full, 1);
        }
        login::ProgramSettings s;
        s.embeddedFolder = folder;
        s.cipher = testsupport::TestCipher();
        login::clsCurrentuser user(s);
        user.setPasswordDeptCode("33");
        const QString message = user.SignIn("NURSE9", "s3cret");
        const QByteArray out = (message + u'\x1f' + statementLog.join(u'\n')).toUtf8();
        [[maybe_unused]] const auto written = ::write(ends[1], out.constData(), size_t(out.size()));
        _exit(0);
    }
    ::close(ends[1]);
    QByteArray in;
    char buffer[4096];
    for (ssize_t n; (n = ::read(ends[0], buffer, sizeof buffer)) > 0;)
        in.append(buffer, n);
    ::close(ends[0]);
    int status = 0;
    ::waitpid(pid, &status, 0);
    EXPECT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0) << "the child could not sign in as asked";
    const QString text = QString::fromUtf8(in);
    return {text.section(u'\x1f', 0, 0), text.section(u'\x1f', 1)};
}

void Chown(const QString& path, uid_t uid) { ASSERT_EQ(::chown(QFile::encodeName(path).constData(), uid, uid), 0); }
void Chmod(const QString& path, mode_t mode) { ASSERT_EQ(::chmod(QFile::encodeName(path).constData(), mode), 0); }

void Overwrite(const QString& path, const QByteArray& bytes)
{
    QFile f(path);
    ASSERT_TRUE(f.open(QIODevice::WriteOnly | QIODevice::Truncate));
    f.write(bytes);
}

TEST(DamagedDatabase, SignInNamesTheFileSaysWhatIsWrongAndChangesNothing)
{
    // A sound database of today's schema and one of an older schema, each with one user, copied into a folder of
    // its own per case. The folders' parent is open to the unprivileged user.
    testsupport::SuiteDb current;
    current.AddUser("NURSE9", "s3cret");
    current.Conn().Close();
    testsupport::SuiteDb older(false, suitedb::Source{QStringLiteral(":/suitedb"), 1});
    older.AddUser("NURSE9", "s3cret");
    older.Conn().Close();
    QTemporaryDir parent;
    Chmod(parent.path(), 0755);

    struct Case {
        const char* what;
        std::function<void(const QString& folder, const QString& file)> damage;
        uid_t uid = 0;
        bool fullDisk = false;
        const char* names;   // what the message names: "file", "folder" or "wal"
        const char* says;    // the plain words of what is wrong
    };
    const auto asNobody = [](const QString& folder, const QString& file) {
        Chown(folder, kNobody);
        Chown(file, kNobody);
    };
    const Case cases[] = {
        {"empty file", [](const QString&, const QString& file) { Overwrite(file, {}); }, 0, false, "file", "damaged"},
        {"truncated", [](const QString&, const QString& file) { ASSERT_TRUE(QFile::resize(file, 3 * 4096)); }, 0, false,
         "file", "damaged"},
        {"zeroed", [](const QString&, const QString& file) { Overwrite(file, QByteArray(int(QFileInfo(file).size()), '\0')); },
         0, false, "file", "damaged"},
        {"junk", [](const QString&, const QString& file) { Overwrite(file, QByteArray(40000, 'x')); }, 0, false, "file",
         "damaged"},
        {"folder not readable",
         [&](const QString& folder, const QString& file) {
             asNobody(folder, file);
             Chmod(folder, 0);
         },
         kNobody, false, "folder", "cannot be read"},
        {"folder read-only",
         [&](const QString& folder, const QString& file) {
             asNobody(folder, file);
             Chmod(folder, 0500);
         },
         kNobody, false, "folder", "cannot be written"},
        {"file read-only",
         [&](const QString& folder, const QString& file) {
             asNobody(folder, file);
             Chmod(file, 0400);
         },
         kNobody, false, "file", "cannot be written"},
        {"journal not openable",
         [&](const QString& folder, const QString& file) {
             asNobody(folder, file);
             Overwrite(file + "-wal", {});
             Chmod(file + "-wal", 0);
         },
         kNobody, false, "wal", "cannot be opened"},
        {"full disk", [](const QString&, const QString&) {}, 0, true, "file", "is full"},
    };
    int n = 0;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        const QString folder = QDir(parent.path()).filePath(QString::number(++n));
        ASSERT_TRUE(QDir().mkdir(folder));
        const QString file = suitedb::FilePath(folder);
        ASSERT_TRUE(QFile::copy(suitedb::FilePath((c.fullDisk ? older : current).Folder()), file));
        c.damage(folder, file);
        const auto before = Checksums(folder);

        const SignInOutcome o = SignInFromChild(folder, c.uid, c.fullDisk);

        const QString named = QString::fromLatin1(c.names) == "folder" ? QDir::toNativeSeparators(folder)
                              : QString::fromLatin1(c.names) == "wal" ? QDir::toNativeSeparators(file + "-wal")
                                                                      : QDir::toNativeSeparators(file);
        EXPECT_TRUE(o.message.contains(named)) << "names " << c.names << ": " << o.message.toStdString();
        EXPECT_TRUE(o.message.contains(QLatin1String(c.says))) << o.message.toStdString();
        EXPECT_TRUE(o.message.contains("IT") || o.message.contains("Free space")) << "what to do: " << o.message.toStdString();
        for (const char* sqlite : {"[", "malformed", "not a database", "readonly database", "unable to open", "I/O error",
                                   "or disk is full", "not found"})
            EXPECT_FALSE(o.message.contains(QLatin1String(sqlite))) << "SQLite's text in the box: " << o.message.toStdString();
        if (QString::fromLatin1(c.what) != "empty file")
            EXPECT_TRUE(o.log.contains("failed: ")) << "SQLite's text goes to the statement log: " << o.log.toStdString();

        Chmod(folder, 0700); // to read the files back
        const auto after = Checksums(folder);
        for (auto it = before.begin(); it != before.end(); ++it)
            EXPECT_EQ(after.value(it.key()), it.value()) << it.key().toStdString() << " changed or removed";
    }
}

} // namespace
