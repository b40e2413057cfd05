// One unit of work on the connection: a savepoint inside the caller's transaction, a transaction of its own when
// none is open, and a transaction the database ended is an error. The optimistic update of a counter row changes
// exactly that one row.

#include "platform/db/Connection.h"
#include "support/SuiteFixture.h"

#include <gtest/gtest.h>

#include <QStringList>

#include <functional>
#include <memory>
#include <stdexcept>

namespace {

class AtomicStepTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        suite = std::make_unique<testsupport::SuiteDb>();
        conn().Execute("CREATE TABLE STATION..tbScratch (Code VARCHAR(10) PRIMARY KEY)");
    }
    db::Connection& conn() { return suite->Conn(); }
    void Insert(const char* code) { conn().Execute("INSERT INTO STATION..tbScratch (Code) VALUES (?)", {code}); }
    QString Codes()
    {
        QStringList codes;
        for (db::Recordset rs = conn().OpenRecordset("SELECT Code FROM STATION..tbScratch ORDER BY Code"); !rs.IsEOF();
             rs.MoveNext())
            codes << rs.Text(0);
        return codes.join(u',');
    }
    // A trigger that ends the whole transaction, as SQLite does after some errors (a full disk, an I/O error).
    void EndTheTransactionOn(const char* code)
    {
        conn().ExecuteNative(QStringLiteral("CREATE TRIGGER \"%1\".end_on_%2 BEFORE INSERT ON tbScratch WHEN NEW.Code "
                                            "= '%2' BEGIN SELECT RAISE(ROLLBACK, 'refused'); END")
                                 .arg(conn().SchemaName(QStringLiteral("STATION")), QLatin1String(code)));
    }
    std::unique_ptr<testsupport::SuiteDb> suite;
};

TEST_F(AtomicStepTest, AFailedStepUndoesOnlyItsOwnWorkInsideTheCallersTransaction)
{
    db::Transaction tx(conn());
    Insert("A");
    EXPECT_THROW(db::AtomicStep(conn(),
                                [&] {
                                    Insert("B");
                                    Insert("B"); // a duplicate key
                                }),
                 db::Error);
    // A failure that is not the database's is undone the same way.
    EXPECT_THROW(db::AtomicStep(conn(),
                                [&] {
                                    Insert("C");
                                    throw std::runtime_error("the step gave up");
                                }),
                 std::runtime_error);
    db::AtomicStep(conn(), [&] {
        Insert("D");
        // A nested step that fails leaves the outer step's work.
        EXPECT_THROW(db::AtomicStep(conn(), [&] { Insert("D"); }), db::Error);
        Insert("E");
    });
    EXPECT_TRUE(conn().InTransaction());
    tx.Commit();
    EXPECT_EQ(Codes(), "A,D,E");
}

TEST_F(AtomicStepTest, WithoutATransactionTheStepIsItsOwnTransaction)
{
    db::AtomicStep(conn(), [&] {
        EXPECT_TRUE(conn().InTransaction());
        Insert("A");
    });
    EXPECT_FALSE(conn().InTransaction());
    EXPECT_THROW(db::AtomicStep(conn(),
                                [&] {
                                    Insert("B");
                                    Insert("A");
                                }),
                 db::Error);
    EXPECT_FALSE(conn().InTransaction());
    EXPECT_EQ(Codes(), "A");
    // Another station sees the committed step.
    auto other = suite->OpenAnother();
    EXPECT_EQ(other->OpenRecordset("SELECT COUNT(*) FROM STATION..tbScratch").Value(0).toInt(), 1);
}

TEST_F(AtomicStepTest, ATransactionTheDatabaseEndedIsLost)
{
    EndTheTransactionOn("X");
    struct Case {
        const char* name;
        std::function<void()> step;
    };
    const Case cases[] = {
        {"the step fails with the error that ended the transaction", [&] { Insert("X"); }},
        {"the step traps the error that ended the transaction",
         [&] {
             try {
                 Insert("X");
             } catch (const db::Error&) {
             }
         }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        {
            db::Transaction tx(conn());
            Insert("A");
            EXPECT_THROW(db::AtomicStep(conn(), c.step), db::TransactionLost);
            // Nothing more runs in it, and a further step is refused before it starts.
            bool ran = false;
            EXPECT_THROW(db::AtomicStep(conn(), [&] { ran = true; }), db::TransactionLost);
            EXPECT_FALSE(ran);
            EXPECT_THROW(tx.Commit(), db::Error);
        }
        EXPECT_FALSE(conn().InTransaction());
        EXPECT_EQ(Codes(), "");
    }
    // A step in its own transaction that the database ended fails too, and keeps nothing.
    EXPECT_THROW(db::AtomicStep(conn(),
                                [&] {
                                    Insert("A");
                                    try {
                                        Insert("X");
                                    } catch (const db::Error&) {
                                    }
                                }),
                 db::TransactionLost);
    EXPECT_FALSE(conn().InTransaction());
    EXPECT_EQ(Codes(), "");
}

TEST_F(AtomicStepTest, AnOptimisticUpdateChangesOneOfTwinRowsOnly)
{
    // A counter table without a key, holding the same row twice.
    conn().Execute("CREATE TABLE PATIENT_DATA..tbTwinCounter (Counter VARCHAR(10))");
    conn().Execute("INSERT INTO PATIENT_DATA..tbTwinCounter (Counter) VALUES ('100'), ('100')");
    db::Recordset counter = conn().OpenUpdatable("PATIENT_DATA..tbTwinCounter");
    counter.SetValue("Counter", "101");
    counter.Update();
    auto counters = [&] {
        QStringList values;
        for (db::Recordset rs = conn().OpenRecordset("SELECT Counter FROM PATIENT_DATA..tbTwinCounter ORDER BY Counter");
             !rs.IsEOF(); rs.MoveNext())
            values << rs.Text(0);
        return values.join(u',');
    };
    EXPECT_EQ(counters(), "100,101");

    // A row another station changed since it was read: nothing is changed, and the update says so.
    db::Recordset stale = conn().OpenUpdatable("PATIENT_DATA..tbTwinCounter", "Counter = ?", {"101"});
    conn().Execute("UPDATE PATIENT_DATA..tbTwinCounter SET Counter = '102' WHERE Counter = '101'");
    stale.SetValue("Counter", "999");
    EXPECT_THROW(stale.Update(), db::Error);
    EXPECT_EQ(counters(), "100,102");
}

} // namespace
