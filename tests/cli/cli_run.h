// Runs one ledgora-cli command in the test process and keeps its exit code and outputs.
#pragma once

#include <gtest/gtest.h>

#include <cstdlib>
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

// The first line where the two texts differ, numbered from 1, with both versions of it.
inline std::string FirstDifferingLine(const std::string& expected, const std::string& actual) {
    std::istringstream want(expected);
    std::istringstream got(actual);
    std::string wantLine;
    std::string gotLine;
    for (int line = 1;; ++line) {
        bool hasWant = static_cast<bool>(std::getline(want, wantLine));
        bool hasGot = static_cast<bool>(std::getline(got, gotLine));
        if (!hasWant && !hasGot) {
            return "the texts differ only in their last line break";
        }
        if (hasWant != hasGot || wantLine != gotLine) {
            return "line " + std::to_string(line) +
                   "\n  golden: " + (hasWant ? wantLine : "(end of file)") +
                   "\n  output: " + (hasGot ? gotLine : "(end of output)");
        }
    }
}

// Set LEDGORA_UPDATE_GOLDENS=1 to write the outputs as the new golden files instead.
inline bool UpdatingGoldens() {
    const char* update = std::getenv("LEDGORA_UPDATE_GOLDENS");
    return update != nullptr && std::string(update) == "1";
}

// Runs the command and expects success with nothing on standard error and standard output
// equal to the golden file of tests/cli/golden.
inline void ExpectGoldenOutput(const std::vector<std::string>& args, const std::string& golden) {
    SCOPED_TRACE(golden);
    CliRun run = RunCommand(args);
    EXPECT_EQ(run.exitCode, 0);
    EXPECT_EQ(run.err, "");
    std::string path = std::string(LEDGORA_SOURCE_DIR) + "/tests/cli/golden/" + golden;
    if (UpdatingGoldens()) {
        WriteFileBytes(path, run.out);
        return;
    }
    std::string expected = ReadFileBytes(path);
    EXPECT_TRUE(run.out == expected) << FirstDifferingLine(expected, run.out);
}

}  // namespace ledgora::testing
