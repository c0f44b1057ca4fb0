// Opening a group in the dictionary panel and going back up, with the panel's scroll rows.
#pragma once

namespace ledgora {

class CLedgoraView;

// Pushes the group on the panel's path and shows its first row; the root's scroll row is
// kept for the way back, the template dictionary opens at its stored row.
void OpenGroup(CLedgoraView& view, int code);

// Pops the path; back at the root the root's scroll row returns. False at the root.
bool UpGroup(CLedgoraView& view);

// Leaves the groups on the path that are no groups of the dictionary any more (an undo took
// back their registration), back up to the deepest one that still is.
void LeaveRemovedGroups(CLedgoraView& view);

}  // namespace ledgora
