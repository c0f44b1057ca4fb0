// The item concern of the entry screen's input.
#include "entry/item_entry.h"

#include "entry/input_dispatch.h"
#include "entry/item_commit.h"
#include "entry/item_right_click.h"
#include "entry/panel_input.h"
#include "view/dic_panel_groups.h"
#include "view/ledgora_view.h"

namespace ledgora {

// Connects item commits, panel clicks and right clicks to the entry screen's input, and leads up a
// dictionary group when the cursor is in an account or description column.
void UpGroupButton(CLedgoraView& view) {
    ColumnKind kind = view.CursorKind();
    if (kind == ColumnKind::Kamoku || kind == ColumnKind::Tekiyo) {
        UpGroup(view);
    }
}

void InstallItemEntry(InputDispatch& input) {
    KinyuHandlers& handlers = input.Handlers();
    // The lambdas hold a reference to the dispatch that stores them, so they must not be called
    // after it is gone.
    handlers.commitItem = [&input] { return CommitItem(input); };
    handlers.panelItemClick = [&input](Point point) { PanelItemClick(input, point); };
    handlers.rightButton = [&input](Point point) { RightClickMenu(input, point); };
}

}  // namespace ledgora
