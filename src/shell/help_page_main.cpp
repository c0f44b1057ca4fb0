// Writes the help page to the file named by the one argument.
#include <fstream>
#include <iostream>

#include "shell/help_page.h"

int main(int argc, char** argv) {
    if (argc != 2) {
        std::cerr << "usage: ledgora_help_page OUTPUT\n";
        return 2;
    }
    std::ofstream out(argv[1], std::ios::binary | std::ios::trunc);
    out << ledgora::HelpPageHtml();
    return out.good() ? 0 : 1;
}
