// The entry screen after an undo or redo shows the place the step changed.
#include "entry/undo_place.h"

#include <algorithm>

#include "entry/kinyu_cursor.h"
#include "entry/month_nav_show.h"
#include "view/ledgora_view.h"
#include "view/month_setup.h"

namespace ledgora {

namespace {

// A year the step removed is not shown (showing it would make it again): the window moves
// off it to the nearest year left, as the deletion itself does.
void LeaveRemovedYear(CLedgoraView& view) {
    const Book& book = view.GetBook();
    int shown = view.State().year;
    if (book.HasYear(shown) || book.GetYearUpperBound() < 0) {
        return;
    }
    int next = book.GetNextYear(shown);
    ShowMonth(view, next != shown ? next : book.GetPrevYear(shown), 1);
}

}  // namespace

void ShowUndonePlace(CLedgoraView& view, const BookPosition& where, bool undone) {
    if (where.month < 1 || where.month > 12 || !view.GetBook().HasYear(where.year)) {
        LeaveRemovedYear(view);
        return;
    }
    // An undone step that typed into the blank end line puts the cursor back on that line.
    ShowMonth(view, where.year, where.month);
    if (undone) {
        EnsureTrailingLine(view);
    }
    int row = std::clamp(where.line, 0, std::max(view.LastLine(), 0));
    int column =
        where.column == kColDate ? view.StartColumn() : view.BookToScreenCol(row, where.column);
    ViewState& state = view.State();
    if (row > view.LastVisibleRow()) {
        state.topRow = std::max(row - view.VisibleRows() / 2, 0);
        view.RequestFullRedraw();
    }
    MoveCursorTo(view, row, column);
}

}  // namespace ledgora
