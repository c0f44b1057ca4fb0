// The panel of the entry and dictionary edit screens.
#include "view/panel_painter.h"

#include <algorithm>

#include "view/book_frame_cells.h"
#include "view/calendar_painter.h"
#include "view/cell_text.h"
#include "view/frame_cell_painter.h"
#include "view/keypad_painter.h"
#include "view/ledgora_view.h"
#include "view/panel_item_look.h"
#include "view/screen_colors.h"

namespace ledgora {
namespace {

constexpr int kNameRightMargin = 5;

void DrawFace(Canvas& canvas, const Rect& rect, PanelItemFace face) {
    switch (face) {
        case PanelItemFace::Group:
            DrawCellFace(canvas, rect, CellLook::Raised, colors::kLightGreen);
            return;
        case PanelItemFace::Heading:
            DrawCellFace(canvas, rect, CellLook::Flat, colors::kLightBlue);
            return;
        case PanelItemFace::Plain:
        case PanelItemFace::Blank:
            DrawCellFace(canvas, rect, CellLook::Flat, colors::kWhite);
            return;
    }
}

// A first position of 0 means no selection, which works because positions start at 1. The two ends
// may come in either order: first 9 and last 6 select 6 to 9.
bool IsInDicSelection(const ViewState& state, int position) {
    if (state.dicSelectionFirst == 0) {
        return false;
    }
    int first = std::min(state.dicSelectionFirst, state.dicSelectionLast);
    int last = std::max(state.dicSelectionFirst, state.dicSelectionLast);
    return position >= first && position <= last;
}

}  // namespace

// The calendar and the keypad are drawn on a freshly whitened area. The dictionary needs no such
// fill, since each cell paints its own rectangle, blank ones included.
void PanelPainter::DrawPanel() {
    Rect area = view_.PanelArea();
    switch (view_.CursorKind()) {
        case ColumnKind::Date:
            canvas_.FillRect(area, colors::kWhite);
            DrawCalendar(canvas_, area, view_.Metrics().lineHeight);
            return;
        case ColumnKind::Amount:
            canvas_.FillRect(area, colors::kWhite);
            DrawKeypad(canvas_, view_.KeypadRect());
            return;
        case ColumnKind::Kamoku:
        case ColumnKind::Tekiyo:
            for (int row = 0; row < view_.VisiblePanelRows(); ++row) {
                DrawPanelRow(row);
            }
            return;
        case ColumnKind::None:
            return;
    }
}

void PanelPainter::DrawPanelRow(int row) {
    for (int column = 0; column < kPanelColumns; ++column) {
        DrawPanelCell(row, column);
    }
}

// Left and right come from the frame cell of the column, but the height is one text line counted
// from the panel's top. With the top at 300 and a line height of 16, row 2 spans 332 to 348.
Rect PanelCellRectOf(const CLedgoraView& view, int row, int column) {
    const Rect& cell = view.Frame().CellRect(kCellFirstPanel + column);
    int lineHeight = view.Metrics().lineHeight;
    int top = view.Frame().CellRect(kCellFirstPanel).top + row * lineHeight;
    return {cell.left, top, cell.right, top + lineHeight};
}

Rect PanelPainter::PanelCellRect(int row, int column) const {
    return PanelCellRectOf(view_, row, column);
}

void PanelPainter::DrawPanelCell(int row, int column) {
    const ViewState& state = view_.State();
    // Scroll row 3, visible row 1 and column 2 give (3 + 1) × 5 + 2 + 1 = 23. PanelPositionAt uses
    // the same formula for clicks, so the two must change together.
    int position = (state.dicScrollRow + row) * kPanelColumns + column + 1;
    Rect rect = PanelCellRect(row, column);
    PanelItemLook look = LookOfPanelItem(view_, position);
    // Returning here also skips the inversion below, so a selection range reaching past the last
    // item does not mark empty places.
    if (look.face == PanelItemFace::Blank) {
        canvas_.FillRect(rect, colors::kWhite);
        return;
    }
    DrawFace(canvas_, rect, look.face);
    int minimum = 2 * view_.Metrics().averageCharWidth;
    // The minimum lines up the names behind short prefixes. With an average width of 8, a prefix
    // 11 wide gets a box of 18, and one 30 wide gets 32.
    int box = std::max(canvas_.TextWidth(look.prefix), minimum) + 2;
    DrawFittedText(canvas_, {rect.left, rect.top, rect.left + box, rect.bottom}, look.prefix,
                   look.prefixColor);
    DrawFittedText(canvas_, {rect.left + box, rect.top, rect.right - kNameRightMargin, rect.bottom},
                   look.name, look.nameColor);
    // The inversion acts on pixels already drawn, so it has to come after the face and both texts.
    if (IsInDicSelection(state, position)) {
        canvas_.InvertRect(rect);
    }
}

}  // namespace ledgora
