// Buttons "集計" and "元帳": another window on the document, in the aggregation screen.
#pragma once

#include <optional>

namespace ledgora {

class CLedgoraView;

// The ledger the cursor cell names: its item and the account on its side of the line.
struct MototyoSubject {
    int item = 0;
    int kamoku = 0;
};

// The subject of the cursor cell, when it is an account or description cell holding an item
// on a line with an account on that side.
std::optional<MototyoSubject> CursorMototyoSubject(CLedgoraView& view);

// The detail statement of the year in a new window, after the check of every book.
void OpenSyukeiWindow(CLedgoraView& view);

// The ledger of the cursor cell in a new window. Without a subject the button explains
// itself; a double-click (quiet) does nothing.
void OpenMototyoWindow(CLedgoraView& view, bool quiet);

}  // namespace ledgora
