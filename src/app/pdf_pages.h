// Writing the pages of a print to a PDF file without a window, for the command line.
#pragma once

#include <string>

#include "print/page_frame.h"
#include "print/pdf_info.h"
#include "print/print_document.h"

namespace ledgora {

// Why no PDF is written on a system without a font that covers Japanese.
extern const char* const kNoJapaneseFontForPdf;
// Why no PDF is left after Ctrl+C or a terminate signal between its pages.
extern const char* const kPdfInterrupted;

// Writes every page with the default print font on the offscreen platform and gives the file
// the properties of info; false with the reason in error. A long job shows its pages on a
// terminal and stops between pages at Ctrl+C, removing the unfinished file.
bool WritePdfPages(PrintDocument& document, const PageMargins& margins, const std::string& path,
                   const PdfInfo& info, std::string& error);

// Sets the C library's allocator to keep the writer's large per-page buffers between pages. It
// holds for the whole process, so only a process that writes PDFs alone sets it, at its start.
void KeepPdfPageMemoryBetweenPages();

}  // namespace ledgora
