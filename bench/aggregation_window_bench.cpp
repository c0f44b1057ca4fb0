// Opening an aggregation window on a million-line book: the aggregation, the table and the
// first paint of each kind of window, each beside a plain loop over the lines it reads that
// only sums amounts per account.
#include <benchmark/benchmark.h>

#include <array>
#include <filesystem>
#include <memory>
#include <string>

#include "aggregation/syukei_opening.h"
#include "bench/large_book.h"
#include "platform/clock.h"
#include "platform/dialogs.h"
#include "platform/measuring_canvas.h"
#include "platform/no_clipboard.h"
#include "platform/prompter.h"
#include "platform/quiet_view_host.h"
#include "screens/view_builder.h"
#include "store/book.h"
#include "store/document_file.h"
#include "store/ledgora_doc.h"
#include "text/cp932.h"
#include "view/ledgora_view.h"

namespace {

using namespace ledgora;

// Times the opening of four aggregation windows and two plain sums over one shared document.
// LargeDocument generates the book on the first call, passes it through a file and keeps the
// opened document for the whole run. Window and CashLedger turn a kind of window into parameters;
// OpenWindow puts them into the document and builds, lays out and paints a new view in each
// iteration. PlainSum walks the same document's lines, for the last year or all of them, as the
// baseline. The quiet services let a view run without a user or a screen.
constexpr int kYears = 84;
constexpr int kLinesPerMonth = 992;  // 84 × 12 × 992 = 999,936 lines
constexpr int kFirstYear = 1901;
// Inclusive: 1901 + 84 - 1 = 1984, so loops over the years run up to and including it.
constexpr int kLastYear = kFirstYear + kYears - 1;

// Answers each question with No or Cancel at once, so a run cannot stop to wait for a user.
class QuietPrompter : public Prompter {
public:
    void Notice(const std::string&) override {}
    bool AskYesNo(const std::string&) override { return false; }
    SaveAnswer AskSave(const std::string&) override { return SaveAnswer::Cancel; }
};

class NoDialogs : public Dialogs {
public:
    std::optional<std::string> OpenFile(const FileDialogRequest&) override { return {}; }
    std::optional<std::string> SaveFile(const FileDialogRequest&) override { return {}; }
};

class TodayClock : public Clock {
public:
    // A fixed day, 1984-12-31, keeps the result independent of the day the benchmark is run.
    CalendarDate Today() const override { return {kLastYear, 12, 31}; }
};

CLedgoraDoc& LargeDocument() {
    // The initialiser runs on the first call only. The document is held by a plain pointer and not
    // deleted here, so the reference stays valid until the process ends.
    static CLedgoraDoc* doc = [] {
        std::string file =
            (std::filesystem::temp_directory_path() / "ledgora-aggregation-bench.ldg").string();
        auto book = MakeLargeBook(kYears, kLinesPerMonth);
        WriteFileAtomically(file, BookFileBytes(*book));
        auto* opened = new CLedgoraDoc;
        QuietPrompter prompter;
        opened->OnOpenDocument(file, prompter);
        std::filesystem::remove(file);
        return opened;
    }();
    return *doc;
}

SyukeiParams Window(SyukeiType type, SyukeiKind kind, SyukeiGranularity granularity) {
    SyukeiParams params;
    // Comes first, so that the query fields assigned below hold whatever this call fills in.
    SetOpeningSyukeiParams(params);
    params.query.type = type;
    params.query.kind = kind;
    params.query.granularity = granularity;
    params.query.currentYear = kLastYear;
    params.query.currentMonth = 12;
    return params;
}

SyukeiParams CashLedger() {
    SyukeiParams params = Window(kTypeMototyo, kKindTaisyaku, kGranularityMonth);
    const Dic& dic = LargeDocument().GetBook().GetDic();
    params.query.item1 = static_cast<std::int16_t>(dic.FindCodeByNameAndClass("現金"_j, 1));
    params.query.item1Class = 1;
    return params;
}

// A new window on the document: aggregation, table, layout and the first paint.
void OpenWindow(benchmark::State& state, const SyukeiParams& params) {
    // Fetched before the loop, which keeps generating and opening the book out of the measured
    // time.
    CLedgoraDoc& doc = LargeDocument();
    QuietPrompter prompter;
    TodayClock clock;
    NoDialogs dialogs;
    NoClipboard clipboard;
    QuietViewHost host(false, true);
    MeasuringCanvas canvas;
    for (auto _ : state) {
        // BuildView gets no parameters as an argument, so they must be in the document before it
        // is called. Writing them in each iteration gives every view the same start.
        doc.GetBook().GetSpareParams() = params;
        auto view = BuildView(doc, ViewServices{prompter, clock, dialogs, clipboard, host});
        view->OnInitialUpdate(canvas, 1280, 960);
        view->OnPaint(canvas, {0, 0, 1280, 960});
        benchmark::DoNotOptimize(view->Frame().Cell(68).caption.data());
    }
}

// The lines from the first year (or only the last year) to the end, summed per account.
void PlainSum(benchmark::State& state, bool lastYearOnly) {
    const Book& book = LargeDocument().GetBook();
    for (auto _ : state) {
        // One slot for each 16-bit code, so no index needs a check. The 65,536 doubles take 512
        // KiB of stack, and clearing them is part of each iteration's time.
        std::array<double, 1 << 16> sums{};
        // For the last year alone this is one pass over 12 × 992 = 11,904 lines; otherwise 84
        // passes cover 999,936.
        for (int year = lastYearOnly ? kLastYear : kFirstYear; year <= kLastYear; ++year) {
            for (int month = 1; month <= 12; ++month) {
                for (const LineRecord& line : book.MonthLines(year, month)) {
                    // The unsigned cast keeps a negative code inside the array: -1 becomes 65,535.
                    sums[static_cast<std::uint16_t>(line.debitKamoku)] += line.amount;
                    sums[static_cast<std::uint16_t>(line.creditKamoku)] -= line.amount;
                }
            }
        }
        benchmark::DoNotOptimize(sums.data());
    }
}

void BM_OpenProfitAndLossDetail(benchmark::State& state) {
    OpenWindow(state, Window(kTypeMesai, kKindSoneki, kGranularityYear));
}
// A yearly P&L reads the lines of its fiscal year.
void BM_PlainSumOneYear(benchmark::State& state) {
    PlainSum(state, true);
}
void BM_OpenBalanceSheetDetail(benchmark::State& state) {
    OpenWindow(state, Window(kTypeMesai, kKindTaisyaku, kGranularityYear));
}
void BM_OpenMonthlyTrend(benchmark::State& state) {
    OpenWindow(state, Window(kTypeSuii, kKindSoneki, kGranularityMonth));
}
// CashLedger runs before OpenWindow is entered, so looking up the account is not timed.
void BM_OpenCashLedger(benchmark::State& state) {
    OpenWindow(state, CashLedger());
}
// Balance sheets, trends and balance ledgers read the books from their start.
void BM_PlainSumAllYears(benchmark::State& state) {
    PlainSum(state, false);
}

// Benchmarks run in the order they are registered, which puts each plain sum right after the
// windows it is compared with.
BENCHMARK(BM_OpenProfitAndLossDetail)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_PlainSumOneYear)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_OpenBalanceSheetDetail)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_OpenMonthlyTrend)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_OpenCashLedger)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_PlainSumAllYears)->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();
