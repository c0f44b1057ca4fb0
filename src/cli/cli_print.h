// ledgora-cli print: a report print as its table in text, or its pages as a PDF file.
#pragma once

#include <functional>
#include <ostream>
#include <string>
#include <vector>

#include "print/page_frame.h"
#include "print/pdf_info.h"
#include "print/print_document.h"

namespace ledgora {

class Prompter;

// Writes the pages of a print to a PDF file with the properties of info; false with the reason
// in error.
using PdfWriter =
    std::function<bool(PrintDocument& document, const PageMargins& margins, const std::string& path,
                       const PdfInfo& info, std::string& error)>;

// The properties of a print's PDF: its title and period, the program and its version, and
// the data file's name.
PdfInfo PdfInfoOf(const PrintDocument& document, const std::string& dataFile);

// The argument synopsis shown in the usage text.
extern const char* const kPrintUsage;

// Runs "print KIND FILE [options]" (args start with "print"). --text writes the title, the
// period, the note, the column titles and every row with its kind, tab-separated UTF-8;
// --pdf OUT writes the pages through the writer. Returns 0, 1 on failure, 2 on usage errors.
int RunPrint(const std::vector<std::string>& args, std::ostream& out, std::ostream& err,
             Prompter& prompter, const PdfWriter& writePdf);

}  // namespace ledgora
