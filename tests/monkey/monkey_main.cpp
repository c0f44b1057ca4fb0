// The monkey: random but plausible user actions on the real window, from seeds.
//   monkey_test --seed N [--seed M ...] [--events E]   each seed once (a replay)
//   monkey_test --minutes M [--events E]              runs from a random seed until M minutes
// LEDGORA_MONKEY_SEED, LEDGORA_MONKEY_EVENTS and LEDGORA_MONKEY_MINUTES stand in for the options.
#include <QApplication>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <random>
#include <string>
#include <vector>

#include "app/translations.h"
#include "monkey_run.h"
#include "run_trace.h"

namespace {

struct Options {
    std::vector<std::uint64_t> seeds;
    int events = 3000;
    // Zero or less selects the replay of the listed seeds; anything above it selects the timed
    // loop.
    double minutes = 0;
};

// The environment is read before the arguments, so an argument replaces its event count or
// minutes, while seeds add up: LEDGORA_MONKEY_SEED=5 with --seed 7 runs 5 and then 7.
Options ReadOptions(int argc, char** argv) {
    Options options;
    if (const char* seed = std::getenv("LEDGORA_MONKEY_SEED"); seed != nullptr && *seed != 0) {
        options.seeds.push_back(std::strtoull(seed, nullptr, 10));
    }
    if (const char* events = std::getenv("LEDGORA_MONKEY_EVENTS"); events != nullptr && *events) {
        options.events = std::atoi(events);
    }
    if (const char* minutes = std::getenv("LEDGORA_MONKEY_MINUTES");
        minutes != nullptr && *minutes) {
        options.minutes = std::atof(minutes);
    }
    // Arguments are taken in pairs. A last name without a value is dropped, and an unknown name is
    // skipped together with the argument after it.
    for (int i = 1; i + 1 < argc; i += 2) {
        std::string name = argv[i];
        if (name == "--seed") {
            options.seeds.push_back(std::strtoull(argv[i + 1], nullptr, 10));
        } else if (name == "--events") {
            options.events = std::atoi(argv[i + 1]);
        } else if (name == "--minutes") {
            options.minutes = std::atof(argv[i + 1]);
        }
    }
    return options;
}

bool RunOne(std::uint64_t seed, int events) {
    std::fprintf(stderr, "monkey: seed %llu, %d events\n", static_cast<unsigned long long>(seed),
                 events);
    auto start = std::chrono::steady_clock::now();
    ledgora::monkey::RunOutcome outcome = ledgora::monkey::RunMonkey(seed, events);
    double seconds =
        std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
    std::fprintf(stderr, "monkey: seed %llu %s: %s, %d steps, %d answers, %d undone, %.1f s\n",
                 static_cast<unsigned long long>(seed), outcome.passed ? "passed" : "FAILED",
                 outcome.book.c_str(), outcome.steps, outcome.answers, outcome.undos, seconds);
    return outcome.passed;
}

}  // namespace

int main(int argc, char** argv) {
    // Qt picks its platform plugin while QApplication is constructed, so the default has to be in
    // the environment before that.
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) {
        qputenv("QT_QPA_PLATFORM", "offscreen");
    }
    QApplication application(argc, argv);
    ledgora::InstallJapanese(application);
    // The guards put an event filter on the application object, so it must exist by now.
    ledgora::monkey::InstallGuards();
    Options options = ReadOptions(argc, argv);
    if (options.minutes <= 0) {
        bool passed = true;
        for (std::uint64_t seed : options.seeds) {
            // RunOne stands first in the expression: were passed tested first, a failed seed would
            // keep the later ones from running.
            passed = RunOne(seed, options.events) && passed;
        }
        return options.seeds.empty() || !passed ? 1 : 0;
    }
    // Only the first given seed counts here; the runs then go on with the seeds after it, one by
    // one.
    std::uint64_t seed = options.seeds.empty() ? std::random_device{}() : options.seeds.front();
    std::fprintf(stderr, "monkey: starting at seed %llu for %.1f minutes\n",
                 static_cast<unsigned long long>(seed), options.minutes);
    auto end = std::chrono::steady_clock::now() +
               std::chrono::duration<double, std::ratio<60>>(options.minutes);
    int runs = 0;
    long long steps = 0;
    // The clock is looked at only between runs, so a run that has begun goes on past the time
    // limit.
    for (; std::chrono::steady_clock::now() < end; ++seed, ++runs) {
        if (!RunOne(seed, options.events)) {
            return 1;
        }
        steps += options.events;
    }
    std::fprintf(stderr, "monkey: %d runs, %lld actions, no failure\n", runs, steps);
    return 0;
}
