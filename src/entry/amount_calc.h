// The adding machine of the amount columns: a pending operator applied to the line's amount.
#pragma once

#include <string>

namespace ledgora {

// The new amount, or the message that refuses the step (the amount then stays).
struct AmountStep {
    double amount = 0;
    const std::string* refusal = nullptr;
};

// "+", "-", "*" or "/" applied to the line's current amount and the typed value: a sum or
// product above 999999999999, a difference below 0 and a division by 0 are refused. Any other
// op gives the typed value itself.
AmountStep ApplyAmountOperator(char op, double current, double value);

}  // namespace ledgora
