// The program started on a copy of the sole proprietor's sample book, for the benchmarks that
// time its real windows.
#pragma once

#include <QString>
#include <functional>

namespace ledgora {
class CLedgoraApp;
}

namespace ledgora::bench {

// Starts the program offscreen in a scratch home (its settings and instance folder there) on
// a copy of the sample book at 2026-03, calls prepare with the program and the home folder,
// then runs the benchmarks of the command line. Returns the exit code for main.
int RunOnSampleProgram(int argc, char** argv,
                       const std::function<void(CLedgoraApp&, const QString& home)>& prepare);

}  // namespace ledgora::bench
