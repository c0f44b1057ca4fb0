// The whole range of the books and the period a window aggregates.
#include "aggregation/syukei_period.h"

#include <utility>

#include "platform/clock.h"
#include "store/book.h"

namespace ledgora {
namespace {

// First and last fiscal year (named by its end) that hold data; both the current fiscal
// year when the book has no year at all.
std::pair<int, int> DataFiscalYears(const Book& book, int c, const SyukeiParams& params) {
    if (book.GetYearUpperBound() < 0) {
        int year = FiscalYearContaining(c, params.currentYear, params.currentMonth).end.year;
        return {year, year};
    }
    int first = book.GetFirstYear();
    int last = book.GetLastYear();
    if (c == 12) {
        return {first, last};
    }
    if (book.IsPeriodEmpty(first, 1, c)) {
        ++first;
    }
    if (!book.IsPeriodEmpty(last, c + 1, 12)) {
        ++last;
    }
    return {first > last ? last : first, last};
}

}  // namespace

void SetWholePeriod(const Book& book, SyukeiParams& params) {
    int c = SettlementMonthOf(book.GetDic());
    params.settlementMonth = static_cast<std::int16_t>(c);
    auto [first, last] = DataFiscalYears(book, c, params);
    params.wholePeriod = {FiscalYear(c, first).start, FiscalYear(c, last).end};
}

void SetSogoPeriod(const Book& book, SyukeiParams& params) {
    SetWholePeriod(book, params);
    params.currentPeriod = params.wholePeriod;
}

void SetFiscalYearPeriod(const Book& book, SyukeiParams& params) {
    SetWholePeriod(book, params);
    params.currentPeriod =
        FiscalYearContaining(params.settlementMonth, params.currentYear, params.currentMonth);
}

void SetMonthPeriod(const Book& book, SyukeiParams& params) {
    SetWholePeriod(book, params);
    YearMonth month = MonthAt(params.currentYear, params.currentMonth);
    params.currentPeriod = {month, month};
}

YearMonth LastDataMonth(const Book& book) {
    if (book.GetYearUpperBound() < 0) {
        return MonthAt(0, 1);
    }
    int year = book.GetLastYear();
    for (int month = 12; month >= 2; --month) {
        if (!book.IsPeriodEmpty(year, month, month)) {
            return MonthAt(year, month);
        }
    }
    return MonthAt(year, 1);
}

bool IsPriorPeriodBook(const Book& book, int year, int month, const Clock& clock) {
    CalendarDate today = clock.Today();
    return MonthAt(year, month) <
           FiscalYearContaining(book.GetDic(), today.year, today.month).start;
}

namespace {

void ChooseTrendPeriod(const Book& book, SyukeiParams& params) {
    if (params.granularity == kGranularitySogo) {
        params.granularity = kGranularityYear;
    }
    if (params.granularity == kGranularityMonth) {
        SetFiscalYearPeriod(book, params);
    } else {
        SetSogoPeriod(book, params);
    }
}

void ChooseDetailPeriod(const Book& book, SyukeiParams& params) {
    if (params.granularity == kGranularityYear) {
        SetFiscalYearPeriod(book, params);
        return;
    }
    if (params.granularity == kGranularitySogo) {
        SetSogoPeriod(book, params);
        return;
    }
    YearMonth last = LastDataMonth(book);
    if (last < MonthAt(params.currentYear, params.currentMonth)) {
        params.currentYear = last.year;
        params.currentMonth = last.month;
    }
    SetMonthPeriod(book, params);
}

}  // namespace

void ChooseCurrentPeriod(const Book& book, SyukeiParams& params) {
    if (params.type == kTypeSuii) {
        ChooseTrendPeriod(book, params);
    } else {
        ChooseDetailPeriod(book, params);
    }
}

}  // namespace ledgora
