// The commands of ledgora-cli, run on the same core as the program.
#pragma once

#include <ostream>
#include <string>
#include <vector>

#include "cli/cli_print.h"

namespace ledgora {

// What the tool can do beyond the core: PDF pages need QtGui, which the core never links.
struct CliPlatform {
    PdfWriter writePdf;  // empty: print --pdf fails with a message
};

// Runs one command (args without the program name); returns the process exit code.
int RunCli(const std::vector<std::string>& args, std::ostream& out, std::ostream& err,
           const CliPlatform& platform = {});

}  // namespace ledgora
