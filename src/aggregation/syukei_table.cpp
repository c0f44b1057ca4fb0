// Builds the table model of a window from its captions and body cells.
#include "aggregation/syukei_table.h"

#include "aggregation/syukei_cell_text.h"
#include "aggregation/syukei_cell_text_parts.h"

namespace ledgora {

SyukeiTable BuildSyukeiTable(const SyukeiTableSource& source) {
    SyukeiTable table;
    table.layout = SyukeiLayout(source);
    int count = SyukeiRowCount(source);
    // Each row is made and filled while it is in the cache, rather than all made first.
    table.rows.reserve(static_cast<std::size_t>(count));
    bool ledger = source.query.type == kTypeMototyo;
    for (int index = 0; index < count; ++index) {
        SyukeiTableRow& row = table.rows.emplace_back();
        row.background = SyukeiRowBackground(source, index);
        // A ledger may hold thousands of rows, so its cells are filled in place.
        if (ledger) {
            FillMototyoRow(source, index, row);
            continue;
        }
        for (int column = 0; column < kSyukeiTableColumns; ++column) {
            row.cells[column] = SyukeiCell(source, index, column);
        }
    }
    return table;
}

}  // namespace ledgora
