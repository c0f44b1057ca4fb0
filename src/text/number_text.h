// Reading numbers from the start of a field, as templates and pasted text are read.
#pragma once

#include <string_view>

namespace ledgora {

// Leading blanks are skipped, then an optional sign and digits; anything else ends the number.
// A text without a number gives 0; a value beyond the range saturates.
long long ReadLeadingInteger(std::string_view text);

// As ReadLeadingInteger, with a decimal point and an exponent allowed after the digits.
double ReadLeadingDouble(std::string_view text);

}  // namespace ledgora
