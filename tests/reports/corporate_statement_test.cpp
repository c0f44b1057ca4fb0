// The company's 損益計算書 and 貸借対照表 as report tables.
#include <gtest/gtest.h>

#include <algorithm>

#include "reports/corporate_balance_sheet.h"
#include "reports/corporate_profit_loss.h"
#include "reports/statement_book.h"
#include "support/print_array_rows.h"

namespace ledgora {
namespace {

using testing::LineRow;
using testing::PrintArrayRows;
using testing::PrintRow;

// A caption row at the given level. The helper is called instead of writing blanks by hand, so the
// expected tables share one rule for indenting.
std::string L(int level, const std::string& caption) {
    return testing::StatementLabelOf(level, caption);
}

// The same for an account row: C marks the accounts that Year() posts to, L marks captions, totals
// and the ungrouped 資本金 and 法人税等.
std::string C(int level, const std::string& name) {
    return testing::ChildLabelOf(level, name);
}

// One entry of the chart of accounts. The children take over dicClass, so a child that needs
// another class needs another parent.
struct Parent {
    const char* name;
    int dicClass;
    std::vector<const char*> children;
    // False makes the entry an account that is posted to directly, as Year() does with 資本金 and
    // 法人税等. Its children list is then not read.
    bool group = true;
};

// The 23 parents of the corporate layout with the children the tests post to.
const std::vector<Parent> kParents = {
    {"【仕訳辞書】", kClassAsset, {}},
    {"流動資産", kClassAsset, {"現金", "売掛金", "商品"}},
    {"有形固定資産", kClassAsset, {"建物"}},
    {"無形固定資産", kClassAsset, {"ソフトウェア"}},
    {"投資等", kClassAsset, {"投資有価証券"}},
    {"繰延資産", kClassAsset, {"開業費"}},
    {"流動負債", kClassLiability, {"買掛金", "未払法人税等"}},
    {"固定負債", kClassLiability, {"長期借入金"}},
    {"引当金", kClassLiability, {"貸倒引当金"}},
    {"資本金", kClassCapital, {}, false},
    {"法定準備金", kClassCapital, {"利益準備金"}},
    {"任意積立金", kClassCapital, {"別途積立金"}},
    {"売上高", kClassRevenue, {"売上"}},
    {"売上原価", kClassExpense, {"期首商品棚卸高", "仕入", "期末商品棚卸高"}},
    {"販売費一般管理費", kClassExpense, {"給料", "消耗品費"}},
    {"営業外収益", kClassRevenue, {"受取利息"}},
    {"営業外費用", kClassExpense, {"支払利息"}},
    {"特別利益", kClassRevenue, {"固定資産売却益"}},
    {"特別損失", kClassExpense, {"固定資産売却損"}},
    {"法人税等", kClassExpense, {}, false},
    {"取崩額", kClassRevenue, {"別途積立金取崩額"}},
    {"配当及び役員賞与", kClassExpense, {"配当金"}},
    {"積立額", kClassExpense, {"利益準備金積立額"}},
};

// A book with the corporate chart of accounts already in it. Year() posts the lines and the two
// build methods read them, so posting has to come before building.
struct CorporateBook : testing::StatementBook {
    CorporateBook() : StatementBook(kScreenDicEdit) {
        for (const Parent& parent : kParents) {
            if (!parent.group) {
                b.Kamoku(parent.name, parent.dicClass);
                continue;
            }
            // The group is registered before its children, because they name it as their parent.
            b.KamokuGroup(parent.name, parent.dicClass);
            for (const char* child : parent.children) {
                b.Kamoku(child, parent.dicClass, parent.name);
            }
        }
    }

