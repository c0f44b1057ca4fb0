// Cursor moves redraw both cells; amount cells take their line along.
#include "entry/kinyu_cursor.h"

#include "view/ledgora_view.h"

namespace ledgora {

void RedrawCursorCell(CLedgoraView& view) {
    const ViewState& state = view.State();
    if (view.CursorKind() == ColumnKind::Amount) {
        view.RequestLineRedraw(state.cursorRow);
        return;
    }
    view.RequestCellRedraw(state.cursorRow, state.cursorColumn);
}

void MoveCursorTo(CLedgoraView& view, int row, int column) {
    ViewState& state = view.State();
    RedrawCursorCell(view);
    state.cursorRow = row;
    state.cursorColumn = column;
    RedrawCursorCell(view);
}

}  // namespace ledgora
