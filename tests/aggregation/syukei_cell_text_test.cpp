// Body cells of the trend, detail and ledger tables: texts, sides, colours, bars and buttons.
#include "aggregation/syukei_cell_text.h"

#include <gtest/gtest.h>

#include <sstream>
#include <string>
#include <vector>

#include "dic/book_settings.h"
#include "syukei_table_fixture.h"

namespace ledgora {
namespace {

using testing::RowTexts;
using testing::TableFixture;

// Expected text colours shared by the tests below. kRevenue is the colour of a ledger row whose
// counter account is 売上, kOpposite marks an amount standing on the side opposite to its class, and
// kBlack is expected for trend amounts and for the 諸口 ledger line.
constexpr Rgb kRevenue{255, 0, 0};
constexpr Rgb kOpposite{191, 0, 191};
constexpr Rgb kBlack{0, 0, 0};

// The first argument chooses between the profit and the loss wording, the second between the
// formula and the plain name. With a statement structure the loss form swaps the operands, so the
// caption reads 費用 minus 収益 and not a negated profit.
TEST(ProfitCaption, NamesTheCalculationOnlyForStatementStructures) {
    EXPECT_EQ(ToUtf8(ProfitCaption(true, true)), "（収益－費用）");
    EXPECT_EQ(ToUtf8(ProfitCaption(false, true)), "（費用－収益）");
    EXPECT_EQ(ToUtf8(ProfitCaption(true, false)), "当期利益");
    EXPECT_EQ(ToUtf8(ProfitCaption(false, false)), "当期損失");
}

// A non-zero balance ignores class and kind: 5 on class 2 goes to debit, -5 on class 1 to credit.
// Zero falls back to the class: 1 and 5 are debit, 2 and 4 are credit. Class 3 depends on the kind
// as well, debit in a P&L and credit elsewhere. Class 6 at zero appears on neither side, so a
// caller cannot assume that one of the two calls returns true.
TEST(ShowOnSide, SignDecidesAndZeroGoesToTheClassSide) {
    struct Case {
        double balance;
        int dicClass, kind;
        bool debit, credit;
    } cases[] = {
        {5, 2, kKindTaisyaku, true, false}, {-5, 1, kKindTaisyaku, false, true},
        {0, 1, kKindTaisyaku, true, false}, {0, 5, kKindSoneki, true, false},
        {0, 2, kKindTaisyaku, false, true}, {0, 4, kKindSoneki, false, true},
        {0, 3, kKindSoneki, true, false},   {0, 3, kKindTaisyaku, false, true},
        {0, 3, kKindSisan, false, true},    {0, 6, kKindSisan, false, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(::testing::Message()
                     << c.balance << " class " << c.dicClass << " kind " << c.kind);
        EXPECT_EQ(ShowOnSide(c.balance, c.dicClass, c.kind, true), c.debit);
        EXPECT_EQ(ShowOnSide(c.balance, c.dicClass, c.kind, false), c.credit);
    }
}

// Two monthly rows: March with balances 資産 1200, 負債 700, 資本 100, 収益 1000, 費用 600;
// April with a loss of 300.
class SuiiCells : public ::testing::Test {
protected:
    // The two lists of each row are debits and credits indexed by class 1 to 5, with index 0
    // unused. March assets are thus 1500 - 300 = 1200 and March profit 1000 - 600 = 400. The
    // maxima are written by hand and must agree with the rows: 400 is the larger of the profit 400
    // and the loss 300, and 500 is the March net worth 1200 - 700.
    SuiiCells() {
        f.query.type = kTypeSuii;
        f.query.granularity = kGranularityMonth;
        f.SuiiRowOf({2026, 3}, {0, 1500, 0, 0, 0, 600}, {0, 300, 700, 100, 1000, 0});
        f.SuiiRowOf({2026, 4}, {0, 0, 0, 0, 0, 500}, {0, 0, 0, 0, 200, 0});
        f.results.suii.maxProfit = 400;
        f.results.suii.maxRightSide = 700;
        f.results.suii.maxNetWorth = 500;
        f.results.suii.maxSelected = 600;
    }

    // The part of the query that decides which trend columns exist. An empty item1 means that no
    // account is selected; profit and netWorth are flags for a single derived column.
    struct Selection {
        SyukeiKind kind;
        const char* item1;
        int item1Class, item2Class, profit, netWorth;
    };
    // Writes each field of the selection into the query, so a case run later on the same fixture
    // keeps nothing from the case before it.
    void Select(const Selection& s) {
        f.query.kind = s.kind;
        // Account names are resolved to codes through the fixture's book; code 0 stands for no
        // selection.
        f.query.item1 = static_cast<std::int16_t>(s.item1[0] ? f.Kamoku(s.item1) : 0);
        f.query.item1Class = static_cast<std::int16_t>(s.item1Class);
        f.query.item2Class = static_cast<std::int16_t>(s.item2Class);
        f.query.profitColumn = s.profit;
        f.query.netWorthColumn = s.netWorth;
    }

    TableFixture f;
};

// The rows stay the same and the query alone changes the columns. Without a selection a trial
// balance lists five class balances. With one it shows the balance on its side around the debit
// and credit sums: the asset gives 1500 - 300 = 1200 on the left, the liability 700 on the right,
// and a zero balance leaves both sides blank. April separates net worth from profit: it is assets
// minus liabilities, hence 0, although the month lost 300.
TEST_F(SuiiCells, ColumnsFollowTheKindAndTheSelectedClass) {
    struct Case {
        const char* name;
        Selection selection;
        const char* march;
        const char* april;
    } cases[] = {
        {"損益",
         {kKindSoneki, "", 0, 0, 0, 0},
         "2026年 3月|1000|600|400|||||",
         "2026年 4月|200|500|-300|||||"},
        {"貸借",
         {kKindTaisyaku, "", 0, 0, 0, 0},
         "2026年 3月|1200|700|500|||||",
         "2026年 4月|0|0|0|||||"},
        {"試算",
         {kKindSisan, "", 0, 0, 0, 0},
         "2026年 3月|1200|700|100|1000|600|||",
         "2026年 4月|0|0|0|200|500|||"},
        {"試算 of an asset",
         {kKindSisan, "現金", 1, 0, 0, 0},
         "2026年 3月|1200|1500|300|||||",
         "2026年 4月||0|0|||||"},
        {"試算 of a liability",
         {kKindSisan, "借入金", 2, 0, 0, 0},
         "2026年 3月||0|700|700||||",
         "2026年 4月||0|0|||||"},
        {"損益 of an expense",
         {kKindSoneki, "食費", 5, 0, 0, 0},
         "2026年 3月|600|||||||",
         "2026年 4月|500|||||||"},
        {"profit",
         {kKindSoneki, "", 0, 3, 1, 0},
         "2026年 3月|400|||||||",
         "2026年 4月|-300|||||||"},
        {"net worth",
         {kKindTaisyaku, "", 0, 3, 0, 1},
         "2026年 3月|500|||||||",
         "2026年 4月|0|||||||"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Select(c.selection);
        // RowTexts joins nine cells, so the trailing separators also check that the unused columns
        // carry no text.
        EXPECT_EQ(RowTexts(f.Source(), 0), c.march);
        EXPECT_EQ(RowTexts(f.Source(), 1), c.april);
    }
}

// A bar takes the size of the amount without its sign and shows a loss through the colour: April's
// -300 becomes 300 of 400 in colour 5 in place of 4. In the unselected balance sheet, liabilities
// and net worth share the maximum 700, which keeps their two bars comparable; the net worth column
// on its own is scaled to its own maximum 500. Trend bars carry no label, hence the false in each
// expected value.
TEST_F(SuiiCells, BarsTakeTheirValueMaximumAndColour) {
    struct Case {
        const char* name;
        Selection selection;
        // The bar column moves with the selection: it follows the amount columns, so it is column
        // 4 or 5 without a selection and column 2 when a single amount column is shown.
        int row, column;
        RatioBar bar;
    } cases[] = {
        {"profit", {kKindSoneki, "", 0, 0, 0, 0}, 0, 4, {400, 400, 4, false}},
        {"loss", {kKindSoneki, "", 0, 0, 0, 0}, 1, 4, {300, 400, 5, false}},
        {"liabilities", {kKindTaisyaku, "", 0, 0, 0, 0}, 0, 4, {700, 700, 2, false}},
        {"net worth", {kKindTaisyaku, "", 0, 0, 0, 0}, 0, 5, {500, 700, 3, false}},
        {"selected expense", {kKindSoneki, "食費", 5, 0, 0, 0}, 0, 2, {600, 600, 5, false}},
        {"profit column", {kKindSoneki, "", 0, 3, 1, 0}, 1, 2, {300, 400, 5, false}},
        {"net worth column", {kKindTaisyaku, "", 0, 3, 0, 1}, 0, 2, {500, 500, 3, false}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Select(c.selection);
        SyukeiTableCell cell = SyukeiCell(f.Source(), c.row, c.column);
        EXPECT_EQ(cell.kind, SyukeiCellKind::Bar);
        EXPECT_EQ(cell.bar, c.bar);
    }
}

// Column 6 holds the button in the unselected P&L trend. Once an account is selected the same cell
// must stop offering it.
TEST_F(SuiiCells, DetailButtonOnlyWithoutSelectionAndAmountsRightAligned) {
    Select({kKindSoneki, "", 0, 0, 0, 0});
    EXPECT_TRUE(SyukeiCell(f.Source(), 0, 6).button);
    SyukeiTableCell amount = SyukeiCell(f.Source(), 0, 1);
    EXPECT_EQ(amount.kind, SyukeiCellKind::Amount);
    EXPECT_EQ(amount.align, TextAlign::Right);
    EXPECT_EQ(amount.color, kBlack);
    Select({kKindSoneki, "食費", 5, 0, 0, 0});
    EXPECT_FALSE(SyukeiCell(f.Source(), 0, 6).button);
}

// A monthly row later than lastData keeps its date and loses amounts, bar and button together.
// Blank text differs here from a zero amount, which would be shown as 0.
TEST_F(SuiiCells, MonthsAfterTheLastDataShowOnlyTheirDate) {
    Select({kKindSoneki, "", 0, 0, 0, 0});
    f.lastData = {2026, 3};
    EXPECT_EQ(RowTexts(f.Source(), 1), "2026年 4月||||||||");
    EXPECT_EQ(SyukeiCell(f.Source(), 1, 4).kind, SyukeiCellKind::Empty);
    EXPECT_FALSE(SyukeiCell(f.Source(), 1, 6).button);
    // The cut applies to monthly rows. With the same lastData, the same row viewed by year shows
    // its amounts again.
    f.query.granularity = kGranularityYear;
    EXPECT_EQ(RowTexts(f.Source(), 1), "2026年 4月|200|500|-300|||||");
}

// Months below ten are padded with a space, so the labels keep the same width. Era years are
// counted within the era: 2019 - 2018 = 1 gives 令和1年 and 2018 - 1988 = 30 gives 平成30年. The button
// in this first column belongs to yearly rows, with or without the era.
TEST(SuiiPeriodEndCell, YearLabelsWithAndWithoutEraAndTheYearlyButton) {
    struct Case {
        bool era;
        SyukeiGranularity granularity;
        YearMonth end;
        const char* text;
        bool button;
    } cases[] = {
        {false, kGranularityMonth, {2026, 3}, "2026年 3月", false},
        {false, kGranularityYear, {2026, 12}, "2026年12月", true},
        {true, kGranularityMonth, {2019, 4}, "令和1年 4月", false},
        {true, kGranularityYear, {2018, 12}, "平成30年12月", true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.text);
        // A new fixture for each case keeps row 0 the row under test and stops the era setting
        // from carrying over.
        TableFixture f;
        SetSetting(f.book.GetDic(), Setting::EraDisplay, c.era ? 1 : 0);
        f.query.type = kTypeSuii;
        f.query.granularity = c.granularity;
        f.SuiiRowOf(c.end, {}, {});
        SyukeiTableCell cell = SyukeiCell(f.Source(), 0, 0);
        EXPECT_EQ(ToUtf8(cell.text), c.text);
        EXPECT_EQ(cell.align, TextAlign::Center);
        EXPECT_EQ(cell.button, c.button);
    }
}

// One detail row together with the query that shows it. The tests that check neither texts nor
// colours leave the last two fields at their empty defaults.
struct MesaiCase {
    const char* name;
    SyukeiKind kind;
    // The first and second breakdown level of the query; 0 means no breakdown at that level.
    int level1, level2;
    const char* item;  // account or description name; "" for the code below
    // Used when item is empty: 0 makes a class total, 3 the net profit row and 5 the
    // carried-forward row. The size of level is the class and its sign tells the kind of row:
    // positive for accounts and totals, negative for descriptions, so -5 is a description within
    // the expenses.
    int code, level;
    double debit, credit;
    const char* texts = "";   // columns 0..8
    const char* colors = "";  // columns 0..4: k class colour, o opposite side, . no text
};

// Builds the query and appends exactly one row, so the tests read row 0. It leaves granularity,
// descriptionTrend, permille and the totals alone; tests that need them set them afterwards.
void SetUpMesai(TableFixture& f, const MesaiCase& c) {
    f.query.type = kTypeMesai;
    f.query.kind = c.kind;
    f.query.level1 = static_cast<SyukeiLevel>(c.level1);
    f.query.level2 = static_cast<SyukeiLevel>(c.level2);
    int code = c.code;
    if (c.item[0] != '\0') {
        // Accounts and descriptions are looked up separately, and the sign of level chooses the
        // lookup. An item given with the wrong sign would be searched among the wrong names.
        code = c.level > 0 ? f.Kamoku(c.item) : f.Tekiyo(c.item);
    }
    f.MesaiRowOf(code, c.level, c.debit, c.credit);
}

// A class total is named by the kind when there is no breakdown (総収益, 期末資産, 総負債) and by 合計 when
// there is one. Profit stands on opposite sides in the two statements: debit 1000 against credit
// 600 is a profit in the P&L and a loss in the balance sheet. At zero, net profit takes the profit
// wording but the carried-forward row takes the loss wording.
TEST(MesaiCells, NamesOfClassTotalsCarryForwardAndProfit) {
    struct Case {
        const char* name;
        SyukeiKind kind;
        int level1, level2;
        int code, level;
        double debit, credit;
        const char* shown;
    } cases[] = {
        {"P&L class total without breakdown", kKindSoneki, 0, 0, 0, 4, 0, 1000, "総収益"},
        {"B/S class total without breakdown", kKindTaisyaku, 0, 0, 0, 1, 1500, 300, "期末資産"},
        {"T/B class total without breakdown", kKindSisan, 0, 0, 0, 2, 0, 700, "総負債"},
        {"T/B class total", kKindSisan, 1, 2, 0, 5, 600, 0, "費用合計"},
        {"P&L class total", kKindSoneki, 1, 0, 0, 4, 0, 1000, "収益合計"},
        {"profit carried forward", kKindTaisyaku, 1, 2, 5, 3, 0, 300, "前期繰越利益"},
        {"loss carried forward", kKindTaisyaku, 1, 2, 5, 3, 300, 0, "前期繰越損失"},
        {"nothing carried forward", kKindTaisyaku, 1, 2, 5, 3, 0, 0, "前期繰越損失"},
        {"P&L profit without breakdown", kKindSoneki, 0, 0, 3, 3, 1000, 600, "当期利益"},
        {"P&L loss", kKindSoneki, 1, 2, 3, 3, 600, 1000, "当期損失"},
        {"P&L break-even", kKindSoneki, 1, 2, 3, 3, 600, 600, "当期利益"},
        {"B/S profit", kKindTaisyaku, 1, 2, 3, 3, 600, 1000, "当期利益"},
        {"B/S loss", kKindTaisyaku, 1, 2, 3, 3, 1000, 600, "当期損失"},
        {"B/S break-even", kKindTaisyaku, 1, 2, 3, 3, 600, 600, "当期利益"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        TableFixture f;
        SetUpMesai(f, {c.name, c.kind, c.level1, c.level2, "", c.code, c.level, c.debit, c.credit});
        // A trial balance has the debit balance and the debit sum to the left of the name, which
        // puts the name in column 2.
        int nameColumn = c.kind == kKindSisan ? 2 : 0;
        EXPECT_EQ(ToUtf8(SyukeiCellText(f.Source(), 0, nameColumn)), c.shown);
    }
}

// The code exists but its name is empty. The row still needs something visible, so the name cell
// shows 空白.
TEST(MesaiCells, AnEmptyNameShowsAsBlank) {
    TableFixture f;
    f.query.type = kTypeMesai;
    f.query.level1 = kLevelKamoku;
    f.MesaiRowOf(f.nameless, 5, 600, 0);
    EXPECT_EQ(ToUtf8(SyukeiCellText(f.Source(), 0, 0)), "空白");
}

// Statements show one unsigned balance on its side: a refund of 200 on an expense appears as 200
// under credit in the opposite colour. A trial balance shows both sums and puts the balance at the
// outer edge, so an asset with 300 - 1500 = -1200 reads 1200 on the far right. There the opposite
// colour marks the balance alone, while sums and name keep the class colour. A balance of zero, as
// with 500 against 500 of revenue, is printed as 0 on the class's own side.
TEST(MesaiCells, AmountsStandOnTheirSideInTheClassOrTheOppositeColour) {
    const MesaiCase cases[] = {
        {"expense", kKindSoneki, 1, 2, "食費", 0, 5, 600, 0, "食費|600|||||||", "kk..."},
        {"expense refund", kKindSoneki, 1, 2, "食費", 0, 5, 0, 200, "食費||200||||||", "k.o.."},
        {"revenue", kKindSoneki, 1, 2, "売上", 0, 4, 0, 1000, "売上||1000||||||", "k.k.."},
        {"P&L profit row", kKindSoneki, 1, 2, "", 3, 3, 1000, 600, "当期利益|400|||||||", "kk..."},
        {"P&L loss row", kKindSoneki, 1, 2, "", 3, 3, 600, 1000, "当期損失||400||||||", "k.o.."},
        {"asset", kKindTaisyaku, 1, 2, "現金", 0, 1, 1500, 300, "現金|1200|||||||", "kk..."},
        {"liability", kKindTaisyaku, 1, 2, "借入金", 0, 2, 0, 700, "借入金||700||||||", "k.k.."},
        {"liability overpaid", kKindTaisyaku, 1, 2, "借入金", 0, 2, 100, 0, "借入金|100|||||||",
         "ko..."},
        {"T/B asset", kKindSisan, 1, 2, "現金", 0, 1, 1500, 300, "1200|1500|現金|300|||||",
         "kkkk."},
        {"T/B asset overdrawn", kKindSisan, 1, 2, "現金", 0, 1, 300, 1500,
         "|300|現金|1500|1200||||", ".kkko"},
        {"T/B liability overpaid", kKindSisan, 1, 2, "借入金", 0, 2, 100, 0,
         "100|100|借入金|0|||||", "okkk."},
        {"T/B revenue balanced", kKindSisan, 1, 2, "売上", 0, 4, 500, 500, "|500|売上|500|0||||",
         ".kkkk"},
        {"description of an expense", kKindSoneki, 3, 0, "米", 0, -5, 600, 0, "米|600|||||||",
         "kk..."},
    };
    for (const MesaiCase& c : cases) {
        SCOPED_TRACE(c.name);
        TableFixture f;
        SetUpMesai(f, c);
        EXPECT_EQ(RowTexts(f.Source(), 0), c.texts);
        // abs() is needed because description rows have a negative level but are coloured like
        // their class.
        Rgb own = SyukeiClassColor(std::abs(c.level));
        for (int column = 0; column < 5; ++column) {
            SyukeiTableCell cell = SyukeiCell(f.Source(), 0, column);
            char expected = c.colors[column];
            // Cells without text are not held to any colour or alignment.
            if (expected == '.') {
                EXPECT_TRUE(cell.text.empty()) << column;
                continue;
            }
            EXPECT_EQ(cell.color, expected == 'o' ? kOpposite : own) << column;
            EXPECT_EQ(cell.align,
                      cell.kind == SyukeiCellKind::Amount ? TextAlign::Right : TextAlign::Left);
        }
    }
}

// "value/maximum colour" of a labelled bar cell, "" for a cell without a bar.
std::string BarText(const SyukeiTableCell& cell) {
    // An amount or empty cell gives an empty string, so one expected string can state both that a
    // bar exists and what it contains.
    if (cell.kind != SyukeiCellKind::Bar) {
        return "";
    }
    std::ostringstream text;
    // A bar without its label gets a suffix that none of the expected strings contains, so a
    // missing label fails the comparison.
    text << cell.bar.value << "/" << cell.bar.maximum << " " << cell.bar.colorIndex
         << (cell.bar.label ? "" : " unlabelled");
    return text.str();
}

// Without a breakdown the bar measures the row's balance against the total, so a loss of 600 -
// 1000 gives 400/1000 even though permille is 0. With a breakdown it shows permille out of 1000 in
// the class colour, or in colour 0 for a balance on the opposite side. When two levels are shown,
// the first-level row has no bar and the second-level row has one. The net profit row of a
// breakdown has none either, and a share of -1 is passed through unchanged in colour 0.
TEST(MesaiCells, ShareBarsByBreakdown) {
    struct Case {
        MesaiCase row;
        int permille;
        const char* bar;
    } cases[] = {
        {{"class total without breakdown", kKindSoneki, 0, 0, "", 0, 5, 600, 0}, 0, "600/1000 5"},
        {{"loss without breakdown", kKindSoneki, 0, 0, "", 3, 3, 600, 1000}, 0, "400/1000 3"},
        {{"expense", kKindSoneki, 1, 0, "食費", 0, 5, 600, 0}, 600, "600/1000 5"},
        {{"expense refund", kKindSoneki, 1, 0, "食費", 0, 5, 0, 200}, 250, "250/1000 0"},
        {{"revenue", kKindSoneki, 1, 0, "売上", 0, 4, 0, 1000}, 1000, "1000/1000 4"},
        {{"asset", kKindTaisyaku, 1, 0, "現金", 0, 1, 900, 0}, 750, "750/1000 1"},
        {{"P&L profit row", kKindSoneki, 1, 0, "", 3, 3, 1000, 600}, 400, ""},
        {{"first level with a second", kKindSoneki, 1, 3, "食費", 0, 5, 600, 0}, 600, ""},
        {{"second level", kKindSoneki, 1, 3, "米", 0, -5, 300, 0}, 500, "500/1000 5"},
        {{"no share", kKindSoneki, 1, 0, "食費", 0, 5, 600, 600}, -1, "-1/1000 0"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.row.name);
        TableFixture f;
        SetUpMesai(f, c.row);
        // Set after SetUpMesai, because rows[0] does not hold the row before that call.
        f.results.mesai.rows[0].permille = static_cast<std::int16_t>(c.permille);
        f.results.mesai.positiveTotal = 1000;
        EXPECT_EQ(BarText(SyukeiCell(f.Source(), 0, 3)), c.bar);
    }
}

// Column 6 opens a trend, column 7 a ledger. A ledger needs a concrete account or description, so
// totals, net profit and carry-forward rows have none, and neither has an account viewed over the
// whole range. The carry-forward row has no trend. A capital description loses its trend in a
// balance sheet when descriptionTrend is set, yet keeps it in a trial balance.
TEST(MesaiCells, TrendAndLedgerButtons) {
    struct Case {
        const char* name;
        SyukeiKind kind;
        SyukeiGranularity granularity;
        int descriptionTrend;
        const char* item;
        int code, level;
        bool trend, ledger;
    } cases[] = {
        {"account", kKindSoneki, kGranularityYear, 0, "食費", 0, 5, true, true},
        {"account over the whole range", kKindSoneki, kGranularitySogo, 0, "食費", 0, 5, true,
         false},
        {"class total", kKindSoneki, kGranularityYear, 0, "", 0, 5, true, false},
        {"net profit", kKindSoneki, kGranularityYear, 0, "", 3, 3, true, false},
        {"carried forward", kKindTaisyaku, kGranularityYear, 0, "", 5, 3, false, false},
        {"capital description, own trend", kKindTaisyaku, kGranularityYear, 1, "米", 0, -3, false,
         true},
        {"capital description in a T/B", kKindSisan, kGranularityYear, 1, "米", 0, -3, true, true},
        {"capital description", kKindTaisyaku, kGranularityYear, 0, "米", 0, -3, true, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        TableFixture f;
        SetUpMesai(f, {c.name, c.kind, 3, 0, c.item, c.code, c.level, 100, 0, "", ""});
        // These two fields are outside SetUpMesai and have to be in the query before the cells are
        // read.
        f.query.granularity = c.granularity;
        f.query.descriptionTrend = c.descriptionTrend;
        EXPECT_EQ(SyukeiCell(f.Source(), 0, 6).button, c.trend);
        EXPECT_EQ(SyukeiCell(f.Source(), 0, 7).button, c.ledger);
        EXPECT_EQ(SyukeiCellText(f.Source(), 0, 6), "");
    }
}

// Three backgrounds are told apart: {0, 210, 210} for class totals of a breakdown and for P&L net
// profit, {192, 220, 192} for first-level rows that have a second level below them, and white for
// the rest. The level matters more than the account: 普通預金 is white under 預金 with levels 1 and 2,
// but is itself a first-level row with levels 2 and 3.
TEST(MesaiCells, RowBackgrounds) {
    struct Case {
        const char* name;
        SyukeiKind kind;
        int level1, level2;
        const char* item;
        int code, level;
        Rgb background;
    } cases[] = {
        {"class total", kKindSoneki, 1, 0, "", 0, 5, {0, 210, 210}},
        {"class total without breakdown", kKindSoneki, 0, 0, "", 0, 5, {255, 255, 255}},
        {"P&L net profit", kKindSoneki, 3, 0, "", 3, -3, {0, 210, 210}},
        {"B/S net profit", kKindTaisyaku, 1, 0, "", 3, 3, {255, 255, 255}},
        {"B/S net profit as a first level", kKindTaisyaku, 1, 3, "", 3, 3, {192, 220, 192}},
        {"group with sub-accounts", kKindTaisyaku, 1, 2, "預金", 0, 1, {192, 220, 192}},
        {"sub-account", kKindTaisyaku, 1, 2, "普通預金", 0, 1, {255, 255, 255}},
        {"sub-account one by one", kKindTaisyaku, 2, 3, "普通預金", 0, 1, {192, 220, 192}},
        {"description under an account", kKindTaisyaku, 2, 3, "米", 0, -1, {255, 255, 255}},
        {"account without a second level", kKindTaisyaku, 1, 0, "現金", 0, 1, {255, 255, 255}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        TableFixture f;
        SetUpMesai(f,
                   {c.name, c.kind, c.level1, c.level2, c.item, c.code, c.level, 100, 0, "", ""});
        EXPECT_EQ(SyukeiRowBackground(f.Source(), 0), c.background);
    }
}

// A cash ledger of two rows: a sale against 売上 and a one-sided line against 諸口.
class MototyoCells : public ::testing::Test {
protected:
    // The balances run on from row to row: 1000 after the sale, then 1000 - 300 = 700. The second
    // row has description code 0 on the counter side, which gives the tests a cell without text.
    MototyoCells() {
        f.query.type = kTypeMototyo;
        f.query.kind = kKindTaisyaku;
        f.query.item1 = static_cast<std::int16_t>(f.Kamoku("現金"));
        f.query.item1Class = kClassAsset;
        Append(1000, 0, 1000, f.Kamoku("売上"), f.Tekiyo("店頭"));
        Append(0, 300, 700, kCodeSyokuti, 0);
    }

    // The row is filled in place through Current() and then completed by AppendRow(), so rows are
    // built one at a time in that order. The balance is passed in and not computed; callers must
    // keep it consistent with the amounts.
    void Append(double debit, double credit, double balance, int counter, int counterTekiyo) {
        MototyoRow& row = f.results.mototyo.Current();
        // Brace initialisation follows the field order of MototyoRow and rejects narrowing from a
        // runtime int, which is why the codes are cast. The date packs the month into the high
        // byte and the day into the low byte: 3 * 256 + 15 = 783 is shown as 3/15.
        row = {debit,
               credit,
               balance,
               static_cast<std::int16_t>(3 * 256 + 15),
               static_cast<std::int16_t>(f.Kamoku("現金")),
               static_cast<std::int16_t>(f.Tekiyo("米")),
               static_cast<std::int16_t>(counter),
               static_cast<std::int16_t>(counterTekiyo)};
        f.results.mototyo.AppendRow();
    }

    TableFixture f;
};

// The whole row takes the colour of the counter account's class, so even the 現金 cell is in the
// revenue colour. A row against 諸口 stays black. A counter description of 0 produces an empty cell
// and not an empty text.
TEST_F(MototyoCells, LedgerTextsAlignedInTheCounterpartColour) {
    EXPECT_EQ(RowTexts(f.Source(), 0), "3/15|現金|米|売上|店頭|1000|0|1000|1000");
    EXPECT_EQ(RowTexts(f.Source(), 1), "3/15|現金|米|諸口||0|300|700|700");
    const TextAlign aligns[] = {TextAlign::Center, TextAlign::Left,   TextAlign::Center,
                                TextAlign::Left,   TextAlign::Center, TextAlign::Right,
                                TextAlign::Right,  TextAlign::Right,  TextAlign::Right};
    for (int column = 0; column < 9; ++column) {
        SyukeiTableCell cell = SyukeiCell(f.Source(), 0, column);
        EXPECT_EQ(cell.align, aligns[column]) << column;
        EXPECT_EQ(cell.color, kRevenue) << column;
        EXPECT_EQ(cell.kind, column >= 5 ? SyukeiCellKind::Amount : SyukeiCellKind::Text);
    }
    EXPECT_EQ(SyukeiCell(f.Source(), 1, 3).color, kBlack);
    EXPECT_EQ(SyukeiCell(f.Source(), 1, 4).kind, SyukeiCellKind::Empty);
}

// The rows still come from the cash ledger; changing the query's subject to an expense is enough
// to drop column 8. Column 7 keeps its balance.
TEST_F(MototyoCells, ProfitAndLossSubjectsHaveNoBalanceColumn) {
    f.query.item1 = static_cast<std::int16_t>(f.Kamoku("食費"));
    f.query.item1Class = kClassExpense;
    EXPECT_EQ(SyukeiCell(f.Source(), 0, 8).kind, SyukeiCellKind::Empty);
    EXPECT_EQ(SyukeiCellText(f.Source(), 0, 7), "1000");
}

// All three tables live in the same results, and the query type picks the one that is counted: one
// trend row, two detail rows, and no ledger row because none was appended.
TEST(SyukeiRowCount, CountsTheTableOfTheWindowsType) {
    TableFixture f;
    f.SuiiRowOf({2026, 1}, {}, {});
    f.MesaiRowOf(0, 1, 1, 0);
    f.MesaiRowOf(0, 2, 0, 1);
    f.query.type = kTypeSuii;
    EXPECT_EQ(SyukeiRowCount(f.Source()), 1);
    f.query.type = kTypeMesai;
    EXPECT_EQ(SyukeiRowCount(f.Source()), 2);
    f.query.type = kTypeMototyo;
    EXPECT_EQ(SyukeiRowCount(f.Source()), 0);
}

}  // namespace
}  // namespace ledgora
