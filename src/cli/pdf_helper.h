// print --pdf runs in a program of its own, the only one of the command line that loads Qt.
#pragma once

#include <ostream>
#include <string>
#include <vector>

namespace ledgora {

// True for a command that writes PDF pages (print and tax with --pdf).
bool NeedsPdfWriter(const std::vector<std::string>& args);

// Replaces this process with the PDF writer program found beside this one (or in the
// program's library folder when installed), handing it the same arguments; returns only when
// it cannot be started, with exit status 1 after a message.
int RunPdfWriterProgram(char** argv, std::ostream& err);

}  // namespace ledgora
