// TorokuItem: registering an item at a place of the panel's shown list, or taking over an
// item of the same name that lives in another group.
#pragma once

#include <string>

#include "dicedit/dic_edit_target.h"
#include "dicedit/item_name_dialog.h"

namespace ledgora {

// Registers at the 1-based position (past the end appends) until the dialog is cancelled
// or, without 連続, after the first item. The code of the item registered or found; 0 when
// nothing was.
int TorokuItem(DicEditTarget& target, int position);

class Dic;

class TorokuItemSteps {
public:
    TorokuItemSteps(DicEditTarget& target, int position);

    int Run();

private:
    enum class Step { Placed, Ask, Stop };

    // The class a new item of this shown list gets unless the dialog chooses another.
    int ProposedClass() const;
    bool AskItem(ItemNameFields& fields);
    // The typed code is well formed and free in the shown list; else a notice.
    bool CheckRenso(const std::string& renso);
    // The class fits the shown dictionary; else a notice.
    bool CheckClass(const ItemNameFields& item);
    // Registers the item or takes over the one of the same name; result_ names it.
    Step Place(const ItemNameFields& item);
    Step TakeOver(const ItemNameFields& item, int existing);
    Step RegisterNew(const ItemNameFields& item);
    void PutIntoShownList(int code);

    DicEditTarget& target_;
    Dic& dic_;
    int group_;
    int position_;
    int result_ = 0;
};

}  // namespace ledgora
