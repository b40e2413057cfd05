// The er-suitedb tool as run.sh and an administrator use it.
#include "platform/login/Settings.h"
#include "platform/login/clsCurrentuser.h"
#include "platform/suitedb/SuiteDb.h"

#include <gtest/gtest.h>

#include <QCryptographicHash>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QProcess>
#include <QTemporaryDir>

namespace {

// Runs the er-suitedb executable as a child process and checks its exit code, its two output
// streams and what it leaves on disk. A private temporary home holds the settings, the default
// data folder and the database, so tests do not share state through files. After the tool has
// created a database, Settings() loads the settings file it wrote, and login::clsCurrentuser signs
// in to the same database from the test process. A command that is refused is judged by what it
// leaves behind: no database, no new settings file, unchanged bytes.
class Tool : public ::testing::Test {
protected:
    struct Result {
        int code;
        QString out, err;
    };
    // HOME and both XDG variables point into the temporary home, while the rest of the environment
    // is inherited. A run that exceeds 120 seconds is recorded as a failure, but the result is
    // still returned, so the caller's own checks follow.
    Result Run(const QStringList& args, const QByteArray& input = {})
    {
        QProcess p;
        QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
        env.insert("HOME", home.path());
        env.insert("XDG_CONFIG_HOME", home.filePath("config"));
        env.insert("XDG_DATA_HOME", home.filePath("data"));
        p.setProcessEnvironment(env);
        p.start(ER_SUITEDB_PATH, args);
        p.write(input);
        // Closing the channel gives the tool an end of input. Without it a command that reads a
        // password would wait for more, and the default empty `input` could not stand for "no
        // password given".
        p.closeWriteChannel();
        EXPECT_TRUE(p.waitForFinished(120000));
        return {p.exitCode(), QString::fromUtf8(p.readAllStandardOutput()), QString::fromUtf8(p.readAllStandardError())};
    }
    login::ProgramSettings Settings()
    {
        // The settings path is state of the whole test process, so it is set for this one load and
        // reset at once. The folder is then replaced, because these tests keep their database in
        // folder() and not in the default place.
        login::SetSettingsFilePath(home.filePath("config/Lumira/er-station/er-station.ini"));
        login::ProgramSettings s = login::LoadSettings();
        login::SetSettingsFilePath({});
        s.embeddedFolder = folder();
        return s;
    }
    QString folder() const { return home.filePath("db"); }
    QTemporaryDir home;
};

TEST_F(Tool, CreateAddUserSignInUpgradeGenerate)
{
    const Result folderOf = Run({"folder"});
    EXPECT_EQ(folderOf.code, 0);
    // The default folder is derived from XDG_DATA_HOME, which Run sets to "data" under the
    // temporary home.
    EXPECT_EQ(folderOf.out.trimmed(), home.filePath("data/Lumira/er-station/suitedb"));

    Result created = Run({"create", folder(), "--demo", "--demo-password", "Demo-123"});
    ASSERT_EQ(created.code, 0) << created.err.toStdString();
    EXPECT_TRUE(created.out.contains("NURSE1")) << "the demo users are printed";
    EXPECT_TRUE(created.out.contains("Demo-123"));
    EXPECT_NE(Run({"create", folder()}).code, 0) << "an existing database is never overwritten";

    // The code is given in lower case and signs in as NURSE7. The name's three comma-separated
    // parts come back as "RAMOS, LIZA CRUZ". The line end after the password is dropped, but the
    // space inside "Pw 7" belongs to it.
    ASSERT_EQ(Run({"add-user", folder(), "nurse7", "Ramos, Liza, Cruz"}, "Pw 7\n").code, 0);
    login::clsCurrentuser user(Settings());
    user.setPasswordDeptCode("33");
    EXPECT_EQ(user.SignIn("NURSE7", "Pw 7"), "");
    EXPECT_EQ(user.EmployeeName(), "RAMOS, LIZA CRUZ");
    login::clsCurrentuser demo(Settings());
    demo.setPasswordDeptCode("33");
    EXPECT_EQ(demo.SignIn("SUPER1", "Demo-123"), "");

    const Result upgraded = Run({"upgrade", folder()});
    EXPECT_EQ(upgraded.code, 0);
    EXPECT_TRUE(upgraded.out.contains("up to date"));

    // The demo rows are already counted here, so the checks below compare differences and not
    // totals. The signed-in user's connection stays open while the tool writes to the same
    // database from its own process.
    const char* counts = "SELECT (SELECT COUNT(*) FROM PATIENT_DATA..tbERMaster) AS visits, (SELECT COUNT(*) FROM PATIENT_DATA..tbOutPatient) AS outs, "
                         "(SELECT COUNT(*) FROM PATIENT_DATA..tbMaster) AS patients";
    db::Recordset before = user.sqlconnection().OpenRecordset(counts);
    ASSERT_EQ(Run({"generate", folder(), "--visits", "300"}).code, 0);
    db::Recordset rs = user.sqlconnection().OpenRecordset(counts);
    EXPECT_EQ(rs.Value("visits").toInt() - before.Value("visits").toInt(), 300) << "added beside the demo rows";
    EXPECT_EQ(rs.Value("outs").toInt() - before.Value("outs").toInt(), 300);
    // 300 visits bring 100 new patients, an average of three visits for each.
    EXPECT_EQ(rs.Value("patients").toInt() - before.Value("patients").toInt(), 100);
    ASSERT_EQ(Run({"generate", folder(), "--patients", "250"}).code, 0);
    db::Recordset more = user.sqlconnection().OpenRecordset(counts);
    EXPECT_EQ(more.Value("patients").toInt() - rs.Value("patients").toInt(), 250);
    EXPECT_EQ(more.Value("visits").toInt(), rs.Value("visits").toInt()) << "patients only";
    EXPECT_NE(Run({"generate", folder(), "--patients", "0"}).code, 0);

    // An unknown command ends with 2, which tells it apart from the code 1 of the refused commands
    // in the tests below.
    EXPECT_EQ(Run({"bogus", folder()}).code, 2);
}

TEST_F(Tool, DemoPasswordFromStandardInputAndGenerateBeforeCreate)
{
    const Result early = Run({"generate", folder(), "--visits", "10"});
    EXPECT_NE(early.code, 0);
    EXPECT_TRUE(early.err.contains("create")) << early.err.toStdString();
    EXPECT_FALSE(suitedb::Exists(folder())) << "generate made no database";

    // A demo password of "-" means that it is read from standard input. Run sends nothing here, so
    // the command must fail before it makes a database.
    EXPECT_NE(Run({"create", folder(), "--demo", "--demo-password", "-"}).code, 0) << "no password on standard input";
    EXPECT_FALSE(suitedb::Exists(folder()));
    const Result created = Run({"create", folder(), "--demo", "--demo-password", "-"}, "From Input 9\n");
    ASSERT_EQ(created.code, 0) << created.err.toStdString();
    EXPECT_FALSE(created.out.contains("From Input 9")) << "a password read from standard input is not printed";
    login::clsCurrentuser demo(Settings());
    demo.setPasswordDeptCode("33");
    EXPECT_EQ(demo.SignIn("NURSE1", "From Input 9"), "");
}

// Gives an empty array when the file cannot be opened, otherwise the SHA-256 of its whole content.
QByteArray Checksum(const QString& path)
{
    QFile f(path);
    return f.open(QIODevice::ReadOnly) ? QCryptographicHash::hash(f.readAll(), QCryptographicHash::Sha256) : QByteArray();
}

// The first start (as run.sh makes it) writes the settings with the new database's key; once that file is lost,
// no command makes another key over the database or adds a user with one.
TEST_F(Tool, ALostSettingsFileStopsEveryCommandOverTheDatabase)
{
    const QString ini = home.filePath("config/Lumira/er-station/er-station.ini");
    const QString defaultFolder = Run({"folder"}).out.trimmed();
    EXPECT_FALSE(QFileInfo::exists(ini)) << "printing the folder writes no settings";
    const Result created = Run({"create", defaultFolder, "--demo", "--demo-password", "Demo-123"});
    ASSERT_EQ(created.code, 0) << created.err.toStdString();
    ASSERT_TRUE(QFileInfo::exists(ini)) << "the key is kept with the database";
    login::SetSettingsFilePath(ini);
    EXPECT_EQ(login::LoadSettings().embeddedFolder, defaultFolder);
    login::SetSettingsFilePath({});

    ASSERT_TRUE(QFile::remove(ini));
    // Taken after the settings file is gone and before the commands run, so an equal checksum at
    // the end shows that neither create, add-user nor upgrade wrote to the database.
    const QByteArray before = Checksum(suitedb::FilePath(defaultFolder));
    for (const QStringList& args : {QStringList{"folder"}, QStringList{"create", defaultFolder, "--demo"},
                                    QStringList{"add-user", defaultFolder, "nurse7", "Ramos, Liza"},
                                    QStringList{"upgrade", defaultFolder}}) {
        SCOPED_TRACE(args.join(' ').toStdString());
        // Every command gets a password on its input, so add-user cannot fail merely because none
        // was given.
        const Result r = Run(args, "Pw 7\n");
        EXPECT_EQ(r.code, 1);
        EXPECT_TRUE(r.err.contains("er-station.ini") && r.err.contains("cipher") && r.err.contains("backup")) << r.err.toStdString();
        EXPECT_FALSE(QFileInfo::exists(ini)) << "no new key written";
    }
    EXPECT_EQ(Checksum(suitedb::FilePath(defaultFolder)), before);

    // A database in another folder: no user is added without its key, and create does not take it over.
    QDir(defaultFolder).removeRecursively();
    // With no settings file and no database in the default folder, this create starts afresh and
    // writes a new key. Removing that key leaves folder() as the one database that the errors
    // below can be about, and they must name it.
    ASSERT_EQ(Run({"create", folder()}).code, 0);
    ASSERT_TRUE(QFile::remove(ini));
    for (const QStringList& args : {QStringList{"add-user", folder(), "nurse7", "Ramos, Liza"}, QStringList{"create", folder()}}) {
        const Result r = Run(args, "Pw 7\n");
        EXPECT_EQ(r.code, 1) << args.join(' ').toStdString();
        EXPECT_TRUE(r.err.contains(QDir::toNativeSeparators(folder())) && r.err.contains("backup")) << r.err.toStdString();
        EXPECT_FALSE(QFileInfo::exists(ini));
    }
}

TEST_F(Tool, DamagedSettingsEndEveryCommandWithTheirMessage)
{
    // A settings file without its cipher key: every command stops with the settings' own message and an error
    // code, leaves the file as it is and makes no database.
    const QString ini = home.filePath("config/Lumira/er-station/er-station.ini");
    ASSERT_TRUE(QDir().mkpath(QFileInfo(ini).path()));
    QFile file(ini);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    // The file has a [Security] section with a start value but no key, so it is present yet
    // incomplete. This differs from the lost file of the test above.
    file.write("[Security]\nPasswordCipherStart=3\n");
    file.close();
    for (const QStringList& args : {QStringList{"folder"}, QStringList{"create", folder(), "--demo"},
                                    QStringList{"add-user", folder(), "nurse7", "Ramos, Liza"},
                                    QStringList{"generate", folder(), "--visits", "10"}}) {
        SCOPED_TRACE(args.join(' ').toStdString());
        const Result r = Run(args, "Pw 7\n");
        EXPECT_EQ(r.code, 1);
        EXPECT_TRUE(r.err.startsWith("er-suitedb: ") && r.err.contains("er-station.ini")) << r.err.toStdString();
        EXPECT_TRUE(r.out.isEmpty()) << r.out.toStdString();
    }
    EXPECT_FALSE(suitedb::Exists(folder()));
    // Read back after the four commands: the text must be the same, so no command completed the
    // file with a key of its own.
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    EXPECT_EQ(file.readAll(), "[Security]\nPasswordCipherStart=3\n");
}

} // namespace
