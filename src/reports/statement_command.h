// The four statement commands of the output menu, from the shown book to a filled table.
#pragma once

#include "reports/statement_context.h"

namespace ledgora {

enum class StatementKind {
    SoleProfitLoss,         // 個人事業用の損益計算書
    SoleAssetLiability,     // 個人事業用の資産負債調
    CorporateProfitLoss,    // 法人用の損益計算書
    CorporateBalanceSheet,  // 法人用の貸借対照表
};

// The statement of the fiscal year that holds the shown book into the context's table; false,
// with the table as it was, after the message of the check that failed.
bool BuildStatement(StatementKind kind, StatementContext& context, int shownYear, int shownMonth);

}  // namespace ledgora
