// Ratio bars of the aggregation tables: their scale, width and label.
#pragma once

#include <string>

namespace ledgora {

// A bar filling a share of the lower half of a cell; drawn only when value and maximum are
// both positive.
struct RatioBar {
    double value = 0;
    double maximum = 0;
    int colorIndex = 0;  // 0..6, see BarColor
    bool label = false;  // the share as "42.7" above the bar

    bool operator==(const RatioBar&) const = default;
};

// The bar's share in tenths of a percent, truncated; −1 when the bar draws nothing.
int RatioBarPermille(const RatioBar& bar);

// The width of a bar of the share in a cell, from its left edge; never wider than the cell.
int RatioBarWidth(int permille, int cellWidth);

// The label of a share: whole percent, ".", tenths ("42.7", "100.0").
std::string RatioBarLabel(int permille);

}  // namespace ledgora
