// The text of an amount: the nearest whole number, "-" before negatives, "0" for zero.
#pragma once

#include <string>

namespace ledgora {

// The nearest whole number (halves away from zero), "-" before negatives, "0" for zero.
std::string AmountText(double amount);

// Appends the same text to out, so that rows and cells are made without a temporary.
void AppendAmountText(std::string& out, double amount);

}  // namespace ledgora
