// Builds the table model of a window from its captions and body cells.
#include "aggregation/statement_table.h"

#include "aggregation/syukei_cell_text.h"

namespace ledgora {

StatementTable BuildStatementTable(const StatementTableSource& source) {
    StatementTable table;
    table.layout = SyukeiLayout(source);
    int count = SyukeiRowCount(source);
    table.rows.reserve(count);
    for (int index = 0; index < count; ++index) {
        StatementRow& row = table.rows.emplace_back();
        row.background = SyukeiRowBackground(source, index);
        for (int column = 0; column < kStatementColumns; ++column) {
            row.cells[column] = SyukeiCell(source, index, column);
        }
    }
    return table;
}

}  // namespace ledgora
