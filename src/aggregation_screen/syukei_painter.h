// Drawing the body rows of the aggregation table.
#pragma once

#include "platform/canvas.h"

namespace ledgora {

class CLedgoraView;
struct SyukeiTableCell;

class SyukeiPainter {
public:
    SyukeiPainter(CLedgoraView& view, Canvas& canvas) : view_(view), canvas_(canvas) {}

    // One body cell of a visible table row: background, button face, text, amount or bar.
    // A row off the screen shows "SyukeiWriteCol:OutOfFrame" and draws nothing.
    void SyukeiWriteCol(int row, int column);
    // A visible line of the body: the table row's cells, or blank after the last row.
    void DrawLine(int row);

private:
    void DrawContent(const SyukeiTableCell& cell, const Rect& rect);

    CLedgoraView& view_;
    Canvas& canvas_;
};

}  // namespace ledgora
