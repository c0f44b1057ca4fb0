// Drawing the panel below the book: calendar, keypad or the visible dictionary cells.
#pragma once

#include "platform/canvas.h"

namespace ledgora {

class CLedgoraView;

constexpr int kPanelColumns = 5;

// The rectangle of the dictionary item at visible panel row and column 0..4.
Rect PanelCellRectOf(const CLedgoraView& view, int row, int column);

class PanelPainter {
public:
    PanelPainter(CLedgoraView& view, Canvas& canvas) : view_(view), canvas_(canvas) {}

    // What the cursor column asks for; nothing outside the date, amount and item columns.
    void DrawPanel();
    // One item cell of the dictionary at visible panel row and column 0..4.
    void DrawPanelCell(int row, int column);
    void DrawPanelRow(int row);
    Rect PanelCellRect(int row, int column) const;

private:
    CLedgoraView& view_;
    Canvas& canvas_;
};

}  // namespace ledgora
