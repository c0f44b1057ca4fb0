// A generated book of about a million lines for the open and save benchmarks.
#pragma once

#include <memory>

namespace ledgora {

class Book;

// years × 12 months × linesPerMonth balanced lines over a small dictionary.
std::unique_ptr<Book> MakeLargeBook(int years, int linesPerMonth);

}  // namespace ledgora
