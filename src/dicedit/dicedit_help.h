// The help notices of the dictionary edit mode's "ﾍﾙﾌﾟ" button.
#pragma once

#include <string>

namespace ledgora {

// The help for the active edit function; without one, for 連続 when it is on.
const std::string& DicEditHelpText(int function, bool renzoku);

}  // namespace ledgora
