// Aggregation screen print: trend and detail columns share the width evenly, a ledger gives
// its text column six units; a narrow table is centred by widening its units.
#include "print/syukei_screen_print.h"

#include <algorithm>

namespace ledgora {
namespace {

// Draws a stored aggregation screen onto numbered pages. CellRect is the one source of horizontal
// positions, so the heading box, headings, body cells and totals line up. LastPage and DrawPage
// must split the rows in the same way, as the totals take one slot after the last row and may need
// a page of their own. Drawing changes nothing in the snapshot.
constexpr Rgb kBlack{0, 0, 0};

// The column count the widths are computed for: a table of fewer columns is spread wider.
int WidthColumns(int columns) {
    // One or two columns are laid out as if there were four, three or four as if there were five.
    // Even a count of 0 gives 4, so the divisions in CellRect never divide by zero.
    if (columns < 3) {
        return 4;
    }
    return columns <= 4 ? 5 : columns;
}

std::pair<int, int> LedgerColumn(int unit, int column) {
    // Edges are offsets from the left margin. From column 2 on each column takes two units,
    // starting where the text column ends: column 2 spans 7 to 9 units, column 3 spans 9 to 11.
    // With five columns the last edge is 13, the divisor 2 * 5 + 3 in CellRect.
    switch (column) {
        case 0:
            return {0, unit};
        case 1:
            return {unit, 7 * unit};
        default:
            return {unit * (2 * column + 3), unit * (2 * column + 5)};
    }
}

}  // namespace

SyukeiScreenPrint::SyukeiScreenPrint(SyukeiScreenSnapshot snapshot, std::string company)
    : snapshot_(std::move(snapshot)), company_(std::move(company)) {}

int SyukeiScreenPrint::LastPage(const PageFrame& frame) {
    int printLines = static_cast<int>(snapshot_.rows.size()) - 1;
    // printLines is the last row's index, so adding 1 gives the slot of the totals. With 20 rows
    // to a page, 39 rows need 39 / 20 + 1 = 2 pages, while 40 rows need 3, the third for the
    // totals alone.
    return (printLines + 1) / frame.rows + 1;
}

Rect SyukeiScreenPrint::CellRect(const PageFrame& frame, int row, int column) const {
    int width = frame.printable.Width();
    int columns = WidthColumns(snapshot_.Columns());
    std::pair<int, int> span;
    if (snapshot_.ledger) {
        span = LedgerColumn(width / (2 * columns + 3), column);
    } else {
        int unit = width / columns;
        // Four columns in a width of 1000 get units of 200 and a shift of 100, so they fill 100 to
        // 900.
        int shift = snapshot_.Columns() < columns ? width / 10 : 0;
        span = {shift + column * unit, shift + (column + 1) * unit};
    }
    int top = frame.RowTop(row);
    int left = frame.printable.left;
    return {left + span.first, top, left + span.second, top + frame.LineHeight};
}

void SyukeiScreenPrint::DrawPage(Canvas& canvas, const PageFrame& frame, int page) {
    DrawHeadingBox(canvas, frame);
    DrawHeadings(canvas, frame);
    int first = (page - 1) * frame.rows;
    int printLines = static_cast<int>(snapshot_.rows.size()) - 1;
    // On a page that holds just the totals, last falls below first and the loop draws nothing: 40
    // rows at 20 a page give first 40 and last 39 on page 3.
    int last = std::min(first + frame.rows - 1, printLines);
    for (int row = first; row <= last; ++row) {
        DrawRow(canvas, frame, row);
    }
    int totalsRow = printLines + 1;
    // The slot lies in the range of one page, the one LastPage returns. An empty snapshot has its
    // totals in slot 0 of page 1.
    if (totalsRow >= first && totalsRow < first + frame.rows) {
        DrawTotals(canvas, frame, totalsRow);
    }
}

void SyukeiScreenPrint::DrawHeadingBox(Canvas& canvas, const PageFrame& frame) const {
    int left = CellRect(frame, 0, 0).left;
    // Without columns the index would be -1; the lower bound keeps the box one column wide.
    int right = CellRect(frame, 0, std::max(snapshot_.Columns() - 1, 0)).right;
    Rect box = frame.HeadingBox();
    DrawCellFrame(canvas, {left, box.top, right, box.bottom}, CellFrame::Plain);
    DrawCenteredText(canvas, {left, frame.TitleLine().top, right, frame.TitleLine().bottom},
                     snapshot_.title);
    Rect note{left, frame.NoteLine().top, right, frame.NoteLine().bottom};
    if (!snapshot_.subtitle.empty()) {
        canvas.DrawText(note, "  " + snapshot_.subtitle, TextAlign::Left, kBlack);
    }
    canvas.DrawText(note, company_ + "  ", TextAlign::Right, kBlack);
}

void SyukeiScreenPrint::DrawHeadings(Canvas& canvas, const PageFrame& frame) const {
    for (int column = 0; column < snapshot_.Columns(); ++column) {
        Rect cell = CellRect(frame, 0, column);
        // Row 0 is the first body line, so moving its cell up by one line height puts the headings
        // right above the body.
        cell.top -= frame.LineHeight;
        cell.bottom -= frame.LineHeight;
        DrawCellFrame(canvas, cell, CellFrame::Double);
        DrawCellText(canvas, cell, snapshot_.headings[column], kCellCentered, frame.CharWidth);
    }
}

void SyukeiScreenPrint::DrawRow(Canvas& canvas, const PageFrame& frame, int row) const {
    const SyukeiScreenSnapshot::Row& cells = snapshot_.rows[row];
    for (int column = 0; column < snapshot_.Columns(); ++column) {
        Rect rect = CellRect(frame, row, column);
        DrawCellFrame(canvas, rect, cells.frame);
        const SyukeiScreenSnapshot::Cell& cell = cells.cells[column];
        if (cell.isBar) {
            DrawPrintedBar(canvas, rect, cell.bar, cell.hatched);
        } else {
            DrawCellText(canvas, rect, cell.text, cell.kind, frame.CharWidth);
        }
    }
}

void SyukeiScreenPrint::DrawTotals(Canvas& canvas, const PageFrame& frame, int row) const {
    for (int column = 0; column < snapshot_.Columns(); ++column) {
        Rect cell = CellRect(frame, row, column);
        DrawCellFrame(canvas, cell, CellFrame::Double);
        DrawCellText(canvas, cell, snapshot_.totals[column],
                     snapshot_.totalsAmount[column] ? kCellAmount : kCellCentered, frame.CharWidth);
    }
}

void DrawPrintedBar(Canvas& canvas, const Rect& cell, const RatioBar& bar, bool hatched) {
    int permille = RatioBarPermille(bar);
    if (permille <= 0) {
        return;
    }
    int width = RatioBarWidth(permille, cell.Width());
    if (width > 0) {
        // The bar fills the lower part of the cell: at a height of 20 it starts 12 below the top.
        // Multiplying before dividing matters, as 3 / 5 alone is 0 in integers.
        Rect filled{cell.left, cell.top + cell.Height() * 3 / 5, cell.left + width, cell.bottom};
        if (hatched) {
            canvas.DrawFramedRect(filled, kBlack, {kBlack, Hatch::BackwardDiagonal});
        } else {
            canvas.FillRect(filled, kBlack);
        }
    }
    if (bar.label) {
        DrawCenteredText(canvas, cell, RatioBarLabel(permille));
    }
}

}  // namespace ledgora
