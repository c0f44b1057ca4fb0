// The edit buttons show the active function and 連続 pressed, unusable ones disabled.
#include "dicedit/dicedit_captions.h"

#include "dicedit/dicedit_cells.h"
#include "dicedit/dicedit_state.h"
#include "store/book.h"
#include "text/cp932.h"
#include "view/cell_style.h"
#include "view/ledgora_view.h"

namespace ledgora {

// Redraws the edit screen's captions from the current edit state, cursor column and panel path,
// keeping no copy of them. The order matters: the book captions run first, the lower cells are
// then blanked, and the edit buttons and prompt are written last so that they stay. The caption
// function is held by reference and must outlive this object.
void DicEditCaptions::Update() {
    bookCaptions_();
    ClearLowerButtons();
    UpdateEditButtons();
    view_.Frame().SetCaption(kCellPrompt, Prompt(), kStylePlain);
}

void DicEditCaptions::ClearLowerButtons() {
    for (int cell = kDicEditFirstButton; cell <= kDicEditLastButton; ++cell) {
        // The panel's title is skipped because UpdateEditButtons does not write it again; blanked
        // here, it would stay empty.
        if (cell != kCellPanelTitle) {
            view_.Frame().SetCaption(cell, "", kStylePlain);
        }
    }
}

void DicEditCaptions::UpdateEditButtons() {
    ScreenFrame& frame = view_.Frame();
    const DicEditState& edit = DicEditStateOf(view_);
    const Dic& dic = view_.GetBook().GetDic();
    bool tekiyo = view_.CursorKind() == ColumnKind::Tekiyo;
    // Group delete is enabled only while the list on show belongs to a group parent, so not at a
    // root list.
    bool inGroup = dic.IsGroupParentByCode(view_.State().dicPath.Current());
    frame.SetCaption(kDicEditMode, "辞書編集"_j, kStyleOn);
    frame.SetCaption(kDicEditToroku, tekiyo ? "摘要登録"_j : "科目登録"_j,
                     view_.IsSiwakeDicShown() ? kStyleDisabled : FunctionStyle(kEditToroku));
    frame.SetCaption(kDicEditChange, "変更"_j, FunctionStyle(kEditChange));
    frame.SetCaption(kDicEditRenzoku, "連続"_j, edit.Renzoku ? kStyleOn : kStyleButton);
    frame.SetCaption(kDicEditHelp, "ﾍﾙﾌﾟ"_j, kStyleButton);
    frame.SetCaption(kDicEditDelete, "削除"_j, FunctionStyle(kEditDelete));
    frame.SetCaption(kDicEditGroupDelete, "一括削除"_j,
                     inGroup ? FunctionStyle(kEditGroupDelete) : kStyleDisabled);
    frame.SetCaption(kDicEditMove, "移動"_j, FunctionStyle(kEditMove));
}

// With no function active, none of the function buttons matches and they are all drawn unpressed.
int DicEditCaptions::FunctionStyle(int function) const {
    return DicEditStateOf(view_).EditFunction == function ? kStyleOn : kStyleButton;
}

// Returns a reference, so a text put together in a local string could not be returned from here.
const std::string& DicEditCaptions::Prompt() const {
    const DicEditState& edit = DicEditStateOf(view_);
    switch (edit.EditFunction) {
        case kEditToroku:
            return "項目を挿入する場所をクリックしてください。"_j;
        // A move has two steps: the prompt asks for a drag until a range exists, then for the
        // destination.
        case kEditMove:
            return edit.HasMoveRange()
                       ? "項目の移動先をクリックしてください。"_j
                       : "マウスをドラッグして移動する項目を反転表示してください。"_j;
        case kEditChange:
            return "変更する項目をクリックしてください。"_j;
        case kEditDelete:
            return "削除する項目をクリックしてください。"_j;
        case kEditGroupDelete:
            return "グループの項目を一括削除します。"_j;
        default:
            return "辞書を編集中です。どれか機能ボタンをクリックしてください。"_j;
    }
}

}  // namespace ledgora
