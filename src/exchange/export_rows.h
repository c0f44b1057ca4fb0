// The comma-separated rows of a text export, one per non-empty journal line.
#pragma once

#include <string>

#include "exchange/export_period.h"
#include "store/line_record.h"

namespace ledgora {

class Book;

// The row of one line of month book bookMonth of year, ended by a line feed.
std::string ExportRowText(const Book& book, int year, int bookMonth, const LineRecord& line,
                          ExportForm form);

// The rows of every non-empty line of the period, in book order.
std::string ExportRows(const Book& book, ExportForm form, const SyukeiPeriod& period);

}  // namespace ledgora
