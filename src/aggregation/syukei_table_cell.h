// One body cell of an aggregation table as the drawing and the print read it, and the colours
// the tables use.
#pragma once

#include <string>

#include "aggregation/syukei_table_bar.h"
#include "platform/canvas.h"

namespace ledgora {

// What a body cell shows.
enum class SyukeiCellKind {
    Empty,
    Text,    // a name or caption
    Amount,  // an amount text, drawn right-aligned with digit grouping when it fits
    Bar,     // a ratio bar
};

struct SyukeiTableCell {
    SyukeiCellKind kind = SyukeiCellKind::Empty;
    std::string text;  // the cell's text; empty for bars and empty cells
    TextAlign align = TextAlign::Left;
    Rgb color{0, 0, 0};   // text colour
    bool button = false;  // drawn as a raised button in the button face colour
    RatioBar bar;         // the bar of a Bar cell

    bool operator==(const SyukeiTableCell&) const = default;
};

namespace syukei_colors {

constexpr Rgb kBlack{0, 0, 0};
constexpr Rgb kWhite{255, 255, 255};
// An amount on the side opposite to its class's natural side.
constexpr Rgb kOppositeSide{191, 0, 191};
// Class-total rows and the net-profit row of a P&L.
constexpr Rgb kTotalRow{0, 210, 210};
// First-level rows when a second breakdown level is shown.
constexpr Rgb kFirstLevelRow{192, 220, 192};
constexpr Rgb kButtonFace{192, 192, 192};

}  // namespace syukei_colors

// The text colour of class 1..5; black for classes 0, 6 and any other.
Rgb SyukeiClassColor(int dicClass);

// The bar colour of index 0..6; black for any other index.
Rgb BarColor(int colorIndex);

}  // namespace ledgora
