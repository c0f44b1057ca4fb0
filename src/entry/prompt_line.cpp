// Prompt texts by cursor column, search and replace mode.
#include "entry/prompt_line.h"

#include "entry/entry_state.h"
#include "text/cp932.h"
#include "view/ledgora_view.h"

namespace ledgora {
namespace {

// Picks the instruction by the cursor's column and, for the item columns, by the search state.
// PromptText hands both item columns to DictionaryPrompt, where search mode wins over replace mode
// and either over the normal texts; date and amount columns keep their prompt in both modes.
const std::string& DictionaryPrompt(const CLedgoraView& view, ColumnKind kind) {
    const EntryState& state = EntryStateOf(view);
    if (state.searchMode) {
        return "検索する項目をクリックするか、検索ボタンを押してください。"_j;
    }
    if (state.replaceMode) {
        return "置換する項目をクリックしてください。"_j;
    }
    if (kind == ColumnKind::Tekiyo) {
        return "摘要を記入してください。"_j;
    }
    // The description column has returned by now, so a shown template dictionary changes the
    // account column's prompt only.
    return view.IsSiwakeDicShown() ? "仕訳を記入してください。"_j : "科目を記入してください。"_j;
}

}  // namespace

const std::string& PromptText(const CLedgoraView& view) {
    // The result is a reference, so the empty text needs static storage to outlive the call.
    static const std::string kNone;
    switch (ColumnKind kind = view.CursorKind()) {
        case ColumnKind::Date:
            return "日付を記入してください。"_j;
        case ColumnKind::Amount:
            return "金額を記入してください。"_j;
        case ColumnKind::Kamoku:
        case ColumnKind::Tekiyo:
            return DictionaryPrompt(view, kind);
        case ColumnKind::None:
            break;
    }
    return kNone;
}

}  // namespace ledgora
