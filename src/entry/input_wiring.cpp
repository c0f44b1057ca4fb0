// The one place the entry screen's concerns are put together.
#include "entry/input_wiring.h"

#include <memory>

#include "entry/amount_entry.h"
#include "entry/dicedit_wiring.h"
#include "entry/input_dispatch.h"
#include "entry/item_entry.h"
#include "entry/ledgora_view.h"
#include "entry/line_op_buttons.h"

namespace ledgora {

InputDispatch& InstallEntryInput(CLedgoraView& view) {
    auto input = std::make_unique<InputDispatch>(view);
    InputDispatch& installed = *input;
    InstallAmountEntry(installed);
    InstallItemEntry(installed);
    InstallLineAndMonthButtons(installed);
    InstallDicEditMode(installed);
    view.SetInput(kScreenKinyu, std::move(input));
    return installed;
}

}  // namespace ledgora
