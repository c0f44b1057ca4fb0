// Finding the next line that uses the search item, through every year.
#pragma once

namespace ledgora {

class CLedgoraView;

// Looks forward from the cursor cell for the search item (asking before it wraps round) and
// puts the cursor on the found line's cell, showing its month.
void SearchNext(CLedgoraView& view);

}  // namespace ledgora
