// The automatic money side (収支科目) of the cash-book modes 現金収支 and 収支複写 on the entry
// screen's cursor line; the rule itself is window-free (store/money_side.h).
#pragma once

namespace ledgora {

class CLedgoraView;

// The money-side code the active mode gives the cursor line: 現金 in 現金収支 mode, the line
// above's money side in 収支複写 mode; 0 when there is none.
int MoneySideCode(CLedgoraView& view);

// Writes the code on the empty side of the cursor line with the description "※" and redraws
// the line; false (nothing written) when the active mode gives no code.
bool FillMoneySide(CLedgoraView& view);

}  // namespace ledgora
