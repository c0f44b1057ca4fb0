// A generated book of about a million lines for the benchmarks, written once per run.
#pragma once

#include <cstddef>
#include <memory>
#include <string>

namespace ledgora {

class Book;

// years × 12 months × linesPerMonth balanced lines over the accounts and descriptions of the
// sole-proprietor sample: most lines move cash, the rest move between other accounts.
std::unique_ptr<Book> MakeLargeBook(int years, int linesPerMonth);

namespace bench {

constexpr int kYears = 84;
constexpr int kLinesPerMonth = 992;  // 84 × 12 × 992 = 999,936 lines
constexpr int kFirstYear = 1901;
constexpr int kLastYear = kFirstYear + kYears - 1;

// The data file of the million-line book, made on first use in the temporary folder.
const std::string& LargeBookFile();
std::size_t LargeBookFileSize();
// The book of that file, opened once and shared by the benchmarks that only read it.
Book& OpenedLargeBook();

}  // namespace bench
}  // namespace ledgora
