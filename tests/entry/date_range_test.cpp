// The dates a book month holds under the settlement day, the month check, the settlement day
// button and the number dialog.
#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

#include "dic/book_settings.h"
#include "entry/date_month_range.h"
#include "entry/kinyu_cells.h"
#include "entry/number_dialog.h"
#include "input_fixture.h"

namespace ledgora {
namespace {

using testing::InputFixture;
using testing::ParseDate;
using Texts = std::vector<std::string>;

// A book month runs from the day after the settlement day in the month before up to the settlement
// day itself. With day 20, March holds 2/21 to 3/20 and January reaches back to 12/21. With day 31
// a month holds its own dates alone. 2/31 passes although no calendar has it, since just the month
// and day numbers are compared.
TEST(DateRange, DatesOfABookMonth) {
    struct Case {
        const char* date;
        int bookMonth;
        int settlementDay;
        bool want;
    } cases[] = {
        {"2/20", 3, 20, false},  {"2/21", 3, 20, true},  {"2/31", 3, 20, true},
        {"3/1", 3, 20, true},    {"3/20", 3, 20, true},  {"3/21", 3, 20, false},
        {"12/20", 1, 20, false}, {"12/21", 1, 20, true}, {"12/31", 1, 20, true},
        {"1/1", 1, 20, true},    {"1/20", 1, 20, true},  {"1/21", 1, 20, false},
        {"2/31", 2, 31, true},   {"1/31", 2, 31, false}, {"3/1", 2, 31, false},
        {"12/31", 1, 31, false}, {"1/31", 1, 31, true},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(IsDateInMonthRange(ParseDate(c.date), c.bookMonth, c.settlementDay), c.want)
            << c.date << " in book month " << c.bookMonth << ", settlement day " << c.settlementDay;
    }
}

// With settlement day 20 the month ends at 3/20. The second line, 3/29, is outside but has nothing
// except a date, so it is passed over. The third, 3/25, is reported by its row counted from one,
// and 3/26 after it brings no second message.
TEST(DateRange, MonthCheckReportsTheFirstFilledLineOutside) {
    InputFixture f({2004, 3, 15});
    f.builder.Kamoku("現金", kClassAsset);
    f.builder.Kamoku("食費", kClassExpense);
    f.builder.Lines(2004, 3,
                    {{"3/5", "食費", "", 100, "現金"},
                     {"3/29"},
                     {"3/25", "食費", "", 100, "現金"},
                     {"3/26", "食費", "", 100, "現金"}});
    SetSetting(f.GetDic(), Setting::SettlementDay, 20);
    f.Open(false);
    EXPECT_TRUE(f.Shown().empty());
    // The request just marks the check as due and the next paint carries it out. The paint after
    // that must not repeat the warning, so the count of messages stays at one.
    f.View().RequestMonthCheck();
    f.Paint();
    EXPECT_EQ(f.Shown(), Texts{"3行目の日付が月の範囲外です。"});
    f.Paint();
    EXPECT_EQ(f.Shown().size(), 1u);
}

// Every case below expects this text first, whether the answer is Yes or No.
const char* const kSettlementQuestion =
    "決算日設定\n\n月の決算日を設定すると、今月の仕訳帳には、先月の決算日の翌日から今月の決算日ま"
    "での日付を記入できます。先月の日付は、カレンダーの「先」を押して月を先月にしてから記入しま"
    "す。期間外の日付が記入されていると、帳簿を表示したときに警告が表示されます。\n年の決算月は、"
    "集計画面の「ｘ月決算」ボタンで設定します。\n月末決算（31日）にすると、各月の仕訳帳にはその月"
    "の日付だけを記入できます。\n\n月の決算日を設定しますか？";

// After a Yes the number is asked for until it lies from 1 to 31 or the dialog is cancelled. For
// 0, 32, 25 two messages appear and 25 is stored. No and Cancel keep day 31 and leave the document
// unmodified.
TEST(DateRange, SettlementDayButton) {
    struct Case {
        const char* name;
        bool yes;
        // Holds the dialog's replies in order; nullopt stands for Cancel.
        std::vector<std::optional<int>> numbers;
        unsigned wantDay;
        bool wantModified;
        Texts wantShown;
    } cases[] = {
        {"No", false, {}, 31, false, {kSettlementQuestion}},
        {"a day", true, {20}, 20, true, {kSettlementQuestion}},
        {"out of range, then a day",
         true,
         {0, 32, 25},
         25,
         true,
         {kSettlementQuestion, "1から31の間の数字を入力してください。",
          "1から31の間の数字を入力してください。"}},
        {"Cancel", true, {std::nullopt}, 31, false, {kSettlementQuestion}},
    };
    for (const Case& c : cases) {
        InputFixture f;
        f.Open();
        c.yes ? f.prompter.AnswerYes() : f.prompter.AnswerNo();
        for (std::optional<int> number : c.numbers) {
            f.dialogs.AnswerNumber(number);
        }
        f.ClickCell(kKinyuSettlementDay);
        EXPECT_EQ(BookSettings(f.GetDic()).Get(Setting::SettlementDay), c.wantDay) << c.name;
        EXPECT_EQ(f.doc.IsModified(), c.wantModified) << c.name;
        EXPECT_EQ(f.Shown(), c.wantShown) << c.name;
        // The caption is checked in every case, so it must match the stored day both after a
        // change and after a cancelled one.
        EXPECT_EQ(ToUtf8(f.View().Frame().Cell(kKinyuSettlementDay).caption),
                  std::to_string(c.wantDay) + "日決算")
            << c.name;
        // One request per reply shows that each refused number opens the dialog again, and that a
        // No opens none.
        ASSERT_EQ(f.dialogs.numberRequests.size(), c.numbers.size()) << c.name;
        for (const NumberDialogRequest& request : f.dialogs.numberRequests) {
            EXPECT_EQ(ToUtf8(request.prompt), "決算日を入力してください。") << c.name;
            EXPECT_EQ(request.title, "Ledgora") << c.name;
            // A refused number is not carried into the next dialog, which starts from 0 again.
            EXPECT_EQ(request.initialValue, 0) << c.name;
            EXPECT_EQ(ToUtf8(request.notInteger), "整数を入力してください。") << c.name;
        }
    }
}

// The kind picks both the prompt and the upper limit: 12 for a settlement month, 9999 for a year.
// A refused number is asked for again, and Cancel gives -1, which lies outside every range, so -5
// followed by Cancel returns -1.
TEST(DateRange, AskNumberKinds) {
    struct Case {
        int kind;
        std::vector<std::optional<int>> numbers;
        int want;
        const char* wantPrompt;
        Texts wantShown;
    } cases[] = {
        {kNumberSettlementMonth,
         {13, 12},
         12,
         "決算月を入力してください。",
         {"1から12の間の数字を入力してください。"}},
        {kNumberYear,
         {10000, 2026},
         2026,
         "西暦年号を入力してください。",
         {"1から9999の間の数字を入力してください。"}},
        {kNumberYear,
         {-5, std::nullopt},
         -1,
         "西暦年号を入力してください。",
         {"1から9999の間の数字を入力してください。"}},
        {kNumberSettlementDay, {1}, 1, "決算日を入力してください。", {}},
    };
    for (const Case& c : cases) {
        InputFixture f;
        f.Open();
        for (std::optional<int> number : c.numbers) {
            f.dialogs.AnswerNumber(number);
        }
        EXPECT_EQ(AskNumber(f.View().Services(), c.kind), c.want) << c.wantPrompt;
        // Each case queues at least one reply and so opens the dialog at least once, which makes
        // front() valid here.
        EXPECT_EQ(ToUtf8(f.dialogs.numberRequests.front().prompt), c.wantPrompt);
        EXPECT_EQ(f.Shown(), c.wantShown) << c.wantPrompt;
    }
}

}  // namespace
}  // namespace ledgora
