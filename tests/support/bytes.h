// Byte helpers for tests: hex texts and readable dumps.
#pragma once

#include <string>
#include <string_view>

namespace ledgora::testing {

// "FF FF 0A 00" → the four bytes; blanks and line breaks are ignored.
std::string FromHex(std::string_view hex);
// The bytes as upper-case hex pairs separated by single spaces.
std::string ToHex(std::string_view bytes);
// The whole file, or throws.
std::string ReadFileBytes(const std::string& path);
void WriteFileBytes(const std::string& path, std::string_view bytes);

}  // namespace ledgora::testing
