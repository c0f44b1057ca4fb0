// A window's dictionary edit mode: the active edit function, 連続 and the chosen move range.
#pragma once

#include "view/screen_state.h"

namespace ledgora {

class CLedgoraView;

enum EditFunctionNumber : int {
    kEditNone = 0,
    kEditToroku = 1,       // 科目登録 / 摘要登録
    kEditMove = 2,         // 移動
    kEditChange = 3,       // 変更
    kEditDelete = 4,       // 削除
    kEditGroupDelete = 5,  // 一括削除
};

// A move range end that is not chosen.
constexpr int kNoMovePosition = -5;

struct DicEditState : ScreenState {
    int EditFunction = kEditNone;
    bool Renzoku = false;
    // 1-based positions of the shown list; the range to move once both are chosen.
    int MoveFrom = kNoMovePosition;
    int MoveTo = kNoMovePosition;

    bool HasMoveRange() const { return MoveFrom != kNoMovePosition && MoveTo != kNoMovePosition; }
    void ClearMoveRange() { MoveFrom = MoveTo = kNoMovePosition; }
};

// The edit mode's state of a wired window.
DicEditState& DicEditStateOf(CLedgoraView& view);
const DicEditState& DicEditStateOf(const CLedgoraView& view);

}  // namespace ledgora
