// The ledger result: every entry side touching one item, with a running balance.
#pragma once

#include <cstdint>
#include <vector>

namespace ledgora {

struct MototyoRow {
    double debit = 0;       // amount when the subject is on the line's debit side
    double credit = 0;      // amount when the subject is on the line's credit side
    double balance = 0;     // running debit sum − running credit sum after this row
    std::int16_t date = 0;  // month × 256 + day
    std::int16_t ownAccount = 0;
    std::int16_t ownDescription = 0;
    std::int16_t counterAccount = 0;  // 8 (諸口) when the other side has no account
    std::int16_t counterDescription = 0;
};

class MototyoTable {
public:
    // Empties rows, sums, the carry-forward and the current row.
    void Clear() { *this = MototyoTable{}; }

    int GetSize() const { return static_cast<int>(rows_.size()); }
    const MototyoRow& Row(int index) const { return rows_.at(index); }
    const std::vector<MototyoRow>& Rows() const { return rows_; }

    // The current-row buffer the display reads and the engine fills.
    MototyoRow& Current() { return current_; }
    const MototyoRow& Current() const { return current_; }
    void LoadRow(int index) { current_ = rows_.at(index); }
    void AppendRow() { rows_.push_back(current_); }
    void ClearCurrent() { current_ = MototyoRow{}; }

    double carryDebit = 0;  // carried-forward amounts after netting
    double carryCredit = 0;
    double debitSum = 0;  // running sums including the carry-forward
    double creditSum = 0;

private:
    std::vector<MototyoRow> rows_;
    MototyoRow current_;
};

}  // namespace ledgora
