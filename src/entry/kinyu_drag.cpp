// A line joins the selection once the pointer has passed its middle.
#include "entry/kinyu_drag.h"

#include <algorithm>

#include "view/ledgora_view.h"
#include "view/scroll_bars.h"
#include "view/view_state.h"

namespace ledgora {
namespace {

bool InSelection(int row, int anchor, int end) {
    if (end == kNoSelection) {
        return false;
    }
    return row >= std::min(anchor, end) && row <= std::max(anchor, end);
}

// At the top or bottom row with the selection already reaching it, the book scrolls on.
bool ScrollsAtEdge(CLedgoraView& view, int row) {
    const ViewState& state = view.State();
    int anchor = state.selectionAnchor;
    int end = state.selectionEnd;
    bool atTop = row == state.topRow && row != 0;
    // The second case is a downward selection being shrunk: with anchor 2 and top row 5, the upper
    // half of row 5 gives end 4, one line above the view.
    if (atTop && ((end == row && anchor >= row) || (end == row - 1 && anchor < row))) {
        ScrollBook(view, ScrollCode::LineUp, 0);
        return true;
    }
    bool atBottom = row == view.LastVisibleRow() && row != view.LastLine();
    if (atBottom && ((end == row && anchor <= row) || (end == row + 1 && anchor > row))) {
        ScrollBook(view, ScrollCode::LineDown, 0);
        return true;
    }
    return false;
}

// With a line height of 20 and anchor 3, offset 12 in row 5 gives end 5 and offset 4 gives end 4.
// Upwards it mirrors: in row 1, offset 4 gives 1 and offset 15 gives 2. On the anchor row itself
// nothing is selected.
int SelectionEndAt(const CLedgoraView& view, int row, int y) {
    const ViewState& state = view.State();
    int lineHeight = view.Metrics().lineHeight;
    int offset = y - view.Frame().CellRect(kCellFirstBook).top - (row - state.topRow) * lineHeight;
    int half = lineHeight / 2;
    if (row > state.selectionAnchor) {
        return offset >= half ? row : row - 1;
    }
    if (row < state.selectionAnchor) {
        return offset <= half ? row : row + 1;
    }
    return kNoSelection;
}

// Only lines whose membership changes are redrawn: with anchor 5, a move of the end from 8 to 3
// redraws 3, 4, 6, 7 and 8 but not 5.
void RedrawChangedLines(CLedgoraView& view, int oldEnd, int newEnd) {
    int anchor = view.State().selectionAnchor;
    int first = anchor;
    int last = anchor;
    for (int end : {oldEnd, newEnd}) {
        if (end != kNoSelection) {
            first = std::min(first, end);
            last = std::max(last, end);
        }
    }
    for (int row = first; row <= last; ++row) {
        if (InSelection(row, anchor, oldEnd) != InSelection(row, anchor, newEnd)) {
            view.RequestLineRedraw(row);
        }
    }
}

}  // namespace

void KinyuDragSelection::Drag(CLedgoraView& view, Point point) {
    ViewState& state = view.State();
    if (state.selectionAnchor == kNoSelection || !view.BookArea().Contains(point)) {
        return;
    }
    int row = view.RowAt(point.y);
    // A step that scrolls leaves the selection end as it is; a later call extends it.
    if (row > view.LastLine() || ScrollsAtEdge(view, row)) {
        return;
    }
    int end = SelectionEndAt(view, row, point.y);
    if (end == state.selectionEnd) {
        return;
    }
    // Must run before the new end is stored, since it needs the old one to compare with.
    RedrawChangedLines(view, state.selectionEnd, end);
    state.selectionEnd = end;
    changed_ = true;
}

void KinyuDragSelection::End(CLedgoraView& view) {
    ViewState& state = view.State();
    // A leftover anchor would let a later drag extend from this old line.
    if (state.selectionEnd == kNoSelection) {
        state.selectionAnchor = kNoSelection;
    }
    if (changed_) {
        view.RequestBookRedraw(state.topRow);
    }
    changed_ = false;
}

}  // namespace ledgora
