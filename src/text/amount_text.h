// The text of an amount: the nearest whole number, "-" before negatives, "0" for zero.
#pragma once

#include <bit>
#include <cstddef>
#include <cstdint>
#include <string>

namespace ledgora {

// The nearest whole number (halves away from zero), "-" before negatives, "0" for zero.
std::string AmountText(double amount);

// Appends the same text to out, so that rows and cells are made without a temporary.
void AppendAmountText(std::string& out, double amount);

// The most bytes the text of any double takes: a sign and 309 digits, rounded up.
constexpr std::size_t kAmountTextCapacity = 320;

// Up to eight characters of a text in one word, the first in the lowest byte, so that a row
// can store it with one write, and twice without reading it back.
struct TextWord {
    std::uint64_t bytes = 0;
    std::size_t size = 0;
};

// The number of decimal digits of 0 <= value < 10^8 ("0" has one): from the bit width, which
// gives the count or one more, and one comparison with the power of ten.
inline std::size_t DecimalSize(std::uint64_t value) {
    static constexpr std::uint64_t kPowers[] = {1,      10,      100,      1000,     10000,
                                                100000, 1000000, 10000000, 100000000};
    std::uint64_t nonzero = value | 1;
    auto guess = static_cast<std::size_t>((std::bit_width(nonzero) * 1233) >> 12);
    return guess + 1 - (nonzero < kPowers[guess] ? 1 : 0);
}

// The decimal digits of 0 <= value < 10^8 without leading zeros ("0" for zero), all eight
// places made at once in the word's bytes and the leading zeros shifted out, with no branch
// on the number of digits.
inline TextWord DigitsWord(std::uint64_t value) {
    // The two halves of four digits, the upper one in the low half of the word.
    std::uint64_t halves = (value / 10000) | ((value % 10000) << 32);
    // Each half into two places of 0..99 (x / 100 is x * 10486 >> 20 below 10^4) ...
    std::uint64_t hundreds = ((halves * 10486) >> 20) & 0x0000007F0000007FULL;
    std::uint64_t pairs = ((halves - hundreds * 100) << 16) | hundreds;
    // ... and each place into two digits (x / 10 is x * 103 >> 10 below 100).
    std::uint64_t tens = ((pairs * 103) >> 10) & 0x000F000F000F000FULL;
    std::uint64_t digits = ((pairs - tens * 10) << 8) | tens;
    std::size_t size = DecimalSize(value);
    return {(digits + 0x3030303030303030ULL) >> (8 * (8 - size)), size};
}

// The text of AmountText for a whole amount above -10^7 and below 10^8, the amounts of nearly
// every book, in one word; false for any other amount, which WriteAmountText writes.
inline bool ShortAmountWord(double amount, TextWord& word) {
    if (!(amount > -1e7 && amount < 1e8)) {
        return false;
    }
    auto whole = static_cast<std::int64_t>(amount);
    if (static_cast<double>(whole) != amount) {
        return false;
    }
    bool negative = whole < 0;
    word = DigitsWord(static_cast<std::uint64_t>(negative ? -whole : whole));
    if (negative) {
        word.bytes = (word.bytes << 8) | '-';
        ++word.size;
    }
    return true;
}

// Writes the same text at out, which has room for kAmountTextCapacity bytes; returns its end.
// The bytes of that room past the end may be overwritten.
char* WriteAmountText(char* out, double amount);

}  // namespace ledgora
