/*
 * Supplies the current local time and the date arithmetic and text forms that go with it. A Clock
 * holds either a fixed moment or nothing, and with nothing it asks the system at each call.
 * Parsers check length and separators first, then read digits, then pass the result through
 * IsValidDate, so malformed text gives nullopt and not an odd date. Arithmetic converts a Date to
 * the chrono calendar types and back, without checking it first, so callers should pass valid
 * dates.
 */
#include "common/Clock.h"

#include "platform/os/System.h"

#include <algorithm>
#include <charconv>
#include <chrono>
#include <iterator>
#include <utility>
#include <cstdlib>
#include <ctime>
#include <iostream>

namespace common {

namespace chr = std::chrono;

namespace {

chr::year_month_day ToYmd(const Date& d) {
    return chr::year{d.year} / chr::month{static_cast<unsigned>(d.month)} / chr::day{static_cast<unsigned>(d.day)};
}

Date FromYmd(const chr::year_month_day& ymd) {
    return {static_cast<int>(ymd.year()), static_cast<int>(static_cast<unsigned>(ymd.month())),
            static_cast<int>(static_cast<unsigned>(ymd.day()))};
}

// The number in text[pos, pos + width) when it is all digits, else -1.
int Digits(std::string_view text, std::size_t pos, std::size_t width) {
    // The caller must have checked that the text reaches pos + width, as there is no bounds test
    // here.
    int value = 0;
    for (std::size_t i = pos; i < pos + width; ++i) {
        if (text[i] < '0' || text[i] > '9') return -1;
        value = value * 10 + (text[i] - '0');
    }
    return value;
}

// "YYYY-MM-DD" or "YYYY-MM-DDTHH:MM:SS"; midnight when the time is left out.
std::optional<DateTime> ParseFixedTime(std::string_view text) {
    if (text.size() != 10 && text.size() != 19) return std::nullopt;
    // This also refuses impossible days, such as 2023-02-29.
    auto date = ParseDateText(text.substr(0, 10));
    if (!date) return std::nullopt;
    DateTime t{*date};
    if (text.size() == 10) return t;
    if (text[10] != 'T' || text[13] != ':' || text[16] != ':') return std::nullopt;
    t.hour = Digits(text, 11, 2);
    t.minute = Digits(text, 14, 2);
    t.second = Digits(text, 17, 2);
    // A part that was not all digits is -1 by now and fails here too. Second 60 is refused.
    if (t.hour < 0 || t.hour > 23 || t.minute < 0 || t.minute > 59 || t.second < 0 || t.second > 59)
        return std::nullopt;
    return t;
}

DateTime SystemNow() { return LocalDateTime(std::time(nullptr)); }

// a, b and c with `separator` between them, each of at least its width in
// digits, zeros first. (The search formats a date for every message it finds.)
std::string Joined(char separator, int a, int aWidth, int b, int c) {
    std::string text;
    for (const auto& [value, width] : {std::pair{a, aWidth}, std::pair{b, 2}, std::pair{c, 2}}) {
        // Every value adds at least one digit, so the text is empty just before the first one.
        if (!text.empty()) text += separator;
        char digits[16];
        char* end = std::to_chars(digits, std::end(digits), value < 0 ? -value : value).ptr;
        if (value < 0) text += '-';
        // The sign counts towards the width: 7 in width 2 gives "07", -5 in width 4 gives "-005".
        // A value longer than its width is written whole, as the count of zeros stops at 0.
        text.append(static_cast<std::size_t>(std::max<std::ptrdiff_t>(width - (end - digits) - (value < 0), 0)), '0');
        text.append(digits, static_cast<std::size_t>(end - digits));
    }
    return text;
}

}  // namespace

Clock Clock::FromEnvironment() {
    const char* value = std::getenv("QUILLBAY_TODAY");
    // A variable set to nothing counts as not set, without a warning.
    if (value == nullptr || *value == '\0') return {};
    if (auto fixed = ParseFixedTime(value)) return Fixed(*fixed);
    std::cerr << "QUILLBAY_TODAY=" << value << " is not YYYY-MM-DD or YYYY-MM-DDTHH:MM:SS; using the system clock\n";
    return {};
}

Clock Clock::Fixed(DateTime at) {
    Clock clock;
    clock.m_fixed = at;
    return clock;
}

Date Clock::today() const { return now().date; }

// A fixed clock stands still: repeated calls return the same moment.
DateTime Clock::now() const { return m_fixed ? *m_fixed : SystemNow(); }

std::string DateText(const Date& d) { return Joined('-', d.year, 4, d.month, d.day); }

std::optional<Date> ParseDateText(std::string_view text) {
    if (text.size() != 10 || text[4] != '-' || text[7] != '-') return std::nullopt;
    Date d{Digits(text, 0, 4), Digits(text, 5, 2), Digits(text, 8, 2)};
    // Digits gives -1 for a part that is not a number, which the range checks refuse.
    if (!IsValidDate(d)) return std::nullopt;
    return d;
}

int FullYear(int yy) { return yy >= 30 ? 1900 + yy : 2000 + yy; }

// The century is lost: 1925 is written as 25, which ParseServiceDate reads as 2025. Years 1930 to
// 2029 survive the round trip.
std::string ServiceDateText(const Date& d) { return Joined('/', d.month, 2, d.day, d.year % 100); }

std::optional<Date> ParseServiceDate(std::string_view text) {
    if (text.size() != 8 || text[2] != '/' || text[5] != '/') return std::nullopt;
    int yy = Digits(text, 6, 2);
    // Must come before FullYear, which would turn -1 into the valid year 1999.
    if (yy < 0) return std::nullopt;
    Date d{FullYear(yy), Digits(text, 0, 2), Digits(text, 3, 2)};
    if (!IsValidDate(d)) return std::nullopt;
    return d;
}

std::string TimeText(const DateTime& t) { return Joined(':', t.hour, 2, t.minute, t.second); }

bool IsValidDate(const Date& d) {
    return d.year >= 1 && d.year <= 9999 && d.month >= 1 && d.month <= 12 && d.day >= 1 &&
           d.day <= DaysInMonth(d.year, d.month);
}

bool IsLeapYear(int year) { return chr::year{year}.is_leap(); }

int DaysInMonth(int year, int month) {
    // With 0 days, no day of such a month can pass IsValidDate.
    if (month < 1 || month > 12) return 0;
    auto last = chr::year{year} / chr::month{static_cast<unsigned>(month)} / chr::last;
    return static_cast<int>(static_cast<unsigned>(last.day()));
}

// Goes through a count of days, so month ends and leap years need no care: 2024-02-28 plus 2 is
// 2024-03-01. Negative days go back.
Date AddDays(const Date& d, long days) { return FromYmd(chr::sys_days{ToYmd(d)} + chr::days{days}); }

Date AddMonths(const Date& d, int months) {
    // Moves year and month without the day, so no impossible date arises on the way. January 31,
    // 2024 plus 1 gives February 29; another 1 gives March 29, so single steps can differ from one
    // move of 2.
    auto moved = chr::year{d.year} / chr::month{static_cast<unsigned>(d.month)} + chr::months{months};
    int year = static_cast<int>(moved.year());
    int month = static_cast<int>(static_cast<unsigned>(moved.month()));
    return {year, month, std::min(d.day, DaysInMonth(year, month))};
}

long DaysBetween(const Date& from, const Date& to) {
    return static_cast<long>((chr::sys_days{ToYmd(to)} - chr::sys_days{ToYmd(from)}).count());
}

int Weekday(const Date& d) { return static_cast<int>(chr::weekday{chr::sys_days{ToYmd(d)}}.c_encoding()); }

DateTime LocalDateTime(std::time_t moment) {
    const std::tm local = os::LocalTime(moment);
    // The C library counts years from 1900 and months from 0.
    return {{local.tm_year + 1900, local.tm_mon + 1, local.tm_mday}, local.tm_hour, local.tm_min, local.tm_sec};
}

}  // namespace common
