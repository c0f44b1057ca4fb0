// The next use of the search item: the month that holds it and the cursor on its cell.
#include "entry/search_next.h"

#include <string>

#include "entry/entry_state.h"
#include "entry/found_line_show.h"
#include "platform/prompter.h"
#include "store/book.h"
#include "text/cp932.h"
#include "view/ledgora_view.h"

namespace ledgora {
namespace {

BookPosition StartPosition(CLedgoraView& view) {
    ViewState& state = view.State();
    // FindCode works in book columns, so the cursor's screen column is converted first.
    return {state.year, state.month, state.cursorRow,
            view.ScreenToBookCol(state.cursorRow, state.cursorColumn)};
}

// The cash-book form does not show the description on the money side of a line.
void NoticeHiddenColumn(CLedgoraView& view, int code) {
    const std::string& name = view.GetBook().GetDic().GetAtStringByCode(code);
    view.Services().prompter.Notice(
        "検索した摘要"_j + "(" + name + ")" + "が出納帳では表示できない欄にあります。"_j +
        "出納帳/仕訳帳ボタンを押して"_j + "仕訳帳に切り替えてください。"_j);
}

}  // namespace

void SearchNext(CLedgoraView& view) {
    int code = EntryStateOf(view).searchItem;
    BookPosition found =
        view.GetBook().FindCode(StartPosition(view), code, view.Services().prompter);
    if (found == BookPosition{}) {
        return;
    }
    if (!ShowBookPosition(view, found)) {
        NoticeHiddenColumn(view, code);
    }
}

}  // namespace ledgora
