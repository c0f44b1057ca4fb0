// Drawing the cells of the book lines: cursor, typed input, dates, amounts, names, selection.
#pragma once

#include "platform/canvas.h"

namespace ledgora {

class CLedgoraView;

class BookCellPainter {
public:
    BookCellPainter(CLedgoraView& view, Canvas& canvas) : view_(view), canvas_(canvas) {}

    // One cell of a visible book line; a row off the screen shows "KinyuWriteCol:OutOfFrame"
    // and draws nothing.
    void KinyuWriteCol(int row, int screenColumn);
    void DrawLine(int row);

private:
    // Shows the typed text in the cursor cell; false when the cell shows its stored value.
    bool DrawTypedInput(int row, int screenColumn, const Rect& rect);
    void DrawStoredValue(int row, int screenColumn, const Rect& rect);
    void DrawDate(int row, const Rect& rect);
    void DrawItem(int row, int bookColumn, const Rect& rect);
    bool IsSelected(int row) const;

    CLedgoraView& view_;
    Canvas& canvas_;
};

}  // namespace ledgora
