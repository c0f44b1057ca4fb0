// Truncated ratios of a summed amount, worked exactly on the decimal the sum reads as.
#pragma once

#include <cstdint>

namespace ledgora {

// trunc(value × numerator ÷ denominator) toward zero, worked exactly on the shortest decimal
// that reads back as the value (so a sum of 3.3 yen is 3.3, not the binary value just below
// it) and never moved by the rounding of a product or quotient. numerator in 0..10^6,
// denominator in 1..10^7; results beyond the 64-bit range saturate.
std::int64_t TruncatedRatio(double value, std::int64_t numerator, std::int64_t denominator);

// trunc(value ÷ unit) × unit toward zero, for whole-yen figures.
std::int64_t TruncatedTo(std::int64_t value, std::int64_t unit);

}  // namespace ledgora
