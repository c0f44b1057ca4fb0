// Code page 932 byte strings: conversion to and from UTF-8 at the edges of the system.
#pragma once

#include <cstddef>
#include <string>
#include <string_view>

namespace ledgora {

// True for a byte that starts a two-byte character in code page 932.
inline bool IsLeadByte(unsigned char byte) {
    return (byte >= 0x81 && byte <= 0x9F) || (byte >= 0xE0 && byte <= 0xFC);
}

// Decodes code page 932 for display; a byte sequence that does not decode becomes U+FFFD.
std::string ToUtf8(std::string_view cp932);

// Encodes UTF-8 text as code page 932; a character without a code becomes "?".
std::string FromUtf8(std::string_view utf8);

// Converts a UTF-8 literal once and keeps the result for the life of the process.
const std::string& CachedCp932(const char* utf8, std::size_t length);

// A UTF-8 string literal as a template argument, so that every literal of the source gets a
// function, and a converted text, of its own.
template <std::size_t N>
struct Utf8Literal {
    constexpr Utf8Literal(const char (&text)[N]) {
        for (std::size_t index = 0; index < N; ++index) {
            chars[index] = text[index];
        }
    }
    char chars[N];
};

inline namespace literals {
// "現金"_j is the code page 932 form of the UTF-8 source literal, converted at its first use
// and then read without a lock or a lookup.
template <Utf8Literal literal>
const std::string& operator""_j() {
    static const std::string converted = FromUtf8({literal.chars, sizeof(literal.chars) - 1});
    return converted;
}
}  // namespace literals

}  // namespace ledgora
