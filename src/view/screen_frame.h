// The 100 frame cells of a window, numbered row × 10 + column, and their layout.
#pragma once

#include <array>
#include <string>

#include "platform/canvas.h"
#include "view/frame_cell.h"
#include "view/layout_table.h"

namespace ledgora {

class ScreenFrame {
public:
    FrameCell& Cell(int cell) { return cells_[cell]; }
    const FrameCell& Cell(int cell) const { return cells_[cell]; }
    const Rect& CellRect(int cell) const { return cells_[cell].rect; }

    // Recomputes every cell rectangle: rows in whole line heights, widths in char units.
    void Layout(const Rect& client, const LayoutTable& table, int lineHeight, int charUnit);
    const Rect& Client() const { return client_; }

    void SetCaption(int cell, const std::string& caption, int style);
    void SetKeyLabel(int cell, const std::string& label) { cells_[cell].keyLabel = label; }

    void InvalidateAll();
    // Invalidates every cell that meets the area.
    void InvalidateArea(const Rect& area);

    // The smallest rectangle from the top-left of first to the bottom-right of last.
    Rect Span(int first, int last) const;
    // The point lies in the cell and the cell's style takes clicks.
    bool IsCellHit(int cell, Point point) const;

private:
    std::array<FrameCell, kFrameCells> cells_{};
    Rect client_;
};

}  // namespace ledgora
