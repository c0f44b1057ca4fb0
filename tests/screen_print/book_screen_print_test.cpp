// The screen print of the book month: the snapshot a window gives, the column grid, the
// totals row after the last line and the page count.
#include <gtest/gtest.h>

#include "dic/book_settings.h"
#include "dicedit/dicedit_mode.h"
#include "entry/input_fixture.h"
#include "entry/kinyu_cells.h"
#include "print/book_screen_print.h"
#include "print/print_job.h"
#include "screen_print/book_screen_snapshot.h"
#include "support/recording_canvas.h"
#include "text/cp932.h"

namespace ledgora {
namespace {

using testing::RecordingCanvas;

// Follows a book month from the input window to the printed page. SnapshotOfBookScreen copies the
// window's texts, BookScreenPrint lays them out as a table, and a PrintJob draws one page onto a
// canvas that records what it is given. The print tests mostly start from a made-up snapshot and
// look for texts inside rectangles of the page, while the fixture at the end checks the snapshot
// itself against a real window. Positions are counted in lines of 20 units.
constexpr int kLine = 20;  // the recording canvas's font is 12 high

// A snapshot of n lines whose only text is the line number in column 1.
BookScreenSnapshot Lines(int count, bool suitotyo = false) {
    // Column 1 is the only amount column of the totals, so its 1000 must come out grouped while
    // the other totals stay as they are. The last total is empty, and an empty text does not
    // appear among the recorded ones.
    BookScreenSnapshot snapshot;
    snapshot.title = "仕訳帳（2026年5月度）"_j;
    snapshot.suitotyo = suitotyo;
    snapshot.headings = {"月日"_j, "a", "b", "c", "d", "e"};
    snapshot.totals = {"t0", "1000", "t2", "t3", "t4", ""};
    snapshot.totalsAmount = {false, true, false, false, false, false};
    for (int line = 0; line < count; ++line) {
        snapshot.lines.push_back({});
        snapshot.lines.back()[1].text = "L" + std::to_string(line);
    }
    return snapshot;
}

struct Printed {
    RecordingCanvas canvas;
    PageFrame frame;
    int lastPage = 0;
};

// One page of the print on a page of 40 body rows, 1101 units wide (a unit of 100).
Printed PrintPage(BookScreenSnapshot snapshot, int page) {
    // Begin has to come first, as it fixes the frame and the page count that the later calls use.
    // Both are copied out because the job ends with this function. The height of 47 lines is 5
    // above the body, 40 body rows and 2 below.
    Printed printed;
    BookScreenPrint document(std::move(snapshot), "風商店"_j);
    PrintJob job(document, {});
    EXPECT_TRUE(job.Begin(printed.canvas, {0, 0, 1101, 47 * kLine}, 600, 600));
    job.DrawPage(printed.canvas, page);
    printed.frame = job.Frame();
    printed.lastPage = job.LastPage();
    return printed;
}

// The whole width of a body row, counted from 0 at the top of the page's body, which starts below
// five lines of headings.
Rect Slot(int row) {
    return {0, (5 + row) * kLine, 1101, (6 + row) * kLine};
}

// The totals count as one more row: 39 lines and the totals fill the 40 rows of a page exactly,
// while 40 lines push the totals alone onto a second page.
TEST(BookScreenPrintTest, TotalsRowFollowsTheLastLine) {
    struct Case {
        int lines;
        int page;
        int lastPage;
        int totalsSlot;  // -1: not on this page
        std::size_t lineTexts;
    };
    const Case cases[] = {
        {39, 1, 1, 39, 39},
        {40, 1, 2, -1, 40},
        {40, 2, 2, 0, 0},
        {1, 1, 1, 1, 1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::to_string(c.lines) + " lines, page " + std::to_string(c.page));
        Printed printed = PrintPage(Lines(c.lines), c.page);
        EXPECT_EQ(printed.lastPage, c.lastPage);
        std::size_t lineTexts = 0;
        for (const std::string& text : printed.canvas.TextsIn(printed.frame.Body())) {
            // The totals texts begin with t, so counting by the letter L leaves them out.
            lineTexts += text[0] == 'L' ? 1 : 0;
        }
        EXPECT_EQ(lineTexts, c.lineTexts);
        if (c.totalsSlot >= 0) {
            EXPECT_EQ(printed.canvas.TextsIn(Slot(c.totalsSlot)),
                      (std::vector<std::string>{"t0", " 1,000", "t2", "t3", "t4"}));
        } else {
            // Without totals on the page, its last slot must hold the fortieth line, numbered 39.
            EXPECT_TRUE(printed.canvas.TextsIn(Slot(39)) == std::vector<std::string>{"L39"});
        }
    }
}

TEST(BookScreenPrintTest, ColumnsAreOneUnitThenTwoUnitsWide) {
    BookScreenPrint document(Lines(1), "");
    // The page starts at 50 to show that the columns follow the frame's left edge. The six columns
    // take 1 + 5 * 2 = 11 units, and a width of 1101 makes a unit 100, so the last column ends at
    // 1150 with one unit of width left over.
    PageFrame frame = *ComputePageFrame({50, 0, 1151, 47 * kLine}, {12, 6});
    std::vector<std::pair<int, int>> edges;
    for (int column = 0; column < kBookScreenColumns; ++column) {
        // Rows are numbered through the whole print. Row 41 is the second row of page 2, hence one
        // line below the body's top at 5 lines.
        Rect cell = document.CellRect(frame, 41, column);
        EXPECT_EQ(cell.top, 6 * kLine);
        edges.emplace_back(cell.left, cell.right);
    }
    EXPECT_EQ(edges, (std::vector<std::pair<int, int>>{
                         {50, 150}, {150, 350}, {350, 550}, {550, 750}, {750, 950}, {950, 1150}}));
}

TEST(BookScreenPrintTest, HeadingBoxAndHeadingsShowTheScreenCaptions) {
    Printed printed = PrintPage(Lines(2), 1);
    EXPECT_EQ(printed.canvas.TextsIn(printed.frame.TitleLine()),
              std::vector<std::string>{"仕訳帳（2026年5月度）"});
    EXPECT_EQ(printed.canvas.TextsIn(printed.frame.NoteLine()),
              std::vector<std::string>{"風商店  "});
    EXPECT_EQ(printed.canvas.TextsIn(printed.frame.HeadingsBand()),
              (std::vector<std::string>{"月日", "a", "b", "c", "d", "e"}));
    EXPECT_EQ(printed.canvas.TextsIn(printed.frame.Footer()), std::vector<std::string>{"1 / 1"});
}

// Cell 0 of the table is not printed, so printed column 0 is table cell 1. With the shift the
// first total lands in cell 2, and the sixth in cell 7, past the last printed column; it is empty,
// so no text is lost.
TEST(BookScreenPrintTest, CashBookTotalsMoveOneColumnRight) {
    CMyPrintArray table;
    BookScreenTable(Lines(1, true), table);
    ASSERT_EQ(table.GetUpperBound(), 1);
    std::vector<std::string> totals;
    for (int column = 0; column <= 7; ++column) {
        totals.push_back(table.GetAtCell(1, column));
    }
    EXPECT_EQ(totals, (std::vector<std::string>{"4", "", "t0", "1000", "t2", "t3", "t4", ""}));
    // Printed column 0 (100 units wide) keeps an empty box; column 1 shows cell 50.
    Printed printed = PrintPage(Lines(1, true), 1);
    // Slot 1, as the single line takes slot 0.
    Rect slot = Slot(1);
    EXPECT_TRUE(printed.canvas.TextsIn({0, slot.top, 100, slot.bottom}).empty());
    EXPECT_EQ(printed.canvas.TextsIn({100, slot.top, 300, slot.bottom}),
              std::vector<std::string>{"t0"});
    EXPECT_EQ(printed.canvas.TextsIn(slot),
              (std::vector<std::string>{"t0", " 1,000", "t2", "t3", "t4"}));
}

class SnapshotTest : public ::testing::Test {
protected:
    // The accounts and lines are in the book before a test opens the window. The third line has a
    // date but no account, text or amount, which makes it the empty last line. Era display is off
    // so that the titles show 2004.
    SnapshotTest() {
        f.builder.Kamoku("現金", kClassAsset);
        f.builder.Kamoku("売上", kClassRevenue);
        f.builder.Kamoku("消耗品費", kClassExpense);
        f.builder.Tekiyo("文具");
        SetSetting(f.GetBook().GetDic(), Setting::EraDisplay, 0);
        f.builder.Lines(2004, 3,
                        {{"3/2", "消耗品費", "文具", 1234567, "現金", ""},
                         {"3/5", "現金", "", 800, "売上", ""},
                         {"3/5", "", "", 0, "", ""}});
    }

