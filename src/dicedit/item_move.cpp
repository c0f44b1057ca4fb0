// A range moves one member at a time; the first refused move ends the series.
#include "dicedit/item_move.h"

#include "dic/dic_show_edit.h"
#include "platform/prompter.h"
#include "store/book.h"
#include "text/cp932.h"

namespace ledgora {

bool MoveItems(DicEditTarget& target, int first, int last, int place) {
    Dic& dic = target.book.GetDic();
    if (place >= first) {
        if (last >= place - 1) {
            target.prompter.Notice("重複した位置へは移動できません。"_j);
            return false;
        }
        for (int moved = first; moved <= last; ++moved) {
            if (!MoveInShow(dic, target.path, place - 1, first, target.prompter)) {
                return false;
            }
        }
        return true;
    }
    for (int source = first; source <= last; ++source) {
        if (!MoveInShow(dic, target.path, place + (source - first), source, target.prompter)) {
            return false;
        }
    }
    return true;
}

}  // namespace ledgora
