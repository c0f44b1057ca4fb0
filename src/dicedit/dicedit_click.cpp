// The book, the panel, the edit buttons, then the rest of the screen, first match wins.
#include "dicedit/dicedit_click.h"

#include <array>

#include "dicedit/dicedit_cells.h"
#include "dicedit/dicedit_help.h"
#include "dicedit/dicedit_input.h"
#include "dicedit/dicedit_mode.h"
#include "dicedit/dicedit_move_range.h"
#include "dicedit/dicedit_state.h"
#include "dicedit/item_change.h"
#include "dicedit/item_delete.h"
#include "dicedit/toroku_item.h"
#include "dicedit/view_edit_target.h"
#include "platform/prompter.h"
#include "store/book.h"
#include "text/cp932.h"
#include "view/dic_panel_groups.h"
#include "view/ledgora_view.h"
#include "view/panel_position.h"

namespace ledgora {
namespace {

// Turns clicks into dictionary edits, mostly in two steps: a button stores a function in the
// shared DicEditState, and a later click on a panel position applies it to that place. The book,
// panel and button handlers return true once a click is theirs, even if nothing comes of it, so
// the later ones do not see it. ButtonClick tests the cells listed here in order; a new button
// needs an entry here and a case in RunButton.
constexpr std::array<int, 9> kEditButtons{kDicEditMode,        kDicEditToroku,  kDicEditChange,
                                          kDicEditRenzoku,     kDicEditHelp,    kDicEditDelete,
                                          kDicEditGroupDelete, kDicEditUpGroup, kDicEditMove};

// Switching 連続 off also ends the active function.
void ToggleRenzoku(CLedgoraView& view) {
    DicEditState& edit = DicEditStateOf(view);
    edit.Renzoku = !edit.Renzoku;
    // Switching it on leaves the active function and the move range as they are.
    if (!edit.Renzoku) {
        edit.EditFunction = kEditNone;
        ClearMoveRange(view);
    }
}

// The group delete runs at once; its button shows pressed while the questions are open.
void RunGroupDelete(CLedgoraView& view) {
    DicEditState& edit = DicEditStateOf(view);
    edit.EditFunction = kEditGroupDelete;
    view.Services().host.Invalidate();
    DicEditTarget target = DicEditTargetOf(view);
    DeleteGroupItems(target);
    // Cleared whatever 連続 says, since this function never waits for a panel click.
    edit.EditFunction = kEditNone;
    view.RequestPanelRedraw();
}

}  // namespace

void DicEditClicker::Click(Point point) {
    if (BookClick(point) || PanelClick(point) || ButtonClick(point)) {
        return;
    }
    OtherClick(point);
}

bool DicEditClicker::BookClick(Point point) {
    if (!view_.BookArea().Contains(point)) {
        return false;
    }
    // The question comes only for rows up to the last line; a click further down the book area is
    // consumed without a word.
    if (view_.RowAt(point.y) <= view_.LastLine() &&
        view_.Services().prompter.AskYesNo("辞書編集を終了しますか。"_j)) {
        ToggleEditMode(view_);
    }
    return true;
}

bool DicEditClicker::PanelClick(Point point) {
    ColumnKind kind = view_.CursorKind();
    bool itemColumn = kind == ColumnKind::Kamoku || kind == ColumnKind::Tekiyo;
    if (!itemColumn || !view_.PanelArea().Contains(point)) {
        return false;
    }
    DicEditState& edit = DicEditStateOf(view_);
    // Copied before ApplyFunction runs, so the check afterwards goes by the function that was
    // active when the click came.
    int function = edit.EditFunction;
    int places = view_.GetBook().GetDic().GetShowUpperBound(view_.State().dicPath.Current());
    // Registering and moving aim at a gap, so the place after the last member counts too: with 5
    // members they accept 1 to 6, the other functions 1 to 5. An empty list accepts only position
    // 1, and only for these two.
    if (function == kEditToroku || function == kEditMove) {
        ++places;
    }
    int position = PanelPositionAt(view_, point);
    // A click beside the members is consumed, and the function stays active for another try.
    if (position <= 0 || position > places) {
        return true;
    }
    ApplyFunction(position);
    // A move needs more than one click, so it stays active even without 連続.
    if (function != kEditMove && !edit.Renzoku) {
        edit.EditFunction = kEditNone;
    }
    view_.RequestPanelRedraw();
    return true;
}

void DicEditClicker::ApplyFunction(int position) {
    DicEditTarget target = DicEditTargetOf(view_);
    switch (DicEditStateOf(view_).EditFunction) {
        case kEditToroku:
            TorokuItem(target, position);
            return;
        case kEditMove:
            moveRange_.Press(view_, position);
            return;
        case kEditChange:
            // A new name shows in the book lines too.
            target.redraw = [this] { view_.RequestFullRedraw(); };
            // Only a change gets this hook; for the other functions the target keeps its empty
            // default.
            target.siwakeChange = hooks_.siwakeChange;
            ChangeItem(target, position);
            return;
        case kEditDelete:
            DeleteItem(target, position);
            return;
        // Group delete works on the whole list from its button, so a position means nothing to it.
        case kEditGroupDelete:
            return;
        default:
            OpenOrExplain(position);
            return;
    }
}

void DicEditClicker::OpenOrExplain(int position) {
    const Dic& dic = view_.GetBook().GetDic();
    // PanelClick has already limited the position to 1..count here, as the extra place is added
    // only for registering and moving.
    int code = dic.GetShowAt(view_.State().dicPath.Current(), position);
    if (dic.IsGroupParentByCode(code)) {
        OpenGroup(view_, code);
    } else {
        view_.Services().prompter.Notice("どれか機能ボタンを押してください。"_j);
    }
}

bool DicEditClicker::ButtonClick(Point point) {
    for (int cell : kEditButtons) {
        if (view_.IsCellHit(cell, point)) {
            RunButton(cell);
            return true;
        }
    }
    return false;
}

void DicEditClicker::RunButton(int cell) {
    DicEditState& edit = DicEditStateOf(view_);
    switch (cell) {
        case kDicEditMode:
            ToggleEditMode(view_);
            return;
        case kDicEditToroku:
            SelectEditFunction(view_, kEditToroku);
            return;
        case kDicEditChange:
            SelectEditFunction(view_, kEditChange);
            return;
        case kDicEditDelete:
            SelectEditFunction(view_, kEditDelete);
            return;
        case kDicEditMove:
            SelectEditFunction(view_, kEditMove);
            return;
        case kDicEditHelp:
            // Help depends on the function and 連続 and changes neither, so an edit can go on after
            // reading it.
            view_.Services().prompter.Notice(DicEditHelpText(edit.EditFunction, edit.Renzoku));
            return;
        case kDicEditRenzoku:
            ToggleRenzoku(view_);
            return;
        case kDicEditGroupDelete:
            RunGroupDelete(view_);
            return;
        case kDicEditUpGroup:
            // The function ends only if the panel really went up a group, while the move range is
            // dropped either way.
            if (UpGroup(view_)) {
                edit.EditFunction = kEditNone;
            }
            ClearMoveRange(view_);
            return;
        default:
            return;
    }
}

void DicEditClicker::OtherClick(Point point) {
    // Only clicks above the first heading get the notice; others that no handler took are ignored.
    if (point.y < view_.Frame().CellRect(kCellFirstHeading).top) {
        view_.Services().prompter.Notice(
            "辞書を編集中です。編集を終了するには辞書編集ボタンを押してください。"_j);
    }
}

}  // namespace ledgora
