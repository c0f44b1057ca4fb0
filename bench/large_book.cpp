// Large-book generator: a cash-book pattern over the sample dictionary's posting items.
#include "bench/large_book.h"

#include <filesystem>
#include <vector>

#include "samples/sample_books.h"
#include "store/book.h"
#include "store/document_file.h"
#include "text/cp932.h"

namespace ledgora {
namespace {

// Accounts a line may carry: items of classes 1..5 that are not group parents.
std::vector<int> PostingAccounts(const Dic& dic) {
    std::vector<int> codes;
    for (int code = kFirstUserCode; code <= dic.GetUpperBound(); ++code) {
        // Group parents carry a negative class, so the range test below drops them along with
        // descriptions.
        int dicClass = dic.GetAtSignedClassByCode(code);
        if (dicClass >= kClassAsset && dicClass <= kClassExpense) {
            codes.push_back(code);
        }
    }
    return codes;
}

std::vector<int> Descriptions(const Dic& dic) {
    std::vector<int> codes;
    for (int code = kFirstUserCode; code <= dic.GetUpperBound(); ++code) {
        if (dic.GetAtSignedClassByCode(code) == kClassTekiyo) {
            codes.push_back(code);
        }
    }
    return codes;
}

// Five lines in six move cash against another account; the sixth moves between two others.
void FillLine(Book& book, int year, int month, int line, const std::vector<int>& accounts,
              const std::vector<int>& descriptions) {
    int cash = book.GetDic().FindCodeByNameAndClass("現金"_j, kClassAsset);
    int count = static_cast<int>(accounts.size());
    int other = accounts[line % count];
    int debit = line % 6 == 5 ? accounts[(line * 7 + 3) % count] : (line % 2 == 0 ? other : cash);
    int credit = line % 6 == 5 ? other : (line % 2 == 0 ? cash : other);
    book.InsertLineAt(year, month, line, LineRecord::MakeDate(month, 1 + line % 28));
    book.SetAt(year, month, line, kColDebitKamoku, debit);
    book.SetAt(year, month, line, kColCreditKamoku, credit);
    if (line % 3 != 0) {
        int count6 = static_cast<int>(descriptions.size());
        book.SetAt(year, month, line, kColDebitTekiyo, descriptions[line % count6]);
    }
    // Amounts run from 100 to 99,700 and repeat after 997 lines, so the 992 lines of a benchmark
    // month all differ.
    book.SetAmountAt(year, month, line, 100.0 * (line % 997 + 1));
}

}  // namespace

std::unique_ptr<Book> MakeLargeBook(int years, int linesPerMonth) {
    std::unique_ptr<Book> book = MakeSoleProprietorSample();
    // Empties the sample of its years but keeps its dictionary, from which the accounts and
    // descriptions are taken. The upper bound is -1 when no year is left.
    while (book->GetYearUpperBound() >= 0) {
        book->RemoveYear(book->GetYearAt(0));
    }
    std::vector<int> accounts = PostingAccounts(book->GetDic());
    std::vector<int> descriptions = Descriptions(book->GetDic());
    for (int year = bench::kFirstYear; year < bench::kFirstYear + years; ++year) {
        for (int month = 1; month <= 12; ++month) {
            for (int line = 0; line < linesPerMonth; ++line) {
                FillLine(*book, year, month, line, accounts, descriptions);
            }
        }
    }
    // Filling goes through the book's setters, so the modified state is cleared after the last
    // line.
    book->ClearModified();
    return book;
}

namespace bench {

// The static initialiser generates and writes the file on the first call; later calls only return
// the path.
const std::string& LargeBookFile() {
    static const std::string path = [] {
        std::string file = (std::filesystem::temp_directory_path() / "ledgora-bench.ldg").string();
        auto book = MakeLargeBook(kYears, kLinesPerMonth);
        WriteFileAtomically(file, BookFileBytes(*book));
        return file;
    }();
    return path;
}

std::size_t LargeBookFileSize() {
    return std::filesystem::file_size(LargeBookFile());
}

// The first call pays for reading the file, and for generating it if nothing has yet. The book
// then stays in memory until the program ends.
Book& OpenedLargeBook() {
    static std::unique_ptr<Book> book = ReadBookFile(LargeBookFile()).book;
    return *book;
}

}  // namespace bench
}  // namespace ledgora
