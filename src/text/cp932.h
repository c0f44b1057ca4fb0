// Code page 932 byte strings: conversion to and from UTF-8 at the edges of the system.
#pragma once

#include <cstddef>
#include <string>
#include <string_view>

namespace ledgora {

// True for a byte that starts a two-byte character in code page 932.
bool IsLeadByte(unsigned char byte);

// Decodes code page 932 for display; a byte sequence that does not decode becomes U+FFFD.
std::string ToUtf8(std::string_view cp932);

// Encodes UTF-8 text as code page 932; a character without a code becomes "?".
std::string FromUtf8(std::string_view utf8);

// Converts a UTF-8 literal once and keeps the result for the life of the process.
const std::string& CachedCp932(const char* utf8, std::size_t length);

inline namespace literals {
// "現金"_j is the code page 932 form of the UTF-8 source literal.
inline const std::string& operator""_j(const char* utf8, std::size_t length) {
    return CachedCp932(utf8, length);
}
}  // namespace literals

}  // namespace ledgora
