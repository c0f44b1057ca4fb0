// ledgora-pdf: ledgora-cli's print --pdf, the one command line program that links Qt.
#include <iostream>
#include <string>
#include <vector>

#include "app/pdf_pages.h"
#include "cli/cli_commands.h"

int main(int argc, char** argv) {
    ledgora::KeepPdfPageMemoryBetweenPages();
    std::vector<std::string> args(argv + 1, argv + argc);
    ledgora::CliPlatform platform;
    platform.writePdf = ledgora::WritePdfPages;
    return ledgora::RunCli(args, std::cout, std::cerr, platform);
}
