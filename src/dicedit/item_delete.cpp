// Deleting from the edit mode: the questions and group checks before the dictionary rule.
#include "dicedit/item_delete.h"

#include <string>

#include "dic/dic.h"
#include "dic/dic_path.h"
#include "platform/prompter.h"
#include "store/book.h"
#include "store/book_code_use.h"
#include "text/cp932.h"

namespace ledgora {
namespace {

// A group that is open on the path, or still holds items, stays; the notice says why.
bool IsDeletableGroupState(DicEditTarget& target, int code) {
    const Dic& dic = target.book.GetDic();
    if (target.path.Contains(code)) {
        target.prompter.Notice("このグループは現在使用中なので削除できません。"_j);
        return false;
    }
    if (dic.IsGroupParentByCode(code) && dic.GetShowUpperBound(code) >= 1) {
        target.prompter.Notice(
            "削除する前にこのグループを次のいずれかの方法で空にしてください。\n"
            "(1)グループに含まれている項目を他のグループに登録する。\n"
            "注：他のグループに同名の項目を登録すると項目が移動します。\n"
            "(2)グループに含まれている項目を削除する。"_j);
        return false;
    }
    return true;
}

}  // namespace

void DeleteItem(DicEditTarget& target, int position) {
    int code = MemberAt(target, position);
    if (code == 0) {
        return;
    }
    // An item in use is refused before any question about deleting it.
    if (std::string refusal = DeleteRefusal(target.book, code); !refusal.empty()) {
        target.prompter.Notice(refusal);
        return;
    }
    if (!target.prompter.AskYesNo("(" + DisplayNameOf(target, code) + ")" + "を削除します。"_j)) {
        return;
    }
    if (!IsDeletableGroupState(target, code)) {
        return;
    }
    if (!target.prompter.AskYesNo("削除した項目は復元できません。よろしいですね。"_j)) {
        return;
    }
    DeleteCode(target.book, code, true, target.prompter);
}

void DeleteGroupItems(DicEditTarget& target) {
    DeleteGroupMembers(target.book, target.path, target.prompter);
}

}  // namespace ledgora
