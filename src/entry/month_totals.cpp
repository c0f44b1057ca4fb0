// The month's totals and the scan for the first group of one-sided lines that does not balance.
#include "entry/month_totals.h"

namespace ledgora {
namespace {

// The class of an account code; codes the dictionary does not hold count as blank.
int ClassOf(const Dic& dic, int code) {
    if (code <= 0 || code > dic.GetUpperBound()) {
        return kClassBlank;
    }
    return dic.GetAtClassByCode(code);
}

void AddTotals(MonthTotals& totals, const LineRecord& line) {
    if (line.debitKamoku != 0) {
        totals.debit += line.amount;
    }
    if (line.creditKamoku != 0) {
        totals.credit += line.amount;
    }
}

void AddProfitAndLoss(MonthTotals& totals, const LineRecord& line, const Dic& dic) {
    int debitClass = ClassOf(dic, line.debitKamoku);
    int creditClass = ClassOf(dic, line.creditKamoku);
    if (creditClass == kClassRevenue) {
        totals.revenue += line.amount;
    }
    if (debitClass == kClassRevenue) {
        totals.revenue -= line.amount;
    }
    if (debitClass == kClassExpense) {
        totals.expense += line.amount;
    }
    if (creditClass == kClassExpense) {
        totals.expense -= line.amount;
    }
}

// One-sided lines gather into groups closed by the next two-sided line; the scan stops at
// the first group whose two sides differ when it is closed.
void ScanMismatch(MonthTotals& totals, const MonthArray& lines) {
    for (int index = 0; index < static_cast<int>(lines.size()); ++index) {
        const LineRecord& line = lines[index];
        bool hasDebit = line.debitKamoku != 0;
        bool hasCredit = line.creditKamoku != 0;
        if (hasDebit && hasCredit) {
            if (totals.subDebit != totals.subCredit) {
                return;
            }
            totals.subDebit = totals.subCredit = 0;
        } else if (hasDebit) {
            totals.subDebit += line.amount;
            totals.mismatchLine = index;
        } else if (hasCredit) {
            totals.subCredit += line.amount;
            totals.mismatchLine = index;
        }
    }
}

}  // namespace

MonthTotals ComputeMonthTotals(const MonthArray& lines, const Dic& dic) {
    MonthTotals totals;
    for (const LineRecord& line : lines) {
        AddTotals(totals, line);
        AddProfitAndLoss(totals, line, dic);
    }
    ScanMismatch(totals, lines);
    return totals;
}

}  // namespace ledgora
