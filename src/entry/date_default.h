// The default date of the shown month: the date new lines receive.
#pragma once

namespace ledgora {

class CLedgoraView;

// Today's day in today's month, the 1st in any other month.
void SetDefaultDate(CLedgoraView& view);

}  // namespace ledgora
