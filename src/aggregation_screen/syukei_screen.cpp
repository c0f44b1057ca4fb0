// The aggregation screen draws what changed, as the entry screen does.
#include "aggregation_screen/syukei_screen.h"

#include <algorithm>

#include "aggregation/syukei_layout.h"
#include "aggregation_screen/syukei_captions.h"
#include "aggregation_screen/syukei_layout_table.h"
#include "aggregation_screen/syukei_painter.h"
#include "aggregation_screen/syukei_run.h"
#include "aggregation_screen/syukei_shortcuts.h"
#include "aggregation_screen/syukei_state.h"
#include "view/ledgora_view.h"
#include "view/refresh_steps.h"

namespace ledgora {

// The first show runs the aggregation, and from then on Refresh draws only what the view's redraw
// state asks for. Refresh first moves the pixels of a one-line scroll, which adds the uncovered
// line to the requests, then draws the changed frame cells and the requested body lines. Captions
// are updated before the frame cells are drawn.
void SyukeiScreen::OnFirstShow() {
    RunSyukeiAndShow(view_);
}

const ShortcutTable* SyukeiScreen::Shortcuts() const {
    return &SyukeiShortcutTable();
}

void SyukeiScreen::Enter() {
    view_.ApplyLayoutTable(SyukeiLayoutTable(SyukeiStateOf(view_).table.layout.columnWeights));
}

Rect SyukeiScreen::BodyArea() const {
    // The right edge is the scroll bar's left edge, so scrolling the area leaves the bar in place.
    const Rect& first = view_.Frame().CellRect(kSyukeiCellFirstBody);
    const Rect& bar = view_.Frame().CellRect(kSyukeiCellScrollBar);
    return {first.left, first.top, bar.left, first.bottom};
}

void SyukeiScreen::Refresh(Canvas& surface) {
    UpdateDocumentFromBook(view_);
    ViewState& state = view_.State();
    int rows = SyukeiTableRows(view_);
    // With 10 rows a top row of 14 becomes 9. An empty table gives 0, as the inner max keeps the
    // upper bound from falling to -1.
    state.topRow = std::clamp(state.topRow, 0, std::max(0, rows - 1));
    ApplyBodyScroll(surface);
    view_.Services().host.SetScrollBar(ScrollBarId::Book, std::max(0, rows - 1), state.topRow);
    if (state.redraw.full) {
        view_.Frame().InvalidateAll();
    }
    UpdateSyukeiCaptions(view_);
    DrawChangedFrameCells(view_, surface);
    DrawRequestedBody(surface);
    FinishRefresh(view_);
}

void SyukeiScreen::ApplyBodyScroll(Canvas& surface) {
    RedrawRequests& redraw = view_.State().redraw;
    int direction = redraw.bookScroll;
    // Cleared even when a full redraw makes the move needless, so that no scroll is applied twice.
    redraw.bookScroll = 0;
    if (direction == 0 || redraw.full) {
        return;
    }
    // A scroll of 1 moves the pixels by -lineHeight and uncovers the last visible row; -1 uncovers
    // the top row.
    surface.ScrollArea(BodyArea(), -direction * view_.Metrics().lineHeight);
    view_.RequestLineRedraw(direction < 0 ? view_.State().topRow : view_.LastVisibleRow());
}

void SyukeiScreen::DrawRequestedBody(Canvas& surface) {
    const ViewState& state = view_.State();
    const RedrawRequests& redraw = state.redraw;
    SyukeiPainter painter(view_, surface);
    int lastVisible = view_.LastVisibleRow();
    int from = redraw.full ? state.topRow : redraw.bookFromRow;
    // Past the last row means no block was drawn, so every visible cell passes the test below.
    int drawnFrom = lastVisible + 1;
    if (from != kNoRow) {
        drawnFrom = std::max(from, state.topRow);
        for (int row = drawnFrom; row <= lastVisible; ++row) {
            painter.DrawLine(row);
        }
    }
    int lastLine = kNoRow;
    for (const BookCell& cell : redraw.cells) {
        bool visible = cell.row >= state.topRow && cell.row <= lastVisible;
        // With rows 20 to 29 drawn as a block, a cell in row 25 is skipped; neighbouring cells of
        // row 12 draw their line once.
        if (visible && cell.row < drawnFrom && cell.row != lastLine) {
            painter.DrawLine(cell.row);
            lastLine = cell.row;
        }
    }
}

}  // namespace ledgora
