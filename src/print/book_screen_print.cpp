// Entry screen print: 2c − 1 units across, column 0 one unit wide and the others two.
#include "print/book_screen_print.h"

#include <algorithm>

#include "print/print_cell.h"

namespace ledgora {
namespace {

// The totals captions in printed order: in the cash-book form they move one column right.
std::array<std::pair<std::string, bool>, kBookScreenColumns> PrintedTotals(
    const BookScreenSnapshot& snapshot) {
    // Slots start as an empty caption with the flag false, which is what column 0 keeps when the
    // captions shift.
    std::array<std::pair<std::string, bool>, kBookScreenColumns> printed;
    int shift = snapshot.suitotyo ? 1 : 0;
    for (int column = shift; column < kBookScreenColumns; ++column) {
        // Text and amount flag move together. With shift 1, column 1 takes caption 0 and column 5
        // takes caption 4; caption 5 is then not printed, which loses nothing while the snapshot
        // leaves it empty.
        printed[column] = {snapshot.totals[column - shift], snapshot.totalsAmount[column - shift]};
    }
    return printed;
}

}  // namespace

BookScreenPrint::BookScreenPrint(BookScreenSnapshot snapshot, std::string company)
    : ScreenGridPrint(std::move(company)), snapshot_(std::move(snapshot)) {}

Rect BookScreenPrint::CellRect(const PageFrame& frame, int row, int column) const {
    // Six columns make 11 units. A printable width of 700 gives unit 63: column 0 spans 0..63,
    // column 1 63..189 and column 5 567..693, with the remaining 7 outside the columns.
    int unit = frame.printable.Width() / (2 * kBookScreenColumns - 1);
    int left = column == 0 ? 0 : unit * (2 * column - 1);
    int right = column == 0 ? unit : unit * (2 * column + 1);
    int top = frame.RowTop(row);
    return {frame.printable.left + left, top, frame.printable.left + right, top + frame.LineHeight};
}

std::pair<std::string, bool> BookScreenPrint::Totals(int column) const {
    return PrintedTotals(snapshot_)[column];
}

void BookScreenPrint::DrawLine(Canvas& canvas, const PageFrame& frame, int line) const {
    const BookScreenSnapshot::Line& cells = snapshot_.lines[line];
    for (int column = 0; column < kBookScreenColumns; ++column) {
        Rect cell = CellRect(frame, line, column);
        DrawCellFrame(canvas, cell, CellFrame::Plain);
        DrawCellText(canvas, cell, cells[column].text, cells[column].kind, frame.CharWidth);
    }
}

void BookScreenTable(const BookScreenSnapshot& snapshot, CMyPrintArray& array) {
    array.Reset();
    array.PrintTitle = snapshot.title;
    // The same 1:2 proportions as CellRect, 11 in total; the seventh column gets 0 because the
    // screen has only six.
    array.SetWidths(0, {1, 2, 2, 2, 2, 2, 0});
    CMyPrintArray::Texts titles;
    std::copy(snapshot.headings.begin(), snapshot.headings.end(), titles.begin());
    array.SetTitles(titles);
    for (const BookScreenSnapshot::Line& line : snapshot.lines) {
        CMyPrintArray::Texts cells;
        for (int column = 0; column < kBookScreenColumns; ++column) {
            cells[column] = line[column].text;
        }
        array.Add("1", cells);
    }
    CMyPrintArray::Texts totals;
    auto printed = PrintedTotals(snapshot);
    for (int column = 0; column < kBookScreenColumns; ++column) {
        // Only the caption is copied, as the table row takes plain texts. PrintedTotals also
        // serves the page print, so both outputs put a total in the same column.
        totals[column] = printed[column].first;
    }
    array.Add("4", totals);
}

}  // namespace ledgora
