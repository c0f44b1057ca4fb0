// An amount typed under the other cash-book column moves the line's accounts across.
#include "entry/amount_side_swap.h"

#include "store/book.h"
#include "store/line_record.h"

namespace ledgora {
namespace {

void SwapColumns(Book& book, int year, int month, int line, int debit, int credit) {
    int debitCode = book.GetAt(year, month, line, debit);
    int creditCode = book.GetAt(year, month, line, credit);
    book.SetAt(year, month, line, debit, creditCode);
    book.SetAt(year, month, line, credit, debitCode);
}

}  // namespace

void SwapLineSides(Book& book, int year, int month, int line) {
    SwapColumns(book, year, month, line, kColDebitKamoku, kColCreditKamoku);
    SwapColumns(book, year, month, line, kColDebitTekiyo, kColCreditTekiyo);
}

}  // namespace ledgora
