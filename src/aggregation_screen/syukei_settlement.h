// The settlement month button and the help of the aggregation screen.
#pragma once

#include <functional>
#include <string>

namespace ledgora {

class CLedgoraView;

// Asks for the settlement month 1..12; -1 when cancelled.
using AskSettlementMonth = std::function<int()>;

// A new settlement month changes every fiscal period: it is stored, the document is marked
// modified, and every aggregation window of the document closes (this one too).
void ChangeSettlementMonth(CLedgoraView& view, const AskSettlementMonth& ask);

// The message shown before the aggregation windows close.
const std::string& SettlementMonthChangedText();

// The text of the ﾍﾙﾌﾟ button.
const std::string& SyukeiHelpText();

}  // namespace ledgora
