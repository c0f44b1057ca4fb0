// ledgora-cli import: a statement or journal file into a book, as the import window does.
#pragma once

#include <ostream>
#include <string>
#include <vector>

namespace ledgora {

class Prompter;

extern const char* const kImportUsage;

// args: "import", BOOK, FILE, options. Exit 0 done, 1 refused, 2 wrong usage.
// The replaced book is kept as a backup unless noBackup.
int RunImport(const std::vector<std::string>& args, std::ostream& out, std::ostream& err,
              Prompter& prompter, bool noBackup = false);

}  // namespace ledgora
