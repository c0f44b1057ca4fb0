// One fiscal year of the books as a report table: journal, cash book, non-taxable lists.
#pragma once

#include "print/my_print_array.h"

namespace ledgora {

class Book;

enum class YearBookKind {
    Siwaketyo,      // 仕訳帳
    Suitotyo,       // 出納帳
    HikazeiUriage,  // 非課税売上
    HikazeiSiire,   // 非課税仕入等
};

// Fills the table with every line of the fiscal year that holds the shown month, and the
// total row.
void PrintYearBook(CMyPrintArray& array, const Book& book, YearBookKind kind, int shownYear,
                   int shownMonth);

}  // namespace ledgora
