// The detail result: rows per account or description, broken down one or two levels.
#pragma once

#include <cstdint>
#include <memory>
#include <vector>

namespace ledgora {

struct MesaiNode;

struct MesaiRow {
    std::int16_t code = 0;       // dictionary code; 0 in a class-total row and for blank items
    std::int16_t level = 0;      // ±class: positive for an account, negative for a description
    std::int16_t permille = -1;  // share of the balance in tenths of a percent; −1 = none
    double debit = 0;
    double credit = 0;
    // The row totals its class; a row of code 0 without it gathers the lines left blank.
    bool classTotal = false;
    std::unique_ptr<MesaiNode> child;  // sub-node of the second level while aggregating

    double Balance() const { return debit - credit; }
};

// A table of rows and its running totals; the result table is a node holding the flat list.
struct MesaiNode {
    std::vector<MesaiRow> rows;
    double totalDebit = 0;
    double totalCredit = 0;
    double positiveTotal = 0;  // sum of the positive balances (debit − credit)
    double negativeTotal = 0;  // sum of the negated negative balances
    bool tekiyoKind = false;   // rows are addressed by description rather than account codes

    void Clear() { *this = MesaiNode{}; }
    int GetSize() const { return static_cast<int>(rows.size()); }
};

using MesaiTable = MesaiNode;

}  // namespace ledgora
