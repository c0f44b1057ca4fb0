// Amount texts of the screens, tables, exports and templates, before digit grouping.
#include "text/amount_text.h"

#include <array>
#include <charconv>
#include <cmath>
#include <cstdint>
#include <cstdio>
#include <cstring>

namespace ledgora {
namespace {

// Below this every whole double converts to a 64-bit integer without loss.
constexpr double kIntegerLimit = 9007199254740992.0;  // 2^53

// Amounts beyond the integer range, infinities and NaN, printed as the double they are.
char* WritePrinted(char* out, double rounded) {
    int length = std::snprintf(out, kAmountTextCapacity, "%.0f", rounded);
    return out + length;
}

// Below this a whole number's digits fit one 64-bit word.
constexpr std::int64_t kWordDigitsLimit = 100000000;

// The two digit characters of 0..99 in text order, as the 16-bit word they make in memory.
constexpr std::array<std::uint16_t, 100> kDigitPairs = [] {
    std::array<std::uint16_t, 100> pairs{};
    for (int value = 0; value < 100; ++value) {
        pairs[value] = static_cast<std::uint16_t>(('0' + value / 10) | (('0' + value % 10) << 8));
    }
    return pairs;
}();

// The digits of 0 < value < 10^8, made two at a time in a register and stored in one write,
// so that a reader of the text right after does not wait on byte-wise stores.
char* WriteWordDigits(char* out, std::uint64_t value) {
    std::uint64_t digits = 0;
    int size = 0;
    while (value >= 100) {
        digits = (digits << 16) | kDigitPairs[value % 100];
        value /= 100;
        size += 2;
    }
    if (value >= 10) {
        digits = (digits << 16) | kDigitPairs[value];
        size += 2;
    } else {
        digits = (digits << 8) | ('0' + value);
        size += 1;
    }
    std::memcpy(out, &digits, sizeof digits);
    return out + size;
}

char* WriteWhole(char* out, std::int64_t whole) {
    if (whole == 0) {
        *out = '0';
        return out + 1;
    }
    if (whole > -kWordDigitsLimit && whole < kWordDigitsLimit) {
        if (whole < 0) {
            *out++ = '-';
        }
        return WriteWordDigits(out, static_cast<std::uint64_t>(whole < 0 ? -whole : whole));
    }
    return std::to_chars(out, out + kAmountTextCapacity, whole).ptr;
}

}  // namespace

char* WriteAmountText(char* out, double amount) {
    // Amounts are whole yen, so most need no rounding; NaN fails the range test.
    if (std::abs(amount) <= kIntegerLimit) {
        auto whole = static_cast<std::int64_t>(amount);
        if (static_cast<double>(whole) == amount) {
            return WriteWhole(out, whole);
        }
    }
    double rounded = std::round(amount);
    if (!(std::abs(rounded) <= kIntegerLimit)) {
        return WritePrinted(out, rounded);
    }
    return WriteWhole(out, static_cast<std::int64_t>(rounded));
}

std::string AmountText(double amount) {
    char text[kAmountTextCapacity];
    return std::string(text, WriteAmountText(text, amount));
}

void AppendAmountText(std::string& out, double amount) {
    char text[kAmountTextCapacity];
    out.append(text, WriteAmountText(text, amount));
}

}  // namespace ledgora
