// Node rows of the detail engine and their finishing into shown rows.
#include "aggregation/mesai_node.h"

#include <cstdint>
#include <vector>

#include "dic/account_class.h"
#include "dic/dic.h"
#include "store/syukei_sequence.h"

namespace ledgora {
namespace {

// Prepares the rows of a node and turns them into shown rows. InitMesaiNode places rows by
// aggregation order so that amounts can be added by index; FinishMesaiNode then removes the empty
// rows, totals the balances and works out shares. The steps have to run in this order: after the
// removal an order number no longer finds its row, and the shares need the finished totals.
bool BelongsToKind(const Dic& dic, int code, bool tekiyoKind) {
    if (code == kCodeJunsoneki || code == kCodeKurikosi) {
        return true;
    }
    int dicClass = dic.GetAtClassByCode(code);
    return tekiyoKind ? dicClass == kClassTekiyo : IsAccountClass(dicClass);
}

bool IsPairSubItem(const Dic& dic, const MesaiRow& row, bool pairMode) {
    return pairMode && dic.GetAtGroupParentByCode(row.code) != 0;
}

void AddToBalanceTotals(double balance, double& positive, double& negative) {
    if (balance >= 0) {
        positive += balance;
    } else {
        negative += -balance;
    }
}

// Positive and negative balances are measured apart, each against the total of its own sign: 300,
// 100 and -50 give 750, 250 and 1000. The fraction is cut off, so one third gives 333, and -1
// means there is no total to measure against.
std::int16_t Permille(double balance, double positive, double negative) {
    if (balance >= 0 && positive > 0) {
        return static_cast<std::int16_t>(balance / positive * 1000);
    }
    if (balance <= 0 && negative > 0) {
        return static_cast<std::int16_t>(-balance / negative * 1000);
    }
    return -1;
}

void DropEmptyRows(MesaiNode& node, const Dic& dic, int level, bool pairMode) {
    std::erase_if(node.rows, [](const MesaiRow& row) { return row.debit == 0 && row.credit == 0; });
    for (int index = node.GetSize() - 1; index >= 0; --index) {
        MesaiRow& row = node.rows[index];
        row.level = static_cast<std::int16_t>(level);
        // In pair mode a sub-item's amount is also in its group's row, so counting both would
        // double the totals.
        if (!IsPairSubItem(dic, row, pairMode)) {
            AddToBalanceTotals(row.Balance(), node.positiveTotal, node.negativeTotal);
        }
    }
}

// Gives the run of sub-item rows from index on their shares within the run; returns the
// index after the run.
int SetSubItemPermille(MesaiNode& node, const Dic& dic, int index) {
    // FinishMesaiNode calls this only on a sub-item row in pair mode, so the run has at least one
    // row and the caller's loop moves on.
    int end = index;
    double positive = 0;
    double negative = 0;
    while (end < node.GetSize() && IsPairSubItem(dic, node.rows[end], true)) {
        AddToBalanceTotals(node.rows[end].Balance(), positive, negative);
        ++end;
    }
    for (int at = index; at < end; ++at) {
        node.rows[at].permille = Permille(node.rows[at].Balance(), positive, negative);
    }
    return end;
}

}  // namespace

void InitMesaiNode(MesaiNode& node, const Dic& dic, const SyukeiSequence& sequence,
                   bool tekiyoKind) {
    int upper = dic.GetUpperBound();
    node.Clear();
    node.tekiyoKind = tekiyoKind;
    node.rows.resize(static_cast<std::size_t>(upper) + 1);
    for (int code = 0; code <= upper; ++code) {
        if (BelongsToKind(dic, code, tekiyoKind)) {
            node.rows[sequence.At(code)].code = static_cast<std::int16_t>(code);
        }
    }
}

void FinishMesaiNode(MesaiNode& node, const Dic& dic, int level, bool pairMode) {
    DropEmptyRows(node, dic, level, pairMode);
    int index = 0;
    while (index < node.GetSize()) {
        if (IsPairSubItem(dic, node.rows[index], pairMode)) {
            index = SetSubItemPermille(node, dic, index);
            continue;
        }
        MesaiRow& row = node.rows[index++];
        row.permille = Permille(row.Balance(), node.positiveTotal, node.negativeTotal);
    }
}

}  // namespace ledgora
