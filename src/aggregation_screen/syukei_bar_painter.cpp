// A ratio bar fills its share of the cell's width; the label reads the share in percent.
#include "aggregation_screen/syukei_bar_painter.h"

#include "aggregation/syukei_table_cell.h"

namespace ledgora {

void DrawRatioBar(Canvas& canvas, const Rect& cell, const RatioBar& bar) {
    int permille = RatioBarPermille(bar);
    if (permille <= 0) {
        return;
    }
    int middle = cell.top + cell.Height() / 2;
    int width = RatioBarWidth(permille, cell.Width());
    if (width > 0) {
        canvas.FillRect({cell.left, middle, cell.left + width, cell.bottom},
                        BarColor(bar.colorIndex));
    }
    if (bar.label) {
        canvas.DrawText({cell.left, cell.top, cell.right, middle}, RatioBarLabel(permille),
                        TextAlign::Center, syukei_colors::kBlack);
    }
}

}  // namespace ledgora
