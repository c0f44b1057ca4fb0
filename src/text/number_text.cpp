// Number reading that does not depend on the process locale.
#include "text/number_text.h"

#include <charconv>
#include <limits>

namespace ledgora {
namespace {

// Both readers scan the text first: blanks and one sign are skipped, the extent of the number is
// measured, and just that range goes to std::from_chars, which ignores the locale. The sign is
// kept apart and applied at the end, because from_chars accepts neither leading blanks nor "+".
// Whatever follows the measured range is ignored, so "12abc" reads as 12.
bool IsBlank(char c) {
    return c == ' ' || (c >= '\t' && c <= '\r');
}
bool IsDigit(char c) {
    return c >= '0' && c <= '9';
}

std::size_t SkipDigits(std::string_view text, std::size_t pos) {
    while (pos < text.size() && IsDigit(text[pos])) {
        ++pos;
    }
    return pos;
}

// Position after the blanks, and whether a minus sign was read (the sign is consumed).
std::size_t SkipBlanksAndSign(std::string_view text, bool& negative) {
    std::size_t pos = 0;
    while (pos < text.size() && IsBlank(text[pos])) {
        ++pos;
    }
    negative = false;
    if (pos < text.size() && (text[pos] == '+' || text[pos] == '-')) {
        negative = text[pos] == '-';
        ++pos;
    }
    return pos;
}

// Length of the exponent part starting at pos, 0 when there is none that fits.
std::size_t ExponentLength(std::string_view text, std::size_t pos) {
    if (pos >= text.size() || (text[pos] != 'e' && text[pos] != 'E')) {
        return 0;
    }
    std::size_t digits = pos + 1;
    if (digits < text.size() && (text[digits] == '+' || text[digits] == '-')) {
        ++digits;
    }
    std::size_t end = SkipDigits(text, digits);
    // An "e" without digits is not an exponent: "3e+" gives 0 and the number stays 3, while "3e+5"
    // gives 3 for "e+5".
    return end == digits ? 0 : end - pos;
}

}  // namespace

long long ReadLeadingInteger(std::string_view text) {
    bool negative = false;
    std::size_t begin = SkipBlanksAndSign(text, negative);
    std::size_t end = SkipDigits(text, begin);
    unsigned long long value = 0;
    // Without digits the range is empty; from_chars then fails and leaves value at 0, which
    // becomes the result.
    auto result = std::from_chars(text.data() + begin, text.data() + end, value);
    constexpr auto kMax = static_cast<unsigned long long>(std::numeric_limits<long long>::max());
    // Magnitudes above kMax end here, so the negation below cannot overflow; the lowest long long
    // itself also arrives through this branch.
    if (result.ec == std::errc::result_out_of_range || value > kMax) {
        return negative ? std::numeric_limits<long long>::min()
                        : std::numeric_limits<long long>::max();
    }
    long long signedValue = static_cast<long long>(value);
    return negative ? -signedValue : signedValue;
}

double ReadLeadingDouble(std::string_view text) {
    bool negative = false;
    std::size_t begin = SkipBlanksAndSign(text, negative);
    std::size_t end = SkipDigits(text, begin);
    bool hasDigits = end > begin;
    if (end < text.size() && text[end] == '.') {
        std::size_t fraction = SkipDigits(text, end + 1);
        // "5." and ".5" are numbers, a lone "." is not.
        hasDigits = hasDigits || fraction > end + 1;
        end = fraction;
    }
    if (!hasDigits) {
        return 0.0;
    }
    end += ExponentLength(text, end);
    double value = 0.0;
    auto result = std::from_chars(text.data() + begin, text.data() + end, value);
    if (result.ec == std::errc::result_out_of_range) {
        // The leading sign is already consumed, so a "-" in the range belongs to the exponent:
        // "1e-400" becomes 0, "1e400" infinity.
        bool tiny = text.substr(begin, end - begin).find('-') != std::string_view::npos;
        value = tiny ? 0.0 : std::numeric_limits<double>::infinity();
    }
    return negative ? -value : value;
}

}  // namespace ledgora
