// The table model of an aggregation window: fixed captions and body rows of cells, as the
// drawing, the screen print and the clipboard copy read them.
#pragma once

#include <array>
#include <vector>

#include "aggregation/syukei_layout.h"
#include "aggregation/syukei_table_cell.h"
#include "aggregation/syukei_table_source.h"

namespace ledgora {

// Body columns 0..8; column 9 of the body row is the scroll bar.
constexpr int kSyukeiTableColumns = 9;

struct SyukeiTableRow {
    std::array<SyukeiTableCell, kSyukeiTableColumns> cells;
    Rgb background = syukei_colors::kWhite;
};

struct SyukeiTable {
    SyukeiLayoutTexts layout;
    std::vector<SyukeiTableRow> rows;
};

// The whole table of the window's current results.
SyukeiTable BuildSyukeiTable(const SyukeiTableSource& source);

}  // namespace ledgora
