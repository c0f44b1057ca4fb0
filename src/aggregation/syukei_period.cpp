// The whole range of the books and the period a window aggregates.
#include "aggregation/syukei_period.h"

#include <utility>

#include "platform/clock.h"
#include "store/book.h"

namespace ledgora {
namespace {

// First and last fiscal year (named by its end) that hold data; both the current fiscal
// year when the book has no year at all.
std::pair<int, int> DataFiscalYears(const Book& book, int c, const SyukeiQuery& query) {
    if (book.GetYearUpperBound() < 0) {
        int year = FiscalYearContaining(c, query.currentYear, query.currentMonth).end.year;
        return {year, year};
    }
    int first = book.GetFirstYear();
    int last = book.GetLastYear();
    // With a December settlement, fiscal and calendar years coincide and the edges need no
    // correction.
    if (c == 12) {
        return {first, last};
    }
    // Months 1 to c of a calendar year belong to the fiscal year named after it. With c = 3 and
    // data starting in April 2020, the first fiscal year is therefore 2021.
    if (book.IsPeriodEmpty(first, 1, c)) {
        ++first;
    }
    // Data after month c already belongs to the next fiscal year: with c = 3, an entry in May 2023
    // makes the last one 2024.
    if (!book.IsPeriodEmpty(last, c + 1, 12)) {
        ++last;
    }
    // A single book year 2020 without any entries would give first 2021 and last 2020; this turns
    // it into 2020 for both.
    return {first > last ? last : first, last};
}

}  // namespace

void SetWholePeriod(const Book& book, SyukeiQuery& query) {
    int c = SettlementMonthOf(book.GetDic());
    query.settlementMonth = static_cast<std::int16_t>(c);
    auto [first, last] = DataFiscalYears(book, c, query);
    query.wholePeriod = {FiscalYear(c, first).start, FiscalYear(c, last).end};
}

void SetSogoPeriod(const Book& book, SyukeiQuery& query) {
    SetWholePeriod(book, query);
    query.currentPeriod = query.wholePeriod;
}

void SetFiscalYearPeriod(const Book& book, SyukeiQuery& query) {
    // Has to run first, because it stores the settlement month that the next statement reads.
    SetWholePeriod(book, query);
    query.currentPeriod =
        FiscalYearContaining(query.settlementMonth, query.currentYear, query.currentMonth);
}

void SetMonthPeriod(const Book& book, SyukeiQuery& query) {
    SetWholePeriod(book, query);
    YearMonth month = MonthAt(query.currentYear, query.currentMonth);
    query.currentPeriod = {month, month};
}

YearMonth LastDataMonth(const Book& book) {
    if (book.GetYearUpperBound() < 0) {
        return MonthAt(0, 1);
    }
    int year = book.GetLastYear();
    // January is not tested: it is the result when months 2 to 12 are empty, even if the whole
    // year is.
    for (int month = 12; month >= 2; --month) {
        if (!book.IsPeriodEmpty(year, month, month)) {
            return MonthAt(year, month);
        }
    }
    return MonthAt(year, 1);
}

bool IsPriorPeriodBook(const Book& book, int year, int month, const Clock& clock) {
    CalendarDate today = clock.Today();
    // With a March settlement and today in May 2024, the current fiscal year starts in April 2024,
    // so March 2024 is prior and April 2024 is not.
    return MonthAt(year, month) <
           FiscalYearContaining(book.GetDic(), today.year, today.month).start;
}

namespace {

void ChooseTrendPeriod(const Book& book, SyukeiQuery& query) {
    if (query.granularity == kGranularitySogo) {
        query.granularity = kGranularityYear;
    }
    // A monthly trend covers one fiscal year, a yearly one the whole range of the books.
    if (query.granularity == kGranularityMonth) {
        SetFiscalYearPeriod(book, query);
    } else {
        SetSogoPeriod(book, query);
    }
}

void ChooseDetailPeriod(const Book& book, SyukeiQuery& query) {
    if (query.granularity == kGranularityYear) {
        SetFiscalYearPeriod(book, query);
        return;
    }
    if (query.granularity == kGranularitySogo) {
        SetSogoPeriod(book, query);
        return;
    }
    YearMonth last = LastDataMonth(book);
    // The month only moves back, never forward, and the change is stored in the query, so
    // SetMonthPeriod below uses it.
    if (last < MonthAt(query.currentYear, query.currentMonth)) {
        query.currentYear = last.year;
        query.currentMonth = last.month;
    }
    SetMonthPeriod(book, query);
}

}  // namespace

void ChooseCurrentPeriod(const Book& book, SyukeiQuery& query) {
    if (query.type == kTypeSuii) {
        ChooseTrendPeriod(book, query);
    } else {
        ChooseDetailPeriod(book, query);
    }
}

}  // namespace ledgora
