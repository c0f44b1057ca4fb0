// The edit mode's display, input and state join the view.
#include "dicedit/dicedit_wiring.h"

#include <memory>
#include <utility>

#include "dicedit/dicedit_input.h"
#include "dicedit/dicedit_screen.h"
#include "dicedit/dicedit_shortcuts.h"
#include "dicedit/dicedit_state.h"
#include "view/ledgora_view.h"

namespace ledgora {

// Builds the display, state and input of the edit screen and hands each to the view under
// kScreenDicEdit, with the shortcut handler installed before the input is given away.
DicEditInput& InstallDicEditScreen(CLedgoraView& view, std::function<void()> bookCaptions) {
    view.SetDisplay(kScreenDicEdit, std::make_unique<DicEditScreen>(view, std::move(bookCaptions)));
    view.SetScreenState(kScreenDicEdit, std::make_unique<DicEditState>());
    auto input = std::make_unique<DicEditInput>(view);
    InstallDicEditShortcuts(*input);
    // Taken before the move, which empties the pointer; the object keeps its address.
    DicEditInput& installed = *input;
    view.SetInput(kScreenDicEdit, std::move(input));
    return installed;
}

}  // namespace ledgora
