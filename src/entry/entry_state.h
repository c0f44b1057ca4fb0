// What only the entry screen keeps for its window: search, replace and template entry.
#pragma once

#include "view/screen_state.h"

namespace ledgora {

class CLedgoraView;

struct EntryState : ScreenState {
    // Search and replace.
    bool searchMode = false;
    bool replaceMode = false;
    int searchItem = 0;

    // Template entry: the line came from a template; which descriptions it still asks for.
    bool fromTemplate = false;
    int tekiyoKinyuFlags = 0;
};

// The entry screen's state of a wired window.
EntryState& EntryStateOf(CLedgoraView& view);
const EntryState& EntryStateOf(const CLedgoraView& view);

}  // namespace ledgora
