// Period and date captions, amounts, indents and row labels.
#include <gtest/gtest.h>

#include "dic/book_settings.h"
#include "dic/dic.h"
#include "reports/statement_rows.h"
#include "reports/statement_text.h"
#include "support/fatal_trap.h"
#include "text/cp932.h"

namespace ledgora {
namespace {

// Checks the caption, amount and label texts of a statement against tables of expected UTF-8
// strings. The captions depend on two settings of the dictionary and on the year and month given,
// while the amount and indent functions need nothing but their arguments. A label combines both
// sides: it reads a row of StatementRows, picks a caption by the sign of its amount and pads it by
// level. Rows have to be sized with Reset before At may reach them.
TEST(StatementText, PeriodAndDateCaptions) {
    struct Case {
        const char* name;
        int settlementDay;
        bool era;
        YearMonth start, end;
        const char* period;
        const char* date;
    } cases[] = {
        {"month end, western",
         31,
         false,
         {2024, 4},
         {2025, 3},
         "(自2024年4月1日    至2025年3月31日)",
         "(2025年3月31日現在)"},
        {"month end, era",
         31,
         true,
         {2024, 4},
         {2025, 3},
         "(自令和6年4月1日    至令和7年3月31日)",
         "(令和7年3月31日現在)"},
        {"day 25 leaves out the days",
         25,
         false,
         {2024, 4},
         {2025, 3},
         "(自2024年4月    至2025年3月)",
         "(2025年3月現在)"},
        {"day 25 with era",
         25,
         true,
         {2018, 1},
         {2019, 12},
         "(自平成30年1月    至令和1年12月)",
         "(令和1年12月現在)"},
        {"leap february",
         31,
         false,
         {2023, 3},
         {2024, 2},
         "(自2023年3月1日    至2024年2月29日)",
         "(2024年2月29日現在)"},
        {"plain february",
         31,
         false,
         {2022, 3},
         {2023, 2},
         "(自2022年3月1日    至2023年2月28日)",
         "(2023年2月28日現在)"},
        {"thirty-day month",
         31,
         false,
         {2023, 10},
         {2024, 9},
         "(自2023年10月1日    至2024年9月30日)",
         "(2024年9月30日現在)"},
    };
    for (const Case& c : cases) {
        // A fresh dictionary for each case keeps the settlement day and era setting of one case
        // out of the next.
        Dic dic;
        SetSetting(dic, Setting::SettlementDay, c.settlementDay);
        SetSetting(dic, Setting::EraDisplay, c.era ? 1 : 0);
        EXPECT_EQ(ToUtf8(StatementPeriodText(dic, c.start, c.end)), c.period) << c.name;
        EXPECT_EQ(ToUtf8(StatementDateText(dic, c.end)), c.date) << c.name;
    }
}

// The sign goes inside the parentheses, and a zero has none. A half rounds up and not to the even
// neighbour: 1234.5 gives 1,235.
TEST(StatementText, AmountsUseDeltaAndGrouping) {
    struct Case {
        double amount;
        bool parenthesised;
        const char* expected;
    } cases[] = {
        {-1234.4, false, "Δ1,234"},
        {500, true, "(500)"},
        {0, false, "0"},
        {0, true, "(0)"},
        {-5000, true, "(Δ5,000)"},
        {1234.5, false, "1,235"},
        {999999999999, false, "999,999,999,999"},
        {-1234567, false, "Δ1,234,567"},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(ToUtf8(StatementAmountText(c.amount, c.parenthesised)), c.expected) << c.amount;
    }
}

// The width is 4 * (level + 1), so level -1 is the one without an indent and level 2 has 12
// blanks.
TEST(StatementText, IndentsGrowByFourBlanks) {
    EXPECT_EQ(StatementIndent(-1), "");
    EXPECT_EQ(StatementIndent(0), "    ");
    EXPECT_EQ(StatementIndent(2), std::string(12, ' '));
}

// Only an amount below zero takes the loss name, even when that name is empty; zero keeps the
// normal one. The blanks on both sides add up to 16 * (level + 1): none at level -1, 4 + 12 at
// level 0 and 32 at level 1.
TEST(StatementRows, LabelTakesTheCaptionBySignBetweenIndents) {
    struct Case {
        const char* name;
        double amount;
        const char* lossName;
        int level;
        std::string expected;
    } cases[] = {
        {"売上総利益", -5, "売上総損失", 0, "    売上総損失" + std::string(12, ' ')},
        {"売上総利益", 0, "売上総損失", 0, "    売上総利益" + std::string(12, ' ')},
        {"営業利益", 300, "営業損失", -1, "営業利益"},
        {"売上高", -1, "", 1, std::string(32, ' ')},
    };
    for (const Case& c : cases) {
        StatementRows rows;
        rows.Reset(2);
        rows.At(1) = {FromUtf8(c.name), FromUtf8(c.lossName), c.amount};
        EXPECT_EQ(ToUtf8(StatementLabel(rows, 1, c.level)), c.expected) << c.name << c.amount;
    }
}

// A second Reset with a smaller count shrinks the rows, and the valid indexes then run from 0 to
// 14.
TEST(StatementRows, ResetGivesEmptyRowsAndGuardsTheRange) {
    StatementRows rows;
    rows.Reset(40);
    rows.At(39) = {"a", "b", 7};
    rows.Reset(15);
    ASSERT_EQ(rows.GetSize(), 15);
    EXPECT_EQ(rows.At(14).name, "");
    EXPECT_EQ(rows.At(14).lossName, "");
    EXPECT_EQ(rows.At(14).amount, 0);
    // Row 15 existed while there were 40 rows, so the guard has to go by the present size.
    EXPECT_EQ(testing::FatalTagOf([&] { rows.At(15); }), "StatementRows:At:InvalidRow");
    EXPECT_EQ(testing::FatalTagOf([&] { rows.At(-1); }), "StatementRows:At:InvalidRow");
}

}  // namespace
}  // namespace ledgora
