// Natural balances of the account classes and the derived profit and net worth.
#pragma once

#include "dic/account_class.h"

namespace ledgora {

// debit − credit for assets and expenses, credit − debit for liabilities, capital and revenue.
inline double NaturalBalance(int dicClass, double debit, double credit) {
    return IsDebitBalanceClass(dicClass) ? debit - credit : credit - debit;
}

}  // namespace ledgora
