// The company's statements: the named amounts of the 40-row layout and what both prints share.
#pragma once

#include <string>

#include "reports/statement_context.h"

namespace ledgora {

// Rows of the corporate layout that the statements refer to by number.
enum CorporateRow : int {
    kCorpAssets = 1,         // （資産の部）
    kCorpLiabilities = 8,    // （負債の部）
    kCorpCapital = 12,       // （資本の部）
    kCorpPeriodProfit = 17,  // [当期利益, the profit of the period inside 当期未処分利益
    kCorpFirstProfitLoss = 18,
    kCorpCostOfSales = 21,  // 売上原価
    kCorpLastRow = 39,
};

// Shown when the top-level accounts do not follow the corporate layout.
const std::string& CorporateStructureMessage();

// Screen, journal and structure checks, then the 40 rows with their printed names, loss names
// and the amounts of the layout; false after the message of the check that failed.
bool PrepareCorporateStatement(StatementContext& context, const StatementTotals& totals);

// The top-level account that a layout row stands for; 0 for a row without a position.
int CorporateParent(const Dic& dic, int row);

// A group row without an amount and without a child that has one is left out; every other
// row is printed.
bool IsCorporateRowShown(const StatementContext& context, const StatementTotals& totals, int row);

// The children with an amount of a group row, into the profit-and-loss print: under a group
// with the total beside the last child, or alone with their amounts in the outer column.
void AddGroupChildRows(StatementContext& context, const StatementTotals& totals, int row,
                       const std::string& total);

}  // namespace ledgora
