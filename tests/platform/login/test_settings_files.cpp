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

QByteArray ReadAll(const QString& path)
{
    QFile f(path);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

void Write(const QString& path, const QByteArray& text)
{
    QFile f(path);
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    f.write(text);
}

class SettingsFile : public ::testing::Test {
protected:
    void SetUp() override { login::SetSettingsFilePath(path); }
    void TearDown() override { login::SetSettingsFilePath({}); }
    QTemporaryDir dir;
    QString path = dir.filePath("er-station.ini");
};

TEST_F(SettingsFile, DamagedSettingsStopWithTheFileAndTheFaultAndAreKept)
{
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
        {"start not a number", "[Security]\nPasswordCipherKey=QWERTYUIOPASD\nPasswordCipherStart=5A\n", "PasswordCipherStart"},
        {"start out of range", "[Security]\nPasswordCipherKey=QWERTYUIOPASD\nPasswordCipherStart=256\n", "PasswordCipherStart"},
        {"modulus 0", "[Security]\nPasswordCipherKey=QWERTYUIOPASD\nPasswordCipherStart=1\nPasswordCipherModulus=0\n",
         "PasswordCipherModulus"},
        {"modulus too big",
         "[Security]\nPasswordCipherKey=QWERTYUIOPASD\nPasswordCipherStart=1\nPasswordCipherModulus=1000\n",
         "PasswordCipherModulus"},
        {"not parsable", "[Security\nPasswordCipherKey=\"QWERTY\n", "settings format"},
    };
    for (const Case& c : cases) {
        Write(path, c.text);
        try {
            login::LoadSettings();
            ADD_FAILURE() << c.what << ": accepted";
        } catch (const login::SettingsError& e) {
            EXPECT_TRUE(e.Message().contains(QDir::toNativeSeparators(path))) << c.what << ": " << e.Message().toStdString();
            EXPECT_TRUE(e.Message().contains(QLatin1String(c.names))) << c.what << ": " << e.Message().toStdString();
        }
        EXPECT_EQ(ReadAll(path), c.text) << c.what << ": the file is kept as it was, no new key written";
    }
}

TEST_F(SettingsFile, ASettingsPathThatCannotBeReadOrWrittenStops)
{
    ASSERT_TRUE(QDir().mkdir(path));
    EXPECT_THROW(login::LoadSettings(), login::SettingsError);
    EXPECT_TRUE(QFileInfo(path).isDir());

    // A first start whose new key cannot be kept would make another key at every start.
    Write(dir.filePath("plain"), "");
    login::SetSettingsFilePath(dir.filePath("plain/er-station.ini"));
    EXPECT_THROW(login::LoadSettings(), login::SettingsError);
}

TEST_F(SettingsFile, AValueWithSemicolonsOrCommasIsReadWhole)
{
    Write(path, "[Connection]\n"
                "Backend=odbc\n"
                "OdbcConnection=DRIVER={FreeTDS};SERVER=db1,1433;DATABASE=PATIENT_DATA\n"
                "EmbeddedFolder=\"/data/er;station\"\n"
                "[Security]\nPasswordCipherKey=QWERTYUIOPASD\nPasswordCipherStart=90\n");
    const login::ProgramSettings s = login::LoadSettings();
    EXPECT_EQ(s.odbcConnection, "DRIVER={FreeTDS};SERVER=db1,1433;DATABASE=PATIENT_DATA");
    EXPECT_EQ(s.embeddedFolder, "/data/er;station");
    EXPECT_EQ(s.cipher.start, 90);
    EXPECT_EQ(s.cipher.modulus, 256) << "a missing modulus keeps its default";

    login::SaveSettings(s);
    EXPECT_EQ(login::LoadSettings().odbcConnection, s.odbcConnection) << "what the program writes reads back whole";
}

TEST(SignInCipher, DamagedCipherSettingsRefuseTheSignInWithoutACrash)
{
    testsupport::SuiteDb suite;
    suite.AddUser("NURSE9", "s3cret", "33", "SANTOS", "ANA");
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
        EXPECT_FALSE(dialog.lblServer->text().contains("hun")) << c.text;

        db::ConnectionSettings cs;
        cs.backend = db::Backend::Odbc;
        cs.odbcConnection = s.odbcConnection;
        const db::Connection unopened(cs);
        EXPECT_FALSE(unopened.ConnectionString().contains("hun")) << c.text << " -> " << unopened.ConnectionString().toStdString();
        EXPECT_FALSE(unopened.ServerName().contains("hun")) << c.text;
    }
}

TEST(PrivateFiles, FilesAndFoldersTheProgramCreatesArePrivateWhateverTheUmask)
{
    const mode_t before = ::umask(022);
    login::MakeNewFilesPrivate();
    QTemporaryDir dir;
    const QString path = dir.filePath("config/er-station/er-station.ini");
    login::SetSettingsFilePath(path);
    login::LoadSettings(); // no file: the first start writes one
    login::SetSettingsFilePath({});
    QFile other(dir.filePath("config/another"));
    ASSERT_TRUE(other.open(QIODevice::WriteOnly));
    other.close();
    ::umask(before);

    const auto groupOrOther = QFileDevice::ReadGroup | QFileDevice::WriteGroup | QFileDevice::ExeGroup |
                              QFileDevice::ReadOther | QFileDevice::WriteOther | QFileDevice::ExeOther;
    for (const QString& p : {dir.filePath("config"), dir.filePath("config/er-station"), path, other.fileName()})
        EXPECT_EQ(QFile::permissions(p) & groupOrOther, QFileDevice::Permissions{}) << p.toStdString();
}

} // namespace
