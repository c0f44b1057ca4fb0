// The refresh cycle of the entry screen and its first screen.
#include "entry/entry_screen.h"

#include "dic/book_settings.h"
#include "entry/entry_captions.h"
#include "entry/entry_state.h"
#include "entry/kinyu_shortcuts.h"
#include "store/book.h"
#include "view/ledgora_view.h"
#include "view/month_setup.h"
#include "view/refresh_steps.h"

namespace ledgora {
// Runs the entry screen's life in a view: first show, layout, refresh and leaving. The first show
// copies the book's form settings into the window state before Enter picks a layout by them, then
// selects the month and scrolls to its end. Each refresh brings scroll and cursor state up to date
// before it draws, and the previous cursor cell kept in the view state links one refresh to the
// next.
void EntryScreen::OnFirstShow() {
    SyukeiWindowState& window = view_.Params().window;
    BookSettings settings(view_.GetBook().GetDic());
    window.SuitotyoForm = settings.IsSuitotyoForm() ? 1 : 0;
    window.GenkinSyusi = settings.GenkinSyusi() ? 1 : 0;
    window.SyusiFukusya = settings.SyusiFukusya() ? 1 : 0;
    Enter();
    CalendarDate today = view_.Services().clock.Today();
    // A first month preset in the view wins; today's date only fills in when there is none.
    YearMonth shown = view_.FirstMonth().value_or(MonthAt(today.year, today.month));
    SelectShownMonth(view_, shown.year, shown.month);
    EnsureTrailingLine(view_);
    ShowBookEnd(view_);
}

void EntryScreen::Enter() {
    view_.ApplyLayoutTable(LayoutTable::Entry(view_.IsSuitotyoForm()));
}

void EntryScreen::Leave() {
    EntryState& entry = EntryStateOf(view_);
    entry.searchItem = 0;
    entry.searchMode = entry.replaceMode = false;
}

const ShortcutTable* EntryScreen::Shortcuts() const {
    return &KinyuShortcutTable();
}

// The order matters: positions are clamped and FollowCursor files its redraw requests before the
// drawing steps serve them, and a full redraw invalidates the frame cells before the changed ones
// are drawn.
void EntryScreen::Refresh(Canvas& surface) {
    UpdateDocumentFromBook(view_);
    ApplyBookScroll(view_, surface);
    ApplyPanelScroll(view_, surface);
    ClampBookPosition(view_);
    FollowCursor();
    ClampPanelScroll(view_);
    if (view_.State().redraw.full) {
        view_.Frame().InvalidateAll();
    }
    EntryCaptions(view_).Update();
    DrawChangedFrameCells(view_, surface);
    DrawRequestedBook(view_, surface);
    DrawRequestedPanel(view_, surface);
    FinishRefresh(view_);
}

void EntryScreen::FollowCursor() {
    ViewState& state = view_.State();
    if (ScreenInput* input = view_.Input()) {
        input->SwitchDictionary();
    }
    bool moved = state.cursorRow != state.previousCursorRow ||
                 state.cursorColumn != state.previousCursorColumn;
    // With no previous row there is no old cell to restore, so a first refresh requests neither
    // cell.
    if (moved && state.previousCursorRow != kNoRow) {
        view_.RequestCellRedraw(state.previousCursorRow, state.previousCursorColumn);
        view_.RequestCellRedraw(state.cursorRow, state.cursorColumn);
    }
    // Moving within a column, say from row 3 to row 4, leaves the panel alone; only a column
    // change requests it.
    if (state.cursorColumn != state.previousCursorColumn) {
        view_.RequestPanelRedraw();
    }
    state.previousCursorRow = state.cursorRow;
    state.previousCursorColumn = state.cursorColumn;
    state.redraw.panelSwitch = false;
}

}  // namespace ledgora
