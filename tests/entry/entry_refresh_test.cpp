// The first screen of a window and the order of the refresh cycle.
#include <gtest/gtest.h>

#include <utility>
#include <vector>

#include "entry/kinyu_cells.h"
#include "support/fatal_trap.h"
#include "view/month_setup.h"
#include "view_fixture.h"

namespace ledgora {
namespace {

using testing::ViewFixture;

// Follows a window from its first screen through later paints, looking at book, state and host
// instead of pixels. Opening prepares the month so that it ends in a blank line dated today and
// places the cursor there, without marking anything as modified. Each later Paint runs the refresh
// cycle: it passes book changes on to the document and the other windows, puts back a missing
// first line and corrects the top row and cursor. The last tests send change notices and a new
// size directly to the view.
TEST(EntryFirstScreen, NewDocumentShowsTodaysMonthWithoutBeingModified) {
    ViewFixture f({2004, 3, 15});
    f.Open();
    Book& book = f.GetBook();
    EXPECT_TRUE(book.HasYear(2004));
    ASSERT_EQ(f.View().LineCount(), 1);
    // A date is stored as month * 256 + day, so 3/15 is 783.
    EXPECT_EQ(book.GetAt(2004, 3, 0, kColDate), 3 * 256 + 15);
    EXPECT_FALSE(f.doc.IsModified());
    EXPECT_FALSE(book.IsModified());
    EXPECT_TRUE(f.host.notices.empty());
    // The default document shows the cash book and passes over the date column.
    EXPECT_TRUE(f.View().IsSuitotyoForm());
    EXPECT_EQ(f.State().cursorRow, 0);
    EXPECT_EQ(f.State().cursorColumn, 1);
    EXPECT_EQ(f.host.maximized, 1);
    EXPECT_GT(f.host.invalidations, 0);
}

TEST(EntryFirstScreen, FilledMonthGetsATrailingLineAndScrollsToItsEnd) {
    ViewFixture f({2004, 3, 15});
    f.builder.Kamoku("現金", kClassAsset);
    f.builder.Kamoku("売上", kClassRevenue);
    for (int day = 1; day <= 30; ++day) {
        f.builder.Lines(2004, 3, {{"3/1", "現金", "", 100.0 * day, "売上"}});
    }
    f.Open();
    ASSERT_EQ(f.View().LineCount(), 31);
    // The added line carries today's date, the 15th, not the 3/1 of the lines before it.
    EXPECT_EQ(f.GetBook().GetAt(2004, 3, 30, kColDate), 3 * 256 + 15);
    EXPECT_TRUE(f.GetBook().IsLineEmpty(2004, 3, 30));
    // 17 lines fit; half of them stay above the last line.
    EXPECT_EQ(f.State().topRow, 30 - 8);
    EXPECT_EQ(f.State().cursorRow, 30);
    EXPECT_EQ(f.host.bars[ScrollBarId::Book].maximum, 30);
    EXPECT_EQ(f.host.bars[ScrollBarId::Book].position, 22);
    EXPECT_FALSE(f.doc.IsModified());
}

TEST(EntryFirstScreen, TrailingBlankLineIsRedatedQuietly) {
    ViewFixture f({2004, 3, 15});
    f.builder.Kamoku("現金", kClassAsset);
    // The month already ends in a blank line, so opening reuses it: the count stays at 2 and its
    // date moves from 3/2 to 3/15.
    f.builder.Lines(2004, 3, {{"3/1", "現金", "", 100}, {"3/2"}});
    f.Open();
    ASSERT_EQ(f.View().LineCount(), 2);
    EXPECT_EQ(f.GetBook().GetAt(2004, 3, 1, kColDate), 3 * 256 + 15);
    EXPECT_FALSE(f.doc.IsModified());
}

TEST(EntryRefresh, BookChangesMarkTheDocumentAndCloseTheOtherWindows) {
    ViewFixture f;
    f.Open();
    f.GetBook().SetAmountAt(2004, 3, 0, 500);
    // The paint hands the modified flag from the book to the document and sends one notice. With
    // the book's flag cleared, the second paint has nothing to announce.
    f.Paint();
    EXPECT_TRUE(f.doc.IsModified());
    EXPECT_FALSE(f.GetBook().IsModified());
    EXPECT_EQ(f.host.notices, (std::vector<std::pair<int, bool>>{{kNoticeBooksChanged, false}}));
    f.Paint();
    EXPECT_EQ(f.host.notices.size(), 1u);
}

TEST(EntryRefresh, EmptiedMonthGetsItsFirstLineAgain) {
    ViewFixture f;
    f.Open();
    f.GetBook().RemoveLineAt(2004, 3, 0);
    f.Paint();
    EXPECT_EQ(f.View().LineCount(), 1);
    // The removal is a change; the line put back is not one.
    EXPECT_TRUE(f.doc.IsModified());
    EXPECT_FALSE(f.GetBook().IsModified());
}

TEST(EntryRefresh, ClampsTopRowAndCursor) {
    ViewFixture f;
    f.builder.Kamoku("現金", kClassAsset);
    for (int line = 0; line < 40; ++line) {
        f.builder.Lines(2004, 3, {{"3/1", "現金", "", 1}});
    }
    f.Open();  // 41 lines, top row 32
    struct Case {
        const char* name;
        int topRow, cursorRow;
        bool focus;
        // The last row is 40 and 17 lines fit. With focus, a cursor at 30 under top row 0 is
        // pulled back to 0 + 17 - 1 = 16; without focus it may stay off the screen, but not beyond
        // the month.
        int wantTop, wantCursor;
    } cases[] = {
        {"top row beyond the month", 60, 40, true, 40, 40},
        {"cursor above the top row", 10, 3, true, 10, 10},
        {"cursor below the screen with focus", 0, 30, true, 0, 16},
        {"cursor below the screen without focus", 0, 30, false, 0, 30},
        {"cursor beyond the month", 30, 50, false, 30, 40},
    };
    for (const Case& c : cases) {
        f.host.focus = c.focus;
        f.State().topRow = c.topRow;
        f.State().cursorRow = c.cursorRow;
        f.State().cursorColumn = 3;
        f.Paint();
        EXPECT_EQ(f.State().topRow, c.wantTop) << c.name;
        EXPECT_EQ(f.State().cursorRow, c.wantCursor) << c.name;
        // A corrected row also sends the cursor back to the start column; an untouched row keeps
        // column 3.
        int wantColumn = c.wantCursor == c.cursorRow ? 3 : f.View().StartColumn();
        EXPECT_EQ(f.State().cursorColumn, wantColumn) << c.name;
    }
}

TEST(EntryRefresh, ChangeNoticesCloseWindowsThatShowOldResults) {
    struct Case {
        ScreenMode mode;
        int notice;
        int closes;
    } cases[] = {
        {kScreenKinyu, kNoticeBooksChanged, 1},       {kScreenKinyu, kNoticeAggregationShown, 0},
        {kScreenDicEdit, kNoticeAggregationShown, 0}, {kScreenSyukei, kNoticeBooksChanged, 1},
        {kScreenSyukei, kNoticeAggregationShown, 1},
    };
    // An aggregation window gives way to both notices, since changed books or a newer aggregation
    // make its figures old. An entry window ignores the notice about aggregation. A new fixture
    // for each case keeps the close requests from adding up.
    for (const Case& c : cases) {
        ViewFixture f;
        f.Open();
        f.View().Params().window.screenMode = c.mode;
        f.View().OnChangeNotice(c.notice);
        EXPECT_EQ(f.host.closeRequests, c.closes) << c.mode << "/" << c.notice;
    }
}

TEST(EntryRefresh, ResizeKeepsTheLineHeightAndRedrawsEverything) {
    ViewFixture f;
    f.Open();
    f.View().OnSize(800, 300);
    EXPECT_EQ(f.View().Metrics().lineHeight, 18);
    f.Paint();
    // A rough lower bound that a partial redraw would not reach; the exact number of operations is
    // left open.
    EXPECT_GT(f.canvas.ops().size(), 100u);
    EXPECT_EQ(f.host.placed[ScrollBarId::Book], f.View().Frame().CellRect(kCellBookScrollBar));
}

}  // namespace
}  // namespace ledgora