    // 2026: capital and stock brought in, a building, sales, the cost of sales (opening
    // stock 100, purchases 1,000, closing stock 200), wages, interest both ways and the tax.
    void Year() {
        // A line debits the account before the amount and credits the one after it. Cash therefore
        // ends at 1,000,000 − 500,000 − 1,500 + 30 − 10 = 498,520. The opening stock of 100 comes
        // in through 資本金 and moves on to 期首商品棚卸高, so 商品 holds just the closing 200 while the
        // capital stays at 1,000,100.
        b.Lines(2026, 1,
                {{"1/1", "現金", "", 1000000, "資本金", ""},
                 {"1/1", "商品", "", 100, "資本金", ""},
                 {"1/1", "期首商品棚卸高", "", 100, "商品", ""},
                 {"1/9", "建物", "", 500000, "現金", ""}})
            .Lines(2026, 2, {{"2/1", "仕入", "", 1000, "買掛金", ""}})
            .Lines(2026, 3, {{"3/1", "売掛金", "", 5000, "売上", ""}})
            .Lines(2026, 4, {{"4/1", "給料", "", 1500, "現金", ""}})
            .Lines(
                2026, 5,
                {{"5/1", "現金", "", 30, "受取利息", ""}, {"5/2", "支払利息", "", 10, "現金", ""}})
            .Lines(2026, 12,
                   {{"12/31", "商品", "", 200, "期末商品棚卸高", ""},
                    {"12/31", "法人税等", "", 600, "未払法人税等", ""}});
    }

    // Builds the statement for the whole of 2026 into the shared array and returns its rows.
    // EXPECT_TRUE is used because ASSERT_TRUE cannot stand in a function that returns a value;
    // after a failed build the rows are still read.
    std::vector<PrintRow> ProfitLoss() {
        EXPECT_TRUE(BuildCorporateProfitLoss(context, {2026, 1}, {2026, 12}));
        return PrintArrayRows(array);
    }

