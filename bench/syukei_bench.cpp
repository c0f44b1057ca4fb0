// Aggregations of the million-line book as a window makes them: check (for the details),
// aggregation run and the table model the window draws.
#include <benchmark/benchmark.h>

#include <iostream>

#include "aggregation/siwaketyo_check.h"
#include "aggregation/statement_table.h"
#include "aggregation/syukei.h"
#include "bench/large_book.h"
#include "cli/stream_prompter.h"
#include "store/book.h"
#include "text/cp932.h"

namespace {

using namespace ledgora;

SyukeiParams Params(int type, int kind, int level1, int level2) {
    SyukeiParams params;
    params.screenMode = kScreenSyukei;
    params.type = type;
    params.kind = kind;
    params.level1 = level1;
    params.level2 = level2;
    params.granularity = kGranularityYear;
    params.currentYear = static_cast<std::int16_t>(bench::kLastYear);
    params.currentMonth = 12;
    return params;
}

// Runs one aggregation and builds its table; the row count goes into the counters.
void RunWindow(benchmark::State& state, const SyukeiParams& opening, bool check) {
    Book& book = bench::OpenedLargeBook();
    StreamPrompter prompter(std::cerr);
    std::size_t rows = 0;
    for (auto _ : state) {
        if (check && !CheckSiwaketyo(book, prompter)) {
            state.SkipWithError("the books do not pass the check");
            return;
        }
        SyukeiParams params = opening;
        SyukeiResults results;
        Syukei(book, params, results, prompter);
        StatementTable table =
            BuildStatementTable(MakeStatementTableSource(book, params, results, false));
        rows = table.rows.size();
        benchmark::DoNotOptimize(table.rows.data());
    }
    state.counters["rows"] = static_cast<double>(rows);
}

// The P&L of the last fiscal year, accounts with their sub-accounts.
void BM_PlDetailYear(benchmark::State& state) {
    RunWindow(state, Params(kTypeMesai, kKindSoneki, kLevelKamoku, kLevelKamokuSaimoku), true);
}

// The balance sheet of the last fiscal year, every account broken down by descriptions; it
// reads the whole history of the books.
void BM_BsDetailBreakdown(benchmark::State& state) {
    RunWindow(state, Params(kTypeMesai, kKindTaisyaku, kLevelKamoku, kLevelTekiyo), true);
}

// The cash ledger of the last fiscal year (about 10,000 rows) after its 83 years of history.
void BM_CashLedgerYear(benchmark::State& state) {
    SyukeiParams params = Params(kTypeMototyo, kKindTaisyaku, kLevelNone, kLevelNone);
    params.item1 = static_cast<std::int16_t>(
        bench::OpenedLargeBook().GetDic().FindCodeByNameAndClass("現金"_j, kClassAsset));
    params.item1Class = kClassAsset;
    RunWindow(state, params, false);
}

BENCHMARK(BM_PlDetailYear)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_BsDetailBreakdown)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_CashLedgerYear)->Unit(benchmark::kMillisecond);

}  // namespace
