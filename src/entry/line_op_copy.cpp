// The line above is read through its own sides, so "科目" copies its own account.
#include "entry/line_op_copy.h"

#include "entry/input_dispatch.h"
#include "entry/item_write.h"
#include "entry/kinyu_cursor.h"
#include "platform/prompter.h"
#include "store/book.h"
#include "text/cp932.h"
#include "view/book_columns.h"
#include "view/ledgora_view.h"

namespace ledgora {

// Repeats the previous line's item at the cursor through WriteItem, the same write that blanking
// uses. The screen column is resolved for the line above, since the same column can stand for
// another book column on the cursor's line. The cursor moves right only if the write succeeds.
void CopyFromAbove(InputDispatch& input) {
    CLedgoraView& view = input.View();
    ColumnKind kind = view.CursorKind();
    if (kind != ColumnKind::Kamoku && kind != ColumnKind::Tekiyo) {
        return;
    }
    ViewState& state = view.State();
    state.inputBuffer.clear();
    RedrawCursorCell(view);
    if (state.cursorRow == 0) {
        view.Services().prompter.Notice(
            "このボタンは前の行の項目を複写します。一行目では無効です。"_j);
        return;
    }
    int above = state.cursorRow - 1;
    int column = view.ScreenToBookCol(above, state.cursorColumn);
    if (column == kNoColumn) {
        return;
    }
    // A blank cell above yields 0, which is handed to WriteItem like any other code.
    int code = view.GetBook().GetAt(state.year, state.month, above, column);
    if (WriteItem(view, code)) {
        input.KinyuMove(kVkRight);
    }
}

}  // namespace ledgora
