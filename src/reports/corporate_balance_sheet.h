// The company's 貸借対照表 over the balance rows of the corporate layout.
#pragma once

#include "reports/statement_context.h"

namespace ledgora {

// The balance sheet at the period end into the report table; false, with the table as it
// was, when a check failed.
bool BuildCorporateBalanceSheet(StatementContext& context, YearMonth start, YearMonth end);

}  // namespace ledgora
