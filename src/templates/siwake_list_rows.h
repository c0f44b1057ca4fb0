// The rows of the template list window: eight text columns per template, in whole blocks of
// five as the dictionary panel shows them.
#pragma once

#include <array>
#include <string>
#include <vector>

#include "platform/siwake_dialogs.h"

namespace ledgora {

class Book;

// One row per template in group order, then empty rows up to a multiple of five. The item
// columns follow the book form: in the cash-book form an income template shows its credit
// side first with "+" before the amount, any other its debit side with "-".
std::vector<SiwakeListRow> SiwakeListRows(const Book& book, bool suitotyoForm);

// The window's whole request: headings, button labels and the rows of the book form.
SiwakeListRequest SiwakeListRequestFor(const Book& book, bool suitotyoForm);

// The four item column headings of the book form.
std::array<std::string, 4> SiwakeListItemHeadings(bool suitotyoForm);

// The name padded with blanks to 16 bytes; a longer name is kept whole.
std::string PadSiwakeName(const std::string& name);

}  // namespace ledgora
