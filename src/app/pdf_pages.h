// Writing the pages of a print to a PDF file without a window, for the command line.
#pragma once

#include <string>

#include "print/page_frame.h"
#include "print/print_document.h"

namespace ledgora {

// Writes every page with the default print font; false with the reason in error.
bool WritePdfPages(PrintDocument& document, const PageMargins& margins, const std::string& path,
                   std::string& error);

}  // namespace ledgora
