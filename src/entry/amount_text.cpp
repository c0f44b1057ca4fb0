// Whole-yen amount texts for the totals row.
#include "entry/amount_text.h"

#include <cmath>
#include <cstdio>

namespace ledgora {

std::string AmountText(double amount) {
    double rounded = std::round(amount);
    if (rounded == 0) {
        return "0";
    }
    // Any double has a text this long at most.
    char digits[400];
    std::snprintf(digits, sizeof digits, "%.0f", rounded);
    return digits;
}

}  // namespace ledgora
