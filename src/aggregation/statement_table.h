// The table model of an aggregation window: fixed captions and body rows of cells, as the
// drawing, the screen print and the clipboard copy read them.
#pragma once

#include <array>
#include <vector>

#include "aggregation/statement_table_cell.h"
#include "aggregation/statement_table_source.h"
#include "aggregation/syukei_layout.h"

namespace ledgora {

// Body columns 0..8; column 9 of the body row is the scroll bar.
constexpr int kStatementColumns = 9;

struct StatementRow {
    std::array<StatementCell, kStatementColumns> cells;
    Rgb background = statement_colors::kWhite;
};

struct StatementTable {
    SyukeiLayoutTexts layout;
    std::vector<StatementRow> rows;
};

// The whole table of the window's current results.
StatementTable BuildStatementTable(const StatementTableSource& source);

}  // namespace ledgora
