// Registering and renaming dictionary items, with the notices that refuse a name.
#pragma once

#include <string>

namespace ledgora {

class Dic;
class Prompter;

// Highest code a registration hands out, and how many items that leaves besides the built-ins.
constexpr int kMaxRegisterCode = 1008;
constexpr int kMaxItemCount = 1000;

// The code of the item with this name and class: an existing one, else a new item in the
// lowest free code, not yet shown anywhere. 0 when refused (empty name, full code space).
int RegisterItem(Dic& dic, const std::string& name, int dicClass, Prompter& prompter);

// How many more items registration can hand codes to.
int FreeRegisterCodes(const Dic& dic);

// Gives an item from code 9 up a new, trimmed name that no item of its class has yet.
bool RenameItem(Dic& dic, int code, const std::string& newName, Prompter& prompter);

}  // namespace ledgora
