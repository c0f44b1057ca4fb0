// The sole proprietor's 損益計算書 and 資産負債調 as report tables.
#include <gtest/gtest.h>

#include "reports/asset_liability_statement.h"
#include "reports/sole_proprietor_statement.h"
#include "reports/statement_book.h"
#include "support/print_array_rows.h"

namespace ledgora {
namespace {

using testing::ChildLabelOf;
using testing::LineRow;
using testing::PrintArrayRows;
using testing::PrintRow;

// Indents a caption or a total; the level is passed on unchanged.
std::string L(int level, const std::string& caption) {
    return testing::StatementLabelOf(level, caption);
}

// Accounts in this profit and loss statement all stand at level 2, so the level is fixed here.
std::string C(const std::string& name) {
    return ChildLabelOf(2, name);
}

// A shop's first year, 2026: capital and stock brought in, sales, purchases, the closing
// stock, one expense, a reversed and a new allowance, a fixture bought and private drawings.
struct SoleBook : testing::StatementBook {
    // Sets up the chart of accounts alone, without amounts. Groups come before the accounts that
    // name them as parent. 現金, 事業主貸, 買掛金, 事業主借, 元入金 and 利益処分 have no group.
    SoleBook() {
        b.Kamoku("現金", kClassAsset);
        b.KamokuGroup("流動資産", kClassAsset);
        b.Kamoku("普通預金", kClassAsset, "流動資産");
        b.Kamoku("売掛金", kClassAsset, "流動資産");
        b.Kamoku("商品", kClassAsset, "流動資産");
        b.KamokuGroup("固定資産", kClassAsset);
        b.Kamoku("建物", kClassAsset, "固定資産");
        b.Kamoku("備品", kClassAsset, "固定資産");
        b.Kamoku("事業主貸", kClassAsset);
        b.Kamoku("買掛金", kClassLiability);
        b.KamokuGroup("引当金等", kClassLiability);
        b.Kamoku("貸倒引当金", kClassLiability, "引当金等");
        b.Kamoku("事業主借", kClassLiability);
        b.Kamoku("元入金", kClassCapital);
        b.KamokuGroup("売上(収入)", kClassRevenue);
        b.Kamoku("売上", kClassRevenue, "売上(収入)");
        b.Kamoku("雑収入", kClassRevenue, "売上(収入)");
        b.KamokuGroup("売上原価", kClassExpense);
        b.Kamoku("期首商品棚卸高", kClassExpense, "売上原価");
        b.Kamoku("仕入", kClassExpense, "売上原価");
        b.Kamoku("期末商品棚卸高", kClassExpense, "売上原価");
        b.KamokuGroup("経費", kClassExpense);
        b.Kamoku("消耗品費", kClassExpense, "経費");
        b.Kamoku("地代家賃", kClassExpense, "経費");
        // This group has the expense class although FirstYear() credits its account. The statement
        // still prints the credit of 5,000 as a positive amount and adds it to the income.
        b.KamokuGroup("引当金等繰戻", kClassExpense);
        b.Kamoku("貸倒引当金戻入", kClassExpense, "引当金等繰戻");
        b.KamokuGroup("引当金等繰入", kClassExpense);
        b.Kamoku("貸倒引当金繰入", kClassExpense, "引当金等繰入");
        b.Kamoku("利益処分", kClassExpense);
    }

