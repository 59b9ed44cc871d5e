/*
 * Converts between calendar dates, HTTP date text and tick counts without using the locale or the
 * C time functions. Text passes from ParseHttpDate through a Cursor to one of two form parsers;
 * both end in Finish, which calls FromCivil for range checks and then removes the zone offset. The
 * readers consume input strictly left to right and return nothing at the first mismatch. Going
 * back to text, DateTimeText splits ticks into days and a rest, while TimeSpanText works on a
 * magnitude and a sign.
 */
#include "stage/data/DateTimeTicks.h"

#include <array>
#include <charconv>
#include <chrono>
#include <cstdio>

namespace DateTimeTicks {
namespace {

// Days from 1 January 1970 to 1 January of year 1.
constexpr int64_t EpochDays = 719162;

constexpr std::array<std::string_view, 12> Months = {"Jan", "Feb", "Mar", "Apr", "May", "Jun",
                                                     "Jul", "Aug", "Sep", "Oct", "Nov", "Dec"};
constexpr std::array<std::string_view, 7> ShortDays = {"Mon", "Tue", "Wed", "Thu", "Fri", "Sat", "Sun"};
constexpr std::array<std::string_view, 7> LongDays = {"Monday", "Tuesday",  "Wednesday", "Thursday",
                                                      "Friday", "Saturday", "Sunday"};

bool IsLeap(int year) {
    return (year % 4 == 0 && year % 100 != 0) || year % 400 == 0;
}

int DaysInMonth(int year, int month) {
    static constexpr int days[] = {31, 28, 31, 30, 31, 30, 31, 31, 30, 31, 30, 31};
    // The month must already be 1 to 12, since it indexes the table. FromCivil tests it earlier in
    // the same condition, and short-circuiting keeps a bad month from getting here.
    return month == 2 && IsLeap(year) ? 29 : days[month - 1];
}

// Days since 1 January 1970 of a proleptic Gregorian date.
int64_t DaysFromCivil(int64_t y, int m, int d) {
    // Counts years from March, so January and February belong to the year before and the leap day
    // falls at the end.
    y -= m <= 2;
    // Division truncates toward zero, so negative years are shifted first to round down: -1 gives
    // era -1, not 0.
    const int64_t era = (y >= 0 ? y : y - 399) / 400;
    const int64_t yoe = y - era * 400;
    // Day of the March-based year from 0. For 6 November 1994 this is (153 * 8 + 2) / 5 + 5 = 250,
    // which leads to day 9075 since 1970.
    const int64_t doy = (153 * (m + (m > 2 ? -3 : 9)) + 2) / 5 + d - 1;
    const int64_t doe = yoe * 365 + yoe / 4 - yoe / 100 + doy;
    return era * 146097 + doe - 719468;
}

struct Civil {
    int64_t year;
    int month;
    int day;
};

// Inverse of DaysFromCivil, with the same March-based years and 400-year eras of 146097 days.
Civil CivilFromDays(int64_t z) {
    z += 719468;
    const int64_t era = (z >= 0 ? z : z - 146096) / 146097;
    const int64_t doe = z - era * 146097;
    // Takes out the leap days before dividing by 365. Day 9075 gives doe 144155, and (144155 - 98
    // + 3 - 0) / 365 is year 394 of era 4, hence 1994.
    const int64_t yoe = (doe - doe / 1460 + doe / 36524 - doe / 146096) / 365;
    const int64_t doy = doe - (365 * yoe + yoe / 4 - yoe / 100);
    const int64_t mp = (5 * doy + 2) / 153;
    const int day = static_cast<int>(doy - (153 * mp + 2) / 5 + 1);
    const int month = static_cast<int>(mp < 10 ? mp + 3 : mp - 9);
    // January and February go back to the following calendar year, undoing the shift.
    return {yoe + era * 400 + (month <= 2), month, day};
}

// A left-to-right reader over the date text.
class Cursor {
public:
    explicit Cursor(std::string_view text) : m_Text(text) {}

