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

char* WriteWhole(char* out, std::int64_t whole) {
    if (whole > -kWordDigitsLimit && whole < kWordDigitsLimit) {
        if (whole < 0) {
            *out++ = '-';
        }
        TextWord digits = DigitsWord(static_cast<std::uint64_t>(whole < 0 ? -whole : whole));
        std::memcpy(out, &digits.bytes, sizeof digits.bytes);
        return out + digits.size;
    }
    return std::to_chars(out, out + kAmountTextCapacity, whole).ptr;
}

constexpr std::array<std::uint32_t, 10000> MakeFourDigitTexts() {
    std::array<std::uint32_t, 10000> texts{};
    for (std::uint32_t value = 0; value < 10000; ++value) {
        texts[value] = ('0' + value / 1000) | (('0' + value / 100 % 10) << 8) |
                       (('0' + value / 10 % 10) << 16) | (('0' + value % 10) << 24);
    }
    return texts;
}

}  // namespace

constinit const std::array<std::uint32_t, 10000> kFourDigitTexts = MakeFourDigitTexts();

char* WriteAmountText(char* out, double amount) {
    TextWord word;
    if (ShortAmountWord(amount, word)) {
        std::memcpy(out, &word.bytes, sizeof word.bytes);
        return out + word.size;
    }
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
