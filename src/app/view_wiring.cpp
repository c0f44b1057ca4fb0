// The screen modes' inputs and displays that the program installs in every view.
#include "app/view_wiring.h"

#include "entry/input_wiring.h"
#include "entry/ledgora_view.h"

namespace ledgora {

void WireView(CLedgoraView& view) {
    InstallEntryInput(view);
}

}  // namespace ledgora
