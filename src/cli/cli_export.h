// ledgora-cli export: the text export of the program, written to a named file.
#pragma once

#include <ostream>
#include <string>
#include <vector>

namespace ledgora {

class Prompter;

// export FILE --period month|year|all [--year Y] [--month M] [--form journal|cash] --out OUT
// (args[0] is "export"). The month shown defaults to today's, the form to the book's own.
// Writes the export's bytes to OUT and prints the proposed file name; returns the exit code.
int RunExport(const std::vector<std::string>& args, std::ostream& out, std::ostream& err,
              Prompter& prompter);

extern const char* const kExportUsage;

}  // namespace ledgora
