// Digit grouping of amount texts for the screens and the prints.
#pragma once

#include <string>
#include <string_view>

namespace ledgora {

// Inserts "," before every group of three characters from the right, except at the start
// of the text or after a sign: "1234567" → "1,234,567", "-123456" → "-123,456".
std::string GroupDigits(std::string_view text);

}  // namespace ledgora
