// The structure checks read only the account dictionary's top-level list and change nothing.
#include "reports/statement_structure.h"

#include "dic/dic.h"
#include "reports/statement_template.h"

namespace ledgora {
namespace {

// The top-level entry at the index has the template row's name, class and group flag.
bool MatchesRow(const Dic& dic, int index, const StatementTemplateRow& row) {
    int code = dic.GetShowAt(kCodeKamokuRoot, index);
    return dic.GetAtStringByCode(code) == row.name && dic.GetAtClassByCode(code) == row.dicClass &&
           dic.IsGroupParentByCode(code) == row.group;
}

// Every row with a position matches the entry at offset + position, positions run 1, 2, …
// and their number is the expected count.
template <typename Table>
bool MatchesTemplate(const Dic& dic, const Table& table, int offset, int expectedCount) {
    int count = 0;
    for (const StatementTemplateRow& row : table) {
        if (row.position == 0) {
            continue;
        }
        ++count;
        if (row.position != count || !MatchesRow(dic, offset + row.position, row)) {
            return false;
        }
    }
    return count == expectedCount;
}

bool IsProfitLossClass(int dicClass) {
    return dicClass == kClassRevenue || dicClass == kClassExpense;
}

}  // namespace

bool CheckCorporateStructure(const Dic& dic) {
    if (dic.GetShowUpperBound(kCodeKamokuRoot) != kCorporateParentCount) {
        return false;
    }
    return MatchesTemplate(dic, CorporateTemplate(), 0, kCorporateParentCount);
}

bool CheckSoleProprietorStructure(const Dic& dic, int& revenueOffset) {
    revenueOffset = 0;
    int entries = dic.GetShowUpperBound(kCodeKamokuRoot);
    if (entries <= 0) {
        return false;
    }
    int profitLossEntries = 0;
    for (int index = 1; index <= entries; ++index) {
        int code = dic.GetShowAt(kCodeKamokuRoot, index);
        if (!IsProfitLossClass(dic.GetAtClassByCode(code))) {
            continue;
        }
        if (profitLossEntries++ == 0) {
            revenueOffset = index - 1;
        }
    }
    if (profitLossEntries != kSoleProprietorParentCount) {
        return false;
    }
    return MatchesTemplate(dic, SoleProprietorTemplate(), revenueOffset,
                           kSoleProprietorParentCount);
}

bool HasStatementStructure(const Dic& dic) {
    int revenueOffset = 0;
    return CheckCorporateStructure(dic) || CheckSoleProprietorStructure(dic, revenueOffset);
}

}  // namespace ledgora
