// The state every screen mode of a window shares: shown month, cursor, scrolling, input and
// redraw requests.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "dic/dic_path.h"

namespace ledgora {

constexpr int kNoSelection = -5;
constexpr int kNoRow = -1;

// One cell of a book line: line index and screen column.
struct BookCell {
    int row = 0;
    int column = 0;
    bool operator==(const BookCell&) const = default;
};

// What the next refresh has to draw besides the frame cells whose captions changed.
struct RedrawRequests {
    bool full = true;
    int bookFromRow = kNoRow;     // book lines from this row to the last visible row
    std::vector<BookCell> cells;  // single book cells
    bool panel = false;
    int bookScroll = 0;   // -1: scrolled up one line (draw the top line), +1: down
    int panelScroll = 0;  // likewise for the dictionary panel
    bool monthCheck = false;
    bool panelSwitch = false;  // re-evaluate the panel's dictionary at the next refresh
};

struct ViewState {
    // The shown book.
    int year = 0;
    int month = 1;
    int defaultDate = 0;  // month × 256 + day given to new lines

    int topRow = 0;
    int cursorRow = 0;
    int cursorColumn = 0;
    // The cursor cell seen by the last refresh; the dictionary switch compares against it.
    int previousCursorRow = kNoRow;
    int previousCursorColumn = kNoRow;

    // The dictionary panel.
    DicPath dicPath;
    int dicScrollRow = 0;
    int rootScrollRow = 0;
    bool numberFlag = false;  // the next commit reads the buffer as a position

    // Typed input and where it was typed.
    std::string inputBuffer;
    int inputRow = kNoRow;
    int inputColumn = kNoRow;

    // Line selection made by dragging.
    int selectionAnchor = kNoSelection;
    int selectionEnd = kNoSelection;
    // A drag that ends on its first line leaves an anchor alone, which selects nothing.
    bool HasSelection() const {
        return selectionAnchor != kNoSelection && selectionEnd != kNoSelection;
    }
    bool doubleClick = false;
    // Items selected in the dictionary edit mode, as 1-based positions; none when first is 0.
    int dicSelectionFirst = 0;
    int dicSelectionLast = 0;

    // 科目摘要の関連付けを許可, the window's own option in every mode.
    bool KanrenKyoka = false;

    RedrawRequests redraw;
};

}  // namespace ledgora
