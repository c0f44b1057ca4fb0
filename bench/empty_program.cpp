// The floor of a command's start: a C++ program that links the command line's core and does
// nothing.
#include <iostream>

#include "cli/cli_commands.h"

int main(int argc, char**) {
    // Never true when the benchmark runs it; keeps the core linked in.
    if (argc > 100) {
        return ledgora::RunCli({}, std::cout, std::cerr);
    }
    return 0;
}
