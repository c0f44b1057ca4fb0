// Open and save of the million-line book, each against a plain read or write of the same bytes.
#include <benchmark/benchmark.h>
#include <fcntl.h>
#include <unistd.h>

#include <cstdio>
#include <filesystem>
#include <string>

#include "archive/archive_writer.h"
#include "bench/heap_count.h"
#include "bench/large_book.h"
#include "store/book.h"
#include "store/document_file.h"

namespace {

using ledgora::bench::LargeBookFile;

// Times opening and saving the large book beside bare system calls that move a file's bytes.
// PlainRead is both a baseline and the source of the bytes PlainWrite puts out. The open and save
// benchmarks also measure heap use: they note the live bytes, reset the peak, run the operation
// and subtract, in that order.
std::string PlainRead(const std::string& path) {
    std::string bytes(std::filesystem::file_size(path), '\0');
    int fd = ::open(path.c_str(), O_RDONLY);
    std::size_t done = 0;
    // A read may return fewer bytes than asked for, so each call goes on from where the last one
    // ended. An error or an early end leaves the rest of the buffer zero.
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

// The fsync makes the measured time include getting the data to the storage device, not just into
// the system's cache.
void PlainWrite(const std::string& path, const std::string& bytes) {
    int fd = ::open(path.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0644);
    benchmark::DoNotOptimize(::write(fd, bytes.data(), bytes.size()));
    ::fsync(fd);
    ::close(fd);
}

void BM_PlainRead(benchmark::State& state) {
    for (auto _ : state) {
        benchmark::DoNotOptimize(PlainRead(LargeBookFile()));
    }
}

void BM_Open(benchmark::State& state) {
    auto fileSize = static_cast<double>(ledgora::bench::LargeBookFileSize());
    for (auto _ : state) {
        // The previous iteration's outcome is already destroyed here, so its book is not counted
        // in the starting level.
        std::size_t before = ledgora::HeapLiveBytes();
        ledgora::ResetHeapPeak();
        ledgora::ReadOutcome outcome = ledgora::ReadBookFile(LargeBookFile());
        // A value of 2 means the heap grew by twice the file's size at its peak. Each iteration
        // overwrites the counter, so the last one is reported.
        state.counters["peak_over_file"] =
            static_cast<double>(ledgora::HeapPeakBytes() - before) / fileSize;
        benchmark::DoNotOptimize(outcome.book.get());
    }
    state.counters["lines"] = ledgora::bench::kYears * 12.0 * ledgora::bench::kLinesPerMonth;
    state.counters["file_bytes"] = fileSize;
}

void BM_PlainWrite(benchmark::State& state) {
    std::string bytes = PlainRead(LargeBookFile());
    // A separate name keeps the book file, which the other benchmarks read, untouched.
    std::string target = LargeBookFile() + ".plain";
    for (auto _ : state) {
        PlainWrite(target, bytes);
    }
    std::remove(target.c_str());
}

// The save a document makes: serialised block by block into the unnamed temporary file, then
// renamed; peak_over_book_mib is the heap it takes beyond the open book's, in MiB.
void BM_Save(benchmark::State& state) {
    ledgora::ReadOutcome outcome = ledgora::ReadBookFile(LargeBookFile());
    // Refers into outcome, which must therefore outlive the loop.
    const ledgora::Book& book = *outcome.book;
    std::string target = LargeBookFile() + ".saved";
    for (auto _ : state) {
        std::size_t before = ledgora::HeapLiveBytes();
        ledgora::ResetHeapPeak();
        ledgora::WriteFileAtomically(target,
                                     [&book](ledgora::ArchiveWriter& out) { book.Serialize(out); });
        state.counters["peak_over_book_mib"] =
            static_cast<double>(ledgora::HeapPeakBytes() - before) / (1024.0 * 1024.0);
    }
    std::remove(target.c_str());
}

BENCHMARK(BM_PlainRead)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_Open)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_PlainWrite)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_Save)->Unit(benchmark::kMillisecond);

}  // namespace
