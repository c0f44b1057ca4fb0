// Reading and mapping a 100,000-row bank statement beside a plain split of the same bytes.
#include <benchmark/benchmark.h>
#include <malloc.h>

#include <memory>
#include <string>

#include "bench/bank_statement.h"
#include "import/import_plan.h"
#include "import/statement_source.h"
#include "samples/sample_books.h"
#include "store/book.h"
#include "text/cp932.h"

namespace {

constexpr int kRows = 100000;

// The allocator keeps the memory freed at the end of one iteration for the next, as it does
// for the plain split's one vector: otherwise whether an iteration pays the system's zeroing
// of fresh pages depends on how the heap's top happens to fall under the allocator's trim
// threshold, and the ratios follow that instead of the work.
const bool kHeapKept = [] {
    mallopt(M_MMAP_THRESHOLD, 32 << 20);
    mallopt(M_TRIM_THRESHOLD, 1 << 30);
    return true;
}();

const std::string& StatementBytes() {
    static const std::string bytes = ledgora::bench::BankStatementBytes(kRows);
    return bytes;
}

// The same bytes as the window and the command line hold a file read: shared with its table.
const std::shared_ptr<const std::string>& SharedStatementBytes() {
    static const auto bytes = std::make_shared<const std::string>(StatementBytes());
    return bytes;
}

// The baseline: fields found at commas and line ends, nothing decoded or read.
void BM_PlainSplit(benchmark::State& state) {
    const std::string& bytes = StatementBytes();
    for (auto _ : state) {
        benchmark::DoNotOptimize(ledgora::bench::PlainSplit(bytes));
    }
    state.SetBytesProcessed(static_cast<std::int64_t>(state.iterations() * bytes.size()));
}
BENCHMARK(BM_PlainSplit)->Unit(benchmark::kMillisecond);

// The import's reading: encoding, delimiter, quotes, roles guessed, dates and amounts read.
void BM_ReadStatement(benchmark::State& state) {
    const std::string& bytes = StatementBytes();
    for (auto _ : state) {
        ledgora::StatementSource source = ledgora::LoadStatement(SharedStatementBytes(), {});
        benchmark::DoNotOptimize(source.rows.rows.data());
    }
    state.SetBytesProcessed(static_cast<std::int64_t>(state.iterations() * bytes.size()));
}
BENCHMARK(BM_ReadStatement)->Unit(benchmark::kMillisecond);

// Reading and mapping onto the sample: counter sides, descriptions and the duplicate check.
void BM_ReadAndMapStatement(benchmark::State& state) {
    const std::string& bytes = StatementBytes();
    std::unique_ptr<ledgora::Book> book = ledgora::MakeSoleProprietorSample();
    ledgora::StatementFormat format;
    format.account = ledgora::FromUtf8("普通預金");
    for (auto _ : state) {
        ledgora::StatementSource source = ledgora::LoadStatement(SharedStatementBytes(), format);
        ledgora::ImportPlan plan = ledgora::PlanStatementImport(*book, source.rows, source.format);
        benchmark::DoNotOptimize(plan.lines.data());
    }
    state.SetBytesProcessed(static_cast<std::int64_t>(state.iterations() * bytes.size()));
}
BENCHMARK(BM_ReadAndMapStatement)->Unit(benchmark::kMillisecond);

}  // namespace
