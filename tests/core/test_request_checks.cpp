/*
 * Exercises the lookups that decide whether an exam request may be made, repeated or revoked, and
 * those that supply its specimen, STAT default, maximum quantity and rate class. Tests write rows
 * through the session owned by the fixture, call functions in core, then check the returned value
 * together with the prompts that were recorded. Some of these functions also take input from, or
 * leave results in, globals of core, and time comes from a replaceable server clock. The fixture
 * therefore restores the clock and resets several globals when a test ends. The last two tests
 * drop the request table to tell apart functions that report a database error themselves from
 * those that let it through.
 */
#include "core/ProgramState.h"
#include "core/modRequestChecks.h"
#include "support/CoreSession.h"

#include "platform/db/SqliteFunctions.h"
#include "platform/ui/OptionGroup.h"
#include "platform/ui/Prompts.h"

#include <QRadioButton>
#include <QWidget>

#include <gtest/gtest.h>

namespace {

using ui::Answer;

// A signed-in session with its prompts scripted and the server clock fixed.
class RequestCheckLookups : public ::testing::Test {
protected:
    // Fixes the time at 10:00 on 8 May 2024, so rows dated 2024-05-08 count as today's. This first
    // SetClock call is also the one that saves the clock to restore later.
    RequestCheckLookups() : scope_(prompts_) { SetClock(QDateTime(QDate(2024, 5, 8), QTime(10, 0))); }
    // The clock and the globals outlive the fixture, so they are put back by hand. The revoke
    // test, for instance, ends with HospERRevokeOtherStation true, which would let requests of
    // other stations through in a later test.
    ~RequestCheckLookups() override
    {
        db::sqlitefn::SetServerClock(previousClock_);
        core::AppParams = core::clsParameters{};
        core::HospERRevokeOtherStation = false;
        core::SiteCode.clear();
        core::StationCode = QStringLiteral("ER");
        core::DupRequestMsgHead.clear();
        core::DupRequestMsgTail.clear();
    }

    // Installs a clock that returns the given time; the lambda holds its own copy, so the argument
    // may go away. Only the first call keeps the clock it replaced. The STAT test calls this once
    // per case, and saving each time would make the destructor restore a test clock.
    void SetClock(const QDateTime& now)
    {
        auto previous = db::sqlitefn::SetServerClock([now] { return now; });
        if (!clockSet_) {
            previousClock_ = previous;
            clockSet_ = true;
        }
    }

    // One request row of the request file.
    void AddRequest(const QString& idNum, const QString& item, const QString& dept, const QVariant& status,
                    const QString& requestDate = QStringLiteral("2024-05-01 10:30:00"),
                    const QVariant& processDate = QVariant(), const QString& requestNum = QStringLiteral("R1"),
                    const QString& station = QStringLiteral("ER"), const QVariant& toInclude = QVariant())
    {
        // Every row gets the same processor, revoker and revoke date whatever its status. A
        // message that names LABTECH1 or NURSE2 was therefore chosen by the status and not by
        // which columns happen to be filled.
        session_.Conn().Execute(
            "INSERT INTO STATION..TBNURSECOMMUNICATIONFILE (IDNUM, ItemID, RevenueID, RECORDSTATUS, RequestDate, "
            "ProcessDate, ProcessBy, RevokeBy, RevokeDate, RequestNum, StationID, toinclude) "
            "VALUES (?, ?, ?, ?, ?, ?, 'LABTECH1', 'NURSE2', '2024-05-02 15:04:05', ?, ?, ?)",
            {idNum, item, dept, status, requestDate, processDate, requestNum, station, toInclude});
    }

