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
