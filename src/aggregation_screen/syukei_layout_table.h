// The frame layout of the aggregation screen.
#pragma once

#include <array>

#include "view/layout_table.h"

namespace ledgora {

// Rows 0..2 of captions and buttons, the header, body and totals rows, the button row and
// the prompt line; the table rows take the column weights of the shown table.
LayoutTable SyukeiLayoutTable(const std::array<int, 10>& columnWeights);

}  // namespace ledgora
