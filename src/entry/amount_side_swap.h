// Turning a line of the cash book from income into expense or back.
#pragma once

namespace ledgora {

class Book;

// Exchanges the debit and credit accounts and descriptions of the line in one step.
void SwapLineSides(Book& book, int year, int month, int line);

}  // namespace ledgora
