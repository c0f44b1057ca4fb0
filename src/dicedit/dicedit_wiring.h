// Installing the dictionary edit screen into a view.
#pragma once

#include <functional>

namespace ledgora {

class CLedgoraView;
class DicEditInput;

// Installs the edit screen's display, input and state (mode 1); bookCaptions draws the
// captions of the book screen beneath the edit buttons. The input stays owned by the view.
DicEditInput& InstallDicEditScreen(CLedgoraView& view, std::function<void()> bookCaptions);

}  // namespace ledgora
