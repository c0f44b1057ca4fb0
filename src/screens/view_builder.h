// Building a window's view with every screen mode installed.
#pragma once

#include <memory>

#include "view/ledgora_view.h"

namespace ledgora {

// The one place a view is wired: the entry, dictionary edit and aggregation screens, and the
// buttons and seams through which one screen reaches another.
std::unique_ptr<CLedgoraView> BuildView(CLedgoraDoc& doc, ViewServices services);

}  // namespace ledgora
