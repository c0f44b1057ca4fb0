// The text of an amount: the nearest whole number, "-" before negatives, "0" for zero.
#pragma once

#include <array>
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

// The four digit characters of 0..9999 with leading zeros, the first in the lowest byte.
extern const std::array<std::uint32_t, 10000> kFourDigitTexts;

// The decimal digits of 0 <= value < 10^8 without leading zeros ("0" for zero): its two halves
// of four digits from a table, the leading zeros shifted out, with no branch on the number of
// digits.
inline TextWord DigitsWord(std::uint64_t value) {
    std::uint64_t upper = value / 10000;
    std::uint64_t digits =
        kFourDigitTexts[upper] | (std::uint64_t{kFourDigitTexts[value - upper * 10000]} << 32);
    std::size_t size = DecimalSize(value);
    return {digits >> (8 * (8 - size)), size};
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
