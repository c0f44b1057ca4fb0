// The commands of ledgora-cli, run on the same core as the program.
#pragma once

#include <ostream>
#include <string>
#include <vector>

namespace ledgora {

// Runs one command (args without the program name); returns the process exit code.
int RunCli(const std::vector<std::string>& args, std::ostream& out, std::ostream& err);

}  // namespace ledgora
