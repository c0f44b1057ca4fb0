// The item dialogs hold no checks: the callers check what was typed and reopen them.
#include "dicedit/item_name_dialog.h"

#include <algorithm>

#include "platform/view_host.h"
#include "text/cp932.h"

namespace ledgora {
namespace {

// The label order carries meaning: the button index plus 1 is the item's class, so the third
// label, 資本, registers class 3. Reordering the labels would change the class that gets stored.
void FillClassChoice(ItemNameDialogRequest& request) {
    request.classPrompt = "属性を選択してください。"_j;
    request.classLabels = {"資産（現金、預金、土地、建物、有価証券等）"_j, "負債（借入金等）"_j,
                           "資本（資本金等）"_j, "収益（受取給料、受取利息、雑収入等）"_j,
                           "費用（食費、光熱費、交通費等）"_j};
}

}  // namespace

int ItemNameDialog::ChooseForRegistration(bool kamokuColumn, bool shownListIsGroup) {
    if (shownListIsGroup) {
        return kItemDialogPlain;
    }
    return kamokuColumn ? kItemDialogKamoku : kItemDialogTekiyo;
}

// The dialog id has to be set first, because OffersClass and OffersGroup read it back from the
// request to decide which extra controls are filled in.
ItemNameDialog::ItemNameDialog(int dialogId, bool kamokuColumn) {
    request_.dialogId = dialogId;
    request_.title = "Ledgora";
    request_.namePrompt =
        (kamokuColumn ? "科目名と連想コード"_j : "摘要名と連想コード"_j) + "を入力してください。"_j;
    request_.rensoLabel = "連想コード"_j;
    request_.okLabel = "OK";
    request_.cancelLabel = "ｷｬﾝｾﾙ"_j;
    request_.fontFace = "ＭＳ 明朝"_j;
    request_.fontPoints = 12;
    if (OffersClass()) {
        FillClassChoice(request_);
    }
    if (OffersGroup()) {
        request_.groupLabel = "親を登録"_j;
    }
}

bool ItemNameDialog::Show(Dialogs& dialogs, ViewHost& host, ItemNameFields& fields) const {
    ItemNameValues values = ValuesFrom(fields);
    host.SetInputMethodOpen(true);
    bool ok = dialogs.EditItemName(request_, values);
    // The input method is closed before the result is looked at, so Cancel and OK both leave it
    // closed.
    host.SetInputMethodOpen(false);
    if (!ok) {
        fields.name.clear();
        return false;
    }
    ReadBack(values, fields);
    return true;
}

ItemNameValues ItemNameDialog::ValuesFrom(const ItemNameFields& fields) const {
    ItemNameValues values;
    values.name = fields.name;
    values.renso = fields.renso;
    // Classes count from 1 and buttons from 0, so class 3 becomes button 2. The clamp keeps a
    // class without a button of its own, such as that of a description, inside the range.
    values.classButton = std::clamp(fields.dicClass - 1, 0, kItemDialogClasses - 1);
    values.group = fields.group;
    return values;
}

void ItemNameDialog::ReadBack(const ItemNameValues& values, ItemNameFields& fields) const {
    fields.name = values.name;
    fields.renso = values.renso;
    // Without the class buttons the caller's class has to survive, since the clamped button index
    // may stand for a different one.
    if (OffersClass()) {
        fields.dicClass = std::clamp(values.classButton, 0, kItemDialogClasses - 1) + 1;
    }
    if (OffersGroup()) {
        fields.group = values.group;
    }
}

void ItemNameDialog::OfferZeiKubun(std::function<void()> open) {
    request_.zeiKubunLabel = "税区分..."_j;
    request_.openZeiKubun = std::move(open);
}

}  // namespace ledgora
