// Trends: fiscal-year and monthly rows, cumulated balance sheets, filters and maxima.
#include "aggregation/suii_syukei.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "aggregation/syukei.h"
#include "sample_book.h"
#include "support/fatal_trap.h"
#include "support/recording_prompter.h"

namespace ledgora {
namespace {

using testing::RecordingPrompter;
using testing::SampleBook;
using testing::SuiiRowTexts;

// Runs trend aggregations and checks the rows, totals and maxima they produce. Most tests fill a
// SampleBook, build a query here and pass it through RunTrend, which also expects the run to
// succeed silently. Expected rows are texts of the form year/month and five class balances. The
// last two tests call the trend functions directly, to see which class is selected and how broken
// preconditions end.
SyukeiQuery TrendParams(SyukeiKind kind, SyukeiGranularity granularity, int year, int month) {
    return testing::AggregationQuery(kTypeSuii, kind, granularity, year, month);
}

// The query is passed by value, so a test can use it again unchanged after the run.
SuiiTable RunTrend(SampleBook& sample, SyukeiQuery query) {
    return testing::RunQuietly(sample, query).suii;
}

TEST(SuiiSyukei, YearlyRowsAreFiscalYearsStampedWithTheirEnd) {
    SampleBook sample(3);
    for (int year : {2000, 2001}) {
        for (int month = 1; month <= 12; ++month) {
            // The line date is 1/1 in every month, so the expected sums show that lines count by
            // the month of their book and not by their own date.
            sample.rows.Lines(year, month, {{"1/1", "現金", "", 100, "売上", ""}});
        }
    }
    SuiiTable table = RunTrend(sample, TrendParams(kKindSoneki, kGranularityYear, 2001, 5));
    // With settlement in March, two calendar years touch three fiscal years: January to March 2000
    // gives 300, the next twelve months 1200, and April to December 2001 the remaining 900. Assets
    // are not cumulated in this kind, so they show the movement of each year.
    EXPECT_EQ(SuiiRowTexts(table),
              (std::vector<std::string>{"2000/3|300|0|0|300|0", "2001/3|1200|0|0|1200|0",
                                        "2002/3|900|0|0|900|0"}));
    EXPECT_EQ(table.TotalBalance(4), 2400);
    EXPECT_EQ(table.maxProfit, 1200);
}

TEST(SuiiSyukei, MonthlyTrendHasTwelveRowsEvenWithoutABookYear) {
    // The year and month only pick the fiscal year. February 2001 with settlement in March lies in
    // the year from April 2000, so nine of the twelve rows fall in a year without a book and must
    // still appear.
    struct Case {
        const char* name;
        int settlementMonth, year, month;
        std::vector<std::string> stamps;
    } cases[] = {
        {"march, the fiscal year starts in a year without a book",
         3,
         2001,
         2,
         {"2000/4", "2000/5", "2000/6", "2000/7", "2000/8", "2000/9", "2000/10", "2000/11",
          "2000/12", "2001/1", "2001/2", "2001/3"}},
        {"december",
         12,
         2001,
         5,
         {"2001/1", "2001/2", "2001/3", "2001/4", "2001/5", "2001/6", "2001/7", "2001/8", "2001/9",
          "2001/10", "2001/11", "2001/12"}},
    };
    for (const Case& c : cases) {
        SampleBook sample(c.settlementMonth);
        sample.rows.Lines(2001, 2, {{"2/1", "現金", "", 100, "売上", ""}});
        SuiiTable table =
            RunTrend(sample, TrendParams(kKindSoneki, kGranularityMonth, c.year, c.month));
        std::vector<std::string> stamps;
        for (const SuiiRow& row : table.Rows()) {
            stamps.push_back(std::to_string(row.year) + "/" + std::to_string(row.month));
            // The single sale belongs to February 2001; the other eleven rows exist with a balance
            // of 0.
            EXPECT_EQ(row.Balance(4), row.year == 2001 && row.month == 2 ? 100 : 0) << c.name;
        }
        EXPECT_EQ(stamps, c.stamps) << c.name;
    }
}

TEST(SuiiSyukei, BalanceSheetTrendsShowBalancesSinceTheStartOfTheBooks) {
    SampleBook sample;
    sample.rows.Lines(2000, 1, {{"1/5", "現金", "", 1000, "元入金", ""}});
    sample.rows.Lines(2001, 2, {{"2/5", "現金", "", 500, "売上", ""}});
    sample.rows.Lines(
        2001, 3, {{"3/5", "食費", "", 200, "現金", ""}, {"3/6", "現金", "", 300, "借入金", ""}});

    SuiiTable monthly = RunTrend(sample, TrendParams(kKindTaisyaku, kGranularityMonth, 2001, 1));
    std::vector<std::string> expected = {"2001/1|1000|0|1000|0|0", "2001/2|1500|0|1000|500|0"};
    // March gives 1500 - 200 + 300 = 1600 in assets. The later months have no lines and repeat
    // that state, since the balances are cumulated and not monthly movements.
    for (int month = 3; month <= 12; ++month) {
        expected.push_back("2001/" + std::to_string(month) + "|1600|300|1000|500|200");
    }
    EXPECT_EQ(SuiiRowTexts(monthly), expected);
    // The total is the closing balance of 1600, not the sum of the twelve cumulated rows. Net
    // worth follows from it as 1600 - 300 = 1300.
    EXPECT_EQ(monthly.TotalBalance(1), 1600);
    EXPECT_EQ(monthly.TotalNetWorth(), 1300);
    EXPECT_EQ(monthly.maxRightSide, 1500);
    // The maximum comes from February, 1500 with no debt, although the trend closes at 1300.
    EXPECT_EQ(monthly.maxNetWorth, 1500);

    SuiiTable yearly = RunTrend(sample, TrendParams(kKindTaisyaku, kGranularityYear, 2001, 1));
    EXPECT_EQ(SuiiRowTexts(yearly), (std::vector<std::string>{"2000/12|1000|0|1000|0|0",
                                                              "2001/12|1600|300|1000|500|200"}));
}

TEST(SuiiSyukei, ItemsFilterTheLinesAndGroupsMatchTheirChildren) {
    SampleBook sample;
    sample.rows.Lines(2001, 4,
                      {{"4/1", "食費", "米", 100, "現金", ""},
                       {"4/2", "食費", "野菜", 200, "現金", ""},
                       {"4/3", "食費", "電気", 400, "現金", ""},
                       {"4/4", "普通預金", "", 1000, "現金", ""},
                       {"4/5", "光熱費", "電気", 50, "普通預金", ""}});
    // An item counts only the side of a line that it matches. 預金 gets 1000 - 50 = 950 while the 現金
    // and 光熱費 on the other sides stay 0. 食料 adds its children 米 and 野菜, 100 + 200 = 300, and 電気
    // collects 400 + 50 = 450 from two accounts.
    struct Case {
        const char* name;
        const char* item1;
        int item1Class;
        const char* item2;
        double cash, deposits, expenses;
    } cases[] = {
        {"no item", "", 0, "", -1700, 950, 750},
        {"a description group", "食料", 5, "", 0, 0, 300},
        {"one description", "米", 5, "", 0, 0, 100},
        {"an account narrowed by a description group", "食費", 5, "食料", 0, 0, 300},
        {"a description on two accounts", "電気", 5, "", 0, 0, 450},
        {"an account group", "預金", 1, "", 0, 950, 0},
    };
    for (const Case& c : cases) {
        SyukeiQuery query = TrendParams(kKindSisan, kGranularityYear, 2001, 4);
        query.item1 = static_cast<std::int16_t>(*c.item1 ? sample.Code(c.item1) : 0);
        query.item1Class = static_cast<std::int16_t>(c.item1Class);
        query.item2 = static_cast<std::int16_t>(*c.item2 ? sample.Code(c.item2) : 0);
        SuiiTable table = RunTrend(sample, query);
        // An assertion and not an expectation, because Row(0) below needs the row to exist.
        ASSERT_EQ(table.GetSize(), 1) << c.name;
        const SuiiRow& row = table.Row(0);
        // Class 1 holds cash and deposits together, so without an item it is -1700 + 950 = -750.
        EXPECT_EQ(row.debit[1] - row.credit[1], c.cash + c.deposits) << c.name;
        EXPECT_EQ(row.Balance(5), c.expenses) << c.name;
        double selected = c.item1Class == 1 ? c.deposits : c.expenses;
        // Without an item the maximum must stay 0, although expenses of 750 were summed.
        EXPECT_EQ(table.maxSelected, c.item1Class == 0 ? 0 : selected) << c.name;
    }
}

TEST(SuiiSyukei, TheSelectedClassFollowsTheDescriptionTrendFlag) {
    SampleBook sample;
    SyukeiQuery query;
    // Two different classes, so that the result tells which of the two fields was used.
    query.item1Class = 5;
    query.item2Class = 3;
    // The flag matters only for a description: 0 selects the first class and 1 the second. An
    // account keeps the first class even with the flag set, and without an item the second is
    // taken even with the flag at 0.
    struct Case {
        const char* name;
        const char* item1;
        int descriptionTrend;
        int expected;
    } cases[] = {
        {"an account", "食費", 1, 5},
        {"a description", "電気", 0, 5},
        {"a description in a description trend", "電気", 1, 3},
        {"no item", "", 0, 3},
    };
    for (const Case& c : cases) {
        query.item1 = static_cast<std::int16_t>(*c.item1 ? sample.Code(c.item1) : 0);
        query.descriptionTrend = c.descriptionTrend;
        EXPECT_EQ(SuiiSelectedClass(sample.book.GetDic(), query), c.expected) << c.name;
    }
}

TEST(SuiiSyukei, BrokenContractsAreFatal) {
    SampleBook sample;
    sample.rows.Lines(2001, 1, {{"1/1", "現金", "", 100, "売上", ""}});
    SuiiTable table;
    SyukeiQuery query = TrendParams(kKindSoneki, kGranularitySogo, 2001, 1);
    // The generator is called directly because it takes yearly or monthly steps; the whole-range
    // granularity has to end in this fatal tag and not in a table.
    EXPECT_EQ(testing::FatalTagOf([&] {
                  SuiiPeriodGenerator(sample.book, table, query, {2001, 1}, {2001, 12});
              }),
              "Book:SuiiPeriodGenerator:InvalidSogoPeriod");

    query.granularity = kGranularityYear;
    // A valid run fills the table first, so the 1 added to the asset debit total is what
    // SuiiZaisanAdd has to notice.
    SuiiPeriodGenerator(sample.book, table, query, {2001, 1}, {2001, 12});
    table.totalDebit[1] += 1;
    EXPECT_EQ(testing::FatalTagOf([&] { SuiiZaisanAdd(table, 1); }), "SuiiZaisanAdd:TotalError");
}

}  // namespace
}  // namespace ledgora
