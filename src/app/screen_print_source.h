// The screen print of a window: what the window shows, as a print document.
#pragma once

#include <memory>

#include "print/print_document.h"

namespace ledgora {

class LedgoraViewWidget;

// The print of the window's screen, or nothing on a screen that has no print.
std::unique_ptr<PrintDocument> ScreenPrintOf(LedgoraViewWidget& view);

}  // namespace ledgora
