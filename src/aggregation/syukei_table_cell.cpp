// Text and bar colours of the aggregation tables.
#include "aggregation/syukei_table_cell.h"
#include "dic/account_class.h"

#include <array>

namespace ledgora {

// Maps class numbers and bar colour indexes to fixed colour tables, answering black for values
// outside the range.
Rgb SyukeiClassColor(int dicClass) {
    // Entry 0 lets the class number serve as the index without an offset.
    static constexpr std::array<Rgb, 6> kColors{{
        {0, 0, 0},
        {0, 128, 0},
        {0, 0, 191},
        {0, 84, 84},
        {255, 0, 0},
        {128, 64, 0},
    }};
    return IsAccountClass(dicClass) ? kColors[dicClass] : syukei_colors::kBlack;
}

Rgb BarColor(int colorIndex) {
    static constexpr std::array<Rgb, 7> kColors{{
        {191, 0, 191},
        {0, 255, 0},
        {0, 0, 191},
        {0, 255, 255},
        {255, 0, 0},
        {128, 64, 0},
        {128, 128, 128},
    }};
    // The bound 6 is the last entry of the table and has to change with its size.
    return colorIndex >= 0 && colorIndex <= 6 ? kColors[colorIndex] : syukei_colors::kBlack;
}

}  // namespace ledgora
