// The fixed cells of the aggregation screen around a table: period caption, title, subtitle,
// header and totals row, and the column weights of the table rows.
#pragma once

#include <array>
#include <string>

#include "aggregation/syukei_table_source.h"

namespace ledgora {

// The aggregation screen's cells around its table, numbered row × 10 + column; its buttons
// are in aggregation_screen/syukei_buttons.h.
enum SyukeiFrameCell : int {
    kSyukeiCellPeriod = 0,
    kSyukeiCellTitle = 10,
    kSyukeiCellSubtitle = 20,
    kSyukeiCellFirstHeader = 30,  // one cell per table column, 30..39
    kSyukeiCellLastHeader = 39,
    kSyukeiCellFirstBody = 40,  // the table's rows, one cell per table column
    kSyukeiCellScrollBar = 49,
    kSyukeiCellFirstTotals = 50,  // one cell per table column, 50..59
    kSyukeiCellLastTotals = 59,
    kSyukeiCellPrompt = 90,
};

// Table columns with a fixed role, by the table that has them.
enum SyukeiColumn : int {
    kSuiiColumnPeriod = 0,          // 決算年月, a trend row's period
    kSuiiColumnMesai = 6,           // 明細 of a trend row
    kMesaiColumnSuii = 6,           // 推 of a detail row
    kMesaiColumnMototyo = 7,        // 元 of a detail row
    kMototyoColumnFirstAmount = 5,  // a ledger's amounts: debit, credit, balances
    kMototyoColumnLast = 8,
};

struct SyukeiLayoutTexts {
    std::string period;                   // cell 0
    std::string title;                    // cell 10
    std::string subtitle;                 // cell 20
    std::array<std::string, 10> header;   // cells 30..39
    std::array<std::string, 10> totals;   // cells 50..59
    std::array<bool, 10> totalsAmount{};  // totals cells that hold amounts (amount style)
    std::array<int, 10> columnWeights{};  // columns of the header, body and totals rows

    // The text of frame cell 0, 10, 20, 30..39 or 50..59; empty for any other cell.
    const std::string& CellText(int cell) const;
};

// The captions and weights of the window's current table.
SyukeiLayoutTexts SyukeiLayout(const SyukeiTableSource& source);

// Cell 0: the period shown, cut at the last month with data; a balance sheet gives its date.
std::string SyukeiPeriodCaption(const SyukeiTableSource& source);

}  // namespace ledgora
