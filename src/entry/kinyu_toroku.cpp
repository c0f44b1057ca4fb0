// The entry screen hands registration to the edit operations, then uses what they made.
#include "entry/kinyu_toroku.h"

#include "dicedit/dicedit_state.h"
#include "dicedit/toroku_item.h"
#include "dicedit/view_edit_target.h"
#include "entry/input_dispatch.h"
#include "entry/item_write.h"
#include "platform/prompter.h"
#include "store/book.h"
#include "text/cp932.h"
#include "view/dic_panel_groups.h"
#include "view/ledgora_view.h"

namespace ledgora {
namespace {

constexpr int kAskSameSiwake = 1;
constexpr int kDefaultSiwakePlace = 0;

bool IsItemColumn(ColumnKind kind) {
    return kind == ColumnKind::Kamoku || kind == ColumnKind::Tekiyo;
}

// A new group is entered; any other item is taken as if it had been chosen in the panel.
void UseTorokuItem(InputDispatch& input, int code) {
    CLedgoraView& view = input.View();
    if (view.GetBook().GetDic().IsGroupParentByCode(code)) {
        OpenGroup(view, code);
        return;
    }
    view.State().inputBuffer.clear();
    if (WriteItem(view, code)) {
        input.KinyuMove(kVkRight);
    }
}

}  // namespace

int TorokuFromKinyu(InputDispatch& input, int position, bool writeIntoCell) {
    CLedgoraView& view = input.View();
    Prompter& prompter = view.Services().prompter;
    if (!IsItemColumn(view.CursorKind())) {
        prompter.Notice(
            "科目または摘要の登録はこの欄ではできません。\n\n解説：\n科目欄または摘要欄へカーソルを"
            "移動して登録しようとする辞書を表示してこのボタンを押してください。"_j);
        return 0;
    }
    if (view.IsSiwakeDicShown()) {
        prompter.Notice(
            "仕訳辞書に科目は登録できません。\n\n解説：\n仕訳入力/科目入力ボタンを科目入力にして"
            "科目辞書を表示してこのボタンを押してください。"_j);
        return 0;
    }
    DicEditStateOf(view).Renzoku = false;
    DicEditTarget target = DicEditTargetOf(view);
    int code = TorokuItem(target, position);
    // The cached special codes (現金, 売上 …) must know a new item before the panel switches.
    view.GetBook().SetSyukeiSequence();
    if (writeIntoCell && code != 0) {
        UseTorokuItem(input, code);
    }
    return code;
}

void TorokuButton(InputDispatch& input) {
    if (input.View().IsSiwakeDicShown()) {
        if (input.Handlers().siwakeToroku) {
            input.Handlers().siwakeToroku(kAskSameSiwake, kDefaultSiwakePlace);
        }
        return;
    }
    TorokuFromKinyu(input, 1, true);
}

}  // namespace ledgora
