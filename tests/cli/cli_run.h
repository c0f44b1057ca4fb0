// Runs one ledgora-cli command in the test process and keeps its exit code and outputs.
#pragma once

#include <gtest/gtest.h>

#include <sstream>
#include <string>
#include <vector>

#include "cli/cli_commands.h"
#include "support/bytes.h"

namespace ledgora::testing {

struct CliRun {
    int exitCode;
    std::string out;
    std::string err;
};

// A sample book of the repository.
inline std::string SamplePath(const std::string& name) {
    return std::string(LEDGORA_SOURCE_DIR) + "/samples/" + name;
}

inline CliRun RunCommand(const std::vector<std::string>& args) {
    std::ostringstream out;
    std::ostringstream err;
    int exitCode = RunCli(args, out, err);
    return {exitCode, out.str(), err.str()};
}

// Runs the command and expects success with nothing on standard error and standard output
// equal to the golden file of tests/cli/golden.
inline void ExpectGoldenOutput(const std::vector<std::string>& args, const std::string& golden) {
    SCOPED_TRACE(golden);
    CliRun run = RunCommand(args);
    EXPECT_EQ(run.exitCode, 0);
    EXPECT_EQ(run.err, "");
    EXPECT_EQ(run.out,
              ReadFileBytes(std::string(LEDGORA_SOURCE_DIR) + "/tests/cli/golden/" + golden));
}

}  // namespace ledgora::testing
