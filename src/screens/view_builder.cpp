// Every screen mode of a window, and the ties between them, put together in one place.
#include "screens/view_builder.h"

#include "aggregation_screen/aggregation_screen_wiring.h"
#include "dicedit/dicedit_input.h"
#include "dicedit/dicedit_wiring.h"
#include "entry/entry_captions.h"
#include "entry/input_dispatch.h"
#include "entry/input_wiring.h"
#include "entry/number_dialog.h"
#include "screens/kinyu_buttons.h"
#include "templates/templates_wiring.h"

namespace ledgora {

std::unique_ptr<CLedgoraView> BuildView(CLedgoraDoc& doc, ViewServices services) {
    auto built = std::make_unique<CLedgoraView>(doc, services);
    CLedgoraView& view = *built;
    InputDispatch& entry = InstallEntryScreen(view);
    InstallTemplates(entry);
    InstallKinyuButtons(entry);
    DicEditInput& edit = InstallDicEditScreen(view, [&view] { EntryCaptions(view).Update(); });
    // The settlement month is asked with the entry screen's number dialog.
    InstallAggregationScreen(
        view, [&view] { return AskNumber(view.Services(), kNumberSettlementMonth); });
    // The template dialog the edit screen opens is the entry screen's template concern, read
    // when it is needed.
    edit.hooks.siwakeChange = [&entry](int position) {
        if (entry.Handlers().siwakeChange) {
            entry.Handlers().siwakeChange(position);
        }
    };
    return built;
}

}  // namespace ledgora
