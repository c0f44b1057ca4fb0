// The edit mode's state as the wiring installed it in the view.
#include "dicedit/dicedit_state.h"

#include "view/ledgora_view.h"

namespace ledgora {

DicEditState& DicEditStateOf(CLedgoraView& view) {
    return static_cast<DicEditState&>(*view.ScreenStateOf(kScreenDicEdit));
}

const DicEditState& DicEditStateOf(const CLedgoraView& view) {
    return static_cast<const DicEditState&>(*view.ScreenStateOf(kScreenDicEdit));
}

}  // namespace ledgora
