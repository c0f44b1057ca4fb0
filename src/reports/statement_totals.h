// The totals behind the printed statements: per-code amounts and the balance and profit sums.
#pragma once

#include <cstdint>
#include <vector>

namespace ledgora {

class Book;

struct StatementTotals {
    // Per dictionary code: balance accounts at the period end, revenue and expenses of the
    // period only; a group parent also holds the sum of its children.
    std::vector<double> amount;
    double profitBefore = 0;  // profit of the months before the period start
    double profitToEnd = 0;   // profit of the months up to the period end
    double assets = 0;
    double liabilities = 0;
    double capital = 0;
    std::int16_t startYear = 0;
    std::int16_t startMonth = 0;
    std::int16_t endYear = 0;
    std::int16_t endMonth = 0;
};

// Fills everything but the period, which the caller sets, from every line up to its end.
void GetStatementTotals(const Book& book, StatementTotals& totals);

}  // namespace ledgora
