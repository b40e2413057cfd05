#include "platform/db/StoredDate.h"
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

// The stored forms are read at once, to the same date and time as any other form; a text that only looks like one
// (a time without seconds, one digit too few, an impossible date) is read as before or not at all.
TEST(StoredDateText, TheStoredFormsReadAtOnceToTheSameDateAsTheOthers)
{
    const struct {
        const char* text;
        QDateTime read;
        std::optional<QDate> date; // the list's quick read of the date alone
    } cases[] = {
        {"2024-02-29", QDateTime(QDate(2024, 2, 29), QTime(0, 0)), QDate(2024, 2, 29)},
        {"2024-02-29 13:05:09", QDateTime(QDate(2024, 2, 29), QTime(13, 5, 9)), QDate(2024, 2, 29)},
        {"2024-02-29T13:05:09", QDateTime(QDate(2024, 2, 29), QTime(13, 5, 9)), QDate(2024, 2, 29)},
        {"2024-02-29 13:05:09.250", QDateTime(QDate(2024, 2, 29), QTime(13, 5, 9, 250)), QDate(2024, 2, 29)},
        {" 2024-02-29 13:05:09 ", QDateTime(QDate(2024, 2, 29), QTime(13, 5, 9)), std::nullopt},
        {"2024-2-9 13:05", QDateTime(QDate(2024, 2, 9), QTime(13, 5)), std::nullopt},
        {"2024/02/29", QDateTime(QDate(2024, 2, 29), QTime(0, 0)), std::nullopt},
        {"02/29/2024 01:05:09 PM", QDateTime(QDate(2024, 2, 29), QTime(13, 5, 9)), std::nullopt},
        {"2023-02-29", QDateTime(), QDate()},
        {"2024-02-29 24:00:00", QDateTime(), QDate()},
        {"2024-02-29 13:05:0x", QDateTime(), std::nullopt},
        {"2024-02-29 13:05 PM", QDateTime(), std::nullopt},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(db::ParseDateText(QString::fromLatin1(c.text)), c.read) << c.text;
        EXPECT_EQ(db::IsoDateOf(QString::fromLatin1(c.text)), c.date) << c.text;
    }
}

} // namespace
