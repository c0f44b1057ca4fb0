// Where the entry screen goes after an undo or redo: the month and cell the step changed.
#pragma once

#include "store/book.h"

namespace ledgora {

class CLedgoraView;

// Shows the month and puts the cursor on the changed cell (the line's first cell for a
// line inserted or removed), scrolled into view.
void ShowUndonePlace(CLedgoraView& view, const BookPosition& where);

}  // namespace ledgora
