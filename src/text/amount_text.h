// The text of an amount: the nearest whole number, "-" before negatives, "0" for zero.
#pragma once

#include <cstddef>
#include <string>

namespace ledgora {

// The nearest whole number (halves away from zero), "-" before negatives, "0" for zero.
std::string AmountText(double amount);

// Appends the same text to out, so that rows and cells are made without a temporary.
void AppendAmountText(std::string& out, double amount);

// The most bytes the text of any double takes: a sign and 309 digits, rounded up.
constexpr std::size_t kAmountTextCapacity = 320;

// Writes the same text at out, which has room for kAmountTextCapacity bytes; returns its end.
// The bytes of that room past the end may be overwritten.
char* WriteAmountText(char* out, double amount);

}  // namespace ledgora
