// New lines carry the date of the line the cursor was on.
#include "entry/kinyu_new_line.h"

#include <string>

#include "entry/entry_state.h"
#include "entry/input_dispatch.h"
#include "entry/kinyu_cursor.h"
#include "platform/prompter.h"
#include "store/book.h"
#include "store/ledgora_doc.h"
#include "text/cp932.h"
#include "view/ledgora_view.h"
#include "view/month_setup.h"

namespace ledgora {
namespace {

// Adds a line at the cursor and places the cursor on it. In column 0 the line goes in before the
// cursor line, elsewhere after it, and both ways copy the cursor line's date and report a full
// month.
int CursorLineDate(CLedgoraView& view) {
    const ViewState& state = view.State();
    return view.GetBook().GetAt(state.year, state.month, state.cursorRow, kColDate);
}

// Keeps the new cursor line on the screen: the end of the book when it is the last line,
// else the line half a screen below the top.
void ScrollToNewLine(CLedgoraView& view) {
    ViewState& state = view.State();
    int row = state.cursorRow;
    if (row <= view.LastVisibleRow()) {
        return;
    }
    if (row == view.LastLine()) {
        ShowBookEnd(view);
        return;
    }
    // With 20 visible rows, a new line at row 30 makes row 20 the top.
    int top = row - view.VisibleRows() / 2;
    if (top < 0) {
        ++state.topRow;
        view.RequestBookScroll(1);
        return;
    }
    state.topRow = top;
    view.RequestBookRedraw(top);
}

void InsertBeforeCursor(CLedgoraView& view) {
    int row = view.State().cursorRow;
    // The cursor row number is unchanged, so the cursor now stands on the new line and the old one
    // has moved down.
    if (InsertLine(view, row, CursorLineDate(view), true)) {
        view.RequestBookRedraw(row);
    }
}

void InsertAfterCursor(InputDispatch& input) {
    CLedgoraView& view = input.View();
    ViewState& state = view.State();
    int row = state.cursorRow;
    // Runs before the insertion, so the line is registered even if the month then proves full.
    // Lines flagged as coming from a template are skipped.
    if (!EntryStateOf(view).fromTemplate && input.Handlers().autoRegisterTemplate) {
        input.Handlers().autoRegisterTemplate(row);
    }
    if (!InsertLine(view, row + 1, CursorLineDate(view), true)) {
        return;
    }
    view.RequestBookRedraw(row + 1);
    // The cursor must move first, because ScrollToNewLine works from the cursor row.
    MoveCursorTo(view, row + 1, view.StartColumn());
    ScrollToNewLine(view);
}

}  // namespace

bool InsertLine(CLedgoraView& view, int line, int date, bool report) {
    const ViewState& state = view.State();
    if (view.GetBook().InsertLineAt(state.year, state.month, line, date)) {
        // An inserted line is a change the user can take back, though it marks nothing modified.
        view.Doc().History().MarkUserChange();
        return true;
    }
    if (report) {
        view.Services().prompter.Notice("月の行数の上限"_j + "(" +
                                        std::to_string(kMaxLinesPerMonth) + ")" +
                                        "に達しました。これ以上行を挿入することはできません。"_j);
    }
    return false;
}

void NewLineStep(InputDispatch& input) {
    if (input.View().State().cursorColumn == 0) {
        InsertBeforeCursor(input.View());
        return;
    }
    InsertAfterCursor(input);
}

}  // namespace ledgora
