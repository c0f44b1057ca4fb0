// Placing items into, removing them from and moving them within the shown lists.
#pragma once

namespace ledgora {

class Dic;
class DicPath;
class Prompter;

// Takes the code out of every shown list of codes 1 and up; leaves the modified flags alone.
void RemoveFromAllShowLists(Dic& dic, int code);

// Records the group the item was put into: parent when it is a group parent, else 0.
void SetGroupParent(Dic& dic, int code, int parent);

// Puts the code (9 and up) into the path's shown list before the member at the 1-based
// position, appending past the end; returns where it stands, its old place when already there.
int InsertAtCodeInShow(Dic& dic, const DicPath& path, int position, int code);

// Removes the member at the 1-based position; nothing outside 1..count.
void RemoveAtInShow(Dic& dic, const DicPath& path, int position);

// Moves the member at source to target, counted after its removal; both must lie in 1..count.
bool MoveInShow(Dic& dic, const DicPath& path, int target, int source, Prompter& prompter);

}  // namespace ledgora
