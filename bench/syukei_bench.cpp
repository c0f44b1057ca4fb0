// Aggregations of the million-line book as a window makes them: check (for the details),
// aggregation run and the table model the window draws.
#include <benchmark/benchmark.h>

#include <iostream>

#include "aggregation/siwaketyo_check.h"
#include "aggregation/syukei.h"
#include "aggregation/syukei_table.h"
#include "bench/large_book.h"
#include "cli/stream_prompter.h"
#include "store/book.h"
#include "text/cp932.h"

namespace {

using namespace ledgora;

SyukeiQuery Query(SyukeiType type, SyukeiKind kind, SyukeiLevel level1, SyukeiLevel level2) {
    SyukeiQuery query;
    query.type = type;
    query.kind = kind;
    query.level1 = level1;
    query.level2 = level2;
    query.granularity = kGranularityYear;
    query.currentYear = static_cast<std::int16_t>(bench::kLastYear);
    query.currentMonth = 12;
    return query;
}

// Runs one aggregation and, unless engineOnly, builds its table; the row count goes into the
// counters.
void RunWindow(benchmark::State& state, const SyukeiQuery& opening, bool check,
               bool engineOnly = false) {
    Book& book = bench::OpenedLargeBook();
    StreamPrompter prompter(std::cerr);
    std::size_t rows = 0;
    for (auto _ : state) {
        if (check && !CheckSiwaketyo(book, prompter)) {
            state.SkipWithError("the books do not pass the check");
            return;
        }
        SyukeiQuery query = opening;
        SyukeiResults results;
        Syukei(book, query, results, prompter);
        if (engineOnly) {
            rows = static_cast<std::size_t>(results.mototyo.GetSize());
            continue;
        }
        SyukeiTable table = BuildSyukeiTable(MakeSyukeiTableSource(book, query, results, false));
        rows = table.rows.size();
        benchmark::DoNotOptimize(table.rows.data());
    }
    state.counters["rows"] = static_cast<double>(rows);
}

// The floor of every engine that reads the whole history: one plain sum over all lines.
void BM_PlainSum(benchmark::State& state) {
    const Book& book = bench::OpenedLargeBook();
    for (auto _ : state) {
        double sum = 0;
        for (int index = 0; index <= book.GetYearUpperBound(); ++index) {
            for (int month = 1; month <= 12; ++month) {
                for (const LineRecord& line : book.MonthLines(book.GetYearAt(index), month)) {
                    sum += line.amount;
                }
            }
        }
        benchmark::DoNotOptimize(sum);
    }
}

// The check every aggregation window is opened after.
void BM_CheckSiwaketyo(benchmark::State& state) {
    const Book& book = bench::OpenedLargeBook();
    StreamPrompter prompter(std::cerr);
    for (auto _ : state) {
        benchmark::DoNotOptimize(CheckSiwaketyo(book, prompter));
    }
}

// The P&L of the last fiscal year, accounts with their sub-accounts.
void BM_PlDetailYear(benchmark::State& state) {
    RunWindow(state, Query(kTypeMesai, kKindSoneki, kLevelKamoku, kLevelKamokuSaimoku), true);
}

// The balance sheet of the last fiscal year, every account broken down by descriptions; it
// reads the whole history of the books.
void BM_BsDetailBreakdown(benchmark::State& state) {
    RunWindow(state, Query(kTypeMesai, kKindTaisyaku, kLevelKamoku, kLevelTekiyo), true);
}

SyukeiQuery CashLedgerQuery() {
    SyukeiQuery query = Query(kTypeMototyo, kKindTaisyaku, kLevelNone, kLevelNone);
    query.item1 = static_cast<std::int16_t>(
        bench::OpenedLargeBook().GetDic().FindCodeByNameAndClass("現金"_j, kClassAsset));
    query.item1Class = kClassAsset;
    return query;
}

// The cash ledger of the last fiscal year (about 10,000 rows) after its 83 years of history,
// with the table the window draws, and the engine alone.
void BM_CashLedgerYear(benchmark::State& state) {
    RunWindow(state, CashLedgerQuery(), false);
}

void BM_CashLedgerYearEngine(benchmark::State& state) {
    RunWindow(state, CashLedgerQuery(), false, true);
}

// The engine right after a change of the lines (an amount written back as it was), so that
// the history is read from the lines, the side sums not being kept yet.
void BM_CashLedgerYearFirst(benchmark::State& state) {
    Book& book = bench::OpenedLargeBook();
    StreamPrompter prompter(std::cerr);
    SyukeiQuery opening = CashLedgerQuery();
    for (auto _ : state) {
        book.SetAmountAt(bench::kFirstYear, 1, 0, book.GetAmountAt(bench::kFirstYear, 1, 0));
        SyukeiQuery query = opening;
        SyukeiResults results;
        Syukei(book, query, results, prompter);
        benchmark::DoNotOptimize(results.mototyo.GetSize());
    }
}

// The table of those rows alone: per_row is the time of one row and its cell texts.
void BM_CashLedgerYearTable(benchmark::State& state) {
    Book& book = bench::OpenedLargeBook();
    StreamPrompter prompter(std::cerr);
    SyukeiQuery query = CashLedgerQuery();
    SyukeiResults results;
    Syukei(book, query, results, prompter);
    SyukeiTableSource source = MakeSyukeiTableSource(book, query, results, false);
    for (auto _ : state) {
        SyukeiTable table = BuildSyukeiTable(source);
        benchmark::DoNotOptimize(table.rows.data());
    }
    state.counters["per_row"] = benchmark::Counter(
        static_cast<double>(results.mototyo.GetSize()),
        benchmark::Counter::kIsIterationInvariantRate | benchmark::Counter::kInvert);
}

// The yearly P&L detail as the 集計 button makes it (check, run, table) on books just changed
// (an amount written back as it was); BM_PlDetailYear is the same on unchanged books.
void BM_PlDetailFirst(benchmark::State& state) {
    Book& book = bench::OpenedLargeBook();
    StreamPrompter prompter(std::cerr);
    SyukeiQuery opening = Query(kTypeMesai, kKindSoneki, kLevelKamoku, kLevelKamokuSaimoku);
    for (auto _ : state) {
        book.SetAmountAt(bench::kFirstYear, 1, 0, book.GetAmountAt(bench::kFirstYear, 1, 0));
        CheckSiwaketyo(book, prompter);
        SyukeiQuery query = opening;
        SyukeiResults results;
        Syukei(book, query, results, prompter);
        benchmark::DoNotOptimize(
            BuildSyukeiTable(MakeSyukeiTableSource(book, query, results, false)).rows.data());
    }
}

BENCHMARK(BM_PlDetailFirst)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_PlainSum)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_CheckSiwaketyo)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_PlDetailYear)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_BsDetailBreakdown)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_CashLedgerYear)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_CashLedgerYearEngine)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_CashLedgerYearFirst)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_CashLedgerYearTable)->Unit(benchmark::kMillisecond);

}  // namespace
