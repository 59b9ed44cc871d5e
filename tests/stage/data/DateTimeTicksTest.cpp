/*
 * Checks the conversions between ticks, civil dates and text. A tick is 100 nanoseconds, and tick
 * 0 is the start of 1 January of year 1. Input that names no valid time gives an empty optional
 * rather than a nearby date.
 */
#include "stage/data/DateTimeTicks.h"

#include <gtest/gtest.h>

using namespace DateTimeTicks;

namespace {

// 6 November 1994 08:49:37 UTC.
constexpr int64_t Nov6 = 629'197'085'770'000'000;

// A null optional in expected means that the text must be refused.
struct DateCase {
    const char* text;
    std::optional<int64_t> expected;
};

class HttpDateTest : public ::testing::TestWithParam<DateCase> {};

TEST_P(HttpDateTest, ReadsOnlyHttpDates) {
    const DateCase& c = GetParam();
    EXPECT_EQ(ParseHttpDate(c.text), c.expected) << c.text;
}

// Offsets are taken off to reach UTC: 10:49:37 +0200 and 03:49:37 -0500 are both 08:49:37.
// Midnight of year 1 at +0100 falls an hour before tick 0 and so has no value.
INSTANTIATE_TEST_SUITE_P(
    Forms, HttpDateTest,
    ::testing::Values(
        DateCase{"Sun, 06 Nov 1994 08:49:37 GMT", Nov6}, DateCase{"Sunday, 06-Nov-94 08:49:37 GMT", Nov6},
        DateCase{"Sun Nov  6 08:49:37 1994", Nov6}, DateCase{"  Sun, 06 Nov 1994 08:49:37 GMT  ", Nov6},
        DateCase{"Sun, 06 Nov 1994 10:49:37 +0200", Nov6}, DateCase{"Sun, 06 Nov 1994 03:49:37 -0500", Nov6},
        DateCase{"Sun, 06 Nov 1994 08:49:37 UTC", Nov6},
        DateCase{"Thu, 29 Feb 2024 23:59:59 GMT", FromCivil(2024, 2, 29, 23, 59, 59)},
        DateCase{"Mon, 01 Jan 0001 00:00:00 GMT", 0}, DateCase{"", std::nullopt},
        DateCase{"garbage", std::nullopt}, DateCase{"Sun, 06 Nov 1994 08:49:37", std::nullopt},
        DateCase{"Sun, 06 Nov 1994 08:49:37 PST", std::nullopt},
        DateCase{"Sun, 31 Feb 1994 08:49:37 GMT", std::nullopt},
        DateCase{"Sun, 06 Nov 1994 24:00:00 GMT", std::nullopt},
        DateCase{"Sun, 06 Xyz 1994 08:49:37 GMT", std::nullopt},
        DateCase{"Sun, 06 Nov 1994 08:49:37 GMT trailing", std::nullopt},
        DateCase{"Mon, 01 Jan 0001 00:00:00 +0100", std::nullopt},
        DateCase{"Fun, 06 Nov 1994 08:49:37 GMT", std::nullopt}));

TEST(DateTimeTicksTest, CivilDatesCountFromYearOne) {
    EXPECT_EQ(FromCivil(1, 1, 1, 0, 0, 0), 0);
    EXPECT_EQ(FromCivil(1, 1, 2, 0, 0, 0), PerDay);
    // 1 January 1970 is 719162 days after 1 January of year 1.
    EXPECT_EQ(FromCivil(1970, 1, 1, 0, 0, 0), 719162 * PerDay);
    EXPECT_EQ(FromCivil(1994, 11, 6, 8, 49, 37), Nov6);
    // 1900 divides by 100 but not by 400, so it has no 29 February. Year 10000 is past the
    // four-digit range.
    EXPECT_EQ(FromCivil(1900, 2, 29, 0, 0, 0), std::nullopt);
    EXPECT_EQ(FromCivil(10000, 1, 1, 0, 0, 0), std::nullopt);
}

TEST(DateTimeTicksTest, UtcNowIsAfter2020) {
    EXPECT_GT(UtcNow(), *FromCivil(2020, 1, 1, 0, 0, 0));
}

TEST(DateTimeTicksTest, Texts) {
    EXPECT_EQ(DateTimeText(Nov6), "1994-11-06 08:49:37");
    EXPECT_EQ(DateTimeText(0), "0001-01-01 00:00:00");
    EXPECT_EQ(TimeSpanText(95 * PerMinute), "01:35:00");
    // Days come first with a dot, and 5'000'000 ticks are half a second, written with seven
    // digits. A whole number of seconds has no fraction, as the cases around this one show.
    EXPECT_EQ(TimeSpanText(PerDay + 2 * PerHour + 3 * PerMinute + 4 * PerSecond + 5'000'000),
              "1.02:03:04.5000000");
    EXPECT_EQ(TimeSpanText(-90 * PerSecond), "-00:01:30");
    EXPECT_EQ(TimeSpanText(0), "00:00:00");
}

} // namespace
