// The properties a written PDF file shows (title, creator, subject), added after its pages.
#pragma once

#include <string>

namespace ledgora {

// UTF-8 texts.
struct PdfInfo {
    std::string title;
    std::string creator;
    std::string subject;
};

// Appends an incremental update to a finished PDF file that gives it a document information
// dictionary with these texts; the pages stay as they were written. False, with the file as
// it was, when it does not end in a cross-reference table's trailer or cannot be written.
bool AppendPdfInfo(const std::string& path, const PdfInfo& info);

// A text as a PDF text string: UTF-16BE with its byte order mark, in hexadecimal.
std::string PdfTextString(const std::string& utf8);

}  // namespace ledgora
