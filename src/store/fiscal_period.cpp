// Fiscal years are named after the calendar year in which they end.
#include "store/fiscal_period.h"

#include "dic/book_settings.h"

namespace ledgora {

// Steps through month books and works out the months a fiscal year covers. FiscalYearContaining
// picks the year by comparing the month with the settlement month, then FiscalYear turns it into a
// first and last month. The settlement month is expected in 1..12, which SettlementMonthOf
// ensures.
YearMonth PrevMonth(YearMonth point) {
    return point.month == 1 ? MonthAt(point.year - 1, 12) : MonthAt(point.year, point.month - 1);
}

YearMonth NextMonth(YearMonth point) {
    return point.month == 12 ? MonthAt(point.year + 1, 1) : MonthAt(point.year, point.month + 1);
}

YearMonth MonthSpan::At(long index) {
    // Rounds down below zero too, where plain division would round toward it: index -1 gives year
    // -1, month 12.
    long year = index >= 0 ? index / 12 : -((11 - index) / 12);
    return MonthAt(static_cast<int>(year), static_cast<int>(index - year * 12 + 1));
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

int SettlementMonthOf(const Dic& dic) {
    std::uint32_t month = BookSettings(dic).Get(Setting::SettlementMonth);
    return month >= 1 && month <= 12 ? static_cast<int>(month) : 12;
}

SyukeiPeriod FiscalYear(int settlementMonth, int year) {
    // December is apart because settlementMonth + 1 would be month 13.
    if (settlementMonth == 12) {
        return {MonthAt(year, 1), MonthAt(year, 12)};
    }
    return {MonthAt(year - 1, settlementMonth + 1), MonthAt(year, settlementMonth)};
}

SyukeiPeriod FiscalYearContaining(int settlementMonth, int year, int month) {
    // With settlement month 3, April 2024 belongs to 2025, which runs from 2024/4 to 2025/3.
    return FiscalYear(settlementMonth, month > settlementMonth ? year + 1 : year);
}

SyukeiPeriod FiscalYearContaining(const Dic& dic, int year, int month) {
    return FiscalYearContaining(SettlementMonthOf(dic), year, month);
}

}  // namespace ledgora
