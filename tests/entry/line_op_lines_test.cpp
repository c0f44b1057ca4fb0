// Line operations on whole lines: 日付整列, 空行削除 and the limit of 1000 lines a month.
#include <gtest/gtest.h>

#include <string>
#include <tuple>
#include <vector>

#include "dic/book_settings.h"
#include "entry/month_nav_show.h"
#include "input_fixture.h"

namespace ledgora {
namespace {

using testing::InputFixture;
using testing::LineRow;
using Texts = std::vector<std::string>;

// Runs the operations that reorder, drop or add lines of a month and checks the book, the scroll
// position, the cursor and the messages. Where order matters the lines get different amounts, and
// DatedAmounts or LinesOf read the month back in book order. A month normally ends with one blank
// line, which the expected lists and line counts include; only a month of 1000 filled lines goes
// without it. The numbers here are the cells given to ClickCell.
constexpr int kSortByDate = 15;
constexpr int kRemoveBlankLines = 74;
constexpr int kNewLine = 73;
constexpr const char* kFullMonth =
    "月の行数の上限(1000)に達しました。これ以上行を挿入することはできません。";

using LineFields = std::tuple<int, int, int, double, int, int>;

std::vector<LineFields> LinesOf(const Book& book, int year, int month) {
    std::vector<LineFields> lines;
    for (const LineRecord& line : book.MonthLines(year, month)) {
        lines.emplace_back(line.date, line.debitKamoku, line.debitTekiyo, line.amount,
                           line.creditKamoku, line.creditTekiyo);
    }
    return lines;
}

// A filled line of the day with the amount telling it apart; "" is a blank line.
LineRow Filled(const std::string& date, double amount) {
    return {date, "食費", "", amount, "現金"};
}

void AddAccounts(InputFixture& f) {
    f.builder.Kamoku("現金", kClassAsset);
    f.builder.Kamoku("食費", kClassExpense);
}

void AddLines(InputFixture& f, int month, const std::vector<LineRow>& lines) {
    for (const LineRow& line : lines) {
        f.builder.Lines(2004, month, {line});
    }
}

struct DatedAmount {
    std::string date;
    double amount;
    bool operator==(const DatedAmount&) const = default;
};

// Reads the month on display, not a given one, so ShowMonth has to come first when it is not the
// month the window opens on.
std::vector<DatedAmount> DatedAmounts(InputFixture& f) {
    std::vector<DatedAmount> lines;
    for (const LineRecord& line : f.GetBook().MonthLines(f.State().year, f.State().month)) {
        lines.push_back(
            {std::to_string(line.Month()) + "/" + std::to_string(line.Day()), line.amount});
    }
    return lines;
}

// Settlement day 20: the January book holds 12/21..1/20, the March book 2/21..3/20.
TEST(LineOpLines, SortByDate) {
    // Order follows the book month, not the bare month number: in January 12/28 comes before 1/2
    // although 12 is greater than 1. Equal dates stay as entered, so amount 1 stays ahead of 3 on
    // 3/5.
    struct Case {
        const char* name;
        int month;
        std::vector<LineRow> lines;
        // In March the closing blank line is dated today, 3/15, unless it already had a later date
        // such as 3/16; in January it has the last date, 1/5.
        std::vector<DatedAmount> want;  // the trailing blank line included
    } cases[] = {
        {"the previous calendar month first",
         1,
         {Filled("1/5", 1), Filled("12/28", 2), Filled("1/2", 3)},
         {{"12/28", 2}, {"1/2", 3}, {"1/5", 1}, {"1/5", 0}}},
        {"equal dates keep their order",
         3,
         {Filled("3/5", 1), Filled("3/1", 2), Filled("3/5", 3), Filled("2/25", 4)},
         {{"2/25", 4}, {"3/1", 2}, {"3/5", 1}, {"3/5", 3}, {"3/15", 0}}},
        {"blank lines go, one stays at the end",
         3,
         {Filled("3/9", 1), {"3/2"}, Filled("3/4", 2), {"3/16"}},
         {{"3/4", 2}, {"3/9", 1}, {"3/16", 0}}},
        {"a sorted month only loses its blank lines",
         3,
         {Filled("3/1", 1), {"3/1"}, Filled("3/2", 2), {"3/2"}},
         {{"3/1", 1}, {"3/2", 2}, {"3/15", 0}}},
    };
    for (const Case& c : cases) {
        InputFixture f({2004, 3, 15});
        AddAccounts(f);
        // Makes 12/28 and 2/25 belong to the January and March books. Without it 2/25 lies outside
        // March, as the next test shows.
        SetSetting(f.GetDic(), Setting::SettlementDay, 20);
        AddLines(f, c.month, c.lines);
        f.Open(false);
        ShowMonth(f.View(), 2004, c.month);
        f.Paint();
        f.ClickCell(kSortByDate);
        EXPECT_EQ(DatedAmounts(f), c.want) << c.name;
        EXPECT_TRUE(f.Shown().empty()) << c.name;
    }
}

TEST(LineOpLines, SortByDateReportsALineOutsideTheMonthAfterwards) {
    InputFixture f({2004, 3, 15});
    AddAccounts(f);
    AddLines(f, 3, {Filled("3/9", 1), Filled("2/25", 2)});
    f.Open(false);
    f.ClickCell(kSortByDate);
    EXPECT_EQ(DatedAmounts(f), (std::vector<DatedAmount>{{"2/25", 2}, {"3/9", 1}, {"3/15", 0}}));
    // Row 1 is the place 2/25 has after sorting; it was entered second, so the check runs on the
    // sorted lines.
    EXPECT_EQ(f.Shown(), Texts{"1行目の日付が月の範囲外です。"});
}

TEST(LineOpLines, RemoveBlankLines) {
    const LineRow filled = Filled("3/1", 100);
    const LineRow blank{"3/1"};
    // With 20 blank lines on top, removing them moves everything up by 20: top row 25 becomes 5,
    // cursor row 30 becomes 10, and 20 filled lines plus the closing blank one make 21.
    std::vector<LineRow> blanksThenFilled(20, blank);
    blanksThenFilled.insert(blanksThenFilled.end(), 20, filled);
    struct Case {
        const char* name;
        std::vector<LineRow> lines;
        int topRow, cursorRow;
        int wantLines, wantTopRow, wantCursorRow;
    } cases[] = {
        {"only blank lines leave one", {blank, blank, blank}, 0, 1, 1, 0, 0},
        {"the cursor stays on its line",
         {filled, blank, filled, blank, filled, blank},
         0,
         4,
         4,
         0,
         2},
        {"a filled last line gets a blank line after it", {filled, blank, filled}, 0, 2, 3, 0, 1},
        {"the top row and the cursor follow the lines removed above them", blanksThenFilled, 25, 30,
         21, 5, 10},
    };
    for (const Case& c : cases) {
        InputFixture f({2004, 3, 15});
        AddAccounts(f);
        AddLines(f, 3, c.lines);
        f.Open(false);
        f.State().topRow = c.topRow;
        f.Cursor(c.cursorRow, 2);
        f.ClickCell(kRemoveBlankLines);
        EXPECT_EQ(f.View().LineCount(), c.wantLines) << c.name;
        EXPECT_TRUE(f.GetBook().IsLineEmpty(2004, 3, c.wantLines - 1)) << c.name;
        for (int line = 0; line + 1 < c.wantLines; ++line) {
            EXPECT_FALSE(f.GetBook().IsLineEmpty(2004, 3, line)) << c.name << " line " << line;
        }
        EXPECT_EQ(f.State().topRow, c.wantTopRow) << c.name;
        EXPECT_EQ(f.State().cursorRow, c.wantCursorRow) << c.name;
        EXPECT_TRUE(f.Shown().empty()) << c.name;
    }
}

TEST(LineOpLines, TheThousandthLineIsTheLastAMonthTakes) {
    InputFixture f({2004, 3, 15});
    AddAccounts(f);
    for (int line = 0; line < 998; ++line) {
        f.builder.Lines(2004, 3, {Filled("3/1", 100)});
    }
    f.Open(false);
    // 998 filled lines and the closing blank one.
    ASSERT_EQ(f.View().LineCount(), 999);
    f.Cursor(997, 5);
    // Right in the last column adds a line after row 997, which makes 1000; the same key on row
    // 998 is then refused and the cursor does not move.
    f.Key(kVkRight);
    EXPECT_EQ(f.View().LineCount(), 1000);
    EXPECT_EQ(f.State().cursorRow, 998);
    EXPECT_TRUE(f.Shown().empty());

    std::vector<LineFields> full = LinesOf(f.GetBook(), 2004, 3);
    f.Cursor(998, 5);
    f.Key(kVkRight);
    EXPECT_EQ(f.Shown(), Texts{kFullMonth});
    EXPECT_EQ(LinesOf(f.GetBook(), 2004, 3), full);
    EXPECT_EQ(f.State().cursorRow, 998);
    EXPECT_EQ(f.State().cursorColumn, 5);
}

// A full month whose last line is filled: the lines asked for are refused with the message,
// the blank line the month would end with is left out without one.
TEST(LineOpLines, AFullMonthRefusesEveryNewLine) {
    struct Case {
        const char* name;
        int column;
        int cellOrKey;
        bool click;
        Texts want;
    } cases[] = {
        {"Right at the end of a line", 5, kVkRight, false, {kFullMonth}},
        {"改行 in the date column", 0, kNewLine, true, {kFullMonth}},
        {"空行削除", 2, kRemoveBlankLines, true, {}},
        {"日付整列", 2, kSortByDate, true, {}},
    };
    InputFixture f({2004, 3, 15});
    AddAccounts(f);
    for (int line = 0; line < 1000; ++line) {
        f.builder.Lines(2004, 3, {Filled("3/" + std::to_string(line % 15 + 1), line)});
    }
    SetSetting(f.GetDic(), Setting::SettlementDay, 31);
    f.Open(false);
    std::vector<LineFields> full = LinesOf(f.GetBook(), 2004, 3);
    ASSERT_EQ(full.size(), 1000u);
    // All rows share one full book, which works because the first three leave it unchanged.
    // Sorting reorders it and must stay last, or the comparison with full would fail for the rows
    // after it.
    for (const Case& c : cases) {
        ShowMonth(f.View(), 2004, 3);
        f.Paint();
        // Drops the messages of the row before, which Shown would otherwise still list.
        f.prompter = {};
        f.State().topRow = 495;
        f.Cursor(500, c.column);
        ASSERT_EQ(f.State().cursorColumn, c.column) << c.name;
        if (c.click) {
            f.ClickCell(c.cellOrKey);
        } else {
            f.Key(c.cellOrKey);
        }
        EXPECT_EQ(f.Shown(), c.want) << c.name;
        if (c.cellOrKey != kSortByDate) {
            EXPECT_EQ(LinesOf(f.GetBook(), 2004, 3), full) << c.name;
        }
        EXPECT_EQ(f.View().LineCount(), 1000) << c.name;
    }
}

}  // namespace
}  // namespace ledgora