    void FirstYear() {
        // The account before the amount is debited and the one after it credited. 売掛金 keeps
        // 1,000,000 − 600,000 = 400,000, and 普通預金 keeps 600,000 − 200,000 = 400,000. The allowance
        // is debited with 5,000 and credited with 8,000, which leaves the 3,000 seen in the 資産負債調.
        // 消耗品費 is left to Expense().
        b.Lines(2026, 1,
                {{"1/1", "現金", "", 100000, "元入金", ""},
                 {"1/1", "商品", "", 50000, "元入金", ""},
                 {"1/1", "期首商品棚卸高", "", 50000, "商品", ""}})
            .Lines(2026, 3,
                   {{"3/5", "売掛金", "", 1000000, "売上", ""},
                    {"3/6", "現金", "", 20000, "雑収入", ""}})
            .Lines(2026, 4, {{"4/1", "仕入", "", 400000, "買掛金", ""}})
            .Lines(2026, 6,
                   {{"6/1", "普通預金", "", 600000, "売掛金", ""},
                    {"6/2", "備品", "", 200000, "普通預金", ""}})
            .Lines(2026, 7, {{"7/1", "事業主貸", "", 30000, "現金", ""}})
            .Lines(2026, 12,
                   {{"12/31", "商品", "", 80000, "期末商品棚卸高", ""},
                    {"12/31", "貸倒引当金", "", 5000, "貸倒引当金戻入", ""},
                    {"12/31", "貸倒引当金繰入", "", 8000, "貸倒引当金", ""}});
    }

    // Kept apart from FirstYear() so that a case can leave the whole 経費 group at zero.
    void Expense() { b.Lines(2026, 5, {{"5/1", "消耗品費", "", 12000, "現金", ""}}); }

    // Builds January to December of the year into the shared array and returns its rows. The casts
    // are needed because braces reject the silent narrowing of an int variable.
    std::vector<PrintRow> ProfitLoss(int year = 2026) {
        EXPECT_TRUE(BuildSoleProprietorProfitLoss(context, {static_cast<std::int16_t>(year), 1},
                                                  {static_cast<std::int16_t>(year), 12}));
        return PrintArrayRows(array);
    }

