// Fiscal years, the whole range of the books and the period a window aggregates.
#include "aggregation/syukei_period.h"

#include <utility>

#include "dic/book_settings.h"
#include "platform/clock.h"
#include "store/book.h"

namespace ledgora {
namespace {

YearMonth At(int year, int month) {
    return {static_cast<std::int16_t>(year), static_cast<std::int16_t>(month)};
}

// First and last fiscal year (named by its end) that hold data; both the current fiscal
// year when the book has no year at all.
std::pair<int, int> DataFiscalYears(const Book& book, int c, const SyukeiParams& params) {
    if (book.GetYearUpperBound() < 0) {
        int year = params.currentMonth > c ? params.currentYear + 1 : params.currentYear;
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

int SettlementMonthOf(const Dic& dic) {
    std::uint32_t month = BookSettings(dic).Get(Setting::SettlementMonth);
    return month >= 1 && month <= 12 ? static_cast<int>(month) : 12;
}

SyukeiPeriod FiscalYear(int settlementMonth, int year) {
    if (settlementMonth == 12) {
        return {At(year, 1), At(year, 12)};
    }
    return {At(year - 1, settlementMonth + 1), At(year, settlementMonth)};
}

int DaysOfMonth(int year, int month) {
    switch (month) {
        case 2: {
            bool leap = (year % 4 == 0 && year % 100 != 0) || year % 400 == 0;
            return leap ? 29 : 28;
        }
        case 4:
        case 6:
        case 9:
        case 11:
            return 30;
        default:
            return 31;
    }
}

YearMonth PrevMonth(YearMonth point) {
    return point.month == 1 ? At(point.year - 1, 12) : At(point.year, point.month - 1);
}

YearMonth NextMonth(YearMonth point) {
    return point.month == 12 ? At(point.year + 1, 1) : At(point.year, point.month + 1);
}

YearMonth MonthSpan::At(long index) {
    long year = index >= 0 ? index / 12 : -((11 - index) / 12);
    return YearMonth{static_cast<std::int16_t>(year),
                     static_cast<std::int16_t>(index - year * 12 + 1)};
}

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
    int c = params.settlementMonth;
    int year = params.currentMonth > c ? params.currentYear + 1 : params.currentYear;
    params.currentPeriod = FiscalYear(c, year);
}

void SetMonthPeriod(const Book& book, SyukeiParams& params) {
    SetWholePeriod(book, params);
    YearMonth month = At(params.currentYear, params.currentMonth);
    params.currentPeriod = {month, month};
}

YearMonth LastDataMonth(const Book& book) {
    if (book.GetYearUpperBound() < 0) {
        return At(0, 1);
    }
    int year = book.GetLastYear();
    for (int month = 12; month >= 2; --month) {
        if (!book.IsPeriodEmpty(year, month, month)) {
            return At(year, month);
        }
    }
    return At(year, 1);
}

bool IsPriorPeriodBook(const Book& book, int year, int month, const Clock& clock) {
    CalendarDate today = clock.Today();
    int c = SettlementMonthOf(book.GetDic());
    if (c == 12) {
        return year < today.year;
    }
    int startYear = today.month > c ? today.year : today.year - 1;
    return year < startYear || (year == startYear && month <= c);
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
    if (last < At(params.currentYear, params.currentMonth)) {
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
