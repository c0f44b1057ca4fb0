// The edit screen draws the book and the panel as the entry screen does, with its own buttons.
#include "dicedit/dicedit_screen.h"

#include "dicedit/dicedit_captions.h"
#include "dicedit/dicedit_mode.h"
#include "dicedit/dicedit_shortcuts.h"
#include "view/layout_table.h"
#include "view/ledgora_view.h"
#include "view/refresh_steps.h"

namespace ledgora {

void DicEditScreen::Enter() {
    view_.ApplyLayoutTable(LayoutTable::DicEdit(view_.IsSuitotyoForm()));
}

const ShortcutTable* DicEditScreen::Shortcuts() const {
    return &DicEditShortcutTable();
}

void DicEditScreen::Refresh(Canvas& surface) {
    UpdateDocumentFromBook(view_);
    ShowMoveRange(view_);
    ApplyBookScroll(view_, surface);
    ApplyPanelScroll(view_, surface);
    ClampBookPosition(view_);
    ClampPanelScroll(view_);
    if (view_.State().redraw.full) {
        view_.Frame().InvalidateAll();
    }
    DicEditCaptions(view_, bookCaptions_).Update();
    DrawChangedFrameCells(view_, surface);
    DrawRequestedBook(view_, surface);
    DrawRequestedPanel(view_, surface);
    FinishRefresh(view_);
}

}  // namespace ledgora
