// The item concern of the entry screen's input.
#include "entry/item_entry.h"

#include <array>

#include "entry/dictionary_switch.h"
#include "entry/input_dispatch.h"
#include "entry/item_commit.h"
#include "entry/item_register.h"
#include "entry/item_right_click.h"
#include "entry/kinyu_cells.h"
#include "entry/panel_input.h"
#include "view/dic_panel_groups.h"
#include "view/ledgora_view.h"

namespace ledgora {
namespace {

struct SwitchButton {
    int cell;
    int value;
};

constexpr std::array<SwitchButton, 4> kSwitchButtons{{
    {kKinyuSwitchSiwake, kDicSwitchSiwake},
    {kKinyuSwitchUriage, kDicSwitchUriage},
    {kKinyuSwitchSiire, kDicSwitchSiire},
    {kKinyuSwitchKeihi, kDicSwitchKeihi},
}};

// The panel title names the shown group; below the root it leads back up.
void UpGroupButton(CLedgoraView& view) {
    ColumnKind kind = view.CursorKind();
    if (kind == ColumnKind::Kamoku || kind == ColumnKind::Tekiyo) {
        UpGroup(view);
    }
}

}  // namespace

void InstallItemEntry(InputDispatch& input) {
    KinyuHandlers& handlers = input.Handlers();
    CLedgoraView& view = input.View();
    handlers.commitItem = [&input] { return CommitItem(input); };
    handlers.panelItemClick = [&input](Point point) { PanelItemClick(input, point); };
    handlers.rightButton = [&input](Point point) { RightClickMenu(input, point); };
    handlers.buttons[kKinyuRegister] = [&input] { RegisterButton(input); };
    handlers.buttons[kKinyuUpGroup] = [&view] { UpGroupButton(view); };
    for (const SwitchButton& button : kSwitchButtons) {
        int value = button.value;
        handlers.buttons[button.cell] = [&view, value] { PressDicSwitch(view, value); };
    }
}

}  // namespace ledgora
