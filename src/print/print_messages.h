// Messages every print command shares.
#pragma once

#include <string>

namespace ledgora {

// Shown when a report or statement is asked for on a screen that has none.
const std::string& NotOnThisScreenMessage();

}  // namespace ledgora
