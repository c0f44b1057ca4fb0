// Compact JSON output with string escaping.
#include "cli/json_writer.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <cstdio>

#include "text/text_writer.h"

namespace ledgora {
namespace {

constexpr double kIntegerLimit = 9007199254740992.0;  // 2^53

// Below six digits the fixed form of a whole number is never longer than the scientific.
constexpr int kAlwaysFixedDigits = 5;

// Whether the scientific form of a whole number ("1e+06", "1.2e+07") is shorter than its
// digits, as the shortest double text then prefers it.
bool IsScientificShorter(std::string_view digits) {
    auto size = static_cast<int>(digits.size());
    if (size <= kAlwaysFixedDigits) {
        return false;
    }
    int mantissa = size;
    while (mantissa > 1 && digits[static_cast<std::size_t>(mantissa) - 1] == '0') {
        --mantissa;
    }
    int scientific = mantissa == 1 ? 5 : mantissa + 5;
    return scientific < size;
}

// Codes and dates of the lines are small, so they are written without the general routine.
char* WriteInteger(char* out, long long value) {
    if (value < 0 || value >= 10000) {
        return std::to_chars(out, out + 24, value).ptr;
    }
    auto small = static_cast<unsigned>(value);
    int count = small < 10 ? 1 : small < 100 ? 2 : small < 1000 ? 3 : 4;
    for (int at = count - 1; at >= 0; --at) {
        out[at] = static_cast<char>('0' + small % 10);
        small /= 10;
    }
    return out + count;
}

// The shortest text that reads back as the value, with fixed notation on a tie: a whole
// number below 2^53 is written as an integer unless its scientific form ("1e+06") is
// shorter, which is what the general routine would choose.
char* WriteShortestDouble(char* out, double value) {
    if (value != 0 && std::abs(value) < kIntegerLimit) {
        auto whole = static_cast<long long>(value);
        if (static_cast<double>(whole) == value) {
            char* end = std::to_chars(out, out + 32, whole).ptr;
            const char* digits = out + (whole < 0 ? 1 : 0);
            if (!IsScientificShorter(std::string_view(digits, end - digits))) {
                return end;
            }
        }
    }
    return std::to_chars(out, out + 32, value).ptr;
}

}  // namespace

// Room for a value of at most size bytes, after the comma that separates it from the one
// before.
char* JsonWriter::Separate(std::size_t size) {
    char* out = out_.Room(size + 1);
    if (needComma_) {
        *out++ = ',';
    }
    needComma_ = true;
    return out;
}

void JsonWriter::Open(char bracket) {
    char* out = Separate(1);
    *out++ = bracket;
    out_.Used(out);
    needComma_ = false;
}

void JsonWriter::Close(char bracket) {
    out_.Append(bracket);
    needComma_ = true;
    out_.Next();
}

void JsonWriter::Key(std::string_view name) {
    String(name);
    out_.Append(':');
    needComma_ = false;
}

void JsonWriter::String(std::string_view utf8) {
    // Six bytes at most for each byte, and the two quotes.
    char* out = Separate(utf8.size() * 6 + 2);
    *out++ = '"';
    for (char c : utf8) {
        auto byte = static_cast<unsigned char>(c);
        if (c == '"' || c == '\\') {
            *out++ = '\\';
            *out++ = c;
        } else if (byte < 0x20) {
            out += std::snprintf(out, 7, "\\u%04x", byte);
        } else {
            *out++ = c;
        }
    }
    *out++ = '"';
    out_.Used(out);
}

void JsonWriter::Integer(long long value) {
    out_.Used(WriteInteger(Separate(24), value));
}

void JsonWriter::Number(double value) {
    if (!std::isfinite(value)) {
        Null();
        return;
    }
    out_.Used(WriteShortestDouble(Separate(32), value));
}

void JsonWriter::Null() {
    char* out = Separate(4);
    out_.Used(std::copy_n("null", 4, out));
}

}  // namespace ledgora
