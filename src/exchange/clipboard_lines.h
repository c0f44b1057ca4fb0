// The clipboard text of journal lines: nine fields per line, tab- or comma-separated.
#pragma once

#include <string>
#include <vector>

#include "store/line_record.h"
#include "store/line_search.h"

namespace ledgora {

class Book;
class Dic;

// The clipboard form setting: a tab for 0 (TAB形式), a comma otherwise (CSV形式).
char ClipboardSeparator(const Dic& dic);

// Appends month, day, debit class, account and description, amount, credit class, account and
// description, ended by a carriage return and line feed; in comma form the six names quoted.
void AppendClipboardLine(std::string& out, const Dic& dic, const LineRecord& line, char separator);

// The texts of lines first to last (either order) of a month, in line order; a line
// outside the month is a broken caller contract.
std::string ClipboardLinesText(const Book& book, int year, int month, int first, int last,
                               char separator);

// The texts of found lines of a search, in the list's order; a line the books no longer hold
// gives no text.
std::string FoundLinesClipboardText(const Book& book, const std::vector<FoundLine>& lines,
                                    char separator);

}  // namespace ledgora