    testsupport::CoreSession session_;
    // Must stay above scope_: members are built in this order and destroyed in reverse, so the
    // scope that was given prompts_ ends while prompts_ still exists.
    ui::ScriptedPrompts prompts_;
    ui::ScopedPrompts scope_;
    db::sqlitefn::Clock previousClock_;
    bool clockSet_ = false;
};

TEST_F(RequestCheckLookups, PendingDuplicateIsShownAndRefused)
{
    // The prompt is the head, the request date and the tail joined with nothing added, so the
    // blanks around the date have to be part of these two texts.
    core::DupRequestMsgHead = QStringLiteral("The same exam had been requested at ");
    core::DupRequestMsgTail = QStringLiteral("   and it is Pending.");
    AddRequest("5001B", "LB001", "LB", QVariant());               // pending (NULL status)
    AddRequest("5001B", "LB002", "LB", QStringLiteral(" "));      // pending (blank status)
    AddRequest("5001B", "LB003", "LB", QStringLiteral("X"));      // processed
    AddRequest("5001B", "LB004", "LB", QStringLiteral("R"));      // revoked

    // The second case shows that all three codes are trimmed before they are compared. The last
    // two show that department and patient must match as well: LB001 is pending, but not for XR
    // and not for 5002B.
    struct Case {
        const char* idNum;
        const char* item;
        const char* dept;
        bool pending;
    } cases[] = {
        {"5001B", "LB001", "LB", true},  {" 5001B ", " LB002", "LB ", true}, {"5001B", "LB003", "LB", false},
        {"5001B", "LB004", "LB", false}, {"5001B", "LB001", "XR", false},     {"5002B", "LB001", "LB", false},
    };
    for (const Case& c : cases) {
        // The recorder keeps prompts across calls, so it is emptied for each case to make the
        // count below that of a single call.
        prompts_.Clear();
        EXPECT_EQ(core::IsRequestPending(c.idNum, c.item, c.dept), c.pending) << c.item << " " << c.dept;
        // An ASSERT, because front() below needs at least one recorded prompt. It also proves that
        // a request that isn't pending is passed without a message.
        ASSERT_EQ(prompts_.Shown().size(), c.pending ? 1u : 0u) << c.item;
        if (c.pending) {
            const ui::Prompt& p = prompts_.Shown().front();
            EXPECT_EQ(p.text, "The same exam had been requested at 5/1/2024 10:30:00 AM   and it is Pending.");
            EXPECT_EQ(p.title, "Message ");
            EXPECT_EQ(p.icon, ui::Icon::None);
            EXPECT_EQ(p.buttons, ui::Buttons::Ok);
        }
    }
}

// The function returns true when the request must stop. Only a request processed on the clock's
// current day raises the question, and the answer then decides.
TEST_F(RequestCheckLookups, ProcessedTodayAsksWhetherToRepeat)
{
    AddRequest("5001B", "LB001", "LB", "X", "2024-05-08 08:00:00", "2024-05-08 09:15:00");
    AddRequest("5001B", "LB002", "LB", "X", "2024-05-07 08:00:00", "2024-05-07 09:15:00"); // yesterday
    AddRequest("5001B", "LB003", "LB", QVariant(), "2024-05-08 08:00:00");                  // still pending

    // The scripted answers are used in the order given, so the first call below receives Yes and
    // the second No.
    prompts_.Answer(Answer::Yes).Answer(Answer::No);
    EXPECT_FALSE(core::CheckRequestProcessedToday("5001B", "LB001", "LB")); // Yes: the request is repeated
    EXPECT_TRUE(core::CheckRequestProcessedToday(" 5001B", "LB001 ", " LB")); // No: refused
    ASSERT_EQ(prompts_.Shown().size(), 2u);
    const ui::Prompt& p = prompts_.Shown().front();
    EXPECT_EQ(p.text, "This request has been PROCESSED TODAY AT 5/8/2024 9:15:00 AM! Do you wish to REPEAT it ?");
    EXPECT_EQ(p.title, "Message ");
    EXPECT_EQ(p.icon, ui::Icon::Critical);
    EXPECT_EQ(p.buttons, ui::Buttons::YesNo);

    prompts_.Clear();
    // Neither call asks anything. LB002 was processed at 09:15 on 7 May, the day before the fixed
    // clock, and LB003 was requested today but has no process date.
    EXPECT_FALSE(core::CheckRequestProcessedToday("5001B", "LB002", "LB"));
    EXPECT_FALSE(core::CheckRequestProcessedToday("5001B", "LB003", "LB"));
    EXPECT_TRUE(prompts_.Shown().empty());
}

// The answer comes back in four places: the description as return value, the code in the second
// argument, the code again in RequestSpecimen, and MultiSpecimen. The test checks that they agree.
TEST_F(RequestCheckLookups, SpecimenOfALaboratoryExam)
{
    db::Connection& c = session_.Conn();
    c.Execute("INSERT INTO BUILD_FILE..tbCoLabExamSpecimen (LabExamID, Code, Description) VALUES "
              "('ONE', 'BL', 'WHOLE BLOOD'), ('TWO', 'SE', 'SERUM'), ('TWO', 'PL', 'PLASMA'), ('NUL', 'XX', NULL)");
    // No specimen row gives "None" with code "0". One row gives its description and code, and a
    // NULL description becomes an empty text while the code XX is kept. Two rows, as for TWO, give
    // empty texts and set the multi flag, leaving the choice open.
    struct Case {
        const char* exam;
        const char* result;
        const char* code;
        bool multi;
    } cases[] = {
        {"NONE", "None", "0", false},
        {" ONE ", "WHOLE BLOOD", "BL", false},
        {"TWO", "", "", true},
        {"NUL", "", "XX", false},
    };
    for (const Case& k : cases) {
        // Every output starts with a wrong value, the flag with the opposite of what is expected,
        // so a path that forgets to set one of them fails instead of passing on a leftover.
        core::RequestSpecimen = QStringLiteral("junk");
        core::MultiSpecimen = !k.multi;
        QString code = QStringLiteral("junk");
        EXPECT_EQ(core::GetLabExamSpecimen(k.exam, code), k.result) << k.exam;
        EXPECT_EQ(code, k.code) << k.exam;
        EXPECT_EQ(core::RequestSpecimen, k.code) << k.exam;
        EXPECT_EQ(core::MultiSpecimen, k.multi) << k.exam;
    }
}

// The request-details window's two options.
struct StatOptions {
    // Parent of both buttons, which it deletes when it is destroyed. Sharing a parent also makes
    // them exclude each other: Qt ignores setChecked(false) on the checked one while that holds,
    // so clearing both takes more than that call.
    QWidget frame;
    QRadioButton* routine = new QRadioButton(QStringLiteral("Routine"), &frame);
    QRadioButton* stat = new QRadioButton(QStringLiteral("STAT"), &frame);
    ui::OptionGroup Option1;
    StatOptions()
    {
        Option1.Add(0, routine);
        Option1.Add(1, stat);
    }
};

// The exam's own Stat value comes first: Y selects STAT and N selects Routine at whatever hour or
// day. With a blank or NULL value the clock decides, and an exam that isn't found leaves the
// options as they were.
TEST_F(RequestCheckLookups, StatDefaultFollowsTheExamTheHourAndTheDay)
{
    session_.Conn().Execute("INSERT INTO BUILD_FILE..tbCoLabExam (LabExamID, Stat) VALUES "
                            "('YES', 'Y'), ('NO', 'N'), ('BLANK', ''), ('NUL', NULL)");
    const QDate wednesday(2024, 5, 8);
    const QDate saturday(2024, 5, 11); // day 7 of a week that starts on Sunday
    const QDate sunday(2024, 5, 12);
    enum Expect { Unchanged, RoutineOn, StatOn, Neither };
    // For a blank exam the limit is strictly after 17:00: at 17:00:00 neither option is set, one
    // second later STAT is. Saturday selects STAT already at 09:00, Sunday at 09:00 doesn't. With
    // the parameter on, both Sunday 18:00 and Saturday 09:00 give neither, while an exam marked Y
    // still gets STAT.
    struct Case {
        const char* exam;
        QDate date;
        QTime time;
        bool disableParam;
        Expect expect;
    } cases[] = {
        {"YES", wednesday, QTime(10, 0), false, StatOn},
        {"NO", saturday, QTime(20, 0), false, RoutineOn},
        {"BLANK", wednesday, QTime(17, 0, 0), false, Neither},
        {"BLANK", wednesday, QTime(17, 0, 1), false, StatOn},
        {"NUL", wednesday, QTime(16, 59, 59), false, Neither},
        {"BLANK", saturday, QTime(9, 0), false, StatOn},
        {"BLANK", sunday, QTime(9, 0), false, Neither},
        {"BLANK", sunday, QTime(18, 0), true, Neither},
        {"NUL", saturday, QTime(9, 0), true, Neither},
        {"YES", saturday, QTime(18, 0), true, StatOn},
        {"MISSING", saturday, QTime(18, 0), false, Unchanged},
    };
    for (const Case& k : cases) {
        // The table is emptied first so that a parameter row added for one case doesn't carry over
        // into the next.
        session_.Conn().Execute("DELETE FROM STATION..tbNurseSetup");
        if (k.disableParam)
            session_.Conn().Execute("INSERT INTO STATION..tbNurseSetup (Field, value, status) "
                                    "VALUES ('ERDisableSunday5PMStatLB', '1', '1')");
        // Has to follow the change to tbNurseSetup, because the rows reach AppParams through this
        // load.
        core::AppParams.LoadParameters();
        SetClock(QDateTime(k.date, k.time));
        StatOptions w;
        // Routine starts checked but disabled. That makes Unchanged distinguishable from
        // RoutineOn: both end with Routine checked, but only the second enables it.
        w.routine->setChecked(true);
        w.routine->setEnabled(false);
        w.stat->setEnabled(false);
        core::SetLabStatDefault(k.exam, w.Option1);
        const QString label = QStringLiteral("%1 %2 %3").arg(k.exam, QDateTime(k.date, k.time).toString(Qt::ISODate)).arg(k.disableParam);
        switch (k.expect) {
        case Unchanged:
        case RoutineOn:
            EXPECT_TRUE(w.routine->isChecked()) << qPrintable(label);
            EXPECT_FALSE(w.stat->isChecked()) << qPrintable(label);
            // The one check that differs between the two outcomes sharing this branch.
            EXPECT_EQ(w.routine->isEnabled(), k.expect == RoutineOn) << qPrintable(label);
            EXPECT_FALSE(w.stat->isEnabled()) << qPrintable(label);
            break;
        case StatOn:
            EXPECT_FALSE(w.routine->isChecked()) << qPrintable(label);
            EXPECT_TRUE(w.stat->isChecked()) << qPrintable(label);
            // The STAT button is enabled only when the exam itself asks for it. Chosen by the hour
            // or the day, it is checked but stays disabled. The QString makes this a comparison of
            // texts and not of pointers.
            EXPECT_EQ(w.stat->isEnabled(), QString(k.exam) == "YES") << qPrintable(label);
            break;
        case Neither:
            EXPECT_FALSE(w.routine->isChecked()) << qPrintable(label);
            EXPECT_FALSE(w.stat->isChecked()) << qPrintable(label);
            break;
        }
    }
    EXPECT_TRUE(prompts_.Shown().empty());
}

// Two grounds for refusal are tested in a fixed order, the station first and then the status. A
// refusal shows exactly one message, and a number without a row is not refused.
TEST_F(RequestCheckLookups, RevokeRefusedForAnotherStationOrAFinishedRequest)
{
    AddRequest("5001B", "LB001", "LB", QVariant(), "2024-05-01 10:30:00", QVariant(), "P1", "ER");
    AddRequest("5001B", "LB002", "LB", "R", "2024-05-01 10:30:00", QVariant(), "R1", "ER");
    // The station is stored with blanks around it and must still count as the own station, so the
    // case X1 reaches the message about processing.
    AddRequest("5001B", "LB003", "LB", "X", "2024-05-01 10:30:00", "2024-05-01 13:45:00", "X1", " ER ");
    AddRequest("5001B", "LB004", "LB", QVariant(), "2024-05-01 10:30:00", QVariant(), "W1", "W3");
    AddRequest("5001B", "LB005", "LB", "X", "2024-05-01 10:30:00", "2024-05-01 13:45:00", "W2", "W3");

    // W2 shows the order: it is both from station W3 and processed, and the station message wins
    // until other stations are allowed, after which the processed message appears. An empty
    // description is replaced by a general wording, capitalised only where it opens the sentence.
    // Times are shown on a 12-hour clock, so 15:04:05 becomes 03:04:05 PM.
    struct Case {
        const char* requestNum;
        const char* description;
        bool otherStationAllowed;
        bool refused;
        const char* message;
    } cases[] = {
        {"P1", "CBC", false, false, nullptr},
        {" P1 ", "", false, false, nullptr},
        {"NOPE", "CBC", false, false, nullptr},
        {"R1", "CBC", false, true, "CBC has been revoked by: NURSE2 at 05/02/2024 03:04:05 PM"},
        {"R1", "", false, true, "Item(s)/exam(s) requested has been revoked by: NURSE2 at 05/02/2024 03:04:05 PM"},
        {"X1", "CBC", false, true, "CBC has been processed by: LABTECH1 at 05/01/2024 01:45:00 PM"},
        {"W1", "CBC", false, true, "You can't revoke CBC requested from station: W3"},
        {"W1", "", false, true, "You can't revoke item(s)/exam(s) requested from station: W3"},
        {"W2", "CBC", false, true, "You can't revoke CBC requested from station: W3"},
        {"W1", "CBC", true, false, nullptr},
        {"W2", "CBC", true, true, "CBC has been processed by: LABTECH1 at 05/01/2024 01:45:00 PM"},
    };
    for (const Case& k : cases) {
        prompts_.Clear();
        core::HospERRevokeOtherStation = k.otherStationAllowed;
        EXPECT_EQ(core::CannotRevokeRequest(k.requestNum, k.description), k.refused) << k.requestNum;
        if (!k.message) {
            EXPECT_TRUE(prompts_.Shown().empty()) << k.requestNum;
            // Cases without a message end here, since the checks below read the first recorded
            // prompt.
            continue;
        }
        ASSERT_EQ(prompts_.Shown().size(), 1u) << k.requestNum;
        EXPECT_EQ(prompts_.LastText(), k.message);
        EXPECT_EQ(prompts_.Shown().front().title, "Notification");
        EXPECT_EQ(prompts_.Shown().front().icon, ui::Icon::Information);
    }
}

// MaxQty counts only when Isprocedure and Openquantity are both set and MaxQty isn't NULL. In
// every other case, including a code that isn't found, the limit is 1.
TEST_F(RequestCheckLookups, MaximumQuantityOfAnExam)
{
    db::Connection& c = session_.Conn();
    // The three exam tables differ only in their name and key column here, so they get the same
    // rows and the three functions must give the same answers.
    const char* tables[][2] = {{"tbCoLabExam", "LabExamID"}, {"tbCoXrayExam", "XrayExamID"}, {"tbcoUltraExam", "UltraExamID"}};
    for (const auto& t : tables) {
        c.Execute(QStringLiteral("INSERT INTO BUILD_FILE..%1 (%2, Isprocedure, Openquantity, MaxQty) VALUES "
                                 "('OPEN4', 1, 1, 4), ('OPENNULL', 1, 1, NULL), ('CLOSED', 1, 0, 4), "
                                 "('NOTPROC', 0, 1, 4), ('NULLS', NULL, NULL, 4), ('HALF', 1, 1, 2.5)")
                      .arg(t[0], t[1]));
    }
    struct Case {
        const char* code;
        // Kept as a double because the limit may be a fraction: HALF must come back as 2.5,
        // neither rounded nor cut.
        double qty;
    } cases[] = {{"OPEN4", 4}, {" OPEN4 ", 4}, {"OPENNULL", 1}, {"CLOSED", 1}, {"NOTPROC", 1},
                 {"NULLS", 1}, {"HALF", 2.5},  {"MISSING", 1}};
    for (const Case& k : cases) {
        EXPECT_EQ(core::GetLabExamMaxQty(k.code), k.qty) << k.code;
        EXPECT_EQ(core::GetXrayExamMaxQty(k.code), k.qty) << k.code;
        EXPECT_EQ(core::GetUltraExamMaxQty(k.code), k.qty) << k.code;
    }
}

// The special mark is looked at before the patient kind: 1 or 9, as number or text, gives "F" even
// for the out-patient 5003B. Without a row in tbNursePatientType the answer is "A", and the room
// isn't consulted.
TEST_F(RequestCheckLookups, RateClassOfTheRequest)
{
    db::Connection& c = session_.Conn();
    c.Execute("INSERT INTO BUILD_FILE..tbCoRoom (RoomID, RoomClassID) VALUES ('301', 'B')");
    c.Execute("INSERT INTO STATION..tbNursePatientType (IdNum, PatientKind, isSpecial) VALUES "
              "('1001', 'I', 0), ('5001B', 'O', '0'), ('5002B', 'O', 0), ('1002', 'I', '9'), ('1003', 'I', 9), "
              "('1004', 'I', 1), ('1005', 'I', NULL), ('1006', 'I', 2), ('5003B', 'O', 9)");
    // 5001B is a health-plan visit with rate type "H"; 5002B a cash visit.
    c.Execute("INSERT INTO BUILD_FILE..TBCOCOMPANY (ACCOUNTNUM, COMPANY, Class) VALUES ('HMO1', 'MAXICARE', 'P')");
    c.Execute("INSERT INTO PATIENT_DATA..tbOutPatient (IdNum, HospNum, AccountNum) VALUES ('5001B', 'H1', 'HMO1'), "
              "('5002B', 'H2', NULL)");
    // The 5001B cases separate the conditions. With an empty site the out-patient gets "A", and at
    // NIXOL the same visit gets its rate type "H". With kind "O " it no longer counts as an
    // out-patient and falls through to the class of room 301, "B". Room NOROOM has no class and
    // gives an empty text.
    struct Case {
        const char* site;
        const char* idNum;
        const char* kind;
        const char* room;
        const char* rate;
    } cases[] = {
        {"", "9999", "I", "301", "A"},         // no row
        {"", "1001", "I", "301", "B"},         // ordinary in-patient: the room's class
        {"", "1001", "I", "NOROOM", ""},       // a room without class
        {"", "5001B", "O", "301", "A"},        // out-patient, not at NIXOL
        {"NIXOL", "5001B", "O", "301", "H"},   // out-patient with rate type H at NIXOL
        {"NIXOL", "5002B", "O", "301", "A"},
        {"NIXOL", "5001B", "O ", "301", "B"},  // the kind is compared untrimmed with "O"
        {"", "1002", "I", "301", "F"},         // "9" as text
        {"", "1003", "I", "301", "F"},         // 9 as a number
        {"", "1004", "I", "301", "F"},
        {"", "5003B", "O", "301", "F"},
        {"", "1005", "I", "301", "B"},         // null
        {"", "1006", "I", "301", "B"},         // any other value
    };
    for (const Case& k : cases) {
        // The site is global state that the function reads, so it is set before each call.
        core::SiteCode = k.site;
        EXPECT_EQ(core::GetRequestRateClass(k.idNum, k.kind, k.room), k.rate) << k.site << " " << k.idNum << " [" << k.kind << "]";
    }
    EXPECT_TRUE(prompts_.Shown().empty());
}

// Only a stored 1 answers true; 0, NULL and a request number without a row all answer false, and
// none of them shows a prompt.
TEST_F(RequestCheckLookups, RequestToIncludeThePreviousSample)
{
    AddRequest("5001B", "LB001", "LB", QVariant(), "2024-05-01 10:30:00", QVariant(), "R1", "ER", 1);
    AddRequest("5001B", "LB002", "LB", QVariant(), "2024-05-01 10:30:00", QVariant(), "R2", "ER", 0);
    AddRequest("5001B", "LB003", "LB", QVariant(), "2024-05-01 10:30:00", QVariant(), "R3", "ER", QVariant());
    EXPECT_TRUE(core::IsRequestToInclude("R1"));
    EXPECT_FALSE(core::IsRequestToInclude("R2"));
    EXPECT_FALSE(core::IsRequestToInclude("R3"));
    EXPECT_FALSE(core::IsRequestToInclude("R9"));
    EXPECT_TRUE(prompts_.Shown().empty());

    // A database error is shown and answers False.
    session_.Conn().ExecuteNative(QStringLiteral("DROP TABLE %1.TBNURSECOMMUNICATIONFILE")
                                      .arg(session_.Conn().SchemaName(QStringLiteral("STATION"))));
    // R1 answered true before the table was dropped, so this false comes from the failed query.
    EXPECT_FALSE(core::IsRequestToInclude("R1"));
    ASSERT_EQ(prompts_.Shown().size(), 1u);
    EXPECT_EQ(prompts_.Shown().front().title, "Notification");
    EXPECT_TRUE(prompts_.LastText().endsWith("Please notify your IT department."));
}

TEST_F(RequestCheckLookups, DatabaseErrorsReachTheCaller)
{
    // SchemaName supplies the schema name for the native statement, in place of the "STATION.."
    // prefix that the Execute calls use.
    session_.Conn().ExecuteNative(QStringLiteral("DROP TABLE %1.TBNURSECOMMUNICATIONFILE")
                                      .arg(session_.Conn().SchemaName(QStringLiteral("STATION"))));
    // Unlike IsRequestToInclude, these three neither catch the error nor show it. Their callers
    // must handle db::Error, since no true or false is returned.
    EXPECT_THROW(core::IsRequestPending("5001B", "LB001", "LB"), db::Error);
    EXPECT_THROW(core::CheckRequestProcessedToday("5001B", "LB001", "LB"), db::Error);
    EXPECT_THROW(core::CannotRevokeRequest("R1", "CBC"), db::Error);
    EXPECT_TRUE(prompts_.Shown().empty());
}

} // namespace
