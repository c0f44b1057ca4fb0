// Aggregation screen print: trend and detail columns share the width evenly, a ledger gives
// its text column six units; a narrow table is centred by widening its units.
#include "screen_print/syukei_screen_print.h"

#include <utility>

namespace ledgora {
namespace {

// Supplies the column positions and body lines of the aggregation print to the page drawing in
// ScreenGridPrint, and also converts a snapshot to a print table. DrawLine takes its cells from
// CellRect and hands bar cells to DrawPrintedBar. SyukeiScreenTable draws nothing and keeps a bar
// only as text.
constexpr Rgb kBlack{0, 0, 0};

// The column count the widths are computed for: a table of fewer columns is spread wider.
int WidthColumns(int columns) {
    // The result is at least 4, also for an empty table, so it can be used as a divisor.
    if (columns < 3) {
        return 4;
    }
    return columns <= 4 ? 5 : columns;
}

std::pair<int, int> LedgerColumn(int unit, int column) {
    switch (column) {
        case 0:
            return {0, unit};
        case 1:
            return {unit, 7 * unit};
        default:
            return {unit * (2 * column + 3), unit * (2 * column + 5)};
    }
}

// The width of a column in grid units: a ledger's are 1, 6, 2, 2, 2, the others' all equal.
int PrintedUnits(bool ledger, int column) {
    // These widths must match the spans of LedgerColumn (0 to 1, 1 to 7, 7 to 9 units), or the
    // table's proportions would differ from the drawn page.
    if (!ledger || column == 0) {
        return 1;
    }
    return column == 1 ? 6 : 2;
}

}  // namespace

SyukeiScreenPrint::SyukeiScreenPrint(SyukeiScreenSnapshot snapshot, std::string company)
    : ScreenGridPrint(std::move(company)), snapshot_(std::move(snapshot)) {}

Rect SyukeiScreenPrint::CellRect(const PageFrame& frame, int row, int column) const {
    int width = frame.printable.Width();
    int columns = WidthColumns(snapshot_.Columns());
    std::pair<int, int> span;
    if (snapshot_.ledger) {
        // The division rounds down, so a few pixels may stay blank at the right: a width of 1305
        // with five columns gives units of 100 and a last edge at 1300.
        span = LedgerColumn(width / (2 * columns + 3), column);
    } else {
        int unit = width / columns;
        int shift = snapshot_.Columns() < columns ? width / 10 : 0;
        span = {shift + column * unit, shift + (column + 1) * unit};
    }
    int top = frame.RowTop(row);
    int left = frame.printable.left;
    return {left + span.first, top, left + span.second, top + frame.LineHeight};
}

void SyukeiScreenPrint::DrawLine(Canvas& canvas, const PageFrame& frame, int row) const {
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

void DrawPrintedBar(Canvas& canvas, const Rect& cell, const RatioBar& bar, bool hatched) {
    int permille = RatioBarPermille(bar);
    // A ratio of zero or less leaves the cell without a bar and without a label.
    if (permille <= 0) {
        return;
    }
    int width = RatioBarWidth(permille, cell.Width());
    // A small ratio in a narrow cell can round to no width; the label below is still drawn.
    if (width > 0) {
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

void SyukeiScreenTable(const SyukeiScreenSnapshot& snapshot, CMyPrintArray& array) {
    array.Reset();
    array.PrintTitle = snapshot.title;
    array.PrintNote = snapshot.subtitle;
    // The braces set the columns past the snapshot's own to 0.
    CMyPrintArray::Ints widths{};
    CMyPrintArray::Texts titles;
    CMyPrintArray::Texts totals;
    for (int column = 0; column < snapshot.Columns(); ++column) {
        widths[column] = PrintedUnits(snapshot.ledger, column);
        titles[column] = snapshot.headings[column];
        totals[column] = snapshot.totals[column];
    }
    array.SetWidths(0, widths);
    array.SetTitles(titles);
    for (const SyukeiScreenSnapshot::Row& row : snapshot.rows) {
        CMyPrintArray::Texts cells;
        for (int column = 0; column < snapshot.Columns(); ++column) {
            const SyukeiScreenSnapshot::Cell& cell = row.cells[column];
            int permille = cell.isBar ? RatioBarPermille(cell.bar) : -1;
            // The label is written whether or not bar.label is set, as this text is all the table
            // keeps of the bar. A ratio of zero or less gives an empty cell, as in the drawn
            // print.
            cells[column] = cell.isBar ? (permille > 0 ? RatioBarLabel(permille) : "") : cell.text;
        }
        array.Add("1", cells);
    }
    // Added after the loop so that the totals come last; a snapshot without rows still gets them.
    array.Add("4", totals);
}

}  // namespace ledgora
