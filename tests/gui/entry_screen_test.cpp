// The entry screen in the real main window: both forms, typed and clicked dates, pending input.
#include <QTest>
#include <array>
#include <string>
#include <vector>

#include "app/child_frame.h"
#include "app/main_frame.h"
#include "app/view_widget.h"
#include "app_fixture.h"
#include "book_window.h"
#include "dic/book_settings.h"
#include "entry/kinyu_cells.h"
#include "shell/command_ids.h"
#include "store/book.h"
#include "store/ledgora_doc.h"
#include "text/cp932.h"
#include "view/calendar_painter.h"
#include "view/ledgora_view.h"

namespace ledgora::testing {
namespace {

using Texts = std::vector<std::string>;

// Cell numbers on the entry screen, as Caption and ClickCell take them.
constexpr int kMonthCaption = 10;
// The headings fill one cell per screen column, counted up from here, so the first is cell 30 and
// the sixth cell 35.
constexpr int kFirstHeading = 30;
constexpr int kPanelTitle = 70;
constexpr int kPrompt = 90;
// Calendar cells count from 0, so day n is cell n - 1 and day 10 is cell 9. The 31 days end at
// cell 30, which puts the two month buttons at 31 and 32.
constexpr int kCalendarTenth = 9;
constexpr int kCalendarToday = 31;     // 今
constexpr int kCalendarPrevious = 32;  // 先

// Packs a date as the book stores it, the month above the low byte and the day in it: 3/18 is 3 *
// 256 + 18 = 786. The year is not part of the value.
int Date(int month, int day) {
    return month * 256 + day;
}

// A new document on 2026-03-18: its window shows the month with one blank line dated today.
class EntryScreenTest : public AppFixture, public BookWindow {
protected:
    // The clock is set before Start so that "today" is fixed for the new document. A failed ASSERT
    // here leaves only this helper, which is why each test wraps the call in
    // ASSERT_NO_FATAL_FAILURE.
    void OpenNewBook() {
        clock.Set({2026, 3, 18});
        ASSERT_TRUE(Start());
        Trigger(command::kFileNew);
        ASSERT_EQ(Frame().Frames().size(), 1u);
        widget = &Frame().Frames()[0]->View();
        widget->setFocus();
        Settle();
    }

    std::vector<std::string> Headings() {
        std::vector<std::string> headings;
        for (int column = 0; column < kScreenColumns; ++column) {
            headings.push_back(Caption(kFirstHeading + column));
        }
        return headings;
    }
    // Reads the stored line of the month on view, not the drawn text, so digits still waiting in
    // the input buffer do not show here.
    int DateAt(int row) {
        return widget->Doc().GetBook().GetAt(State().year, State().month, row, kColDate);
    }
};

TEST_F(EntryScreenTest, ANewBookOpensOnTodaysMonthInTheCashBookAndSwitchesToTheJournal) {
    ASSERT_NO_FATAL_FAILURE(OpenNewBook());
    EXPECT_EQ(State().year, 2026);
    EXPECT_EQ(State().month, 3);
    EXPECT_EQ(Caption(kMonthCaption), "令和8年3月度");
    EXPECT_EQ(Caption(kKinyuFormSwitch), "出納帳");
    EXPECT_EQ(Headings(), (Texts{"月日", "科目", "摘要", "収入", "支出", "収支科目"}));
    EXPECT_EQ(DateAt(0), Date(3, 18));
    Screenshot("cash-book");

    ClickCell(kKinyuFormSwitch);
    EXPECT_FALSE(Core().IsSuitotyoForm());
    // The form is kept as a setting in the book's own dictionary, so both the view and the stored
    // value are checked.
    EXPECT_EQ(BookSettings(widget->Doc().GetBook().GetDic()).Get(Setting::SuitotyoForm), 0u);
    EXPECT_EQ(Caption(kKinyuFormSwitch), "仕訳帳");
    EXPECT_EQ(Caption(kMonthCaption), "令和8年3月度");
    EXPECT_EQ(Headings(), (Texts{"月日", "借方科目", "借方摘要", "金額", "貸方科目", "貸方摘要"}));
    EXPECT_TRUE(prompter.shown().empty());
    Screenshot("journal");
}

TEST_F(EntryScreenTest, TypingADayInTheDateColumnEntersItAndMovesRight) {
    ASSERT_NO_FATAL_FAILURE(OpenNewBook());
    ClickBook(0, 0);
    ASSERT_EQ(State().cursorColumn, 0);
    EXPECT_EQ(Caption(kPrompt), "日付を記入してください。");
    EXPECT_EQ(Caption(kPanelTitle), "カレンダー");
    Type("1");
    Type("5");
    EXPECT_EQ(State().inputBuffer, "15");
    // The digits wait in the input buffer; the stored date changes only at Return.
    EXPECT_EQ(DateAt(0), Date(3, 18));
    Key(Qt::Key_Return);
    EXPECT_EQ(DateAt(0), Date(3, 15));
    EXPECT_EQ(State().cursorRow, 0);
    EXPECT_EQ(State().cursorColumn, 1);
    EXPECT_TRUE(State().inputBuffer.empty());
    EXPECT_TRUE(prompter.shown().empty());
    Screenshot();
}

// 先 and 今 change only the month and keep the cursor on the date; a day keeps the month.
TEST_F(EntryScreenTest, CalendarClicksSetTheDayOrTheMonth) {
    ASSERT_NO_FATAL_FAILURE(OpenNewBook());
    ClickBook(0, 0);
    struct Step {
        const char* name;
        int cell;
        int wantDate;
        int wantColumn;
        const char* shot;
    };
    // The steps build on one another, so their order matters: 3/18 goes to 2/18, then day 10 makes
    // it 2/10, and 今 brings back March from the clock but keeps the day, giving 3/10.
    const std::array<Step, 3> steps{{
        {"先", kCalendarPrevious, Date(2, 18), 0, "previous"},
        {"day 10", kCalendarTenth, Date(2, 10), 1, "day"},
        {"今", kCalendarToday, Date(3, 10), 0, "today"},
    }};
    for (const Step& step : steps) {
        // A day click has moved the cursor on to column 1, so it goes back to the date before the
        // next calendar click.
        if (State().cursorColumn != 0) {
            ClickBook(0, 0);
        }
        ClickCalendar(step.cell);
        EXPECT_EQ(DateAt(0), step.wantDate) << step.name;
        EXPECT_EQ(State().cursorColumn, step.wantColumn) << step.name;
        Screenshot(step.shot);
    }
    EXPECT_TRUE(prompter.shown().empty());
}

TEST_F(EntryScreenTest, PageDownWithATypedDigitCancelsTheEntry) {
    ASSERT_NO_FATAL_FAILURE(OpenNewBook());
    ClickBook(0, 0);
    Type("1");
    Key(Qt::Key_PageDown);
    // Comparing the whole list proves that exactly one notice was shown.
    EXPECT_EQ(prompter.Texts(), Texts{"記入が完了していません。記入を中止します。"});
    EXPECT_TRUE(State().inputBuffer.empty());
    EXPECT_EQ(DateAt(0), Date(3, 18));
    EXPECT_EQ(State().cursorColumn, 0);
    Screenshot();

    Key(Qt::Key_PageDown);  // nothing pending any more
    // Texts gathers every message since the start, so a size still at 1 means the second Page Down
    // was silent.
    EXPECT_EQ(prompter.Texts().size(), 1u);
}

}  // namespace
}  // namespace ledgora::testing
