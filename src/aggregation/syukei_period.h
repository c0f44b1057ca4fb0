// Aggregation periods: the whole range of the books and the window's period.
#pragma once

#include "store/fiscal_period.h"
#include "store/syukei_params.h"

namespace ledgora {

class Book;
class Clock;

// settlementMonth = document setting 1, wholePeriod = first to last fiscal year with data.
void SetWholePeriod(const Book& book, SyukeiQuery& query);
// currentPeriod = wholePeriod.
void SetSogoPeriod(const Book& book, SyukeiQuery& query);
// currentPeriod = the fiscal year containing (currentYear, currentMonth).
void SetFiscalYearPeriod(const Book& book, SyukeiQuery& query);
// currentPeriod = the single month (currentYear, currentMonth).
void SetMonthPeriod(const Book& book, SyukeiQuery& query);

// The last month book with data in the last book year; (0, 1) for a book without years.
YearMonth LastDataMonth(const Book& book);

// True for a book of a fiscal year that ended before today's fiscal year began.
bool IsPriorPeriodBook(const Book& book, int year, int month, const Clock& clock);

// Picks currentPeriod for the window's type and granularity at the start of an aggregation;
// a trend's 総合 becomes 年次, and a monthly detail or ledger moves back to the last data month.
void ChooseCurrentPeriod(const Book& book, SyukeiQuery& query);

}  // namespace ledgora
