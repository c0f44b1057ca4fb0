// Byte helpers for tests.
#include "support/bytes.h"

#include <fstream>
#include <sstream>
#include <stdexcept>

namespace ledgora::testing {
namespace {

// Converts between raw bytes and hex text and moves whole files in and out of strings, so a test
// can state binary data readably. FromHex classifies characters through HexValue, whose -1 marks a
// non-digit, and pairs the digits that remain; ToHex writes a spaced form that FromHex can read
// back. Both file functions open in binary mode, so no line-end translation changes the bytes.
int HexValue(char c) {
    if (c >= '0' && c <= '9') {
        return c - '0';
    }
    if (c >= 'a' && c <= 'f') {
        return c - 'a' + 10;
    }
    if (c >= 'A' && c <= 'F') {
        return c - 'A' + 10;
    }
    return -1;
}

}  // namespace

std::string FromHex(std::string_view hex) {
    std::string bytes;
    int high = -1;
    for (char c : hex) {
        int value = HexValue(c);
        if (value < 0) {
            // Skipping leaves a pending high digit in place, so "F F" still yields the single byte
            // FF.
            continue;
        }
        if (high < 0) {
            high = value;
        } else {
            bytes += static_cast<char>(high * 16 + value);
            high = -1;
        }
    }
    if (high >= 0) {
        throw std::invalid_argument("odd number of hex digits");
    }
    return bytes;
}

std::string ToHex(std::string_view bytes) {
    static const char* digits = "0123456789ABCDEF";
    std::string hex;
    // A signed char of FF would be negative and index before the digit table; unsigned gives 15
    // and 15.
    for (unsigned char byte : bytes) {
        if (!hex.empty()) {
            hex += ' ';
        }
        hex += digits[byte >> 4];
        hex += digits[byte & 15];
    }
    return hex;
}

std::string ReadFileBytes(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    if (!in) {
        throw std::runtime_error("cannot read " + path);
    }
    std::ostringstream content;
    content << in.rdbuf();
    return content.str();
}

void WriteFileBytes(const std::string& path, std::string_view bytes) {
    std::ofstream out(path, std::ios::binary | std::ios::trunc);
    out.write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
    if (!out) {
        throw std::runtime_error("cannot write " + path);
    }
}

}  // namespace ledgora::testing
