// Month and year navigation: the steps between months and years, "今月" and "終月", creating
// and deleting a year's book.
#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <tuple>
#include <vector>

#include "dic/book_settings.h"
#include "entry/kinyu_cells.h"
#include "entry/month_nav_show.h"
#include "entry/month_nav_step.h"
#include "input_fixture.h"

namespace ledgora {
namespace {

using testing::InputFixture;
using testing::LineRow;
using Texts = std::vector<std::string>;

// Exercises month and year stepping and the making and deleting of year books by clicking cells of
// the entry screen, then reading back the view state, the messages shown and the book. Lines go
// into the book through the fixture's builder before Open, and Show picks the month to start from.
// A click runs its whole chain of questions at once, so scripted answers are queued before it.
// Each table row builds its own InputFixture, so nothing carries over from one case to the next.
const LineRow kFilled{"", "食費", "", 500, "現金"};

// Registers the two accounts that kFilled names. The tests call it before Fill, so the accounts
// exist when the lines refer to them.
void AddAccounts(InputFixture& f) {
    f.builder.Kamoku("現金", kClassAsset);
    f.builder.Kamoku("食費", kClassExpense);
}

// Fills a month with lines dated on its 1st.
void Fill(InputFixture& f, int year, int month, int lines) {
    // The shared row has an empty date, so a copy gets the month's own: month 12 gives "12/1".
    LineRow row = kFilled;
    row.date = std::to_string(month) + "/1";
    for (int line = 0; line < lines; ++line) {
        // Each call appends to the month, so 30 passes leave 30 lines.
        f.builder.Lines(year, month, {row});
    }
}

// Lists the years that have a book, in the book's own order. The upper bound is the last valid
// index, hence the <=; a bound of -1 would give an empty list.
std::vector<int> Years(const Book& book) {
    std::vector<int> years;
    for (int index = 0; index <= book.GetYearUpperBound(); ++index) {
        years.push_back(book.GetYearAt(index));
    }
    return years;
}

using LineFields = std::tuple<int, int, int, double, int, int>;

// Every line of a year, for comparing a book before and after a refused change.
std::vector<LineFields> LinesOf(const Book& book, int year) {
    // Lines are gathered month by month in their stored order, so a changed field, a lost line and
    // a changed order all make two lists differ.
    std::vector<LineFields> lines;
    for (int month = 1; month <= 12; ++month) {
        for (const LineRecord& line : book.MonthLines(year, month)) {
            lines.emplace_back(line.date, line.debitKamoku, line.debitTekiyo, line.amount,
                               line.creditKamoku, line.creditTekiyo);
        }
    }
    return lines;
}

// Moves to a month and paints, so that a test starts from a drawn screen of that month.
void Show(InputFixture& f, int year, int month) {
    ShowMonth(f.View(), year, month);
    f.Paint();
}

// Books of 2003 and 2005; today lies in 2005, so 2004 is never created.
TEST(MonthNav, StepsBetweenMonthsAndExistingYears) {
    // The cell is the button clicked from year and month. In the disabled cases the wanted month
    // equals the starting one.
    struct Case {
        const char* name;
        int year, month, cell;
        int wantYear, wantMonth;
    } cases[] = {
        {"先月 within a year", 2005, 5, kKinyuPrevMonth, 2005, 4},
        {"翌月 within a year", 2003, 5, kKinyuNextMonth, 2003, 6},
        {"先月 in January goes to December of the previous book", 2005, 1, kKinyuPrevMonth, 2003,
         12},
        {"翌月 in December goes to January of the next book", 2003, 12, kKinyuNextMonth, 2005, 1},
        {"翌年 skips the year that was never made", 2003, 7, kKinyuNextYear, 2005, 7},
        {"前年 skips the year that was never made", 2005, 7, kKinyuPrevYear, 2003, 7},
        {"先月 is disabled in January of the first year", 2003, 1, kKinyuPrevMonth, 2003, 1},
        {"前年 is disabled in the first year", 2003, 8, kKinyuPrevYear, 2003, 8},
        {"翌月 is disabled in December of the last year", 2005, 12, kKinyuNextMonth, 2005, 12},
        {"翌年 is disabled in the last year", 2005, 3, kKinyuNextYear, 2005, 3},
    };
    for (const Case& c : cases) {
        InputFixture f({2005, 1, 10});
        AddAccounts(f);
        // Only 2003 is filled here. The book of 2005 comes from the fixture's current date, which
        // leaves 2004 as the gap to be skipped.
        Fill(f, 2003, 2, 1);
        f.Open(false);
        Show(f, c.year, c.month);
        f.ClickCell(c.cell);
        EXPECT_EQ(f.State().year, c.wantYear) << c.name;
        EXPECT_EQ(f.State().month, c.wantMonth) << c.name;
        // A click on a disabled button is silent; the refusal messages belong to the step
        // functions, which the next test calls directly.
        EXPECT_TRUE(f.Shown().empty()) << c.name;
        // Stepping across the gap must not create 2004 on the way.
        EXPECT_EQ(Years(f.GetBook()), (std::vector<int>{2003, 2005})) << c.name;
    }
}

// Calls the step functions themselves instead of clicking, because the buttons are disabled at the
// first and last year and would never reach these messages. The only book is 2004, so each step
// finds no neighbour and must leave year and month alone.
TEST(MonthNav, StepsWithoutANeighbouringYearSayThereIsNone) {
    struct Case {
        const char* name;
        void (*step)(CLedgoraView&);
        int month;
        const char* want;
    } cases[] = {
        {"先月 in January", PrevMonth, 1, "前年の仕訳帳はありません。"},
        {"前年", PrevYear, 6, "前年の仕訳帳はありません。"},
        {"翌月 in December", NextMonth, 12, "翌年の仕訳帳はありません。"},
        {"翌年", NextYear, 6, "翌年の仕訳帳はありません。"},
    };
    for (const Case& c : cases) {
        InputFixture f({2004, 3, 15});
        f.Open(false);
        Show(f, 2004, c.month);
        c.step(f.View());
        EXPECT_EQ(f.Shown(), Texts{c.want}) << c.name;
        EXPECT_EQ(f.State().year, 2004) << c.name;
        EXPECT_EQ(f.State().month, c.month) << c.name;
    }
}

// Steps from January 2005 back to December 2003 and checks that everything tied to the old
// position is reset: scroll rows, cursor, selection and default date.
TEST(MonthNav, AStepShowsTheMonthFromItsTopAsItIs) {
    InputFixture f({2005, 1, 10});
    AddAccounts(f);
    Fill(f, 2003, 12, 30);
    f.builder.Lines(2003, 12, {{"11/30", "食費", "", 100, "現金"}});
    f.Open(false);
    // Selection and dictionary scroll start at values that differ from the expected ones,
    // otherwise the checks below would pass without any reset.
    f.State().selectionAnchor = 0;
    f.State().selectionEnd = 0;
    f.State().dicScrollRow = 3;
    f.ClickCell(kKinyuPrevMonth);
    EXPECT_EQ(f.State().year, 2003);
    EXPECT_EQ(f.State().month, 12);
    // The month keeps its filled last line; the line outside December is reported.
    EXPECT_EQ(f.View().LineCount(), 31);
    EXPECT_EQ(f.Shown(), Texts{"31行目の日付が月の範囲外です。"});
    EXPECT_EQ(f.State().topRow, 0);
    EXPECT_EQ(f.State().cursorRow, 0);
    // Column 1, not the date column, because SkipDate is left at its default; the next test sets
    // it to 0 and lands in column 0.
    EXPECT_EQ(f.State().cursorColumn, 1);
    EXPECT_EQ(f.State().selectionAnchor, kNoSelection);
    EXPECT_EQ(f.State().selectionEnd, kNoSelection);
    EXPECT_EQ(f.State().dicScrollRow, 0);
    // Dates are packed as month * 256 + day, so December 1st is 12 * 256 + 1 = 3073.
    EXPECT_EQ(f.State().defaultDate, 12 * 256 + 1);
}

// April 2004 has no lines, so stepping into it adds one dated the 1st, 4 * 256 + 1 = 1025. That
// automatic line must not mark the document as modified.
TEST(MonthNav, StepIntoAnEmptyMonthGivesItItsFirstLineInTheDateColumn) {
    InputFixture f({2004, 3, 15});
    SetSetting(f.GetDic(), Setting::SkipDate, 0);
    f.Open(false);
    f.ClickCell(kKinyuNextMonth);
    ASSERT_EQ(f.View().LineCount(), 1);
    EXPECT_EQ(f.DateAt(0), 4 * 256 + 1);
    EXPECT_EQ(f.State().cursorColumn, 0);
    EXPECT_FALSE(f.doc.IsModified());
}

// With today in June 2004, 終月 goes to the data's month when that lies ahead or more than a year
// back, and otherwise to today's month. 今月 goes to June even when there is data in November. Both
// finish on a blank line.
TEST(MonthNav, TodayAndLastEndWithABlankLineAtTheirEnd) {
    struct Case {
        const char* name;
        int dataYear, dataMonth;
        bool deleteTodaysYear;
        int cell;
        int wantYear, wantMonth;
    } cases[] = {
        {"終月: data stopped more than a year ago", 2001, 9, true, kKinyuLastMonth, 2001, 9},
        {"終月: data stopped in the year before", 2003, 9, true, kKinyuLastMonth, 2004, 6},
        {"終月: data earlier this year", 2004, 3, false, kKinyuLastMonth, 2004, 6},
        {"終月: data ahead in this year", 2004, 11, false, kKinyuLastMonth, 2004, 11},
        {"終月: data in a later year", 2005, 2, false, kKinyuLastMonth, 2005, 2},
        {"今月 with data ahead", 2004, 11, false, kKinyuThisMonth, 2004, 6},
    };
    for (const Case& c : cases) {
        InputFixture f({2004, 6, 10});
        AddAccounts(f);
        Fill(f, c.dataYear, c.dataMonth, 20);
        f.Open(false);
        // Removing 2004 leaves the data year as the last book. That separates data of 2001, where
        // 終月 stays in 2001, from data of 2003, where it moves on to June 2004 and the year is made
        // again.
        if (c.deleteTodaysYear) {
            // One Yes is enough, because a year without lines is deleted after a single question.
            f.prompter.AnswerYes();
            f.ClickCell(kKinyuDeleteYearBook);
        }
        // January is not the target of any case, so the click has to move the view.
        Show(f, c.dataYear, 1);
        f.ClickCell(c.cell);
        EXPECT_EQ(f.State().year, c.wantYear) << c.name;
        EXPECT_EQ(f.State().month, c.wantMonth) << c.name;
        int last = f.View().LastLine();
        bool dataMonth = c.wantYear == c.dataYear && c.wantMonth == c.dataMonth;
        EXPECT_EQ(last, dataMonth ? 20 : 0) << c.name;
        EXPECT_TRUE(f.GetBook().IsLineEmpty(c.wantYear, c.wantMonth, last)) << c.name;
        EXPECT_EQ(f.State().cursorRow, last) << c.name;
        EXPECT_EQ(f.State().topRow, last > 8 ? last - 8 : 0) << c.name;
        EXPECT_TRUE(f.prompter.AllAnswered()) << c.name;
    }
}

// Follows the question, then the number dialog. An out-of-range year brings a message and the
// dialog again, while a year that already has a book is shown without being made anew.
TEST(YearBook, CreatingAYear) {
    const std::string question =
        "仕訳帳作成\n\n仕訳帳は年単位で作成できます。会計年度単位ではないので注意してください。"
        "\n\n新しい年の仕訳帳を作成しますか？";
    struct Case {
        const char* name;
        bool yes;
        std::vector<std::optional<int>> years;  // the number dialog's answers
        int wantYear;
        std::vector<int> wantYears;
        Texts wantShown;
    } cases[] = {
        {"a new year", true, {2004}, 2004, {2003, 2004, 2005}, {question}},
        {"answered No", false, {}, 2003, {2003, 2005}, {question}},
        {"the dialog cancelled", true, {std::nullopt}, 2003, {2003, 2005}, {question}},
        {"the shown year", true, {2003}, 2003, {2003, 2005}, {question}},
        {"a year out of range, then an existing one",
         true,
         {10000, 2005},
         2005,
         {2003, 2005},
         {question, "1から9999の間の数字を入力してください。"}},
    };
    for (const Case& c : cases) {
        InputFixture f({2005, 8, 1});
        // Gives 2003 a book without any lines, so the years before the click are 2003 and 2005.
        f.GetBook().LocateMonthArray(2003, 1);
        f.Open(false);
        Show(f, 2003, 6);
        c.yes ? f.prompter.AnswerYes() : f.prompter.AnswerNo();
        for (std::optional<int> year : c.years) {
            f.dialogs.AnswerNumber(year);
        }
        f.ClickCell(kKinyuCreateYearBook);
        EXPECT_EQ(f.Shown(), c.wantShown) << c.name;
        EXPECT_EQ(f.State().year, c.wantYear) << c.name;
        // Staying in 2003 keeps June, even when 2003 itself is entered; moving to another year
        // opens its January.
        EXPECT_EQ(f.State().month, c.wantYear == 2003 ? 6 : 1) << c.name;
        EXPECT_EQ(Years(f.GetBook()), c.wantYears) << c.name;
        // The dialog opens once per scripted answer: twice for 10000 then 2005, and not at all
        // after No.
        EXPECT_EQ(f.dialogs.numberRequests.size(), c.years.size()) << c.name;
        // An empty new year does not count as a change to the document.
        EXPECT_FALSE(f.doc.IsModified()) << c.name;
    }
}

// A year counts as a neighbour once its book exists, with or without lines. The books end up as
// 1989, 2003, 2004 and 2005, so the step forward from 2003 stops at 2004, and two steps back from
// there reach 1989.
TEST(YearBook, ACreatedEmptyYearStopsTheYearSteps) {
    InputFixture f({2005, 8, 1});
    f.GetBook().LocateMonthArray(2003, 1);
    SetSetting(f.GetDic(), Setting::EraDisplay, 1);
    f.Open(false);
    f.prompter.AnswerYes();
    f.dialogs.AnswerNumber(1989);
    f.ClickCell(kKinyuCreateYearBook);
    // With EraDisplay on, the cell's caption gives the shown month in era years, where 1989 is
    // 平成1年.
    EXPECT_EQ(ToUtf8(f.View().Frame().Cell(kKinyuCreateYearBook).caption), "平成1年1月度");
    f.prompter.AnswerYes();
    f.dialogs.AnswerNumber(2004);
    f.ClickCell(kKinyuCreateYearBook);
    ShowMonth(f.View(), 2003, 1);
    f.Paint();
    f.ClickCell(kKinyuNextYear);
    EXPECT_EQ(f.State().year, 2004);
    f.ClickCell(kKinyuPrevYear);
    f.ClickCell(kKinyuPrevYear);
    EXPECT_EQ(f.State().year, 1989);
}

// The number of questions depends on whether the year has lines, and a No at any of them ends the
// chain with the book, the shown year and the selection untouched.
TEST(YearBook, DeletingAYearAsksOnceWhenEmptyAndThreeTimesWithLines) {
    const std::string first =
        "仕訳帳削除\n\n表示中の仕訳帳を年単位で削除します。会計年度単位ではないので注意してく"
        "ださい。\n\n2003年の仕訳帳を削除しますか？";
    const std::string second = "2003年の仕訳帳には37行あります。本当に削除しますか。";
    const std::string third = "削除した仕訳帳は復元できません。よろしいですね。";
    struct Case {
        const char* name;
        bool withLines;
        std::vector<bool> answers;
        bool wantDeleted;
        Texts wantShown;
    } cases[] = {
        {"lines, all Yes", true, {true, true, true}, true, {first, second, third}},
        {"lines, first No", true, {false}, false, {first}},
        {"lines, second No", true, {true, false}, false, {first, second}},
        {"lines, third No", true, {true, true, false}, false, {first, second, third}},
        {"empty year, Yes", false, {true}, true, {first}},
        {"empty year, No", false, {false}, false, {first}},
    };
    for (const Case& c : cases) {
        InputFixture f({2004, 3, 15});
        AddAccounts(f);
        // Makes the book of 2003 exist in the cases without lines too.
        f.GetBook().LocateMonthArray(2003, 1);
        if (c.withLines) {
            // 37 lines, blank ones included.
            Fill(f, 2003, 1, 30);
            // These two lines have a date and nothing else, yet they count: 30 + 2 in January and
            // 5 in June make 37.
            f.builder.Lines(2003, 1, {{"1/2"}, {"1/3"}});
            Fill(f, 2003, 6, 5);
        }
        f.Open(false);
        Show(f, 2003, 1);
        f.State().selectionAnchor = 0;
        f.State().selectionEnd = 0;
        // Taken after Open and Show, so only the delete click can make a difference.
        std::vector<LineFields> before = LinesOf(f.GetBook(), 2003);
        for (bool yes : c.answers) {
            yes ? f.prompter.AnswerYes() : f.prompter.AnswerNo();
        }
        f.ClickCell(kKinyuDeleteYearBook);
        EXPECT_EQ(f.Shown(), c.wantShown) << c.name;
        EXPECT_EQ(f.GetBook().HasYear(2003), !c.wantDeleted) << c.name;
        // An answer left over would mean that fewer questions were asked than the case expects.
        EXPECT_TRUE(f.prompter.AllAnswered()) << c.name;
        if (!c.wantDeleted) {
            EXPECT_EQ(LinesOf(f.GetBook(), 2003), before) << c.name;
            EXPECT_EQ(f.State().year, 2003) << c.name;
            EXPECT_EQ(f.State().selectionEnd, 0) << c.name;
            continue;
        }
        // No earlier year: the next one is shown.
        EXPECT_EQ(f.State().year, 2004) << c.name;
        EXPECT_EQ(f.State().month, 1) << c.name;
        EXPECT_EQ(f.State().selectionEnd, kNoSelection) << c.name;
        EXPECT_TRUE(f.doc.IsModified()) << c.name;
    }
}

// Deleting prefers the earlier neighbour: without 2003 the view goes to 2001, not 2004. When the
// only year goes, 2004 is made again, since there is always a year to show.
TEST(YearBook, DeletingShowsTheYearBeforeOrMakesTheOnlyYearAgain) {
    struct Case {
        const char* name;
        std::vector<int> years;
        int shown;
        int wantYear;
        std::vector<int> wantYears;
    } cases[] = {
        {"the year before", {2001, 2003, 2004}, 2003, 2001, {2001, 2004}},
        {"the only year", {2004}, 2004, 2004, {2004}},
    };
    for (const Case& c : cases) {
        InputFixture f({2004, 3, 15});
        AddAccounts(f);
        for (int year : c.years) {
            Fill(f, year, 3, 2);
        }
        f.Open(false);
        Show(f, c.shown, 3);
        // Every year here has two lines in March, so all three questions come up.
        for (int answer = 0; answer < 3; ++answer) {
            f.prompter.AnswerYes();
        }
        f.ClickCell(kKinyuDeleteYearBook);
        EXPECT_EQ(f.State().year, c.wantYear) << c.name;
        EXPECT_EQ(f.State().month, 1) << c.name;
        EXPECT_EQ(Years(f.GetBook()), c.wantYears) << c.name;
        // The two sides must agree. For 2001 the year differs from the deleted one, so its March
        // must still hold lines; for 2004 it is the same year, so March must be empty, which shows
        // that the book is a new one.
        EXPECT_TRUE(f.GetBook().IsPeriodEmpty(c.wantYear, 3, 3) == (c.wantYear == c.shown))
            << c.name;
    }
}

}  // namespace
}  // namespace ledgora
