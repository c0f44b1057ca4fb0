// The statement's last balance beside the book's balance of the account after the import.
#pragma once

#include <vector>

#include "import/import_line.h"

namespace ledgora {

class Book;

struct BalanceCheck {
    bool shown = false;    // the statement has a balance column
    double statement = 0;  // its balance after its last row
    double book = 0;       // the account in the book up to that date, with the lines added
    double Difference() const { return book - statement; }
};

// The lines added are those the import would write with unassigned as the account of lines
// to be checked.
BalanceCheck CheckBalance(const Book& book, int kamoku, const std::vector<ImportLine>& lines,
                          int unassigned);

}  // namespace ledgora
