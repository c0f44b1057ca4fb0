// Month books, periods and fiscal years: the one home of "the fiscal year that holds a month".
#pragma once

#include <compare>
#include <cstdint>

namespace ledgora {

class Dic;

// A month book: calendar year and month 1..12, ordered by year then month.
struct YearMonth {
    std::int16_t year = 0;
    std::int16_t month = 0;
    auto operator<=>(const YearMonth&) const = default;
};

// Start and end month books, both inclusive.
struct SyukeiPeriod {
    YearMonth start;
    YearMonth end;
    bool operator==(const SyukeiPeriod&) const = default;
};

// The month book (year, month).
constexpr YearMonth MonthAt(int year, int month) {
    return {static_cast<std::int16_t>(year), static_cast<std::int16_t>(month)};
}

YearMonth PrevMonth(YearMonth point);
YearMonth NextMonth(YearMonth point);

// The number of days of a calendar month, with the Gregorian leap years.
int DaysOfMonth(int year, int month);

// Document setting 1 (決算月); a value outside 1..12 is read as the default 12.
int SettlementMonthOf(const Dic& dic);

// The fiscal year named after the calendar year in which it ends.
SyukeiPeriod FiscalYear(int settlementMonth, int year);

// The fiscal year by the settlement month that holds the month book (year, month).
SyukeiPeriod FiscalYearContaining(int settlementMonth, int year, int month);
// The same by the settlement month of the book's settings.
SyukeiPeriod FiscalYearContaining(const Dic& dic, int year, int month);

}  // namespace ledgora
