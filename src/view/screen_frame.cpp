// Cell rectangles from the layout table, captions, invalidation and hit tests.
#include "view/screen_frame.h"

#include "view/cell_style.h"

namespace ledgora {

// The distributed values are used as right and bottom edges, and each cell starts where the one
// before it ended, so neighbours share an edge. Only the rectangles change; captions, styles and
// key labels stay.
void ScreenFrame::Layout(const Rect& client, const LayoutTable& table, int lineHeight,
                         int charUnit) {
    client_ = client;
    auto rowEdges =
        DistributeWeights(client.top, client.Height(), table.Heights(), lineHeight, lineHeight);
    int top = client.top;
    for (int row = 0; row < kFrameRows; ++row) {
        auto cellEdges =
            DistributeWeights(client.left, client.Width(), table.Widths(row), charUnit, 1);
        int left = client.left;
        for (int column = 0; column < kFrameColumns; ++column) {
            cells_[row * kFrameColumns + column].rect = {left, top, cellEdges[column],
                                                         rowEdges[row]};
            left = cellEdges[column];
        }
        top = rowEdges[row];
    }
}

void ScreenFrame::SetCaption(int cell, const std::string& caption, int style) {
    cells_[cell].caption = caption;
    cells_[cell].style = style;
}

void ScreenFrame::InvalidateAll() {
    for (FrameCell& cell : cells_) {
        cell.Invalidate();
    }
}

void ScreenFrame::InvalidateArea(const Rect& area) {
    for (FrameCell& cell : cells_) {
        if (cell.rect.Intersects(area)) {
            cell.Invalidate();
        }
    }
}

// Reads just the two corner cells, so first must be the top-left and last the bottom-right one:
// cells 12 and 45 cover rows 1 to 4 and columns 2 to 5.
Rect ScreenFrame::Span(int first, int last) const {
    const Rect& from = cells_[first].rect;
    const Rect& to = cells_[last].rect;
    return {from.left, from.top, to.right, to.bottom};
}

// The style is the one last stored by SetCaption, so giving a cell another style can also change
// whether it takes clicks.
bool ScreenFrame::IsCellHit(int cell, Point point) const {
    return cells_[cell].rect.Contains(point) && CellStyleOf(cells_[cell].style).clickable;
}

}  // namespace ledgora
