// A range is chosen by one press, drag and release; the next press moves it.
#include "dicedit/dicedit_move_range.h"

#include <algorithm>

#include "dicedit/dicedit_state.h"
#include "dicedit/item_move.h"
#include "dicedit/view_edit_target.h"
#include "store/book.h"
#include "view/ledgora_view.h"
#include "view/panel_painter.h"
#include "view/panel_position.h"
#include "view/scroll_bars.h"

namespace ledgora {
namespace {

// Turns presses, drags and releases of the mouse into a range held in DicEditState, and the next
// press into a call of MoveItems. Press on an item sets MoveFrom and choosing_; while choosing_
// holds, Drag and Release set MoveTo. Once both ends are set, the next Press takes its position as
// the target. Positions count from 1 in the list that dicPath currently shows.
int ItemCount(const CLedgoraView& view) {
    return view.GetBook().GetDic().GetShowUpperBound(view.State().dicPath.Current());
}

// The place after the last item, count + 1, is a valid target for a move but not an item, so no
// range can start or end there.
bool IsItem(const CLedgoraView& view, int position) {
    return position >= 1 && position <= ItemCount(view);
}

void MoveChosenRange(CLedgoraView& view, int position) {
    DicEditState& edit = DicEditStateOf(view);
    int count = ItemCount(view);
    // Dragging upward leaves MoveFrom above MoveTo: 7 and 4 become first 4, last 7. Both ends are
    // capped at the count, so with 6 items last becomes 6.
    int first = std::min({edit.MoveFrom, edit.MoveTo, count});
    int last = std::min(std::max(edit.MoveFrom, edit.MoveTo), count);
    DicEditTarget target = DicEditTargetOf(view);
    MoveItems(target, first, last, position);
    // The range is dropped even when MoveItems refuses the target, so a new one must be chosen for
    // another try.
    edit.ClearMoveRange();
    if (!edit.Renzoku) {
        edit.EditFunction = kEditNone;
    }
}

// One row up or down; false when the panel is already at that end.
bool ScrollOneRow(CLedgoraView& view, int direction) {
    int before = view.State().dicScrollRow;
    ScrollPanel(view, direction > 0 ? ScrollCode::LineDown : ScrollCode::LineUp, 0);
    return view.State().dicScrollRow != before;
}

}  // namespace

void DicEditMoveRange::Press(CLedgoraView& view, int position) {
    DicEditState& edit = DicEditStateOf(view);
    choosing_ = false;
    if (edit.HasMoveRange()) {
        MoveChosenRange(view, position);
        return;
    }
    // A start without an end remains when neither Drag nor Release met an item; this press just
    // discards it.
    if (edit.MoveFrom != kNoMovePosition) {
        edit.ClearMoveRange();
        return;
    }
    if (IsItem(view, position)) {
        edit.MoveFrom = position;
        choosing_ = true;
    }
}

void DicEditMoveRange::Drag(CLedgoraView& view, Point point) {
    if (!choosing_) {
        return;
    }
    int position = PanelPositionAt(view, point);
    // Position 0 leaves before ScrollAtEdge, so such a point never scrolls the panel.
    if (position == 0) {
        return;
    }
    position = ScrollAtEdge(view, point, position);
    if (IsItem(view, position)) {
        DicEditStateOf(view).MoveTo = position;
    }
}

void DicEditMoveRange::Release(CLedgoraView& view, Point point) {
    if (!choosing_) {
        return;
    }
    choosing_ = false;
    int position = PanelPositionAt(view, point);
    if (IsItem(view, position)) {
        DicEditStateOf(view).MoveTo = position;
    }
}

int DicEditMoveRange::ScrollAtEdge(CLedgoraView& view, Point point, int position) {
    int lineHeight = view.Metrics().lineHeight;
    int top = view.PanelArea().top;
    int lastRowTop = top + (view.VisiblePanelRows() - 1) * lineHeight;
    // The pointer test must come first, because ScrollOneRow really scrolls. With top 100, line
    // height 20 and 5 visible rows, the last row starts at 180 and scrolling begins at y 190.
    // After the scroll the same point lies over an item kPanelColumns further on.
    if (point.y >= lastRowTop + lineHeight / 2 && ScrollOneRow(view, 1)) {
        return position + kPanelColumns;
    }
    if (point.y < top + lineHeight / 2 && ScrollOneRow(view, -1)) {
        return std::max(1, position - kPanelColumns);
    }
    return position;
}

}  // namespace ledgora
