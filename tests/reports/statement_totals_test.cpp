// Statement totals: balances up to the period end, revenue and expenses of the period only.
#include <gtest/gtest.h>

#include <utility>
#include <vector>

#include "reports/statement_totals.h"
#include "samples/sample_books.h"
#include "store/book.h"
#include "support/book_builder.h"

namespace ledgora {
namespace {

using testing::BookBuilder;
using testing::LineRow;

// Journal rows to be entered in one month. A case may list several months, also outside the fiscal
// year under test.
struct MonthRows {
    int year, month;
    std::vector<LineRow> rows;
};

// Profit before the period and profit up to its end. The second includes the first: a sale of 100
// made before the start gives 100 in both, while one made within the period gives 0 and 100.
struct Sums {
    double profitBefore, profitToEnd, assets, liabilities, capital;
};

// The journal of one book and the totals expected from it. The amounts are listed by account name
// and turned into codes later, so a case does not depend on the order in which accounts are added.
struct Case {
    const char* name;
    std::vector<MonthRows> months;
    std::vector<std::pair<const char*, double>> amounts;  // accounts not named stay 0
    Sums sums;
};

// The accounts the rows refer to by name, so they must be added before any line. Each class is
// present, and 預金 and 経費 are groups with one child each, which lets the cases check that a child's
// amount also reaches its parent.
void AddAccounts(BookBuilder& builder) {
    builder.Kamoku("現金", kClassAsset);
    builder.KamokuGroup("預金", kClassAsset);
    builder.Kamoku("普通預金", kClassAsset, "預金");
    builder.Kamoku("買掛金", kClassLiability);
    builder.Kamoku("元入金", kClassCapital);
    builder.Kamoku("売上", kClassRevenue);
    builder.KamokuGroup("経費", kClassExpense);
    builder.Kamoku("消耗品費", kClassExpense, "経費");
    builder.Tekiyo("文具");
}

// The totals of April 2024 to March 2025, computed twice to show that they start afresh.
StatementTotals FiscalYearTotals(const Book& book) {
    StatementTotals totals;
    // The caller sets the period, and both ends count: April 2024 is the first month in it and
    // March 2025 the last.
    totals.startYear = 2024;
    totals.startMonth = 4;
    totals.endYear = 2025;
    totals.endMonth = 3;
    GetStatementTotals(book, totals);
    GetStatementTotals(book, totals);
    return totals;
}

void ExpectTotals(const Case& c, const BookBuilder& builder, const Book& book) {
    StatementTotals totals = FiscalYearTotals(book);
    // The amounts are indexed by account code, hence one entry more than the highest code.
    // Comparing whole vectors also catches an amount booked to an account the case does not name.
    std::vector<double> expected(book.GetDic().GetUpperBound() + 1, 0.0);
    for (auto [name, amount] : c.amounts) {
        expected[builder.KamokuCode(name)] = amount;
    }
    EXPECT_EQ(totals.amount, expected) << c.name;
    EXPECT_EQ(totals.profitBefore, c.sums.profitBefore) << c.name;
    EXPECT_EQ(totals.profitToEnd, c.sums.profitToEnd) << c.name;
    EXPECT_EQ(totals.assets, c.sums.assets) << c.name;
    EXPECT_EQ(totals.liabilities, c.sums.liabilities) << c.name;
    EXPECT_EQ(totals.capital, c.sums.capital) << c.name;
}

// Balance accounts carry everything up to the end, while revenue and expense accounts hold the
// period alone. A sale in March 2024 therefore leaves 現金 at 100 and 売上 at 0, with the 100 showing
// up as earlier profit. In the case with liabilities, 現金 is 1000 + 200 - 50 = 1150 and 買掛金 is 200
// - 50 = 150, so assets of 1150 equal 150 plus capital of 1000.
TEST(GetStatementTotals, LinesByMonthAndClass) {
    const Case cases[] = {
        {"sale in the period",
         {{2024, 5, {{"5/1", "現金", "", 100, "売上", ""}}}},
         {{"現金", 100}, {"売上", 100}},
         {0, 100, 100, 0, 0}},
        {"sale one month before the start",
         {{2024, 3, {{"3/1", "現金", "", 100, "売上", ""}}}},
         {{"現金", 100}},
         {100, 100, 100, 0, 0}},
        {"an earlier year counts for balances and earlier profit",
         {{2023, 12, {{"12/1", "消耗品費", "文具", 40, "現金", ""}}}},
         {{"現金", -40}},
         {-40, -40, -40, 0, 0}},
        {"only the credit side of a line without debit account",
         {{2024, 6, {{"6/1", "", "", 100, "売上", ""}}}},
         {{"売上", 100}},
         {0, 100, 0, 0, 0}},
        {"months after the end, also in later years",
         {{2025, 4, {{"4/1", "現金", "", 100, "売上", ""}}},
          {2026, 1, {{"1/1", "現金", "", 100, "元入金", ""}}}},
         {},
         {0, 0, 0, 0, 0}},
        {"the end month counts",
         {{2025, 3, {{"3/31", "現金", "", 100, "売上", ""}}}},
         {{"現金", 100}, {"売上", 100}},
         {0, 100, 100, 0, 0}},
        {"group parents sum their children",
         {{2024, 7, {{"7/1", "消耗品費", "文具", 300, "普通預金", ""}}}},
         {{"消耗品費", 300}, {"経費", 300}, {"普通預金", -300}, {"預金", -300}},
         {0, -300, -300, 0, 0}},
        {"liabilities and capital count credit minus debit",
         {{2024,
           4,
           {{"4/1", "現金", "", 1000, "元入金", ""},
            {"4/2", "現金", "", 200, "買掛金", ""},
            {"4/3", "買掛金", "", 50, "現金", ""}}}},
         {{"現金", 1150}, {"元入金", 1000}, {"買掛金", 150}},
         {0, 0, 1150, 150, 1000}},
        {"a sale reversed in the period is negative revenue",
         {{2024, 8, {{"8/1", "売上", "", 70, "現金", ""}}}},
         {{"現金", -70}, {"売上", -70}},
         {0, -70, -70, 0, 0}},
    };
    for (const Case& c : cases) {
        // A new book for each case, since lines left from another would add to its balances.
        Book book;
        BookBuilder builder(book);
        AddAccounts(builder);
        for (const MonthRows& month : c.months) {
            for (const LineRow& row : month.rows) {
                builder.Lines(month.year, month.month, {row});
            }
        }
        ExpectTotals(c, builder, book);
    }
}

// A code beyond the dictionary, as a damaged file may hold, adds nothing and ends nothing.
TEST(GetStatementTotals, CodeOutsideTheDictionaryIsSkipped) {
    Book book;
    BookBuilder builder(book);
    AddAccounts(builder);
    builder.Lines(2024, 5, {{"5/1", "現金", "", 100, "売上", ""}});
    // The valid codes are overwritten after the line is entered, because the builder takes account
    // names. One side gets the first code past the end and the other a negative one, so both
    // limits are tried.
    book.SetAt(2024, 5, 0, kColDebitKamoku, book.GetDic().GetUpperBound() + 1);
    book.SetAt(2024, 5, 0, kColCreditKamoku, -3);
    StatementTotals totals = FiscalYearTotals(book);
    // The line's 100 must appear neither in the balances nor in the profit.
    EXPECT_EQ(totals.assets, 0);
    EXPECT_EQ(totals.profitToEnd, 0);
}

// In balanced books the assets equal liabilities, capital and the cumulative profit.
TEST(GetStatementTotals, SampleBooksBalance) {
    // The elements are the generator functions themselves, so each pass makes its own book.
    for (auto make : {MakeSoleProprietorSample, MakeCorporateSample}) {
        auto book = make();
        StatementTotals totals;
        totals.startYear = totals.endYear = 2026;
        totals.startMonth = 1;
        totals.endMonth = 12;
        GetStatementTotals(*book, totals);
        // Without this a book with no revenue or expenses could meet the equation below trivially.
        EXPECT_NE(totals.profitToEnd, 0);
        // The profit up to the end is needed here, not that of the period, because the balances
        // also carry whatever was booked before the start.
        EXPECT_EQ(totals.assets, totals.liabilities + totals.capital + totals.profitToEnd);
    }
}

}  // namespace
}  // namespace ledgora
