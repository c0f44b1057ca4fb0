// The table scrolls as the book does: one line at a time moves the pixels, pages redraw.
#include "aggregation_screen/syukei_scroll.h"

#include <algorithm>

#include "aggregation_screen/syukei_state.h"
#include "view/ledgora_view.h"

namespace ledgora {
namespace {

// Moves topRow between 0 and the last row and requests the redraw that fits the move; the drawing
// itself is left to the refresh. Single lines go through StepOneLine as a pixel scroll, larger
// moves through MoveTop, which requests nothing if the top stays the same. For an empty table
// LastRow is 0, so the top cannot leave 0.
int LastRow(const CLedgoraView& view) {
    return std::max(0, SyukeiTableRows(view) - 1);
}

// A second line step before the first was drawn redraws the body instead.
void StepOneLine(CLedgoraView& view, int direction) {
    ViewState& state = view.State();
    state.topRow += direction;
    // topRow already includes both steps, while a pending scroll moves the pixels by one line
    // only, so the scroll is replaced by a redraw from the new top.
    if (state.redraw.bookScroll != 0) {
        state.redraw.bookScroll = 0;
        view.RequestBookRedraw(state.topRow);
    } else {
        view.RequestBookScroll(direction);
    }
}

void MoveTop(CLedgoraView& view, int top) {
    ViewState& state = view.State();
    if (top != state.topRow) {
        state.topRow = top;
        view.RequestBookRedraw(top);
    }
}

}  // namespace

void ScrollSyukeiTable(CLedgoraView& view, ScrollCode code, int position) {
    int top = view.State().topRow;
    int last = LastRow(view);
    int page = view.VisibleRows();
    switch (code) {
        case ScrollCode::LineUp:
            if (top > 0) {
                StepOneLine(view, -1);
            }
            break;
        case ScrollCode::LineDown:
            if (top < last) {
                StepOneLine(view, 1);
            }
            break;
        case ScrollCode::PageUp:
            if (top > 0) {
                MoveTop(view, std::max(0, top - page));
            }
            break;
        case ScrollCode::PageDown:
            if (top < last) {
                // The last row may end up alone at the top: with last 20, top 15 and a page of 10
                // the new top is 20, not 25.
                MoveTop(view, last < top + page ? last : top + page);
            }
            break;
        case ScrollCode::ThumbTrack:
            // A thumb position outside the table is ignored, not moved to the nearest row.
            if (position >= 0 && position <= last) {
                MoveTop(view, position);
            }
            break;
        case ScrollCode::ThumbPosition:
            break;
    }
}

void ShowSyukeiTableTop(CLedgoraView& view) {
    if (view.State().topRow >= 1) {
        MoveTop(view, 0);
    }
}

void ShowSyukeiTableEnd(CLedgoraView& view) {
    int rows = SyukeiTableRows(view);
    int page = view.VisibleRows();
    if (rows > page) {
        // Fills the window with the last page: 50 rows and a page of 20 give top 30, showing rows
        // 30 to 49.
        MoveTop(view, rows - page);
    }
}

}  // namespace ledgora
