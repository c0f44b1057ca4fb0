// The search and replace modes, switched by their buttons and ended by the chosen item.
#include "entry/search_buttons.h"

#include <string>

#include "entry/bulk_replace.h"
#include "entry/entry_state.h"
#include "entry/input_dispatch.h"
#include "entry/search_next.h"
#include "platform/prompter.h"
#include "store/book.h"
#include "text/cp932.h"
#include "view/ledgora_view.h"

namespace ledgora {
namespace {

// Searching and replacing work on the item columns only; elsewhere the user is told so.
bool InItemColumn(CLedgoraView& view) {
    ColumnKind kind = view.CursorKind();
    if (kind == ColumnKind::Kamoku || kind == ColumnKind::Tekiyo) {
        return true;
    }
    view.Services().prompter.Notice("この欄ではできません。"_j);
    return false;
}

// Both modes share this one handler: in replace mode the chosen item is the replacement, otherwise
// it becomes the new search item.
void TakeChosenItem(CLedgoraView& view, int code) {
    if (EntryStateOf(view).replaceMode) {
        BulkReplace(view, code);
    } else {
        SetSearchItem(view, code);
    }
}

}  // namespace

void ResetSearchItem(CLedgoraView& view) {
    EntryState& entry = EntryStateOf(view);
    entry.searchItem = 0;
    entry.searchMode = true;
    entry.replaceMode = false;
}

void SearchButton(CLedgoraView& view) {
    EntryState& entry = EntryStateOf(view);
    entry.replaceMode = false;
    // Ending the mode comes before the column check, so it works with the cursor in any column.
    if (entry.searchMode) {
        entry.searchMode = false;
        return;
    }
    if (!InItemColumn(view)) {
        return;
    }
    // Item 0 means that none is set; the press then waits for a choice instead of searching.
    if (entry.searchItem == 0) {
        entry.searchMode = true;
        return;
    }
    SearchNext(view);
}

void ReplaceButton(CLedgoraView& view) {
    EntryState& entry = EntryStateOf(view);
    if (entry.replaceMode) {
        entry.replaceMode = false;
        return;
    }
    if (!InItemColumn(view)) {
        return;
    }
    if (entry.searchItem != 0) {
        // The modes exclude each other, so entering one clears the other.
        entry.searchMode = false;
        entry.replaceMode = true;
        return;
    }
    // Without a search item the press starts search mode instead. Once SetSearchItem has stored an
    // item, a second press gets past this point and turns replace mode on.
    entry.searchMode = true;
    view.Services().prompter.Notice(
        "置換の対象となる検索項目が設定されていません。検索項目を設定してください。"_j);
}

void SetSearchItem(CLedgoraView& view, int code) {
    EntryState& entry = EntryStateOf(view);
    entry.searchItem = code;
    // With the mode ended and an item set, the next press of 検索 in an item column goes on to
    // SearchNext instead of merely cancelling.
    entry.searchMode = false;
    const std::string& name = view.GetBook().GetDic().GetAtStringByCode(code);
    view.Services().prompter.Notice("検索項目"_j + "(" + name + ")" + "が設定されました。"_j +
                                    "\n\n検索ボタンを押すと仕訳帳を検索します。"_j +
                                    "\n\n検索項目表示ボタンを押すと検索項目が"_j +
                                    "\n解除されます。"_j);
}

void InstallSearch(InputDispatch& input) {
    CLedgoraView& view = input.View();
    // The handler keeps a reference to the view, so the view has to outlive it.
    input.Handlers().setSearchItem = [&view](int code) { TakeChosenItem(view, code); };
}

}  // namespace ledgora
