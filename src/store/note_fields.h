// Pieces shared by the small text files beside the data (lock files, recovery notes).
#pragma once

#include <charconv>
#include <cstdint>
#include <string>
#include <string_view>

namespace ledgora {

// The whole text is a decimal number of at least min.
template <typename Number>
bool ParseNoteNumber(std::string_view text, Number min, Number& value) {
    auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
    return !text.empty() && error == std::errc() && end == text.data() + text.size() &&
           value >= min;
}

// "2027/01/02 15:30" in local time.
std::string LocalTimeText(std::int64_t seconds);

}  // namespace ledgora
