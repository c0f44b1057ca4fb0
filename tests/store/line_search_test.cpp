// The line search against a plain scan of the same book, condition by condition and mixed.
#include <gtest/gtest.h>

#include <algorithm>
#include <vector>

#include "store/found_line_table.h"
#include "store/line_search.h"
#include "support/book_builder.h"
#include "text/cp932.h"

namespace ledgora {
namespace {

using testing::BookBuilder;

// Checks FindLines and FoundLineTable against a small book that the fixture fills afresh for each
// test. PlainScan walks the months line by line, asks PlainMatch about each non-empty line and
// sorts the hits by date, giving a separate answer that FindLines must equal in content and order.
// The case table adds fixed totals, one test pins the date order around the January book, and the
// last takes a result table through a search, sorting, edits to the book and a refresh. Accounts
// and descriptions are registered before the rows that name them.
class LineSearch : public ::testing::Test {
protected:
    LineSearch() : builder_(book_) {
        builder_.Kamoku("現金", kClassAsset);
        builder_.Kamoku("普通預金", kClassAsset);
        builder_.Kamoku("売上", kClassRevenue);
        builder_.Kamoku("交通費", kClassExpense);
        builder_.Kamoku("旅費交通費", kClassExpense);
        builder_.Tekiyo("鈴木物産");
        builder_.Tekiyo("電車");
        builder_.Tekiyo("ﾀｸｼｰ");
        builder_.Lines(2024, 12, {{"12/31", "交通費", "電車", 1200, "現金", ""}});
        // The December row in this January book gets the date 20241228, earlier than the 12/31 row
        // of the December 2024 book. The bare "1/5" row counts as empty, which is why eight rows
        // give seven hits without conditions.
        builder_.Lines(2025, 1,
                       {{"12/28", "現金", "", 32400, "売上", "鈴木物産"},
                        {"1/5", "普通預金", "鈴木物産", 150000, "売上", ""},
                        {"1/5"}});
        builder_.Lines(2025, 3,
                       {{"3/20", "旅費交通費", "ﾀｸｼｰ", 3000, "現金", ""},
                        {"3/2", "交通費", "", 100000, "普通預金", "電車"},
                        {"3/31", "", "", 0, "売上", "鈴木物産"}});
        builder_.Lines(2026, 4, {{"4/1", "現金", "電車", -500, "交通費", ""}});
    }

    // An unregistered name throws. A 0 in its place would switch the account condition off, and a
    // misspelt case would match too much.
    int Kamoku(const char* name) const { return builder_.KamokuCode(name); }
    int Tekiyo(const char* name) const { return builder_.TekiyoCode(name); }

    // The search written out plainly: every line, every condition spelt out.
    std::vector<FoundLine> PlainScan(const LineSearchConditions& c) {
        std::vector<FoundLine> found;
        // Lines outside 2000 to 2030 go unseen here, so a fixture year beyond that range needs
        // wider bounds. The fixture uses 2024 to 2026.
        for (int year = 2000; year <= 2030; ++year) {
            for (int month = 1; month <= 12; ++month) {
                const MonthArray& lines = book_.MonthLines(year, month);
                for (int line = 0; line < static_cast<int>(lines.size()); ++line) {
                    const LineRecord& r = lines[line];
                    // The year comes from the book, not from the record. December in a January
                    // book belongs to the year before: 12/28 in 2025/1 becomes 2024 × 10000 + 1200
                    // + 28 = 20241228.
                    int dateYear = month == 1 && r.Month() == 12 ? year - 1 : year;
                    DateKey date = dateYear * 10000 + r.Month() * 100 + r.Day();
                    if (!r.IsEmpty() && PlainMatch(c, date, r)) {
                        found.push_back({year, month, line, date});
                    }
                }
            }
        }
        // Stable, so lines of the same date keep the order of the walk: year, month, then position
        // in the book.
        std::stable_sort(found.begin(), found.end(),
                         [](const FoundLine& a, const FoundLine& b) { return a.date < b.date; });
        return found;
    }

