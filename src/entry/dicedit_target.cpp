// Builds the edit operations' target from the window's state and services.
#include "entry/dicedit_target.h"

#include "entry/ledgora_view.h"

namespace ledgora {

// Bundles the book, path, dialogs and host that the dictionary edit operations work on. Whether
// the cursor is in a description column is decided once, at this call.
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
        .renzoku = state.dicEdit.Renzoku,
        .redraw =
            [&view] {
                // The lambda holds a reference to the view, so it must not run after the view is
                // gone.
                view.RequestPanelRedraw();
                view.Services().host.Invalidate();
            },
    };
}

}  // namespace ledgora
