// Steps from one tax period to the next within the years of the books.
#include "tax/syohizei_step.h"

#include "store/book.h"

namespace ledgora {

std::optional<SyukeiPeriod> StepSyohizeiPeriod(const Book& book, const SyukeiPeriod& period,
                                               int step) {
    if (book.GetYearUpperBound() < 0) {
        return std::nullopt;
    }
    YearMonth from = step < 0 ? PrevMonth(period.start) : NextMonth(period.end);
    SyukeiPeriod next = FiscalYearContaining(book.GetDic(), from.year, from.month);
    if (next.end < MonthAt(book.GetFirstYear(), 1) ||
        next.start > MonthAt(book.GetLastYear(), 12)) {
        return std::nullopt;
    }
    return next;
}

}  // namespace ledgora
