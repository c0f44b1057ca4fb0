// The clicked line becomes the anchor of a drag selection; an old selection goes.
#include "entry/kinyu_book_click.h"

#include "entry/kinyu_cursor.h"
#include "entry/kinyu_new_window.h"
#include "view/book_columns.h"
#include "view/ledgora_view.h"

namespace ledgora {
namespace {

// The screen column whose column cell holds the point's x, or kNoColumn.
int ColumnAt(const CLedgoraView& view, Point point) {
    for (int column = 0; column < kScreenColumns; ++column) {
        const Rect& cell = view.Frame().CellRect(kCellFirstBook + column);
        if (point.x >= cell.left && point.x < cell.right) {
            return column;
        }
    }
    return kNoColumn;
}

}  // namespace

void ClickBookLine(CLedgoraView& view, Point point) {
    int row = view.RowAt(point.y);
    int column = ColumnAt(view, point);
    if (row > view.LastLine() || column == kNoColumn) {
        return;
    }
    ViewState& state = view.State();
    state.selectionAnchor = row;
    if (state.selectionEnd != kNoSelection) {
        state.selectionEnd = kNoSelection;
        view.RequestBookRedraw(state.topRow);
    }
    MoveCursorTo(view, row, column);
    if (state.doubleClick) {
        OpenMototyoWindow(view, true);
    }
}

}  // namespace ledgora
