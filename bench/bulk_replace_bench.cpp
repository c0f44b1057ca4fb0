// Bulk replace over a million-line book against a plain loop rewriting the same code.
#include <benchmark/benchmark.h>

#include <string>
#include <utility>
#include <vector>

#include "bench/large_book.h"
#include "entry/bulk_replace.h"
#include "platform/prompter.h"
#include "store/book.h"

namespace {

constexpr int kYears = 84;
constexpr int kLinesPerMonth = 992;  // 84 × 12 × 992 = 999,936 lines

// Answers Yes to both questions of the replacement and keeps no message.
class YesPrompter : public ledgora::Prompter {
public:
    void Notice(const std::string&) override {}
    bool AskYesNo(const std::string&) override { return true; }
    ledgora::SaveAnswer AskSave(const std::string&) override { return ledgora::SaveAnswer::No; }
};

// A used code and another one of the same class, so the replacement is allowed.
std::pair<int, int> ReplacePair(const ledgora::Book& book) {
    const ledgora::Dic& dic = book.GetDic();
    int used = book.MonthLines(1901, 1).front().debitKamoku;
    for (int code = used + 1; code <= dic.GetUpperBound(); ++code) {
        if (dic.GetAtClassByCode(code) == dic.GetAtClassByCode(used)) {
            return {used, code};
        }
    }
    return {used, used};
}

void BM_BulkReplace(benchmark::State& state) {
    auto book = ledgora::MakeLargeBook(kYears, kLinesPerMonth);
    auto [from, to] = ReplacePair(*book);
    YesPrompter prompter;
    for (auto _ : state) {
        benchmark::DoNotOptimize(ledgora::ReplaceInAllBooks(*book, prompter, from, to));
        std::swap(from, to);
    }
}

// The same lines in plain vectors, each code field compared and rewritten.
void BM_PlainReplaceLoop(benchmark::State& state) {
    auto book = ledgora::MakeLargeBook(kYears, kLinesPerMonth);
    auto [from, to] = ReplacePair(*book);
    std::vector<std::vector<ledgora::LineRecord>> months;
    for (int year = 1901; year <= 1900 + kYears; ++year) {
        for (int month = 1; month <= 12; ++month) {
            const auto& lines = book->MonthLines(year, month);
            months.emplace_back(lines.begin(), lines.end());
        }
    }
    for (auto _ : state) {
        int replaced = 0;
        for (auto& lines : months) {
            for (ledgora::LineRecord& line : lines) {
                for (std::int16_t* field : {&line.debitKamoku, &line.debitTekiyo,
                                            &line.creditKamoku, &line.creditTekiyo}) {
                    if (*field == from) {
                        *field = static_cast<std::int16_t>(to);
                        ++replaced;
                    }
                }
            }
        }
        benchmark::DoNotOptimize(replaced);
        std::swap(from, to);
    }
}

}  // namespace

BENCHMARK(BM_PlainReplaceLoop)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_BulkReplace)->Unit(benchmark::kMillisecond);
BENCHMARK_MAIN();
