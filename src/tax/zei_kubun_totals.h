// The tax-inclusive totals of a period per tax category, each with the items that decided it.
#pragma once

#include <array>
#include <vector>

#include "store/fiscal_period.h"
#include "tax/syohizei_keisan.h"
#include "tax/zei_kubun.h"

namespace ledgora {

class Book;
class ZeiKubunTable;

struct ZeiKubunItemSum {
    int code = 0;  // the account or description whose category decided the sides
    double amount = 0;
};

struct ZeiKubunSum {
    ZeiKubun kubun = ZeiKubun::None;
    double total = 0;
    std::vector<ZeiKubunItemSum> items;  // in the order of the dictionaries, none at zero
};

// One sum per category, in the order of kZeiKubunList. Sales count credit minus debit,
// purchases debit minus credit (so returns reduce them); 対象外 counts only revenue and
// expense sides, each by its class (credit minus debit for revenue, debit minus credit for
// expenses), and its total mixes both, so it is listed by item only.
struct ZeiKubunTotals {
    std::array<ZeiKubunSum, 8> sums;
    const ZeiKubunSum& Of(ZeiKubun kubun) const;
    SyohizeiKazeiSums KazeiSums() const;
};

// Sums the sides of every line of the period's month books in line order, with the plain
// additions of the totals engine. The book's aggregation order must be current.
ZeiKubunTotals SumZeiKubun(const Book& book, const ZeiKubunTable& table,
                           const SyukeiPeriod& period);

}  // namespace ledgora
