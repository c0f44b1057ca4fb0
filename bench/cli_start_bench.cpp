// The start of ledgora-cli: --version and check of a 10,000-line book, each beside a C++
// program that links the same core and does nothing. Each run is a new process; the time is
// its CPU time (user and system), the counter max_rss_mib its peak resident memory.
#include <benchmark/benchmark.h>
#include <fcntl.h>
#include <spawn.h>
#include <sys/resource.h>
#include <sys/wait.h>

#include <algorithm>
#include <filesystem>
#include <string>
#include <vector>

#include "bench/large_book.h"
#include "store/book.h"
#include "store/document_file.h"
#include "support/bytes.h"

extern char** environ;

namespace {

// 12 × 834 = 10,008 lines in one year.
const std::string& SmallBookFile() {
    static const std::string path = [] {
        std::string file =
            (std::filesystem::temp_directory_path() / "ledgora-bench-10k.ldg").string();
        ledgora::testing::WriteFileBytes(file,
                                         ledgora::BookFileBytes(*ledgora::MakeLargeBook(1, 834)));
        return file;
    }();
    return path;
}

double Seconds(const timeval& time) {
    return static_cast<double>(time.tv_sec) + static_cast<double>(time.tv_usec) / 1e6;
}

void RunProgram(benchmark::State& state, std::vector<std::string> words) {
    std::vector<char*> argv;
    for (std::string& word : words) {
        argv.push_back(word.data());
    }
    argv.push_back(nullptr);
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_addopen(&actions, 1, "/dev/null", O_WRONLY, 0);
    double maxRss = 0;
    for (auto _ : state) {
        pid_t child = 0;
        if (posix_spawn(&child, argv[0], &actions, nullptr, argv.data(), environ) != 0) {
            state.SkipWithError("cannot start the program");
            break;
        }
        int status = 0;
        rusage usage{};
        ::wait4(child, &status, 0, &usage);
        state.SetIterationTime(Seconds(usage.ru_utime) + Seconds(usage.ru_stime));
        maxRss = std::max(maxRss, static_cast<double>(usage.ru_maxrss) / 1024.0);
    }
    posix_spawn_file_actions_destroy(&actions);
    state.counters["max_rss_mib"] = maxRss;
}

void BM_EmptyProgram(benchmark::State& state) {
    RunProgram(state, {LEDGORA_EMPTY_PROGRAM});
}

void BM_CliVersion(benchmark::State& state) {
    RunProgram(state, {LEDGORA_CLI, "--version"});
}

void BM_CliCheck10k(benchmark::State& state) {
    RunProgram(state, {LEDGORA_CLI, "check", SmallBookFile()});
}

BENCHMARK(BM_EmptyProgram)->UseManualTime()->Iterations(200)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_CliVersion)->UseManualTime()->Iterations(200)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_CliCheck10k)->UseManualTime()->Iterations(200)->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();
