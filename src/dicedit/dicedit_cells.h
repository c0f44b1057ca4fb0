// The edit screen's buttons, numbered by their frame cells; its upper rows, book and panel
// are the entry screen's (entry/kinyu_cells.h, view/book_frame_cells.h).
#pragma once

#include "view/book_frame_cells.h"

namespace ledgora {

enum DicEditCell : int {
    kDicEditFirstButton = 60,           // the two button rows the edit screen owns, 60..79
    kDicEditMode = 60,                  // 辞書編集, pressed: back to the entry screen
    kDicEditToroku = 61,                // 科目登録 or 摘要登録
    kDicEditChange = 62,                // 変更
    kDicEditRenzoku = 63,               // 連続
    kDicEditHelp = 64,                  // ﾍﾙﾌﾟ
    kDicEditDelete = 65,                // 削除
    kDicEditGroupDelete = 66,           // 一括削除
    kDicEditUpGroup = kCellPanelTitle,  // the panel's title, which leads back up a group
    kDicEditMove = 71,                  // 移動
    kDicEditLastButton = 79,
};

}  // namespace ledgora