    bool PlainMatch(const LineSearchConditions& c, DateKey date, const LineRecord& r) {
        // One entry per condition in use, so that matchAny can choose between all and any at the
        // end. Both ends of a range share one entry; pushed separately, an any-search for 3,000 to
        // 100,000 would accept every amount.
        std::vector<bool> holds;
        if (c.dateFrom || c.dateTo) {
            holds.push_back((!c.dateFrom || date >= *c.dateFrom) &&
                            (!c.dateTo || date <= *c.dateTo));
        }
        // The limits are optional values, so 0 is a real limit: amountMax = 0 finds the lines of 0
        // and -500. For the account and description codes below, 0 means no condition.
        if (c.amountMin || c.amountMax) {
            holds.push_back((!c.amountMin || r.amount >= *c.amountMin) &&
                            (!c.amountMax || r.amount <= *c.amountMax));
        }
        // Naming one side switches the other side's test off. 電車 on the debit side finds the 12/31
        // and 4/1 rows but not the 3/2 row, which has it on the credit side.
        auto side = [](SearchSide s, int code, int debit, int credit) {
            return (s != SearchSide::Credit && debit == code) ||
                   (s != SearchSide::Debit && credit == code);
        };
        if (c.kamoku != 0) {
            holds.push_back(side(c.kamokuSide, c.kamoku, r.debitKamoku, r.creditKamoku));
        }
        if (c.tekiyo != 0) {
            holds.push_back(side(c.tekiyoSide, c.tekiyo, r.debitTekiyo, r.creditTekiyo));
        }
        if (!c.text.empty()) {
            bool any = false;
            for (int code : {r.debitKamoku, r.debitTekiyo, r.creditKamoku, r.creditTekiyo}) {
                // Comparing in UTF-8 keeps a match from starting inside a double-byte character,
                // which a raw CP932 byte search could do. Names of codes below kFirstUserCode do
                // not count as matches.
                std::string name = ToUtf8(book_.GetDic().GetAtStringByCode(code));
                any = any ||
                      (code >= kFirstUserCode && name.find(ToUtf8(c.text)) != std::string::npos);
            }
            holds.push_back(any);
        }
        // Needed for matchAny: any_of over no entries is false, so an any-search without
        // conditions would find nothing instead of seven lines.
        if (holds.empty()) {
            return true;
        }
        bool all = std::all_of(holds.begin(), holds.end(), [](bool h) { return h; });
        bool any = std::any_of(holds.begin(), holds.end(), [](bool h) { return h; });
        return c.matchAny ? any : all;
    }

