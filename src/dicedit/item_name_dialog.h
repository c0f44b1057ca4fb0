// The item name dialogs 130, 134 and 137: a name, an associative code and, where offered,
// the attribute class and whether the item is a group.
#pragma once

#include <functional>

#include <string>

#include "platform/dialogs.h"

namespace ledgora {

class ViewHost;

// The values a caller hands to an item dialog and reads back from it.
struct ItemNameFields {
    std::string name;
    std::string renso;
    int dicClass = 5;    // 1..6; only dialog 130 lets it be chosen
    bool group = false;  // only dialogs 130 and 134 offer it
};

class ItemNameDialog {
public:
    // The dialog that registering into the panel's shown list asks with: the account or the
    // description root has its own, a group the plain one.
    static int ChooseForRegistration(bool kamokuColumn, bool shownListIsGroup);

    // kamokuColumn chooses between the account and the description prompt.
    ItemNameDialog(int dialogId, bool kamokuColumn);

    const ItemNameDialogRequest& Request() const { return request_; }
    bool OffersClass() const { return request_.dialogId == kItemDialogKamoku; }
    bool OffersGroup() const { return request_.dialogId != kItemDialogPlain; }
    // Adds the "税区分" button, which runs open while the dialog stays up.
    void OfferZeiKubun(std::function<void()> open);

    // Shows the dialog with the input method open, so that a name can be typed at once. On
    // OK the fields take what was typed and chosen; on Cancel the name becomes empty (nothing
    // registered) and the other fields stay.
    bool Show(Dialogs& dialogs, ViewHost& host, ItemNameFields& fields) const;

private:
    ItemNameValues ValuesFrom(const ItemNameFields& fields) const;
    void ReadBack(const ItemNameValues& values, ItemNameFields& fields) const;

    ItemNameDialogRequest request_;
};

}  // namespace ledgora
