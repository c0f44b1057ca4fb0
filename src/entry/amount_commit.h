// Taking the number typed into an amount column into the cursor line.
#pragma once

namespace ledgora {

class CLedgoraView;

// Applies the buffer's pending operator, or asks before overwriting a filled amount, and
// stores the result; typed under the other cash-book column the line changes sides. The
// buffer is empty afterwards; false when nothing was stored.
bool CommitAmount(CLedgoraView& view);

}  // namespace ledgora
