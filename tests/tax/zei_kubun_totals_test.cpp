// The per-category totals of a fiscal year: sales and purchases net of returns, descriptions
// deciding their sides, the money side out of scope, fractions summed in line order.
#include <gtest/gtest.h>

#include "store/book.h"
#include "support/book_builder.h"
#include "tax/zei_kubun_table.h"
#include "tax/zei_kubun_totals.h"

namespace ledgora {
namespace {

using testing::BookBuilder;

// Posts a year of lines in which the account or its description decides the category, then
// compares the sums of each category with figures worked by hand. The constructor registers the
// items first, gives some their own categories and only then posts the lines. SumZeiKubun goes
// over the period with a table built from the dictionary, and its result is checked by category,
// by item and as the taxed sums that feed the tax computation. The accounts left without a
// category of their own show the class defaults at work.
class ZeiKubunTotalsTest : public ::testing::Test {
protected:
    ZeiKubunTotalsTest() : builder(book) {
        builder.Kamoku("現金", kClassAsset);
        builder.Kamoku("備品", kClassAsset);
        builder.Kamoku("売上", kClassRevenue);
        builder.Kamoku("雑収入", kClassRevenue);
        builder.Kamoku("仕入", kClassExpense);
        builder.Kamoku("消耗品費", kClassExpense);
        builder.Kamoku("租税公課", kClassExpense);
        builder.Tekiyo("食品");
        builder.Tekiyo("切手");
        // An asset is out of scope by default; its own category makes this purchase of equipment
        // count as a taxed one.
        Own("備品", ZeiKubun::KazeiSiire10, false);
        Own("雑収入", ZeiKubun::Taisyogai, false);
        Own("租税公課", ZeiKubun::Taisyogai, false);
        Own("食品", ZeiKubun::KazeiSiire8, true);
        Own("切手", ZeiKubun::HikazeiSiire, true);
        // One day before the period starts; were it counted, 課税売上10% would be 99,999 too high.
        builder.Lines(2024, 12, {{"12/31", "現金", "", 99999, "売上", ""}});
        builder.Lines(2025, 1,
                      {{"1/10", "現金", "", 11000, "売上", ""},
                       {"1/11", "売上", "", 1100, "現金", ""},  // a return of sales
                       {"1/12", "現金", "食品", 2160, "売上", ""}});
        builder.Lines(2025, 2,
                      {{"2/1", "仕入", "食品", 5400, "現金", ""},
                       {"2/2", "消耗品費", "切手", 840, "現金", ""},
                       {"2/3", "租税公課", "", 1000, "現金", ""},
                       {"2/4", "現金", "", 500, "雑収入", ""},
                       {"2/5", "備品", "", 220000, "現金", ""},
                       {"2/6", "現金", "", 330, "仕入", ""}});  // a return of purchases
        // Both amounts are exact in binary, so their sum 0.75 can be compared without a tolerance.
        builder.Lines(
            2025, 3,
            {{"3/1", "消耗品費", "", 0.5, "現金", ""}, {"3/2", "消耗品費", "", 0.25, "現金", ""}});
        book.SetSyukeiSequence();
    }

    // Accounts and descriptions are looked up by separate calls, so the flag has to say which kind
    // the name is. The item must already be registered.
    void Own(const char* name, ZeiKubun kubun, bool tekiyo) {
        SetZeiKubun(book.GetDic(), tekiyo ? builder.TekiyoCode(name) : builder.KamokuCode(name),
                    kubun);
    }

    ZeiKubunTotals Totals() const {
        return SumZeiKubun(book, ZeiKubunTable(book.GetDic()), {{2025, 1}, {2025, 12}});
    }

    // Turns names into codes for the expected rows; all rows of one call are of the same kind,
    // accounts unless tekiyo is set.
    std::vector<ZeiKubunItemSum> Items(std::initializer_list<std::pair<const char*, double>> rows,
                                       bool tekiyo = false) const {
        std::vector<ZeiKubunItemSum> items;
        for (const auto& [name, amount] : rows) {
            items.push_back({tekiyo ? builder.TekiyoCode(name) : builder.KamokuCode(name), amount});
        }
        return items;
    }

    Book book;
    BookBuilder builder;
};

// Compares the items in order, so a right total with its items in another order still fails. The
// failed size check leaves only this helper, and the test goes on to its next category.
void ExpectSum(const ZeiKubunSum& sum, double total, const std::vector<ZeiKubunItemSum>& items) {
    SCOPED_TRACE(static_cast<int>(sum.kubun));
    EXPECT_EQ(sum.total, total);
    ASSERT_EQ(sum.items.size(), items.size());
    for (std::size_t index = 0; index < items.size(); ++index) {
        EXPECT_EQ(sum.items[index].code, items[index].code) << index;
        EXPECT_EQ(sum.items[index].amount, items[index].amount) << index;
    }
}

TEST_F(ZeiKubunTotalsTest, SumsEachSideUnderTheItemWhoseCategoryDecidedIt) {
    ZeiKubunTotals totals = Totals();
    // 11,000 − 1,100 + 2,160; the money side with 食品 stays out of scope.
    ExpectSum(totals.Of(ZeiKubun::KazeiUriage10), 12060, Items({{"売上", 12060}}));
    // 220,000 − 330 + 0.5 + 0.25.
    ExpectSum(totals.Of(ZeiKubun::KazeiSiire10), 219670.75,
              Items({{"備品", 220000}, {"仕入", -330}, {"消耗品費", 0.75}}));
    // The 5,400 stands under 食品 and not under 仕入, whose only amount is the return of −330. In the
    // same way 切手 takes the 840 away from 消耗品費, which keeps 0.75.
    ExpectSum(totals.Of(ZeiKubun::KazeiSiire8), 5400, Items({{"食品", 5400}}, true));
    ExpectSum(totals.Of(ZeiKubun::HikazeiSiire), 840, Items({{"切手", 840}}, true));
    // Revenue by credit minus debit, expenses by debit minus credit.
    ExpectSum(totals.Of(ZeiKubun::Taisyogai), 1500, Items({{"雑収入", 500}, {"租税公課", 1000}}));
    // A category without lines can still be asked for and gives zero and no items.
    ExpectSum(totals.Of(ZeiKubun::KazeiUriage8), 0, {});
    SyohizeiKazeiSums sums = totals.KazeiSums();
    EXPECT_EQ(sums.uriage10, 12060);
    EXPECT_EQ(sums.siire10, 219670.75);
    EXPECT_EQ(sums.siire8, 5400);
}

TEST_F(ZeiKubunTotalsTest, APeriodWithoutLinesGivesZeros) {
    // The book has no lines in these years; each category must still be present with a zero total,
    // not an error.
    ZeiKubunTotals totals = SumZeiKubun(book, ZeiKubunTable(book.GetDic()), {{2030, 4}, {2031, 3}});
    for (const ZeiKubunSum& sum : totals.sums) {
        EXPECT_EQ(sum.total, 0);
        EXPECT_TRUE(sum.items.empty());
    }
}

}  // namespace
}  // namespace ledgora
