// Reading and mapping a 100,000-row bank statement beside a plain split of the same bytes.
#include <benchmark/benchmark.h>

#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "import/import_plan.h"
#include "import/statement_source.h"
#include "samples/sample_books.h"
#include "store/book.h"
#include "text/cp932.h"

namespace {

constexpr int kRows = 100000;

// A year of busy bank statement rows in code page 932, as banks write them.
const std::string& StatementBytes() {
    static const std::string bytes = [] {
        std::string text = ledgora::FromUtf8(
            "\"年月日\",\"お取引内容\",\"お引出し\",\"お預入れ\",\"差引残高\"\r\n");
        const char* shops[] = {"カード　セブンイレブン", "振込　ヤマダショウテン",
                               "デンキ　トウキヨウ", "ＡＴＭ引出し", "カード　スーパーマルイチ"};
        for (int row = 0; row < kRows; ++row) {
            int month = 1 + row * 12 / kRows;
            int day = 1 + row % 28;
            text += "\"2026/" + std::to_string(month) + "/" + std::to_string(day) + "\",\"" +
                    ledgora::FromUtf8(shops[row % 5]) + "\",\"" +
                    (row % 5 == 1 ? "" : std::to_string(1000 + row % 9000)) + "\",\"" +
                    (row % 5 == 1 ? "312,000" : "") + "\",\"1,234,567\"\r\n";
        }
        return text;
    }();
    return bytes;
}

// The baseline: fields found at commas and line ends, nothing decoded or read.
void BM_PlainSplit(benchmark::State& state) {
    const std::string& bytes = StatementBytes();
    for (auto _ : state) {
        std::vector<std::string_view> fields;
        fields.reserve(kRows * 5);
        std::size_t start = 0;
        for (std::size_t pos = 0; pos < bytes.size(); ++pos) {
            if (bytes[pos] == ',' || bytes[pos] == '\n') {
                fields.emplace_back(bytes.data() + start, pos - start);
                start = pos + 1;
            }
        }
        benchmark::DoNotOptimize(fields.data());
    }
    state.SetBytesProcessed(static_cast<std::int64_t>(state.iterations() * bytes.size()));
}
BENCHMARK(BM_PlainSplit)->Unit(benchmark::kMillisecond);

// The import's reading: encoding, delimiter, quotes, roles guessed, dates and amounts read.
void BM_ReadStatement(benchmark::State& state) {
    const std::string& bytes = StatementBytes();
    for (auto _ : state) {
        ledgora::StatementSource source = ledgora::LoadStatement(bytes, {});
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
        ledgora::StatementSource source = ledgora::LoadStatement(bytes, format);
        ledgora::ImportPlan plan = ledgora::PlanStatementImport(*book, source.rows, source.format);
        benchmark::DoNotOptimize(plan.lines.data());
    }
    state.SetBytesProcessed(static_cast<std::int64_t>(state.iterations() * bytes.size()));
}
BENCHMARK(BM_ReadAndMapStatement)->Unit(benchmark::kMillisecond);

}  // namespace
