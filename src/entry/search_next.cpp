// The next use of the search item: the month that holds it and the cursor on its cell.
#include "entry/search_next.h"

#include <string>

#include "entry/entry_state.h"
#include "entry/month_nav_show.h"
#include "platform/prompter.h"
#include "store/book.h"
#include "text/cp932.h"
#include "view/book_columns.h"
#include "view/ledgora_view.h"

namespace ledgora {
namespace {

BookPosition StartPosition(CLedgoraView& view) {
    ViewState& state = view.State();
    return {state.year, state.month, state.cursorRow,
            view.ScreenToBookCol(state.cursorRow, state.cursorColumn)};
}

void ShowFoundMonth(CLedgoraView& view, const BookPosition& found) {
    const ViewState& state = view.State();
    if (found.year != state.year || found.month != state.month) {
        ShowMonth(view, found.year, found.month);
        view.RequestFullRedraw();
    }
}

// The cash-book form does not show the description on the money side of a line.
void NoticeHiddenColumn(CLedgoraView& view, int code) {
    const std::string& name = view.GetBook().GetDic().GetAtStringByCode(code);
    view.Services().prompter.Notice(
        "検索した摘要"_j + "(" + name + ")" + "が出納帳では表示できない欄にあります。"_j +
        "出納帳/仕訳帳ボタンを押して"_j + "仕訳帳に切り替えてください。"_j);
}

void PlaceCursor(CLedgoraView& view, const BookPosition& found, int code) {
    ViewState& state = view.State();
    state.cursorRow = found.line;
    int column = view.BookToScreenCol(found.line, found.column);
    state.cursorColumn = column == kNoColumn ? kScreenKamoku : column;
    if (found.line < state.topRow || found.line > view.LastVisibleRow()) {
        state.topRow = found.line;
        view.RequestBookRedraw(state.topRow);
    }
    if (column == kNoColumn) {
        NoticeHiddenColumn(view, code);
    }
}

}  // namespace

void SearchNext(CLedgoraView& view) {
    int code = EntryStateOf(view).searchItem;
    BookPosition found =
        view.GetBook().FindCode(StartPosition(view), code, view.Services().prompter);
    if (found == BookPosition{}) {
        return;
    }
    ShowFoundMonth(view, found);
    PlaceCursor(view, found, code);
}

}  // namespace ledgora
