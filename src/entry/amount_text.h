// Amounts as the screens write them: whole yen, "-" before a negative one, "0" for zero.
#pragma once

#include <string>

namespace ledgora {

std::string AmountText(double amount);

}  // namespace ledgora
