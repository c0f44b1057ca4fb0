// The question asked before a filled-in line of the shown month is changed.
#pragma once

#include <string>

namespace ledgora {

class CLedgoraView;

// Keys that change the questions: the blanking of a whole line always asks; "今" on a
// month-end book changes nothing a question would protect.
constexpr int kConfirmAlwaysAsk = 34;
constexpr int kConfirmToday = 32;

// True when the cursor line may be changed: a prior-period book asks the message and then
// a second time, a current one asks the message unless the change needs no question.
bool ConfirmChange(CLedgoraView& view, const std::string& message, int key);

}  // namespace ledgora
