// Ratio bar scale and label of the aggregation tables.
#include "aggregation/syukei_table_bar.h"

#include <algorithm>
#include <cmath>

namespace ledgora {
namespace {

constexpr int kFullBar = 1000;
// Keeps the share of an out-of-scale value representable.
constexpr double kLargestShare = 1e6;

}  // namespace

int RatioBarPermille(const RatioBar& bar) {
    if (!(bar.value > 0) || !(bar.maximum > 0)) {
        return -1;
    }
    double share = std::min(bar.value / bar.maximum, kLargestShare);
    return static_cast<int>(std::trunc(share * kFullBar));
}

int RatioBarWidth(int permille, int cellWidth) {
    if (permille <= 0 || cellWidth <= 0) {
        return 0;
    }
    return std::min(permille, kFullBar) * cellWidth / kFullBar;
}

std::string RatioBarLabel(int permille) {
    return std::to_string(permille / 10) + "." + std::to_string(permille % 10);
}

}  // namespace ledgora
