// Pasting clipboard text into a month as new lines, stopping at the first bad line.
#pragma once

#include <string_view>

namespace ledgora {

class Book;
class Prompter;

// Where the pasted lines go: before line row of month book (year, month).
struct PasteTarget {
    int year = 0;
    int month = 1;
    int row = 0;
};

struct PasteResult {
    int insertedLines = 0;   // lines inserted, the partly filled failing one included
    bool completed = false;  // every line of the text was pasted
};

// Inserts one line per line of the text (ended by a line feed or by the end of the text, or
// by a zero byte) and fills it from its fields. A failure shows its notices and stops;
// lines filled so far stay.
PasteResult PasteLines(Book& book, const PasteTarget& target, std::string_view text, char separator,
                       Prompter& prompter);

}  // namespace ledgora
