// Export periods follow the settlement month of the book; the file name ends with the last month.
#include "exchange/export_period.h"

#include <cstdio>

#include "store/book.h"
#include "text/cp932.h"

namespace ledgora {
namespace {

SyukeiPeriod AllYears(const Book& book, int shownYear) {
    // An upper bound below zero means the book has no years, hence no first or last year to ask
    // for.
    if (book.GetYearUpperBound() < 0) {
        return {MonthAt(shownYear, 1), MonthAt(shownYear, 12)};
    }
    return {MonthAt(book.GetFirstYear(), 1), MonthAt(book.GetLastYear(), 12)};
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
    // Reached by All, and by a value without a case of its own.
    return "A";
}

}  // namespace

// Month gives the same month as start and end. Year depends on the book's settlement month, so it
// can span two calendar years. All ignores the month, and uses the year only for a book without
// years.
SyukeiPeriod ExportPeriodOf(const Book& book, ExportKind kind, int year, int month) {
    switch (kind) {
        case ExportKind::Month:
            return {MonthAt(year, month), MonthAt(year, month)};
        case ExportKind::Year:
            return FiscalYearContaining(book.GetDic(), year, month);
        case ExportKind::All:
            break;
    }
    return AllYears(book, year);
}

// Only the end of the period enters the name: a journal export of a fiscal year ending in March
// 2025 gives "仕訳帳Y202503".
std::string ExportFileName(ExportForm form, ExportKind kind, const SyukeiPeriod& period) {
    char month[8];
    std::snprintf(month, sizeof month, "%02d", static_cast<int>(period.end.month));
    const std::string& book = form == ExportForm::Siwaketyo ? "仕訳帳"_j : "出納帳"_j;
    return book + KindLetter(kind) + std::to_string(period.end.year) + month;
}

}  // namespace ledgora
