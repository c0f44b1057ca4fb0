// Exact truncation of value × numerator ÷ denominator over the value's shortest decimal
// digits, in 128-bit integers.
#include "tax/exact_ratio.h"

#include <charconv>
#include <cmath>
#include <cstdint>

namespace ledgora {
namespace {

using Wide = __int128;

// Up to 17 significant digits times a numerator of 10^6 stays below 10^24, so a shift by
// more than 31 decimal places leaves a quotient below one.
constexpr int kMaxFractionDigits = 31;
// Whole numbers of up to 10^30 still fit in 128 bits after the numerator.
constexpr int kMaxWholeDigits = 13;

Wide PowerOfTen(int exponent) {
    Wide power = 1;
    for (int step = 0; step < exponent; ++step) {
        power *= 10;
    }
    return power;
}

// The shortest decimal of |value| as digits × 10^exponent.
void DecimalOf(double value, Wide& digits, int& exponent) {
    char buffer[64];
    auto result = std::to_chars(buffer, buffer + sizeof buffer, std::fabs(value),
                                std::chars_format::scientific);
    digits = 0;
    int fractionDigits = 0;
    bool afterPoint = false;
    const char* cursor = buffer;
    for (; cursor != result.ptr && *cursor != 'e'; ++cursor) {
        if (*cursor == '.') {
            afterPoint = true;
            continue;
        }
        digits = digits * 10 + (*cursor - '0');
        fractionDigits += afterPoint ? 1 : 0;
    }
    int written = 0;
    const char* sign = cursor + 1;  // after the 'e'
    std::from_chars(*sign == '+' ? sign + 1 : sign, result.ptr, written);
    exponent = written - fractionDigits;
}

std::int64_t Clamp(Wide value) {
    constexpr Wide kMax = INT64_MAX;
    return static_cast<std::int64_t>(value > kMax ? kMax : value < -kMax ? -kMax : value);
}

}  // namespace

std::int64_t TruncatedRatio(double value, std::int64_t numerator, std::int64_t denominator) {
    if (value == 0 || !std::isfinite(value)) {
        return 0;
    }
    Wide digits = 0;
    int exponent = 0;
    DecimalOf(value, digits, exponent);
    Wide quotient = 0;
    if (exponent > kMaxWholeDigits) {
        quotient = INT64_MAX;
    } else if (exponent >= 0) {
        quotient = digits * PowerOfTen(exponent) * numerator / denominator;
    } else if (-exponent <= kMaxFractionDigits) {
        quotient = digits * numerator / (PowerOfTen(-exponent) * denominator);
    }
    return Clamp(value < 0 ? -quotient : quotient);
}

std::int64_t TruncatedTo(std::int64_t value, std::int64_t unit) {
    return value / unit * unit;
}

}  // namespace ledgora