    bool AtEnd() const { return m_Pos >= m_Text.size(); }
    void SkipSpaces() {
        while (!AtEnd() && (m_Text[m_Pos] == ' ' || m_Text[m_Pos] == '\t'))
            ++m_Pos;
    }
    bool Take(char c) {
        if (AtEnd() || m_Text[m_Pos] != c) return false;
        ++m_Pos;
        return true;
    }
    // Returns an empty view when no letter is next, which then matches no month, weekday or zone
    // name.
    std::string_view Word() {
        const size_t start = m_Pos;
        while (!AtEnd() && ((m_Text[m_Pos] >= 'A' && m_Text[m_Pos] <= 'Z') ||
                            (m_Text[m_Pos] >= 'a' && m_Text[m_Pos] <= 'z')))
            ++m_Pos;
        return m_Text.substr(start, m_Pos - start);
    }
    // Exactly `minDigits` to `maxDigits` decimal digits.
    std::optional<int> Number(size_t minDigits, size_t maxDigits) {
        const size_t start = m_Pos;
        // Stops at maxDigits even if more digits follow: "123" read with a maximum of 2 gives 12
        // and leaves "3" for the next step to reject. A failed read does not step back, so callers
        // must give up.
        while (!AtEnd() && m_Pos - start < maxDigits && m_Text[m_Pos] >= '0' && m_Text[m_Pos] <= '9')
            ++m_Pos;
        if (m_Pos - start < minDigits) return std::nullopt;
        int value = 0;
        std::from_chars(m_Text.data() + start, m_Text.data() + m_Pos, value);
        return value;
    }

private:
    std::string_view m_Text;
    size_t m_Pos = 0;
};

// The match is exact and case-sensitive: "Nov" gives 11, while "nov" and "November" give nothing.
std::optional<int> MonthNumber(std::string_view name) {
    for (size_t i = 0; i < Months.size(); ++i)
        if (Months[i] == name) return static_cast<int>(i) + 1;
    return std::nullopt;
}

template <size_t N> bool OneOf(const std::array<std::string_view, N>& names, std::string_view word) {
    for (std::string_view name : names)
        if (name == word) return true;
    return false;
}

struct TimeOfDay {
    int hour;
    int minute;
    int second;
};

// Checks the shape alone; hours, minutes and seconds out of range are turned down later by
// FromCivil.
std::optional<TimeOfDay> ReadTime(Cursor& c) {
    const auto hour = c.Number(2, 2);
    if (!hour || !c.Take(':')) return std::nullopt;
    const auto minute = c.Number(2, 2);
    if (!minute || !c.Take(':')) return std::nullopt;
    const auto second = c.Number(2, 2);
    if (!second) return std::nullopt;
    return TimeOfDay{*hour, *minute, *second};
}

// The zone after the time, GMT, UT, UTC, Z or "+hhmm"/"-hhmm", as its offset in ticks east of UTC.
std::optional<int64_t> ReadOffset(Cursor& c) {
    c.SkipSpaces();
    int sign = 0;
    if (c.Take('+'))
        sign = 1;
    else if (c.Take('-'))
        sign = -1;
    if (sign != 0) {
        const auto hhmm = c.Number(4, 4);
        if (!hhmm || *hhmm / 100 > 23 || *hhmm % 100 > 59) return std::nullopt;
        // The four digits are one number, split by 100: "+0530" reads as 530, giving 5 hours and
        // 30 minutes.
        return sign * ((*hhmm / 100) * PerHour + (*hhmm % 100) * PerMinute);
    }
    const std::string_view word = c.Word();
    if (word == "GMT" || word == "UT" || word == "UTC" || word == "Z") return 0;
    return std::nullopt;
}

std::optional<int64_t> Finish(Cursor& c, int year, int month, int day, const TimeOfDay& time,
                              int64_t offset) {
    c.SkipSpaces();
    // Text left after the date makes the whole input invalid.
    if (!c.AtEnd()) return std::nullopt;
    const auto local = FromCivil(year, month, day, time.hour, time.minute, time.second);
    if (!local) return std::nullopt;
    // East of UTC is ahead, so the offset is subtracted: 08:49:37 +0100 becomes 07:49:37. In the
    // first hours of year 1 this can fall below zero, which the next test rejects.
    const int64_t utc = *local - offset;
    if (utc < MinValue) return std::nullopt;
    return utc;
}

// "06 Nov 1994 08:49:37 GMT" or "06-Nov-94 08:49:37 GMT", after the weekday and its comma.
std::optional<int64_t> ParseAfterComma(Cursor& c) {
    c.SkipSpaces();
    const auto day = c.Number(1, 2);
    if (!day) return std::nullopt;
    // A dash after the day selects the dashed form, which then needs a second dash and allows a
    // short year.
    const bool dashed = c.Take('-');
    if (!dashed) c.SkipSpaces();
    const auto month = MonthNumber(c.Word());
    if (!month) return std::nullopt;
    int year = 0;
    if (dashed) {
        if (!c.Take('-')) return std::nullopt;
        const auto yy = c.Number(2, 4);
        if (!yy) return std::nullopt;
        // Years below 100 are split at 50: 49 becomes 2049, 50 becomes 1950 and 94 becomes 1994.
        year = *yy >= 100 ? *yy : (*yy < 50 ? 2000 + *yy : 1900 + *yy);
    } else {
        c.SkipSpaces();
        const auto yyyy = c.Number(4, 4);
        if (!yyyy) return std::nullopt;
        year = *yyyy;
    }
    c.SkipSpaces();
    const auto time = ReadTime(c);
    if (!time) return std::nullopt;
    const auto offset = ReadOffset(c);
    if (!offset) return std::nullopt;
    return Finish(c, year, *month, *day, *time, *offset);
}

// "Nov  6 08:49:37 1994", after the weekday.
std::optional<int64_t> ParseAsctime(Cursor& c) {
    c.SkipSpaces();
    const auto month = MonthNumber(c.Word());
    if (!month) return std::nullopt;
    c.SkipSpaces();
    const auto day = c.Number(1, 2);
    if (!day) return std::nullopt;
    c.SkipSpaces();
    const auto time = ReadTime(c);
    if (!time) return std::nullopt;
    c.SkipSpaces();
    const auto year = c.Number(4, 4);
    if (!year) return std::nullopt;
    // This form has no zone, so the time is taken as UTC with offset 0.
    return Finish(c, *year, *month, *day, *time, 0);
}

// Works for 0 to 99; other values would give characters that are not digits.
void AppendTwo(std::string& out, int64_t value) {
    out += static_cast<char>('0' + value / 10);
    out += static_cast<char>('0' + value % 10);
}

} // namespace

std::optional<int64_t> FromCivil(int year, int month, int day, int hour, int minute, int second) {
    if (year < 1 || year > 9999 || month < 1 || month > 12 || day < 1 || day > DaysInMonth(year, month))
        return std::nullopt;
    // 60 seconds stands for a leap second and reads as the last second of its minute.
    if (hour < 0 || hour > 23 || minute < 0 || minute > 59 || second < 0 || second > 60) return std::nullopt;
    if (second == 60) second = 59;
    // For 6 November 1994 this is 9075 + 719162 = 728237 whole days since the start of year 1.
    const int64_t days = DaysFromCivil(year, month, day) + EpochDays;
    return days * PerDay + hour * PerHour + minute * PerMinute + second * PerSecond;
}

int64_t UtcNow() {
    using Tick = std::chrono::duration<int64_t, std::ratio<1, PerSecond>>;
    const auto sinceEpoch =
        std::chrono::duration_cast<Tick>(std::chrono::system_clock::now().time_since_epoch());
    // The system clock counts from 1970, so the days before it are added. The cast has already
    // dropped anything finer than a tick.
    return sinceEpoch.count() + EpochDays * PerDay;
}

std::optional<int64_t> ParseHttpDate(std::string_view text) {
    Cursor c(text);
    c.SkipSpaces();
    const std::string_view weekday = c.Word();
    // The comma decides the form. The weekday must be a known name but is not compared with the
    // date.
    if (c.Take(',')) {
        if (!OneOf(ShortDays, weekday) && !OneOf(LongDays, weekday)) return std::nullopt;
        return ParseAfterComma(c);
    }
    if (!OneOf(ShortDays, weekday)) return std::nullopt;
    return ParseAsctime(c);
}

// Expects ticks of zero or more, as a negative remainder would break AppendTwo. Fractions of a
// second are dropped, not rounded.
std::string DateTimeText(int64_t ticks) {
    const int64_t days = ticks / PerDay;
    const int64_t rest = ticks % PerDay;
    const Civil date = CivilFromDays(days - EpochDays);
    char buffer[32];
    std::snprintf(buffer, sizeof buffer, "%04lld-%02d-%02d ", static_cast<long long>(date.year), date.month,
                  date.day);
    std::string out = buffer;
    AppendTwo(out, rest / PerHour);
    out += ':';
    AppendTwo(out, rest % PerHour / PerMinute);
    out += ':';
    AppendTwo(out, rest % PerMinute / PerSecond);
    return out;
}

std::string TimeSpanText(int64_t ticks) {
    std::string out;
    uint64_t magnitude = static_cast<uint64_t>(ticks);
    if (ticks < 0) {
        out += '-';
        // Negating as unsigned is defined even for the smallest int64_t, whose magnitude does not
        // fit the signed type.
        magnitude = 0 - magnitude;
    }
    const uint64_t perDay = PerDay;
    const uint64_t days = magnitude / perDay;
    const uint64_t rest = magnitude % perDay;
    // Days appear only when there are some: 36 hours gives "1.12:00:00" and 12 hours "12:00:00".
    if (days > 0) out += std::to_string(days) + ".";
    AppendTwo(out, static_cast<int64_t>(rest / PerHour));
    out += ':';
    AppendTwo(out, static_cast<int64_t>(rest % PerHour / PerMinute));
    out += ':';
    AppendTwo(out, static_cast<int64_t>(rest % PerMinute / PerSecond));
    if (const uint64_t fraction = rest % PerSecond; fraction > 0) {
        char buffer[16];
        // Padding to seven digits keeps the place value: 5 ticks give ".0000005", and -15,000,000
        // ticks give "-00:00:01.5000000".
        std::snprintf(buffer, sizeof buffer, ".%07llu", static_cast<unsigned long long>(fraction));
        out += buffer;
    }
    return out;
}

} // namespace DateTimeTicks
