/*
 * Checks how the station's settings are loaded, saved and refused, and that neither passwords nor
 * private files leak from them. The settings path and the data folder are process-wide, so a test
 * sets them before the call under test and resets them afterwards. The damaged cases write a file,
 * expect LoadSettings to throw and then compare the bytes on disk, since a replaced cipher key
 * would lock users out. The later tests build ProgramSettings in code and pass them to the
 * sign-in, the window and an unopened connection.
 */
#include "platform/db/Connection.h"
#include "platform/login/ProgramFiles.h"
#include "platform/login/Settings.h"
#include "platform/login/SignInDialog.h"
#include "platform/login/clsCurrentuser.h"
#include "support/SuiteFixture.h"

#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QLabel>
#include <QTemporaryDir>

#include <sys/stat.h>

namespace {

// A file that cannot be opened reads as empty, the same as an empty one.
QByteArray ReadAll(const QString& path)
{
    QFile f(path);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

// Replaces the whole content, as WriteOnly truncates; the QFile destructor closes the file, so the
// text is on disk when the caller goes on. A failed ASSERT leaves just this helper, not the test
// that called it.
void Write(const QString& path, const QByteArray& text)
{
    QFile f(path);
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    f.write(text);
}

// Points the process-wide settings path at a file in a fresh folder. The file itself is not
// created, so a test starts as a station without settings until it writes one.
class SettingsFile : public ::testing::Test {
protected:
    void SetUp() override { login::SetSettingsFilePath(path); }
    void TearDown() override { login::SetSettingsFilePath({}); }
    QTemporaryDir dir;
    // Must stay declared after dir, because members are initialized in that order and this one
    // calls dir.filePath.
    QString path = dir.filePath("er-station.ini");
};

TEST_F(SettingsFile, DamagedSettingsStopWithTheFileAndTheFaultAndAreKept)
{
    // A sound section, so that the missing cipher settings are the one thing left to complain
    // about.
    const QByteArray connection = "[Connection]\nBackend=embedded\n";
    struct Case {
        const char* what;
        QByteArray text;
        const char* names; // the part of the message that says what is wrong
    } cases[] = {
        {"empty file", "", "PasswordCipherKey"},
        {"no cipher section", connection, "PasswordCipherKey"},
        {"empty key", connection + "[Security]\nPasswordCipherKey=\nPasswordCipherStart=10\n", "PasswordCipherKey"},
        {"no start", "[Security]\nPasswordCipherKey=QWERTYUIOPASD\n", "PasswordCipherStart"},
        {"no modulus", "[Security]\nPasswordCipherKey=QWERTYUIOPASD\nPasswordCipherStart=1\n", "PasswordCipherModulus"},
        {"key of NUL bytes", QByteArray("[Security]\nPasswordCipherKey=") + QByteArray(13, '\0') +
                                 "\nPasswordCipherStart=1\nPasswordCipherModulus=256\n", "PasswordCipherKey"},
        {"key of NUL escapes", "[Security]\nPasswordCipherKey=\\0\\0\\0\\0\nPasswordCipherStart=1\nPasswordCipherModulus=256\n",
         "PasswordCipherKey"},
        {"a file of NUL bytes", QByteArray(512, '\0'), "PasswordCipherKey"},
        {"start not a number", "[Security]\nPasswordCipherKey=QWERTYUIOPASD\nPasswordCipherStart=5A\n", "PasswordCipherStart"},
        {"start out of range", "[Security]\nPasswordCipherKey=QWERTYUIOPASD\nPasswordCipherStart=256\n", "PasswordCipherStart"},
        {"modulus 0", "[Security]\nPasswordCipherKey=QWERTYUIOPASD\nPasswordCipherStart=1\nPasswordCipherModulus=0\n",
         "PasswordCipherModulus"},
        {"modulus too big",
         "[Security]\nPasswordCipherKey=QWERTYUIOPASD\nPasswordCipherStart=1\nPasswordCipherModulus=1000\n",
         "PasswordCipherModulus"},
        {"not parsable", "[Security\nPasswordCipherKey=\"QWERTY\n", "settings format"},
    };
    // The message has to name the first setting at fault in the order key, start, modulus. For
    // example, the case with start 256 has no modulus either, yet PasswordCipherStart is what must
    // be named. The key of 13 NUL bytes is as long as a real first-start key, so a check of its
    // length alone would let it through.
    for (const Case& c : cases) {
        Write(path, c.text);
        try {
            login::LoadSettings();
            ADD_FAILURE() << c.what << ": accepted";
        } catch (const login::SettingsError& e) {
            EXPECT_TRUE(e.Message().contains(QDir::toNativeSeparators(path))) << c.what << ": " << e.Message().toStdString();
            EXPECT_TRUE(e.Message().contains(QLatin1String(c.names))) << c.what << ": " << e.Message().toStdString();
            EXPECT_TRUE(e.Message().contains("backup") && e.Message().contains("another station")) << c.what << ": says how to restore it";
        }
        // Compared byte for byte, so even a rewrite with equal meaning would fail.
        EXPECT_EQ(ReadAll(path), c.text) << c.what << ": the file is kept as it was, no new key written";
    }
}

TEST_F(SettingsFile, ASettingsPathThatCannotBeReadOrWrittenStops)
{
    // A folder in place of the file fails for every user, whereas permission bits would not stop
    // root.
    ASSERT_TRUE(QDir().mkdir(path));
    EXPECT_THROW(login::LoadSettings(), login::SettingsError);
    EXPECT_TRUE(QFileInfo(path).isDir());

    // A first start whose new key cannot be kept would make another key at every start.
    Write(dir.filePath("plain"), "");
    // The parent "plain" is a regular file, so no folder can be made there and saving must fail,
    // again even for root.
    login::SetSettingsFilePath(dir.filePath("plain/er-station.ini"));
    EXPECT_THROW(login::SaveSettings(login::FirstStartSettings(dir.filePath("db"))), login::SettingsError);
}

// No settings file: only a station without a database starts afresh; over a database the settings are lost and
// nothing is written (a new key would lock every user out).
TEST_F(SettingsFile, AMissingFileOverADatabaseStopsAndAFirstStartWritesNothing)
{
    QTemporaryDir data;
    login::SetDataFolder(data.path());
    // No settings name this folder; it is the default that LoadSettings derives from the data
    // folder, as the check of embeddedFolder shows.
    const QString folder = data.filePath("suitedb");

    const login::ProgramSettings fresh = login::LoadSettings();
    EXPECT_TRUE(fresh.firstStart);
    EXPECT_TRUE(fresh.cipher.key.isEmpty()) << "no key before a database is made";
    EXPECT_EQ(fresh.embeddedFolder, folder);
    EXPECT_FALSE(QFileInfo::exists(path)) << "reading writes nothing";
    EXPECT_TRUE(login::NotSetUpMessage(fresh).contains(QDir::toNativeSeparators(path)));

    for (const char* file : {"suite.db", "PATIENT_DATA.db"}) { // the one file, or separate files of an earlier version
        // The folder is rebuilt for each name, or the second round would still find suite.db and
        // prove nothing about PATIENT_DATA.db.
        QDir(folder).removeRecursively();
        ASSERT_TRUE(QDir().mkpath(folder));
        // This is just the beginning of a database file, so the refusal must come without a
        // database that can be opened.
        Write(QDir(folder).filePath(file), "SQLite format 3");
        try {
            login::LoadSettings();
            ADD_FAILURE() << file << ": started with no cipher settings";
        } catch (const login::SettingsError& e) {
            const QString m = e.Message();
            EXPECT_TRUE(m.contains(QDir::toNativeSeparators(path)) && m.contains(QDir::toNativeSeparators(folder))) << m.toStdString();
            EXPECT_TRUE(m.contains("cipher") && m.contains("sign in")) << m.toStdString();
            EXPECT_TRUE(m.contains("backup") && m.contains("another station")) << m.toStdString();
        }
        EXPECT_FALSE(QFileInfo::exists(path)) << file << ": no new key written";
        EXPECT_EQ(ReadAll(QDir(folder).filePath(file)), "SQLite format 3");
    }
    login::SetDataFolder({});
}

TEST_F(SettingsFile, AFirstStartKeyIsKeptWithItsDatabaseFolder)
{
    const login::ProgramSettings made = login::FirstStartSettings(dir.filePath("db"));
    EXPECT_EQ(made.cipher.key.size(), 13);
    EXPECT_TRUE(made.cipher.IsValid());
    // The same folder gives another key on a second call, so the key is not derived from the
    // folder name.
    EXPECT_NE(made.cipher.key, login::FirstStartSettings(dir.filePath("db")).cipher.key) << "a key of its own";
    login::SaveSettings(made);
    const login::ProgramSettings read = login::LoadSettings();
    EXPECT_FALSE(read.firstStart);
    EXPECT_EQ(read.cipher.key, made.cipher.key);
    EXPECT_EQ(read.cipher.start, made.cipher.start);
    EXPECT_EQ(read.cipher.modulus, 256);
    EXPECT_EQ(read.embeddedFolder, dir.filePath("db"));
    EXPECT_EQ(QFile::permissions(path) & (QFileDevice::ReadGroup | QFileDevice::ReadOther), QFileDevice::Permissions{});
    // The cipher entries do not trip this check: "PasswordCipherKey=" in lower case has
    // "cipherkey" between "password" and the equals sign.
    EXPECT_FALSE(ReadAll(path).toLower().contains("password=")) << "no password is kept";
}

TEST_F(SettingsFile, AValueWithSemicolonsOrCommasIsReadWhole)
{
    // The ODBC value is deliberately unquoted. An INI reader may take a semicolon as the start of
    // a comment and a comma as a list separator, which would cut the value at "DRIVER={FreeTDS}"
    // or split it at "db1". The folder is quoted, so both forms are covered.
    Write(path, "[Connection]\n"
                "Backend=odbc\n"
                "OdbcConnection=DRIVER={FreeTDS};SERVER=db1,1433;DATABASE=PATIENT_DATA\n"
                "EmbeddedFolder=\"/data/er;station\"\n"
                "[Security]\nPasswordCipherKey=QWERTYUIOPASD\nPasswordCipherStart=90\nPasswordCipherModulus=255\n");
    const login::ProgramSettings s = login::LoadSettings();
    EXPECT_EQ(s.odbcConnection, "DRIVER={FreeTDS};SERVER=db1,1433;DATABASE=PATIENT_DATA");
    EXPECT_EQ(s.embeddedFolder, "/data/er;station");
    EXPECT_EQ(s.cipher.start, 90);
    EXPECT_EQ(s.cipher.modulus, 255);

    // Saving overwrites the handwritten file, so this second load reads the program's own quoting.
    login::SaveSettings(s);
    EXPECT_EQ(login::LoadSettings().odbcConnection, s.odbcConnection) << "what the program writes reads back whole";
}

TEST(SignInCipher, DamagedCipherSettingsRefuseTheSignInWithoutACrash)
{
    testsupport::SuiteDb suite;
    suite.AddUser("NURSE9", "s3cret", "33", "SANTOS", "ANA");
    // These settings are built in code and so bypass the checks of LoadSettings; the sign-in has
    // to refuse them itself. User, password and department are right, which leaves the modulus as
    // the reason for the refusal.
    for (int modulus : {0, -1, 300}) {
        login::ProgramSettings s;
        s.embeddedFolder = suite.Folder();
        s.cipher = testsupport::TestCipher();
        s.cipher.modulus = modulus;
        login::clsCurrentuser user(s);
        user.setPasswordDeptCode("33");
        const QString message = user.SignIn("NURSE9", "s3cret");
        EXPECT_TRUE(message.contains("cipher")) << modulus << ": " << message.toStdString();
        EXPECT_FALSE(user.Connected());
    }
}

TEST(SignInWindow, NeverShowsAPasswordOfTheConnectionSettings)
{
    // The name shown comes from DSN or SERVER wherever it stands in the string. In the third case
    // the braces make "hun;ter2" one value, so splitting at every semicolon would tear the
    // password apart. Without a server the label is empty, and text without an equals sign is
    // shown as it is.
    struct Case {
        const char* text;
        const char* shown;
    } cases[] = {
        {"DSN=ER;UID=er;PWD=hunter2", "ER"},
        {"PWD=hunter2;DSN=ER", "ER"},
        {"DRIVER={FreeTDS};PWD={hun;ter2};SERVER=db1", "db1"},
        {"UID=er;Password=hunter2", ""},
        {"ERSERVER", "ERSERVER"},
    };
    for (const Case& c : cases) {
        login::ProgramSettings s;
        s.backend = db::Backend::Odbc;
        s.odbcConnection = QString::fromLatin1(c.text);
        s.cipher = testsupport::TestCipher();
        login::clsCurrentuser user(s);
        login::SignInDialog dialog(user);
        EXPECT_EQ(dialog.lblServer->text(), c.shown) << c.text;
        // "hun" begins the password in both spellings, hunter2 and {hun;ter2}, so one check serves
        // all cases.
        EXPECT_FALSE(dialog.lblServer->text().contains("hun")) << c.text;

        db::ConnectionSettings cs;
        cs.backend = db::Backend::Odbc;
        cs.odbcConnection = s.odbcConnection;
        // The connection is not opened, so no ODBC driver or server is needed to see what its two
        // texts reveal.
        const db::Connection unopened(cs);
        EXPECT_FALSE(unopened.ConnectionString().contains("hun")) << c.text << " -> " << unopened.ConnectionString().toStdString();
        EXPECT_FALSE(unopened.ServerName().contains("hun")) << c.text;
    }
}

TEST(PrivateFiles, FilesAndFoldersTheProgramCreatesArePrivateWhateverTheUmask)
{
    // With 022 new files would normally be readable by group and others, so the test fails if
    // MakeNewFilesPrivate has no effect. The old mask is kept because it belongs to the whole
    // process.
    const mode_t before = ::umask(022);
    login::MakeNewFilesPrivate();
    QTemporaryDir dir;
    // Neither parent folder exists yet, so SaveSettings has to create both, and their permissions
    // are checked too.
    const QString path = dir.filePath("config/er-station/er-station.ini");
    login::SetSettingsFilePath(path);
    login::SaveSettings(login::FirstStartSettings(dir.filePath("db"))); // as the first start writes it
    login::SetSettingsFilePath({});
    // Created by a plain QFile and not by SaveSettings, to show that the privacy covers other new
    // files as well.
    QFile other(dir.filePath("config/another"));
    ASSERT_TRUE(other.open(QIODevice::WriteOnly));
    other.close();
    ::umask(before);

    // Execute bits are included because on a folder they let others pass through it.
    const auto groupOrOther = QFileDevice::ReadGroup | QFileDevice::WriteGroup | QFileDevice::ExeGroup |
                              QFileDevice::ReadOther | QFileDevice::WriteOther | QFileDevice::ExeOther;
    for (const QString& p : {dir.filePath("config"), dir.filePath("config/er-station"), path, other.fileName()})
        EXPECT_EQ(QFile::permissions(p) & groupOrOther, QFileDevice::Permissions{}) << p.toStdString();
}

} // namespace
