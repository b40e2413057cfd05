#include "platform/db/Value.h"

#include <gtest/gtest.h>

namespace {

// The text a date is stored as is the ISO form, for every date the program can hold and any time of day.
TEST(StoredDateText, IsTheIsoFormOfTheDateAndTime)
{
    const QDateTime samples[] = {
        QDateTime(QDate(100, 1, 1), QTime(0, 0)),
        QDateTime(QDate(999, 12, 31), QTime(23, 59, 59)),
        QDateTime(QDate(1899, 12, 30), QTime(0, 0, 1)),
        QDateTime(QDate(2024, 2, 29), QTime(12, 0, 0, 999)),
        QDateTime(QDate(2024, 3, 7), QTime(9, 5, 3), Qt::UTC),
        QDateTime(QDate(9999, 12, 31), QTime(23, 59, 59)),
    };
    for (const QDateTime& d : samples) {
        EXPECT_EQ(db::IsoDateText(d), d.toString("yyyy-MM-dd HH:mm:ss")) << d.toString().toStdString();
        EXPECT_EQ(db::IsoDateText(d, "mm/dd/yyyy hh:mm:ss AM/PM"), d.toString("yyyy-MM-dd HH:mm:ss"));
        EXPECT_EQ(db::IsoDateText(d, "mm/dd/yyyy"), d.toString("yyyy-MM-dd"));
        EXPECT_EQ(db::ParseDateText(db::IsoDateText(d)), QDateTime(d.date(), QTime(d.time().hour(), d.time().minute(), d.time().second())))
            << "read back";
    }
    EXPECT_EQ(db::IsoDateText(QDateTime()), QString());
}

} // namespace
