// The table model of a window: ratio bars, colours, and whole tables from the engine.
#include "aggregation/syukei_table.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "support/recording_prompter.h"
#include "syukei_table_fixture.h"

namespace ledgora {
namespace {

using testing::LineRow;
using testing::RecordingPrompter;
using testing::TableFixture;

// A share is kept in permille, and -1 means no bar at all, the answer for a value of zero or less
// or a maximum of zero. 427 of 1000 is 427 permille and fills 200 * 427 / 1000 = 85.4, cut to 85.
// 1 of 3000 comes to 0 permille and still counts as a bar, with width 0 and label 0.0. 2 of 1
// gives 2000 permille, where the width stops at 200 but the label reads 200.0.
TEST(RatioBar, ShareWidthAndLabel) {
    struct Case {
        double value, maximum;
        int permille;
        int width;  // of a 200 wide cell
        const char* label;
    } cases[] = {
        {0, 100, -1, 0, ""},
        {-5, 100, -1, 0, ""},
        {5, 0, -1, 0, ""},
        {-1, 1000, -1, 0, ""},
        {1000, 1000, 1000, 200, "100.0"},
        {427, 1000, 427, 85, "42.7"},
        {1, 3000, 0, 0, "0.0"},
        {2, 1, 2000, 200, "200.0"},
        {7, 70, 100, 20, "10.0"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(::testing::Message() << c.value << " of " << c.maximum);
        int permille = RatioBarPermille({c.value, c.maximum, 1, true});
        EXPECT_EQ(permille, c.permille);
        EXPECT_EQ(RatioBarWidth(permille, 200), c.width);
        if (permille >= 0) {
            EXPECT_EQ(RatioBarLabel(permille), c.label);
        }
    }
}

TEST(StatementColors, ClassTextAndBarColours) {
    const Rgb classes[] = {{0, 0, 0},   {0, 128, 0},  {0, 0, 191}, {0, 84, 84},
                           {255, 0, 0}, {128, 64, 0}, {0, 0, 0},   {0, 0, 0}};
    // The loop goes past both ends of the classes 1 to 5: 0, 6 and 7 have to come back as black.
    for (int k = 0; k <= 7; ++k) {
        EXPECT_EQ(SyukeiClassColor(k), classes[k]) << k;
    }
    const Rgb bars[] = {{191, 0, 191}, {0, 255, 0},  {0, 0, 191},     {0, 255, 255},
                        {255, 0, 0},   {128, 64, 0}, {128, 128, 128}, {0, 0, 0}};
    // Bars are brighter than the text for 1 and 3, and unlike the text they have colours of their
    // own for 0 and 6; index 7 is black in both.
    for (int index = 0; index <= 7; ++index) {
        EXPECT_EQ(BarColor(index), bars[index]) << index;
    }
}

// Aggregates the fixture's book as a window of the type and kind centred on the month.
class WholeTable : public ::testing::Test {
protected:
    // The item fields of the query are left as they are, so a ledger test sets its subject before
    // calling this. The order inside matters: Syukei chooses the period and fills f.results, and
    // the table source is then made from both.
    SyukeiTable Run(SyukeiType type, SyukeiKind kind, SyukeiGranularity granularity, int level1,
                    int level2, int month) {
        f.query.type = type;
        f.query.kind = kind;
        f.query.granularity = granularity;
        f.query.level1 = static_cast<SyukeiLevel>(level1);
        f.query.level2 = static_cast<SyukeiLevel>(level2);
        f.query.currentYear = 2026;
        f.query.currentMonth = static_cast<std::int16_t>(month);
        RecordingPrompter prompter;
        EXPECT_TRUE(Syukei(f.book, f.query, f.results, prompter));
        EXPECT_TRUE(prompter.Texts().empty());
        return BuildSyukeiTable(MakeSyukeiTableSource(f.book, f.query, f.results, false));
    }

    static std::vector<std::string> Texts(const SyukeiTable& table) {
        std::vector<std::string> texts;
        for (const SyukeiTableRow& row : table.rows) {
            std::string line;
            for (int column = 0; column < kSyukeiTableColumns; ++column) {
                line += (column == 0 ? "" : "|") + ToUtf8(row.cells[column].text);
            }
            // Trailing separators go, while inner empty cells stay visible, as in 売上||1000. For a
            // row without text find_last_not_of returns npos, npos + 1 is 0, and erase(0) leaves
            // an empty string.
            texts.push_back(line.erase(line.find_last_not_of('|') + 1));
        }
        return texts;
    }

    static std::vector<Rgb> Backgrounds(const SyukeiTable& table) {
        std::vector<Rgb> colors;
        for (const SyukeiTableRow& row : table.rows) {
            colors.push_back(row.background);
        }
        return colors;
    }

    TableFixture f;
};

constexpr Rgb kWhite{255, 255, 255};
constexpr Rgb kTeal{0, 210, 210};

TEST_F(WholeTable, ProfitAndLossOfAMonth) {
    f.rows.Lines(2026, 3,
                 {{"3/1", "現金", "", 1000, "売上", ""}, {"3/2", "食費", "米", 600, "現金", ""}});
    // The profit of 1000 - 600 = 400 stands on the debit side with the expenses, which brings both
    // columns to 1000.
    SyukeiTable table = Run(kTypeMesai, kKindSoneki, kGranularityMonth, 1, 0, 3);
    EXPECT_EQ(ToUtf8(table.layout.period), "2026年3月1日～2026年3月31日");
    EXPECT_EQ(ToUtf8(table.layout.title), "損益計算書");
    EXPECT_EQ(Texts(table), (std::vector<std::string>{"売上||1000", "収益合計||1000", "食費|600",
                                                      "費用合計|600", "当期利益|400"}));
    EXPECT_EQ(Backgrounds(table), (std::vector<Rgb>{kWhite, kTeal, kWhite, kTeal, kTeal}));
    EXPECT_EQ(testing::CellsText(table.layout.totals), "計|1000|1000");
    EXPECT_EQ(table.rows[0].cells[3].bar, (RatioBar{1000, 1000, 4, true}));
    EXPECT_EQ(table.rows[4].cells[3].kind, SyukeiCellKind::Empty);
    EXPECT_TRUE(table.rows[4].cells[6].button);
    EXPECT_FALSE(table.rows[4].cells[7].button);
}

// Lines without a description gather in an item row of their own, never in a class total.
TEST_F(WholeTable, LinesWithoutADescriptionFormABlankItemRowBesideTheClassTotals) {
    f.rows.Lines(2026, 3,
                 {{"3/1", "現金", "", 1000, "売上", ""},
                  {"3/2", "現金", "", 300, "売上", "店頭"},
                  {"3/3", "食費", "", 600, "現金", ""}});
    // Second level 4 splits each account by description: 売上 shows 1300, followed by 1000 from the
    // line without one and 300 for 店頭. The item rows repeat amounts of their account, so 収益合計
    // stays at 1300 and does not become 2600.
    SyukeiTable table = Run(kTypeMesai, kKindSoneki, kGranularityMonth, 1, 4, 3);
    EXPECT_EQ(Texts(table),
              (std::vector<std::string>{"売上||1300", "空白||1000", "店頭||300", "収益合計||1300",
                                        "食費|600", "空白|600", "費用合計|600", "当期利益|700"}));
    // Light green marks an account row that has item rows below it; without a breakdown, as in the
    // test above, account rows are white.
    const Rgb kLightGreen{192, 220, 192};
    EXPECT_EQ(Backgrounds(table), (std::vector<Rgb>{kLightGreen, kWhite, kWhite, kTeal, kLightGreen,
                                                    kWhite, kTeal, kTeal}));
    EXPECT_EQ(table.rows[1].cells[0].color, (Rgb{255, 0, 0}));
    EXPECT_FALSE(table.rows[1].cells[6].button);
    EXPECT_TRUE(table.rows[3].cells[6].button);
    EXPECT_EQ(testing::CellsText(table.layout.totals), "計|1300|1300");
}

TEST_F(WholeTable, BalanceSheetCarriesAnEarlierLossOnTheAssetSide) {
    f.rows.Lines(2026, 1,
                 {{"1/1", "現金", "", 1000, "元入金", ""}, {"1/5", "食費", "", 800, "現金", ""}});
    f.rows.Lines(2026, 2, {{"2/1", "現金", "", 500, "売上", ""}});
    // January's loss of 800 is carried into February as 前期繰越損失, apart from that month's profit of
    // 500. Cash is 1000 - 800 + 500 = 700, total capital is 1000 - 800 + 500 = 700, and the
    // columns meet at 700 + 800 and 1000 + 500.
    SyukeiTable table = Run(kTypeMesai, kKindTaisyaku, kGranularityMonth, 1, 0, 2);
    EXPECT_EQ(ToUtf8(table.layout.period), "2026年2月28日現在");
    EXPECT_EQ(Texts(table),
              (std::vector<std::string>{"現金|700", "資産合計|700", "負債合計||0", "元入金||1000",
                                        "前期繰越損失|800", "当期利益||500", "資本合計||700"}));
    // A loss carried forward stands on the side opposite to capital's.
    EXPECT_EQ(table.rows[4].cells[1].color, (Rgb{191, 0, 191}));
    EXPECT_EQ(table.rows[5].cells[2].color, (Rgb{0, 84, 84}));
    EXPECT_EQ(testing::CellsText(table.layout.totals), "計|1500|1500");
}

TEST_F(WholeTable, MonthlyTrendIsBlankAfterTheLastDataMonth) {
    f.rows.Lines(2026, 3, {{"3/1", "現金", "", 1000, "売上", ""}});
    SyukeiTable table = Run(kTypeSuii, kKindSoneki, kGranularityMonth, 0, 0, 3);
    // Asserted, because the checks below index rows 2 and 3. Twelve months get a row, but after
    // March, the last month with data, April holds just its label and has no button, and the
    // period in the heading ends on March 31.
    ASSERT_EQ(table.rows.size(), 12u);
    EXPECT_EQ(Texts(table)[2], "2026年 3月|1000|0|1000");
    EXPECT_EQ(Texts(table)[3], "2026年 4月");
    EXPECT_TRUE(table.rows[2].cells[6].button);
    EXPECT_FALSE(table.rows[3].cells[6].button);
    EXPECT_EQ(ToUtf8(table.layout.period), "2026年1月1日～2026年3月31日");
}

// The ledger's rows are filled in place; each cell must be the one the window shows alone.
TEST_F(WholeTable, LedgerRowsHoldTheCellsOfEachColumn) {
    f.rows.Lines(2026, 1, {{"1/1", "現金", "", 1000, "元入金", ""}});
    f.rows.Lines(2026, 3,
                 {{"3/1", "現金", "米", 1000.5, "売上", "店頭"},
                  {"3/2", "食費", "米", 600, "現金", ""},
                  {"3/3", "", "", 200, "現金", ""},
                  {"3/4", "現金", "", 200, "", ""}});
    f.rows.Lines(2026, 3, {{"3/5", "", "", 50, "現金", ""}});
    for (auto [subject, dicClass] :
         {std::pair{"現金", kClassAsset}, std::pair{"食費", kClassExpense}}) {
        // The subject must be set on each pass before Run, which resets the type and kind but not
        // the items. Run asks for kKindTaisyaku both times; for the expense account the engine
        // switches the ledger to kKindSoneki.
        f.query.item1 = static_cast<std::int16_t>(f.Kamoku(subject));
        f.query.item1Class = static_cast<std::int16_t>(dicClass);
        SyukeiTable table = Run(kTypeMototyo, kKindTaisyaku, kGranularityMonth, 0, 0, 3);
        // An empty table would let the loops below pass without comparing anything.
        ASSERT_FALSE(table.rows.empty()) << subject;
        // Made after Run, so that the single cells are computed from the same results that the
        // whole table was built from.
        SyukeiTableSource source = MakeSyukeiTableSource(f.book, f.query, f.results, false);
        for (int row = 0; row < static_cast<int>(table.rows.size()); ++row) {
            for (int column = 0; column < kSyukeiTableColumns; ++column) {
                EXPECT_EQ(table.rows[row].cells[column], SyukeiCell(source, row, column))
                    << subject << " row " << row << " column " << column;
            }
        }
    }
}

}  // namespace
}  // namespace ledgora
