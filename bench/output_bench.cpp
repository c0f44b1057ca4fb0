// Export of all years and the JSON dump of the million-line book, as ledgora-cli writes them.
#include <benchmark/benchmark.h>

#include <cstdio>
#include <filesystem>
#include <fstream>
#include <iostream>

#include "bench/heap_count.h"
#include "bench/large_book.h"
#include "cli/book_dump.h"
#include "cli/stream_prompter.h"
#include "exchange/export_file_writer.h"
#include "exchange/text_export.h"
#include "store/book.h"
#include "text/text_writer.h"

namespace {

using namespace ledgora;

// The export of all years in the journal form into a file; peak_over_file is the heap in use
// while it runs, the opened book included, over the size of the data file.
// Arg 0: the journal form, 1: the cash-book form.
void BM_ExportAllYears(benchmark::State& state) {
    const Book& book = bench::OpenedLargeBook();
    std::string target =
        (std::filesystem::temp_directory_path() / "ledgora-bench-export.csv").string();
    ExportForm form = state.range(0) == 0 ? ExportForm::Siwaketyo : ExportForm::Suitotyo;
    ExportRequest request{ExportKind::All, bench::kLastYear, 12, form};
    StreamPrompter prompter(std::cerr);
    std::size_t bookBytes = HeapLiveBytes();
    for (auto _ : state) {
        // A new file each time, as the file system treats a rewritten file differently.
        state.PauseTiming();
        std::remove(target.c_str());
        state.ResumeTiming();
        std::size_t before = HeapLiveBytes();
        ResetHeapPeak();
        ExportFileWriter writer;
        writer.Open(target, prompter);
        writer.Write([&](TextWriter& rows) { WriteExport(book, request, rows); }, prompter);
        state.counters["peak_over_file"] =
            static_cast<double>(bookBytes + HeapPeakBytes() - before) /
            static_cast<double>(bench::LargeBookFileSize());
    }
    state.counters["export_bytes"] = static_cast<double>(std::filesystem::file_size(target));
    std::remove(target.c_str());
}

// The floor of the export: its bytes, made before the run, written into a new file the same
// way. Arg 0: the journal form, 1: the cash-book form.
void BM_PlainExportWrite(benchmark::State& state) {
    const Book& book = bench::OpenedLargeBook();
    std::string target =
        (std::filesystem::temp_directory_path() / "ledgora-bench-plain-export.csv").string();
    ExportForm form = state.range(0) == 0 ? ExportForm::Siwaketyo : ExportForm::Suitotyo;
    std::string bytes =
        BuildExport(book, ExportRequest{ExportKind::All, bench::kLastYear, 12, form}).bytes;
    StreamPrompter prompter(std::cerr);
    for (auto _ : state) {
        state.PauseTiming();
        std::remove(target.c_str());
        state.ResumeTiming();
        ExportFileWriter writer;
        writer.Open(target, prompter);
        writer.Write(bytes, prompter);
    }
    state.counters["export_bytes"] = static_cast<double>(bytes.size());
    std::remove(target.c_str());
}

// The formatting alone: the export's rows made into blocks of the file writer's size that go
// nowhere, so that the export's own part can be told from the file system's.
// Arg 0: the journal form, 1: the cash-book form.
void BM_ExportFormatOnly(benchmark::State& state) {
    const Book& book = bench::OpenedLargeBook();
    ExportForm form = state.range(0) == 0 ? ExportForm::Siwaketyo : ExportForm::Suitotyo;
    ExportRequest request{ExportKind::All, bench::kLastYear, 12, form};
    std::size_t bytes = 0;
    for (auto _ : state) {
        bytes = 0;
        TextWriter rows(
            [&bytes](std::string_view block) {
                bytes += block.size();
                return true;
            },
            ExportFileWriter::kFileBlockSize);
        WriteExport(book, request, rows);
        rows.Finish();
        benchmark::DoNotOptimize(bytes);
    }
    state.counters["export_bytes"] = static_cast<double>(bytes);
}

void BM_Dump(benchmark::State& state) {
    const Book& book = bench::OpenedLargeBook();
    std::ofstream null("/dev/null", std::ios::binary);
    for (auto _ : state) {
        TextWriter json(StreamSink(null));
        WriteBookJson(book, json);
        json.Finish();
    }
}

BENCHMARK(BM_ExportAllYears)->Arg(0)->Arg(1)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_PlainExportWrite)->Arg(0)->Arg(1)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_ExportFormatOnly)->Arg(0)->Arg(1)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_Dump)->Unit(benchmark::kMillisecond);

}  // namespace
