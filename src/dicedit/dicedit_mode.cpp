// The edit mode starts from an item column and ends with a fresh aggregation order.
#include "dicedit/dicedit_mode.h"

#include <cstdint>

#include "dic/book_settings.h"
#include "dicedit/dicedit_state.h"
#include "platform/prompter.h"
#include "store/book.h"
#include "text/cp932.h"
#include "view/ledgora_view.h"
#include "view/panel_painter.h"

namespace ledgora {
namespace {

// Switches a view between the entry screen and the edit screen, and keeps the inverted items of
// the panel in step with the edit state. ToggleEditMode chooses the direction from the current
// screen mode, and both directions reset EditFunction, so no function carries over into the next
// session. The move range itself lives in DicEditState; ShowMoveRange copies it into the selection
// fields of ViewState, which is what marks the panel for redrawing.
void EnterEditMode(CLedgoraView& view) {
    ColumnKind kind = view.CursorKind();
    if (kind != ColumnKind::Kamoku && kind != ColumnKind::Tekiyo) {
        view.Services().prompter.Notice(
            "辞書編集はこの欄ではできません。\n\n解説：\n科目欄または摘要欄へカーソルを移動して"
            "編集しようとする辞書を表示してこのボタンを押してください。"_j);
        return;
    }
    ViewState& state = view.State();
    // The full redraw is requested just when a selection was really dropped.
    if (state.selectionAnchor != kNoSelection || state.selectionEnd != kNoSelection) {
        state.selectionAnchor = state.selectionEnd = kNoSelection;
        view.RequestFullRedraw();
    }
    view.Services().host.SendChangeNotice(kNoticeBooksChanged, false);
    DicEditStateOf(view).EditFunction = kEditNone;
    view.SwitchScreenMode(kScreenDicEdit);
}

void LeaveEditMode(CLedgoraView& view) {
    view.GetBook().SetSyukeiSequence();
    ViewState& state = view.State();
    DicEditStateOf(view).EditFunction = kEditNone;
    ClearMoveRange(view);
    // The scroll place is stored as a number of items, not rows: row times kPanelColumns.
    if (view.IsSiwakeDicShown()) {
        SetSetting(view.GetBook().GetDic(), Setting::SiwakeScroll,
                   static_cast<std::uint32_t>(state.dicScrollRow * kPanelColumns));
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
    DicEditState& edit = DicEditStateOf(view);
    // Choosing kEditMove while it is active gives kEditNone, so the same button switches a
    // function on and off.
    edit.EditFunction = edit.EditFunction == function ? kEditNone : function;
    ClearMoveRange(view);
}

void ClearMoveRange(CLedgoraView& view) {
    DicEditStateOf(view).ClearMoveRange();
    ShowMoveRange(view);
}

void ShowMoveRange(CLedgoraView& view) {
    ViewState& state = view.State();
    const DicEditState& edit = DicEditStateOf(view);
    // Positions start at 1, so 0 to 0 inverts no item. A start of 4 without an end shows 4 to 4,
    // and a range dragged upward, 7 to 4, is passed on unsorted.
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
