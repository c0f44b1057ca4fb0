// The answer of a button, key or menu item whose feature this version does not have yet.
#pragma once

#include <string>

namespace ledgora {

class CLedgoraView;

const std::string& NotBuiltText();

// Tells the user the feature is not available, so that no click goes unanswered.
void NoticeNotBuilt(CLedgoraView& view);

}  // namespace ledgora
