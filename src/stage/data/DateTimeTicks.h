#pragma once
// Points in time as the save keeps them: 64-bit counts of 100-nanosecond ticks since 00:00 on
// 1 January of year 1 (proleptic Gregorian calendar, UTC). 0 is the smallest time and means never.
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace DateTimeTicks {

inline constexpr int64_t PerSecond = 10'000'000;
inline constexpr int64_t PerMinute = 60 * PerSecond;
inline constexpr int64_t PerHour = 60 * PerMinute;
inline constexpr int64_t PerDay = 24 * PerHour;
inline constexpr int64_t MinValue = 0;

// Ticks of a calendar date and time of day; nothing for a field out of range.
std::optional<int64_t> FromCivil(int year, int month, int day, int hour, int minute, int second);

// Ticks of the device's clock now, in UTC.
int64_t UtcNow();

// An HTTP date (IMF-fixdate, the obsolete RFC 850 form, or the asctime form; also a numeric zone
// offset) as UTC ticks, read without any locale; nothing when the text is not such a date.
std::optional<int64_t> ParseHttpDate(std::string_view text);

// "yyyy-MM-dd HH:mm:ss" of a point in time.
std::string DateTimeText(int64_t ticks);

// "[-][d.]hh:mm:ss[.fffffff]" of a span of ticks.
std::string TimeSpanText(int64_t ticks);

} // namespace DateTimeTicks
