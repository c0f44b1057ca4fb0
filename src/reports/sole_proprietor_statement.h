// The sole proprietor's statements: the named amounts and the profit-and-loss statement.
#pragma once

#include <string>

#include "reports/statement_context.h"

namespace ledgora {

// Rows of the sole proprietor's layout that the statements refer to by number.
enum SoleProprietorRow : int {
    kSoleSales = 0,            // 売上（収入）金額
    kSoleCostOfSales = 2,      // 売上原価
    kSoleReversals = 9,        // 繰戻額等, printed with the sign turned
    kSoleReversalsTotal = 10,  // its 計, likewise
    kSoleProvisions = 11,      // 繰入額等
    kSoleIncome = 13,          // 青色申告特別控除前の所得金額
    kSoleAppropriation = 14,   // 利益処分, never printed
};

// Shown when the revenue and expense parents do not follow the sole proprietor's layout.
const std::string& SoleProprietorStructureMessage();

// Screen, journal and structure checks, then the 15 rows with their printed names and the
// amounts of the layout; false after the message of the check that failed.
bool PrepareSoleProprietorStatement(StatementContext& context, const StatementTotals& totals);

// The top-level account that a position of the layout names.
int SoleProprietorParent(const StatementContext& context, int position);

// The 損益計算書 of the period into the report table; false, with the table as it was, when
// a check failed.
bool BuildSoleProprietorProfitLoss(StatementContext& context, YearMonth start, YearMonth end);

}  // namespace ledgora
