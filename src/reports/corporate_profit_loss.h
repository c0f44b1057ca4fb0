// The company's 損益計算書 over the profit-and-loss rows of the corporate layout.
#pragma once

#include "reports/statement_context.h"

namespace ledgora {

// The statement of the period into the report table; false, with the table as it was, when
// a check failed.
bool BuildCorporateProfitLoss(StatementContext& context, YearMonth start, YearMonth end);

}  // namespace ledgora
