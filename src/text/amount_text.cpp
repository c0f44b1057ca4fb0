// Amount texts of the screens, tables, exports and templates, before digit grouping.
#include "text/amount_text.h"

#include <charconv>
#include <cmath>
#include <cstdint>
#include <cstdio>

namespace ledgora {
namespace {

// Below this every whole double converts to a 64-bit integer without loss.
constexpr double kIntegerLimit = 9007199254740992.0;  // 2^53

// Amounts beyond the integer range, infinities and NaN, printed as the double they are.
void AppendPrinted(std::string& out, double rounded) {
    char digits[400];
    int length = std::snprintf(digits, sizeof digits, "%.0f", rounded);
    out.append(digits, static_cast<std::size_t>(length));
}

}  // namespace

std::string AmountText(double amount) {
    std::string text;
    AppendAmountText(text, amount);
    return text;
}

void AppendAmountText(std::string& out, double amount) {
    double rounded = std::round(amount);
    if (rounded == 0) {
        out += '0';
        return;
    }
    if (!(std::abs(rounded) <= kIntegerLimit)) {
        AppendPrinted(out, rounded);
        return;
    }
    char digits[24];
    auto result = std::to_chars(digits, digits + sizeof digits, static_cast<std::int64_t>(rounded));
    out.append(digits, result.ptr);
}

}  // namespace ledgora
