/*
 * Checks that the declared column widths agree with what the embedded database enforces, and that
 * the input helpers built on them hold text to those widths. The first test ties the width table
 * to real inserts. The other two look a width up the same way and use it to judge edit boxes and a
 * typed answer. Expected lengths are computed from the looked-up width, not written as numbers.
 */
#include "core/ColumnWidths.h"
#include "platform/suitedb/SuiteDb.h"
#include "platform/ui/Prompts.h"
#include "support/SuiteFixture.h"

#include <gtest/gtest.h>

#include <QLineEdit>
#include <QPlainTextEdit>

namespace {

// The widths table says what the embedded database refuses: a value of the width is kept, one more is refused.
TEST(ColumnWidths, TheTableHoldsWhatTheDatabaseRefuses)
{
    const auto& widths = suitedb::DeclaredWidths();
    ASSERT_GT(widths.size(), 100);
    // Both sides would also be equal if the column were unknown and each gave 0; the check for a
    // width above 0 in the loop below rules that out for this same column.
    EXPECT_EQ(core::ColumnWidth(u"PATIENT_DATA..tbOutPatient.HMOApprovalNum"), widths.value("patient_data..tboutpatient.hmoapprovalnum"));
    EXPECT_EQ(core::ColumnWidth(u"Patient_Data.dbo.TBOUTPATIENT.hmoapprovalnum"), core::ColumnWidth(u"PATIENT_DATA..tbOutPatient.HMOApprovalNum"))
        << "any letter case, either form of name";
    EXPECT_EQ(core::ColumnWidth(u"PATIENT_DATA..tbNoSuchTable.Column"), 0);
    EXPECT_EQ(core::ColumnWidth(u"STATION..tbOutPatient.HMOApprovalNum"), 0) << "the table belongs to its own database";

    testsupport::SuiteDb suite;
    struct Case {
        const char* column; // database..table.column
        const char* keys;   // two columns the row needs besides
    } cases[] = {
        {"PATIENT_DATA..tbOutPatient.HMOApprovalNum", "IdNum, HospNum"}, // a column added to its table later
        {"STATION..tbStationLogs.Remarks", "Idnum, UserID"},
    };
    // The row at full width and the row one over use different key values, so the second insert
    // cannot fail merely because its keys repeat the first.
    for (const Case& c : cases) {
        const QString column = QString::fromLatin1(c.column);
        const int width = core::ColumnWidth(column);
        ASSERT_GT(width, 0) << c.column;
        // Splitting "STATION..tbStationLogs.Remarks" at the dots gives four fields, the second one
        // empty: fields 0 to 2 rejoin as "STATION..tbStationLogs" and field 3 is "Remarks".
        const QString table = column.section(u'.', 0, 2), name = column.section(u'.', 3);
        const QString sql = QStringLiteral("INSERT INTO %1 (%2, %3) VALUES (?, ?, ?)").arg(table, QLatin1String(c.keys), name);
        EXPECT_NO_THROW(suite.Conn().Execute(sql, {"W1", "K1", QString(width, u'x')})) << c.column;
        EXPECT_THROW(suite.Conn().Execute(sql, {"W2", "K2", QString(width + 1, u'x')}), db::Error) << c.column;
    }
}

TEST(ColumnWidths, ABoxTakesAtMostItsColumnAndAPastedLongerTextIsCut)
{
    const QString column = QStringLiteral("STATION..tbStationLogs.Remarks");
    const int width = core::ColumnWidth(column);
    // The cases below need room: a designed limit of 5 must be below the width, and "head " must
    // fit with space to spare.
    ASSERT_GT(width, 10);

    QLineEdit line;
    core::LimitToColumn(&line, column);
    line.insert(QString(width + 40, u'a'));
    EXPECT_EQ(line.text().size(), width);
    QLineEdit designedShorter;
    designedShorter.setMaxLength(5);
    core::LimitToColumn(&designedShorter, column);
    EXPECT_EQ(designedShorter.maxLength(), 5) << "a box designed to take fewer keeps its limit";

    QPlainTextEdit several;
    core::LimitToColumn(&several, column);
    EXPECT_EQ(core::MaxLength(&several), width);
    several.insertPlainText(QStringLiteral("head "));
    // "head " already takes five places, so the last five of the pasted characters are lost.
    several.insertPlainText(QString(width, u'p')); // pasted at the end: what went beyond is cut
    EXPECT_EQ(several.toPlainText(), QStringLiteral("head ") + QString(width - 5, u'p'));
    several.setPlainText(QString(width + 3, u's'));
    EXPECT_EQ(several.toPlainText().size(), width) << "a text set as a whole is cut too";
}

// An input box has no limit of its own: a longer answer is refused with the width, before anything is written.
TEST(ColumnWidths, AnAnswerLongerThanItsColumnIsRefusedWithItsWidth)
{
    ui::ScriptedPrompts prompts;
    const ui::ScopedPrompts scoped(prompts);
    const QString column = QStringLiteral("PATIENT_DATA..tbOutPatient.HMOApprovalNum");
    const int width = core::ColumnWidth(column);
    EXPECT_TRUE(core::FitsColumn(QString(width, u'9'), column, "approval number"));
    EXPECT_TRUE(prompts.Shown().empty());
    // The answer of exactly the width passed without a prompt, so the single text counted next
    // comes from this refusal.
    EXPECT_FALSE(core::FitsColumn(QString(width + 10, u'9'), column, "approval number"));
    ASSERT_EQ(prompts.Texts().size(), 1);
    EXPECT_TRUE(prompts.LastText().contains(QStringLiteral("approval number takes at most %1 characters").arg(width)))
        << prompts.LastText().toStdString();
}

} // namespace
