// Keys scroll the table; characters have no meaning here; the options and the copy of the
// table stay reachable.
#include "aggregation_screen/syukei_input.h"

#include "aggregation_screen/syukei_click.h"
#include "aggregation_screen/syukei_copy.h"
#include "aggregation_screen/syukei_run.h"
#include "aggregation_screen/syukei_scroll.h"
#include "aggregation_screen/syukei_shortcuts.h"
#include "view/ledgora_view.h"
#include "view/option_commands.h"

namespace ledgora {

void SyukeiInput::OnKeyDown(int virtualKey) {
    switch (virtualKey) {
        case kVkUp:
            ScrollSyukeiTable(view_, ScrollCode::LineUp);
            break;
        case kVkDown:
            ScrollSyukeiTable(view_, ScrollCode::LineDown);
            break;
        case kVkPrior:
            ScrollSyukeiTable(view_, ScrollCode::PageUp);
            break;
        case kVkNext:
            ScrollSyukeiTable(view_, ScrollCode::PageDown);
            break;
        case kVkHome:
            ShowSyukeiTableTop(view_);
            break;
        case kVkEnd:
            ShowSyukeiTableEnd(view_);
            break;
        default:
            break;
    }
}

void SyukeiInput::OnShortcut(int key) {
    SyukeiShortcutKey(*this, key);
}

void SyukeiInput::OnLButtonDown(Point point, bool) {
    Click(point);
}

void SyukeiInput::Click(Point point) {
    SyukeiClick(view_, point, askMonth_);
}

void SyukeiInput::OnScroll(ScrollBarId bar, ScrollCode code, int position) {
    if (bar == ScrollBarId::Book) {
        ScrollSyukeiTable(view_, code, position);
    }
}

// The era option changes the year labels of the tables; the others keep their meaning for
// the book screens.
void SyukeiInput::OnCommand(ViewCommand command) {
    if (RunSyukeiCopyCommand(view_, command)) {
        return;
    }
    if (ToggleOption(view_, command) && command == ViewCommand::OptionEraDisplay) {
        RelayoutSyukei(view_);
    }
}

CommandState SyukeiInput::QueryCommand(ViewCommand command) const {
    if (std::optional<CommandState> copy = SyukeiCopyCommandState(view_, command)) {
        return *copy;
    }
    return OptionState(view_, command).value_or(CommandState{false, false});
}

}  // namespace ledgora
