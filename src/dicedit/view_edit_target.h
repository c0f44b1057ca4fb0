// The dictionary edit operations' view of a window: its book, panel path and services.
#pragma once

#include "dicedit/dic_edit_target.h"

namespace ledgora {

class CLedgoraView;

// The target for the window's shown list, with 連続 as the edit mode holds it and a redraw
// of the panel between registrations.
DicEditTarget DicEditTargetOf(CLedgoraView& view);

}  // namespace ledgora
