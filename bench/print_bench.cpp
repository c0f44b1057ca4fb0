// Laying out and drawing every page of a year book of 12,000 lines onto the recording canvas,
// against a plain walk that formats the same lines into texts.
#include <benchmark/benchmark.h>

#include <memory>
#include <string>

#include "bench/large_book.h"
#include "output/year_book_print.h"
#include "print/array_print.h"
#include "print/print_job.h"
#include "store/book.h"
#include "support/recording_canvas.h"
#include "text/amount_text.h"

namespace {

constexpr int kLinesPerMonth = 1000;  // 12 × 1000 = 12,000 lines in one year
// An A4 page at 600 pixels per inch and a font 50 units high.
constexpr ledgora::Rect kPage{0, 0, 4960, 7016};
constexpr ledgora::FontMetrics kFont{50, 25};

ledgora::Book& YearBook() {
    static std::unique_ptr<ledgora::Book> book = ledgora::MakeLargeBook(1, kLinesPerMonth);
    return *book;
}

int FirstYear() {
    return YearBook().GetFirstYear();
}

// Builds the journal print of the year and draws each of its pages.
void BM_PrintYearBook(benchmark::State& state) {
    std::size_t operations = 0;
    int pages = 0;
    for (auto _ : state) {
        ledgora::CMyPrintArray array;
        ledgora::PrintYearBook(array, YearBook(), ledgora::YearBookKind::Siwaketyo, FirstYear(), 1);
        ledgora::ArrayPrint document(array, "company");
        ledgora::PrintJob job(document, {10, 10, 10, 10});
        ledgora::testing::RecordingCanvas canvas(kFont);
        job.Begin(canvas, kPage, 600, 600);
        pages = job.LastPage();
        for (int page = 1; page <= pages; ++page) {
            job.DrawPage(canvas, page);
        }
        operations = canvas.ops().size();
        benchmark::DoNotOptimize(operations);
    }
    state.counters["pages"] = pages;
    state.counters["draw_ops"] = static_cast<double>(operations);
}

// The baseline: the same lines turned into their date, name and amount texts.
void BM_PlainWalk(benchmark::State& state) {
    const ledgora::Book& book = YearBook();
    for (auto _ : state) {
        std::size_t bytes = 0;
        for (int month = 1; month <= 12; ++month) {
            for (const ledgora::LineRecord& line : book.MonthLines(FirstYear(), month)) {
                std::string date = std::to_string(line.Month()) + "/" + std::to_string(line.Day());
                bytes += date.size() + ledgora::AmountText(line.amount).size() +
                         book.GetDic().GetAtStringByCode(line.debitKamoku).size() +
                         book.GetDic().GetAtStringByCode(line.creditKamoku).size();
            }
        }
        benchmark::DoNotOptimize(bytes);
    }
}

BENCHMARK(BM_PrintYearBook)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_PlainWalk)->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();
