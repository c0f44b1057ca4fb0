// The entry screen's state as the wiring installed it in the view.
#include "entry/entry_state.h"

#include "view/ledgora_view.h"

namespace ledgora {

EntryState& EntryStateOf(CLedgoraView& view) {
    return static_cast<EntryState&>(*view.ScreenStateOf(kScreenKinyu));
}

const EntryState& EntryStateOf(const CLedgoraView& view) {
    return static_cast<const EntryState&>(*view.ScreenStateOf(kScreenKinyu));
}

}  // namespace ledgora
