// The shared steps of the refresh cycle, in the order the screens run them.
#include "view/refresh_steps.h"

#include <algorithm>

#include "store/ledgora_doc.h"
#include "view/book_cell_painter.h"
#include "view/frame_cell_painter.h"
#include "view/ledgora_view.h"
#include "view/month_setup.h"
#include "view/panel_painter.h"
#include "view/screen_colors.h"

namespace ledgora {
namespace {

// Carries out one refresh from the requests gathered in the view state's redraw member. The scroll
// steps shift pixels already on the surface, the clamp steps correct positions and may add
// requests, and the draw steps paint what has been requested. Scrolling and clamping must
// therefore come before drawing, and FinishRefresh must come last because it wipes the requests. A
// pending full redraw overrides scrolling, as everything is painted anew anyway.
constexpr int kBookRow = 4;
constexpr int kPanelRow = 8;

// Cells are numbered row by row, ten to a row, so 47 / 10 = 4 is a book cell and 83 / 10 = 8 a
// panel cell.
bool IsBookOrPanelCell(int cell) {
    int row = cell / kFrameColumns;
    return row == kBookRow || row == kPanelRow;
}

bool ShowsBook(const CLedgoraView& view) {
    return view.ScreenModeNow() != kScreenSyukei;
}

// The client area below the last row, left over by whole line heights.
void FillBelowFrame(CLedgoraView& view, Canvas& surface) {
    const ScreenFrame& frame = view.Frame();
    Rect rest = frame.Client();
    // The first cell of the last frame row is enough, since the cells of a row share their bottom
    // edge.
    rest.top = frame.CellRect(kFrameCells - kFrameColumns).bottom;
    if (!rest.IsEmpty()) {
        surface.FillRect(rest, colors::kLightGrey);
    }
}

// Requests the cell on both sides of the move: the old one to remove the cursor, the new one to
// show it. The column goes back to the start column.
void MoveCursor(CLedgoraView& view, int row) {
    ViewState& state = view.State();
    view.RequestCellRedraw(state.cursorRow, state.cursorColumn);
    state.cursorRow = row;
    state.cursorColumn = view.StartColumn();
    view.RequestCellRedraw(state.cursorRow, state.cursorColumn);
}

}  // namespace

void UpdateDocumentFromBook(CLedgoraView& view) {
    bool entryOrEdit = ShowsBook(view);
    // Read before UpdateFromBook, so that the notice depends on whether changes were pending when
    // the step began. On the aggregation screen it is false and no notice goes out.
    bool changed = entryOrEdit && view.GetBook().IsModified();
    view.Doc().UpdateFromBook(entryOrEdit);
    if (changed) {
        view.Services().host.SendChangeNotice(kNoticeBooksChanged, false);
    }
    if (entryOrEdit) {
        InsertFirstLineIfEmpty(view);
    }
}

void ApplyBookScroll(CLedgoraView& view, Canvas& surface) {
    RedrawRequests& redraw = view.State().redraw;
    int direction = redraw.bookScroll;
    // Cleared before the early return too, so a scroll that a full redraw makes needless is not
    // applied in a later refresh.
    redraw.bookScroll = 0;
    if (direction == 0 || redraw.full) {
        return;
    }
    // The content moves against the scroll direction: direction 1 at line height 16 shifts it by
    // -16 and uncovers the last visible row, while -1 uncovers the top row. The top row must
    // already have its new value here.
    surface.ScrollArea(view.BookArea(), -direction * view.Metrics().lineHeight);
    view.RequestLineRedraw(direction < 0 ? view.State().topRow : view.LastVisibleRow());
}

void ApplyPanelScroll(CLedgoraView& view, Canvas& surface) {
    RedrawRequests& redraw = view.State().redraw;
    int direction = redraw.panelScroll;
    redraw.panelScroll = 0;
    // A panel redraw request also drops the scroll, since DrawRequestedPanel will paint every row.
    if (direction == 0 || redraw.full || redraw.panel) {
        return;
    }
    // Only the item columns have a grid to shift; the calendar and the keypad stay in place.
    ColumnKind kind = view.CursorKind();
    if (kind != ColumnKind::Kamoku && kind != ColumnKind::Tekiyo) {
        return;
    }
    surface.ScrollArea(view.PanelArea(), -direction * view.Metrics().lineHeight);
    // The uncovered row is drawn at once, not requested as in the book.
    PanelPainter(view, surface).DrawPanelRow(direction < 0 ? 0 : view.VisiblePanelRows() - 1);
}

void ClampBookPosition(CLedgoraView& view) {
    ViewState& state = view.State();
    int last = std::max(0, view.LastLine());
    int top = std::clamp(state.topRow, 0, last);
    if (top != state.topRow) {
        state.topRow = top;
        view.RequestBookRedraw(top);
    }
    if (state.cursorRow < state.topRow) {
        MoveCursor(view, state.topRow);
    }
    // Without the focus the cursor may stay below the visible rows; with it, the cursor is brought
    // back to the last one.
    if (view.Services().host.HasFocus() && state.cursorRow > view.LastVisibleRow()) {
        MoveCursor(view, view.LastVisibleRow());
    }
    // Comes after the other moves, so the cursor ends inside the month whichever of them ran.
    if (state.cursorRow > last) {
        MoveCursor(view, last);
    }
    view.Services().host.SetScrollBar(ScrollBarId::Book, last, state.topRow);
}

void ClampPanelScroll(CLedgoraView& view) {
    ColumnKind kind = view.CursorKind();
    if (kind != ColumnKind::Kamoku && kind != ColumnKind::Tekiyo) {
        view.Services().host.SetScrollBar(ScrollBarId::Panel, 0, 0);
        return;
    }
    ViewState& state = view.State();
    int count = view.GetBook().GetDic().GetShowUpperBound(state.dicPath.Current());
    // The last scroll row is the one holding the last item: 11 items give 10 / 5 = 2, 10 items
    // give 9 / 5 = 1, and an empty list gives 0.
    int lastScrollRow = std::max(0, (count - 1) / kPanelColumns);
    int row = std::clamp(state.dicScrollRow, 0, lastScrollRow);
    if (row != state.dicScrollRow) {
        state.dicScrollRow = row;
        view.RequestPanelRedraw();
    }
    view.Services().host.SetScrollBar(ScrollBarId::Panel, lastScrollRow, row);
}

void DrawChangedFrameCells(CLedgoraView& view, Canvas& surface) {
    ScreenFrame& frame = view.Frame();
    if (view.State().redraw.full) {
        FillBelowFrame(view, surface);
    }
    for (int cell = 0; cell < kFrameCells; ++cell) {
        FrameCell& frameCell = frame.Cell(cell);
        if (!frameCell.NeedsDraw()) {
            continue;
        }
        // Book and panel cells are skipped here because the steps after this one paint their
        // areas. They are still marked as drawn, or they would be reported as changed in every
        // refresh.
        if (!IsBookOrPanelCell(cell) && !frameCell.rect.IsEmpty()) {
            DrawFrameCell(surface, frameCell, view.Metrics());
        }
        frameCell.MarkDrawn();
    }
}

void DrawRequestedBook(CLedgoraView& view, Canvas& surface) {
    const ViewState& state = view.State();
    const RedrawRequests& redraw = state.redraw;
    BookCellPainter painter(view, surface);
    int lastVisible = view.LastVisibleRow();
    int from = redraw.full ? state.topRow : redraw.bookFromRow;
    if (from != kNoRow) {
        for (int row = std::max(from, state.topRow); row <= lastVisible; ++row) {
            painter.DrawLine(row);
        }
    }
    int drawnFrom = from == kNoRow ? lastVisible + 1 : std::max(from, state.topRow);
    for (const BookCell& cell : redraw.cells) {
        bool visible = cell.row >= state.topRow && cell.row <= lastVisible;
        if (visible && cell.row < drawnFrom) {
            painter.KinyuWriteCol(cell.row, cell.column);
        }
    }
}

void DrawRequestedPanel(CLedgoraView& view, Canvas& surface) {
    const RedrawRequests& redraw = view.State().redraw;
    if (redraw.full || redraw.panel) {
        PanelPainter(view, surface).DrawPanel();
    }
}

void FinishRefresh(CLedgoraView& view) {
    RedrawRequests& redraw = view.State().redraw;
    // Copied out because the reset below clears it.
    bool monthCheck = redraw.monthCheck;
    redraw = RedrawRequests{};
    redraw.full = false;
    // Runs after the reset, so redraw requests made during the check survive for the next refresh.
    if (monthCheck) {
        if (ScreenInput* input = view.Input()) {
            input->CheckMonthRange();
        }
    }
}

}  // namespace ledgora
