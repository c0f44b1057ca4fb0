// The tax category shown in the entry screen's guidance line: the one the cursor's line
// side takes from its description and account.
#pragma once

#include <string>

namespace ledgora {

class CLedgoraView;

// "　税区分：" and the category of the side under the cursor, with "（既定）" when a class
// default decides it; empty outside an account or description column, on the template
// dictionary, while an item is being chosen for a search or a replace, or while the side has
// no account.
std::string ZeiKubunGuidance(CLedgoraView& view);

}  // namespace ledgora
