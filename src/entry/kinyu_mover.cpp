// Arrow moves stay inside the month and scroll the book one line at its edges.
#include "entry/kinyu_mover.h"

#include "entry/input_dispatch.h"
#include "entry/kinyu_cursor.h"
#include "entry/kinyu_new_line.h"
#include "entry/kinyu_next_cell.h"
#include "view/ledgora_view.h"

namespace ledgora {

// Turns a virtual key into a cursor move: up, down and left are handled here, while right and
// Enter go to the next-cell and new-line steps. A move past the visible rows shifts the top row by
// one and requests a matching one-line scroll.
KinyuMover::KinyuMover(InputDispatch& input) : input_(input), view_(input.View()) {}

void KinyuMover::Move(int key) {
    // The top row has already changed for the pending scroll, so a further move now would add a
    // second shift before the first is drawn.
    if (view_.State().redraw.bookScroll != 0) {
        return;
    }
    switch (key) {
        case kVkUp:
            Up();
            break;
        case kVkDown:
            Down();
            break;
        case kVkLeft:
            Left();
            break;
        case kVkRight:
            KinyuNextCell(input_).Run();
            break;
        case kVkReturn:
            NewLineStep(input_);
            break;
        default:
            break;
    }
}

void KinyuMover::Up() {
    ViewState& state = view_.State();
    if (state.cursorRow <= 0) {
        return;
    }
    MoveCursorTo(view_, state.cursorRow - 1, state.cursorColumn);
    // Tests the row just set by MoveCursorTo: from row 5 with top row 5, the cursor is now on 4,
    // so the top becomes 4.
    if (state.cursorRow < state.topRow) {
        --state.topRow;
        view_.RequestBookScroll(-1);
    }
}

void KinyuMover::Down() {
    ViewState& state = view_.State();
    if (state.cursorRow >= view_.LastLine()) {
        return;
    }
    MoveCursorTo(view_, state.cursorRow + 1, state.cursorColumn);
    if (state.cursorRow > view_.LastVisibleRow()) {
        ++state.topRow;
        view_.RequestBookScroll(1);
    }
}

void KinyuMover::Left() {
    ViewState& state = view_.State();
    // Column 0 is a stop; the cursor does not wrap to the line above.
    if (state.cursorColumn > 0) {
        MoveCursorTo(view_, state.cursorRow, state.cursorColumn - 1);
    }
}

}  // namespace ledgora
