// Aggregation periods: fiscal years, the whole range of the books, the window's period.
#pragma once

#include "store/syukei_params.h"

namespace ledgora {

class Book;
class Clock;
class Dic;

// Document setting 1 (決算月); a value outside 1..12 is read as the default 12.
int SettlementMonthOf(const Dic& dic);

// The fiscal year named after the calendar year in which it ends.
SyukeiPeriod FiscalYear(int settlementMonth, int year);

// The number of days of a calendar month, with the Gregorian leap years.
int DaysOfMonth(int year, int month);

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

// settlementMonth = document setting 1, wholePeriod = first to last fiscal year with data.
void SetWholePeriod(const Book& book, SyukeiParams& params);
// currentPeriod = wholePeriod.
void SetSogoPeriod(const Book& book, SyukeiParams& params);
// currentPeriod = the fiscal year containing (currentYear, currentMonth).
void SetFiscalYearPeriod(const Book& book, SyukeiParams& params);
// currentPeriod = the single month (currentYear, currentMonth).
void SetMonthPeriod(const Book& book, SyukeiParams& params);

// The last month book with data in the last book year; (0, 1) for a book without years.
YearMonth LastDataMonth(const Book& book);

// True for a book of a fiscal year that ended before today's fiscal year began.
bool IsPriorPeriodBook(const Book& book, int year, int month, const Clock& clock);

// Picks currentPeriod for the window's type and granularity at the start of an aggregation;
// a trend's 総合 becomes 年次, and a monthly detail or ledger moves back to the last data month.
void ChooseCurrentPeriod(const Book& book, SyukeiParams& params);

}  // namespace ledgora
