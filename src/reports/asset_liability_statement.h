// The sole proprietor's 資産負債調: balances at the start and at the end of the period.
#pragma once

#include "reports/statement_context.h"

namespace ledgora {

// The 資産負債調 at the period end into the report table, with the notes on closing the books
// when an appropriation of profit shows; false, with the table as it was, when a check failed.
bool BuildAssetLiabilityStatement(StatementContext& context, YearMonth start, YearMonth end);

}  // namespace ledgora
