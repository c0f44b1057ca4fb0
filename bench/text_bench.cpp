// Text pasted from other programs reaches the core through the conversion to code page 932:
// its cost against a plain copy of the same bytes, for Japanese text and for text of which
// a third has no code in the code page (as most text from other programs has some).
#include <benchmark/benchmark.h>

#include <string>

#include "text/cp932.h"

namespace {

constexpr std::size_t kTextBytes = 8 * 1024 * 1024;

std::string Repeated(const std::string& unit) {
    std::string text;
    while (text.size() < kTextBytes) {
        text += unit;
    }
    return text;
}

const std::string& JapaneseText() {
    static const std::string text = Repeated("3\t15\t費用\t交通費\t電車代\t1200\t資産\t現金\t\r\n");
    return text;
}

// "é" and "😀" have no code in the code page; each becomes "?".
const std::string& ForeignText() {
    static const std::string text = Repeated("Café 😀 現金 ");
    return text;
}

void Report(benchmark::State& state, const std::string& text) {
    state.SetBytesProcessed(static_cast<std::int64_t>(state.iterations() * text.size()));
}

void BM_PlainCopy(benchmark::State& state) {
    for (auto _ : state) {
        std::string copy = ForeignText();
        benchmark::DoNotOptimize(copy.data());
    }
    Report(state, ForeignText());
}

void BM_FromUtf8Japanese(benchmark::State& state) {
    for (auto _ : state) {
        benchmark::DoNotOptimize(ledgora::FromUtf8(JapaneseText()).size());
    }
    Report(state, JapaneseText());
}

void BM_FromUtf8Foreign(benchmark::State& state) {
    for (auto _ : state) {
        benchmark::DoNotOptimize(ledgora::FromUtf8(ForeignText()).size());
    }
    Report(state, ForeignText());
}

BENCHMARK(BM_PlainCopy)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_FromUtf8Japanese)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_FromUtf8Foreign)->Unit(benchmark::kMillisecond);

}  // namespace
