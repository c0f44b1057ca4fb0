// One pass over the journal from the first book up to the period end.
#include "reports/statement_totals.h"

#include "dic/dic.h"
#include "store/book.h"

namespace ledgora {
namespace {

// Posts each journal line twice, once per account, and sorts the signed amount by the account's
// class. GetStatementTotals clears the sums, then feeds the months in order and marks those before
// the period start. Balance accounts collect from every month, while revenue and expense accounts
// collect only within the period. The poster writes straight into the caller's totals, so the
// amounts must be sized before the first post.
class TotalsPoster {
public:
    TotalsPoster(const Dic& dic, StatementTotals& totals) : dic_(dic), totals_(totals) {}

    void PostMonth(const MonthArray& lines, bool before) {
        for (const LineRecord& line : lines) {
            Post(line.debitKamoku, line.amount, before);
            Post(line.creditKamoku, -line.amount, before);
        }
    }

private:
    // A signed side of a line: debit positive, credit negative.
    void Post(int code, double side, bool before) {
        // A code outside the dictionary has no class; the journal check reports such lines.
        if (code <= 0 || code > dic_.GetUpperBound()) {
            return;
        }
        switch (dic_.GetAtClassByCode(code)) {
            case kClassAsset:
                totals_.assets += side;
                Add(code, side);
                return;
            case kClassLiability:
                // Credits arrive negative, so subtracting turns a credit balance positive: a loan
                // of 500 credited here comes in as -500 and raises liabilities by 500.
                totals_.liabilities -= side;
                Add(code, -side);
                return;
            case kClassCapital:
                totals_.capital -= side;
                Add(code, -side);
                return;
            case kClassRevenue:
            case kClassExpense:
                PostProfitLoss(code, side, before);
                return;
            default:
                return;
        }
    }

    void PostProfitLoss(int code, double side, bool before) {
        totals_.profitToEnd -= side;
        // Earlier months count towards the profit sums but leave the account amounts alone.
        if (before) {
            totals_.profitBefore -= side;
            return;
        }
        // Both kinds show positive in their usual direction: an expense debit of 300 adds 300 to
        // its account and lowers profit by 300, a revenue credit of 1000 adds 1000 to both.
        Add(code, dic_.GetAtClassByCode(code) == kClassExpense ? side : -side);
    }

    void Add(int code, double value) {
        totals_.amount[code] += value;
        // Only the direct parent is raised; the sum does not climb further.
        int parent = dic_.GetAtGroupParentByCode(code);
        if (parent != 0) {
            totals_.amount[parent] += value;
        }
    }

    const Dic& dic_;
    StatementTotals& totals_;
};

void ClearSums(const Dic& dic, StatementTotals& totals) {
    // Codes index the vector directly, so it needs one element more than the highest code.
    totals.amount.assign(dic.GetUpperBound() + 1, 0.0);
    totals.profitBefore = totals.profitToEnd = 0;
    totals.assets = totals.liabilities = totals.capital = 0;
}

bool IsBeforeStart(const StatementTotals& totals, int year, int month) {
    return year < totals.startYear || (year == totals.startYear && month < totals.startMonth);
}

}  // namespace

void GetStatementTotals(const Book& book, StatementTotals& totals) {
    const Dic& dic = book.GetDic();
    ClearSums(dic, totals);
    TotalsPoster poster(dic, totals);
    for (int index = 0; index <= book.GetYearUpperBound(); ++index) {
        int year = book.GetYearAt(index);
        // Stopping at the first later year relies on the book listing its years in ascending
        // order.
        if (year > totals.endYear) {
            return;
        }
        // For April 2024 to March 2025, all of 2024 is read with January to March marked as before
        // the start, then three months of 2025.
        int lastMonth = year == totals.endYear ? totals.endMonth : 12;
        for (int month = 1; month <= lastMonth; ++month) {
            poster.PostMonth(book.MonthLines(year, month), IsBeforeStart(totals, year, month));
        }
    }
}

}  // namespace ledgora
