// Changing an item: questions about where it shows, the dialog, then the checked changes.
#include "dicedit/item_change.h"

#include <string>

#include "dic/dic.h"
#include "dic/dic_path.h"
#include "dic/dic_register.h"
#include "dicedit/item_name_dialog.h"
#include "dicedit/renso_check.h"
#include "platform/prompter.h"
#include "store/book.h"
#include "tax/syohizei_dialogs.h"
#include "tax/zei_kubun_table.h"
#include "text/cp932.h"

namespace ledgora {
namespace {

// Changes one item of the shown list in steps, each of which can end the change. ChangeItem turns
// the position into a code, ConfirmWhereUsed asks its questions, and then a template goes to the
// siwakeChange hook while another item goes to ChangeNameAndRenso. There the new associative code
// is checked before the name is written, so a refused code leaves both as they were.
const std::string& ChangeWarning() {
    return "変更するとそれらの表示も変更後のものとなります。それでも変更しますか。"_j;
}

// The questions asked before an item seen in other places is changed; false on a No.
bool ConfirmWhereUsed(DicEditTarget& target, int code) {
    const Dic& dic = target.book.GetDic();
    std::string name = "(" + DisplayNameOf(target, code) + ")";
    int owner = 0;
    int lists = dic.FindShowParents(code, owner);
    // An item in a single list passes without this question.
    if (lists > 1 && !target.prompter.AskYesNo(name + "は"_j + std::to_string(lists) +
                                               "個の辞書にあります。"_j + ChangeWarning())) {
        return false;
    }
    std::string dateText;
    // IsDicCodeFree has to run before the question is put together, since dateText is filled by
    // it; the order of the && ensures this.
    if (!target.book.IsDicCodeFree(code, dateText) &&
        !target.prompter.AskYesNo(name + "はすでに"_j + dateText + "に使用しています。"_j +
                                  ChangeWarning())) {
        return false;
    }
    return true;
}

// The typed code may replace the old one: well formed and not used in the shown list.
bool CheckNewRenso(DicEditTarget& target, const std::string& renso) {
    if (!IsValidRenso(renso)) {
        target.prompter.Notice(
            "連想コードが不正です。連想コードは半角の英字・数字・カナからなる文字列でなければなりません。"_j);
        return false;
    }
    // The search covers the current list, where 0 means the code is not taken; the same code in
    // another list is no obstacle.
    if (target.book.GetDic().GetAtRensoIndexByParentByStr(target.path.Current(), renso) != 0) {
        target.prompter.Notice("同じ連想コードがすでにあります。"_j);
        return false;
    }
    return true;
}

void ChangeNameAndRenso(DicEditTarget& target, int code) {
    Dic& dic = target.book.GetDic();
    ItemNameFields fields;
    fields.name = dic.GetAtStringByCode(code);
    fields.renso = dic.GetAtRensoStrByCode(code);
    ItemNameDialog dialog(kItemDialogPlain, !target.tekiyoColumn);
    if (CanCarryZeiKubun(dic, code)) {
        // A category changed here is a change of the dictionary, kept even when the name
        // dialog is then cancelled.
        Dialogs* dialogs = &target.dialogs;
        dialog.OfferZeiKubun([&dic, code, dialogs] {
            if (AskZeiKubun(dic, code, *dialogs)) {
                dic.MarkChanged();
            }
        });
    }
    if (!dialog.Show(target.dialogs, target.host, fields)) {
        return;
    }
    std::string renso = RensoToUpper(fields.renso);
    bool rensoChanged = renso != dic.GetAtRensoStrByCode(code);
    if (rensoChanged && !CheckNewRenso(target, renso)) {
        return;
    }
    bool nameChanged = fields.name != dic.GetAtStringByCode(code);
    if (nameChanged && code != dic.SiwakeDicCode()) {
        if (!RenameItem(dic, code, fields.name, target.prompter)) {
            return;
        }
        if (target.redraw) {
            target.redraw();
        }
    }
    if (rensoChanged) {
        dic.SetAtRensoStrByCode(code, renso);
    }
}

}  // namespace

void ChangeItem(DicEditTarget& target, int position) {
    // A position without a member gives code 0 and ends here before any question.
    int code = MemberAt(target, position);
    if (code == 0 || !ConfirmWhereUsed(target, code)) {
        return;
    }
    if (IsSiwakeDicShown(target)) {
        if (target.siwakeChange) {
            target.siwakeChange(position);
        }
        return;
    }
    ChangeNameAndRenso(target, code);
}

}  // namespace ledgora
