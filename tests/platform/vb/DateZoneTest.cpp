#include "platform/vb/Conversion.h"
#include "platform/vb/DateTime.h"

#include "support/LocalZone.h"

#include <gtest/gtest.h>

namespace {

// Runs the test body in a zone with daylight-saving time, then puts the process's zone back.
class InNewYork : public ::testing::Test {
    testsupport::ScopedLocalZone zone_{"America/New_York"};
};

// The local dates read from texts keep their wall-clock fields through the days the clocks change, and a time the
// spring change skips moves forward past the gap.
TEST_F(InNewYork, DatesReadAcrossTheClockChangesKeepTheirWallClockTime)
{
    struct Case {
        const char* text;
        const char* shown; // the general date form
    };
    const Case cases[] = {
        {"2024-03-10 00:00:00", "3/10/2024"},
        {"2024-03-10 01:59:59", "3/10/2024 1:59:59 AM"},
        {"2024-03-10 02:30:00", "3/10/2024 3:30:00 AM"}, // in the gap
        {"2024-03-10 03:00:00", "3/10/2024 3:00:00 AM"},
        {"2024-11-03 01:30:00", "11/3/2024 1:30:00 AM"}, // the hour that happens twice
        {"2024-11-03 23:59:59", "11/3/2024 11:59:59 PM"},
        {"11/04/2024 12:00 AM", "11/4/2024"},
    };
    for (const Case& c : cases) {
        const auto date = vb::TryCDate(QString::fromLatin1(c.text));
        ASSERT_TRUE(date.has_value()) << c.text;
        EXPECT_EQ(vb::CStr(QVariant(*date)), QString::fromLatin1(c.shown)) << c.text;
        EXPECT_EQ(*date, vb::CDate(c.text)) << c.text;
        EXPECT_EQ(date->timeSpec(), Qt::LocalTime) << c.text;
    }
    // A day that is one hour short still counts as one day, and the hours between its midnights as they pass.
    EXPECT_EQ(vb::DateDiff("d", vb::CDate("2024-03-10 00:00:00"), vb::CDate("2024-03-11 00:00:00")), 1);
    EXPECT_EQ(vb::CDate("2024-03-10 00:00:00").secsTo(vb::CDate("2024-03-11 00:00:00")), 23 * 3600);
    EXPECT_FALSE(vb::TryCDate("2024-02-30").has_value());
    EXPECT_FALSE(vb::TryCDate("").has_value());
}

} // namespace

namespace {

// The database's date texts are read as every other date text is: the same refusals, blanks around allowed.
TEST(DatabaseDateText, ReadsAsAnyDateTextDoes)
{
    const struct {
        const char* text;
        const char* shown; // nullptr: no date
    } cases[] = {
        {"2024-02-29 23:59:59", "2/29/2024 11:59:59 PM"},
        {" 2024-02-29\t", "2/29/2024"},
        {"2024-01-01 00:00:00", "1/1/2024"},
        {"2023-02-29 10:00:00", nullptr},
        {"2024-13-01", nullptr},
        {"2024-00-10", nullptr},
        {"2024-01-01 24:00:00", nullptr},
        {"2024-01-01 10:60:00", nullptr},
        {"0099-01-01", nullptr},
        {"0100-01-01", "1/1/100"},
        {"2024-01-01 9:05:00", "1/1/2024 9:05:00 AM"}, // not the stored shape: read by the general forms
        {"2024/01/01 10:00:00", "1/1/2024 10:00:00 AM"},
        {"2024-01-01x10:00:00", nullptr},
    };
    for (const auto& c : cases) {
        const auto date = vb::TryCDate(QString::fromLatin1(c.text));
        EXPECT_EQ(date.has_value(), c.shown != nullptr) << c.text;
        EXPECT_EQ(vb::IsDate(c.text), c.shown != nullptr) << c.text;
        if (date && c.shown)
            EXPECT_EQ(vb::CStr(QVariant(*date)), QString::fromLatin1(c.shown)) << c.text;
    }
}

} // namespace
