// The concerns the entry screen's input hands work to: amounts, items, line operations,
// templates, search and the remaining buttons. Each is installed by the code that implements
// it; a wired view leaves no slot a user reaches empty.
#pragma once

#include <array>
#include <functional>
#include <string>

#include "platform/canvas.h"
#include "view/layout_table.h"
#include "view/view_command.h"

namespace ledgora {

struct KinyuHandlers {
    // Amount columns: the commit of the typed number, an operator key ("+-*/="), a click
    // in the keypad.
    std::function<bool()> commitAmount;
    std::function<void(int op)> operatorKey;
    std::function<void(Point)> keypadClick;

    // Account and description columns: the commit of a position or associative code and a
    // click on a dictionary item.
    std::function<bool()> commitItem;
    std::function<void(Point)> panelItemClick;

    // Journal templates chosen in the panel: entering the template at a position or by its
    // associative code, registering the cursor line (ask: put the duplicate question;
    // position 0: the default place) and changing the template at a position.
    std::function<void(int position)> siwakeKinyu;
    std::function<void(const std::string& renso)> siwakeKinyuByRenso;
    std::function<void(int ask, int position)> siwakeToroku;
    std::function<void(int position)> siwakeChange;
    // An item chosen in the panel while searching or replacing.
    std::function<void(int code)> setSearchItem;

    // The automatic template registration of the line the new-line step leaves.
    std::function<void(int row)> autoRegisterTemplate;

    // The buttons by frame cell, filled from the entry screen's button table (screens/).
    std::array<std::function<void()>, kFrameCells> buttons;

    std::function<void(Point)> rightButton;
    std::function<void(int key)> shortcut;

    // Menu commands other than the options (shortcut keys, copy, paste).
    std::function<void(ViewCommand)> command;
    std::function<CommandState(ViewCommand)> queryCommand;
};

}  // namespace ledgora
