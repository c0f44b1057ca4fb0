// Line search over the million-line book beside a plain loop testing the same lines, and the
// result list's first screen when every line matches.
#include <benchmark/benchmark.h>

#include <vector>

#include "bench/large_book.h"
#include "store/book.h"
#include "store/found_line_table.h"
#include "store/line_search.h"
#include "text/cp932.h"

namespace {

using namespace ledgora::literals;

using ledgora::bench::OpenedLargeBook;

// Every year, a range of dates and amounts and a part of a name: the test of the whole book.
ledgora::LineSearchConditions CombinedSearch() {
    return {.dateFrom = 19200401, .dateTo = 19800331, .amountMin = 1000, .text = "費"_j};
}

void BM_FindLinesCombined(benchmark::State& state) {
    const ledgora::Book& book = OpenedLargeBook();
    std::size_t found = 0;
    for (auto _ : state) {
        std::vector<ledgora::FoundLine> lines = ledgora::FindLines(book, CombinedSearch());
        found = lines.size();
        benchmark::DoNotOptimize(lines.data());
    }
    state.counters["found"] = static_cast<double>(found);
}
BENCHMARK(BM_FindLinesCombined)->Unit(benchmark::kMillisecond);

// The same conditions written out over the same lines, the names looked up once per code.
void BM_PlainFindLoop(benchmark::State& state) {
    const ledgora::Book& book = OpenedLargeBook();
    const ledgora::Dic& dic = book.GetDic();
    std::vector<char> named(static_cast<std::size_t>(dic.GetUpperBound()) + 1, 0);
    for (int code = ledgora::kFirstUserCode; code <= dic.GetUpperBound(); ++code) {
        named[code] = dic.GetAtStringByCode(code).find("費"_j) != std::string::npos;
    }
    std::size_t found = 0;
    for (auto _ : state) {
        std::vector<ledgora::FoundLine> lines;
        for (int year = ledgora::bench::kFirstYear; year <= ledgora::bench::kLastYear; ++year) {
            for (int month = 1; month <= 12; ++month) {
                const ledgora::MonthArray& months = book.MonthLines(year, month);
                for (std::size_t line = 0; line < months.size(); ++line) {
                    const ledgora::LineRecord& r = months[line];
                    int date = ledgora::LineDateKey(year, month, r);
                    if (date >= 19200401 && date <= 19800331 && r.amount >= 1000 &&
                        (named[r.debitKamoku] || named[r.debitTekiyo] || named[r.creditKamoku] ||
                         named[r.creditTekiyo])) {
                        lines.push_back({year, month, static_cast<int>(line), date});
                    }
                }
            }
        }
        found = lines.size();
        benchmark::DoNotOptimize(lines.data());
    }
    state.counters["found"] = static_cast<double>(found);
}
BENCHMARK(BM_PlainFindLoop)->Unit(benchmark::kMillisecond);

// What the result window waits for before it shows a million matches: the search, the
// total, and the texts of the first screen's rows.
void BM_ResultFirstScreen(benchmark::State& state) {
    const ledgora::Book& book = OpenedLargeBook();
    constexpr int kScreenRows = 40;
    int rows = 0;
    for (auto _ : state) {
        ledgora::FoundLineTable table(book);
        table.Search({});
        for (int row = 0; row < kScreenRows; ++row) {
            for (int column = 0; column < ledgora::kFoundColumnCount; ++column) {
                benchmark::DoNotOptimize(
                    table.CellText(row, static_cast<ledgora::FoundColumn>(column)));
            }
        }
        rows = table.RowCount();
    }
    state.counters["rows"] = rows;
}
BENCHMARK(BM_ResultFirstScreen)->Unit(benchmark::kMillisecond);

}  // namespace
