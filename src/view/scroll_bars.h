// The two scroll bars of the book screens: the book's and the dictionary panel's.
#pragma once

#include "platform/view_host.h"

namespace ledgora {

class CLedgoraView;

// Scrolls the book by a line, a page or to a thumb position; the cursor stays on screen.
void ScrollBook(CLedgoraView& view, ScrollCode code, int position);

// Scrolls the dictionary panel by rows of five items; refused while the panel shows the
// calendar or the keypad.
void ScrollPanel(CLedgoraView& view, ScrollCode code, int position);

}  // namespace ledgora
