// The comma-separated rows of a text export, one per non-empty journal line.
#pragma once

#include <string>

#include "exchange/export_period.h"
#include "store/line_record.h"

namespace ledgora {

class Book;
class TextWriter;

// Appends the row of one line of month book bookMonth of year, ended by a line feed.
void AppendExportRow(std::string& out, const Book& book, int year, int bookMonth,
                     const LineRecord& line, ExportForm form);

// Writes the rows of every non-empty line of the period, in book order, as they are made.
void WriteExportRows(const Book& book, ExportForm form, const SyukeiPeriod& period,
                     TextWriter& writer);

// The same rows collected in one text.
std::string ExportRows(const Book& book, ExportForm form, const SyukeiPeriod& period);

}  // namespace ledgora
