// The period of a text export (a month, a fiscal year or all years) and its proposed file name.
#pragma once

#include <string>

#include "store/fiscal_period.h"

namespace ledgora {

class Book;

// Which lines an export covers; the letter of each goes into the proposed file name.
enum class ExportKind {
    Month,  // the month shown, "M"
    Year,   // the fiscal year containing the month shown, "Y"
    All,    // January of the first year to December of the last year, "A"
};

// The book form whose layout the rows take.
enum class ExportForm {
    Siwaketyo,  // 仕訳帳, the journal form
    Suitotyo,   // 出納帳, the cash-book form
};

// The first and last month book exported, for the month (year, month) shown. A book without
// years exports the shown year for All, the year the program would be showing.
SyukeiPeriod ExportPeriodOf(const Book& book, ExportKind kind, int year, int month);

// "仕訳帳" or "出納帳", the kind letter, the last year and the last month with two digits.
std::string ExportFileName(ExportForm form, ExportKind kind, const SyukeiPeriod& period);

}  // namespace ledgora