    // Fills the same array as ProfitLoss(). The year can be chosen because a later year shows the
    // earlier balances in its opening column.
    std::vector<PrintRow> AssetLiability(int year = 2026) {
        EXPECT_TRUE(BuildAssetLiabilityStatement(context, {static_cast<std::int16_t>(year), 1},
                                                 {static_cast<std::int16_t>(year), 12}));
        return PrintArrayRows(array);
    }
};

// Each test gets its own fixture object and with it a book without lines, so a test starts by
// calling FirstYear().
class SoleProprietorStatementTest : public ::testing::Test, public SoleBook {};

// 売上 1,000,000 + 雑収入 20,000; 原価 50,000 + 400,000 − 80,000 = 370,000; 経費 12,000;
// 繰戻 5,000 raises and 繰入 8,000 lowers the income: 1,020,000 − 370,000 − 12,000 + 5,000 −
// 8,000 = 635,000.
TEST_F(SoleProprietorStatementTest, ProfitLossListsEveryRowWithItsAccounts) {
    FirstYear();
    Expense();
    // Unlike the corporate table there is one amount column, and a group's sum has its own row in
    // parentheses. The rows of type 3 carry the running result: 1,020,000 − 370,000 = 650,000,
    // less 12,000 is 638,000, and with + 5,000 − 8,000 it is 635,000.
    EXPECT_EQ(ProfitLoss(), (std::vector<PrintRow>{
                                {"1", L(0, "売上（収入）金額")},
                                {"1", C("売上"), "1,000,000  "},
                                {"1", C("雑収入"), "20,000  "},
                                {"1", L(4, "計"), "(1,020,000) "},
                                {"1", L(0, "売上原価")},
                                {"1", C("期首商品棚卸高"), "50,000  "},
                                {"1", C("仕入"), "400,000  "},
                                {"1", C("期末商品棚卸高"), "(-) 80,000  "},
                                {"1", L(4, "差引原価"), "(370,000) "},
                                {"3", L(6, "売上総利益"), "  650,000  "},
                                {"1", L(0, "経費")},
                                {"1", C("消耗品費"), "12,000  "},
                                {"1", L(4, "計"), "(12,000) "},
                                {"3", L(6, "営業利益"), "  638,000  "},
                                {"1", L(0, "各種引当金・準備金等")},
                                {"1", L(1, "繰戻額等")},
                                {"1", C("貸倒引当金戻入"), "5,000  "},
                                {"1", L(4, "計"), "(5,000) "},
                                {"1", L(1, "繰入額等")},
                                {"1", C("貸倒引当金繰入"), "8,000  "},
                                {"1", L(4, "計"), "(8,000) "},
                                {"3", L(4, "青色申告特別控除前の所得金額"), "  635,000  "},
                            }));
    // Titles, widths and types are set by the build, so these checks come after the call to
    // ProfitLoss().
    EXPECT_EQ(ToUtf8(array.PrintTitle), "損益計算書");
    EXPECT_EQ(ToUtf8(array.PrintTitleSuffix), "(自令和8年1月1日    至令和8年12月31日)");
    EXPECT_EQ(ToUtf8(array.GetAtTitle(1)), "科  目");
    EXPECT_EQ(ToUtf8(array.GetAtTitle(2)), "決  算  額");
    EXPECT_EQ(array.GetAtWidth(0), 4);
    EXPECT_EQ(array.GetAtWidth(3), 4);
    EXPECT_EQ(array.GetAtNormalType(1), 3);
    EXPECT_EQ(array.GetAtTotalType(2), 4);
    EXPECT_TRUE(prompter.shown().empty());
}

// The rows from the first one whose label, without its blanks, is the caption.
std::vector<PrintRow> RowsFrom(const std::vector<PrintRow>& rows, const std::string& caption,
                               std::size_t count) {
    for (std::size_t index = 0; index < rows.size(); ++index) {
        // The conditional yields a temporary string, and binding it to the const reference keeps
        // it alive to the end of the loop body. A row without a label cell counts as an empty
        // label.
        const std::string& label = rows[index].size() > 1 ? rows[index][1] : std::string();
        std::size_t first = label.find_first_not_of(' ');
        std::size_t last = label.find_last_not_of(' ');
        // The npos test must come first, because substr() throws for a blank label. The first
        // match wins, so a repeated caption such as 計 would find the earliest group's row.
        if (first != std::string::npos && label.substr(first, last - first + 1) == caption) {
            // The end is held to the size of the table. A statement that stops early gives a
            // shorter slice, which fails the comparison and does not read past the last row.
            std::size_t end = std::min(rows.size(), index + count);
            return std::vector<PrintRow>(rows.begin() + index, rows.begin() + end);
        }
    }
    // A caption that is not found gives no rows, which differs from any slice that expects some.
    return {};
}

// Part of a statement: the rows from the one captioned so.
struct Slice {
    // Written without the blanks around it, while the rows below carry the full indented labels.
    std::string caption;
    std::vector<PrintRow> rows;
};

void ExpectSlices(const std::vector<PrintRow>& rows, const std::vector<Slice>& slices) {
    for (const Slice& slice : slices) {
        // The slice's own length decides how many rows are taken, so rows after it are not
        // compared. A slice therefore needs at least one row to check anything.
        EXPECT_EQ(RowsFrom(rows, slice.caption, slice.rows.size()), slice.rows) << slice.caption;
    }
}

// Each case varies the first year with a few December lines and compares just the rows affected by
// them.
TEST(SoleProprietorProfitLoss, EdgeCases) {
    struct Case {
        const char* name;
        std::initializer_list<LineRow> december;  // lines added to the first year
        bool expense;
        std::vector<Slice> slices;
    };
    // The results follow from the first year. Rent of 700,000 turns 638,000 into −62,000 and
    // 635,000 into −65,000, and the captions stay as they are. A debit of 90,000 against the
    // credit of 80,000 leaves the closing stock 10,000 on the debit side, so the cost is 50,000 +
    // 400,000 + 10,000 = 460,000. Without the expense, 営業利益 equals the gross 650,000.
    const Case cases[] = {
        {"another reversal credited with 5,000 raises the income by 5,000",
         {{"12/31", "貸倒引当金", "", 5000, "貸倒引当金戻入", ""}},
         true,
         {{"繰戻額等",
           {{"1", L(1, "繰戻額等")},
            {"1", C("貸倒引当金戻入"), "10,000  "},
            {"1", L(4, "計"), "(10,000) "}}},
          {"青色申告特別控除前の所得金額",
           {{"3", L(4, "青色申告特別控除前の所得金額"), "  640,000  "}}}}},
        {"an expense group whose accounts are all zero prints its caption and (0)",
         {},
         false,
         {{"経費",
           {{"1", L(0, "経費")},
            {"1", L(4, "計"), "(0) "},
            {"3", L(6, "営業利益"), "  650,000  "}}}}},
        {"a loss keeps the captions of its rows",
         {{"12/31", "地代家賃", "", 700000, "現金", ""}},
         true,
         {{"営業利益", {{"3", L(6, "営業利益"), "  Δ62,000  "}}},
          {"青色申告特別控除前の所得金額",
           {{"3", L(4, "青色申告特別控除前の所得金額"), "  Δ65,000  "}}}}},
        {"a closing stock debited is marked (+)",
         {{"12/31", "期末商品棚卸高", "", 90000, "商品", ""}},
         true,
         {{"期末商品棚卸高",
           {{"1", C("期末商品棚卸高"), "(+) 10,000  "}, {"1", L(4, "差引原価"), "(460,000) "}}}}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // A new book for each case, since lines posted to a book add up.
        SoleBook sole;
        sole.FirstYear();
        if (c.expense) {
            sole.Expense();
        }
        sole.b.Lines(2026, 12, c.december);
        ExpectSlices(sole.ProfitLoss(), c.slices);
    }
}

// The notes that follow the first one, in printing order. Both cases with notes share them, and
// their leading blanks are part of the comparison.
const std::vector<std::string> kNotesAfterAppropriation = {
    "※ [ ]で囲まれた科目の金額は合計に含まれません。",
    "※ 青色申告決算書にそのまま転記できる表を作成するには次のようにしてください。",
    "    １．前期の最終日の日付で利益処分の仕訳を記入して次のものが零になるようにしてください。",
    "        期首の事業主貸、期首の事業主借、期首の未処分利益",
    "    ２．確定申告が終了するまで当期の利益処分の仕訳は記入しないでください。",
};

// The first year: every opening amount 0; 流動資産 as one row, 固定資産 and 引当金等 account by
// account; 建物 and 事業主借, zero at both dates, left out. 現金 100,000 + 20,000 − 12,000 −
// 30,000; 流動資産 400,000 + 400,000 + 80,000; the income 635,000 is the whole profit, so no
// notes; both sides 1,188,000.
TEST_F(SoleProprietorStatementTest, AssetLiabilityOfAFirstYear) {
    FirstYear();
    Expense();
    // A row holds its type, then label, opening and closing amount for the assets, and the same
    // for the other side. Amounts have no thousands separators here. The income caption takes two
    // rows, with its amount on the second, and the assets side is filled with a blank label.
    // Comparing the whole table also proves that no rows of notes follow.
    EXPECT_EQ(AssetLiability(), (std::vector<PrintRow>{
                                    {"1", " 現金", "0", "78000", " 買掛金", "0", "400000"},
                                    {"1", " 流動資産", "0", "880000", " 貸倒引当金", "0", "3000"},
                                    {"1", " 備品", "0", "200000", " 元入金", "0", "150000"},
                                    {"1", " 事業主貸", "0", "30000", " 青色申告控除"},
                                    {"1", " ", "", "", " 前の所得金額", "", "635000"},
                                    {"4", "合  計", "0", "1188000", "合  計", "0", "1188000"},
                                }));
    EXPECT_EQ(ToUtf8(array.PrintTitle), "資産負債調");
    EXPECT_EQ(ToUtf8(array.PrintTitleSuffix), "(令和8年12月31日現在)");
    EXPECT_EQ(ToUtf8(array.GetAtTitle(4)), "負債・資本の部");
    EXPECT_EQ(array.GetAtWidth(0), 6);
    EXPECT_EQ(array.GetAtNormalType(2), 1);
    EXPECT_EQ(array.GetAtTotalType(1), 0);
}

// The profit rows and notes after an appropriation of 100,000 entered in the year, and in the
// next year, whose opening column holds the first year's end and its profit.
TEST_F(SoleProprietorStatementTest, AssetLiabilityWithAnAppropriationOrAnOpeningProfit) {
    struct Case {
        const char* name;
        int year;
        std::vector<PrintRow> rows;
        // The one note that differs between the cases; the rest come from
        // kNotesAfterAppropriation.
        const char* firstNote;
    };
    // The appropriation moves 100,000 into 元入金, 150,000 + 100,000 = 250,000, and leaves 635,000 −
    // 100,000 = 535,000 as 未処分利益. Rows in brackets explain that amount and are not added: 400,000
    // + 3,000 + 250,000 + 535,000 = 1,188,000. In 2027 the opening column repeats these closing
    // amounts, and the sale of 10,000 raises the profit to 545,000 and both totals to 1,198,000.
    const Case cases[] = {
        {"appropriation entered in the year",
         2026,
         {{"1", " 現金", "0", "78000", " 買掛金", "0", "400000"},
          {"1", " 流動資産", "0", "880000", " 貸倒引当金", "0", "3000"},
          {"1", " 備品", "0", "200000", " 元入金", "0", "250000"},
          {"1", " 事業主貸", "0", "30000", " 未処分利益", "0", "535000"},
          {"1", " ", "", "", " [利益処分]", "", "100000"},
          {"1", " ", "", "", " [青色申告控除"},
          {"1", " ", "", "", " 前の所得金額]", "", "635000"},
          {"4", "合  計", "0", "1188000", "合  計", "0", "1188000"}},
         "※ この表は当期の利益処分の仕訳を記入したあと作成されました。"},
        {"profit brought into the next year",
         2027,
         {{"1", " 現金", "78000", "88000", " 買掛金", "400000", "400000"},
          {"1", " 流動資産", "880000", "880000", " 貸倒引当金", "3000", "3000"},
          {"1", " 備品", "200000", "200000", " 元入金", "250000", "250000"},
          {"1", " 事業主貸", "30000", "30000", " 未処分利益", "535000", "545000"},
          {"1", " ", "", "", " [利益処分]", "", "0"},
          {"1", " ", "", "", " [青色申告控除"},
          {"1", " ", "", "", " 前の所得金額]", "", "10000"},
          {"4", "合  計", "1188000", "1198000", "合  計", "1188000", "1198000"}},
         "※ 期首の未処分利益があります。"},
    };
    FirstYear();
    Expense();
    // The cases share one book, so both years are posted once before the loop. The sale of 2027
    // must not show in the statement for 2026, where cash stays at 78,000.
    b.Lines(2026, 12, {{"12/31", "利益処分", "", 100000, "元入金", ""}});
    b.Lines(2027, 3, {{"3/1", "現金", "", 10000, "売上", ""}});
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // The case is const, so the notes are appended to a copy: the heading 注意：, the case's own
        // note, then the shared ones, all with row type 6.
        std::vector<PrintRow> expected = c.rows;
        expected.push_back({"6", "注意："});
        expected.push_back({"6", c.firstNote});
        for (const std::string& note : kNotesAfterAppropriation) {
            expected.push_back({"6", note});
        }
        EXPECT_EQ(AssetLiability(c.year), expected);
    }
}

}  // namespace
}  // namespace ledgora
