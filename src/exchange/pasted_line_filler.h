// Fills one inserted journal line from the nine fields of a pasted line.
#pragma once

#include <string>
#include <string_view>

#include "exchange/paste_field_scanner.h"
#include "exchange/paste_lines.h"

namespace ledgora {

class Book;
class Prompter;

class PastedLineFiller {
public:
    PastedLineFiller(Book& book, const PasteTarget& line, std::string_view text, char separator,
                     Prompter& prompter);

    // Each field is stored as soon as it is read; false after the notice of the first bad one.
    bool Fill();

private:
    bool NextField(int number, std::string& field);
    bool FillDate();
    bool ReadClass(int number, int& dicClass);
    bool FillItem(int number, int dicClass, int column);
    bool FillAmount();
    bool CheckNoExtraField();
    bool BadField(int number);

    Book& book_;
    PasteTarget line_;
    PasteFieldScanner scanner_;
    Prompter& prompter_;
};

// Fills the existing line row of the month from the fields of one pasted line; on a bad
// field shows the notice and returns false, keeping what was filled.
bool FillPastedLine(Book& book, const PasteTarget& line, std::string_view text, char separator,
                    Prompter& prompter);

}  // namespace ledgora
