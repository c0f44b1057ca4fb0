// The edit mode starts from an item column and ends with a fresh aggregation order.
#include "entry/dicedit_mode.h"

#include <cstdint>

#include "entry/ledgora_view.h"
#include "entry/panel_painter.h"
#include "platform/prompter.h"
#include "store/book.h"
#include "text/cp932.h"

namespace ledgora {
namespace {

// Switches the window between the entry screen and the dictionary edit screen, and keeps the
// active edit function and the move range. Entering is refused outside the account and description
// columns. Both directions clear the edit function and call SwitchScreenMode last, so the new
// screen starts from the cleaned state.
constexpr int kSettingSiwakeScroll = 28;

void EnterEditMode(CLedgoraView& view) {
    ColumnKind kind = view.CursorKind();
    if (kind != ColumnKind::Kamoku && kind != ColumnKind::Tekiyo) {
        view.Services().prompter.Notice(
            "辞書編集はこの欄ではできません。\n\n解説：\n科目欄または摘要欄へカーソルを移動して"
            "編集しようとする辞書を表示してこのボタンを押してください。"_j);
        return;
    }
    ViewState& state = view.State();
    if (state.selectionAnchor != kNoSelection || state.selectionEnd != kNoSelection) {
        state.selectionAnchor = state.selectionEnd = kNoSelection;
        view.RequestFullRedraw();
    }
    view.Services().host.SendChangeNotice(kNoticeBooksChanged, false);
    state.searchItem = 0;
    state.searchMode = state.replaceMode = false;
    state.dicEdit.EditFunction = kEditNone;
    view.SwitchScreenMode(kScreenDicEdit);
}

void LeaveEditMode(CLedgoraView& view) {
    view.GetBook().SetSyukeiSequence();
    ViewState& state = view.State();
    state.dicEdit.EditFunction = kEditNone;
    ClearMoveRange(view);
    if (view.IsSiwakeDicShown()) {
        // The scroll position is stored as an item index, not a row: row 3 of a panel with 4
        // columns would be stored as 12.
        view.GetBook().GetDic().SetSetting(
            kSettingSiwakeScroll, static_cast<std::uint32_t>(state.dicScrollRow * kPanelColumns));
    }
    view.SwitchScreenMode(kScreenKinyu);
}

}  // namespace

void ToggleEditMode(CLedgoraView& view) {
    if (view.ScreenModeNow() == kScreenDicEdit) {
        LeaveEditMode(view);
    } else {
        EnterEditMode(view);
    }
}

void SelectEditFunction(CLedgoraView& view, int function) {
    DicEditState& edit = view.State().dicEdit;
    // Choosing the active function again turns it off. A range marked under the earlier function
    // is dropped in both cases.
    edit.EditFunction = edit.EditFunction == function ? kEditNone : function;
    ClearMoveRange(view);
}

void ClearMoveRange(CLedgoraView& view) {
    view.State().dicEdit.ClearMoveRange();
    ShowMoveRange(view);
}

void ShowMoveRange(CLedgoraView& view) {
    ViewState& state = view.State();
    const DicEditState& edit = state.dicEdit;
    // With neither end set the selection becomes 0..0; a start without an end selects one
    // position, so MoveFrom 7 alone gives 7..7.
    int first = edit.MoveFrom == kNoMovePosition ? 0 : edit.MoveFrom;
    int last = edit.MoveTo == kNoMovePosition ? first : edit.MoveTo;
    if (first == state.dicSelectionFirst && last == state.dicSelectionLast) {
        return;
    }
    state.dicSelectionFirst = first;
    state.dicSelectionLast = last;
    view.RequestPanelRedraw();
}

}  // namespace ledgora
