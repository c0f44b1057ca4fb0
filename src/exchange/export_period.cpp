// Export periods follow the settlement month of the book; the file name ends with the last month.
#include "exchange/export_period.h"

#include <cstdio>

#include "aggregation/syukei_period.h"
#include "store/book.h"
#include "text/cp932.h"

namespace ledgora {
namespace {

// Turns the month shown and the export kind into a first and a last month, and builds the proposed
// file name from the end of that period. ExportPeriodOf answers a single month itself and leaves
// fiscal and all-year periods to the helpers. ExportFileName needs the finished period, because
// its year and month are those of the last month exported, which may differ from the month shown.
YearMonth At(int year, int month) {
    return {static_cast<std::int16_t>(year), static_cast<std::int16_t>(month)};
}

// The fiscal year is named after the calendar year in which it ends.
SyukeiPeriod FiscalYearContaining(const Book& book, int year, int month) {
    int settlement = SettlementMonthOf(book.GetDic());
    // With settlement month 3, April 2024 gives 2025 and March 2024 gives 2024; with 12, the year
    // stays as it is.
    int named = settlement < 12 && month > settlement ? year + 1 : year;
    return FiscalYear(settlement, named);
}

SyukeiPeriod AllYears(const Book& book, int shownYear) {
    if (book.GetYearUpperBound() < 0) {
        return {At(shownYear, 1), At(shownYear, 12)};
    }
    return {At(book.GetFirstYear(), 1), At(book.GetLastYear(), 12)};
}

const char* KindLetter(ExportKind kind) {
    switch (kind) {
        case ExportKind::Month:
            return "M";
        case ExportKind::Year:
            return "Y";
        case ExportKind::All:
            break;
    }
    return "A";
}

}  // namespace

SyukeiPeriod ExportPeriodOf(const Book& book, ExportKind kind, int year, int month) {
    switch (kind) {
        case ExportKind::Month:
            return {At(year, month), At(year, month)};
        case ExportKind::Year:
            return FiscalYearContaining(book, year, month);
        case ExportKind::All:
            break;
    }
    return AllYears(book, year);
}

std::string ExportFileName(ExportForm form, ExportKind kind, const SyukeiPeriod& period) {
    char month[8];
    // A journal export of April 2024 alone becomes "仕訳帳M202404".
    std::snprintf(month, sizeof month, "%02d", static_cast<int>(period.end.month));
    const std::string& book = form == ExportForm::Siwaketyo ? "仕訳帳"_j : "出納帳"_j;
    return book + KindLetter(kind) + std::to_string(period.end.year) + month;
}

}  // namespace ledgora
