// The one place the entry screen's concerns are put together.
#include "entry/input_wiring.h"

#include <memory>

#include "entry/amount_entry.h"
#include "entry/entry_screen.h"
#include "entry/entry_state.h"
#include "entry/input_dispatch.h"
#include "entry/item_entry.h"
#include "entry/kinyu_shortcuts.h"
#include "entry/search_buttons.h"
#include "view/ledgora_view.h"

namespace ledgora {

// Builds the entry screen's display, state and input, lets each concern add its handlers to the
// input, and hands all three objects to the view.
InputDispatch& InstallEntryScreen(CLedgoraView& view) {
    view.SetDisplay(kScreenKinyu, std::make_unique<EntryScreen>(view));
    view.SetScreenState(kScreenKinyu, std::make_unique<EntryState>());
    auto input = std::make_unique<InputDispatch>(view);
    // The reference is taken before the pointer is moved away. Moving a unique_ptr leaves the
    // object in place, so handlers that captured it stay valid.
    InputDispatch& installed = *input;
    InstallAmountEntry(installed);
    InstallItemEntry(installed);
    InstallSearch(installed);
    InstallKinyuShortcuts(installed);
    view.SetInput(kScreenKinyu, std::move(input));
    return installed;
}

}  // namespace ledgora
