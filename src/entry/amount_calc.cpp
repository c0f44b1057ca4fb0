// Each operator refuses a result the amount column could not hold.
#include "entry/amount_calc.h"

#include <cmath>

#include "entry/input_buffer_check.h"
#include "text/cp932.h"

namespace ledgora {
namespace {

// Computes one calculator step and reports a refusal through a pointer instead of an amount.
// Refused keeps the address of its message, so a message passed to it must outlive the call; the
// composed ones are static for that reason.
AmountStep Refused(const std::string& message) {
    return {0, &message};
}

// Addition and multiplication may not pass the largest amount the column takes.
AmountStep WithinLimit(double result, const std::string& message) {
    // The limit itself is still accepted; 999999999999 + 1 is refused.
    if (result > static_cast<double>(kMaxAmount)) {
        return Refused(message);
    }
    return {result, nullptr};
}

}  // namespace

AmountStep ApplyAmountOperator(char op, double current, double value) {
    static const std::string digits = std::to_string(kMaxAmountDigits);
    static const std::string addition = "加算すると"_j + digits + "桁を超えます。"_j;
    static const std::string multiplication = "乗算すると"_j + digits + "桁を超えます。"_j;
    switch (op) {
        case '+':
            return WithinLimit(current + value, addition);
        case '-':
            // Equal amounts pass and leave 0.
            if (current - value < 0) {
                return Refused("減算するとマイナスになります。"_j);
            }
            return {current - value, nullptr};
        case '*':
            return WithinLimit(current * value, multiplication);
        case '/':
            if (value == 0) {
                return Refused("0では割れません。"_j);
            }
            // Fractions are cut to keep whole yen: 1000 / 3 gives 333.
            return {std::floor(current / value), nullptr};
        default:
            // No calculation is pending, so the typed value stands as it is.
            return {value, nullptr};
    }
}

}  // namespace ledgora
