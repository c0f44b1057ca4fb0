// Replacing the search item by another item in every line of every year.
#pragma once

namespace ledgora {

class CLedgoraView;

// Replaces the search item by the item chosen in replace mode, after two questions; refused
// between an account and a description or for an item no line uses. Afterwards the search
// item is empty and search mode is on.
void BulkReplace(CLedgoraView& view, int newCode);

}  // namespace ledgora
