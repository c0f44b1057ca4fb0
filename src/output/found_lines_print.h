// The print of a line search's result list: one row per found line and a total row.
#pragma once

#include "print/my_print_array.h"

namespace ledgora {

class FoundLineTable;

// Fills the array with the rows of the table in its order, then the count and the total.
void PrintFoundLines(CMyPrintArray& array, const FoundLineTable& table);

}  // namespace ledgora
