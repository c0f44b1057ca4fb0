// The top and the end of the book: buttons "天" and "地", keys Home and End.
#pragma once

namespace ledgora {

class CLedgoraView;

// Removes the blank lines and puts the first line on top with the cursor on it.
void ShowBookTop(CLedgoraView& view);
// Removes the blank lines and shows the end of the month with the cursor on the last line.
void ShowBookBottom(CLedgoraView& view);

}  // namespace ledgora
