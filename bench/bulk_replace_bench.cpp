// Bulk replace over a million-line book against a plain loop rewriting the same code.
#include <benchmark/benchmark.h>

#include <string>
#include <utility>
#include <vector>

#include "bench/large_book.h"
#include "bench/replace_pair.h"
#include "entry/bulk_replace.h"
#include "platform/prompter.h"
#include "store/book.h"

namespace {

using ledgora::bench::YesPrompter;

using ledgora::bench::kFirstYear;
using ledgora::bench::kLastYear;
using ledgora::bench::kLinesPerMonth;
using ledgora::bench::kYears;

// A used code and another one of the same class, so the replacement is allowed.
std::pair<int, int> ReplacePair(const ledgora::Book& book) {
    // Takes the debit code of the first line of January 1901; that month must have a line, since
    // front() on an empty one is undefined.
    return ledgora::bench::SameClassPair(book.GetDic(),
                                         book.MonthLines(kFirstYear, 1).front().debitKamoku);
}

void BM_BulkReplace(benchmark::State& state) {
    // A book of its own, because the replacement changes it and the shared opened book is only for
    // reading.
    auto book = ledgora::MakeLargeBook(kYears, kLinesPerMonth);
    auto [from, to] = ReplacePair(*book);
    YesPrompter prompter;
    for (auto _ : state) {
        if (!ledgora::ReplaceInAllBooks(*book, prompter, from, to)) {
            state.SkipWithError("the replacement was refused");
            break;
        }
        // Without the swap the second iteration would find no line left with the old code. With
        // it, one iteration turns from into to and the next turns it back.
        std::swap(from, to);
    }
}

// Returns 1 for a rewritten field and 0 otherwise, so the caller can add up the results as a
// count.
int Rewrite(std::int16_t& field, int from, int to) {
    if (field != from) {
        return 0;
    }
    field = static_cast<std::int16_t>(to);
    return 1;
}

// The same lines in plain vectors, each code field compared and rewritten.
void BM_PlainReplaceLoop(benchmark::State& state) {
    auto book = ledgora::MakeLargeBook(kYears, kLinesPerMonth);
    auto [from, to] = ReplacePair(*book);
    std::vector<std::vector<ledgora::LineRecord>> months;
    for (int year = kFirstYear; year <= kLastYear; ++year) {
        for (int month = 1; month <= 12; ++month) {
            const auto& lines = book->MonthLines(year, month);
            // Copies each month's lines, 84 × 12 = 1,008 vectors in all, so the timed loop touches
            // plain memory and leaves the book as it was.
            months.emplace_back(lines.begin(), lines.end());
        }
    }
    for (auto _ : state) {
        int replaced = 0;
        for (auto& lines : months) {
            for (ledgora::LineRecord& line : lines) {
                replaced +=
                    Rewrite(line.debitKamoku, from, to) + Rewrite(line.debitTekiyo, from, to) +
                    Rewrite(line.creditKamoku, from, to) + Rewrite(line.creditTekiyo, from, to);
            }
        }
        // Using the count keeps the compiler from dropping it as unused work.
        benchmark::DoNotOptimize(replaced);
        std::swap(from, to);
    }
}

}  // namespace

BENCHMARK(BM_PlainReplaceLoop)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_BulkReplace)->Unit(benchmark::kMillisecond);
