// Both screen prints share their page loop, heading box, headings and totals row.
#include "print/screen_grid_print.h"

#include <algorithm>

#include "print/print_cell.h"

namespace ledgora {
namespace {

// Lays out a screen grid over pages, with the subclass supplying the line count, columns, texts
// and cell rectangles. Lines are numbered over the whole print, and the totals take the row right
// after the last line, so they may fall on a page of their own. Each page repeats the heading box
// and column headings before its share of the lines.
constexpr Rgb kBlack{0, 0, 0};

}  // namespace

int ScreenGridPrint::LastPage(const PageFrame& frame) {
    // Counts the totals as one more row: at 30 rows per page, 29 lines and the totals fill page 1,
    // while 30 lines push the totals to page 2.
    return LineCount() / frame.rows + 1;
}

void ScreenGridPrint::DrawPage(Canvas& canvas, const PageFrame& frame, int page) {
    DrawHeadingBox(canvas, frame);
    DrawHeadings(canvas, frame);
    int first = (page - 1) * frame.rows;
    // The last index is inclusive. On a page that holds only the totals, such as page 2 of 30
    // lines at 30 rows, first is 30 and last 29, so no line is drawn.
    int last = std::min(first + frame.rows, LineCount()) - 1;
    for (int line = first; line <= last; ++line) {
        DrawLine(canvas, frame, line);
    }
    int totalsRow = LineCount();
    if (totalsRow >= first && totalsRow < first + frame.rows) {
        DrawTotals(canvas, frame, totalsRow);
    }
}

void ScreenGridPrint::DrawHeadingBox(Canvas& canvas, const PageFrame& frame) const {
    int left = CellRect(frame, 0, 0).left;
    // The lower limit of 0 keeps the column index from becoming -1 when there are no columns.
    int right = CellRect(frame, 0, std::max(ColumnCount() - 1, 0)).right;
    Rect box = frame.HeadingBox();
    DrawCellFrame(canvas, {left, box.top, right, box.bottom}, CellFrame::Plain);
    DrawCenteredText(canvas, {left, frame.TitleLine().top, right, frame.TitleLine().bottom},
                     Title());
    Rect note{left, frame.NoteLine().top, right, frame.NoteLine().bottom};
    if (!Subtitle().empty()) {
        canvas.DrawText(note, "  " + Subtitle(), TextAlign::Left, kBlack);
    }
    canvas.DrawText(note, company_ + "  ", TextAlign::Right, kBlack);
}

void ScreenGridPrint::DrawHeadings(Canvas& canvas, const PageFrame& frame) const {
    for (int column = 0; column < ColumnCount(); ++column) {
        // The headings borrow the rectangles of row 0, moved up by one line height, so they line
        // up with the columns below.
        Rect cell = CellRect(frame, 0, column);
        cell.top -= frame.LineHeight;
        cell.bottom -= frame.LineHeight;
        DrawCellFrame(canvas, cell, CellFrame::Double);
        DrawCellText(canvas, cell, Heading(column), kCellCentered, frame.CharWidth);
    }
}

void ScreenGridPrint::DrawTotals(Canvas& canvas, const PageFrame& frame, int row) const {
    for (int column = 0; column < ColumnCount(); ++column) {
        Rect cell = CellRect(frame, row, column);
        DrawCellFrame(canvas, cell, CellFrame::Double);
        // The flag sent with each total selects the amount placement, so sums are grouped and
        // right-aligned while other captions are centered.
        auto [text, amount] = Totals(column);
        DrawCellText(canvas, cell, text, amount ? kCellAmount : kCellCentered, frame.CharWidth);
    }
}

}  // namespace ledgora
