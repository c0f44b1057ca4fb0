// Reading the file argument of the command line.
#include "shell/command_line.h"

#include <charconv>

namespace ledgora {

// Turns command line text into what the program starts with: the path of a file from the first
// argument, and a month from an option's value. Text that does not fit gives nothing, and it is
// left to the caller to react.
std::optional<std::string> CommandLineFile(const std::vector<std::string>& arguments) {
    if (arguments.empty()) {
        return std::nullopt;
    }
    std::string path = arguments.front();
    // The size test keeps a lone quote, which is both first and last character, from being
    // stripped as a pair.
    if (path.size() >= 2 && path.front() == '"' && path.back() == '"') {
        path = path.substr(1, path.size() - 2);
    }
    if (path.empty()) {
        return std::nullopt;
    }
    return path;
}

namespace {

std::optional<int> WholeNumber(std::string_view digits, std::size_t maxDigits, int low, int high) {
    int value = 0;
    const char* end = digits.data() + digits.size();
    auto result = std::from_chars(digits.data(), end, value);
    // The end pointer check rejects trailing characters such as "3x", which from_chars would
    // otherwise accept as 3.
    if (digits.empty() || digits.size() > maxDigits || digits.front() == '-' ||
        digits.front() == '+' || result.ec != std::errc() || result.ptr != end || value < low ||
        value > high) {
        return std::nullopt;
    }
    return value;
}

}  // namespace

std::optional<YearMonth> ParseMonthOption(std::string_view text) {
    std::size_t dash = text.find('-');
    if (dash == std::string_view::npos) {
        return std::nullopt;
    }
    std::optional<int> year = WholeNumber(text.substr(0, dash), 4, 1, 9999);
    // "2027-3" passes as March, while "2027-03-01" fails because "03-01" exceeds two characters.
    std::optional<int> month = WholeNumber(text.substr(dash + 1), 2, 1, 12);
    if (!year || !month) {
        return std::nullopt;
    }
    return MonthAt(*year, *month);
}

}  // namespace ledgora
