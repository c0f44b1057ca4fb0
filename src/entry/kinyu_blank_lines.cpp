// Blank lines go from the bottom up, so the indexes still to visit stay valid.
#include "entry/kinyu_blank_lines.h"

#include "store/book.h"
#include "view/ledgora_view.h"
#include "view/month_setup.h"

namespace ledgora {

bool RemoveBlankLines(CLedgoraView& view) {
    ViewState& state = view.State();
    Book& book = view.GetBook();
    bool removed = false;
    for (int line = view.LineCount() - 2; line >= 0; --line) {
        if (!book.IsLineEmpty(state.year, state.month, line)) {
            continue;
        }
        book.RemoveLineAt(state.year, state.month, line);
        removed = true;
        if (line < state.topRow) {
            --state.topRow;
        }
        if (line < state.cursorRow) {
            --state.cursorRow;
        }
    }
    if (removed) {
        view.RequestBookRedraw(state.topRow);
    }
    EnsureTrailingLine(view);
    view.RequestMonthCheck();
    return removed;
}

}  // namespace ledgora
