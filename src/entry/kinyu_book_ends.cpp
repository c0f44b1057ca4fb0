// Both ends of the book start from a month without blank lines in between.
#include "entry/kinyu_book_ends.h"

#include "entry/kinyu_blank_lines.h"
#include "view/ledgora_view.h"
#include "view/month_setup.h"

namespace ledgora {

void ShowBookTop(CLedgoraView& view) {
    bool changed = RemoveBlankLines(view);
    ViewState& state = view.State();
    int column = view.StartColumn();
    changed = changed || state.topRow != 0 || state.cursorRow != 0 || state.cursorColumn != column;
    state.topRow = 0;
    state.cursorRow = 0;
    state.cursorColumn = column;
    if (changed) {
        view.RequestFullRedraw();
    }
}

void ShowBookBottom(CLedgoraView& view) {
    RemoveBlankLines(view);
    ShowBookEnd(view);
}

}  // namespace ledgora
