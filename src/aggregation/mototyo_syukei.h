// The ledger engine: the lines of one account or description with a running balance.
#pragma once

#include "aggregation/mototyo_table.h"
#include "dic/account_class.h"
#include "store/syukei_params.h"

namespace ledgora {

class Book;
class Prompter;

// Most rows a ledger may hold.
constexpr int kMototyoMaxRows = 32000;

// Fills the ledger of item1 (narrowed by item2) over currentPeriod; balance subjects start
// with the carried-forward history. False, with the table empty, after a message.
bool MototyoSyukei(const Book& book, MototyoTable& table, const SyukeiQuery& query,
                   Prompter& prompter);

// True for subjects chosen under a class other than revenue and expense.
inline bool IsMototyoBalanceSubject(const SyukeiQuery& query) {
    return !IsProfitLossClass(query.item1Class);
}

// The balance as shown: as is for assets and expenses, negated for the other classes.
inline double MototyoSign(const SyukeiQuery& query, double value) {
    return IsDebitBalanceClass(query.item1Class) ? value : -value;
}

}  // namespace ledgora
