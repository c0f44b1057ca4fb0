// Each registration asks, checks the code and the class, then registers or moves the item.
#include "dicedit/toroku_item.h"

#include <algorithm>

#include "dic/dic.h"
#include "dic/dic_path.h"
#include "dic/dic_register.h"
#include "dic/dic_show_edit.h"
#include "dicedit/renso_check.h"
#include "platform/prompter.h"
#include "store/book.h"
#include "text/cp932.h"
#include "text/trim_name.h"

namespace ledgora {
namespace {

std::string Parenthesised(const std::string& text) {
    return "(" + text + ")";
}

std::string ExistsNotice(const std::string& name, bool isGroup) {
    return Parenthesised(name) +
           (isGroup ? "はすでに存在します。それはグループです。登録を中止します。"_j
                    : "はすでに存在します。それはグループではありません。登録を中止します。"_j);
}

}  // namespace

int TorokuItem(DicEditTarget& target, int position) {
    return TorokuItemSteps(target, position).Run();
}

// The group is read once and kept for the whole series. The position is clamped to 1..count + 1:
// in a list of 4 members, 0 becomes 1 and 9 becomes 5, which appends.
TorokuItemSteps::TorokuItemSteps(DicEditTarget& target, int position)
    : target_(target),
      dic_(target.book.GetDic()),
      group_(target.path.Current()),
      position_(std::clamp(position, 1, MemberCount(target) + 1)) {}

// Loops until an item is placed or the attempt ends; with renzoku on, a placed item leads straight
// to the next question. An empty name, a class that does not fit or a Stop from Place ends the
// series too.
int TorokuItemSteps::Run() {
    ItemNameFields fields;
    fields.dicClass = ProposedClass();
    for (;;) {
        if (!AskItem(fields)) {
            return 0;
        }
        fields.renso = RensoToUpper(fields.renso);
        if (!CheckRenso(fields.renso)) {
            // The fields are not cleared yet, so the dialog reopens with the refused code and the
            // typed name still in it.
            continue;
        }
        ItemNameFields item = fields;
        item.name = TrimName(item.name);
        // The next round starts with an empty name and code but keeps the class and group choice.
        // The copy in item must be taken before this.
        fields.name.clear();
        fields.renso.clear();
        if (!CheckClass(item)) {
            return 0;
        }
        if (Place(item) == Step::Stop) {
            return result_;
        }
        // The next item goes after this one: a series started at position 3 fills 3, 4, 5.
        ++position_;
        if (target_.redraw) {
            target_.redraw();
        }
        if (!target_.renzoku) {
            return result_;
        }
    }
}

// A group passes its own class on, as CheckClass accepts no other there; the account root merely
// starts from expense, which the dialog lets the user change.
int TorokuItemSteps::ProposedClass() const {
    if (target_.tekiyoColumn) {
        return kClassTekiyo;
    }
    return dic_.IsGroupParentByCode(group_) ? dic_.GetAtClassByCode(group_) : kClassExpense;
}

bool TorokuItemSteps::AskItem(ItemNameFields& fields) {
    // When askSiwake is set it replaces the name dialog and reports a cancel the same way, by
    // leaving the name empty.
    if (target_.askSiwake) {
        target_.askSiwake(fields);
        return !fields.name.empty();
    }
    int dialogId = ItemNameDialog::ChooseForRegistration(!target_.tekiyoColumn,
                                                         dic_.IsGroupParentByCode(group_));
    ItemNameDialog dialog(dialogId, !target_.tekiyoColumn);
    return dialog.Show(target_.dialogs, target_.host, fields) && !fields.name.empty();
}

bool TorokuItemSteps::CheckRenso(const std::string& renso) {
    if (!IsValidRenso(renso)) {
        target_.prompter.Notice(
            "連想コードが不正です。連想コードは半角の英字・数字・カナからなる文字列でなければなりません。"_j);
        return false;
    }
    if (dic_.GetAtRensoIndexByParentByStr(group_, renso) != 0) {
        target_.prompter.Notice("同じ連想コードがすでにあります。"_j);
        return false;
    }
    return true;
}

// The account root takes the classes from asset to expense and the description root only its own.
// Any other list must be a group of the same class, and a group cannot be put inside it.
bool TorokuItemSteps::CheckClass(const ItemNameFields& item) {
    bool fits = false;
    if (group_ == kCodeKamokuRoot) {
        fits = item.dicClass >= kClassAsset && item.dicClass <= kClassExpense;
    } else if (group_ == kCodeTekiyoRoot) {
        fits = item.dicClass == kClassTekiyo;
    } else {
        fits = dic_.IsGroupParentByCode(group_) && item.dicClass == dic_.GetAtClassByCode(group_) &&
               !item.group;
    }
    if (!fits) {
        target_.prompter.Notice(Parenthesised(ClassName(item.dicClass)) + "に属する"_j +
                                Parenthesised(item.name) + "はこの辞書には登録できません。"_j);
    }
    return fits;
}

TorokuItemSteps::Step TorokuItemSteps::Place(const ItemNameFields& item) {
    // Clears the code left by the previous round of a series, so that a refusal does not return
    // the item placed before it.
    result_ = 0;
    // The search covers name and class together, so the same name under another class counts as a
    // new item.
    int existing = dic_.FindCodeByNameAndClass(item.name, item.dicClass);
    if (existing == 0) {
        return RegisterNew(item);
    }
    bool isGroup = dic_.IsGroupParentByCode(existing);
    if (item.group || isGroup) {
        target_.prompter.Notice(ExistsNotice(item.name, isGroup));
        return Step::Stop;
    }
    if (dic_.IsInShow(target_.path, existing)) {
        target_.prompter.Notice(Parenthesised(item.name) + "はすでに表示中の辞書にあります。"_j);
        // The item is already where it was wanted, so its code is returned although nothing was
        // placed.
        result_ = existing;
        return Step::Stop;
    }
    return TakeOver(item, existing);
}

// The item moves here from the group that shows it; it keeps its code unless that is taken here.
TorokuItemSteps::Step TorokuItemSteps::TakeOver(const ItemNameFields& item, int existing) {
    int owner = 0;
    dic_.FindShowParents(existing, owner);
    std::string question = Parenthesised(item.name) + "はすでに"_j +
                           Parenthesised(TrimLeadingBlanks(dic_.GetAtStringByCode(owner))) +
                           "にあります。それを移動しますか。"_j;
    if (!target_.prompter.AskYesNo(question)) {
        return Step::Stop;
    }
    // A typed code wins. Otherwise the item keeps its old code, unless a member of this group
    // already has it; then it is emptied. The test must run before the item joins the group, or it
    // could find itself.
    if (!item.renso.empty()) {
        dic_.SetAtRensoStrByCode(existing, item.renso);
    } else if (dic_.GetAtRensoIndexByParentByStr(group_, dic_.GetAtRensoStrByCode(existing)) != 0) {
        dic_.SetAtRensoStrByCode(existing, "");
    }
    // Removal comes first, as it would also take out the new entry. The position stays valid
    // because Place has made sure that the shown list does not hold the item.
    RemoveFromAllShowLists(dic_, existing);
    PutIntoShownList(existing);
    return Step::Placed;
}

TorokuItemSteps::Step TorokuItemSteps::RegisterNew(const ItemNameFields& item) {
    int code = RegisterItem(dic_, item.name, item.dicClass, target_.prompter);
    if (code == 0) {
        return Step::Stop;
    }
    if (item.group) {
        dic_.SetAtGroupFlagByCode(code);
    }
    PutIntoShownList(code);
    // CheckRenso has already tested this code against the group, so it is stored without another
    // check.
    dic_.SetAtRensoStrByCode(code, item.renso);
    return Step::Placed;
}

// New and moved items both end here, so that the list entry, the group parent and the returned
// code agree.
void TorokuItemSteps::PutIntoShownList(int code) {
    InsertAtCodeInShow(dic_, target_.path, position_, code);
    SetGroupParent(dic_, code, group_);
    result_ = code;
}

}  // namespace ledgora
