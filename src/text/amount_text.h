// The text of an amount: the nearest whole number, "-" before negatives, "0" for zero.
#pragma once

#include <string>

namespace ledgora {

// The nearest whole number, "-" before negatives, "0" for zero.
std::string AmountText(double amount);

}  // namespace ledgora