    // Must stay declared before builder_, which is constructed with a reference to it and fills it
    // in the fixture's constructor.
    Book book_;
    BookBuilder builder_;
};

// The any-search by date, description and text reaches 5 without overlap: two lines up to
// 2024/12/31, one ﾀｸｼｰ line and two 普通預金 lines.
TEST_F(LineSearch, MatchesAPlainScan) {
    using S = SearchSide;
    struct Case {
        const char* name;
        LineSearchConditions conditions;
        std::size_t count;
    } cases[] = {
        {"no condition: every line", {}, 7},
        {"date range", {.dateFrom = 20250101, .dateTo = 20250331}, 4},
        {"date from only", {.dateFrom = 20250320}, 3},
        {"date to only, the year boundary", {.dateTo = 20241231}, 2},
        {"dates outside the books", {.dateFrom = 19990101, .dateTo = 19991231}, 0},
        {"empty date range", {.dateFrom = 20250301, .dateTo = 20250301}, 0},
        {"amount range", {.amountMin = 3000, .amountMax = 100000}, 3},
        {"amount from only", {.amountMin = 100000}, 2},
        {"amount to only, negative and zero", {.amountMax = 0}, 2},
        {"account any side", {.kamoku = Kamoku("現金")}, 4},
        {"account debit", {.kamoku = Kamoku("現金"), .kamokuSide = S::Debit}, 2},
        {"account credit", {.kamoku = Kamoku("現金"), .kamokuSide = S::Credit}, 2},
        {"description any side", {.tekiyo = Tekiyo("鈴木物産")}, 3},
        {"description credit", {.tekiyo = Tekiyo("鈴木物産"), .tekiyoSide = S::Credit}, 2},
        {"description debit", {.tekiyo = Tekiyo("電車"), .tekiyoSide = S::Debit}, 2},
        {"text in an account name", {.text = "交通費"_j}, 4},
        {"text in a half-width description", {.text = "ｼｰ"_j}, 1},
        {"text that only straddles two characters", {.text = "\xF0\x92"}, 0},
        {"text absent", {.text = "家賃"_j}, 0},
        {"all: payments to 鈴木物産 over 100,000 in 2025",
         {.dateFrom = 20250101,
          .dateTo = 20251231,
          .amountMin = 100000,
          .tekiyo = Tekiyo("鈴木物産")},
         1},
        {"all: 交通費 in March", {.dateFrom = 20250301, .dateTo = 20250331, .text = "交通費"_j}, 2},
        {"any: an account or an amount",
         {.amountMin = 150000, .kamoku = Kamoku("旅費交通費"), .matchAny = true},
         2},
        {"any: date, description and text",
         {.dateTo = 20241231, .tekiyo = Tekiyo("ﾀｸｼｰ"), .text = "預金"_j, .matchAny = true},
         5},
        {"any without conditions: every line", {.matchAny = true}, 7},
    };
    for (const Case& c : cases) {
        std::vector<FoundLine> found = FindLines(book_, c.conditions);
        EXPECT_EQ(found, PlainScan(c.conditions)) << c.name;
        // The fixed count catches a mistake that the search and the plain scan share.
        EXPECT_EQ(found.size(), c.count) << c.name;
    }
}

TEST_F(LineSearch, ListsInDateOrderWithTheJanuaryBooksDecemberInThePreviousYear) {
    std::vector<FoundLine> found = FindLines(book_, {.kamoku = Kamoku("売上")});
    std::vector<FoundLine> expected = {
        {2025, 1, 0, 20241228}, {2025, 1, 1, 20250105}, {2025, 3, 2, 20250331}};
    EXPECT_EQ(found, expected);
    std::vector<FoundLine> march = FindLines(book_, {.dateFrom = 20250301, .dateTo = 20250331});
    // Stops the test here on a wrong size, before the indexing below could run past the end.
    ASSERT_EQ(march.size(), 3u);
    EXPECT_EQ(march[0].line, 1);  // 3/2 before 3/20, though it stands below it in the book
    EXPECT_EQ(march[1].line, 0);
}

TEST_F(LineSearch, ResultTableShowsSortsAndFollowsTheBooks) {
    FoundLineTable table(book_);
    table.Search({.kamoku = Kamoku("売上")});
    auto rowTexts = [&](int row) {
        std::vector<std::string> texts;
        for (int column = 0; column < kFoundColumnCount; ++column) {
            texts.push_back(ToUtf8(table.CellText(row, static_cast<FoundColumn>(column))));
        }
        return texts;
    };
    std::vector<std::string> first = {"2024/12/28", "現金",   "",      "売上",
                                      "鈴木物産",   "32,400", "2025/1"};
    EXPECT_EQ(rowTexts(0), first);
    EXPECT_EQ(table.Total(), 182400);

    table.SortBy(FoundColumn::Amount, false);
    EXPECT_EQ(ToUtf8(table.CellText(0, FoundColumn::Amount)), "150,000");
    table.SortBy(FoundColumn::DebitKamoku, true);  // blank, 現金, 普通預金 in byte order
    EXPECT_EQ(table.RowAt(0).line, 2);

    // Takes away the line behind row 0 while the table still lists it, before any Refresh.
    book_.RemoveLineAt(2025, 3, 2);
    EXPECT_EQ(table.CellText(0, FoundColumn::Date), "");  // a row gone reads as empty
    book_.SetAmountAt(2025, 1, 1, 160000);
    // Searches again and keeps the last sort. The total becomes 32,400 + 160,000 = 192,400; under
    // the earlier amount order the 160,000 line would come first.
    table.Refresh();
    ASSERT_EQ(table.RowCount(), 2);
    EXPECT_EQ(table.Total(), 192400);
    EXPECT_EQ(table.RowAt(0), (FoundLine{2025, 1, 0, 20241228}));  // still by debit account
}

}  // namespace
}  // namespace ledgora
