// The trend result: one row of debit and credit sums per account class for each period.
#pragma once

#include <array>
#include <cstdint>
#include <vector>

#include "aggregation/balance.h"

namespace ledgora {

struct SuiiRow {
    std::array<double, 6> debit{};  // by class 1..5; index 0 stays zero
    std::array<double, 6> credit{};
    std::int16_t year = 0;  // end of the row's period
    std::int16_t month = 0;

    double Balance(int dicClass) const {
        return NaturalBalance(dicClass, debit[dicClass], credit[dicClass]);
    }
    double Profit() const { return Balance(4) - Balance(5); }
    double NetWorth() const { return Balance(1) - Balance(2); }
};

class SuiiTable {
public:
    // Empties rows, totals, maxima and the current row.
    void Clear();

    int GetSize() const { return static_cast<int>(rows_.size()); }
    const SuiiRow& Row(int index) const { return rows_.at(index); }
    SuiiRow& Row(int index) { return rows_.at(index); }
    const std::vector<SuiiRow>& Rows() const { return rows_; }

    // The current-row buffer the display reads and the engine fills.
    SuiiRow& Current() { return current_; }
    const SuiiRow& Current() const { return current_; }
    void LoadRow(int index) { current_ = rows_.at(index); }
    // Appends the current row, growing the storage by the grow step.
    void AppendRow();
    void ClearCurrent() { current_ = SuiiRow{}; }
    // Removes the first rows; used to drop history before a balance-sheet trend's period.
    void RemoveLeadingRows(int count);
    void SetGrowStep(int rows) { growStep_ = rows; }

    // Per class 1..5 the sums over all rows; for a balance-sheet trend the end balances.
    std::array<double, 6> totalDebit{};
    std::array<double, 6> totalCredit{};
    double TotalBalance(int dicClass) const {
        return NaturalBalance(dicClass, totalDebit[dicClass], totalCredit[dicClass]);
    }
    double TotalProfit() const { return TotalBalance(4) - TotalBalance(5); }
    double TotalNetWorth() const { return TotalBalance(1) - TotalBalance(2); }

    // Maxima for bar scaling.
    double maxProfit = 0;
    double maxRightSide = 0;
    double maxNetWorth = 0;
    double maxSelected = 0;

private:
    std::vector<SuiiRow> rows_;
    SuiiRow current_;
    int growStep_ = 100;
};

}  // namespace ledgora
