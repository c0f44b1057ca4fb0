// Runs one ledgora-cli command in the test process and keeps its exit code and outputs.
#pragma once

#include <sstream>
#include <string>
#include <vector>

#include "cli/cli_commands.h"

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

}  // namespace ledgora::testing
