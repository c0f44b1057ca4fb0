// Associative codes as typed: the upper-case form and the characters a code may hold.
#pragma once

#include <string>
#include <string_view>

namespace ledgora {

// Every byte is a digit, an upper-case letter A-Z or a half-width katakana byte 0xA6-0xDF;
// the empty code is valid.
bool IsValidRenso(std::string_view renso);

// Single-byte letters a-z become upper case; two-byte characters are kept whole.
std::string RensoToUpper(std::string_view renso);

}  // namespace ledgora
