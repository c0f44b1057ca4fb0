// Month totals, the first unbalanced group of one-sided lines, revenue and expense.
#include <gtest/gtest.h>

#include <initializer_list>

#include "entry/month_totals.h"
#include "support/book_builder.h"

namespace ledgora {
namespace {

using testing::BookBuilder;
using testing::LineRow;

// The tests check the totals computed from one month's lines. The fixture registers two asset
// accounts, a revenue account and an expense account, and Totals() writes rows into March 2004 and
// runs ComputeMonthTotals on them with the book's dictionary. One test covers the debit and credit
// sums together with the first group of one-sided lines, and the other covers revenue and expense.
class MonthTotalsTest : public ::testing::Test {
protected:
    MonthTotalsTest() : builder_(book_) {
        builder_.Kamoku("現金", kClassAsset);
        builder_.Kamoku("普通預金", kClassAsset);
        builder_.Kamoku("売上", kClassRevenue);
        builder_.Kamoku("消耗品費", kClassExpense);
    }

    MonthTotals Totals(std::initializer_list<LineRow> rows) {
        // Lines appends, so the year is removed first. Without this, the rows of one case would
        // add to the totals of the next.
        book_.RemoveYear(2004);
        builder_.Lines(2004, 3, rows);
        return ComputeMonthTotals(book_.MonthLines(2004, 3), book_.GetDic());
    }

    // Must stay declared before builder_, which is constructed from it: members are initialized in
    // declaration order.
    Book book_;
    BookBuilder builder_;
};

TEST_F(MonthTotalsTest, TotalsAndMismatchPoint) {
    struct Case {
        const char* name;
        std::initializer_list<LineRow> rows;
        double debit, credit;
        // Zero-based index of the last line in the group that was examined. A value above 0 does
        // not by itself mean a mismatch: the balanced group also gives 1, with both subtotals 0.
        int mismatchLine;
        // Sums of that group alone. In the third case they stop at 500 and 400 before the
        // two-sided line, while the month's totals go on to 500 + 70 + 9 = 579 and 400 + 70 = 470.
        double subDebit, subCredit;
    } cases[] = {
        {"two-sided lines balance",
         {{"3/1", "現金", "", 1000, "売上"}, {"3/2", "消耗品費", "", 300, "現金"}},
         1300,
         1300,
         0,
         0,
         0},
        {"a balanced group of one-sided lines",
         {{"3/1", "現金", "", 500}, {"3/1", "", "", 500, "売上"}, {"3/2", "現金", "", 1, "売上"}},
         501,
         501,
         1,
         0,
         0},
        {"the group before a two-sided line does not balance",
         {{"3/1", "現金", "", 500},
          {"3/1", "", "", 400, "売上"},
          {"3/2", "現金", "", 70, "売上"},
          {"3/3", "現金", "", 9}},
         579,
         470,
         1,
         500,
         400},
        {"an unbalanced group at the end",
         {{"3/1", "現金", "", 70, "売上"}, {"3/3", "", "", 9, "売上"}, {"3/4"}},
         70,
         79,
         1,
         0,
         9},
        {"lines without accounts count nowhere", {{"3/1", "", "", 800}, {"3/2"}}, 0, 0, 0, 0, 0},
    };
    for (const Case& c : cases) {
        MonthTotals totals = Totals(c.rows);
        // The amounts are small whole numbers, which a double holds exactly, so comparing with ==
        // is sound.
        EXPECT_EQ(totals.debit, c.debit) << c.name;
        EXPECT_EQ(totals.credit, c.credit) << c.name;
        EXPECT_EQ(totals.IsUnbalanced(), c.debit != c.credit) << c.name;
        EXPECT_EQ(totals.mismatchLine, c.mismatchLine) << c.name;
        EXPECT_EQ(totals.subDebit, c.subDebit) << c.name;
        EXPECT_EQ(totals.subCredit, c.subCredit) << c.name;
    }
}

TEST_F(MonthTotalsTest, RevenueAndExpenseNetOfReversals) {
    MonthTotals totals = Totals({{"3/1", "現金", "", 1000, "売上"},
                                 {"3/2", "売上", "", 100, "現金"},
                                 {"3/3", "消耗品費", "", 300, "普通預金"},
                                 {"3/4", "現金", "", 20, "消耗品費"}});
    // An account on its opposite side reduces the total: 1000 - 100 gives the revenue and 300 - 20
    // the expense.
    EXPECT_EQ(totals.revenue, 900);
    EXPECT_EQ(totals.expense, 280);
}

}  // namespace
}  // namespace ledgora
