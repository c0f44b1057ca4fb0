// The totals row of a month: debit and credit totals, the first unbalanced group, and the
// revenue and expense of the cash-book form.
#pragma once

#include "store/book.h"

namespace ledgora {

struct MonthTotals {
    double debit = 0;
    double credit = 0;
    // The last line added to the one-sided sub-totals of the first unbalanced group.
    int mismatchLine = 0;
    double subDebit = 0;
    double subCredit = 0;
    double revenue = 0;  // credit minus debit amounts on class-4 accounts
    double expense = 0;  // debit minus credit amounts on class-5 accounts

    bool IsUnbalanced() const { return debit != credit; }
};

MonthTotals ComputeMonthTotals(const MonthArray& lines, const Dic& dic);

}  // namespace ledgora
