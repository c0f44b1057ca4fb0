// ledgora-cli tax: the 消費税集計表 of the fiscal year that holds a month, as text or pages.
#pragma once

#include <ostream>
#include <string>
#include <vector>

#include "cli/cli_print.h"

namespace ledgora {

class Prompter;

extern const char* const kTaxUsage;

// Runs "tax FILE --year Y --month M [--method general|simplified|special]
// [--business-type 1..6] (--text | --pdf OUT)" (args start with "tax"); the two options
// override the document's tax settings for this report. --text writes the title, the period
// and the method, then one line per row: its label, then its amount, tab-separated UTF-8.
// Returns 0, 1 on failure (a book that fails the journal check among them), 2 on usage errors.
int RunTax(const std::vector<std::string>& args, std::ostream& out, std::ostream& err,
           Prompter& prompter, const PdfWriter& writePdf);

}  // namespace ledgora
