/*
 * Checks date arithmetic, printing, range limits and ISO 8601 parsing, mostly by comparing printed
 * text. Arithmetic that leaves the range must throw, while TryFromTicks and ParseIso8601 report
 * failure through their result instead.
 */
#include "engine/core/DateTime.h"

#include <gtest/gtest.h>

#include <cmath>

namespace Engine {
namespace {

TEST(DateTime, CountsTicksFromYearOne) {
    EXPECT_EQ(DateTime::UnixEpoch().Ticks(), 621'355'968'000'000'000);
    EXPECT_EQ(DateTime::Max().ToString("yyyy-MM-dd HH:mm:ss.fffffff"), "9999-12-31 23:59:59.9999999");
    EXPECT_EQ(DateTime::Min().Weekday(), DayOfWeek::Monday);

    // 59.5 + 0.507 seconds is 60.007, which carries through minute, hour and day into February 29,
    // as 2028 is a leap year.
    const DateTime leapDay = DateTime(2028, 2, 28, 23, 59, 59, 500).AddSeconds(0.507);
    EXPECT_EQ(leapDay.ToIso8601Utc(), "2028-02-29T00:00:00.007Z");
    EXPECT_EQ(leapDay.ToString("yyyyMMddHHmmssfff"), "20280229000000007");
    EXPECT_EQ(leapDay.Weekday(), DayOfWeek::Tuesday);
    EXPECT_EQ(leapDay.Date(), DateTime(2028, 2, 29));
}

TEST(DateTime, RefusesToLeaveItsRange) {
    EXPECT_THROW(DateTime::Max().AddSeconds(1), std::out_of_range);
    EXPECT_THROW(DateTime::Min() - TimeSpan(1), std::out_of_range);
    EXPECT_THROW(DateTime::Max() + TimeSpan::Max(), std::out_of_range);
    EXPECT_THROW(DateTime(2027, 2, 29), std::out_of_range);
    EXPECT_THROW(TimeSpan::FromDays(1e12), std::out_of_range);
    EXPECT_THROW(TimeSpan::FromSeconds(NAN), std::out_of_range);
    // The lowest TimeSpan has no positive counterpart in range, so negating it must throw rather
    // than wrap around.
    EXPECT_THROW(-TimeSpan::Min(), std::out_of_range);
    EXPECT_FALSE(DateTime::TryFromTicks(-1));
}

TEST(DateTime, ParsesIso8601) {
    // The offset is subtracted to reach UTC: 12:00 at -09:30 becomes 21:30. A date without a time
    // means midnight.
    const std::pair<const char*, const char*> cases[] = {
        {"2027-01-04T12:00:00+09:00", "2027-01-04T03:00:00.000Z"},
        {"2027-01-04T12:00:00.123456789-0930", "2027-01-04T21:30:00.123Z"},
        {"2027-01-04 12:30Z", "2027-01-04T12:30:00.000Z"},
        {"2027-01-04", "2027-01-04T00:00:00.000Z"},
    };
    for (const auto& [text, utc] : cases)
        EXPECT_EQ(ParseIso8601(text).value().Utc().ToIso8601Utc(), utc);
    EXPECT_FALSE(ParseIso8601("2027-01-04T12:00:00").value().Offset);

    // The last text is well formed, but one hour ahead of UTC puts its moment before the first one
    // a DateTime can hold.
    for (const char* text : {"", "2027-13-01", "2027-02-30", "2027-01-04T24:00", "2027-01-04T12:00:00.Z",
                             "2027-01-04T12:00:00+9", "2027-01-04x", "0001-01-01T00:00:00+01:00"})
        EXPECT_FALSE(ParseIso8601(text)) << text;
}

} // namespace
} // namespace Engine
