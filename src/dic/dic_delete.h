// Deleting dictionary items, refused while the journal or a template still uses them.
#pragma once

#include <string>

namespace ledgora {

class Dic;
class DicCodeUse;
class DicPath;
class Prompter;

// The notice that refuses deleting the item (the built-in "※", or an item a line or a template
// uses), or "" when it may go.
std::string DeleteRefusal(const Dic& dic, int code, const DicCodeUse& use);

// Frees the code of an item from 9 up when no line and no template uses it; with show, a
// refusal is explained in a notice. True when deleted.
bool DeleteCode(Dic& dic, int code, const DicCodeUse& use, bool show, Prompter& prompter);

// Deletes every member of the path's group that is not itself a group and is not in use,
// after two questions answered Yes.
void DeleteGroupMembers(Dic& dic, const DicPath& path, const DicCodeUse& use, Prompter& prompter);

}  // namespace ledgora
