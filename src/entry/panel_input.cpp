// A clicked item goes through the same commit as a typed position.
#include "entry/panel_input.h"

#include <cstdint>
#include <string>

#include "dic/book_settings.h"
#include "entry/input_dispatch.h"
#include "entry/item_commit.h"
#include "store/book.h"
#include "view/ledgora_view.h"
#include "view/panel_painter.h"
#include "view/panel_position.h"

namespace ledgora {
// Turns a mouse choice in the item panel into entry: the clicked position goes into the view state
// like typed digits, CommitItem takes over, and the cursor moves on only if that succeeds.
// Scrolling to an item works on the same view state, by panel row.
void PanelItemClick(InputDispatch& input, Point point) {
    CLedgoraView& view = input.View();
    int position = PanelPositionAt(view, point);
    if (position <= 0) {
        return;
    }
    ViewState& state = view.State();
    // CommitItem receives only the dispatcher, so text, cell and flag must be in the view state
    // before the call.
    state.inputBuffer = std::to_string(position);
    state.inputRow = state.cursorRow;
    state.inputColumn = state.cursorColumn;
    state.numberFlag = true;
    if (CommitItem(input)) {
        input.KinyuMove(kVkRight);
    }
}

void ShowItemRowFirst(CLedgoraView& view, int position) {
    if (position < 1) {
        return;
    }
    // Positions count from 1 and rows from 0: position kPanelColumns is still in row 0, the next
    // one in row 1.
    int row = (position - 1) / kPanelColumns;
    view.State().dicScrollRow = row;
    view.RequestPanelRedraw();
    if (view.IsSiwakeDicShown()) {
        // Stored as the index of the row's first item, not as the row number.
        SetSetting(view.GetBook().GetDic(), Setting::SiwakeScroll,
                   static_cast<std::uint32_t>(row * kPanelColumns));
    }
}

}  // namespace ledgora
