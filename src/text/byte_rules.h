// Byte-wise text rules of the dictionary: suffix and prefix tests and money-like names.
#pragma once

#include <string_view>

namespace ledgora {

bool EndsWithBytes(std::string_view text, std::string_view suffix);
bool StartsWithBytes(std::string_view text, std::string_view prefix);

// A name that reads as money, a fee or a claim rather than goods (for the cash-book side rules).
bool IsMoneyLikeName(std::string_view name);

// The name's last two characters are 預金 or 貯金.
bool HasDepositSuffix(std::string_view name);

}  // namespace ledgora
