// Open and save of a million-line book, each against a plain read or write of the same bytes.
#include <benchmark/benchmark.h>
#include <fcntl.h>
#include <unistd.h>

#include <cstdio>
#include <filesystem>
#include <string>

#include "bench/heap_count.h"
#include "bench/large_book.h"
#include "store/book.h"
#include "store/document_file.h"

namespace {

constexpr int kYears = 84;
constexpr int kLinesPerMonth = 992;  // 84 × 12 × 992 = 999,936 lines

const std::string& BenchFile() {
    static const std::string path = [] {
        std::string file = (std::filesystem::temp_directory_path() / "ledgora-bench.ldg").string();
        auto book = ledgora::MakeLargeBook(kYears, kLinesPerMonth);
        ledgora::WriteFileAtomically(file, ledgora::BookFileBytes(*book));
        return file;
    }();
    return path;
}

std::string PlainRead(const std::string& path) {
    std::string bytes(std::filesystem::file_size(path), '\0');
    int fd = ::open(path.c_str(), O_RDONLY);
    std::size_t done = 0;
    while (done < bytes.size()) {
        ssize_t n = ::read(fd, bytes.data() + done, bytes.size() - done);
        if (n <= 0) {
            break;
        }
        done += static_cast<std::size_t>(n);
    }
    ::close(fd);
    return bytes;
}

void PlainWrite(const std::string& path, const std::string& bytes) {
    int fd = ::open(path.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0644);
    benchmark::DoNotOptimize(::write(fd, bytes.data(), bytes.size()));
    ::fsync(fd);
    ::close(fd);
}

void BM_PlainRead(benchmark::State& state) {
    for (auto _ : state) {
        benchmark::DoNotOptimize(PlainRead(BenchFile()));
    }
}

void BM_Open(benchmark::State& state) {
    std::size_t fileSize = std::filesystem::file_size(BenchFile());
    for (auto _ : state) {
        std::size_t before = ledgora::HeapLiveBytes();
        ledgora::ResetHeapPeak();
        ledgora::ReadOutcome outcome = ledgora::ReadBookFile(BenchFile());
        state.counters["peak_over_file"] =
            static_cast<double>(ledgora::HeapPeakBytes() - before) / static_cast<double>(fileSize);
        benchmark::DoNotOptimize(outcome.book.get());
    }
    state.counters["lines"] = kYears * 12.0 * kLinesPerMonth;
    state.counters["file_bytes"] = static_cast<double>(fileSize);
}

void BM_PlainWrite(benchmark::State& state) {
    std::string bytes = PlainRead(BenchFile());
    std::string target = BenchFile() + ".plain";
    for (auto _ : state) {
        PlainWrite(target, bytes);
    }
    std::remove(target.c_str());
}

void BM_Save(benchmark::State& state) {
    ledgora::ReadOutcome outcome = ledgora::ReadBookFile(BenchFile());
    std::string target = BenchFile() + ".saved";
    for (auto _ : state) {
        ledgora::WriteFileAtomically(target, ledgora::BookFileBytes(*outcome.book));
    }
    std::remove(target.c_str());
}

BENCHMARK(BM_PlainRead)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_Open)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_PlainWrite)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_Save)->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();
