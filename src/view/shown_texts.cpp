// Cell texts taken from the same book reads and captions the painters draw.
#include "view/shown_texts.h"

#include "store/book.h"
#include "text/group_digits.h"
#include "view/book_columns.h"
#include "view/cell_style.h"
#include "view/frame_cell.h"
#include "view/ledgora_view.h"

namespace ledgora {

// Turns a screen position into text or a yes/no answer. The row is checked against the view's line
// count first, then ScreenToBookCol maps the screen column to a book column, where kNoColumn means
// there is nothing to read or write.
std::string BookCellShownText(CLedgoraView& view, int row, int screenColumn) {
    const ViewState& state = view.State();
    if (row < 0 || row >= view.LineCount()) {
        return {};
    }
    // Row and column must both match. The typed text is returned raw, ahead of the blank-column
    // check and without the grouping a stored amount gets.
    if (!state.inputBuffer.empty() && state.inputRow == row && state.inputColumn == screenColumn) {
        return state.inputBuffer;
    }
    Book& book = view.GetBook();
    switch (int bookColumn = view.ScreenToBookCol(row, screenColumn)) {
        case kNoColumn:
            return {};
        case kColDate:
            return book.GetDateText(state.year, state.month, row);
        case kColAmount:
            return GroupDigits(book.GetAmountText(state.year, state.month, row));
        default:
            return book.GetStringAt(state.year, state.month, row, bookColumn);
    }
}

std::string FrameCellShownText(const FrameCell& cell) {
    return CellStyleOf(cell.style).appendsKeyLabel ? cell.caption + cell.keyLabel : cell.caption;
}

bool IsBookCellWritable(CLedgoraView& view, int row, int screenColumn) {
    return row >= 0 && row < view.LineCount() &&
           view.ScreenToBookCol(row, screenColumn) != kNoColumn;
}

}  // namespace ledgora
