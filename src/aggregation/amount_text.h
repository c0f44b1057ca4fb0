// The text of an aggregated amount, before digit grouping.
#pragma once

#include <string>

namespace ledgora {

// The nearest whole number, "-" before negatives, "0" for zero.
std::string AmountText(double amount);

}  // namespace ledgora
