// Cursor moves: the arrow keys, the next-cell rules of both forms and the new-line step.
#include <gtest/gtest.h>

#include <string>
#include <utility>
#include <vector>

#include "dic/book_settings.h"
#include "entry/kinyu_cells.h"
#include "input_fixture.h"

namespace ledgora {
namespace {

using testing::InputFixture;
using testing::LineRow;
using Texts = std::vector<std::string>;

// Moves the cursor with keys and buttons and checks the cell reached, the number of lines and, on
// a long month, the first visible line. The accounts and lines are entered before Open, which
// builds the view on the finished book; the cursor is placed after it. Key and ClickCell paint
// after the event, while tests that need two keys before a paint call KinyuInput directly. Line
// counts include the blank line that follows the last filled one.
void AddAccounts(InputFixture& f) {
    f.builder.Kamoku("現金", kClassAsset);
    f.builder.Kamoku("食費", kClassExpense);
    f.builder.Kamoku("売上", kClassRevenue);
}

void AddLines(InputFixture& f, const std::vector<LineRow>& lines) {
    for (const LineRow& line : lines) {
        // The lines go in one by one in the given order, each appended to March 2004. An empty
        // list adds nothing, which the case with only one line relies on.
        f.builder.Lines(2004, 3, {line});
    }
}

// The fields are date, debit account, debit description, amount and credit account. An expense has
// 現金 on the credit side and an income has it on the debit side, and the cash-book rules tell the
// two apart by this.
const LineRow kExpense{"3/1", "食費", "", 500, "現金"};
const LineRow kIncome{"3/1", "現金", "", 500, "売上"};
const LineRow kBlank{"3/2"};

TEST(InputMove, NextCellAndArrowRules) {
    struct Case {
        const char* name;
        bool suitotyo;
        std::vector<LineRow> lines;
        std::vector<std::pair<Setting, int>> settings;
        // Journal columns run from date (0) through debit account, debit description, amount and
        // credit account to credit description (5). In the cash book, columns 3, 4 and 5 are 収入,
        // 支出 and 収支科目 instead.
        int row, column, key;
        // One filled line counts as 2 with its trailing blank, so 3 means a line was added. A move
        // can also remove one: income, blank, income and the trailing blank make 4, and Right on
        // the blank line leaves 3 with the cursor at the same place, now on the line that moved
        // up.
        int wantRow, wantColumn, wantLines;
        // Only the template cases at the end of the table set these two, so the other rows leave
        // them out.
        bool fromTemplate = false;
        int tekiyoFlags = 0;
    } cases[] = {
        {"journal: skipping descriptions, debit account to amount",
         false,
         {kExpense},
         {{Setting::SkipTekiyo, 1}},
         0,
         1,
         kVkRight,
         0,
         3,
         2},
        {"journal: skipping descriptions, credit account ends the line",
         false,
         {kExpense},
         {{Setting::SkipTekiyo, 1}},
         0,
         4,
         kVkRight,
         1,
         1,
         3},
        {"journal: last column inserts a line mid-month",
         false,
         {kExpense, kExpense, kExpense},
         {},
         1,
         5,
         kVkRight,
         2,
         1,
         5},
        {"journal: without the date option the new line starts in the date",
         false,
         {kExpense},
         {{Setting::SkipDate, 0}},
         0,
         5,
         kVkRight,
         1,
         0,
         3},
        {"Left in the date column stays", false, {kExpense}, {}, 0, 0, kVkLeft, 0, 0, 2},
        {"Up on line 0 stays", false, {kExpense}, {}, 0, 2, kVkUp, 0, 2, 2},
        {"Down on the last line stays", false, {kExpense}, {}, 1, 2, kVkDown, 1, 2, 2},
        {"Down moves a line", false, {kExpense}, {}, 0, 2, kVkDown, 1, 2, 2},
        {"cash book: expense description to 支出",
         true,
         {{"3/1", "食費", "", 0, "現金"}},
         {},
         0,
         2,
         kVkRight,
         0,
         4,
         2},
        {"cash book: skipping descriptions on an expense line to 支出",
         true,
         {{"3/1", "食費", "", 0, "現金"}},
         {{Setting::SkipTekiyo, 1}},
         0,
         1,
         kVkRight,
         0,
         4,
         2},
        {"cash book: 収入 holding an amount to 収支科目",
         true,
         {kIncome},
         {},
         0,
         3,
         kVkRight,
         0,
         5,
         2},
        {"cash book: 収入 without an amount to 支出",
         true,
         {{"3/1", "", "", 0, "売上"}},
         {},
         0,
         3,
         kVkRight,
         0,
         4,
         2},
        {"cash book: an empty line mid-month goes from 科目",
         true,
         {kIncome, kBlank, kIncome},
         {},
         1,
         1,
         kVkRight,
         1,
         1,
         3},
        {"cash book: the blank line after a filled one stays",
         true,
         {kIncome},
         {},
         1,
         1,
         kVkRight,
         1,
         1,
         2},
        {"cash book: the only line stays", true, {}, {}, 0, 1, kVkRight, 0, 1, 1},
        {"cash book 収支複写 on line 0 goes to 収支科目",
         true,
         {{"3/1", "食費", "", 500}},
         {{Setting::SyusiFukusya, 1}},
         0,
         4,
         kVkRight,
         0,
         5,
         2},
        {"template asking the credit description: amount to it",
         false,
         {kExpense},
         {},
         0,
         3,
         kVkRight,
         0,
         5,
         2,
         true,
         2},
        {"template line with an amount ends in the cash book",
         true,
         {kExpense},
         {},
         0,
         1,
         kVkRight,
         1,
         1,
         3,
         true,
         0},
    };
    for (const Case& c : cases) {
        InputFixture f;
        AddAccounts(f);
        AddLines(f, c.lines);
        for (auto [setting, value] : c.settings) {
            // The settings are written before Open, so the view is built with them in place.
            SetSetting(f.GetDic(), setting, static_cast<std::uint32_t>(value));
        }
        f.Open(c.suitotyo);
        f.Cursor(c.row, c.column);
        // The template state is set after the cursor has been placed and painted, directly before
        // the key that has to obey it.
        EntryStateOf(f.View()).fromTemplate = c.fromTemplate;
        EntryStateOf(f.View()).tekiyoKinyuFlags = c.tekiyoFlags;
        f.Input().KinyuInput(c.key);
        f.Paint();
        EXPECT_EQ(f.State().cursorRow, c.wantRow) << c.name;
        EXPECT_EQ(f.State().cursorColumn, c.wantColumn) << c.name;
        EXPECT_EQ(f.View().LineCount(), c.wantLines) << c.name;
        EXPECT_TRUE(f.Shown().empty()) << c.name;
    }
}

TEST(InputMove, RemovingTheLastLineKeepsTheCursorOnALine) {
    InputFixture f;
    AddAccounts(f);
    AddLines(f, {kIncome, kBlank, kBlank});
    f.Open(true);
    f.Cursor(2, 1);
    // Two keys before the window paints again.
    f.Input().KinyuInput(kVkRight);
    f.Input().KinyuInput(kVkRight);
    f.Paint();
    // What remains is the filled line and one blank. Row 2, where the cursor started, no longer
    // exists, so the cursor must come back to row 1. The second key arrives before any paint could
    // correct the row, so the move itself has to leave it valid.
    EXPECT_EQ(f.View().LineCount(), 2);
    EXPECT_EQ(f.State().cursorRow, 1);
    EXPECT_EQ(f.State().cursorColumn, 1);
}

TEST(InputMove, TabAndTheArrowButtonsMoveAsKeys) {
    InputFixture f;
    f.Open(false);
    f.Cursor(0, 1);
    // Tab counts as a step to the right: 1 to 2, then 3 with the button, and two steps left return
    // to 1.
    f.Key(kVkTab);
    EXPECT_EQ(f.State().cursorColumn, 2);
    f.ClickCell(kKinyuRight);
    EXPECT_EQ(f.State().cursorColumn, 3);
    f.ClickCell(kKinyuLeft);
    f.ClickCell(kKinyuLeft);
    EXPECT_EQ(f.State().cursorColumn, 1);
}

TEST(InputMove, EnterInTheDateColumnPutsABlankLineBeforeTheLine) {
    InputFixture f;
    AddAccounts(f);
    for (int day = 1; day <= 6; ++day) {
        f.builder.Lines(2004, 3, {{"3/" + std::to_string(day), "食費", "", 100.0 * day, "現金"}});
    }
    f.Open(false);
    f.Cursor(5, 0);
    f.ClickCell(kKinyuNewLine);
    EXPECT_EQ(f.State().cursorRow, 5);
    EXPECT_EQ(f.State().cursorColumn, 0);
    EXPECT_TRUE(f.GetBook().IsLineEmpty(2004, 3, 5));
    EXPECT_EQ(f.DateAt(5), 3 * 256 + 6);
    EXPECT_EQ(f.GetBook().GetAmountAt(2004, 3, 6), 600);
}

TEST(InputMove, GenkinSyusiFillsTheMoneySideAndStartsANewLine) {
    InputFixture f;
    AddAccounts(f);
    f.builder.Lines(2004, 3, {{"3/4", "食費", "", 500}});
    // With this setting on, Right in the 支出 column does not go on to 収支科目. It fills the missing
    // credit side with 現金 and the kCodeKome description, then moves to the next line, which takes
    // over the date 3/4.
    SetSetting(f.GetDic(), Setting::GenkinSyusi, 1);
    f.Open(true);
    f.Cursor(0, 4);
    f.Key(kVkRight);
    EXPECT_EQ(f.CodeAt(0, kColCreditKamoku), f.builder.KamokuCode("現金"));
    EXPECT_EQ(f.CodeAt(0, kColCreditTekiyo), kCodeKome);
    EXPECT_EQ(f.State().cursorRow, 1);
    EXPECT_EQ(f.State().cursorColumn, 1);
    EXPECT_EQ(f.DateAt(1), 3 * 256 + 4);
}

TEST(InputMove, AFullMonthRefusesTheNewLine) {
    InputFixture f;
    AddAccounts(f);
    for (int line = 0; line < 999; ++line) {
        f.builder.Lines(2004, 3, {kExpense});
    }
    f.Open(false);
    // The 999 filled lines and the trailing blank reach the limit of 1000 exactly. Right in the
    // last column would need one more line, so it must show the message and leave both the count
    // and the cursor alone.
    ASSERT_EQ(f.View().LineCount(), 1000);
    f.Cursor(999, 5);
    f.Key(kVkRight);
    EXPECT_EQ(f.Shown(),
              Texts{"月の行数の上限(1000)に達しました。これ以上行を挿入することはできません。"});
    EXPECT_EQ(f.View().LineCount(), 1000);
    EXPECT_EQ(f.State().cursorRow, 999);
    EXPECT_EQ(f.State().cursorColumn, 5);
}

// A journal month of forty expense lines, shown from its first line.
void OpenFortyLines(InputFixture& f) {
    AddAccounts(f);
    for (int line = 0; line < 40; ++line) {
        f.builder.Lines(2004, 3, {kExpense});
    }
    f.Open(false);
    // The first line is set here without a paint; the tests place the cursor next, and that paints
    // with the new position.
    f.State().topRow = 0;
}

TEST(InputMove, MovesWaitForAPendingOneLineScroll) {
    InputFixture f;
    OpenFortyLines(f);
    f.Cursor(16, 2);  // the last visible row
    f.Input().KinyuInput(kVkDown);
    f.Input().KinyuInput(kVkDown);
    EXPECT_EQ(f.State().cursorRow, 17);
    EXPECT_EQ(f.State().topRow, 1);
    f.Paint();
    f.Key(kVkDown);
    EXPECT_EQ(f.State().cursorRow, 18);
    EXPECT_EQ(f.State().topRow, 2);
}

TEST(InputMove, NewLineBelowTheScreenKeepsItInView) {
    InputFixture f;
    OpenFortyLines(f);
    f.Cursor(16, 5);
    f.Key(kVkRight);
    EXPECT_EQ(f.State().cursorRow, 17);
    EXPECT_EQ(f.State().topRow, 17 - 8);
}

}  // namespace
}  // namespace ledgora
