// One-line scrolls move the surface and draw the line that came in; larger ones redraw.
#include "view/scroll_bars.h"

#include <algorithm>

#include "dic/book_settings.h"
#include "store/book.h"
#include "view/ledgora_view.h"
#include "view/panel_painter.h"

namespace ledgora {
namespace {

// The cursor keeps its book line while the top row moves, so on the screen it sinks one place. At
// the first line nothing is requested.
void BookLineUp(CLedgoraView& view) {
    ViewState& state = view.State();
    if (state.topRow <= 0) {
        return;
    }
    --state.topRow;
    // Matters only when the cursor's line has dropped past the last visible one; it is then pulled
    // up to that line.
    state.cursorRow = std::min(state.cursorRow, view.LastVisibleRow());
    view.RequestBookScroll(-1);
}

// The top row may go as far as the last line itself, so the book can be scrolled until that line
// alone stands at the top.
void BookLineDown(CLedgoraView& view) {
    ViewState& state = view.State();
    if (state.topRow >= view.LastLine()) {
        return;
    }
    ++state.topRow;
    // With topRow and cursorRow both 4, the top becomes 5 and pushes the cursor to 5; a cursor on
    // row 7 stays there.
    state.cursorRow = std::max(state.cursorRow, state.topRow);
    view.RequestBookScroll(1);
}

void BookPageUp(CLedgoraView& view) {
    ViewState& state = view.State();
    if (state.topRow <= 0) {
        return;
    }
    // Near the start the step is cut short: from row 12 with 20 visible rows, 12 - 20 gives -8, so
    // the top becomes 0.
    state.topRow = std::max(0, state.topRow - view.VisibleRows());
    state.cursorRow = state.topRow;
    view.RequestBookRedraw(state.topRow);
}

void BookPageDown(CLedgoraView& view) {
    ViewState& state = view.State();
    int last = view.LastLine();
    if (state.topRow >= last) {
        return;
    }
    int next = state.topRow + view.VisibleRows();
    state.topRow = last < next ? last : next;
    // Paging down leaves the cursor on the lowest visible line, whereas paging up leaves it on the
    // top one.
    state.cursorRow = std::min(last, view.LastVisibleRow());
    view.RequestBookRedraw(state.topRow);
}

// A position outside the book is ignored, not clamped as PanelTarget does for the panel.
void BookThumb(CLedgoraView& view, int position) {
    if (position < 0 || position > view.LastLine()) {
        return;
    }
    ViewState& state = view.State();
    state.topRow = position;
    state.cursorRow = position;
    view.RequestBookRedraw(position);
}

// With five items to a row, a bound of 10 gives row 1 and 11 gives row 2. A bound of 0 still gives
// row 0.
int LastPanelScrollRow(const CLedgoraView& view) {
    int count = view.GetBook().GetDic().GetShowUpperBound(view.State().dicPath.Current());
    return std::max(0, (count - 1) / kPanelColumns);
}

// The panel row the code asks for from row; the same row when it asks for nothing.
int PanelTarget(const CLedgoraView& view, ScrollCode code, int position, int row) {
    int last = LastPanelScrollRow(view);
    int visible = view.VisiblePanelRows();
    switch (code) {
        case ScrollCode::LineUp:
            return row > 0 ? row - 1 : row;
        case ScrollCode::LineDown:
            return row < last ? row + 1 : row;
        case ScrollCode::PageUp:
            return row < visible ? 0 : row - visible;
        case ScrollCode::PageDown:
            if (row >= last) {
                return row;
            }
            // A page that would overshoot stops at the last row: from row 3 with 4 visible rows
            // and last row 5, the target is 5.
            return row + visible <= last ? row + visible : last;
        case ScrollCode::ThumbTrack:
            return std::clamp(position, 0, last);
        case ScrollCode::ThumbPosition:
            break;
    }
    return row;
}

}  // namespace

void ScrollBook(CLedgoraView& view, ScrollCode code, int position) {
    switch (code) {
        case ScrollCode::LineUp:
            BookLineUp(view);
            break;
        case ScrollCode::LineDown:
            BookLineDown(view);
            break;
        case ScrollCode::PageUp:
            BookPageUp(view);
            break;
        case ScrollCode::PageDown:
            BookPageDown(view);
            break;
        case ScrollCode::ThumbTrack:
            BookThumb(view, position);
            break;
        case ScrollCode::ThumbPosition:
            // Nothing is left to do here, because each ThumbTrack position has already been
            // applied.
            break;
    }
}

void ScrollPanel(CLedgoraView& view, ScrollCode code, int position) {
    ColumnKind kind = view.CursorKind();
    if (kind == ColumnKind::Date || kind == ColumnKind::Amount) {
        return;
    }
    ViewState& state = view.State();
    int row = state.dicScrollRow;
    int target = PanelTarget(view, code, position, row);
    // An unchanged row covers both ends of the list and ThumbPosition, and saves the redraw and
    // the setting write below.
    if (target == row) {
        return;
    }
    state.dicScrollRow = target;
    bool oneLine = code == ScrollCode::LineUp || code == ScrollCode::LineDown;
    if (oneLine) {
        view.RequestPanelScroll(target < row ? -1 : 1);
    } else {
        view.RequestPanelRedraw();
    }
    if (view.IsSiwakeDicShown()) {
        // The setting holds an item offset, not a row: row 3 is stored as 15.
        SetSetting(view.GetBook().GetDic(), Setting::SiwakeScroll,
                   static_cast<std::uint32_t>(target * kPanelColumns));
    }
}

}  // namespace ledgora
