// ledgora-cli: scripting access to the books through the program's own core.
#include <iostream>
#include <string>
#include <vector>

#include "cli/cli_commands.h"

int main(int argc, char** argv) {
    std::vector<std::string> args(argv + 1, argv + argc);
    return ledgora::RunCli(args, std::cout, std::cerr);
}
