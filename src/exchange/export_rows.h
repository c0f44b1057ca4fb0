// The comma-separated rows of a text export, one per non-empty journal line.
#pragma once

#include <string>

#include <vector>

#include "exchange/export_period.h"
#include "store/line_search.h"

namespace ledgora {

class Book;
class TextWriter;

// Writes the rows of every non-empty line of the period, in book order, as they are made.
void WriteExportRows(const Book& book, ExportForm form, const SyukeiPeriod& period,
                     TextWriter& writer);

// The rows of the found lines, in the list's order; a position no longer in the books writes
// nothing.
void WriteFoundLineRows(const Book& book, ExportForm form, const std::vector<FoundLine>& lines,
                        TextWriter& writer);

// The same rows collected in one text.
std::string ExportRows(const Book& book, ExportForm form, const SyukeiPeriod& period);

}  // namespace ledgora
