// Name normalisation used before names are compared for registration or renaming.
#pragma once

#include <string>
#include <string_view>

namespace ledgora {

// Removes leading and trailing single-byte spaces and ideographic spaces (code page 932).
std::string TrimName(std::string_view name);
// The same as a view into name.
std::string_view TrimmedName(std::string_view name);

// Removes the leading blanks only, as a name is quoted in a question.
std::string TrimLeadingBlanks(std::string_view name);

}  // namespace ledgora
