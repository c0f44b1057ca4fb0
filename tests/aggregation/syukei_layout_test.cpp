// The fixed cells around the tables: period caption, titles, subtitles, headers, totals and
// column weights.
#include "aggregation/syukei_layout.h"

#include <gtest/gtest.h>

#include "aggregation/mototyo_layout.h"
#include "dic/book_settings.h"
#include "syukei_table_fixture.h"

namespace ledgora {
namespace {

using testing::CellsText;
using testing::TableFixture;

// Day 31 prints full dates and day 25 prints months alone. The end is first cut to the last data
// and then given its last day, so 2024 cut at February ends on the 29th. A period that starts
// after the data is not cut, as that would put its end before its start. A balance sheet names its
// end date alone, while a balance-sheet trend names the whole range. Era years are counted from
// 2018: 2025 is 令和7年 and 2026 is 令和8年.
TEST(SyukeiPeriodCaption, DaysOnlyForMonthEndSettlementAndCutAtTheLastData) {
    struct Case {
        const char* name;
        // The settlement day stored in the book's settings; 31 stands for settlement at the end of
        // the month.
        int day;
        bool era;
        SyukeiType type;
        SyukeiKind kind;
        SyukeiPeriod period;
        YearMonth last;
        const char* caption;
    } cases[] = {
        {"month, day 31",
         31,
         false,
         kTypeMesai,
         kKindSoneki,
         {{2026, 3}, {2026, 3}},
         {2026, 12},
         "2026年3月1日～2026年3月31日"},
        {"month, day 25",
         25,
         false,
         kTypeMesai,
         kKindSoneki,
         {{2026, 3}, {2026, 3}},
         {2026, 12},
         "2026年3月"},
        {"year cut at the last data",
         25,
         false,
         kTypeSuii,
         kKindSoneki,
         {{2026, 1}, {2026, 12}},
         {2026, 11},
         "2026年1月～2026年11月"},
        {"leap February",
         31,
         false,
         kTypeSuii,
         kKindSoneki,
         {{2024, 1}, {2024, 12}},
         {2024, 2},
         "2024年1月1日～2024年2月29日"},
        {"common February",
         31,
         false,
         kTypeMesai,
         kKindSoneki,
         {{2026, 2}, {2026, 2}},
         {2026, 12},
         "2026年2月1日～2026年2月28日"},
        {"whole range with era",
         31,
         true,
         kTypeMesai,
         kKindSoneki,
         {{2025, 4}, {2027, 3}},
         {2026, 11},
         "令和7年4月1日～令和8年11月30日"},
        {"period after the data",
         25,
         false,
         kTypeMesai,
         kKindSoneki,
         {{2027, 1}, {2027, 12}},
         {2026, 11},
         "2027年1月～2027年12月"},
        {"balance sheet",
         31,
         false,
         kTypeMesai,
         kKindTaisyaku,
         {{2026, 1}, {2026, 12}},
         {2026, 12},
         "2026年12月31日現在"},
        {"balance sheet of a month, day 25",
         25,
         false,
         kTypeMesai,
         kKindTaisyaku,
         {{2026, 6}, {2026, 6}},
         {2026, 12},
         "2026年6月現在"},
        {"balance-sheet trend",
         25,
         false,
         kTypeSuii,
         kKindTaisyaku,
         {{2026, 1}, {2026, 12}},
         {2026, 12},
         "2026年1月～2026年12月"},
        {"ledger of a month",
         25,
         false,
         kTypeMototyo,
         kKindTaisyaku,
         {{2026, 3}, {2026, 3}},
         {2026, 12},
         "2026年3月"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        TableFixture f;
        SetSetting(f.book.GetDic(), Setting::SettlementDay, static_cast<std::uint32_t>(c.day));
        SetSetting(f.book.GetDic(), Setting::EraDisplay, c.era ? 1 : 0);
        f.query.type = c.type;
        f.query.kind = c.kind;
        f.query.currentPeriod = c.period;
        f.lastData = c.last;
        EXPECT_EQ(ToUtf8(SyukeiPeriodCaption(f.Source())), c.caption);
        // Frame cell 0 is the period cell, so the layout has to deliver the same caption as the
        // direct call.
        EXPECT_EQ(ToUtf8(SyukeiLayout(f.Source()).CellText(0)), c.caption);
    }
}

// One trend query with the four texts expected around its table. Header and totals list the cells
// from left to right, and trailing empty cells are left out of the strings.
struct SuiiLayoutCase {
    const char* name;
    SyukeiKind kind;
    const char* item1;  // an account, or a description when it is 米
    int item1Class;
    const char* item2;
    // item2Class also works without item2: it then asks for a class total, or together with profit
    // or netWorth for that single derived column.
    int item2Class, profit, netWorth, descriptionTrend;
    // Whether the book has a statement structure, which switches the profit caption to its
    // formula.
    bool structure;
    const char* title;
    const char* subtitle;
    const char* header;
    const char* totals;
};

// Two rows whose totals are 資産 1200, 負債 700, 資本 100, 収益 1200 and 費用 1100.
void SetUpSuii(TableFixture& f, const SuiiLayoutCase& c) {
    // Maps a name to its code. 米 is the one description the cases use, so it is compared
    // literally; other names are looked up as accounts, and an empty name becomes 0 for no
    // selection.
    auto code = [&f](const char* name) {
        std::string text = name;
        return static_cast<std::int16_t>(text.empty()   ? 0
                                         : text == "米" ? f.Tekiyo(name)
                                                        : f.Kamoku(name));
    };
    f.query.type = kTypeSuii;
    f.query.kind = c.kind;
    f.query.item1 = code(c.item1);
    f.query.item1Class = static_cast<std::int16_t>(c.item1Class);
    f.query.item2 = code(c.item2);
    f.query.item2Class = static_cast<std::int16_t>(c.item2Class);
    f.query.profitColumn = c.profit;
    f.query.netWorthColumn = c.netWorth;
    f.query.descriptionTrend = c.descriptionTrend;
    f.structure = c.structure;
    // The totals row adds both months: revenue 1000 + 200 = 1200, expenses 600 + 500 = 1100, and
    // so a profit of 100. Assets less liabilities give 1200 - 700 = 500 as net worth.
    f.SuiiRowOf({2026, 3}, {0, 1500, 0, 0, 0, 600}, {0, 300, 700, 100, 1000, 0});
    f.SuiiRowOf({2026, 4}, {0, 0, 0, 0, 0, 500}, {0, 0, 0, 0, 200, 0});
}

// A caption appears twice in the header where an amount column and its bar column show the same
// value. Selecting a single item reduces the table to date, amount and bar, except in a trial
// balance, which keeps both sums and puts the balance on its own side. A selected description
// changes the title to 摘要損益の推移. With descriptionTrend the three P&L amounts return although class
// 5 is still selected. The same profit of 100 is called 当期利益 in a P&L and 未処分利益 in a balance
// sheet.
TEST(SuiiLayout, CaptionsByKindAndSelection) {
    const SuiiLayoutCase cases[] = {
        {"P&L", kKindSoneki, "", 0, "", 0, 0, 0, 0, false, "損益の推移", "",
         "決算年月|総収益|総費用|当期利益|当期利益||明細", "計|1200|1100|100"},
        {"P&L with a statement structure", kKindSoneki, "", 0, "", 0, 0, 0, 0, true, "損益の推移",
         "", "決算年月|総収益|総費用|（収益－費用）|（収益－費用）||明細", "計|1200|1100|100"},
        {"B/S", kKindTaisyaku, "", 0, "", 0, 0, 0, 0, false, "貸借の推移", "",
         "決算年月|期末資産|期末負債|期末資本|期末負債|期末資本|明細", "期末有高|1200|700|500"},
        {"T/B", kKindSisan, "", 0, "", 0, 0, 0, 0, false, "試算の推移", "",
         "決算年月|資産合計|負債合計|資本合計|収益合計|費用合計|明細", "計|1200|700|100|1200|1100"},
        {"T/B of an asset", kKindSisan, "現金", 1, "", 0, 0, 0, 0, false, "試算の推移",
         "資産（現金）", "決算年月|合計|借方合計|貸方合計|合計", "計|1200|1500|300"},
        {"T/B of a liability", kKindSisan, "借入金", 2, "", 0, 0, 0, 0, false, "試算の推移",
         "負債（借入金）", "決算年月|合計|借方合計|貸方合計|合計", "計||0|700|700"},
        {"B/S of an asset", kKindTaisyaku, "現金", 1, "", 0, 0, 0, 0, false, "貸借の推移",
         "資産（現金）", "決算年月|期末有高|期末有高", "期末有高|1200"},
        {"P&L of an expense and a description", kKindSoneki, "食費", 5, "米", 0, 0, 0, 0, false,
         "損益の推移", "費用（食費：米）", "決算年月|費用|費用", "計|1100"},
        {"P&L of a description", kKindSoneki, "米", 5, "", 0, 0, 0, 0, false, "摘要損益の推移",
         "費用（米）", "決算年月|費用|費用", "計|1100"},
        {"description trend", kKindSoneki, "米", 5, "", 0, 0, 0, 1, false, "摘要損益の推移",
         "摘要推移（米）", "決算年月|総収益|総費用|当期利益|当期利益", "計|1200|1100|100"},
        {"P&L class total", kKindSoneki, "", 0, "", 4, 0, 0, 0, false, "損益の推移", "総収益",
         "決算年月|総収益|総収益", "計|1200"},
        {"B/S class total", kKindTaisyaku, "", 0, "", 1, 0, 0, 0, false, "貸借の推移", "総資産",
         "決算年月|期末資産|期末資産", "期末資産|1200"},
        {"B/S liability total", kKindTaisyaku, "", 0, "", 2, 0, 0, 0, false, "貸借の推移", "総負債",
         "決算年月|期末負債|期末負債", "期末負債|700"},
        {"P&L profit", kKindSoneki, "", 0, "", 3, 1, 0, 0, false, "損益の推移", "当期利益",
         "決算年月|当期利益|当期利益", "計|100"},
        {"B/S profit", kKindTaisyaku, "", 0, "", 3, 1, 0, 0, false, "貸借の推移", "未処分利益",
         "決算年月|期末有高|期末有高", "期末有高|100"},
        {"net worth", kKindTaisyaku, "", 0, "", 3, 0, 1, 0, false, "貸借の推移", "総資本",
         "決算年月|期末資本|期末資本", "期末資本|500"},
    };
    for (const SuiiLayoutCase& c : cases) {
        SCOPED_TRACE(c.name);
        TableFixture f;
        SetUpSuii(f, c);
        SyukeiLayoutTexts texts = SyukeiLayout(f.Source());
        EXPECT_EQ(ToUtf8(texts.title), c.title);
        EXPECT_EQ(ToUtf8(texts.subtitle), c.subtitle);
        EXPECT_EQ(CellsText(texts.header), c.header);
        EXPECT_EQ(CellsText(texts.totals), c.totals);
    }
}

// The first level decides the wording: 1 and 2 give 科目, 3 and 4 give 摘要 in the header and in the
// title. The second level has no say, as levels 4 and 1 still give a description table. Without a
// breakdown the share column reads 貸借(%) in place of 内訳(%). A trial balance leaves its outer
// totals blank when they are 0 but still prints the debit and credit sums of 1600.
TEST(MesaiLayout, CaptionsByKindAndBreakdown) {
    struct Case {
        const char* name;
        SyukeiKind kind;
        int level1, level2;
        double total;  // of the positive and of the negative balances
        const char* title;
        const char* header;
        const char* totals;
    } cases[] = {
        {"P&L without breakdown", kKindSoneki, 0, 0, 1000, "損益計算書",
         "摘要|費用|収益|貸借(%)|||推|元", "計|1000|1000"},
        {"P&L by account", kKindSoneki, 1, 2, 1000, "損益計算書", "科目|費用|収益|内訳(%)|||推|元",
         "計|1000|1000"},
        {"B/S by description", kKindTaisyaku, 3, 0, 1000, "摘要貸借対照表",
         "摘要|資産|負債・資本|内訳(%)|||推|元", "計|1000|1000"},
        {"T/B by description", kKindSisan, 4, 1, 1000, "摘要試算表",
         "合計|借方合計|摘要|貸方合計|合計||推|元", "1000|1600|計|1600|1000"},
        {"empty T/B", kKindSisan, 2, 0, 0, "試算表", "合計|借方合計|科目|貸方合計|合計||推|元",
         "|1600|計|1600"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        TableFixture f;
        f.query.type = kTypeMesai;
        f.query.kind = c.kind;
        f.query.level1 = static_cast<SyukeiLevel>(c.level1);
        f.query.level2 = static_cast<SyukeiLevel>(c.level2);
        // Both sides get the same total, as in balanced books; the cases therefore do not tell
        // which of the two fields fills which column.
        f.results.mesai.positiveTotal = f.results.mesai.negativeTotal = c.total;
        f.results.mesai.totalDebit = f.results.mesai.totalCredit = 1600;
        SyukeiLayoutTexts texts = SyukeiLayout(f.Source());
        EXPECT_EQ(ToUtf8(texts.title), c.title);
        EXPECT_EQ(texts.subtitle, "");
        EXPECT_EQ(CellsText(texts.header), c.header);
        EXPECT_EQ(CellsText(texts.totals), c.totals);
    }
}

// For 現金 the amount columns are called 収入 and 支出. No ledger rows are added, so the totals come
// from the two sums alone: 1000 - 300 = 700 appears in both balance columns.
TEST(MototyoLayout, LedgerCaptionsAndTotals) {
    TableFixture f;
    f.book.GetDic().FindSyukeiCodes();
    f.query.type = kTypeMototyo;
    f.query.kind = kKindTaisyaku;
    f.query.item1 = static_cast<std::int16_t>(f.Kamoku("現金"));
    f.query.item1Class = kClassAsset;
    f.results.mototyo.debitSum = 1000;
    f.results.mototyo.creditSum = 300;
    SyukeiLayoutTexts texts = SyukeiLayout(f.Source());
    EXPECT_EQ(ToUtf8(texts.title), "総勘定元帳");
    EXPECT_EQ(ToUtf8(texts.subtitle), "資産（現金）");
    EXPECT_EQ(CellsText(texts.header),
              "月日|科目|摘要|相手方科目|相手方摘要|収入|支出|当期分残高|残高");
    EXPECT_EQ(CellsText(texts.totals), "計|||||1000|300|700|700");
    // Columns 5 to 8 are amounts; the 計 label and the blank cells under the text columns are not.
    EXPECT_EQ(texts.totalsAmount, (std::array<bool, 10>{false, false, false, false, false, true,
                                                        true, true, true, false}));
}

// The flags follow the table type and kind even when the results are empty. The shorter
// initialisers rely on std::array filling the remaining elements with false, so each comparison
// also proves that no later column is flagged.
TEST(SyukeiLayout, AmountCellsOfTheTotalsRow) {
    TableFixture f;
    f.query.type = kTypeMesai;
    f.query.kind = kKindSisan;
    // Column 2 is false because the trial balance puts its 計 label between the two pairs of
    // amounts.
    std::array<bool, 10> sisan{true, true, false, true, true};
    EXPECT_EQ(SyukeiLayout(f.Source()).totalsAmount, sisan);
    f.query.kind = kKindSoneki;
    std::array<bool, 10> statement{false, true, true};
    EXPECT_EQ(SyukeiLayout(f.Source()).totalsAmount, statement);
    f.query.type = kTypeSuii;
    std::array<bool, 10> trend{false, true, true, true};
    EXPECT_EQ(SyukeiLayout(f.Source()).totalsAmount, trend);
}

// The weight 4 goes with the name column, which is column 2 in a trial balance and column 0 in the
// statements. Signs and zeros are part of the contract and are compared exactly, so a change to
// one column's weight has to be repeated here.
TEST(SyukeiLayout, ColumnWeightsByTable) {
    struct Case {
        const char* name;
        SyukeiType type;
        SyukeiKind kind;
        std::array<int, 10> weights;
    } cases[] = {
        {"trend", kTypeSuii, kKindSisan, {1, 1, 1, 1, 1, 1, -4, 0, 0, -2}},
        {"trial balance", kTypeMesai, kKindSisan, {3, 3, 4, 3, 3, 0, -2, -2, 0, -2}},
        {"P&L", kTypeMesai, kKindSoneki, {4, 3, 3, 3, 3, 0, -2, -2, 0, -2}},
        {"balance sheet", kTypeMesai, kKindTaisyaku, {4, 3, 3, 3, 3, 0, -2, -2, 0, -2}},
        {"ledger", kTypeMototyo, kKindTaisyaku, {-6, 0, 0, 1, 1, 1, 1, 1, 1, -2}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        TableFixture f;
        f.query.type = c.type;
        f.query.kind = c.kind;
        // The ledger layout is tested with a concrete asset account as its subject; the same
        // selection is set for the other tables, where the weights are expected not to change with
        // it.
        f.query.item1 = static_cast<std::int16_t>(f.Kamoku("現金"));
        f.query.item1Class = kClassAsset;
        EXPECT_EQ(SyukeiLayout(f.Source()).columnWeights, c.weights);
    }
}

// A frame cell number is ten times the frame row plus the column. Row 0 is the period, 1 the
// title, 2 the subtitle, 3 the header and 5 the totals, so 33 reads header[3] and 55 reads
// totals[5]. Numbers that belong to none of these texts, such as 40 and 68, return an empty text.
TEST(SyukeiLayoutTexts, CellTextByFrameCell) {
    SyukeiLayoutTexts texts;
    texts.period = "p";
    texts.title = "t";
    texts.subtitle = "s";
    texts.header[3] = "h";
    texts.totals[5] = "n";
    EXPECT_EQ(texts.CellText(0), "p");
    EXPECT_EQ(texts.CellText(10), "t");
    EXPECT_EQ(texts.CellText(20), "s");
    EXPECT_EQ(texts.CellText(33), "h");
    EXPECT_EQ(texts.CellText(55), "n");
    EXPECT_EQ(texts.CellText(40), "");
    EXPECT_EQ(texts.CellText(68), "");
}

}  // namespace
}  // namespace ledgora
