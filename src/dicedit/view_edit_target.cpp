// Builds the edit operations' target from the window's state and services.
#include "dicedit/view_edit_target.h"

#include "dicedit/dicedit_state.h"
#include "view/ledgora_view.h"

namespace ledgora {

// Gathers what the edit operations need from the window into one DicEditTarget. Whether the cursor
// is in the description column is settled at this moment, and askSiwake is left at its default.
DicEditTarget DicEditTargetOf(CLedgoraView& view) {
    ViewState& state = view.State();
    ViewServices& services = view.Services();
    return DicEditTarget{
        .book = view.GetBook(),
        .path = state.dicPath,
        .prompter = services.prompter,
        .dialogs = services.dialogs,
        .host = services.host,
        .tekiyoColumn = view.CursorKind() == ColumnKind::Tekiyo,
        .renzoku = DicEditStateOf(view).Renzoku,
        .redraw =
            [&view] {
                // The lambda holds the view by reference, so the view must outlive the target.
                view.RequestPanelRedraw();
                view.Services().host.Invalidate();
            },
    };
}

}  // namespace ledgora
