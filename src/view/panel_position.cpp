// Panel positions count five to a row from the panel's scroll row.
#include "view/panel_position.h"

#include "view/book_frame_cells.h"
#include "view/ledgora_view.h"
#include "view/panel_painter.h"

namespace ledgora {
namespace {

int PanelColumnAt(const CLedgoraView& view, Point point) {
    for (int column = 0; column < kPanelColumns; ++column) {
        if (view.Frame().CellRect(kCellFirstPanel + column).Contains(point)) {
            return column;
        }
    }
    return -1;
}

}  // namespace

int PanelPositionAt(const CLedgoraView& view, Point point) {
    int column = PanelColumnAt(view, point);
    if (column < 0) {
        return 0;
    }
    // A point 40 below the panel's top with a line height of 16 is in row 2; with scroll row 1 and
    // column 0 the position is (2 + 1) × 5 + 0 + 1 = 16. The line height must not be zero.
    int row = (point.y - view.PanelArea().top) / view.Metrics().lineHeight;
    int position = (row + view.State().dicScrollRow) * kPanelColumns + column + 1;
    return position > kMaxPanelPosition ? 0 : position;
}

}  // namespace ledgora