    // Uses the same array as ProfitLoss(), so what a test reads from the array itself, such as its
    // titles, belongs to the statement built last.
    std::vector<PrintRow> BalanceSheet() {
        EXPECT_TRUE(BuildCorporateBalanceSheet(context, {2026, 1}, {2026, 12}));
        return PrintArrayRows(array);
    }
};

// GoogleTest creates a new fixture object for each test, so the lines posted by one test do not
// reach the next.
class CorporateStatementTest : public ::testing::Test, public CorporateBook {};

// 売上 5,000 − 原価 (100 + 1,000 − 200 = 900) = 4,100; − 給料 1,500 = 2,600; + 30 − 10 =
// 2,620; no extraordinary items; − tax 600 = 2,020, nothing brought forward. The groups of
// the extraordinary section, without amounts, are left out; 法人税等 and 前期繰越利益 are not.
TEST_F(CorporateStatementTest, ProfitLossListsAccountsAndTotalsInTheirColumns) {
    Year();
    // The first cell is the row type: 1 for captions and accounts, 3 for the result rows. Account
    // amounts stand in the inner column, and the group's sum stands in the outer column beside its
    // last account: 900 is printed next to 期末商品棚卸高, whose credit balance shows as a deduction,
    // "(-) 200 ".
    EXPECT_EQ(ProfitLoss(), (std::vector<PrintRow>{
                                {"1", L(0, "（経常損益の部）")},
                                {"1", L(1, "営業損益の部")},
                                {"1", L(2, "売上高")},
                                {"1", C(3, "売上"), "5,000 ", " 5,000 "},
                                {"1", L(2, "売上原価")},
                                {"1", C(3, "期首商品棚卸高"), "100 "},
                                {"1", C(3, "仕入"), "1,000 "},
                                {"1", C(3, "期末商品棚卸高"), "(-) 200 ", " 900 "},
                                {"3", L(6, "売上総利益"), "", " 4,100 "},
                                {"1", L(2, "販売費及び一般管理費")},
                                {"1", C(3, "給料"), "1,500 ", " 1,500 "},
                                {"3", L(6, "営業利益"), "", " 2,600 "},
                                {"1", L(1, "営業外損益の部")},
                                {"1", L(2, "営業外収益")},
                                {"1", C(3, "受取利息"), "30 ", " 30 "},
                                {"1", L(2, "営業外費用")},
                                {"1", C(3, "支払利息"), "10 ", " 10 "},
                                {"3", L(6, "経常利益"), "", " 2,620 "},
                                {"1", L(0, "（特別損益の部）")},
                                {"3", L(6, "税引前当期利益"), "", " 2,620 "},
                                {"1", L(2, "法人税等"), "", " 600 "},
                                {"3", L(6, "当期利益"), "", " 2,020 "},
                                {"1", L(2, "前期繰越利益"), "", " 0 "},
                                {"3", L(6, "当期未処分利益"), "", " 2,020 "},
                            }));
    EXPECT_EQ(ToUtf8(array.PrintTitle), "損益計算書");
    EXPECT_EQ(ToUtf8(array.GetAtTitle(2)), "+");
    EXPECT_EQ(ToUtf8(array.GetAtTitle(3)), "金  額");
    // The build went through without putting a message to the user.
    EXPECT_TRUE(prompter.shown().empty());
}

// Assets 498,520 + 5,000 + 200 and the building 500,000 make 1,003,720; liabilities 1,600,
// capital 1,000,100 and the profit 2,020 make the same. 繰延資産, 固定負債 and 法定準備金
// print (0); the empty groups of the left-out list do not.
TEST_F(CorporateStatementTest, BalanceSheetSetsBothSidesSideBySide) {
    Year();
    // The two sides are filled independently and share rows by position alone: the assets run out
    // after nine rows and blanks fill the rest up to the total. The bracketed 当期利益 repeats an
    // amount already inside 当期未処分利益, so 資本の部 is 1,000,100 + 0 + 2,020 = 1,002,120.
    EXPECT_EQ(BalanceSheet(),
              (std::vector<PrintRow>{
                  {"1", L(0, "（資産の部）"), "(1,003,720) ", L(0, "（負債の部）"), "(1,600) "},
                  {"1", L(0, "流動資産"), "(503,720) ", L(0, "流動負債"), "(1,600) "},
                  {"1", C(1, "現金"), "498,520  ", C(1, "買掛金"), "1,000  "},
                  {"1", C(1, "売掛金"), "5,000  ", C(1, "未払法人税等"), "600  "},
                  {"1", C(1, "商品"), "200  ", L(0, "固定負債"), "(0) "},
                  {"1", L(0, "固定資産"), "(500,000) ", L(0, "（資本の部）"), "(1,002,120) "},
                  {"1", L(1, "<有形固定資産>"), "(500,000) ", L(0, "資本金"), "1,000,100  "},
                  {"1", C(1, "建物"), "500,000  ", L(0, "法定準備金"), "(0) "},
                  {"1", L(0, "繰延資産"), "(0) ", L(0, "剰余金"), "(2,020) "},
                  {"1", "", "", L(1, "当期未処分利益"), "2,020  "},
                  {"1", "", "", L(1, "[当期利益"), "2,020] "},
                  {"4", "合  計", "1,003,720  ", "合  計", "1,003,720  "},
              }));
    EXPECT_EQ(ToUtf8(array.PrintTitle), "貸借対照表");
    // Only the closing date is printed; 2026 is 令和8年.
    EXPECT_EQ(ToUtf8(array.PrintTitleSuffix), "(令和8年12月31日現在)");
    EXPECT_EQ(array.GetAtWidth(0), 10);
    EXPECT_EQ(array.GetAtTotalType(4), 4);
}

std::string Trimmed(const std::string& text) {
    std::size_t first = text.find_first_not_of(' ');
    // A blank text has to leave here, since substr() throws when it starts at npos.
    if (first == std::string::npos) {
        return {};
    }
    // Both positions count bytes: for two blanks, 売上 in UTF-8 and one blank, first is 2, the last
    // non-blank is 7 and the length is 6.
    return text.substr(first, text.find_last_not_of(' ') - first + 1);
}

// The (label, amount) pairs of the balance sheet, the assets side first, without the blanks
// around the labels.
std::vector<PrintRow> SidePairs(const std::vector<PrintRow>& rows) {
    std::vector<PrintRow> left;
    std::vector<PrintRow> right;
    for (PrintRow row : rows) {
        // Rows come without their empty trailing cells, so the copy is widened before cells 3 and
        // 4 are read.
        row.resize(5);
        if (!Trimmed(row[1]).empty()) {
            left.push_back({Trimmed(row[1]), row[2]});
        }
        if (!Trimmed(row[3]).empty()) {
            right.push_back({Trimmed(row[3]), row[4]});
        }
    }
    // The result no longer tells which side a pair came from. The amounts keep their blanks, which
    // the expected pairs must repeat.
    left.insert(left.end(), right.begin(), right.end());
    return left;
}

// The (label, "inner|outer") pairs of the profit-and-loss print.
std::vector<PrintRow> ProfitLossPairs(const std::vector<PrintRow>& rows) {
    std::vector<PrintRow> pairs;
    for (PrintRow row : rows) {
        row.resize(4);
        // The bar keeps the columns apart: a caption row gives "|", a result row "| 2,620 " and a
        // group's last account "5,000 | 5,000 ".
        pairs.push_back({Trimmed(row[1]), row[2] + "|" + row[3]});
    }
    return pairs;
}

// Compares label and amount together, so the right caption with another amount does not count as
// present.
bool Contains(const std::vector<PrintRow>& pairs, const PrintRow& pair) {
    return std::find(pairs.begin(), pairs.end(), pair) != pairs.end();
}

TEST(CorporateStatement, EdgeCases) {
    struct Case {
        const char* name;
        bool year;
        // An initializer_list is a view of an array that lives as long as cases does. Copying a
        // Case to somewhere that outlives cases would leave this member dangling.
        std::initializer_list<LineRow> december;
        std::vector<PrintRow> profitLoss;    // (caption, inner|outer) present
        std::vector<PrintRow> balanceSheet;  // (caption, amount) present
        std::vector<std::string> absent;     // captions printed in neither
    };
    // The amounts follow from Year(). The loss case has 2,620 − 10,000 = −7,380 before tax and
    // −7,980 after 600 of tax. In the refund case the tax is 600 − 900 = −300, so the profit is
    // 2,620 + 300 = 2,920 and 流動負債 is 1,000 − 300 = 700. The last case posts its own lines alone.
    const Case cases[] = {
        {"a net loss prints the loss captions with Δ",
         true,
         {{"12/31", "固定資産売却損", "", 10000, "現金", ""}},
         {{"特別損失", "|"},
          {"固定資産売却損", "10,000 | 10,000 "},
          {"税引前当期損失", "| Δ7,380 "},
          {"当期損失", "| Δ7,980 "},
          {"当期未処理損失", "| Δ7,980 "}},
         {{"欠損金", "(Δ7,980) "}, {"当期未処理損失", "Δ7,980  "}, {"[当期損失", "Δ7,980] "}},
         {"当期利益", "剰余金", "当期未処分利益"}},
        {"a tax refund keeps the caption 法人税等",
         true,
         {{"12/31", "未払法人税等", "", 900, "法人税等", ""}},
         {{"法人税等", "| Δ300 "}, {"当期利益", "| 2,920 "}},
         {{"流動負債", "(700) "}, {"未払法人税等", "Δ300  "}},
         {}},
        {"children netting to zero and their empty groups are left out; 流動資産 is not",
         false,
         {{"12/1", "建物", "", 100, "資本金", ""},
          {"12/2", "売掛金", "", 500, "売上", ""},
          {"12/3", "売上", "", 500, "売掛金", ""}},
         {{"当期利益", "| 0 "}},
         {{"流動資産", "(0) "}, {"建物", "100  "}, {"資本金", "100  "}},
         {"売上高", "売上", "売掛金", "<無形固定資産>", "<投資等>", "引当金"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // A new book for each case keeps the December lines of one case out of the next.
        CorporateBook corporate;
        if (c.year) {
            corporate.Year();
        }
        // These lines join the December lines of Year() and do not replace them, as the tax of 600
        // − 900 shows.
        corporate.b.Lines(2026, 12, c.december);
        // The rows are copied out before BalanceSheet() fills the same array again.
        std::vector<PrintRow> profitLoss = ProfitLossPairs(corporate.ProfitLoss());
        for (const PrintRow& pair : c.profitLoss) {
            EXPECT_TRUE(Contains(profitLoss, pair)) << pair[0] << " " << pair[1];
        }
        std::vector<PrintRow> rows = corporate.BalanceSheet();
        std::vector<PrintRow> balanceSheet = SidePairs(rows);
        for (const PrintRow& pair : c.balanceSheet) {
            EXPECT_TRUE(Contains(balanceSheet, pair)) << pair[0] << " " << pair[1];
        }
        for (const std::string& caption : c.absent) {
            // The caption must match in full, so bracketed captions such as <投資等> are listed with
            // their brackets.
            auto named = [&caption](const PrintRow& pair) { return pair[0] == caption; };
            EXPECT_FALSE(std::any_of(profitLoss.begin(), profitLoss.end(), named)) << caption;
            EXPECT_FALSE(std::any_of(balanceSheet.begin(), balanceSheet.end(), named)) << caption;
        }
        // Cells 2 and 4 of the closing 合  計 row are the two totals, which have to agree with a
        // loss or a refund as well.
        EXPECT_EQ(rows.back()[2], rows.back()[4]) << "both totals";
    }
}

}  // namespace
}  // namespace ledgora
