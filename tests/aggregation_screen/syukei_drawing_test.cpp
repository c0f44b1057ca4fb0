// Drawing the aggregation table: cell looks, ratio bars, and only what changed on a scroll.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "aggregation/syukei_layout.h"
#include "aggregation/syukei_table_cell.h"
#include "aggregation_screen/syukei_bar_painter.h"
#include "aggregation_screen/syukei_buttons.h"
#include "aggregation_screen/syukei_painter.h"
#include "syukei_fixture.h"

namespace ledgora::testing {
namespace {

using Kind = RecordingCanvas::Kind;

// Forty extra lines make the cash ledger taller than the window, which both the scroll test and
// the off-screen test depend on.
void OpenLongLedger(SyukeiFixture& f) {
    f.OpenLongLedger(40);
}

// Spans one body row from the left edge of column 0 up to the scroll bar, which is left out so
// that texts looked up in the band come from the row itself.
Rect RowBand(CLedgoraView& view, int row) {
    Rect first = view.BookCellRect(row, 0);
    return {first.left, first.top, view.Frame().CellRect(kSyukeiCellScrollBar).left, first.bottom};
}

TEST(SyukeiDrawing, OneScrollStepDrawsOneRowAndTheScrollBar) {
    SyukeiFixture f;
    OpenLongLedger(f);
    CLedgoraView& view = f.View();
    int rows = static_cast<int>(f.Table().rows.size());
    ASSERT_GT(rows, view.VisibleRows() + 2);
    f.Paint();
    // Opening has already painted everything and Paint clears the recording first, so a repaint
    // with an empty rectangle and no change must record nothing.
    EXPECT_TRUE(f.canvas.ops().empty());

    view.OnScroll(ScrollBarId::Book, ScrollCode::LineDown, 0);
    f.Paint();
    EXPECT_EQ(view.State().topRow, 1);
    EXPECT_EQ(f.host.bars[ScrollBarId::Book].position, 1);
    EXPECT_EQ(f.host.bars[ScrollBarId::Book].maximum, rows - 1);
    EXPECT_EQ(f.canvas.Count(Kind::Scroll), 1);
    // Read after the scroll, so this is the row that came in at the bottom; the rows above it are
    // moved, not redrawn.
    Rect incoming = RowBand(view, view.LastVisibleRow());
    const Rect& counter = view.Frame().CellRect(kSyukeiRowCounter);
    for (const RecordingCanvas::Op& op : f.canvas.ops()) {
        if (op.kind == Kind::Scroll) {
            // A negative amount moves the picture up: one line of 18 pixels gives -18.
            EXPECT_EQ(op.amount, -view.Metrics().lineHeight);
            continue;
        }
        // A drawing must lie wholly within the row's height, but touching the counter is enough;
        // the counter is redrawn because its caption holds the top row.
        bool inRow = op.rect.top >= incoming.top && op.rect.bottom <= incoming.bottom;
        bool inCounter = op.rect.Intersects(counter);
        EXPECT_TRUE(inRow || inCounter) << op.text << " at " << op.rect.top;
    }
    // The loop would also pass if the new row stayed blank, so its text is asked for separately.
    EXPECT_FALSE(f.canvas.TextsIn(incoming).empty());
    EXPECT_EQ(f.Caption(kSyukeiRowCounter), "2 / " + std::to_string(rows));

    // A page moves the whole body; the keys page and go to the ends as the bar does.
    f.View().OnKeyDown(kVkNext);
    f.Paint();
    // Paging starts from top row 1. A full page leaves no row on screen that could be moved, so
    // the body is drawn anew without a Scroll.
    EXPECT_EQ(view.State().topRow, 1 + view.VisibleRows());
    EXPECT_EQ(f.canvas.Count(Kind::Scroll), 0);
    f.View().OnKeyDown(kVkEnd);
    // The last row sits at the bottom of the window: with 50 rows and 20 visible, for instance,
    // the top row would be 30.
    EXPECT_EQ(view.State().topRow, rows - view.VisibleRows());
    f.View().OnKeyDown(kVkUp);
    EXPECT_EQ(view.State().topRow, rows - view.VisibleRows() - 1);
    f.View().OnKeyDown(kVkHome);
    EXPECT_EQ(view.State().topRow, 0);
    f.View().OnKeyDown(kVkPrior);
    EXPECT_EQ(view.State().topRow, 0);
    view.OnScroll(ScrollBarId::Book, ScrollCode::ThumbTrack, 5);
    EXPECT_EQ(view.State().topRow, 5);
}

TEST(SyukeiDrawing, ARowOffTheScreenIsRefused) {
    SyukeiFixture f;
    OpenLongLedger(f);
    f.canvas.Clear();
    SyukeiPainter painter(f.View(), f.canvas);
    // Screen rows count from 0, so VisibleRows() is the first index below the window and -1 the
    // one above it. Each refusal draws nothing and reports itself through the prompter.
    painter.SyukeiWriteCol(f.View().VisibleRows(), 0);
    painter.SyukeiWriteCol(-1, 0);
    EXPECT_TRUE(f.canvas.ops().empty());
    EXPECT_EQ(f.Shown(),
              (std::vector<std::string>{"SyukeiWriteCol:OutOfFrame", "SyukeiWriteCol:OutOfFrame"}));
}

TEST(SyukeiDrawing, DetailCellsTakeTheirColoursBackgroundsAndBars) {
    SyukeiFixture f;
    f.Open();
    CLedgoraView& view = f.View();
    // Looks for a frame drawn exactly on the cell. The row is found by name on each call because a
    // click can rebuild the table; a cell without a frame yields the fallback colour {1, 2, 3}.
    auto fillOf = [&](const char* rowName, int column) {
        Rect rect = view.BookCellRect(f.RowOf(rowName), column);
        for (const RecordingCanvas::Op& op : f.canvas.OpsIn(rect)) {
            if (op.kind == Kind::FramedRect && op.rect == rect) {
                return op.color;
            }
        }
        return Rgb{1, 2, 3};
    };
    EXPECT_EQ(fillOf("収益合計", 0), syukei_colors::kTotalRow);
    EXPECT_EQ(fillOf("当期利益", 1), syukei_colors::kTotalRow);
    EXPECT_EQ(fillOf("食費", 0), syukei_colors::kFirstLevelRow);
    // Without the second level the first-level rows are white and show their share.
    f.ClickCell(kSyukeiKamoku2);
    EXPECT_EQ(fillOf("食費", 0), syukei_colors::kWhite);
    Rect food = view.BookCellRect(f.RowOf("食費"), 3);
    std::vector<std::string> texts = f.canvas.TextsIn(food);
    // 食費 is 2000 of 6000 in expenses, which is 333 thousandths and is shown as 33.3.
    EXPECT_EQ(texts, (std::vector<std::string>{"33.3"}));
    bool bar = false;
    for (const RecordingCanvas::Op& op : f.canvas.OpsIn(food)) {
        bar = bar || (op.kind == Kind::FillRect && op.color == BarColor(5) &&
                      op.rect.Width() == 333 * food.Width() / 1000);
    }
    EXPECT_TRUE(bar);
    // Amounts are grouped; the row buttons are raised cells.
    std::vector<std::string> profit = f.canvas.TextsIn(RowBand(view, f.RowOf("当期利益")));
    // The table holds the plain text "24000"; the comma is added in drawing.
    EXPECT_NE(std::find(profit.begin(), profit.end(), "24,000"), profit.end());
    EXPECT_TRUE(f.Table().rows[f.RowOf("食費")].cells[6].button);
    EXPECT_EQ(f.Caption(kSyukeiCellFirstHeader + 6), "推");
    EXPECT_EQ(f.Caption(kSyukeiCellFirstHeader + 7), "元");
}

TEST(SyukeiDrawing, RatioBars) {
    struct Case {
        const char* name;
        RatioBar bar;
        int width;          // of the bar in a 200-pixel cell; 0 for none
        const char* label;  // "" for none
    } cases[] = {
        {"nothing", {0, 100, 1, true}, 0, ""},
        {"no maximum", {5, 0, 1, true}, 0, ""},
        {"a share below a tenth of a percent", {1, 100000, 1, true}, 0, ""},
        {"whole", {100, 100, 2, true}, 200, "100.0"},
        {"beyond the maximum", {300, 100, 2, true}, 200, "300.0"},
        {"share", {427, 1000, 3, true}, 85, "42.7"},
        {"without label", {427, 1000, 3, false}, 85, ""},
    };
    // The cell is 200 wide and 18 high. The label takes the upper half, 40 to 49, and the bar the
    // lower, 49 to 58. For 427 of 1000 the bar is 427 * 200 / 1000 = 85 pixels, rounded down; 300
    // of 100 stops at 200 while its label still says 300.0.
    const Rect cell{100, 40, 300, 58};
    for (const Case& c : cases) {
        RecordingCanvas canvas;
        DrawRatioBar(canvas, cell, c.bar);
        int width = 0;
        std::string label;
        for (const RecordingCanvas::Op& op : canvas.ops()) {
            if (op.kind == Kind::FillRect) {
                width = op.rect.Width();
                // The expected rectangle borrows the drawn width, so this checks position and
                // height only; the width is compared after the loop.
                EXPECT_EQ(op.rect, (Rect{100, 49, 100 + width, 58})) << c.name;
                EXPECT_EQ(op.color, BarColor(c.bar.colorIndex)) << c.name;
            } else if (op.kind == Kind::Text) {
                label = op.text;
                EXPECT_EQ(op.rect, (Rect{100, 40, 300, 49})) << c.name;
            }
        }
        EXPECT_EQ(width, c.width) << c.name;
        EXPECT_EQ(label, c.label) << c.name;
    }
}

}  // namespace
}  // namespace ledgora::testing
