// Where a window's cells and book lines are and what its cells show, for the tests that click
// and read a view without a real window.
#pragma once

#include <string>

#include "platform/canvas.h"
#include "text/cp932.h"
#include "view/ledgora_view.h"

namespace ledgora::testing {

inline Point MiddleOf(const Rect& rect) {
    return {(rect.left + rect.right) / 2, (rect.top + rect.bottom) / 2};
}

inline Point CellCenter(const CLedgoraView& view, int cell) {
    return MiddleOf(view.Frame().CellRect(cell));
}

inline Point BookCellCenter(const CLedgoraView& view, int row, int column) {
    return MiddleOf(view.BookCellRect(row, column));
}

// The cell's caption in UTF-8.
inline std::string CaptionOf(const CLedgoraView& view, int cell) {
    return ToUtf8(view.Frame().Cell(cell).caption);
}

inline int StyleOf(const CLedgoraView& view, int cell) {
    return view.Frame().Cell(cell).style;
}

}  // namespace ledgora::testing
