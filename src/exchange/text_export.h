// A text export of the books: the proposed file name and the bytes the file receives.
#pragma once

#include <cstdint>
#include <string>

#include "exchange/export_period.h"

namespace ledgora {

class Book;

// What the output menu asks for: the kind, the month shown and the form shown.
struct ExportRequest {
    ExportKind kind = ExportKind::Month;
    int year = 0;
    int month = 1;
    ExportForm form = ExportForm::Siwaketyo;
};

struct ExportFile {
    std::string proposedName;  // code page 932, without extension
    std::string bytes;         // code page 932 rows, each ended by a line feed
};

// The name the save dialog proposes and the rows written to the chosen file.
ExportFile BuildExport(const Book& book, const ExportRequest& request);

// The book form of document setting 11, as a window starts with it: 0 is the journal.
ExportForm ExportFormOfSetting(std::uint32_t bookFormSetting);

}  // namespace ledgora
