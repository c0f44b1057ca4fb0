// One help text per edit function, and two for the mode itself.
#include "dicedit/dicedit_help.h"

#include "dicedit/dicedit_state.h"
#include "text/cp932.h"

namespace ledgora {

// Picks the help notice from the edit state. An active function decides alone, so kEditMove with
// renzoku on still gives the move text, and renzoku matters when no case matched. The texts are
// returned by reference, so a string built locally here would dangle at the caller.
const std::string& DicEditHelpText(int function, bool renzoku) {
    switch (function) {
        case kEditToroku:
            return "科目登録/"
                   "摘要登録\n\n科目または摘要を登録します。\n\nすでに他のグループにある項目を"
                   "登録するとその項目が現在のグループへ移動します。項目をあるグループから他のグル"
                   "ープへ"
                   "移動するときもこの機能を利用してください。"_j;
        case kEditMove:
            return "移動\n\n項目を並べ替えます。マウスをドラッグして移動する項目を反転表示したあと"
                   "移動先をクリックしてください。\n\n項目を他のグループへ移動したいときは"
                   "「科目登録/摘要登録」を利用してください。"_j;
        case kEditChange:
            return "変更\n\n項目名を変更します。"_j;
        case kEditDelete:
            return "削除\n\n項目を削除します。削除した項目は復元できません。"_j;
        case kEditGroupDelete:
            return "一括削除\n\nグループの項目を一括削除します。削除した項目は復元できません。"_j;
        default:
            break;
    }
    // Reached with kEditNone or a number outside the cases above.
    if (renzoku) {
        return "連続\n\n連続をオンにすると選択した機能を連続して実行できます。"_j;
    }
    return "辞書編集\n\n辞書を編集します。どれか機能ボタンをクリックしてください。各機能の説明は"
           "機能を選択したあとヘルプをクリックすると表示されます。"_j;
}

}  // namespace ledgora
