// ledgora-cli: scripting access to the books through the program's own core; print --pdf is
// handed to the PDF writer program, so that no other command loads a drawing library.
#include <iostream>
#include <string>
#include <vector>

#include "cli/cli_commands.h"
#ifdef LEDGORA_PDF_WRITER_FROM_BIN
#include "cli/pdf_helper.h"
#endif

int main(int argc, char** argv) {
    std::vector<std::string> args(argv + 1, argv + argc);
#ifdef LEDGORA_PDF_WRITER_FROM_BIN
    if (ledgora::NeedsPdfWriter(args)) {
        return ledgora::RunPdfWriterProgram(argv, std::cerr);
    }
#endif
    return ledgora::RunCli(args, std::cout, std::cerr);
}
