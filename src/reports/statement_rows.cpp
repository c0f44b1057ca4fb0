// The statement row table and the label rule of its rows.
#include "reports/statement_rows.h"

#include "platform/fatal.h"
#include "reports/statement_text.h"

namespace ledgora {

// Holds a statement's rows by number; Reset replaces them all, so no amount carries over from the
// last statement, and a negative count gives an empty table.
void StatementRows::Reset(int count) {
    rows_.assign(count > 0 ? count : 0, NamedAmount{});
}

NamedAmount& StatementRows::At(int row) {
    if (row < 0 || row >= GetSize()) {
        Fatal("StatementRows:At:InvalidRow");
    }
    return rows_[row];
}

const NamedAmount& StatementRows::At(int row) const {
    if (row < 0 || row >= GetSize()) {
        Fatal("StatementRows:At:InvalidRow");
    }
    return rows_[row];
}

std::string StatementLabel(const StatementRows& rows, int row, int level) {
    const NamedAmount& entry = rows.At(row);
    std::string indent = StatementIndent(level);
    // The sign of the amount picks the caption, and 0 takes the ordinary name.
    const std::string& caption = entry.amount < 0 ? entry.lossName : entry.name;
    return indent + caption + indent + indent + indent;
}

}  // namespace ledgora
