// ledgora-cli: scripting access to the books through the program's own core.
#include <iostream>
#include <string>
#include <vector>

#include "cli/cli_commands.h"
#ifdef LEDGORA_CLI_PDF
#include "app/pdf_pages.h"
#endif

int main(int argc, char** argv) {
    std::vector<std::string> args(argv + 1, argv + argc);
    ledgora::CliPlatform platform;
#ifdef LEDGORA_CLI_PDF
    platform.writePdf = ledgora::WritePdfPages;
#endif
    return ledgora::RunCli(args, std::cout, std::cerr, platform);
}