    // Joins each text with its kind, so one comparison covers both: here the date is kind 2, the
    // amount kind 1 and the other cells kind 0.
    std::vector<std::vector<std::string>> LineTexts(const BookScreenSnapshot& snapshot) {
        std::vector<std::vector<std::string>> lines;
        for (const auto& line : snapshot.lines) {
            std::vector<std::string> texts;
            for (const auto& cell : line) {
                texts.push_back(ToUtf8(cell.text) + "|" + std::to_string(cell.kind));
            }
            lines.push_back(texts);
        }
        return lines;
    }

    testing::InputFixture f;
};

TEST_F(SnapshotTest, JournalFormTakesTheScreenTextsAndDropsAnEmptyLastLine) {
    f.Open(false);
    // The amounts are still ungrouped in the snapshot; the commas are added in the print.
    BookScreenSnapshot snapshot = SnapshotOfBookScreen(f.View());
    EXPECT_EQ(ToUtf8(snapshot.title), "仕訳帳（2004年3月度）");
    EXPECT_EQ(LineTexts(snapshot),
              (std::vector<std::vector<std::string>>{
                  {"3/2|2", "消耗品費|0", "文具|0", "1234567|1", "現金|0", "|0"},
                  {"3/5|2", "現金|0", "|0", "800|1", "売上|0", "|0"}}));
    EXPECT_EQ(ToUtf8(snapshot.headings[3]), f.Caption(kCellFirstHeading + 3));
    EXPECT_EQ(snapshot.totals[5], "");
    EXPECT_FALSE(snapshot.suitotyo);
    // 1234567 + 800, marked as an amount so that the print groups it.
    EXPECT_EQ(ToUtf8(snapshot.totals[3]), "1235367");
    EXPECT_TRUE(snapshot.totalsAmount[3]);

    // The dictionary edit mode keeps the book above its edit buttons.
    ToggleEditMode(f.View());
    f.Paint();
    // Makes sure the mode really changed, since otherwise the comparison below would hold for
    // nothing.
    ASSERT_EQ(f.View().ScreenModeNow(), kScreenDicEdit);
    BookScreenSnapshot editing = SnapshotOfBookScreen(f.View());
    EXPECT_EQ(editing.title, snapshot.title);
    EXPECT_EQ(LineTexts(editing), LineTexts(snapshot));
}

TEST_F(SnapshotTest, CashBookFormFollowsEachLinesSide) {
    f.Open(true);
    BookScreenSnapshot snapshot = SnapshotOfBookScreen(f.View());
    EXPECT_EQ(ToUtf8(snapshot.title), "出納帳（2004年3月度）");
    ASSERT_EQ(snapshot.lines.size(), 2u);
    std::vector<std::string> income;
    for (const auto& cell : snapshot.lines[1]) {
        income.push_back(ToUtf8(cell.text));
    }
    // The line has 現金 on one side and 売上 on the other, and the cash book names the side that is
    // not cash.
    EXPECT_EQ(income[1], "売上");
    EXPECT_TRUE(snapshot.suitotyo);
}

}  // namespace
}  // namespace ledgora
