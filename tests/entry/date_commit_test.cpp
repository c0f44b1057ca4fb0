// Entering dates by typing and by the calendar, and the question before a filled line changes.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "dic/book_settings.h"
#include "entry/date_confirm.h"
#include "input_fixture.h"
#include "view/month_setup.h"

namespace ledgora {
namespace {

using testing::InputFixture;
using testing::LineRow;
using Texts = std::vector<std::string>;

constexpr const char* kOverwrite = "この行は記入済みです。日付を上書きしますか。";
constexpr const char* kPriorPeriod = "前期以前の帳簿です。本当に変更しますか？";

// Packs a date as the line stores it, month in the high part and day in the low byte. 3/20 becomes
// 3 * 256 + 20 = 788, so comparing the numbers compares month first and then day.
int Date(int month, int day) {
    return month * 256 + day;
}

void AddAccounts(InputFixture& f) {
    f.builder.Kamoku("現金", kClassAsset);
    f.builder.Kamoku("食費", kClassExpense);
}

// Opens the window on today's month, or moves it to another month of the books.
void OpenOn(InputFixture& f, int year, int month) {
    f.Open(false);
    // Open starts on the month of the fixture's date. With a fixture date in June 2005, a test on
    // March must move there before it places the cursor.
    if (year != f.State().year || month != f.State().month) {
        SelectShownMonth(f.View(), year, month);
        f.Paint();
    }
}

// A day replaces the date and moves the cursor to column 1, while 今 and 先 change just the month
// and leave the cursor on the date. The question comes up for a line with an amount; accounts
// alone do not raise it.
TEST(DateCommit, TypedOrClickedNumbers) {
    struct Case {
        const char* name;
        LineRow line;
        const char* typed;  // or nullptr for a calendar click
        // Cells count from zero, so cell 19 is day 20, and 31 and 32 are 今 and 先. Typed numbers
        // are one higher, which is why 33 typed means 先. Typed cases put -1 here, and it is not
        // used.
        int calendarCell;
        std::vector<bool> answers;
        int wantDate;
        int wantColumn;
        Texts wantShown;
    } cases[] = {
        {"a day on an empty line asks nothing", {}, "20\r", -1, {}, Date(3, 20), 1, {}},
        {"a day on a line with an amount asks first",
         {"3/2", "食費", "", 500, "現金"},
         "20\r",
         -1,
         {true},
         Date(3, 20),
         1,
         {kOverwrite}},
        {"No keeps the date and the cursor",
         {"3/2", "食費", "", 500, "現金"},
         "20\r",
         -1,
         {false},
         Date(3, 2),
         0,
         {kOverwrite}},
        {"a line with accounts but no amount asks nothing",
         {"3/2", "食費", "", 0, "現金"},
         "20\r",
         -1,
         {},
         Date(3, 20),
         1,
         {}},
        {"calendar day", {}, nullptr, 19, {}, Date(3, 20), 1, {}},
        {"calendar 今 at month end asks nothing",
         {"2/28", "食費", "", 500, "現金"},
         nullptr,
         31,
         {},
         Date(3, 28),
         0,
         {}},
        {"calendar 先 on a filled line asks",
         {"3/28", "食費", "", 500, "現金"},
         nullptr,
         32,
         {true},
         Date(2, 28),
         0,
         {kOverwrite}},
        {"typed 33 is 先", {}, "33\r", -1, {}, Date(2, 15), 0, {}},
        {"a day of 31 is taken in any month", {}, "31\r", -1, {}, Date(3, 31), 1, {}},
    };
    for (const Case& c : cases) {
        InputFixture f({2004, 3, 15});
        AddAccounts(f);
        // Cases without a date leave the month empty, so row 0 is the blank entry line. It starts
        // from the fixture's date, which is why 先 gives 2/15.
        if (!c.line.date.empty()) {
            f.builder.Lines(2004, 3, {c.line});
        }
        f.Open(false);
        f.Cursor(0, 0);
        for (bool answer : c.answers) {
            answer ? f.prompter.AnswerYes() : f.prompter.AnswerNo();
        }
        if (c.typed != nullptr) {
            f.Type(c.typed);
        } else {
            f.Click(f.CalendarPoint(c.calendarCell));
        }
        EXPECT_EQ(f.DateAt(0), c.wantDate) << c.name;
        EXPECT_EQ(f.State().cursorColumn, c.wantColumn) << c.name;
        EXPECT_EQ(f.Shown(), c.wantShown) << c.name;
        EXPECT_TRUE(f.prompter.AllAnswered()) << c.name;
    }
}

// Stepping back from January wraps to December with the day kept, and 今 brings back the shown
// month. Both leave the cursor on the date so that a day can follow.
TEST(DateCommit, PreviousAndCurrentMonthInJanuary) {
    InputFixture f({2004, 1, 15});
    f.Open(false);
    f.Cursor(0, 0);
    ASSERT_EQ(f.DateAt(0), Date(1, 15));
    f.Click(f.CalendarPoint(32));
    EXPECT_EQ(f.DateAt(0), Date(12, 15));
    EXPECT_EQ(f.State().cursorColumn, 0);
    f.Click(f.CalendarPoint(31));
    EXPECT_EQ(f.DateAt(0), Date(1, 15));
    EXPECT_EQ(f.State().cursorColumn, 0);
    // A click here must change nothing, so the next click still finds January and the cursor on
    // the date.
    f.Click(f.CalendarPoint(35));  // an unused cell
    f.Click(f.CalendarPoint(9));
    EXPECT_EQ(f.DateAt(0), Date(1, 10));
    EXPECT_EQ(f.State().cursorColumn, 1);
}

// Two questions can come up in turn: the caller's own, then the one for a prior period. A No to
// the first ends it without the second, and the change goes ahead when every question asked gets a
// Yes. A prior period raises both even without an amount.
TEST(DateCommit, ConfirmChange) {
    struct Case {
        const char* name;
        double amount;
        bool prior;
        // Counted like typed numbers, so 32 is 今. It skips the question in the date column when
        // the settlement day is 31, but with day 20 or in another column it asks as usual.
        int key;
        int column;
        int settlementDay;
        std::vector<bool> answers;
        bool want;
        Texts wantShown;
    } cases[] = {
        {"no amount needs no question", 0, false, 0, 1, 31, {}, true, {}},
        {"an amount asks", 500, false, 0, 1, 31, {false}, false, {"質問"}},
        {"key 34 always asks", 0, false, 34, 1, 31, {true}, true, {"質問"}},
        {"今 in the date column at month end", 500, false, 32, 0, 31, {}, true, {}},
        {"今 with a settlement day asks", 500, false, 32, 0, 20, {true}, true, {"質問"}},
        {"今 outside the date column asks", 500, false, 32, 1, 31, {true}, true, {"質問"}},
        {"prior period, both Yes", 500, true, 0, 1, 31, {true, true}, true, {"質問", kPriorPeriod}},
        {"prior period, first No", 500, true, 0, 1, 31, {false}, false, {"質問"}},
        {"prior period, second No",
         500,
         true,
         0,
         1,
         31,
         {true, false},
         false,
         {"質問", kPriorPeriod}},
        {"prior period without an amount asks twice",
         0,
         true,
         0,
         1,
         31,
         {true, true},
         true,
         {"質問", kPriorPeriod}},
    };
    for (const Case& c : cases) {
        InputFixture f({2005, 6, 1});
        AddAccounts(f);
        // With the fixture's date in June 2005, a line in March 2004 belongs to a prior period and
        // one in March 2005 does not.
        int year = c.prior ? 2004 : 2005;
        f.builder.Lines(year, 3, {{"3/2", "食費", "", c.amount, "現金"}});
        SetSetting(f.GetDic(), Setting::SettlementDay, static_cast<std::uint32_t>(c.settlementDay));
        OpenOn(f, year, 3);
        f.Cursor(0, c.column);
        for (bool answer : c.answers) {
            answer ? f.prompter.AnswerYes() : f.prompter.AnswerNo();
        }
        EXPECT_EQ(ConfirmChange(f.View(), FromUtf8("質問"), c.key), c.want) << c.name;
        // The texts show how many questions came up and in which order, which the returned value
        // alone would not tell.
        EXPECT_EQ(f.Shown(), c.wantShown) << c.name;
    }
}

// Runs the same two questions through real typing, with the overwrite question first. Both need a
// Yes before 3/2 becomes 3/9.
TEST(DateCommit, PriorPeriodDateChangeAsksTwice) {
    InputFixture f({2005, 6, 1});
    AddAccounts(f);
    f.builder.Lines(2004, 3, {{"3/2", "食費", "", 500, "現金"}});
    OpenOn(f, 2004, 3);
    f.Cursor(0, 0);
    f.prompter.AnswerYes();
    f.prompter.AnswerYes();
    f.Type("9\r");
    EXPECT_EQ(f.DateAt(0), Date(3, 9));
    EXPECT_EQ(f.Shown(), (Texts{kOverwrite, kPriorPeriod}));
}

}  // namespace
}  // namespace ledgora
