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

// The month books from..to in order, none when from is after to. The walk counts months
// rather than comparing against its end, so no year at the edge of its range can wrap it.
class MonthSpan {
public:
    MonthSpan(YearMonth from, YearMonth to) : first_(Index(from)), last_(Index(to)) {}

    class Iterator {
    public:
        explicit Iterator(long index) : index_(index) {}
        YearMonth operator*() const { return At(index_); }
        Iterator& operator++() {
            ++index_;
            return *this;
        }
        bool operator!=(const Iterator& other) const { return index_ != other.index_; }

    private:
        long index_;
    };

    Iterator begin() const { return Iterator(first_); }
    Iterator end() const { return Iterator(first_ > last_ ? first_ : last_ + 1); }

private:
    static long Index(YearMonth point) { return point.year * 12L + (point.month - 1); }
    static YearMonth At(long index);

    long first_;
    long last_;
};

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
