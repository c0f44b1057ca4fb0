// The screen's own texts: frame captions and the book cell texts of each line's columns.
#include "screen_print/book_screen_snapshot.h"

#include "print/print_cell.h"
#include "store/book.h"
#include "text/cp932.h"
#include "view/book_columns.h"
#include "view/cell_style.h"
#include "view/ledgora_view.h"

namespace ledgora {
namespace {

// Copies what the book screen shows into a snapshot for printing. SnapshotOfBookScreen takes the
// captions from the frame, then asks CellOf for each cell up to the line PrintLines returns.
// CellOf first maps the screen column to a book column, which can depend on the line, and that
// choice decides both the text and how it is printed; a place without a book column gives a blank
// cell.
BookScreenSnapshot::Cell CellOf(CLedgoraView& view, int line, int screenColumn) {
    const ViewState& state = view.State();
    Book& book = view.GetBook();
    int bookColumn = view.ScreenToBookCol(line, screenColumn);
    switch (bookColumn) {
        case kNoColumn:
            return {};
        case kColDate:
            return {book.GetDateText(state.year, state.month, line), kCellSplit};
        case kColAmount:
            return {book.GetAmountText(state.year, state.month, line), kCellAmount};
        default:
            return {book.GetStringAt(state.year, state.month, line, bookColumn), kCellCentered};
    }
}

int PrintLines(CLedgoraView& view) {
    int last = view.LastLine();
    const ViewState& state = view.State();
    if (last >= 0 && view.GetBook().IsLineEmpty(state.year, state.month, last)) {
        --last;
    }
    return last;
}

}  // namespace

BookScreenSnapshot SnapshotOfBookScreen(CLedgoraView& view) {
    const ScreenFrame& frame = view.Frame();
    BookScreenSnapshot snapshot;
    snapshot.title =
        frame.Cell(kCellBookForm).caption + "（"_j + frame.Cell(kCellBookMonth).caption + "）"_j;
    snapshot.suitotyo = view.IsSuitotyoForm();
    for (int column = 0; column < kBookScreenColumns; ++column) {
        snapshot.headings[column] = frame.Cell(kCellFirstHeading + column).caption;
        // A column whose totals cell would be the row position is skipped and keeps its default
        // entry.
        if (kCellFirstTotals + column != kCellRowPosition) {
            const FrameCell& totals = frame.Cell(kCellFirstTotals + column);
            snapshot.totals[column] = totals.caption;
            snapshot.totalsAmount[column] = totals.style == kStyleAmount;
        }
    }
    int printLines = PrintLines(view);
    // printLines is an index, not a count, so the bound is included; at -1 no line is copied.
    for (int line = 0; line <= printLines; ++line) {
        BookScreenSnapshot::Line& cells = snapshot.lines.emplace_back();
        for (int column = 0; column < kBookScreenColumns; ++column) {
            cells[column] = CellOf(view, line, column);
        }
    }
    return snapshot;
}

}  // namespace ledgora
