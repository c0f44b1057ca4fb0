// Row storage of the trend result.
#include "aggregation/suii_table.h"

namespace ledgora {

// Keeps finished rows apart from the buffer they are copied from; emptying the table resets both,
// but leaves the grow step as set.
void SuiiTable::Clear() {
    rows_.clear();
    current_ = SuiiRow{};
    totalDebit.fill(0);
    totalCredit.fill(0);
    maxProfit = maxRightSide = maxNetWorth = maxSelected = 0;
}

void SuiiTable::AppendRow() {
    if (rows_.size() == rows_.capacity()) {
        rows_.reserve(rows_.size() + static_cast<std::size_t>(growStep_));
    }
    rows_.push_back(current_);
}

// The count must not exceed the number of rows.
void SuiiTable::RemoveLeadingRows(int count) {
    rows_.erase(rows_.begin(), rows_.begin() + count);
}

}  // namespace ledgora
