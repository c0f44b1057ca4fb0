// Installs the input and display of each screen mode into a new view.
#pragma once

namespace ledgora {

class CLedgoraView;

// The view core brings the entry screen's display; the other concerns are added here as
// their screens come into being.
void WireView(CLedgoraView& view);

}  // namespace ledgora
