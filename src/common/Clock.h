#pragma once
// The one clock of the program. QUILLBAY_TODAY (YYYY-MM-DD or
// YYYY-MM-DDTHH:MM:SS) fixes it for tests and the stand-in; nothing else reads
// the system clock.
#include <ctime>
#include <optional>
#include <string>
#include <string_view>

namespace common {

struct Date {
    int year = 0, month = 0, day = 0;
    auto operator<=>(const Date&) const = default;
};

struct DateTime {
    Date date;
    int hour = 0, minute = 0, second = 0;
    auto operator<=>(const DateTime&) const = default;
};

class Clock {
public:
    // Reads QUILLBAY_TODAY once (a date alone means midnight); the system clock
    // when it is not set, or with a warning on stderr when it is malformed.
    static Clock FromEnvironment();
    static Clock Fixed(DateTime at);

    Date today() const;
    DateTime now() const;

private:
    std::optional<DateTime> m_fixed;
};

// "yyyy-mm-dd", the form dates are stored in.
std::string DateText(const Date& d);
std::optional<Date> ParseDateText(std::string_view text);
// The year of a two-digit year of the service: 30-99 are 19yy, 00-29 20yy.
int FullYear(int yy);
// "mm/dd/yy", the form of the service's output, its year as FullYear reads it.
std::string ServiceDateText(const Date& d);
std::optional<Date> ParseServiceDate(std::string_view text);
// "hh:mm:ss"
std::string TimeText(const DateTime& t);

// The local date and time of a moment the system gives (a file's time), not the clock's.
DateTime LocalDateTime(std::time_t moment);

bool IsValidDate(const Date& d);
bool IsLeapYear(int year);
int DaysInMonth(int year, int month);
Date AddDays(const Date& d, long days);
// Moves by whole months; the day is cut to the length of the target month.
Date AddMonths(const Date& d, int months);
long DaysBetween(const Date& from, const Date& to);  // to - from
int Weekday(const Date& d);                          // 0 Sunday ... 6 Saturday

}  // namespace common
