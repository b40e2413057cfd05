/*
 * Exercises password hashing and the sign-in check that relies on it, with a new suite database in
 * each sign-in test. The iteration count for new hashes is one setting shared by the whole test
 * program, and ScopedCost changes it for the length of a test. The order of AddUser and ScopedCost
 * therefore matters: a user added first keeps the cheap test hash, one added afterwards gets the
 * new cost. Whether a sign-in rewrote the hash is seen by comparing the stored text before and
 * after it.
 */
#include "platform/login/clsCurrentuser.h"
#include "platform/suitedb/PasswordCipher.h"
#include "platform/suitedb/PasswordHash.h"
#include "support/SuiteFixture.h"

#include <gtest/gtest.h>

#include <QElapsedTimer>
#include <QPasswordDigestor>

#include <algorithm>
#include <limits>

namespace {

QString StoredHash(db::Connection& c, const QString& user)
{
    return c.OpenRecordset("SELECT PasswordHash FROM Password..tbPasswordMaster WHERE EmployeeID = ?", {user}).Text(0);
}

// The cost of new hashes for one test (the test programs run with a cheap one).
class ScopedCost {
public:
    // The initialiser reads the current count before the body replaces it. The destructor puts it
    // back even when an ASSERT leaves the test early.
    explicit ScopedCost(int iterations) : before_(suitedb::PasswordIterations()) { suitedb::SetPasswordIterations(iterations); }
    ~ScopedCost() { suitedb::SetPasswordIterations(before_); }

private:
    int before_;
};

login::AccessCheck Check(db::Connection& c, const QString& user, const QString& password)
{
    // The users of these tests are added with department 33, so a refusal comes from the user code
    // or the password.
    return login::CheckUserDepartmentAccess(c, testsupport::TestCipher(), user, password, "33");
}

TEST(PasswordHashes, HashesStoredByEarlierVersionsStillVerify)
{
    // "pbkdf2-sha256$<iterations>$<salt hex>$<hash hex>" as stored so far.
    const QByteArray salt = QByteArray::fromHex("00112233445566778899aabbccddeeff");
    // The count of 1000 must match the one written into the stored text below, because
    // verification derives the hash again from that text.
    const QByteArray hash = QPasswordDigestor::deriveKeyPbkdf2(QCryptographicHash::Sha256, "s3cret", salt, 1000, 32);
    const QString stored = QStringLiteral("pbkdf2-sha256$1000$%1$%2").arg(QString::fromLatin1(salt.toHex()), QString::fromLatin1(hash.toHex()));
    EXPECT_TRUE(suitedb::VerifyPassword("s3cret", stored));
    EXPECT_FALSE(suitedb::VerifyPassword("s3creT", stored));
    EXPECT_EQ(suitedb::PasswordHashIterations(stored), 1000);
    for (const char* bad : {"", "garbage", "pbkdf2-sha256$0$00$00", "pbkdf2-sha256$x$00$00", "md5$1000$00$00"})
        EXPECT_EQ(suitedb::PasswordHashIterations(bad), 0) << bad;
}

TEST(PasswordHashes, NewHashesTakeTheDefaultCost)
{
    ScopedCost cost(suitedb::kDefaultPasswordIterations);
    const QString stored = suitedb::HashPassword("s3cret");
    // Written out as a number, so that a change of the default constant does not pass unnoticed.
    EXPECT_EQ(suitedb::PasswordHashIterations(stored), 600000);
    EXPECT_TRUE(suitedb::VerifyPassword("s3cret", stored));
}

TEST(SignInCheck, ARefusalDerivesOnlyTheUsersOwnHash)
{
    // The user's hash is cheap here: a refusal that takes long derived another hash besides it.
    testsupport::SuiteDb suite;
    suite.AddUser("NURSE9", "s3cret", "33", "SANTOS", "ANA");
    QElapsedTimer t;
    t.start();
    EXPECT_FALSE(Check(suite.Conn(), "NURSE9", "wrong").accepted);
    EXPECT_LT(t.elapsed(), 100) << "ms";
}

TEST(SignInCheck, AnUnknownUserCostsWhatAKnownOneDoes)
{
    testsupport::SuiteDb suite;
    // Has to come before AddUser, so that the known user's hash takes 200000 iterations and its
    // time is long enough to compare.
    ScopedCost cost(200000);
    suitedb::DemoUser u;
    u.code = "NURSE8";
    u.lastName = "CRUZ";
    u.departments = "33";
    suitedb::AddUser(suite.Conn(), u, "s3cret", testsupport::TestCipher()); // at the program's cost
    auto fastest = [&](const QString& user) { // of a few: another process's load only makes one slower
        qint64 best = std::numeric_limits<qint64>::max();
        for (int i = 0; i < 5; ++i) {
            QElapsedTimer t;
            t.start();
            EXPECT_FALSE(Check(suite.Conn(), user, "wrong").accepted);
            best = std::min(best, t.elapsed());
        }
        return best;
    };
    const qint64 known = fastest("NURSE8");
    const qint64 unknown = fastest("NOBODY");
    // Without a derivation of its own an unknown user's check takes next to nothing; the margin is for a busy machine.
    EXPECT_GT(unknown * 4, known) << unknown << " ms against " << known << " ms";
}

TEST(SignInCheck, AHashOfALowerCostIsStoredAgainAtTheProgramsCostAfterAGoodSignIn)
{
    testsupport::SuiteDb suite;
    // Added before the cost is raised, so the stored hash has 10 iterations against the program's
    // 1000.
    suite.AddUser("NURSE9", "s3cret", "33", "SANTOS", "ANA");
    ScopedCost cost(1000);
    const QString cheap = StoredHash(suite.Conn(), "NURSE9");
    ASSERT_EQ(suitedb::PasswordHashIterations(cheap), 10);

    EXPECT_FALSE(Check(suite.Conn(), "NURSE9", "wrong").accepted);
    EXPECT_EQ(StoredHash(suite.Conn(), "NURSE9"), cheap) << "a refused sign-in changes nothing";

    suite.Conn().BeginTrans();
    EXPECT_TRUE(Check(suite.Conn(), "NURSE9", "s3cret").accepted);
    suite.Conn().RollbackTrans();
    EXPECT_EQ(StoredHash(suite.Conn(), "NURSE9"), cheap) << "not written inside the caller's transaction";

    EXPECT_TRUE(Check(suite.Conn(), "nurse9", "s3cret").accepted);
    const QString stored = StoredHash(suite.Conn(), "NURSE9");
    EXPECT_EQ(suitedb::PasswordHashIterations(stored), 1000);
    // What is hashed is the enciphered password, not the typed one, so the same step is needed
    // before verifying.
    EXPECT_TRUE(suitedb::VerifyPassword(suitedb::CipherPassword("E", testsupport::TestCipher(), "s3cret"), stored));
    EXPECT_TRUE(Check(suite.Conn(), "NURSE9", "s3cret").accepted) << "the same password signs in after";
    EXPECT_EQ(StoredHash(suite.Conn(), "NURSE9"), stored) << "stored once";
}

TEST(SignInCheck, AnotherStationsSaveNeverHoldsUpTheSignInForTheNewHash)
{
    testsupport::SuiteDb suite;
    suite.AddUser("NURSE9", "s3cret", "33", "SANTOS", "ANA");
    ScopedCost cost(1000);
    const QString cheap = StoredHash(suite.Conn(), "NURSE9");
    auto other = suite.OpenAnother();
    other->BeginTrans();
    // The update changes no value, but it makes the second connection hold the write lock until
    // its rollback, and a new hash cannot be written meanwhile.
    other->Execute("UPDATE Password..tbPasswordMaster SET Initial = Initial WHERE EmployeeID = ?", {"SUPER1"});
    QElapsedTimer t;
    t.start();
    EXPECT_TRUE(Check(suite.Conn(), "NURSE9", "s3cret").accepted);
    EXPECT_LT(t.elapsed(), 3000) << "ms: waited for the other station's save";
    other->RollbackTrans();
    EXPECT_EQ(StoredHash(suite.Conn(), "NURSE9"), cheap) << "given up for now";
    EXPECT_TRUE(Check(suite.Conn(), "NURSE9", "s3cret").accepted);
    EXPECT_EQ(suitedb::PasswordHashIterations(StoredHash(suite.Conn(), "NURSE9")), 1000) << "stored at the next one";
}

TEST(SignInCheck, TheSignedInUsersCodeIsTheStoredOne)
{
    testsupport::SuiteDb suite;
    suite.AddUser("NURSE9", "s3cret", "33", "SANTOS", "ANA");
    login::ProgramSettings s;
    s.embeddedFolder = suite.Folder();
    s.cipher = testsupport::TestCipher();
    login::clsCurrentuser user(s);
    user.setPasswordDeptCode("33");
    // An empty result means success. The typed code has a leading blank and small letters, and the
    // user must still be found.
    ASSERT_EQ(user.SignIn(" nurse9", "s3cret"), "");
    EXPECT_EQ(user.EmployeeCode(), "NURSE9");
    EXPECT_EQ(Check(suite.Conn(), "nurse9", "s3cret").employeeId, "NURSE9");
}

} // namespace
