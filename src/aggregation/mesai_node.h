// Node rows of the detail engine, addressed by aggregation order, and their finishing.
#pragma once

#include "aggregation/mesai_table.h"

namespace ledgora {

class Dic;
class SyukeiSequence;

// Sizes the node to one row per code and writes each item's code into the row of its
// order number: accounts (or descriptions) plus 純損益 and 前期繰越.
void InitMesaiNode(MesaiNode& node, const Dic& dic, const SyukeiSequence& sequence,
                   bool tekiyoKind);

// Adds an amount to one side of the row.
inline void AddMesaiAmount(MesaiRow& row, bool debit, double amount) {
    (debit ? row.debit : row.credit) += amount;
}

// Drops rows without amounts, gives the rest the level, totals the balances and computes
// each row's permille; in pair mode sub-items are measured within their group.
void FinishMesaiNode(MesaiNode& node, const Dic& dic, int level, bool pairMode);

}  // namespace ledgora
