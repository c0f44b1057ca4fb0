// Natural balances of the account classes and the derived profit and net worth.
#pragma once

namespace ledgora {

// debit − credit for assets and expenses, credit − debit for liabilities, capital and revenue.
inline double NaturalBalance(int dicClass, double debit, double credit) {
    return dicClass == 1 || dicClass == 5 ? debit - credit : credit - debit;
}

}  // namespace ledgora
