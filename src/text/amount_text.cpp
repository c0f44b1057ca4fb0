// Amount texts of the screens, tables, exports and templates, before digit grouping.
#include "text/amount_text.h"

#include <cmath>
#include <cstdio>

namespace ledgora {

std::string AmountText(double amount) {
    double rounded = std::round(amount);
    if (rounded == 0) {
        return "0";
    }
    // Printed as a double so that any sum has a text, however large.
    char digits[400];
    std::snprintf(digits, sizeof digits, "%.0f", rounded);
    return digits;
}

}  // namespace ledgora
