// A text export of the books: the proposed file name and the bytes the file receives.
#pragma once

#include <cstdint>
#include <string>

#include "exchange/export_period.h"

namespace ledgora {

class Book;
class TextWriter;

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

// The name the save dialog proposes, code page 932, without extension.
std::string ExportProposedName(const Book& book, const ExportRequest& request);

// Writes the rows of the request into the writer as they are made, so that an export of
// any size needs only the writer's block.
void WriteExport(const Book& book, const ExportRequest& request, TextWriter& writer);

// The proposed name and all rows in one text, for callers that need them whole.
ExportFile BuildExport(const Book& book, const ExportRequest& request);

// The book form of document setting 11, as a window starts with it: 0 is the journal.
ExportForm ExportFormOfSetting(std::uint32_t bookFormSetting);

}  // namespace ledgora
