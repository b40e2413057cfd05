#include "platform/suitedb/SuiteDb.h"

#include <gtest/gtest.h>

#include <QElapsedTimer>

namespace {

// The widths read from the schema's statements are the ones the tables refuse once the whole schema is applied:
// every column, every width, the database each table belongs to. The read is cheap enough for the first chart.
TEST(DeclaredWidths, EqualTheAppliedSchemaAndAreReadQuickly)
{
    QElapsedTimer timer;
    timer.start();
    const QHash<QString, int>& read = suitedb::DeclaredWidths();
    const qint64 readNs = timer.nsecsElapsed();
    timer.restart();
    const QHash<QString, int> applied = suitedb::AppliedDeclaredWidths();
    const qint64 appliedNs = timer.nsecsElapsed();
    ASSERT_GT(applied.size(), 500);
    EXPECT_EQ(read.size(), applied.size());
    for (auto it = applied.constBegin(); it != applied.constEnd(); ++it)
        EXPECT_EQ(read.value(it.key(), -1), it.value()) << it.key().toStdString();
    for (auto it = read.constBegin(); it != read.constEnd(); ++it)
        EXPECT_TRUE(applied.contains(it.key())) << "not in the applied schema: " << it.key().toStdString();
    // A column added by a later step, and a table of a database other than the first.
    EXPECT_GT(read.value(QStringLiteral("patient_data..tboutpatient.hmoapprovalnum")), 0);
    EXPECT_GT(read.value(QStringLiteral("station..tbstationlogs.remarks")), 0);
    // A small part of what applying the schema takes, in the same run.
    EXPECT_LT(readNs * 5, appliedNs) << "read " << readNs / 1000000 << " ms, applied " << appliedNs / 1000000 << " ms";
}

} // namespace
