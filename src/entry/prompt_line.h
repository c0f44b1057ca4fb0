// The prompt line of the entry screen (cell 90): what the cursor cell asks for.
#pragma once

#include <string>

namespace ledgora {

class CLedgoraView;

const std::string& PromptText(const CLedgoraView& view);

}  // namespace ledgora
