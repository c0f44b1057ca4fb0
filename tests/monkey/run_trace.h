// What a failing run says so that it replays: its seed, its step and its last action; and the
// guards that end a run on a Qt warning, a fatal diagnostic, a sanitizer report or a hang.
#pragma once

#include <cstdint>
#include <string>

namespace ledgora::monkey {

// The run now going on; printed with every failure.
void BeginTrace(std::uint64_t seed, int events);
void TraceStep(int step, const std::string& action);
std::string TraceLine();
// The last action announced.
std::string TraceAction();

// The first failure of the run (a Qt warning among them); empty while there is none.
void NoteFailure(const std::string& reason);
std::string Failure();

// Prints the failure with the seed and ends the process with status 1.
[[noreturn]] void FailNow(const std::string& reason);

// Installs, once for the process: a Qt message handler that fails on every warning, the fatal
// handler of the core, the sanitizers' death callback and a watchdog thread that ends the
// process when no event was processed for 10 seconds or no step ended for 90 seconds.
void InstallGuards();

}  // namespace ledgora::monkey
