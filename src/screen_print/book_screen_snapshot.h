// Taking the book month of a window's screen for its print.
#pragma once

#include "print/book_screen_print.h"

namespace ledgora {

class CLedgoraView;

// The captions, headings, totals and the lines of the shown month up to the last one that
// is not empty (the last line counts when it holds anything), as the screen shows them.
BookScreenSnapshot SnapshotOfBookScreen(CLedgoraView& view);

}  // namespace ledgora
