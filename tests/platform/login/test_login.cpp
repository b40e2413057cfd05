/*
 * Signs users in through clsCurrentuser, by direct calls and through the window, against a suite
 * database that the fixture fills anew for each of its tests. The user object holds the sign-in
 * state, so the tests read the outcome back from it: an empty message and an open connection, or a
 * message and no connection. The window tests set a scripted handler before the modal call,
 * because that handler does the typing and clicking while the dialog is up. The path test stands
 * apart and works on the process-wide data folder.
 */
#include "platform/login/ProgramFiles.h"
#include "platform/login/Settings.h"
#include "platform/login/SignInDialog.h"
#include "platform/login/clsCurrentuser.h"
#include "support/SuiteFixture.h"
#include "platform/ui/Prompts.h"

#include <gtest/gtest.h>

#include <QFile>
#include <QLineEdit>
#include <QPushButton>
#include <QTemporaryDir>

namespace {

class SignIn : public ::testing::Test {
protected:
    void SetUp() override
    {
        suite.AddUser("NURSE9", "s3cret", "33", "SANTOS", "ANA");
        suite.AddUser("LAB9", "s3cret", "20", "CRUZ", "LUIS");
        login::ProgramSettings s;
        s.backend = db::Backend::Embedded;
        s.embeddedFolder = suite.Folder();
        s.defaultDatabase = "PATIENT_DATA";
        s.cipher = testsupport::TestCipher();
        user = std::make_unique<login::clsCurrentuser>(s);
        // 33 is NURSE9's department and not LAB9's, which is 20, so the same correct password is
        // accepted for one and refused for the other.
        user->setPasswordDeptCode("33");
    }
    testsupport::SuiteDb suite;
    std::unique_ptr<login::clsCurrentuser> user;
};

TEST_F(SignIn, AcceptedForAUserOfTheDepartment)
{
    EXPECT_EQ(user->SignIn("nurse9 ", "  s3cret "), "") << "user ID and password are trimmed";
    EXPECT_TRUE(user->Connected());
    EXPECT_EQ(user->EmployeeCode(), "NURSE9") << "the code as stored, not as typed";
    EXPECT_EQ(user->EmployeeName(), "SANTOS, ANA");
    // First name before last name: ANA SANTOS gives AS, although EmployeeName puts the last name
    // first.
    EXPECT_EQ(user->Initial(), "AS");
    EXPECT_EQ(user->Station(), "ER");
    EXPECT_NO_THROW(user->sqlconnection().OpenRecordset("SELECT 1"));
    EXPECT_EQ(&user->sqlconnection(), &user->sqlconnection()) << "the one connection";
}

TEST_F(SignIn, RefusedForAWrongPasswordOrAnotherDepartment)
{
    struct Case {
        const char* user;
        const char* password;
    } cases[] = {{"NURSE9", "wrong"}, {"NURSE9", ""}, {"LAB9", "s3cret"}, {"NOBODY", "s3cret"}};
    // One user object takes all four attempts, so a refusal must leave neither a connection nor an
    // employee code behind for the next.
    for (const Case& c : cases) {
        EXPECT_FALSE(user->SignIn(c.user, c.password).isEmpty()) << c.user << "/" << c.password;
        EXPECT_FALSE(user->Connected());
        EXPECT_EQ(user->EmployeeCode(), "");
    }
}

TEST_F(SignIn, TheStoredHashIsNotThePasswordNorItsCipherText)
{
    const QString stored = suite.Conn()
                               .OpenRecordset("SELECT PasswordHash FROM Password..tbPasswordMaster WHERE EmployeeID = ?", {"NURSE9"})
                               .Text(0);
    EXPECT_FALSE(stored.contains("s3cret"));
    EXPECT_FALSE(stored.contains(suitedb::CipherPassword("E", testsupport::TestCipher(), "s3cret")));
}

TEST_F(SignIn, WindowRetriesAfterARefusalAndConnects)
{
    ui::ScriptedPrompts prompts;
    ui::ScopedPrompts scope(prompts);
    prompts.OnModal([](QDialog& d) {
        auto* dialog = static_cast<login::SignInDialog*>(&d);
        dialog->txtUserID->setText("NURSE9");
        dialog->txtPassword->setText("bad");
        dialog->cmdOK->click();
        EXPECT_TRUE(dialog->isVisible()) << "a refusal leaves the window open";
        EXPECT_EQ(dialog->txtUserID->text(), "NURSE9") << "what was typed stays";
        dialog->txtPassword->setText("s3cret");
        dialog->cmdOK->click();
    });
    user->ShowMain();
    EXPECT_TRUE(user->Connected());
    // The refusal of the first click must have been recorded before front() may be read; its text
    // must not repeat the password typed.
    ASSERT_FALSE(prompts.Shown().empty());
    EXPECT_FALSE(prompts.Shown().front().text.contains("bad"));
}

TEST_F(SignIn, CancelledWindowLeavesItUnconnected)
{
    ui::ScriptedPrompts prompts;
    ui::ScopedPrompts scope(prompts);
    prompts.OnModal([](QDialog& d) { static_cast<login::SignInDialog*>(&d)->cmdCancel->click(); });
    user->ShowMain();
    EXPECT_FALSE(user->Connected());
    // Without a sign-in the accessor throws instead of handing out an unopened connection.
    EXPECT_THROW(user->sqlconnection(), db::Error);
}

TEST(ProgramFiles, DriveLetterPathsMapIntoThePrivateDataFolder)
{
    QTemporaryDir dir;
    login::SetDataFolder(dir.path());
    EXPECT_EQ(login::MapWindowsPath("C:\\Trauma.jpg"), dir.filePath("Trauma.jpg"));
    EXPECT_EQ(login::MapWindowsPath("c:\\temp\\Body Front.jpg"), dir.filePath("temp/Body Front.jpg"));
    // A path without a drive letter stays relative and has just its separators turned.
    EXPECT_EQ(login::MapWindowsPath("Reports\\DataSheet.RPT"), "Reports/DataSheet.RPT");
    EXPECT_EQ(QFile::permissions(login::DataFolder()) & (QFileDevice::ReadOther | QFileDevice::ReadGroup), QFileDevice::Permissions{});
    // The data folder is process-wide, so it is reset before QTemporaryDir removes the one used
    // here.
    login::SetDataFolder({});
}

} // namespace

namespace {

TEST_F(SignIn, UserSettingsAskThePasswordAgain)
{
    ASSERT_EQ(user->SignIn("NURSE9", "s3cret"), "");
    ui::ScriptedPrompts prompts;
    ui::ScopedPrompts scope(prompts);
    auto typing = [](const char* password) {
        // The lambda keeps the pointer and not the text, which works because the arguments are
        // string literals.
        return [password](QDialog& d) {
            d.findChild<QLineEdit*>("txtPassword")->setText(password);
            d.accept();
        };
    };
    prompts.OnModal(typing("s3cret"));
    EXPECT_TRUE(user->checkusersettings());
    prompts.OnModal(typing("wrong"));
    EXPECT_FALSE(user->checkusersettings());
    // Cancelling counts like a wrong password, even though the user is still signed in.
    prompts.OnModal([](QDialog& d) { d.reject(); });
    EXPECT_FALSE(user->checkusersettings());
}

} // namespace
