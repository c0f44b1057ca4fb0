// Large-book generator: lines cycle through a few accounts and descriptions.
#include "bench/large_book.h"

#include "samples/sample_books.h"
#include "store/book.h"

namespace ledgora {

std::unique_ptr<Book> MakeLargeBook(int years, int linesPerMonth) {
    std::unique_ptr<Book> book = MakeSoleProprietorSample();
    int firstCode = kFirstUserCode;
    int codeCount = book->GetDic().GetUpperBound() - firstCode + 1;
    for (int year = 1; year <= years; ++year) {
        for (int month = 1; month <= 12; ++month) {
            for (int line = 0; line < linesPerMonth; ++line) {
                book->InsertLineAt(1900 + year, month, line,
                                   LineRecord::MakeDate(month, 1 + line % 28));
                book->SetAt(1900 + year, month, line, kColDebitKamoku,
                            firstCode + line % codeCount);
                book->SetAt(1900 + year, month, line, kColCreditKamoku,
                            firstCode + (line * 7 + 3) % codeCount);
                book->SetAmountAt(1900 + year, month, line, 100.0 * (line % 997 + 1));
            }
        }
    }
    book->ClearModified();
    return book;
}

}  // namespace ledgora
