// The limits of typed input in each kind of book column.
#pragma once

#include <string_view>

namespace ledgora {

class CLedgoraView;

constexpr int kMaxAmountDigits = 12;
constexpr long long kMaxAmount = 999999999999;
constexpr int kMaxCodeChars = 80;
constexpr int kMaxDateDigits = 5;
constexpr int kMaxDateNumber = 32000;

// The buffer of an amount column without its pending operator.
std::string_view AmountDigits(std::string_view buffer);

// Checks the buffer of the cursor cell after a character was added to it; on failure the
// column's message is shown, the buffer emptied and false returned.
bool CheckInputBuffer(CLedgoraView& view);

}  // namespace ledgora
