// The steps of an item commit, in the order the panel's contents ask for them.
#include "entry/item_commit.h"

#include <algorithm>
#include <string>

#include "dic/book_settings.h"
#include "entry/entry_state.h"
#include "entry/input_buffer_check.h"
#include "entry/input_dispatch.h"
#include "entry/item_write.h"
#include "entry/panel_input.h"
#include "platform/prompter.h"
#include "store/book.h"
#include "text/byte_rules.h"
#include "text/cp932.h"
#include "view/book_columns.h"
#include "view/dic_panel_groups.h"
#include "view/input_chars.h"
#include "view/ledgora_view.h"

namespace ledgora {
namespace {

// Larger than any shown list, so that a long number names no item.
constexpr int kPositionCap = 100000;

bool IsRensoInput(const CLedgoraView& view) {
    return BookSettings(view.GetBook().GetDic()).RensoEntry(view.IsSiwakeDicShown());
}

// The position a typed number names; 0 for none, with a message when it is no number.
int NumberPosition(CLedgoraView& view, const std::string& text) {
    if (!std::all_of(text.begin(), text.end(),
                     [](char c) { return IsDigitChar(static_cast<unsigned char>(c)); })) {
        view.Services().prompter.Notice("数字を入力してください。"_j);
        return 0;
    }
    int position = 0;
    for (char digit : text) {
        position = std::min(kPositionCap, position * 10 + (digit - '0'));
    }
    return position;
}

int RensoPosition(CLedgoraView& view, const std::string& text) {
    const Dic& dic = view.GetBook().GetDic();
    int position = dic.GetAtRensoIndexByParentByStr(view.State().dicPath.Current(), text);
    if (position == 0) {
        view.Services().prompter.Notice("該当する連想コードがありません。"_j);
    }
    return position;
}

// A group opens in the panel instead of being written; the template dictionary only from
// the left account column, where templates are entered.
void OpenGroupItem(CLedgoraView& view, int code) {
    if (code == view.GetBook().GetDic().SiwakeDicCode() &&
        view.State().cursorColumn != kScreenKamoku) {
        view.Services().prompter.Notice("仕訳辞書は左側の科目欄でのみ開けます。"_j);
        return;
    }
    OpenGroup(view, code);
}

void TakeSiwake(InputDispatch& input, int position) {
    const EntryState& state = EntryStateOf(input.View());
    Prompter& prompter = input.View().Services().prompter;
    if (state.searchMode) {
        prompter.Notice("仕訳辞書では検索できません。"_j);
    } else if (state.replaceMode) {
        prompter.Notice("仕訳辞書では一括置換できません。"_j);
    } else if (input.Handlers().siwakeKinyu) {
        input.Handlers().siwakeKinyu(position);
    }
}

// What the item at the position does; true only when it was written.
bool TakeItem(InputDispatch& input, int position, int code) {
    CLedgoraView& view = input.View();
    const Dic& dic = view.GetBook().GetDic();
    if (dic.IsGroupParentByCode(code)) {
        OpenGroupItem(view, code);
        return false;
    }
    if (view.IsSiwakeDicShown()) {
        TakeSiwake(input, position);
        return false;
    }
    const EntryState& entry = EntryStateOf(view);
    if (entry.searchMode || entry.replaceMode) {
        if (input.Handlers().setSearchItem) {
            input.Handlers().setSearchItem(code);
        }
        return false;
    }
    if (StartsWithBytes(dic.GetAtStringByCode(code), "【"_j)) {
        ShowItemRowFirst(view, position);
        return false;
    }
    return WriteItem(view, code);
}

}  // namespace

bool CommitItem(InputDispatch& input) {
    CLedgoraView& view = input.View();
    ViewState& state = view.State();
    std::string text(AmountDigits(state.inputBuffer));
    bool number = state.numberFlag;
    state.inputBuffer.clear();
    state.numberFlag = false;
    int position = 0;
    if (number || !IsRensoInput(view)) {
        position = NumberPosition(view, text);
    } else if (view.IsSiwakeDicShown()) {
        if (state.cursorColumn == kScreenKamoku && !text.empty() &&
            input.Handlers().siwakeKinyuByRenso) {
            input.Handlers().siwakeKinyuByRenso(text);
        }
        return false;
    } else {
        position = RensoPosition(view, text);
    }
    int code = view.GetBook().GetDic().GetShowAt(state.dicPath.Current(), position);
    if (code == 0) {
        return false;
    }
    return TakeItem(input, position, code);
}

}  // namespace ledgora
