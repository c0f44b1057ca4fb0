// The amount forms of statements: thousands separators, "円", "￥"/"¥", full-width digits,
// a leading "-", "△" or "▲", or parentheses for a negative amount.
#pragma once

#include <string>
#include <string_view>

namespace ledgora {

// Whole yen the entry screen accepts: at most 12 digits.
constexpr double kMaxStatementAmount = 999999999999.0;

struct StatementAmount {
    enum class State { Empty, Bad, Ok } state = State::Empty;
    double value = 0;
    std::string_view reason;  // a fixed code page 932 text, for Bad
};

StatementAmount ParseStatementAmount(std::string_view field);

}  // namespace ledgora
