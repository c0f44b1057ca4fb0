// Details: breakdowns, pair mode, carried-forward profit, zero rows, permille, validity.
#include "aggregation/mesai_syukei.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <string>
#include <vector>

#include "aggregation/syukei.h"
#include "sample_book.h"
#include "support/recording_prompter.h"

namespace ledgora {
namespace {

using testing::MesaiRowTexts;
using testing::RecordingPrompter;
using testing::SampleBook;
using Rows = std::vector<std::string>;

// Runs small books through the detail aggregation and compares the tables with rows worked out by
// hand. The table tests fill a SampleBook, build a query here and run it with RunDetail; the last
// two need the prompter's texts and so call MesaiIsValid and Syukei directly. A row text reads
// name, class, debit, credit and permille share, and a description row carries its class negated,
// as in 店頭|-4.
SyukeiQuery DetailParams(SyukeiKind kind, SyukeiLevel level1, SyukeiLevel level2,
                         SyukeiGranularity granularity, int year, int month) {
    SyukeiQuery query = testing::AggregationQuery(kTypeMesai, kind, granularity, year, month);
    query.level1 = level1;
    query.level2 = level2;
    return query;
}

MesaiTable RunDetail(SampleBook& sample, SyukeiQuery query) {
    return std::move(testing::RunQuietly(sample, query).mesai);
}

// Revenue is 1000 and expenses are 400 + 200 = 600, so the profit is 400. 米 belongs to the group
// 食料, which lets the cases tell a rolled-up description from a single one.
void ProfitAndLossLines(SampleBook& sample) {
    sample.rows.Lines(2001, 5,
                      {{"5/1", "現金", "", 1000, "売上", "店頭"},
                       {"5/2", "食費", "米", 400, "現金", ""},
                       {"5/3", "光熱費", "電気", 200, "現金", ""}});
}

// The same lines under five breakdowns. Shares are cut, not rounded: 食費 is 400 of 600, so 666, and
// 光熱費 is 200 of 600, so 333. A description's share is taken within its account, so 米 has 1000. A
// class total shows a share only when no breakdown is asked for; otherwise it has 0.
TEST(MesaiSyukei, ProfitAndLossBreakdowns) {
    struct Case {
        const char* name;
        SyukeiLevel level1, level2;
        Rows rows;
    } cases[] = {
        {"no breakdown: one row per class, 純損益 as the third",
         kLevelNone,
         kLevelNone,
         {"計|4|0|1000|1000", "計|5|600|0|1000", "純損益|3|1000|600|1000"}},
        {"accounts",
         kLevelKamoku,
         kLevelNone,
         {"売上|4|0|1000|1000", "計|4|0|1000|0", "食費|5|400|0|666", "光熱費|5|200|0|333",
          "計|5|600|0|0", "純損益|3|1000|600|1000"}},
        {"accounts with descriptions rolled up to their group",
         kLevelKamoku,
         kLevelTekiyo,
         {"売上|4|0|1000|1000", "店頭|-4|0|1000|1000", "計|4|0|1000|0", "食費|5|400|0|666",
          "食料|-5|400|0|1000", "光熱費|5|200|0|333", "電気|-5|200|0|1000", "計|5|600|0|0",
          "純損益|3|1000|600|1000"}},
        {"accounts with descriptions one by one",
         kLevelKamokuSaimoku,
         kLevelTekiyoSaimoku,
         {"売上|4|0|1000|1000", "店頭|-4|0|1000|1000", "計|4|0|1000|0", "食費|5|400|0|666",
          "米|-5|400|0|1000", "光熱費|5|200|0|333", "電気|-5|200|0|1000", "計|5|600|0|0",
          "純損益|3|1000|600|1000"}},
        {"descriptions",
         kLevelTekiyo,
         kLevelNone,
         {"店頭|-4|0|1000|1000", "計|4|0|1000|0", "食料|-5|400|0|666", "電気|-5|200|0|333",
          "計|5|600|0|0", "純損益|-3|1000|600|1000"}},
    };
    for (const Case& c : cases) {
        SampleBook sample;
        ProfitAndLossLines(sample);
        MesaiTable table = RunDetail(
            sample, DetailParams(kKindSoneki, c.level1, c.level2, kGranularityYear, 2001, 5));
        EXPECT_EQ(MesaiRowTexts(sample.book.GetDic(), table), c.rows) << c.name;
        // Both sides balance at 1000, because expenses of 600 plus the profit of 400 equal the
        // revenue. This must hold whatever the breakdown.
        EXPECT_EQ(table.positiveTotal, 1000) << c.name;
        EXPECT_EQ(table.negativeTotal, 1000) << c.name;
        // The 純損益 row counts in these sums: debit is 600 of expenses plus its own 1000, credit is
        // 1000 of revenue plus its own 600.
        EXPECT_EQ(table.totalDebit, 1600) << c.name;
        EXPECT_EQ(table.totalCredit, 1600) << c.name;
    }
}

TEST(MesaiSyukei, PairModeListsSubAccountsUnderTheirGroup) {
    SampleBook sample;
    sample.rows.Lines(2001, 5,
                      {{"5/1", "普通預金", "", 500, "元入金", ""},
                       {"5/1", "定期預金", "", 300, "元入金", ""},
                       {"5/1", "現金", "", 200, "元入金", ""},
                       {"5/2", "現金", "", 100, "借入金", ""}});
    MesaiTable table = RunDetail(
        sample,
        DetailParams(kKindTaisyaku, kLevelKamoku, kLevelKamokuSaimoku, kGranularityYear, 2001, 5));
    // 預金 gathers 500 + 300 = 800 and has 727 of the class's 1100, while the rows under it are
    // shares of the 800: 625 and 375. The class total counts the group once, 300 + 800, and not
    // its sub-accounts again. 現金 gets no second row.
    EXPECT_EQ(MesaiRowTexts(sample.book.GetDic(), table),
              (Rows{"現金|1|300|0|272", "預金|1|800|0|727", "普通預金|1|500|0|625",
                    "定期預金|1|300|0|375", "計|1|1100|0|0", "借入金|2|0|100|1000", "計|2|0|100|0",
                    "元入金|3|0|1000|1000", "計|3|0|1000|0"}));
    EXPECT_EQ(table.positiveTotal, 1100);
}

// Profit of earlier fiscal years appears as 前期繰越, apart from the current year's 純損益. In the 2001
// case the lines of 2000 give 300 - 100 = 200 and those of March 2001 give 500 - 50 = 450. With
// the capital of 1000 the class comes to 1650, so the shares are 606, 121 and 272.
TEST(MesaiSyukei, BalanceSheetCarriesEarlierProfitForward) {
    SampleBook sample;
    sample.rows.Lines(
        2000, 6, {{"6/1", "現金", "", 1000, "元入金", ""}, {"6/2", "現金", "", 300, "売上", ""}});
    sample.rows.Lines(2000, 7, {{"7/1", "食費", "", 100, "現金", ""}});
    sample.rows.Lines(2001, 3,
                      {{"3/1", "現金", "", 500, "売上", ""}, {"3/2", "食費", "", 50, "現金", ""}});
    struct Case {
        const char* name;
        SyukeiGranularity granularity;
        int year, month;
        Rows rows;
    } cases[] = {
        {"a later fiscal year",
         kGranularityYear,
         2001,
         5,
         {"現金|1|1800|150|1000", "計|1|1800|150|0", "計|2|0|0|0", "元入金|3|0|1000|606",
          "前期繰越|3|100|300|121", "純損益|3|50|500|272", "計|3|150|1800|0"}},
        {"the first month",
         kGranularityMonth,
         2000,
         6,
         {"現金|1|1300|0|1000", "計|1|1300|0|0", "計|2|0|0|0", "元入金|3|0|1000|769",
          "純損益|3|0|300|230", "計|3|0|1300|0"}},
    };
    // Both cases read one book, so the month case also proves that lines after June 2000 are left
    // out: cash stays at 1300, and no 前期繰越 row appears.
    for (const Case& c : cases) {
        MesaiTable table = RunDetail(sample, DetailParams(kKindTaisyaku, kLevelKamoku, kLevelNone,
                                                          c.granularity, c.year, c.month));
        EXPECT_EQ(MesaiRowTexts(sample.book.GetDic(), table), c.rows) << c.name;
    }
}

TEST(MesaiSyukei, RowsVanishAtZeroAndEqualSumsKeepARow) {
    SampleBook sample;
    // 光熱費 and 借入金 end with equal debit and credit, while cash takes in 200 + 100 = 300 and pays
    // out 200 + 100 + 300 = 600.
    sample.rows.Lines(2001, 5,
                      {{"5/1", "光熱費", "", 200, "現金", ""},
                       {"5/2", "現金", "", 200, "光熱費", ""},
                       {"5/3", "現金", "", 100, "借入金", ""},
                       {"5/4", "借入金", "", 100, "現金", ""},
                       {"5/5", "食費", "", 300, "現金", ""}});
    // A row is dropped for having no amounts, not for a balance of zero, so 光熱費 stays with 200 on
    // both sides. Class totals of zero are listed in the account breakdown but vanish when only
    // totals are shown. The share is -1 for 借入金, whose class balance is zero and cannot be divided
    // by.
    struct Case {
        const char* name;
        SyukeiLevel level1;
        Rows rows;
    } cases[] = {
        {"accounts one by one",
         kLevelKamokuSaimoku,
         {"現金|1|300|600|1000", "計|1|300|600|0", "借入金|2|100|100|-1", "計|2|100|100|0",
          "計|3|0|0|0", "計|4|0|0|0", "食費|5|300|0|1000", "光熱費|5|200|200|0", "計|5|500|200|0"}},
        {"class totals only",
         kLevelNone,
         {"計|1|300|600|1000", "計|2|100|100|-1", "計|5|500|200|1000"}},
    };
    for (const Case& c : cases) {
        MesaiTable table = RunDetail(
            sample, DetailParams(kKindSisan, c.level1, kLevelNone, kGranularityMonth, 2001, 5));
        EXPECT_EQ(MesaiRowTexts(sample.book.GetDic(), table), c.rows) << c.name;
    }
}

// Lines are summed per account and description first only when no sum can round; amounts
// with fractions are added line by line, so (0.1 + 0.1) + 0.4 is not regrouped into 0.1 + 0.5.
TEST(MesaiSyukei, AmountsWithFractionsAreSummedInLineOrder) {
    SampleBook sample;
    // The middle line has no description, so summing per description first would join 0.1 and 0.4
    // across it and change the order of addition.
    sample.rows.Lines(2001, 5,
                      {{"5/1", "食費", "米", 0.1, "現金", ""},
                       {"5/2", "食費", "", 0.1, "現金", ""},
                       {"5/3", "食費", "米", 0.4, "現金", ""}});
    const double inOrder = (0.1 + 0.1) + 0.4;
    // Guards the test itself: if both orders gave the same double, the checks below would prove
    // nothing. They compare exactly, with no tolerance.
    ASSERT_NE(inOrder, 0.1 + (0.1 + 0.4));
    MesaiTable table = RunDetail(
        sample,
        DetailParams(kKindSoneki, kLevelKamoku, kLevelTekiyoSaimoku, kGranularityYear, 2001, 5));
    auto food = std::find_if(table.rows.begin(), table.rows.end(),
                             [&](const MesaiRow& row) { return row.code == sample.Code("食費"); });
    // Must stop the test here, since the iterator is dereferenced next.
    ASSERT_NE(food, table.rows.end());
    EXPECT_EQ(food->debit, inOrder);
    EXPECT_EQ(table.totalDebit, inOrder);
    EXPECT_EQ(table.totalCredit, inOrder);  // 純損益
}

TEST(MesaiSyukei, OnlyTheFifteenBreakdownsAreValid) {
    const std::string first = "Book:MesaiIsValid:1:集計対象が不正です。";
    const std::string second = "Book:MesaiIsValid:2:集計対象が不正です。";
    // Indexed by level1; the digits are the level2 values accepted with it. For example "034" at
    // index 2 accepts level2 0, 3 and 4 for level1 2. No entry contains its own index.
    const char* allowed[5] = {"", "0234", "034", "0124", "012"};
    // Runs one past the last valid level1, so values outside the range are tried at both ends.
    for (int level1 = 0; level1 <= 5; ++level1) {
        for (int level2 = 0; level2 <= 4; ++level2) {
            SyukeiQuery query =
                DetailParams(kKindSoneki, static_cast<SyukeiLevel>(level1),
                             static_cast<SyukeiLevel>(level2), kGranularityMonth, 2001, 5);
            RecordingPrompter prompter;
            // The range check comes first because allowed has no element 5.
            bool valid = level1 >= 1 && level1 <= 4 &&
                         std::string(allowed[level1]).find(char('0' + level2)) != std::string::npos;
            EXPECT_EQ(MesaiIsValid(query, prompter), valid) << level1 << "," << level2;
            // Only the first fault is reported: a bad level1 gives its message alone, whatever
            // level2 is, and a valid pair gives none.
            std::string expected = valid ? "" : level1 < 1 || level1 > 4 ? first : second;
            EXPECT_EQ(prompter.Texts(), valid ? Rows{} : Rows{expected}) << level1 << "," << level2;
        }
    }
}

// The book does have lines to sum, so the empty table comes from the refusal and not from a lack
// of data.
TEST(MesaiSyukei, AnInvalidBreakdownLeavesAnEmptyTable) {
    SampleBook sample;
    ProfitAndLossLines(sample);
    SyukeiResults results;
    RecordingPrompter prompter;
    SyukeiQuery query =
        DetailParams(kKindSoneki, kLevelKamoku, kLevelKamoku, kGranularityYear, 2001, 5);
    EXPECT_FALSE(Syukei(sample.book, query, results, prompter));
    EXPECT_EQ(prompter.Texts(), Rows{"Book:MesaiIsValid:2:集計対象が不正です。"});
    EXPECT_EQ(results.mesai.GetSize(), 0);
}

}  // namespace
}  // namespace ledgora
