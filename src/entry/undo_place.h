// Where the entry screen goes after an undo or redo: the month and cell the step changed.
#pragma once

#include "store/book.h"

namespace ledgora {

class CLedgoraView;

// Shows the month and puts the cursor on the changed cell (the line's first cell for a
// line inserted or removed), scrolled into view. After an undo the month has its blank end
// line again, as any month shown; a redo leaves the month as the step left it.
void ShowUndonePlace(CLedgoraView& view, const BookPosition& where, bool undone);

}  // namespace ledgora
